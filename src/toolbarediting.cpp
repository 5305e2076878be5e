// Editing on the managed toolbars themselves: dragging an element with Alt within a toolbar, to
// another one or off every toolbar, and the edits the toolbar context menu offers on an element.

#include "toolbarediting_p.h"

#include "toolbarappearance_p.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace {

// The width of the line that shows where a drop lands.
constexpr int LineWidth = 2;

QPoint globalPosition(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}

QPoint dropPosition(const QDropEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

} // namespace

ToolBarEditing::ToolBarEditing(QtFullToolBarManager *fullManager)
    : manager(fullManager)
{
    // A static library does not register the icon of the removal pointer by itself.
    initOutfitterResources();
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

ToolBarEditing::~ToolBarEditing()
{
    endDrag();
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ToolBarEditing::isActive() const
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);
    // The dialog's working copy must stay what the toolbars show; and the lock that keeps the
    // toolbars in place keeps their contents too.
    return !d->customizationLocked && !d->holdsWorkingCopy()
        && !ToolBarStyling::isLocked(d->toolBarContents.keys());
}

QToolBar *ToolBarEditing::managedToolBarOf(QWidget *widget) const
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *toolBar = qobject_cast<QToolBar *>(w))
            return d->toolBarContents.contains(toolBar) ? toolBar : nullptr;
        if (w->isWindow())
            break; // a popup of a widget on a toolbar is not the toolbar
    }
    return nullptr;
}

ToolBarEditing::Element ToolBarEditing::elementAt(QToolBar *toolBar, const QPoint &pos) const
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);
    if (!toolBar || !d->toolBarContents.contains(toolBar))
        return Element();
    QWidget *child = toolBar->childAt(pos);
    while (child && child->parentWidget() != toolBar)
        child = child->parentWidget();
    if (!child)
        return Element();
    const QList<QAction *> contents = d->toolBarContents.value(toolBar);
    const QList<QAction *> withSeparators = d->toolBarContentsWithSeparators.value(toolBar);
    for (qsizetype i = 0; i < withSeparators.size() && i < contents.size(); ++i) {
        QAction *action = withSeparators.at(i);
        if (!action || toolBar->widgetForAction(action) != child)
            continue;
        // A space is kept by the dialog alone: here it is part of the toolbar's background.
        if (d->isSpacerMarker(contents.at(i)))
            return Element();
        Element element;
        element.toolBar = toolBar;
        element.index = static_cast<int>(i);
        element.action = action;
        element.separator = !contents.at(i);
        return element;
    }
    // The toolbar's handle, its extension button, or a widget the application put there itself.
    return Element();
}

bool ToolBarEditing::stillStands(const Element &element) const
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);
    if (!element.isValid() || !element.action)
        return false;
    const auto contents = d->toolBarContents.constFind(element.toolBar);
    if (contents == d->toolBarContents.cend() || element.index >= contents->size())
        return false;
    QAction *entry = contents->at(element.index);
    if (!element.separator)
        return entry == element.action;
    const QList<QAction *> withSeparators = d->toolBarContentsWithSeparators.value(element.toolBar);
    return !entry && element.index < withSeparators.size()
        && withSeparators.at(element.index) == element.action;
}

ToolBarEditing::DropSpot ToolBarEditing::dropSpot(QToolBar *toolBar, const QPoint &pos) const
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);
    DropSpot spot;
    if (!toolBar || !d->toolBarContents.contains(toolBar))
        return spot;
    const bool horizontal = toolBar->orientation() == Qt::Horizontal;
    const bool mirrored = horizontal && toolBar->isRightToLeft();
    // The line on the boundary before (or after) an element's widget.
    const auto lineAt = [horizontal, mirrored](const QRect &rect, bool before) {
        if (!horizontal) {
            const int y = before ? rect.top() : rect.bottom() + 1;
            return QRect(rect.left(), y - LineWidth / 2, rect.width(), LineWidth);
        }
        const int x = before != mirrored ? rect.left() : rect.right() + 1;
        return QRect(x - LineWidth / 2, rect.top(), LineWidth, rect.height());
    };

    const QList<QAction *> withSeparators = d->toolBarContentsWithSeparators.value(toolBar);
    QRect last;
    for (qsizetype i = 0; i < withSeparators.size(); ++i) {
        QAction *action = withSeparators.at(i);
        QWidget *widget = action ? toolBar->widgetForAction(action) : nullptr;
        // What the toolbar does not show (hidden actions, those in its extension) takes no drop.
        if (!widget || !widget->isVisibleTo(toolBar))
            continue;
        const QRect rect = widget->geometry();
        bool before;
        if (!horizontal)
            before = pos.y() < rect.top() + rect.height() / 2;
        else if (mirrored)
            before = pos.x() >= rect.left() + rect.width() / 2;
        else
            before = pos.x() < rect.left() + rect.width() / 2;
        if (before) {
            spot.index = static_cast<int>(i);
            spot.line = lineAt(rect, true);
            return spot;
        }
        last = rect;
    }
    spot.index = static_cast<int>(withSeparators.size());
    if (!last.isNull()) {
        spot.line = lineAt(last, false);
        return spot;
    }
    // An empty toolbar: at its start, past the handle.
    const QRect contents = toolBar->contentsRect();
    const int handle = toolBar->isMovable()
        ? toolBar->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, toolBar)
        : 0;
    if (!horizontal)
        spot.line = QRect(contents.left(), contents.top() + handle, contents.width(), LineWidth);
    else if (mirrored)
        spot.line = QRect(
            contents.right() - handle - LineWidth, contents.top(), LineWidth, contents.height());
    else
        spot.line = QRect(contents.left() + handle, contents.top(), LineWidth, contents.height());
    return spot;
}

QMap<QToolBar *, QList<QAction *>> ToolBarEditing::withoutElement(const Element &element) const
{
    QList<QAction *> contents
        = QtFullToolBarManagerPrivate::get(manager)->toolBarContents.value(element.toolBar);
    contents.removeAt(element.index);
    QMap<QToolBar *, QList<QAction *>> lists;
    lists.insert(element.toolBar, contents);
    return lists;
}

bool ToolBarEditing::mayTakeOff(const Element &element) const
{
    if (!stillStands(element) || element.separator)
        return true;
    return QtFullToolBarManagerPrivate::get(manager)->keepsRules(withoutElement(element));
}

void ToolBarEditing::remove(const Element &element)
{
    if (!stillStands(element))
        return;
    edit(withoutElement(element));
}

void ToolBarEditing::insertSeparatorBefore(const Element &element)
{
    if (!stillStands(element))
        return;
    QList<QAction *> contents
        = QtFullToolBarManagerPrivate::get(manager)->toolBarContents.value(element.toolBar);
    contents.insert(element.index, nullptr);
    QMap<QToolBar *, QList<QAction *>> lists;
    lists.insert(element.toolBar, contents);
    edit(lists);
}

void ToolBarEditing::move(const Element &element, QToolBar *target, int index)
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);
    if (!stillStands(element) || !target || !d->toolBarContents.contains(target) || index < 0)
        return;
    QToolBar *source = element.toolBar.data();
    QAction *entry = element.separator ? nullptr : element.action.data();
    QList<QAction *> from = d->toolBarContents.value(source);
    QMap<QToolBar *, QList<QAction *>> lists;
    if (target == source) {
        // Back where it came from: nothing changes.
        if (index == element.index || index == element.index + 1)
            return;
        from.removeAt(element.index);
        from.insert(
            std::min(index > element.index ? index - 1 : index, static_cast<int>(from.size())),
            entry);
        lists.insert(source, from);
    } else {
        QList<QAction *> to = d->toolBarContents.value(target);
        from.removeAt(element.index);
        index = std::min(index, static_cast<int>(to.size()));
        // An action stands once on a toolbar: one already on the target moves there.
        const int existing = entry ? static_cast<int>(to.indexOf(entry)) : -1;
        if (existing >= 0) {
            to.removeAt(existing);
            if (existing < index)
                --index;
        }
        to.insert(index, entry);
        lists.insert(source, from);
        lists.insert(target, to);
    }
    edit(lists);
}

void ToolBarEditing::edit(const QMap<QToolBar *, QList<QAction *>> &lists)
{
    QtFullToolBarManagerPrivate::get(manager)->editToolBars(lists);
}

bool ToolBarEditing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        // The second press of a double click with Alt is a press like the first.
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
            return mousePressed(widget, mouseEvent);
        if (!pressed.isValid())
            return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            // The press with Alt ends without a drag: it was no click either.
            pressed = Element();
            return true;
        }
        if (!(mouseEvent->buttons() & Qt::LeftButton)) {
            pressed = Element(); // the release went elsewhere
            return false;
        }
        if ((globalPosition(mouseEvent) - pressPosition).manhattanLength()
            < QApplication::startDragDistance())
            return true;
        QWidget *elementWidget = pressedWidget.data();
        if (!elementWidget || !stillStands(pressed) || !isActive()) {
            pressed = Element();
            return true;
        }
        startDrag(elementWidget);
        return true;
    }
    case QEvent::KeyPress:
        if (dragging && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            cancelled = true;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop: {
        auto *widget = qobject_cast<QWidget *>(watched);
        return dragging && widget && dragEvent(widget, event);
    }
    default:
        return false;
    }
}

bool ToolBarEditing::mousePressed(QWidget *widget, QMouseEvent *event)
{
    pressed = Element();
    if (event->button() != Qt::LeftButton || !(event->modifiers() & Qt::AltModifier) || dragging)
        return false;
    QToolBar *toolBar = managedToolBarOf(widget);
    // A locked toolbar's elements stay where they are.
    if (!toolBar || !isActive() || QtFullToolBarManagerPrivate::get(manager)->isLocked(toolBar))
        return false;
    const QPoint global = globalPosition(event);
    const Element element = elementAt(toolBar, toolBar->mapFromGlobal(global));
    if (!element.isValid())
        return false;
    pressed = element;
    pressPosition = global;
    pressedWidget = toolBar->widgetForAction(element.action);
    // The press starts an edit: the button does not go down, the combo box does not open.
    return true;
}

void ToolBarEditing::startDrag(QWidget *widget)
{
    const Element element = pressed;
    pressed = Element();
    QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);

    auto *mimeData = new QMimeData;
    mimeData->setData(QString::fromLatin1(MimeType), QByteArray());
    // Without a parent: whatever the drag's event loop destroys, the drag object lives until it
    // has returned.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setParent(nullptr);
    drag->setMimeData(mimeData);
    drag->setPixmap(widget->grab());
    drag->setHotSpot(widget->mapFromGlobal(pressPosition));
    drag->setDragCursor(QPixmap(QStringLiteral(":/outfitter/images/minus.png")), Qt::IgnoreAction);

    dragging = true;
    loopRan = false;
    cancelled = false;
    hovering = false;
    targetLost = false;
    overLocked = false;
    dropToolBar = nullptr;
    dropIndex = -1;
    const QList<QToolBar *> toolBars = d->toolBarContents.keys();
    for (QToolBar *toolBar : toolBars) {
        if (!toolBar->acceptDrops()) {
            acceptingToolBars.append(toolBar);
            toolBar->setAcceptDrops(true);
        }
    }
    // The drag's own filter, installed as it starts, eats the keys: this one goes before it, to
    // tell Escape from a drop outside every window.
    QTimer::singleShot(0, this, [this]() {
        if (!dragging)
            return;
        loopRan = true;
        if (QCoreApplication *application = QCoreApplication::instance())
            application->installEventFilter(this);
    });

    const QPointer<ToolBarEditing> self(this);
    drag->exec(Qt::MoveAction);
    delete drag.data();
    if (!self)
        return; // turned off, or the manager destroyed, during the drag

    const bool ran = loopRan;
    const bool escaped = cancelled || targetLost || overLocked || (hovering && !hoverToolBar);
    const QPointer<QToolBar> target = dropToolBar;
    const int index = dropIndex;
    endDrag();
    if (escaped)
        return;
    if (target)
        move(element, target, index);
    else if (ran)
        remove(element);
}

bool ToolBarEditing::dragEvent(QWidget *widget, QEvent *event)
{
    if (hovering && !hoverToolBar)
        targetLost = true;
    if (event->type() == QEvent::DragLeave) {
        hovering = false;
        hideLine();
        return false;
    }
    auto *dropEvent = static_cast<QDropEvent *>(event);
    const QMimeData *mimeData = dropEvent->mimeData();
    if (!mimeData || !mimeData->hasFormat(QString::fromLatin1(MimeType)))
        return false;
    QToolBar *toolBar = managedToolBarOf(widget);
    overLocked = toolBar && QtFullToolBarManagerPrivate::get(manager)->isLocked(toolBar);
    if (overLocked) {
        hovering = true;
        hoverToolBar = toolBar;
        hideLine();
        dropEvent->ignore();
        return true;
    }
    if (!toolBar) {
        // Over the rest of the window the drop takes the element off.
        hovering = false;
        hideLine();
        return false;
    }
    hovering = true;
    hoverToolBar = toolBar;
    const DropSpot spot = dropSpot(toolBar, widget->mapTo(toolBar, dropPosition(dropEvent)));
    dropEvent->setDropAction(Qt::MoveAction);
    dropEvent->accept();
    if (event->type() == QEvent::Drop) {
        hideLine();
        dropToolBar = toolBar;
        dropIndex = spot.index;
    } else {
        showLine(toolBar, spot.line);
    }
    return true;
}

void ToolBarEditing::showLine(QToolBar *toolBar, const QRect &rect)
{
    if (line && line->parentWidget() != toolBar)
        hideLine();
    if (!line) {
        line = new QWidget(toolBar);
        line->setObjectName(QStringLiteral("toolBarDropLine"));
        // Not under the pointer for the toolbar, and never the target of the drag itself.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, toolBar->palette().color(QPalette::Highlight));
        line->setPalette(palette);
    }
    line->setGeometry(rect);
    line->show();
    line->raise();
}

void ToolBarEditing::hideLine()
{
    delete line.data();
}

void ToolBarEditing::endDrag()
{
    dragging = false;
    hideLine();
    dropToolBar = nullptr;
    hoverToolBar = nullptr;
    hovering = false;
    const QList<QPointer<QToolBar>> toolBars = std::move(acceptingToolBars);
    acceptingToolBars.clear();
    for (const QPointer<QToolBar> &toolBar : toolBars) {
        if (toolBar)
            toolBar->setAcceptDrops(false);
    }
}
