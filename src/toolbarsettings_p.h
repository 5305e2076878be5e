// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBARSETTINGS_P_H
#define TOOLBARSETTINGS_P_H

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "toolbarmanager_p.h"

class QEvent;
class QtFullToolBarManager;
class QtToolBarManager;

// Keeps a manager's toolbars, its main window's state and the window's geometry in the
// application's settings: restored once, saved after each applied dialog (the window's state once
// the event loop has shown the toolbars it added), when the window closes and when the
// application quits. It hears of applied dialogs as a listener of the internal manager.
class ToolBarSettings : public QObject, public QtFullToolBarManagerListener
{
    Q_OBJECT

public:
    static constexpr const char *ToolBarsKey = "toolBars";
    static constexpr const char *WindowStateKey = "windowState";
    static constexpr const char *GeometryKey = "geometry";
    // The configure action's dialog: its size and place, from QWidget::saveGeometry().
    static constexpr const char *DialogGeometryKey = "dialogGeometry";

    ToolBarSettings(
        QtToolBarManager *manager, QMainWindow *window, const QString &group, int version);
    ~ToolBarSettings() override;

    void restore();
    // Writes all three values now; a save that an Apply left for later is covered by it.
    void save();
    // After an applied dialog: the toolbars now, the rest once the event loop has run again.
    void saveAfterApply();
    void configurationApplied() override { saveAfterApply(); }
    // The configure action's dialog as the user last left it; empty for none.
    QByteArray dialogGeometry() const;
    void saveDialogGeometry(const QByteArray &geometry);

    QMainWindow *window() const { return mainWindow.data(); }
    QString group() const { return settingsGroup; }
    int version() const { return stateVersion; }
    // The file of the settings, as QSettings() named it when this object was made.
    QString fileName() const { return settingsFile; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(ToolBarSettings)

    void aboutToQuit();
    // The toolbar configuration, and with `withWindow` the window's state and geometry.
    void write(bool withWindow);

    // The public manager's record owns this object.
    QtToolBarManager *publicManager;
    // The public manager's internal one, which this object listens to.
    QPointer<QtFullToolBarManager> fullManager;
    QPointer<QMainWindow> mainWindow;
    // For comparisons only: events still arrive while the window is being destroyed.
    QObject *watchedWindow;
    QString settingsGroup;
    QString settingsFile;
    int stateVersion;
    // Single shot, interval 0: Qt shows a toolbar added to a visible window from a queued call,
    // and the window's state records it hidden until then.
    QTimer saveTimer;
    // The window's Close event saved, and the window has not been shown since.
    bool savedAtClose = false;
};

#endif // TOOLBARSETTINGS_P_H
