// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBARCONTEXTMENU_P_H
#define TOOLBARCONTEXTMENU_P_H

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAction;
class QEvent;
class QMainWindow;
class QMenu;
class QToolBar;
class QtFullToolBarManager;

// The context menu of the managed toolbars: an event filter on the main window that answers a
// context menu request over a managed toolbar with the main window's own popup menu followed by
// the appearance entries. Destroying it removes the filter.
class ToolBarContextMenu : public QObject
{
    Q_OBJECT

public:
    explicit ToolBarContextMenu(QtFullToolBarManager *fullManager);

    void setMainWindow(QMainWindow *mainWindow);
    void setConfigureAction(QAction *action);

    // The menu for a toolbar, as a right click over it shows it; the caller owns it. When the
    // application's createPopupMenu() destroys this object, whatever it gave is returned as is.
    QMenu *createMenu(QToolBar *toolBar);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolBar *managedToolBarAt(const QPoint &pos) const;

    QtFullToolBarManager *manager;
    QPointer<QMainWindow> window;
    QPointer<QAction> configureAction;
};

#endif // TOOLBARCONTEXTMENU_P_H
