// The dialog's core: the form, the working copy and its commands, Apply, and the hooks through
// which the options' components (see outfitter_p.h) take part.

#include "outfitter_p.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QBoxLayout>
#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPalette>
#include <QSet>
#include <QShowEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <utility>

namespace {

// Detached, so that filling a long list does not announce every property change to the view.
QListWidgetItem *newActionListItem(QAction *action)
{
    // The item belongs to no list yet, so whoever asks for it must insert it or delete it.
    auto *item = new QListWidgetItem(OutfitterPrivate::withoutAmpersands(action->text()));
    item->setIcon(action->icon());
    item->setData(Qt::TextAlignmentRole, OutfitterPrivate::ActionItemAlignment);
    return item;
}

// Where an item of a grid layout stands.
struct GridCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
};

// The index must be valid: for one out of range Qt leaves the fields as they are and the cell
// comes back all zeros, which is why both callers assert first. Call it before taking the item
// out, since the position goes with the item.
GridCell cellAt(QGridLayout *grid, int index)
{
    GridCell cell;
    grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    return cell;
}

// The first text a component answers the query with, in the table's order; null if none does.
template<class Query>
QString firstText(const std::vector<std::unique_ptr<OutfitterComponent>> &components, Query query)
{
    for (const auto &slot : components) {
        // A slot of the table may be empty, so each one is tested before it is asked.
        if (!slot)
            continue;
        const QString text = query(*slot);
        // Null means no answer, while an empty text that is not null is an answer and ends the
        // search.
        if (!text.isNull())
            return text;
    }
    return QString();
}

} // namespace

// Works on its own copy of the text, so the action keeps its mnemonic: "&Open" is shown as "Open".
// Doubled ampersands go as well, since each character is removed without a look at its neighbour.
QString OutfitterPrivate::withoutAmpersands(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// ---------------------------------------------------------------------------------------------
// Entries of the working copy

ToolBarEntry::ToolBarEntry(const QString &name)
    : title(name)
{
}

ToolBarEntry::ToolBarEntry(QToolBar *toolBar, const QString &name)
    : guardedToolBar(toolBar)
    , title(name)
{
}

// Registers the entry in allEntries, which owns it until deleteEntry or clearAll, and does nothing
// more: the caller has to fill the maps for its list item and its actions. No toolbar gives no
// entry.
ToolBarEntry *OutfitterPrivate::createEntry(QToolBar *toolBar)
{
    if (!toolBar)
        return nullptr;
    auto *entry = new ToolBarEntry(toolBar, toolBar->windowTitle());
    allEntries.insert(entry);
    return entry;
}

// An entry with a name but no toolbar stands for one the user has just made. Its toolBar() stays
// null until Apply creates the real toolbar and hands it over.
ToolBarEntry *OutfitterPrivate::createEntry(const QString &name)
{
    auto *entry = new ToolBarEntry(name);
    allEntries.insert(entry);
    return entry;
}

// Takes the entry out of the live set and frees it, unless a component keeps steps: recorded steps
// hold the bare pointer, so the entry then moves to retainedEntries and lives until clearAll. An
// entry that is not in allEntries is left alone, which makes a second call harmless.
void OutfitterPrivate::deleteEntry(ToolBarEntry *entry)
{
    if (!allEntries.remove(entry))
        return;
    // Noted while the entry still exists, since it may be freed a few lines below.
    noteEntryEdited(entry);
    // A step may bring it back.
    bool kept = false;
    forEachComponent([&kept](const OutfitterComponent &c) { kept = kept || c.keepsSteps(); });
    if (kept)
        retainedEntries.insert(entry);
    else
        delete entry;
}

bool OutfitterPrivate::isStandIn(const QAction *action) const
{
    if (!action)
        return true;
    return toolBarManager
        && QtFullToolBarManagerPrivate::get(toolBarManager.data())->isStandIn(action);
}

// False for an entry without a toolbar, so a toolbar made in the dialog can be renamed and removed
// before it is ever applied.
bool OutfitterPrivate::isDefaultEntry(ToolBarEntry *entry) const
{
    if (!entry || !entry->toolBar() || !toolBarManager)
        return false;
    return toolBarManager->isDefaultToolBar(entry->toolBar());
}

// Takes a widget action out of the set of the entry holding it.
void OutfitterPrivate::dropWidgetAction(ToolBarEntry *entry, QAction *action)
{
    // Touches the entry's set only. The caller still has to update widgetActionToEntry, or the
    // action would go on naming this entry as its holder.
    const auto set = entryToWidgetActions.find(entry);
    if (set == entryToWidgetActions.end())
        return;
    set.value().remove(action);
    // An emptied set is erased, so an entry is a key of this map only while it holds a widget
    // action.
    if (set.value().isEmpty())
        entryToWidgetActions.erase(set);
}

// Frees every widget action the entry holds, for any other toolbar to take.
void OutfitterPrivate::freeWidgetActions(ToolBarEntry *entry)
{
    const auto set = entryToWidgetActions.find(entry);
    if (set == entryToWidgetActions.end())
        return;
    // The holder becomes null but the key stays, because being a key in widgetActionToEntry is
    // what marks an action as a widget action: newListItem, insertIntoCurrent and takeFromCurrent
    // all ask for the key, not for the holder.
    for (QAction *action : std::as_const(set.value()))
        widgetActionToEntry.insert(action, nullptr);
    entryToWidgetActions.erase(set);
}

// Gives a widget action to the entry, taking it off the list of the entry holding it: a widget
// action stands on one toolbar only.
void OutfitterPrivate::takeWidgetAction(QAction *action, ToolBarEntry *entry)
{
    // This strips the action from the holder's list even when the holder is the receiving entry
    // itself. Callers therefore write the action into the new list after this call, not before;
    // otherwise it could be taken out again.
    if (ToolBarEntry *holder = widgetActionToEntry.value(action, nullptr)) {
        const auto actionsIt = entryToActions.find(holder);
        if (actionsIt != entryToActions.end())
            actionsIt.value().removeAll(action);
        dropWidgetAction(holder, action);
    }
    widgetActionToEntry.insert(action, entry);
    entryToWidgetActions[entry].insert(action);
}

// After an item left the list: the row, or the last one when the row is past the end.
void OutfitterPrivate::setCurrentRowAtOrBefore(QListWidget *list, int row)
{
    // With three rows, removing row 2 leaves a count of 2, so row 2 becomes row 1. Removing the
    // last remaining row gives 0 == 0, hence -1, and nothing is selected.
    if (row == list->count())
        --row;
    if (row >= 0)
        list->setCurrentItem(list->item(row));
}

// Takes an entry out of the working copy; the real toolbar stays until Apply. Default toolbars and
// entries no longer in the list are ignored. Whether a required action would be lost is not asked
// here: removeClicked asks it beforehand, and Restore All repairs it afterwards through
// keepRequired.
void OutfitterPrivate::removeEntry(ToolBarEntry *entry)
{
    if (!entry || isDefaultEntry(entry))
        return;
    const auto itemIt = entryToListItem.constFind(entry);
    if (itemIt == entryToListItem.constEnd())
        return;
    QListWidgetItem *item = itemIt.value();
    // Read now, because the row and the current state cannot be asked for once the item is
    // deleted.
    const bool wasCurrent = ui.toolBarList->currentItem() == item;
    const int row = ui.toolBarList->row(item);
    const StepScope step(this, QCoreApplication::translate("Outfitter", "Remove Toolbar"));
    if (recordsSteps()) {
        // Copied before the lists are dropped below, so that undo can give the entry back its
        // actions as well as its row.
        const QList<QAction *> actions = entryToActions.value(entry);
        recordStep(
            { QString(), [this, entry, row, actions]() { reinstateEntry(entry, row, actions); },
                [this, entry]() { removeEntry(entry); } });
    }

    freeWidgetActions(entry);

    // The maps forget the entry and its item before the item is deleted, as the selection handler
    // looks items up in them and must not be led to an entry that is leaving.
    entryToActions.remove(entry);
    createdEntries.remove(entry);
    entryToListItem.remove(entry);
    listItemToEntry.remove(item);

    // Deleting the current item would make Qt choose the row before it, only for the row after it
    // to be chosen below; choosing the follower first draws one toolbar's list instead of two.
    if (wasCurrent && ui.toolBarList->count() > 1) {
        // Of rows 0 to 2, removing row 1 selects row 2 first, which then moves up to row 1;
        // removing row 2 has no follower and selects row 1.
        const int next = row + 1 < ui.toolBarList->count() ? row + 1 : row - 1;
        ui.toolBarList->setCurrentItem(ui.toolBarList->item(next));
    }
    delete item;

    // An entry with a real toolbar must survive until Apply, which finds the toolbar to delete
    // through removedEntries. One without a toolbar leaves Apply nothing to do and can go at once.
    if (entry->toolBar()) {
        removedEntries.insert(entry);
        noteEntryEdited(entry);
    } else {
        deleteEntry(entry);
    }

    if (wasCurrent)
        setCurrentRowAtOrBefore(ui.toolBarList, row);
    updateButtons();
}

// ---------------------------------------------------------------------------------------------
// Load and clear

void OutfitterPrivate::clearAll()
{
    releaseReadOnly();
    // The components are told first, while items, maps and entries still exist, so that they can
    // let go of whatever they point to among them.
    forEachComponent([](OutfitterComponent &c) { c.workingCopyDropped(); });
    ui.actionTree->clear();
    ui.toolBarList->clear();
    ui.currentToolBarList->clear();

    ui.newButton->setEnabled(false);
    ui.removeButton->setEnabled(false);
    ui.renameButton->setEnabled(false);
    ui.upButton->setEnabled(false);
    ui.downButton->setEnabled(false);
    ui.leftButton->setEnabled(false);
    ui.rightButton->setEnabled(false);

    // Pairs with addListener in fillAll. When the manager itself has been destroyed the guarded
    // pointer is null and there is nobody to sign off from.
    if (toolBarManager)
        QtFullToolBarManagerPrivate::get(toolBarManager.data())->removeListener(this);
    actionToTreeItem.clear();
    treeItemToAction.clear();
    entryToListItem.clear();
    listItemToEntry.clear();
    actionToCurrentListItem.clear();
    currentListItemToAction.clear();
    widgetActionToEntry.clear();
    entryToWidgetActions.clear();
    toolBarToEntry.clear();
    entryToActions.clear();
    createdEntries.clear();
    removedEntries.clear();

    // Entries are freed after the maps that use them as keys are empty. deleteEntry takes an entry
    // out of the first set before it puts it in the second, so it does not leave one in both to be
    // freed twice.
    qDeleteAll(allEntries);
    allEntries.clear();
    qDeleteAll(retainedEntries);
    retainedEntries.clear();

    // These pointed at an entry and a tree item that are gone by now.
    currentEntry = nullptr;
    currentActionItem = nullptr;
}

// Loads the manager's state into the empty form: first the tree of actions, then one entry per
// toolbar. It only adds, so clearAll must have run since the last load. Without a manager the form
// stays empty.
void OutfitterPrivate::fillAll()
{
    QtFullToolBarManager *manager = toolBarManager.data();
    if (!manager)
        return;
    // Read once for each load: applyClicked goes by this copy, so a change of the manager's lock
    // while the dialog is shown takes effect at the next load.
    readOnly = QtFullToolBarManagerPrivate::get(manager)->customizationLocked;

    auto *separatorItem = new QTreeWidgetItem(ui.actionTree);
    separatorItem->setText(0, separatorText);
    ui.actionTree->setCurrentItem(separatorItem);
    // Set by hand: selecting the item above ran currentActionChanged before treeItemToAction knew
    // it, and that handler took it for a category and stored null.
    currentActionItem = separatorItem;
    // The null action is the separator throughout the working copy, in both directions, so Right
    // on this item inserts null into a list.
    actionToTreeItem.insert(nullptr, separatorItem);
    treeItemToAction.insert(separatorItem, nullptr);

    // The working copy must never reach an action the application destroys meanwhile.
    QtFullToolBarManagerPrivate::get(manager)->addListener(this);

    const QStringList categories = manager->categories();
    for (const QString &category : categories) {
        // It joins the tree once it holds its actions, so that the view hears of them in one go.
        auto *categoryItem = new QTreeWidgetItem;
        categoryItem->setText(0, withoutAmpersands(category));
        const QList<QAction *> actions = manager->categoryActions(category);
        QList<QTreeWidgetItem *> actionItems;
        actionItems.reserve(actions.size());
        for (QAction *action : actions) {
            // Hidden actions are not offered in the tree, though a toolbar's list loaded below may
            // still contain them.
            if (QtFullToolBarManagerPrivate::get(manager)->isHidden(action))
                continue;
            // Added to the category in one go below: one insertion instead of one per action.
            auto *item = new QTreeWidgetItem;
            item->setText(0, withoutAmpersands(action->text()));
            item->setIcon(0, action->icon());
            item->setData(0, Qt::TextAlignmentRole, ActionItemAlignment);
            forEachComponent(
                [item, action](OutfitterComponent &c) { c.treeItemMade(item, action); });
            actionToTreeItem.insert(action, item);
            treeItemToAction.insert(item, action);
            if (manager->isWidgetAction(action)) {
                item->setData(0, Qt::ForegroundRole, QColor(WidgetActionColor));
                // Enters the action as a widget action that nobody holds. The loop over the
                // toolbars below replaces the null with the entry that has it.
                widgetActionToEntry.insert(action, nullptr);
            }
            item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
            actionItems.append(item);
        }
        if (actionItems.isEmpty()) {
            delete categoryItem; // every action of it hidden
            continue;
        }
        categoryItem->addChildren(actionItems);
        ui.actionTree->addTopLevelItem(categoryItem);
        // Expanding works only for an item that is already in a tree, so this has to follow
        // addTopLevelItem.
        categoryItem->setExpanded(true);
    }

    const QMap<QToolBar *, QList<QAction *>> toolBars = manager->toolBarsActions();
    for (auto it = toolBars.cbegin(); it != toolBars.cend(); ++it) {
        QToolBar *toolBar = it.key();
        ToolBarEntry *entry = createEntry(toolBar);
        toolBarToEntry.insert(toolBar, entry);

        // A list item is not editable by default, so toolbars keep their names fixed unless the
        // flag is added further down.
        auto *item = new QListWidgetItem(toolBar->windowTitle(), ui.toolBarList);
        entryToListItem.insert(entry, item);
        listItemToEntry.insert(item, entry);

        for (QAction *action : it.value()) {
            if (manager->isWidgetAction(action)) {
                widgetActionToEntry.insert(action, entry);
                entryToWidgetActions[entry].insert(action);
            }
        }
        entryToActions.insert(entry, it.value());

        // Selecting runs currentToolBarChanged at once, which reads the item, action and widget
        // maps; all of them must hold this entry by now. The map is ordered by pointer, so the
        // toolbar chosen need not be the first by name after sorting.
        if (it == toolBars.cbegin())
            ui.toolBarList->setCurrentItem(item);

        // The lock is tested first, so a default toolbar that is also locked shows the disabled
        // colour and not the default one.
        if (!mayChangeEntry(entry))
            item->setData(Qt::ForegroundRole,
                ui.toolBarList->palette().color(QPalette::Disabled, QPalette::Text));
        else if (isDefaultEntry(entry))
            item->setData(Qt::ForegroundRole, QColor(DefaultToolBarColor));
        // renameClicked relies on this flag to know what may be edited. Setting colours and flags
        // makes the list report the item as changed; toolBarRenamed drops those reports because
        // the name is the same.
        if (!isDefaultEntry(entry) && mayChangeEntry(entry))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }

    if (!componentOrdersToolBarList())
        ui.toolBarList->sortItems(Qt::AscendingOrder);
    updateButtons();
    // Told once the tree, the list and the maps are complete, so a component may read all of them
    // here.
    forEachComponent([](OutfitterComponent &c) { c.workingCopyLoaded(); });
    holdReadOnly();
}

// Works out every button's state anew from the current entry and the current row, so any change to
// either, or to the lists, has to end here. A refused button also gets a tooltip with the reason.
void OutfitterPrivate::updateButtons()
{
    const bool hasManager = !toolBarManager.isNull();
    const bool removable = hasManager && !isDefaultEntry(currentEntry);
    const int row = ui.currentToolBarList->currentRow();
    const int count = ui.currentToolBarList->count();

    // Counts as kept when the toolbar cannot be removed anyway, so that a default toolbar does not
    // show the message about required actions.
    const bool keepsRemoval = !removable || mayRemoveEntry(currentEntry);
    // With no current row there is nothing to take, and so no reason to show.
    const bool keepsTaking = row < 0 || mayTakeFromCurrent(row);
    const bool changeable = mayChangeEntry(currentEntry);

    // Apply could not place a new toolbar anywhere.
    const bool hasWindow = hasManager && toolBarManager->mainWindow();
    ui.newButton->setEnabled(hasWindow);
    showRefusal(ui.newButton,
        !hasManager || hasWindow ? QString()
                                 : QCoreApplication::translate("Outfitter",
                                     "New toolbars need the application's main window."));
    ui.removeButton->setEnabled(removable && keepsRemoval);
    ui.renameButton->setEnabled(removable && changeable);
    // In a list of three, Up works on rows 1 and 2 and Down on rows 0 and 1. With no current row,
    // -1, both are off.
    ui.upButton->setEnabled(hasManager && row > 0 && changeable);
    ui.downButton->setEnabled(hasManager && row >= 0 && row < count - 1 && changeable);
    ui.leftButton->setEnabled(hasManager && row >= 0 && keepsTaking);
    const QString locked = changeable
        ? QString()
        : QCoreApplication::translate("Outfitter", "This toolbar is locked.");
    // The lock is the stronger reason: the message about a required action is used only when the
    // toolbar could otherwise be changed.
    QString removal = locked;
    if (changeable && !keepsRemoval)
        removal = QCoreApplication::translate(
            "Outfitter", "This toolbar holds an action that must stay on a toolbar.");
    QString taking = locked;
    if (changeable && !keepsTaking)
        taking = QCoreApplication::translate("Outfitter", "This action must stay on a toolbar.");
    showRefusal(ui.removeButton, removal);
    // A default toolbar cannot be renamed whether locked or not, so the lock is not given as the
    // reason there.
    showRefusal(ui.renameButton, removable ? locked : QString());
    showRefusal(ui.leftButton, taking);
    showRefusal(ui.upButton, locked);
    showRefusal(ui.downButton, locked);
    showRefusal(ui.rightButton, locked);
    ui.rightButton->setEnabled(hasManager && currentActionItem && currentEntry && changeable);
    forEachComponent([](OutfitterComponent &c) { c.buttonsUpdated(); });
    // Comes after the buttons and the components have had their turn, so that what they enabled is
    // already settled when it runs.
    holdReadOnly();
}

// Answers only whether a lock forbids the change. Without a manager or an entry nothing is locked
// and the answer is true, so callers that need an entry must test for it themselves.
bool OutfitterPrivate::mayChangeEntry(ToolBarEntry *entry) const
{
    const QtFullToolBarManagerPrivate *manager = QtFullToolBarManagerPrivate::get(toolBarManager);
    return !manager || !entry || !manager->isLocked(entry->toolBar());
}

// Whether the action at this row of the shown toolbar may leave it. Refused for a locked toolbar
// and for the last occurrence of a required action.
bool OutfitterPrivate::mayTakeFromCurrent(int row) const
{
    if (!mayChangeEntry(currentEntry))
        return false;
    const QtFullToolBarManagerPrivate *manager = QtFullToolBarManagerPrivate::get(toolBarManager);
    // A row out of range reads as null instead of failing.
    QAction *action = entryToActions.value(currentEntry).value(row, nullptr);
    if (!manager || !manager->isRequired(action))
        return true;
    // Counted over all the lists of the working copy, the shown one included: a required action on
    // two toolbars gives 2 and may be taken from one; once it is down to 1 it must stay.
    int occurrences = 0;
    for (auto it = entryToActions.cbegin(); it != entryToActions.cend(); ++it) {
        for (QAction *element : it.value())
            occurrences += element == action ? 1 : 0;
    }
    return occurrences > 1;
}

// Unlike taking one action, removal drops the whole list, so occurrences on the same toolbar do
// not help. If X holds the required actions A and B and Y holds only A, then X must stay because
// of B, while Y may go.
bool OutfitterPrivate::mayRemoveEntry(ToolBarEntry *entry) const
{
    if (!mayChangeEntry(entry))
        return false;
    const QtFullToolBarManagerPrivate *manager = QtFullToolBarManagerPrivate::get(toolBarManager);
    if (!manager || manager->requiredActions.isEmpty() || !entryToActions.contains(entry))
        return true;
    // The required actions that stand on another entry of the working copy.
    QSet<QAction *> elsewhere;
    for (auto it = entryToActions.cbegin(); it != entryToActions.cend(); ++it) {
        if (it.key() == entry)
            continue;
        for (QAction *action : it.value()) {
            if (manager->isRequired(action))
                elsewhere.insert(action);
        }
    }
    const QList<QAction *> actions = entryToActions.value(entry);
    for (QAction *action : actions) {
        if (manager->isRequired(action) && !elsewhere.contains(action))
            return false;
    }
    return true;
}

// Puts each required action that no list holds back on its home toolbar. An action is passed over
// when it is hidden, or when its home is gone from the dialog or locked, so the rule holds only as
// far as a place for it exists.
void OutfitterPrivate::keepRequired()
{
    const QtFullToolBarManagerPrivate *manager = QtFullToolBarManagerPrivate::get(toolBarManager);
    if (!manager || manager->requiredActions.isEmpty())
        return;
    QSet<QAction *> held;
    for (auto it = entryToActions.cbegin(); it != entryToActions.cend(); ++it) {
        for (QAction *action : it.value())
            held.insert(action);
    }
    // The state before is copied ahead of the first change. Qt's containers share their data until
    // one side is written, so these copies cost little when nothing has to be added.
    const bool recording = recordsSteps();
    const QMap<ToolBarEntry *, QList<QAction *>> listsBefore = entryToActions;
    const QMap<QAction *, ToolBarEntry *> holdersBefore = widgetActionToEntry;
    const QMap<ToolBarEntry *, QSet<QAction *>> heldBefore = entryToWidgetActions;
    QSet<ToolBarEntry *> edited;
    for (QAction *action : manager->requiredActions) {
        if (held.contains(action) || manager->isHidden(action))
            continue;
        int defaultRow = -1;
        QToolBar *home = manager->requiredHome(action, &defaultRow);
        // toolBarToEntry keeps entries that removeEntry has taken out of the list, so finding one
        // here is not enough: it must still stand for this toolbar and still have a list item.
        ToolBarEntry *entry = toolBarToEntry.value(home, nullptr);
        if (!entry || entry->toolBar() != home || !entryToListItem.contains(entry)
            || !mayChangeEntry(entry))
            continue;
        QList<QAction *> list = entryToActions.value(entry);
        list.insert(manager->requiredRow(home, defaultRow, list), action);
        // Goes through setWorkingList so that a widget action also gets its new holder recorded.
        setWorkingList(entry, list);
        noteEntryEdited(entry);
        edited.insert(entry);
        held.insert(action);
    }
    if (edited.isEmpty())
        return;
    // Only the list on show needs redrawing; the others are read from the maps when they are
    // selected.
    if (edited.contains(currentEntry))
        currentToolBarChanged(entryToListItem.value(currentEntry, nullptr));
    if (!recording)
        return;
    // Serves undo and redo alike. Lists are put back for the edited entries alone, and only for
    // those still in the working copy, so it does not bring a removed entry back; the two widget
    // maps are replaced together, as they must agree.
    const auto put = [this](const QMap<ToolBarEntry *, QList<QAction *>> &lists,
                         const QMap<QAction *, ToolBarEntry *> &holders,
                         const QMap<ToolBarEntry *, QSet<QAction *>> &heldLists,
                         const QSet<ToolBarEntry *> &entries) {
        for (ToolBarEntry *entry : entries) {
            if (entryToActions.contains(entry))
                entryToActions.insert(entry, lists.value(entry));
            noteEntryEdited(entry);
        }
        widgetActionToEntry = holders;
        entryToWidgetActions = heldLists;
        currentToolBarChanged(entryToListItem.value(currentEntry, nullptr));
    };
    const QMap<ToolBarEntry *, QList<QAction *>> listsAfter = entryToActions;
    const QMap<QAction *, ToolBarEntry *> holdersAfter = widgetActionToEntry;
    const QMap<ToolBarEntry *, QSet<QAction *>> heldAfter = entryToWidgetActions;
    recordStep({ QString(),
        [put, listsBefore, holdersBefore, heldBefore, edited]() {
            put(listsBefore, holdersBefore, heldBefore, edited);
        },
        [put, listsAfter, holdersAfter, heldAfter, edited]() {
            put(listsAfter, holdersAfter, heldAfter, edited);
        } });
}

// Shows why a button is refused, and puts its own tooltip back once the reason is empty. The saved
// tooltip doubles as the sign that a refusal is being shown.
void OutfitterPrivate::showRefusal(QWidget *button, const QString &reason)
{
    const auto before = toolTipsBeforeRefusal.find(button);
    if (reason.isEmpty()) {
        if (before != toolTipsBeforeRefusal.end()) {
            button->setToolTip(before.value());
            toolTipsBeforeRefusal.erase(before);
        }
        return;
    }
    // Saved at the first refusal only: going from one reason to another would otherwise store the
    // first reason as the button's own text.
    if (before == toolTipsBeforeRefusal.end())
        toolTipsBeforeRefusal.insert(button, button->toolTip());
    button->setToolTip(reason);
}

// Runs when the selection changes, and is also called directly to redraw the list after the
// working copy changed under it. A null item, or one the maps do not know, leaves no current entry
// and an empty list.
void OutfitterPrivate::currentToolBarChanged(QListWidgetItem *current)
{
    currentEntry = listItemToEntry.value(current, nullptr);

    // Clearing deletes the items, so both maps that point to them must be emptied along with it.
    ui.currentToolBarList->clear();
    actionToCurrentListItem.clear();
    currentListItemToAction.clear();

    // Needed here for a toolbar that is missing or empty. With actions, selecting the first one
    // below updates the buttons once more.
    updateButtons();

    if (!currentEntry)
        return;

    const QList<QAction *> actions = entryToActions.value(currentEntry);
    QListWidgetItem *first = nullptr;
    for (QAction *action : actions) {
        QListWidgetItem *item = newListItem(action);
        ui.currentToolBarList->addItem(item);
        if (!first)
            first = item;
    }
    if (first)
        ui.currentToolBarList->setCurrentItem(first);
}

// ---------------------------------------------------------------------------------------------
// Commands on the working copy

void OutfitterPrivate::newClicked()
{
    const QString name = QCoreApplication::translate("Outfitter", "Custom Toolbar");
    const StepScope step(this, QCoreApplication::translate("Outfitter", "New Toolbar"));
    // Sorting moves the other toolbars too; undo puts them back in the order they had.
    const QList<ToolBarEntry *> orderBefore
        = recordsSteps() ? toolBarListOrder() : QList<ToolBarEntry *>();
    ToolBarEntry *entry = createEntry(name);
    // An entry needs a list, even an empty one: Apply, the counts of required actions and
    // mayRemoveEntry go through entryToActions.
    entryToActions.insert(entry, QList<QAction *>());
    createdEntries.insert(entry);

    auto *item = new QListWidgetItem(name, ui.toolBarList);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    ui.toolBarList->setCurrentItem(item);

    listItemToEntry.insert(item, entry);
    entryToListItem.insert(entry, item);

    if (!componentOrdersToolBarList())
        ui.toolBarList->sortItems(Qt::AscendingOrder);
    ui.toolBarList->setCurrentItem(item);
    // The selection handler ran before the maps knew the item.
    currentToolBarChanged(item);
    noteEntryEdited(entry);
    if (recordsSteps()) {
        const QList<ToolBarEntry *> orderAfter = toolBarListOrder();
        // Redo reinstates the same entry and does not make a second one, so later steps that hold
        // its pointer still reach the right toolbar. The row passed is provisional, as the
        // recorded order is restored straight after.
        recordStep({ QString(),
            [this, entry, orderBefore]() {
                removeEntry(entry);
                arrangeToolBarList(orderBefore);
            },
            [this, entry, orderAfter]() {
                reinstateEntry(entry, ui.toolBarList->count(), QList<QAction *>());
                arrangeToolBarList(orderAfter);
            } });
    }
    // Opens the editor on the provisional name. What the user types arrives later in
    // toolBarRenamed, which records a step for it.
    renameClicked();
}

// Replaces an entry's whole list and keeps the widget maps in line with it. It neither redraws the
// list nor notes the edit, so callers do both.
void OutfitterPrivate::setWorkingList(ToolBarEntry *entry, const QList<QAction *> &actions)
{
    QtFullToolBarManager *manager = toolBarManager.data();
    if (!manager || !entry)
        return;
    // The old widget actions are freed first: those missing from the new list must end with no
    // holder, and those in both must not be treated as taken from this same entry.
    freeWidgetActions(entry);
    entryToActions.remove(entry);
    for (QAction *action : actions) {
        if (manager->isWidgetAction(action))
            takeWidgetAction(action, entry);
    }
    // Written last, because takeWidgetAction removes the action from whatever list its holder has.
    entryToActions.insert(entry, actions);
}

// Adds an empty toolbar as newClicked does, but without selecting it, recording a step or opening
// the name editor, and leaves all that to the caller.
ToolBarEntry *OutfitterPrivate::addEntry(const QString &name)
{
    ToolBarEntry *entry = createEntry(name);
    entryToActions.insert(entry, QList<QAction *>());
    createdEntries.insert(entry);
    auto *item = new QListWidgetItem(name);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // The maps know the item before the list does, so a handler that runs on its insertion can
    // already find the entry.
    listItemToEntry.insert(item, entry);
    entryToListItem.insert(entry, item);
    ui.toolBarList->addItem(item);
    ui.toolBarList->sortItems(Qt::AscendingOrder);
    return entry;
}

void OutfitterPrivate::removeClicked()
{
    QListWidgetItem *item = ui.toolBarList->currentItem();
    // Asked here and not in removeEntry, since undo, redo and Restore All must be able to remove
    // an entry without this check.
    if (!item || !mayRemoveEntry(listItemToEntry.value(item, nullptr)))
        return;
    removeEntry(listItemToEntry.value(item, nullptr));
}

void OutfitterPrivate::renameClicked()
{
    if (!currentEntry)
        return;
    QListWidgetItem *item = entryToListItem.value(currentEntry, nullptr);
    // Qt warns when asked to edit an item that cannot be edited: default toolbars keep their names.
    if (item && (item->flags() & Qt::ItemIsEditable))
        ui.toolBarList->editItem(item);
}

// The list reports any change of an item here, colours and flags included, not just a new text.
// Comparing the names filters those out, so that only a real rename is noted and recorded.
void OutfitterPrivate::toolBarRenamed(QListWidgetItem *item)
{
    if (!currentEntry)
        return;
    ToolBarEntry *entry = listItemToEntry.value(item, nullptr);
    if (!entry)
        return;
    const QString before = entry->name();
    const QString after = item->text();
    entry->setName(after);
    if (before == after)
        return;
    const StepScope step(this, QCoreApplication::translate("Outfitter", "Rename Toolbar"));
    noteEntryEdited(entry);
    if (recordsSteps()) {
        recordStep({ QString(), [this, entry, before]() { setEntryName(entry, before); },
            [this, entry, after]() { setEntryName(entry, after); } });
    }
}

// Moves the current item of the toolbar's list by one row up (-1) or down (1), with its action.
void OutfitterPrivate::moveCurrentAction(int offset)
{
    QListWidgetItem *item = ui.currentToolBarList->currentItem();
    if (!item || !currentEntry)
        return;
    const int row = ui.currentToolBarList->row(item);
    const int target = row + offset;
    if (target < 0 || target >= ui.currentToolBarList->count() || !mayChangeEntry(currentEntry))
        return;
    moveListRow(row, target);
}

// The target is the row the item has afterwards, which is what both insertItem after takeItem and
// QList::move expect: in A B C, moving 0 to 2 gives B C A. When the rows are equal it only selects
// the item.
void OutfitterPrivate::moveListRow(int from, int target)
{
    QListWidgetItem *item = ui.currentToolBarList->item(from);
    const StepScope step(this, QCoreApplication::translate("Outfitter", "Move Action"));
    if (target != from) {
        // takeItem hands the item over without deleting it, so the maps that point to it stay
        // valid while it is reinserted.
        ui.currentToolBarList->takeItem(from);
        ui.currentToolBarList->insertItem(target, item);
        entryToActions[currentEntry].move(from, target);
        // The step must name the toolbar it was made on. By the time of an undo another one may be
        // shown, so each half first brings this entry back with showEntry.
        ToolBarEntry *entry = currentEntry;
        noteEntryEdited(entry);
        if (recordsSteps()) {
            recordStep({ QString(),
                [this, entry, from, target]() {
                    showEntry(entry);
                    moveListRow(target, from);
                },
                [this, entry, from, target]() {
                    showEntry(entry);
                    moveListRow(from, target);
                } });
        }
    }
    ui.currentToolBarList->setCurrentItem(item);
    updateButtons();
}

void OutfitterPrivate::upClicked()
{
    moveCurrentAction(-1);
}

void OutfitterPrivate::downClicked()
{
    moveCurrentAction(1);
}

// Also reached by a double-click in the list, where no disabled button stands in the way, so the
// conditions are tested again here.
void OutfitterPrivate::leftClicked()
{
    QListWidgetItem *item = ui.currentToolBarList->currentItem();
    if (!item || !currentEntry || !mayTakeFromCurrent(ui.currentToolBarList->row(item)))
        return;
    takeFromCurrent(ui.currentToolBarList->row(item));
}

void OutfitterPrivate::rightClicked()
{
    // A double-click in the tree comes here too. A category has no entry in the maps and leaves
    // currentActionItem null, so nothing is inserted for it.
    if (!currentActionItem || !currentEntry || !mayChangeEntry(currentEntry))
        return;
    QListWidgetItem *currentItem = ui.currentToolBarList->currentItem();
    QAction *action = treeItemToAction.value(currentActionItem, nullptr);
    // Right on the action's own element leaves it where it is.
    if (action && currentItem && actionToCurrentListItem.value(action, nullptr) == currentItem)
        return;
    // The new action goes below the current one: with row 1 current it becomes row 2. Without a
    // current item it goes to the end.
    const int row = currentItem ? ui.currentToolBarList->row(currentItem) + 1
                                : ui.currentToolBarList->count();
    insertIntoCurrent(row, action);
}

// Makes the item for an action, or for a separator when the action is null, and enters it in the
// maps. The caller must insert it into the list of the current toolbar, as those maps describe
// that list alone.
QListWidgetItem *OutfitterPrivate::newListItem(QAction *action)
{
    QListWidgetItem *item = nullptr;
    if (action) {
        item = newActionListItem(action);
        forEachComponent([item, action](OutfitterComponent &c) { c.listItemMade(item, action); });
        if (!isStandIn(action))
            actionToCurrentListItem.insert(action, item);
        if (widgetActionToEntry.contains(action))
            item->setData(Qt::ForegroundRole, QColor(WidgetActionColor));
    } else {
        item = new QListWidgetItem(separatorText);
    }
    // Separators are entered as well, with a null action, so that each item made here has its
    // record.
    currentListItemToAction.insert(item, action);
    return item;
}

// The row counts in the list as it is before the insertion. Locks are not checked here; that is up
// to the commands, since steps replay through this as well.
void OutfitterPrivate::insertIntoCurrent(int row, QAction *action)
{
    QListWidget *list = ui.currentToolBarList;
    const StepScope step(this, QCoreApplication::translate("Outfitter", "Add Action"));
    if (QListWidgetItem *present
        = action ? actionToCurrentListItem.value(action, nullptr) : nullptr) {
        // An action stands once on a toolbar: move it rather than double it.
        const int from = list->row(present);
        // Taking the action out shifts the rows behind it by one. In A B C D, dropping A at row 3
        // becomes a move from 0 to 2 and gives B C A D; moving D to row 1 needs no correction.
        moveListRow(from, row > from ? row - 1 : row);
        return;
    }
    ToolBarEntry *entry = currentEntry;
    // A widget action another toolbar holds leaves it; undo puts it back there.
    ToolBarEntry *holder = action ? widgetActionToEntry.value(action, nullptr) : nullptr;
    // Looked up before takeWidgetAction removes the action from that list, after which the old
    // place would be lost.
    const int holderRow = holder ? entryToActions.value(holder).indexOf(action) : -1;
    QListWidgetItem *item = newListItem(action);
    // Records the current entry as the holder and strips the former one before the list below
    // receives the action.
    if (action && widgetActionToEntry.contains(action))
        takeWidgetAction(action, currentEntry);
    list->insertItem(row, item);
    entryToActions[currentEntry].insert(row, action);
    list->setCurrentItem(item);
    noteEntryEdited(entry);
    // The move changed two toolbars, so both count as edited.
    if (holder && holder != entry)
        noteEntryEdited(holder);
    if (recordsSteps()) {
        recordStep({ QString(),
            [this, entry, row, action, holder, holderRow]() {
                // Undo first takes the action off this toolbar, then shows the former holder and
                // puts it back at its old row. That second half is left out when nobody held it
                // before.
                showEntry(entry);
                takeFromCurrent(row);
                if (holder && holder != entry && holderRow >= 0) {
                    showEntry(holder);
                    insertIntoCurrent(holderRow, action);
                }
            },
            [this, entry, row, action]() {
                showEntry(entry);
                insertIntoCurrent(row, action);
            } });
    }
    updateButtons();
}

// Removes one row without asking whether it may go; leftClicked asks that, while undo of an
// insertion must get through regardless. The row must exist in the list.
void OutfitterPrivate::takeFromCurrent(int row)
{
    QListWidgetItem *item = ui.currentToolBarList->item(row);
    const StepScope step(this, QCoreApplication::translate("Outfitter", "Remove Action"));
    ToolBarEntry *entry = currentEntry;
    if (recordsSteps()) {
        // Read before the list loses it, so that undo knows what to insert. It is null for a
        // separator, which insertIntoCurrent accepts.
        QAction *taken = entryToActions.value(entry).value(row, nullptr);
        recordStep({ QString(),
            [this, entry, row, taken]() {
                showEntry(entry);
                insertIntoCurrent(row, taken);
            },
            [this, entry, row]() {
                showEntry(entry);
                takeFromCurrent(row);
            } });
    }
    entryToActions[currentEntry].removeAt(row);

    QAction *action = currentListItemToAction.value(item, nullptr);
    // A separator or an ordinary action is not a key here, so this part concerns widget actions
    // alone.
    const auto holderIt = widgetActionToEntry.find(action);
    if (holderIt != widgetActionToEntry.end()) {
        // Only the holder's set may lose the action; when another entry holds it, that set stays
        // as it is.
        if (holderIt.value() == currentEntry)
            dropWidgetAction(currentEntry, action);
        // No toolbar holds it now, so Right may put it on any.
        holderIt.value() = nullptr;
    }

    if (action)
        actionToCurrentListItem.remove(action);
    // Both maps drop the item before it is deleted, so no look-up can return a pointer to a freed
    // item.
    currentListItemToAction.remove(item);
    delete item;
    noteEntryEdited(entry);

    setCurrentRowAtOrBefore(ui.currentToolBarList, row);
    updateButtons();
}

void OutfitterPrivate::currentActionChanged(QTreeWidgetItem *current)
{
    // Asks whether the item is known, not what it maps to: the separator maps to null and is a
    // valid choice, while a category is not in the map at all.
    currentActionItem = treeItemToAction.contains(current) ? current : nullptr;
    updateButtons();
}

void OutfitterPrivate::currentToolBarActionChanged(QListWidgetItem *current)
{
    Q_UNUSED(current);
    updateButtons();
}

// ---------------------------------------------------------------------------------------------
// Actions the application destroys while the dialog is shown

void OutfitterPrivate::actionDestroyed(QAction *action)
{
    // The pointer is a key only: the object is gone.
    QList<ToolBarEntry *> edited;
    // Goes through the lists of all toolbars, not just the one on show, and remembers which ones
    // lost something.
    for (auto it = entryToActions.begin(); it != entryToActions.end(); ++it) {
        if (it.value().removeAll(action) > 0)
            edited.append(it.key());
    }
    forEachComponent([action](OutfitterComponent &c) { c.actionGone(action); });

    const auto holderIt = widgetActionToEntry.find(action);
    if (holderIt != widgetActionToEntry.end()) {
        dropWidgetAction(holderIt.value(), action);
        widgetActionToEntry.erase(holderIt);
    }

    // The map covers the shown toolbar alone, so there is an item to delete only when the action
    // stands on it.
    if (QListWidgetItem *listItem = actionToCurrentListItem.take(action)) {
        currentListItemToAction.remove(listItem);
        delete listItem;
    }

    if (QTreeWidgetItem *treeItem = actionToTreeItem.take(action)) {
        treeItemToAction.remove(treeItem);
        // Cleared before the deletion, because deleting the current item may select another and
        // run currentActionChanged, whose choice must not be wiped out afterwards.
        if (currentActionItem == treeItem)
            currentActionItem = nullptr;
        delete treeItem;
    }
    // Noted at the end, when no list, map or item holds the dead pointer any more.
    for (ToolBarEntry *entry : std::as_const(edited))
        noteEntryEdited(entry);
    updateButtons();
}

// ---------------------------------------------------------------------------------------------
// Commit: Apply, OK and Cancel; then Restore All, which edits the working copy

void OutfitterPrivate::applyClicked()
{
    Q_Q(Outfitter);
    // Each call into the manager or a toolbar may run the application's code (slots on a title or
    // on a destruction, event filters), which may delete toolbars or actions, restore a state,
    // hide or delete this dialog, or delete the manager: every step first checks that what it
    // works on is still there, and the loops walk copies.
    QPointer<Outfitter> dialog(q);
    QPointer<QtFullToolBarManager> manager = toolBarManager;
    if (!manager || readOnly)
        return;
    // Both pointers are locals, so the test still works after the dialog and its private object
    // have been deleted.
    const auto stillHere = [&dialog, &manager]() { return dialog && manager; };

    const QList<ToolBarEntry *> entries = entryToActions.keys();
    for (ToolBarEntry *entry : entries) {
        // An earlier round may have run code that freed this entry. The look-up compares the
        // pointer without following it, so it must come before any use of the entry.
        if (!allEntries.contains(entry) || !entryToActions.contains(entry))
            continue;
        // Toolbars made in the dialog have none yet and are left to the last loop.
        QPointer<QToolBar> toolBar = entry->toolBar();
        if (!toolBar)
            continue;
        // Nothing the working copy did to a locked toolbar's contents reaches it.
        if (!QtFullToolBarManagerPrivate::get(manager)->isLocked(toolBar))
            manager->setToolBar(toolBar, entryToActions.value(entry));
        if (!stillHere())
            return;
        if (toolBar && allEntries.contains(entry))
            toolBar->setWindowTitle(entry->name());
        if (!stillHere())
            return;
    }

    // Second pass: the toolbars the user removed. A locked one is passed over and its entry stays
    // in removedEntries.
    const QSet<ToolBarEntry *> removed = removedEntries;
    for (ToolBarEntry *entry : removed) {
        if (!removedEntries.contains(entry) || !allEntries.contains(entry))
            continue;
        QPointer<QToolBar> toolBar = entry->toolBar();
        if (QtFullToolBarManagerPrivate::get(manager)->isLocked(toolBar))
            continue;
        // The books are settled before the manager is called, so that code run by the deletion
        // finds a consistent working copy. The toolbar was read from the entry above because
        // deleteEntry may free the entry.
        removedEntries.remove(entry);
        entryToActions.remove(entry);
        deleteEntry(entry);
        if (toolBar)
            manager->deleteToolBar(toolBar);
        if (!stillHere())
            return;
    }

    const QSet<ToolBarEntry *> created = createdEntries;
    for (ToolBarEntry *entry : created) {
        if (!createdEntries.contains(entry) || !allEntries.contains(entry))
            continue;
        // Name and actions are copied first, since creating the toolbar may run code that drops
        // the entry.
        const QString name = entry->name();
        // Once out of this set the entry is not created a second time: with its toolbar set below,
        // the next Apply treats it like any other in the first loop.
        createdEntries.remove(entry);
        const QList<QAction *> actions = entryToActions.value(entry);
        QPointer<QToolBar> toolBar = manager->createToolBar(name);
        if (!stillHere())
            return;
        if (allEntries.contains(entry))
            entry->setToolBar(toolBar);
        // The toolbar is filled even when the entry is gone by now, from the copy of its list.
        if (toolBar)
            manager->setToolBar(toolBar, actions);
        if (!stillHere())
            return;
    }
    // Slot by slot: a component's part may delete the dialog, and with it the slots.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // A component that answers false ends Apply here, so neither applyFinished nor
        // configurationApplied is reached.
        if (components[i] && !components[i]->applied())
            return;
        if (!stillHere())
            return;
    }
    forEachComponent([](OutfitterComponent &c) { c.applyFinished(); });
    QtFullToolBarManagerPrivate::get(manager)->configurationApplied();
}

void OutfitterPrivate::okClicked()
{
    Q_Q(Outfitter);
    // Apply runs the application's code, which may delete this dialog.
    const QPointer<Outfitter> dialog(q);
    applyClicked();
    if (dialog)
        dialog->accept();
}

void OutfitterPrivate::cancelClicked()
{
    Q_Q(Outfitter);
    // Rejecting hides the dialog, and hideEvent then drops the working copy, so nothing needs
    // undoing here.
    q->reject();
}

// Sets the default toolbars to their default lists, removes the others and puts required actions
// back, all in the working copy. Locked toolbars are left out at each stage. The step's name
// covers what the calls below record too.
void OutfitterPrivate::defaultClicked()
{
    QtFullToolBarManager *manager = toolBarManager.data();
    if (!manager)
        return;

    const StepScope step(this, QCoreApplication::translate("Outfitter", "Restore All"));
    // The whole working copy changes: the step keeps its lists before and after.
    const bool recording = recordsSteps();
    const QMap<ToolBarEntry *, QList<QAction *>> listsBefore = entryToActions;
    const QMap<QAction *, ToolBarEntry *> holdersBefore = widgetActionToEntry;
    const QMap<ToolBarEntry *, QSet<QAction *>> heldBefore = entryToWidgetActions;
    const QMap<QToolBar *, QList<QAction *>> defaults = manager->defaultToolBars();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        ToolBarEntry *entry = toolBarToEntry.value(it.key(), nullptr);
        // A toolbar registered after the dialog was loaded has no place in the working copy.
        if (!entry || !entryToListItem.contains(entry) || entry->toolBar() != it.key()
            || !mayChangeEntry(entry))
            continue;

        QList<QAction *> list = it.value();
        // The defaults may name actions that are hidden now; the tree does not offer those, and
        // the restored list leaves them out as well.
        list.erase(std::remove_if(list.begin(), list.end(),
                       [manager](QAction *action) {
                           return QtFullToolBarManagerPrivate::get(manager)->isHidden(action);
                       }),
            list.end());
        setWorkingList(entry, list);
    }
    // Compares every list, not just the restored ones: giving a widget action back to its default
    // toolbar also takes it off the toolbar that had it.
    for (auto it = entryToActions.cbegin(); it != entryToActions.cend(); ++it) {
        if (!sameActions(listsBefore.value(it.key()), it.value()))
            noteEntryEdited(it.key());
    }
    if (recording) {
        const auto putBack = [this](const QMap<ToolBarEntry *, QList<QAction *>> &lists,
                                 const QMap<QAction *, ToolBarEntry *> &holders,
                                 const QMap<ToolBarEntry *, QSet<QAction *>> &held) {
            // Kept so that, after the swap, only the toolbars whose lists really differ are noted
            // as edited.
            const QMap<ToolBarEntry *, QList<QAction *>> replaced = entryToActions;
            // The three maps describe one state and are replaced together; a list from one moment
            // with holders from another would let a widget action stand on two toolbars.
            entryToActions = lists;
            widgetActionToEntry = holders;
            entryToWidgetActions = held;
            currentToolBarChanged(entryToListItem.value(currentEntry, nullptr));
            for (auto it = entryToActions.cbegin(); it != entryToActions.cend(); ++it) {
                if (!sameActions(replaced.value(it.key()), it.value()))
                    noteEntryEdited(it.key());
            }
        };
        const QMap<ToolBarEntry *, QList<QAction *>> listsAfter = entryToActions;
        const QMap<QAction *, ToolBarEntry *> holdersAfter = widgetActionToEntry;
        const QMap<ToolBarEntry *, QSet<QAction *>> heldAfter = entryToWidgetActions;
        recordStep({ QString(),
            [putBack, listsBefore, holdersBefore, heldBefore]() {
                putBack(listsBefore, holdersBefore, heldBefore);
            },
            [putBack, listsAfter, holdersAfter, heldAfter]() {
                putBack(listsAfter, holdersAfter, heldAfter);
            } });
    }

    currentToolBarChanged(entryToListItem.value(currentEntry, nullptr));

    // Walks a copy of the keys, because removeEntry changes the map. It refuses default toolbars
    // itself, so this clears away just the ones the user made.
    const QList<ToolBarEntry *> entries = entryToActions.keys();
    for (ToolBarEntry *entry : entries) {
        if (mayChangeEntry(entry))
            removeEntry(entry);
    }
    // A required action that only a removed toolbar held, or one no default list holds.
    keepRequired();
    forEachComponent([](OutfitterComponent &c) { c.restoredAll(); });
}

// ---------------------------------------------------------------------------------------------
// What the core offers the options' components

bool OutfitterPrivate::hasComponent(const OutfitterComponent *component) const
{
    // An empty slot holds null too, so without this test a null component would be found.
    // Otherwise only addresses are compared, and the component need not exist any more.
    if (!component)
        return false;
    for (const auto &slot : components) {
        if (slot.get() == component)
            return true;
    }
    return false;
}

// Replaces a widget of the form's grid by a vertical box in the same cell, with the widget at its
// top, so that components can stack their own widgets with it. Later calls return the same box.
QBoxLayout *OutfitterPrivate::cellColumn(QWidget *formWidget)
{
    if (QBoxLayout *column = cellColumns.value(formWidget, nullptr))
        return column;
    QGridLayout *grid = ui.gridLayout;
    const int index = grid->indexOf(formWidget);
    Q_ASSERT(index >= 0);
    const GridCell cell = cellAt(grid, index);
    // Deletes just the grid's layout item; the widget itself lives on and moves into the box.
    delete grid->takeAt(index);
    auto *box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(grid->verticalSpacing());
    box->addWidget(formWidget);
    grid->addLayout(box, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    cellColumns.insert(formWidget, box);
    return box;
}

// Undoes cellColumn once the form's widget is alone in its box. While something else is still in
// there it does nothing, so the last component to leave is the one that restores the grid.
void OutfitterPrivate::leaveCellColumn(QWidget *formWidget)
{
    QBoxLayout *box = cellColumns.value(formWidget, nullptr);
    if (!box || box->count() > 1)
        return;
    cellColumns.remove(formWidget);
    QGridLayout *grid = ui.gridLayout;
    const int index = grid->indexOf(box);
    Q_ASSERT(index >= 0);
    const GridCell cell = cellAt(grid, index);
    // For a layout the item taken out is the box itself, so it is not deleted here but below,
    // after the widget has left it.
    grid->takeAt(index);
    box->removeWidget(formWidget);
    delete box;
    grid->addWidget(formWidget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
}

// A component's answer comes first; without one a label gives the text it shows, and any other
// widget a null string.
QString OutfitterPrivate::originalText(QWidget *label) const
{
    const QString text = firstText(
        components, [label](const OutfitterComponent &c) { return c.originalText(label); });
    if (!text.isNull())
        return text;
    const auto *plain = qobject_cast<QLabel *>(label);
    return plain ? plain->text() : QString();
}

QString OutfitterPrivate::keysOf(QWidget *button) const
{
    return firstText(
        components, [button](const OutfitterComponent &c) { return c.keysOf(button); });
}

QList<OutfitterComponent::NamedWidget> OutfitterPrivate::namedWidgets() const
{
    QList<OutfitterComponent::NamedWidget> widgets;
    forEachComponent([&widgets](const OutfitterComponent &c) { widgets.append(c.namedWidgets()); });
    return widgets;
}

QWidget *OutfitterPrivate::focusTarget(QWidget *view) const
{
    QWidget *target = nullptr;
    forEachComponent([&target, view](const OutfitterComponent &c) {
        // The loop cannot stop early, so this test makes the first component with an answer win.
        // Without one the view itself takes the focus.
        if (!target)
            target = c.focusTarget(view);
    });
    return target ? target : view;
}

bool OutfitterPrivate::isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool OutfitterPrivate::isPlain(const QKeyEvent *event)
{
    // Keys of the number pad carry a modifier of their own. It is masked out so that Enter there
    // counts as plain, while Shift+Enter does not.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool OutfitterPrivate::isWithControl(const QKeyEvent *event)
{
    // Control alone, on either part of the keyboard: Control+Shift fails, because the remaining
    // modifiers must equal Control exactly.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// ---------------------------------------------------------------------------------------------
// The shell: construction, manager, options, show and hide

Outfitter::Outfitter(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new OutfitterPrivate)
{
    // A static library does not register its resources by itself.
    initOutfitterResources();

    Q_D(Outfitter);
    // Set before anything below can call into the private object, whose methods reach the dialog
    // through it.
    d->q_ptr = this;
    d->ui.setupUi(this);
    d->separatorText = tr("< S E P A R A T O R >");

    d->ui.actionTree->setColumnCount(1);
    d->ui.actionTree->setRootIsDecorated(false);
    d->ui.actionTree->header()->hide();

    d->ui.upButton->setIcon(QIcon(QStringLiteral(":/outfitter/images/up.png")));
    d->ui.downButton->setIcon(QIcon(QStringLiteral(":/outfitter/images/down.png")));
    d->arrows = std::make_unique<OutfitterArrows>(d);
    d->ui.newButton->setIcon(QIcon(QStringLiteral(":/outfitter/images/plus.png")));
    d->ui.removeButton->setIcon(QIcon(QStringLiteral(":/outfitter/images/minus.png")));

    // Connections by name are resolved at run time: a slot that is renamed without its string here
    // still compiles, and its button then does nothing but log a warning.
    connect(d->ui.newButton, SIGNAL(clicked()), this, SLOT(newClicked()));
    connect(d->ui.removeButton, SIGNAL(clicked()), this, SLOT(removeClicked()));
    connect(d->ui.renameButton, SIGNAL(clicked()), this, SLOT(renameClicked()));
    connect(d->ui.defaultButton, SIGNAL(clicked()), this, SLOT(defaultClicked()));
    connect(d->ui.okButton, SIGNAL(clicked()), this, SLOT(okClicked()));
    connect(d->ui.applyButton, SIGNAL(clicked()), this, SLOT(applyClicked()));
    connect(d->ui.cancelButton, SIGNAL(clicked()), this, SLOT(cancelClicked()));
    connect(d->ui.upButton, SIGNAL(clicked()), this, SLOT(upClicked()));
    connect(d->ui.downButton, SIGNAL(clicked()), this, SLOT(downClicked()));
    connect(d->ui.leftButton, SIGNAL(clicked()), this, SLOT(leftClicked()));
    connect(d->ui.rightButton, SIGNAL(clicked()), this, SLOT(rightClicked()));
    connect(d->ui.actionTree, SIGNAL(currentItemChanged(QTreeWidgetItem *, QTreeWidgetItem *)),
        this, SLOT(currentActionChanged(QTreeWidgetItem *)));
    connect(d->ui.toolBarList, SIGNAL(currentItemChanged(QListWidgetItem *, QListWidgetItem *)),
        this, SLOT(currentToolBarChanged(QListWidgetItem *)));
    connect(d->ui.currentToolBarList,
        SIGNAL(currentItemChanged(QListWidgetItem *, QListWidgetItem *)), this,
        SLOT(currentToolBarActionChanged(QListWidgetItem *)));
    connect(d->ui.actionTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem *, int)), this,
        SLOT(rightClicked()));
    connect(d->ui.currentToolBarList, SIGNAL(itemDoubleClicked(QListWidgetItem *)), this,
        SLOT(leftClicked()));
    connect(d->ui.toolBarList, SIGNAL(itemChanged(QListWidgetItem *)), this,
        SLOT(toolBarRenamed(QListWidgetItem *)));

    // Return means OK, as in any dialog; it must never throw the working copy away.
    d->ui.okButton->setDefault(true);
    // Push buttons in a dialog are auto-default unless told otherwise, and one that has the focus
    // would take Return in place of OK.
    d->ui.defaultButton->setAutoDefault(false);

    // Without a manager there is nothing to edit, even before the first show.
    d->updateButtons();
}

Outfitter::~Outfitter()
{
    Q_D(Outfitter);
    // Runs while the manager is still reachable, so that the private object is signed off as its
    // listener. After a normal hide everything is empty already and this repeats harmlessly.
    d->clearAll();
    // The options' components reach the private object and the form: take them down, in the
    // table's order, while both are whole.
    const Options on = d->options;
    // Same order as in setOptions: the stored options get their new value, here none, and
    // applyOptions is told which ones changed.
    d->options = Options();
    d->applyOptions(on);
    // A manager that dies with the dialog's children must not reach the freed private object.
    if (d->toolBarManager)
        disconnect(d->toolBarManager.data(), nullptr, this, nullptr);
}

void Outfitter::setToolBarManager(QtToolBarManager *toolBarManager)
{
    Q_D(Outfitter);
    QtFullToolBarManager *manager
        = toolBarManager ? QtToolBarManagerPrivate::get(toolBarManager)->manager : nullptr;
    if (d->toolBarManager == manager)
        return;

    // A working copy is loaded only while the dialog is shown. Hidden, it just remembers the
    // manager and loads from it at the next show.
    if (isVisible())
        d->clearAll();
    if (d->toolBarManager)
        disconnect(d->toolBarManager.data(), nullptr, this, nullptr);
    d->toolBarManager = manager;
    if (manager) {
        // The guarded pointer is already null when this runs; drop what was loaded from it.
        connect(manager, &QObject::destroyed, this, [d]() {
            // A pointer that is not null means the dialog has another manager by now, whose
            // working copy must stay.
            if (d->toolBarManager)
                return;
            d->clearAll();
            d->updateButtons();
        });
    }
    if (isVisible())
        d->fillAll();
}

void Outfitter::setOption(Option option, bool on)
{
    Q_D(Outfitter);
    Options next = d->options;
    next.setFlag(option, on);
    setOptions(next);
}

bool Outfitter::testOption(Option option) const
{
    Q_D(const Outfitter);
    return d->options.testFlag(option);
}

void Outfitter::setOptions(Options options)
{
    Q_D(Outfitter);
    // Unknown bits are dropped before the comparison, so setting only those changes nothing.
    options &= OutfitterPrivate::knownOptions();
    // The flags that differ, whether going on or off: from A and B to B and C gives A and C, and B
    // is left untouched.
    const Options changed = options ^ d->options;
    if (!changed)
        return;
    d->options = options;
    d->applyOptions(changed);
}

Outfitter::Options Outfitter::options() const
{
    Q_D(const Outfitter);
    return d->options;
}

// Showing places the dialog as QDialog does and loads the working copy; hiding only drops the
// working copy and leaves QDialog's handler out, as it always has.
void Outfitter::showEvent(QShowEvent *event)
{
    // Over its parent, as every dialog opens, unless the application placed it itself.
    QDialog::showEvent(event);
    // Restoring a minimised window is spontaneous and keeps the working copy.
    Q_D(Outfitter);
    if (event->spontaneous())
        return;
    d->fillAll();
    // Done at the first show only, so a size the user chooses later is kept when the dialog is
    // shown again.
    if (!d->sizedToTexts) {
        d->sizedToTexts = true;
        const QSize before = size();
        d->fitFirstSize();
        // Still centred where Qt centred it, unless the application placed the dialog.
        if (size() != before && !testAttribute(Qt::WA_Moved)) {
            // Growing from 600 to 700 wide moves the dialog 50 to the left, which keeps its middle
            // in place. The height is not balanced.
            move(pos() - QPoint((width() - before.width()) / 2, 0));
            // move() sets this attribute, which would make the dialog look as if the application
            // had placed it.
            setAttribute(Qt::WA_Moved, false);
        }
        // The function is taken out before it runs, so it cannot run twice. Coming last, it may
        // override the centring above.
        if (const std::function<void()> place = std::exchange(d->placeAtFirstShow, nullptr))
            place();
    }
}

void Outfitter::hideEvent(QHideEvent *event)
{
    Q_D(Outfitter);
    // Minimising is spontaneous and keeps the user's unsaved edits; a hide by the program, as
    // after OK or Cancel, ends the working copy.
    if (!event->spontaneous())
        d->clearAll();
}

#include "moc_outfitter.cpp"
