// The dialog's layouts button and its menu (the Layouts option): named layouts, import and export
// of the working copy as a layout document (toolbarlayout_p.h).

#include "outfitterlayouts_p.h"

#include "outfitter_p.h"
#include "toolbarmanager_p.h"
#include "toolbarstate_p.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QToolBar>

#include <optional>
#include <utility>

namespace {

// Adds a button under the list of toolbars whose menu saves, loads and deletes named layouts and
// imports and exports layout files. workingDocument() turns the working copy into a document for
// saveAs() and exportFile(); load() brings a document that was read back into the working copy for
// loadNamed() and importFile(), with steps for undo. The looks and the lock a load chose wait in
// the entries, in styledEntries and in chosenLock until applied() puts them on the toolbars.
// Functions that open a dialog check afterwards whether the button and the manager still exist.
QString translated(const char *text)
{
    return QCoreApplication::translate("Outfitter", text);
}

// A layout's name as a menu entry's text: its ampersands shown, not taken for mnemonics.
QString menuText(const QString &name)
{
    QString text = name;
    // The copy is needed because replace() works in place. "Cut & Paste" becomes "Cut && Paste",
    // which the menu shows with one ampersand.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A file dialog of the library's own: never the platform's, so that it behaves alike everywhere.
QString chooseFile(QWidget *parent, const QString &title, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(
        parent, title, QString(), translated(QT_TRANSLATE_NOOP("Outfitter", "Layouts (*.json)")));
    dialog.setObjectName(QStringLiteral("layoutFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening needs a file that exists, while saving must also take a name that is new.
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Added to a typed name that has no suffix: "mine" becomes "mine.json".
    dialog.setDefaultSuffix(QStringLiteral("json"));
    // A cancelled dialog gives a null string, which the callers test with isEmpty().
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

OutfitterLayouts::OutfitterLayouts(OutfitterPrivate *dialog)
    : OutfitterComponent(dialog)
{
    QWidget *form = d->q_ptr;
    button = new QPushButton(translated(QT_TRANSLATE_NOOP("Outfitter", "&Layouts")), form);
    button->setObjectName(QStringLiteral("layoutsButton"));
    // In a dialog a push button is an auto-default button unless told otherwise, and would take
    // Return over from the default button when focused.
    button->setAutoDefault(false);
    menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("layoutsMenu"));
    button->setMenu(menu);
    // This class is not a QObject, so the button serves as context for the connections: when it is
    // deleted, the lambdas holding `this` are disconnected with it. The menu is filled again at
    // each opening, so that it follows the stored names and the manager.
    QObject::connect(menu, &QMenu::aboutToShow, button, [this]() { fillMenu(); });

    // Under the list of toolbars, in the same cell of the form.
    QListWidget *list = d->ui.toolBarList;
    d->cellColumn(list)->addWidget(button);
    QWidget::setTabOrder(list, button);

    fillMenu();
    buttonsUpdated();
}

OutfitterLayouts::~OutfitterLayouts()
{
    // Takes the menu, its child, and the connections along. The deleted button is also the sign by
    // which saveAs(), removeNamed(), importFile() and exportFile() learn, after their dialogs,
    // that this object is gone.
    delete button;
    d->leaveCellColumn(d->ui.toolBarList);
}

// Null without a manager, and also when the parent is of another type.
QtToolBarManager *OutfitterLayouts::publicManager() const
{
    // The internal manager is the public one's child.
    return d->toolBarManager ? qobject_cast<QtToolBarManager *>(d->toolBarManager->parent())
                             : nullptr;
}

// Named layouts need a manager that saves its settings by itself; import and export need just a
// manager.
bool OutfitterLayouts::hasNamedLayouts() const
{
    QtToolBarManager *manager = publicManager();
    return manager && manager->autoSaveSettings();
}

void OutfitterLayouts::buttonsUpdated()
{
    button->setEnabled(!d->toolBarManager.isNull());
}

// The set holds plain pointers to entries of the working copy, so it must be emptied when that
// copy goes. The lock belongs to the same copy.
void OutfitterLayouts::workingCopyDropped()
{
    styledEntries.clear();
    chosenLock.reset();
}

// Looks and a lock left from an earlier load must not be put on the toolbars by the next
// applied().
void OutfitterLayouts::restoredAll()
{
    styledEntries.clear();
    chosenLock.reset();
}

void OutfitterLayouts::fillMenu()
{
    menu->clear();
    const bool named = hasNamedLayouts();
    const bool managed = !d->toolBarManager.isNull();
    // hasNamedLayouts() has already found the public manager, so it can be used here without
    // another check.
    const QStringList names = named ? publicManager()->layoutNames() : QStringList();

    QAction *saveAction
        = menu->addAction(translated(QT_TRANSLATE_NOOP("Outfitter", "&Save Layout As…")));
    saveAction->setObjectName(QStringLiteral("saveLayoutAction"));
    saveAction->setEnabled(named);
    QObject::connect(saveAction, &QAction::triggered, button, [this]() { saveAs(); });

    if (!names.isEmpty()) {
        menu->addSeparator();
        // The handlers hold the name itself and not the entry's text, in which ampersands are
        // doubled.
        for (const QString &name : names) {
            QAction *loadAction = menu->addAction(menuText(name));
            QObject::connect(
                loadAction, &QAction::triggered, button, [this, name]() { loadNamed(name); });
        }
    }

    QMenu *deleteMenu = menu->addMenu(translated(QT_TRANSLATE_NOOP("Outfitter", "&Delete Layout")));
    deleteMenu->setObjectName(QStringLiteral("deleteLayoutMenu"));
    // Without names the submenu stays in the menu, disabled.
    deleteMenu->menuAction()->setEnabled(!names.isEmpty());
    for (const QString &name : names) {
        QAction *removeAction = deleteMenu->addAction(menuText(name));
        QObject::connect(
            removeAction, &QAction::triggered, button, [this, name]() { removeNamed(name); });
    }

    menu->addSeparator();
    QAction *importAction = menu->addAction(translated(QT_TRANSLATE_NOOP("Outfitter", "&Import…")));
    importAction->setObjectName(QStringLiteral("importLayoutAction"));
    importAction->setEnabled(managed);
    QObject::connect(importAction, &QAction::triggered, button, [this]() { importFile(); });
    QAction *exportAction = menu->addAction(translated(QT_TRANSLATE_NOOP("Outfitter", "&Export…")));
    exportAction->setObjectName(QStringLiteral("exportLayoutAction"));
    exportAction->setEnabled(managed);
    QObject::connect(exportAction, &QAction::triggered, button, [this]() { exportFile(); });
}

// Describes the working copy as the dialog has it now, including changes not applied yet. Without
// a manager the result is the document of an empty layout.
QByteArray OutfitterLayouts::workingDocument() const
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    ToolBarLayout::Layout layout;
    if (!manager)
        return ToolBarLayout::write(layout);
    const QtFullToolBarManagerPrivate *m = QtFullToolBarManagerPrivate::get(manager);
    // The look for a toolbar made with New for which none was chosen: there is no real toolbar to
    // read one from.
    const ToolBarLook fresh = ToolBarStyling::mainWindowLook(manager->mainWindow());

    // Default toolbars in the main window's order, then the custom ones in order of creation,
    // then the ones made with New in the order of the list.
    QList<ToolBarEntry *> defaults;
    QList<ToolBarEntry *> customs;
    QList<ToolBarEntry *> made;
    QHash<QToolBar *, ToolBarEntry *> byToolBar;
    // Leads from real toolbars back to their entries. Entries made with New have no toolbar yet
    // and are picked up from the list further down.
    for (auto it = d->entryToActions.cbegin(); it != d->entryToActions.cend(); ++it) {
        if (QToolBar *toolBar = it.key()->toolBar())
            byToolBar.insert(toolBar, it.key());
    }
    QList<QToolBar *> order;
    if (QMainWindow *window = manager->mainWindow())
        order = window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    // Taken before the loop appends to the order, so it holds just the window's direct children.
    // Default toolbars with another parent, or all of them when there is no main window, follow at
    // the end.
    const QSet<QToolBar *> children(order.cbegin(), order.cend());
    for (auto it = m->defaultToolBars.cbegin(); it != m->defaultToolBars.cend(); ++it) {
        if (!children.contains(it.key()))
            order.append(it.key());
    }
    QSet<ToolBarEntry *> listed;
    for (QToolBar *toolBar : std::as_const(order)) {
        ToolBarEntry *entry = byToolBar.value(toolBar, nullptr);
        // The order also holds toolbars that are custom or have no entry in the working copy;
        // these are passed over here.
        if (entry && d->isDefaultEntry(entry) && !listed.contains(entry)) {
            listed.insert(entry);
            defaults.append(entry);
        }
    }
    for (QToolBar *toolBar : m->customToolBars) {
        ToolBarEntry *entry = byToolBar.value(toolBar, nullptr);
        if (entry && !d->isDefaultEntry(entry))
            customs.append(entry);
    }
    for (int row = 0; row < d->ui.toolBarList->count(); ++row) {
        ToolBarEntry *entry = d->listItemToEntry.value(d->ui.toolBarList->item(row), nullptr);
        if (entry && !entry->toolBar() && d->entryToActions.contains(entry))
            made.append(entry);
    }

    // The names the custom toolbars have already, which a number given to a new toolbar must not
    // repeat.
    QSet<QString> names;
    for (ToolBarEntry *entry : std::as_const(customs))
        names.insert(entry->toolBar()->objectName());
    // Shared by all calls of add(), so that each new toolbar gets a number of its own. With
    // customName(1) and customName(3) taken, the first new toolbar skips 1 and gets 2, the next
    // one skips 3 and gets 4.
    int number = 1;
    auto add = [&](ToolBarEntry *entry, bool custom) {
        ToolBarLayout::ToolBar written;
        QToolBar *toolBar = entry->toolBar();
        if (!toolBar) {
            // A toolbar made with New has no name yet: the one it would be made with.
            while (names.contains(QtToolBarNameIndex::customName(number)))
                ++number;
            written.name = QtToolBarNameIndex::customName(number++);
        } else {
            written.name = custom ? toolBar->objectName() : savedToolBarName(toolBar);
        }
        written.title = entry->name();
        written.custom = custom;
        // A null action is a separator and is written as an empty name, which load() turns back
        // into a separator.
        for (QAction *action : d->entryToActions.value(entry))
            written.entries.append(action ? savedActionName(action) : QString());
        // A look chosen in the dialog goes before the one the toolbar shows now, as it may still
        // wait for applied().
        if (const std::optional<ToolBarLook> look = entry->look())
            written.look = *look;
        else
            written.look = toolBar ? ToolBarStyling::lookOf(toolBar) : fresh;
        layout.toolBars.append(written);
    };
    for (ToolBarEntry *entry : std::as_const(defaults))
        add(entry, false);
    for (ToolBarEntry *entry : std::as_const(customs))
        add(entry, true);
    for (ToolBarEntry *entry : std::as_const(made))
        add(entry, true);
    // A lock from a loaded layout that has not been applied yet goes before the state of the
    // toolbars.
    layout.locked = chosenLock ? *chosenLock : ToolBarStyling::isLocked(m->toolBarContents.keys());
    return ToolBarLayout::write(layout);
}

// Makes the working copy match the layout. Entries the layout names take its list and look, custom
// toolbars that are not found are made, and entries it does not name are removed unless they may
// not be changed. Each change made here is recorded with its undo and redo while steps are
// recorded; the real toolbars get look and lock in applied().
void OutfitterLayouts::load(const ToolBarLayout::Layout &layout, const QString &stepName)
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    if (!manager)
        return;
    const QtFullToolBarManagerPrivate *m = QtFullToolBarManagerPrivate::get(manager);
    const OutfitterPrivate::StepScope step(d, stepName);
    // The recorded steps hold this pointer and never `this`, since they can run after this
    // component was switched off.
    OutfitterPrivate *const dialog = d;
    const bool recording = d->recordsSteps();
    // Sorting moves the other toolbars too; undo puts them back in the order they had.
    const QList<ToolBarEntry *> orderBefore
        = recording ? d->toolBarListOrder() : QList<ToolBarEntry *>();
    const QSet<ToolBarEntry *> styledBefore = styledEntries;
    const std::optional<bool> lockBefore = chosenLock;

    // The entries of the manager's toolbars still in the working copy, by toolbar and by name.
    QHash<QToolBar *, ToolBarEntry *> byToolBar;
    // Should two toolbars share an object name, the first one met keeps it.
    QHash<QString, ToolBarEntry *> byName;
    for (auto it = d->entryToActions.cbegin(); it != d->entryToActions.cend(); ++it) {
        QToolBar *toolBar = it.key()->toolBar();
        if (!toolBar || !d->entryToListItem.contains(it.key()))
            continue;
        byToolBar.insert(toolBar, it.key());
        if (!byName.contains(toolBar->objectName()))
            byName.insert(toolBar->objectName(), it.key());
    }

    // Entries the layout has used already. A second mention of one is ignored, and whatever is
    // missing here at the end is a candidate for removal.
    QSet<ToolBarEntry *> named;
    for (const ToolBarLayout::ToolBar &toolBar : layout.toolBars) {
        // Names are matched as a restore matches them, one action at most once per list.
        QList<QAction *> actions;
        QSet<QAction *> placed;
        for (const QString &name : toolBar.entries) {
            if (name.isEmpty()) {
                actions.append(nullptr);
            } else if (QAction *action = m->findAction(name)) {
                // Unknown and hidden actions are left out, and so are repeated ones, while
                // separators may repeat. The names "a", "", "a", "x", with "x" unknown, give
                // action a and one separator.
                if (!placed.contains(action) && !m->isHidden(action)) {
                    placed.insert(action);
                    actions.append(action);
                }
            }
        }
        ToolBarEntry *entry = nullptr;
        if (!toolBar.custom) {
            // An unknown default toolbar yields null here and is skipped below: a default toolbar
            // is never made from a layout.
            entry = byToolBar.value(m->findDefaultToolBar(toolBar.name), nullptr);
        } else {
            entry = byName.value(toolBar.name, nullptr);
            if (entry && !d->isDefaultEntry(entry)) {
                // The title is changed for the first mention alone, and not for an entry that may
                // not be changed. The old and the new name are copied, because the steps need both
                // later.
                if (!named.contains(entry) && entry->name() != toolBar.title
                    && d->mayChangeEntry(entry)) {
                    const QString before = entry->name();
                    const QString after = toolBar.title;
                    d->setEntryName(entry, after);
                    d->recordStep({ QString(),
                        [dialog, entry, before]() { dialog->setEntryName(entry, before); },
                        [dialog, entry, after]() { dialog->setEntryName(entry, after); } });
                }
            } else if (!entry) {
                // This is also the way of a toolbar made with New: it has no object name and is
                // not in byName, so the layout gets a new entry and the old one is removed at the
                // end.
                entry = d->addEntry(toolBar.title);
                d->noteEntryEdited(entry);
                // Redo brings the entry back with an empty list. Its actions and look follow with
                // the step recorded for the list below.
                d->recordStep({ QString(), [dialog, entry]() { dialog->removeEntry(entry); },
                    [dialog, entry]() {
                        dialog->reinstateEntry(
                            entry, dialog->ui.toolBarList->count(), QList<QAction *>());
                    } });
            }
        }
        if (!entry || named.contains(entry))
            continue;
        named.insert(entry);
        // A locked toolbar keeps its contents; it takes the look, as a restore gives it.
        if (!d->mayChangeEntry(entry))
            actions = d->entryToActions.value(entry);
        // Everything is copied before setWorkingList(), which may take a widget action away from
        // another entry. Undo has to put back who held which widget action in all entries, not
        // just this one's list.
        const QList<QAction *> listBefore = d->entryToActions.value(entry);
        const QMap<QAction *, ToolBarEntry *> holdersBefore = d->widgetActionToEntry;
        const QMap<ToolBarEntry *, QSet<QAction *>> heldBefore = d->entryToWidgetActions;
        const std::optional<ToolBarLook> lookBefore = entry->look();
        d->setWorkingList(entry, actions);
        entry->setLook(toolBar.look);
        // Marks the look as chosen in a layout, for applied() to put on the toolbar.
        styledEntries.insert(entry);
        d->noteEntryEdited(entry);
        // A widget action the list took leaves the entry that held it.
        for (auto it = heldBefore.cbegin(); it != heldBefore.cend(); ++it) {
            // Compares what each other entry held before with what it holds now, so that just
            // those that lost a widget action are noted as edited.
            if (it.key() != entry && it.value() != d->entryToWidgetActions.value(it.key()))
                d->noteEntryEdited(it.key());
        }
        if (recording) {
            const QMap<QAction *, ToolBarEntry *> holdersAfter = d->widgetActionToEntry;
            const QMap<ToolBarEntry *, QSet<QAction *>> heldAfter = d->entryToWidgetActions;
            const std::optional<ToolBarLook> lookAfter = entry->look();
            // Used for both directions: undo passes the state from before, redo the one from
            // after.
            const auto put = [dialog, entry](const QList<QAction *> &list,
                                 const QMap<QAction *, ToolBarEntry *> &holders,
                                 const QMap<ToolBarEntry *, QSet<QAction *>> &held,
                                 const std::optional<ToolBarLook> &look) {
                // An entry that is no longer in the working copy must not get a list again, which
                // the insert below would give it.
                if (!dialog->entryToActions.contains(entry))
                    return;
                // The state before the maps are replaced. It shows whether widget actions change
                // hands, and with which entries.
                const QMap<ToolBarEntry *, QSet<QAction *>> heldNow = dialog->entryToWidgetActions;
                dialog->entryToActions.insert(entry, list);
                dialog->widgetActionToEntry = holders;
                dialog->entryToWidgetActions = held;
                entry->setLook(look);
                // The current toolbar's view is filled again when its own list changes, but also
                // when another entry gains or gives up a widget action.
                if (dialog->currentEntry == entry || heldNow != held)
                    dialog->currentToolBarChanged(
                        dialog->entryToListItem.value(dialog->currentEntry, nullptr));
                dialog->noteEntryEdited(entry);
                for (auto it = held.cbegin(); it != held.cend(); ++it) {
                    if (it.key() != entry && it.value() != heldNow.value(it.key()))
                        dialog->noteEntryEdited(it.key());
                }
            };
            const QList<QAction *> listAfter = actions;
            d->recordStep({ QString(),
                [put, listBefore, holdersBefore, heldBefore, lookBefore]() {
                    put(listBefore, holdersBefore, heldBefore, lookBefore);
                },
                [put, listAfter, holdersAfter, heldAfter, lookAfter]() {
                    put(listAfter, holdersAfter, heldAfter, lookAfter);
                } });
        }
    }

    // A copy of the keys, because removeEntry() changes the working copy while the loop runs.
    const QList<ToolBarEntry *> entries = d->entryToActions.keys();
    for (ToolBarEntry *entry : entries) {
        if (!named.contains(entry) && d->mayChangeEntry(entry))
            d->removeEntry(entry);
    }
    d->keepRequired();
    // Kept until applied(); setting it here locks nothing yet.
    chosenLock = layout.locked;
    d->ui.toolBarList->sortItems(Qt::AscendingOrder);
    // Recorded last, when the order, the marked entries and the lock have their final values.
    if (recording) {
        const QList<ToolBarEntry *> orderAfter = d->toolBarListOrder();
        const QSet<ToolBarEntry *> styledAfter = styledEntries;
        const std::optional<bool> lockAfter = chosenLock;
        const auto put = [dialog](const QList<ToolBarEntry *> &order,
                             const QSet<ToolBarEntry *> &styled, const std::optional<bool> &lock) {
            dialog->arrangeToolBarList(order);
            // The component is looked up anew, as the layouts option may have been turned off or
            // on since. Without it the order alone is put back.
            if (auto *self = dialog->component<OutfitterLayouts>()) {
                self->styledEntries = styled;
                self->chosenLock = lock;
            }
        };
        d->recordStep({ QString(),
            [put, orderBefore, styledBefore, lockBefore]() {
                put(orderBefore, styledBefore, lockBefore);
            },
            [put, orderAfter, styledAfter, lockAfter]() {
                put(orderAfter, styledAfter, lockAfter);
            } });
    }
    // The removals may have left no current toolbar: then the first row becomes current. Otherwise
    // the current item stays the same and the list would announce no change, so the views are
    // refreshed by a direct call, also with null for an empty list.
    QListWidgetItem *current = d->entryToListItem.value(d->currentEntry, nullptr);
    if (!current && d->ui.toolBarList->count() > 0)
        d->ui.toolBarList->setCurrentRow(0);
    else
        d->currentToolBarChanged(current);
}

// Puts the looks and the lock chosen by a load on the real toolbars. False means that the dialog
// or this component was deleted on the way, and the caller must not go on using them.
bool OutfitterLayouts::applied()
{
    // The toolbars' signals run the application's code, which may delete toolbars, the dialog or
    // this component: each step checks again.
    OutfitterPrivate *const dialogData = d;
    // These locals stay valid when this object is deleted; members such as d and styledEntries do
    // not. The loop therefore runs over a copy of the set.
    const QPointer<QObject> dialog(d->q_ptr);
    const OutfitterLayouts *const self = this;
    const QSet<ToolBarEntry *> entries = styledEntries;
    for (ToolBarEntry *entry : entries) {
        // Looks the pointer up before using it, as an entry may have been deleted or taken out of
        // the working copy since the load.
        if (!dialogData->allEntries.contains(entry) || !dialogData->entryToActions.contains(entry))
            continue;
        const std::optional<ToolBarLook> chosen = entry->look();
        if (chosen && entry->toolBar())
            ToolBarStyling::applyLook(entry->toolBar(), *chosen);
        // The dialog is tested first, so that its data is not touched once it is gone.
        if (!dialog || !dialogData->hasComponent(self))
            return false;
    }
    styledEntries.clear();
    if (chosenLock && d->toolBarManager) {
        const QList<QToolBar *> toolBars = d->toolBarManager->toolBarsActions().keys();
        const bool lock = *chosenLock;
        // The value is copied and the member reset before setLocked(), after which this object may
        // no longer exist. Toolbars that already have the wanted state are left alone.
        chosenLock.reset();
        if (ToolBarStyling::isLocked(toolBars) != lock)
            ToolBarStyling::setLocked(toolBars, lock);
        if (!dialog || !dialogData->hasComponent(self))
            return false;
    }
    return true;
}

void OutfitterLayouts::saveAs()
{
    // The questions below run event loops, in which the application may delete the manager.
    const QPointer<QtToolBarManager> manager = publicManager();
    if (!manager || !manager->autoSaveSettings())
        return;
    // This object cannot be watched by a QPointer itself, so its button is watched in its place.
    const QPointer<QObject> self(button);
    bool accepted = false;
    const QString name
        = QInputDialog::getText(d->q_ptr, translated(QT_TRANSLATE_NOOP("Outfitter", "Save Layout")),
            translated(QT_TRANSLATE_NOOP("Outfitter", "&Name of the layout:")), QLineEdit::Normal,
            currentName, &accepted);
    // The pointer to the button comes first: when it is null, no member may be read.
    if (!self || !manager || !accepted)
        return;
    const QString kept = ToolBarLayout::keptName(name);
    if (kept.isNull())
        return;
    // The check, the question and the store all use the name as keptName() returned it, so that
    // the layout asked about is the one replaced.
    if (manager->layoutNames().contains(kept)) {
        const QMessageBox::StandardButton answer = QMessageBox::question(d->q_ptr,
            translated(QT_TRANSLATE_NOOP("Outfitter", "Save Layout")),
            translated(
                QT_TRANSLATE_NOOP("Outfitter", "A layout named \"%1\" exists already. Replace it?"))
                .arg(kept));
        if (!self || !manager || answer != QMessageBox::Yes)
            return;
    }
    // Remembered only when the layout was stored; the next Save Layout As proposes this name.
    if (ToolBarLayout::store(manager, kept, workingDocument()))
        currentName = kept;
}

void OutfitterLayouts::loadNamed(const QString &name)
{
    QtToolBarManager *manager = publicManager();
    if (!manager)
        return;
    ToolBarLayout::Layout layout;
    // The document is read completely before load() starts, so an unreadable layout leaves the
    // working copy as it was.
    if (!ToolBarLayout::read(ToolBarLayout::stored(manager, name), &layout, nullptr))
        return;
    load(layout, translated(QT_TRANSLATE_NOOP("Outfitter", "Load Layout")));
    currentName = name;
}

void OutfitterLayouts::removeNamed(const QString &name)
{
    const QPointer<QtToolBarManager> manager = publicManager();
    if (!manager)
        return;
    const QPointer<QObject> self(button);
    const QMessageBox::StandardButton answer = QMessageBox::question(d->q_ptr,
        translated(QT_TRANSLATE_NOOP("Outfitter", "Delete Layout")),
        translated(QT_TRANSLATE_NOOP("Outfitter", "Delete the layout \"%1\"?")).arg(name));
    if (!self || !manager || answer != QMessageBox::Yes)
        return;
    manager->removeLayout(name);
    // A deleted layout's name is no longer proposed for saving.
    if (currentName == name)
        currentName.clear();
}

void OutfitterLayouts::importFile()
{
    if (!d->toolBarManager)
        return;
    const QPointer<QObject> self(button);
    const QString title = translated(QT_TRANSLATE_NOOP("Outfitter", "Import Layout"));
    const QString fileName = chooseFile(d->q_ptr, title, QFileDialog::AcceptOpen);
    // The file dialog ran an event loop: the button is tested before d is used, and the manager
    // once more.
    if (!self || fileName.isEmpty() || !d->toolBarManager)
        return;
    QFile file(fileName);
    QString message;
    ToolBarLayout::Layout layout;
    if (!file.open(QIODevice::ReadOnly)) {
        message = translated(QT_TRANSLATE_NOOP("Outfitter", "The file \"%1\" cannot be read."))
                      .arg(QDir::toNativeSeparators(fileName));
    } else {
        // One byte more than a document may hold, so that a larger file is refused as such.
        const QByteArray document = file.read(ToolBarLayout::MaxDocumentSize + 1);
        // On failure read() leaves the reason in the message, which the warning below shows; the
        // working copy is not touched.
        if (ToolBarLayout::read(document, &layout, &message)) {
            load(layout, title);
            return;
        }
    }
    QMessageBox::warning(d->q_ptr, title, message);
}

void OutfitterLayouts::exportFile()
{
    if (!d->toolBarManager)
        return;
    const QPointer<QObject> self(button);
    const QString title = translated(QT_TRANSLATE_NOOP("Outfitter", "Export Layout"));
    const QString fileName = chooseFile(d->q_ptr, title, QFileDialog::AcceptSave);
    if (!self || fileName.isEmpty() || !d->toolBarManager)
        return;
    // QSaveFile writes to a temporary file and replaces the chosen one in commit(). When opening,
    // writing or committing fails, an existing file keeps its old contents.
    QSaveFile file(fileName);
    const QByteArray document = workingDocument();
    // A short write counts as a failure too: without commit() the file is discarded and the
    // warning follows.
    if (file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && file.commit())
        return;
    QMessageBox::warning(d->q_ptr, title,
        translated(QT_TRANSLATE_NOOP("Outfitter", "The layout cannot be written to \"%1\"."))
            .arg(QDir::toNativeSeparators(fileName)));
}
