// The application's code running from inside the manager's own calls: a slot on a toolbar's
// title or on the destruction of a separator or a toolbar, an event filter that sees actions come
// and go. From there it restores a state, deletes a toolbar or an action, or unregisters an
// action. Whatever it does, the manager touches no freed object (AddressSanitizer stops the test
// at once), and its records and the toolbars stay sound. The same holds for the manager's
// listeners (a shown dialog, the auto-save), which may come and go while the manager tells them.

#include "invariants.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

// Where the application's code hooks in.
enum class Hook {
    TitleChanged, // windowTitleChanged of a custom toolbar
    ActionAdded, // an event filter on every toolbar that keeps a redone addition from the toolbar
    ActionAddedPassedOn, // the same filter, passing every addition on to the toolbar
    ActionRemoved,
    SeparatorDestroyed, // destroyed() of a separator a toolbar shows
    ToolBarDestroyed, // destroyed() of a custom toolbar
};

// What it does there, once.
enum class Deed {
    RestoreEmpty, // a state without custom toolbars: deletes every one
    RestoreSame, // the state the outer call restores, if any; else the saved one
    DeleteThisToolBar, // the toolbar the hook is about
    DeleteOtherToolBar, // another custom toolbar
    UnregisterAction, // the action the hook is about, or one on several toolbars
    DeleteAction,
};

// A main window with File [a | b], Edit [c d | e] and the custom toolbars One [a | c],
// Two [b d] and Three [| e]; `changed` is a state with other lists, One retitled, Two and Three
// gone and a new toolbar, and `initial` the state the world starts in.
struct World
{
    World()
    {
        mainWindow.reset(new QMainWindow);
        publicManager.reset(new QtToolBarManager);
        manager = QtToolBarManagerPrivate::get(publicManager.get())->manager;
        manager->setMainWindow(mainWindow.get());
        for (const char *name : { "a", "b", "c", "d", "e" }) {
            auto *action = new QAction(QString::fromLatin1(name).toUpper(), mainWindow.get());
            action->setObjectName(QString::fromLatin1(name));
            actions.append(action);
        }
        fileBar = new QToolBar(QStringLiteral("File"), mainWindow.get());
        fileBar->setObjectName(QStringLiteral("file"));
        fileBar->addAction(act(0));
        fileBar->addSeparator();
        fileBar->addAction(act(1));
        editBar = new QToolBar(QStringLiteral("Edit"), mainWindow.get());
        editBar->setObjectName(QStringLiteral("edit"));
        editBar->addAction(act(2));
        editBar->addAction(act(3));
        editBar->addSeparator();
        editBar->addAction(act(4));
        for (QToolBar *toolBar : { fileBar.data(), editBar.data() }) {
            mainWindow->addToolBar(toolBar);
            manager->addDefaultToolBar(toolBar, QStringLiteral("Main"));
        }
        QToolBar *one = manager->createToolBar(QStringLiteral("One"));
        manager->setToolBar(one, { act(0), nullptr, act(2) });
        QToolBar *two = manager->createToolBar(QStringLiteral("Two"));
        manager->setToolBar(two, { act(1), act(3) });
        QToolBar *three = manager->createToolBar(QStringLiteral("Three"));
        manager->setToolBar(three, { nullptr, act(4) });
        initial = manager->saveState(0);

        manager->setToolBar(fileBar, { act(1), nullptr, act(0) });
        manager->setToolBar(editBar, { act(4), nullptr, act(2) });
        one->setWindowTitle(QStringLiteral("One again"));
        manager->setToolBar(one, { act(2), nullptr, act(0) });
        manager->deleteToolBar(two);
        manager->deleteToolBar(three);
        QToolBar *fresh = manager->createToolBar(QStringLiteral("New"));
        manager->setToolBar(fresh, { act(0), nullptr, act(1) });
        changed = manager->saveState(0);
        manager->restoreState(initial, 0);
    }

    ~World()
    {
        publicManager.reset();
        mainWindow.reset();
    }

    QAction *act(int i) const { return actions.at(i).data(); }
    QList<QToolBar *> custom() const
    {
        return QtFullToolBarManagerPrivate::get(manager)->customToolBars;
    }

    std::unique_ptr<QMainWindow> mainWindow;
    std::unique_ptr<QtToolBarManager> publicManager;
    QtFullToolBarManager *manager = nullptr;
    QList<QPointer<QAction>> actions;
    QPointer<QToolBar> fileBar;
    QPointer<QToolBar> editBar;
    QByteArray initial;
    QByteArray changed;
};

// A manager without toolbars saves these bytes; restoring them deletes every custom toolbar.
const QByteArray EmptyState = QByteArray::fromHex("000000ff00000000fe00000000fd00000000");

// The application's code: hooked in where asked, it does its deed the first time it runs.
class Intruder : public QObject
{
    Q_OBJECT

public:
    Intruder(World &world, Hook where, Deed what, const QByteArray &outer)
        : w(world)
        , hook(where)
        , deed(what)
        , outerState(outer)
    {
    }

    void hookIn()
    {
        switch (hook) {
        case Hook::TitleChanged:
            for (QToolBar *toolBar : w.custom()) {
                QPointer<QToolBar> guard(toolBar);
                connect(toolBar, &QWidget::windowTitleChanged, this,
                    [this, guard]() { act(guard.data(), nullptr); });
            }
            break;
        case Hook::ActionAdded:
        case Hook::ActionAddedPassedOn:
        case Hook::ActionRemoved:
            QCoreApplication::instance()->installEventFilter(this);
            break;
        case Hook::SeparatorDestroyed: {
            const QList<QToolBar *> toolBars = w.manager->toolBarsActions().keys();
            for (QToolBar *toolBar : toolBars) {
                // A separator also dies with its toolbar, which is then no QToolBar any more.
                QPointer<QObject> guard(toolBar);
                const QList<QAction *> shown = toolBar->actions();
                for (QAction *action : shown) {
                    if (action->isSeparator())
                        connect(action, &QObject::destroyed, this, [this, guard]() {
                            act(qobject_cast<QToolBar *>(guard.data()), nullptr);
                        });
                }
            }
            break;
        }
        case Hook::ToolBarDestroyed:
            for (QToolBar *toolBar : w.custom()) {
                // The dying toolbar is the one the deed must leave alone: it is being deleted.
                connect(toolBar, &QObject::destroyed, this, [this]() { act(nullptr, nullptr); });
            }
            break;
        }
    }

    bool fired = false;
    bool toolBarDiedInDelivery = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ActionAdded && event->type() != QEvent::ActionRemoved)
            return QObject::eventFilter(watched, event);
        auto *toolBar = qobject_cast<QToolBar *>(watched);
        QAction *action = static_cast<QActionEvent *>(event)->action();
        if (!toolBar)
            return QObject::eventFilter(watched, event);
        ++actionEvents;
        const QEvent::Type wanted
            = hook == Hook::ActionRemoved ? QEvent::ActionRemoved : QEvent::ActionAdded;
        if (event->type() != wanted || fired)
            return QObject::eventFilter(watched, event);

        QPointer<QToolBar> toolBarAlive(toolBar);
        const int before = actionEvents;
        eventAction = action;
        act(toolBar, action->isSeparator() ? nullptr : action);
        eventAction = nullptr;
        // Qt delivers the event to the toolbar after the filters. A toolbar the filter deleted
        // itself must not get it; one the manager was asked to delete must still be there.
        // Keeping an addition that code inside the filter has undone or redone from the toolbar
        // is a filter's own choice: the manager's calls are safe without it.
        if (!toolBarAlive) {
            if (hook == Hook::ActionAddedPassedOn && deed != Deed::DeleteThisToolBar)
                toolBarDiedInDelivery = true;
            return true;
        }
        if (hook == Hook::ActionAdded && actionEvents != before)
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    void act(QToolBar *toolBar, QAction *action)
    {
        if (fired)
            return;
        fired = true;
        const QList<QToolBar *> custom = w.custom();
        switch (deed) {
        case Deed::RestoreEmpty:
            w.publicManager->restoreState(EmptyState, 0);
            break;
        case Deed::RestoreSame:
            w.publicManager->restoreState(outerState.isEmpty() ? w.initial : outerState, 0);
            break;
        case Deed::DeleteThisToolBar:
            delete (toolBar ? toolBar : (custom.isEmpty() ? nullptr : custom.first()));
            break;
        case Deed::DeleteOtherToolBar:
            for (int i = custom.size() - 1; i >= 0; --i) {
                if (custom.at(i) != toolBar) {
                    delete custom.at(i);
                    break;
                }
            }
            break;
        case Deed::UnregisterAction:
            w.publicManager->removeAction(action ? action : w.act(2));
            break;
        case Deed::DeleteAction:
            // Not the action of the event being filtered: no toolbar can take that one off its
            // layout once it is freed, with or without the manager.
            delete (eventAction != w.act(2) ? w.act(2) : w.act(3));
            break;
        }
    }

    World &w;
    QAction *eventAction = nullptr;
    int actionEvents = 0;
    Hook hook;
    Deed deed;
    QByteArray outerState;
};

using Operation = std::function<void(World &)>;

// An event filter as applications write them: on a toolbar's first ActionAdded it restores a
// state, then lets the toolbar have the event.
class RestoreOnAddition : public QObject
{
    Q_OBJECT

public:
    RestoreOnAddition(QtToolBarManager *toolBarManager, const QByteArray &wanted)
        : manager(toolBarManager)
        , state(wanted)
    {
    }

    bool fired = false;
    bool restored = false;
    QPointer<QAction> addedAction;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ActionAdded && !fired) {
            fired = true;
            addedAction = static_cast<QActionEvent *>(event)->action();
            restored = manager->restoreState(state, 0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QtToolBarManager *manager;
    QByteArray state;
};

// An action the deed unregistered or deleted is missing from the states restored afterwards:
// the library's warnings say so, which is expected here. Anything else goes on to QtTest.
QtMessageHandler previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QtToolBarManager::")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// A toolbar lays out one item per action it holds: an item beyond them is a button left for an
// action that was taken off again before the toolbar heard of its addition, which the toolbar
// reads when it dies. Fewer items are what a filter gets that keeps additions from the toolbar.
QString layoutViolation(QMainWindow *mainWindow, bool additionsKept)
{
    const QList<QToolBar *> toolBars = mainWindow->findChildren<QToolBar *>();
    for (QToolBar *toolBar : toolBars) {
        const int items = toolBar->layout()->count();
        const qsizetype actions = toolBar->actions().size();
        if (additionsKept ? items > actions : items != actions)
            return QStringLiteral("toolbar \"%1\" lays out %2 items for %3 actions")
                .arg(toolBar->objectName())
                .arg(items)
                .arg(actions);
    }
    return QString();
}

// What the manager tells its listeners.
enum class Told {
    Applied, // a dialog applied
    ActionDestroyed,
};

// What the second of three listeners does the first time it is told.
enum class ListenerDeed {
    LeavesItself,
    RemovesTheNext,
    DeletesTheNext,
    DeletesThePrevious,
    DeletesItself,
    RegistersAnother,
    RemovesAndRegistersTheNextAgain,
    TellsAgainThenRemovesTheNext,
    DeletesTheManager,
};

// A listener that counts what it hears and does its deed, if any, once.
class Probe : public QtFullToolBarManagerListener
{
public:
    explicit Probe(QtFullToolBarManager *fullManager)
        : manager(fullManager)
    {
        join();
    }
    ~Probe() override { leave(); }

    void join() { QtFullToolBarManagerPrivate::get(manager)->addListener(this); }
    void leave()
    {
        if (manager)
            QtFullToolBarManagerPrivate::get(manager)->removeListener(this);
    }

    void actionDestroyed(QAction *) override { hear(); }
    void configurationApplied() override { hear(); }

    int heard = 0;
    std::function<void()> deed;

private:
    void hear()
    {
        ++heard;
        if (!deed)
            return;
        // The deed may delete this listener.
        const std::function<void()> once = std::move(deed);
        deed = nullptr;
        once();
    }

    QPointer<QtFullToolBarManager> manager;
};

// A plain state of default and custom records, names as they stand ("|" for a separator).
using StateRecords = QList<QPair<QString, QStringList>>;
QByteArray plainState(const StateRecords &defaults, const StateRecords &customs)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    const auto entries = [&stream](const QStringList &names) {
        stream << qint32(names.size());
        for (const QString &name : names)
            stream << (name == QLatin1String("|") ? QString() : name);
    };
    stream << qint32(0xff) << qint32(0) << quint8(0xfe) << qint32(defaults.size());
    for (const auto &record : defaults) {
        stream << record.first;
        entries(record.second);
    }
    stream << quint8(0xfd) << qint32(customs.size());
    for (const auto &record : customs) {
        stream << record.first << record.first.toUpper();
        entries(record.second);
    }
    return bytes;
}

// Restores a state, nested in the restore before, on each of the additions it is told of in turn
// ("action on toolbar"), and passes every event on. Watches the custom toolbars the nested
// restores create as soon as they are made.
class NestedRestores : public QObject
{
    Q_OBJECT

public:
    struct Step
    {
        QString action;
        QString toolBar;
        QByteArray state;
    };

    NestedRestores(QtToolBarManager *toolBarManager, QMainWindow *window, QList<Step> nested)
        : manager(toolBarManager)
        , steps(std::move(nested))
    {
        window->installEventFilter(this);
        const QList<QToolBar *> toolBars = manager->toolBars();
        for (QToolBar *toolBar : toolBars)
            toolBar->installEventFilter(this);
    }

    int done = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            if (auto *toolBar
                = qobject_cast<QToolBar *>(static_cast<QChildEvent *>(event)->child()))
                toolBar->installEventFilter(this);
        } else if (event->type() == QEvent::ActionAdded && done < steps.size()) {
            const Step &step = steps.at(done);
            if (static_cast<QActionEvent *>(event)->action()->objectName() == step.action
                && watched->objectName() == step.toolBar) {
                ++done;
                manager->restoreState(step.state, 0);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QtToolBarManager *manager;
    QList<Step> steps;
};

} // namespace

#define VERIFY_LAYOUTS(mainWindow, additionsKept)                                                  \
    do {                                                                                           \
        const QString violation = layoutViolation(mainWindow, additionsKept);                      \
        QVERIFY2(violation.isEmpty(), qPrintable(violation));                                      \
    } while (false)

#define VERIFY_MANAGER(manager)                                                                    \
    do {                                                                                           \
        const QStringList violations = toolBarManagerInvariantViolations(manager);                 \
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));            \
    } while (false)

Q_DECLARE_METATYPE(Hook)
Q_DECLARE_METATYPE(Deed)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Told)
Q_DECLARE_METATYPE(ListenerDeed)

class tst_Reentrance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fromInside_data();
    void fromInside();
    void restoreOnAddition_data();
    void restoreOnAddition();
    void listenersComeAndGo_data();
    void listenersComeAndGo();
    void widgetActionMovedFromInsideItsAddition_data();
    void widgetActionMovedFromInsideItsAddition();
};

void tst_Reentrance::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    previousHandler = qInstallMessageHandler(messageHandler);
}

void tst_Reentrance::cleanup()
{
    qInstallMessageHandler(previousHandler);
}

void tst_Reentrance::fromInside_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("restores");
    QTest::addColumn<Hook>("hook");
    QTest::addColumn<Deed>("deed");

    // Each operation with the hooks its calls reach.
    struct Case
    {
        const char *name;
        Operation operation;
        bool restores;
        QList<Hook> hooks;
    };
    const Hook added = Hook::ActionAdded;
    const Hook passedOn = Hook::ActionAddedPassedOn;
    const Hook removed = Hook::ActionRemoved;
    const Hook separator = Hook::SeparatorDestroyed;
    const Hook title = Hook::TitleChanged;
    const Hook toolBarGone = Hook::ToolBarDestroyed;
    const QList<Case> cases = {
        { "restoreState", [](World &w) { QVERIFY(w.publicManager->restoreState(w.changed, 0)); },
            true, { title, added, passedOn, removed, separator, toolBarGone } },
        { "setToolBar",
            [](World &w) {
                w.manager->setToolBar(
                    w.fileBar, { w.act(4), nullptr, w.act(0), w.act(1), nullptr });
            },
            false, { added, passedOn, removed, separator } },
        { "setToolBars",
            [](World &w) {
                QMap<QToolBar *, QList<QAction *>> lists;
                for (QToolBar *toolBar : w.manager->toolBarsActions().keys())
                    lists.insert(toolBar, { nullptr, w.act(3), nullptr });
                w.manager->setToolBars(lists);
            },
            false, { added, passedOn, removed, separator } },
        { "resetAllToolBars",
            [](World &w) {
                w.manager->setToolBar(w.fileBar, { w.act(1) });
                QMetaObject::invokeMethod(w.manager, "resetAllToolBars");
            },
            false, { added, passedOn, removed, separator, toolBarGone } },
        { "removeToolBar", [](World &w) { w.publicManager->removeToolBar(w.editBar); }, false,
            { added, passedOn, removed, separator } },
        { "removeAction", [](World &w) { w.publicManager->removeAction(w.act(0)); }, false,
            { removed } },
        { "deleteToolBar", [](World &w) { w.manager->deleteToolBar(w.custom().first()); }, false,
            { removed, separator, toolBarGone } },
        { "createToolBar",
            [](World &w) {
                QToolBar *toolBar = w.manager->createToolBar(QStringLiteral("Made"));
                w.manager->setToolBar(toolBar, { nullptr, w.act(1) });
            },
            false, { added, passedOn } },
    };
    const QMap<Hook, const char *> hookNames = {
        { title, "title changed" },
        { added, "action added" },
        { passedOn, "action added passed on" },
        { removed, "action removed" },
        { separator, "separator destroyed" },
        { toolBarGone, "toolbar destroyed" },
    };
    const QList<QPair<const char *, Deed>> deeds = {
        { "restores a state without custom toolbars", Deed::RestoreEmpty },
        { "restores the same state", Deed::RestoreSame },
        { "deletes that toolbar", Deed::DeleteThisToolBar },
        { "deletes another toolbar", Deed::DeleteOtherToolBar },
        { "unregisters an action", Deed::UnregisterAction },
        { "deletes an action", Deed::DeleteAction },
    };
    for (const Case &each : cases) {
        for (Hook hook : each.hooks) {
            for (const auto &deed : deeds) {
                QTest::addRow("%s, on %s, %s", each.name, hookNames.value(hook), deed.first)
                    << each.operation << each.restores << hook << deed.second;
            }
        }
    }
}

void tst_Reentrance::fromInside()
{
    QFETCH(Operation, operation);
    QFETCH(bool, restores);
    QFETCH(Hook, hook);
    QFETCH(Deed, deed);
    World w;
    VERIFY_MANAGER(w.manager);
    VERIFY_LAYOUTS(w.mainWindow.get(), false);

    Intruder intruder(w, hook, deed, restores ? w.changed : QByteArray());
    intruder.hookIn();
    operation(w);
    QCoreApplication::instance()->removeEventFilter(&intruder);
    intruder.disconnect();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(intruder.fired);
    QVERIFY2(!intruder.toolBarDiedInDelivery,
        "the manager deleted a toolbar while it was told of an addition");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VERIFY_MANAGER(w.manager);
    VERIFY_LAYOUTS(w.mainWindow.get(), hook == Hook::ActionAdded);

    // The manager goes on working with what is left.
    const QByteArray state = w.publicManager->saveState(0);
    QVERIFY(w.publicManager->restoreState(state, 0));
    QCOMPARE(w.publicManager->saveState(0), state);
    QVERIFY(w.publicManager->restoreState(w.changed, 0));
    QVERIFY(w.publicManager->restoreState(w.initial, 0));
    VERIFY_MANAGER(w.manager);
}

void tst_Reentrance::restoreOnAddition_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("restoresChanged");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("keepsAddedAction");

    // The filter watches File, which holds [e] when the operation starts, [a | b] in the initial
    // state and [b | a] in the changed one. The operations that touch File alone end in exactly
    // the state restored from inside.
    QTest::newRow("setToolBar puts a new action first, the restore takes it off") << Operation(
        [](World &w) {
            w.manager->setToolBar(w.fileBar, { w.act(3), nullptr, w.act(0), w.act(1) });
        }) << false << true << false;
    QTest::newRow("setToolBar moves an action, the restore keeps it elsewhere") << Operation(
        [](World &w) {
            w.manager->setToolBar(w.fileBar, { w.act(1), w.act(0) });
        }) << false << true << true;
    QTest::newRow("setToolBar adds an action at the end, the restore takes the list back")
        << Operation([](World &w) {
               w.manager->setToolBar(w.fileBar, { w.act(0), nullptr, w.act(1), w.act(4) });
           })
        << false << true << true;
    QTest::newRow("setToolBar, the restore changes every toolbar") << Operation([](World &w) {
        w.manager->setToolBar(w.fileBar, { w.act(3), nullptr, w.act(0), w.act(1) });
    }) << true << true << false;
    QTest::newRow("resetToolBar, the restore of another state") << Operation([](World &w) {
        QMetaObject::invokeMethod(w.manager, "resetToolBar", Q_ARG(QToolBar *, w.fileBar.data()));
    }) << true << true << true;
    QTest::newRow("restoreState goes on with the other toolbars")
        << Operation([](World &w) { QVERIFY(w.publicManager->restoreState(w.initial, 0)); }) << true
        << false << true;
}

void tst_Reentrance::restoreOnAddition()
{
    QFETCH(Operation, operation);
    QFETCH(bool, restoresChanged);
    QFETCH(bool, exact);
    QFETCH(bool, keepsAddedAction);
    std::unique_ptr<World> w(new World);
    w->manager->setToolBar(w->fileBar, { w->act(4) });
    const QByteArray wanted = restoresChanged ? w->changed : w->initial;

    RestoreOnAddition filter(w->publicManager.get(), wanted);
    w->fileBar->installEventFilter(&filter);
    operation(*w);
    w->fileBar->removeEventFilter(&filter);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(filter.fired);
    QVERIFY(filter.restored);

    // What the restore from inside asked for, on the widgets as well as in the records.
    // Restoring that state once more then changes nothing (its bytes may list the custom toolbars
    // in another order than the state's, which follows their addresses).
    if (exact) {
        const QByteArray reached = w->publicManager->saveState(0);
        QVERIFY(w->publicManager->restoreState(wanted, 0));
        QCOMPARE(w->publicManager->saveState(0), reached);
    }
    VERIFY_MANAGER(w->manager);
    VERIFY_LAYOUTS(w->mainWindow.get(), false);
    const auto *d = QtFullToolBarManagerPrivate::get(w->manager);
    for (auto it = d->toolBarContentsWithSeparators.cbegin();
         it != d->toolBarContentsWithSeparators.cend(); ++it)
        QCOMPARE(it.key()->actions(), it.value());
    QVERIFY(filter.addedAction);
    QCOMPARE(w->fileBar->actions().contains(filter.addedAction.data()), keepsAddedAction);

    // A button left behind for an action the toolbar no longer holds is read here.
    w.reset();
}

void tst_Reentrance::listenersComeAndGo_data()
{
    QTest::addColumn<Told>("told");
    QTest::addColumn<ListenerDeed>("deed");
    // What each of the three listeners and the one registered by the deed has heard after the
    // first message, and after a second one; -1 for one that does not exist.
    QTest::addColumn<QList<int>>("afterFirst");
    QTest::addColumn<QList<int>>("afterSecond");

    struct Row
    {
        const char *name;
        ListenerDeed deed;
        QList<int> first;
        QList<int> second;
    };
    const QList<Row> rows = {
        { "leaves itself", ListenerDeed::LeavesItself, { 1, 1, 1, -1 }, { 2, 1, 2, -1 } },
        { "removes a later one", ListenerDeed::RemovesTheNext, { 1, 1, 0, -1 }, { 2, 2, 0, -1 } },
        { "deletes a later one", ListenerDeed::DeletesTheNext, { 1, 1, -1, -1 }, { 2, 2, -1, -1 } },
        { "deletes an earlier one", ListenerDeed::DeletesThePrevious, { -1, 1, 1, -1 },
            { -1, 2, 2, -1 } },
        { "deletes itself", ListenerDeed::DeletesItself, { 1, -1, 1, -1 }, { 2, -1, 2, -1 } },
        { "registers a new one", ListenerDeed::RegistersAnother, { 1, 1, 1, 0 }, { 2, 2, 2, 1 } },
        { "removes a later one and registers it again",
            ListenerDeed::RemovesAndRegistersTheNextAgain, { 1, 1, 0, -1 }, { 2, 2, 1, -1 } },
        { "tells again, then removes a later one", ListenerDeed::TellsAgainThenRemovesTheNext,
            { 2, 2, 1, -1 }, { 3, 3, 1, -1 } },
        { "deletes the manager", ListenerDeed::DeletesTheManager, { 1, 1, 0, -1 }, {} },
    };
    for (const Row &row : rows) {
        QTest::addRow("%s, when a dialog applied", row.name)
            << Told::Applied << row.deed << row.first << row.second;
        QTest::addRow("%s, when an action is destroyed", row.name)
            << Told::ActionDestroyed << row.deed << row.first << row.second;
    }
}

void tst_Reentrance::listenersComeAndGo()
{
    QFETCH(Told, told);
    QFETCH(ListenerDeed, deed);
    QFETCH(QList<int>, afterFirst);
    QFETCH(QList<int>, afterSecond);
    World w;
    int destroyed = 0;
    const std::function<void()> tell = [&]() {
        if (told == Told::Applied)
            QtFullToolBarManagerPrivate::get(w.manager)->configurationApplied();
        else
            delete w.act(destroyed++);
    };

    std::unique_ptr<Probe> probes[4];
    for (int i = 0; i < 3; ++i)
        probes[i] = std::make_unique<Probe>(w.manager);
    Probe *second = probes[1].get();
    switch (deed) {
    case ListenerDeed::LeavesItself:
        second->deed = [second]() { second->leave(); };
        break;
    case ListenerDeed::RemovesTheNext:
        second->deed = [&probes]() { probes[2]->leave(); };
        break;
    case ListenerDeed::DeletesTheNext:
        second->deed = [&probes]() { probes[2].reset(); };
        break;
    case ListenerDeed::DeletesThePrevious:
        second->deed = [&probes]() { probes[0].reset(); };
        break;
    case ListenerDeed::DeletesItself:
        second->deed = [&probes]() { probes[1].reset(); };
        break;
    case ListenerDeed::RegistersAnother:
        second->deed = [&probes, &w]() { probes[3] = std::make_unique<Probe>(w.manager); };
        break;
    case ListenerDeed::RemovesAndRegistersTheNextAgain:
        second->deed = [&probes]() {
            probes[2]->leave();
            probes[2]->join();
        };
        break;
    case ListenerDeed::TellsAgainThenRemovesTheNext:
        second->deed = [&probes, &tell]() {
            tell();
            probes[2]->leave();
        };
        break;
    case ListenerDeed::DeletesTheManager:
        second->deed = [&w]() { w.publicManager.reset(); };
        break;
    }

    const auto heard = [&probes]() {
        QList<int> counts;
        for (const std::unique_ptr<Probe> &probe : probes)
            counts.append(probe ? probe->heard : -1);
        return counts;
    };
    const auto verifyListeners = [&w]() {
        // Between messages the list holds every listener once, and nothing else.
        const QList<QtFullToolBarManagerListener *> listeners
            = QtFullToolBarManagerPrivate::get(w.manager)->listeners;
        QVERIFY(!listeners.contains(nullptr));
        QCOMPARE(QSet<QtFullToolBarManagerListener *>(listeners.cbegin(), listeners.cend()).size(),
            listeners.size());
    };

    tell();
    QCOMPARE(heard(), afterFirst);
    if (afterSecond.isEmpty()) {
        QVERIFY(!w.publicManager);
        return;
    }
    verifyListeners();
    if (QTest::currentTestFailed())
        return;
    tell();
    QCOMPARE(heard(), afterSecond);
    verifyListeners();
    VERIFY_MANAGER(w.manager);
}

// A widget action made by QToolBar::addWidget moves between toolbars in restores nested in the
// additions of one another, one of them deleting a custom toolbar that it is being added to: the
// widget action reaches each toolbar once the one before has its widget, and it outlives every
// custom toolbar it stood on (Qt makes each such toolbar its parent).
void tst_Reentrance::widgetActionMovedFromInsideItsAddition_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("two restores from inside") << 2;
    QTest::newRow("three restores from inside, the last deleting the custom toolbar") << 3;
}

void tst_Reentrance::widgetActionMovedFromInsideItsAddition()
{
    QFETCH(int, depth);
    QMainWindow window;
    QtToolBarManager manager;
    manager.setMainWindow(&window);
    QList<QAction *> actions;
    for (int i = 0; i < 8; ++i) {
        auto *action = new QAction(QStringLiteral("A%1").arg(i), &window);
        action->setObjectName(QStringLiteral("a%1").arg(i));
        actions.append(action);
    }
    auto *first = window.addToolBar(QStringLiteral("T0"));
    first->setObjectName(QStringLiteral("tb0"));
    first->addAction(actions.at(0));
    first->addSeparator();
    first->addAction(actions.at(1));
    auto *second = window.addToolBar(QStringLiteral("T1"));
    second->setObjectName(QStringLiteral("tb1"));
    second->addAction(actions.at(2));
    QPointer<QWidget> field = new QLineEdit;
    QPointer<QAction> widgetAction = second->addWidget(field);
    widgetAction->setObjectName(QStringLiteral("w"));
    manager.addToolBar(first, QStringLiteral("F"));
    manager.addToolBar(second, QStringLiteral("G"));
    for (int i = 3; i < 8; ++i)
        manager.addAction(actions.at(i), QStringLiteral("X"));
    const QStringList custom = { QStringLiteral("w"), QStringLiteral("|") };
    QVERIFY(manager.restoreState(
        plainState({ { QStringLiteral("tb0"),
                         { QStringLiteral("a0"), QStringLiteral("|"), QStringLiteral("a1") } },
                       { QStringLiteral("tb1"), { QStringLiteral("a2") } } },
            { { QStringLiteral("c1"),
                { QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3") } } })));

    QList<NestedRestores::Step> steps = {
        { QStringLiteral("a0"), QStringLiteral("tb1"),
            plainState({ { QStringLiteral("tb0"), { QStringLiteral("w"), QStringLiteral("a0") } } },
                { { QStringLiteral("c1"), custom } }) },
        { QStringLiteral("w"), QStringLiteral("tb0"),
            plainState({ { QStringLiteral("tb0"),
                           { QStringLiteral("a5"), QStringLiteral("a0"), QStringLiteral("a3") } } },
                { { QStringLiteral("c1"), custom } }) },
        { QStringLiteral("w"), QStringLiteral("c1"),
            plainState(
                { { QStringLiteral("tb0"), { QStringLiteral("a7"), QStringLiteral("a6") } },
                    { QStringLiteral("tb1"), { QStringLiteral("|"), QStringLiteral("|") } } },
                { { QStringLiteral("c2"), { QStringLiteral("a0") } } }) },
    };
    steps = steps.mid(0, depth);
    NestedRestores filter(&manager, &window, steps);
    QVERIFY(
        manager.restoreState(plainState({ { QStringLiteral("tb0"), {} },
                                            { QStringLiteral("tb1"),
                                                { QStringLiteral("a0"), QStringLiteral("a1"),
                                                    QStringLiteral("a2"), QStringLiteral("|") } } },
            {})));
    QCOMPARE(filter.done, depth);
    QCoreApplication::processEvents();

    // The application's widget action and its widget are alive, and every toolbar shows what the
    // manager holds, one layout item per action.
    QVERIFY(widgetAction);
    QVERIFY(field);
    QtFullToolBarManager *full = QtToolBarManagerPrivate::get(&manager)->manager;
    VERIFY_MANAGER(full);
    VERIFY_LAYOUTS(&window, false);
    const auto *d = QtFullToolBarManagerPrivate::get(full);
    for (auto it = d->toolBarContentsWithSeparators.cbegin();
         it != d->toolBarContentsWithSeparators.cend(); ++it)
        QCOMPARE(it.key()->actions(), it.value());
}

QTEST_MAIN(tst_Reentrance)
#include "tst_reentrance.moc"
