// Randomized model-based test of the toolbar manager: seeded sequences of every operation, with
// arguments that include the awkward ones, checked after every step against a plain reference
// model of the registry and the toolbar lists, against the invariants of the registry and against
// the toolbar widgets. A failing seed is shrunk to the shortest sequence that still fails.

#include "invariants.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

#include <cstring>
#include <memory>

// A subclass carries a class name of its own, so the manager must not take it for a widget action.
class FancyWidgetAction : public QToolBarWidgetAction
{
    Q_OBJECT

public:
    using QToolBarWidgetAction::QToolBarWidgetAction;
};

namespace {

using ActionList = QList<QAction *>;
using ToolBarMap = QMap<QToolBar *, ActionList>;

// Walks both maps in step, which works because QMap iterates in ascending key order: equal maps
// deliver the same key at the same position.
template<typename K, typename V> bool sameMap(const QMap<K, V> &a, const QMap<K, V> &b)
{
    // Besides being a quick answer, this keeps the second iterator in the loop below from running
    // past the end of the smaller map.
    if (a.size() != b.size())
        return false;
    for (auto i = a.cbegin(), j = b.cbegin(); i != a.cend(); ++i, ++j) {
        if (i.key() != j.key() || !(i.value() == j.value()))
            return false;
    }
    return true;
}

// The same walk as sameMap, with the lists compared by sameList. A null entry is part of a list,
// so a missing or extra separator counts as a difference.
bool sameToolBarMap(const ToolBarMap &a, const ToolBarMap &b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.cbegin(), j = b.cbegin(); i != a.cend(); ++i, ++j) {
        if (i.key() != j.key() || !sameList(i.value(), j.value()))
            return false;
    }
    return true;
}

// Compares the exact class name rather than casting, because a cast would also accept subclasses.
// A FancyWidgetAction reports its own name here and so counts as an ordinary action in the model.
bool isWidgetActionClass(const QAction *action)
{
    const char *name = action->metaObject()->className();
    return std::strcmp(name, "QToolBarWidgetAction") == 0
        || std::strcmp(name, "QWidgetAction") == 0;
}

// The manager as the reference model sees it: the registry, every managed toolbar's list, the
// default lists, the custom toolbars in creation order and the recorded widget action holders.
struct Model
{
    // Null while no main window is set, which is also the state after the current one was
    // destroyed.
    QMainWindow *mainWindow = nullptr;
    // Having an entry here is what makes an action registered, so an action belongs to one
    // category at a time.
    QMap<QAction *, QString> categoryOf;
    // The actions of each category in the order they were registered. A category disappears with
    // its last action, so no empty list stays behind.
    QMap<QString, ActionList> categories;
    // One entry for each registered widget action. The value is the toolbar that holds it, or null
    // while none does. A missing entry means the action is unregistered or an ordinary one, which
    // can be shown in several toolbars at once.
    QMap<QAction *, QToolBar *> holders;
    // The current list of every managed toolbar, default and custom alike, with null standing for
    // a separator.
    ToolBarMap contents;
    // The layout each default toolbar had when it was registered, minus actions forgotten since
    // then. A managed toolbar without an entry here is a custom one.
    ToolBarMap defaults;
    QList<QToolBar *> custom;

    bool registered(QAction *action) const { return categoryOf.contains(action); }

    // Null, separators and actions already registered are ignored. Registering an action under
    // "File" and then under "Edit" therefore leaves it in "File" alone.
    void addAction(QAction *action, const QString &category)
    {
        if (!action || action->isSeparator() || registered(action))
            return;
        // A widget action starts without a holder, since registering it puts it in no toolbar. The
        // entry must exist all the same, because the other methods test for the key to recognise a
        // widget action.
        if (isWidgetActionClass(action))
            holders.insert(action, nullptr);
        categoryOf.insert(action, category);
        categories[category].append(action);
    }

    // Undoes addAction and also strips the action from every list, so that no toolbar list keeps a
    // pointer to an action that may be deleted right afterwards.
    void forgetAction(QAction *action)
    {
        if (!registered(action))
            return;
        for (auto it = contents.begin(); it != contents.end(); ++it)
            it->removeAll(action);
        // The default lists lose it too, otherwise a later reset would bring a forgotten action
        // back.
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            it->removeAll(action);
        holders.remove(action);
        // take() hands out the category name while dropping the entry. The name is still needed to
        // find the list in the other map.
        const QString category = categoryOf.take(action);
        categories[category].removeAll(action);
        if (categories.value(category).isEmpty())
            categories.remove(category);
    }

    // Reads the list from the actions the widget shows, registering them on the way. A toolbar
    // showing A, a separator and B gets the list [A, null, B], which becomes both its current and
    // its default list.
    void addDefaultToolBar(QToolBar *toolBar, const QString &category)
    {
        // A toolbar that is already managed keeps its lists, even if its widget has been changed
        // since.
        if (!toolBar || contents.contains(toolBar))
            return;
        ActionList list;
        const ActionList widgetActions = toolBar->actions();
        for (QAction *action : widgetActions) {
            addAction(action, category);
            // This runs for widget actions registered earlier as well, where addAction returned at
            // once, so the holder is the toolbar that shows the action now.
            if (holders.contains(action))
                holders.insert(action, toolBar);
            list.append(action->isSeparator() ? nullptr : action);
        }
        contents.insert(toolBar, list);
        defaults.insert(toolBar, list);
    }

    // Works in four steps: clean the requested list, take its widget actions away from other
    // toolbars, free those this toolbar held, then record the toolbar as holder of the ones in the
    // new list.
    void setToolBar(QToolBar *toolBar, const ActionList &actions)
    {
        // The raw request is compared, before any cleaning. If the toolbar lists [A], a request
        // for [A, A] passes this test and ends as [A] again, while a request for [A] stops here.
        if (!toolBar || !contents.contains(toolBar) || sameList(actions, contents.value(toolBar)))
            return;
        ActionList list;
        QSet<QAction *> taken;
        ToolBarMap release;
        // Keeps nulls, drops unregistered actions and keeps only the first of repeated ones. With
        // X unregistered, [A, null, A, X] becomes [A, null].
        for (QAction *action : actions) {
            if (!action) {
                list.append(nullptr);
            } else if (registered(action) && !taken.contains(action)) {
                taken.insert(action);
                list.append(action);
            }
            // Only collected here and applied after the loop. For a null or an ordinary action the
            // lookup gives null, so nothing is released.
            QToolBar *holder = holders.value(action, nullptr);
            if (holder && holder != toolBar)
                release[holder].append(action);
        }
        for (auto it = release.cbegin(); it != release.cend(); ++it) {
            ActionList old = contents.value(it.key());
            for (QAction *action : it.value()) {
                // A widget action repeated in the request is collected twice. The first pass
                // clears its holder, so the second finds nothing left to do.
                if (old.contains(action) && holders.value(action) == it.key()) {
                    old.removeAll(action);
                    holders.insert(action, nullptr);
                }
            }
            contents.insert(it.key(), old);
        }
        const ActionList old = contents.value(toolBar);
        // Frees every widget action of the old list, including those that stay. The loop after it
        // gives the staying ones their holder back, so swapping the two loops would leave them
        // without one.
        for (QAction *action : old) {
            if (action && holders.value(action, nullptr) == toolBar)
                holders.insert(action, nullptr);
        }
        for (QAction *action : std::as_const(list)) {
            if (action && holders.contains(action))
                holders.insert(action, toolBar);
        }
        contents.insert(toolBar, list);
    }

    // Acts on custom toolbars only, meaning managed ones without a default list.
    void deleteToolBar(QToolBar *toolBar)
    {
        if (!contents.contains(toolBar) || defaults.contains(toolBar))
            return;
        // Emptying the toolbar first frees its widget actions. Without this their holder would
        // remain a toolbar that no longer exists.
        setToolBar(toolBar, ActionList());
        custom.removeAll(toolBar);
        contents.remove(toolBar);
    }

    // Unregisters the actions of the default list along with the toolbar, so they vanish from
    // other toolbars too. Actions that were only added to the current list later stay registered.
    void removeDefaultToolBar(QToolBar *toolBar)
    {
        if (!defaults.contains(toolBar))
            return;
        // A copy, because forgetAction edits the default lists while the loop below runs over this
        // one. Its null entries are harmless, as null is never registered.
        const ActionList list = defaults.value(toolBar);
        setToolBar(toolBar, ActionList());
        for (QAction *action : list)
            forgetAction(action);
        contents.remove(toolBar);
        defaults.remove(toolBar);
    }

    // For a toolbar whose widget is being destroyed, of either kind. Unlike removeDefaultToolBar
    // it leaves the actions registered, and only frees the widget actions the toolbar held.
    void forgetToolBar(QToolBar *toolBar)
    {
        if (!contents.contains(toolBar))
            return;
        for (auto it = holders.begin(); it != holders.end(); ++it) {
            if (it.value() == toolBar)
                it.value() = nullptr;
        }
        contents.remove(toolBar);
        defaults.remove(toolBar);
        custom.removeAll(toolBar);
    }

    // Default toolbars get their lists back first, which pulls their widget actions out of
    // whichever toolbar holds them. The custom toolbars are deleted after that.
    void resetAllToolBars()
    {
        const ToolBarMap lists = defaults;
        for (auto it = lists.cbegin(); it != lists.cend(); ++it)
            setToolBar(it.key(), it.value());
        // A copy, because deleteToolBar removes entries from the list of custom toolbars during
        // the loop.
        const QList<QToolBar *> toolBars = custom;
        for (QToolBar *toolBar : toolBars)
            deleteToolBar(toolBar);
    }
};

// An operation needs an entry in opWeights to be generated at all and a case in Runner::run to
// have an effect.
enum class Op {
    AddAction,
    RemoveAction,
    AddDefaultToolBar,
    RemoveDefaultToolBar,
    SetToolBar,
    SetCurrentList,
    SetToolBars,
    CreateToolBar,
    DeleteToolBar,
    ResetToolBar,
    ResetAllToolBars,
    RoundTrip,
    RestoreWrongVersion,
    RestoreEarlier,
    RestoreDamaged,
    SetMainWindow,
    DestroyAction,
    DestroyToolBar,
    DestroyMainWindow,
    InsertBehindBack,
    DestroySeparator,
};

struct OpWeight
{
    Op op;
    // Relative to the sum of all weights, not a percentage.
    int weight;
};

// The weights add up to 77, so SetToolBar with 18 makes up nearly a quarter of the steps. Changing
// a weight, or the order of the entries, changes the sequence that each seed stands for.
constexpr OpWeight opWeights[] = {
    { Op::AddAction, 8 },
    { Op::RemoveAction, 3 },
    { Op::AddDefaultToolBar, 4 },
    { Op::RemoveDefaultToolBar, 2 },
    { Op::SetToolBar, 18 },
    { Op::SetCurrentList, 3 },
    { Op::SetToolBars, 4 },
    { Op::CreateToolBar, 5 },
    { Op::DeleteToolBar, 3 },
    { Op::ResetToolBar, 3 },
    { Op::ResetAllToolBars, 1 },
    { Op::RoundTrip, 6 },
    { Op::RestoreWrongVersion, 1 },
    { Op::RestoreEarlier, 3 },
    { Op::RestoreDamaged, 2 },
    { Op::SetMainWindow, 2 },
    { Op::DestroyAction, 2 },
    { Op::DestroyToolBar, 2 },
    { Op::DestroyMainWindow, 1 },
    { Op::InsertBehindBack, 2 },
    { Op::DestroySeparator, 2 },
};

// A step holds raw random numbers only; they pick objects when the step runs, so a step still
// means something after the steps before it were removed by shrinking.
struct Step
{
    Op op;
    // generateSteps fills in sixteen numbers. Runner::run reads fixed positions up to index 15, so
    // a shorter list would be out of range.
    QList<quint32> args;
};

// The result depends on the seed, the count and the weight table alone. A smaller count with the
// same seed gives the beginning of the same sequence.
QList<Step> generateSteps(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    int total = 0;
    for (const OpWeight &w : opWeights)
        total += w.weight;
    QList<Step> steps;
    for (int i = 0; i < count; ++i) {
        // Picks by walking the table and subtracting weights. A pick of 12 passes AddAction (12 -
        // 8 = 4) and RemoveAction (4 - 3 = 1), and stops at AddDefaultToolBar because 1 is below
        // 4.
        int pick = random.bounded(total);
        Op op = Op::SetToolBar;
        for (const OpWeight &w : opWeights) {
            if (pick < w.weight) {
                op = w.op;
                break;
            }
            pick -= w.weight;
        }
        Step step { op, {} };
        // Every step draws the same number of values whatever its operation, so how many arguments
        // an operation uses has no influence on the steps after it.
        for (int j = 0; j < 16; ++j)
            step.args.append(random.generate());
        steps.append(step);
    }
    return steps;
}

// Library warnings are expected here (names of destroyed actions, nameless actions); anything
// else goes on to QtTest, which fails the test on it.
QtMessageHandler previousHandler = nullptr;
int libraryWarnings = 0;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both the type and the prefix must match, so a critical message from the library, or a Qt
    // warning provoked by it, is still passed on.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QtToolBarManager::"))) {
        ++libraryWarnings;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Everything one run works on: two managers, main windows, toolbars and actions, and the model.
class World
{
public:
    // Builds the fixed starting point of a run: ten plain actions, two widget actions, the
    // subclassed one and two actions of the other manager, fifteen in the pool. No toolbar of the
    // tested manager exists yet; steps create them.
    World()
    {
        owner.reset(new QObject);
        manager.reset(new QtToolBarManager);
        // The tests call this inner manager directly as well as through the public class, since
        // operations such as setToolBar and createToolBar are driven through it.
        full = QtToolBarManagerPrivate::get(manager.get())->manager;
        newMainWindow();
        manager->setMainWindow(mainWindows.last());
        model.mainWindow = mainWindows.last();

        for (int i = 0; i < 10; ++i)
            newAction();
        for (int i = 0; i < 2; ++i)
            newWidgetAction();
        // Behaves as an ordinary action in the model, because isWidgetActionClass rejects its
        // class name.
        auto *fancy = new FancyWidgetAction(owner.get());
        fancy->setObjectName(QStringLiteral("fancy"));
        fancy->setText(QStringLiteral("Fancy"));
        actions.append(fancy);
        // Kept out of the pool of actions and handed out by pickAction on its own. It is never
        // deleted by a step, so the pointer stays valid for the whole run.
        separator = new QAction(owner.get());
        separator->setSeparator(true);
        separator->setObjectName(QStringLiteral("separatorAction"));

        // Another manager with toolbars and actions of its own: ours must ignore them.
        other.reset(new QtToolBarManager);
        otherWindow.reset(new QMainWindow);
        other->setMainWindow(otherWindow.get());
        auto *otherToolBar = new QToolBar(QStringLiteral("Other"), otherWindow.get());
        otherToolBar->setObjectName(QStringLiteral("otherToolBar"));
        // These actions join the common pool, so steps can pass them to the tested manager too.
        // The set otherActions marks them so that no step deletes them, which would change the
        // other manager's state.
        for (int i = 0; i < 2; ++i) {
            auto *action = new QAction(QStringLiteral("Other %1").arg(i), owner.get());
            action->setObjectName(QStringLiteral("other%1").arg(i));
            otherToolBar->addAction(action);
            actions.append(action);
            otherActions.insert(action);
        }
        other->addToolBar(otherToolBar, QStringLiteral("Other"));
        QtFullToolBarManager *otherFull = QtToolBarManagerPrivate::get(other.get())->manager;
        QToolBar *otherCustom = otherFull->createToolBar(QStringLiteral("Other custom"));
        // A list with an action and a separator gives the saved state below a custom toolbar with
        // content in it.
        otherFull->setToolBar(otherCustom, { actions.last(), nullptr });
        toolBars.append(otherToolBar);
        toolBars.append(otherCustom);
        // The reference for the whole run: check() saves the other manager again after each step
        // and expects the same bytes.
        otherState = other->saveState(0);
    }

    ~World()
    {
        // Destroy what may hold pointers into the rest first, the managers before their toolbars.
        manager.reset();
        other.reset();
        // These have no parent that would delete them. The guarded pointers are null for toolbars
        // a step has already destroyed, and deleting null does nothing.
        for (const QPointer<QToolBar> &toolBar : std::as_const(looseToolBars))
            delete toolBar.data();
        for (const QPointer<QMainWindow> &window : std::as_const(mainWindows))
            delete window.data();
        otherWindow.reset();
        // The actions are children of the owner and go last, after the toolbars that showed them.
        owner.reset();
    }

    // The earlier windows stay alive, and so do the toolbars that are their children. Numbering by
    // list size gives unique names, because destroyed windows keep their place in the list.
    QMainWindow *newMainWindow()
    {
        auto *window = new QMainWindow;
        window->setObjectName(QStringLiteral("mainWindow%1").arg(mainWindows.size()));
        mainWindows.append(window);
        return window;
    }

    QAction *newAction()
    {
        // Destroyed actions still count, since entries are never taken out of the list, so a
        // number is not used twice. Saved states rely on these unique names to find the right
        // action.
        const int n = actions.size();
        auto *action = new QAction(QStringLiteral("Text &%1").arg(n), owner.get());
        // Every fifth action has no objectName and is saved by its (unique) text.
        if (n % 5 != 4)
            action->setObjectName(QStringLiteral("action%1").arg(n));
        actions.append(action);
        return action;
    }

    QAction *newWidgetAction()
    {
        const int n = actions.size();
        auto *action = new QToolBarWidgetAction(owner.get());
        action->setObjectName(QStringLiteral("widget%1").arg(n));
        action->setText(QStringLiteral("Widget %1").arg(n));
        // Odd numbers get a default widget and even ones have none, so both kinds occur: of the
        // first two, number 10 has none and number 11 has a line edit.
        if (n % 2)
            action->setDefaultWidget(new QLineEdit);
        actions.append(action);
        return action;
    }

    // Keeps the order of creation and leaves out destroyed actions, so an index picks the same
    // action whenever the same steps are repeated.
    QList<QAction *> liveActions() const
    {
        QList<QAction *> live;
        for (const QPointer<QAction> &action : actions) {
            if (action)
                live.append(action.data());
        }
        return live;
    }

    QList<QToolBar *> liveToolBars() const
    {
        QList<QToolBar *> live;
        for (const QPointer<QToolBar> &toolBar : toolBars) {
            if (toolBar)
                live.append(toolBar.data());
        }
        return live;
    }

    // null, the separator action, or one of the actions (registered or not).
    QAction *pickAction(quint32 r) const
    {
        if (r % 23 == 0)
            return nullptr;
        // For example 30 gives the separator, because 30 % 29 is 1 and 30 is no multiple of 23.
        if (r % 29 == 1)
            return separator;
        const QList<QAction *> live = liveActions();
        // The low bits are divided away before indexing, so the index depends less on the tests
        // above. With all fifteen starting actions alive, 100 picks index 3, as 100 / 32 is 3.
        return live.isEmpty() ? nullptr : live.at(static_cast<int>((r / 32) % live.size()));
    }

    // The pool includes the other manager's toolbars and default toolbars that were removed from
    // management, so callers must expect one the tested manager does not know.
    QToolBar *pickToolBar(quint32 r) const
    {
        if (r % 31 == 0)
            return nullptr;
        const QList<QToolBar *> live = liveToolBars();
        return live.isEmpty() ? nullptr : live.at(static_cast<int>((r / 32) % live.size()));
    }

    QToolBar *pickManagedToolBar(quint32 r) const
    {
        const QList<QToolBar *> managed = model.contents.keys();
        // About one pick in seven may be any toolbar or null, to try the operations on unmanaged
        // ones as well. A value of 7 passes on 7 / 8 = 0, which gives null.
        if (managed.isEmpty() || r % 7 == 0)
            return pickToolBar(r / 8);
        // By creation order, not by address, so that a run repeats exactly.
        QList<QToolBar *> ordered;
        for (QToolBar *toolBar : liveToolBars()) {
            if (model.contents.contains(toolBar))
                ordered.append(toolBar);
        }
        // The list is not empty as long as every managed toolbar is also in toolBars. That is why
        // created toolbars, and those a restore brings, must be added there.
        return ordered.at(static_cast<int>((r / 8) % ordered.size()));
    }

    // A list with nulls, repeats, unregistered actions and the separator action in it.
    ActionList pickList(const QList<quint32> &args, int from) const
    {
        ActionList list;
        // Between 0 and 8 entries, so the empty list is tried too.
        const int length = static_cast<int>(args.at(from) % 9);
        for (int i = 0; i < length; ++i) {
            // Reads seven arguments from position from onward, so from may be at most 9. Entries
            // past the sixth reuse an argument, and the divisor makes the value differ: entry 6
            // takes the same argument as entry 0, divided by 7.
            const quint32 r = args.at(from + 1 + (i % 6)) / static_cast<quint32>(i + 1);
            if (r % 5 == 0)
                list.append(nullptr);
            else if (r % 7 == 0 && !list.isEmpty())
                list.append(list.at(static_cast<int>(r % list.size())));
            else
                list.append(pickAction(r + static_cast<quint32>(i) * 7919u));
        }
        return list;
    }

    static QString category(quint32 r)
    {
        // Includes two names that differ only in case, an empty name and one with a mnemonic
        // marker. They must remain five separate categories.
        static const QStringList names = { QStringLiteral("File"), QStringLiteral("Edit"),
            QStringLiteral("edit"), QString(), QStringLiteral("&View") };
        return names.at(static_cast<int>(r % names.size()));
    }

    // Reads from the object, so it must be called while the object is alive. The steps that delete
    // something build their description first for this reason.
    QString name(const QObject *object) const
    {
        if (!object)
            return QStringLiteral("null");
        if (object == separator)
            return QStringLiteral("separatorAction");
        const QString n = object->objectName();
        if (!n.isEmpty())
            return n;
        if (auto *action = qobject_cast<const QAction *>(object))
            return QLatin1Char('"') + action->text() + QLatin1Char('"');
        return QStringLiteral("(nameless)");
    }

    QString listName(const ActionList &list) const
    {
        QStringList names;
        for (QAction *action : list)
            names.append(name(action));
        return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
    }

    std::unique_ptr<QObject> owner;
    std::unique_ptr<QtToolBarManager> manager;
    QtFullToolBarManager *full = nullptr;
    std::unique_ptr<QtToolBarManager> other;
    std::unique_ptr<QMainWindow> otherWindow;
    QByteArray otherState;
    QList<QPointer<QMainWindow>> mainWindows;
    QList<QPointer<QAction>> actions;
    QAction *separator = nullptr;
    QSet<QAction *> otherActions;
    // In order of creation, with destroyed ones left in as null. The size therefore keeps growing
    // and serves as the number in new toolbar names.
    QList<QPointer<QToolBar>> toolBars;
    // Toolbars made while there was no main window. They have no parent, so the destructor deletes
    // them.
    QList<QPointer<QToolBar>> looseToolBars;
    // The separators the application put into its toolbars before registering them.
    QList<QPointer<QAction>> separators;
    // Actions that a toolbar may show although the manager does not list them. The checks of the
    // widgets leave these out.
    QHash<QToolBar *, QSet<QAction *>> insertedBehindBack;
    // Filled by the round trips and used by the two operations that restore an earlier or damaged
    // state.
    QList<QByteArray> states;
    Model model;
};

// Applies each step to the real manager and to the model, then compares the two. A step is run
// first and checked afterwards, and both share the failure text.
class Runner
{
public:
    explicit Runner(World &world)
        : w(world)
    {
    }

    // Runs one step; returns its description, and leaves a broken expectation in failure.
    QString run(const Step &step);
    // Returns an empty string if all is well, otherwise the first difference found.
    QString check();

    QString failure;

private:
    // Keeps the first broken expectation only. The step still runs to its end, and check() reports
    // the text before it looks at anything else.
    void expect(bool condition, const QString &what)
    {
        if (!condition && failure.isEmpty())
            failure = what;
    }
    void syncFromManager();
    void adoptNewToolBars();
    // What the application's event loop would deliver between two calls.
    void flushDeletes() { QCoreApplication::sendPostedEvents(); }

    // A reference, so the world must outlive the runner; runSteps declares the world first.
    World &w;
};

// Most cases call the manager and then repeat the call on the model. The cases that delete an
// object update the model before the delete, while the pointer is still valid.
QString Runner::run(const Step &step)
{
    Model &m = w.model;
    const QList<quint32> &a = step.args;
    // The last argument chooses between the public class and the inner manager where both offer
    // the operation. The model is updated in the same way for both, so they must have the same
    // effect.
    const bool viaPublic = a.at(15) % 2;
    switch (step.op) {
    case Op::AddAction: {
        // One value in four creates a new action: 8 gives a widget action, 4 a plain one, and 5
        // picks an existing one.
        QAction *action = a.at(0) % 4 == 0
            ? (a.at(0) % 8 == 0 ? w.newWidgetAction() : w.newAction())
            : w.pickAction(a.at(1));
        const QString category = World::category(a.at(2));
        if (viaPublic)
            w.manager->addAction(action, category);
        else
            w.full->addAction(action, category);
        m.addAction(action, category);
        return QStringLiteral("addAction(%1, \"%2\")").arg(w.name(action), category);
    }
    case Op::RemoveAction: {
        QAction *action = w.pickAction(a.at(0));
        if (viaPublic)
            w.manager->removeAction(action);
        else
            w.full->removeAction(action);
        m.forgetAction(action);
        return QStringLiteral("removeAction(%1)").arg(w.name(action));
    }
    case Op::AddDefaultToolBar: {
        // Mostly a new toolbar filled first; sometimes a managed or former default toolbar.
        QToolBar *toolBar = nullptr;
        QString filled;
        if (a.at(0) % 4 != 0) {
            // May be null. The toolbar then has no parent and is recorded as loose.
            QMainWindow *window = m.mainWindow;
            toolBar = new QToolBar(QStringLiteral("Default %1").arg(w.toolBars.size()), window);
            // One in six default toolbars has no objectName and is saved by its title.
            if (w.toolBars.size() % 6 != 5)
                toolBar->setObjectName(QStringLiteral("default%1").arg(w.toolBars.size()));
            if (window)
                window->addToolBar(toolBar);
            else
                w.looseToolBars.append(toolBar);
            const ActionList list = w.pickList(a, 3);
            for (QAction *action : list) {
                // The manager deletes the separators it finds in a default toolbar, so the
                // application keeps no pointer to them: a fresh one each time.
                if (!action || action == w.separator)
                    w.separators.append(toolBar->addSeparator());
                else
                    toolBar->addAction(action);
            }
            w.toolBars.append(toolBar);
            // Described from the widget rather than from the list, because QWidget::addAction
            // moves an action that is already there instead of showing it twice.
            filled = QStringLiteral(" filled with %1").arg(w.listName(toolBar->actions()));
        } else {
            toolBar = w.pickToolBar(a.at(1));
            if (toolBar && toolBar->parent() == w.otherWindow.get())
                toolBar = nullptr; // one toolbar in two managers is the application's mistake
        }
        const QString category = World::category(a.at(2));
        // Must be read before the model is updated, since afterwards the toolbar counts as managed
        // in either case.
        const bool managed = m.contents.contains(toolBar);
        if (viaPublic)
            w.manager->addToolBar(toolBar, category);
        else
            w.full->addDefaultToolBar(toolBar, category);
        m.addDefaultToolBar(toolBar, category);
        if (!managed)
            w.insertedBehindBack.remove(toolBar); // all it shows is the manager's now
        return QStringLiteral("addDefaultToolBar(%1%2, \"%3\")")
            .arg(w.name(toolBar), filled, category);
    }
    case Op::RemoveDefaultToolBar: {
        QToolBar *toolBar = w.pickManagedToolBar(a.at(0));
        // This and the default list are taken before the removal, which clears both from the
        // model.
        const bool wasDefault = m.defaults.contains(toolBar);
        const ActionList defaults = m.defaults.value(toolBar);
        if (viaPublic)
            w.manager->removeToolBar(toolBar);
        else
            w.full->removeDefaultToolBar(toolBar);
        m.removeDefaultToolBar(toolBar);
        if (wasDefault) {
            // The toolbar shows its default layout again, behind what the application put in.
            ActionList shown;
            const ActionList widgetActions = toolBar->actions();
            const QSet<QAction *> extra = w.insertedBehindBack.value(toolBar);
            // Widget actions are left out on both sides of the comparison, since another toolbar
            // may hold them at this moment. For the defaults [A, null, W] with W a widget action,
            // the toolbar must show [A, null].
            for (QAction *action : widgetActions) {
                if (!extra.contains(action) && !isWidgetActionClass(action))
                    shown.append(action->isSeparator() ? nullptr : action);
            }
            ActionList expected;
            for (QAction *action : defaults) {
                if (!action || !isWidgetActionClass(action))
                    expected.append(action);
            }
            expect(sameList(shown, expected),
                QStringLiteral("removed default toolbar %1 shows %2 instead of its defaults %3")
                    .arg(w.name(toolBar), w.listName(shown), w.listName(expected)));
        }
        return QStringLiteral("removeDefaultToolBar(%1)").arg(w.name(toolBar));
    }
    case Op::SetToolBar:
    case Op::SetCurrentList: {
        QToolBar *toolBar = w.pickManagedToolBar(a.at(0));
        // SetCurrentList passes the list the toolbar already has, which must change nothing. For
        // an unmanaged toolbar that list is empty.
        const ActionList list
            = step.op == Op::SetCurrentList ? m.contents.value(toolBar) : w.pickList(a, 3);
        const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(w.full);
        // Worked out before the model is updated, because afterwards a cleaned-up list could equal
        // the request by accident.
        const bool unchanged
            = m.contents.contains(toolBar) && sameList(list, m.contents.value(toolBar));
        // This list holds the actual separator actions instead of nulls. Separators that were
        // replaced by new ones show up as different pointers, even if the toolbar looks the same.
        const ActionList before = d->toolBarContentsWithSeparators.value(toolBar);
        w.full->setToolBar(toolBar, list);
        m.setToolBar(toolBar, list);
        if (unchanged)
            expect(sameList(before, d->toolBarContentsWithSeparators.value(toolBar)),
                QStringLiteral("setToolBar with the current list rebuilt the toolbar"));
        return QStringLiteral("setToolBar(%1, %2)").arg(w.name(toolBar), w.listName(list));
    }
    case Op::SetToolBars: {
        ToolBarMap map;
        QStringList described;
        const int count = static_cast<int>(a.at(0) % 4);
        // At most three toolbars. The lists start at argument 5, 6 or 7 and read up to argument
        // 13, so they stay in range, although they overlap each other and the picks.
        for (int i = 0; i < count; ++i) {
            QToolBar *toolBar = w.pickManagedToolBar(a.at(1 + i));
            const ActionList list = w.pickList(a, 5 + i);
            map.insert(toolBar, list);
        }
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            described.append(w.name(it.key()) + QStringLiteral(": ") + w.listName(it.value()));
        w.full->setToolBars(map);
        // Applied one by one in key order, which matters when two lists name the same widget
        // action W: with [W] for both toolbars, the first ends up empty and the second holds W.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            m.setToolBar(it.key(), it.value());
        return QStringLiteral("setToolBars({%1})").arg(described.join(QStringLiteral("; ")));
    }
    case Op::CreateToolBar: {
        static const QStringList titles = { QStringLiteral("Mine"), QString(), QStringLiteral(""),
            QStringLiteral("Custom & more") };
        // The titles include a null and an empty string. Qt treats the two as equal, so the title
        // comparison further down holds for both.
        const QString title = titles.at(static_cast<int>(a.at(0) % titles.size()));
        int number = 1;
        QSet<QString> used;
        // The expected number is the lowest one that no managed toolbar uses in its name. With 1
        // and 3 taken, the new toolbar must get 2.
        for (auto it = m.contents.cbegin(); it != m.contents.cend(); ++it)
            used.insert(it.key()->objectName());
        while (used.contains(QStringLiteral("_Custom_Toolbar_%1").arg(number)))
            ++number;
        QToolBar *toolBar = w.full->createToolBar(title);
        if (!m.mainWindow) {
            expect(!toolBar, QStringLiteral("createToolBar without a main window made a toolbar"));
        } else if (!toolBar) {
            expect(false, QStringLiteral("createToolBar with a main window gave null"));
        } else {
            expect(toolBar->objectName() == QStringLiteral("_Custom_Toolbar_%1").arg(number),
                QStringLiteral("new toolbar named %1, expected _Custom_Toolbar_%2")
                    .arg(toolBar->objectName())
                    .arg(number));
            expect(toolBar->windowTitle() == title && toolBar->parent() == m.mainWindow,
                QStringLiteral("new toolbar has the wrong title or parent"));
            // The model has no method for creating a toolbar, because the pointer comes from the
            // manager. Adding it to toolBars as well lets later steps pick it.
            m.custom.append(toolBar);
            m.contents.insert(toolBar, ActionList());
            w.toolBars.append(toolBar);
        }
        return QStringLiteral("createToolBar(\"%1\") -> %2").arg(title, w.name(toolBar));
    }
    case Op::DeleteToolBar: {
        QToolBar *toolBar = w.pickManagedToolBar(a.at(0));
        // Read before the deletion, which removes the toolbar from the model.
        const bool custom = m.contents.contains(toolBar) && !m.defaults.contains(toolBar);
        const QString described = QStringLiteral("deleteToolBar(%1)").arg(w.name(toolBar));
        QPointer<QToolBar> guard(toolBar);
        w.full->deleteToolBar(toolBar);
        m.deleteToolBar(toolBar);
        flushDeletes();
        // From here on the toolbar may be gone, so its pointer is only tested for null. The guard
        // tells whether the object is alive, and that must be so exactly when it was not a custom
        // one.
        expect(!toolBar || custom == guard.isNull(),
            custom ? QStringLiteral("deleteToolBar left the custom toolbar alive")
                   : QStringLiteral("deleteToolBar deleted a toolbar that is not custom"));
        return described;
    }
    case Op::ResetToolBar: {
        QToolBar *toolBar = w.pickManagedToolBar(a.at(0));
        // Called by name through the meta-object system. The model treats it as setting the
        // default list, and does nothing for a toolbar that has none.
        QMetaObject::invokeMethod(w.full, "resetToolBar", Q_ARG(QToolBar *, toolBar));
        if (m.defaults.contains(toolBar))
            m.setToolBar(toolBar, m.defaults.value(toolBar));
        return QStringLiteral("resetToolBar(%1)").arg(w.name(toolBar));
    }
    case Op::ResetAllToolBars:
        QMetaObject::invokeMethod(w.full, "resetAllToolBars");
        m.resetAllToolBars();
        flushDeletes();
        return QStringLiteral("resetAllToolBars()");
    case Op::RoundTrip: {
        // Names are unique here, so the bytes lead back to the same objects.
        const int version = static_cast<int>(a.at(0) % 3) - 1;
        const QByteArray state
            = viaPublic ? w.manager->saveState(version) : w.full->saveState(version);
        const bool restored = viaPublic ? w.manager->restoreState(state, version)
                                        : w.full->restoreState(state, version);
        flushDeletes();
        expect(restored, QStringLiteral("the manager refused its own state"));
        // Saved through the inner manager even when the first state came from the public class, so
        // this also shows that both write the same bytes. The model is left alone: check() then
        // proves that the round trip changed nothing.
        const QByteArray again = w.full->saveState(version);
        expect(state == again, QStringLiteral("saving after a round trip gives other bytes"));
        w.states.append(state);
        return QStringLiteral("round trip (version %1, %2 bytes)").arg(version).arg(state.size());
    }
    case Op::RestoreWrongVersion: {
        const QByteArray state = w.full->saveState(3);
        // The model is not touched, so check() also confirms that a refused state leaves the
        // toolbars as they were.
        expect(!w.manager->restoreState(state, 4),
            QStringLiteral("a state of another version was accepted"));
        return QStringLiteral("restoreState(state of version 3, 4)");
    }
    case Op::RestoreEarlier:
    case Op::RestoreDamaged: {
        // Happens until the first round trip has run, and also when shrinking has removed the
        // round trips before this step.
        if (w.states.isEmpty())
            return QStringLiteral("(no saved state to restore)");
        QByteArray state = w.states.at(static_cast<int>(a.at(0) % w.states.size()));
        QString how = QStringLiteral("an earlier state");
        if (step.op == Op::RestoreDamaged && !state.isEmpty()) {
            // A position from 0 to the last byte. Cutting at 0 leaves an empty state.
            const int at = static_cast<int>(a.at(1) % state.size());
            if (a.at(2) % 3 == 0) {
                state.truncate(at);
                how = QStringLiteral("an earlier state cut at %1").arg(at);
            } else {
                // Only the low eight bits are used, so 300 writes 44. The byte may happen to be
                // the one already there.
                state[at] = static_cast<char>(a.at(3));
                how = QStringLiteral("an earlier state with byte %1 set to %2")
                          .arg(at)
                          .arg(a.at(3) & 0xff);
            }
        }
        const QList<QAction *> registered = m.categoryOf.keys();
        // A copy from before the restore, because syncFromManager replaces the model's default
        // lists with the manager's.
        const ToolBarMap defaults = m.defaults;
        // The version a state was saved with is not remembered. Round trips use -1, 0 and 1, so
        // trying all three includes the matching one for an intact state.
        w.full->restoreState(state, -1);
        w.full->restoreState(state, 0);
        w.full->restoreState(state, 1);
        flushDeletes();
        // Restoring registers nothing and never changes a default list; the rest is taken over.
        syncFromManager();
        expect(sameList(registered, m.categoryOf.keys()),
            QStringLiteral("restoring changed the registered actions"));
        expect(sameToolBarMap(defaults, m.defaults),
            QStringLiteral("restoring changed a default list"));
        return QStringLiteral("restoreState(%1)").arg(how);
    }
    case Op::SetMainWindow: {
        QMainWindow *window = nullptr;
        switch (a.at(0) % 4) {
        case 0:
            window = nullptr;
            break;
        case 1:
            window = w.newMainWindow();
            break;
        default:
            // Takes the newest window still alive, which is often the current one, or null if
            // every window has been destroyed.
            for (int i = w.mainWindows.size() - 1; i >= 0 && !window; --i)
                window = w.mainWindows.at(i).data();
            break;
        }
        w.manager->setMainWindow(window);
        m.mainWindow = window;
        return QStringLiteral("setMainWindow(%1)").arg(w.name(window));
    }
    case Op::DestroyAction: {
        QAction *action = w.pickAction(a.at(0));
        // The shared separator and the other manager's actions must survive the run, the first
        // because its pointer is kept and the others because that manager has to stay unchanged.
        if (!action || action == w.separator || w.otherActions.contains(action))
            return QStringLiteral("(no action to destroy)");
        const QString described = QStringLiteral("delete %1").arg(w.name(action));
        // Removes the pointer before the delete, so that a new action at the same address is not
        // mistaken for an inserted one.
        for (auto it = w.insertedBehindBack.begin(); it != w.insertedBehindBack.end(); ++it)
            it->remove(action);
        m.forgetAction(action);
        delete action;
        return described;
    }
    case Op::DestroyToolBar: {
        QToolBar *toolBar = w.pickManagedToolBar(a.at(0));
        if (!toolBar || toolBar->parent() == w.otherWindow.get())
            return QStringLiteral("(no toolbar to destroy)");
        const QString described = QStringLiteral("delete %1").arg(w.name(toolBar));
        // Done before the delete. The entry in toolBars needs no care, as its guarded pointer
        // turns null by itself.
        m.forgetToolBar(toolBar);
        w.insertedBehindBack.remove(toolBar);
        delete toolBar;
        return described;
    }
    case Op::DestroyMainWindow: {
        QMainWindow *window = m.mainWindow;
        if (!window)
            return QStringLiteral("(no main window to destroy)");
        const QString described = QStringLiteral("delete %1").arg(w.name(window));
        // Deleting a window deletes its child toolbars, so they must be collected while it exists.
        // Toolbars that belong to an earlier main window are not among them and stay managed.
        const QList<QToolBar *> children
            = window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
        for (QToolBar *toolBar : children) {
            m.forgetToolBar(toolBar);
            w.insertedBehindBack.remove(toolBar);
        }
        delete window;
        // No setMainWindow call is made here: the manager has to notice the destruction on its
        // own, and check() compares its main window with this null.
        m.mainWindow = nullptr;
        return described;
    }
    case Op::DestroySeparator: {
        // The application deletes a separator it made, its own object: mostly one that a
        // registered toolbar still lists, else one the manager made.
        QList<QAction *> live;
        for (const QPointer<QAction> &separator : std::as_const(w.separators)) {
            if (separator)
                live.append(separator.data());
        }
        QString whose = QStringLiteral("the application's");
        // Falls back to a separator shown in some toolbar when none of the application's is left,
        // and otherwise in one case out of four.
        if (live.isEmpty() || a.at(1) % 4 == 0) {
            QToolBar *toolBar = w.pickManagedToolBar(a.at(2));
            live.clear();
            if (toolBar && toolBar->parent() != w.otherWindow.get()) {
                const ActionList shown = toolBar->actions();
                for (QAction *action : shown) {
                    if (action->isSeparator() && action != w.separator && !m.registered(action))
                        live.append(action);
                }
            }
            whose = QStringLiteral("a shown");
        }
        if (live.isEmpty())
            return QStringLiteral("(no separator to destroy)");
        QAction *separator = live.at(static_cast<int>(a.at(0) % live.size()));
        // The toolbars' lists keep their separator entries: nothing changes in the model.
        delete separator;
        return QStringLiteral("delete %1 separator").arg(whose);
    }
    case Op::InsertBehindBack: {
        // The application puts an unregistered action in front of a managed toolbar's content.
        QToolBar *toolBar = w.pickManagedToolBar(a.at(0));
        QAction *action = w.pickAction(a.at(1));
        // Leaves only an ordinary, unregistered action the toolbar does not show yet. One already
        // shown would merely be moved, and a registered one could appear in the toolbar's own
        // list.
        if (!toolBar || !action || m.registered(action) || action->isSeparator()
            || isWidgetActionClass(action) || toolBar->actions().contains(action)
            || toolBar->parent() == w.otherWindow.get())
            return QStringLiteral("(nothing to insert behind the manager's back)");
        const ActionList widgetActions = toolBar->actions();
        // With null as the position insertAction appends, which is how an empty toolbar gets its
        // first action.
        toolBar->insertAction(widgetActions.isEmpty() ? nullptr : widgetActions.first(), action);
        w.insertedBehindBack[toolBar].insert(action);
        return QStringLiteral("%1->insertAction(first, %2) behind the manager's back")
            .arg(w.name(toolBar), w.name(action));
    }
    }
    return QString();
}

// After an operation whose outcome the model does not predict (restoring an older or damaged
// state), the model takes over the manager's toolbars; checks then go on from there.
void Runner::syncFromManager()
{
    // The registered actions and their categories are not taken over, so check() still compares
    // those with what the model knew before the restore.
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(w.full);
    w.model.contents = d->toolBarContents;
    w.model.defaults = d->defaultToolBars;
    w.model.custom = d->customToolBars;
    w.model.holders = d->widgetActions;
    adoptNewToolBars();
}

void Runner::adoptNewToolBars()
{
    const QList<QToolBar *> known = w.liveToolBars();
    const QSet<QToolBar *> knownSet(known.cbegin(), known.cend());
    // A restore can create custom toolbars that no step has seen. They are added in the manager's
    // own order rather than that of a set, so later picks repeat from run to run.
    for (QToolBar *toolBar : std::as_const(w.model.custom)) {
        if (!knownSet.contains(toolBar))
            w.toolBars.append(toolBar);
    }
}

QString Runner::check()
{
    if (!failure.isEmpty())
        return failure;
    const Model &m = w.model;
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(w.full);

    // Comes before the comparisons, so a manager that is inconsistent in itself is reported as
    // such and not as a difference from the model.
    const QStringList violations = toolBarManagerInvariantViolations(w.full);
    if (!violations.isEmpty())
        return QStringLiteral("broken invariants: ") + violations.join(QStringLiteral("; "));

    if (w.full->mainWindow() != m.mainWindow || w.manager->mainWindow() != m.mainWindow)
        return QStringLiteral("mainWindow() is %1, expected %2")
            .arg(w.name(w.full->mainWindow()), w.name(m.mainWindow));
    // The model's names come from a QMap, so the manager must return its categories in ascending
    // order as well.
    if (!sameList(w.full->categories(), m.categories.keys()))
        return QStringLiteral("categories() gives %1, expected %2")
            .arg(w.full->categories().join(QLatin1Char(',')),
                QStringList(m.categories.keys()).join(QLatin1Char(',')));
    for (auto it = m.categories.cbegin(); it != m.categories.cend(); ++it) {
        if (!sameList(w.full->categoryActions(it.key()), it.value()))
            return QStringLiteral("category \"%1\" lists %2, expected %3")
                .arg(it.key(), w.listName(w.full->categoryActions(it.key())),
                    w.listName(it.value()));
    }
    // Goes through the whole pool, so unregistered widget actions are covered too: for them the
    // answer must be no.
    for (QAction *action : w.liveActions()) {
        if (w.full->isWidgetAction(action) != m.holders.contains(action))
            return QStringLiteral("isWidgetAction(%1) is wrong").arg(w.name(action));
    }
    if (!sameMap(d->widgetActions, m.holders))
        return QStringLiteral("the recorded widget action holders differ from the model's");

    const ToolBarMap contents = w.full->toolBarsActions();
    // The loop inside only looks for a message that names the toolbar. If every expected toolbar
    // matches, the difference must be one the manager has in addition.
    if (!sameToolBarMap(contents, m.contents)) {
        for (auto it = m.contents.cbegin(); it != m.contents.cend(); ++it) {
            if (!contents.contains(it.key()))
                return QStringLiteral("toolbar %1 is not managed").arg(w.name(it.key()));
            if (!sameList(contents.value(it.key()), it.value()))
                return QStringLiteral("toolbar %1 lists %2, expected %3")
                    .arg(w.name(it.key()), w.listName(contents.value(it.key())),
                        w.listName(it.value()));
        }
        return QStringLiteral("the manager manages toolbars the model does not know");
    }
    if (!sameToolBarMap(w.full->defaultToolBars(), m.defaults))
        return QStringLiteral("the default lists differ from the model's");
    if (!sameList(d->customToolBars, m.custom))
        return QStringLiteral("the custom toolbars differ from the model's");
    if (!sameList(w.manager->toolBars(), m.contents.keys()))
        return QStringLiteral("QtToolBarManager::toolBars() differs from the managed toolbars");

    // The widgets show the manager's lists; besides them only what the application inserted and
    // widget actions taken to another toolbar, never an old separator.
    for (auto it = d->toolBarContentsWithSeparators.cbegin();
         it != d->toolBarContentsWithSeparators.cend(); ++it) {
        QToolBar *toolBar = it.key();
        const QSet<QAction *> listed(it.value().cbegin(), it.value().cend());
        const QSet<QAction *> inserted = w.insertedBehindBack.value(toolBar);
        ActionList shown;
        const ActionList widgetActions = toolBar->actions();
        // Sorts what the widget shows into three groups: listed actions, whose order is compared
        // below; leftovers that are tolerated; and anything else, which is an error. A separator
        // is never tolerated unless it is listed.
        for (QAction *action : widgetActions) {
            if (listed.contains(action))
                shown.append(action);
            else if (action->isSeparator())
                return QStringLiteral("toolbar %1 keeps a separator the manager no longer lists")
                    .arg(w.name(toolBar));
            else if (!inserted.contains(action) && !isWidgetActionClass(action))
                return QStringLiteral("toolbar %1 shows %2, which the manager does not list")
                    .arg(w.name(toolBar), w.name(action));
        }
        // A null is a separator the application deleted: the widget shows nothing in its place.
        ActionList listedLive;
        for (QAction *action : it.value()) {
            if (action)
                listedLive.append(action);
        }
        if (!sameList(shown, listedLive))
            return QStringLiteral("toolbar %1 shows %2 in another order than the manager's %3")
                .arg(w.name(toolBar), w.listName(shown), w.listName(it.value()));
    }
    // Any main window will do, since toolbars stay with the window they were created in when
    // another one is set.
    for (QToolBar *toolBar : m.custom) {
        if (!qobject_cast<QMainWindow *>(toolBar->parent()))
            return QStringLiteral("custom toolbar %1 is not a child of a main window")
                .arg(w.name(toolBar));
    }

    // The other manager was never asked to do anything.
    QtFullToolBarManager *otherFull = QtToolBarManagerPrivate::get(w.other.get())->manager;
    const QStringList otherViolations = toolBarManagerInvariantViolations(otherFull);
    if (!otherViolations.isEmpty())
        return QStringLiteral("the other manager broke: ") + otherViolations.join(QLatin1Char(';'));
    if (w.other->saveState(0) != w.otherState)
        return QStringLiteral("the other manager changed");
    return QString();
}

struct Outcome
{
    // Otherwise the index of the step after which check() reported a problem.
    int failedStep = -1; // -1: every step passed
    QString message;
    // One description for each step that ran, the failing one included.
    QStringList log;
};

// Each call builds a new world, so runs do not influence each other and the same steps can be
// replayed as often as shrinking needs.
Outcome runSteps(const QList<Step> &steps)
{
    Outcome outcome;
    World world;
    Runner runner(world);
    for (int i = 0; i < steps.size(); ++i) {
        outcome.log.append(runner.run(steps.at(i)));
        // Delivers events still waiting in the queue, so the check sees the state that an
        // application would see after returning to its event loop.
        QCoreApplication::sendPostedEvents();
        const QString problem = runner.check();
        if (!problem.isEmpty()) {
            outcome.failedStep = i;
            outcome.message = problem;
            return outcome;
        }
    }
    return outcome;
}

// The callback gives only the index of the failing step, not its message. The shortened sequence
// may therefore fail in another way than the full one, and the final report gets both outcomes.
QList<Step> shrink(const QList<Step> &steps, int budget)
{
    return shrinkSteps(
        steps, budget, [](const QList<Step> &candidate) { return runSteps(candidate).failedStep; });
}

int scaled(int steps)
{
    return scaledSteps(steps);
}

} // namespace

class tst_QtToolBarManagerRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void randomSequences_data();
    void randomSequences();
};

// Runs before each data row. The handler is installed for one row at a time and cleanup() puts the
// old one back.
void tst_QtToolBarManagerRandom::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Turns every warning that reaches QtTest into a failure. The manager's own warnings do not
    // get that far, as messageHandler stops them.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    libraryWarnings = 0;
    // The returned handler is kept for two uses: messageHandler forwards to it, and cleanup()
    // restores it.
    previousHandler = qInstallMessageHandler(messageHandler);
}

void tst_QtToolBarManagerRandom::cleanup()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

// Each row is a separate run with its own seed. The last one is longer, which gives rare
// combinations of steps more room to occur.
void tst_QtToolBarManagerRandom::randomSequences_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    QTest::newRow("seed 1") << 1u << scaled(3000);
    QTest::newRow("seed 20261222") << 20261222u << scaled(3000);
    QTest::newRow("seed 0xdecafbad") << 0xdecafbadu << scaled(3000);
    QTest::newRow("seed 77, long") << 77u << scaled(8000);
}

void tst_QtToolBarManagerRandom::randomSequences()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);

    const QList<Step> sequence = generateSteps(seed, steps);
    const Outcome outcome = runSteps(sequence);
    if (outcome.failedStep < 0)
        return;

    // Steps after the failing one never ran, so they are cut off before shrinking: a failure at
    // index 41 leaves 42 steps to start from.
    const QList<Step> shortest = shrink(sequence.mid(0, outcome.failedStep + 1), 400);
    // Run once more to get the message and the log of the shortened sequence, because shrink
    // returns only the steps.
    const Outcome replay = runSteps(shortest);
    QFAIL(qPrintable(failureReport(seed, outcome, shortest, replay)));
}

QTEST_MAIN(tst_QtToolBarManagerRandom)
#include "tst_randommanager.moc"
