// The Spacers option: the tree's items for a fixed and a flexible space, which the commands,
// keys and drops put on the current toolbar as they put the separator.

#include "outfitterspacers_p.h"

#include "toolbarmanager_p.h"

#include <QAction>
#include <QTreeWidget>
#include <QTreeWidgetItem>

OutfitterSpacers::OutfitterSpacers(OutfitterPrivate *dialog)
    : OutfitterComponent(dialog)
{
    // Turned on while the working copy is loaded: the separator item is there.
    if (d->actionToTreeItem.contains(nullptr))
        addItems();
}

OutfitterSpacers::~OutfitterSpacers()
{
    bool wasCurrent = false;
    for (QTreeWidgetItem *&item : items) {
        if (!item)
            continue;
        if (d->currentActionItem == item) {
            d->currentActionItem = nullptr;
            wasCurrent = true;
        }
        d->actionToTreeItem.remove(d->treeItemToAction.take(item));
        delete item;
        item = nullptr;
    }
    if (wasCurrent)
        d->currentActionChanged(d->ui.actionTree->currentItem());
}

void OutfitterSpacers::workingCopyLoaded()
{
    addItems();
}

void OutfitterSpacers::workingCopyDropped()
{
    // The tree deletes them with the rest.
    items[0] = nullptr;
    items[1] = nullptr;
}

void OutfitterSpacers::addItems()
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    if (!manager || !manager->isExtendedStateEnabled() || items[0])
        return;
    QtFullToolBarManagerPrivate *managerData = QtFullToolBarManagerPrivate::get(manager);
    const QtFullToolBarManagerPrivate::SpacerKind kinds[]
        = { QtFullToolBarManagerPrivate::SpacerKind::Fixed,
              QtFullToolBarManagerPrivate::SpacerKind::Flexible };
    for (int i = 0; i < 2; ++i) {
        QAction *marker = managerData->spacerMarker(kinds[i]);
        auto *item = new QTreeWidgetItem;
        item->setText(0, OutfitterPrivate::withoutAmpersands(marker->text()));
        item->setData(0, Qt::TextAlignmentRole, OutfitterPrivate::ActionItemAlignment);
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
        // Right below the separator item, the tree's first.
        d->ui.actionTree->insertTopLevelItem(1 + i, item);
        d->actionToTreeItem.insert(marker, item);
        d->treeItemToAction.insert(item, marker);
        items[i] = item;
    }
}
