// The ready-made "Configure Toolbars…" action: what it looks like, the one dialog it opens and
// reopens, and what it does when its manager, its parent or the action itself goes.

#include "outfitter_p.h"
#include "testsupport.h"
#include "toolbarcontextmenu_p.h"
#include "toolbarmanager_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// The dialogs a user could see, found as a user finds them: among the windows.
QList<Outfitter *> shownDialogs()
{
    // Starts empty, so a run in which nothing is open gives an empty list, which the tests compare
    // against directly.
    QList<Outfitter *> dialogs;
    // An Outfitter with a parent widget is still a window, so it is in this list just as a
    // parentless one is. Hidden windows are listed too, which is why visibility is tested below: a
    // closed dialog that is kept for reuse must not count as shown.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<Outfitter *>(window);
        if (dialog && dialog->isVisible())
            dialogs.append(dialog);
    }
    return dialogs;
}

} // namespace

// Lets a QVariant carry the flags, which addColumn() and QFETCH need. The macro specializes a Qt
// template, so it has to stay at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Outfitter::Options)

class tst_ConfigureAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function and each data row, so no
    // test sees the window, manager or dialog of another.
    void init();
    void cleanup();

    void looksAsDocumented();
    void triggerOpensTheDialog_data();
    void triggerOpensTheDialog();
    void reopensTheSameDialog();
    void triggeredWhileShownKeepsOneDialog();
    void appliesToTheManager();
    void destroyedManagerDisablesTheAction();
    void nullManagerGivesADisabledAction();
    void deletedActionTakesItsDialog();
    void deletedParentTakesBoth();
    void deletedWindowWhileTheUserLooksAtAnAction();
    void worksWithoutParent();
    void servesTheToolBarContextMenu();
    void shortFormOpensEveryOption();
    void allOptionsNamesEveryOption();
    void becomesTheManagersConfigureAction_data();
    void becomesTheManagersConfigureAction();

private:
    // Owner of the whole fixture: the three raw pointers below point into its object tree and
    // dangle once it is reset.
    std::unique_ptr<QMainWindow> window;
    // Child of the window. A test that deletes it earlier must take care not to use the old
    // pointer afterwards.
    QtToolBarManager *manager = nullptr;
    QToolBar *toolBar = nullptr;
    // Made by the toolbar and therefore owned by it; the toolbar's one action at the start of each
    // test.
    QAction *open = nullptr;
};

void tst_ConfigureAction::init()
{
    // The offscreen platform notes that it cannot pass size hints on or raise a window.
    dropOffscreenNotes({ QStringLiteral("propagateSizeHints()"), QStringLiteral("raise()") });
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Turns each warning that is not dropped above into a failure. The setting lasts for one test
    // function, so it is made here and not once for the whole class.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    window.reset(new QMainWindow);
    manager = new QtToolBarManager(window.get());
    manager->setMainWindow(window.get());
    toolBar = window->addToolBar(QStringLiteral("File"));
    toolBar->setObjectName(QStringLiteral("fileToolBar"));
    open = toolBar->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("open"));
    // Registered after "Open" is in the toolbar, so the manager takes the toolbar over with one
    // entry; appliesToTheManager() counts on finding exactly that one in the dialog.
    manager->addToolBar(toolBar, QStringLiteral("File"));
    window->show();
}

void tst_ConfigureAction::cleanup()
{
    // Deletes the manager, the toolbar and the actions and dialogs parented to the window. After
    // deletedParentTakesBoth() it is already empty and the reset does nothing.
    window.reset();
    // A dialog still visible here has outlived its window, whatever the test before it checked.
    QVERIFY(shownDialogs().isEmpty());
    keepOffscreenNotes();
}

void tst_ConfigureAction::looksAsDocumented()
{
    QAction *action = Outfitter::createConfigureAction(manager, window.get());
    // The label ends in the single ellipsis character U+2026, not in three dots, and the ampersand
    // marks the mnemonic.
    QCOMPARE(action->text(), QStringLiteral("&Configure Toolbars\u2026"));
    QCOMPARE(action->objectName(), QStringLiteral("options_configure_toolbars"));
    QCOMPARE(action->parent(), window.get());
    QVERIFY(action->isEnabled());
    QVERIFY(!action->isCheckable());
    // With the default role, macOS may move an action whose text begins with "Config" into the
    // application menu; NoRole keeps it where the application puts it.
    QCOMPARE(action->menuRole(), QAction::NoRole);
    // Compares two booleans, so it holds with and without an icon theme: the icon must be null
    // exactly when the theme has no "configure-toolbars".
    QCOMPARE(action->icon().isNull(), !QIcon::hasThemeIcon(QStringLiteral("configure-toolbars")));
    // Creating it opens nothing.
    QVERIFY(shownDialogs().isEmpty());
}

void tst_ConfigureAction::triggerOpensTheDialog_data()
{
    // The rows take the empty set, a subset and four flags together, so that options lost or added
    // on the way from the action to the dialog show up.
    QTest::addColumn<Outfitter::Options>("options");
    QTest::newRow("no options") << Outfitter::Options();
    QTest::newRow("filter and keyboard")
        << (Outfitter::ActionFilter | Outfitter::KeyboardNavigation);
    QTest::newRow("every option") << (Outfitter::DragAndDrop | Outfitter::ActionFilter
        | Outfitter::KeyboardNavigation | Outfitter::AccessibleLabels);
}

void tst_ConfigureAction::triggerOpensTheDialog()
{
    QFETCH(Outfitter::Options, options);
    QAction *action = Outfitter::createConfigureAction(manager, window.get(), options);
    QMenu *menu = window->menuBar()->addMenu(QStringLiteral("Settings"));
    // The menu shows the action without owning it; the window stays its parent, and so the parent
    // expected of the dialog below.
    menu->addAction(action);
    // trigger() returns with the dialog still open, so the dialog is modal without a nested event
    // loop, and the test can go on to inspect it.
    action->trigger();

    const QList<Outfitter *> dialogs = shownDialogs();
    QCOMPARE(dialogs.size(), 1);
    Outfitter *dialog = dialogs.first();
    QVERIFY(dialog->isModal());
    // isModal() is also true for a window-modal dialog, so the exact modality is compared as well.
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->options(), options);
    QCOMPARE(dialog->parentWidget(), window.get());
    // It edits this manager: its toolbar is listed.
    auto *toolBarList = dialog->findChild<QListWidget *>(QStringLiteral("toolBarList"));
    QVERIFY(toolBarList);
    QCOMPARE(toolBarList->count(), 1);
    QCOMPARE(toolBarList->item(0)->text(), QStringLiteral("File"));

    QVERIFY(dialog->close());
    QVERIFY(shownDialogs().isEmpty());
}

void tst_ConfigureAction::reopensTheSameDialog()
{
    QAction *action = Outfitter::createConfigureAction(manager, window.get());
    action->trigger();
    QCOMPARE(shownDialogs().size(), 1);
    // Becomes null if the dialog is deleted, so closing by deletion and making a new dialog cannot
    // pass the comparison further down.
    QPointer<Outfitter> first = shownDialogs().first();
    first->resize(640, 520);
    // Goes through the Cancel button, where other tests call close(): this way out must hide the
    // dialog and keep it too.
    first->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    QVERIFY(shownDialogs().isEmpty());

    action->trigger();
    QCOMPARE(shownDialogs().size(), 1);
    QCOMPARE(shownDialogs().first(), first.data());
    // The size set by hand survives both the hiding and the second show.
    QCOMPARE(first->size(), QSize(640, 520));
    first->close();
}

void tst_ConfigureAction::triggeredWhileShownKeepsOneDialog()
{
    QAction *action = Outfitter::createConfigureAction(manager, window.get());
    action->trigger();
    // The second trigger finds the dialog visible and must neither add another nor close the
    // first.
    action->trigger();
    QCOMPARE(shownDialogs().size(), 1);
    shownDialogs().first()->close();
}

void tst_ConfigureAction::appliesToTheManager()
{
    QAction *action = Outfitter::createConfigureAction(manager, window.get());
    action->trigger();
    // value(0) gives null for an empty list, so a dialog that did not open fails the check below,
    // where first() would be invalid.
    Outfitter *dialog = shownDialogs().value(0);
    QVERIFY(dialog);
    auto *current = dialog->findChild<QListWidget *>(QStringLiteral("currentToolBarList"));
    QCOMPARE(current->count(), 1);
    // The left button works on the current row, so a row has to be chosen before the click.
    current->setCurrentRow(0);
    // Takes "Open" out within the dialog; the OK click then passes the edit on, which is read from
    // the real toolbar and not from the dialog.
    dialog->findChild<QAbstractButton *>(QStringLiteral("leftButton"))->click();
    dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(toolBar->actions().isEmpty());

    // Reopened, it shows the manager as it is now.
    action->trigger();
    QCOMPARE(shownDialogs().value(0), dialog);
    // The list pointer from the first show is still good because the same dialog came back. Its
    // count goes from 1 to 0, matching the emptied toolbar.
    QCOMPARE(current->count(), 0);
    dialog->close();
}

void tst_ConfigureAction::destroyedManagerDisablesTheAction()
{
    QAction *action = Outfitter::createConfigureAction(manager, window.get());
    action->trigger();
    QPointer<Outfitter> dialog = shownDialogs().value(0);
    QVERIFY(dialog);
    // Deleting a child takes it out of the window's object tree, so cleanup() does not delete it
    // again; the member is cleared to leave no dangling pointer.
    delete manager;
    manager = nullptr;
    QVERIFY(!action->isEnabled());
    // The dialog has nothing left to edit.
    QVERIFY(shownDialogs().isEmpty());
    // A disabled QAction ignores trigger(), so this step does not reach the code behind the
    // action. Enabling it by hand below does.
    action->trigger();
    QVERIFY(shownDialogs().isEmpty());
    // Even when enabled again, it opens nothing.
    action->setEnabled(true);
    action->trigger();
    QVERIFY(shownDialogs().isEmpty());
}

void tst_ConfigureAction::nullManagerGivesADisabledAction()
{
    // A null manager still yields an action, so the caller can put it in a menu without a check.
    // It starts disabled, and forcing it on leads nowhere.
    QAction *action = Outfitter::createConfigureAction(nullptr, window.get());
    QVERIFY(!action->isEnabled());
    action->setEnabled(true);
    action->trigger();
    QVERIFY(shownDialogs().isEmpty());
}

void tst_ConfigureAction::deletedActionTakesItsDialog()
{
    QAction *action = Outfitter::createConfigureAction(manager, window.get());
    action->trigger();
    QPointer<Outfitter> dialog = shownDialogs().value(0);
    QVERIFY(dialog);
    delete action;
    // Checked right after the delete with no event loop in between, so the dialog has to go at
    // once and not through deleteLater().
    QVERIFY(!dialog);
    // The manager is untouched.
    QCOMPARE(toolBar->actions(), QList<QAction *> { open });
}

void tst_ConfigureAction::deletedParentTakesBoth()
{
    QPointer<QAction> action = Outfitter::createConfigureAction(manager, window.get());
    action->trigger();
    QPointer<Outfitter> dialog = shownDialogs().value(0);
    QVERIFY(dialog);
    // Both the action and the dialog hang below the window, so its destruction must cope with
    // either of them going first.
    window.reset();
    QVERIFY(!action);
    QVERIFY(!dialog);
}

void tst_ConfigureAction::deletedWindowWhileTheUserLooksAtAnAction()
{
    // As many applications build it: the toolbar made before the manager, its actions made by
    // the toolbar (so they die in its destruction, while the manager still hears of them), and
    // a manager that outlives the window.
    auto *other = new QMainWindow;
    QToolBar *tools = other->addToolBar(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("toolsToolBar"));
    QAction *zoom = tools->addAction(QStringLiteral("Zoom"));
    zoom->setObjectName(QStringLiteral("zoom"));
    // On the stack and without a parent, so it is still alive when the window goes and can be
    // asked for its toolbars at the end.
    QtToolBarManager toolsManager;
    toolsManager.setMainWindow(other);
    toolsManager.addToolBar(tools, QStringLiteral("View"));
    QPointer<QAction> action = Outfitter::createConfigureAction(&toolsManager, other);
    other->show();
    action->trigger();
    QPointer<Outfitter> dialog;
    for (Outfitter *shown : shownDialogs()) {
        // Picks the dialog by its parent, so that one belonging to another window would not be
        // taken for it.
        if (shown->parentWidget() == other)
            dialog = shown;
    }
    QVERIFY(dialog);
    auto *toolBarList = dialog->findChild<QListWidget *>(QStringLiteral("toolBarList"));
    auto *currentList = dialog->findChild<QListWidget *>(QStringLiteral("currentToolBarList"));
    QVERIFY(toolBarList && currentList);
    // Choosing the toolbar first fills the list of its actions; choosing the action then leaves
    // the dialog's selection on "Zoom", the object about to be deleted under it.
    toolBarList->setCurrentRow(0);
    QCOMPARE(currentList->count(), 1);
    currentList->setCurrentRow(0);
    delete other;
    QVERIFY(!action);
    QVERIFY(!dialog);
    // The manager has let go of the toolbar by itself; nobody called a remove function.
    QVERIFY(toolsManager.toolBars().isEmpty());
}

void tst_ConfigureAction::worksWithoutParent()
{
    // Without a parent nothing else deletes the action, so the test owns it, also when a check
    // fails early.
    std::unique_ptr<QAction> action(Outfitter::createConfigureAction(manager, nullptr));
    QVERIFY(!action->parent());
    action->trigger();
    QPointer<Outfitter> dialog = shownDialogs().value(0);
    QVERIFY(dialog);
    QVERIFY(!dialog->parentWidget());
    dialog->close();
    // With no parent widget either, the dialog depends on the action alone: it is closed but kept
    // until here, and must go with the action.
    action.reset();
    QVERIFY(!dialog);
}

void tst_ConfigureAction::servesTheToolBarContextMenu()
{
    QAction *action = Outfitter::createConfigureAction(manager, window.get());
    manager->setContextMenuEnabled(true);
    manager->setConfigureAction(action);
    ToolBarContextMenu *contextMenu = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    QVERIFY(contextMenu);
    // The menu is the caller's to delete. The configure action belongs to the window and survives
    // it.
    const std::unique_ptr<QMenu> menu(contextMenu->createMenu(toolBar));
    QVERIFY(menu);
    QCOMPARE(menu->actions().last(), action);
    menu->actions().last()->trigger();
    QCOMPARE(shownDialogs().size(), 1);
    shownDialogs().first()->close();
}

void tst_ConfigureAction::shortFormOpensEveryOption()
{
    // The two-argument form. The returned pointer need not be kept, since the window is the
    // action's parent.
    Outfitter::createConfigureAction(manager, window.get())->trigger();
    const QList<Outfitter *> dialogs = shownDialogs();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first()->options(), Outfitter::Options(Outfitter::AllOptions));
    // What the options bring is there: the filter, for one.
    QVERIFY(dialogs.first()->findChild<QWidget *>(QStringLiteral("actionFilter")));
    dialogs.first()->close();
}

void tst_ConfigureAction::allOptionsNamesEveryOption()
{
    // An option added to just one of the two sets fails here, so both have to change together.
    QCOMPARE(Outfitter::Options(Outfitter::AllOptions), OutfitterPrivate::knownOptions());
}

void tst_ConfigureAction::becomesTheManagersConfigureAction_data()
{
    QTest::addColumn<bool>("applicationsOwn");
    QTest::newRow("manager without a configure action") << false;
    QTest::newRow("manager with the application's configure action") << true;
}

void tst_ConfigureAction::becomesTheManagersConfigureAction()
{
    QFETCH(bool, applicationsOwn);
    // Made in both rows but handed to the manager in one, so the other row starts with an empty
    // place.
    auto *own = new QAction(QStringLiteral("Toolbars"), window.get());
    if (applicationsOwn)
        manager->setConfigureAction(own);
    QAction *first = Outfitter::createConfigureAction(manager, window.get());
    // The empty braces select the form with options, here none, so both forms are tried against a
    // place already taken.
    QAction *second = Outfitter::createConfigureAction(manager, window.get(), {});
    // The first to come keeps the place. In the first row it is empty, so "first" takes it and
    // "second" does not; in the other row "own" is there already and neither replaces it.
    QCOMPARE(manager->configureAction(), applicationsOwn ? own : first);
    QVERIFY(second != manager->configureAction());
    // The manager's own menu ends with it once turned on.
    manager->setContextMenuEnabled(true);
    ToolBarContextMenu *contextMenu = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    const std::unique_ptr<QMenu> menu(contextMenu->createMenu(toolBar));
    QCOMPARE(menu->actions().last(), manager->configureAction());
    // A null manager has nothing to become the action of.
    QVERIFY(Outfitter::createConfigureAction(nullptr, window.get()));
}

// Makes a QApplication, which widgets need. The .moc include below belongs to it: a class with
// Q_OBJECT defined in a source file needs its generated code there.
QTEST_MAIN(tst_ConfigureAction)
#include "tst_configureaction.moc"
