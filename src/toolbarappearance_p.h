// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBARAPPEARANCE_P_H
#define TOOLBARAPPEARANCE_P_H

#include <QList>
#include <QSize>
#include <QString>

class QMainWindow;
class QToolBar;
class QWidget;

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

namespace ToolBarStyling {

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

} // namespace ToolBarStyling

#endif // TOOLBARAPPEARANCE_P_H
