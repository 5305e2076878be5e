// Auto-saved settings: a manager's toolbars, its main window's state and the window's geometry
// kept in the application's QSettings (setAutoSaveSettings(), saveSettings()).

#include "toolbarsettings_p.h"

#include "toolbarmanager_p.h"

#include <QByteArray>
#include <QEvent>
#include <QMainWindow>
#include <QSettings>

ToolBarSettings::ToolBarSettings(QtToolBarManager *manager, QMainWindow *window,
    const QString &group, int version, QtFullToolBarManager *parent)
    : QObject(parent)
    , manager_(manager)
    , window_(window)
    , watched_(window)
    , group_(group)
    , version_(version)
{
    window->installEventFilter(this);
}

void ToolBarSettings::restore()
{
    if (!window_)
        return;
    QSettings settings;
    settings.beginGroup(group_);
    // The toolbars first: the window's state places custom toolbars by name, so they must exist.
    const QByteArray toolBars = settings.value(QLatin1String(ToolBarsKey)).toByteArray();
    // A refused state may have set the default toolbars already. The restore runs the
    // application's slots, which may replace these settings (setAutoSaveSettings() again) or
    // delete the window.
    const QPointer<ToolBarSettings> self(this);
    if (!toolBars.isEmpty() && !manager_->restoreState(toolBars, version_) && self)
        manager_->resetToDefaults();
    if (!self || !window_)
        return;
    // The window's size before its state, which sizes the docks to the window.
    window_->restoreGeometry(settings.value(QLatin1String(GeometryKey)).toByteArray());
    window_->restoreState(settings.value(QLatin1String(WindowStateKey)).toByteArray(), version_);
}

void ToolBarSettings::save()
{
    if (!window_)
        return;
    QSettings settings;
    settings.beginGroup(group_);
    settings.setValue(QLatin1String(ToolBarsKey), manager_->saveState(version_));
    settings.setValue(QLatin1String(WindowStateKey), window_->saveState(version_));
    settings.setValue(QLatin1String(GeometryKey), window_->saveGeometry());
}

bool ToolBarSettings::eventFilter(QObject *watched, QEvent *event)
{
    // Saved before the window's own handler runs; saving again when it refuses to close is
    // harmless.
    if (event->type() == QEvent::Close && watched == watched_)
        save();
    return QObject::eventFilter(watched, event);
}

void QtFullToolBarManagerPrivate::configurationApplied()
{
    if (settings)
        settings->save();
}

void QtToolBarManager::setAutoSaveSettings(const QString &group, int version)
{
    Q_D(QtToolBarManager);
    QMainWindow *window = d->manager->mainWindow();
    if (!window) {
        qWarning("QtToolBarManager::setAutoSaveSettings(): no main window is set; call "
                 "setMainWindow() first");
        return;
    }
    QtFullToolBarManagerPrivate *full = QtFullToolBarManagerPrivate::get(d->manager);
    delete full->settings;
    full->settings = new ToolBarSettings(this, window, group, version, d->manager);
    full->settings->restore();
}

bool QtToolBarManager::autoSaveSettings() const
{
    Q_D(const QtToolBarManager);
    const QtFullToolBarManagerPrivate *full = QtFullToolBarManagerPrivate::get(d->manager);
    return full->settings && full->settings->window();
}

void QtToolBarManager::saveSettings()
{
    Q_D(QtToolBarManager);
    if (ToolBarSettings *settings = QtFullToolBarManagerPrivate::get(d->manager)->settings)
        settings->save();
}
