// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERDRAG_P_H
#define OUTFITTERDRAG_P_H

#include "outfitter_p.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>

class QAbstractItemView;
class QDrag;
class QDragMoveEvent;
class QDropEvent;
class QEvent;
class QListWidget;
class QMouseEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Drag and drop in the dialog (Outfitter::DragAndDrop): from the action tree onto the current
// toolbar's list, within that list, and from the list back onto the tree. It exists while the
// option is on and watches the viewports of the tree and of the list; the form is not changed.
//
// It starts the drags itself, so that category items stay where they are and every drag it
// accepts is known to come from this dialog: a drop is taken only while this object's own drag
// runs and its source is this dialog's view. Each drop becomes the dialog's own commands on the
// working copy (Right's rules onto the list, Left onto the tree, a move within the list), and the
// dropped element becomes current. The list's own drag handling draws Qt's drop indicator.
class OutfitterDragAndDrop : public QObject, public OutfitterComponent
{
    Q_OBJECT

public:
    // The element's format in a drag; the item views' own format rides along for the indicator.
    static QString mimeType();

    // Watches the dialog's views; the dialog must outlive this object.
    explicit OutfitterDragAndDrop(OutfitterPrivate *dialog);
    // Leaves the views as they were; a drag still running finds no target any more.
    ~OutfitterDragAndDrop() override;

    // The drops, as a drop runs them. Each returns false and changes nothing without a manager,
    // without a current toolbar or for an element the working copy does not show.
    // Puts the tree item's action (or a separator) on the current toolbar before the element
    // at the row (the end for the list's count or more), by Right's rules.
    bool dropTreeItem(QTreeWidgetItem *item, int row);
    // Moves the list's element at the row `from` to before the element at the row `to`.
    bool moveListRow(int from, int to);
    // Takes the list's element at the row off the current toolbar, as Left.
    bool takeListRow(int row);
    // The row a drop at the position of the list's viewport puts its element before: the
    // element's own in its upper half, the next one in its lower half, the count below the last.
    int dropRow(const QPoint &position) const;

    // For the tests alone: tst_OutfitterDrag reads, under real drags, what the last drag this
    // object started ended with (Qt::IgnoreAction when refused). Nothing in the library reads it.
    Qt::DropAction lastDragResult() const { return lastResult; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Source { None, Tree, List };

    QTreeWidget *tree() const;
    QListWidget *list() const;
    QTreeWidgetItem *treeItem(const QModelIndex &index) const;
    bool isDraggable(Source source, const QModelIndex &index) const;
    bool mousePressed(Source source, QMouseEvent *event);
    bool mouseMoved(Source source, QMouseEvent *event);
    bool mouseEvent(Source source, QEvent *event);
    void startDrag(Source source);
    bool acceptsOnList(const QDropEvent *event) const;
    bool acceptsOnTree(const QDropEvent *event) const;
    bool listEvent(QEvent *event);
    bool treeEvent(QEvent *event);
    void leaveList();

    bool treeAcceptedDrops = false;
    bool listAcceptedDrops = false;
    // The press that may start a drag.
    Source pressSource = Source::None;
    QPersistentModelIndex pressIndex;
    QPoint pressPosition;
    // The drag this object runs.
    Source dragSource = Source::None;
    QPersistentModelIndex dragIndex;
    QWidget *dragViewport = nullptr;
    // Qt's drag loop reads the drag until the drag ends, also after the dialog is destroyed in
    // it: then the drag must outlive its source view.
    QPointer<QDrag> activeDrag;
    // Whether the list's own handling shows a drag (its indicator) that it must be told ended.
    bool listEntered = false;

    // Kept for the tests alone (see lastDragResult()).
    Qt::DropAction lastResult = Qt::IgnoreAction;
};

#endif // OUTFITTERDRAG_P_H
