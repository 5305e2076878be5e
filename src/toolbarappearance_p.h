// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBARAPPEARANCE_P_H
#define TOOLBARAPPEARANCE_P_H

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

class QAction;
class QEvent;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;
class QtFullToolBarManager;
class QtToolBarManager;

// How a toolbar shows its buttons: the text position and the icon size. An invalid icon size
// stands for the main window's (the toolbar follows it); a toolbar that shows the main window's
// size is read as following it, since the two look the same.
struct ToolBarLook
{
    Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly;
    QSize iconSize;

    bool operator==(const ToolBarLook &other) const
    {
        return style == other.style && iconSize == other.iconSize;
    }
    bool operator!=(const ToolBarLook &other) const { return !(*this == other); }
};

namespace ToolBarLooks {

// The sizes offered besides the main window's, before scaling: small, medium, large, huge.
constexpr int BaseExtents[] = { 16, 22, 32, 48 };
constexpr int ExtentCount = 4;
// Sizes a saved state may ask for; anything else is refused as corrupt.
constexpr int MaxExtent = 1024;

// The offered extent, scaled the way Qt's styles scale their icon sizes for the screen.
int scaledExtent(int baseExtent, const QWidget *widget);
// The size a toolbar shows when it follows its main window (or the style, outside one).
QSize followedIconSize(const QToolBar *toolBar);
// The toolbar's look as it shows now.
ToolBarLook lookOf(const QToolBar *toolBar);
// What a toolbar made now in the main window would show.
ToolBarLook mainWindowLook(const QMainWindow *mainWindow);
// Gives the toolbar the look; nothing changes for a null toolbar or the look it already shows.
void applyLook(QToolBar *toolBar, const ToolBarLook &look);
// Whether the style is one of Qt's five tool button styles.
bool isStyle(int value);

// Every toolbar is fixed in place (and there is at least one).
bool isLocked(const QList<QToolBar *> &toolBars);
void setLocked(const QList<QToolBar *> &toolBars, bool locked);

} // namespace ToolBarLooks

// The context menu of the managed toolbars: an event filter on the main window that answers a
// context menu request over a managed toolbar with the main window's own popup menu followed by
// the appearance entries. Destroying it removes the filter.
class ToolBarContextMenu : public QObject
{
    Q_OBJECT

public:
    ToolBarContextMenu(QtToolBarManager *owner, QtFullToolBarManager *fullManager);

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

#endif // TOOLBARAPPEARANCE_P_H
