// The application's order in the dialog's tree and toolbar list (the ApplicationOrder option).

#include "outfitterorder_p.h"

#include "toolbarmanager_p.h"

#include <QHash>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <limits>

namespace {

// The areas in reading order: the top one, the sides, the bottom one.
int areaRank(Qt::ToolBarArea area)
{
    // The ranks only set the sorting order in toolBarOrder(). A toolbar the window has not placed,
    // or any toolbar when there is no window, comes with Qt::NoToolBarArea and gets 4, after the
    // bottom area.
    switch (area) {
    case Qt::TopToolBarArea:
        return 0;
    case Qt::LeftToolBarArea:
        return 1;
    case Qt::RightToolBarArea:
        return 2;
    case Qt::BottomToolBarArea:
        return 3;
    default:
        return 4;
    }
}

} // namespace

OutfitterOrder::OutfitterOrder(OutfitterPrivate *dialog)
    : OutfitterComponent(dialog)
{
    // Turned on while the working copy is loaded: order what is shown, current items kept.
    if (!d->allEntries.isEmpty() || d->ui.actionTree->topLevelItemCount() > 0) {
        orderTree();
        orderToolBarList();
    }
}

void OutfitterOrder::workingCopyLoaded()
{
    orderTree();
    orderToolBarList();
    // This has to follow the sorting, or row 0 would name whichever toolbar stood first before it.
    // The blocker in orderToolBarList() is gone by now, so the list signals the change.
    if (d->ui.toolBarList->count() > 0)
        d->ui.toolBarList->setCurrentRow(0);
}

QList<QToolBar *> OutfitterOrder::toolBarOrder() const
{
    // Without a manager the list stays empty. orderToolBarList() then gives every item the same
    // rank, and its stable sort leaves the rows as they are.
    QList<QToolBar *> order;
    QtFullToolBarManager *manager = d->toolBarManager.data();
    if (!manager)
        return order;
    const QtFullToolBarManagerPrivate *managerData = QtFullToolBarManagerPrivate::get(manager);
    QMainWindow *window = manager->mainWindow();
    // A window not shown yet has placed nothing: its layout places the toolbars now.
    if (window && !window->isVisible() && window->layout())
        window->layout()->activate();
    // The sort keys of one default toolbar, read once before the sort. The line is the row or
    // column it stands in, the offset its place along that line.
    struct Placed
    {
        QToolBar *toolBar;
        int area;
        int line;
        int offset;
        QString title;
    };
    std::vector<Placed> defaults;
    for (auto it = managerData->defaultToolBars.cbegin(); it != managerData->defaultToolBars.cend();
         ++it) {
        QToolBar *toolBar = it.key();
        const Qt::ToolBarArea area = window ? window->toolBarArea(toolBar) : Qt::NoToolBarArea;
        const QRect geometry = toolBar->geometry();
        // Toolbars at the sides stand in columns, so x gives the line and y the offset; elsewhere
        // it is the other way round. Top toolbars at (0,0), (200,0) and (0,30) get line and offset
        // 0/0, 0/200 and 30/0, and keep that order.
        const bool vertical = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
        defaults.push_back({ toolBar, areaRank(area), vertical ? geometry.x() : geometry.y(),
            vertical ? geometry.y() : geometry.x(), toolBar->windowTitle() });
    }
    std::stable_sort(defaults.begin(), defaults.end(), [](const Placed &a, const Placed &b) {
        if (a.area != b.area)
            return a.area < b.area;
        if (a.line != b.line)
            return a.line < b.line;
        if (a.offset != b.offset)
            return a.offset < b.offset;
        // The title decides only between toolbars with the same area and position. With equal
        // titles too, the stable sort keeps them as collected.
        return a.title < b.title;
    });
    for (const Placed &placed : defaults)
        order.append(placed.toolBar);
    // Custom toolbars are not sorted by position: they follow every default toolbar, wherever the
    // window shows them.
    order.append(managerData->customToolBars);
    return order;
}

void OutfitterOrder::orderTree()
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    if (!manager)
        return;
    const QtFullToolBarManagerPrivate *managerData = QtFullToolBarManagerPrivate::get(manager);

    // An action's rank: its first place on the toolbars, in their order, then its registration.
    QHash<QAction *, int> rank;
    // Both loops share this counter, so an action on a toolbar ranks before any that is on none.
    // With toolbars [Save, Open] and [Open, Cut], and a category registered as Open, Save, Quit,
    // the ranks are Save 0, Open 1, Cut 2, Quit 3, and the category lists Save, Open, Quit.
    int next = 0;
    const QList<QToolBar *> toolBars = toolBarOrder();
    for (QToolBar *toolBar : toolBars) {
        // These are the manager's contents, not the working copy's lists, so edits not applied yet
        // do not change the order.
        const QList<QAction *> actions = managerData->toolBarContents.value(toolBar);
        for (QAction *action : actions) {
            // A null action is a separator and gets no rank. An action on several toolbars keeps
            // its first.
            if (action && !rank.contains(action))
                rank.insert(action, next++);
        }
    }
    QHash<QString, int> categoryRank;
    for (int i = 0; i < managerData->categoryOrder.size(); ++i)
        categoryRank.insert(managerData->categoryOrder.at(i), i);
    for (const QString &category : managerData->categoryOrder) {
        const QList<QAction *> actions = managerData->categoryToActions.value(category);
        for (QAction *action : actions) {
            if (!rank.contains(action))
                rank.insert(action, next++);
        }
    }
    const auto rankOf
        = [&rank](QAction *action) { return rank.value(action, std::numeric_limits<int>::max()); };

    QTreeWidget *tree = d->ui.actionTree;
    QTreeWidgetItem *current = tree->currentItem();
    // Emptying and refilling the tree changes its current item several times. Listeners see none
    // of that, and the old current item is set again before the blocker goes.
    const QSignalBlocker blocker(tree);
    // The items that stand for no category (the separator, the spaces) stay first, in their order.
    QList<QTreeWidgetItem *> leading;
    QList<QTreeWidgetItem *> categories;
    // Items are taken out, not cleared: clear() would delete them, while treeItemToAction and the
    // current pointer still refer to them.
    while (tree->topLevelItemCount() > 0) {
        QTreeWidgetItem *item = tree->takeTopLevelItem(0);
        (d->treeItemToAction.contains(item) ? leading : categories).append(item);
    }
    tree->addTopLevelItems(leading);
    QHash<QTreeWidgetItem *, int> categoryPlace;
    for (QTreeWidgetItem *categoryItem : std::as_const(categories)) {
        QList<QTreeWidgetItem *> children = categoryItem->takeChildren();
        std::stable_sort(children.begin(), children.end(),
            [this, &rankOf](QTreeWidgetItem *a, QTreeWidgetItem *b) {
                return rankOf(d->treeItemToAction.value(a, nullptr))
                    < rankOf(d->treeItemToAction.value(b, nullptr));
            });
        categoryItem->addChildren(children);
        // A category is known by its actions, whose texts need not be unique.
        int place = std::numeric_limits<int>::max();
        // A category without children has no action to be known by, so it goes last.
        if (!children.isEmpty()) {
            QAction *action = d->treeItemToAction.value(children.first(), nullptr);
            place = categoryRank.value(
                managerData->actionToCategory.value(action), std::numeric_limits<int>::max());
        }
        categoryPlace.insert(categoryItem, place);
    }
    std::stable_sort(categories.begin(), categories.end(),
        [&categoryPlace](QTreeWidgetItem *a, QTreeWidgetItem *b) {
            return categoryPlace.value(a) < categoryPlace.value(b);
        });
    tree->addTopLevelItems(categories);
    // An item taken out of the tree loses its expanded state, and it can be expanded only once it
    // is back in. Categories the user had collapsed open again too.
    for (QTreeWidgetItem *categoryItem : std::as_const(categories))
        categoryItem->setExpanded(true);
    if (current)
        tree->setCurrentItem(current);
}

void OutfitterOrder::orderToolBarList()
{
    const QList<QToolBar *> toolBars = toolBarOrder();
    QHash<QToolBar *, int> place;
    for (int i = 0; i < toolBars.size(); ++i)
        place.insert(toolBars.at(i), i);

    QListWidget *list = d->ui.toolBarList;
    QListWidgetItem *current = list->currentItem();
    // The current entry stays the same one: its handler has nothing to do.
    const QSignalBlocker blocker(list);
    QList<QListWidgetItem *> items;
    while (list->count() > 0)
        items.append(list->takeItem(0));
    // Toolbars made with New and not applied yet keep their order, after all the others.
    const int last = static_cast<int>(toolBars.size());
    // Known toolbars have places 0 to last - 1. With three of them, an entry without a toolbar, or
    // whose toolbar is not among them, gets 3; the stable sort keeps such entries in their present
    // order.
    const auto rankOf = [this, &place, last](QListWidgetItem *item) {
        ToolBarEntry *entry = d->listItemToEntry.value(item, nullptr);
        QToolBar *toolBar = entry ? entry->toolBar() : nullptr;
        return toolBar ? place.value(toolBar, last) : last;
    };
    std::stable_sort(items.begin(), items.end(),
        [&rankOf](QListWidgetItem *a, QListWidgetItem *b) { return rankOf(a) < rankOf(b); });
    for (QListWidgetItem *item : std::as_const(items))
        list->addItem(item);
    if (current)
        list->setCurrentItem(current);
}
