// Randomized test of the Customize Toolbars dialog: seeded sequences of the user's commands
// through the real widgets, checking the working model after every step and the manager after
// every Apply, OK and Cancel. A failing seed is shrunk to the shortest sequence that still fails.

#include "outfitter_p.h"
#include "outfitterchanges_p.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidgetAction>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using ActionList = QList<QAction *>;

// An action is written as its address, so a picture can name one that has been deleted without
// reading it. A null pointer, which stands for a separator in the lists, reads "null".
QString pointerName(const void *pointer)
{
    return pointer ? QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(pointer), 16)
                   : QStringLiteral("null");
}

enum class Command {
    New,
    Remove,
    Rename,
    Up,
    Down,
    Left,
    Right,
    ChooseTreeItem,
    ChooseToolBar,
    ChooseToolBarAction,
    DoubleClickTreeItem,
    DoubleClickToolBarAction,
    RestoreAll,
    Apply,
    CancelAndReopen,
    OkAndReopen,
    DestroyAction,
    Undo,
    Redo,
};

// The chance of a command is its weight divided by the sum of the weights of the commands the run
// draws, so changing one row shifts the odds of all the others.
struct Weight
{
    Command command;
    int weight;
};

// All rows together sum to 98. Without DestroyAction, Undo and Redo the sum is 89, so Right then
// comes up in 14 of 89 draws. A command without a row here is not generated. Changing a weight or
// the order of the rows gives every seed a different sequence.
constexpr Weight weights[] = {
    { Command::New, 4 },
    { Command::Remove, 4 },
    { Command::Rename, 5 },
    { Command::Up, 5 },
    { Command::Down, 5 },
    { Command::Left, 7 },
    { Command::Right, 14 },
    { Command::ChooseTreeItem, 14 },
    { Command::ChooseToolBar, 8 },
    { Command::ChooseToolBarAction, 7 },
    { Command::DoubleClickTreeItem, 3 },
    { Command::DoubleClickToolBarAction, 2 },
    { Command::RestoreAll, 2 },
    { Command::Apply, 5 },
    { Command::CancelAndReopen, 2 },
    { Command::OkAndReopen, 2 },
    { Command::DestroyAction, 1 },
    { Command::Undo, 5 },
    { Command::Redo, 3 },
};

// The two numbers are raw random values, and run() reduces them against the lists as they stand
// when the step runs. A step therefore stays meaningful when shrinking takes away the steps before
// it, though it may then pick another item.
struct Step
{
    Command command;
    quint32 a;
    quint32 b;
};

// Whether a run draws the command: actions destroyed only where the row asks for it, the
// history's keys only with every option on.
bool drawn(Command command, bool destroyActions, bool allOptions)
{
    if (command == Command::DestroyAction)
        return destroyActions;
    if (command == Command::Undo || command == Command::Redo)
        return allOptions;
    return true;
}

// The whole sequence is fixed before any widget exists and depends on the arguments and the
// weights alone, so a seed repeats its run. Nothing the dialog does can influence which commands
// follow.
QList<Step> generateSteps(quint32 seed, int count, bool destroyActions, bool allOptions)
{
    QRandomGenerator random(seed);
    // The sum has to leave out the same commands as the loop below. Otherwise a pick could run
    // past the last drawn row and fall back to the Right set as the initial value.
    int total = 0;
    for (const Weight &w : weights) {
        if (drawn(w.command, destroyActions, allOptions))
            total += w.weight;
    }
    QList<Step> steps;
    for (int i = 0; i < count; ++i) {
        // The pick lies between 0 and total - 1 and is walked down the table. With 10, New takes
        // off 4 and leaves 6, Remove takes off 4 and leaves 2, and 2 is below the 5 of Rename, so
        // Rename is chosen.
        int pick = random.bounded(total);
        Command command = Command::Right;
        for (const Weight &w : weights) {
            if (!drawn(w.command, destroyActions, allOptions))
                continue;
            if (pick < w.weight) {
                command = w.command;
                break;
            }
            pick -= w.weight;
        }
        // Both numbers are drawn for every step, even for commands that use neither, so what run()
        // does with them does not shift the rest of the sequence. The braces guarantee that a is
        // drawn before b.
        steps.append({ command, random.generate(), random.generate() });
    }
    return steps;
}

// Names typed into the in-place editor: empty, repeated, with ampersands, not Latin.
const QStringList typedNames = { QString(), QStringLiteral("Custom Toolbar"),
    QStringLiteral("File"), QStringLiteral("&Mine && yours"), QStringLiteral("   "),
    QStringLiteral("\u30c4\u30fc\u30eb\u30d0\u30fc"), QStringLiteral("z") };

// Everything one run works on: a main window with default and custom toolbars, a manager and the
// shown dialog.
class World
{
public:
    // The order matters: toolbars and actions are registered with the manager before the custom
    // toolbars are filled, and the dialog gets the manager only when that is complete. The member
    // d is set before open(), as every later step works through it.
    explicit World(bool allOptions)
    {
        mainWindow.reset(new QMainWindow);
        manager = new QtToolBarManager(mainWindow.get());
        manager->setMainWindow(mainWindow.get());
        full = QtToolBarManagerPrivate::get(manager)->manager;

        const QStringList texts
            = { QStringLiteral("&New"), QStringLiteral("&Open"), QStringLiteral("Save &As"),
                  QStringLiteral("Cu&t"), QStringLiteral("&Copy"), QStringLiteral("&Paste"),
                  QStringLiteral("Fish && &Chips"), QStringLiteral("Undo"), QStringLiteral("Redo"),
                  QStringLiteral("Find"), QStringLiteral("Help"), QStringLiteral("About") };
        // These are actions 0 to 11; the widget actions that follow become 12 and 13. The lists
        // below refer to them by these indexes, so a new text belongs behind the widget actions or
        // the indexes must be adapted.
        for (int i = 0; i < texts.size(); ++i) {
            auto *action = new QAction(texts.at(i), mainWindow.get());
            action->setObjectName(QStringLiteral("action%1").arg(i));
            actions.append(action);
        }
        for (int i = 0; i < 2; ++i) {
            auto *action = new QToolBarWidgetAction(mainWindow.get());
            action->setObjectName(QStringLiteral("widget%1").arg(i));
            action->setText(QStringLiteral("Widget %1").arg(i));
            // Only the first widget action gets a default widget, which the action then owns. The
            // second has none, so both kinds take part in every run.
            if (i == 0)
                action->setDefaultWidget(new QLineEdit);
            actions.append(action);
        }
        const ActionList &a = actions;

        // A null entry is a separator. Widget action 12 starts on File and 13 on the custom
        // toolbar Mine, while the plain action 0 starts on both: a widget action may stand on one
        // toolbar only, a plain one on several.
        QToolBar *file = newToolBar(QStringLiteral("File"), { a[0], a[1], nullptr, a[2], a[12] });
        QToolBar *edit = newToolBar(QStringLiteral("Edit"), { a[3], a[4], a[5], nullptr, a[7] });
        QToolBar *empty = newToolBar(QStringLiteral("Empty"), {});
        manager->addToolBar(file, QStringLiteral("&File"));
        manager->addToolBar(edit, QStringLiteral("Edit"));
        // This category differs from the one above only in case, and the titles and categories of
        // File differ by an ampersand, so names that are nearly equal are part of every run.
        manager->addToolBar(empty, QStringLiteral("edit"));
        manager->addAction(a[6], QStringLiteral("Tools && &More"));
        manager->addAction(a[8], QStringLiteral("Edit"));
        manager->addAction(a[9], QStringLiteral("Edit"));
        manager->addAction(a[10], QStringLiteral("Tools && &More"));
        // An empty category is a misuse the manager warns of, and lists all the same.
        expectMisuseWarning(QStringLiteral(
            "QtToolBarManager::addAction(): the category '' is empty or blank; give every action "
            "a category the user can read"));
        manager->addAction(a[11], QString());
        manager->addAction(a[13], QStringLiteral("Tools && &More"));
        QToolBar *custom = full->createToolBar(QStringLiteral("Mine"));
        // Actions 9 and 13 are on none of the default toolbars. They were registered through
        // addAction() above, which has to come first because setToolBar leaves out actions that
        // are not registered.
        full->setToolBar(custom, { a[0], a[13], nullptr, a[9] });
        full->createToolBar(QStringLiteral("Bare"));

        if (allOptions)
            manager->setExtendedStateEnabled(true);
        dialog.reset(new Outfitter);
        if (allOptions)
            dialog->setOptions(Outfitter::AllOptions);
        dialog->setToolBarManager(manager);
        d = OutfitterPrivate::get(dialog.get());
        open();
    }

    // The dialog goes first, while the manager and the actions its working copy points to still
    // exist. The main window then takes its children with it, among them the manager and the
    // actions that are left.
    ~World()
    {
        dialog.reset();
        mainWindow.reset();
    }

    QToolBar *newToolBar(const QString &title, const ActionList &list)
    {
        return addFilledToolBar(mainWindow.get(), title.toLower(), title, list);
    }

    void open()
    {
        dialog->show();
        // The result is kept because the double-click steps aim at item positions on the screen
        // and are skipped when the window did not get exposed. It is taken anew on each reopening.
        exposed = QTest::qWaitForWindowExposed(dialog.get());
    }

    // The name is the object name of a button in the dialog. click() uses the result without
    // testing it, so a renamed button in the form must be renamed in the steps too.
    QAbstractButton *button(const char *name) const
    {
        return dialog->findChild<QAbstractButton *>(QLatin1String(name));
    }

    // Only addresses are compared, so this may be asked about a pointer whose action is gone.
    bool destroyed(QAction *action) const { return destroyedActions.contains(action); }

    std::unique_ptr<QMainWindow> mainWindow;
    // The manager and the actions are children of the main window, and d belongs to the dialog, so
    // these are plain pointers that World does not delete itself.
    QtToolBarManager *manager = nullptr;
    QtFullToolBarManager *full = nullptr;
    std::unique_ptr<Outfitter> dialog;
    OutfitterPrivate *d = nullptr;
    ActionList actions;
    // Addresses of deleted actions. The dialog's working lists may still contain them, so anything
    // here that reads an action's text or name must ask destroyed() first.
    QSet<QAction *> destroyedActions;
    bool exposed = false;
};

// Every managed toolbar as "title: list", sorted, by pointers only (destroyed actions are never
// read).
QStringList managerPicture(QtFullToolBarManager *manager)
{
    QStringList picture;
    const QMap<QToolBar *, ActionList> toolBars = manager->toolBarsActions();
    for (auto it = toolBars.cbegin(); it != toolBars.cend(); ++it) {
        QStringList names;
        for (QAction *action : it.value())
            names.append(pointerName(action));
        picture.append(
            it.key()->windowTitle() + QStringLiteral(": ") + names.join(QLatin1Char(' ')));
    }
    // The map is ordered by toolbar address, and the working copy by its own keys. Sorting the
    // finished lines makes the two pictures comparable. Toolbars with the same title keep one line
    // each, so a missing duplicate still shows.
    picture.sort();
    return picture;
}

// The same picture of the working copy, as Apply should leave the manager: actions the
// application destroyed in the meantime are left out, as setToolBar leaves out what is not
// registered.
QStringList workingPicture(const World &w)
{
    QStringList picture;
    for (auto it = w.d->entryToActions.cbegin(); it != w.d->entryToActions.cend(); ++it) {
        QStringList names;
        for (QAction *action : it.value()) {
            if (!w.destroyed(action))
                names.append(pointerName(action));
        }
        // The entry's name stands where managerPicture() puts the window title, so the comparison
        // after Apply also proves that a rename reached the toolbar.
        picture.append(it.key()->name() + QStringLiteral(": ") + names.join(QLatin1Char(' ')));
    }
    picture.sort();
    return picture;
}

// Performs steps on a World and judges the result. run() acts and may note a failure on the way,
// and check() reports that failure or the first broken rule it finds, so the two are called in
// turn. The World must outlive the Runner.
class Runner
{
public:
    explicit Runner(World &world)
        : w(world)
    {
    }

    QString run(const Step &step);
    QString check();

    // Holds the first failed expectation only, since later ones are often consequences of it. It
    // is not reset, so a Runner that has failed once keeps reporting the same failure.
    QString failure;

private:
    void expect(bool condition, const QString &what)
    {
        if (!condition && failure.isEmpty())
            failure = what;
    }
    // What the application's event loop would deliver between two user actions.
    void flush() { QCoreApplication::sendPostedEvents(); }
    // Clicking a disabled button does nothing, as for a user, and the log says so. The state is
    // read before the click because the click itself can change it: Up, for example, is disabled
    // once the action has reached the first row.
    QString click(const char *name)
    {
        QAbstractButton *button = w.button(name);
        const bool enabled = button->isEnabled();
        button->click();
        return QLatin1String(name) + (enabled ? QString() : QStringLiteral(" (disabled)"));
    }
    QString expectManagerMatchesWorkingCopy(
        const QStringList &expected, const QList<QPointer<QToolBar>> &removed);
    QLineEdit *openEditor() const;
    QTreeWidgetItem *treeItem(quint32 r) const;
    QString itemName(QListWidgetItem *item) const
    {
        // An item's text is quoted, so a toolbar actually called none can be told from no item at
        // all.
        return item ? QLatin1Char('"') + item->text() + QLatin1Char('"') : QStringLiteral("none");
    }

    World &w;
};

// Lists each category followed by its actions, so categories can be chosen as well as actions. The
// result is null for an empty tree and for every number divisible by 17.
QTreeWidgetItem *Runner::treeItem(quint32 r) const
{
    QList<QTreeWidgetItem *> items;
    QTreeWidget *tree = w.d->ui.actionTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        items.append(top);
        for (int j = 0; j < top->childCount(); ++j)
            items.append(top->child(j));
    }
    if (items.isEmpty() || r % 17 == 0)
        return nullptr;
    // The remainder by 17 has already decided between an item and none, so the quotient picks the
    // item. For r = 35 the remainder is 1 and the quotient 2, which gives the third item of a tree
    // with at least three.
    return items.at(static_cast<int>((r / 17) % items.size()));
}

// The view creates its in-place editor as a child of the viewport. One that was closed can stay
// there hidden until its deletion is carried out, so only a visible one counts as open.
QLineEdit *Runner::openEditor() const
{
    const QList<QLineEdit *> editors = w.d->ui.toolBarList->viewport()->findChildren<QLineEdit *>();
    for (QLineEdit *editor : editors) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Returns an empty string when all is well. The caller takes both arguments before it clicks,
// because applying changes the records they are made from.
QString Runner::expectManagerMatchesWorkingCopy(
    const QStringList &expected, const QList<QPointer<QToolBar>> &removed)
{
    const QStringList have = managerPicture(w.full);
    if (have != expected)
        return QStringLiteral("the manager holds\n    %1\n  instead of the working copy\n    %2")
            .arg(have.join(QStringLiteral("\n    ")), expected.join(QStringLiteral("\n    ")));
    for (const QPointer<QToolBar> &toolBar : removed) {
        // A QPointer turns null when its object is deleted, so one that still points somewhere
        // means the toolbar outlived the Apply that should have deleted it.
        if (toolBar)
            return QStringLiteral("a removed toolbar was not deleted");
    }
    return QString();
}

// Carries out one step and returns its line for the log. A command that finds nothing to act on is
// no failure: it says so in the log and leaves the state as it is.
QString Runner::run(const Step &step)
{
    OutfitterPrivate *d = w.d;
    switch (step.command) {
    case Command::New:
        return click("newButton");
    case Command::Remove:
        return click("removeButton");
    case Command::Rename: {
        QString described;
        // An editor still open from an earlier step is typed into as it is. Choosing another
        // toolbar or pressing Rename first would hide the case of a name being confirmed late.
        if (!openEditor()) {
            // The user first picks a toolbar that can be renamed, if there is one.
            QListWidget *list = d->ui.toolBarList;
            QListWidgetItem *current = list->currentItem();
            // The item flag tells which toolbars can be renamed. The current one is kept if it has
            // the flag.
            if (!current || !(current->flags() & Qt::ItemIsEditable)) {
                QList<QListWidgetItem *> editable;
                for (int row = 0; row < list->count(); ++row) {
                    if (list->item(row)->flags() & Qt::ItemIsEditable)
                        editable.append(list->item(row));
                }
                // For one number in four the unsuitable selection stays, so that Rename is also
                // tried where it should be disabled. With b = 7 and three editable toolbars, 7 % 4
                // is 3, so a choice is made, and 7 % 3 is 1, the second of them.
                if (!editable.isEmpty() && step.b % 4 != 0) {
                    current = editable.at(static_cast<int>(step.b % editable.size()));
                    list->setCurrentItem(current);
                    described = QStringLiteral("choose %1, ").arg(itemName(current));
                }
            }
            described += click("renameButton") + QStringLiteral(", ");
        }
        QLineEdit *editor = openEditor();
        // This is the normal end when Rename was disabled, and check() later decides whether it
        // should have been.
        if (!editor)
            return described + QStringLiteral("no editor opened");
        const QString name = typedNames.at(static_cast<int>(step.a % typedNames.size()));
        editor->setText(name);
        // What Enter in the editor does, without the key reaching the dialog's default button.
        QAbstractItemDelegate *delegate = d->ui.toolBarList->itemDelegate();
        // The order is that of the view: commitData writes the text to the item, closeEditor then
        // gives the editor up. The other way round the typed name could be lost.
        Q_EMIT delegate->commitData(editor);
        Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        flush();
        return described + QStringLiteral("typed \"%1\" and confirmed").arg(name);
    }
    case Command::Up:
        return click("upButton");
    case Command::Down:
        return click("downButton");
    case Command::Left:
        return click("leftButton");
    case Command::Right:
        return click("rightButton");
    case Command::ChooseTreeItem: {
        QTreeWidgetItem *item = treeItem(step.a);
        // A null item clears the current item, which is how a step leaves the tree without a
        // selection.
        d->ui.actionTree->setCurrentItem(item);
        return QStringLiteral("choose \"%1\" in the action tree")
            .arg(item ? item->text(0) : QStringLiteral("nothing"));
    }
    case Command::ChooseToolBar:
    case Command::ChooseToolBarAction: {
        // Both commands pick a row by number and differ only in the list and in whether choosing
        // nothing is allowed.
        QListWidget *list
            = step.command == Command::ChooseToolBar ? d->ui.toolBarList : d->ui.currentToolBarList;
        // A user cannot make no toolbar current; while an editor is open, Qt would even choose
        // the first row again from inside the change to none.
        const bool none = step.command == Command::ChooseToolBarAction && step.a % 11 == 0;
        QListWidgetItem *item = nullptr;
        // As in treeItem(), the remainder decides about none and the quotient picks the row: a =
        // 25 leaves 3, so an item is chosen, and 25 / 11 = 2 gives the third row of five. An empty
        // list leaves the item null, which also avoids a division by zero.
        if (list->count() > 0 && !none)
            item = list->item(static_cast<int>((step.a / 11) % list->count()));
        list->setCurrentItem(item);
        return QStringLiteral("choose %1 in %2").arg(itemName(item), list->objectName());
    }
    case Command::DoubleClickTreeItem: {
        QTreeWidgetItem *item = treeItem(step.a);
        if (!item || !w.exposed)
            return QStringLiteral("(nothing to double-click in the action tree)");
        QTreeWidget *tree = d->ui.actionTree;
        // The item must be scrolled into view before its rectangle is read, or the click could
        // land outside the viewport. Scrolling also expands a collapsed category above the item.
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return QStringLiteral("double-click \"%1\" in the action tree").arg(item->text(0));
    }
    case Command::DoubleClickToolBarAction: {
        QListWidget *list = d->ui.currentToolBarList;
        if (list->count() == 0 || !w.exposed)
            return QStringLiteral("(nothing to double-click in currentToolBarList)");
        QListWidgetItem *item = list->item(static_cast<int>(step.a % list->count()));
        // The text is read before the double-click, which can change the list and delete the item.
        const QString described
            = QStringLiteral("double-click %1 in currentToolBarList").arg(itemName(item));
        list->scrollToItem(item);
        const QRect rect = list->visualItemRect(item);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return described;
    }
    case Command::RestoreAll: {
        // The default toolbars are noted before the click, since Restore All changes the working
        // copy. The copy names all of them at this point, because Remove is disabled for a default
        // toolbar. An entry without a toolbar was made in the dialog and is not a default one.
        QSet<ToolBarEntry *> defaults;
        for (auto it = d->entryToActions.cbegin(); it != d->entryToActions.cend(); ++it) {
            if (it.key()->toolBar() && w.full->isDefaultToolBar(it.key()->toolBar()))
                defaults.insert(it.key());
        }
        const QString described = click("defaultButton");
        // Only the default toolbars stay, each with its registered list.
        const QMap<QToolBar *, ActionList> registered = w.full->defaultToolBars();
        // The equal count shows that nothing but the defaults is left, and the loop below that
        // each of them has its registered list. Neither would be enough alone.
        expect(static_cast<int>(d->entryToActions.size()) == defaults.size(),
            QStringLiteral("Restore All kept a toolbar that is not a default one"));
        for (ToolBarEntry *entry : std::as_const(defaults)) {
            expect(sameList(d->entryToActions.value(entry), registered.value(entry->toolBar())),
                QStringLiteral("Restore All did not restore \"%1\"").arg(entry->name()));
        }
        return described;
    }
    case Command::Apply:
    case Command::OkAndReopen: {
        // The picture has to be taken before the click: OK hides the dialog, and hiding empties
        // the working copy.
        const QStringList expected = workingPicture(w);
        QList<QPointer<QToolBar>> removed;
        // Applying clears removedEntries, so the toolbars to be deleted are remembered here, as
        // guarded pointers that can be asked afterwards.
        for (ToolBarEntry *entry : std::as_const(d->removedEntries))
            removed.append(entry->toolBar());
        const bool ok = step.command == Command::OkAndReopen;
        QString described = click(ok ? "okButton" : "applyButton");
        flush();
        expect(!ok || !w.dialog->isVisible(), QStringLiteral("OK left the dialog open"));
        const QString mismatch = expectManagerMatchesWorkingCopy(expected, removed);
        expect(mismatch.isEmpty(), QStringLiteral("after %1: %2").arg(described, mismatch));
        // After OK the working copy is gone and there is nothing more to look at. After Apply the
        // dialog stays open, and every entry, including those just created, must now have a real
        // toolbar and none may be pending.
        if (!ok) {
            expect(d->createdEntries.isEmpty() && d->removedEntries.isEmpty(),
                QStringLiteral("Apply left entries to create or delete"));
            for (auto it = d->entryToActions.cbegin(); it != d->entryToActions.cend(); ++it)
                expect(it.key()->toolBar(), QStringLiteral("Apply left an entry without toolbar"));
            return described;
        }
        // The steps that follow and check() need a visible dialog, so a step that closes it opens
        // it again before it ends. Showing it builds a new working copy from the manager.
        w.open();
        return described + QStringLiteral(", reopen");
    }
    case Command::CancelAndReopen: {
        // The reference is the manager just before Cancel, not at the time of opening: what an
        // earlier Apply wrote is meant to stay.
        const QStringList before = managerPicture(w.full);
        const QString described = click("cancelButton");
        flush();
        expect(!w.dialog->isVisible(), QStringLiteral("Cancel left the dialog open"));
        expect(managerPicture(w.full) == before, QStringLiteral("Cancel changed the manager"));
        expect(d->entryToActions.isEmpty() && d->allEntries.isEmpty()
                && d->ui.toolBarList->count() == 0 && d->ui.actionTree->topLevelItemCount() == 0,
            QStringLiteral("hiding left a working copy"));
        w.open();
        return described + QStringLiteral(", reopen");
    }
    case Command::Undo:
        // There may be nothing to undo, so nothing is expected of the key itself. check()
        // afterwards finds out whether lists, maps and buttons still agree.
        QTest::keyClick(d->ui.currentToolBarList, Qt::Key_Z, Qt::ControlModifier);
        return QStringLiteral("Ctrl+Z");
    case Command::Redo:
        QTest::keyClick(d->ui.currentToolBarList, Qt::Key_Y, Qt::ControlModifier);
        return QStringLiteral("Ctrl+Y");
    case Command::DestroyAction: {
        // The application deletes an action while the dialog shows it; the manager forgets it,
        // the dialog's working copy still names it.
        // Mostly one that stands on a working list, where the dialog will meet it again.
        ActionList alive;
        // The listed actions are those on at least one working list. The inner loop stops at the
        // first list found, so an action on several toolbars is not more likely to be picked.
        ActionList listed;
        for (QAction *action : std::as_const(w.actions)) {
            if (w.destroyed(action))
                continue;
            alive.append(action);
            for (auto it = d->entryToActions.cbegin(); it != d->entryToActions.cend(); ++it) {
                if (it.value().contains(action)) {
                    listed.append(action);
                    break;
                }
            }
        }
        // Two actions are kept: with three alive one may still go, with two none. This also keeps
        // the pool below from being empty, so the remainder is defined.
        if (alive.size() <= 2)
            return QStringLiteral("(keeping the last actions)");
        // One number in four draws from all living actions, so that one shown only in the tree can
        // go as well. Otherwise the action comes from a working list, if there is one that stands
        // there.
        const ActionList &pool = listed.isEmpty() || step.b % 4 == 0 ? alive : listed;
        QAction *action = pool.at(static_cast<int>(step.a % pool.size()));
        const QString described
            = QStringLiteral("the application deletes %1").arg(action->objectName());
        // The name was read and the address is noted while the action still exists. After the
        // delete the pointer serves for comparison only. Deleting also takes the action out of the
        // main window's children, so it is not deleted again at the end.
        w.destroyedActions.insert(action);
        delete action;
        return described;
    }
    }
    return QString();
}

// Returns the first rule that is broken, or an empty string. The order counts: the sizes are
// compared first, so the loops behind them can take rows by index without meeting a missing item.
QString Runner::check()
{
    // An expectation that failed inside run() comes first, as it is closer to the cause than a
    // rule that broke because of it.
    if (!failure.isEmpty())
        return failure;
    const OutfitterPrivate *d = w.d;
    const OutfitterForm &ui = d->ui;

    if (!w.dialog->isVisible())
        return QStringLiteral("the dialog is hidden");

    // toolBarList mirrors the working copy, the two item maps inverse to each other.
    if (ui.toolBarList->count() != d->entryToActions.size()
        || d->entryToListItem.size() != d->entryToActions.size()
        || d->listItemToEntry.size() != d->entryToActions.size())
        return QStringLiteral("toolBarList has %1 items for %2 entries (maps %3/%4)")
            .arg(ui.toolBarList->count())
            .arg(d->entryToActions.size())
            .arg(d->entryToListItem.size())
            .arg(d->listItemToEntry.size());
    for (int row = 0; row < ui.toolBarList->count(); ++row) {
        QListWidgetItem *item = ui.toolBarList->item(row);
        // With the three counts equal, a valid mapping in both directions for each row means that
        // no entry is shown twice or left out.
        ToolBarEntry *entry = d->listItemToEntry.value(item, nullptr);
        if (!entry || d->entryToListItem.value(entry, nullptr) != item
            || !d->entryToActions.contains(entry))
            return QStringLiteral("toolBarList item %1 is not mapped both ways")
                .arg(itemName(item));
        // Toolbar names are compared as they are, ampersands included, unlike the action texts
        // further down.
        if (item->text() != entry->name())
            return QStringLiteral("toolBarList shows %1 for the entry named \"%2\"")
                .arg(itemName(item), entry->name());
    }

    // Entry states: existing or pending in the working copy, removed outside it.
    for (auto it = d->entryToActions.cbegin(); it != d->entryToActions.cend(); ++it) {
        if (!d->allEntries.contains(it.key()) || d->removedEntries.contains(it.key()))
            return QStringLiteral("working entry \"%1\" is removed or not owned")
                .arg(it.key()->name());
    }
    // A pending entry has no toolbar until it is applied, and taking it away again must leave no
    // trace, whereas a removed entry keeps its toolbar so that Apply can delete it.
    for (ToolBarEntry *entry : d->createdEntries) {
        if (entry->toolBar() || !d->entryToActions.contains(entry))
            return QStringLiteral("pending entry \"%1\" has a toolbar or left the working copy")
                .arg(entry->name());
    }
    for (ToolBarEntry *entry : d->removedEntries) {
        if (!entry->toolBar() || !d->allEntries.contains(entry))
            return QStringLiteral("removed entry \"%1\" has no toolbar or is not owned")
                .arg(entry->name());
    }
    // Every entry is either working or removed. With five working and one removed exactly six must
    // exist, and a seventh would be a discarded one that was not freed.
    if (d->allEntries.size() != d->entryToActions.size() + d->removedEntries.size())
        return QStringLiteral("%1 entries exist for %2 working and %3 removed ones")
            .arg(d->allEntries.size())
            .arg(d->entryToActions.size())
            .arg(d->removedEntries.size());

    // currentToolBarList shows the working list of the current entry, item by item.
    if (d->currentEntry != d->listItemToEntry.value(ui.toolBarList->currentItem(), nullptr))
        return QStringLiteral("currentEntry is %1, the current toolbar item %2")
            .arg(d->currentEntry ? QLatin1Char('"') + d->currentEntry->name() + QLatin1Char('"')
                                 : QStringLiteral("none"),
                itemName(ui.toolBarList->currentItem()));
    // Without a current entry this is an empty list, so the same comparison demands that
    // currentToolBarList is empty too.
    const ActionList list = d->entryToActions.value(d->currentEntry);
    if (ui.currentToolBarList->count() != list.size()
        || d->currentListItemToAction.size() != list.size())
        return QStringLiteral("currentToolBarList has %1 items (%2 mapped) for a list of %3")
            .arg(ui.currentToolBarList->count())
            .arg(d->currentListItemToAction.size())
            .arg(list.size());
    int actionItems = 0;
    for (int row = 0; row < list.size(); ++row) {
        QListWidgetItem *item = ui.currentToolBarList->item(row);
        QAction *action = list.at(row);
        // A separator maps to null, and value() also returns null for an item it does not know.
        // Only contains() tells the two apart.
        if (!d->currentListItemToAction.contains(item)
            || d->currentListItemToAction.value(item) != action)
            return QStringLiteral("row %1 of currentToolBarList does not show element %1").arg(row);
        if (!action) {
            if (item->text() != d->separatorText)
                return QStringLiteral("separator row %1 reads %2").arg(row).arg(itemName(item));
            continue;
        }
        // A space stands any number of times on a toolbar, as the separator does.
        if (d->isStandIn(action))
            continue;
        // Only these rows have a way back from action to item. Separators and spaces can stand on
        // several rows, so no single item could be recorded for them.
        ++actionItems;
        if (d->actionToCurrentListItem.value(action, nullptr) != item)
            return QStringLiteral("actionToCurrentListItem misses row %1").arg(row);
        // The text of a destroyed action can no longer be read, so for such a row the pointer
        // comparisons have to do. Every ampersand is dropped, doubled ones too: "Save &As" shows
        // as "Save As", and "Fish && &Chips" as "Fish  Chips" with two spaces.
        if (!w.destroyed(action)
            && item->text() != QString(action->text()).remove(QLatin1Char('&')))
            return QStringLiteral("row %1 reads %2 for action %3")
                .arg(row)
                .arg(itemName(item), action->objectName());
    }
    // Each row was found in the map above, so a different size means that entries of rows now gone
    // were left behind.
    if (d->actionToCurrentListItem.size() != actionItems)
        return QStringLiteral("actionToCurrentListItem has entries for no row");

    // The action tree's maps are inverse, and the current action item is the tree's current item.
    for (auto it = d->actionToTreeItem.cbegin(); it != d->actionToTreeItem.cend(); ++it) {
        if (!d->treeItemToAction.contains(it.value())
            || d->treeItemToAction.value(it.value()) != it.key())
            return QStringLiteral("the action tree maps are not inverse");
    }
    if (d->treeItemToAction.size() != d->actionToTreeItem.size())
        return QStringLiteral("the action tree maps differ in size");
    QTreeWidgetItem *treeCurrent = ui.actionTree->currentItem();
    // A category is not in treeItemToAction, so when one is chosen the current action item must be
    // null although the tree has a current item.
    if (d->currentActionItem != (d->treeItemToAction.contains(treeCurrent) ? treeCurrent : nullptr))
        return QStringLiteral("currentActionItem is not the tree's current action item");

    // An action stands once on a working list; a widget action on at most one working list, as
    // its holder records say.
    QHash<QAction *, ToolBarEntry *> holderOf;
    for (auto it = d->entryToActions.cbegin(); it != d->entryToActions.cend(); ++it) {
        QSet<QAction *> seen;
        for (QAction *action : it.value()) {
            if (d->isStandIn(action))
                continue;
            if (seen.contains(action))
                return QStringLiteral("\"%1\" holds an action twice").arg(it.key()->name());
            seen.insert(action);
            // The keys of widgetActionToEntry tell which actions are widget actions. Plain ones
            // may stand on several toolbars and need no more than the test for duplicates.
            if (!d->widgetActionToEntry.contains(action))
                continue;
            if (holderOf.contains(action))
                return QStringLiteral("a widget action stands on \"%1\" and \"%2\"")
                    .arg(holderOf.value(action)->name(), it.key()->name());
            holderOf.insert(action, it.key());
            if (d->widgetActionToEntry.value(action) != it.key()
                || !d->entryToWidgetActions.value(it.key()).contains(action))
                return QStringLiteral("a widget action on \"%1\" is not recorded there")
                    .arg(it.key()->name());
        }
    }
    for (auto it = d->widgetActionToEntry.cbegin(); it != d->widgetActionToEntry.cend(); ++it) {
        // The opposite direction: a record must name the toolbar found by walking the lists. For a
        // widget action that stands nowhere holderOf gives null, so its record has to be null as
        // well.
        if (holderOf.value(it.key(), nullptr) != it.value())
            return QStringLiteral("widgetActionToEntry names a toolbar that does not hold it");
    }
    for (auto it = d->entryToWidgetActions.cbegin(); it != d->entryToWidgetActions.cend(); ++it) {
        for (QAction *action : it.value()) {
            if (holderOf.value(action, nullptr) != it.key())
                return QStringLiteral("entryToWidgetActions lists an action \"%1\" does not hold")
                    .arg(it.key()->name());
        }
    }

    // With the comparison on, Apply is enabled exactly while something differs, as a comparison
    // of the whole working copy finds.
    if (d->component<OutfitterChanges>()) {
        // Compares everything afresh, so a difference the dialog noted wrongly while editing shows
        // up as a wrong state of Apply.
        const bool differs = !d->differingEntries().isEmpty() || !d->differingParts().isEmpty();
        if (ui.applyButton->isEnabled() != differs)
            return QStringLiteral("Apply is %1 where the working copy %2 the manager")
                .arg(ui.applyButton->isEnabled() ? QStringLiteral("enabled")
                                                 : QStringLiteral("disabled"),
                    differs ? QStringLiteral("differs from") : QStringLiteral("matches"));
    }

    // The editing buttons follow the selection.
    const int row = ui.currentToolBarList->currentRow();
    const int count = ui.currentToolBarList->count();
    // Only a current entry that stands for a default toolbar blocks Remove and Rename. A pending
    // entry has no toolbar and passes, and so does having no current entry.
    const bool removable = !(d->currentEntry && d->currentEntry->toolBar()
        && w.full->isDefaultToolBar(d->currentEntry->toolBar()));
    const struct
    {
        QAbstractButton *button;
        bool enabled;
    } buttons[] = {
        { ui.newButton, true },
        { ui.removeButton, removable },
        { ui.renameButton, removable },
        { ui.upButton, row > 0 },
        { ui.downButton, row >= 0 && row < count - 1 },
        { ui.leftButton, row >= 0 },
        { ui.rightButton, d->currentActionItem && d->currentEntry },
    };
    for (const auto &b : buttons) {
        // The message names the state found, which is the opposite of the expected one.
        if (b.button->isEnabled() != b.enabled)
            return QStringLiteral("%1 is %2")
                .arg(b.button->objectName(),
                    b.enabled ? QStringLiteral("disabled") : QStringLiteral("enabled"));
    }
    return QString();
}

// A failedStep of -1 means that the run passed. Otherwise it is the index of the step after which
// a check failed, and the log ends with that step.
struct Outcome
{
    int failedStep = -1;
    QString message;
    QStringList log;
};

// Each run builds its own World, so nothing carries over from one candidate to the next while a
// failure is being shrunk.
Outcome runSteps(const QList<Step> &steps, bool allOptions)
{
    Outcome outcome;
    World world(allOptions);
    Runner runner(world);
    // Freshly shown, the dialog shows the manager's toolbars as they are.
    QString problem = runner.check();
    for (int i = 0; problem.isEmpty() && i < steps.size(); ++i) {
        outcome.log.append(runner.run(steps.at(i)));
        // Posted events are delivered before the check, so that work the dialog puts off until
        // control returns to the event loop counts as part of the step.
        QCoreApplication::sendPostedEvents();
        problem = runner.check();
        if (!problem.isEmpty())
            outcome.failedStep = i;
    }
    if (!problem.isEmpty()) {
        outcome.message = problem;
        // If the very first check fails, no step has run and the index is still -1, which would
        // read as a pass. It is raised to 0, while a real index such as 7 stays as it is.
        outcome.failedStep = qMax(0, outcome.failedStep);
    }
    return outcome;
}

// A candidate is judged by its failing index alone, not by the message, so the shortest sequence
// may fail on another rule than the full one did.
QList<Step> shrink(const QList<Step> &steps, int budget, bool allOptions)
{
    return shrinkSteps(steps, budget, [allOptions](const QList<Step> &candidate) {
        return runSteps(candidate, allOptions).failedStep;
    });
}

int scaled(int steps)
{
    return scaledSteps(steps);
}

} // namespace

class tst_OutfitterRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void randomSequences_data();
    void randomSequences();
};

// Runs before every data row. The rule about warnings has to be set here because QtTest drops it
// at the end of each test function.
void tst_OutfitterRandom::init()
{
    // The offscreen platform notes, on every show, that it cannot pass size hints on.
    dropOffscreenNotes({ QStringLiteral("propagateSizeHints()") });
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // The pattern matches every warning, so one that a step provokes without its being expected
    // fails the row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
}

void tst_OutfitterRandom::cleanup()
{
    keepOffscreenNotes();
}

void tst_OutfitterRandom::randomSequences_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    // This column and the next also change what a seed produces, since the sum of weights differs:
    // 89 with both off, 90 with destroyed actions, 97 with all options and 98 with both.
    QTest::addColumn<bool>("destroyActions");
    QTest::addColumn<bool>("allOptions");
    // The u suffix matters, because the value must have exactly the type of its column, quint32.
    QTest::newRow("seed 1") << 1u << scaled(2000) << false << false;
    QTest::newRow("seed 4242") << 4242u << scaled(2000) << false << false;
    QTest::newRow("seed 0xfeedface") << 0xfeedfaceu << scaled(2000) << false << false;
    QTest::newRow("seed 9, actions destroyed while shown") << 9u << scaled(2000) << true << false;
    QTest::newRow("seed 31337, actions destroyed while shown")
        << 31337u << scaled(2000) << true << false;
    QTest::newRow("seed 7, every option and the extended state")
        << 7u << scaled(2000) << false << true;
    QTest::newRow("seed 2718, every option and the extended state")
        << 2718u << scaled(2000) << false << true;
    QTest::newRow("seed 1618, every option, actions destroyed while shown")
        << 1618u << scaled(2000) << true << true;
}

void tst_OutfitterRandom::randomSequences()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    QFETCH(bool, destroyActions);
    QFETCH(bool, allOptions);

    const QList<Step> sequence = generateSteps(seed, steps, destroyActions, allOptions);
    const Outcome outcome = runSteps(sequence, allOptions);
    if (outcome.failedStep < 0)
        return;

    // Steps after the failing one cannot have caused it and are cut off first: a failure at index
    // 41 leaves 42 steps to shrink.
    const QList<Step> shortest = shrink(sequence.mid(0, outcome.failedStep + 1), 300, allOptions);
    // Run once more to get the message and the log that belong to the short sequence. The report
    // gets both outcomes.
    const Outcome replay = runSteps(shortest, allOptions);
    QFAIL(qPrintable(failureReport(seed, outcome, shortest, replay)));
}

// Creates the application object before the tests run, without which no widget could be built.
QTEST_MAIN(tst_OutfitterRandom)
#include "tst_randomdialog.moc"
