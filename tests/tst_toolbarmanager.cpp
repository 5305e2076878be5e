// White-box tests of the toolbar manager: the registry, toolbar editing, the public manager that
// forwards to it, and objects destroyed behind the manager's back.

#include "configureaction_p.h"
#include "invariants.h"
#include "testsupport.h"
#include "toolbarappearance_p.h"
#include "toolbarcontextmenu_p.h"
#include "toolbarmanager_p.h"
#include "toolbarsettings_p.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMetaMethod>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

// Reports its own class name, so the manager treats it as an ordinary action.
class DerivedToolBarWidgetAction : public QToolBarWidgetAction
{
    Q_OBJECT

public:
    using QToolBarWidgetAction::QToolBarWidgetAction;
};

namespace {

// Answers every text with its context, so that a test can tell which context was asked.
class ContextTranslator : public QTranslator
{
public:
    // QCoreApplication::installTranslator() answers false for a translator that calls itself
    // empty. Answering false here makes the installation in publicManagerMetaObject() count as a
    // success.
    bool isEmpty() const override { return false; }
    // For the context "QtToolBarManager" and the text "Toolbar" the answer is "QtToolBarManager:
    // Toolbar". The disambiguation and the number play no part in it.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
        int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return QLatin1String(context) + QStringLiteral(": ") + QLatin1String(sourceText);
    }
};

// An application: a main window with toolBar1 [A | B] and toolBar2 [C W] (W a widget action),
// the actions D and X that stand on no toolbar, an unmanaged toolBar3 [C], and a manager that
// knows nothing yet.
struct World
{
    // Builds the application's side first and registers nothing, so a test can choose what the
    // manager gets to know and in which order. C is put on toolBar2 and toolBar3 alike, which lets
    // a test register the same action through two toolbars.
    World()
    {
        mainWindow = new QMainWindow;
        mainWindow->setObjectName(QStringLiteral("mainWindow"));
        publicManager = new QtToolBarManager;
        // The tests drive the internal manager, which the public one creates and holds in its
        // private object. Both pointers are QPointers, so a test can see each of them go.
        manager = QtToolBarManagerPrivate::get(publicManager)->manager;

        a = newAction(QStringLiteral("A"));
        b = newAction(QStringLiteral("B"));
        c = newAction(QStringLiteral("C"));
        solo = newAction(QStringLiteral("D"));
        x = newAction(QStringLiteral("X"));
        // Created without a parent like the other actions and therefore listed in owned. The
        // object name is needed because actions() and dump() know an action by its object name and
        // not by its text.
        widget = new QToolBarWidgetAction(nullptr);
        widget->setObjectName(QStringLiteral("W"));
        widget->setText(QStringLiteral("W"));
        owned.append(widget.data());

        toolBar1 = newToolBar(QStringLiteral("toolBar1"));
        toolBar1->addAction(a);
        // The toolbar makes this separator and is its parent. It is not listed in owned: it goes
        // when toolBar1 goes, or earlier when a rebuild by the manager replaces it.
        separator1 = toolBar1->addSeparator();
        toolBar1->addAction(b);
        toolBar2 = newToolBar(QStringLiteral("toolBar2"));
        toolBar2->addAction(c);
        toolBar2->addAction(widget);
        toolBar3 = newToolBar(QStringLiteral("toolBar3"));
        toolBar3->addAction(c);
    }

    // Tests may have destroyed any of these objects already. The QPointers are null by then, and
    // deleting null does nothing, so the same teardown serves a complete world and one that has
    // lost its window, its manager or some of its actions.
    ~World()
    {
        // The manager first: it deletes nothing of the application's.
        delete publicManager.data();
        // The main window takes its toolbars with it, so the parentless actions deleted next are
        // no longer shown by a toolbar of the window.
        delete mainWindow.data();
        // The list may hold entries that died during the test or together with the window. They
        // read as null here and are passed over by delete.
        for (const QPointer<QObject> &object : std::as_const(owned))
            delete object.data();
    }

    // The name serves as text and as object name. The action has no parent, so its entry in owned
    // is what frees it at the end of the test. Give each action a name of its own, since actions()
    // looks it up by that name.
    QAction *newAction(const QString &name)
    {
        auto *action = new QAction(name, nullptr);
        action->setObjectName(name);
        owned.append(action);
        return action;
    }

    // The main window is the parent, so findChildren() in dump() and findChild() in the tests
    // reach the toolbar, whether it is managed or not.
    QToolBar *newToolBar(const QString &name)
    {
        auto *toolBar = new QToolBar(name, mainWindow);
        toolBar->setObjectName(name);
        mainWindow->addToolBar(toolBar);
        return toolBar;
    }

    // The usual registration: toolBar1 under "Main", toolBar2 under "Other".
    void registerToolBars()
    {
        // The window is set before any custom toolbar is asked for, because createToolBar()
        // returns null without one. Afterwards A and B are filed under "Main", C and W under
        // "Other", and toolBar2 is the recorded holder of W.
        manager->setMainWindow(mainWindow);
        manager->addDefaultToolBar(toolBar1, QStringLiteral("Main"));
        manager->addDefaultToolBar(toolBar2, QStringLiteral("Other"));
    }

    // Adds D under "Solo" and a custom toolbar [A | C].
    void populate()
    {
        // The state most tests start from: toolBar1 [A | B], toolBar2 [C W] and the custom toolbar
        // [A | C], whose object name is "_Custom_Toolbar_1". A and C then stand on two managed
        // toolbars each, D is registered but stands on none, and X stays unregistered.
        registerToolBars();
        manager->addAction(solo, QStringLiteral("Solo"));
        custom = manager->createToolBar(QStringLiteral("Custom"));
        // The null entry asks for a separator. The manager makes the object for it, unlike
        // separator1, which the application brought along on toolBar1.
        manager->setToolBar(custom, { a, nullptr, c });
    }

    // "|" is null; any other name picks the action of that object name.
    QList<QAction *> actions(const QStringList &names) const
    {
        // Works from the living entries of owned. A name that matches nothing, or whose action has
        // been destroyed, gives null, and the manager reads null as a separator. Asking for { "A",
        // "C" } after A was deleted therefore gives the list [| C].
        QList<QAction *> result;
        for (const QString &name : names) {
            if (name == QLatin1String("|")) {
                result.append(nullptr);
                continue;
            }
            QAction *found = nullptr;
            for (const QPointer<QObject> &object : owned) {
                // The search goes on after a hit, so with two objects of one name the later entry
                // wins. An entry that is not an action, such as a toolbar added to owned, turns
                // into null through the cast.
                if (object && object->objectName() == name)
                    found = qobject_cast<QAction *>(object.data());
            }
            result.append(found);
        }
        return result;
    }

    // Gives the tests the manager's maps and lists themselves, not copies. The invariant tests
    // write through this pointer to break one rule at a time.
    QtFullToolBarManagerPrivate *d() const { return QtFullToolBarManagerPrivate::get(manager); }

    // QPointers throughout: a member turns null when its object dies. Tests use that both to prove
    // a deletion, as with separator1, and to go on after one without holding a dangling address.
    QPointer<QMainWindow> mainWindow;
    QPointer<QtToolBarManager> publicManager;
    QPointer<QtFullToolBarManager> manager;
    QPointer<QAction> a;
    QPointer<QAction> b;
    QPointer<QAction> c;
    QPointer<QAction> solo;
    QPointer<QAction> x;
    QPointer<QAction> widget;
    QPointer<QAction> separator1;
    QPointer<QToolBar> toolBar1;
    QPointer<QToolBar> toolBar2;
    QPointer<QToolBar> toolBar3;
    // Set by populate() and null before that. A toolbar that a test creates itself is kept in a
    // local variable instead.
    QPointer<QToolBar> custom;
    // The parentless objects the destructor has to delete. A test that creates such an object adds
    // it here, so that it is freed even when a failing check leaves the test early.
    QList<QPointer<QObject>> owned;
    // Toolbars that are not children of the main window. dump() finds the others through the
    // window and needs this list for the rest.
    QList<QPointer<QToolBar>> outsideToolBars;
};

// Null entries and separator actions read "|", other actions their object names.
QStringList names(const QList<QAction *> &actions)
{
    // Null entries and separator objects read alike, so the same expected list fits the public
    // content, the list with separators and the widget's own actions. Use actionLayout() or
    // entries() when it matters which separator object stands there.
    QStringList result;
    for (QAction *action : actions)
        result.append(
            !action || action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return result;
}

// Keeps the order of the list, so a comparison also checks the order in which the toolbars are
// recorded.
QStringList toolBarNames(const QList<QToolBar *> &toolBars)
{
    QStringList result;
    for (QToolBar *toolBar : toolBars)
        result.append(toolBar ? toolBar->objectName() : QStringLiteral("null"));
    return result;
}

// Like names(), but a separator reads with its address when exact objects matter.
QString entry(QAction *action, bool exact)
{
    // A null entry stays "|" in both forms, while a separator object reads "sep" or "sep@" and its
    // address. A list holding null and a list holding a real separator therefore differ, and in
    // the exact form a replaced separator shows up as a changed address.
    if (!action)
        return QStringLiteral("|");
    if (action->isSeparator())
        return exact ? QStringLiteral("sep@") + OutfitterInvariants::describe(action)
                     : QStringLiteral("sep");
    return action->objectName();
}

// Joins the entries with blanks: toolBar1's content with separators reads "A sep B" in the loose
// form, and its public content reads "A | B".
QString entries(const QList<QAction *> &actions, bool exact)
{
    QStringList result;
    for (QAction *action : actions)
        result.append(entry(action, exact));
    return result.join(QLatin1Char(' '));
}

// The whole registry and every toolbar widget of the world, as text. The exact form keeps map
// order and separator addresses (to prove that nothing changed); the loose form is sorted and
// address-free (to compare two worlds).
QStringList dump(const World &world, bool exact = true)
{
    // Writes one line per map entry and per widget. Taking the text before and after a call shows
    // a change in any of the structures below, including one in a widget that the manager's own
    // lists do not reflect.
    const QtFullToolBarManagerPrivate *d = world.d();
    QStringList lines;
    lines.append(QStringLiteral("main window: ")
        + (d->mainWindow ? d->mainWindow->objectName() : QStringLiteral("null")));
    for (auto it = d->categoryToActions.cbegin(); it != d->categoryToActions.cend(); ++it)
        lines.append(QStringLiteral("category %1: %2").arg(it.key(), entries(it.value(), exact)));
    for (auto it = d->actionToCategory.cbegin(); it != d->actionToCategory.cend(); ++it)
        lines.append(
            QStringLiteral("%1 is filed under %2").arg(it.key()->objectName(), it.value()));
    QStringList registered;
    // allActions is a set without a dependable order, so its names are sorted even in the exact
    // form. Otherwise two dumps of one unchanged state might differ.
    for (QAction *action : d->allActions)
        registered.append(action->objectName());
    registered.sort();
    lines.append(QStringLiteral("registered: ") + registered.join(QLatin1Char(' ')));
    for (auto it = d->widgetActions.cbegin(); it != d->widgetActions.cend(); ++it)
        lines.append(QStringLiteral("widget action %1 held by %2")
                         .arg(it.key()->objectName(),
                             it.value() ? it.value()->objectName() : QStringLiteral("null")));
    for (auto it = d->actionToToolBars.cbegin(); it != d->actionToToolBars.cend(); ++it)
        lines.append(
            QStringLiteral("%1 stands on %2")
                .arg(it.key()->objectName(), toolBarNames(it.value()).join(QLatin1Char(' '))));
    // The content lists hold null where a separator belongs, and the lists with separators below
    // hold the objects. Dumping both shows when one changed without the other.
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it)
        lines.append(QStringLiteral("content of %1: %2")
                         .arg(it.key()->objectName(), entries(it.value(), exact)));
    for (auto it = d->toolBarContentsWithSeparators.cbegin();
         it != d->toolBarContentsWithSeparators.cend(); ++it)
        lines.append(QStringLiteral("standing on %1: %2")
                         .arg(it.key()->objectName(), entries(it.value(), exact)));
    for (auto it = d->defaultToolBars.cbegin(); it != d->defaultToolBars.cend(); ++it)
        lines.append(QStringLiteral("default of %1: %2")
                         .arg(it.key()->objectName(), entries(it.value(), exact)));
    lines.append(
        QStringLiteral("custom: ") + toolBarNames(d->customToolBars).join(QLatin1Char(' ')));

    QList<QToolBar *> widgets;
    // Unmanaged toolbars of the window are included, so a test also notices a manager that touches
    // toolBar3 without having been given it.
    if (world.mainWindow)
        widgets = world.mainWindow->findChildren<QToolBar *>();
    for (const QPointer<QToolBar> &outside : world.outsideToolBars) {
        if (outside)
            widgets.append(outside);
    }
    for (QToolBar *toolBar : std::as_const(widgets))
        lines.append(QStringLiteral("widget %1 titled \"%2\": %3")
                         .arg(toolBar->objectName(), toolBar->windowTitle(),
                             entries(toolBar->actions(), exact)));
    // The maps are keyed by pointer, and two worlds have their objects at different addresses.
    // Sorting the finished lines removes that difference, so that only content counts.
    if (!exact)
        lines.sort();
    return lines;
}

} // namespace

using Step = std::function<void(World &)>;
using ActionFactory = std::function<QAction *()>;
// QTest keeps table values in QVariants, so both function types must be known to the meta-type
// system before addColumn() and QFETCH can use them.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(ActionFactory)

#define VERIFY_INVARIANTS(world)                                                                   \
    do {                                                                                           \
        const QStringList violations = toolBarManagerInvariantViolations((world).manager);         \
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));            \
    } while (false)

class tst_QtToolBarManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest finds the private slots by name. It calls initTestCase() once, init() and cleanup()
    // around each test function and each row of its table, and a function ending in _data first to
    // fill the table of the test it is named after.
    void initTestCase();
    void init();
    void cleanup();

    void freshManager();
    void setMainWindowStoresOnly();
    void addAction();
    void addActionIgnored_data();
    void addActionIgnored();
    void categoriesInCodeUnitOrder();
    void removeActionDropsEmptyCategory();
    void removeActionFromEveryToolBar();
    void removeActionIgnored_data();
    void removeActionIgnored();
    void widgetActionClass_data();
    void widgetActionClass();
    void addDefaultToolBar();
    void addDefaultToolBarKeepsFirstCategory();
    void addDefaultToolBarIgnored_data();
    void addDefaultToolBarIgnored();
    void lookups();
    void fullManagerMetaObject();
    void signalsNeverEmitted();

    void publicManagerMetaObject();
    void helperMetaObjects();
    void addedWidgetOutlivesCustomToolBar_data();
    void addedWidgetOutlivesCustomToolBar();
    void publicManagerForwards();
    void publicManagerDestroyed();

    void setToolBar_data();
    void setToolBar();
    void setToolBarIgnored_data();
    void setToolBarIgnored();
    void setToolBarLeavesOrdinaryActionElsewhere();
    void setToolBarReleasesWidgetAction();
    void addWidgetFollowsItsAction_data();
    void addWidgetFollowsItsAction();
    void setToolBarKeepsForeignActionsAhead();
    void setToolBars();
    void createToolBarWithoutMainWindow();
    void createToolBar();
    void createToolBarNames_data();
    void createToolBarNames();
    void deleteToolBar();
    void deleteToolBarIgnored_data();
    void deleteToolBarIgnored();
    void removeDefaultToolBar();
    void removeDefaultToolBarIgnored_data();
    void removeDefaultToolBarIgnored();
    void resetToolBar();
    void resetAllToolBars();
    void registeredActionTurnedSeparatorIsKept();
    void separatorSharedByTwoToolBars();

    void actionDestroyed_data();
    void actionDestroyed();
    void toolBarDestroyed_data();
    void toolBarDestroyed();
    void mainWindowDestroyed_data();
    void mainWindowDestroyed();
    void separatorDestroyed_data();
    void separatorDestroyed();
    void madeSeparatorDestroyed_data();
    void madeSeparatorDestroyed();
    void toolBarInTwoManagers();

    void invariantCheckerCatches_data();
    void invariantCheckerCatches();

private:
    // Made anew by init() for each row, so a row never sees what an earlier one did. Tests that
    // need a second application build another World locally.
    std::unique_ptr<World> world;
};

void tst_QtToolBarManager::initTestCase()
{
    // QSignalSpy on Qt 5 needs the argument types registered.
    qRegisterMetaType<QToolBar *>();
    qRegisterMetaType<QList<QAction *>>();
}

// Runs before each test function and each row, so every one of them starts with a manager that
// knows nothing.
void tst_QtToolBarManager::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // The pattern matches any text, so an unexpected warning fails the running test. It is set
    // here and not in initTestCase() because QTest drops such patterns at the end of each test
    // function.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    world.reset(new World);
}

void tst_QtToolBarManager::cleanup()
{
    // Checks the state a test left behind, which covers tests that do not check after their last
    // step. Tests that destroyed the manager leave a null pointer and are passed over. When the
    // check fails, the macro returns before the reset below, and the next init() replaces the
    // world instead.
    if (world && world->manager)
        VERIFY_INVARIANTS(*world);
    world.reset();
}

// ---------------------------------------------------------------------------------------------
// Registry

void tst_QtToolBarManager::freshManager()
{
    // Uses a manager of its own on the stack and not the fixture's, and checks that a new one
    // starts with each of its maps and lists empty, its back pointer set and exactly one internal
    // manager as its child.
    QtToolBarManager fresh;
    QtToolBarManagerPrivate *publicPrivate = QtToolBarManagerPrivate::get(&fresh);
    QVERIFY(publicPrivate);
    QCOMPARE(publicPrivate->q_ptr, &fresh);
    QtFullToolBarManager *manager = publicPrivate->manager;
    QVERIFY(manager);
    QCOMPARE(manager->parent(), &fresh);
    QCOMPARE(fresh.findChildren<QtFullToolBarManager *>().size(), 1);

    QVERIFY(fresh.toolBars().isEmpty());
    QVERIFY(!fresh.mainWindow());
    QVERIFY(!manager->mainWindow());
    QVERIFY(manager->categories().isEmpty());
    QVERIFY(manager->toolBarsActions().isEmpty());
    QVERIFY(manager->defaultToolBars().isEmpty());

    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);
    QCOMPARE(d->q_ptr, manager);
    QVERIFY(d->categoryToActions.isEmpty());
    QVERIFY(d->actionToCategory.isEmpty());
    QVERIFY(d->allActions.isEmpty());
    QVERIFY(d->widgetActions.isEmpty());
    QVERIFY(d->actionToToolBars.isEmpty());
    QVERIFY(d->toolBarContents.isEmpty());
    QVERIFY(d->toolBarContentsWithSeparators.isEmpty());
    QVERIFY(d->defaultToolBars.isEmpty());
    QVERIFY(d->customToolBars.isEmpty());
    QCOMPARE(toolBarManagerInvariantViolations(manager), QStringList());
}

void tst_QtToolBarManager::setMainWindowStoresOnly()
{
    // The window is a plain reference: setting it registers nothing, setting null clears it, and
    // both managers give the same answer.
    World &w = *world;
    w.manager->setMainWindow(w.mainWindow);
    QCOMPARE(w.manager->mainWindow(), w.mainWindow.data());
    QCOMPARE(w.publicManager->mainWindow(), w.mainWindow.data());
    // The main window's toolbars are not taken over.
    QVERIFY(w.manager->toolBarsActions().isEmpty());
    QVERIFY(w.manager->categories().isEmpty());

    w.manager->setMainWindow(nullptr);
    QVERIFY(!w.manager->mainWindow());

    // Only the destruction of the window currently set clears it.
    auto *replaced = new QMainWindow;
    // The destructor of the world frees this window if a check fails before the test deletes it
    // itself.
    w.owned.append(replaced);
    w.manager->setMainWindow(replaced);
    w.manager->setMainWindow(w.mainWindow);
    // The manager has moved on to the other window by now. If it still listened to this one, the
    // deletion would clear the window that is set.
    delete replaced;
    QCOMPARE(w.manager->mainWindow(), w.mainWindow.data());
    delete w.mainWindow.data();
    QVERIFY(!w.manager->mainWindow());
}

void tst_QtToolBarManager::addAction()
{
    // "File" is used before "Edit", yet "Edit" is listed first: the categories come in sorted
    // order, while the actions within a category keep the order of their registration.
    World &w = *world;
    w.manager->addAction(w.a, QStringLiteral("File"));
    w.manager->addAction(w.b, QStringLiteral("File"));
    w.manager->addAction(w.c, QStringLiteral("Edit"));
    VERIFY_INVARIANTS(w);

    QCOMPARE(
        w.manager->categories(), QStringList({ QStringLiteral("Edit"), QStringLiteral("File") }));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("File"))),
        QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("Edit"))),
        QStringList({ QStringLiteral("C") }));
    // A category that does not exist gives an empty list and is not created by the question.
    QVERIFY(w.manager->categoryActions(QStringLiteral("View")).isEmpty());
    QCOMPARE(w.d()->actionToCategory.value(w.b), QStringLiteral("File"));
    QVERIFY(!w.manager->isWidgetAction(w.a));
    // Registering puts an action on no toolbar.
    QVERIFY(w.manager->toolBarsActions().isEmpty());
    QVERIFY(w.d()->actionToToolBars.value(w.a).isEmpty());

    // Any string names a category, the empty one included.
    w.manager->addAction(w.solo, QString());
    QVERIFY(w.manager->categories().contains(QString()));
    QCOMPARE(names(w.manager->categoryActions(QString())), QStringList({ QStringLiteral("D") }));
}

void tst_QtToolBarManager::addActionIgnored_data()
{
    QTest::addColumn<Step>("offer");
    const QString edit = QStringLiteral("Edit");
    // The table holds functions and not values, because the world they act on does not exist yet
    // when the table is filled. The category name is captured by value, since the local variable
    // is gone by the time the step runs.
    QTest::newRow("null action") << Step([edit](World &w) { w.manager->addAction(nullptr, edit); });
    QTest::newRow("separator action") << Step([edit](World &w) {
        QAction *separator = w.newAction(QStringLiteral("S"));
        separator->setSeparator(true);
        w.manager->addAction(separator, edit);
    });
    QTest::newRow("separator of a toolbar")
        << Step([edit](World &w) { w.manager->addAction(w.separator1, edit); });
    // An action belongs to one category. Offering it again neither moves it nor files it a second
    // time, so the first registration stands until removeAction().
    QTest::newRow("registered action under another category")
        << Step([edit](World &w) { w.manager->addAction(w.a, edit); });
    QTest::newRow("registered action under its own category")
        << Step([](World &w) { w.manager->addAction(w.a, QStringLiteral("File")); });
}

void tst_QtToolBarManager::addActionIgnored()
{
    QFETCH(Step, offer);
    World &w = *world;
    w.manager->addAction(w.a, QStringLiteral("File"));
    // Taken after A is registered, so that the rows offering A again have an entry they could
    // damage. The exact form also shows a changed order or a replaced separator.
    const QStringList before = dump(w);

    offer(w);
    QCOMPARE(dump(w), before);
    QVERIFY(!w.manager->categories().contains(QStringLiteral("Edit")));
}

void tst_QtToolBarManager::categoriesInCodeUnitOrder()
{
    // The order goes by code unit and neither by locale nor by ignoring case: E is 69, F 70, Z 90
    // and e 101, so "edit" comes after "Zoom".
    World &w = *world;
    w.manager->addAction(w.a, QStringLiteral("edit"));
    w.manager->addAction(w.b, QStringLiteral("File"));
    w.manager->addAction(w.c, QStringLiteral("Edit"));
    w.manager->addAction(w.solo, QStringLiteral("Zoom"));
    QCOMPARE(w.manager->categories(),
        QStringList({ QStringLiteral("Edit"), QStringLiteral("File"), QStringLiteral("Zoom"),
            QStringLiteral("edit") }));
}

void tst_QtToolBarManager::removeActionDropsEmptyCategory()
{
    // A category lives as long as it has an action. "Single" goes with A, while "Pair" outlasts
    // the removal of B because C is still in it.
    World &w = *world;
    w.manager->addAction(w.a, QStringLiteral("Single"));
    w.manager->addAction(w.b, QStringLiteral("Pair"));
    w.manager->addAction(w.c, QStringLiteral("Pair"));

    w.manager->removeAction(w.a);
    VERIFY_INVARIANTS(w);
    QCOMPARE(w.manager->categories(), QStringList({ QStringLiteral("Pair") }));
    QVERIFY(!w.d()->allActions.contains(w.a));

    w.manager->removeAction(w.b);
    VERIFY_INVARIANTS(w);
    QCOMPARE(w.manager->categories(), QStringList({ QStringLiteral("Pair") }));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("Pair"))),
        QStringList({ QStringLiteral("C") }));

    // Unregistered, the action can be registered afresh under a new category.
    w.manager->addAction(w.a, QStringLiteral("Again"));
    QCOMPARE(w.d()->actionToCategory.value(w.a), QStringLiteral("Again"));
}

void tst_QtToolBarManager::removeActionFromEveryToolBar()
{
    // Puts C in different surroundings: at the end of a default list, in front of a separator on a
    // custom toolbar, and between two separators. Removing it must take it out of the lists, the
    // default lists and the widgets at once.
    World &w = *world;
    w.registerToolBars();
    w.manager->addDefaultToolBar(w.toolBar3, QStringLiteral("Third"));
    QToolBar *custom = w.manager->createToolBar(QStringLiteral("Custom"));
    w.manager->setToolBar(custom, { w.c, nullptr, w.a });
    // Differs from toolBar3's default list, which stays [C]. The removal thus has to edit a
    // current list and a default list that are not alike.
    w.manager->setToolBar(w.toolBar3, { nullptr, w.c, nullptr });
    VERIFY_INVARIANTS(w);
    // Custom holds [C | A], so index 1 is the separator object. The test keeps the pointer to show
    // that this same object stands at index 0 after the removal.
    const QList<QAction *> customSeparators = w.d()->toolBarContentsWithSeparators.value(custom);

    // C stands on toolBar2 (default list [C W]), custom and toolBar3 (default list [C]).
    w.manager->removeAction(w.c);
    VERIFY_INVARIANTS(w);

    QVERIFY(!w.d()->allActions.contains(w.c));
    QVERIFY(!w.d()->actionToToolBars.contains(w.c));
    QVERIFY(!w.d()->actionToCategory.contains(w.c));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("Other"))),
        QStringList({ QStringLiteral("W") }));
    // Its only action gone, the category of toolBar3 is gone as well.
    QVERIFY(!w.manager->categories().contains(QStringLiteral("Third")));

    // Separators are not tidied up when an action goes: custom turns from [C | A] into [| A], and
    // toolBar3 from [| C |] into [| |].
    const auto contents = w.manager->toolBarsActions();
    QCOMPARE(names(contents.value(w.toolBar2)), QStringList({ QStringLiteral("W") }));
    QCOMPARE(
        names(contents.value(custom)), QStringList({ QStringLiteral("|"), QStringLiteral("A") }));
    QCOMPARE(names(contents.value(w.toolBar3)),
        QStringList({ QStringLiteral("|"), QStringLiteral("|") }));
    const auto defaults = w.manager->defaultToolBars();
    QCOMPARE(names(defaults.value(w.toolBar2)), QStringList({ QStringLiteral("W") }));
    QVERIFY(defaults.value(w.toolBar3).isEmpty());

    // Gone from every widget; the separators beside it stay, the very same objects.
    QCOMPARE(names(w.toolBar2->actions()), QStringList({ QStringLiteral("W") }));
    QCOMPARE(actionLayout(w.d()->toolBarContentsWithSeparators.value(custom)),
        actionLayout({ customSeparators.at(1), w.a }));
    QCOMPARE(actionLayout(custom->actions()), actionLayout({ customSeparators.at(1), w.a }));
    QCOMPARE(w.toolBar3->actions().size(), 2);
    QVERIFY(!w.toolBar3->actions().contains(w.c));
    // Toolbar 1 never held it and is left alone.
    QCOMPARE(actionLayout(w.toolBar1->actions()), actionLayout({ w.a, w.separator1, w.b }));
}

void tst_QtToolBarManager::removeActionIgnored_data()
{
    QTest::addColumn<Step>("removal");
    QTest::newRow("null action") << Step([](World &w) { w.manager->removeAction(nullptr); });
    // The test has put X in front of A already. Inserting it there once more takes it out and puts
    // it back in the same place, so the layout stays as the snapshot has it.
    QTest::newRow("unregistered action in a managed widget") << Step([](World &w) {
        w.toolBar1->insertAction(w.a, w.x);
        w.manager->removeAction(w.x);
    });
    QTest::newRow("separator of a default toolbar")
        << Step([](World &w) { w.manager->removeAction(w.separator1); });
    QTest::newRow("action removed before") << Step([](World &w) {
        w.manager->removeAction(w.solo);
        w.manager->removeAction(w.solo);
    });
}

void tst_QtToolBarManager::removeActionIgnored()
{
    QFETCH(Step, removal);
    World &w = *world;
    w.populate();
    // D is removed and X inserted before the snapshot, so that the steps of all rows leave the
    // dump as it is. The row that removes D twice then works on an action that is gone from the
    // start.
    w.manager->removeAction(w.solo);
    w.toolBar1->insertAction(w.a, w.x);
    const QStringList before = dump(w);

    removal(w);
    QCOMPARE(dump(w), before);
}

void tst_QtToolBarManager::widgetActionClass_data()
{
    QTest::addColumn<ActionFactory>("factory");
    QTest::addColumn<bool>("widgetAction");
    // The kind of an action is settled by the exact class name in its meta-object, and these two
    // classes count. DerivedToolBarWidgetAction carries Q_OBJECT and so reports a name of its own,
    // which makes it an ordinary action in spite of its base class.
    QTest::newRow("class QToolBarWidgetAction")
        << ActionFactory([] { return new QToolBarWidgetAction(nullptr); }) << true;
    QTest::newRow("subclass of QToolBarWidgetAction")
        << ActionFactory([] { return new DerivedToolBarWidgetAction(nullptr); }) << false;
    QTest::newRow("plain QWidgetAction, as QToolBar::addWidget makes")
        << ActionFactory([] { return new QWidgetAction(nullptr); }) << true;
    QTest::newRow("plain QAction") << ActionFactory([] { return new QAction(nullptr); }) << false;
}

void tst_QtToolBarManager::widgetActionClass()
{
    QFETCH(ActionFactory, factory);
    QFETCH(bool, widgetAction);
    World &w = *world;
    QAction *action = factory();
    action->setObjectName(QStringLiteral("Probe"));
    w.owned.append(action);

    // The manager answers from its register and not from the class: a widget action counts as one
    // only between addAction() and removeAction().
    QVERIFY(!w.manager->isWidgetAction(action));
    w.manager->addAction(action, QStringLiteral("Probes"));
    VERIFY_INVARIANTS(w);
    QCOMPARE(w.manager->isWidgetAction(action), widgetAction);
    // Registering alone gives a widget action no holder. One is recorded when a managed toolbar
    // gets the action.
    QVERIFY(!w.d()->widgetActionHolder(action));

    // Registering a toolbar records it as the holder of its widget actions only.
    w.toolBar3->addAction(action);
    w.manager->addDefaultToolBar(w.toolBar3, QStringLiteral("Probes"));
    VERIFY_INVARIANTS(w);
    // For an ordinary action the holder stays null although it stands on the same toolbar, since
    // it may stand on several at once and so has no single one.
    QCOMPARE(w.d()->widgetActionHolder(action), widgetAction ? w.toolBar3.data() : nullptr);
    QCOMPARE(w.manager->isWidgetAction(action), widgetAction);

    // The action is still on toolBar3 when it is removed, so the removal has to drop the holder
    // along with the registration.
    w.manager->removeAction(action);
    VERIFY_INVARIANTS(w);
    QVERIFY(!w.manager->isWidgetAction(action));
    QVERIFY(!w.d()->widgetActions.contains(action));
}

void tst_QtToolBarManager::addDefaultToolBar()
{
    // Registering a toolbar files its actions, stores its layout as the default list and as the
    // current list, and adopts the separators it finds. The widget itself is not rebuilt.
    World &w = *world;
    w.registerToolBars();
    VERIFY_INVARIANTS(w);

    QCOMPARE(
        w.manager->categories(), QStringList({ QStringLiteral("Main"), QStringLiteral("Other") }));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("Main"))),
        QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("Other"))),
        QStringList({ QStringLiteral("C"), QStringLiteral("W") }));

    const QStringList expected({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") });
    QCOMPARE(names(w.manager->defaultToolBars().value(w.toolBar1)), expected);
    QCOMPARE(names(w.manager->toolBarsActions().value(w.toolBar1)), expected);
    // Callers get null in place of a separator. The separator objects stay internal, in
    // toolBarContentsWithSeparators, where the same position holds the object.
    QVERIFY(!w.manager->toolBarsActions().value(w.toolBar1).at(1));
    // The toolbar's own separator stands for the null entry.
    QCOMPARE(actionLayout(w.d()->toolBarContentsWithSeparators.value(w.toolBar1)),
        actionLayout({ w.a, w.separator1, w.b }));
    QCOMPARE(actionLayout(w.toolBar1->actions()), actionLayout({ w.a, w.separator1, w.b }));

    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.a)),
        QStringList({ QStringLiteral("toolBar1") }));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.b)),
        QStringList({ QStringLiteral("toolBar1") }));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.c)),
        QStringList({ QStringLiteral("toolBar2") }));
    QVERIFY(w.manager->isDefaultToolBar(w.toolBar1));
    QVERIFY(w.manager->isDefaultToolBar(w.toolBar2));
    QVERIFY(!w.manager->isDefaultToolBar(w.toolBar3));
    QVERIFY(!w.manager->isDefaultToolBar(nullptr));
    QVERIFY(w.d()->customToolBars.isEmpty());
    QVERIFY(w.manager->isWidgetAction(w.widget));
    QCOMPARE(w.d()->widgetActionHolder(w.widget), w.toolBar2.data());

    // An empty toolbar is managed with an empty list.
    QToolBar *empty = w.newToolBar(QStringLiteral("empty"));
    w.manager->addDefaultToolBar(empty, QStringLiteral("Main"));
    VERIFY_INVARIANTS(w);
    QVERIFY(w.manager->isDefaultToolBar(empty));
    QVERIFY(w.manager->toolBarsActions().contains(empty));
    QVERIFY(w.manager->toolBarsActions().value(empty).isEmpty());
}

void tst_QtToolBarManager::addDefaultToolBarKeepsFirstCategory()
{
    World &w = *world;
    // A is filed before its toolbar is registered. The toolbar then adds only B to "Main", but its
    // lists still name A, since the place on a toolbar and the category are independent of each
    // other.
    w.manager->addAction(w.a, QStringLiteral("Early"));
    w.registerToolBars();
    // C stands on toolBar3 too and is registered already under "Other".
    w.manager->addDefaultToolBar(w.toolBar3, QStringLiteral("Third"));
    VERIFY_INVARIANTS(w);

    QCOMPARE(w.d()->actionToCategory.value(w.a), QStringLiteral("Early"));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("Main"))),
        QStringList({ QStringLiteral("B") }));
    QCOMPARE(names(w.manager->defaultToolBars().value(w.toolBar1)),
        QStringList({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") }));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.a)),
        QStringList({ QStringLiteral("toolBar1") }));
    QVERIFY(!w.manager->categories().contains(QStringLiteral("Third")));
    // C keeps its category "Other" and gains toolBar3 as a second toolbar. No action is left to be
    // filed under "Third", so that category does not come into being.
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.c)),
        QStringList({ QStringLiteral("toolBar2"), QStringLiteral("toolBar3") }));
}

void tst_QtToolBarManager::addDefaultToolBarIgnored_data()
{
    QTest::addColumn<Step>("offer");
    const QString late = QStringLiteral("Late");
    // Both kinds of managed toolbar are refused as well as null. A custom toolbar does not turn
    // into a default one by being registered.
    QTest::newRow("null toolbar") << Step(
        [late](World &w) { w.manager->addDefaultToolBar(nullptr, late); });
    QTest::newRow("default toolbar again")
        << Step([late](World &w) { w.manager->addDefaultToolBar(w.toolBar1, late); });
    QTest::newRow("custom toolbar")
        << Step([late](World &w) { w.manager->addDefaultToolBar(w.custom, late); });
}

void tst_QtToolBarManager::addDefaultToolBarIgnored()
{
    QFETCH(Step, offer);
    World &w = *world;
    w.populate();
    // Actions the application put in since; a second registration would pick them up.
    QAction *later = w.newAction(QStringLiteral("Later"));
    w.toolBar1->insertAction(w.a, later);
    w.custom->insertAction(w.a, later);
    // "Later" already stands in both widgets but in no list of the manager, so a registration that
    // went through would change the dump.
    const QStringList before = dump(w);

    offer(w);
    QCOMPARE(dump(w), before);
    QVERIFY(!w.d()->allActions.contains(later));
    QVERIFY(!w.manager->categories().contains(QStringLiteral("Late")));
}

void tst_QtToolBarManager::lookups()
{
    World &w = *world;
    w.populate();
    const QtFullToolBarManagerPrivate *d = w.d();

    // Null, unregistered and ordinary actions all give null. W alone has a holder here, toolBar2,
    // recorded when that toolbar was registered.
    QCOMPARE(d->widgetActionHolder(nullptr), nullptr);
    QCOMPARE(d->widgetActionHolder(w.x), nullptr);
    QCOMPARE(d->widgetActionHolder(w.a), nullptr);
    QCOMPARE(d->widgetActionHolder(w.widget), w.toolBar2.data());

    QCOMPARE(d->toolBarByName(QStringLiteral("toolBar1")), w.toolBar1.data());
    QCOMPARE(d->toolBarByName(QStringLiteral("_Custom_Toolbar_1")), w.custom.data());
    // The name must match in full and in case: neither "toolbar1" nor the mere beginning "toolBar"
    // finds anything. An empty name gives null as well.
    QCOMPARE(d->toolBarByName(QStringLiteral("toolbar1")), nullptr);
    QCOMPARE(d->toolBarByName(QStringLiteral("toolBar")), nullptr);
    // toolBar3 stands in the main window but is not managed.
    QCOMPARE(d->toolBarByName(QStringLiteral("toolBar3")), nullptr);
    QCOMPARE(d->toolBarByName(QString()), nullptr);

    // Of two managed toolbars with one name, the first in pointer order wins.
    w.toolBar2->setObjectName(QStringLiteral("toolBar1"));
    // std::less gives a total order even for pointers to unrelated objects, which the plain
    // operator does not promise. It is the order in which a map keyed by pointer is walked.
    QToolBar *first = std::min(w.toolBar1.data(), w.toolBar2.data(), std::less<QToolBar *>());
    QCOMPARE(d->toolBarByName(QStringLiteral("toolBar1")), first);
}

void tst_QtToolBarManager::fullManagerMetaObject()
{
    World &w = *world;
    // Fixes what the class shows through Qt's meta-object system: its name, its base, its methods
    // and the casts. Code that connects or invokes by name depends on these strings.
    const QMetaObject *meta = w.manager->metaObject();
    QCOMPARE(meta, &QtFullToolBarManager::staticMetaObject);
    QCOMPARE(meta->className(), "QtFullToolBarManager");
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    // A count equal to its offset means that the class adds nothing of its own to what QObject
    // brings.
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    QCOMPARE(meta->classInfoCount(), 0);

    // One expected method, compared with the QMetaMethod at the same index.
    struct Method
    {
        QMetaMethod::MethodType type;
        const char *signature;
        QList<QByteArray> parameterNames;
    };
    // The order matters, since the loop below goes by index: signals come first, then slots, each
    // in the order of their declaration. The parameter names are part of the meta-object too, so
    // renaming a parameter in the header fails this test.
    const QList<Method> expected = {
        { QMetaMethod::Signal, "toolBarCreated(QToolBar*)", { "toolBar" } },
        { QMetaMethod::Signal, "toolBarRemoved(QToolBar*)", { "toolBar" } },
        { QMetaMethod::Signal, "toolBarChanged(QToolBar*,QList<QAction*>)",
            { "toolBar", "actions" } },
        { QMetaMethod::Slot, "resetToolBar(QToolBar*)", { "toolBar" } },
        { QMetaMethod::Slot, "resetAllToolBars()", {} },
    };
    // Without this check a method added at the end would go unnoticed, as the loop walks the
    // expected list only.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), static_cast<int>(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaMethod method = meta->method(meta->methodOffset() + i);
        QCOMPARE(method.methodSignature(), QByteArray(expected.at(i).signature));
        QCOMPARE(method.methodType(), expected.at(i).type);
        QCOMPARE(method.access(), QMetaMethod::Public);
        QCOMPARE(method.parameterNames(), expected.at(i).parameterNames);
    }

    QtFullToolBarManager *manager = w.manager;
    // The cast by name succeeds for the class and its base with the same address, and gives null
    // for another class, for a spelling in the wrong case and for a null name.
    QCOMPARE(manager->qt_metacast("QtFullToolBarManager"), static_cast<void *>(manager));
    QCOMPARE(manager->qt_metacast("QObject"), static_cast<void *>(manager));
    QCOMPARE(manager->qt_metacast("QtToolBarManager"), nullptr);
    QCOMPARE(manager->qt_metacast("qtfulltoolbarmanager"), nullptr);
    QCOMPARE(manager->qt_metacast(nullptr), nullptr);
    QCOMPARE(qobject_cast<QtFullToolBarManager *>(static_cast<QObject *>(manager)), manager);
    QCOMPARE(
        qobject_cast<QtFullToolBarManager *>(static_cast<QObject *>(w.publicManager)), nullptr);
}

void tst_QtToolBarManager::signalsNeverEmitted()
{
    World &w = *world;
    // The spies are connected before the first edit, so that each kind of change below happens
    // under their eyes.
    QSignalSpy created(w.manager.data(), &QtFullToolBarManager::toolBarCreated);
    QSignalSpy removed(w.manager.data(), &QtFullToolBarManager::toolBarRemoved);
    QSignalSpy changed(w.manager.data(), &QtFullToolBarManager::toolBarChanged);
    // A spy that failed to connect would also count zero signals. These checks keep the test from
    // passing for that reason.
    QVERIFY(created.isValid());
    QVERIFY(removed.isValid());
    QVERIFY(changed.isValid());

    w.populate();
    // Takes W from toolBar2 as it goes, so releasing a widget action from its old toolbar is
    // covered along with creating, editing, deleting, resetting and unregistering.
    w.manager->setToolBar(w.toolBar1, { w.b, nullptr, w.widget });
    QToolBar *second = w.manager->createToolBar(QStringLiteral("Second"));
    w.manager->setToolBar(second, { w.solo });
    w.manager->deleteToolBar(w.custom);
    w.manager->resetToolBar(w.toolBar1);
    w.manager->removeDefaultToolBar(w.toolBar2);
    w.manager->resetAllToolBars();
    w.manager->removeAction(w.a);
    VERIFY_INVARIANTS(w);

    QCOMPARE(created.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(changed.count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Public manager

void tst_QtToolBarManager::publicManagerMetaObject()
{
    World &w = *world;
    const QMetaObject *meta = w.publicManager->metaObject();
    QCOMPARE(meta, &QtToolBarManager::staticMetaObject);
    QCOMPARE(meta->className(), "QtToolBarManager");
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    // Unlike the internal manager, the public one declares no signals and no slots.
    QCOMPARE(meta->methodCount(), meta->methodOffset());
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    QCOMPARE(meta->classInfoCount(), 0);

    QtToolBarManager *manager = w.publicManager;
    QCOMPARE(manager->qt_metacast("QtToolBarManager"), static_cast<void *>(manager));
    QCOMPARE(manager->qt_metacast("QObject"), static_cast<void *>(manager));
    QCOMPARE(manager->qt_metacast("QtFullToolBarManager"), nullptr);
    QCOMPARE(manager->qt_metacast(nullptr), nullptr);

    // tr() translates in the context of the class name.
    ContextTranslator translator;
    // Installed for this one call and removed before the comparison, so no other text is
    // translated by it.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = QtToolBarManager::tr("Toolbar");
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, QStringLiteral("QtToolBarManager: Toolbar"));
}

// The manager's helper objects each carry a meta-object of their own, so that qobject_cast tells
// them apart from one another and from the manager.
void tst_QtToolBarManager::helperMetaObjects()
{
    World &w = *world;
    QtToolBarManager *manager = w.publicManager;
    manager->setMainWindow(w.mainWindow);
    // The context menu object is read from the private object further down, so it has to be
    // enabled first.
    manager->setContextMenuEnabled(true);
    // The configure action owns its handler as a child object, which is how the test finds it
    // below. The settings object has no such owner here and is held by the unique_ptr.
    QAction *configure = Outfitter::createConfigureAction(manager, w.mainWindow);
    const auto settings
        = std::make_unique<ToolBarSettings>(manager, w.mainWindow, QStringLiteral("helpers"), 1);

    ToolBarContextMenu *menu = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    QVERIFY(menu);
    auto *handler = configure->findChild<ConfigureActionHandler *>();
    QVERIFY(handler);

    // Each helper is checked through its QObject base. The name in the pair must be the one its
    // own meta-object reports, and the cast by that name must give back the same object.
    const QList<std::pair<QObject *, const char *>> helpers = {
        { menu, "ToolBarContextMenu" },
        { handler, "ConfigureActionHandler" },
        { settings.get(), "ToolBarSettings" },
    };
    for (const auto &helper : helpers) {
        const QMetaObject *meta = helper.first->metaObject();
        QCOMPARE(meta->className(), helper.second);
        QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
        QCOMPARE(helper.first->qt_metacast(helper.second), static_cast<void *>(helper.first));
        QCOMPARE(helper.first->qt_metacast("QtToolBarManager"), nullptr);
    }
    // A class without a meta-object of its own would report its base's, and qobject_cast could not
    // tell it from its siblings. These casts go wrong in that case.
    QCOMPARE(qobject_cast<ToolBarContextMenu *>(handler), nullptr);
    QCOMPARE(qobject_cast<ConfigureActionHandler *>(settings.get()), nullptr);
    QCOMPARE(qobject_cast<ToolBarSettings *>(static_cast<QObject *>(menu)), nullptr);
    QCOMPARE(qobject_cast<QtFullToolBarManager *>(static_cast<QObject *>(menu)), nullptr);
}

void tst_QtToolBarManager::publicManagerForwards()
{
    World &w = *world;
    QtToolBarManager *manager = w.publicManager;
    // Calls go in through the public manager, and the effects are read from the internal one,
    // which shows that both work on the same state.
    QCOMPARE(QtToolBarManagerPrivate::get(manager)->q_ptr, manager);
    QCOMPARE(w.manager->parent(), manager);

    manager->setMainWindow(w.mainWindow);
    QCOMPARE(w.manager->mainWindow(), w.mainWindow.data());
    QCOMPARE(manager->mainWindow(), w.mainWindow.data());

    manager->addAction(w.solo, QStringLiteral("Solo"));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("Solo"))),
        QStringList({ QStringLiteral("D") }));
    manager->addToolBar(w.toolBar1, QStringLiteral("Main"));
    manager->addToolBar(w.toolBar2, QStringLiteral("Other"));
    QVERIFY(w.manager->isDefaultToolBar(w.toolBar1));
    QVERIFY(w.manager->isDefaultToolBar(w.toolBar2));
    QCOMPARE(names(w.manager->categoryActions(QStringLiteral("Main"))),
        QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    QToolBar *custom = w.manager->createToolBar(QStringLiteral("Custom"));
    VERIFY_INVARIANTS(w);

    // Every managed toolbar, in ascending pointer order.
    QList<QToolBar *> expected = { w.toolBar1, w.toolBar2, custom };
    // The manager lists its toolbars by address, so the expected order is not known when the test
    // is written and has to be worked out from the actual pointers.
    std::sort(expected.begin(), expected.end(), std::less<QToolBar *>());
    const QList<QToolBar *> listed = manager->toolBars();
    QCOMPARE(listed.size(), 3);
    QVERIFY(std::equal(listed.cbegin(), listed.cend(), expected.cbegin()));

    // Unregistering the toolbar also unregisters its default actions: C is gone from allActions
    // although the test never removed it by itself.
    manager->removeToolBar(w.toolBar2);
    VERIFY_INVARIANTS(w);
    QVERIFY(!manager->toolBars().contains(w.toolBar2));
    QCOMPARE(manager->toolBars().size(), 2);
    QVERIFY(!w.d()->allActions.contains(w.c));

    // Custom toolbars are not default toolbars; removeToolBar leaves them.
    manager->removeToolBar(custom);
    QVERIFY(manager->toolBars().contains(custom));

    manager->removeAction(w.a);
    VERIFY_INVARIANTS(w);
    QVERIFY(!w.d()->allActions.contains(w.a));
    QVERIFY(!w.toolBar1->actions().contains(w.a));

    // Nothing is tested on the way; the internal manager ignores what does not fit.
    manager->addToolBar(nullptr, QStringLiteral("Main"));
    manager->addAction(nullptr, QStringLiteral("Main"));
    manager->removeAction(nullptr);
    manager->removeToolBar(nullptr);
    manager->setMainWindow(nullptr);
    QVERIFY(!manager->mainWindow());
}

void tst_QtToolBarManager::publicManagerDestroyed()
{
    World &w = *world;
    w.populate();
    // Gives toolBar1 a layout other than its default and a separator made by the manager, so the
    // test can tell "left as it was" from "reset" once the manager is gone.
    w.manager->setToolBar(w.toolBar1, { w.b, nullptr });
    const QList<QAction *> toolBar1Actions = w.toolBar1->actions();
    const QList<QAction *> customActions = w.custom->actions();
    // A second QPointer to the internal manager, made for this check. It turns null because the
    // internal manager is a child of the public one.
    QPointer<QtFullToolBarManager> inner = w.manager.data();

    delete w.publicManager.data();
    QVERIFY(!inner);
    // Toolbars keep what the manager last gave them; the custom one stays in the main window.
    QCOMPARE(actionLayout(w.toolBar1->actions()), actionLayout(toolBar1Actions));
    QVERIFY(w.custom);
    QCOMPARE(w.custom->parent(), w.mainWindow.data());
    QCOMPARE(w.mainWindow->toolBarArea(w.custom), Qt::TopToolBarArea);
    QCOMPARE(actionLayout(w.custom->actions()), actionLayout(customActions));

    // Deleting the application's objects afterwards reaches no manager.
    delete w.a.data();
    delete w.toolBar2.data();
    delete w.mainWindow.data();
}

// ---------------------------------------------------------------------------------------------
// Toolbar editing

void tst_QtToolBarManager::setToolBar_data()
{
    // In both columns "|" stands for a null entry. The steps run on toolBar1, which starts as [A |
    // B].
    QTest::addColumn<QStringList>("request");
    QTest::addColumn<QStringList>("expected");
    const QString sep = QStringLiteral("|");
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    const QString c = QStringLiteral("C");
    const QString x = QStringLiteral("X");
    const QString w = QStringLiteral("W");
    // The second A is dropped as a repeat and X as unregistered, while null entries are kept
    // however often they come: [| A A X | |] becomes [| A | |].
    QTest::newRow("repeats, unregistered action and adjacent separators")
        << QStringList({ sep, a, a, x, sep, sep }) << QStringList({ sep, a, sep, sep });
    QTest::newRow("reordered around the separator")
        << QStringList({ b, sep, a }) << QStringList({ b, sep, a });
    QTest::newRow("separators only") << QStringList({ sep, sep }) << QStringList({ sep, sep });
    QTest::newRow("empty list") << QStringList() << QStringList();
    QTest::newRow("unregistered action only") << QStringList({ x }) << QStringList();
    QTest::newRow("ordinary action of another toolbar")
        << QStringList({ c, a }) << QStringList({ c, a });
    // W is held by toolBar2 at this point, so this row also makes the manager release it there.
    QTest::newRow("widget action of another toolbar")
        << QStringList({ w, sep }) << QStringList({ w, sep });
    // The request [A | B B] comes down to the list already there. The toolbar is still rebuilt, as
    // the check on separator1 shows, so the test for an unchanged list looks at the request before
    // repeats are dropped.
    QTest::newRow("current list with a repeat")
        << QStringList({ a, sep, b, b }) << QStringList({ a, sep, b });
}

void tst_QtToolBarManager::setToolBar()
{
    QFETCH(QStringList, request);
    QFETCH(QStringList, expected);
    World &w = *world;
    w.registerToolBars();

    w.manager->setToolBar(w.toolBar1, w.actions(request));
    VERIFY_INVARIANTS(w);

    // The public list, the list with separators and the widget must agree. Through names() a null
    // and a separator object read the same, so one expected list serves all three.
    const QList<QAction *> content = w.manager->toolBarsActions().value(w.toolBar1);
    QCOMPARE(names(content), expected);
    QCOMPARE(names(w.d()->toolBarContentsWithSeparators.value(w.toolBar1)), expected);
    QCOMPARE(names(w.toolBar1->actions()), expected);
    for (QAction *entry : content) {
        if (entry)
            QVERIFY(w.d()->actionToToolBars.value(entry).contains(w.toolBar1));
    }
    // What left the list left actionToToolBars; the replaced separator was deleted.
    for (QAction *action : { w.a.data(), w.b.data() }) {
        QCOMPARE(
            w.d()->actionToToolBars.value(action).contains(w.toolBar1), content.contains(action));
    }
    // Holds in every row, even where the new list has a separator at the same place: a rebuild
    // replaces the separators and deletes the old ones, including one the toolbar had made before
    // it was registered.
    QVERIFY(w.separator1.isNull());
    // The default list and other toolbars' ordinary actions are unaffected.
    QCOMPARE(names(w.manager->defaultToolBars().value(w.toolBar1)),
        QStringList({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") }));
    QVERIFY(w.d()->actionToToolBars.value(w.c).contains(w.toolBar2));
    QVERIFY(w.toolBar2->actions().contains(w.c));
    QVERIFY(!w.d()->allActions.contains(w.x));
}

void tst_QtToolBarManager::setToolBarIgnored_data()
{
    QTest::addColumn<Step>("edit");
    QTest::newRow("null toolbar") << Step(
        [](World &w) { w.manager->setToolBar(nullptr, { w.a }); });
    QTest::newRow("unmanaged toolbar") << Step([](World &w) {
        w.manager->setToolBar(w.toolBar3, { w.a, nullptr });
    });
    // The list matches the stored one exactly, so the toolbar is not rebuilt and separator1 stays
    // the same object.
    QTest::newRow("current list of a default toolbar") << Step([](World &w) {
        w.manager->setToolBar(w.toolBar1, { w.a, nullptr, w.b });
    });
    QTest::newRow("current list of a custom toolbar") << Step([](World &w) {
        w.manager->setToolBar(w.custom, { w.a, nullptr, w.c });
    });
    // The empty toolbar is the second custom one, created by the test just before the step runs,
    // hence the number 2 in its name.
    QTest::newRow("empty list of an empty custom toolbar") << Step([](World &w) {
        w.manager->setToolBar(w.d()->toolBarByName(QStringLiteral("_Custom_Toolbar_2")), {});
    });
    // An emptied list owns storage while the stored empty list has none.
    QTest::newRow("emptied list of an empty custom toolbar") << Step([](World &w) {
        QList<QAction *> emptied = { w.a };
        emptied.removeLast();
        w.manager->setToolBar(w.d()->toolBarByName(QStringLiteral("_Custom_Toolbar_2")), emptied);
    });
    // toolBar3 is not registered and null is no toolbar, so neither entry may have an effect, and
    // in particular none on toolBar3's widget.
    QTest::newRow("unmanaged and null keys in setToolBars") << Step([](World &w) {
        QMap<QToolBar *, QList<QAction *>> toolBars;
        toolBars.insert(w.toolBar3, { w.a });
        toolBars.insert(nullptr, { w.b });
        w.manager->setToolBars(toolBars);
    });
    // Feeding the manager's own answer back is a round trip without effect. A caller may therefore
    // fetch the map, change one entry and pass the whole of it back, and the other toolbars are
    // not rebuilt.
    QTest::newRow("current lists in setToolBars")
        << Step([](World &w) { w.manager->setToolBars(w.manager->toolBarsActions()); });
}

void tst_QtToolBarManager::setToolBarIgnored()
{
    QFETCH(Step, edit);
    World &w = *world;
    w.populate();
    // Needed by the rows that look up "_Custom_Toolbar_2". populate() has taken the number 1
    // already.
    QVERIFY(w.manager->createToolBar(QStringLiteral("Empty")));
    const QStringList before = dump(w);

    edit(w);
    // Also the separator objects are the same.
    QCOMPARE(dump(w), before);
    QVERIFY(w.separator1);
}

void tst_QtToolBarManager::setToolBarLeavesOrdinaryActionElsewhere()
{
    World &w = *world;
    w.registerToolBars();

    // An ordinary action may stand on several toolbars, so taking A for toolBar2 leaves toolBar1
    // alone, down to its separator object. W, which leaves toolBar2, loses its holder but not its
    // registration.
    w.manager->setToolBar(w.toolBar2, { w.a });
    VERIFY_INVARIANTS(w);
    QCOMPARE(names(w.manager->toolBarsActions().value(w.toolBar1)),
        QStringList({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") }));
    QCOMPARE(actionLayout(w.toolBar1->actions()), actionLayout({ w.a, w.separator1, w.b }));
    QCOMPARE(actionLayout(w.toolBar2->actions()), actionLayout({ w.a }));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.a)),
        QStringList({ QStringLiteral("toolBar1"), QStringLiteral("toolBar2") }));
    // C and W left toolBar2 but stay registered; W's holder is cleared.
    QVERIFY(w.d()->allActions.contains(w.c));
    QVERIFY(w.d()->actionToToolBars.value(w.c).isEmpty());
    QVERIFY(w.manager->isWidgetAction(w.widget));
    QCOMPARE(w.d()->widgetActionHolder(w.widget), nullptr);
}

void tst_QtToolBarManager::setToolBarReleasesWidgetAction()
{
    World &w = *world;
    w.registerToolBars();
    QToolBar *custom = w.manager->createToolBar(QStringLiteral("Custom"));

    // W is recorded on toolBar2; putting it on custom takes it off toolBar2, lists and widget.
    w.manager->setToolBar(custom, { w.widget, w.widget, w.a });
    VERIFY_INVARIANTS(w);
    QCOMPARE(names(w.manager->toolBarsActions().value(w.toolBar2)),
        QStringList({ QStringLiteral("C") }));
    QCOMPARE(actionLayout(w.d()->toolBarContentsWithSeparators.value(w.toolBar2)),
        actionLayout({ w.c }));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.widget)),
        QStringList({ custom->objectName() }));
    QCOMPARE(actionLayout(w.toolBar2->actions()), actionLayout({ w.c }));
    QCOMPARE(actionLayout(custom->actions()), actionLayout({ w.widget, w.a }));
    QCOMPARE(names(w.manager->defaultToolBars().value(w.toolBar2)),
        QStringList({ QStringLiteral("C"), QStringLiteral("W") }));
    // The toolbar it was put on is its holder now.
    QCOMPARE(w.d()->widgetActionHolder(w.widget), custom);

    // So a second move takes it off custom: it never stands on two toolbars.
    w.manager->setToolBar(w.toolBar1, { w.widget });
    VERIFY_INVARIANTS(w);
    QCOMPARE(actionLayout(w.manager->toolBarsActions().value(custom)), actionLayout({ w.a }));
    QCOMPARE(actionLayout(custom->actions()), actionLayout({ w.a }));
    QCOMPARE(actionLayout(w.toolBar1->actions()), actionLayout({ w.widget }));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.widget)),
        QStringList({ QStringLiteral("toolBar1") }));
    QCOMPARE(w.d()->widgetActionHolder(w.widget), w.toolBar1.data());

    // Rebuilding toolBar1 without it frees it.
    w.manager->setToolBar(w.toolBar1, { nullptr, w.c });
    VERIFY_INVARIANTS(w);
    QCOMPARE(
        names(w.toolBar1->actions()), QStringList({ QStringLiteral("|"), QStringLiteral("C") }));
    QCOMPARE(w.d()->widgetActionHolder(w.widget), nullptr);

    // Putting a widget action back on its recorded holder releases nothing and keeps it held.
    QAction *held = new QToolBarWidgetAction(nullptr);
    held->setObjectName(QStringLiteral("H"));
    w.owned.append(held);
    w.toolBar3->addAction(held);
    w.manager->addDefaultToolBar(w.toolBar3, QStringLiteral("Third"));
    QCOMPARE(w.d()->widgetActionHolder(held), w.toolBar3.data());
    // The toolbar that gets the action is the one that holds it. Releasing it there as if it came
    // from elsewhere would take it off the toolbar being built.
    w.manager->setToolBar(w.toolBar3, { held, w.c });
    VERIFY_INVARIANTS(w);
    QCOMPARE(
        names(w.toolBar3->actions()), QStringList({ QStringLiteral("H"), QStringLiteral("C") }));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(held)),
        QStringList({ QStringLiteral("toolBar3") }));
    QCOMPARE(w.d()->widgetActionHolder(held), w.toolBar3.data());
}

void tst_QtToolBarManager::addWidgetFollowsItsAction_data()
{
    // Both rows start and end on toolBar1 and differ in the toolbar between. The custom one
    // matters for the restore at the end, which may replace it with another object.
    QTest::addColumn<bool>("viaCustom");
    QTest::newRow("moved between default toolbars") << false;
    QTest::newRow("moved through a custom toolbar") << true;
}

// A widget from QToolBar::addWidget() stands on one toolbar: wherever the manager puts its action,
// the widget goes with it and the toolbar it left no longer shows it.
void tst_QtToolBarManager::addWidgetFollowsItsAction()
{
    QFETCH(bool, viaCustom);
    World &w = *world;
    auto *zoom = new QComboBox;
    zoom->addItems({ QStringLiteral("100%"), QStringLiteral("200%") });
    // Added before the toolbar is registered, so the manager meets the QWidgetAction that Qt made
    // for the combo box as part of toolBar1's layout. It gets an object name because a saved state
    // has to name it.
    QAction *zoomAction = w.toolBar1->addWidget(zoom);
    zoomAction->setObjectName(QStringLiteral("Zoom"));
    w.registerToolBars();
    QVERIFY(w.manager->isWidgetAction(zoomAction));
    QCOMPARE(w.d()->widgetActionHolder(zoomAction), w.toolBar1.data());

    QToolBar *middle = w.toolBar2;
    if (viaCustom)
        middle = w.manager->createToolBar(QStringLiteral("Custom"));
    w.manager->setToolBar(middle, { zoomAction, w.c });
    VERIFY_INVARIANTS(w);
    // The parent of the combo box shows where it really is displayed. The manager's lists alone
    // could be right while the widget had stayed behind on the old toolbar.
    QCOMPARE(zoom->parentWidget(), middle);
    QVERIFY(!w.toolBar1->actions().contains(zoomAction));
    QCOMPARE(actionLayout(middle->actions()), actionLayout({ zoomAction, w.c }));

    // The second move takes it off the toolbar of the first.
    w.manager->setToolBar(w.toolBar1, { w.a, zoomAction });
    VERIFY_INVARIANTS(w);
    QCOMPARE(zoom->parentWidget(), w.toolBar1.data());
    QVERIFY(!middle->actions().contains(zoomAction));
    QVERIFY(!w.manager->toolBarsActions().value(middle).contains(zoomAction));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(zoomAction)),
        QStringList({ QStringLiteral("toolBar1") }));
    // No toolbar shows a dead button for it.
    const auto buttons = middle->findChildren<QToolButton *>();
    for (const QToolButton *button : buttons)
        QVERIFY(button->defaultAction() != zoomAction);

    // A restore that moves it does the same.
    w.manager->setToolBar(middle, { zoomAction });
    // Saved while the combo box stands on the middle toolbar and restored after it has moved back
    // to toolBar1, so the restore has to move it.
    const QByteArray onMiddle = w.manager->saveState(0);
    w.manager->setToolBar(w.toolBar1, { w.a, zoomAction });
    QCOMPARE(zoom->parentWidget(), w.toolBar1.data());
    QVERIFY(w.manager->restoreState(onMiddle, 0));
    VERIFY_INVARIANTS(w);
    // The restore may have put a new object in place of the custom toolbar, so the old pointer
    // must not be used. It is looked up again as the one managed toolbar that is not a default
    // one.
    if (viaCustom) {
        const auto toolBars = w.manager->toolBarsActions().keys();
        for (QToolBar *toolBar : toolBars) {
            if (!w.manager->isDefaultToolBar(toolBar))
                middle = toolBar;
        }
    }
    QCOMPARE(zoom->parentWidget(), middle);
    QVERIFY(!w.toolBar1->actions().contains(zoomAction));
    QVERIFY(middle->actions().contains(zoomAction));
}

void tst_QtToolBarManager::setToolBarKeepsForeignActionsAhead()
{
    World &w = *world;
    w.registerToolBars();
    QAction *foreign = w.newAction(QStringLiteral("Foreign"));
    // Put on the widget after registration, so the manager does not know it. The widget then shows
    // [A | B Foreign].
    w.toolBar1->addAction(foreign);

    // A rebuild takes off the manager's own actions and adds the new ones at the end. What the
    // manager does not know keeps its place and so ends up in front: [Foreign B |].
    w.manager->setToolBar(w.toolBar1, { w.b, nullptr });
    VERIFY_INVARIANTS(w);
    QCOMPARE(names(w.toolBar1->actions()),
        QStringList({ QStringLiteral("Foreign"), QStringLiteral("B"), QStringLiteral("|") }));
    QVERIFY(!w.d()->allActions.contains(foreign));
}

void tst_QtToolBarManager::setToolBars()
{
    World &w = *world;
    w.populate();
    QMap<QToolBar *, QList<QAction *>> toolBars;
    // The map mixes managed, unmanaged and null keys. The two managed toolbars change, the other
    // keys are passed over, and toolBar2, which the map does not name, keeps [C W].
    toolBars.insert(w.toolBar1, { w.b });
    toolBars.insert(w.custom, { nullptr, w.solo });
    toolBars.insert(w.toolBar3, { w.a });
    toolBars.insert(nullptr, { w.a });

    w.manager->setToolBars(toolBars);
    VERIFY_INVARIANTS(w);
    const auto contents = w.manager->toolBarsActions();
    QCOMPARE(names(contents.value(w.toolBar1)), QStringList({ QStringLiteral("B") }));
    QCOMPARE(
        names(contents.value(w.custom)), QStringList({ QStringLiteral("|"), QStringLiteral("D") }));
    QCOMPARE(names(contents.value(w.toolBar2)),
        QStringList({ QStringLiteral("C"), QStringLiteral("W") }));
    QVERIFY(!contents.contains(w.toolBar3));
    QCOMPARE(names(w.toolBar3->actions()), QStringList({ QStringLiteral("C") }));
}

void tst_QtToolBarManager::createToolBarWithoutMainWindow()
{
    World &w = *world;
    w.manager->addDefaultToolBar(w.toolBar1, QStringLiteral("Main"));
    // The number of toolbars in the window is compared as well, since a toolbar created and then
    // given up would not show in the manager's lists.
    const int children = w.mainWindow->findChildren<QToolBar *>().size();
    const QStringList before = dump(w);

    // The toolbar is registered, but no main window was set. A custom toolbar would have no place
    // to go, so the answer is null and no number is used up.
    QToolBar *created = w.manager->createToolBar(QStringLiteral("Custom"));
    QVERIFY(!created);
    QCOMPARE(w.mainWindow->findChildren<QToolBar *>().size(), children);
    QCOMPARE(dump(w), before);
    // Passing the null answer on changes nothing either.
    w.manager->setToolBar(created, { w.a });
    w.manager->deleteToolBar(created);
    QCOMPARE(dump(w), before);
}

void tst_QtToolBarManager::createToolBar()
{
    World &w = *world;
    w.registerToolBars();

    // The title is what the caller asked for. The object name is made by the manager from a
    // running number and is independent of the title.
    QToolBar *custom = w.manager->createToolBar(QStringLiteral("My Tools"));
    VERIFY_INVARIANTS(w);
    QVERIFY(custom);
    QCOMPARE(custom->windowTitle(), QStringLiteral("My Tools"));
    QCOMPARE(custom->objectName(), QStringLiteral("_Custom_Toolbar_1"));
    QCOMPARE(custom->parent(), w.mainWindow.data());
    QCOMPARE(w.mainWindow->toolBarArea(custom), Qt::TopToolBarArea);
    QVERIFY(custom->actions().isEmpty());
    QCOMPARE(
        toolBarNames(w.d()->customToolBars), QStringList({ QStringLiteral("_Custom_Toolbar_1") }));
    // contains() is needed beside value(): a toolbar that is not managed would give an empty list
    // too.
    QVERIFY(w.manager->toolBarsActions().contains(custom));
    QVERIFY(w.manager->toolBarsActions().value(custom).isEmpty());
    QVERIFY(!w.manager->isDefaultToolBar(custom));
    QVERIFY(!w.manager->defaultToolBars().contains(custom));

    // An empty title is accepted and does not influence the object name, which takes the next
    // number.
    QToolBar *unnamed = w.manager->createToolBar(QString());
    VERIFY_INVARIANTS(w);
    QVERIFY(unnamed);
    QVERIFY(unnamed->windowTitle().isEmpty());
    QCOMPARE(unnamed->objectName(), QStringLiteral("_Custom_Toolbar_2"));
    QCOMPARE(toolBarNames(w.d()->customToolBars),
        QStringList({ QStringLiteral("_Custom_Toolbar_1"), QStringLiteral("_Custom_Toolbar_2") }));

    // A name freed by a deletion is taken again.
    w.manager->deleteToolBar(custom);
    // The lowest free number is used, so the new toolbar becomes "_Custom_Toolbar_1" again while 2
    // is still taken. It is added at the end of customToolBars, so that list follows the order of
    // creation and not the numbers: 2, then 1.
    QToolBar *third = w.manager->createToolBar(QStringLiteral("Third"));
    VERIFY_INVARIANTS(w);
    QCOMPARE(third->objectName(), QStringLiteral("_Custom_Toolbar_1"));
    QCOMPARE(toolBarNames(w.d()->customToolBars),
        QStringList({ QStringLiteral("_Custom_Toolbar_2"), QStringLiteral("_Custom_Toolbar_1") }));
}

void tst_QtToolBarManager::createToolBarNames_data()
{
    QTest::addColumn<QStringList>("defaultNames");
    QTest::addColumn<QStringList>("unmanagedNames");
    QTest::addColumn<QString>("expected");
    const QString first = QStringLiteral("_Custom_Toolbar_1");
    const QString second = QStringLiteral("_Custom_Toolbar_2");
    // A name is taken if a managed toolbar has exactly that name, whether it is a default or a
    // custom one. Numbers are tried from 1 upwards.
    QTest::newRow("no toolbar of that name") << QStringList() << QStringList() << first;
    QTest::newRow("a default toolbar holds the first name")
        << QStringList({ first }) << QStringList() << second;
    QTest::newRow("default toolbars hold the first two names")
        << QStringList({ second, first }) << QStringList() << QStringLiteral("_Custom_Toolbar_3");
    // A taken 2 does not push the count on: 1 is free and is used.
    QTest::newRow("a default toolbar holds the second name")
        << QStringList({ second }) << QStringList() << first;
    // Toolbars the manager was not given are not looked at, so a custom toolbar may end up with
    // the same object name as an unmanaged one.
    QTest::newRow("an unmanaged toolbar holds the first name")
        << QStringList() << QStringList({ first }) << first;
    QTest::newRow("names differ in case")
        << QStringList({ QStringLiteral("_custom_toolbar_1") }) << QStringList() << first;
    QTest::newRow("leading zero is another name")
        << QStringList({ QStringLiteral("_Custom_Toolbar_01") }) << QStringList() << first;
}

void tst_QtToolBarManager::createToolBarNames()
{
    QFETCH(QStringList, defaultNames);
    QFETCH(QStringList, unmanagedNames);
    QFETCH(QString, expected);
    World &w = *world;
    w.manager->setMainWindow(w.mainWindow);
    // The default toolbars are registered, the unmanaged ones merely created in the window. That
    // difference decides whether the name counts as taken.
    for (const QString &name : std::as_const(defaultNames))
        w.manager->addDefaultToolBar(w.newToolBar(name), QStringLiteral("Main"));
    for (const QString &name : std::as_const(unmanagedNames))
        w.newToolBar(name);

    QToolBar *custom = w.manager->createToolBar(QStringLiteral("Custom"));
    VERIFY_INVARIANTS(w);
    QVERIFY(custom);
    QCOMPARE(custom->objectName(), expected);
}

void tst_QtToolBarManager::deleteToolBar()
{
    World &w = *world;
    w.populate();
    // Moves W from toolBar2 to the custom toolbar, so the deletion has a widget action to release,
    // a separator to delete and, in A, an action that other toolbars show too.
    w.manager->setToolBar(w.custom, { w.widget, nullptr, w.a });
    QPointer<QAction> customSeparator = w.d()->toolBarContentsWithSeparators.value(w.custom).at(1);
    QVERIFY(customSeparator);
    // Copied while the toolbar lives, since it is needed for the search after the deletion.
    const QString customName = w.custom->objectName();
    QToolBar *other = w.manager->createToolBar(QStringLiteral("Other"));
    w.manager->setToolBar(other, { w.a });

    w.manager->deleteToolBar(w.custom);
    VERIFY_INVARIANTS(w);
    QVERIFY(w.custom.isNull());
    QVERIFY(customSeparator.isNull());
    QVERIFY(!w.mainWindow->findChild<QToolBar *>(customName));
    QCOMPARE(w.d()->customToolBars.size(), 1);
    QCOMPARE(w.d()->customToolBars.first(), other);
    // toolBar1, toolBar2 and the other custom toolbar remain.
    QCOMPARE(w.manager->toolBarsActions().size(), 3);
    // Its actions stay registered and on the other toolbars.
    QVERIFY(w.d()->allActions.contains(w.a));
    QVERIFY(w.d()->allActions.contains(w.widget));
    QCOMPARE(toolBarNames(w.d()->actionToToolBars.value(w.a)),
        QStringList({ QStringLiteral("toolBar1"), other->objectName() }));
    // The deletion does not hand W back to toolBar2. It is registered and stands nowhere until a
    // list names it again or toolBar2 is reset.
    QVERIFY(w.d()->actionToToolBars.value(w.widget).isEmpty());
    QVERIFY(w.toolBar1->actions().contains(w.a));
    QVERIFY(other->actions().contains(w.a));
}

void tst_QtToolBarManager::deleteToolBarIgnored_data()
{
    QTest::addColumn<QString>("toolBar");
    // The rows name toolbars by text, since the objects exist only once the world is built. An
    // empty text stands for null.
    QTest::newRow("default toolbar") << QStringLiteral("toolBar1");
    QTest::newRow("unmanaged toolbar") << QStringLiteral("toolBar3");
    QTest::newRow("null toolbar") << QString();
}

void tst_QtToolBarManager::deleteToolBarIgnored()
{
    QFETCH(QString, toolBar);
    World &w = *world;
    w.populate();
    QPointer<QToolBar> target
        = toolBar.isEmpty() ? nullptr : w.mainWindow->findChild<QToolBar *>(toolBar);
    // Guards against a misspelt name: findChild() would answer null, and the row would silently
    // test the null case instead.
    QCOMPARE(target.isNull(), toolBar.isEmpty());
    const QStringList before = dump(w);

    w.manager->deleteToolBar(target);
    // The unchanged dump covers the registry, and this check shows that the toolbar object itself
    // still lives.
    QCOMPARE(target.isNull(), toolBar.isEmpty());
    QCOMPARE(dump(w), before);
}

void tst_QtToolBarManager::removeDefaultToolBar()
{
    World &w = *world;
    w.populate();
    // B stands in toolBar3's default list as well.
    w.toolBar3->addAction(w.b);
    w.manager->addDefaultToolBar(w.toolBar3, QStringLiteral("Third"));
    // An action of the application's standing in toolBar1 outside the manager's lists.
    QAction *foreign = w.newAction(QStringLiteral("Foreign"));
    // Inserted ahead of A, so it stands in front of the manager's part of the widget, where the
    // invariant checker accepts an unknown action.
    w.toolBar1->insertAction(w.a, foreign);
    // C, not a default action of toolBar1, is put on it.
    w.manager->setToolBar(w.toolBar1, { w.a, nullptr, w.b, w.c });
    QPointer<QAction> oldSeparator = w.d()->toolBarContentsWithSeparators.value(w.toolBar1).at(1);
    VERIFY_INVARIANTS(w);

    w.manager->removeDefaultToolBar(w.toolBar1);
    VERIFY_INVARIANTS(w);

    // The default actions A and B are unregistered everywhere, their category with them.
    for (QAction *action : { w.a.data(), w.b.data() }) {
        QVERIFY(!w.d()->allActions.contains(action));
        QVERIFY(!w.d()->actionToToolBars.contains(action));
        QVERIFY(!w.d()->actionToCategory.contains(action));
    }
    QVERIFY(!w.manager->categories().contains(QStringLiteral("Main")));
    // The custom toolbar had [A | C]. A goes because it is unregistered, the separator stays, and
    // [| C] is left.
    QCOMPARE(names(w.manager->toolBarsActions().value(w.custom)),
        QStringList({ QStringLiteral("|"), QStringLiteral("C") }));
    QCOMPARE(names(w.custom->actions()), QStringList({ QStringLiteral("|"), QStringLiteral("C") }));
    QCOMPARE(names(w.manager->defaultToolBars().value(w.toolBar3)),
        QStringList({ QStringLiteral("C") }));
    QCOMPARE(names(w.manager->toolBarsActions().value(w.toolBar3)),
        QStringList({ QStringLiteral("C") }));
    QCOMPARE(names(w.toolBar3->actions()), QStringList({ QStringLiteral("C") }));

    // C stays registered and leaves toolBar1.
    QVERIFY(w.d()->allActions.contains(w.c));
    QStringList holdersOfC = toolBarNames(w.d()->actionToToolBars.value(w.c));
    // The test is about which toolbars hold C and not about the order they are recorded in, so the
    // names are sorted.
    holdersOfC.sort();
    QCOMPARE(holdersOfC,
        QStringList({ QStringLiteral("_Custom_Toolbar_1"), QStringLiteral("toolBar2"),
            QStringLiteral("toolBar3") }));

    // Unmanaged now, toolBar1 shows its default layout behind the foreign action.
    QVERIFY(!w.manager->toolBarsActions().contains(w.toolBar1));
    QVERIFY(!w.d()->toolBarContentsWithSeparators.contains(w.toolBar1));
    QVERIFY(!w.manager->isDefaultToolBar(w.toolBar1));
    QVERIFY(!w.publicManager->toolBars().contains(w.toolBar1));
    // The separator in the layout checked below is therefore a new object. The manager gives it to
    // the toolbar when it lets go of it.
    QVERIFY(oldSeparator.isNull());
    QCOMPARE(names(w.toolBar1->actions()),
        QStringList({ QStringLiteral("Foreign"), QStringLiteral("A"), QStringLiteral("|"),
            QStringLiteral("B") }));
    QVERIFY(w.toolBar1);

    // It can be registered again, with the layout it shows now.
    w.manager->addDefaultToolBar(w.toolBar1, QStringLiteral("Again"));
    VERIFY_INVARIANTS(w);
    QCOMPARE(names(w.manager->defaultToolBars().value(w.toolBar1)),
        QStringList({ QStringLiteral("Foreign"), QStringLiteral("A"), QStringLiteral("|"),
            QStringLiteral("B") }));
}

void tst_QtToolBarManager::removeDefaultToolBarIgnored_data()
{
    QTest::addColumn<QString>("toolBar");
    // Custom toolbars are removed through deleteToolBar() and not this way. The name is the one
    // populate() gives its custom toolbar.
    QTest::newRow("custom toolbar") << QStringLiteral("_Custom_Toolbar_1");
    QTest::newRow("unmanaged toolbar") << QStringLiteral("toolBar3");
    QTest::newRow("null toolbar") << QString();
}

void tst_QtToolBarManager::removeDefaultToolBarIgnored()
{
    QFETCH(QString, toolBar);
    World &w = *world;
    w.populate();
    QToolBar *target = toolBar.isEmpty() ? nullptr : w.mainWindow->findChild<QToolBar *>(toolBar);
    QCOMPARE(!target, toolBar.isEmpty());
    const QStringList before = dump(w);

    w.manager->removeDefaultToolBar(target);
    QCOMPARE(dump(w), before);
}

void tst_QtToolBarManager::resetToolBar()
{
    World &w = *world;
    w.populate();
    // Removes A and the separator, so the reset has to put A back and make a new separator.
    w.manager->setToolBar(w.toolBar1, { w.b });
    QVERIFY(w.separator1.isNull());

    // The slots are reached through the meta-object system only.
    QVERIFY(QMetaObject::invokeMethod(
        w.manager, "resetToolBar", Qt::DirectConnection, Q_ARG(QToolBar *, w.toolBar1)));
    VERIFY_INVARIANTS(w);
    QCOMPARE(names(w.manager->toolBarsActions().value(w.toolBar1)),
        QStringList({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") }));
    QCOMPARE(names(w.toolBar1->actions()),
        QStringList({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") }));

    // Custom, unmanaged and null toolbars are left alone.
    w.manager->setToolBar(w.custom, { w.b });
    const QStringList before = dump(w);
    // The cast gives the null the same type as the other entries, without which the list has no
    // single element type.
    for (QToolBar *toolBar :
        { w.custom.data(), w.toolBar3.data(), static_cast<QToolBar *>(nullptr) }) {
        QVERIFY(QMetaObject::invokeMethod(
            w.manager, "resetToolBar", Qt::DirectConnection, Q_ARG(QToolBar *, toolBar)));
    }
    QCOMPARE(dump(w), before);

    // A default list loses only what is unregistered.
    w.manager->removeAction(w.b);
    w.manager->setToolBar(w.toolBar1, { w.c });
    QVERIFY(QMetaObject::invokeMethod(
        w.manager, "resetToolBar", Qt::DirectConnection, Q_ARG(QToolBar *, w.toolBar1)));
    VERIFY_INVARIANTS(w);
    QCOMPARE(names(w.manager->toolBarsActions().value(w.toolBar1)),
        QStringList({ QStringLiteral("A"), QStringLiteral("|") }));
}

void tst_QtToolBarManager::resetAllToolBars()
{
    World &w = *world;
    w.populate();
    QPointer<QToolBar> custom1 = w.custom.data();
    QPointer<QToolBar> custom2 = w.manager->createToolBar(QStringLiteral("Second"));
    // Takes W from toolBar2 and puts D on a toolbar. The reset has to return W to toolBar2 after
    // both custom toolbars are gone, while D ends up on none.
    w.manager->setToolBar(custom2, { w.widget, w.solo });
    w.manager->setToolBar(w.toolBar2, { w.a, nullptr });
    VERIFY_INVARIANTS(w);

    QVERIFY(QMetaObject::invokeMethod(w.manager, "resetAllToolBars", Qt::DirectConnection));
    VERIFY_INVARIANTS(w);

    QVERIFY(custom1.isNull());
    QVERIFY(custom2.isNull());
    QVERIFY(w.d()->customToolBars.isEmpty());
    const auto contents = w.manager->toolBarsActions();
    // What remains is toolBar1 and toolBar2.
    QCOMPARE(contents.size(), 2);
    QCOMPARE(names(contents.value(w.toolBar2)),
        QStringList({ QStringLiteral("C"), QStringLiteral("W") }));
    QCOMPARE(
        names(w.toolBar2->actions()), QStringList({ QStringLiteral("C"), QStringLiteral("W") }));
    // toolBar1 had its default list already and was not rebuilt.
    QVERIFY(w.separator1);
    QCOMPARE(actionLayout(w.toolBar1->actions()), actionLayout({ w.a, w.separator1, w.b }));
    // The actions stay registered.
    QVERIFY(w.d()->allActions.contains(w.solo));
    QVERIFY(w.d()->allActions.contains(w.widget));
    QVERIFY(w.d()->actionToToolBars.value(w.solo).isEmpty());

    // Nothing left to do a second time.
    const QStringList before = dump(w);
    w.manager->resetAllToolBars();
    QCOMPARE(dump(w), before);
}

// ---------------------------------------------------------------------------------------------
// Objects destroyed behind the manager's back

void tst_QtToolBarManager::registeredActionTurnedSeparatorIsKept()
{
    // The application's own actions are never the manager's to delete, even when the application
    // turns one into a separator after registering it.
    World &w = *world;
    w.registerToolBars();
    QPointer<QAction> b = w.b;
    // The action now answers isSeparator() with true although it is registered. The manager must
    // go by the registration before it decides that an old entry is a separator it may delete.
    b->setSeparator(true);
    w.manager->setToolBar(w.toolBar1, { w.a });
    QVERIFY(!b.isNull());
    QVERIFY(!w.toolBar1->actions().contains(b.data()));
    QVERIFY(w.d()->allActions.contains(b.data()));
    QVERIFY(!w.d()->actionToToolBars.value(b.data()).contains(w.toolBar1));
    // A registered action is taken into the list as an action and not as a separator, even in this
    // state.
    w.manager->setToolBar(w.toolBar1, { w.a, b.data() });
    QVERIFY(w.toolBar1->actions().contains(b.data()));
    // Undone before the test ends, because cleanup() runs the invariant checker and that reports a
    // registered separator as a violation.
    b->setSeparator(false);
}

void tst_QtToolBarManager::separatorSharedByTwoToolBars()
{
    // One separator action of the application on two toolbars: rebuilding the first must not
    // free what the second still shows; the second's rebuild deletes it.
    World &w = *world;
    // The window is its parent and not one of the toolbars, so neither toolbar owns it. toolBar3
    // shows [C shared] and toolBar2 shows [C W shared].
    auto *shared = new QAction(w.mainWindow);
    shared->setSeparator(true);
    w.toolBar3->addAction(shared);
    w.toolBar2->addAction(shared);
    w.manager->setMainWindow(w.mainWindow);
    w.manager->addDefaultToolBar(w.toolBar2, QStringLiteral("Other"));
    w.manager->addDefaultToolBar(w.toolBar3, QStringLiteral("Other"));
    QPointer<QAction> separator = shared;

    // The separator leaves toolBar2 but is still in toolBar3's list, so it must live on. Deleting
    // it here would leave a hole in a toolbar the caller did not touch.
    w.manager->setToolBar(w.toolBar2, { w.c });
    VERIFY_INVARIANTS(w);
    QVERIFY(!separator.isNull());
    QVERIFY(w.toolBar3->actions().contains(separator.data()));

    // Now the last toolbar that lists it lets go of it, and it is deleted. The null in the new
    // list is filled by a fresh separator.
    w.manager->setToolBar(w.toolBar3, { nullptr, w.c });
    VERIFY_INVARIANTS(w);
    QVERIFY(separator.isNull());
    QCOMPARE(w.manager->toolBarsActions().value(w.toolBar3), QList<QAction *>({ nullptr, w.c }));
}

void tst_QtToolBarManager::actionDestroyed_data()
{
    // Each row names the action to destroy by its object name. They differ in where the action
    // stands and in what has to be cleaned up after it.
    QTest::addColumn<QString>("action");
    QTest::newRow("action on a default and a custom toolbar") << QStringLiteral("A");
    QTest::newRow("action beside a separator") << QStringLiteral("B");
    QTest::newRow("action in two default lists") << QStringLiteral("C");
    QTest::newRow("widget action recorded on its toolbar") << QStringLiteral("W");
    QTest::newRow("last action of its category") << QStringLiteral("D");
}

void tst_QtToolBarManager::actionDestroyed()
{
    QFETCH(QString, action);
    World &w = *world;
    // The twin unregisters the action before deleting it, as the calling order asks.
    World twin;
    for (World *each : { &w, &twin }) {
        each->populate();
        // Puts C into a second default list, which the row for C needs.
        each->manager->addDefaultToolBar(each->toolBar3, QStringLiteral("Third"));
        VERIFY_INVARIANTS(*each);
    }
    QAction *twinAction = twin.actions({ action }).first();
    twin.manager->removeAction(twinAction);
    delete twinAction;
    // The action is deleted without a word to the manager, which has to learn of it from the
    // destruction itself.
    delete w.actions({ action }).first();
    VERIFY_INVARIANTS(twin);
    VERIFY_INVARIANTS(w);
    // The loose form, because the objects of the two worlds have different addresses and so come
    // in a different map order.
    QCOMPARE(dump(w, false), dump(twin, false));

    // Later calls reach only living objects.
    w.manager->setToolBar(w.toolBar1, w.actions({ QStringLiteral("W"), QStringLiteral("B") }));
    VERIFY_INVARIANTS(w);
    QToolBar *again = w.manager->createToolBar(QStringLiteral("Again"));
    w.manager->setToolBar(again, w.actions({ QStringLiteral("A"), QStringLiteral("C") }));
    VERIFY_INVARIANTS(w);
    w.manager->resetAllToolBars();
    VERIFY_INVARIANTS(w);
    w.manager->removeDefaultToolBar(w.toolBar2);
    VERIFY_INVARIANTS(w);
    // The reset deleted the custom toolbars and toolBar2 has just been removed, which leaves
    // toolBar1 and toolBar3.
    QCOMPARE(w.publicManager->toolBars().size(), 2);
}

void tst_QtToolBarManager::toolBarDestroyed_data()
{
    QTest::addColumn<QString>("toolBar");
    // The name the next custom toolbar gets. With a default toolbar destroyed, number 1 is still
    // in use and 2 follows. With the custom one destroyed, 1 is free again.
    QTest::addColumn<QString>("nextCustomName");
    QTest::newRow("default toolbar with a separator")
        << QStringLiteral("toolBar1") << QStringLiteral("_Custom_Toolbar_2");
    QTest::newRow("default toolbar holding a widget action")
        << QStringLiteral("toolBar2") << QStringLiteral("_Custom_Toolbar_2");
    QTest::newRow("custom toolbar")
        << QStringLiteral("_Custom_Toolbar_1") << QStringLiteral("_Custom_Toolbar_1");
}

void tst_QtToolBarManager::toolBarDestroyed()
{
    QFETCH(QString, toolBar);
    QFETCH(QString, nextCustomName);
    World &w = *world;
    w.populate();
    QtFullToolBarManagerPrivate *d = w.d();
    QToolBar *victim = w.mainWindow->findChild<QToolBar *>(toolBar);
    QVERIFY(victim);
    const QSet<QAction *> registered = d->allActions;
    const QStringList categories = w.manager->categories();
    // Keyed by name, since the lists are compared after the deletion and the victim is left out.
    // Each surviving toolbar must keep its list unchanged.
    QMap<QString, QStringList> survivors;
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it) {
        if (it.key() != victim)
            survivors.insert(it.key()->objectName(), names(it.value()));
    }

    delete victim;
    VERIFY_INVARIANTS(w);
    // From here on the victim is a dead address. It is only compared and not followed, which is
    // what the lookups below do.
    QVERIFY(!d->toolBarContents.contains(victim));
    QVERIFY(!d->toolBarContentsWithSeparators.contains(victim));
    QVERIFY(!d->defaultToolBars.contains(victim));
    QVERIFY(!d->customToolBars.contains(victim));
    for (const QList<QToolBar *> &toolBars : std::as_const(d->actionToToolBars))
        QVERIFY(!toolBars.contains(victim));
    for (QToolBar *holder : std::as_const(d->widgetActions))
        QVERIFY(holder != victim);
    // Its actions stay registered; the other toolbars keep their lists.
    QCOMPARE(d->allActions, registered);
    QCOMPARE(w.manager->categories(), categories);
    QCOMPARE(
        static_cast<int>(w.publicManager->toolBars().size()), static_cast<int>(survivors.size()));
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it)
        QCOMPARE(names(it.value()), survivors.value(it.key()->objectName()));

    // Later calls reach only living toolbars.
    QToolBar *again = w.manager->createToolBar(QStringLiteral("Again"));
    QVERIFY(again);
    QCOMPARE(again->objectName(), nextCustomName);
    // When toolBar2 was the victim, W has lost its holder. Its being placed here shows that the
    // manager does not try to release it from the dead toolbar.
    w.manager->setToolBar(again, { w.widget, w.a, nullptr });
    VERIFY_INVARIANTS(w);
    w.manager->resetAllToolBars();
    VERIFY_INVARIANTS(w);
    QVERIFY(w.d()->customToolBars.isEmpty());
    // One of these pointers may be null by now, which the manager ignores. The same calls can
    // therefore serve all rows.
    w.manager->removeDefaultToolBar(w.toolBar1);
    w.manager->removeDefaultToolBar(w.toolBar2);
    VERIFY_INVARIANTS(w);
    QVERIFY(w.publicManager->toolBars().isEmpty());
}

void tst_QtToolBarManager::mainWindowDestroyed_data()
{
    QTest::addColumn<bool>("outsideToolBar");
    QTest::addColumn<bool>("managerInWindow");
    QTest::newRow("every toolbar dies with it") << false << false;
    QTest::newRow("a default toolbar outside the window survives") << true << false;
    QTest::newRow("the manager dies with it too") << true << true;
}

void tst_QtToolBarManager::mainWindowDestroyed()
{
    QFETCH(bool, outsideToolBar);
    QFETCH(bool, managerInWindow);
    World &w = *world;
    // As a child of the window the public manager is deleted while the window is being destroyed,
    // together with the toolbars it manages.
    if (managerInWindow)
        w.publicManager->setParent(w.mainWindow);
    QPointer<QToolBar> outside;
    if (outsideToolBar) {
        // A toolbar without a parent, which therefore outlives the window. It goes into owned so
        // that it is freed, and into outsideToolBars so that dump() sees it.
        outside = new QToolBar;
        outside->setObjectName(QStringLiteral("outside"));
        outside->addAction(w.solo);
        outside->addSeparator();
        outside->addAction(w.a);
        w.owned.append(outside.data());
        w.outsideToolBars.append(outside);
    }
    w.populate();
    if (outside)
        w.manager->addDefaultToolBar(outside, QStringLiteral("Outside"));
    QPointer<QToolBar> custom1 = w.custom.data();
    QPointer<QToolBar> custom2 = w.manager->createToolBar(QStringLiteral("Second"));
    // Gives the window several toolbars that share actions and separators with the registry, so
    // the destruction runs through more than one managed toolbar.
    w.manager->setToolBar(custom2, { w.widget, nullptr, w.b });
    VERIFY_INVARIANTS(w);
    const QSet<QAction *> registered = w.d()->allActions;

    delete w.mainWindow.data();
    QVERIFY(custom1.isNull());
    QVERIFY(custom2.isNull());
    if (managerInWindow) {
        QVERIFY(w.manager.isNull());
        QVERIFY(w.publicManager.isNull());
        QVERIFY(outside);
        // The manager left the surviving toolbar as it was.
        QCOMPARE(names(outside->actions()),
            QStringList({ QStringLiteral("D"), QStringLiteral("|"), QStringLiteral("A") }));
        // Nothing is left to call. cleanup() sees the null manager and skips its check.
        return;
    }

    VERIFY_INVARIANTS(w);
    QVERIFY(!w.manager->mainWindow());
    QVERIFY(!w.publicManager->mainWindow());
    QVERIFY(w.d()->customToolBars.isEmpty());
    // The actions belong to no window, so all of them stay registered after the toolbars are gone.
    QCOMPARE(w.d()->allActions, registered);
    const QList<QToolBar *> toolBars = w.publicManager->toolBars();
    QCOMPARE(toolBars.size(), outsideToolBar ? 1 : 0);
    if (outsideToolBar)
        QCOMPARE(toolBars.first(), outside.data());

    // Without a main window nothing is created; the rest goes on working.
    QVERIFY(!w.manager->createToolBar(QStringLiteral("Later")));
    // In the row without an outside toolbar the pointer is null, and this call and the removal
    // below are ignored.
    w.manager->setToolBar(outside, { w.widget, w.a });
    VERIFY_INVARIANTS(w);
    w.manager->resetAllToolBars();
    VERIFY_INVARIANTS(w);
    w.manager->removeDefaultToolBar(outside);
    VERIFY_INVARIANTS(w);
    QVERIFY(w.publicManager->toolBars().isEmpty());

    // A new main window takes custom toolbars again, numbered afresh.
    w.mainWindow = new QMainWindow;
    w.mainWindow->setObjectName(QStringLiteral("newWindow"));
    w.manager->setMainWindow(w.mainWindow);
    QToolBar *fresh = w.manager->createToolBar(QStringLiteral("Fresh"));
    QVERIFY(fresh);
    // The custom toolbars of the old window no longer count, so the numbers start at 1 again.
    QCOMPARE(fresh->objectName(), QStringLiteral("_Custom_Toolbar_1"));
    QCOMPARE(fresh->parent(), w.mainWindow.data());
    VERIFY_INVARIANTS(w);
}

// ---------------------------------------------------------------------------------------------
// The invariant checker itself

void tst_QtToolBarManager::separatorDestroyed_data()
{
    // Each step is something an application may do next after separator1 has been deleted. The
    // second column gives the list toolBar1 must have afterwards.
    QTest::addColumn<Step>("rebuild");
    QTest::addColumn<QStringList>("after"); // toolBar1's list; empty when it is no longer managed
    const QStringList defaults = { QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") };
    const QStringList reversed = { QStringLiteral("B"), QStringLiteral("|"), QStringLiteral("A") };
    QTest::newRow("setToolBar") << Step([](World &w) {
        w.manager->setToolBar(w.toolBar1,
            w.actions({ QStringLiteral("B"), QStringLiteral("|"), QStringLiteral("A") }));
    }) << reversed;
    // The stored list still reads [A | B], so this request counts as unchanged and no separator is
    // made. The test allows for the empty place.
    QTest::newRow("setToolBar with the same list") << Step([](World &w) {
        w.manager->setToolBar(w.toolBar1,
            w.actions({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") }));
    }) << defaults;
    // Two steps, because toolBar1's list still equals its default after the deletion. Changing it
    // first makes sure that the reset really rebuilds.
    QTest::newRow("resetToolBar after a change") << Step([](World &w) {
        w.manager->setToolBar(w.toolBar1, w.actions({ QStringLiteral("B") }));
        QMetaObject::invokeMethod(w.manager, "resetToolBar", Q_ARG(QToolBar *, w.toolBar1));
    }) << defaults;
    QTest::newRow("resetAllToolBars") << Step([](World &w) {
        w.manager->setToolBar(w.toolBar1, w.actions({ QStringLiteral("|"), QStringLiteral("|") }));
        QMetaObject::invokeMethod(w.manager, "resetAllToolBars");
    }) << defaults;
    // The state comes from a second world with the same object names, which is how the restore
    // finds its toolbars and actions. In it toolBar1 is reversed, so the restore has to rebuild
    // it.
    QTest::newRow("restoreState naming it") << Step([](World &w) {
        World twin;
        twin.populate();
        twin.manager->setToolBar(twin.toolBar1,
            twin.actions({ QStringLiteral("B"), QStringLiteral("|"), QStringLiteral("A") }));
        // A failing QVERIFY leaves this function only and not the test that called it. The test
        // asks currentTestFailed() after the step for that reason.
        QVERIFY(w.publicManager->restoreState(twin.publicManager->saveState(0), 0));
    }) << reversed;
    QTest::newRow("removeToolBar")
        << Step([](World &w) { w.publicManager->removeToolBar(w.toolBar1); }) << QStringList();
    QTest::newRow("deleted toolbar")
        << Step([](World &w) { delete w.toolBar1.data(); }) << QStringList();
}

void tst_QtToolBarManager::separatorDestroyed()
{
    // The application deletes the separator of a registered toolbar, its own object. The manager
    // forgets it, keeps the separator's place in the list and makes a new one on the next
    // rebuild; under AddressSanitizer any later touch of the freed one stops the test.
    QFETCH(Step, rebuild);
    QFETCH(QStringList, after);
    World &w = *world;
    w.populate();
    QtFullToolBarManagerPrivate *d = w.d();
    QAction *separator = w.separator1;
    QVERIFY(d->toolBarContentsWithSeparators.value(w.toolBar1).contains(separator));
    delete separator;
    VERIFY_INVARIANTS(w);
    QCOMPARE(names(w.manager->toolBarsActions().value(w.toolBar1)),
        QStringList({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") }));
    // The list keeps its length and holds null where the separator was, so its positions still
    // match the public list, which the invariant checker demands.
    QCOMPARE(d->toolBarContentsWithSeparators.value(w.toolBar1),
        QList<QAction *>({ w.a, nullptr, w.b }));
    // The deleted separator must no longer be watched. The address serves as a key only and is not
    // followed.
    QVERIFY(!d->separatorToToolBars.contains(separator));

    rebuild(w);
    if (QTest::currentTestFailed())
        return;
    VERIFY_INVARIANTS(w);
    if (after.isEmpty()) {
        // Covers both rows with an empty list: the removed toolbar lives but is not managed, and
        // the deleted one has turned its QPointer null.
        QVERIFY(!w.toolBar1 || !d->toolBarContents.contains(w.toolBar1));
        return;
    }
    QCOMPARE(names(w.manager->toolBarsActions().value(w.toolBar1)), after);
    // A rebuilt toolbar shows a new separator in the old one's place; an unchanged list is not
    // rebuilt, and the place stays empty in the widget.
    const QList<QAction *> listed = d->toolBarContentsWithSeparators.value(w.toolBar1);
    QList<QAction *> expected;
    for (int i = 0; i < after.size(); ++i) {
        // A null place has no counterpart in the widget. With the list unchanged the manager holds
        // [A null B] and the widget shows [A B], while after a rebuild all three entries are real.
        if (listed.at(i))
            expected.append(listed.at(i));
        if (after.at(i) == QLatin1String("|") && listed.at(i))
            QVERIFY(listed.at(i)->isSeparator());
    }
    QCOMPARE(w.toolBar1->actions(), expected);
    // One more rebuild after each row, so that a list still holding a null place is taken apart as
    // well.
    w.manager->setToolBar(w.toolBar1, { w.a });
    VERIFY_INVARIANTS(w);
    QCOMPARE(w.toolBar1->actions(), QList<QAction *>({ w.a }));
}

void tst_QtToolBarManager::madeSeparatorDestroyed_data()
{
    QTest::addColumn<Step>("rebuild");
    // The steps act on the custom toolbar [A | C], whose separator has been deleted before they
    // run. Between them the toolbar is rebuilt once and deleted in the other rows.
    QTest::newRow("setToolBar") << Step([](World &w) {
        w.manager->setToolBar(
            w.custom, w.actions({ QStringLiteral("|"), QStringLiteral("C"), QStringLiteral("|") }));
    });
    QTest::newRow("deleteToolBar") << Step([](World &w) { w.manager->deleteToolBar(w.custom); });
    QTest::newRow("restoreState without it") << Step([](World &w) {
        // The twin has no custom toolbar, so its state does not name one and the restore deletes
        // the one in this world. That path frees the separators of a toolbar on its way out.
        World twin;
        twin.registerToolBars();
        QVERIFY(w.publicManager->restoreState(twin.publicManager->saveState(0), 0));
        QVERIFY(!w.custom);
    });
    QTest::newRow("resetAllToolBars")
        << Step([](World &w) { QMetaObject::invokeMethod(w.manager, "resetAllToolBars"); });
}

void tst_QtToolBarManager::madeSeparatorDestroyed()
{
    // A separator the manager made, deleted by the application: forgotten, never freed again.
    QFETCH(Step, rebuild);
    World &w = *world;
    w.populate();
    QtFullToolBarManagerPrivate *d = w.d();
    // Index 1 in [A | C]. This object was made by setToolBar() in populate(), so it is the manager
    // that would free it in the end.
    QAction *separator = d->toolBarContentsWithSeparators.value(w.custom).at(1);
    QVERIFY(separator && separator->isSeparator());
    delete separator;
    VERIFY_INVARIANTS(w);
    QCOMPARE(names(w.manager->toolBarsActions().value(w.custom)),
        QStringList({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("C") }));
    // A pointer to the dead separator left in any list would be deleted a second time in one of
    // these steps.
    rebuild(w);
    if (QTest::currentTestFailed())
        return;
    VERIFY_INVARIANTS(w);
}

void tst_QtToolBarManager::toolBarInTwoManagers()
{
    // One toolbar registered with two managers, the application's mistake: each manager deletes
    // the separators of its own rebuilds, and the other forgets the ones it loses that way.
    World &w = *world;
    w.registerToolBars();
    // On the stack, so it is gone before cleanup() checks and destroys the world whose toolbar it
    // shares.
    QtToolBarManager second;
    QtFullToolBarManager *other = QtToolBarManagerPrivate::get(&second)->manager;
    second.setMainWindow(w.mainWindow);
    // Has to come before addToolBar(), since the warning is given during that call. The
    // registration goes through all the same, as the next checks show.
    expectMisuseWarning(
        QStringLiteral("QtToolBarManager::addToolBar(): the toolbar '%1' is already "
                       "managed by another manager; each toolbar must have one "
                       "manager")
            .arg(w.toolBar1->objectName()));
    second.addToolBar(w.toolBar1, QStringLiteral("Main"));
    QtFullToolBarManagerPrivate *otherD = QtFullToolBarManagerPrivate::get(other);
    // Both managers adopted the same separator object, so each has it in its own list.
    QCOMPARE(otherD->toolBarContentsWithSeparators.value(w.toolBar1).at(1), w.separator1.data());

    // This rebuild deletes separator1. The second manager did not take part and learns of it
    // through the destruction: its list turns into [A null B], while its public list stays [A |
    // B].
    w.manager->setToolBar(w.toolBar1, { w.b, nullptr, w.a });
    QVERIFY(!w.separator1);
    VERIFY_INVARIANTS(w);
    QCOMPARE(otherD->toolBarContentsWithSeparators.value(w.toolBar1),
        QList<QAction *>({ w.a, nullptr, w.b }));
    QCOMPARE(names(other->toolBarsActions().value(w.toolBar1)),
        QStringList({ QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B") }));

    // The second manager's rebuild touches only what lives. The separator the first one made
    // is unknown to it and stays in the widget.
    QAction *made = w.d()->toolBarContentsWithSeparators.value(w.toolBar1).at(1);
    QVERIFY(made && made->isSeparator());
    // The second manager removes the actions it knows and adds [| A]. The separator of the first
    // is not in its lists, so it neither removes nor deletes it.
    other->setToolBar(w.toolBar1, { nullptr, w.a });
    QCOMPARE(names(other->toolBarsActions().value(w.toolBar1)),
        QStringList({ QStringLiteral("|"), QStringLiteral("A") }));
    QVERIFY(w.toolBar1->actions().contains(made));

    // Both go on working on living objects only.
    w.manager->setToolBar(w.toolBar1, { nullptr, w.b });
    QVERIFY(w.publicManager->restoreState(second.saveState(0), 0));
    second.removeToolBar(w.toolBar1);
    w.publicManager->removeToolBar(w.toolBar1);
    // The invariants are checked only now: while both managers edit one widget, its layout cannot
    // match the lists of each.
    VERIFY_INVARIANTS(w);
}

void tst_QtToolBarManager::invariantCheckerCatches_data()
{
    QTest::addColumn<Step>("corrupt");
    QTest::addColumn<QString>("pattern");

    // Each row breaks one rule in a sound, populated world, and the pattern names a piece of the
    // message the checker must give. The toolbars are toolBar1 [A | B], toolBar2 [C W] and custom
    // [A | C].
    QTest::newRow("action missing from its category list")
        << Step([](World &w) { w.d()->categoryToActions[QStringLiteral("Main")].removeAll(w.a); })
        << QStringLiteral("is in no category list");
    QTest::newRow("empty category left behind")
        << Step([](World &w) { w.d()->categoryToActions.insert(QStringLiteral("Ghost"), {}); })
        << QStringLiteral("category \"Ghost\" is empty");
    // The two maps must agree in both directions. Here the category list still has A under "Main",
    // while the reverse map claims "Other".
    QTest::newRow("action filed under a category not its own")
        << Step([](World &w) { w.d()->actionToCategory.insert(w.a, QStringLiteral("Other")); })
        << QStringLiteral("of category \"Other\" is filed under \"Main\"");
    QTest::newRow("action filed twice")
        << Step([](World &w) { w.d()->categoryToActions[QStringLiteral("Other")].append(w.a); })
        << QStringLiteral("is filed twice");
    QTest::newRow("categorised action not registered")
        << Step([](World &w) { w.d()->allActions.remove(w.solo); })
        << QStringLiteral("but is not registered");
    // Entered in all three registry structures, so that being a separator is what is wrong with it
    // and not a missing entry elsewhere.
    QTest::newRow("separator registered") << Step([](World &w) {
        w.d()->allActions.insert(w.separator1);
        w.d()->actionToCategory.insert(w.separator1, QStringLiteral("Main"));
        w.d()->categoryToActions[QStringLiteral("Main")].append(w.separator1);
    }) << QStringLiteral("^separator 0x[0-9a-f]+ is registered$");
    QTest::newRow("widget action missing from widgetActions")
        << Step([](World &w) { w.d()->widgetActions.remove(w.widget); })
        << QStringLiteral("of class QToolBarWidgetAction is missing");
    // The row before leaves out a widget action that belongs in the map, and this one adds an
    // action that does not. Together they tie the map to the class in both directions.
    QTest::newRow("ordinary action in widgetActions")
        << Step([](World &w) { w.d()->widgetActions.insert(w.a, nullptr); })
        << QStringLiteral("of class QAction stands in widgetActions");
    QTest::newRow("unregistered action in widgetActions")
        << Step([](World &w) { w.d()->widgetActions.insert(w.x, nullptr); })
        << QStringLiteral("widgetActions keeps unregistered action");
    // Both lists grow by the same entry, so they still match each other and the repeat itself has
    // to be found.
    QTest::newRow("content list repeats an action") << Step([](World &w) {
        w.d()->toolBarContents[w.toolBar1].append(w.a);
        w.d()->toolBarContentsWithSeparators[w.toolBar1].append(w.a);
    }) << QStringLiteral("lists action 0x[0-9a-f]+ twice");
    // X is added to the widget as well, so lists and widget agree and what remains is that X is
    // not registered.
    QTest::newRow("unregistered action in a content list") << Step([](World &w) {
        w.d()->toolBarContents[w.custom].append(w.x);
        w.d()->toolBarContentsWithSeparators[w.custom].append(w.x);
        w.custom->addAction(w.x);
    }) << QStringLiteral("lists unregistered action");
    // The two lists must have the same length, with a separator or null where the content has null
    // and the same action everywhere else.
    QTest::newRow("list with separators too short")
        << Step([](World &w) { w.d()->toolBarContentsWithSeparators[w.toolBar1].removeLast(); })
        << QStringLiteral("does not match content");
    QTest::newRow("plain action at a separator position")
        << Step([](World &w) { w.d()->toolBarContentsWithSeparators[w.toolBar1][1] = w.x; })
        << QStringLiteral("instead of a separator");
    // Null is allowed at a separator's place once the separator has died. Here it still lives and
    // is still watched, which tells the two cases apart.
    QTest::newRow("null for a separator that lives")
        << Step([](World &w) { w.d()->toolBarContentsWithSeparators[w.toolBar1][1] = nullptr; })
        << QStringLiteral("separator 0x[0-9a-f]+ is watched for toolbar 0x[0-9a-f]+, whose list");
    // Every separator in a list has to be watched, or its destruction would leave a dangling
    // pointer there.
    QTest::newRow("separator not watched")
        << Step([](World &w) { w.d()->separatorToToolBars.clear(); })
        << QStringLiteral("separator 0x[0-9a-f]+ at position 1 is not watched");
    QTest::newRow("other action at an action position")
        << Step([](World &w) { w.d()->toolBarContentsWithSeparators[w.toolBar1][0] = w.c; })
        << QStringLiteral("position 0 holds 0x[0-9a-f]+ instead of action");
    // actionToToolBars and the content lists say the same thing from two sides. This row and the
    // two after it cover a missing, a repeated and a surplus toolbar.
    QTest::newRow("actionToToolBars lacks a toolbar")
        << Step([](World &w) { w.d()->actionToToolBars[w.b].removeAll(w.toolBar1); })
        << QStringLiteral("actionToToolBars of action 0x[0-9a-f]+ lacks toolbar");
    QTest::newRow("actionToToolBars repeats a toolbar")
        << Step([](World &w) { w.d()->actionToToolBars[w.b].append(w.toolBar1); })
        << QStringLiteral("repeats toolbar");
    QTest::newRow("actionToToolBars names a toolbar without the action")
        << Step([](World &w) { w.d()->actionToToolBars[w.b].append(w.toolBar2); })
        << QStringLiteral("whose list lacks it");
    QTest::newRow("actionToToolBars keeps an unregistered action")
        << Step([](World &w) { w.d()->actionToToolBars.insert(w.x, {}); })
        << QStringLiteral("actionToToolBars keeps unregistered action");
    // A managed toolbar is either a default or a custom one. The rows from here on break that rule
    // in each direction: both kinds, listed twice, no content, and neither kind.
    QTest::newRow("toolbar both default and custom")
        << Step([](World &w) { w.d()->customToolBars.append(w.toolBar1); })
        << QStringLiteral("both a default and a custom toolbar");
    QTest::newRow("custom toolbar listed twice")
        << Step([](World &w) { w.d()->customToolBars.append(w.custom); })
        << QStringLiteral("custom toolbar 0x[0-9a-f]+ is listed twice");
    QTest::newRow("custom toolbar without a content list")
        << Step([](World &w) { w.d()->customToolBars.append(w.toolBar3); })
        << QStringLiteral("custom toolbar 0x[0-9a-f]+ has no content list");
    QTest::newRow("managed toolbar of neither kind")
        << Step([](World &w) { w.d()->customToolBars.removeAll(w.custom); })
        << QStringLiteral("neither default nor custom");
    QTest::newRow("content list without a list with separators")
        << Step([](World &w) { w.d()->toolBarContentsWithSeparators.remove(w.custom); })
        << QStringLiteral("has no list with separators");
    QTest::newRow("list with separators without a content list")
        << Step([](World &w) { w.d()->toolBarContentsWithSeparators.insert(w.toolBar3, {}); })
        << QStringLiteral("has a list with separators only");
    // Null is entered in both content maps, so that they still match each other and the null key
    // itself is reported.
    QTest::newRow("null toolbar managed") << Step([](World &w) {
        w.d()->toolBarContents.insert(nullptr, {});
        w.d()->toolBarContentsWithSeparators.insert(nullptr, {});
    }) << QStringLiteral("null toolbar is managed");
    QTest::newRow("default list holds an unregistered action")
        << Step([](World &w) { w.d()->defaultToolBars[w.toolBar1].append(w.x); })
        << QStringLiteral("default list of toolbar 0x[0-9a-f]+ holds unregistered action");
    QTest::newRow("default list repeats an action")
        << Step([](World &w) { w.d()->defaultToolBars[w.toolBar1].append(w.a); })
        << QStringLiteral("default list of toolbar 0x[0-9a-f]+ repeats action");
    QTest::newRow("default toolbar without a content list")
        << Step([](World &w) { w.d()->defaultToolBars.insert(w.toolBar3, {}); })
        << QStringLiteral("default toolbar 0x[0-9a-f]+ has no content list");
    // W stands on toolBar2. The recorded holder must be a toolbar whose list has the action, since
    // the next move takes it off just that one.
    QTest::newRow("holder recorded on a toolbar without the action")
        << Step([](World &w) { w.d()->widgetActions.insert(w.widget, w.toolBar1); })
        << QStringLiteral("is recorded on toolbar");
    QTest::newRow("null registered") << Step([](World &w) { w.d()->allActions.insert(nullptr); })
                                     << QStringLiteral("^null is registered$");
    QTest::newRow("broken back pointer")
        << Step([](World &w) { w.d()->q_ptr = nullptr; }) << QStringLiteral("q_ptr");
    // From here on the maps are left alone and the widget is changed, so these rows test the
    // comparison of a widget with its list.
    QTest::newRow("widget misses a managed action")
        << Step([](World &w) { w.toolBar1->removeAction(w.a); }) << QStringLiteral(" lack 0x");
    // Removing A and adding it again puts it at the end: the widget shows [| B A] while the list
    // says [A | B]. Nothing is missing, and only the order is wrong.
    QTest::newRow("widget shows the list out of order") << Step([](World &w) {
        w.toolBar1->removeAction(w.a);
        w.toolBar1->addAction(w.a);
    }) << QStringLiteral("in order");
    // X lands between the separator and B. The same action ahead of A is accepted, as the first
    // sound row shows.
    QTest::newRow("foreign action amid the list")
        << Step([](World &w) { w.toolBar1->insertAction(w.b, w.x); })
        << QStringLiteral("amid its list");

    // Sound states the checker must accept.
    QTest::newRow("sound: foreign action ahead of the list")
        << Step([](World &w) { w.toolBar1->insertAction(w.a, w.x); }) << QString();
    QTest::newRow("sound: released widget action left in its old widget")
        << Step([](World &w) { w.manager->setToolBar(w.custom, { w.widget }); }) << QString();
    // C leaves toolBar2, and its entry in actionToToolBars stays with an empty list. That is a
    // valid state as long as C is registered.
    QTest::newRow("sound: empty action list kept for an action")
        << Step([](World &w) { w.manager->setToolBar(w.toolBar2, { w.widget }); }) << QString();
    // The manager hears of the deletion and puts null in the separator's place, which the checker
    // has to tell apart from the row that writes null by hand.
    QTest::newRow("sound: separator destroyed behind the manager's back")
        << Step([](World &w) { delete w.d()->toolBarContentsWithSeparators[w.toolBar1][1]; })
        << QString();
}

void tst_QtToolBarManager::invariantCheckerCatches()
{
    QFETCH(Step, corrupt);
    QFETCH(QString, pattern);
    // A world of its own: the fixture's is checked in cleanup().
    World broken;
    broken.populate();
    // Makes sure the world is sound before the step, so that whatever is reported afterwards comes
    // from the step.
    QCOMPARE(toolBarManagerInvariantViolations(broken.manager), QStringList());

    corrupt(broken);
    const QStringList violations = toolBarManagerInvariantViolations(broken.manager);
    if (pattern.isEmpty()) {
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
    } else {
        const QRegularExpression expression(pattern);
        QVERIFY(expression.isValid());
        // One damaged entry may break several rules and give several messages. It is enough that
        // the expected one is among them, and on failure the messages found are printed.
        QVERIFY2(!violations.filter(expression).isEmpty(),
            qPrintable(violations.join(QLatin1Char('\n'))));
    }
}

// Qt makes every toolbar that a widget action from QToolBar::addWidget stands on its parent: the
// application's action and its widget outlive a custom toolbar it stood on.
void tst_QtToolBarManager::addedWidgetOutlivesCustomToolBar_data()
{
    // The number chooses one of three ways in which the custom toolbar goes. Each must first get
    // the widget action out of it.
    QTest::addColumn<int>("how");
    QTest::newRow("restore without the custom toolbar") << 0;
    QTest::newRow("resetToDefaults") << 1;
    QTest::newRow("the custom toolbar deleted") << 2;
}

void tst_QtToolBarManager::addedWidgetOutlivesCustomToolBar()
{
    QFETCH(int, how);
    QMainWindow window;
    // Declared after the window and thus destroyed before it, the same order in which the world
    // takes its objects down.
    QtToolBarManager manager;
    manager.setMainWindow(&window);
    auto *toolBar = window.addToolBar(QStringLiteral("Search"));
    toolBar->setObjectName(QStringLiteral("search"));
    // QPointers, because the test is about whether the widget and its action are still alive at
    // the end.
    QPointer<QWidget> field = new QWidget;
    QPointer<QAction> widgetAction = toolBar->addWidget(field);
    widgetAction->setObjectName(QStringLiteral("field"));
    manager.addToolBar(toolBar, QStringLiteral("Find"));
    // Saved before the custom toolbar exists, so restoring it has to delete that toolbar.
    const QByteArray defaults = manager.saveState();

    QtFullToolBarManager *full = QtToolBarManagerPrivate::get(&manager)->manager;
    QToolBar *custom = full->createToolBar(QStringLiteral("Mine"));
    full->setToolBar(custom, { widgetAction.data() });
    // States the danger: a parent deletes its children, so the action would die with the custom
    // toolbar, and with it the widget of the application.
    QCOMPARE(widgetAction->parent(), custom);
    if (how == 0)
        QVERIFY(manager.restoreState(defaults));
    else if (how == 1)
        manager.resetToDefaults();
    else
        full->deleteToolBar(custom);
    // In all three cases the custom toolbar is gone and the registered one is left.
    QCOMPARE(manager.toolBars(), QList<QToolBar *> { toolBar });
    QVERIFY(widgetAction);
    QVERIFY(field);
    // Still one that a toolbar can show.
    full->setToolBar(toolBar, { widgetAction.data() });
    QCOMPARE(toolBar->widgetForAction(widgetAction), field.data());
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_QtToolBarManager)
#include "tst_toolbarmanager.moc"
