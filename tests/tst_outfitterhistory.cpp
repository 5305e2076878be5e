// Undo and redo of the dialog's edits, Apply enabled only on a change, the toolbar list's context
// menu with the reset of one toolbar, and the application's order: the options UndoRedo,
// TrackChanges, ResetToolBar and ApplicationOrder, driven through the dialog's widgets and keys.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "outfitterdrag_p.h"
#include "outfittertoolbarmenu_p.h"
#include "outfitterundo_p.h"
#include "testsupport.h"
#include "toolbarappearance_p.h"
#include "toolbarmanager_p.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>

#include <QRandomGenerator>

#include <functional>

// Drives the dialog with button clicks, key presses and menu actions, and turns its working copy
// into a line of text that can be compared before an edit, after it, and after undo and redo. For
// every test, init builds a window with a manager, the extra toolbar Mine and a dialog that is not
// yet shown, so a test can still change options or the manager's lists before the dialog loads
// them. Checks on the Apply button run beside the text comparisons, and some tests read the
// manager to see what was written. The table rows carry their edits as functions that receive the
// test object.
class tst_OutfitterHistory;

// One kind of edit, made as a user makes it.
using Edit = std::function<void(tst_OutfitterHistory *)>;

namespace {

// Separators are skipped and a disabled entry gets the suffix " (off)", so comparing with plain
// texts also checks that the entries are enabled.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (!action->isSeparator())
            texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return texts;
}

// Looks the action up by object name, which does not depend on the text shown. A null menu gives
// null, as does a menu without that action; most callers trigger the result directly and so rely
// on the entry being there.
QAction *menuAction(const QMenu *menu, const char *name)
{
    return menu ? menu->findChild<QAction *>(QLatin1String(name)) : nullptr;
}

} // namespace

// The table columns and QFETCH pass an Edit through the metatype system. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class tst_OutfitterHistory : public QObject, public EditingFixture
{
    Q_OBJECT

public:
    // The whole working copy as the views show it: every toolbar of the list in its order with
    // its list and look, then the current items.
    QString layouts() const;
    // The lists alone, without the current items.
    QString lists() const { return layouts().section(QStringLiteral("; current "), 0, 0); }
    // Closes the name editor that New opened, keeping the name (Escape would close the dialog).
    void leaveEditor();
    void chooseToolBar(const QString &title) { EditingFixture::chooseToolBar(title); }
    void chooseTreeItem(const QString &text);
    void chooseRow(int row) { currentToolBarList()->setCurrentRow(row); }
    // A click on a disabled button changes nothing, so the random test can press the buttons in
    // whatever state the dialog is in.
    void press(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The key goes to the toolbar list, whichever view the edit was made in.
    void undoKey() { QTest::keyClick(toolBarList(), Qt::Key_Z, Qt::ControlModifier); }
    // Redo has two key sequences, this one and the one in redoKeyY; undoAndRedoEachStep uses both.
    void redoKey()
    {
        QTest::keyClick(toolBarList(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    void redoKeyY() { QTest::keyClick(toolBarList(), Qt::Key_Y, Qt::ControlModifier); }
    QMenu *openToolBarMenu(const QString &title);
    QString managerLayouts() const;

    // Becomes null by itself when the toolbar is deleted, which undoAcrossApply uses to see that
    // Apply deleted it. It does not follow a toolbar that is later created again under the same
    // name.
    QPointer<QToolBar> mine;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void undoAndRedoEachStep_data();
    void undoAndRedoEachStep();
    void severalStepsGoBackInOrder();
    void newEditDropsTheRedoSteps();
    void historyEmptiedWhenTheWorkingCopyIsDropped();
    void undoAcrossApply();
    void undoMenuNamesTheSteps();
    void withoutUndoTheKeysDoNothing();
    void keysReachTheHistoryFromEveryView();
    void nameEditorKeepsItsOwnUndo();

    void applyFollowsTheDifference();
    void applyEnabledWithoutTheOption();
    void turningTrackingOnComparesWhatIsShown();

    void toolBarMenuEntries();
    void resetPutsTheRegisteredListBack();
    void menuOpensFromTheKeyboard();
    void toolBarMenuLeavesWithTheOption();

    void randomEditsGoBackStepByStep_data();
    void randomEditsGoBackStepByStep();

    void applicationOrder();
    void applicationOrderOffKeepsTheSortedOrder();
    void newToolBarGoesLastInApplicationOrder();
};

void tst_OutfitterHistory::initTestCase()
{
    // The offscreen platform cannot raise a popup menu nor grab the keyboard for it, and says so
    // each time a menu opens.
    dropOffscreenNotes({ QStringLiteral("raise()"), QStringLiteral("grabbing the keyboard") });
}

// Runs before every test function and every table row, so no history or working copy passes from
// one to the next.
void tst_OutfitterHistory::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Any warning printed during a test fails it. The pattern holds for one test function, which
    // is why it is set here and not once in initTestCase.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    makeEditingWindow(
        [](QObject *parent) -> QAction * { return new QToolBarWidgetAction(parent); });
    // Mine is created through the manager, so its menu offers Rename and Remove, while File and
    // Edit offer Reset. The tests need both kinds.
    mine = fullManager()->createToolBar(QStringLiteral("Mine"));
    QVERIFY(mine);
    fullManager()->setToolBar(mine, { delta });
    makeDialog();
    // Set while the dialog is hidden; a test that needs other options changes them before its
    // showDialog call or while the dialog is shown.
    dialog->setOptions(Outfitter::UndoRedo | Outfitter::TrackChanges | Outfitter::ResetToolBar);
}

void tst_OutfitterHistory::cleanup()
{
    destroy();
}

// Joins one part per toolbar, then the current items, then the rows shown. A toolbar reads like
// "Mine [delta]", with "|" for a separator and, if a look is set, an ending such as " look 0/24"
// for style and icon width. The toolbars must stay ahead of "current", because lists() cuts the
// text at the first "; current ".
QString tst_OutfitterHistory::layouts() const
{
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    QStringList parts;
    for (int row = 0; row < toolBarList()->count(); ++row) {
        QListWidgetItem *item = toolBarList()->item(row);
        // An item without an entry ends the text at once, so the comparison fails with a message
        // that names the item.
        ToolBarEntry *entry = d->listItemToEntry.value(item, nullptr);
        if (!entry)
            return QStringLiteral("<unmapped item %1>").arg(item->text());
        QStringList elements;
        // A null action in a list stands for a separator.
        for (QAction *action : d->entryToActions.value(entry))
            elements << (action ? action->objectName() : QStringLiteral("|"));
        QString look;
        // An entry without a look adds nothing, so a look that is unset and one that is set to the
        // default values give different texts.
        if (const std::optional<ToolBarLook> chosen = entry->look())
            look = QStringLiteral(" look %1/%2").arg(chosen->style).arg(chosen->iconSize.width());
        // The "?" appears when the entry's name and the item's text disagree, so a rename or its
        // undo that reaches just one of the two shows up in the comparison.
        parts << QStringLiteral("%1%2 [%3]%4")
                     .arg(item->text(),
                         entry->name() == item->text() ? QString() : QStringLiteral("?"),
                         elements.join(QLatin1Char(' ')), look);
    }
    // Recording the current toolbar, row and tree item makes a full comparison fail if undo or
    // redo restores the lists but not the selection.
    QString current = QStringLiteral("current ");
    current += toolBarList()->currentItem() ? toolBarList()->currentItem()->text()
                                            : QStringLiteral("none");
    current += QStringLiteral(" row %1").arg(currentToolBarList()->currentRow());
    if (QTreeWidgetItem *treeItem = actionTree()->currentItem())
        current += QStringLiteral(" tree ") + treeItem->text(0);
    // The current toolbar's list shows its working list.
    QStringList shown;
    // The rows are read from the widget, not from the entry, so a view that was not refreshed
    // after undo differs even if the data is right.
    for (int row = 0; row < currentToolBarList()->count(); ++row)
        shown << currentToolBarList()->item(row)->text();
    parts << current << QStringLiteral("shown ") + shown.join(QLatin1Char(','));
    return parts.join(QStringLiteral("; "));
}

// Reads what the manager holds, in contrast to layouts(), which reads the dialog's working copy.
// The two agree on an edit once Apply has written it.
QString tst_OutfitterHistory::managerLayouts() const
{
    QStringList parts;
    const QMap<QToolBar *, QList<QAction *>> toolBars = fullManager()->toolBarsActions();
    QStringList named;
    for (auto it = toolBars.cbegin(); it != toolBars.cend(); ++it) {
        QStringList elements;
        for (QAction *action : it.value())
            elements << (action ? action->objectName() : QStringLiteral("|"));
        named << QStringLiteral("%1 [%2]").arg(
            it.key()->windowTitle(), elements.join(QLatin1Char(' ')));
    }
    // The map is ordered by toolbar address, which changes from run to run; sorting the texts
    // makes the result repeatable.
    named.sort();
    return named.join(QStringLiteral("; "));
}

// Emits the delegate's closeEditor signal, on which the view takes the editor away. No commitData
// goes with it, so the editor's text is not written to the item. With no editor open, nothing
// happens.
void tst_OutfitterHistory::leaveEditor()
{
    const QList<QLineEdit *> editors = toolBarList()->viewport()->findChildren<QLineEdit *>();
    for (QLineEdit *editor : editors) {
        // A closed one waits for its deletion.
        if (editor->isVisible())
            Q_EMIT toolBarList()->itemDelegate()->closeEditor(
                editor, QAbstractItemDelegate::NoHint);
    }
}

// A failed check leaves this helper but not its caller: the failure is recorded and the test goes
// on with the old current item.
void tst_OutfitterHistory::chooseTreeItem(const QString &text)
{
    QTreeWidgetItem *item = treeItem(text);
    QVERIFY2(item, qPrintable(text));
    actionTree()->setCurrentItem(item);
}

// Returns null if the menu component is absent, as it is without ResetToolBar, or if no item has
// the title. The component lets go of its menu after it closes, so take a new pointer for each
// opening; the entries also depend on the toolbar and on the history at that moment.
QMenu *tst_OutfitterHistory::openToolBarMenu(const QString &title)
{
    auto *menus = OutfitterPrivate::get(dialog)->component<OutfitterToolBarMenu>();
    QListWidgetItem *item = toolBarItem(title);
    if (!menus || !item)
        return nullptr;
    // A right click on the item, as the view reports it.
    const QPoint pos = toolBarList()->visualItemRect(item).center();
    Q_EMIT toolBarList()->customContextMenuRequested(pos);
    return menus->menu();
}

// Each row separates choosing from editing, so that the text taken before the edit already holds
// the selection undo has to restore. The last column holds option flags as an int, added to those
// init sets.
void tst_OutfitterHistory::undoAndRedoEachStep_data()
{
    QTest::addColumn<Edit>("choose");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("more");

    // The toolbars: File [Beta, Alpha] (registered [Alpha, separator, Beta]), Edit [Gamma,
    // Widget], Mine [Delta].
    const auto choose = [](const char *toolBar, int row, const char *treeText) {
        // The captured pointers refer to string literals, so they are still valid when the row
        // runs, long after this function has returned.
        return Edit([toolBar, row, treeText](tst_OutfitterHistory *t) {
            t->chooseToolBar(QLatin1String(toolBar));
            t->chooseRow(row);
            // With null the tree's first top-level item becomes current. It stands for the
            // separator and is not a category, which is what the row for the separator needs.
            if (treeText)
                t->chooseTreeItem(QLatin1String(treeText));
            else
                t->actionTree()->setCurrentItem(t->actionTree()->topLevelItem(0));
        });
    };
    const Edit right = [](tst_OutfitterHistory *t) { t->press(t->rightButton()); };
    const Edit left = [](tst_OutfitterHistory *t) { t->press(t->leftButton()); };

    QTest::newRow("right puts an action on") << choose("File", 0, "Delta") << right << 0;
    QTest::newRow("right puts a separator on") << choose("Mine", 0, nullptr) << right << 0;
    // Widget stands on Edit, so this one step changes two lists, Edit's and Mine's, and a single
    // undo has to put both back.
    QTest::newRow("right takes a widget action from another toolbar")
        << choose("Mine", 0, "Widget") << right << 0;
    // Gamma is already at row 0 of Edit while row 1 is current, so the step has to record a change
    // of order within one list.
    QTest::newRow("right moves an action the toolbar holds")
        << choose("Edit", 1, "Gamma") << right << 0;
    QTest::newRow("left takes an action off") << choose("File", 0, "Delta") << left << 0;
    QTest::newRow("left takes a widget action off") << choose("Edit", 1, "Delta") << left << 0;
    // Row 1 for up and row 0 for down: at the other end of the two rows the move would change
    // nothing and the test's check for a change would fail.
    QTest::newRow("up moves an action")
        << choose("File", 1, "Delta")
        << Edit([](tst_OutfitterHistory *t) { t->press(t->upButton()); }) << 0;
    QTest::newRow("down moves an action")
        << choose("File", 0, "Delta")
        << Edit([](tst_OutfitterHistory *t) { t->press(t->downButton()); }) << 0;
    QTest::newRow("delete key takes an action off") << choose(
        "File", 1, "Delta") << Edit([](tst_OutfitterHistory *t) {
        QTest::keyClick(t->currentToolBarList(), Qt::Key_Delete);
    }) << int(Outfitter::KeyboardNavigation);
    QTest::newRow("new toolbar") << choose("Edit", 0, "Delta") << Edit([](tst_OutfitterHistory *t) {
        t->press(t->newButton());
        t->leaveEditor();
    }) << 0;
    // Setting the item's text reaches the dialog as a change of the item, just as a name committed
    // by the editor does.
    QTest::newRow("rename") << choose("Mine", 0, "Delta") << Edit([](tst_OutfitterHistory *t) {
        t->toolBarItem(QStringLiteral("Mine"))->setText(QStringLiteral("Ours"));
    }) << 0;
    QTest::newRow("remove") << choose("Mine", 0, "Delta")
                            << Edit([](tst_OutfitterHistory *t) { t->press(t->removeButton()); })
                            << 0;
    QTest::newRow("restore all") << choose("Mine", 0, "Delta") << Edit([](tst_OutfitterHistory *t) {
        t->press(t->defaultButton());
    }) << 0;
    // The test first applies an icon size to File when ToolBarAppearance is added, so there is a
    // look for Restore All to change and for undo to bring back.
    QTest::newRow("restore all with looks")
        << choose("File", 1, "Delta")
        << Edit([](tst_OutfitterHistory *t) { t->press(t->defaultButton()); })
        << int(Outfitter::ToolBarAppearance);
    // Edit is current while the menu is open on File, so the step changes a toolbar other than the
    // current one. Opening the menu belongs to choosing, as it is no edit.
    QTest::newRow("reset of one toolbar") << Edit([](tst_OutfitterHistory *t) {
        t->chooseToolBar(QStringLiteral("Edit"));
        QVERIFY(t->openToolBarMenu(QStringLiteral("File")));
    }) << Edit([](tst_OutfitterHistory *t) {
        QAction *reset = menuAction(
            OutfitterPrivate::get(t->dialog)->component<OutfitterToolBarMenu>()->menu(),
            "resetToolBarAction");
        QVERIFY(reset);
        reset->trigger();
    }) << 0;
    // The drops as the drag's drop runs them (drags themselves need a display).
    QTest::newRow("drop from the tree onto the list") << choose(
        "File", 0, "Delta") << Edit([](tst_OutfitterHistory *t) {
        auto *drag = OutfitterPrivate::get(t->dialog)->component<OutfitterDragAndDrop>();
        QVERIFY(drag && drag->dropTreeItem(t->treeItem(QStringLiteral("Gamma")), 1));
    }) << int(Outfitter::DragAndDrop);
    QTest::newRow("drop within the list") << choose(
        "File", 0, "Delta") << Edit([](tst_OutfitterHistory *t) {
        // The second argument is a place between rows, running from 0 to the row count. On Beta,
        // Alpha the value 2 is the end, so moving row 0 there gives Alpha, Beta.
        auto *drag = OutfitterPrivate::get(t->dialog)->component<OutfitterDragAndDrop>();
        QVERIFY(drag && drag->moveListRow(0, 2));
    }) << int(Outfitter::DragAndDrop);
    QTest::newRow("drop from the list onto the tree") << choose(
        "Edit", 0, "Delta") << Edit([](tst_OutfitterHistory *t) {
        // Row 1 of Edit is the widget action, while row 0 is current: the row taken is the one
        // passed in, not the current one.
        auto *drag = OutfitterPrivate::get(t->dialog)->component<OutfitterDragAndDrop>();
        QVERIFY(drag && drag->takeListRow(1));
    }) << int(Outfitter::DragAndDrop);
    QTest::newRow("look") << choose("Edit", 0, "Delta") << Edit([](tst_OutfitterHistory *t) {
        auto *combo = t->child<QComboBox>("textPositionCombo");
        // The combo belongs to ToolBarAppearance, which this row adds. The entry is found by its
        // style value, so the order of the combo's entries does not matter.
        QVERIFY(combo);
        combo->setCurrentIndex(combo->findData(static_cast<int>(Qt::ToolButtonTextUnderIcon)));
    }) << int(Outfitter::ToolBarAppearance);
}

// Runs one row: choose, take the text, edit, then undo, redo, undo, redo, comparing the whole text
// and the state of Apply along the way. The second round shows that a step can be replayed after
// it has been taken back and redone once.
void tst_OutfitterHistory::undoAndRedoEachStep()
{
    QFETCH(Edit, choose);
    QFETCH(Edit, edit);
    QFETCH(int, more);
    const Outfitter::Options added(more);
    dialog->setOptions(dialog->options() | added);
    // The working copy of the rows that reset or restore differs from the registered one.
    fullManager()->setToolBar(fileBar, { beta, alpha });
    // Shown after the manager's list was changed, because the dialog loads its working copy on
    // showing.
    QVERIFY(showDialog());
    // Applying the new icon size makes it the state later edits are compared with, so Apply is off
    // again before the row's own edit. The step for the size stays in the history below that edit;
    // the test undoes no further than one step.
    if (added.testFlag(Outfitter::ToolBarAppearance)) {
        auto *combo = child<QComboBox>("iconSizeCombo");
        chooseToolBar(QStringLiteral("File"));
        combo->setCurrentIndex(combo->count() - 1);
        press(applyButton());
    }
    choose(this);
    // Choosing a toolbar, a row or a tree item must not count as a difference.
    QVERIFY(!applyButton()->isEnabled());

    const QString before = layouts();
    edit(this);
    const QString after = layouts();
    // Guards against a row whose edit does nothing; undo and redo would then pass without having
    // been tested.
    QVERIFY2(before != after, qPrintable(after));
    QVERIFY(applyButton()->isEnabled());

    undoKey();
    QCOMPARE(layouts(), before);
    QVERIFY(!applyButton()->isEnabled());
    redoKey();
    QCOMPARE(layouts(), after);
    QVERIFY(applyButton()->isEnabled());
    undoKey();
    QCOMPARE(layouts(), before);
    redoKeyY();
    QCOMPARE(layouts(), after);

    // What was redone is what Apply writes.
    press(applyButton());
    QVERIFY(!applyButton()->isEnabled());
    // Hiding drops the working copy and showing loads it again from the manager.
    dialog->hide();
    QVERIFY(showDialog());
    QVERIFY(!applyButton()->isEnabled());
}

// Makes three steps on three toolbars and compares lists() after each undo. The current items are
// left out, since the test moves the selection between the steps and the recorded texts would hold
// a different one.
void tst_OutfitterHistory::severalStepsGoBackInOrder()
{
    QVERIFY(showDialog());
    const QString start = lists();
    chooseToolBar(QStringLiteral("File"));
    chooseRow(0);
    chooseTreeItem(QStringLiteral("Delta"));
    press(rightButton());
    const QString one = lists();
    chooseToolBar(QStringLiteral("Mine"));
    press(removeButton());
    const QString two = lists();
    chooseToolBar(QStringLiteral("Edit"));
    chooseRow(1);
    press(upButton());
    const QString three = lists();

    undoKey();
    QCOMPARE(lists(), two);
    undoKey();
    QCOMPARE(lists(), one);
    undoKey();
    QCOMPARE(lists(), start);
    // Nothing further back.
    undoKey();
    QCOMPARE(lists(), start);
    redoKey();
    redoKey();
    redoKey();
    QCOMPARE(lists(), three);
    // A redo past the newest step changes nothing, like the undo past the oldest one above.
    redoKey();
    QCOMPARE(lists(), three);
}

// Takes an edit back, makes a different one and checks that redo no longer has anything to do,
// while undo still takes back the new edit.
void tst_OutfitterHistory::newEditDropsTheRedoSteps()
{
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("File"));
    chooseRow(0);
    press(leftButton());
    undoKey();
    const QString back = lists();
    // File is Alpha, separator, Beta again after the undo, so row 2 is Beta and moving it up gives
    // Alpha, Beta, separator.
    chooseRow(2);
    press(upButton());
    const QString moved = lists();
    redoKey();
    QCOMPARE(lists(), moved);
    undoKey();
    QCOMPARE(lists(), back);
}

// The history refers to entries and actions of the working copy, so it has to go when the dialog
// is hidden and when one of the actions is destroyed.
void tst_OutfitterHistory::historyEmptiedWhenTheWorkingCopyIsDropped()
{
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("File"));
    chooseRow(0);
    press(leftButton());
    auto *undo = OutfitterPrivate::get(dialog)->component<OutfitterUndo>();
    QVERIFY(undo && undo->canUndo());
    dialog->hide();
    // The component itself outlives the hiding, so the same pointer is used for the rest of the
    // test.
    QVERIFY(!undo->canUndo() && !undo->canRedo());
    QVERIFY(showDialog());
    const QString loaded = layouts();
    undoKey();
    QCOMPARE(layouts(), loaded);

    // An action the application destroys may stand in a step: the history lets go of it.
    chooseToolBar(QStringLiteral("File"));
    chooseRow(0);
    press(leftButton());
    QVERIFY(undo->canUndo());
    // The step on record took Alpha off File, not Delta, and still the whole history goes:
    // destroying any one of the manager's actions is enough here.
    delete delta;
    // Cleared so that nothing later in the test or its cleanup reads a dangling pointer.
    delta = nullptr;
    QVERIFY(!undo->canUndo());
}

// Apply keeps the history. Undoing past it makes the working copy differ from the manager again,
// and the next Apply writes the undone state.
void tst_OutfitterHistory::undoAcrossApply()
{
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("Mine"));
    press(removeButton());
    press(applyButton());
    // Apply deleted the toolbar object, which sets the QPointer to null.
    QVERIFY(!mine);
    QVERIFY(!applyButton()->isEnabled());
    undoKey();
    QVERIFY(toolBarItem(QStringLiteral("Mine")));
    QVERIFY(applyButton()->isEnabled());
    press(applyButton());
    QVERIFY(!applyButton()->isEnabled());
    // Looked up by title, because the toolbar that came back is a new object and mine stays null.
    QVERIFY2(
        managerLayouts().contains(QStringLiteral("Mine [delta]")), qPrintable(managerLayouts()));

    // A toolbar made with New, applied, then undone is deleted by the next Apply.
    press(newButton());
    leaveEditor();
    press(applyButton());
    // File, Edit, Mine and the new one make four; after the undo and the next Apply three are
    // left.
    QCOMPARE(fullManager()->toolBarsActions().size(), 4);
    undoKey();
    QVERIFY(applyButton()->isEnabled());
    press(applyButton());
    QCOMPARE(fullManager()->toolBarsActions().size(), 3);
}

// The undo and redo entries appear in a toolbar's menu when there is a step to take, with the name
// of that step in their text.
void tst_OutfitterHistory::undoMenuNamesTheSteps()
{
    QVERIFY(showDialog());
    QMenu *menu = openToolBarMenu(QStringLiteral("Mine"));
    QVERIFY(menu);
    // With an empty history there are no undo and redo entries at all, not even disabled ones. The
    // texts contain the ampersands of their mnemonics.
    QCOMPARE(
        menuTexts(menu), QStringList({ QStringLiteral("Re&name"), QStringLiteral("Re&move") }));
    menu->close();

    chooseToolBar(QStringLiteral("File"));
    chooseRow(0);
    press(leftButton());
    menu = openToolBarMenu(QStringLiteral("Mine"));
    QCOMPARE(menuTexts(menu),
        QStringList({ QStringLiteral("Re&name"), QStringLiteral("Re&move"),
            QStringLiteral("&Undo Remove Action") }));
    const QString edited = lists();
    menuAction(menu, "undoAction")->trigger();
    QVERIFY(lists() != edited);
    // The menu was opened on Mine, yet the undo concerns File, which is the current toolbar
    // afterwards.
    QCOMPARE(toolBarList()->currentItem()->text(), QStringLiteral("File"));
    menu = openToolBarMenu(QStringLiteral("File"));
    QVERIFY(menu);
    // The one step has been undone, so Undo is gone and Redo has taken its place. File is a
    // registered toolbar, hence Reset in place of Rename and Remove.
    QCOMPARE(menuTexts(menu),
        QStringList({ QStringLiteral("&Reset “File”"), QStringLiteral("Red&o Remove Action") }));
    menuAction(menu, "redoAction")->trigger();
    QCOMPARE(lists(), edited);
}

// Without UndoRedo the edits still work but leave no steps behind.
void tst_OutfitterHistory::withoutUndoTheKeysDoNothing()
{
    dialog->setOption(Outfitter::UndoRedo, false);
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("File"));
    chooseRow(0);
    press(leftButton());
    const QString edited = layouts();
    undoKey();
    QCOMPARE(layouts(), edited);
    // Entries removed meanwhile are not kept for a history.
    chooseToolBar(QStringLiteral("Mine"));
    press(newButton());
    leaveEditor();
    press(removeButton());
    // The toolbar was made and removed without ever being applied. A history would need its entry
    // to bring it back; without one the entry must not be kept.
    QVERIFY(OutfitterPrivate::get(dialog)->retainedEntries.isEmpty());
}

void tst_OutfitterHistory::keysReachTheHistoryFromEveryView()
{
    QVERIFY(showDialog());
    const QString start = lists();
    chooseToolBar(QStringLiteral("File"));
    chooseRow(0);
    press(leftButton());
    const QString edited = lists();
    // Undo from the action tree, redo from the current toolbar's list and undo from the Apply
    // button: the keys must work wherever the focus is in the dialog.
    QTest::keyClick(actionTree(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lists(), start);
    QTest::keyClick(currentToolBarList(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(lists(), edited);
    QTest::keyClick(applyButton(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lists(), start);
}

void tst_OutfitterHistory::nameEditorKeepsItsOwnUndo()
{
    QVERIFY(showDialog());
    press(newButton());
    QListWidgetItem *created = toolBarList()->currentItem();
    const QModelIndex index = toolBarList()->model()->index(toolBarList()->row(created), 0);
    // While the name is being edited, the view returns the open editor as the widget of that
    // index.
    auto *editor = qobject_cast<QLineEdit *>(toolBarList()->indexWidget(index));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Road"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    // The editor took its typing back; the toolbar made with New is still there.
    auto *undo = OutfitterPrivate::get(dialog)->component<OutfitterUndo>();
    // A depth of one is the step for New, so the key press was used up by the editor and did not
    // reach the dialog's history.
    QCOMPARE(undo->depth(), 1);
    QCOMPARE(toolBarList()->currentItem(), created);
    QVERIFY(editor->text() != QStringLiteral("Road"));
}

// Apply depends on whether the working copy differs from the manager, not on whether edits were
// made. Each part makes a difference, removes it in some way and looks at the button again.
void tst_OutfitterHistory::applyFollowsTheDifference()
{
    QVERIFY(showDialog());
    QVERIFY(!applyButton()->isEnabled());
    // OK does not follow the difference; it stays enabled with nothing changed.
    QVERIFY(okButton()->isEnabled());
    chooseToolBar(QStringLiteral("File"));
    chooseRow(2);
    // Beta moves from row 2 to row 1 and stays the current row, so pressing Down next moves the
    // same element back.
    press(upButton());
    QVERIFY(applyButton()->isEnabled());
    // Moving it back by hand is no difference either.
    press(downButton());
    QVERIFY(!applyButton()->isEnabled());

    // New is a difference until it is removed again.
    press(newButton());
    leaveEditor();
    QVERIFY(applyButton()->isEnabled());
    press(removeButton());
    QVERIFY(!applyButton()->isEnabled());

    // A name back to the one the toolbar has.
    toolBarItem(QStringLiteral("Mine"))->setText(QStringLiteral("Ours"));
    QVERIFY(applyButton()->isEnabled());
    toolBarItem(QStringLiteral("Ours"))->setText(QStringLiteral("Mine"));
    QVERIFY(!applyButton()->isEnabled());

    // Two toolbars edited: still a difference while either differs.
    chooseToolBar(QStringLiteral("File"));
    chooseRow(0);
    press(leftButton());
    chooseToolBar(QStringLiteral("Mine"));
    chooseRow(0);
    press(leftButton());
    // This brings Delta back to Mine. File still lacks Alpha, so Apply must stay on until the
    // second undo.
    undoKey();
    QVERIFY(applyButton()->isEnabled());
    undoKey();
    QVERIFY(!applyButton()->isEnabled());
    // Redo starts with the oldest undone step, the one on File, so Apply writes File without Alpha
    // and leaves Mine as it was.
    redoKey();
    press(applyButton());
    QVERIFY(!applyButton()->isEnabled());
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar), QList<QAction *>({ nullptr, beta }));

    // Restore All differs from the applied state.
    press(defaultButton());
    QVERIFY(applyButton()->isEnabled());
    // Hiding without Apply throws the restored state away, and the next showing starts from the
    // manager's lists.
    dialog->hide();
    QVERIFY(showDialog());
    QVERIFY(!applyButton()->isEnabled());
}

// Without TrackChanges Apply stays on even if nothing differs. Switching the option while the
// dialog is shown has to update the button at once, in both directions.
void tst_OutfitterHistory::applyEnabledWithoutTheOption()
{
    dialog->setOption(Outfitter::TrackChanges, false);
    QVERIFY(showDialog());
    QVERIFY(applyButton()->isEnabled());
    dialog->setOption(Outfitter::TrackChanges, true);
    QVERIFY(!applyButton()->isEnabled());
    dialog->setOption(Outfitter::TrackChanges, false);
    QVERIFY(applyButton()->isEnabled());
}

// The edit is made while nothing is tracked, so turning the option on must compare the lists
// themselves and cannot rely on edits noted since then.
void tst_OutfitterHistory::turningTrackingOnComparesWhatIsShown()
{
    dialog->setOption(Outfitter::TrackChanges, false);
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("Mine"));
    press(removeButton());
    dialog->setOption(Outfitter::TrackChanges, true);
    QVERIFY(applyButton()->isEnabled());
    undoKey();
    QVERIFY(!applyButton()->isEnabled());
}

void tst_OutfitterHistory::toolBarMenuEntries()
{
    QVERIFY(showDialog());
    QMenu *menu = openToolBarMenu(QStringLiteral("Edit"));
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("toolBarMenu"));
    // The menu acts on the item it opened on, whichever is current.
    chooseToolBar(QStringLiteral("File"));
    // The menu was opened on Edit before File became current, and it still offers the reset of
    // Edit.
    QCOMPARE(menuTexts(menu), QStringList(QStringLiteral("&Reset “Edit”")));
    menu = openToolBarMenu(QStringLiteral("Mine"));
    QCOMPARE(
        menuTexts(menu), QStringList({ QStringLiteral("Re&name"), QStringLiteral("Re&move") }));
    menuAction(menu, "removeToolBarAction")->trigger();
    QVERIFY(!toolBarItem(QStringLiteral("Mine")));
    // Removing Mine through its menu leaves the current toolbar as it was.
    QCOMPARE(toolBarList()->currentItem()->text(), QStringLiteral("File"));
    // Rename opens the name editor of a custom toolbar.
    press(newButton());
    leaveEditor();
    QListWidgetItem *created = toolBarList()->currentItem();
    menu = openToolBarMenu(created->text());
    menuAction(menu, "renameToolBarAction")->trigger();
    const QModelIndex index = toolBarList()->model()->index(toolBarList()->row(created), 0);
    // An open editor shows up as the widget of the item's index, so a line edit here means that
    // Rename started the editing.
    QVERIFY(qobject_cast<QLineEdit *>(toolBarList()->indexWidget(index)));
}

// Resets two toolbars in turn and checks the lists in the working copy, the look, and after OK the
// lists in the manager.
void tst_OutfitterHistory::resetPutsTheRegisteredListBack()
{
    fullManager()->setToolBar(fileBar, { beta });
    // A widget action stands on one toolbar at a time, so giving it to Mine takes it from Edit,
    // and the reset of Edit has to fetch it back.
    fullManager()->setToolBar(mine, { delta, widgetAction });
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("File"));
    auto *combo = child<QComboBox>("textPositionCombo");
    // Gives File a look that differs from its default, so that the reset of File has a look to put
    // back as well as a list.
    combo->setCurrentIndex(combo->findData(static_cast<int>(Qt::ToolButtonTextOnly)));
    QMenu *menu = openToolBarMenu(QStringLiteral("Edit"));
    menuAction(menu, "resetToolBarAction")->trigger();
    // The widget action leaves Mine for the toolbar it was registered on.
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    ToolBarEntry *edit = d->listItemToEntry.value(toolBarItem(QStringLiteral("Edit")));
    ToolBarEntry *mineEntry = d->listItemToEntry.value(toolBarItem(QStringLiteral("Mine")));
    QCOMPARE(d->entryToActions.value(edit), QList<QAction *>({ gamma, widgetAction }));
    QCOMPARE(d->entryToActions.value(mineEntry), QList<QAction *>({ delta }));
    menu = openToolBarMenu(QStringLiteral("File"));
    menuAction(menu, "resetToolBarAction")->trigger();
    ToolBarEntry *file = d->listItemToEntry.value(toolBarItem(QStringLiteral("File")));
    QCOMPARE(d->entryToActions.value(file), QList<QAction *>({ alpha, nullptr, beta }));
    // The reset leaves a look set and does not clear it: the style is icons only, which is what a
    // QToolBar starts with.
    QVERIFY(file->look());
    QCOMPARE(file->look()->style, Qt::ToolButtonIconOnly);
    press(okButton());
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        QList<QAction *>({ alpha, nullptr, beta }));
    QCOMPARE(fullManager()->toolBarsActions().value(mine), QList<QAction *>({ delta }));
}

// From the keyboard there is no position to go by, so the menu must be that of the current
// toolbar. Shift+F10 and the Menu key are tried in turn.
void tst_OutfitterHistory::menuOpensFromTheKeyboard()
{
    QVERIFY(showDialog());
    auto *menus = OutfitterPrivate::get(dialog)->component<OutfitterToolBarMenu>();
    chooseToolBar(QStringLiteral("Mine"));
    QTest::keyClick(toolBarList(), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(menus->menu());
    QCOMPARE(menuTexts(menus->menu()),
        QStringList({ QStringLiteral("Re&name"), QStringLiteral("Re&move") }));
    menus->menu()->close();
    // The component does not drop its pointer at once on closing, so the check waits for it while
    // events are processed.
    QTRY_VERIFY(!menus->menu());
    chooseToolBar(QStringLiteral("File"));
    QTest::keyClick(toolBarList(), Qt::Key_Menu);
    QVERIFY(menus->menu());
    QCOMPARE(menuTexts(menus->menu()), QStringList(QStringLiteral("&Reset “File”")));
}

// Turning ResetToolBar off removes the menu component and gives the list back the context menu
// policy a widget starts with.
void tst_OutfitterHistory::toolBarMenuLeavesWithTheOption()
{
    const Qt::ContextMenuPolicy before = toolBarList()->contextMenuPolicy();
    dialog->setOption(Outfitter::ResetToolBar, false);
    QCOMPARE(toolBarList()->contextMenuPolicy(), Qt::DefaultContextMenu);
    QCOMPARE(before, Qt::CustomContextMenu);
    QVERIFY(!OutfitterPrivate::get(dialog)->component<OutfitterToolBarMenu>());
}

// Fixed seeds make each run repeat the same edits, so a failure can be reproduced by running its
// row again.
void tst_OutfitterHistory::randomEditsGoBackStepByStep_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 7") << 7u;
    QTest::newRow("seed 2024") << 2024u;
    QTest::newRow("seed 0xc0ffee") << 0xc0ffeeu;
}

// Edits of every kind in a random order, Apply among them: after each one Apply's state matches a
// full comparison with the manager; then undo takes them back one by one to the lists each found,
// and redo brings them all back.
void tst_OutfitterHistory::randomEditsGoBackStepByStep()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    dialog->setOptions(dialog->options() | Outfitter::ToolBarAppearance | Outfitter::DragAndDrop);
    QVERIFY(showDialog());
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    auto *undo = d->component<OutfitterUndo>();
    auto *drag = d->component<OutfitterDragAndDrop>();
    QVERIFY(undo && drag);

    // Holds the lists as they were ahead of each recorded step; tags runs parallel to it and names
    // the edit and its turn for the failure message.
    QStringList before;
    QList<QString> tags;
    // An empty view gives 0, because bounded() needs a limit above zero.
    const auto pick = [&random](int count) { return count > 0 ? int(random.bounded(count)) : 0; };
    for (int i = 0; i < 150; ++i) {
        const QString start = lists();
        const int depth = undo->depth();
        // About one turn in three picks another toolbar, so several edits in a row tend to fall on
        // the same one.
        if (toolBarList()->count() > 0 && random.bounded(3) == 0)
            toolBarList()->setCurrentRow(pick(toolBarList()->count()));
        if (currentToolBarList()->count() > 0)
            currentToolBarList()->setCurrentRow(pick(currentToolBarList()->count()));
        // The separator's item has no children and is chosen itself; under a category one of its
        // actions is chosen.
        QTreeWidgetItem *category
            = actionTree()->topLevelItem(pick(actionTree()->topLevelItemCount()));
        actionTree()->setCurrentItem(
            category->childCount() > 0 ? category->child(pick(category->childCount())) : category);
        QString tag;
        // The values run from 0 to 11. Eleven of them have a case and the default takes the
        // remaining one, Apply.
        switch (random.bounded(12)) {
        case 0:
            tag = QStringLiteral("right");
            press(rightButton());
            break;
        case 1:
            tag = QStringLiteral("left");
            press(leftButton());
            break;
        case 2:
            tag = QStringLiteral("up");
            press(upButton());
            break;
        case 3:
            tag = QStringLiteral("down");
            press(downButton());
            break;
        case 4:
            tag = QStringLiteral("new");
            press(newButton());
            leaveEditor();
            break;
        case 5:
            tag = QStringLiteral("remove");
            press(removeButton());
            break;
        case 6:
            tag = QStringLiteral("rename");
            if (QListWidgetItem *item = toolBarList()->currentItem()) {
                // Registered toolbars have names that cannot be edited and are left alone. The
                // turn number makes each new name unique, so a rename is a real change.
                if (item->flags() & Qt::ItemIsEditable)
                    item->setText(QStringLiteral("Name %1").arg(i));
            }
            break;
        case 7:
            tag = QStringLiteral("restore all");
            // Pressed in one of four such turns, about one turn in 48 overall, so that the lists
            // have time to drift away from the registered ones between two restores.
            if (random.bounded(4) == 0)
                press(defaultButton());
            break;
        case 8:
            tag = QStringLiteral("reset");
            if (QListWidgetItem *item = toolBarList()->currentItem()) {
                if (QMenu *menu = openToolBarMenu(item->text())) {
                    // A custom toolbar's menu has no such entry, and the turn then changes
                    // nothing.
                    if (QAction *reset = menuAction(menu, "resetToolBarAction"))
                        reset->trigger();
                    menu->close();
                }
            }
            break;
        case 9: {
            tag = QStringLiteral("look");
            auto *combo = child<QComboBox>("iconSizeCombo");
            // Code could change a disabled combo, but a user could not, so such a turn is skipped.
            if (combo->isEnabled())
                combo->setCurrentIndex(pick(combo->count()));
            break;
        }
        case 10:
            tag = QStringLiteral("drop");
            // The row to move runs from 0 to count - 1, the target from 0 to count, where count
            // stands for the place after the last row.
            if (currentToolBarList()->count() > 1)
                drag->moveListRow(
                    pick(currentToolBarList()->count()), pick(currentToolBarList()->count() + 1));
            break;
        default:
            tag = QStringLiteral("apply");
            press(applyButton());
            // Holds whether or not there was something to apply: with no difference the button was
            // off already and the click did nothing.
            QVERIFY(!applyButton()->isEnabled());
            break;
        }
        // differingEntries() compares with the manager in full, so the button's state is checked
        // against it after every turn, including those that changed nothing.
        QCOMPARE(applyButton()->isEnabled(), !d->differingEntries().isEmpty());
        // A turn may add one step or none. One that left the history alone, such as moving the top
        // row up, is not noted, so before has exactly one text for each step.
        if (undo->depth() == depth + 1) {
            before.append(start);
            tags.append(QStringLiteral("%1 at %2").arg(tag).arg(i));
        } else {
            QVERIFY2(undo->depth() == depth, qPrintable(tag));
        }
    }
    const QString end = lists();
    // Walks from the newest step to the oldest. The steps cross the Apply turns, so Apply's state
    // is compared with the manager again after each undo.
    for (int i = static_cast<int>(before.size()) - 1; i >= 0; --i) {
        undoKey();
        QVERIFY2(lists() == before.at(i),
            qPrintable(
                tags.at(i) + QLatin1Char('\n') + lists() + QLatin1Char('\n') + before.at(i)));
        QCOMPARE(applyButton()->isEnabled(), !d->differingEntries().isEmpty());
    }
    // The number of undo steps must match the number noted, with none left over.
    QVERIFY(!undo->canUndo());
    for (int i = 0; i < before.size(); ++i)
        redoKey();
    QCOMPARE(lists(), end);
}

// Builds a window in which registration order, alphabetical order and place in the window differ,
// so that each expected list fits just one of them.
void tst_OutfitterHistory::applicationOrder()
{
    // Registered Main, Tools, More: the tree lists them so, not as More, Main, Tools.
    auto *late = addAction("late", QStringLiteral("Aardvark"));
    // Registered last in Main although its text sorts first, so its place among the children shows
    // which order is in use.
    manager->addAction(late, QStringLiteral("Main"));
    auto *bottomBar = addToolBar("bottomBar", QStringLiteral("Bottom"), { late });
    mainWindow->addToolBar(Qt::BottomToolBarArea, bottomBar);
    // Left is created and registered after Bottom, yet it is expected ahead of Bottom in the
    // toolbar list.
    auto *leftBar = addToolBar("leftBar", QStringLiteral("Left"), {});
    mainWindow->addToolBar(Qt::LeftToolBarArea, leftBar);
    manager->addToolBar(bottomBar, QStringLiteral("Main"));
    manager->addToolBar(leftBar, QStringLiteral("Main"));
    QVERIFY(showWindow(mainWindow));
    dialog->setOption(Outfitter::ApplicationOrder);
    QVERIFY(showDialog());

    QStringList categories;
    // Starts at 1 because the first top-level item stands for the separator and is not a category.
    for (int i = 1; i < actionTree()->topLevelItemCount(); ++i)
        categories << actionTree()->topLevelItem(i)->text(0);
    QCOMPARE(categories,
        QStringList({ QStringLiteral("Main"), QStringLiteral("Tools"), QStringLiteral("More") }));
    // Main holds Alpha, Beta (on File) and Aardvark (registered last, on Bottom).
    QTreeWidgetItem *main = actionTree()->topLevelItem(1);
    QStringList texts;
    for (int i = 0; i < main->childCount(); ++i)
        texts << main->child(i)->text(0);
    QCOMPARE(texts,
        QStringList(
            { QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Aardvark") }));

    // File and Edit stand in the top area in that order.
    QStringList toolBars;
    for (int i = 0; i < toolBarList()->count(); ++i)
        toolBars << toolBarList()->item(i)->text();
    // Sorted by name this would be Bottom, Edit, File, Left, Mine; by registration Bottom would
    // come ahead of Left. The list follows the areas instead: top, left, bottom, and then the
    // custom toolbar.
    QCOMPARE(toolBars,
        QStringList({ QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Left"),
            QStringLiteral("Bottom"), QStringLiteral("Mine") }));
    QCOMPARE(toolBarList()->currentItem()->text(), QStringLiteral("File"));
    QCOMPARE(OutfitterPrivate::get(dialog)->currentEntry->toolBar(), fileBar);
}

// Checks the sorted views first, then switches the option on while the dialog is shown.
void tst_OutfitterHistory::applicationOrderOffKeepsTheSortedOrder()
{
    QVERIFY(showDialog());
    QStringList toolBars;
    for (int i = 0; i < toolBarList()->count(); ++i)
        toolBars << toolBarList()->item(i)->text();
    QCOMPARE(toolBars,
        QStringList({ QStringLiteral("Edit"), QStringLiteral("File"), QStringLiteral("Mine") }));
    QStringList categories;
    for (int i = 1; i < actionTree()->topLevelItemCount(); ++i)
        categories << actionTree()->topLevelItem(i)->text(0);
    QCOMPARE(categories,
        QStringList({ QStringLiteral("Main"), QStringLiteral("More"), QStringLiteral("Tools") }));
    // Turned on while shown, the views take the order and keep their current items.
    chooseToolBar(QStringLiteral("Edit"));
    dialog->setOption(Outfitter::ApplicationOrder);
    QCOMPARE(toolBarList()->item(0)->text(), QStringLiteral("File"));
    // Edit moves down from row 0 when File takes that place, so the current toolbar has to be kept
    // by its item, not by its row number.
    QCOMPARE(toolBarList()->currentItem()->text(), QStringLiteral("Edit"));
    QCOMPARE(OutfitterPrivate::get(dialog)->currentEntry->toolBar(), editBar);
    // Index 0 is the separator and 1 is Main; Tools now stands where More stood in the sorted
    // order.
    QCOMPARE(actionTree()->topLevelItem(2)->text(0), QStringLiteral("Tools"));
}

void tst_OutfitterHistory::newToolBarGoesLastInApplicationOrder()
{
    dialog->setOption(Outfitter::ApplicationOrder);
    QVERIFY(showDialog());
    press(newButton());
    leaveEditor();
    // Sorted by name, "Custom Toolbar" would come ahead of Edit, so the last row shows that the
    // application's order applies to new toolbars too.
    QCOMPARE(toolBarList()->item(toolBarList()->count() - 1), toolBarList()->currentItem());
    QCOMPARE(toolBarList()->currentItem()->text(), QStringLiteral("Custom Toolbar"));
}

// Creates the QApplication the widgets need and runs the private slots as tests. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tst_OutfitterHistory)
#include "tst_outfitterhistory.moc"
