// The dialog's editing commands, Apply, OK, Cancel and Restore All, driven through its widgets
// the way a user drives them, and checked on the real toolbars of the main window.

#include "dialogfixture.h"
#include "invariants.h"
#include "outfitter_p.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidgetAction>

#include <memory>

namespace {

// Used both to choose the separator in the action tree and, in code(), to recognise one in the
// current toolbar's list, so it has to equal the text shown by the dialog character for character.
const QString SeparatorText = QStringLiteral("< S E P A R A T O R >");
// The text a new entry has before the user types anything. In removeToolBar_data() and
// restoreAll_data() it also stands for the entry made with New.
const QString NewName = QStringLiteral("Custom Toolbar");
// The notation shared by the layout helpers: "title: codes" for each toolbar, codes joined with
// commas, a bar for a separator and an action's object name otherwise. The toolbars are sorted as
// text, so a comparison does not depend on their order in the list or in the manager.
const QString InitialLayouts
    = QStringLiteral("Edit: gamma,widget; File: alpha,|,beta; Mine: delta");
// InitialLayouts without Mine. It is what remains once the custom toolbar is removed, and also
// what Restore All has to produce.
const QString DefaultLayouts = QStringLiteral("Edit: gamma,widget; File: alpha,|,beta");
// What makeEdits() leaves in the working copy.
const QString EditedLayouts = QStringLiteral("Edit: gamma; File: |,beta; Road: delta,|,widget");

// In these tests blue marks the widget action, the one that can sit on a single toolbar at a time.
// A null item counts as not blue, so the result of currentItem() can be passed in unchecked.
bool isBlue(const QListWidgetItem *item)
{
    return item && textColor(item->data(Qt::ForegroundRole)) == QColor(Qt::blue);
}

// The same test for the action tree, whose items keep their text and colour in column 0.
bool isBlue(const QTreeWidgetItem *item)
{
    return item && textColor(item->data(0, Qt::ForegroundRole)) == QColor(Qt::blue);
}

// QTest sends the double-click event alone; a user's double-click brings the press and release
// of the first click before it, and the views rely on that press.
void userDoubleClick(QAbstractItemView *view, const QPoint &position)
{
    // Item views take mouse events on their viewport, and the position is in viewport coordinates,
    // which is what visualItemRect() answers.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, position);
}

// An address stands for the identity of an object, so that a comparison notices a toolbar or
// separator replaced by another one with the same contents.
QString pointerText(const void *pointer)
{
    return QString::asprintf("%p", pointer);
}

} // namespace

// Each test edits through the dialog's widgets and then compares three readings of the toolbars:
// workingLayouts() reads the dialog's own copy, managerLayouts() the lists the manager records,
// and realLayouts() what the toolbar widgets hold. Editing commands may change only the first;
// Apply and OK carry it over to the other two. snapshot() compares object identity where equal
// layouts would prove too little. QObject has to remain the first base class, because moc requires
// it.
class tst_OutfitterCommands : public QObject, private EditingFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init() before and cleanup() after every data row, not just every test function,
    // so a row never sees the toolbars that another row edited.
    void init();
    void cleanup();

    void newTwice();
    void renameToolBar_data();
    void renameToolBar();
    void moveElement_data();
    void moveElement();
    void leftClicked_data();
    void leftClicked();
    void rightClicked_data();
    void rightClicked();
    void freedWidgetActionGoesAnywhere();
    void removeToolBar_data();
    void removeToolBar();
    void applyTwiceCreatesNothingMore();
    void applyWithCodeRunningInside_data();
    void applyWithCodeRunningInside();
    void commitEdits_data();
    void commitEdits();
    void managerUnchanged_data();
    void managerUnchanged();
    void restoreAll_data();
    void restoreAll();
    void restoreAllSkipsLateDefaultToolBar();
    void applyWithoutMainWindow();
    void commandsWithoutManager_data();
    void commandsWithoutManager();
    void customizationRoad();

private:
    bool openDialog();
    void chooseTreeItem(const QString &text);
    QLineEdit *editorOf(QListWidgetItem *item) const;
    QString typeName(QListWidgetItem *item, const QString &name);
    QString makeEdits();

    QString code(const QString &itemText) const;
    QString currentLayout() const;
    QStringList toolBarTitles() const;
    QString workingLayouts();
    QString shownCodes(QToolBar *toolBar) const;
    QString realLayouts() const;
    QString managerLayouts() const;
    QString namedLayouts() const;
    QString snapshot() const;
    QString toolBarsInWindow() const;
    QString managedToolBars() const;

    // The actions code() can translate from their text to their object name. The pointers are
    // plain, so code(), and with it currentLayout() and workingLayouts(), must not be called after
    // a test has deleted one of these actions.
    QList<QAction *> actions;
    // A guarded pointer: it turns null when the toolbar is deleted, which is how the tests tell
    // that Apply, or a restored state, really destroyed the custom toolbar.
    QPointer<QToolBar> mine;
};

// Main window with File [Alpha, separator, Beta] and Edit [Gamma, Widget] as default toolbars,
// Delta registered on no toolbar, and the custom toolbar Mine [Delta].
void tst_OutfitterCommands::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Turns any warning logged during a test into a failure. A test that expects warnings has to
    // keep them from reaching QTest, as applyWithCodeRunningInside() does with a message handler
    // of its own.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    // The factory decides which class of action the fixture uses for its widget action; the other
    // actions are ordinary ones.
    makeEditingWindow(
        [](QObject *parent) -> QAction * { return new QToolBarWidgetAction(parent); });
    // Filled only after makeEditingWindow(), which sets up the fixture's actions.
    actions = { alpha, beta, gamma, delta, widgetAction };
    // The first toolbar the manager creates here, so it gets the object name _Custom_Toolbar_1.
    // The tests rely on that: the next toolbars made with New are expected as _Custom_Toolbar_2
    // and _Custom_Toolbar_3.
    mine = fullManager()->createToolBar(QStringLiteral("Mine"));
    QVERIFY(mine);
    fullManager()->setToolBar(mine, { delta });
    // Checks the starting point before the dialog exists. A failure in init() makes QTest skip the
    // test function, so a broken fixture is reported here and not as a failed command.
    QCOMPARE(realLayouts(), InitialLayouts);

    makeDialog();
    // The tests use these accessors without looking for null, so a widget that cannot be found has
    // to stop the row here.
    QVERIFY(actionTree() && toolBarList() && currentToolBarList());
    QVERIFY(newButton() && removeButton() && renameButton() && upButton() && downButton()
        && leftButton() && rightButton() && defaultButton() && okButton() && applyButton()
        && cancelButton());
}

void tst_OutfitterCommands::cleanup()
{
    destroy();
    actions.clear();
}

bool tst_OutfitterCommands::openDialog()
{
    return showDialog();
}

void tst_OutfitterCommands::chooseTreeItem(const QString &text)
{
    // A missing item fails the test with the text that was looked for. QVERIFY2 returns from this
    // helper only, so the caller still runs on with whatever item was current before.
    QTreeWidgetItem *item = treeItem(text);
    QVERIFY2(item, qPrintable(text));
    actionTree()->setCurrentItem(item);
}

// The in-place editor that the view holds open on the item, if any.
QLineEdit *tst_OutfitterCommands::editorOf(QListWidgetItem *item) const
{
    // indexWidget() also answers the editor a view has open on an index. The cast gives null when
    // no editor is open, so the result serves both as a test for editing and as access to the line
    // edit.
    const QModelIndex index = toolBarList()->model()->index(toolBarList()->row(item), 0);
    return qobject_cast<QLineEdit *>(toolBarList()->indexWidget(index));
}

// Replaces the text of the open editor on the item and confirms it with Return; answers the
// item's text once the editor has closed.
QString tst_OutfitterCommands::typeName(QListWidgetItem *item, const QString &name)
{
    // The caller must have opened the editor with New or Rename. Failures come back as a text in
    // angle brackets instead of through QVERIFY, which cannot return a string, and so they appear
    // as the actual value in the caller's comparison.
    QLineEdit *editor = editorOf(item);
    if (!editor)
        return QStringLiteral("<no editor open>");
    editor->selectAll();
    // Typing replaces the selected text, but an empty name has no keys to type and would leave the
    // old text in place; Backspace deletes the selection instead.
    if (name.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    // the view commits the editor's text through a queued call
    if (!QTest::qWaitFor([&] { return !editorOf(item); }))
        return QStringLiteral("<editor still open>");
    return item->text();
}

// A mix of edits on every kind of toolbar: a new one named and filled with a widget action taken
// from a default one, a custom one removed, a default one reduced. Answers the working layouts.
QString tst_OutfitterCommands::makeEdits()
{
    // New makes its entry current and opens the editor on it, so the name can be typed without
    // choosing or renaming anything first.
    QTest::mouseClick(newButton(), Qt::LeftButton);
    QListWidgetItem *road = toolBarList()->currentItem();
    if (!road)
        return QStringLiteral("<New made no current item>");
    const QString named = typeName(road, QStringLiteral("Road"));
    if (named != QLatin1String("Road"))
        return QStringLiteral("<new toolbar named %1>").arg(named);
    // Right inserts after the current element and makes the inserted one current, so three clicks
    // build the list in the order of the choices: delta, then delta,| and then delta,|,widget. The
    // last one also takes the widget action off Edit, which leaves Edit with gamma.
    for (const QString &choice :
        { QStringLiteral("Delta"), SeparatorText, QStringLiteral("Widget") }) {
        chooseTreeItem(choice);
        QTest::mouseClick(rightButton(), Qt::LeftButton);
    }
    // Mine held delta as well. Removing it does not affect Road, since an ordinary action may be
    // on several toolbars at once.
    chooseToolBar(QStringLiteral("Mine"));
    QTest::mouseClick(removeButton(), Qt::LeftButton);
    // Row 0 of File is alpha, so Left turns alpha,|,beta into |,beta.
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentRow(0);
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    return workingLayouts();
}

// The layout code of an item of currentToolBarList(): "|" for a separator, else the object name.
QString tst_OutfitterCommands::code(const QString &itemText) const
{
    // The separator is no entry in actions and has to be recognised by its text before the search.
    if (itemText == SeparatorText)
        return QStringLiteral("|");
    // An action's text may contain an ampersand for its shortcut key, which the list does not
    // show. text() answers a copy, so removing the ampersand leaves the action as it is. An item
    // that matches no action comes out with a question mark in front, which makes it easy to spot
    // in a failed comparison.
    for (QAction *action : actions) {
        if (action->text().remove(QLatin1Char('&')) == itemText)
            return action->objectName();
    }
    return QLatin1String("?") + itemText;
}

QString tst_OutfitterCommands::currentLayout() const
{
    // Read from the list widget in row order. An empty toolbar gives an empty string, hence
    // expectations such as "Mine: " with nothing after the colon.
    QStringList codes;
    for (int row = 0; row < currentToolBarList()->count(); ++row)
        codes << code(currentToolBarList()->item(row)->text());
    return codes.join(QLatin1Char(','));
}

QStringList tst_OutfitterCommands::toolBarTitles() const
{
    // In list order and deliberately unsorted, so that tests can check where New puts an entry and
    // which neighbour follows a removal.
    QStringList titles;
    for (int row = 0; row < toolBarList()->count(); ++row)
        titles << toolBarList()->item(row)->text();
    return titles;
}

// Every toolbar of the working copy with its list, by choosing each toolbar in turn.
QString tst_OutfitterCommands::workingLayouts()
{
    // Reading the lists means choosing each toolbar, which changes what the dialog shows. The
    // current toolbar is put back at the end, but the current row in its list is not, so tests
    // check rows and button states before they call this.
    QListWidgetItem *previous = toolBarList()->currentItem();
    QStringList parts;
    for (int row = 0; row < toolBarList()->count(); ++row) {
        QListWidgetItem *item = toolBarList()->item(row);
        toolBarList()->setCurrentItem(item);
        parts << item->text() + QLatin1String(": ") + currentLayout();
    }
    toolBarList()->setCurrentItem(previous);
    // Sorting makes the result independent of the list order, which differs between an entry just
    // made with New, at the top, and the same entry after the dialog is shown again.
    parts.sort();
    return parts.join(QLatin1String("; "));
}

// What the toolbar's widget shows, as layout codes. When a widget action moves, the manager takes
// it off the former toolbar's lists but leaves that toolbar's widget as it was; such a stale
// widget action is left out here, and managerLayouts() pins the lists.
QString tst_OutfitterCommands::shownCodes(QToolBar *toolBar) const
{
    // Example: once Widget has moved from Edit to File, Edit's widget may still hold it, but the
    // manager's list for Edit is gamma alone, so Edit is reported as "gamma" and Widget appears
    // under File only.
    const QList<QAction *> managed = fullManager()->toolBarsActions().value(toolBar);
    QStringList codes;
    const auto shown = toolBar->actions();
    for (QAction *action : shown) {
        // Asked first because a separator is a real action on the widget but a null entry in the
        // manager's list, so it could not be looked up there.
        if (action->isSeparator())
            codes << QStringLiteral("|");
        else if (!fullManager()->isWidgetAction(action) || managed.contains(action))
            codes << action->objectName();
    }
    return codes.join(QLatin1Char(','));
}

// Every managed toolbar with what its widget shows.
QString tst_OutfitterCommands::realLayouts() const
{
    // Starts from the manager's toolbars, so one that is in the window without being managed does
    // not show up here; comparing toolBarsInWindow() with managedToolBars() finds that case.
    QStringList parts;
    const auto toolBars = manager->toolBars();
    for (QToolBar *toolBar : toolBars)
        parts << toolBar->windowTitle() + QLatin1String(": ") + shownCodes(toolBar);
    parts.sort();
    return parts.join(QLatin1String("; "));
}

// Every managed toolbar with the list the manager records for it.
QString tst_OutfitterCommands::managerLayouts() const
{
    QStringList parts;
    // The container is keyed by toolbar pointer, so its order carries no meaning, and the parts
    // are sorted before they are joined.
    const auto contents = fullManager()->toolBarsActions();
    for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
        QStringList codes;
        // The manager records a separator as a null action.
        for (QAction *action : it.value())
            codes << (action ? action->objectName() : QStringLiteral("|"));
        parts << it.key()->windowTitle() + QLatin1String(": ") + codes.join(QLatin1Char(','));
    }
    parts.sort();
    return parts.join(QLatin1String("; "));
}

// realLayouts() with each toolbar's object name.
QString tst_OutfitterCommands::namedLayouts() const
{
    // Titles can be edited and may repeat, while the object name stays with the toolbar and
    // identifies it in a saved state. An entry looks like "Mine [_Custom_Toolbar_1]: delta".
    QStringList parts;
    const auto toolBars = manager->toolBars();
    for (QToolBar *toolBar : toolBars) {
        parts << toolBar->windowTitle() + QLatin1String(" [") + toolBar->objectName()
                + QLatin1String("]: ") + shownCodes(toolBar);
    }
    parts.sort();
    return parts.join(QLatin1String("; "));
}

// The identity of every toolbar and of every action object it shows, separators included, and
// of the toolbars in the main window: equal snapshots mean that nothing was touched.
QString tst_OutfitterCommands::snapshot() const
{
    // One line per toolbar, in the manager's own order, so a change of that order counts as a
    // difference too. Unlike shownCodes(), it lists every action on the widget, including a widget
    // action left behind by a move.
    QStringList lines;
    const auto toolBars = manager->toolBars();
    for (QToolBar *toolBar : toolBars) {
        QString line = pointerText(toolBar) + QLatin1Char(' ') + toolBar->objectName()
            + QLatin1Char(' ') + toolBar->windowTitle() + QLatin1Char(':');
        const auto shown = toolBar->actions();
        for (QAction *action : shown) {
            // The address of a separator matters here: rebuilding a toolbar with the same contents
            // would give it new separators, and layout codes alone could not show that.
            line += QLatin1Char(' ') + pointerText(action)
                + (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        }
        lines << line;
    }
    QStringList inWindow;
    // findChildren() goes by parentage and not by position or visibility, so a hidden toolbar or
    // one that was never placed in the window's layout is counted as well.
    const auto children = mainWindow->findChildren<QToolBar *>();
    for (QToolBar *toolBar : children)
        inWindow << pointerText(toolBar);
    inWindow.sort();
    lines << QLatin1String("window: ") + inWindow.join(QLatin1Char(' '));
    return lines.join(QLatin1Char('\n'));
}

// The toolbars in the main window and the toolbars the manager has, by object name and address:
// equal when the manager neither lost nor leaked a toolbar.
QString tst_OutfitterCommands::toolBarsInWindow() const
{
    QStringList names;
    const auto children = mainWindow->findChildren<QToolBar *>();
    for (QToolBar *toolBar : children)
        names << toolBar->objectName() + QLatin1Char('@') + pointerText(toolBar);
    names.sort();
    return names.join(QLatin1Char(' '));
}

QString tst_OutfitterCommands::managedToolBars() const
{
    // The text format must remain the same as in toolBarsInWindow(), because the tests compare the
    // two strings directly.
    QStringList names;
    const auto managed = manager->toolBars();
    for (QToolBar *toolBar : managed)
        names << toolBar->objectName() + QLatin1Char('@') + pointerText(toolBar);
    names.sort();
    return names.join(QLatin1Char(' '));
}

void tst_OutfitterCommands::newTwice()
{
    QVERIFY(openDialog());
    QTest::mouseClick(newButton(), Qt::LeftButton);
    QListWidgetItem *first = toolBarList()->currentItem();
    QVERIFY(first);
    QTest::mouseClick(newButton(), Qt::LeftButton);
    QListWidgetItem *second = toolBarList()->currentItem();
    QVERIFY(second);
    QVERIFY(second != first);

    // New puts its entry at the top, above the toolbars that were sorted when the dialog was
    // shown. Two entries with the same title are allowed.
    QCOMPARE(toolBarTitles(),
        QStringList({ NewName, NewName, QStringLiteral("Edit"), QStringLiteral("File"),
            QStringLiteral("Mine") }));
    // The second New closes the editor the first one had opened; only the newest entry is being
    // edited.
    QVERIFY(!editorOf(first));
    QLineEdit *editor = editorOf(second);
    QVERIFY(editor);
    QCOMPARE(editor->text(), NewName);
    // A new toolbar starts empty, so there is nothing for Left to take off, but it can be filled
    // or removed at once.
    QCOMPARE(currentToolBarList()->count(), 0);
    QVERIFY(removeButton()->isEnabled());
    QVERIFY(!leftButton()->isEnabled());
    QVERIFY(rightButton()->isEnabled());

    // Clicked with the second editor still open and nothing typed, so both toolbars are created
    // under the title that New gave them.
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(
        realLayouts(), QStringLiteral("Custom Toolbar: ; Custom Toolbar: ; ") + InitialLayouts);
    // Number 1 belongs to Mine, so the new toolbars get 2 and 3. A set is compared because the
    // test does not care which entry gets which number.
    QSet<QString> newNames;
    const auto toolBars = manager->toolBars();
    for (QToolBar *toolBar : toolBars) {
        if (toolBar->windowTitle() == NewName) {
            QCOMPARE(toolBar->parent(), static_cast<QObject *>(mainWindow));
            newNames << toolBar->objectName();
        }
    }
    QCOMPARE(newNames,
        QSet<QString>(
            { QStringLiteral("_Custom_Toolbar_2"), QStringLiteral("_Custom_Toolbar_3") }));
    QCOMPARE(toolBarsInWindow(), managedToolBars());
}

void tst_OutfitterCommands::renameToolBar_data()
{
    QTest::addColumn<bool>("madeWithNew");
    QTest::addColumn<QString>("name");
    // The row the entry has before and after the edit. Mine is third after Edit and File, hence 2;
    // New inserts at 0. "Aardvark" would sort first and still has to stay at row 2.
    QTest::addColumn<int>("row");

    // the list is not sorted again after an edit
    QTest::newRow("custom toolbar renamed") << false << QStringLiteral("Aardvark") << 2;
    QTest::newRow("custom toolbar renamed to empty") << false << QString() << 2;
    // Titles need not be unique. The test checks afterwards that the real File toolbar kept its
    // own title, so the rename must have reached the right toolbar and not one found by name.
    QTest::newRow("custom toolbar given a default toolbar's name")
        << false << QStringLiteral("File") << 2;
    QTest::newRow("new toolbar named") << true << QStringLiteral("Zeta") << 0;
    QTest::newRow("new toolbar named empty") << true << QString() << 0;
}

void tst_OutfitterCommands::renameToolBar()
{
    QFETCH(bool, madeWithNew);
    QFETCH(QString, name);
    QFETCH(int, row);

    QVERIFY(openDialog());
    // Kept to find the toolbar that Apply creates: it is the one that is not in this list
    // afterwards.
    const auto before = manager->toolBars();
    if (madeWithNew) {
        QTest::mouseClick(newButton(), Qt::LeftButton);
    } else {
        chooseToolBar(QStringLiteral("Mine"));
        QVERIFY(renameButton()->isEnabled());
        QTest::mouseClick(renameButton(), Qt::LeftButton);
    }
    QListWidgetItem *item = toolBarList()->currentItem();
    QVERIFY(item);
    QVERIFY(editorOf(item));
    QCOMPARE(editorOf(item)->text(), madeWithNew ? NewName : QStringLiteral("Mine"));
    QCOMPARE(toolBarList()->row(item), row);
    // A failure inside typeName() comes back as a bracketed text, so this comparison also catches
    // an editor that did not open or did not close.
    QCOMPARE(typeName(item, name), name);
    QCOMPARE(toolBarList()->row(item), row);
    QCOMPARE(toolBarList()->currentItem(), item);

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Mine is the toolbar to check unless the entry was made with New; in that case it must have
    // kept its title, and the loop below replaces it with the toolbar that was added.
    QToolBar *renamed = mine;
    if (madeWithNew) {
        QVERIFY(mine);
        QCOMPARE(mine->windowTitle(), QStringLiteral("Mine"));
        const auto after = manager->toolBars();
        QCOMPARE(after.size(), before.size() + 1);
        for (QToolBar *toolBar : after) {
            if (!before.contains(toolBar))
                renamed = toolBar;
        }
        QCOMPARE(renamed->objectName(), QStringLiteral("_Custom_Toolbar_2"));
    }
    QVERIFY(renamed);
    QCOMPARE(renamed->windowTitle(), name);
    QCOMPARE(fileBar->windowTitle(), QStringLiteral("File"));
    QCOMPARE(editBar->windowTitle(), QStringLiteral("Edit"));
}

void tst_OutfitterCommands::moveElement_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("row");
    // Whether the button is enabled before the click. It is false just where the element has
    // nowhere to go: Up on row 0 and Down on the last row, 2.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedRow");

    const QString unchanged = QStringLiteral("alpha,|,beta");
    QTest::newRow("up on the first element") << true << 0 << false << unchanged << 0;
    // Moving swaps the element with its neighbour: beta at row 2 changes places with the separator
    // at row 1, giving alpha,beta,| with beta at row 1.
    QTest::newRow("up on the last element")
        << true << 2 << true << QStringLiteral("alpha,beta,|") << 1;
    QTest::newRow("up on a separator") << true << 1 << true << QStringLiteral("|,alpha,beta") << 0;
    QTest::newRow("down on the first element")
        << false << 0 << true << QStringLiteral("|,alpha,beta") << 1;
    QTest::newRow("down on a separator")
        << false << 1 << true << QStringLiteral("alpha,beta,|") << 2;
    QTest::newRow("down on the last element") << false << 2 << false << unchanged << 2;
}

void tst_OutfitterCommands::moveElement()
{
    QFETCH(bool, up);
    QFETCH(int, row);
    QFETCH(bool, enabled);
    QFETCH(QString, expected);
    QFETCH(int, expectedRow);

    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentRow(row);
    QListWidgetItem *moved = currentToolBarList()->currentItem();
    QAbstractButton *button = up ? upButton() : downButton();
    QCOMPARE(button->isEnabled(), enabled);
    // On a disabled button the click has no effect, so those rows also call the slot by its name;
    // neither way may change the list.
    QTest::mouseClick(button, Qt::LeftButton);
    // the command keeps its guard for callers that bypass the disabled button
    if (!enabled)
        QVERIFY(QMetaObject::invokeMethod(dialog, up ? "upClicked" : "downClicked"));

    QCOMPARE(currentLayout(), expected);
    // The same item object has to be current afterwards, not a copy of it, so that repeated clicks
    // carry one element through the list.
    QCOMPARE(currentToolBarList()->currentItem(), moved);
    QCOMPARE(currentToolBarList()->currentRow(), expectedRow);
    // The buttons must follow the element to its new row. Moving the separator from row 1 to row
    // 0, for instance, has to disable Up and leave Down enabled.
    QCOMPARE(upButton()->isEnabled(), expectedRow > 0);
    QCOMPARE(downButton()->isEnabled(), expectedRow < currentToolBarList()->count() - 1);

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(
        realLayouts(), QStringLiteral("Edit: gamma,widget; File: %1; Mine: delta").arg(expected));
}

void tst_OutfitterCommands::leftClicked_data()
{
    QTest::addColumn<QString>("toolBar");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("expected");
    // After a removal the element that moved up into the gap becomes current, or the new last one
    // if the end was removed: of three elements, removing row 0 gives 0, row 1 gives 1 and row 2
    // gives 1. Minus one means that the list is now empty.
    QTest::addColumn<int>("expectedRow");

    QTest::newRow("left on the last element")
        << QStringLiteral("File") << 2 << false
        << QStringLiteral("Edit: gamma,widget; File: alpha,|; Mine: delta") << 1;
    QTest::newRow("left on the first element")
        << QStringLiteral("File") << 0 << false
        << QStringLiteral("Edit: gamma,widget; File: |,beta; Mine: delta") << 0;
    QTest::newRow("left on a separator")
        << QStringLiteral("File") << 1 << false
        << QStringLiteral("Edit: gamma,widget; File: alpha,beta; Mine: delta") << 1;
    QTest::newRow("left on the only element")
        << QStringLiteral("Mine") << 0 << false
        << QStringLiteral("Edit: gamma,widget; File: alpha,|,beta; Mine: ") << -1;
    QTest::newRow("left on a widget action")
        << QStringLiteral("Edit") << 1 << false
        << QStringLiteral("Edit: gamma; File: alpha,|,beta; Mine: delta") << 0;
    QTest::newRow("double-click on the last element")
        << QStringLiteral("File") << 2 << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,|; Mine: delta") << 1;
    QTest::newRow("double-click on the only element")
        << QStringLiteral("Mine") << 0 << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,|,beta; Mine: ") << -1;
}

void tst_OutfitterCommands::leftClicked()
{
    QFETCH(QString, toolBar);
    QFETCH(int, row);
    QFETCH(bool, doubleClick);
    QFETCH(QString, expected);
    QFETCH(int, expectedRow);

    QVERIFY(openDialog());
    chooseToolBar(toolBar);
    if (doubleClick) {
        QListWidgetItem *item = currentToolBarList()->item(row);
        QVERIFY(item);
        userDoubleClick(currentToolBarList(), currentToolBarList()->visualItemRect(item).center());
    } else {
        currentToolBarList()->setCurrentRow(row);
        QTest::mouseClick(leftButton(), Qt::LeftButton);
    }

    // Checked before workingLayouts(), which chooses other toolbars and so reloads this list.
    QCOMPARE(currentToolBarList()->currentRow(), expectedRow);
    QCOMPARE(leftButton()->isEnabled(), expectedRow >= 0);
    QCOMPARE(upButton()->isEnabled(), expectedRow > 0);
    // The first condition matters for the emptied toolbar: with a row of -1 there is nothing to
    // move, and Down has to be disabled together with Up and Left.
    QCOMPARE(downButton()->isEnabled(),
        expectedRow >= 0 && expectedRow < currentToolBarList()->count() - 1);
    QCOMPARE(workingLayouts(), expected);

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Both readings are needed: the first proves that the widgets were rebuilt, the second that
    // the manager's lists agree with them.
    QCOMPARE(realLayouts(), expected);
    QCOMPARE(managerLayouts(), expected);
}

void tst_OutfitterCommands::rightClicked_data()
{
    QTest::addColumn<QString>("toolBar");
    // The current row before the command; -1 leaves nothing current, and the choice is then
    // expected at the end of the list.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("choice");
    // The number of clicks on the Right button. Rows that double-click do so once and ignore it.
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("rightEnabled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<bool>("expectedBlue");

    const QString file = QStringLiteral("File");
    const QString mineTitle = QStringLiteral("Mine");
    const QString alphaText = QStringLiteral("Alpha");
    const QString deltaText = QStringLiteral("Delta");

    QTest::newRow("separator with nothing current goes to the end")
        << file << -1 << SeparatorText << 1 << false << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,|,beta,|; Mine: delta") << 3 << false;
    QTest::newRow("separator goes after the current element")
        << file << 0 << SeparatorText << 1 << false << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,|,|,beta; Mine: delta") << 1 << false;
    // Each separator goes in after the one before it and becomes current, so the current row runs
    // 0, 1, 2, 3. Separators may repeat, unlike actions.
    QTest::newRow("separator pressed three times")
        << mineTitle << 0 << SeparatorText << 3 << false << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,|,beta; Mine: delta,|,|,|") << 3
        << false;
    // An action is on a toolbar once at most, so choosing it again moves it: Beta leaves row 2,
    // the list is alpha,| for a moment, and Beta goes in after alpha at row 1.
    QTest::newRow("action already present moves after the current element")
        << file << 0 << QStringLiteral("Beta") << 1 << false << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,beta,|; Mine: delta") << 1 << false;
    // the row after the current element is counted once the action is out of the list
    QTest::newRow("action already present before the current element")
        << file << 1 << alphaText << 1 << false << true
        << QStringLiteral("Edit: gamma,widget; File: |,alpha,beta; Mine: delta") << 1 << false;
    // Taking alpha out leaves |,beta, and with nothing current alpha is appended, which makes its
    // row 2 and not 3.
    QTest::newRow("action already present with nothing current goes to the end")
        << file << -1 << alphaText << 1 << false << true
        << QStringLiteral("Edit: gamma,widget; File: |,beta,alpha; Mine: delta") << 2 << false;
    QTest::newRow("action that is the current element stays")
        << file << 2 << QStringLiteral("Beta") << 1 << false << true << InitialLayouts << 2
        << false;
    // Contrast with the widget action in the next row: Delta is added to File and Mine keeps it,
    // whereas Widget disappears from Edit.
    QTest::newRow("ordinary action held elsewhere stays there too")
        << file << 0 << deltaText << 1 << false << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,delta,|,beta; Mine: delta") << 1
        << false;
    QTest::newRow("widget action held elsewhere is taken off its holder")
        << file << 2 << QStringLiteral("Widget") << 1 << false << true
        << QStringLiteral("Edit: gamma; File: alpha,|,beta,widget; Mine: delta") << 3 << true;
    QTest::newRow("double-click on an action")
        << file << 0 << deltaText << 1 << true << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,delta,|,beta; Mine: delta") << 1
        << false;
    QTest::newRow("double-click on the separator")
        << mineTitle << 0 << SeparatorText << 1 << true << true
        << QStringLiteral("Edit: gamma,widget; File: alpha,|,beta; Mine: delta,|") << 1 << false;
    // Main is a category heading and no action. Right is disabled for it, and the double-click
    // must leave both the layouts and the current row alone.
    QTest::newRow("double-click on a category changes nothing")
        << file << 1 << QStringLiteral("Main") << 1 << true << false << InitialLayouts << 1
        << false;
}

void tst_OutfitterCommands::rightClicked()
{
    QFETCH(QString, toolBar);
    QFETCH(int, row);
    QFETCH(QString, choice);
    QFETCH(int, presses);
    QFETCH(bool, doubleClick);
    QFETCH(bool, rightEnabled);
    QFETCH(QString, expected);
    QFETCH(int, expectedRow);
    QFETCH(bool, expectedBlue);

    QVERIFY(openDialog());
    chooseToolBar(toolBar);
    // A row of -1 clears the current item.
    currentToolBarList()->setCurrentRow(row);
    QTreeWidgetItem *item = treeItem(choice);
    QVERIFY(item);
    if (doubleClick) {
        // the press of the double-click chooses the item
        userDoubleClick(actionTree(), actionTree()->visualItemRect(item).center());
        QCOMPARE(actionTree()->currentItem(), item);
        QCOMPARE(rightButton()->isEnabled(), rightEnabled);
    } else {
        actionTree()->setCurrentItem(item);
        QCOMPARE(rightButton()->isEnabled(), rightEnabled);
        for (int press = 0; press < presses; ++press)
            QTest::mouseClick(rightButton(), Qt::LeftButton);
    }

    // As in leftClicked(), the rows and buttons are checked before workingLayouts() moves through
    // the toolbars.
    QCOMPARE(currentToolBarList()->currentRow(), expectedRow);
    QCOMPARE(isBlue(currentToolBarList()->currentItem()), expectedBlue);
    QVERIFY(leftButton()->isEnabled());
    QCOMPARE(upButton()->isEnabled(), expectedRow > 0);
    QCOMPARE(downButton()->isEnabled(), expectedRow < currentToolBarList()->count() - 1);
    QCOMPARE(workingLayouts(), expected);

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Includes the toolbar that lost the widget action: its recorded list has to shrink even
    // though its widget may still hold the action.
    QCOMPARE(managerLayouts(), expected);
    QCOMPARE(realLayouts(), expected);
}

void tst_OutfitterCommands::freedWidgetActionGoesAnywhere()
{
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("Edit"));
    currentToolBarList()->setCurrentRow(1);
    QVERIFY(isBlue(currentToolBarList()->currentItem()));
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QCOMPARE(currentLayout(), QStringLiteral("gamma"));
    // Taken off its toolbar, the action belongs to none, but the tree still offers it and still
    // marks it as a widget action.
    QVERIFY(isBlue(treeItem(QStringLiteral("Widget"))));

    chooseToolBar(QStringLiteral("Mine"));
    chooseTreeItem(QStringLiteral("Widget"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QCOMPARE(currentLayout(), QStringLiteral("delta,widget"));
    QVERIFY(isBlue(currentToolBarList()->currentItem()));
    QCOMPARE(
        workingLayouts(), QStringLiteral("Edit: gamma; File: alpha,|,beta; Mine: delta,widget"));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(realLayouts(), QStringLiteral("Edit: gamma; File: alpha,|,beta; Mine: delta,widget"));

    // a second move, from the toolbar the first one put it on
    chooseToolBar(QStringLiteral("File"));
    // Choosing a toolbar makes its first element current, so Widget goes in after alpha. It is
    // still the current item of the tree from the first move and need not be chosen again.
    QCOMPARE(currentToolBarList()->currentRow(), 0);
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    const QString moved = QStringLiteral("Edit: gamma; File: alpha,widget,|,beta; Mine: delta");
    QCOMPARE(workingLayouts(), moved);
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Mine must have lost the action in the manager's list, which proves that the dialog took the
    // applied toolbar, and not Edit, as its holder.
    QCOMPARE(managerLayouts(), moved);
    QCOMPARE(realLayouts(), moved);
}

void tst_OutfitterCommands::removeToolBar_data()
{
    QTest::addColumn<QString>("choice");
    // True where the buttons are disabled, for a default toolbar; the commands are then called by
    // slot name, and their own checks have to refuse.
    QTest::addColumn<bool>("directCall");
    QTest::addColumn<QStringList>("expectedTitles");
    QTest::addColumn<QString>("expectedCurrent");
    QTest::addColumn<bool>("mineRemoved");

    const QStringList all
        = { QStringLiteral("Edit"), QStringLiteral("File"), QStringLiteral("Mine") };
    // Removing the last entry makes the one before it current, here File. For the entry made with
    // New, which is first in the list, the next one takes over, here Edit.
    QTest::newRow("custom toolbar, the last in the list")
        << QStringLiteral("Mine") << false
        << QStringList({ QStringLiteral("Edit"), QStringLiteral("File") }) << QStringLiteral("File")
        << true;
    QTest::newRow("toolbar made with New")
        << NewName << false << all << QStringLiteral("Edit") << false;
    // An empty choice stands for a list without a current toolbar; Remove then has to do nothing.
    QTest::newRow("nothing current") << QString() << false << all << QString() << false;
    QTest::newRow("default toolbar by a direct call")
        << QStringLiteral("File") << true << all << QStringLiteral("File") << false;
}

void tst_OutfitterCommands::removeToolBar()
{
    QFETCH(QString, choice);
    QFETCH(bool, directCall);
    QFETCH(QStringList, expectedTitles);
    QFETCH(QString, expectedCurrent);
    QFETCH(bool, mineRemoved);

    const QString before = snapshot();
    QVERIFY(openDialog());
    // The new entry gets an action and a separator first, so that the row removes a toolbar with
    // contents that the manager has never seen.
    if (choice == NewName) {
        QTest::mouseClick(newButton(), Qt::LeftButton);
        QCOMPARE(typeName(toolBarList()->currentItem(), NewName), NewName);
        chooseTreeItem(QStringLiteral("Delta"));
        QTest::mouseClick(rightButton(), Qt::LeftButton);
        chooseTreeItem(SeparatorText);
        QTest::mouseClick(rightButton(), Qt::LeftButton);
        QCOMPARE(currentLayout(), QStringLiteral("delta,|"));
    } else if (choice.isEmpty()) {
        toolBarList()->setCurrentItem(nullptr);
    } else {
        chooseToolBar(choice);
    }
    // only a default toolbar can be neither removed nor renamed
    QCOMPARE(removeButton()->isEnabled(), !directCall);
    QCOMPARE(renameButton()->isEnabled(), !directCall);
    if (directCall) {
        QVERIFY(QMetaObject::invokeMethod(dialog, "renameClicked"));
        // Rename on a default toolbar must not open an editor, since typing into it would change
        // the title.
        QVERIFY(!editorOf(toolBarList()->currentItem()));
        QVERIFY(QMetaObject::invokeMethod(dialog, "removeClicked"));
    } else {
        QTest::mouseClick(removeButton(), Qt::LeftButton);
    }

    QCOMPARE(toolBarTitles(), expectedTitles);
    QListWidgetItem *current = toolBarList()->currentItem();
    QCOMPARE(current ? current->text() : QString(), expectedCurrent);
    const QString shown = expectedCurrent.isEmpty() ? QString()
        : expectedCurrent == QLatin1String("Edit")  ? QStringLiteral("gamma,widget")
                                                    : QStringLiteral("alpha,|,beta");
    QCOMPARE(currentLayout(), shown);
    // a removed custom toolbar stays in the manager until Apply
    QCOMPARE(snapshot(), before);

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(mine.isNull(), mineRemoved);
    QCOMPARE(toolBarsInWindow(), managedToolBars());
    if (mineRemoved) {
        QCOMPARE(realLayouts(), DefaultLayouts);
        // The removal must be carried out once only: a second Apply that still remembered Mine
        // would act on a deleted toolbar.
        const QString afterFirst = snapshot();
        QTest::mouseClick(applyButton(), Qt::LeftButton);
        QCOMPARE(snapshot(), afterFirst);
    } else {
        // Nothing differs from the manager in these rows, so Apply has to leave the toolbars and
        // even their separator objects in place instead of rebuilding them.
        QCOMPARE(snapshot(), before);
    }
}

void tst_OutfitterCommands::applyWithCodeRunningInside_data()
{
    // Where the application's code runs during Apply, and what it does there.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QString>("deed");
    // The test body compares these hook and deed texts literally, so a change of wording here has
    // to be made there as well.
    const QStringList hooks = { QStringLiteral("title changed"),
        QStringLiteral("separator destroyed"), QStringLiteral("custom toolbar destroyed") };
    // The two deeds aimed at the dialog must stay last, because the OK rows below pick them by
    // position.
    const QStringList deeds = { QStringLiteral("restores a state without custom toolbars"),
        QStringLiteral("deletes that toolbar"), QStringLiteral("deletes a default toolbar"),
        QStringLiteral("unregisters an action"), QStringLiteral("deletes an action"),
        QStringLiteral("hides the dialog"), QStringLiteral("deletes the dialog") };
    // Three hooks with seven deeds each give 21 rows for Apply; the loop for OK adds three times
    // two, 6 more.
    for (const QString &hook : hooks) {
        for (const QString &deed : deeds) {
            QTest::addRow("on %s, %s", qPrintable(hook), qPrintable(deed))
                << QStringLiteral("applyButton") << hook << deed;
        }
    }
    // OK applies, then closes a dialog that may be gone by then.
    for (const QString &hook : hooks) {
        for (const QString &deed : deeds.mid(deeds.size() - 2)) {
            QTest::addRow("OK, on %s, %s", qPrintable(hook), qPrintable(deed))
                << QStringLiteral("okButton") << hook << deed;
        }
    }
}

void tst_OutfitterCommands::applyWithCodeRunningInside()
{
    // Apply retitles, rebuilds, deletes and creates toolbars; a slot on any of it may change the
    // manager or the dialog under Apply's feet. Nothing freed is touched (AddressSanitizer), and
    // the manager stays sound.
    QFETCH(QString, button);
    QFETCH(QString, hook);
    QFETCH(QString, deed);
    QToolBar *spare = fullManager()->createToolBar(QStringLiteral("Spare"));
    // A null entry makes a separator. Spare gives Apply both a custom toolbar to delete and a
    // separator that is destroyed on the way.
    fullManager()->setToolBar(spare, { nullptr, gamma });
    QVERIFY(openDialog());
    // Mine renamed, Spare removed, File without alpha, and a new toolbar Road.
    chooseToolBar(QStringLiteral("Mine"));
    QTest::mouseClick(renameButton(), Qt::LeftButton);
    QCOMPARE(typeName(toolBarList()->currentItem(), QStringLiteral("Mine again")),
        QStringLiteral("Mine again"));
    chooseToolBar(QStringLiteral("Spare"));
    QTest::mouseClick(removeButton(), Qt::LeftButton);
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentRow(0);
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QTest::mouseClick(newButton(), Qt::LeftButton);
    QCOMPARE(
        typeName(toolBarList()->currentItem(), QStringLiteral("Road")), QStringLiteral("Road"));
    chooseTreeItem(QStringLiteral("Delta"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);

    // Lets only the first signal act. The deeds themselves delete and rebuild toolbars, which
    // emits the same signals again and would otherwise re-enter act.
    bool fired = false;
    // Takes the toolbar the signal came from, or null if that toolbar is itself gone. "Deletes
    // that toolbar" then falls back to Edit, and "deletes a default toolbar" picks File when the
    // signal came from Edit, so it differs from the toolbar Apply is working on.
    const auto act = [this, deed, &fired](QToolBar *toolBar) {
        if (fired)
            return;
        // Set before the deed, since the deed can emit further signals before it returns.
        fired = true;
        if (deed == QLatin1String("restores a state without custom toolbars"))
            manager->restoreState(QByteArray::fromHex("000000ff00000000fe00000000fd00000000"), 0);
        else if (deed == QLatin1String("deletes that toolbar"))
            delete (toolBar ? toolBar : editBar);
        else if (deed == QLatin1String("deletes a default toolbar"))
            delete (toolBar == editBar ? static_cast<QToolBar *>(fileBar) : editBar);
        else if (deed == QLatin1String("unregisters an action"))
            manager->removeAction(gamma);
        else if (deed == QLatin1String("deletes an action"))
            delete gamma;
        else if (deed == QLatin1String("hides the dialog"))
            dialog->hide();
        else if (deed == QLatin1String("deletes the dialog"))
            delete dialog.data();
    };
    // The hooks go with it, whatever way this test ends.
    std::unique_ptr<QObject> hooks(new QObject);
    // Guarded pointers, because a deed may delete some of these toolbars while the connected
    // lambdas still refer to them.
    QList<QPointer<QToolBar>> toolBars;
    for (QToolBar *toolBar : manager->toolBars())
        toolBars.append(toolBar);
    for (const QPointer<QToolBar> &toolBar : std::as_const(toolBars)) {
        if (hook == QLatin1String("title changed")) {
            // Renaming Mine to "Mine again" is what sets this off during Apply. The connections
            // use hooks as their context object, so deleting hooks cuts them all.
            connect(toolBar, &QWidget::windowTitleChanged, hooks.get(),
                [act, toolBar]() { act(toolBar.data()); });
        } else if (hook == QLatin1String("separator destroyed")) {
            for (QAction *action : toolBar->actions()) {
                if (action->isSeparator()) {
                    // Held as a QObject and cast only when the signal arrives. A separator can be
                    // destroyed along with its toolbar, at a point where the object is no longer a
                    // QToolBar; the cast then gives null and not a half-destroyed toolbar.
                    QPointer<QObject> holder(toolBar.data());
                    connect(action, &QObject::destroyed, hooks.get(),
                        [act, holder]() { act(qobject_cast<QToolBar *>(holder.data())); });
                }
            }
        } else if (!fullManager()->isDefaultToolBar(toolBar)) {
            // Limited to custom toolbars, the ones Apply may delete. The signal comes from the
            // destructor, so act gets null and not the toolbar.
            connect(toolBar, &QObject::destroyed, hooks.get(), [act]() { act(nullptr); });
        }
    }

    // Unregistered or deleted actions leave warnings in the states restored below.
    static QtMessageHandler previous = nullptr;
    // The handler must convert to a plain function pointer, so the lambda captures nothing and the
    // former handler is kept in a static. Only the manager's own warnings are dropped, before they
    // reach QTest, where init() made every warning a failure; all others are passed on.
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type != QtWarningMsg || !message.startsWith(QLatin1String("QtToolBarManager::")))
                previous(type, context, message);
        });
    // Puts the former handler back however the test ends, including the early return of a failed
    // QVERIFY. The address is only a non-null token, because unique_ptr does not call its deleter
    // for null.
    const std::unique_ptr<void, void (*)(void *)> restoreHandler(
        &previous, [](void *) { qInstallMessageHandler(previous); });
    QTest::mouseClick(
        button == QLatin1String("okButton") ? okButton() : applyButton(), Qt::LeftButton);
    // Without this a row could pass although its hook never ran during Apply.
    QVERIFY(fired);
    // The hooks go before the checks, so that toolbars deleted from here on, also in cleanup(), no
    // longer run code of this test.
    hooks.reset();
    // Carries out pending deleteLater() calls now, so that the invariants are checked against the
    // final state and a use of a freed object shows up within this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList violations = toolBarManagerInvariantViolations(fullManager());
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));

    // Both go on working.
    if (dialog && dialog->isVisible()) {
        QTest::mouseClick(applyButton(), Qt::LeftButton);
        QTest::mouseClick(defaultButton(), Qt::LeftButton);
        QTest::mouseClick(okButton(), Qt::LeftButton);
    }
    // Saving, restoring and saving again must give identical bytes, which shows that the manager
    // can read back its own state after the interruption.
    const QByteArray state = manager->saveState(0);
    QVERIFY(manager->restoreState(state, 0));
    QCOMPARE(manager->saveState(0), state);
    QVERIFY2(toolBarManagerInvariantViolations(fullManager()).isEmpty(), "after a round trip");
}

void tst_OutfitterCommands::applyTwiceCreatesNothingMore()
{
    QVERIFY(openDialog());
    QTest::mouseClick(newButton(), Qt::LeftButton);
    QCOMPARE(
        typeName(toolBarList()->currentItem(), QStringLiteral("Fresh")), QStringLiteral("Fresh"));
    chooseTreeItem(QStringLiteral("Delta"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    chooseTreeItem(SeparatorText);
    QTest::mouseClick(rightButton(), Qt::LeftButton);

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Fresh gets number 2 because Mine holds 1. The separator added after Delta is part of the
    // comparison, so that the snapshots below cover a separator Apply itself created.
    QCOMPARE(namedLayouts(),
        QStringLiteral("Edit [editBar]: gamma,widget; File [fileBar]: alpha,|,beta; "
                       "Fresh [_Custom_Toolbar_2]: delta,|; "
                       "Mine [_Custom_Toolbar_1]: delta"));
    QCOMPARE(toolBarsInWindow(), managedToolBars());
    const QString afterFirst = snapshot();
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // The entry has to remember the toolbar created for it; otherwise the second Apply would
    // create another Fresh or rebuild this one.
    QCOMPARE(snapshot(), afterFirst);

    // the toolbar Apply created is now an ordinary custom toolbar of the working copy
    currentToolBarList()->setCurrentRow(0);
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(realLayouts(),
        QStringLiteral("Edit: gamma,widget; File: alpha,|,beta; Fresh: |; Mine: delta"));
    // Edit, File, Mine and Fresh: changing Fresh after Apply updates the existing toolbar and adds
    // none.
    QCOMPARE(manager->toolBars().size(), 4);
}

void tst_OutfitterCommands::commitEdits_data()
{
    QTest::addColumn<bool>("ok");

    QTest::newRow("apply") << false;
    QTest::newRow("ok") << true;
}

void tst_OutfitterCommands::commitEdits()
{
    QFETCH(bool, ok);

    QVERIFY(openDialog());
    QCOMPARE(makeEdits(), EditedLayouts);
    QTest::mouseClick(ok ? okButton() : applyButton(), Qt::LeftButton);

    // The only difference between the two buttons is that OK also closes the dialog, with the
    // result Accepted.
    QCOMPARE(dialog->isVisible(), !ok);
    if (ok)
        QCOMPARE(dialog->result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(mine.isNull());
    QCOMPARE(realLayouts(), EditedLayouts);
    QCOMPARE(managerLayouts(), EditedLayouts);
    QCOMPARE(toolBarsInWindow(), managedToolBars());
    if (ok)
        QVERIFY(openDialog());
    // Apply leaves the renamed item where New put it; the next show sorts again
    QStringList titles = toolBarTitles();
    QCOMPARE(titles.first(), ok ? QStringLiteral("Edit") : QStringLiteral("Road"));
    titles.sort();
    QCOMPARE(titles,
        QStringList({ QStringLiteral("Edit"), QStringLiteral("File"), QStringLiteral("Road") }));
    // After Apply this reads the working copy still open; after OK it reads a copy loaded again
    // from the manager. Both must show the same edits.
    QCOMPARE(workingLayouts(), EditedLayouts);
}

void tst_OutfitterCommands::managerUnchanged_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("restoreAll");
    QTest::addColumn<QString>("close");

    // Apply belongs among the cases without effect only because nothing was edited; it must not
    // replace a single separator.
    QTest::newRow("apply without edits") << false << false << QStringLiteral("apply");
    QTest::newRow("cancel after edits") << true << false << QStringLiteral("cancel");
    QTest::newRow("hiding after edits") << true << false << QStringLiteral("hide");
    QTest::newRow("restore all, then cancel") << false << true << QStringLiteral("cancel");
    QTest::newRow("edits and restore all, then hiding") << true << true << QStringLiteral("hide");
}

void tst_OutfitterCommands::managerUnchanged()
{
    QFETCH(bool, edit);
    QFETCH(bool, restoreAll);
    QFETCH(QString, close);

    // Taken before the dialog opens, so that opening and loading the working copy are covered by
    // the comparison too.
    const QString before = snapshot();
    QVERIFY(openDialog());
    if (edit)
        QCOMPARE(makeEdits(), EditedLayouts);
    if (restoreAll) {
        QTest::mouseClick(defaultButton(), Qt::LeftButton);
        // Restore All changes the working copy only. Mine disappears from the list here but must
        // still exist in the manager after Cancel or hiding.
        QCOMPARE(workingLayouts(), DefaultLayouts);
    }
    if (close == QLatin1String("apply")) {
        QTest::mouseClick(applyButton(), Qt::LeftButton);
    } else if (close == QLatin1String("cancel")) {
        QTest::mouseClick(cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), static_cast<int>(QDialog::Rejected));
    } else {
        dialog->hide();
    }
    QCOMPARE(snapshot(), before);
    QVERIFY(mine);

    // the next show loads what the manager has, not the dropped edits
    QVERIFY(openDialog());
    QCOMPARE(toolBarTitles(),
        QStringList({ QStringLiteral("Edit"), QStringLiteral("File"), QStringLiteral("Mine") }));
    QCOMPARE(workingLayouts(), InitialLayouts);
}

void tst_OutfitterCommands::restoreAll_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("widgetOnCustom");
    // Applies the edits before Restore All, so that the manager itself has the widget action on
    // Mine and a new toolbar that exists for real, instead of these being in the working copy
    // alone.
    QTest::addColumn<bool>("applyFirst");
    QTest::addColumn<QString>("expectedCurrent");

    // removing the current toolbar makes the one before it current, or the first one
    QTest::newRow("custom toolbar current")
        << QStringLiteral("Mine") << false << false << QStringLiteral("File");
    QTest::newRow("new toolbar current") << NewName << false << false << QStringLiteral("Edit");
    QTest::newRow("edited default toolbar current")
        << QStringLiteral("File") << false << false << QStringLiteral("File");
    QTest::newRow("widget action put on a custom toolbar")
        << QStringLiteral("Mine") << true << false << QStringLiteral("File");
    QTest::newRow("widget action applied to a custom toolbar")
        << QStringLiteral("Edit") << true << true << QStringLiteral("Edit");
}

void tst_OutfitterCommands::restoreAll()
{
    QFETCH(QString, current);
    QFETCH(bool, widgetOnCustom);
    QFETCH(bool, applyFirst);
    QFETCH(QString, expectedCurrent);

    QVERIFY(openDialog());
    // Edits a default toolbar and adds a custom one in every row, so that Restore All has both
    // something to put back and something to remove.
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentRow(0);
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QTest::mouseClick(newButton(), Qt::LeftButton);
    QCOMPARE(typeName(toolBarList()->currentItem(), NewName), NewName);
    if (widgetOnCustom) {
        chooseToolBar(QStringLiteral("Mine"));
        chooseTreeItem(QStringLiteral("Widget"));
        QTest::mouseClick(rightButton(), Qt::LeftButton);
        QCOMPARE(workingLayouts(),
            QStringLiteral("Custom Toolbar: ; Edit: gamma; File: |,beta; Mine: delta,widget"));
    }
    // Follows the toolbar that the first Apply creates; the last Apply has to delete it, just like
    // Mine, since Restore All removed every custom entry.
    QPointer<QToolBar> created;
    if (applyFirst) {
        const auto before = manager->toolBars();
        QTest::mouseClick(applyButton(), Qt::LeftButton);
        QCOMPARE(managerLayouts(),
            QStringLiteral("Custom Toolbar: ; Edit: gamma; File: |,beta; Mine: delta,widget"));
        const auto after = manager->toolBars();
        for (QToolBar *toolBar : after) {
            if (!before.contains(toolBar))
                created = toolBar;
        }
        QVERIFY(created);
    }
    chooseToolBar(current);

    QTest::mouseClick(defaultButton(), Qt::LeftButton);
    QCOMPARE(toolBarTitles(), QStringList({ QStringLiteral("Edit"), QStringLiteral("File") }));
    QVERIFY(toolBarList()->currentItem());
    QCOMPARE(toolBarList()->currentItem()->text(), expectedCurrent);
    QCOMPARE(currentLayout(),
        expectedCurrent == QLatin1String("Edit") ? QStringLiteral("gamma,widget")
                                                 : QStringLiteral("alpha,|,beta"));
    QCOMPARE(workingLayouts(), DefaultLayouts);
    // Widget must be back at row 1 of Edit, and still marked blue, wherever it had been moved.
    chooseToolBar(QStringLiteral("Edit"));
    QVERIFY(isBlue(currentToolBarList()->item(1)));

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QVERIFY(mine.isNull());
    if (applyFirst)
        QVERIFY(created.isNull());
    QCOMPARE(realLayouts(), DefaultLayouts);
    QCOMPARE(managerLayouts(), DefaultLayouts);
    QCOMPARE(toolBarsInWindow(), managedToolBars());
}

// A default toolbar registered while the dialog is shown has no entry in the working copy.
void tst_OutfitterCommands::restoreAllSkipsLateDefaultToolBar()
{
    // The dialog has to be open before Late is registered, because showing it is what loads the
    // working copy.
    QVERIFY(openDialog());
    auto *late = new QToolBar(QStringLiteral("Late"), mainWindow);
    late->setObjectName(QStringLiteral("lateBar"));
    late->addAction(gamma);
    mainWindow->addToolBar(late);
    manager->addToolBar(late, QStringLiteral("Tools"));

    QTest::mouseClick(defaultButton(), Qt::LeftButton);
    QCOMPARE(toolBarTitles(), QStringList({ QStringLiteral("Edit"), QStringLiteral("File") }));
    QCOMPARE(workingLayouts(), DefaultLayouts);
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Late keeps its action because Apply has no entry for it. Its title sorts after File, which
    // is why it can simply be appended to the expected text.
    QCOMPARE(realLayouts(), DefaultLayouts + QStringLiteral("; Late: gamma"));
    QVERIFY(mine.isNull());
}

// Without a main window the manager creates no toolbar, so New is disabled and says why; an
// entry made all the same stays a list item that no later Apply creates, and removing it leaves
// nothing behind.
void tst_OutfitterCommands::applyWithoutMainWindow()
{
    manager->setMainWindow(nullptr);
    QVERIFY(openDialog());
    QVERIFY(!newButton()->isEnabled());
    QCOMPARE(
        newButton()->toolTip(), QStringLiteral("New toolbars need the application's main window."));
    // The button is disabled, so the command is called directly on the dialog's private object.
    OutfitterPrivate::get(dialog)->newClicked();
    QCOMPARE(
        typeName(toolBarList()->currentItem(), QStringLiteral("Orphan")), QStringLiteral("Orphan"));
    chooseTreeItem(QStringLiteral("Delta"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    // Includes the toolbars found in the window, so a toolbar created for Orphan would show up
    // even if the manager did not list it.
    const QString before = snapshot();

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(snapshot(), before);
    QCOMPARE(toolBarTitles(),
        QStringList({ QStringLiteral("Orphan"), QStringLiteral("Edit"), QStringLiteral("File"),
            QStringLiteral("Mine") }));
    QCOMPARE(currentLayout(), QStringLiteral("delta"));

    manager->setMainWindow(mainWindow);
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(snapshot(), before);

    chooseToolBar(QStringLiteral("Orphan"));
    QTest::mouseClick(removeButton(), Qt::LeftButton);
    QCOMPARE(toolBarTitles(),
        QStringList({ QStringLiteral("Edit"), QStringLiteral("File"), QStringLiteral("Mine") }));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(snapshot(), before);
}

void tst_OutfitterCommands::commandsWithoutManager_data()
{
    QTest::addColumn<bool>("neverGiven");

    QTest::newRow("never given a manager") << true;
    QTest::newRow("manager taken away while shown") << false;
}

void tst_OutfitterCommands::commandsWithoutManager()
{
    QFETCH(bool, neverGiven);

    const QString before = snapshot();
    // Owns the dialog that was never given a manager; target only borrows it, or points to the
    // fixture's dialog.
    std::unique_ptr<Outfitter> fresh;
    Outfitter *target = dialog;
    if (neverGiven) {
        fresh.reset(new Outfitter);
        target = fresh.get();
    }
    QVERIFY(showWindow(target));
    if (!neverGiven)
        target->setToolBarManager(nullptr);

    // New, Restore All and Apply come a second time at the end, so that they also run after a
    // first Apply without a manager.
    for (const char *name : { "newButton", "renameButton", "removeButton", "rightButton",
             "leftButton", "upButton", "downButton", "defaultButton", "applyButton", "newButton",
             "defaultButton", "applyButton" }) {
        // The fixture's accessors belong to its own dialog, so the buttons of target are found by
        // object name.
        auto *button = target->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(
        target->findChild<QTreeWidget *>(QStringLiteral("actionTree"))->topLevelItemCount(), 0);
    QCOMPARE(snapshot(), before);
    QTest::mouseClick(
        target->findChild<QAbstractButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    // OK has to close the dialog even though there is nothing to apply to.
    QVERIFY(!target->isVisible());
    QCOMPARE(snapshot(), before);
}

// Register, restore a state, customize, save, and bring the saved state into a new manager of
// the same main window.
void tst_OutfitterCommands::customizationRoad()
{
    // A state written by hand. The record for fileBar lists three entries in a new order, with a
    // null string for the separator; the second part describes a custom toolbar by object name,
    // title and its single action.
    QByteArray state;
    {
        QDataStream out(&state, QIODevice::WriteOnly);
        out << qint32(0xff) << qint32(1) << quint8(0xfe) << qint32(1);
        out << QStringLiteral("fileBar") << qint32(3) << QStringLiteral("beta") << QString()
            << QStringLiteral("alpha");
        out << quint8(0xfd) << qint32(1);
        out << QStringLiteral("_Custom_Toolbar_7") << QStringLiteral("Saved") << qint32(1)
            << QStringLiteral("gamma");
    }
    QVERIFY(manager->restoreState(state, 1));
    // The state does not mention Mine, so restoring it deletes that toolbar. Edit is not mentioned
    // either, but as a default toolbar it keeps its registered list.
    QVERIFY(mine.isNull());
    QCOMPARE(namedLayouts(),
        QStringLiteral("Edit [editBar]: gamma,widget; File [fileBar]: beta,|,alpha; "
                       "Saved [_Custom_Toolbar_7]: gamma"));

    QVERIFY(openDialog());
    QCOMPARE(
        workingLayouts(), QStringLiteral("Edit: gamma,widget; File: beta,|,alpha; Saved: gamma"));
    chooseToolBar(QStringLiteral("Saved"));
    QTest::mouseClick(renameButton(), Qt::LeftButton);
    QCOMPARE(
        typeName(toolBarList()->currentItem(), QStringLiteral("Kept")), QStringLiteral("Kept"));
    QTest::mouseClick(newButton(), Qt::LeftButton);
    QCOMPARE(
        typeName(toolBarList()->currentItem(), QStringLiteral("Road")), QStringLiteral("Road"));
    for (const QString &choice :
        { QStringLiteral("Delta"), SeparatorText, QStringLiteral("Widget") }) {
        chooseTreeItem(choice);
        QTest::mouseClick(rightButton(), Qt::LeftButton);
    }
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentRow(0);
    // Row 0 is beta, so Down turns beta,|,alpha into |,beta,alpha.
    QTest::mouseClick(downButton(), Qt::LeftButton);
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Cancel after Apply only closes the dialog; what was applied stays.
    QTest::mouseClick(cancelButton(), Qt::LeftButton);

    // Renaming Saved to Kept leaves its object name alone. Road gets number 1, which became free
    // when the restored state removed Mine.
    const QString customized = QStringLiteral(
        "Edit [editBar]: gamma; File [fileBar]: |,beta,alpha; "
        "Kept [_Custom_Toolbar_7]: gamma; Road [_Custom_Toolbar_1]: delta,|,widget");
    QCOMPARE(namedLayouts(), customized);
    QCOMPARE(toolBarsInWindow(), managedToolBars());
    const QByteArray saved = manager->saveState(1);

    // the application shuts down: default toolbars back to their registered lists, custom
    // toolbars gone
    dialog->setToolBarManager(nullptr);
    // Copied before the manager is deleted, since the custom toolbars can be found through it only
    // while it exists. They outlive the manager and are deleted by hand below.
    const auto toolBars = manager->toolBars();
    manager->removeToolBar(fileBar);
    manager->removeToolBar(editBar);
    delete manager;
    manager = nullptr;
    for (QToolBar *toolBar : toolBars) {
        if (toolBar != fileBar && toolBar != editBar)
            delete toolBar;
    }
    // Only File and Edit may be left, so that the toolbars found later must come from the restored
    // state.
    QCOMPARE(mainWindow->findChildren<QToolBar *>().size(), 2);

    manager = new QtToolBarManager;
    manager->setMainWindow(mainWindow);
    manager->addToolBar(fileBar, QStringLiteral("Main"));
    manager->addToolBar(editBar, QStringLiteral("Tools"));
    // Delta is on no default toolbar, so registering the toolbars does not make it known; the
    // saved state could not put it back on Road without this.
    manager->addAction(delta, QStringLiteral("More"));
    // The new manager takes the lists as its defaults from the toolbars, so they must be back in
    // their registered form, not in the customized one.
    QCOMPARE(namedLayouts(),
        QStringLiteral("Edit [editBar]: gamma,widget; File [fileBar]: alpha,|,beta"));
    QVERIFY(manager->restoreState(saved, 1));
    QCOMPARE(namedLayouts(), customized);
    QCOMPARE(toolBarsInWindow(), managedToolBars());

    // The dialog was detached before the old manager was deleted, and now has to load everything
    // from the new one.
    dialog->setToolBarManager(manager);
    QVERIFY(openDialog());
    QCOMPARE(workingLayouts(),
        QStringLiteral("Edit: gamma; File: |,beta,alpha; Kept: gamma; Road: delta,|,widget"));
}

// Supplies the main function with the QApplication that the widgets need, and runs every private
// slot of the class as a test.
QTEST_MAIN(tst_OutfitterCommands)
#include "tst_outfittercommands.moc"
