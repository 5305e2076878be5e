// Fixed and flexible spaces on the toolbars: the dialog's items (the Spacers option) driven by
// the buttons and keys, the widgets the manager makes for them, their geometry on a shown
// toolbar, and the section of the extended state that keeps them.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "outfitterspacers_p.h"
#include "outfittertoolbarmenu_p.h"
#include "outfitterundo_p.h"
#include "statebytes.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>

namespace {

using Kind = QtFullToolBarManagerPrivate::SpacerKind;

// The exact text of the separator's item, in the tree as well as in the toolbar lists. The
// spacers' items are compared by their own texts, "Space" and "Flexible Space".
const QString SeparatorText = QStringLiteral("< S E P A R A T O R >");

// The payload of the section with the tag in the extension block behind the plain bytes; null
// when there is none.
QByteArray sectionPayload(const QByteArray &state, int plainSize, quint8 tag)
{
    // The size is checked first because at() needs an index inside the array: a state no longer
    // than its plain bytes has no block. Otherwise the first byte behind them must be the block's
    // mark.
    if (state.size() <= plainSize || quint8(state.at(plainSize)) != 0xfc)
        return QByteArray();
    // Walks the sections one after the other. Each has a header of five bytes, the tag and a
    // four-byte length, so fewer than five bytes left end the search.
    int position = plainSize + 1;
    while (state.size() - position >= 5) {
        const auto found = quint8(state.at(position));
        // QDataStream reads big-endian unless told otherwise, the byte order in which the length
        // is stored.
        QDataStream lengthStream(state.mid(position + 1, 4));
        qint32 length = 0;
        lengthStream >> length;
        position += 5;
        if (found == tag)
            return state.mid(position, length);
        // Another section: its payload is stepped over unread, which leaves the position on the
        // next tag.
        position += length;
    }
    return QByteArray();
}

// The counterpart of sectionPayload(): wraps a handmade payload under tag 3, the tag the tests
// look for. Appended to plainState(), the result is a complete extended state for restoreState().
QByteArray spacersSection(const QByteArray &payload)
{
    return StateBytes::block(StateBytes::section(3, payload));
}

// The spacer widgets on the toolbar, in their order there.
QList<QWidget *> spacerWidgets(QToolBar *toolBar)
{
    // The object name is what marks a spacer's widget. Buttons and separators have widgets on the
    // toolbar too, so a widget alone proves nothing.
    QList<QWidget *> widgets;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        QWidget *widget = toolBar->widgetForAction(action);
        if (widget
            && (widget->objectName() == QLatin1String("space")
                || widget->objectName() == QLatin1String("flexibleSpace")))
            widgets.append(widget);
    }
    return widgets;
}

// "open,space,|,save": the toolbar's widget as it stands.
QString widgetLayout(QToolBar *toolBar)
{
    // A plain action has a widget as well, its button, so the cast to QWidgetAction decides whose
    // name is taken: the widget's for spacers and fields, the action's for buttons. The File
    // toolbar of init() gives "open,|,save".
    QStringList names;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        QWidget *widget = toolBar->widgetForAction(action);
        if (action->isSeparator())
            names << QStringLiteral("|");
        else if (qobject_cast<QWidgetAction *>(action) && widget)
            names << widget->objectName();
        else
            names << action->objectName();
    }
    return names.join(QLatin1Char(','));
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so every
// run starts with a new window, manager and dialog. Most tests then put the markers into the
// lists, through the dialog's buttons or with setToolBar(), and compare three views: the dialog's
// list, the manager's list of actions and the widgets on the toolbar.
class tst_Spacers : public QObject, private DialogFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void itemsBelowTheSeparator_data();
    void itemsBelowTheSeparator();
    void notOfferedWithoutExtendedState();
    void optionOffTakesItemsAway();
    void rightPutsAnyNumber();
    void leftAndMoveAsTheSeparator();
    void keysAsForTheSeparator();
    void noPropertiesMenuOnASpacer();
    void applyMakesOneWidgetPerPosition();
    void neverRegistered();
    void restoreAllTakesThemOff();
    void resetToDefaultsTakesThemOff();
    void stayWhenAWidgetActionMovesIn();
    void editsAreStepsAndChanges_data();
    void editsAreStepsAndChanges();
    void flexibleSpacePushesToTheEnd();
    void fixedSpaceIsAsWideAsTheIcons();

    void plainBytesLeaveThemOut();
    void stateRoundTrip();
    void stateGoldenBytesWritten();
    void stateGoldenBytesRead();
    void stateBadPayloads_data();
    void stateBadPayloads();

private:
    bool show();
    QAction *marker(Kind kind) const;
    QString listLayout() const;
    QByteArray plainState();
    void chooseTreeItem(const QString &text);

    // Set anew by init(). After a destroy() the old objects must not be used, which matters to
    // stateRoundTrip(), where init() runs a second time within the test.
    QToolBar *fileBar = nullptr;
    QToolBar *editBar = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *cut = nullptr;
    // Set by a test that drops notes of the offscreen platform, so that cleanup() knows to keep
    // them again for the tests that follow.
    bool notesDropped = false;
};

// The toolbars are filled before the manager gets them, and what they hold then is what a reset
// returns to: Open, separator, Save for File and Cut for Edit. A null action stands for a
// separator. The extended state is enabled as well as the option, since the spacers are offered
// only with both.
void tst_Spacers::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // The pattern matches any text, so any warning fails the test. Qt Test forgets the setting
    // after each test function, hence the call in init() and not once for all.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    makeMainWindow();
    mainWindow->resize(600, 300);
    open = addAction("open", QStringLiteral("Open"));
    save = addAction("save", QStringLiteral("Save"));
    cut = addAction("cut", QStringLiteral("Cut"));
    fileBar = addToolBar("fileBar", QStringLiteral("File"), { open, nullptr, save });
    editBar = addToolBar("editBar", QStringLiteral("Edit"), { cut });
    makeManager();
    manager->addToolBar(fileBar, QStringLiteral("File"));
    manager->addToolBar(editBar, QStringLiteral("Edit"));
    manager->setExtendedStateEnabled(true);
    makeDialog();
    dialog->setOption(Outfitter::Spacers);
}

void tst_Spacers::cleanup()
{
    // This runs after a failed test too, so the notes are kept again even if a check ended the
    // test early. The flag must be cleared by hand: one test object runs all the functions, and
    // its members outlive each of them.
    if (notesDropped)
        keepOffscreenNotes();
    notesDropped = false;
    destroy();
}

bool tst_Spacers::show()
{
    return showDialog();
}

// The action that stands for a kind of spacer in the lists. The same pointer may occur in a list
// several times, once for each spacer of the kind, while the toolbar gets a separate widget for
// each.
QAction *tst_Spacers::marker(Kind kind) const
{
    return QtFullToolBarManagerPrivate::get(fullManager())->spacerMarker(kind);
}

// "Open,[Space],|,Save", the current element in brackets.
QString tst_Spacers::listLayout() const
{
    // The current element is found by its item and not by its text, so of two equal spacers only
    // the current one gets brackets. With no current item there are none.
    QStringList texts;
    QListWidget *list = currentToolBarList();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        QString text = item->text() == SeparatorText ? QStringLiteral("|") : item->text();
        if (item == list->currentItem())
            text = QLatin1Char('[') + text + QLatin1Char(']');
        texts << text;
    }
    return texts.join(QLatin1Char(','));
}

// Saves with the extended state off for a moment, then puts the setting back as it was, so a test
// can call this at any point. The size of the result is where the extension block starts in an
// extended state of the same toolbars.
QByteArray tst_Spacers::plainState()
{
    const bool extended = manager->isExtendedStateEnabled();
    manager->setExtendedStateEnabled(false);
    const QByteArray plain = manager->saveState(1);
    manager->setExtendedStateEnabled(extended);
    return plain;
}

// A text that is not in the tree fails the test here, but QVERIFY returns from this helper only:
// the calling test runs on to its next check.
void tst_Spacers::chooseTreeItem(const QString &text)
{
    QTreeWidgetItem *item = treeItem(text);
    QVERIFY(item);
    actionTree()->setCurrentItem(item);
}

// --- the dialog -----------------------------------------------------------------------------

void tst_Spacers::itemsBelowTheSeparator_data()
{
    // The options travel as an int, which QFETCH can read without a registered type. The test
    // turns them back into Options.
    QTest::addColumn<int>("options");
    QTest::newRow("sorted categories") << int(Outfitter::Spacers);
    // The application's order sorts the categories only, never the items above them.
    QTest::newRow("application order") << int(Outfitter::Spacers | Outfitter::ApplicationOrder);
    QTest::newRow("every option") << int(Outfitter::AllOptions);
}

void tst_Spacers::itemsBelowTheSeparator()
{
    QFETCH(int, options);
    // Replaces the whole set, including the Spacers option from init(), so each row runs with
    // exactly the options it names.
    dialog->setOptions(Outfitter::Options(options));
    QVERIFY(show());
    QTreeWidget *tree = actionTree();
    QCOMPARE(tree->topLevelItem(0)->text(0), SeparatorText);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Space"));
    QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("Flexible Space"));
    QVERIFY(tree->topLevelItem(1)->flags() & Qt::ItemIsDragEnabled);
    // The tree's item leads to the marker itself, the same pointer that the lists and the manager
    // use for this kind.
    QCOMPARE(OutfitterPrivate::get(dialog)->treeItemToAction.value(tree->topLevelItem(2)),
        marker(Kind::Flexible));
}

void tst_Spacers::notOfferedWithoutExtendedState()
{
    // The first half: the option is on, as init() left it, but the state could not keep the
    // spacers.
    manager->setExtendedStateEnabled(false);
    QVERIFY(show());
    QVERIFY(!treeItem(QStringLiteral("Space")));
    QVERIFY(!treeItem(QStringLiteral("Flexible Space")));
    dialog->hide();
    // The second half: now the extended state is on and the option off. Neither setting is enough
    // without the other.
    dialog->setOption(Outfitter::Spacers, false);
    manager->setExtendedStateEnabled(true);
    QVERIFY(show());
    QVERIFY(!treeItem(QStringLiteral("Space")));
}

void tst_Spacers::optionOffTakesItemsAway()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    chooseTreeItem(QStringLiteral("Space"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    // Switched while the dialog is shown: the items must go at once, not at the next show.
    dialog->setOption(Outfitter::Spacers, false);
    QVERIFY(!treeItem(QStringLiteral("Space")));
    // The map must lose its entry along with the item, or it would go on naming an item that is no
    // longer in the tree.
    QVERIFY(!OutfitterPrivate::get(dialog)->actionToTreeItem.contains(marker(Kind::Fixed)));
    // What the working copy holds stays in it.
    QCOMPARE(listLayout(), QStringLiteral("Open,[Space],|,Save"));
    // Back on, the items return to their old place below the separator, not to the end of the
    // tree.
    dialog->setOption(Outfitter::Spacers, true);
    QCOMPARE(actionTree()->topLevelItem(1)->text(0), QStringLiteral("Space"));
}

void tst_Spacers::rightPutsAnyNumber()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    // Open is the current element at first. Each click inserts below the current element and makes
    // the new one current, so the spacers stand in the order of the clicks. The second click needs
    // no new choice in the tree, because a spacer may be put on again.
    chooseTreeItem(QStringLiteral("Space"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    chooseTreeItem(QStringLiteral("Flexible Space"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QCOMPARE(listLayout(), QStringLiteral("Open,Space,Space,[Flexible Space],|,Save"));
    // The working copy holds the same marker twice, and null for the separator. The texts in the
    // list would not show that these are the shared markers and not copies.
    QCOMPARE(OutfitterPrivate::get(dialog)->entryToActions.value(
                 OutfitterPrivate::get(dialog)->currentEntry),
        QList<QAction *>({ open, marker(Kind::Fixed), marker(Kind::Fixed), marker(Kind::Flexible),
            nullptr, save }));
}

void tst_Spacers::leftAndMoveAsTheSeparator()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    chooseTreeItem(QStringLiteral("Flexible Space"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QCOMPARE(listLayout(), QStringLiteral("Open,Flexible Space,[Flexible Space],|,Save"));
    // Down swaps the second spacer with the separator, and it stays current.
    QTest::mouseClick(downButton(), Qt::LeftButton);
    QCOMPARE(listLayout(), QStringLiteral("Open,Flexible Space,|,[Flexible Space],Save"));
    // Takes off the spacer in row 3. Save moves up into that row and becomes current.
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QCOMPARE(listLayout(), QStringLiteral("Open,Flexible Space,|,[Save]"));
    // Row 1 is the other spacer. With it gone, the separator takes over the row and the brackets.
    currentToolBarList()->setCurrentRow(1);
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QCOMPARE(listLayout(), QStringLiteral("Open,[|],Save"));
}

void tst_Spacers::keysAsForTheSeparator()
{
    dialog->setOption(Outfitter::KeyboardNavigation);
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    // Row 2 is Save, the last element of Open, separator, Save, so what the keys add goes to the
    // end.
    currentToolBarList()->setCurrentRow(2);
    chooseTreeItem(QStringLiteral("Flexible Space"));
    // Return and Insert each put one spacer on from the tree, as a click on the right button does.
    QTest::keyClick(actionTree(), Qt::Key_Return);
    QTest::keyClick(actionTree(), Qt::Key_Insert);
    QCOMPARE(listLayout(), QStringLiteral("Open,|,Save,Flexible Space,[Flexible Space]"));
    // From row 4 to row 2: the first step passes the equal spacer in row 3, which only the
    // brackets would show, and the second passes Save.
    QTest::keyClick(currentToolBarList(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(currentToolBarList(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(listLayout(), QStringLiteral("Open,|,[Flexible Space],Save,Flexible Space"));
    QTest::keyClick(currentToolBarList(), Qt::Key_Delete);
    QCOMPARE(listLayout(), QStringLiteral("Open,|,[Save],Flexible Space"));
}

void tst_Spacers::noPropertiesMenuOnASpacer()
{
    dialog->setOption(Outfitter::ActionProperties);
    // Set in the manager before the dialog is shown, so the spacer is in row 0 when the list is
    // first filled.
    fullManager()->setToolBar(fileBar, { marker(Kind::Fixed), open });
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    QListWidget *list = currentToolBarList();
    QCOMPARE(list->item(0)->text(), QStringLiteral("Space"));
    list->setCurrentRow(0);
    // The Menu key asks for the context menu of the current row, here the spacer. With
    // ActionProperties on, the missing menu is due to the row and not to the option.
    QTest::keyClick(list, Qt::Key_Menu);
    QVERIFY(!dialog->findChild<QMenu *>(QStringLiteral("actionPropertiesMenu")));
}

void tst_Spacers::applyMakesOneWidgetPerPosition()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    chooseTreeItem(QStringLiteral("Space"));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    // The clicks change the working copy alone; the toolbar stays as it was until Apply.
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("open,|,save"));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("open,space,space,|,save"));
    const QList<QWidget *> widgets = spacerWidgets(fileBar);
    QCOMPARE(widgets.size(), 2);
    // One marker in two positions needs two widgets, since a widget can be in one place only.
    QVERIFY(widgets.at(0) != widgets.at(1));
    // Taken off, its widget goes with it.
    const QPointer<QWidget> gone(widgets.at(1));
    // Row 2 is the second Space. The QPointer becomes null when its widget is deleted, which tells
    // a deleted widget from one merely taken off the toolbar.
    currentToolBarList()->setCurrentRow(2);
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("open,space,|,save"));
    QVERIFY(!gone);
}

void tst_Spacers::neverRegistered()
{
    fullManager()->setToolBar(fileBar, { open, marker(Kind::Fixed), save });
    auto *managerData = QtFullToolBarManagerPrivate::get(fullManager());
    // Neither the marker nor the widget actions made from it may be among the manager's actions;
    // the loop below looks for the latter on the toolbar.
    QVERIFY(!managerData->allActions.contains(marker(Kind::Fixed)));
    const QList<QAction *> actions = fileBar->actions();
    for (QAction *action : actions)
        QVERIFY(
            !qobject_cast<QWidgetAction *>(action) || !managerData->allActions.contains(action));
    // The tree lists the actions once each, and no spacer among them.
    QVERIFY(show());
    // Three items above, the separator and the two spacers, and two categories. The loop starts at
    // 3 to look at the categories only.
    QCOMPARE(actionTree()->topLevelItemCount(), 3 + 2);
    for (int i = 3; i < actionTree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = actionTree()->topLevelItem(i);
        for (int c = 0; c < category->childCount(); ++c)
            QVERIFY(!category->child(c)->text(0).contains(QLatin1String("Space")));
    }
}

void tst_Spacers::restoreAllTakesThemOff()
{
    fullManager()->setToolBar(fileBar, { open, marker(Kind::Flexible), nullptr, save });
    QVERIFY(show());
    // The button restores the defaults in the working copy; the toolbar itself loses its spacer
    // with Apply below.
    QTest::mouseClick(defaultButton(), Qt::LeftButton);
    chooseToolBar(QStringLiteral("File"));
    QCOMPARE(listLayout(), QStringLiteral("[Open],|,Save"));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("open,|,save"));
}

void tst_Spacers::resetToDefaultsTakesThemOff()
{
    fullManager()->setToolBar(fileBar, { open, marker(Kind::Flexible), nullptr, save });
    fullManager()->setToolBar(editBar, { marker(Kind::Fixed), cut });
    // Makes sure there is a spacer to take off, or the checks after the reset would prove nothing.
    // Unlike Restore All, the reset works on the toolbars directly, without the dialog or Apply.
    QCOMPARE(spacerWidgets(fileBar).size(), 1);
    manager->resetToDefaults();
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("open,|,save"));
    QCOMPARE(widgetLayout(editBar), QStringLiteral("cut"));
}

void tst_Spacers::stayWhenAWidgetActionMovesIn()
{
    // The action has one default widget, which cannot be on two toolbars at once, so putting it on
    // one takes it off the other. The editor bears the same name as its action because
    // widgetLayout() prints the widget's name.
    auto *field = new QWidgetAction(mainWindow);
    field->setObjectName(QStringLiteral("field"));
    auto *edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("field"));
    // The action owns the editor from here on and deletes it.
    field->setDefaultWidget(edit);
    fullManager()->addAction(field, QStringLiteral("Tools"));
    fullManager()->setToolBar(editBar, { cut, field });
    // The move below tests nothing special unless the manager knows the field as a widget action.
    QVERIFY(fullManager()->isWidgetAction(field));
    // The field leaves the Edit toolbar for the File toolbar, between two spaces.
    fullManager()->setToolBar(fileBar, { marker(Kind::Fixed), field, marker(Kind::Flexible) });
    // Taking the field from Edit must not disturb the markers around it: the manager's list and
    // the widgets are both checked.
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        QList<QAction *>({ marker(Kind::Fixed), field, marker(Kind::Flexible) }));
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("space,field,flexibleSpace"));
    QCOMPARE(widgetLayout(editBar), QStringLiteral("cut"));
}

void tst_Spacers::editsAreStepsAndChanges_data()
{
    // What the user does to the File toolbar: [Open, Flexible Space, |, Save] in the manager.
    QTest::addColumn<QString>("edit");
    // The list as listLayout() gives it after the edit, brackets included, so the current element
    // is checked as well.
    QTest::addColumn<QString>("after");
    // The name the undo component gives the step. An edit of a spacer is named like one of an
    // ordinary action.
    QTest::addColumn<QString>("stepName");
    QTest::newRow("put on a space") << "right"
                                    << "Open,Flexible Space,[Space],|,Save"
                                    << "Add Action";
    QTest::newRow("move a space") << "down"
                                  << "Open,|,[Flexible Space],Save"
                                  << "Move Action";
    QTest::newRow("take off a space") << "left"
                                      << "Open,[|],Save"
                                      << "Remove Action";
    QTest::newRow("restore all") << "restore all"
                                 << "[Open],|,Save"
                                 << "Restore All";
    QTest::newRow("reset of the toolbar") << "reset"
                                          << "[Open],|,Save"
                                          << "Reset Toolbar";
}

void tst_Spacers::editsAreStepsAndChanges()
{
    QFETCH(QString, edit);
    QFETCH(QString, after);
    QFETCH(QString, stepName);
    dropOffscreenNotes({ QStringLiteral("raise()"), QStringLiteral("grabbing the keyboard") });
    // Set right after the notes are dropped: any check below may end the test, and cleanup() must
    // still know.
    notesDropped = true;
    dialog->setOptions(Outfitter::Spacers | Outfitter::UndoRedo | Outfitter::TrackChanges
        | Outfitter::ResetToolBar);
    // Done before the dialog is shown, so the spacer is part of the starting state and not itself
    // a change to undo.
    fullManager()->setToolBar(fileBar, { open, marker(Kind::Flexible), nullptr, save });
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    // The spacer in row 1 is what Down and Left act on, and Space goes in below it.
    currentToolBarList()->setCurrentRow(1);
    const QString before = listLayout();
    QCOMPARE(before, QStringLiteral("Open,[Flexible Space],|,Save"));
    // Nothing has changed yet, so Apply being enabled further down is the work of the edit.
    QVERIFY(!applyButton()->isEnabled());

    if (edit == QLatin1String("right")) {
        chooseTreeItem(QStringLiteral("Space"));
        QTest::mouseClick(rightButton(), Qt::LeftButton);
    } else if (edit == QLatin1String("down")) {
        QTest::mouseClick(downButton(), Qt::LeftButton);
    } else if (edit == QLatin1String("left")) {
        QTest::mouseClick(leftButton(), Qt::LeftButton);
    } else if (edit == QLatin1String("restore all")) {
        QTest::mouseClick(defaultButton(), Qt::LeftButton);
        chooseToolBar(QStringLiteral("File"));
    } else {
        auto *menus = OutfitterPrivate::get(dialog)->component<OutfitterToolBarMenu>();
        QListWidgetItem *item = toolBarItem(QStringLiteral("File"));
        QVERIFY(menus && item);
        // Asks for the menu as a right click on the File item would, with the position at the
        // item's centre.
        Q_EMIT toolBarList()->customContextMenuRequested(
            toolBarList()->visualItemRect(item).center());
        QVERIFY(menus->menu());
        auto *reset = menus->menu()->findChild<QAction *>(QStringLiteral("resetToolBarAction"));
        // trigger() does nothing on a disabled action, so this is checked first.
        QVERIFY(reset && reset->isEnabled());
        reset->trigger();
    }
    QCOMPARE(listLayout(), after);
    QVERIFY(applyButton()->isEnabled());
    auto *undo = OutfitterPrivate::get(dialog)->component<OutfitterUndo>();
    QVERIFY(undo);
    QCOMPARE(undo->undoName(), stepName);

    // Undo must bring back the current row along with the list, as before has its brackets. With
    // nothing left to apply, the button goes off again.
    QTest::keyClick(currentToolBarList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listLayout(), before);
    QVERIFY(!applyButton()->isEnabled());
    QTest::keyClick(currentToolBarList(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(listLayout(), after);
    QVERIFY(applyButton()->isEnabled());

    // Undone again, Apply leaves the spacer where it was.
    QTest::keyClick(currentToolBarList(), Qt::Key_Z, Qt::ControlModifier);
    // OK applies the lists as they are after the undo, in whichever way the row had edited them.
    QTest::mouseClick(okButton(), Qt::LeftButton);
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("open,flexibleSpace,|,save"));
}

void tst_Spacers::flexibleSpacePushesToTheEnd()
{
    // With Edit off the window, File does not have to share its row, and the width it has to spare
    // can go to the flexible space.
    mainWindow->removeToolBar(editBar);
    editBar->show();
    mainWindow->addToolBar(Qt::TopToolBarArea, fileBar);
    QVERIFY(showWindow(mainWindow));
    QToolButton *saveButton = qobject_cast<QToolButton *>(fileBar->widgetForAction(save));
    QVERIFY(saveButton);
    QTRY_VERIFY(saveButton->isVisible());
    const int before = saveButton->geometry().right();
    // Without it, Save follows Open closely.
    QVERIFY(before < fileBar->width() / 2);
    fullManager()->setToolBar(fileBar, { open, marker(Kind::Flexible), save });
    // The button is asked for anew, since setToolBar() may have made another one for the action
    // and the old pointer must not be relied on.
    saveButton = qobject_cast<QToolButton *>(fileBar->widgetForAction(save));
    // The layout settles in the event loop, hence the repeated check. On a toolbar 600 wide, the
    // right edge of Save must lie beyond 560.
    QTRY_VERIFY(saveButton && saveButton->isVisible()
        && saveButton->geometry().right() > fileBar->width() - 40);
    QToolButton *openButton = qobject_cast<QToolButton *>(fileBar->widgetForAction(open));
    // Open stays at the start: the spare width goes between the two buttons and not in front of
    // both.
    QVERIFY(openButton->geometry().left() < fileBar->width() / 4);
}

void tst_Spacers::fixedSpaceIsAsWideAsTheIcons()
{
    QVERIFY(showWindow(mainWindow));
    // A new icon size changes the shown window's size hints, which the platform notes it cannot
    // pass on.
    dropOffscreenNotes({ QStringLiteral("propagateSizeHints()") });
    notesDropped = true;
    // A size set by the test, so the width below comes from the toolbar's icon size and not from
    // the style's default.
    fileBar->setIconSize(QSize(32, 32));
    fullManager()->setToolBar(fileBar, { open, marker(Kind::Fixed), save });
    QTRY_VERIFY(spacerWidgets(fileBar).size() == 1 && spacerWidgets(fileBar).first()->isVisible());
    QWidget *space = spacerWidgets(fileBar).first();
    QCOMPARE(space->sizeHint(), QSize(32, 32));
    QTRY_COMPARE(space->width(), 32);
    // The same widget is watched through both changes: a spacer has to follow its toolbar after it
    // was made, not just take the size it finds then.
    fileBar->setIconSize(QSize(48, 48));
    QTRY_COMPARE(space->width(), 48);
    // As high as the icons on a vertical toolbar.
    fileBar->setOrientation(Qt::Vertical);
    QTRY_COMPARE(space->height(), 48);
}

// --- the state ------------------------------------------------------------------------------

void tst_Spacers::plainBytesLeaveThemOut()
{
    const QByteArray withoutSpacers = manager->saveState(1);
    // Without spacers there is no section at all, not an empty one: the result must be null.
    QVERIFY(sectionPayload(withoutSpacers, static_cast<int>(plainState().size()), 3).isNull());
    const QByteArray plainBefore = plainState();
    // Spacers at both ends and a separator between the actions, so a spacer left in the plain
    // bytes or a shifted position would change them.
    fullManager()->setToolBar(
        fileBar, { marker(Kind::Fixed), open, nullptr, save, marker(Kind::Flexible) });
    // The plain bytes show the lists without them.
    QCOMPARE(plainState().toHex(), plainBefore.toHex());
    const QByteArray extended = manager->saveState(1);
    // The extension block is appended: a reader that stops after the plain bytes finds them
    // unchanged.
    QCOMPARE(extended.left(plainBefore.size()).toHex(), plainBefore.toHex());
    QVERIFY(!sectionPayload(extended, static_cast<int>(plainBefore.size()), 3).isEmpty());
    // A reader of the plain format gets the lists without spacers.
    manager->resetToDefaults();
    // The defaults equal the expected list, so the toolbar is emptied first. What it holds
    // afterwards must have come from the state.
    fullManager()->setToolBar(fileBar, {});
    QVERIFY(manager->restoreState(plainBefore, 1));
    QCOMPARE(
        fullManager()->toolBarsActions().value(fileBar), QList<QAction *>({ open, nullptr, save }));
}

void tst_Spacers::stateRoundTrip()
{
    QToolBar *custom = fullManager()->createToolBar(QStringLiteral("Mine"));
    QVERIFY(custom);
    // Two kinds next to each other at the end of a toolbar the user made: the order of
    // neighbouring spacers must survive too.
    fullManager()->setToolBar(custom, { cut, marker(Kind::Flexible), marker(Kind::Fixed) });
    fullManager()->setToolBar(fileBar, { open, marker(Kind::Fixed), nullptr, save });
    const QByteArray state = manager->saveState(1);

    // The next run: everything as the application makes it, then the state.
    destroy();
    // The members now point to new objects, and marker() asks the new manager. Nothing made before
    // destroy() is used below except the saved bytes.
    init();
    QVERIFY(manager->restoreState(state, 1));
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("open,space,|,save"));
    QToolBar *restored = nullptr;
    const QList<QToolBar *> toolBars = manager->toolBars();
    for (QToolBar *toolBar : toolBars) {
        // The toolbar was made again by restoreState(), so it is found by its title and not by the
        // old pointer.
        if (toolBar->windowTitle() == QLatin1String("Mine"))
            restored = toolBar;
    }
    QVERIFY(restored);
    QCOMPARE(widgetLayout(restored), QStringLiteral("cut,flexibleSpace,space"));
    QCOMPARE(fullManager()->toolBarsActions().value(restored),
        QList<QAction *>({ cut, marker(Kind::Flexible), marker(Kind::Fixed) }));
}

void tst_Spacers::stateGoldenBytesWritten()
{
    // Positions count every element, separators and spacers included: the space is at 0, Open at
    // 1, the separator at 2, Save at 3 and the flexible space at 4. Fixed bytes catch a change of
    // format that stateRoundTrip() would miss when writer and reader change together.
    fullManager()->setToolBar(
        fileBar, { marker(Kind::Fixed), open, nullptr, save, marker(Kind::Flexible) });
    // "fileBar": a space at 0, a flexible space at 4.
    QCOMPARE(
        sectionPayload(manager->saveState(1), static_cast<int>(plainState().size()), 3).toHex(),
        QByteArray("00000001"
                   "0000000e00660069006c0065004200610072"
                   "00000002"
                   "0000000001"
                   "0000000402"));
}

void tst_Spacers::stateGoldenBytesRead()
{
    // "fileBar": a flexible space at 1 and a space at 9 (past the end: at the end).
    const QByteArray payload = QByteArray::fromHex("00000001"
                                                   "0000000e00660069006c0065004200610072"
                                                   "00000002"
                                                   "0000000102"
                                                   "0000000901");
    // The positions are those in the finished list. From Open, separator, Save, the flexible space
    // goes in at 1 and makes four elements; 9 is beyond them, so the space is appended instead of
    // refused.
    QVERIFY(manager->restoreState(plainState() + spacersSection(payload), 1));
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        QList<QAction *>({ open, marker(Kind::Flexible), nullptr, save, marker(Kind::Fixed) }));
    QCOMPARE(widgetLayout(fileBar), QStringLiteral("open,flexibleSpace,|,save,space"));
}

void tst_Spacers::stateBadPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    // Hex text, joined with the other parts before fromHex() turns the whole into bytes. As a
    // QByteArray it also lets the literals beside it be joined with +.
    const QByteArray name = "0000000e00660069006c0065004200610072";
    QTest::newRow("count below zero") << QByteArray::fromHex("ffffffff");
    QTest::newRow("spacer count below zero") << QByteArray::fromHex("00000001" + name + "ffffffff");
    // The count promises one spacer, but the bytes end after its position, before its kind.
    QTest::newRow("truncated in a spacer")
        << QByteArray::fromHex("00000001" + name + "00000001" + "00000001");
    QTest::newRow("kind unknown") << QByteArray::fromHex(
        "00000001" + name + "00000001" + "0000000103");
    QTest::newRow("position below zero")
        << QByteArray::fromHex("00000001" + name + "00000001" + "ffffffff01");
    // Two spacers at position 1: equal positions are refused as well, not only falling ones.
    QTest::newRow("positions not increasing")
        << QByteArray::fromHex("00000001" + name + "00000002" + "0000000101" + "0000000101");
    // A complete payload with one byte too many: the reader must use up the section exactly.
    QTest::newRow("bytes left over")
        << QByteArray::fromHex("00000001" + name + "00000001" + "0000000101" + "00");
}

void tst_Spacers::stateBadPayloads()
{
    QFETCH(QByteArray, payload);
    // Well formed, a payload of the same shape puts a space in: the rows fail for their fault.
    const QByteArray good = QByteArray::fromHex("00000001"
                                                "0000000e00660069006c0065004200610072"
                                                "00000001"
                                                "0000000101");
    QVERIFY(manager->restoreState(plainState() + spacersSection(good), 1));
    QCOMPARE(spacerWidgets(fileBar).size(), 1);
    // Takes the good payload's space off again, so that one found at the end could only come from
    // the bad payload.
    manager->resetToDefaults();
    // A bad section does not make restoreState() fail: the plain part still counts. The section is
    // dropped as a whole, so with positions 1 and 1 not even the first space, valid by itself, is
    // put in.
    QVERIFY(manager->restoreState(plainState() + spacersSection(payload), 1));
    QVERIFY(spacerWidgets(fileBar).isEmpty());
}

// Makes the application object the widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_Spacers)
#include "tst_spacers.moc"
