// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef CONFIGUREACTION_P_H
#define CONFIGUREACTION_P_H

#include "outfitter.h"

#include <QObject>
#include <QPointer>

class QAction;
class QByteArray;
class QEvent;
class ToolBarSettings;

// Opens the dialog of a "Configure Toolbars…" action. A child of the action: it goes with it,
// and takes the dialog it made along.
class ConfigureActionHandler : public QObject
{
    Q_OBJECT

public:
    ConfigureActionHandler(QAction *action, QtToolBarManager *manager, Outfitter::Options options);
    ~ConfigureActionHandler() override;

    void open();
    Outfitter *dialog() const { return openedDialog.data(); }

    // Whether a saved geometry lies, at least in part, on one of the screens there are now.
    static bool isOnAScreen(const QByteArray &geometry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(ConfigureActionHandler)

    // The auto-save of the manager while it is on: the dialog's size and place live there.
    ToolBarSettings *settings() const;
    // The size and place the user left the dialog in, at an earlier run; false for none.
    bool restoreGeometry();
    // The first time: where the main window's toolbars stay in view, if the screen has room.
    void placeBesideMainWindow();

    QAction *configureAction;
    QPointer<QtToolBarManager> toolBarManager;
    QPointer<Outfitter> openedDialog;
    // For comparisons only, in the event filter.
    QObject *watchedDialog = nullptr;
    Outfitter::Options dialogOptions;
};

#endif // CONFIGUREACTION_P_H
