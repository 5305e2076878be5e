// Per-toolbar text position and icon size: the dialog's choosers (the ToolBarAppearance option)
// and the manager's context menu on the toolbars, driven as a user would.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "statebytes.h"
#include "testsupport.h"
#include "toolbarappearance_p.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// An application that adds an entry of its own to the main window's popup menu.
class MainWindow : public QMainWindow
{
public:
    // Builds on the menu of the base class, so the entries for the window's own toolbars and docks
    // stay, and adds one entry that the tests use to tell that this override was called. The
    // callback comes first on purpose: a toolbar it deletes is gone before the base class lists
    // the toolbars, which popupMenuOverrideActs() depends on.
    QMenu *createPopupMenu() override
    {
        // Calling an empty std::function throws, so the callback is tested first; outside
        // popupMenuOverrideActs() nothing sets it.
        if (beforePopup)
            beforePopup();
        // QMainWindow returns null when the window has neither toolbars nor dock widgets to list.
        // A fresh menu takes its place then, so the entry below can be added in that case as well.
        QMenu *menu = QMainWindow::createPopupMenu();
        if (!menu)
            menu = new QMenu(this);
        menu->addAction(QStringLiteral("Application entry"));
        return menu;
    }

    // The application's own code in its override, run before it builds the menu.
    std::function<void()> beforePopup;
};

// Where the application's slot on a toolbar's signal runs, and what it does there.
enum class LookHook {
    RestoreStyle, // toolButtonStyleChanged, while a restore applies the saved looks
    RestoreMovable, // movableChanged, while a restore locks the positions
    MenuLock, // movableChanged, after "Lock Toolbar Positions" in the context menu
    DialogApply, // toolButtonStyleChanged, while the dialog's Apply gives the chosen looks
};
enum class LookDeed {
    // With RestoreStyle the sender is destroyed from inside its own signal, so the code that set
    // the style comes back to a toolbar that no longer exists.
    DeleteThatToolBar, // the toolbar whose signal it is
    DeleteOtherToolBar, // another managed toolbar
    DeleteDialog,
    HideDialog, // which drops the working copy
    // Unlike the two deeds above, the dialog stays shown and alive; only the choosers go away in
    // the middle of Apply.
    TurnOptionOff,
};

// Turns a base extent into the size the tests expect on the current screen. It uses the same
// ToolBarStyling::scaledExtent() as the texts from sized(), so expected sizes and expected labels
// cannot drift apart. Where a test writes QSize(48, 48) instead, as those on the saved state do,
// the number is meant as it is, without scaling.
QSize square(int baseExtent)
{
    const int extent = ToolBarStyling::scaledExtent(baseExtent, nullptr);
    return QSize(extent, extent);
}

// An entry of the icon sizes, naming the pixels of the base extent on this screen.
QString sized(const char *text, int baseExtent)
{
    // The text needs its "%1", which arg() replaces: "Small (%1 px)" with 16 becomes "Small (16
    // px)" on a screen where scaling leaves 16 as it is. Without the placeholder, arg() prints a
    // warning, and init() turns warnings into failures from Qt 6.3 on.
    return QString::fromLatin1(text).arg(ToolBarStyling::scaledExtent(baseExtent, nullptr));
}

// The next widget of the tab chain that the form names, past the views' own parts.
QWidget *nextNamed(QWidget *widget)
{
    // The focus chain is a ring, so the walk ends at the latest when it is back at the starting
    // widget, which is then the result. Widgets without a name and those with Qt's internal "qt_"
    // prefix, such as the viewport of a list, are passed over, so the tests can name the next
    // control a user would think of.
    QWidget *next = widget->nextInFocusChain();
    while (next != widget
        && (next->objectName().isEmpty() || next->objectName().startsWith(QLatin1String("qt_"))))
        next = next->nextInFocusChain();
    return next;
}

// Separators come out as "--", so that one comparison of string lists checks the texts, their
// order and the place of the separators together. The texts keep their mnemonic ampersands.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

// Gives the single checked entry and null otherwise. Null therefore does not prove that nothing is
// checked; a test that wants to show that has to look at the actions one by one, as
// contextMenuChecksCurrent() does.
QAction *checkedAction(const QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    QAction *found = nullptr;
    for (QAction *action : actions) {
        if (action->isChecked()) {
            if (found)
                return nullptr; // two checked entries are as wrong as none
            found = action;
        }
    }
    return found;
}

// Compares the whole text, ampersand included: "&Text Only" is found, "Text Only" is not. Submenus
// are not searched, so callers pass the submenu itself when they want one of its entries.
QAction *actionTexted(const QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// The data tables carry both enums in columns, which takes a QVariant and so a registered
// metatype. The macro specialises a Qt template and must stand outside the unnamed namespace, and
// before the QFETCH() and addColumn() calls that use the types.
Q_DECLARE_METATYPE(LookHook)
Q_DECLARE_METATYPE(LookDeed)

class tst_Appearance : public QObject, private DialogFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs the private slots by name: this one once at the start, init() and cleanup()
    // around every test function and every row of its data. A slot ending in "_data" is not a test
    // but fills the table for the slot of the same name without the ending, so the two names must
    // be changed together.
    void initTestCase();
    void init();
    void cleanup();

    // The dialog's choosers.
    void offLeavesTheFormAsItWas();
    void onPlacesLabelledCombosUnderTheList();
    void turningOffPutsTheFormBack();
    void combosShowTheCurrentToolBar();
    void eachToolBarKeepsItsChoice();
    void applyGivesTheChoice_data();
    void applyGivesTheChoice();
    void applyChangesOnlyTheChanged();
    void okApplies();
    void cancelDropsTheChoices();
    void newStartsFromTheMainWindow();
    void restoreAllPutsRegisteredLooksBack();
    void disabledWithoutToolBarOrManager();
    void optionOnWhileShown();

    // The context menu.
    void contextMenuOffByDefault();
    void contextMenuShowsEntries();
    void contextMenuChecksCurrent_data();
    void contextMenuChecksCurrent();
    void contextMenuTextPosition_data();
    void contextMenuTextPosition();
    void contextMenuIconSize_data();
    void contextMenuIconSize();
    void contextMenuLocksPositions();
    void contextMenuConfigureAction();
    void contextMenuOnlyOverManagedToolBars();
    void contextMenuTurnedOff();
    void contextMenuFollowsMainWindow();
    void contextMenuOutlivesItsManager();
    void firstLooksAreRemembered();

    // The section "appearance" of the extended state.
    void stateWithoutExtensionHasNoLooks();
    void stateRoundTrip();
    void stateGoldenBytesWritten_data();
    void stateGoldenBytesWritten();
    void stateGoldenBytesRead();
    void statePlainPartUnaffected();
    void stateUnknownNamesSkipped();
    void stateBadPayloads_data();
    void stateBadPayloads();
    void stateLookOfCreatedToolBar();
    void createdToolBarFollowsTheMainWindow();
    // The application's code running from inside.
    void slotsOnLookSignals_data();
    void slotsOnLookSignals();
    void popupMenuOverrideActs_data();
    void popupMenuOverrideActs();

private:
    // Gives access to beforePopup, which the fixture's plain QMainWindow pointer does not have.
    MainWindow *appWindow() const;
    QMenu *openContextMenu(QToolBar *toolBar);
    // The state without the extension block, whatever the manager's current setting. Tests use it
    // both as the front part of states put together by hand and for its size, which tells where
    // the block starts in an extended state.
    QByteArray plainState();
    QMenu *subMenu(QMenu *menu, const char *name) const;
    void chooseInCombos(int styleRow, int sizeRow);
    void selectToolBar(QToolBar *toolBar);

    // init() makes the three toolbars anew for each run: File has the default look, Edit brings a
    // look of its own, and Custom is created by the manager. A test that deletes one updates the
    // pointer here as well, so that nothing goes on using a toolbar that is gone.
    QToolBar *fileBar = nullptr;
    QToolBar *editBar = nullptr;
    QToolBar *customBar = nullptr;
    // Both actions also sit in the custom toolbar, so the same QAction is shown by two toolbars at
    // once.
    QAction *open = nullptr;
    QAction *cut = nullptr;
};

void tst_Appearance::initTestCase()
{
    // The offscreen platform cannot raise a popup menu nor grab the keyboard for it, and says so
    // each time a menu opens.
    dropOffscreenNotes({ QStringLiteral("raise()"), QStringLiteral("grabbing the keyboard") });
}

void tst_Appearance::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Turns any warning printed during a test into a failure, since the pattern matches every
    // text. The call needs Qt 6.3; with an earlier Qt the tests run without this check.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    // The fixture gets the subclass rather than a plain QMainWindow. appWindow() relies on this
    // with its unchecked cast.
    makeMainWindow(new MainWindow);
    mainWindow->resize(600, 300);
    // File keeps Qt's defaults: icons only, and no icon size of its own, so it follows the main
    // window. Many tests compare against exactly this untouched state.
    fileBar = addToolBar("fileBar", QStringLiteral("File"), {});
    open = fileBar->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("open"));
    editBar = addToolBar("editBar", QStringLiteral("Edit"), {});
    cut = editBar->addAction(QStringLiteral("Cut"));
    cut->setObjectName(QStringLiteral("cut"));
    // The application registers the edit toolbar with text beside large icons.
    editBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    editBar->setIconSize(square(32));

    // Registration comes after the looks are set, because the manager remembers the look a toolbar
    // has at that moment as its first one. Registered earlier, Edit would be remembered with icons
    // only, and both "Restore all" and a restored state would bring back the wrong look.
    makeManager();
    manager->addToolBar(fileBar, QStringLiteral("File"));
    manager->addToolBar(editBar, QStringLiteral("Edit"));
    // Created through the manager instead of being registered by the application. That is why
    // "Restore all" can drop this toolbar, and why a restored state can make it again after it was
    // deleted.
    customBar = fullManager()->createToolBar(QStringLiteral("Custom"));
    QVERIFY(customBar);
    // The saved state identifies toolbars by object name. stateLookOfCreatedToolBar() finds the
    // recreated toolbar through this name, so it has to be set before any state is saved.
    customBar->setObjectName(QStringLiteral("customBar"));
    fullManager()->setToolBar(customBar, { open, cut });

    // The dialog comes last, when the manager already has its three toolbars.
    makeDialog();
}

void tst_Appearance::cleanup()
{
    destroy();
}

MainWindow *tst_Appearance::appWindow() const
{
    // A static_cast does no check at run time; it holds because init() always passes a MainWindow
    // to makeMainWindow().
    return static_cast<MainWindow *>(mainWindow);
}

// Picks the row by window title, as a user would, so the titles of the managed toolbars must
// differ: two rows titled "File" would fail the size check. A failed QCOMPARE() in a helper only
// leaves the helper; the calling test runs on and reports its own failures after it.
void tst_Appearance::selectToolBar(QToolBar *toolBar)
{
    const QList<QListWidgetItem *> items
        = toolBarList()->findItems(toolBar->windowTitle(), Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    toolBarList()->setCurrentItem(items.first());
}

// Rows follow the order of the combo entries. Styles are 0 icons only, 1 text only, 2 beside, 3
// under, 4 follow style; sizes are 0 default, then 1 to 4 for base extents 16, 22, 32 and 48. So
// chooseInCombos(3, 2) asks for text under icons of the medium size. The choice goes to the
// toolbar that is current in the list, so call selectToolBar() first.
void tst_Appearance::chooseInCombos(int styleRow, int sizeRow)
{
    auto *textPosition = child<QComboBox>("textPositionCombo");
    auto *iconSize = child<QComboBox>("iconSizeCombo");
    QVERIFY(textPosition && iconSize);
    QVERIFY(textPosition->isEnabled() && iconSize->isEnabled());
    // QComboBox emits currentIndexChanged() only when the index really changes. Choosing the row
    // already shown is therefore no change to the dialog.
    textPosition->setCurrentIndex(styleRow);
    iconSize->setCurrentIndex(sizeRow);
}

// Sends a right click to a toolbar and returns the menu that opens, or null when no popup is
// active or it is not a QMenu. The event goes straight to the widget, without a real pointer, and
// sendEvent() returns only after it was handled. The menu is still open then, so the caller has to
// close it.
QMenu *tst_Appearance::openContextMenu(QToolBar *toolBar)
{
    // Near the right end and halfway down: a toolbar 200 wide and 30 high is clicked at (198, 15).
    // The buttons start from the left, so this is usually empty toolbar, but childAt() still looks
    // for a child there, since a real click would go to it.
    const QPoint pos(toolBar->width() - 2, toolBar->height() / 2);
    QWidget *target = toolBar->childAt(pos);
    if (!target)
        target = toolBar;
    // The event wants the position in the coordinates of the widget that receives it, which may be
    // a child of the toolbar, and the global position as well.
    const QPoint local = target->mapFrom(toolBar, pos);
    // A context menu event that a child ignores is passed on by QApplication to its parents, so
    // sending it to the innermost widget takes the same way as a user's click.
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QMenu *tst_Appearance::subMenu(QMenu *menu, const char *name) const
{
    // Null has two meanings here, no menu at all or a menu without that submenu. A test that
    // expects the submenu to be missing must therefore verify the menu first, or it would pass
    // when nothing opened.
    return menu ? menu->findChild<QMenu *>(QLatin1String(name)) : nullptr;
}

// --- the dialog's choosers ------------------------------------------------------------------

void tst_Appearance::offLeavesTheFormAsItWas()
{
    QVERIFY(!dialog->testOption(Outfitter::ToolBarAppearance));
    QVERIFY(showDialog());
    QVERIFY(!child<QComboBox>("textPositionCombo"));
    QVERIFY(!child<QComboBox>("iconSizeCombo"));
    // The exact cell and the number of items in the form's grid are pinned, so that a layout
    // change made for the choosers cannot leak into a dialog that does not use them.
    // turningOffPutsTheFormBack() expects the same numbers after the choosers were there and went
    // away.
    auto *grid = child<QGridLayout>("gridLayout");
    const int index = grid->indexOf(currentToolBarList());
    QVERIFY(index >= 0);
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;
    // The four values start at -1, which is no valid cell or span, so a call that fills in nothing
    // cannot pass by chance.
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({ row, column, rowSpan, columnSpan }), QList<int>({ 3, 2, 1, 1 }));
    QCOMPARE(grid->count(), 8);

    // Apply touches no look.
    selectToolBar(fileBar);
    // A toolbar is current when Apply is clicked, so the looks stay untouched because of the
    // option and not for lack of a selection.
    applyButton()->click();
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void tst_Appearance::onPlacesLabelledCombosUnderTheList()
{
    // setOption() turns the option on when the second argument is left out. Here this happens
    // before the dialog is shown; optionOnWhileShown() covers the other order.
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(dialog->testOption(Outfitter::ToolBarAppearance));
    QVERIFY(showDialog());
    auto *list = currentToolBarList();
    auto *textPosition = child<QComboBox>("textPositionCombo");
    auto *iconSize = child<QComboBox>("iconSizeCombo");
    QVERIFY(textPosition);
    QVERIFY(iconSize);

    QStringList styles;
    for (int i = 0; i < textPosition->count(); ++i)
        styles << textPosition->itemText(i);
    QCOMPARE(styles,
        QStringList({ QStringLiteral("Icons only"), QStringLiteral("Text only"),
            QStringLiteral("Text beside icons"), QStringLiteral("Text under icons"),
            QStringLiteral("Follow style") }));
    QStringList sizes;
    for (int i = 0; i < iconSize->count(); ++i)
        sizes << iconSize->itemText(i);
    QCOMPARE(sizes,
        QStringList({ QStringLiteral("Default"), sized("Small (%1 px)", 16),
            sized("Medium (%1 px)", 22), sized("Large (%1 px)", 32), sized("Huge (%1 px)", 48) }));

    // The labels are found through their buddies, which are also what makes a label's mnemonic and
    // accessible name belong to the combo. A combo without a label, or with two, changes the
    // number of texts and fails the comparison.
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    QStringList buddied;
    for (QLabel *label : labels) {
        if (label->buddy() == textPosition || label->buddy() == iconSize)
            buddied << label->text();
    }
    // Sorted, because findChildren() follows the object tree, whose order says nothing about the
    // order on screen.
    buddied.sort();
    QCOMPARE(
        buddied, QStringList({ QStringLiteral("Icon size"), QStringLiteral("Text position") }));

    // Under the list, within its column, in the order of the tab chain.
    const QRect listRect(list->mapTo(dialog, QPoint(0, 0)), list->size());
    // Both rectangles are mapped to the dialog, since widgets in different containers have
    // positions that cannot be compared directly. QRect::bottom() is top plus height minus one: a
    // list from 0 with a height of 100 has its bottom at 99.
    const QRect comboRect(textPosition->mapTo(dialog, QPoint(0, 0)), textPosition->size());
    QVERIFY(comboRect.top() >= listRect.bottom());
    QVERIFY(comboRect.left() >= listRect.left());
    QVERIFY(comboRect.right() <= listRect.right());
    // QCOMPARE() needs both sides to be of the same type, hence the casts to QWidget. The three
    // checks together require the order list, text position, icon size, default button.
    QCOMPARE(nextNamed(list), static_cast<QWidget *>(textPosition));
    QCOMPARE(nextNamed(textPosition), static_cast<QWidget *>(iconSize));
    QCOMPARE(nextNamed(iconSize), static_cast<QWidget *>(defaultButton()));
}

void tst_Appearance::turningOffPutsTheFormBack()
{
    QVERIFY(showDialog());
    // Turned on while the dialog is visible, so the choosers are put into and taken out of a
    // layout that is already active.
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(child<QComboBox>("textPositionCombo"));
    dialog->setOption(Outfitter::ToolBarAppearance, false);
    QVERIFY(!child<QComboBox>("textPositionCombo"));
    QVERIFY(!child<QComboBox>("iconSizeCombo"));
    auto *grid = child<QGridLayout>("gridLayout");
    auto *list = currentToolBarList();
    const int index = grid->indexOf(list);
    QVERIFY(index >= 0);
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({ row, column, rowSpan, columnSpan }), QList<int>({ 3, 2, 1, 1 }));
    QCOMPARE(grid->count(), 8);
    // The tab chain has to close up again as well: after the list comes the default button, with
    // nothing left over from the removed combos.
    QCOMPARE(nextNamed(list), static_cast<QWidget *>(defaultButton()));
}

// Covers the two ways an icon size can be shown. Edit has a size of its own that equals one of the
// offered ones and is shown by that name; File never had one set and is shown as "Default", not as
// the pixels it happens to have.
void tst_Appearance::combosShowTheCurrentToolBar()
{
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    auto *textPosition = child<QComboBox>("textPositionCombo");
    auto *iconSize = child<QComboBox>("iconSizeCombo");
    selectToolBar(editBar);
    QCOMPARE(textPosition->currentText(), QStringLiteral("Text beside icons"));
    QCOMPARE(iconSize->currentText(), sized("Large (%1 px)", 32));
    selectToolBar(fileBar);
    QCOMPARE(textPosition->currentText(), QStringLiteral("Icons only"));
    QCOMPARE(iconSize->currentText(), QStringLiteral("Default"));
}

// Switches between the toolbars and back, so a choice kept only in the combos, and not for each
// toolbar, would show up under the wrong one.
void tst_Appearance::eachToolBarKeepsItsChoice()
{
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    auto *textPosition = child<QComboBox>("textPositionCombo");
    auto *iconSize = child<QComboBox>("iconSizeCombo");
    selectToolBar(fileBar);
    chooseInCombos(3, 4);
    selectToolBar(customBar);
    chooseInCombos(1, 1);
    selectToolBar(editBar);
    // Nothing was chosen for Edit, so it shows its registered look: text beside icons is row 2 and
    // the large size row 3. Leftovers of the custom toolbar would show 1 and 1.
    QCOMPARE(textPosition->currentIndex(), 2);
    QCOMPARE(iconSize->currentIndex(), 3);
    selectToolBar(fileBar);
    QCOMPARE(textPosition->currentIndex(), 3);
    QCOMPARE(iconSize->currentIndex(), 4);
    selectToolBar(customBar);
    QCOMPARE(textPosition->currentIndex(), 1);
    QCOMPARE(iconSize->currentIndex(), 1);
    // The working copy only: nothing reached the toolbars.
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(customBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

// One row for each position of both combos, paired so that five rows cover all ten entries. The
// style travels as an int, which needs no metatype of its own.
void tst_Appearance::applyGivesTheChoice_data()
{
    QTest::addColumn<int>("styleRow");
    QTest::addColumn<int>("sizeRow");
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");

    // The size a toolbar gets when it follows the main window. A fresh QMainWindow has the style's
    // default, the same as the fixture's window as long as no test sets a size there.
    const QSize followed = QMainWindow().iconSize();
    QTest::newRow("icons only, default size") << 0 << 0 << int(Qt::ToolButtonIconOnly) << followed;
    QTest::newRow("text only, small") << 1 << 1 << int(Qt::ToolButtonTextOnly) << square(16);
    QTest::newRow("text beside icons, medium")
        << 2 << 2 << int(Qt::ToolButtonTextBesideIcon) << square(22);
    QTest::newRow("text under icons, large")
        << 3 << 3 << int(Qt::ToolButtonTextUnderIcon) << square(32);
    QTest::newRow("follow style, huge") << 4 << 4 << int(Qt::ToolButtonFollowStyle) << square(48);
}

void tst_Appearance::applyGivesTheChoice()
{
    QFETCH(int, styleRow);
    QFETCH(int, sizeRow);
    QFETCH(int, style);
    QFETCH(QSize, size);

    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    // The three toolbars start from different looks, so for Edit the row "icons only, default
    // size" has to undo a style and a size, while for File it changes nothing.
    for (QToolBar *toolBar : { fileBar, editBar, customBar }) {
        selectToolBar(toolBar);
        chooseInCombos(styleRow, sizeRow);
    }
    applyButton()->click();
    for (QToolBar *toolBar : { fileBar, editBar, customBar }) {
        QCOMPARE(int(toolBar->toolButtonStyle()), style);
        QCOMPARE(toolBar->iconSize(), size);
    }
    // "Default" follows the main window from then on.
    if (sizeRow == 0) {
        // A toolbar that was only given the same pixels as the main window would stay at the old
        // size here. Only one without a size of its own takes the new one.
        mainWindow->setIconSize(square(22));
        QCOMPARE(fileBar->iconSize(), square(22));
        QCOMPARE(editBar->iconSize(), square(22));
    }
}

void tst_Appearance::applyChangesOnlyTheChanged()
{
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    selectToolBar(fileBar);
    // Row 3 and row 2 give text under icons and the medium size. Only File is touched; Edit and
    // Custom go through Apply without a choice.
    chooseInCombos(3, 2);
    // The custom toolbar shows the main window's size without having been told to: an unchanged
    // toolbar keeps following the main window.
    applyButton()->click();
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(fileBar->iconSize(), square(22));
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(editBar->iconSize(), square(32));
    // QToolBar stops following the window as soon as its style or icon size is set, even to the
    // value it already shows. Changing the window after Apply therefore reveals whether Apply set
    // anything on the custom toolbar, which a comparison right after Apply could not tell.
    mainWindow->setToolButtonStyle(Qt::ToolButtonTextOnly);
    mainWindow->setIconSize(square(48));
    QCOMPARE(customBar->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(customBar->iconSize(), square(48));
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void tst_Appearance::okApplies()
{
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    selectToolBar(editBar);
    // Both rows differ from what Edit has, row 2 and row 3, so neither result can come from the
    // registered look.
    chooseInCombos(0, 1);
    okButton()->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(editBar->iconSize(), square(16));
}

void tst_Appearance::cancelDropsTheChoices()
{
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    selectToolBar(fileBar);
    chooseInCombos(3, 4);
    // Cancel closes the dialog and drops its working copy, so the second showDialog() below has to
    // read the looks from the toolbars again. Rows 3 and 4 showing up there would mean the copy
    // survived.
    cancelButton()->click();
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(fileBar->iconSize(), mainWindow->iconSize());
    // Shown again, the dialog shows the toolbar as it is.
    QVERIFY(showDialog());
    selectToolBar(fileBar);
    QCOMPARE(child<QComboBox>("textPositionCombo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("iconSizeCombo")->currentIndex(), 0);
}

// Follows a new toolbar from the New button to Apply: it starts with the main window's look, takes
// choices like an existing one, and becomes a real toolbar with them.
void tst_Appearance::newStartsFromTheMainWindow()
{
    // Set to something other than the default before New is clicked; with icons only, a fixed
    // starting value and the main window's style could not be told apart.
    mainWindow->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    newButton()->click();
    auto *textPosition = child<QComboBox>("textPositionCombo");
    auto *iconSize = child<QComboBox>("iconSizeCombo");
    QVERIFY(textPosition->isEnabled());
    QCOMPARE(textPosition->currentText(), QStringLiteral("Text under icons"));
    QCOMPARE(iconSize->currentText(), QStringLiteral("Default"));
    chooseInCombos(2, 3);
    // Taken after New but before Apply. The toolbar found in the difference is thus one that Apply
    // made, which shows that New alone only changes the working copy.
    const QList<QToolBar *> before = manager->toolBars();
    applyButton()->click();
    QToolBar *created = nullptr;
    const QList<QToolBar *> after = manager->toolBars();
    for (QToolBar *toolBar : after) {
        if (!before.contains(toolBar))
            created = toolBar;
    }
    QVERIFY(created);
    QCOMPARE(created->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(created->iconSize(), square(32));
}

// "Restore all" goes back to the looks the manager remembered at registration, not to those the
// toolbars have when the dialog opens. Both registered toolbars are changed beforehand so that the
// two cannot be confused.
void tst_Appearance::restoreAllPutsRegisteredLooksBack()
{
    // Changed since registration, by the application and through an earlier Apply.
    fileBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    fileBar->setIconSize(square(48));
    editBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    editBar->setIconSize(square(16));
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    // Only the working copy is reset by this click. The combos show the registered look at once,
    // while the toolbars still have the changed one until Apply.
    defaultButton()->click();
    selectToolBar(editBar);
    QCOMPARE(
        child<QComboBox>("textPositionCombo")->currentText(), QStringLiteral("Text beside icons"));
    QCOMPARE(child<QComboBox>("iconSizeCombo")->currentText(), sized("Large (%1 px)", 32));
    // Nothing reaches the toolbars before Apply.
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonTextOnly);
    applyButton()->click();
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // File had no size of its own when it was registered, so it ends up with the main window's
    // size instead of the 48 set above.
    QCOMPARE(fileBar->iconSize(), mainWindow->iconSize());
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(editBar->iconSize(), square(32));
    // The custom toolbar was never registered by the application, so the reset removes it. The
    // pointer is only compared here and must not be followed, as its toolbar may be gone.
    QVERIFY(!manager->toolBars().contains(customBar));
}

void tst_Appearance::disabledWithoutToolBarOrManager()
{
    dialog->setOption(Outfitter::ToolBarAppearance);
    QVERIFY(showDialog());
    auto *textPosition = child<QComboBox>("textPositionCombo");
    auto *iconSize = child<QComboBox>("iconSizeCombo");
    QVERIFY(textPosition->isEnabled());
    // The custom toolbar removed and nothing current: nothing to choose for.
    toolBarList()->setCurrentItem(nullptr);
    QVERIFY(!textPosition->isEnabled());
    QVERIFY(!iconSize->isEnabled());
    // setCurrentIndex() works on a disabled combo too, so this acts out a change that comes while
    // no toolbar is current. It must not end up with any toolbar: File, selected next, still shows
    // row 0.
    textPosition->setCurrentIndex(3);
    selectToolBar(fileBar);
    QVERIFY(textPosition->isEnabled());
    QCOMPARE(textPosition->currentIndex(), 0);

    // Taking the manager away while a toolbar is current disables the choosers just as having no
    // current toolbar does.
    dialog->setToolBarManager(nullptr);
    QVERIFY(!textPosition->isEnabled());
    QVERIFY(!iconSize->isEnabled());
    // A dialog that never had a manager, unlike the one above that lost it. Here the choosers are
    // built with nothing to show from the start.
    Outfitter lone;
    lone.setOption(Outfitter::ToolBarAppearance);
    QVERIFY(!lone.findChild<QComboBox *>(QStringLiteral("textPositionCombo"))->isEnabled());
}

void tst_Appearance::optionOnWhileShown()
{
    QVERIFY(showDialog());
    // Selected before the choosers exist, so they must pick up the current toolbar when they are
    // made and cannot wait for the next change of selection.
    selectToolBar(editBar);
    dialog->setOption(Outfitter::ToolBarAppearance);
    QCOMPARE(
        child<QComboBox>("textPositionCombo")->currentText(), QStringLiteral("Text beside icons"));
    chooseInCombos(0, 0);
    // Off, Apply leaves the looks alone; the choice stays in the working copy.
    dialog->setOption(Outfitter::ToolBarAppearance, false);
    applyButton()->click();
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    dialog->setOption(Outfitter::ToolBarAppearance);
    QCOMPARE(child<QComboBox>("textPositionCombo")->currentText(), QStringLiteral("Icons only"));
    // The choice made before the option went off, row 0 in both combos, is applied now without
    // being made again: icons only, and the main window's size in place of Edit's own.
    applyButton()->click();
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(editBar->iconSize(), mainWindow->iconSize());
}

// --- the context menu -----------------------------------------------------------------------

void tst_Appearance::contextMenuOffByDefault()
{
    // The feature is opt-in. An application that draws or extends its own popup menu sees no
    // change until it asks for one.
    QVERIFY(!manager->isContextMenuEnabled());
    QVERIFY(showWindow(mainWindow));
    QMenu *menu = openContextMenu(fileBar);
    // The main window's own menu, untouched.
    QVERIFY(menu);
    QVERIFY(!subMenu(menu, "textPositionMenu"));
    QVERIFY(actionTexts(menu).contains(QStringLiteral("Application entry")));
    QVERIFY(!actionTexts(menu).contains(QStringLiteral("&Lock Toolbar Positions")));
    menu->close();
}

void tst_Appearance::contextMenuShowsEntries()
{
    manager->setContextMenuEnabled(true);
    QVERIFY(manager->isContextMenuEnabled());
    QVERIFY(showWindow(mainWindow));
    QMenu *menu = openContextMenu(fileBar);
    QVERIFY(menu);
    QStringList expected;
    // createPopupMenu() hands its menu over to the caller, so the test has to delete it. The call
    // goes to the override, which makes the expected list start with the window's own entries,
    // "Application entry" included.
    const std::unique_ptr<QMenu> own(mainWindow->createPopupMenu());
    expected << actionTexts(own.get()) << QStringLiteral("--") << QStringLiteral("&Text Position")
             << QStringLiteral("Icon &Size") << QStringLiteral("&Lock Toolbar Positions");
    // The manager's entries are expected behind the window's, parted by one separator and in this
    // order. No configure action is set here, so the lock entry is the last.
    QCOMPARE(actionTexts(menu), expected);
    QCOMPARE(actionTexts(subMenu(menu, "textPositionMenu")),
        QStringList({ QStringLiteral("&Icons Only"), QStringLiteral("&Text Only"),
            QStringLiteral("Text &Beside Icons"), QStringLiteral("Text &Under Icons"),
            QStringLiteral("&Follow Style") }));
    QCOMPARE(actionTexts(subMenu(menu, "iconSizeMenu")),
        QStringList(
            { QStringLiteral("&Default"), sized("&Small (%1 px)", 16), sized("&Medium (%1 px)", 22),
                sized("&Large (%1 px)", 32), sized("&Huge (%1 px)", 48) }));
    menu->close();
}

// The expected marks for four looks of the Edit toolbar. An icon size equal to the main window's
// counts as "Default", and one that matches no entry leaves the size menu without a mark.
void tst_Appearance::contextMenuChecksCurrent_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("checkedStyle");
    QTest::addColumn<QString>("checkedSize");

    // A style of -1 is no style of Qt's; it tells the test to leave the toolbar as init()
    // registered it, so the invalid size next to it is never used.
    QTest::newRow("as registered")
        << -1 << QSize() << QStringLiteral("Text &Beside Icons") << sized("&Large (%1 px)", 32);
    QTest::newRow("text under, small")
        << int(Qt::ToolButtonTextUnderIcon) << square(16) << QStringLiteral("Text &Under Icons")
        << sized("&Small (%1 px)", 16);
    QTest::newRow("follow style, main window's size")
        << int(Qt::ToolButtonFollowStyle) << QMainWindow().iconSize()
        << QStringLiteral("&Follow Style") << QStringLiteral("&Default");
    // The empty last column means that no size entry may be checked.
    QTest::newRow("a size of the application's") << int(Qt::ToolButtonTextOnly) << QSize(19, 19)
                                                 << QStringLiteral("&Text Only") << QString();
}

void tst_Appearance::contextMenuChecksCurrent()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(QString, checkedStyle);
    QFETCH(QString, checkedSize);

    if (style >= 0) {
        editBar->setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(style));
        editBar->setIconSize(size);
    }
    manager->setContextMenuEnabled(true);
    QVERIFY(showWindow(mainWindow));
    QMenu *menu = openContextMenu(editBar);
    QVERIFY(menu);
    QAction *styleAction = checkedAction(subMenu(menu, "textPositionMenu"));
    QVERIFY(styleAction);
    QCOMPARE(styleAction->text(), checkedStyle);
    QMenu *sizes = subMenu(menu, "iconSizeMenu");
    // checkedAction() would not do here: it also returns null when two entries are checked, and
    // this case needs none at all.
    if (checkedSize.isEmpty()) {
        for (QAction *action : sizes->actions())
            QVERIFY(!action->isChecked());
    } else {
        QAction *sizeAction = checkedAction(sizes);
        QVERIFY(sizeAction);
        QCOMPARE(sizeAction->text(), checkedSize);
    }
    // Each style entry has to be checkable, not only the one that is checked now, or its mark
    // could not appear after another choice.
    for (QAction *action : subMenu(menu, "textPositionMenu")->actions())
        QVERIFY(action->isCheckable());
    menu->close();
}

void tst_Appearance::contextMenuTextPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::newRow("icons only") << QStringLiteral("&Icons Only") << int(Qt::ToolButtonIconOnly);
    QTest::newRow("text only") << QStringLiteral("&Text Only") << int(Qt::ToolButtonTextOnly);
    QTest::newRow("text beside") << QStringLiteral("Text &Beside Icons")
                                 << int(Qt::ToolButtonTextBesideIcon);
    QTest::newRow("text under") << QStringLiteral("Text &Under Icons")
                                << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("follow style") << QStringLiteral("&Follow Style")
                                  << int(Qt::ToolButtonFollowStyle);
}

void tst_Appearance::contextMenuTextPosition()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    manager->setContextMenuEnabled(true);
    QVERIFY(showWindow(mainWindow));
    // The toolbar starts with a style other than the one to be chosen: icons only for the row
    // "text only", and text only for the rest. Otherwise a trigger that does nothing would pass in
    // the row that asks for the current style.
    fileBar->setToolButtonStyle(
        style == Qt::ToolButtonTextOnly ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    QMenu *menu = openContextMenu(fileBar);
    QVERIFY(menu);
    QAction *action = actionTexted(subMenu(menu, "textPositionMenu"), text);
    QVERIFY(action);
    // trigger() runs the action as a click would but leaves the menu open, so it is closed by
    // hand. An open popup would still be the active one when the next menu is asked for.
    action->trigger();
    menu->close();
    // At once, and only on the toolbar under the pointer.
    QCOMPARE(int(fileBar->toolButtonStyle()), style);
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(customBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void tst_Appearance::contextMenuIconSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << sized("&Small (%1 px)", 16) << square(16);
    QTest::newRow("medium") << sized("&Medium (%1 px)", 22) << square(22);
    QTest::newRow("large") << sized("&Large (%1 px)", 32) << square(32);
    QTest::newRow("huge") << sized("&Huge (%1 px)", 48) << square(48);
    // QSize() is -1 by -1 and so not valid. The test takes that as "the main window's size",
    // whatever it is on this system.
    QTest::newRow("default") << QStringLiteral("&Default") << QSize();
}

void tst_Appearance::contextMenuIconSize()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    manager->setContextMenuEnabled(true);
    QVERIFY(showWindow(mainWindow));
    // Edit is the toolbar with a size of its own, so "Default" has something to take away here. On
    // File the entry would change nothing that could be seen.
    QMenu *menu = openContextMenu(editBar);
    QVERIFY(menu);
    QAction *action = actionTexted(subMenu(menu, "iconSizeMenu"), text);
    QVERIFY(action);
    action->trigger();
    menu->close();
    QCOMPARE(editBar->iconSize(), size.isValid() ? size : mainWindow->iconSize());
    QCOMPARE(fileBar->iconSize(), mainWindow->iconSize());
    if (!size.isValid()) {
        // Default follows the main window.
        mainWindow->setIconSize(square(48));
        // The new size reaches Edit only if "Default" really cleared its own size. Had the entry
        // copied the window's pixels, the toolbar would have kept them.
        QCOMPARE(editBar->iconSize(), square(48));
    }
}

// Locks from the menu of one toolbar and unlocks from that of another: unlike the style and the
// size, the entry acts on all toolbars of the manager, and its mark shows their common state.
void tst_Appearance::contextMenuLocksPositions()
{
    manager->setContextMenuEnabled(true);
    QVERIFY(showWindow(mainWindow));
    QMenu *menu = openContextMenu(customBar);
    QVERIFY(menu);
    QAction *lock = actionTexted(menu, QStringLiteral("&Lock Toolbar Positions"));
    QVERIFY(lock);
    QVERIFY(lock->isCheckable());
    QVERIFY(!lock->isChecked());
    // Triggering a checkable action flips its mark first, so the entry goes from unchecked to
    // checked and asks for locked toolbars.
    lock->trigger();
    menu->close();
    for (QToolBar *toolBar : { fileBar, editBar, customBar })
        QVERIFY(!toolBar->isMovable());

    menu = openContextMenu(fileBar);
    QVERIFY(menu);
    lock = actionTexted(menu, QStringLiteral("&Lock Toolbar Positions"));
    QVERIFY(lock->isChecked());
    lock->trigger();
    menu->close();
    for (QToolBar *toolBar : { fileBar, editBar, customBar })
        QVERIFY(toolBar->isMovable());
}

// The configure action belongs to the application. The menu shows it last, behind a separator, and
// may neither take ownership of it nor keep a pointer to it after it was deleted.
void tst_Appearance::contextMenuConfigureAction()
{
    manager->setContextMenuEnabled(true);
    QVERIFY(!manager->configureAction());
    auto *configure = new QAction(QStringLiteral("Configure Toolbars..."), mainWindow);
    int triggered = 0;
    // A counter instead of a flag: being triggered twice, once by the application's action and
    // once by a copy in the menu, would show as 2.
    connect(configure, &QAction::triggered, this, [&triggered]() { ++triggered; });
    manager->setConfigureAction(configure);
    QCOMPARE(manager->configureAction(), configure);
    QVERIFY(showWindow(mainWindow));
    QMenu *menu = openContextMenu(fileBar);
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.last(), configure);
    QVERIFY(actions.at(actions.size() - 2)->isSeparator());
    actions.last()->trigger();
    QCOMPARE(triggered, 1);
    menu->close();
    // Delivers pending deferred deletions at once, as no event loop runs between these lines. A
    // closed menu waiting to be deleted is gone after this, and if it had owned the action, the
    // checks below would notice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The menu never owned it; a destroyed action counts as none.
    QVERIFY(configure->parent() == mainWindow);
    // Deleted while it is still set on the manager. The next menu has to end with the lock entry,
    // with no leftover separator behind it.
    delete configure;
    QVERIFY(!manager->configureAction());
    menu = openContextMenu(fileBar);
    QVERIFY(menu);
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("&Lock Toolbar Positions"));
    menu->close();
}

void tst_Appearance::contextMenuOnlyOverManagedToolBars()
{
    manager->setContextMenuEnabled(true);
    // Lies in the same main window as the managed toolbars but is never given to the manager, so
    // being in the window alone does not bring the extra entries.
    auto *plain = new QToolBar(QStringLiteral("Plain"), mainWindow);
    plain->addAction(QStringLiteral("Plain action"));
    mainWindow->addToolBar(Qt::BottomToolBarArea, plain);
    QVERIFY(showWindow(mainWindow));
    QMenu *menu = openContextMenu(plain);
    QVERIFY(menu);
    QVERIFY(!subMenu(menu, "textPositionMenu"));
    menu->close();
    // A toolbar the application took back is no longer the manager's.
    manager->removeToolBar(editBar);
    menu = openContextMenu(editBar);
    QVERIFY(menu);
    QVERIFY(!subMenu(menu, "textPositionMenu"));
    menu->close();
}

void tst_Appearance::contextMenuTurnedOff()
{
    manager->setContextMenuEnabled(true);
    manager->setContextMenuEnabled(false);
    QVERIFY(!manager->isContextMenuEnabled());
    QVERIFY(showWindow(mainWindow));
    QMenu *menu = openContextMenu(fileBar);
    QVERIFY(menu);
    QVERIFY(!subMenu(menu, "textPositionMenu"));
    menu->close();
}

// Moves the manager to a second main window. The entries have to go with it: a right click in the
// old window gets that window's plain menu, one in the new window the extended one.
void tst_Appearance::contextMenuFollowsMainWindow()
{
    manager->setContextMenuEnabled(true);
    // A local object, destroyed at the end of the test together with its toolbar. That is why the
    // last two lines take the toolbar out of the manager and point the manager back at the
    // fixture's window before this one goes.
    MainWindow other;
    other.resize(400, 200);
    auto *otherBar = new QToolBar(QStringLiteral("Other"), &other);
    otherBar->setObjectName(QStringLiteral("otherBar"));
    otherBar->addAction(QStringLiteral("Other action"));
    other.addToolBar(otherBar);
    manager->setMainWindow(&other);
    manager->addToolBar(otherBar, QStringLiteral("Other"));
    QVERIFY(showWindow(mainWindow));
    QVERIFY(showWindow(&other));
    QMenu *menu = openContextMenu(fileBar);
    QVERIFY(menu);
    QVERIFY(!subMenu(menu, "textPositionMenu"));
    menu->close();
    menu = openContextMenu(otherBar);
    QVERIFY(menu);
    QVERIFY(subMenu(menu, "textPositionMenu"));
    menu->close();
    manager->removeToolBar(otherBar);
    manager->setMainWindow(mainWindow);
}

void tst_Appearance::contextMenuOutlivesItsManager()
{
    manager->setContextMenuEnabled(true);
    QVERIFY(showWindow(mainWindow));
    QMenu *menu = openContextMenu(fileBar);
    QVERIFY(menu);
    // Tells whether the open menu lives on after its manager. Without it the test could only find
    // out by using a pointer to a menu that may be gone.
    QPointer<QMenu> guard(menu);
    QAction *action = actionTexted(subMenu(menu, "textPositionMenu"), QStringLiteral("&Text Only"));
    delete manager;
    // Clears the fixture's pointer, which would otherwise still point to the deleted manager when
    // cleanup() runs.
    manager = nullptr;
    // An open menu of a destroyed manager does nothing; the next right click is the window's.
    QVERIFY(guard);
    // The action is still in the open menu and can be clicked by the user, so it has to do nothing
    // when its manager is gone: File keeps icons only although "&Text Only" is triggered.
    action->trigger();
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu = openContextMenu(fileBar);
    QVERIFY(menu);
    QVERIFY(!subMenu(menu, "textPositionMenu"));
    menu->close();
    QVERIFY(!dialog->isVisible());
}

// Looks into the private data, since the remembered looks have no public getter. They are what
// "Restore all" and a state that does not name a toolbar go back to.
void tst_Appearance::firstLooksAreRemembered()
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(fullManager());
    QCOMPARE(d->firstLooks.value(editBar).style, Qt::ToolButtonTextBesideIcon);
    QCOMPARE(d->firstLooks.value(editBar).iconSize, square(32));
    QCOMPARE(d->firstLooks.value(fileBar).style, Qt::ToolButtonIconOnly);
    // An invalid size stands for following the main window. Storing the pixels File shows at
    // registration would tie it to them on the first reset.
    QVERIFY(!d->firstLooks.value(fileBar).iconSize.isValid());
    QVERIFY(d->firstLooks.contains(customBar));
    fullManager()->deleteToolBar(customBar);
    customBar = nullptr;
    manager->removeToolBar(fileBar);
    // Three looks were remembered; deleting Custom and taking File out leaves the one of Edit.
    // Entries left behind would have pointers to deleted toolbars as their keys.
    QCOMPARE(d->firstLooks.size(), 1);
}

// --- the section "appearance" ---------------------------------------------------------------

namespace {

// The payload of the section with the tag in the extension block behind the plain bytes; null
// when there is none.
QByteArray sectionPayload(const QByteArray &state, int plainSize, quint8 tag)
{
    // The extension block starts right behind the plain bytes with a marker byte. A state that
    // ends there, or goes on with another byte, has no block to search.
    if (state.size() <= plainSize || quint8(state.at(plainSize)) != 0xfc)
        return QByteArray();
    // Past the marker the sections follow one another: a tag of one byte, a length of four bytes,
    // then as many bytes of payload. With 100 plain bytes the marker is at 100, the first tag at
    // 101, its length at 102 to 105 and its payload from 106 on.
    int position = plainSize + 1;
    // Five bytes are the tag and the length together; with fewer left there is no further section
    // to read.
    while (state.size() - position >= 5) {
        const auto found = quint8(state.at(position));
        // QDataStream reads big-endian unless told otherwise, which is the byte order of the
        // length.
        QDataStream lengthStream(state.mid(position + 1, 4));
        qint32 length = 0;
        lengthStream >> length;
        position += 5;
        if (found == tag)
            return state.mid(position, length);
        // Steps over the payload of a section with another tag, so the search does not depend on
        // the order in which sections are written.
        position += length;
    }
    return QByteArray();
}

QByteArray appearanceSection(const QByteArray &payload)
{
    // Wraps a payload as a section with tag 2, the same tag the tests give to sectionPayload(),
    // and puts it into a block that can be appended to plainState().
    return StateBytes::block(StateBytes::section(2, payload));
}

// "fileBar" with text under 48-pixel icons.
const char *const FileBarUnder48 = "00000001"
                                   "0000000e00660069006c0065004200610072"
                                   "00000003"
                                   "00000030"
                                   "00000030";

} // namespace

QByteArray tst_Appearance::plainState()
{
    // Remembers the setting and puts it back, since tests also call this with the extended state
    // turned on and go on saving afterwards. The version 1 given to saveState() is the one the
    // tests pass to restoreState().
    const bool extended = manager->isExtendedStateEnabled();
    manager->setExtendedStateEnabled(false);
    const QByteArray plain = manager->saveState(1);
    manager->setExtendedStateEnabled(extended);
    return plain;
}

void tst_Appearance::stateWithoutExtensionHasNoLooks()
{
    const QByteArray before = manager->saveState(1);
    fileBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fileBar->setIconSize(QSize(48, 48));
    ToolBarStyling::setLocked(manager->toolBars(), true);
    // Style, size and lock have all changed, yet the bytes must be the same as before. They are
    // compared as hex, which makes a failure readable.
    QCOMPARE(manager->saveState(1).toHex(), before.toHex());
    // Restoring plain bytes leaves every look as it is.
    QVERIFY(manager->restoreState(before, 1));
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(!fileBar->isMovable());
}

void tst_Appearance::stateRoundTrip()
{
    manager->setExtendedStateEnabled(true);
    fileBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fileBar->setIconSize(QSize(48, 48));
    // Only the size of the custom toolbar changes and its style stays, so the round trip also
    // covers a look that differs from the first one in a single part.
    customBar->setIconSize(QSize(16, 16));
    ToolBarStyling::setLocked(manager->toolBars(), true);
    const QByteArray state = manager->saveState(1);

    // Another session's changes, then the saved configuration again.
    fileBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // An invalid size takes File's own icon size away again, so that the restore has to give it
    // back and cannot find it still there.
    fileBar->setIconSize(QSize());
    customBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    editBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    editBar->setIconSize(QSize(22, 22));
    ToolBarStyling::setLocked(manager->toolBars(), false);
    QVERIFY(manager->restoreState(state, 1));
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(fileBar->iconSize(), QSize(48, 48));
    QCOMPARE(customBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(customBar->iconSize(), QSize(16, 16));
    // Not in the state: back to how it was registered.
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(editBar->iconSize(), square(32));
    for (QToolBar *toolBar : { fileBar, editBar, customBar })
        QVERIFY(!toolBar->isMovable());
    // Saving right after a restore gives the same bytes, so repeated sessions do not make the
    // state grow or drift.
    QCOMPARE(manager->saveState(1).toHex(), state.toHex());

    // Unlocked in the state: unlocked after the restore.
    ToolBarStyling::setLocked(manager->toolBars(), false);
    const QByteArray unlocked = manager->saveState(1);
    ToolBarStyling::setLocked(manager->toolBars(), true);
    QVERIFY(manager->restoreState(unlocked, 1));
    for (QToolBar *toolBar : { fileBar, editBar, customBar })
        QVERIFY(toolBar->isMovable());
}

// The exact bytes of the section, which earlier saved settings depend on: changing how it is
// written would make them unreadable. They consist of a count, one record for each changed toolbar
// and a closing lock flag, so with nothing changed five bytes remain, a zero count and the flag.
void tst_Appearance::stateGoldenBytesWritten_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("nothing changed") << false << false << QByteArray::fromHex("0000000000");
    QTest::newRow("nothing changed, locked") << false << true << QByteArray::fromHex("0000000001");
    // Edit differs from Qt's defaults but not from its registered look, so it has no record here.
    // Only File has moved away from its first look.
    QTest::newRow("one toolbar changed")
        << true << false << QByteArray::fromHex(QByteArray(FileBarUnder48) + "00");
    QTest::newRow("one toolbar changed, locked")
        << true << true << QByteArray::fromHex(QByteArray(FileBarUnder48) + "01");
}

void tst_Appearance::stateGoldenBytesWritten()
{
    QFETCH(bool, change);
    QFETCH(bool, lock);
    QFETCH(QByteArray, payload);
    manager->setExtendedStateEnabled(true);
    if (change) {
        fileBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        fileBar->setIconSize(QSize(48, 48));
    }
    // Changed and changed back is no change.
    editBar->setIconSize(QSize(16, 16));
    // Back at the size Edit was registered with, so the comparison with the first look finds
    // nothing to save.
    editBar->setIconSize(square(32));
    ToolBarStyling::setLocked(manager->toolBars(), lock);
    const QByteArray state = manager->saveState(1);
    // The extended state begins with the plain bytes, so the length of a plain state saved now
    // tells where the extension block starts.
    const int plainSize = static_cast<int>(plainState().size());
    QCOMPARE(sectionPayload(state, plainSize, 2).toHex(), payload.toHex());
}

void tst_Appearance::stateGoldenBytesRead()
{
    const QByteArray state
        = plainState() + appearanceSection(QByteArray::fromHex(QByteArray(FileBarUnder48) + "01"));
    // The extended state is not turned on until the save further down, so reading a look from the
    // bytes works without that setting.
    QVERIFY(manager->restoreState(state, 1));
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(fileBar->iconSize(), QSize(48, 48));
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    for (QToolBar *toolBar : { fileBar, editBar, customBar })
        QVERIFY(!toolBar->isMovable());
    // Written back as read.
    manager->setExtendedStateEnabled(true);
    const QByteArray saved = manager->saveState(1);
    // The saved payload has to equal the hex text it was read from, down to the lock flag. toHex()
    // writes lower case, as does the constant.
    QCOMPARE(sectionPayload(saved, static_cast<int>(plainState().size()), 2).toHex(),
        QByteArray(QByteArray(FileBarUnder48) + "01"));
}

// Puts a list change and a look change into one extended state, then cuts it back to the plain
// part and restores that alone. The list has to come back and the look has to stay.
void tst_Appearance::statePlainPartUnaffected()
{
    const QByteArray plain = plainState();
    manager->setExtendedStateEnabled(true);
    fileBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fullManager()->setToolBar(fileBar, {});
    const QByteArray extended = manager->saveState(1);
    // The plain part is what a reader of the plain format reads: the lists, not the looks.
    manager->setExtendedStateEnabled(false);
    const QByteArray plainNow = manager->saveState(1);
    QCOMPARE(extended.left(plainNow.size()).toHex(), plainNow.toHex());
    // Both the list and the style are changed again before the restore. Afterwards the empty list
    // shows that the plain part was applied, and text only shows that no look was.
    fullManager()->setToolBar(fileBar, { open, cut });
    fileBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QVERIFY(manager->restoreState(plainNow, 1));
    QVERIFY(fullManager()->toolBarsActions().value(fileBar).isEmpty());
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonTextOnly);
    // Guards the test itself: if emptying File did not change the plain bytes, the comparison
    // above would say nothing about the lists.
    QVERIFY(plain != plainNow);
}

void tst_Appearance::stateUnknownNamesSkipped()
{
    // "gone" with text only, then "fileBar".
    const QByteArray payload = QByteArray::fromHex("00000002"
                                                   "000000080067006f006e0065"
                                                   "00000001"
                                                   "00000000"
                                                   "00000000"
                                                   "0000000e00660069006c0065004200610072"
                                                   "00000002"
                                                   "00000000"
                                                   "00000000"
                                                   "00");
    // The record for the unknown toolbar comes first, so it has to be read to its end and dropped;
    // stopping there would lose the one for File. Its size of zero by zero stands for no size of
    // its own, which is why File is expected to follow the main window.
    QVERIFY(manager->restoreState(plainState() + appearanceSection(payload), 1));
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(fileBar->iconSize(), mainWindow->iconSize());
    QCOMPARE(customBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

// Each row breaks one rule of the payload while the rest of it is in order, so a row that gets
// through points to the check that is missing.
void tst_Appearance::stateBadPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    // Hex text, not bytes: it is joined with the other digits first and converted by fromHex() as
    // a whole. It holds the name of File only; the rows add style, width, height and lock flag.
    const QByteArray record = "0000000e00660069006c0065004200610072";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated count") << QByteArray::fromHex("000000");
    QTest::newRow("no lock flag") << QByteArray::fromHex("00000000");
    QTest::newRow("negative count") << QByteArray::fromHex("ffffffff00");
    // Announces five toolbars but no record follows, so the count cannot be trusted to tell how
    // much there is to read.
    QTest::newRow("count beyond the records") << QByteArray::fromHex("0000000500");
    QTest::newRow("truncated record") << QByteArray::fromHex(record + "00000003");
    // Qt's styles run from 0 to 4, the last being Qt::ToolButtonFollowStyle, so 5 is the first
    // value beyond them.
    QTest::newRow("style beyond Qt's")
        << QByteArray::fromHex("00000001" + record + "000000050000000000000000" + "00");
    QTest::newRow("negative style")
        << QByteArray::fromHex("00000001" + record + "ffffffff0000000000000000" + "00");
    QTest::newRow("negative width")
        << QByteArray::fromHex("00000001" + record + "00000003ffffffff00000010" + "00");
    // A size needs both sides, or neither for following the main window; 16 by 0 is neither of the
    // two.
    QTest::newRow("width without height")
        << QByteArray::fromHex("00000001" + record + "000000030000001000000000" + "00");
    QTest::newRow("huge icons") << QByteArray::fromHex(
        "00000001" + record + "000000030000ffff0000ffff" + "00");
    QTest::newRow("lock flag of 2")
        << QByteArray::fromHex("00000001" + record + "000000030000001000000010" + "02");
    // Everything is valid up to the lock flag, but one byte is left over. The section counts only
    // when its payload is used up exactly.
    QTest::newRow("a byte too many")
        << QByteArray::fromHex("00000001" + record + "000000030000001000000010" + "0100");
}

// A bad section is refused as a whole: not even the records or the lock flag that could be read
// are applied, while restoreState() still succeeds with the plain part.
void tst_Appearance::stateBadPayloads()
{
    QFETCH(QByteArray, payload);
    fullManager()->setToolBar(fileBar, {});
    const QByteArray plain = plainState();
    // Gives File a list that differs from the saved one, so that its being empty afterwards proves
    // the plain part was restored.
    fullManager()->setToolBar(fileBar, { open });
    // The plain part is restored; nothing of the section is.
    QVERIFY(manager->restoreState(plain + appearanceSection(payload), 1));
    QVERIFY(fullManager()->toolBarsActions().value(fileBar).isEmpty());
    QCOMPARE(fileBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(fileBar->iconSize(), mainWindow->iconSize());
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    for (QToolBar *toolBar : { fileBar, editBar, customBar })
        QVERIFY(toolBar->isMovable());
}

void tst_Appearance::stateLookOfCreatedToolBar()
{
    manager->setExtendedStateEnabled(true);
    customBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    customBar->setIconSize(QSize(22, 22));
    const QByteArray state = manager->saveState(1);
    // With the toolbar gone, the restore has to create it from the plain part before the look can
    // be given to it. A reader that applied the looks first would find no toolbar of that name.
    fullManager()->deleteToolBar(customBar);
    customBar = nullptr;
    QVERIFY(manager->restoreState(state, 1));
    QToolBar *created = nullptr;
    const QList<QToolBar *> toolBars = manager->toolBars();
    for (QToolBar *toolBar : toolBars) {
        if (toolBar->objectName() == QLatin1String("customBar"))
            created = toolBar;
    }
    QVERIFY(created);
    QCOMPARE(created->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(created->iconSize(), QSize(22, 22));
    // The recreated toolbar has to count as changed in the same way as the old one. If the
    // restored look were taken for its first look, its record would be missing here.
    QCOMPARE(manager->saveState(1).toHex(), state.toHex());
}

void tst_Appearance::createdToolBarFollowsTheMainWindow()
{
    // A toolbar the manager makes takes the main window's style and follows its icon size, so
    // that is the look it has until someone changes it: nothing of it is saved, and a restore
    // leaves it following.
    mainWindow->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    mainWindow->setIconSize(square(32));
    manager->setExtendedStateEnabled(true);
    // Created after the main window got its new look, unlike the custom toolbar of init(), which
    // was made while the window still had the defaults.
    QPointer<QToolBar> later = fullManager()->createToolBar(QStringLiteral("Later"));
    QVERIFY(later);
    later->setObjectName(QStringLiteral("laterBar"));
    QCOMPARE(later->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(later->iconSize(), square(32));
    const QByteArray payload = sectionPayload(manager->saveState(1), int(plainState().size()), 2);
    // The section must be there even though it names no toolbar; with no payload at all, the check
    // that the name is missing would pass without proving anything.
    QVERIFY(!payload.isEmpty());
    QByteArray utf16Name;
    // Builds the name as it stands in the payload, two bytes for each character with the high byte
    // first: "l" becomes 00 6c. This simple widening is right for ASCII names only.
    for (char c : QByteArray("laterBar"))
        utf16Name += QByteArray(1, '\0') + c;
    QVERIFY(!payload.contains(utf16Name));
    // A section that names no toolbar gives each its first look: this one keeps following.
    QVERIFY(manager->restoreState(
        plainState() + appearanceSection(QByteArray::fromHex("0000000000")), 1));
    // Shows that the restore gave the toolbar its first look without setting a size: it would stay
    // at 32 if the restore had fixed the pixels.
    mainWindow->setIconSize(square(48));
    QCOMPARE(later->iconSize(), square(48));
    QCOMPARE(later->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

// Pairs a place where the application's slot runs with what it does there. The three deeds on the
// dialog make sense only during its Apply.
void tst_Appearance::slotsOnLookSignals_data()
{
    QTest::addColumn<LookHook>("hook");
    QTest::addColumn<LookDeed>("deed");
    QTest::newRow("restore, style slot deletes its toolbar")
        << LookHook::RestoreStyle << LookDeed::DeleteThatToolBar;
    QTest::newRow("restore, style slot deletes another toolbar")
        << LookHook::RestoreStyle << LookDeed::DeleteOtherToolBar;
    QTest::newRow("restore, movable slot deletes another toolbar")
        << LookHook::RestoreMovable << LookDeed::DeleteOtherToolBar;
    QTest::newRow("menu lock, movable slot deletes another toolbar")
        << LookHook::MenuLock << LookDeed::DeleteOtherToolBar;
    QTest::newRow("dialog Apply, style slot deletes another toolbar")
        << LookHook::DialogApply << LookDeed::DeleteOtherToolBar;
    QTest::newRow("dialog Apply, style slot deletes the dialog")
        << LookHook::DialogApply << LookDeed::DeleteDialog;
    QTest::newRow("dialog Apply, style slot hides the dialog")
        << LookHook::DialogApply << LookDeed::HideDialog;
    QTest::newRow("dialog Apply, style slot turns the option off")
        << LookHook::DialogApply << LookDeed::TurnOptionOff;
}

void tst_Appearance::slotsOnLookSignals()
{
    QFETCH(LookHook, hook);
    QFETCH(LookDeed, deed);
    // The guarded pointers turn null when a slot deletes a toolbar, and the checks at the end rely
    // on them. The plain pointers next to them are for the preparation only and must not be used
    // once a slot may have run.
    const QList<QPointer<QToolBar>> toolBars = { fileBar, editBar, customBar };
    const QList<QToolBar *> all = { fileBar, editBar, customBar };
    // Two questions decide the course of the test: whether a saved state is needed, and which of
    // the two signals the slot is connected to.
    const bool restores = hook == LookHook::RestoreStyle || hook == LookHook::RestoreMovable;
    const bool styles = hook == LookHook::RestoreStyle || hook == LookHook::DialogApply;
    QByteArray state;
    if (restores) {
        manager->setExtendedStateEnabled(true);
        for (QToolBar *toolBar : all) {
            toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            toolBar->setMovable(false);
        }
        // Saved with text under icons and locked toolbars, then all of that is taken back. The
        // signals come only when a value really changes, so without the step back the restore
        // would emit nothing and the slot would never run.
        state = manager->saveState(1);
        for (QToolBar *toolBar : all) {
            toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
            toolBar->setMovable(true);
        }
    }

    // The slot runs once, on the first toolbar whose signal comes.
    QPointer<Outfitter> shown = dialog;
    bool fired = false;
    // Stands for the application's slot. It is connected only after the preparation above, so the
    // changes made there do not set it off.
    const std::function<void(QToolBar *)> act = [&](QToolBar *sender) {
        if (fired)
            return;
        // Set before the deed, because the deed itself may bring further signals, and those must
        // not start it a second time.
        fired = true;
        if (deed == LookDeed::DeleteDialog) {
            delete shown.data();
            return;
        }
        if (deed == LookDeed::HideDialog) {
            shown->hide();
            return;
        }
        if (deed == LookDeed::TurnOptionOff) {
            shown->setOption(Outfitter::ToolBarAppearance, false);
            return;
        }
        // The sender is the victim unless another toolbar is asked for. The loop then takes the
        // last living one that is not the sender: Custom when File sends, Edit when Custom does.
        QToolBar *victim = sender;
        if (deed == LookDeed::DeleteOtherToolBar) {
            for (const QPointer<QToolBar> &toolBar : toolBars) {
                if (toolBar && toolBar != sender)
                    victim = toolBar;
            }
        }
        delete victim;
    };
    // Connected to all three toolbars, since the test does not assume which of them is changed
    // first.
    for (QToolBar *toolBar : all) {
        if (styles)
            connect(toolBar, &QToolBar::toolButtonStyleChanged, this,
                [&act, toolBar]() { act(toolBar); });
        else
            connect(toolBar, &QToolBar::movableChanged, this, [&act, toolBar]() { act(toolBar); });
    }

    switch (hook) {
    case LookHook::RestoreStyle:
    case LookHook::RestoreMovable:
        // The restore has to report success even though a toolbar disappears in the middle of it.
        QVERIFY(manager->restoreState(state, 1));
        break;
    case LookHook::MenuLock: {
        manager->setContextMenuEnabled(true);
        QVERIFY(showWindow(mainWindow));
        QMenu *menu = openContextMenu(fileBar);
        QVERIFY(menu);
        QAction *lock = actionTexted(menu, QStringLiteral("&Lock Toolbar Positions"));
        QVERIFY(lock);
        // Locking goes through the toolbars one after the other, and the slot deletes one of them
        // on the first signal.
        lock->trigger();
        menu->close();
        break;
    }
    case LookHook::DialogApply:
        dialog->setOption(Outfitter::ToolBarAppearance);
        QVERIFY(showDialog());
        // Each toolbar gets a choice, so Apply still has work to do after the slot has run on the
        // first one.
        for (QToolBar *toolBar : all) {
            selectToolBar(toolBar);
            chooseInCombos(3, 0); // text under icons, the main window's size
        }
        applyButton()->click();
        break;
    }
    // Without this, a signal that never came would let the remaining checks pass with nothing
    // tested.
    QVERIFY(fired);
    // The slot may have deleted the dialog; the fixture's pointer must not go on pointing to it.
    if (!shown)
        dialog = nullptr;
    // Refreshes the members from the guarded pointers, so the one whose toolbar was deleted
    // becomes null.
    fileBar = toolBars.at(0);
    editBar = toolBars.at(1);
    customBar = toolBars.at(2);

    // What is left got what was asked (a dialog deleted, hidden or without the option meanwhile
    // applies nothing more), and the manager goes on working.
    const bool deletesToolBar
        = deed == LookDeed::DeleteThatToolBar || deed == LookDeed::DeleteOtherToolBar;
    int left = 0;
    for (const QPointer<QToolBar> &toolBar : toolBars) {
        if (!toolBar)
            continue;
        ++left;
        // The survivors' looks are compared only when a toolbar was deleted. After a deed on the
        // dialog the remaining choices may be dropped, so how many toolbars got theirs is not
        // fixed.
        if (!deletesToolBar)
            continue;
        if (styles)
            QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        else
            QVERIFY(!toolBar->isMovable());
    }
    QCOMPARE(left, deletesToolBar ? 2 : 3);
    // A state saved now can be restored and saved again with the same bytes, so no trace of a
    // deleted toolbar is left in the manager.
    const QByteArray now = manager->saveState(1);
    QVERIFY(manager->restoreState(now, 1));
    QCOMPARE(manager->saveState(1), now);
}

void tst_Appearance::popupMenuOverrideActs_data()
{
    QTest::addColumn<bool>("turnsOff");
    QTest::newRow("turns the context menu off") << true;
    QTest::newRow("deletes the toolbar under the pointer") << false;
}

// Runs application code at the moment the menu is being built. What the manager knew before that
// call, that the feature is on and which toolbar was clicked, may no longer hold after it.
void tst_Appearance::popupMenuOverrideActs()
{
    QFETCH(bool, turnsOff);
    manager->setContextMenuEnabled(true);
    QVERIFY(showWindow(mainWindow));
    QPointer<QToolBar> target = customBar;
    appWindow()->beforePopup = [&]() {
        if (turnsOff)
            manager->setContextMenuEnabled(false);
        else
            delete target.data();
    };
    // Sent to the main window at the centre of the custom toolbar, not to the toolbar itself, so
    // the callback does not delete the widget that is just receiving the event.
    const QPoint pos = customBar->mapTo(mainWindow, customBar->rect().center());
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, mainWindow->mapToGlobal(pos));
    QApplication::sendEvent(mainWindow, &event);
    // Taken out again at once: the callback refers to local variables of this function and must
    // not run for a later menu.
    appWindow()->beforePopup = nullptr;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (turnsOff) {
        // With the context menu turned off from inside, this right click opens nothing at all.
        QVERIFY(!menu);
        QVERIFY(!manager->isContextMenuEnabled());
    } else {
        // The main window's own menu, without entries for a toolbar that is gone.
        QVERIFY(!target);
        // The callback deleted the toolbar, so the member is cleared before anything else can use
        // it.
        customBar = nullptr;
        QVERIFY(menu);
        QVERIFY(actionTexts(menu).contains(QStringLiteral("Application entry")));
        QVERIFY(!subMenu(menu, "textPositionMenu"));
        menu->close();
    }
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because a class with Q_OBJECT that is defined in a .cpp file has no header from which it would
// be compiled separately.
QTEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
