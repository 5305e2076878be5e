// How managed toolbars show their buttons: reading and setting their text position and icon size,
// and locking their positions.

#include "toolbarappearance_p.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <utility>

int ToolBarStyling::scaledExtent(int baseExtent, const QWidget *widget)
{
#ifdef Q_OS_MACOS
    Q_UNUSED(widget);
    return baseExtent;
#else
    const QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return qRound(baseExtent * dpi / 96.0);
#endif
}

QSize ToolBarStyling::followedIconSize(const QToolBar *toolBar)
{
    if (const auto *window = qobject_cast<const QMainWindow *>(toolBar->parentWidget()))
        return window->iconSize();
    const int extent = toolBar->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, toolBar);
    return QSize(extent, extent);
}

ToolBarLook ToolBarStyling::lookOf(const QToolBar *toolBar)
{
    ToolBarLook look;
    if (!toolBar)
        return look;
    look.style = toolBar->toolButtonStyle();
    const QSize size = toolBar->iconSize();
    if (size != followedIconSize(toolBar))
        look.iconSize = size;
    return look;
}

ToolBarLook ToolBarStyling::mainWindowLook(const QMainWindow *mainWindow)
{
    ToolBarLook look;
    if (mainWindow)
        look.style = mainWindow->toolButtonStyle();
    return look;
}

void ToolBarStyling::applyLook(QToolBar *toolBar, const ToolBarLook &look)
{
    if (!toolBar || lookOf(toolBar) == look)
        return;
    // A slot on the style's change signal may delete the toolbar.
    const QPointer<QToolBar> guard(toolBar);
    toolBar->setToolButtonStyle(look.style);
    // An invalid size makes the toolbar follow its main window again.
    if (guard)
        toolBar->setIconSize(look.iconSize);
}

bool ToolBarStyling::isStyle(int value)
{
    return value >= Qt::ToolButtonIconOnly && value <= Qt::ToolButtonFollowStyle;
}

bool ToolBarStyling::isLocked(const QList<QToolBar *> &toolBars)
{
    for (QToolBar *toolBar : toolBars) {
        if (toolBar->isMovable())
            return false;
    }
    return !toolBars.isEmpty();
}

void ToolBarStyling::setLocked(const QList<QToolBar *> &toolBars, bool locked)
{
    // Slots on movableChanged may delete toolbars further down the list.
    QList<QPointer<QToolBar>> guarded;
    guarded.reserve(toolBars.size());
    for (QToolBar *toolBar : toolBars)
        guarded.append(toolBar);
    for (const QPointer<QToolBar> &toolBar : std::as_const(guarded)) {
        if (toolBar)
            toolBar->setMovable(!locked);
    }
}
