// The bookkeeping of the edits of the working copy: the steps they record for a history, what they
// tell the components that follow them, and the entry operations that undo and reset use.

#include "outfitter_p.h"
#include "toolbarmanager_p.h"

#include <QColor>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

// A scope joins the edits made during its life into one step. The outermost one notes the name and
// the current items; scopes opened inside it only raise the count, and recordStep() adds their
// edits to the same open step. So the edits made inside resetEntry() come out as a single "Reset
// Toolbar".
OutfitterPrivate::StepScope::StepScope(OutfitterPrivate *dialog, const QString &name)
    : d(dialog)
{
    if (d->openScopes++ > 0)
        return;
    d->openStep.name = name;
    d->openStep.before = d->currentItems();
    d->openStep.parts.clear();
}

OutfitterPrivate::StepScope::~StepScope()
{
    // Only the outermost scope goes on to build the step.
    if (--d->openScopes > 0)
        return;
    OpenStep open = std::move(d->openStep);
    // The open step is emptied before the components hear of the finished one, so a scope opened
    // from stepRecorded() starts with no old parts.
    d->openStep = OpenStep();
    // A scope in which nothing was recorded leaves no step, and neither does one that ends during
    // a replay.
    if (open.parts.isEmpty() || d->replaying > 0)
        return;
    // The functions outlive this scope, so they capture the dialog's pointer and not the scope's
    // member, which would be reached through this. They may run only while the dialog's data
    // exists.
    OutfitterPrivate *const dialog = d;
    const OutfitterCurrentItems before = open.before;
    const OutfitterCurrentItems after = d->currentItems();
    const QList<OutfitterStep> parts = open.parts;
    const OutfitterStep step { open.name,
        [dialog, parts, before]() {
            // Each part was recorded on the state the one before it left, so parts A, B, C are
            // undone as C, B, A and redone as A, B, C. The current items come last, when the rows
            // and entries they name are back.
            for (auto it = parts.crbegin(); it != parts.crend(); ++it)
                it->undo();
            dialog->setCurrentItems(before);
        },
        [dialog, parts, after]() {
            for (const OutfitterStep &part : parts)
                part.redo();
            dialog->setCurrentItems(after);
        } };
    d->forEachComponent([&step](OutfitterComponent &c) { c.stepRecorded(step); });
}

// Compares the pointers place by place, so order and repeats count, and a separator (null) equals
// only another separator: [Open, null, Save] differs from [Open, Save, null].
bool OutfitterPrivate::sameActions(const QList<QAction *> &a, const QList<QAction *> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

// Steps are worth recording only when some component keeps them, and not during a replay, whose
// edits are those of a step already recorded.
bool OutfitterPrivate::recordsSteps() const
{
    if (replaying > 0)
        return false;
    bool kept = false;
    forEachComponent([&kept](const OutfitterComponent &c) { kept = kept || c.keepsSteps(); });
    return kept;
}

void OutfitterPrivate::recordStep(OutfitterStep step)
{
    if (!recordsSteps())
        return;
    if (openScopes > 0) {
        // Inside a scope the part's own name is not shown: the joined step bears the scope's name.
        openStep.parts.append(std::move(step));
        return;
    }
    // Recorded outside any scope: a step of its own.
    const StepScope scope(this, step.name);
    // The scope has already copied the name, so the step can be moved. When the function returns,
    // the scope's destructor finds this one part and passes it on.
    openStep.parts.append(std::move(step));
}

void OutfitterPrivate::replayStep(const std::function<void()> &work)
{
    // A count, not a flag, so that a replay inside another does not turn recording on again too
    // early.
    ++replaying;
    work();
    --replaying;
    updateButtons();
}

OutfitterCurrentItems OutfitterPrivate::currentItems() const
{
    OutfitterCurrentItems items;
    items.entry = currentEntry;
    items.row = ui.currentToolBarList->currentRow();
    items.treeItem = ui.actionTree->currentItem();
    return items;
}

void OutfitterPrivate::setCurrentItems(const OutfitterCurrentItems &items)
{
    // The entry comes first, as the row below counts in that entry's list of actions. An entry no
    // longer in the toolbar list leaves the current one as it is; only a null entry clears it.
    if (items.entry && entryToListItem.contains(items.entry))
        showEntry(items.entry);
    else if (!items.entry)
        ui.toolBarList->setCurrentItem(nullptr);
    // The list may be shorter than when the row was noted, and -1 stands for no row; in both cases
    // the current row stays.
    if (items.row >= 0 && items.row < ui.currentToolBarList->count()
        && ui.currentToolBarList->currentRow() != items.row)
        ui.currentToolBarList->setCurrentRow(items.row);
    if (items.treeItem && ui.actionTree->currentItem() != items.treeItem)
        ui.actionTree->setCurrentItem(items.treeItem);
    updateButtons();
}

void OutfitterPrivate::noteEntryEdited(ToolBarEntry *entry)
{
    forEachComponent([entry](OutfitterComponent &c) { c.entryEdited(entry); });
}

void OutfitterPrivate::notePartEdited(const void *key)
{
    forEachComponent([key](OutfitterComponent &c) { c.partEdited(key); });
}

bool OutfitterPrivate::entryDiffers(ToolBarEntry *entry) const
{
    QtFullToolBarManager *manager = toolBarManager.data();
    if (!manager || !allEntries.contains(entry))
        return false;
    QToolBar *toolBar = entry->toolBar();
    // Apply deletes the toolbar of a removed entry and makes one for a new entry.
    if (removedEntries.contains(entry))
        return toolBar != nullptr;
    if (createdEntries.contains(entry))
        return true;
    if (!toolBar || !entryToActions.contains(entry))
        return false;
    const QtFullToolBarManagerPrivate *managerData = QtFullToolBarManagerPrivate::get(manager);
    const auto contents = managerData->toolBarContents.constFind(toolBar);
    if (contents == managerData->toolBarContents.constEnd())
        return false;
    if (!sameActions(contents.value(), entryToActions.value(entry))
        || toolBar->windowTitle() != entry->name())
        return true;
    // An entry without a look of its own is not compared by look.
    if (const std::optional<ToolBarLook> look = entry->look()) {
        if (*look != ToolBarStyling::lookOf(toolBar))
            return true;
    }
    bool differs = false;
    forEachComponent([entry, &differs](const OutfitterComponent &c) {
        differs = differs || c.entryDiffers(entry);
    });
    return differs;
}

bool OutfitterPrivate::partDiffers(const void *key) const
{
    for (const auto &slot : components) {
        if (!slot)
            continue;
        // The first component that gives an answer decides. An empty optional passes the key on to
        // the next, and a key nobody answers for counts as unchanged.
        if (const std::optional<bool> differs = slot->partDiffers(key))
            return *differs;
    }
    return false;
}

QList<ToolBarEntry *> OutfitterPrivate::differingEntries() const
{
    QList<ToolBarEntry *> entries;
    for (ToolBarEntry *entry : allEntries) {
        if (entryDiffers(entry))
            entries.append(entry);
    }
    return entries;
}

QList<const void *> OutfitterPrivate::differingParts() const
{
    QList<const void *> parts;
    forEachComponent([&parts](const OutfitterComponent &c) { parts.append(c.differingParts()); });
    return parts;
}

void OutfitterPrivate::extendContextMenu(QMenu *menu)
{
    forEachComponent([menu](OutfitterComponent &c) { c.contextMenuOpened(menu); });
}

bool OutfitterPrivate::componentOrdersToolBarList() const
{
    bool orders = false;
    forEachComponent(
        [&orders](const OutfitterComponent &c) { orders = orders || c.ordersToolBarList(); });
    return orders;
}

void OutfitterPrivate::showEntry(ToolBarEntry *entry)
{
    QListWidgetItem *item = entryToListItem.value(entry, nullptr);
    if (item && ui.toolBarList->currentItem() != item)
        ui.toolBarList->setCurrentItem(item);
}

QList<ToolBarEntry *> OutfitterPrivate::toolBarListOrder() const
{
    QList<ToolBarEntry *> order;
    order.reserve(ui.toolBarList->count());
    // An item without an entry adds a null, so that an index in the result is also the row.
    for (int row = 0; row < ui.toolBarList->count(); ++row)
        order.append(listItemToEntry.value(ui.toolBarList->item(row), nullptr));
    return order;
}

void OutfitterPrivate::arrangeToolBarList(const QList<ToolBarEntry *> &order)
{
    QListWidget *list = ui.toolBarList;
    QListWidgetItem *current = list->currentItem();
    // The current entry stays the same one: its handler has nothing to do.
    const QSignalBlocker blocker(list);
    QList<QListWidgetItem *> items;
    QSet<QListWidgetItem *> placed;
    // Entries not in the list and repeated ones are skipped, and items the order does not name
    // follow as they stood. With rows A, B, C, D, the order C, A, C gives C, A, B, D.
    for (ToolBarEntry *entry : order) {
        QListWidgetItem *item = entryToListItem.value(entry, nullptr);
        if (item && !placed.contains(item)) {
            items.append(item);
            placed.insert(item);
        }
    }
    for (int row = 0; row < list->count(); ++row) {
        if (!placed.contains(list->item(row)))
            items.append(list->item(row));
    }
    // takeItem() does not delete the items, so the same ones go back in and the maps between items
    // and entries stay valid.
    while (list->count() > 0)
        list->takeItem(0);
    for (QListWidgetItem *item : std::as_const(items))
        list->addItem(item);
    if (current)
        list->setCurrentItem(current);
}

void OutfitterPrivate::setEntryName(ToolBarEntry *entry, const QString &name)
{
    entry->setName(name);
    if (QListWidgetItem *item = entryToListItem.value(entry, nullptr))
        item->setText(name);
    noteEntryEdited(entry);
}

void OutfitterPrivate::reinstateEntry(ToolBarEntry *entry, int row, const QList<QAction *> &actions)
{
    // An entry that is still listed is left alone, so a second call adds no second item.
    if (!entry || entryToListItem.contains(entry))
        return;
    // A retained entry is outside allEntries and has to return there first; one found in neither
    // set is refused by the next test.
    if (retainedEntries.remove(entry))
        allEntries.insert(entry);
    if (!allEntries.contains(entry))
        return;
    removedEntries.remove(entry);
    // Its toolbar is gone when Apply deleted it meanwhile: Apply makes it anew.
    if (!entry->toolBar())
        createdEntries.insert(entry);
    // The actions are stored before the item goes into the list, since the item may become current
    // below and its entry is then shown.
    entryToActions.insert(entry, actions);
    for (QAction *action : actions) {
        if (action && widgetActionToEntry.contains(action))
            takeWidgetAction(action, entry);
    }

    auto *item = new QListWidgetItem(entry->name());
    if (isDefaultEntry(entry))
        item->setData(Qt::ForegroundRole, QColor(DefaultToolBarColor));
    else
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    entryToListItem.insert(entry, item);
    listItemToEntry.insert(item, entry);
    // The list may have changed since the row was noted: with three items, row 7 becomes 3 and
    // adds at the end, and -1 becomes 0.
    ui.toolBarList->insertItem(qBound(0, row, ui.toolBarList->count()), item);
    if (!currentEntry)
        ui.toolBarList->setCurrentItem(item);
    noteEntryEdited(entry);
    updateButtons();
}

void OutfitterPrivate::resetEntry(ToolBarEntry *entry)
{
    QtFullToolBarManager *manager = toolBarManager.data();
    // Only default toolbars have registered contents to return to, and the entry must be listed,
    // because the reset works through the current toolbar's rows.
    if (!manager || !isDefaultEntry(entry) || !entryToListItem.contains(entry)
        || !mayChangeEntry(entry))
        return;
    // The defaults as Restore All gives them: without the hidden actions.
    const QtFullToolBarManagerPrivate *rules = QtFullToolBarManagerPrivate::get(manager);
    QList<QAction *> registered = manager->defaultToolBars().value(entry->toolBar());
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                         [rules](QAction *action) { return rules->isHidden(action); }),
        registered.end());
    const StepScope step(this, QCoreApplication::translate("Outfitter", "Reset Toolbar"));
    // When the list already matches, no rows are touched and none of their edits recorded; the
    // components still reset their own part below.
    if (!sameActions(entryToActions.value(entry), registered)) {
        // takeFromCurrent() and insertIntoCurrent() work on the current toolbar, so this entry has
        // to be current first.
        showEntry(entry);
        // From the last row up, so that taking one does not shift those still to come: three rows
        // go as 2, 1, 0.
        for (int row = ui.currentToolBarList->count() - 1; row >= 0; --row)
            takeFromCurrent(row);
        for (QAction *action : registered)
            insertIntoCurrent(ui.currentToolBarList->count(), action);
        if (ui.currentToolBarList->count() > 0)
            ui.currentToolBarList->setCurrentRow(0);
        // a required action that only the toolbar's changed list held
        keepRequired();
    }
    // The scope is still open here, so steps the components record join the same reset.
    forEachComponent([entry](OutfitterComponent &c) { c.toolBarReset(entry); });
    updateButtons();
}
