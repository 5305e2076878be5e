// The dialog's opt-in behaviour driven as a user drives it: typing into the action filter, the
// keys of the three views, the mnemonics, and the names and tips that assistive tools read.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAccessible>
#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Expected text of the separator item, both in the action tree and as a row of the current
// toolbar's list; the tests compare it literally in both views.
const QString SeparatorText = QStringLiteral("< S E P A R A T O R >");

// A list of texts written as "first|second|third".
QStringList texts(const char *joined)
{
    // Skipping empty parts makes texts("") an empty list rather than a list holding one empty
    // string. "Cut|Copy" gives two entries.
    return QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Overload for texts held in QString variables, such as SeparatorText; a braced list selects it.
QStringList texts(std::initializer_list<QString> list)
{
    return QStringList(list);
}

// The next widget in the focus chain that Tab can reach.
QWidget *nextFocusable(QWidget *widget)
{
    // The focus chain is a ring, so the walk ends at the widget itself when no other widget
    // accepts Tab, and that widget is then returned.
    QWidget *next = widget->nextInFocusChain();
    // Just the focus policy is tested, not whether a widget is visible or enabled, so a hidden
    // widget with a Tab policy would also count as a stop.
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Types the text a character a key, as a keyboard or an input method delivers it: also combining
// marks and letters beyond Latin-1, which QTest::keyClicks cannot send.
void typeText(QWidget *widget, const QString &text)
{
    // One press and release go out for each UTF-16 unit, so "cafe" followed by U+0301 arrives as
    // five key strokes and the field's text changes five times.
    for (const QChar c : text) {
        // The event carries its character as text and no known key code, so the receiver has to
        // take the text. sendEvent() delivers at once and does not take ownership, which is why
        // the events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// Asks the accessibility interface, as an assistive tool does. Its answer can come from a widget's
// text or label and so may differ from the plain accessibleName() property. A widget without an
// interface yields a readable marker, so a comparison fails with a message instead of
// dereferencing null.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

} // namespace

// Qt Test runs the private slots one by one, with init() before and cleanup() after each test
// function and each of its data rows, so every run starts from a fresh window, manager and dialog.
// A slot ending in _data supplies the rows for the slot of the same name. QObject must stay the
// first base class, as moc requires.
class tst_OutfitterOptions : public QObject, private DialogFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void optionsApi();
    void optionsLeaveWorkingCopy();
    void filterField();
    void filterTyping_data();
    void filterTyping();
    void filterCanonicalText_data();
    void filterCanonicalText();
    void filterKeys();
    void filterClearedWhenDropped();
    void findKeyReachesTheFilter_data();
    void findKeyReachesTheFilter();
    void escapeInTheFilter();
    void mnemonicReachesTheFilter();
    void filterWhenAnActionIsDestroyed_data();
    void filterWhenAnActionIsDestroyed();
    void keysInCurrentList_data();
    void keysInCurrentList();
    void keysInTree_data();
    void keysInTree();
    void keysInToolBarList();
    void keysNeedTheOption();
    void mnemonics();
    void accessibleLabels();
    void accessibleItemTips();
    void sharpIcons_data();
    void sharpIcons();

private:
    // These three helpers read the state back from the dialog's views and its private data; the
    // tests compare their results before and after an input.
    QStringList visibleActions() const;
    QStringList currentLayout() const;
    QString snapshot() const;

    // The three pointers are set by init() for the run at hand and must not be used beyond
    // cleanup().
    QToolBar *fileBar = nullptr;
    QToolBar *mine = nullptr;
    OutfitterPrivate *d = nullptr;
};

// Categories Edit [Cut, Copy, &Paste], File [New, Open, Save As] and View [Zoom In, Zoom Out];
// the default toolbar File [New, Open] and the custom toolbar Mine [Cut, Copy].
void tst_OutfitterOptions::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Any warning Qt prints fails the running test. The filter lasts for one test function, so it
    // has to be installed again here each time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    makeMainWindow();
    makeManager();
    QHash<QString, QAction *> actions;
    // Creates an action owned by the main window, registers it under the category and keeps it by
    // object name for the toolbar set up below.
    const auto add = [&](const QString &text, const QString &category) {
        auto *action = new QAction(text, mainWindow);
        // The object name is the text without ampersands and spaces: "&Paste" becomes "Paste" and
        // "Zoom In" becomes "ZoomIn". Tests find and destroy actions by this name, and snapshot()
        // prints it.
        action->setObjectName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(' ')));
        actions.insert(action->objectName(), action);
        manager->addAction(action, category);
        return action;
    };
    // Cut gets a status tip, Copy a tool tip and Paste neither: the three cases that
    // accessibleItemTips() tells apart.
    add(QStringLiteral("Cut"), QStringLiteral("Edit"))->setStatusTip(QStringLiteral("Cuts it"));
    add(QStringLiteral("Copy"), QStringLiteral("Edit"))->setToolTip(QStringLiteral("Copies it"));
    add(QStringLiteral("&Paste"), QStringLiteral("Edit"));
    fileBar = addToolBar("fileBar", QStringLiteral("File"), {});
    fileBar->addAction(add(QStringLiteral("New"), QStringLiteral("File")));
    fileBar->addAction(add(QStringLiteral("Open"), QStringLiteral("File")));
    add(QStringLiteral("Save As"), QStringLiteral("File"));
    add(QStringLiteral("Zoom In"), QStringLiteral("View"));
    add(QStringLiteral("Zoom Out"), QStringLiteral("View"));
    // The bar already holds New and Open when the manager receives it.
    manager->addToolBar(fileBar, QStringLiteral("File"));
    mine = fullManager()->createToolBar(QStringLiteral("Mine"));
    fullManager()->setToolBar(
        mine, { actions.value(QStringLiteral("Cut")), actions.value(QStringLiteral("Copy")) });

    // The dialog comes last, when the manager already knows its actions and both toolbars.
    makeDialog();
    d = OutfitterPrivate::get(dialog);
}

void tst_OutfitterOptions::cleanup()
{
    // The private pointer belongs to the dialog that goes away here, so it is reset rather than
    // carried into the next run.
    destroy();
    d = nullptr;
}

QStringList tst_OutfitterOptions::visibleActions() const
{
    // Collects the shown actions in tree order. The separator is a top-level item and contributes
    // no name, so an empty result can still mean that the separator is on view.
    QStringList shown;
    for (int i = 0; i < actionTree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = actionTree()->topLevelItem(i);
        // Hiding a category does not set the hidden flag of its children, so both levels must be
        // tested. A collapsed category still counts as shown.
        if (category->isHidden())
            continue;
        for (int j = 0; j < category->childCount(); ++j) {
            if (!category->child(j)->isHidden())
                shown.append(category->child(j)->text(0));
        }
    }
    return shown;
}

QStringList tst_OutfitterOptions::currentLayout() const
{
    // Gives the rows from top to bottom, separators included, as texts; a list without rows gives
    // an empty result.
    QStringList texts;
    for (int i = 0; i < currentToolBarList()->count(); ++i)
        texts.append(currentToolBarList()->item(i)->text());
    return texts;
}

// The working copy as the dialog shows it: every toolbar's list and the current items.
QString tst_OutfitterOptions::snapshot() const
{
    // Builds one comparable string, with parts such as "File: New,Open" for the toolbars, followed
    // by the current tree item, the current toolbar and the current row.
    QStringList parts;
    for (auto it = d->entryToActions.cbegin(); it != d->entryToActions.cend(); ++it) {
        QStringList names;
        // A null action in a toolbar's list stands for a separator and is written as "|".
        for (QAction *action : it.value())
            names.append(action ? action->objectName() : QStringLiteral("|"));
        parts.append(it.key()->name() + QStringLiteral(": ") + names.join(QLatin1Char(',')));
    }
    // Sorting frees the string from the iteration order of the container. It has to happen before
    // the current items are appended, so that those stay at the end.
    parts.sort();
    QTreeWidgetItem *current = actionTree()->currentItem();
    parts.append(QStringLiteral("tree: ") + (current ? current->text(0) : QString()));
    QListWidgetItem *toolBar = toolBarList()->currentItem();
    parts.append(QStringLiteral("toolbar: ") + (toolBar ? toolBar->text() : QString()));
    // The row is -1 when the list has no current item, which makes a lost selection visible in the
    // comparison.
    parts.append(QStringLiteral("row: %1").arg(currentToolBarList()->currentRow()));
    return parts.join(QStringLiteral("; "));
}

void tst_OutfitterOptions::optionsApi()
{
    // All options are off until somebody sets them.
    QCOMPARE(dialog->options(), Outfitter::Options());
    for (Outfitter::Option option : { Outfitter::DragAndDrop, Outfitter::ActionFilter,
             Outfitter::KeyboardNavigation, Outfitter::AccessibleLabels })
        QVERIFY(!dialog->testOption(option));

    // The second argument defaults to on.
    dialog->setOption(Outfitter::ActionFilter);
    QVERIFY(dialog->testOption(Outfitter::ActionFilter));
    QCOMPARE(dialog->options(), Outfitter::Options(Outfitter::ActionFilter));
    // setOption() touches one flag and leaves the others: after this line both are set, and after
    // the next just AccessibleLabels remains.
    dialog->setOption(Outfitter::AccessibleLabels, true);
    dialog->setOption(Outfitter::ActionFilter, false);
    QCOMPARE(dialog->options(), Outfitter::Options(Outfitter::AccessibleLabels));

    // setOptions() replaces the whole set, so AccessibleLabels, which is not in the new value,
    // goes off.
    dialog->setOptions(Outfitter::KeyboardNavigation | Outfitter::ActionFilter);
    QCOMPARE(dialog->options(), Outfitter::KeyboardNavigation | Outfitter::ActionFilter);
    QVERIFY(!dialog->testOption(Outfitter::AccessibleLabels));
    // The field exists as soon as the option is set, although the dialog has not been shown yet.
    QVERIFY(dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter")));

    // A value that names no option is ignored.
    dialog->setOptions(Outfitter::Options(0x4000) | Outfitter::ActionFilter);
    QCOMPARE(dialog->options(), Outfitter::Options(Outfitter::ActionFilter));
    dialog->setOption(static_cast<Outfitter::Option>(0x8000));
    QCOMPARE(dialog->options(), Outfitter::Options(Outfitter::ActionFilter));

    // The field has to be gone from the dialog's children by the time setOptions() returns, since
    // no event loop runs before the check.
    dialog->setOptions(Outfitter::Options());
    QCOMPARE(dialog->options(), Outfitter::Options());
    QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter")));
}

// Options come and go while the dialog is shown; the edits stay.
void tst_OutfitterOptions::optionsLeaveWorkingCopy()
{
    QVERIFY(showWindow(dialog));
    chooseToolBar(QStringLiteral("Mine"));
    // Row 1 is Copy. The left button takes it off Mine, so the dialog now differs from the
    // manager, and a reload during an option change would bring Copy back and show up in the
    // snapshot.
    currentToolBarList()->setCurrentRow(1);
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    actionTree()->setCurrentItem(treeItem(QStringLiteral("Zoom In")));
    // The reference is taken after the edit and after all the current items are chosen, because
    // each of them is part of what must survive.
    const QString before = snapshot();
    QVERIFY2(before.contains(QStringLiteral("Mine: Cut")), qPrintable(before));

    const Outfitter::Options all = Outfitter::DragAndDrop | Outfitter::ActionFilter
        | Outfitter::KeyboardNavigation | Outfitter::AccessibleLabels;
    dialog->setOptions(all);
    QCOMPARE(snapshot(), before);
    dialog->setOptions(Outfitter::Options());
    QCOMPARE(snapshot(), before);
    // The options are now added one at a time and stay on, so each step is checked on top of the
    // ones before it.
    for (Outfitter::Option option :
        { Outfitter::ActionFilter, Outfitter::KeyboardNavigation, Outfitter::AccessibleLabels }) {
        dialog->setOption(option);
        QCOMPARE(snapshot(), before);
    }
}

void tst_OutfitterOptions::filterField()
{
    QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter")));
    QVERIFY(showWindow(dialog));
    // The field is added to a dialog that is already on screen, so its place is settled by a later
    // layout pass; that is why the first geometry check retries.
    dialog->setOption(Outfitter::ActionFilter);
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    QVERIFY(field);
    QCOMPARE(field->placeholderText(), QStringLiteral("Filter actions"));
    QVERIFY(field->isClearButtonEnabled());
    QVERIFY(field->isVisible());
    // Above the tree in the left column, and right before it in the tab chain.
    QTRY_VERIFY(field->geometry().bottom() < actionTree()->geometry().top());
    QCOMPARE(field->geometry().left(), actionTree()->geometry().left());
    QVERIFY(field->geometry().right() < toolBarList()->geometry().left());
    // Together these three checks fix the order Cancel, field, tree, New button. The chain is a
    // ring, so following Cancel leads back round to the field as the first stop.
    QCOMPARE(nextFocusable(field), static_cast<QWidget *>(actionTree()));
    QCOMPARE(nextFocusable(actionTree()), static_cast<QWidget *>(newButton()));
    QCOMPARE(nextFocusable(cancelButton()), static_cast<QWidget *>(field));

    // Off again: the tree has its cell of the grid back.
    dialog->setOption(Outfitter::ActionFilter, false);
    QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter")));
    // These start values cannot pass for the expected position, so a call that fills nothing in
    // would fail the comparison.
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    const int index = d->ui.gridLayout->indexOf(actionTree());
    // indexOf() gives -1 for a widget that is not in the layout, and there would be no position to
    // read.
    QVERIFY(index >= 0);
    d->ui.gridLayout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // Row 1, column 0, three rows high and one column wide.
    QCOMPARE(QList<int>({ row, column, rowSpan, columnSpan }), QList<int>({ 1, 0, 3, 1 }));
}

void tst_OutfitterOptions::filterTyping_data()
{
    // Columns are the typed text, the actions left in tree order, and the text of the item that
    // must be current afterwards.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("current");
    QTest::newRow("a category's name shows all of it")
        << QStringLiteral("file") << texts("New|Open|Save As") << QStringLiteral("New");
    QTest::newRow("any case") << QStringLiteral("SAVE") << texts("Save As")
                              << QStringLiteral("Save As");
    // The two spaces do not produce an empty word. "view" is found in the category and "in" in the
    // action's text, which leaves Zoom In; Zoom Out has "in" in neither.
    QTest::newRow("every word, each in text or category")
        << QStringLiteral("view  in") << texts("Zoom In") << QStringLiteral("Zoom In");
    QTest::newRow("words in any order")
        << QStringLiteral("out zoom") << texts("Zoom Out") << QStringLiteral("Zoom Out");
    QTest::newRow("ampersands do not count")
        << QStringLiteral("paste") << texts("Paste") << QStringLiteral("Paste");
    // No category name contains an "o", so these four match by their own texts, and the first of
    // them becomes current.
    QTest::newRow("a letter in several categories")
        << QStringLiteral("o") << texts("Copy|Open|Zoom In|Zoom Out") << QStringLiteral("Copy");
    // With no action left the current item falls back to the separator, so there still is one.
    QTest::newRow("nothing matches: the separator")
        << QStringLiteral("xyz") << QStringList() << SeparatorText;
    // "cut" is in the text and "edit" in the category, but a word has to lie wholly inside one of
    // the two; they are not joined for the search.
    QTest::newRow("a word across text and category matches nothing")
        << QStringLiteral("cutedit") << QStringList() << SeparatorText;
    // Spaces contain no words, and a filter without words hides nothing.
    QTest::newRow("spaces only show everything")
        << QStringLiteral("  ") << texts("Cut|Copy|Paste|New|Open|Save As|Zoom In|Zoom Out")
        << QStringLiteral("Cut");
}

void tst_OutfitterOptions::filterTyping()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    QFETCH(QString, current);
    dialog->setOption(Outfitter::ActionFilter);
    QVERIFY(showWindow(dialog));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    QVERIFY(field);
    // The letters arrive one at a time, so the tree is filtered for every prefix on the way; the
    // expected values hold for the full text.
    QTest::keyClicks(field, text);
    QCOMPARE(visibleActions(), shown);
    // Guards the dereference in the next line: a failed check leaves the test function.
    QVERIFY(actionTree()->currentItem());
    QCOMPARE(actionTree()->currentItem()->text(0), current);
    // The separator always stays; a category without a shown action goes.
    QTreeWidgetItem *separator = d->actionToTreeItem.value(nullptr);
    QVERIFY(separator && !separator->isHidden());
    for (int i = 0; i < actionTree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = actionTree()->topLevelItem(i);
        if (category == separator)
            continue;
        // True as soon as one action of the category is shown; the category's own flag must be the
        // opposite.
        bool any = false;
        for (int j = 0; j < category->childCount(); ++j)
            any = any || !category->child(j)->isHidden();
        QCOMPARE(category->isHidden(), !any);
    }

    // Emptied, everything shows and the current item stays.
    QTreeWidgetItem *before = actionTree()->currentItem();
    // clear() emits textChanged but not textEdited, so the filter has to react to changes made by
    // code as well as to typing.
    field->clear();
    // Three actions in Edit, three in File and two in View. After "xyz", for example, all eight
    // return while the separator stays current.
    QCOMPARE(visibleActions().size(), 8);
    QCOMPARE(actionTree()->currentItem(), before);
}

void tst_OutfitterOptions::filterCanonicalText_data()
{
    // Letters with marks come composed (e with acute, U+00E9) or decomposed (e, then the
    // combining acute U+0301), in the action's text or category as in what the user types.
    const QString composed = QStringLiteral("caf\u00e9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    // Each row adds one action in its category, types the text and says whether the action must be
    // found.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("composed text, decomposed word")
        << QStringLiteral("Caf\u00e9") << QStringLiteral("Drinks") << decomposed << true;
    QTest::newRow("decomposed text, composed word")
        << QStringLiteral("Cafe\u0301") << QStringLiteral("Drinks") << composed << true;
    QTest::newRow("both composed")
        << QStringLiteral("Caf\u00e9") << QStringLiteral("Drinks") << composed << true;
    QTest::newRow("both decomposed")
        << QStringLiteral("Cafe\u0301") << QStringLiteral("Drinks") << decomposed << true;
    QTest::newRow("capitals, composed word")
        << QStringLiteral("CAF\u00c9") << QStringLiteral("Drinks") << composed << true;
    QTest::newRow("capital word, decomposed")
        << QStringLiteral("Caf\u00e9") << QStringLiteral("Drinks") << QStringLiteral("CAFE\u0301")
        << true;
    // The mark is in the category here; the action's own text does not contain the word.
    QTest::newRow("decomposed category, composed word")
        << QStringLiteral("Latte") << QStringLiteral("Cre\u0300me") << QStringLiteral("cr\u00e8me")
        << true;
    // Capital J with U+030C has no single code point, but its small form does, U+01F0. Composing
    // first and ignoring case afterwards would compare two units with one and find nothing, so
    // both sides must be brought to a common form that also holds after the change of case.
    QTest::newRow("capital without a composed form, composed small word")
        << QStringLiteral("J\u030Cuice") << QStringLiteral("Drinks") << QStringLiteral("\u01f0uice")
        << true;
    QTest::newRow("a word without the mark, composed text")
        << QStringLiteral("Caf\u00e9") << QStringLiteral("Drinks") << QStringLiteral("cafe")
        << false;
    // Here the stored text literally begins with the four letters "cafe", followed by the mark. A
    // plain substring search would find it, so a match must not end between a letter and its
    // combining mark.
    QTest::newRow("a word without the mark, decomposed text")
        << QStringLiteral("Cafe\u0301") << QStringLiteral("Drinks") << QStringLiteral("cafe")
        << false;
}

// The filter compares canonically equivalent texts alike, in any case.
void tst_OutfitterOptions::filterCanonicalText()
{
    QFETCH(QString, action);
    QFETCH(QString, category);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    // The action joins the manager after the dialog was made, so the dialog also has to pick up
    // later additions.
    auto *added = new QAction(action, mainWindow);
    manager->addAction(added, category);
    dialog->setOption(Outfitter::ActionFilter);
    QVERIFY(showWindow(dialog));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    QVERIFY(field);
    typeText(field, text);
    // The field keeps the form that was typed. Were it normalised on entry, the rows with a
    // decomposed word would no longer test what they say.
    QCOMPARE(field->text(), text);
    // The comparison is by code unit, so the tree must show the action's text in its original
    // form; normalising is for matching alone.
    QCOMPARE(visibleActions(), matches ? texts({ action }) : QStringList());
    QVERIFY(actionTree()->currentItem());
    QCOMPARE(actionTree()->currentItem()->text(0), matches ? action : SeparatorText);
}

// Up and Down move over what is shown; Return puts it on the toolbar and keeps the dialog open.
void tst_OutfitterOptions::filterKeys()
{
    dialog->setOption(Outfitter::ActionFilter);
    QVERIFY(showWindow(dialog));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    // Return needs a toolbar to add to, so one is chosen before anything is typed.
    chooseToolBar(QStringLiteral("File"));
    // Typed on and taken back a letter at a time.
    QTest::keyClicks(field, QStringLiteral("zoom in"));
    QCOMPARE(visibleActions(), texts("Zoom In"));
    // Three letters off "zoom in" leave "zoom", and Zoom Out, hidden before, has to come back.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("zoom"));
    QCOMPARE(visibleActions(), texts("Zoom In|Zoom Out"));
    // The "e" is found in the category View, so both zoom actions stay.
    QTest::keyClicks(field, QStringLiteral(" e"));
    QCOMPARE(visibleActions(), texts("Zoom In|Zoom Out"));
    // The second word is now "ed", which neither the zoom texts nor View contains. Edit does
    // contain it, but its actions fail on "zoom".
    QTest::keyClicks(field, QStringLiteral("d"));
    QCOMPARE(visibleActions(), QStringList());
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(visibleActions(), texts("Zoom In|Zoom Out"));
    // Typing over the selection turns "zoom" straight into "c". The new text does not extend the
    // old one, so hidden rows must be tested afresh rather than just the visible ones narrowed.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("cut"));
    QCOMPARE(visibleActions(), texts("Cut"));
    field->clear();
    QTest::keyClicks(field, QStringLiteral("o"));
    QCOMPARE(actionTree()->currentItem()->text(0), QStringLiteral("Copy"));
    // One step goes from Copy to Open: the hidden actions between them and the category row of
    // File are passed over.
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(actionTree()->currentItem()->text(0), QStringLiteral("Open"));
    // Two steps, by way of Zoom In to the last match.
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(actionTree()->currentItem()->text(0), QStringLiteral("Zoom Out"));
    // At the last match Down stays put instead of wrapping round.
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(actionTree()->currentItem()->text(0), QStringLiteral("Zoom Out"));
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(actionTree()->currentItem()->text(0), QStringLiteral("Zoom In"));
    // Two steps back, by way of Open to the first match.
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(actionTree()->currentItem()->text(0), QStringLiteral("Copy"));
    QTest::keyClick(field, Qt::Key_Up);
    // Above the first shown action only the separator is left.
    QCOMPARE(actionTree()->currentItem()->text(0), SeparatorText);

    field->clear();
    QTest::keyClicks(field, QStringLiteral("zoom out"));
    QCOMPARE(currentLayout(), texts("New|Open"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    // The action is inserted right after the current row, which is New, and not at the end.
    QCOMPARE(currentLayout(), texts("New|Zoom Out|Open"));
    QCOMPARE(field->text(), QStringLiteral("zoom out"));
    // Enter on the keypad counts as Return. Zoom Out is already on this toolbar, so a second press
    // does not add it again.
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(dialog->isVisible());
    QCOMPARE(currentLayout(), texts("New|Zoom Out|Open"));
}

void tst_OutfitterOptions::filterClearedWhenDropped()
{
    dialog->setOption(Outfitter::ActionFilter);
    QVERIFY(showWindow(dialog));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    QTest::keyClicks(field, QStringLiteral("zoom"));
    QCOMPARE(visibleActions().size(), 2);
    // Cancel hides the dialog and drops the working copy, and the filter text with it. The field
    // itself lives on, so the pointer stays usable for the second showing.
    QTest::mouseClick(cancelButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(field->text(), QString());
    QVERIFY(showWindow(dialog));
    QCOMPARE(visibleActions().size(), 8);

    // Another manager replaces the working copy: the text goes too.
    QTest::keyClicks(field, QStringLiteral("zoom"));
    // This manager has no actions. It is local to the test, so the dialog is handed back the first
    // one before it goes out of scope.
    QtToolBarManager other;
    dialog->setToolBarManager(&other);
    QCOMPARE(field->text(), QString());
    dialog->setToolBarManager(manager);
    QCOMPARE(visibleActions().size(), 8);
}

void tst_OutfitterOptions::findKeyReachesTheFilter_data()
{
    // The first column is the object name of the widget that has the focus; the second says
    // whether the views also handle their own keys, which must not swallow the find key.
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("withKeys");
    QTest::newRow("tree") << QStringLiteral("actionTree") << false;
    QTest::newRow("toolbar list") << QStringLiteral("toolBarList") << false;
    QTest::newRow("current toolbar list") << QStringLiteral("currentToolBarList") << false;
    QTest::newRow("OK button") << QStringLiteral("okButton") << false;
    QTest::newRow("the field itself") << QStringLiteral("actionFilter") << false;
    QTest::newRow("tree, with keyboard navigation") << QStringLiteral("actionTree") << true;
    QTest::newRow("current toolbar list, with keyboard navigation")
        << QStringLiteral("currentToolBarList") << true;
}

void tst_OutfitterOptions::findKeyReachesTheFilter()
{
    QFETCH(QString, from);
    QFETCH(bool, withKeys);
    dialog->setOption(Outfitter::ActionFilter);
    dialog->setOption(Outfitter::KeyboardNavigation, withKeys);
    QVERIFY(showWindow(dialog));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    // Gives the field some text, so that the selection made by the find key can be seen.
    QTest::keyClicks(field, QStringLiteral("zoom"));
    auto *start = dialog->findChild<QWidget *>(from);
    QVERIFY(start);
    start->setFocus();
    // Clears the selection beforehand, so that the text found selected below must come from the
    // find key.
    field->deselect();
    // The platform's own find shortcut is used rather than a fixed key, and a platform without one
    // would fail the check that follows.
    const QKeySequence find(QKeySequence::Find);
    QVERIFY(!find.isEmpty());
    // Qt 5 gives the first key as an int and Qt 6 as a QKeyCombination; either way key and
    // modifiers end up in one number.
    const int combined = find[0]
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
                             .toCombined()
#endif
        ;
    // The mask splits the number again. For Ctrl+F, 0x04000046, the key is 0x46 and the modifier
    // 0x04000000.
    QTest::keyClick(start, static_cast<Qt::Key>(combined & ~Qt::KeyboardModifierMask),
        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    // The dialog's own focus widget is asked, not the application's, so the result does not depend
    // on the window being active.
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(field));
    QCOMPARE(field->selectedText(), QStringLiteral("zoom"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(visibleActions(), texts("Zoom In|Zoom Out"));

    // Without the filter the key does nothing in the dialog.
    dialog->setOption(Outfitter::ActionFilter, false);
    // The field that had the focus is gone, so the focus is put somewhere known before the key is
    // sent.
    okButton()->setFocus();
    QTest::keyClick(okButton(), static_cast<Qt::Key>(combined & ~Qt::KeyboardModifierMask),
        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(okButton()));
    QVERIFY(dialog->isVisible());
}

void tst_OutfitterOptions::escapeInTheFilter()
{
    dialog->setOption(Outfitter::ActionFilter);
    QVERIFY(showWindow(dialog));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    chooseToolBar(QStringLiteral("File"));
    QTest::keyClicks(field, QStringLiteral("zoom out"));
    // Makes an edit, so that the two Escapes can show what they keep and what they discard.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(currentLayout(), texts("New|Zoom Out|Open"));
    // With text, Escape takes the text back and keeps the edits.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QCOMPARE(field->text(), QString());
    QCOMPARE(visibleActions().size(), 8);
    QCOMPARE(currentLayout(), texts("New|Zoom Out|Open"));
    // Empty, it cancels as it always did: nothing was applied.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // The real toolbar is checked here, not the dialog's list: it still has New and Open.
    QCOMPARE(fileBar->actions().size(), 2);
}

void tst_OutfitterOptions::mnemonicReachesTheFilter()
{
    // Whichever option comes first, the "Actions" label's mnemonic goes to the field while it is
    // there, and to the tree otherwise.
    dialog->setOption(Outfitter::KeyboardNavigation);
    QCOMPARE(d->ui.label->buddy(), static_cast<QWidget *>(actionTree()));
    dialog->setOption(Outfitter::ActionFilter);
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    QVERIFY(field);
    QCOMPARE(d->ui.label->buddy(), static_cast<QWidget *>(field));
    // With KeyboardNavigation on, the label's text carries a mnemonic; without one its buddy could
    // not be reached by key.
    QVERIFY(!QKeySequence::mnemonic(d->ui.label->text()).isEmpty());
    QCOMPARE(d->ui.label_2->buddy(), static_cast<QWidget *>(toolBarList()));
    dialog->setOption(Outfitter::ActionFilter, false);
    QCOMPARE(d->ui.label->buddy(), static_cast<QWidget *>(actionTree()));
    // Now both options arrive in a single call, so the outcome must not depend on the order in
    // which the dialog applies them.
    dialog->setOptions({});
    dialog->setOptions(Outfitter::ActionFilter | Outfitter::KeyboardNavigation);
    QCOMPARE(d->ui.label->buddy(),
        static_cast<QWidget *>(dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"))));
    dialog->setOption(Outfitter::KeyboardNavigation, false);
    // The field is still there, but the buddy belongs to KeyboardNavigation and goes with it.
    QVERIFY(!d->ui.label->buddy());
}

void tst_OutfitterOptions::filterWhenAnActionIsDestroyed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("destroyed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("current");
    // The destroyed action was the last one shown in View, so the category is hidden too and the
    // separator becomes current.
    QTest::newRow("the only match, current")
        << QStringLiteral("zoom in") << QStringLiteral("ZoomIn") << QStringList() << SeparatorText;
    // The other match takes over as current, rather than the separator or a hidden neighbour.
    QTest::newRow("the current of two matches")
        << QStringLiteral("zoom") << QStringLiteral("ZoomIn") << texts("Zoom Out")
        << QStringLiteral("Zoom Out");
    // Removing a hidden row must leave both the shown rows and the current item alone.
    QTest::newRow("an action the text hides")
        << QStringLiteral("zoom") << QStringLiteral("Cut") << texts("Zoom In|Zoom Out")
        << QStringLiteral("Zoom In");
}

void tst_OutfitterOptions::filterWhenAnActionIsDestroyed()
{
    // The application destroys an action while the user filters: the tree goes on showing what
    // the text matches, the current item among it, so that Return adds what the user sees.
    QFETCH(QString, text);
    QFETCH(QString, destroyed);
    QFETCH(QStringList, shown);
    QFETCH(QString, current);
    dialog->setOption(Outfitter::ActionFilter);
    QVERIFY(showWindow(dialog));
    chooseToolBar(QStringLiteral("File"));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    QTest::keyClicks(field, text);
    // The object name finds the action among the window's children. Deleting it directly notifies
    // the dialog at once, and its tree item must be gone before the next line reads the tree.
    delete mainWindow->findChild<QAction *>(destroyed);
    QCOMPARE(visibleActions(), shown);
    QVERIFY(actionTree()->currentItem());
    QCOMPARE(actionTree()->currentItem()->text(0), current);
    QTreeWidgetItem *separator = d->actionToTreeItem.value(nullptr);
    for (int i = 0; i < actionTree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = actionTree()->topLevelItem(i);
        if (category == separator)
            continue;
        bool any = false;
        for (int j = 0; j < category->childCount(); ++j)
            any = any || !category->child(j)->isHidden();
        QCOMPARE(category->isHidden(), !any);
    }
    // Return acts on whatever is current after the deletion, and the result lands behind New. In
    // the first row that is a separator between New and Open.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(
        currentLayout(), QStringList({ QStringLiteral("New"), current, QStringLiteral("Open") }));
}

void tst_OutfitterOptions::keysInCurrentList_data()
{
    // Every row starts from Mine with Cut in row 0 and Copy in row 1. Keys and modifiers travel as
    // int and are cast back in the test.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<int>("currentRow");
    QTest::newRow("Delete takes off") << 0 << int(Qt::Key_Delete) << 0 << texts("Copy") << 0;
    // Taking off the last row moves the current row up to 0, so a repeated key press still has an
    // item to act on.
    QTest::newRow("Backspace takes off") << 1 << int(Qt::Key_Backspace) << 0 << texts("Cut") << 0;
    // The current row follows the moved action from 0 to 1, so that pressing again would go on
    // moving the same one.
    QTest::newRow("Ctrl+Down moves down")
        << 0 << int(Qt::Key_Down) << int(Qt::ControlModifier) << texts("Copy|Cut") << 1;
    QTest::newRow("Ctrl+Up moves up")
        << 1 << int(Qt::Key_Up) << int(Qt::ControlModifier) << texts("Copy|Cut") << 0;
    QTest::newRow("Ctrl+Up on the first does nothing")
        << 0 << int(Qt::Key_Up) << int(Qt::ControlModifier) << texts("Cut|Copy") << 0;
    QTest::newRow("Return stays in the view")
        << 0 << int(Qt::Key_Return) << 0 << texts("Cut|Copy") << 0;
}

void tst_OutfitterOptions::keysInCurrentList()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, layout);
    QFETCH(int, currentRow);
    dialog->setOption(Outfitter::KeyboardNavigation);
    QVERIFY(showWindow(dialog));
    chooseToolBar(QStringLiteral("Mine"));
    currentToolBarList()->setCurrentRow(row);
    // The key goes straight to the list, as if it had the focus.
    QTest::keyClick(currentToolBarList(), static_cast<Qt::Key>(key),
        static_cast<Qt::KeyboardModifiers>(modifiers));
    // In a dialog an unhandled Return presses the default button, so the view has to consume it
    // for the dialog to stay open.
    QVERIFY(dialog->isVisible());
    QCOMPARE(currentLayout(), layout);
    QCOMPARE(currentToolBarList()->currentRow(), currentRow);
    // Nothing reached the manager.
    QCOMPARE(
        QtToolBarManagerPrivate::get(manager)->manager->toolBarsActions().value(mine).size(), 2);
}

void tst_OutfitterOptions::keysInTree_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("layout");
    // Paste goes in right behind row 0, which is Cut.
    QTest::newRow("Return on an action")
        << QStringLiteral("Paste") << int(Qt::Key_Return) << 0 << texts("Cut|Paste|Copy");
    QTest::newRow("Enter on an action") << QStringLiteral("Paste") << int(Qt::Key_Enter)
                                        << int(Qt::KeypadModifier) << texts("Cut|Paste|Copy");
    QTest::newRow("Insert on the separator")
        << SeparatorText << int(Qt::Key_Insert) << 0
        << texts({ QStringLiteral("Cut"), SeparatorText, QStringLiteral("Copy") });
    // A category item stands for no action, so there is nothing to add, and the key must not close
    // the dialog either.
    QTest::newRow("Return on a category does nothing")
        << QStringLiteral("Edit") << int(Qt::Key_Return) << 0 << texts("Cut|Copy");
}

void tst_OutfitterOptions::keysInTree()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, layout);
    dialog->setOption(Outfitter::KeyboardNavigation);
    QVERIFY(showWindow(dialog));
    chooseToolBar(QStringLiteral("Mine"));
    // Fixes the place of insertion that the expected layouts rely on.
    currentToolBarList()->setCurrentRow(0);
    actionTree()->setCurrentItem(treeItem(item));
    QTest::keyClick(
        actionTree(), static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    QVERIFY(dialog->isVisible());
    QCOMPARE(currentLayout(), layout);
}

void tst_OutfitterOptions::keysInToolBarList()
{
    dialog->setOption(Outfitter::KeyboardNavigation);
    QVERIFY(showWindow(dialog));
    QListWidget *list = toolBarList();
    // File and Mine.
    QCOMPARE(list->count(), 2);

    // A new or renamed toolbar opens an editor in its row. Escape must end that editor and leave
    // the dialog open. The check retries because the view may remove the editor after the key
    // event. The macros return from the lambda alone, so the test function goes on after a failure
    // in here.
    const auto closeEditor = [list]() {
        QWidget *editor = list->indexWidget(list->currentIndex());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!list->indexWidget(list->currentIndex()));
    };
    QTest::keyClick(list, Qt::Key_Insert);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Custom Toolbar"));
    closeEditor();
    // Ctrl+N does the same as Insert.
    QTest::keyClick(list, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(list->count(), 4);
    closeEditor();

    // Delete removes the current custom toolbar, never a default one.
    chooseToolBar(QStringLiteral("Mine"));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->count(), 3);
    QVERIFY(list->findItems(QStringLiteral("Mine"), Qt::MatchExactly).isEmpty());
    chooseToolBar(QStringLiteral("File"));
    QTest::keyClick(list, Qt::Key_Delete);
    // The count is unchanged because File is a default toolbar.
    QCOMPARE(list->count(), 3);

    // F2 renames a custom toolbar.
    chooseToolBar(QStringLiteral("Custom Toolbar"));
    // No editor may be open yet; otherwise the one closed below would not prove that F2 opened it.
    QVERIFY(!list->indexWidget(list->currentIndex()));
    QTest::keyClick(list, Qt::Key_F2);
    closeEditor();
    // With no editor open, Return goes to the list itself and must not reach the default button.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
}

// Without the option the keys do what the views do by themselves.
void tst_OutfitterOptions::keysNeedTheOption()
{
    QVERIFY(showWindow(dialog));
    chooseToolBar(QStringLiteral("Mine"));
    currentToolBarList()->setCurrentRow(0);
    QTest::keyClick(currentToolBarList(), Qt::Key_Delete);
    QCOMPARE(currentLayout(), texts("Cut|Copy"));
    QTest::keyClick(toolBarList(), Qt::Key_Insert);
    QCOMPARE(toolBarList()->count(), 2);
    // With this setting a view uses Tab to move among its items, so Tab does not lead out of it;
    // the option turns it off in all three views and puts it back.
    QVERIFY(actionTree()->tabKeyNavigation());

    dialog->setOption(Outfitter::KeyboardNavigation);
    QVERIFY(!actionTree()->tabKeyNavigation());
    QVERIFY(!toolBarList()->tabKeyNavigation());
    QVERIFY(!currentToolBarList()->tabKeyNavigation());
    dialog->setOption(Outfitter::KeyboardNavigation, false);
    QVERIFY(actionTree()->tabKeyNavigation());
    QVERIFY(toolBarList()->tabKeyNavigation());
    QVERIFY(currentToolBarList()->tabKeyNavigation());
    // The key handling must go together with the option, not merely the Tab setting.
    QTest::keyClick(currentToolBarList(), Qt::Key_Delete);
    QCOMPARE(currentLayout(), texts("Cut|Copy"));
}

void tst_OutfitterOptions::mnemonics()
{
    const QList<QWidget *> widgets = { d->ui.label, d->ui.label_2, d->ui.label_3, defaultButton(),
        okButton(), applyButton(), cancelButton() };
    // Labels and buttons have no common base class with a text(). A widget that is no label has to
    // be a button, as the second cast is not checked.
    const auto textOf = [](QWidget *widget) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        return qobject_cast<QAbstractButton *>(widget)->text();
    };
    // The texts before the option is set serve as reference for both the marked and the restored
    // wording.
    QStringList plain;
    for (QWidget *widget : widgets)
        plain.append(textOf(widget));

    dialog->setOption(Outfitter::KeyboardNavigation);
    QSet<QString> keys;
    for (QWidget *widget : widgets) {
        // A text such as "&Actions" gives Alt+A; one without a marked letter gives an empty
        // sequence.
        const QKeySequence mnemonic = QKeySequence::mnemonic(textOf(widget));
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(widget->objectName()));
        keys.insert(mnemonic.toString());
        // Without the ampersand the text must equal the former one, so the option may mark a
        // letter but not reword anything.
        QCOMPARE(
            QString(textOf(widget)).remove(QLatin1Char('&')), plain.at(widgets.indexOf(widget)));
    }
    // Equal keys collapse in the set, so the sizes agree just when all seven mnemonics differ. Two
    // widgets sharing one would make the key ambiguous.
    QCOMPARE(keys.size(), widgets.size());
    QCOMPARE(d->ui.label->buddy(), static_cast<QWidget *>(actionTree()));
    QCOMPARE(d->ui.label_2->buddy(), static_cast<QWidget *>(toolBarList()));
    QCOMPARE(d->ui.label_3->buddy(), static_cast<QWidget *>(currentToolBarList()));

    // Switching off has to restore the texts exactly and take the buddies away again.
    dialog->setOption(Outfitter::KeyboardNavigation, false);
    for (QWidget *widget : widgets)
        QCOMPARE(textOf(widget), plain.at(widgets.indexOf(widget)));
    QVERIFY(!d->ui.label->buddy());
}

void tst_OutfitterOptions::accessibleLabels()
{
    const QList<std::pair<QWidget *, QString>> buttons = {
        { newButton(), QStringLiteral("New Toolbar") },
        { removeButton(), QStringLiteral("Remove Toolbar") },
        { upButton(), QStringLiteral("Move Up") },
        { downButton(), QStringLiteral("Move Down") },
        { leftButton(), QStringLiteral("Remove from Toolbar") },
        { rightButton(), QStringLiteral("Add to Toolbar") },
    };
    const QList<std::pair<QWidget *, QString>> views = {
        { actionTree(), QStringLiteral("Actions") },
        { toolBarList(), QStringLiteral("Toolbars") },
        { currentToolBarList(), QStringLiteral("Current Toolbar Actions") },
    };
    // Establishes that neither the tip nor the name is there by itself, so that the checks below
    // show the option's effect.
    QVERIFY(upButton()->toolTip().isEmpty());
    QVERIFY(accessibleName(upButton()) != QStringLiteral("Move Up"));

    dialog->setOption(Outfitter::AccessibleLabels);
    for (const auto &button : buttons) {
        QCOMPARE(accessibleName(button.first), button.second);
        QCOMPARE(button.first->toolTip(), button.second);
    }
    for (const auto &view : views)
        QCOMPARE(accessibleName(view.first), view.second);

    // With the keys on, the tips name them too; the views keep their names.
    dialog->setOption(Outfitter::KeyboardNavigation);
    // The keys are appended to the tip alone. The accessible names checked afterwards stay without
    // them.
    QCOMPARE(newButton()->toolTip(), QStringLiteral("New Toolbar (Ins; Ctrl+N)"));
    QCOMPARE(removeButton()->toolTip(), QStringLiteral("Remove Toolbar (Del)"));
    QCOMPARE(upButton()->toolTip(), QStringLiteral("Move Up (Ctrl+Up)"));
    QCOMPARE(downButton()->toolTip(), QStringLiteral("Move Down (Ctrl+Down)"));
    QCOMPARE(leftButton()->toolTip(), QStringLiteral("Remove from Toolbar (Del; Backspace)"));
    QCOMPARE(rightButton()->toolTip(), QStringLiteral("Add to Toolbar (Return; Ins)"));
    for (const auto &button : buttons)
        QCOMPARE(accessibleName(button.first), button.second);
    for (const auto &view : views)
        QCOMPARE(accessibleName(view.first), view.second);
    // The field is created after AccessibleLabels was set, so it must get its name on creation.
    dialog->setOption(Outfitter::ActionFilter);
    QCOMPARE(accessibleName(dialog->findChild<QLineEdit *>(QStringLiteral("actionFilter"))),
        QStringLiteral("Filter actions"));

    dialog->setOptions(Outfitter::Options());
    for (const auto &button : buttons) {
        QVERIFY(button.first->toolTip().isEmpty());
        // The property is read directly here, because the accessibility interface may make up a
        // name from other sources.
        QVERIFY(button.first->accessibleName().isEmpty());
    }
}

void tst_OutfitterOptions::accessibleItemTips()
{
    QVERIFY(showWindow(dialog));
    QVERIFY(treeItem(QStringLiteral("Cut"))->toolTip(0).isEmpty());
    dialog->setOption(Outfitter::AccessibleLabels);
    // The status tip first, else the tool tip (which is the text when none is set).
    QCOMPARE(treeItem(QStringLiteral("Cut"))->toolTip(0), QStringLiteral("Cuts it"));
    QCOMPARE(treeItem(QStringLiteral("Copy"))->toolTip(0), QStringLiteral("Copies it"));
    // Paste has no tip of its own, so QAction derives one from "&Paste" and drops the ampersand.
    QCOMPARE(treeItem(QStringLiteral("Paste"))->toolTip(0), QStringLiteral("Paste"));
    chooseToolBar(QStringLiteral("Mine"));
    QCOMPARE(currentToolBarList()->item(0)->toolTip(), QStringLiteral("Cuts it"));
    QCOMPARE(currentToolBarList()->item(1)->toolTip(), QStringLiteral("Copies it"));
    // Items made later get theirs too.
    actionTree()->setCurrentItem(treeItem(QStringLiteral("Zoom In")));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QCOMPARE(currentToolBarList()->currentItem()->toolTip(), QStringLiteral("Zoom In"));
    // Showing the dialog again must not lose the tips, whether or not it makes new items for the
    // tree.
    dialog->hide();
    QVERIFY(showWindow(dialog));
    QCOMPARE(treeItem(QStringLiteral("Cut"))->toolTip(0), QStringLiteral("Cuts it"));

    // Switching off also clears the tips of items that already exist, in the tree as well as in
    // the list.
    dialog->setOption(Outfitter::AccessibleLabels, false);
    QVERIFY(treeItem(QStringLiteral("Cut"))->toolTip(0).isEmpty());
    QVERIFY(currentToolBarList()->item(0)->toolTip().isEmpty());
}

void tst_OutfitterOptions::sharpIcons_data()
{
    QTest::addColumn<QString>("name");
    // These are the base names of the images; each also names its data row.
    for (const char *name : { "up", "down", "back", "forward", "plus", "minus" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each icon has a variant of twice the size beside it, which Qt picks at a pixel ratio of 2.
void tst_OutfitterOptions::sharpIcons()
{
    QFETCH(QString, name);
    const QString path = QStringLiteral(":/outfitter/images/%1.png").arg(name);
    const QString sharp = QStringLiteral(":/outfitter/images/%1@2x.png").arg(name);
    // Both files are loaded by their exact names, so their contents are checked whatever the pixel
    // ratio of the run. size() counts pixels, hence 22 against 44.
    const QImage plain(path);
    const QImage doubled(sharp);
    QCOMPARE(plain.size(), QSize(22, 22));
    QCOMPARE(doubled.size(), QSize(44, 44));
    // The pair must agree in having an alpha channel and in being palette-based or not.
    QCOMPARE(doubled.hasAlphaChannel(), plain.hasAlphaChannel());
    QCOMPARE(
        doubled.format() == QImage::Format_Indexed8, plain.format() == QImage::Format_Indexed8);
    // Transparent corners, as the plain icon has.
    QCOMPARE(doubled.pixelColor(0, 0).alpha(), 0);
    // The pixel just past the middle of the 44 by 44 image has to be painted, so a wholly
    // transparent image would not pass.
    QVERIFY(doubled.pixelColor(22, 22).alpha() > 0);
    // Run a second time by CTest with QT_SCALE_FACTOR=2.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    if (qFuzzyCompare(qApp->devicePixelRatio(), 2.0)) {
        // The icon is given the plain path alone; finding the 44 pixel size proves that Qt picked
        // up the @2x file by its name. That lookup depends on the application's pixel ratio, hence
        // the condition.
        const QIcon icon(path);
        QVERIFY(icon.availableSizes().contains(QSize(44, 44)));
    }
}

// Provides main() with an application object, which the widgets need. The .moc file is included
// below because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(tst_OutfitterOptions)
#include "tst_outfitteroptions.moc"
