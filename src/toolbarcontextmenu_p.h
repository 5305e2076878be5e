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
class ToolBarEditing;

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
    // The edits on the toolbars themselves, or null while they are off.
    void setEditing(ToolBarEditing *toolBarEditing);

    // The menu for a toolbar, as a right click over it shows it; the caller owns it. When the
    // application's createPopupMenu() destroys this object, whatever it gave is returned as is.
    // With the edits on, the element at the point (the toolbar's coordinates) gets its entries.
    QMenu *createMenu(QToolBar *toolBar, const QPoint &pos = QPoint(-1, -1));

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolBar *managedToolBarAt(const QPoint &pos) const;
    // Removing the element at the point and inserting a separator before it.
    void addEditEntries(QMenu *menu, QToolBar *toolBar, const QPoint &pos);

    QtFullToolBarManager *manager;
    QPointer<QMainWindow> window;
    QPointer<QAction> configureAction;
    QPointer<ToolBarEditing> editing;
};

#endif // TOOLBARCONTEXTMENU_P_H
