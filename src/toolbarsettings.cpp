// The auto-save of setAutoSaveSettings(): reading the manager's toolbars, the main window's state
// and its geometry (and the configure action's dialog's) from the application's settings, and
// writing them back.

#include "toolbarsettings_p.h"

#include "toolbarmanager_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QSet>
#include <QSettings>

namespace {

// Writes what the settings hold and warns when the file cannot take it: once for each file, until
// a save to it works again. `before` is the status the settings had when they were made: Qt reports
// an access error from the start for an application without an organization name, whatever the
// file allows, and then the file itself tells whether the write reached it.
void writeOut(QSettings &settings, QSettings::Status before)
{
    static QSet<QString> unwritable;
    settings.sync();
    const QString fileName = settings.fileName();
    bool failed = settings.status() == QSettings::AccessError;
    if (failed && before == QSettings::AccessError) {
        const QFileInfo file(fileName);
        failed = !file.isFile() || !file.isWritable();
    }
    if (!failed) {
        unwritable.remove(fileName);
        return;
    }
    if (unwritable.contains(fileName))
        return;
    unwritable.insert(fileName);
    qWarning("QtToolBarManager::saveSettings(): cannot write the settings file '%s'; toolbar "
             "changes will not be kept",
        qUtf8Printable(fileName));
}

// Whether the application named itself: Qt names it after the executable otherwise.
bool hasOwnApplicationName()
{
    const QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        return false;
    const QStringList paths
        = { QCoreApplication::applicationFilePath(), QCoreApplication::arguments().value(0) };
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (name == file.fileName() || name == file.completeBaseName() || name == file.baseName())
            return false;
    }
    return true;
}

// Settings in "Unknown Organization", or under an executable's name: an oversight.
void checkApplicationNames(QtFullToolBarManagerPrivate *manager)
{
    if (!QCoreApplication::organizationName().isEmpty()
        || !QCoreApplication::organizationDomain().isEmpty() || hasOwnApplicationName())
        return;
    if (manager->warnOnce(QStringLiteral("application names"))) {
        qWarning("QtToolBarManager::setAutoSaveSettings(): the application has neither an "
                 "organization name nor domain, nor a name of its own; set them on "
                 "QCoreApplication before, or the settings land in a file no one expects");
    }
}

// Two auto-saves under one group of one file overwrite each other.
void checkSharedGroup(QtFullToolBarManagerPrivate *manager, const ToolBarSettings *settings)
{
    const QList<QtFullToolBarManagerPrivate *> &managers
        = QtFullToolBarManagerPrivate::liveManagers();
    for (const QtFullToolBarManagerPrivate *other : managers) {
        auto *publicOther = qobject_cast<QtToolBarManager *>(other->q_ptr->parent());
        QtToolBarManagerPrivate *record = QtToolBarManagerPrivate::get(publicOther);
        if (other == manager || !record || !record->settings || !record->settings->window()
            || record->settings->group() != settings->group()
            || record->settings->fileName() != settings->fileName())
            continue;
        if (manager->warnOnce(QStringLiteral("shared group ") + settings->group())) {
            qWarning("QtToolBarManager::setAutoSaveSettings(): another manager already saves "
                     "under the group '%s' of '%s'; give each manager a group of its own",
                qUtf8Printable(settings->group()), qUtf8Printable(settings->fileName()));
        }
        return;
    }
}

} // namespace

ToolBarSettings::ToolBarSettings(
    QtToolBarManager *manager, QMainWindow *window, const QString &group, int version)
    : publicManager(manager)
    , fullManager(QtToolBarManagerPrivate::get(manager)->manager)
    , mainWindow(window)
    , watchedWindow(window)
    , settingsGroup(group)
    , settingsFile(QSettings().fileName())
    , stateVersion(version)
{
    window->installEventFilter(this);
    saveTimer.setSingleShot(true);
    saveTimer.setInterval(0);
    connect(&saveTimer, &QTimer::timeout, this, [this]() { save(); });
    // On Qt 5 QCoreApplication::quit() closes no window, and exit() closes none on either.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this]() { aboutToQuit(); });
    QtFullToolBarManagerPrivate::get(fullManager)->addListener(this);
}

ToolBarSettings::~ToolBarSettings()
{
    if (fullManager)
        QtFullToolBarManagerPrivate::get(fullManager)->removeListener(this);
}

void ToolBarSettings::restore()
{
    if (!mainWindow)
        return;
    QSettings settings;
    settings.beginGroup(settingsGroup);
    // The toolbars first: the window's state places custom toolbars by name, so they must exist.
    const QByteArray toolBars = settings.value(QLatin1String(ToolBarsKey)).toByteArray();
    // A refused state may have set the default toolbars already. The restore runs the
    // application's slots, which may replace these settings (setAutoSaveSettings() again) or
    // delete the window.
    const QPointer<ToolBarSettings> self(this);
    // Locked, the user's toolbars stay saved for when customization is back, and unused.
    if (!toolBars.isEmpty() && !publicManager->isCustomizationLocked()
        && !publicManager->restoreState(toolBars, stateVersion) && self)
        publicManager->resetToDefaults();
    if (!self || !mainWindow)
        return;
    // The window's size before its state, which sizes the docks to the window.
    mainWindow->restoreGeometry(settings.value(QLatin1String(GeometryKey)).toByteArray());
    mainWindow->restoreState(
        settings.value(QLatin1String(WindowStateKey)).toByteArray(), stateVersion);
}

void ToolBarSettings::save()
{
    saveTimer.stop();
    savedAtClose = false;
    if (mainWindow)
        write(true);
}

void ToolBarSettings::saveAfterApply()
{
    if (!mainWindow)
        return;
    // The configuration at once, so that a process killed before the event loop gets to the
    // window's state still brings the new toolbars back, where the window adds them: shown.
    write(false);
    savedAtClose = false;
    // Several Applies before the event loop runs make one write.
    saveTimer.start();
}

void ToolBarSettings::write(bool withWindow)
{
    QSettings settings;
    const QSettings::Status before = settings.status();
    settings.beginGroup(settingsGroup);
    if (!publicManager->isCustomizationLocked())
        settings.setValue(QLatin1String(ToolBarsKey), publicManager->saveState(stateVersion));
    if (withWindow) {
        settings.setValue(QLatin1String(WindowStateKey), mainWindow->saveState(stateVersion));
        settings.setValue(QLatin1String(GeometryKey), mainWindow->saveGeometry());
    }
    writeOut(settings, before);
}

QByteArray ToolBarSettings::dialogGeometry() const
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    return settings.value(QLatin1String(DialogGeometryKey)).toByteArray();
}

void ToolBarSettings::saveDialogGeometry(const QByteArray &geometry)
{
    QSettings settings;
    const QSettings::Status before = settings.status();
    settings.beginGroup(settingsGroup);
    settings.setValue(QLatin1String(DialogGeometryKey), geometry);
    writeOut(settings, before);
}

void ToolBarSettings::aboutToQuit()
{
    // Nothing the user sees has changed since the Close event saved.
    if (savedAtClose && mainWindow && !mainWindow->isVisible())
        return;
    save();
}

bool ToolBarSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watchedWindow) {
        // Saved before the window's own handler runs; saving again when it refuses to close is
        // harmless.
        if (event->type() == QEvent::Close) {
            save();
            savedAtClose = true;
        } else if (event->type() == QEvent::Show) {
            savedAtClose = false;
        }
    }
    return QObject::eventFilter(watched, event);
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
    // What a user of kept settings expects: additions to the default lists survive updates, and
    // the toolbars have their menu.
    setExtendedStateEnabled(true);
    setContextMenuEnabled(true);
    // The old settings go first, so that only one object watches the window.
    d->settings.reset();
    d->settings = std::make_unique<ToolBarSettings>(this, window, group, version);
    QtFullToolBarManagerPrivate *full = QtFullToolBarManagerPrivate::get(d->manager);
    checkApplicationNames(full);
    checkSharedGroup(full, d->settings.get());
    // The administrator's policy holds before any user state is restored.
    full->applyPolicy(group);
    d->holdConfigureActions();
    d->settings->restore();
}

bool QtToolBarManager::autoSaveSettings() const
{
    Q_D(const QtToolBarManager);
    return d->settings && d->settings->window();
}

void QtToolBarManager::saveSettings()
{
    Q_D(QtToolBarManager);
    if (d->settings)
        d->settings->save();
}
