// Drag and drop in the dialog (the DragAndDrop option): the drags it starts from the tree and the
// current toolbar's list, and the drops it turns into the row operations of the working copy.

#include "outfitterdrag_p.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <memory>

namespace {

// The item views' own format: with it in the drag, the list's drag handling shows its indicator.
const char ItemViewFormat[] = "application/x-qabstractitemmodeldatalist";

QPoint positionOf(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

QPoint positionOf(const QDropEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

// Accepts the drag or drop with the given action, or refuses it.
void answer(QDropEvent *event, bool accepted, Qt::DropAction action)
{
    if (accepted) {
        event->setDropAction(action);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace

QString OutfitterDragAndDrop::mimeType()
{
    return QStringLiteral("application/x-outfitter-toolbar-element");
}

OutfitterDragAndDrop::OutfitterDragAndDrop(OutfitterPrivate *dialog)
    : OutfitterComponent(dialog)
{
    QWidget *treeViewport = tree()->viewport();
    QWidget *listViewport = list()->viewport();
    treeAcceptedDrops = treeViewport->acceptDrops();
    listAcceptedDrops = listViewport->acceptDrops();
    treeViewport->setAcceptDrops(true);
    listViewport->setAcceptDrops(true);
    treeViewport->installEventFilter(this);
    listViewport->installEventFilter(this);
}

OutfitterDragAndDrop::~OutfitterDragAndDrop()
{
    QWidget *treeViewport = tree()->viewport();
    QWidget *listViewport = list()->viewport();
    treeViewport->removeEventFilter(this);
    listViewport->removeEventFilter(this);
    if (listEntered) {
        // The list shows a drag that it would otherwise never hear end.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(listViewport, &leave);
    }
    treeViewport->setAcceptDrops(treeAcceptedDrops);
    listViewport->setAcceptDrops(listAcceptedDrops);
    // A drag still running goes on without its source; Qt deletes it when it ends.
    if (activeDrag)
        activeDrag->setParent(QCoreApplication::instance());
}

QTreeWidget *OutfitterDragAndDrop::tree() const
{
    return d->ui.actionTree;
}

QListWidget *OutfitterDragAndDrop::list() const
{
    return d->ui.currentToolBarList;
}

// The tree's items are categories at the top level with their actions below, and the separator.
QTreeWidgetItem *OutfitterDragAndDrop::treeItem(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != tree()->model())
        return nullptr;
    const QModelIndex parent = index.parent();
    if (!parent.isValid())
        return tree()->topLevelItem(index.row());
    QTreeWidgetItem *category = tree()->topLevelItem(parent.row());
    return category ? category->child(index.row()) : nullptr;
}

bool OutfitterDragAndDrop::isDraggable(Source source, const QModelIndex &index) const
{
    if (!d->toolBarManager || !index.isValid())
        return false;
    if (source == Source::Tree) {
        // Actions and the separator; a category stays where it is.
        return d->treeItemToAction.contains(treeItem(index));
    }
    return d->currentEntry && index.model() == list()->model() && index.row() < list()->count();
}

bool OutfitterDragAndDrop::mousePressed(Source source, QMouseEvent *event)
{
    pressSource = Source::None;
    pressIndex = QPersistentModelIndex();
    if (event->button() != Qt::LeftButton)
        return false;
    QAbstractItemView *view = source == Source::Tree ? static_cast<QAbstractItemView *>(tree())
                                                     : static_cast<QAbstractItemView *>(list());
    const QPoint position = positionOf(event);
    const QModelIndex index = view->indexAt(position);
    if (isDraggable(source, index)) {
        pressSource = source;
        pressIndex = index;
        pressPosition = position;
    }
    // The view makes the pressed item current, as without dragging.
    return false;
}

bool OutfitterDragAndDrop::mouseMoved(Source source, QMouseEvent *event)
{
    if (pressSource != source || !pressIndex.isValid() || !(event->buttons() & Qt::LeftButton))
        return false;
    // Held on a draggable item the pointer does not select other items on its way.
    if ((positionOf(event) - pressPosition).manhattanLength() < QApplication::startDragDistance())
        return true;
    startDrag(source);
    return true;
}

void OutfitterDragAndDrop::startDrag(Source source)
{
    const QPersistentModelIndex index = pressIndex;
    const QPoint position = pressPosition;
    pressSource = Source::None;
    pressIndex = QPersistentModelIndex();
    if (!isDraggable(source, index))
        return;

    QAbstractItemView *view = source == Source::Tree ? static_cast<QAbstractItemView *>(tree())
                                                     : static_cast<QAbstractItemView *>(list());
    QWidget *viewport = view->viewport();
    auto *mimeData = new QMimeData;
    mimeData->setData(mimeType(), QByteArray());
    mimeData->setData(QLatin1String(ItemViewFormat), QByteArray());
    // Qt deletes the drag when it ends.
    auto *drag = new QDrag(viewport);
    drag->setMimeData(mimeData);
    const QRect rect = view->visualRect(index).intersected(viewport->rect());
    if (!rect.isEmpty()) {
        drag->setPixmap(viewport->grab(rect));
        drag->setHotSpot(position - rect.topLeft());
    }

    dragSource = source;
    dragIndex = index;
    dragViewport = viewport;
    activeDrag = drag;
    // The drag runs an event loop, in which the option may be turned off or the dialog destroyed.
    const QPointer<OutfitterDragAndDrop> alive(this);
    const Qt::DropAction result
        = drag->exec(source == Source::Tree ? Qt::CopyAction : Qt::MoveAction);
    if (!alive)
        return;
    dragSource = Source::None;
    dragIndex = QPersistentModelIndex();
    dragViewport = nullptr;
    activeDrag = nullptr;
    lastResult = result;

    // The drag took the button's release: end the view's press as a release off its items does.
    const QPoint outside(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, viewport->mapToGlobal(outside),
        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

bool OutfitterDragAndDrop::acceptsOnList(const QDropEvent *event) const
{
    if (!d->toolBarManager || !d->currentEntry || dragSource == Source::None
        || !d->mayChangeEntry(d->currentEntry))
        return false;
    // Only this object's own drag, from this dialog's views: no other dialog or application.
    if (!dragViewport || event->source() != dragViewport || !dragIndex.isValid())
        return false;
    if (!event->mimeData() || !event->mimeData()->hasFormat(mimeType()))
        return false;
    if (dragSource == Source::Tree)
        return d->treeItemToAction.contains(treeItem(dragIndex));
    return dragIndex.model() == list()->model();
}

bool OutfitterDragAndDrop::acceptsOnTree(const QDropEvent *event) const
{
    return dragSource == Source::List && acceptsOnList(event)
        && d->mayTakeFromCurrent(dragIndex.row());
}

bool OutfitterDragAndDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list()->viewport())
        return listEvent(event);
    if (watched == tree()->viewport())
        return treeEvent(event);
    return false;
}

// The press, move and release on either view, which may start a drag from it.
bool OutfitterDragAndDrop::mouseEvent(Source source, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress)
        return mousePressed(source, mouse);
    if (event->type() == QEvent::MouseMove)
        return mouseMoved(source, mouse);
    pressSource = Source::None;
    pressIndex = QPersistentModelIndex();
    return false;
}

bool OutfitterDragAndDrop::treeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouseEvent(Source::Tree, event);
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The tree takes an element off the toolbar wherever it lands: no indicator.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        answer(drag, acceptsOnTree(drag), Qt::MoveAction);
        return true;
    }
    case QEvent::DragLeave:
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        answer(drop, acceptsOnTree(drop) && takeListRow(dragIndex.row()), Qt::MoveAction);
        return true;
    }
    default:
        return false;
    }
}

bool OutfitterDragAndDrop::listEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouseEvent(Source::List, event);
    case QEvent::DragEnter: {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        if (!acceptsOnList(drag)) {
            drag->ignore();
            return true;
        }
        // The list's own handling accepts it and draws the indicator where it lands.
        listEntered = true;
        return false;
    }
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!acceptsOnList(drag)) {
            drag->ignore();
            leaveList();
            return true;
        }
        return false;
    }
    case QEvent::DragLeave:
        listEntered = false;
        return false;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        bool done = false;
        if (acceptsOnList(drop)) {
            const int row = dropRow(positionOf(drop));
            done = dragSource == Source::Tree ? dropTreeItem(treeItem(dragIndex), row)
                                              : moveListRow(dragIndex.row(), row);
        }
        answer(drop, done, dragSource == Source::Tree ? Qt::CopyAction : Qt::MoveAction);
        // The drop is the dialog's: the list only hears that the drag is over.
        leaveList();
        return true;
    }
    default:
        return false;
    }
}

void OutfitterDragAndDrop::leaveList()
{
    if (!listEntered)
        return;
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(list()->viewport(), &leave);
    listEntered = false;
}

int OutfitterDragAndDrop::dropRow(const QPoint &position) const
{
    QListWidget *view = list();
    QListWidgetItem *item = view->itemAt(position);
    if (!item)
        return view->count();
    const int row = view->row(item);
    // The halves the list's indicator uses.
    return position.y() < view->visualItemRect(item).center().y() ? row : row + 1;
}

bool OutfitterDragAndDrop::dropTreeItem(QTreeWidgetItem *item, int row)
{
    if (!d->toolBarManager || !d->currentEntry || !item || !d->treeItemToAction.contains(item))
        return false;
    // One step with the current items it leaves.
    const OutfitterPrivate::StepScope step(
        d, QCoreApplication::translate("Outfitter", "Add Action"));
    d->insertIntoCurrent(std::clamp(row, 0, list()->count()), d->treeItemToAction.value(item));
    // The dropped element is current in both views.
    if (tree()->currentItem() != item)
        tree()->setCurrentItem(item);
    d->updateButtons();
    return true;
}

bool OutfitterDragAndDrop::moveListRow(int from, int to)
{
    if (!d->toolBarManager || !d->currentEntry)
        return false;
    QListWidget *view = list();
    const int count = view->count();
    const auto actions = d->entryToActions.find(d->currentEntry);
    if (from < 0 || from >= count || actions == d->entryToActions.end()
        || actions.value().size() != count)
        return false;
    to = std::clamp(to, 0, count);
    // The row it lands on once it has left its own.
    const int target = to > from ? to - 1 : to;

    d->moveListRow(from, target);
    return true;
}

bool OutfitterDragAndDrop::takeListRow(int row)
{
    if (!d->toolBarManager || !d->currentEntry || row < 0 || row >= list()->count()
        || !d->mayTakeFromCurrent(row))
        return false;
    QListWidgetItem *item = list()->item(row);
    const auto actionIt = d->currentListItemToAction.constFind(item);
    if (actionIt == d->currentListItemToAction.constEnd())
        return false;
    QAction *action = actionIt.value();
    const OutfitterPrivate::StepScope step(
        d, QCoreApplication::translate("Outfitter", "Remove Action"));
    d->takeFromCurrent(row);
    // The element lands in the tree: its item there (the separator's for a separator) is current.
    if (QTreeWidgetItem *landed = d->actionToTreeItem.value(action, nullptr))
        tree()->setCurrentItem(landed);
    d->updateButtons();
    return true;
}
