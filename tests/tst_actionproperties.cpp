// An action's own text, icon and "Show Text" on the toolbars: the context menu of the current
// toolbar's list (the ActionProperties option), the icon picker, Apply, Restore All, and the
// section of the extended state that keeps them.

#include "actionproperties_p.h"
#include "dialogfixture.h"
#include "outfitter_p.h"
#include "outfitteractionproperties_p.h"
#include "outfitterundo_p.h"
#include "statebytes.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// How the user opens the context menu on an item of the current toolbar's list.
enum class Opening { RightClick, MenuKey, ShiftF10 };

// The payload of the section with the tag in the extension block behind the plain bytes; null
// when there is none.
QByteArray sectionPayload(const QByteArray &state, int plainSize, quint8 tag)
{
    // The bytes are cast to quint8 because plain char may be signed: 0xfc would then read as -4
    // and never equal the marker. A state no longer than its plain part has no extension block at
    // all.
    if (state.size() <= plainSize || quint8(state.at(plainSize)) != 0xfc)
        return QByteArray();
    // Each section is a tag byte, a four-byte big-endian length (QDataStream's default order) and
    // the payload. The first tag stands at plainSize + 1, right behind the marker, so its payload
    // starts at plainSize + 6; with a length of 20 the next tag stands at plainSize + 26.
    int position = plainSize + 1;
    // Fewer than five bytes cannot hold a tag and a length, so the walk ends there instead of
    // reading past the state.
    while (state.size() - position >= 5) {
        const auto found = quint8(state.at(position));
        QDataStream lengthStream(state.mid(position + 1, 4));
        qint32 length = 0;
        lengthStream >> length;
        position += 5;
        if (found == tag)
            return state.mid(position, length);
        position += length;
    }
    return QByteArray();
}

// The counterpart of sectionPayload(): it wraps a payload written by hand under tag 4, the tag the
// state tests look for. Appended to plainState(), the result is a whole extended state for
// restoreState().
QByteArray propertiesSection(const QByteArray &payload)
{
    return StateBytes::block(StateBytes::section(4, payload));
}

// One solid colour is enough to recognise an icon later: however it is scaled on the way through
// the picker, the manager or the state, its centre keeps that colour.
QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QIcon filledIcon(const QColor &colour)
{
    return QIcon(QPixmap::fromImage(filled(16, 16, colour)));
}

// Reads the centre of what the icon really delivers, since pixmap() may return less than the size
// asked for. The 128 by 64 picture of changeIconFromFile() comes out as 16 by 8, so the pixel read
// is (8, 4); a fixed (8, 8) would lie outside it.
QColor colourOf(const QIcon &icon)
{
    const QImage image = icon.pixmap(16, 16).toImage();
    // An icon without a pixmap gives an invalid colour, which equals none of the expected ones, so
    // the comparison fails without a pixel being read from a null image.
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// A 2 by 2 PNG, opaque red.
const char *const RedPng = "89504e470d0a1a0a0000000d494844520000000200000002080600000072b60d2400"
                           "0000114944415478da63f8cfc0f01f8419600c0047ca07f91ab6f1a9000000004945"
                           "4e44ae426082";
// A 65 by 1 PNG: wider than an icon of the state may be.
const char *const WidePng = "89504e470d0a1a0a0000000d494844520000004100000001080600000081afc32900"
                            "00000f4944415478da63f8cfc0f07fa46300079e817f6c5887c10000000049454e44"
                            "ae426082";

} // namespace

// QFETCH and addColumn() need the enum as a metatype. The macro specialises a Qt template and so
// has to stand at global scope, outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Opening)

// An edit of an action's properties as the user makes it, with the history and the comparison on.
enum class PropertyEdit { ChangeText, ChangeIcon, ShowText, ResetTextAndIcon, RestoreAll };
Q_DECLARE_METATYPE(PropertyEdit)

class tst_ActionProperties : public QObject, private DialogFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // QtTest calls this before every test and before every row of a data-driven one, so no test
    // sees the toolbars, edits or options of another.
    void init();
    void cleanup();

    // The menu
    void noMenuWhileOff();
    void noMenuWithoutExtendedState();
    void menuOpens_data();
    void menuOpens();
    void noMenuOnSeparator();
    void rightClickActsOnTheItemUnderThePointer();

    // The edits
    void changeTextShowsAfterApply();
    void emptyTextGivesOwnBack();
    void changeIconFromAnotherAction();
    void pickerFilterHidesOthers();
    void pickerOffersThemeIcons();
    void changeIconFromFile();
    void showTextSetsPriority();
    void resetTextAndIcon();
    void oneTextWhereverItStands();
    void cancelDropsTheEdits();
    void restoreAllGivesOwnBack();
    void resetToDefaultsGivesOwnBack();
    void removeActionGivesOwnBack();
    void editReturnsWhatItReplaced();
    void destroyedActionIsLeftOut();
    void ownValuesReadAfresh();

    // With the history and the comparison
    void editsAreStepsAndChanges_data();
    void editsAreStepsAndChanges();
    void menuOffersUndoAndRedo();
    void keysWithEveryOption();

    // The state
    void plainBytesUnchanged();
    void stateSurvivesRestart();
    void stateGoldenBytesWritten();
    void stateGoldenBytesRead();
    void stateOthersGetOwnBack();
    void stateBadPayloads_data();
    void stateBadPayloads();

private:
    // Shows the dialog; the platform's notes on it and on the dialogs it opens are dropped.
    bool show();
    // Null when no menu came up, which some tests expect; the others pass the result on to
    // choose(), which fails on null.
    QMenu *openMenu(QAction *action, Opening opening = Opening::RightClick);
    void choose(QMenu *menu, const char *entry);
    QInputDialog *textDialog() const;
    QDialog *iconPicker() const;
    void enterText(const QString &text);
    QToolButton *buttonOf(QToolBar *toolBar, QAction *action) const;
    QByteArray plainState();
    void apply();
    // What the dialog's working copy holds for the action, which differs from the manager's
    // actionProperties() until Apply.
    QtActionProperties shown(QAction *action) const;
    // The keys go straight to the current toolbar's list, whichever widget has the focus, so a
    // test need not move the focus back after a dialog has closed.
    void undoKey() { QTest::keyClick(currentToolBarList(), Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { QTest::keyClick(currentToolBarList(), Qt::Key_Y, Qt::ControlModifier); }

    // Set anew by each init(); after destroy() the old values must not be used.
    // destroyedActionIsLeftOut() deletes one of the actions itself and nulls its pointer.
    QToolBar *fileBar = nullptr;
    QToolBar *editBar = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *cut = nullptr;
};

// Runs once, and nothing in this suite takes the handler off again. dropNotes() compares
// everything behind "This plugin does not support " with these entries, so each has to be the
// exact rest of the message, brackets included.
void tst_ActionProperties::initTestCase()
{
    // The offscreen platform cannot raise a popup menu nor grab the keyboard for it, nor pass a
    // dialog's size hints on, and says so each time.
    dropOffscreenNotes({ QStringLiteral("raise()"), QStringLiteral("grabbing the keyboard"),
        QStringLiteral("propagateSizeHints()") });
}

// Besides QtTest, stateSurvivesRestart() calls this to play a second run of the application. It
// therefore has to build everything from nothing and under the same object names, because the
// state finds actions by name.
void tst_ActionProperties::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Has to be set for each test, as QtTest forgets such patterns when a test function ends. With
    // it any warning that gets past dropNotes() fails the test; before Qt 6.3 there is no such
    // call.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    makeMainWindow();
    mainWindow->resize(600, 300);
    // No icon text is set here, so Qt derives it from the text without the mnemonic: iconText() is
    // "Open". That makes this the action for checking that a derived text becomes derived again.
    open = addAction("open", QStringLiteral("&Open"));
    open->setIcon(filledIcon(Qt::red));
    save = addAction("save", QStringLiteral("Save"));
    save->setIcon(filledIcon(Qt::green));
    // Here the icon text is explicit and differs from the text. Giving the action its own back
    // must yield "Keep"; a result of "Save" would mean that the explicit text was lost.
    save->setIconText(QStringLiteral("Keep"));
    cut = addAction("cut", QStringLiteral("Cut"));
    cut->setIcon(filledIcon(Qt::blue));
    // A priority of its own other than the normal one: it shows that a reset returns to the
    // action's value and not simply to NormalPriority.
    cut->setPriority(QAction::LowPriority);
    // The null entry becomes the separator at row 1, which noMenuOnSeparator() addresses by its
    // row. Open stands on both toolbars, so tests can see that one edit reaches both of its
    // buttons.
    fileBar = addToolBar("fileBar", QStringLiteral("File"), { open, nullptr, save });
    editBar = addToolBar("editBar", QStringLiteral("Edit"), { cut, open });
    // Priority changes how a button looks only in this style, where LowPriority hides the text.
    // showTextSetsPriority() measures that difference.
    fileBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    makeManager();
    manager->addToolBar(fileBar, QStringLiteral("File"));
    manager->addToolBar(editBar, QStringLiteral("Edit"));
    // Without the extended state the menu does not open, as noMenuWithoutExtendedState() checks,
    // so nearly every test here depends on this line.
    manager->setExtendedStateEnabled(true);
    makeDialog();
    dialog->setOption(Outfitter::ActionProperties);
}

// QtTest calls this after a failing test as well, so what a test left open when it returned early
// does not reach the next one.
void tst_ActionProperties::cleanup()
{
    destroy();
}

// The shared showWindow() would not do here. It tells QtTest to expect the propagateSizeHints()
// warning, but dropNotes() swallows that message first, and an expected message that never arrives
// fails the test.
bool tst_ActionProperties::show()
{
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog);
}

// The action must be on the toolbar chosen last with chooseToolBar(), as the lookup covers the
// current toolbar's list only. Null means one of three things: the action has no item there, the
// option's component does not exist, or no menu is visible afterwards.
QMenu *tst_ActionProperties::openMenu(QAction *action, Opening opening)
{
    QListWidget *list = currentToolBarList();
    QListWidgetItem *item = OutfitterPrivate::get(dialog)->actionToCurrentListItem.value(action);
    auto *component = OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>();
    if (!item || !component)
        return nullptr;
    if (opening == Opening::RightClick) {
        // QTest's mouse clicks do not produce a context menu event, which normally comes from the
        // platform, so it is sent by hand. Item rectangles are in viewport coordinates, hence the
        // viewport is both the receiver and the base for the global position. The current item is
        // left alone.
        const QPoint pos = list->visualItemRect(item).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list->viewport(), &event);
    } else {
        // A key has no position, so the menu it opens is for the current item; that has to be the
        // wanted one before the key is pressed.
        list->setCurrentItem(item);
        if (opening == Opening::MenuKey)
            QTest::keyClick(list, Qt::Key_Menu);
        else
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    }
    // A menu that exists but is closed counts as none, so one left from an earlier opening cannot
    // pass for the result of this one.
    QMenu *menu = component->menu();
    return menu && menu->isVisible() ? menu : nullptr;
}

// Goes the user's way, with a highlighted entry and Return, instead of triggering the action
// directly. A failing QVERIFY leaves only this helper: the failure is recorded, but the calling
// test runs on.
void tst_ActionProperties::choose(QMenu *menu, const char *entry)
{
    QVERIFY(menu);
    // Entries are found by object name, so the tests do not depend on the visible texts, which
    // menuOpens() checks in one place.
    auto *action = menu->findChild<QAction *>(QLatin1String(entry));
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

QInputDialog *tst_ActionProperties::textDialog() const
{
    auto *component = OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>();
    return component ? component->textDialog() : nullptr;
}

QDialog *tst_ActionProperties::iconPicker() const
{
    auto *component = OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>();
    return component ? component->iconPicker() : nullptr;
}

// Replaces the whole text and accepts the dialog. The old text is deleted separately because an
// empty argument types nothing: enterText(QString()) then really submits an empty text, as
// emptyTextGivesOwnBack() needs.
void tst_ActionProperties::enterText(const QString &text)
{
    QInputDialog *input = textDialog();
    QVERIFY(input && input->isVisible());
    auto *edit = input->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!input->isVisible());
}

// Looked up for each check and not kept, since a toolbar makes a new button when an action is
// added to it again. Null when the action is not on the toolbar or is shown by another kind of
// widget.
QToolButton *tst_ActionProperties::buttonOf(QToolBar *toolBar, QAction *action) const
{
    return qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
}

// The state without its extension block. Tests use it in two ways: its size tells sectionPayload()
// where the block begins, and its bytes are the valid front part to which propertiesSection() is
// appended. The version 1 has to match the other saveState() and restoreState() calls.
QByteArray tst_ActionProperties::plainState()
{
    const bool extended = manager->isExtendedStateEnabled();
    manager->setExtendedStateEnabled(false);
    const QByteArray plain = manager->saveState(1);
    // The setting has to be back before returning. stateGoldenBytesWritten() calls this function
    // and saveState() as arguments of one call, which C++ may evaluate in either order; both
    // orders must see the extended state on.
    manager->setExtendedStateEnabled(extended);
    return plain;
}

void tst_ActionProperties::apply()
{
    QTest::mouseClick(applyButton(), Qt::LeftButton);
}

QtActionProperties tst_ActionProperties::shown(QAction *action) const
{
    auto *component = OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>();
    return component ? component->propertiesOf(action) : QtActionProperties();
}

// --- the menu -------------------------------------------------------------------------------

void tst_ActionProperties::noMenuWhileOff()
{
    dialog->setOption(Outfitter::ActionProperties, false);
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    // With the option off there must not even be a component, so openMenu() below answers null
    // from its first check.
    QVERIFY(!OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>());
    QVERIFY(!openMenu(open));
    QVERIFY(!dialog->findChild<QMenu *>(QStringLiteral("actionPropertiesMenu")));
}

void tst_ActionProperties::noMenuWithoutExtendedState()
{
    manager->setExtendedStateEnabled(false);
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    QVERIFY(!openMenu(open));
    QVERIFY(!openMenu(open, Opening::MenuKey));
    // Switched on while the dialog is shown: the menu must follow the manager's current setting,
    // without the dialog being shown again.
    manager->setExtendedStateEnabled(true);
    QVERIFY(openMenu(open));
}

void tst_ActionProperties::menuOpens_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::newRow("right click") << Opening::RightClick;
    QTest::newRow("Menu key") << Opening::MenuKey;
    QTest::newRow("Shift+F10") << Opening::ShiftF10;
}

void tst_ActionProperties::menuOpens()
{
    QFETCH(Opening, opening);
    QVERIFY(show());
    chooseToolBar(QStringLiteral("Edit"));
    QMenu *menu = openMenu(cut, opening);
    QVERIFY(menu);
    QStringList texts;
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries)
        texts << entry->text();
    // Compared as a whole, so an added entry or a changed order fails too. The history is off
    // here; with it on and a step made, an undo or redo entry joins these, as
    // menuOffersUndoAndRedo() shows.
    QCOMPARE(texts,
        QStringList({ QStringLiteral("Change &Text…"), QStringLiteral("Change &Icon…"),
            QStringLiteral("&Show Text"), QStringLiteral("&Reset Text and Icon") }));
    auto *showText = menu->findChild<QAction *>(QStringLiteral("showTextAction"));
    QVERIFY(showText && showText->isCheckable());
    // Cut has a low priority: no text beside its icon.
    QVERIFY(!showText->isChecked());
    // Nothing changed yet: nothing to reset.
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("resetTextAndIconAction"))->isEnabled());
    menu->close();
}

void tst_ActionProperties::noMenuOnSeparator()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    QListWidget *list = currentToolBarList();
    QListWidgetItem *separator = list->item(1);
    // A separator's item maps to no action. That is also why the event is sent by hand below:
    // openMenu() finds items by their action.
    QVERIFY(!OutfitterPrivate::get(dialog)->currentListItemToAction.value(separator));
    const QPoint pos = list->visualItemRect(separator).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &event);
    QVERIFY(!OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>()->menu());
}

void tst_ActionProperties::rightClickActsOnTheItemUnderThePointer()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentRow(0);
    // Save is under the pointer, Open is current.
    choose(openMenu(save), "changeTextAction");
    enterText(QStringLiteral("Store"));
    // The right click may not move the current row: the edit went to Save at row 2 while Open
    // stayed current.
    QCOMPARE(currentToolBarList()->currentRow(), 0);
    QVERIFY(listItem(QStringLiteral("Store")));
    QVERIFY(listItem(QStringLiteral("Open")));
}

// --- the edits ------------------------------------------------------------------------------

void tst_ActionProperties::changeTextShowsAfterApply()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeTextAction");
    // The user edits the icon text and not the text: for "&Open" the dialog offers "Open", without
    // the mnemonic.
    QCOMPARE(textDialog()->textValue(), QStringLiteral("Open"));
    enterText(QStringLiteral("Open File"));
    // In the working copy: the item shows it, the toolbar not yet.
    QVERIFY(listItem(QStringLiteral("Open File")));
    // The tree of all actions has to show the new text as well, and on this action's own item,
    // which is why the item is compared and not merely found.
    QCOMPARE(treeItem(QStringLiteral("Open File")),
        OutfitterPrivate::get(dialog)->actionToTreeItem.value(open));
    QCOMPARE(buttonOf(fileBar, open)->text(), QStringLiteral("Open"));
    apply();
    // Only the icon text changes. The text stays "&Open", so a menu showing the same action keeps
    // its wording and its mnemonic.
    QCOMPARE(open->iconText(), QStringLiteral("Open File"));
    QCOMPARE(open->text(), QStringLiteral("&Open"));
    QCOMPARE(buttonOf(fileBar, open)->text(), QStringLiteral("Open File"));
    QCOMPARE(buttonOf(editBar, open)->text(), QStringLiteral("Open File"));
    // Shown again, the dialog starts from what the manager holds.
    dialog->hide();
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    QVERIFY(listItem(QStringLiteral("Open File")));
}

// An empty text means "no text of the user's", not an empty label. The action then falls back to
// "Keep", and its entry has to leave changedActions, so that no record of an unchanged action
// remains.
void tst_ActionProperties::emptyTextGivesOwnBack()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(save), "changeTextAction");
    QCOMPARE(textDialog()->textValue(), QStringLiteral("Keep"));
    enterText(QStringLiteral("Store"));
    apply();
    QCOMPARE(save->iconText(), QStringLiteral("Store"));
    choose(openMenu(save), "changeTextAction");
    enterText(QString());
    apply();
    QCOMPARE(save->iconText(), QStringLiteral("Keep"));
    QVERIFY(
        fullManager() && QtFullToolBarManagerPrivate::get(fullManager())->changedActions.isEmpty());
}

void tst_ActionProperties::changeIconFromAnotherAction()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeIconAction");
    QDialog *picker = iconPicker();
    QVERIFY(picker && picker->isVisible());
    auto *icons = picker->findChild<QListWidget *>(QStringLiteral("iconList"));
    QVERIFY(icons);
    // The registered actions' icons, then the file entry (the offscreen platform has no theme).
    QStringList names;
    for (int row = 0; row < icons->count(); ++row)
        names << icons->item(row)->text();
    QCOMPARE(names,
        QStringList({ QStringLiteral("Cut"), QStringLiteral("Open"), QStringLiteral("Save"),
            QStringLiteral("From File…") }));
    // Row 0 is Cut, whose icon is blue. Before Apply only the list item may turn blue while the
    // action stays red; afterwards Open's button on the other toolbar has to follow too.
    icons->setCurrentRow(0);
    QTest::keyClick(icons, Qt::Key_Return);
    QVERIFY(!picker->isVisible());
    QCOMPARE(colourOf(listItem(QStringLiteral("Open"))->icon()), QColor(Qt::blue));
    QCOMPARE(colourOf(open->icon()), QColor(Qt::red));
    apply();
    QCOMPARE(colourOf(open->icon()), QColor(Qt::blue));
    QCOMPARE(colourOf(buttonOf(editBar, open)->icon()), QColor(Qt::blue));
}

void tst_ActionProperties::pickerFilterHidesOthers()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeIconAction");
    QDialog *picker = iconPicker();
    QVERIFY(picker);
    auto *filter = picker->findChild<QLineEdit *>(QStringLiteral("iconFilter"));
    auto *icons = picker->findChild<QListWidget *>(QStringLiteral("iconList"));
    QVERIFY(filter && icons);
    // Typing "sa" matches only Save, whatever the case. The file entry does not match but must
    // stay visible, and the current item must move to the match, so that Return in the filter
    // field picks Save's green icon.
    QTest::keyClicks(filter, QStringLiteral("sa"));
    QStringList shown;
    for (int row = 0; row < icons->count(); ++row) {
        if (!icons->item(row)->isHidden())
            shown << icons->item(row)->text();
    }
    QCOMPARE(shown, QStringList({ QStringLiteral("Save"), QStringLiteral("From File…") }));
    QCOMPARE(icons->currentItem()->text(), QStringLiteral("Save"));
    QTest::keyClick(filter, Qt::Key_Return);
    apply();
    QCOMPARE(colourOf(open->icon()), QColor(Qt::green));
}

// The search path and the theme name are global to the application, so this test has to put both
// back or later pickers would list the theme's icons. The two icon files differ in what matters:
// edit-cut is a name the picker offers, the other must not appear.
void tst_ActionProperties::pickerOffersThemeIcons()
{
    // A theme of two icons, one of them among the names the picker knows.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir themes(folder.path());
    QVERIFY(themes.mkpath(QStringLiteral("probe/16x16/actions")));
    QFile index(folder.filePath(QStringLiteral("probe/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=probe\nDirectories=16x16/actions\n\n"
                "[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QVERIFY(filled(16, 16, Qt::darkCyan)
                .save(folder.filePath(QStringLiteral("probe/16x16/actions/edit-cut.png")), "PNG"));
    QVERIFY(
        filled(16, 16, Qt::darkRed)
            .save(folder.filePath(QStringLiteral("probe/16x16/actions/not-a-standard-name.png")),
                "PNG"));
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({ folder.path() });
    QIcon::setThemeName(QStringLiteral("probe"));
    // A guard is needed because a failing QVERIFY returns early. Declared after the folder, it
    // runs before the folder is deleted, so the application never keeps a search path to a removed
    // directory.
    const auto restoreTheme = qScopeGuard([&] {
        QIcon::setThemeName(themeName);
        QIcon::setThemeSearchPaths(searchPaths);
    });

    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeIconAction");
    auto *icons = iconPicker()->findChild<QListWidget *>(QStringLiteral("iconList"));
    QVERIFY(icons);
    QStringList names;
    for (int row = 0; row < icons->count(); ++row)
        names << icons->item(row)->text();
    QCOMPARE(names,
        QStringList({ QStringLiteral("Cut"), QStringLiteral("Open"), QStringLiteral("Save"),
            QStringLiteral("edit-cut"), QStringLiteral("From File…") }));
    // Three action icons come first, so the theme's icon is at row 3 and the file entry behind it.
    icons->setCurrentRow(3);
    QTest::keyClick(icons, Qt::Key_Return);
    apply();
    const auto properties = QtFullToolBarManagerPrivate::get(fullManager())->actionProperties(open);
    QVERIFY(properties.icon);
    // A theme icon is kept by its name and not as pixels. stateGoldenBytesWritten() shows the same
    // name going into the state.
    QCOMPARE(properties.icon->themeName, QStringLiteral("edit-cut"));
    QCOMPARE(colourOf(open->icon()), QColor(Qt::darkCyan));
}

void tst_ActionProperties::changeIconFromFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("wide.png"));
    QVERIFY(filled(128, 64, Qt::magenta).save(path, "PNG"));
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeIconAction");
    QDialog *picker = iconPicker();
    auto *icons = picker->findChild<QListWidget *>(QStringLiteral("iconList"));
    // The file entry is the last one, however many icons stand before it.
    icons->setCurrentRow(icons->count() - 1);
    QTest::keyClick(icons, Qt::Key_Return);
    auto *component = OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>();
    QFileDialog *files = component->fileDialog();
    QVERIFY(files && files->isVisible());
    // The next steps type into a child widget of the file dialog, which exists only in Qt's own
    // dialog and not in a native one.
    QVERIFY(files->testOption(QFileDialog::DontUseNativeDialog));
    // The user types the file's path into the name field and presses Return.
    auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!files->isVisible());
    apply();
    const auto properties = QtFullToolBarManagerPrivate::get(fullManager())->actionProperties(open);
    QVERIFY(properties.icon);
    // Scaled down to fit an icon of the state.
    QCOMPARE(properties.icon->image.size(), QSize(64, 32));
    QCOMPARE(colourOf(open->icon()), QColor(Qt::magenta));
}

void tst_ActionProperties::showTextSetsPriority()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    QCOMPARE(buttonOf(fileBar, open)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // Measured while the text still shows. The width hint is what tells the two looks apart, as
    // the button keeps both its text and its style at a low priority.
    const int withText = buttonOf(fileBar, open)->sizeHint().width();
    QMenu *menu = openMenu(open);
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("showTextAction"))->isChecked());
    choose(menu, "showTextAction");
    apply();
    QCOMPARE(open->priority(), QAction::LowPriority);
    // Beside icons, a low priority shows the icon alone.
    QVERIFY(buttonOf(fileBar, open)->sizeHint().width() < withText);
    menu = openMenu(open);
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("showTextAction"))->isChecked());
    choose(menu, "showTextAction");
    apply();
    QCOMPARE(open->priority(), QAction::NormalPriority);
    // Switching the text off and on again ends at the action's own priority, which must count as
    // no change at all and not as a stored NormalPriority.
    QVERIFY(QtFullToolBarManagerPrivate::get(fullManager())->changedActions.isEmpty());
}

// Two changes are applied, the text and the priority, and the menu entry may take back only the
// first. Open therefore ends with its own text but still with the low priority.
void tst_ActionProperties::resetTextAndIcon()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeTextAction");
    enterText(QStringLiteral("Open File"));
    choose(openMenu(open), "showTextAction");
    apply();
    QCOMPARE(open->iconText(), QStringLiteral("Open File"));
    choose(openMenu(open), "resetTextAndIconAction");
    QVERIFY(listItem(QStringLiteral("Open")));
    apply();
    QCOMPARE(open->iconText(), QStringLiteral("Open"));
    // The priority is not the text nor the icon.
    QCOMPARE(open->priority(), QAction::LowPriority);
}

// The properties belong to the action and not to its place on a toolbar: a text given on Edit has
// to show on File, and the old one must be gone there.
void tst_ActionProperties::oneTextWhereverItStands()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("Edit"));
    choose(openMenu(open), "changeTextAction");
    enterText(QStringLiteral("Open File"));
    chooseToolBar(QStringLiteral("File"));
    QVERIFY(listItem(QStringLiteral("Open File")));
    QVERIFY(!listItem(QStringLiteral("Open")));
}

// Cancel has to discard the working copy for good: the action is untouched, and the dialog shown
// again starts from the manager and not from the abandoned edit.
void tst_ActionProperties::cancelDropsTheEdits()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeTextAction");
    enterText(QStringLiteral("Open File"));
    QTest::mouseClick(cancelButton(), Qt::LeftButton);
    QCOMPARE(open->iconText(), QStringLiteral("Open"));
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    QVERIFY(listItem(QStringLiteral("Open")));
}

// Restore All has two layers to take back: a text and a priority already applied, and an icon
// still only in the dialog. The dialog has to show the own values at once, while the applied ones
// leave the actions with the next Apply.
void tst_ActionProperties::restoreAllGivesOwnBack()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeTextAction");
    enterText(QStringLiteral("Open File"));
    choose(openMenu(save), "showTextAction");
    apply();
    choose(openMenu(open), "changeIconAction");
    auto *icons = iconPicker()->findChild<QListWidget *>(QStringLiteral("iconList"));
    icons->setCurrentRow(0);
    QTest::keyClick(icons, Qt::Key_Return);
    QTest::mouseClick(defaultButton(), Qt::LeftButton);
    chooseToolBar(QStringLiteral("File"));
    QVERIFY(listItem(QStringLiteral("Open")));
    QCOMPARE(colourOf(listItem(QStringLiteral("Open"))->icon()), QColor(Qt::red));
    apply();
    QCOMPARE(open->iconText(), QStringLiteral("Open"));
    QCOMPARE(colourOf(open->icon()), QColor(Qt::red));
    QCOMPARE(save->priority(), QAction::NormalPriority);
    QCOMPARE(save->iconText(), QStringLiteral("Keep"));
    QVERIFY(QtFullToolBarManagerPrivate::get(fullManager())->changedActions.isEmpty());
}

// Works on the manager alone, with the dialog never shown. Both actions get the yellow icon and a
// low priority, as the same struct is reused with another text; for Cut the low priority equals
// its own and has to survive the reset.
void tst_ActionProperties::resetToDefaultsGivesOwnBack()
{
    QtActionProperties properties;
    properties.text = QStringLiteral("Open File");
    properties.icon = QtActionIcon::fromImage(filled(8, 8, Qt::yellow));
    properties.priority = QAction::LowPriority;
    auto *managerData = QtFullToolBarManagerPrivate::get(fullManager());
    managerData->setActionProperties(open, properties);
    properties.text = QStringLiteral("Cut It");
    managerData->setActionProperties(cut, properties);
    QCOMPARE(open->iconText(), QStringLiteral("Open File"));
    QCOMPARE(colourOf(open->icon()), QColor(Qt::yellow));
    manager->resetToDefaults();
    QCOMPARE(open->iconText(), QStringLiteral("Open"));
    QCOMPARE(colourOf(open->icon()), QColor(Qt::red));
    QCOMPARE(open->priority(), QAction::NormalPriority);
    QCOMPARE(cut->iconText(), QStringLiteral("Cut"));
    QCOMPARE(cut->priority(), QAction::LowPriority);
    QVERIFY(managerData->changedActions.isEmpty());
    // An icon text of its own follows later texts again.
    open->setText(QStringLiteral("Open Again"));
    // Fails if the reset wrote "Open" back as an explicit icon text: Qt would then return that
    // "Open" for ever. The icon text has to be unset again, so that it is derived from the new
    // text.
    QCOMPARE(open->iconText(), QStringLiteral("Open Again"));
}

void tst_ActionProperties::removeActionGivesOwnBack()
{
    QtActionProperties properties;
    properties.text = QStringLiteral("Store");
    auto *managerData = QtFullToolBarManagerPrivate::get(fullManager());
    managerData->setActionProperties(save, properties);
    QCOMPARE(save->iconText(), QStringLiteral("Store"));
    // An action leaving the manager must go back to the application as it came. Both maps are
    // keyed by the action's pointer, so an entry left in either would outlive the manager's
    // interest in the action.
    manager->removeAction(save);
    QCOMPARE(save->iconText(), QStringLiteral("Keep"));
    QVERIFY(managerData->changedActions.isEmpty());
    QVERIFY(managerData->actionOriginals.isEmpty());
}

// Each call is an exchange: it sets the new properties and returns the old ones. The sequence
// none, One, Two, One returns none, One, Two, and with that an undo step needs only the value it
// got back.
void tst_ActionProperties::editReturnsWhatItReplaced()
{
    QVERIFY(show());
    auto *component = OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>();
    QtActionProperties first;
    first.text = QStringLiteral("One");
    QtActionProperties second;
    second.text = QStringLiteral("Two");
    second.priority = QAction::HighPriority;
    QVERIFY(component->setProperties(open, first).isEmpty());
    QCOMPARE(component->setProperties(open, second), first);
    // Giving back what it returned undoes the edit.
    QCOMPARE(component->setProperties(open, first), second);
    QCOMPARE(component->propertiesOf(open), first);
    QVERIFY(treeItem(QStringLiteral("One")));
}

void tst_ActionProperties::destroyedActionIsLeftOut()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(save), "changeTextAction");
    enterText(QStringLiteral("Store"));
    choose(openMenu(open), "changeTextAction");
    enterText(QStringLiteral("Open File"));
    // The application destroys an edited action while the dialog is shown.
    delete save;
    save = nullptr;
    apply();
    QCOMPARE(open->iconText(), QStringLiteral("Open File"));
    QCOMPARE(QtFullToolBarManagerPrivate::get(fullManager())->changedActions.keys(),
        QList<QAction *>({ open }));
}

// The own values have to be read when an override begins and not kept from the first time. The
// icon goes red, yellow, red; the application then makes it cyan, and after another yellow the
// reset must give cyan. A remembered first original would bring red back.
void tst_ActionProperties::ownValuesReadAfresh()
{
    auto *managerData = QtFullToolBarManagerPrivate::get(fullManager());
    QtActionProperties properties;
    properties.icon = QtActionIcon::fromImage(filled(8, 8, Qt::yellow));
    managerData->setActionProperties(open, properties);
    managerData->setActionProperties(open, QtActionProperties());
    QCOMPARE(colourOf(open->icon()), QColor(Qt::red));
    // The application changes the action's own icon meanwhile.
    open->setIcon(filledIcon(Qt::cyan));
    managerData->setActionProperties(open, properties);
    manager->resetToDefaults();
    QCOMPARE(colourOf(open->icon()), QColor(Qt::cyan));
}

// --- with the history and the comparison ------------------------------------------------

void tst_ActionProperties::editsAreStepsAndChanges_data()
{
    QTest::addColumn<PropertyEdit>("edit");
    QTest::addColumn<QString>("stepName");
    QTest::newRow("change text") << PropertyEdit::ChangeText << QStringLiteral("Change Text");
    QTest::newRow("change icon") << PropertyEdit::ChangeIcon << QStringLiteral("Change Icon");
    QTest::newRow("show text") << PropertyEdit::ShowText << QStringLiteral("Show Text");
    QTest::newRow("reset text and icon")
        << PropertyEdit::ResetTextAndIcon << QStringLiteral("Reset Text and Icon");
    QTest::newRow("restore all") << PropertyEdit::RestoreAll << QStringLiteral("Restore All");
}

// Each kind of edit has to be one named step of the history and a change the comparison sees. The
// test goes edit, undo, redo, and compares the dialog's properties with the values before and
// after, with Apply enabled only while something differs from the manager.
void tst_ActionProperties::editsAreStepsAndChanges()
{
    QFETCH(PropertyEdit, edit);
    QFETCH(QString, stepName);
    dialog->setOptions(Outfitter::ActionProperties | Outfitter::UndoRedo | Outfitter::TrackChanges);
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    // On an untouched action these two edits would change nothing and make no step. The text is
    // applied first, so that it is the starting point in the manager and Apply is disabled again
    // before the edit.
    if (edit == PropertyEdit::ResetTextAndIcon || edit == PropertyEdit::RestoreAll) {
        // Something of the action's own to take back first, in the manager.
        choose(openMenu(open), "changeTextAction");
        enterText(QStringLiteral("Open File"));
        apply();
        QCOMPARE(open->iconText(), QStringLiteral("Open File"));
    }
    QVERIFY(!applyButton()->isEnabled());
    const QtActionProperties before = shown(open);
    // The label that undo has to bring back: "Open File" for the two rows prepared above, "Open"
    // for the others.
    const QString itemBefore
        = listItem(QStringLiteral("Open")) ? QStringLiteral("Open") : QStringLiteral("Open File");

    switch (edit) {
    case PropertyEdit::ChangeText:
        choose(openMenu(open), "changeTextAction");
        enterText(QStringLiteral("Browse"));
        break;
    case PropertyEdit::ChangeIcon: {
        choose(openMenu(open), "changeIconAction");
        auto *icons = iconPicker()->findChild<QListWidget *>(QStringLiteral("iconList"));
        // The second entry: the save action's icon.
        icons->setCurrentRow(1);
        QTest::keyClick(icons, Qt::Key_Return);
        break;
    }
    case PropertyEdit::ShowText:
        choose(openMenu(open), "showTextAction");
        break;
    case PropertyEdit::ResetTextAndIcon:
        choose(openMenu(open), "resetTextAndIconAction");
        break;
    case PropertyEdit::RestoreAll:
        QTest::mouseClick(defaultButton(), Qt::LeftButton);
        // The list checks and the undo and redo keys below work on the current toolbar's list, so
        // File is chosen again after Restore All.
        chooseToolBar(QStringLiteral("File"));
        break;
    }
    const QtActionProperties after = shown(open);
    QVERIFY(!(after == before));
    QVERIFY(applyButton()->isEnabled());
    auto *undo = OutfitterPrivate::get(dialog)->component<OutfitterUndo>();
    QVERIFY(undo);
    QCOMPARE(undo->undoName(), stepName);

    undoKey();
    QVERIFY(shown(open) == before);
    QVERIFY(listItem(itemBefore));
    // Back at the manager's values there is nothing left to apply, even though a redo is still
    // possible.
    QVERIFY(!applyButton()->isEnabled());
    redoKey();
    QVERIFY(shown(open) == after);
    QVERIFY(applyButton()->isEnabled());

    // What Apply gives the action is what the history left.
    undoKey();
    redoKey();
    apply();
    QVERIFY(!applyButton()->isEnabled());
    // Compares the manager itself, so a history that restored only what the dialog shows would be
    // noticed here.
    QVERIFY(QtFullToolBarManagerPrivate::get(fullManager())->actionProperties(open) == after);
}

void tst_ActionProperties::menuOffersUndoAndRedo()
{
    dialog->setOptions(Outfitter::ActionProperties | Outfitter::UndoRedo);
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    QMenu *menu = openMenu(open);
    QVERIFY(menu);
    // Without a step there is no undo entry at all, not a disabled one.
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("undoAction")));
    menu->close();
    choose(openMenu(open), "changeTextAction");
    enterText(QStringLiteral("Browse"));
    QVERIFY(listItem(QStringLiteral("Browse")));

    menu = openMenu(open);
    // The menu is opened anew for each check, since its undo and redo entries depend on the steps
    // made so far. A null menu is caught here, so that the next QVERIFY reports it and nothing
    // crashes.
    auto *undoEntry = menu ? menu->findChild<QAction *>(QStringLiteral("undoAction")) : nullptr;
    QVERIFY(undoEntry);
    QCOMPARE(undoEntry->text(), QStringLiteral("&Undo Change Text"));
    choose(menu, "undoAction");
    QVERIFY(listItem(QStringLiteral("Open")));

    menu = openMenu(open);
    auto *redoEntry = menu ? menu->findChild<QAction *>(QStringLiteral("redoAction")) : nullptr;
    QVERIFY(redoEntry);
    QCOMPARE(redoEntry->text(), QStringLiteral("Red&o Change Text"));
    choose(menu, "redoAction");
    QVERIFY(listItem(QStringLiteral("Browse")));
}

// With every option on, several features handle keys in the same dialog. The same key must open a
// different menu in each of the two lists, and undo and redo must still work on a changed text.
void tst_ActionProperties::keysWithEveryOption()
{
    dialog->setOptions(Outfitter::AllOptions);
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    QMenu *menu = openMenu(open, Opening::MenuKey);
    QVERIFY(menu);
    menu->close();
    choose(openMenu(open, Opening::ShiftF10), "changeTextAction");
    enterText(QStringLiteral("Browse"));
    QVERIFY(listItem(QStringLiteral("Browse")));
    undoKey();
    QVERIFY(listItem(QStringLiteral("Open")));
    redoKey();
    QVERIFY(listItem(QStringLiteral("Browse")));
    // The toolbar list's own menu opens from the same keys there.
    QTest::keyClick(toolBarList(), Qt::Key_F10, Qt::ShiftModifier);
    auto *toolBarMenu = dialog->findChild<QMenu *>(QStringLiteral("toolBarMenu"));
    QVERIFY(toolBarMenu && toolBarMenu->isVisible());
    toolBarMenu->close();
    // Shift+F10 in the toolbar list may not open the actions' menu as well. The pointer is allowed
    // to be null or to name a closed menu; only a visible one is wrong.
    QVERIFY(!OutfitterPrivate::get(dialog)->component<OutfitterActionProperties>()->menu()
        || !OutfitterPrivate::get(dialog)
                ->component<OutfitterActionProperties>()
                ->menu()
                ->isVisible());
}

// --- the state ------------------------------------------------------------------------------

void tst_ActionProperties::plainBytesUnchanged()
{
    // With nothing changed, section 4 must be missing altogether and not be there with a count of
    // zero, hence isNull() and not isEmpty().
    const QByteArray before = manager->saveState(1);
    QVERIFY(sectionPayload(before, static_cast<int>(plainState().size()), 4).isNull());
    QtActionProperties properties;
    properties.text = QStringLiteral("Open File");
    QtFullToolBarManagerPrivate::get(fullManager())->setActionProperties(open, properties);
    const QByteArray plain = plainState();
    manager->setExtendedStateEnabled(false);
    // Plain bytes know nothing of it.
    QCOMPARE(manager->saveState(1).toHex(), plain.toHex());
    manager->setExtendedStateEnabled(true);
    const QByteArray extended = manager->saveState(1);
    // The extension only ever adds bytes behind the plain ones: even with a changed action, the
    // front of the extended state has to equal the plain state byte for byte.
    QCOMPARE(extended.left(plain.size()).toHex(), plain.toHex());
    QVERIFY(!sectionPayload(extended, static_cast<int>(plain.size()), 4).isEmpty());
}

void tst_ActionProperties::stateSurvivesRestart()
{
    QVERIFY(show());
    chooseToolBar(QStringLiteral("File"));
    choose(openMenu(open), "changeTextAction");
    enterText(QStringLiteral("Open File"));
    choose(openMenu(open), "showTextAction");
    choose(openMenu(save), "changeIconAction");
    auto *icons = iconPicker()->findChild<QListWidget *>(QStringLiteral("iconList"));
    icons->setCurrentRow(0);
    QTest::keyClick(icons, Qt::Key_Return);
    QTest::mouseClick(okButton(), Qt::LeftButton);
    const QByteArray state = manager->saveState(1);

    // The next run: everything as the application makes it, then the state.
    destroy();
    init();
    // Proves that the second run starts with its own values; otherwise the checks after
    // restoreState() could pass on what the first run left.
    QCOMPARE(open->iconText(), QStringLiteral("Open"));
    QVERIFY(manager->restoreState(state, 1));
    QCOMPARE(open->iconText(), QStringLiteral("Open File"));
    QCOMPARE(open->priority(), QAction::LowPriority);
    QCOMPARE(colourOf(save->icon()), QColor(Qt::blue));
    // Only the icon of Save was changed, so the restored record may not touch its text.
    QCOMPARE(save->iconText(), QStringLiteral("Keep"));
    QCOMPARE(buttonOf(fileBar, open)->text(), QStringLiteral("Open File"));
}

// Pins the format byte by byte. A record is the name as a byte length and UTF-16 text, a byte of
// field bits, then the fields present. The bits are 1 for the text, 2 for a theme icon, 4 for an
// image and 8 for the priority. Here 09 is 1 + 8, "Go" takes 4 bytes, and LowPriority is 0 in Qt.
void tst_ActionProperties::stateGoldenBytesWritten()
{
    QtActionProperties properties;
    properties.text = QStringLiteral("Go");
    properties.priority = QAction::LowPriority;
    auto *managerData = QtFullToolBarManagerPrivate::get(fullManager());
    managerData->setActionProperties(open, properties);
    const QByteArray state = manager->saveState(1);
    // "open": text "Go", priority low.
    QCOMPARE(sectionPayload(state, static_cast<int>(plainState().size()), 4).toHex(),
        QByteArray("00000001"
                   "00000008006f00700065006e"
                   "09"
                   "000000040047006f"
                   "00000000"));
    // Empty properties take Open out of the state, so the second payload again counts one record.
    // Its field byte is 02 alone: Cut's low priority is its own and is not written.
    managerData->setActionProperties(open, QtActionProperties());
    QtActionProperties themed;
    themed.icon = QtActionIcon::fromThemeName(QStringLiteral("edit-cut"));
    managerData->setActionProperties(cut, themed);
    // "cut": the theme's icon "edit-cut".
    QCOMPARE(
        sectionPayload(manager->saveState(1), static_cast<int>(plainState().size()), 4).toHex(),
        QByteArray("00000001"
                   "00000006006300750074"
                   "02"
                   "00000010006500640069007400"
                   "2d006300750074"));
}

// The reading side, from bytes made by hand, so a mistake shared by writer and reader cannot hide.
// The field byte 0d is 1 + 4 + 8: text, image and priority. The length 4a is the 74 bytes of the
// PNG, and the closing 00000100 is 256, Qt's HighPriority.
void tst_ActionProperties::stateGoldenBytesRead()
{
    // "save": text "Go", image, high priority.
    const QByteArray payload = QByteArray::fromHex(QByteArray("00000001"
                                                              "00000008007300610076"
                                                              "0065"
                                                              "0d"
                                                              "00000004"
                                                              "0047006f"
                                                              "0000004a")
        + RedPng + "00000100");
    QVERIFY(manager->restoreState(plainState() + propertiesSection(payload), 1));
    QCOMPARE(save->iconText(), QStringLiteral("Go"));
    QCOMPARE(save->priority(), QAction::HighPriority);
    QCOMPARE(colourOf(save->icon()), QColor(Qt::red));
    const auto properties = QtFullToolBarManagerPrivate::get(fullManager())->actionProperties(save);
    QVERIFY(properties.icon);
    QCOMPARE(properties.icon->image.size(), QSize(2, 2));
}

// A restored state replaces the overrides and does not add to them: Save is changed beforehand but
// not named in the payload, so it has to return to "Keep". The record for an action that does not
// exist is skipped without spoiling the one before it.
void tst_ActionProperties::stateOthersGetOwnBack()
{
    QtActionProperties properties;
    properties.text = QStringLiteral("Store");
    auto *managerData = QtFullToolBarManagerPrivate::get(fullManager());
    managerData->setActionProperties(save, properties);
    // "open" with priority low; "gone" finds nothing.
    const QByteArray payload = QByteArray::fromHex("00000002"
                                                   "00000008006f00700065006e"
                                                   "08"
                                                   "00000000"
                                                   "000000080067006f006e0065"
                                                   "01"
                                                   "00000004006f006b");
    QVERIFY(manager->restoreState(plainState() + propertiesSection(payload), 1));
    QCOMPARE(open->priority(), QAction::LowPriority);
    QCOMPARE(save->iconText(), QStringLiteral("Keep"));
    QCOMPARE(managerData->changedActions.keys(), QList<QAction *>({ open }));
}

void tst_ActionProperties::stateBadPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    // Each would give "open" the text "Go" if it parsed.
    const QByteArray record = "00000008006f00700065006e";
    // Read as a signed number this count is -1.
    QTest::newRow("count below zero") << QByteArray::fromHex("ffffffff");
    // The name claims 8 bytes and only 2 follow.
    QTest::newRow("truncated in the name") << QByteArray::fromHex("0000000100000008006f");
    QTest::newRow("truncated before the text") << QByteArray::fromHex("00000001" + record + "01");
    // 11 is the text bit plus 10 (hexadecimal), which is none of the four known bits. Since the
    // length of an unknown field cannot be told, the whole payload has to be refused.
    QTest::newRow("unknown field bit")
        << QByteArray::fromHex("00000001" + record + "11" + "000000040047006f");
    // 07 sets the text bit and both icon bits, 2 and 4. Each field is well formed by itself; only
    // the combination is wrong.
    QTest::newRow("both kinds of icon") << QByteArray::fromHex(
        "00000001" + record + "07" + "000000040047006f" + "000000020061" + "0000004a" + RedPng);
    QTest::newRow("empty theme name")
        << QByteArray::fromHex("00000001" + record + "03" + "000000040047006f" + "00000000");
    QTest::newRow("image not a PNG")
        << QByteArray::fromHex("00000001" + record + "05" + "000000040047006f" + "00000002abcd");
    // The PNG itself is valid, and 48 is its true length of 72 bytes; only its width of 65 is over
    // the limit.
    QTest::newRow("image too wide") << QByteArray::fromHex(
        "00000001" + record + "05" + "000000040047006f" + "00000048" + WidePng);
    // QAction's priorities are 0, 128 and 256, so the value 1 must not be cast to the enum.
    QTest::newRow("priority Qt does not have")
        << QByteArray::fromHex("00000001" + record + "09" + "000000040047006f" + "00000001");
    // A complete record with one byte behind it: the reader has to check that it used up the
    // payload and not only that each field could be read.
    QTest::newRow("bytes left over")
        << QByteArray::fromHex("00000001" + record + "01" + "000000040047006f" + "00");
}

void tst_ActionProperties::stateBadPayloads()
{
    QFETCH(QByteArray, payload);
    // Well formed, the same payload sets the text: the rows fail for their fault alone.
    const QByteArray good = QByteArray::fromHex("00000001"
                                                "00000008006f00700065006e"
                                                "01"
                                                "000000040047006f");
    QVERIFY(manager->restoreState(plainState() + propertiesSection(good), 1));
    QCOMPARE(open->iconText(), QStringLiteral("Go"));
    // Takes the "Go" of the good payload away again; otherwise the text could not show whether the
    // bad payload was ignored.
    manager->resetToDefaults();
    // A bad section does not make restoreState() fail, as the plain part in front of it is still
    // good. The section has to be dropped as a whole, though: in the rows where the text "Go" is
    // readable, even that must not reach the action.
    QVERIFY(manager->restoreState(plainState() + propertiesSection(payload), 1));
    QCOMPARE(open->iconText(), QStringLiteral("Open"));
    QVERIFY(QtFullToolBarManagerPrivate::get(fullManager())->changedActions.isEmpty());
}

// Creates the QApplication the widgets need and runs the private slots in the order of their
// declaration. The moc output is included below because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(tst_ActionProperties)
#include "tst_actionproperties.moc"
