// The toolbar registry and toolbar editing (QtFullToolBarManager), what happens when objects are
// destroyed behind its back, and the public QtToolBarManager that forwards to it.

#include "toolbarmanager_p.h"

#include "toolbarcontextmenu_p.h"
#include "toolbarediting_p.h"
#include "toolbarsettings_p.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace {

// QList's operator== on two empty lists trips a sanitizer report inside Qt 6.4's own headers;
// comparing sizes first avoids it and is cheaper anyway.
bool sameList(const QList<QAction *> &a, const QList<QAction *> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

// Actions to take off toolbar widgets once the manager's records are complete. The widgets hear
// of it through guards: code that runs from inside a widget's removeAction (an event filter, say)
// may delete any toolbar or action, or call the manager again.
class WidgetRemovals
{
public:
    void add(QToolBar *toolBar, const QList<QAction *> &actions)
    {
        QList<QPointer<QAction>> guarded;
        guarded.reserve(actions.size());
        for (QAction *action : actions)
            guarded.append(action);
        work.append(qMakePair(QPointer<QToolBar>(toolBar), guarded));
    }

    // Through the manager, which holds back taking an action off a toolbar that is still being
    // told of its addition.
    void run(QtFullToolBarManagerPrivate *d) const
    {
        for (const auto &entry : std::as_const(work)) {
            for (const QPointer<QAction> &action : entry.second) {
                if (!entry.first)
                    break;
                if (action)
                    d->removeFromToolBar(entry.first, action);
            }
        }
    }

private:
    QList<QPair<QPointer<QToolBar>, QList<QPointer<QAction>>>> work;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Objects destroyed behind the manager's back

void QtFullToolBarManagerPrivate::watch(QObject *object)
{
    Q_Q(QtFullToolBarManager);
    // The dying object is already stripped of its subclass when destroyed() arrives, so the
    // handlers get the pointer captured here and use it as a key only.
    if (auto *action = qobject_cast<QAction *>(object)) {
        if (watchedActions.contains(action))
            return; // still connected from an earlier registration
        watchedActions.insert(action);
        QObject::connect(
            action, &QObject::destroyed, q, [this, action]() { actionDestroyed(action); });
        QObject::connect(
            action, &QObject::objectNameChanged, q, [this]() { actionsByName.reset(); });
    } else if (auto *window = qobject_cast<QMainWindow *>(object)) {
        QObject::connect(
            window, &QObject::destroyed, q, [this, window]() { mainWindowDestroyed(window); });
    } else if (auto *toolBar = qobject_cast<QToolBar *>(object)) {
        QObject::connect(
            toolBar, &QObject::destroyed, q, [this, toolBar]() { toolBarDestroyed(toolBar); });
    }
}

void QtFullToolBarManagerPrivate::unwatch(QObject *object)
{
    Q_Q(QtFullToolBarManager);
    if (object)
        QObject::disconnect(object, &QObject::destroyed, q, nullptr);
}

void QtFullToolBarManagerPrivate::actionDestroyed(QAction *action)
{
    watchedActions.remove(action);
    forgetActions(QList<QAction *>() << action, ForgetMode::RecordsOnly);
    tellListeners(
        [action](QtFullToolBarManagerListener *listener) { listener->actionDestroyed(action); });
}

void QtFullToolBarManagerPrivate::configurationApplied()
{
    Q_Q(QtFullToolBarManager);
    // A dialog's working copy may lack a required action; the manager holds to the rules.
    const QPointer<QtFullToolBarManager> alive(q);
    takeOffHidden();
    if (!alive)
        return;
    putBackRequired();
    if (!alive)
        return;
    tellListeners([](QtFullToolBarManagerListener *listener) { listener->configurationApplied(); });
}

bool QtFullToolBarManagerPrivate::holdsWorkingCopy() const
{
    for (QtFullToolBarManagerListener *listener : listeners) {
        if (listener && listener->holdsWorkingCopy())
            return true;
    }
    return false;
}

void QtFullToolBarManagerPrivate::editToolBars(const QMap<QToolBar *, QList<QAction *>> &lists)
{
    Q_Q(QtFullToolBarManager);
    // An edit that breaks the application's rules is refused whole.
    if (!keepsRules(lists))
        return;
    // Code that runs from inside the rebuilds may destroy the manager.
    const QPointer<QtFullToolBarManager> alive(q);
    q->setToolBars(lists);
    if (alive)
        configurationApplied();
}

void QtFullToolBarManagerPrivate::addListener(QtFullToolBarManagerListener *listener)
{
    if (listener && !listeners.contains(listener))
        listeners.append(listener);
}

void QtFullToolBarManagerPrivate::removeListener(QtFullToolBarManagerListener *listener)
{
    if (tellingListeners > 0)
        std::replace(listeners.begin(), listeners.end(), listener,
            static_cast<QtFullToolBarManagerListener *>(nullptr));
    else
        listeners.removeAll(listener);
}

void QtFullToolBarManagerPrivate::tellListeners(
    const std::function<void(QtFullToolBarManagerListener *)> &tell)
{
    Q_Q(QtFullToolBarManager);
    // A listener may register, leave or destroy others while it is told (the auto-save replaced
    // from the application's code, a dialog closed), or destroy the manager. The list keeps its
    // positions until the outermost call ends, so that none that left is reached and none that
    // came hears of what happened before it registered.
    const QPointer<QtFullToolBarManager> alive(q);
    ++tellingListeners;
    const qsizetype count = listeners.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (QtFullToolBarManagerListener *listener = listeners.at(i)) {
            tell(listener);
            if (!alive)
                return;
        }
    }
    if (--tellingListeners == 0)
        listeners.removeAll(nullptr);
}

void QtFullToolBarManagerPrivate::toolBarDestroyed(QToolBar *toolBar)
{
    if (!toolBarContents.contains(toolBar))
        return;
    // Its actions stay registered; its own separators die with it.
    forgetToolBar(toolBar);
}

void QtFullToolBarManagerPrivate::forgetToolBar(QToolBar *toolBar)
{
    const QList<QAction *> contents = toolBarContents.value(toolBar);
    const QList<QAction *> withSeparators = toolBarContentsWithSeparators.value(toolBar);
    for (QAction *action : contents) {
        if (!action)
            continue;
        auto holders = actionToToolBars.find(action);
        if (holders != actionToToolBars.end())
            holders->removeAll(toolBar);
        // A recorded holder is a toolbar whose list holds the action.
        auto holder = widgetActions.find(action);
        if (holder != widgetActions.end() && holder.value() == toolBar)
            holder.value() = nullptr;
    }
    for (qsizetype i = 0; i < contents.size() && i < withSeparators.size(); ++i) {
        if (isStandIn(contents.at(i)) && withSeparators.at(i))
            dropSeparator(withSeparators.at(i), toolBar, false);
    }
    toolBarContents.remove(toolBar);
    toolBarContentsWithSeparators.remove(toolBar);
    if (defaultToolBars.remove(toolBar)) {
        ++registryShrinks;
        defaultToolBarOrder.removeOne(toolBar);
    }
    customToolBars.removeAll(toolBar);
    if (lockedSet.remove(toolBar))
        lockedToolBars.removeAll(toolBar);
    policyLockedToolBars.removeAll(toolBar);
    firstLooks.remove(toolBar);
    rebuilding.remove(toolBar);
    toolBarsChanged();
}

void QtFullToolBarManagerPrivate::keepSeparator(QAction *separator, QToolBar *toolBar)
{
    Q_Q(QtFullToolBarManager);
    if (!separatorToToolBars.contains(separator)) {
        QObject::connect(separator, &QObject::destroyed, q,
            [this, separator]() { separatorDestroyed(separator); });
    }
    separatorToToolBars.insert(separator, toolBar);
}

void QtFullToolBarManagerPrivate::dropSeparator(QAction *separator, QToolBar *toolBar, bool dying)
{
    separatorToToolBars.remove(separator, toolBar);
    // One that lives on unlisted would otherwise gather a connection each time it is kept again.
    if (!dying && !separatorToToolBars.contains(separator) && !watchedActions.contains(separator))
        unwatch(separator);
}

void QtFullToolBarManagerPrivate::separatorDestroyed(QAction *separator)
{
    const QList<QToolBar *> toolBars = separatorToToolBars.values(separator);
    if (toolBars.isEmpty())
        return;
    separatorToToolBars.remove(separator);
    for (QToolBar *toolBar : toolBars) {
        auto withSeparators = toolBarContentsWithSeparators.find(toolBar);
        if (withSeparators != toolBarContentsWithSeparators.end())
            std::replace(withSeparators->begin(), withSeparators->end(), separator,
                static_cast<QAction *>(nullptr));
    }
}

bool QtFullToolBarManagerPrivate::standsOn(QAction *action, QToolBar *toolBar) const
{
    if (allActions.contains(action))
        return actionToToolBars.value(action).contains(toolBar);
    return separatorToToolBars.contains(action, toolBar);
}

bool QtFullToolBarManagerPrivate::rebuildSuperseded(QToolBar *toolBar, quint64 serial) const
{
    return rebuilding.value(toolBar) != serial;
}

void QtFullToolBarManagerPrivate::insertIntoToolBar(QToolBar *toolBar, QAction *action)
{
    ToolBarDelivery delivery;
    delivery.toolBar = toolBar;
    delivery.action = action;
    // One left behind by a toolbar that died at the same address goes on after this one.
    ToolBarDelivery *previous = deliveries.value(toolBar);
    deliveries.insert(toolBar, &delivery);
    toolBar->insertAction(nullptr, action);
    if (previous)
        deliveries.insert(toolBar, previous);
    else
        deliveries.remove(toolBar);
    // Every piece checks for itself what died meanwhile, and runs even for a dead toolbar: a
    // rebuild still frees the separators it made for it.
    const QList<std::function<void()>> pending = std::move(delivery.pending);
    for (const std::function<void()> &work : pending)
        work();
}

QtFullToolBarManagerPrivate::ToolBarDelivery *QtFullToolBarManagerPrivate::deliveryTo(
    QToolBar *toolBar) const
{
    ToolBarDelivery *delivery = deliveries.value(toolBar);
    return delivery && delivery->toolBar ? delivery : nullptr;
}

QtFullToolBarManagerPrivate::ToolBarDelivery *QtFullToolBarManagerPrivate::deliveryElsewhere(
    QAction *action, QToolBar *toolBar) const
{
    // As many entries as additions nested in one another.
    for (auto it = deliveries.cbegin(); it != deliveries.cend(); ++it) {
        ToolBarDelivery *delivery = it.value();
        if (delivery->action == action && delivery->toolBar && delivery->toolBar != toolBar)
            return delivery;
    }
    return nullptr;
}

void QtFullToolBarManagerPrivate::afterDelivery(QToolBar *toolBar, std::function<void()> work)
{
    if (ToolBarDelivery *delivery = deliveryTo(toolBar))
        delivery->pending.append(std::move(work));
    else
        work();
}

void QtFullToolBarManagerPrivate::removeFromToolBar(QToolBar *toolBar, QAction *action)
{
    ToolBarDelivery *delivery = deliveryTo(toolBar);
    if (!delivery || delivery->action != action) {
        // The toolbar has a button for every other action it holds.
        toolBar->removeAction(action);
        return;
    }
    const QPointer<QToolBar> guard(toolBar);
    const QPointer<QAction> actionGuard(action);
    delivery->pending.append([guard, actionGuard]() {
        if (guard && actionGuard)
            guard->removeAction(actionGuard);
    });
}

void QtFullToolBarManagerPrivate::mainWindowDestroyed(QMainWindow *window)
{
    if (mainWindow == window)
        mainWindow = nullptr;
}

void QtFullToolBarManagerPrivate::forgetActions(const QList<QAction *> &actions, ForgetMode mode)
{
    // The one way out of the registry, for unregistering and destruction alike; one pass over each
    // list that can hold the actions, however many go at once.
    QSet<QAction *> gone;
    for (QAction *action : actions) {
        if (action && allActions.contains(action))
            gone.insert(action);
    }
    if (gone.isEmpty())
        return;
    forgetRuled(gone);
    const auto keep = [&gone](QList<QAction *> &list) {
        // One action at a time is the common case: comparing pointers beats a lookup per entry,
        // and a list without the action is left as it is, not detached.
        if (gone.size() == 1) {
            list.removeAll(*gone.cbegin());
            return;
        }
        list.erase(std::remove_if(list.begin(), list.end(),
                       [&gone](QAction *entry) { return entry && gone.contains(entry); }),
            list.end());
    };

    QMap<QToolBar *, QList<QAction *>> fromWidgets;
    QSet<QAction *> visited;
    for (QAction *action : actions) {
        if (!gone.contains(action) || visited.contains(action))
            continue;
        visited.insert(action);
        const QList<QToolBar *> toolBars = actionToToolBars.value(action);
        for (QToolBar *toolBar : toolBars)
            fromWidgets[toolBar].append(action);
    }
    // The records are complete before any widget hears of it.
    WidgetRemovals widgetWork;
    for (auto it = fromWidgets.cbegin(); it != fromWidgets.cend(); ++it) {
        QToolBar *toolBar = it.key();
        auto contents = toolBarContents.find(toolBar);
        if (contents != toolBarContents.end())
            keep(contents.value());
        auto withSeparators = toolBarContentsWithSeparators.find(toolBar);
        if (withSeparators != toolBarContentsWithSeparators.end())
            keep(withSeparators.value());
        if (mode == ForgetMode::TakeOffWidgets)
            widgetWork.add(toolBar, it.value());
    }

    for (auto it = defaultToolBars.begin(); it != defaultToolBars.end(); ++it)
        keep(it.value());

    const auto propertiesBack = forgetActionProperties(gone, mode);
    QSet<QString> categories;
    ++registryShrinks;
    actionsByName.reset();
    for (QAction *action : std::as_const(gone)) {
        allActions.remove(action);
        widgetActions.remove(action);
        actionToToolBars.remove(action);
        categories.insert(actionToCategory.take(action));
    }
    for (const QString &category : std::as_const(categories)) {
        auto categoryList = categoryToActions.find(category);
        if (categoryList == categoryToActions.end())
            continue;
        keep(categoryList.value());
        if (categoryList->isEmpty()) {
            categoryToActions.erase(categoryList);
            categoryOrder.removeOne(category);
        }
    }

    widgetWork.run(this);
    giveBackProperties(propertiesBack);
}

bool QtFullToolBarManagerPrivate::separatorShownElsewhere(
    QAction *separator, QToolBar *toolBar) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QList<QObject *> holders = separator->associatedObjects();
#else
    const QList<QWidget *> holders = separator->associatedWidgets();
#endif
    for (QObject *holder : holders) {
        auto *other = qobject_cast<QToolBar *>(holder);
        if (!other || other == toolBar)
            continue;
        const auto list = toolBarContentsWithSeparators.constFind(other);
        if (list != toolBarContentsWithSeparators.cend() && list->contains(separator))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Lookups

bool QtFullToolBarManagerPrivate::isWidgetActionClass(const QAction *action)
{
    // Subclasses keep their own class names: one that makes a widget per toolbar may stand on many.
    const char *className = action->metaObject()->className();
    return std::strcmp(className, WidgetActionClassName) == 0
        || std::strcmp(className, PlainWidgetActionClassName) == 0;
}

QToolBar *QtFullToolBarManagerPrivate::widgetActionHolder(QAction *action) const
{
    return widgetActions.value(action, nullptr);
}

QToolBar *QtFullToolBarManagerPrivate::toolBarByName(const QString &name) const
{
    for (auto it = toolBarContents.cbegin(); it != toolBarContents.cend(); ++it) {
        ++nameLookupVisits;
        if (it.key()->objectName() == name)
            return it.key();
    }
    return nullptr;
}

void QtFullToolBarManagerPrivate::toolBarsChanged()
{
    if (toolBarIndex)
        toolBarIndex->invalidate();
}

QtToolBarNameIndex::QtToolBarNameIndex(QtFullToolBarManagerPrivate *manager)
    : d(manager)
    , outer(manager->toolBarIndex)
{
    d->toolBarIndex = this;
}

QtToolBarNameIndex::~QtToolBarNameIndex()
{
    d->toolBarIndex = outer;
    // This restore ran inside another one and changed what that one had indexed.
    if (outer)
        outer->invalidate();
}

QString QtToolBarNameIndex::customName(int number)
{
    return QStringLiteral("_Custom_Toolbar_%1").arg(number);
}

void QtToolBarNameIndex::rebuild()
{
    byName.clear();
    byName.reserve(static_cast<int>(d->toolBarContents.size()));
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it) {
        ++d->nameLookupVisits;
        Entry &entry = byName[it.key()->objectName()];
        if (!entry.first)
            entry.first = it.key();
        ++entry.count;
    }
    firstFreeNumber = 1;
    stale = false;
}

void QtToolBarNameIndex::insert(const QString &name, QToolBar *toolBar)
{
    Entry &entry = byName[name];
    if (!entry.first || std::less<QToolBar *>()(toolBar, entry.first))
        entry.first = toolBar;
    ++entry.count;
}

void QtToolBarNameIndex::remove(const QString &name, QToolBar *toolBar)
{
    auto entry = byName.find(name);
    if (entry == byName.end()) {
        stale = true;
        return;
    }
    if (--entry->count == 0) {
        byName.erase(entry);
        const QString prefix = customName(0).chopped(1);
        if (name.startsWith(prefix)) {
            bool ok = false;
            const int number = name.mid(prefix.size()).toInt(&ok);
            if (ok && number > 0 && number < firstFreeNumber)
                firstFreeNumber = number;
        }
    } else if (entry->first == toolBar) {
        stale = true; // the next of that name would take a walk to find
    }
}

QToolBar *QtToolBarNameIndex::find(const QString &name)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (stale)
            rebuild();
        QToolBar *toolBar = byName.value(name).first;
        if (!toolBar)
            return nullptr;
        if (d->toolBarContents.contains(toolBar) && toolBar->objectName() == name)
            return toolBar;
        stale = true;
    }
    return nullptr;
}

QString QtToolBarNameIndex::freeCustomName()
{
    if (stale)
        rebuild();
    QString name = customName(firstFreeNumber);
    while (byName.contains(name)) {
        ++d->nameLookupVisits;
        name = customName(++firstFreeNumber);
    }
    return name;
}

void QtToolBarNameIndex::added(QToolBar *toolBar)
{
    if (!stale)
        insert(toolBar->objectName(), toolBar);
}

void QtToolBarNameIndex::renamed(QToolBar *toolBar, const QString &from)
{
    const QString to = toolBar->objectName();
    if (stale || to == from)
        return;
    remove(from, toolBar);
    if (!stale)
        insert(to, toolBar);
}

// ---------------------------------------------------------------------------------------------
// QtFullToolBarManager: registry

QtFullToolBarManager::QtFullToolBarManager(QObject *parent)
    : QObject(parent)
    , d_ptr(new QtFullToolBarManagerPrivate)
{
    d_ptr->q_ptr = this;
    QtFullToolBarManagerPrivate::liveManagers().append(d_ptr.get());
}

QtFullToolBarManager::~QtFullToolBarManager()
{
    QtFullToolBarManagerPrivate::liveManagers().removeOne(d_ptr.get());
}

void QtFullToolBarManager::setMainWindow(QMainWindow *mainWindow)
{
    Q_D(QtFullToolBarManager);
    if (d->mainWindow == mainWindow)
        return;
    d->unwatch(d->mainWindow);
    d->mainWindow = mainWindow;
    if (mainWindow)
        d->watch(mainWindow);
}

QMainWindow *QtFullToolBarManager::mainWindow() const
{
    Q_D(const QtFullToolBarManager);
    return d->mainWindow;
}

QStringList QtFullToolBarManager::categories() const
{
    Q_D(const QtFullToolBarManager);
    return d->categoryToActions.keys();
}

QList<QAction *> QtFullToolBarManager::categoryActions(const QString &category) const
{
    Q_D(const QtFullToolBarManager);
    return d->categoryToActions.value(category);
}

void QtFullToolBarManager::addAction(QAction *action, const QString &category)
{
    Q_D(QtFullToolBarManager);
    if (!action || action->isSeparator() || d->allActions.contains(action))
        return;
    if (QtFullToolBarManagerPrivate::isWidgetActionClass(action))
        d->widgetActions.insert(action, nullptr);
    d->allActions.insert(action);
    if (!d->categoryToActions.contains(category))
        d->categoryOrder.append(category);
    d->categoryToActions[category].append(action);
    d->actionsByName.reset();
    d->actionToCategory.insert(action, category);
    d->watch(action);
}

void QtFullToolBarManager::removeAction(QAction *action)
{
    Q_D(QtFullToolBarManager);
    if (!action || !d->allActions.contains(action))
        return;
    d->forgetActions(
        QList<QAction *>() << action, QtFullToolBarManagerPrivate::ForgetMode::TakeOffWidgets);
}

bool QtFullToolBarManager::isWidgetAction(QAction *action) const
{
    Q_D(const QtFullToolBarManager);
    return d->widgetActions.contains(action);
}

void QtFullToolBarManager::addDefaultToolBar(QToolBar *toolBar, const QString &category)
{
    Q_D(QtFullToolBarManager);
    if (!toolBar || d->toolBarContents.contains(toolBar))
        return;

    QList<QAction *> contents;
    QList<QAction *> withSeparators;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        addAction(action, category);
        auto holder = d->widgetActions.find(action);
        if (holder != d->widgetActions.end())
            holder.value() = toolBar;
        withSeparators.append(action);
        if (action->isSeparator()) {
            contents.append(nullptr);
            if (!d->allActions.contains(action))
                d->keepSeparator(action, toolBar);
        } else {
            contents.append(action);
            d->actionToToolBars[action].append(toolBar);
        }
    }
    d->defaultToolBars.insert(toolBar, contents);
    d->defaultToolBarOrder.append(toolBar);
    d->toolBarContents.insert(toolBar, contents);
    d->toolBarContentsWithSeparators.insert(toolBar, withSeparators);
    d->firstLooks.insert(toolBar, ToolBarStyling::lookOf(toolBar));
    d->watch(toolBar);
    d->toolBarsChanged();
}

QMap<QToolBar *, QList<QAction *>> QtFullToolBarManager::defaultToolBars() const
{
    Q_D(const QtFullToolBarManager);
    return d->defaultToolBars;
}

bool QtFullToolBarManager::isDefaultToolBar(QToolBar *toolBar) const
{
    Q_D(const QtFullToolBarManager);
    return d->defaultToolBars.contains(toolBar);
}

QMap<QToolBar *, QList<QAction *>> QtFullToolBarManager::toolBarsActions() const
{
    Q_D(const QtFullToolBarManager);
    return d->toolBarContents;
}

// ---------------------------------------------------------------------------------------------
// QtFullToolBarManager: editing

void QtFullToolBarManagerPrivate::releaseWidgetActions(
    const QMap<QToolBar *, QList<QAction *>> &actions)
{
    // The old toolbars let go of the widgets once every record is done; a widget action's one
    // widget can follow it only then.
    WidgetRemovals widgetWork;
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        QToolBar *old = it.key();
        if (!toolBarContents.contains(old))
            continue;
        QList<QAction *> contents = toolBarContents.value(old);
        QList<QAction *> withSeparators = toolBarContentsWithSeparators.value(old);
        QList<QAction *> released;
        QSet<QAction *> present;
        for (QAction *action : std::as_const(contents)) {
            if (action)
                present.insert(action);
        }

        const QList<QAction *> widgetList = it.value();
        for (QAction *action : widgetList) {
            if (!present.contains(action) || widgetActionHolder(action) != old)
                continue;
            present.remove(action);
            released.append(action);
        }
        if (!released.isEmpty()) {
            const QSet<QAction *> gone(released.cbegin(), released.cend());
            const auto isGone = [&gone](QAction *entry) { return entry && gone.contains(entry); };
            contents.erase(
                std::remove_if(contents.begin(), contents.end(), isGone), contents.end());
            withSeparators.erase(
                std::remove_if(withSeparators.begin(), withSeparators.end(), isGone),
                withSeparators.end());
        }

        toolBarContents.insert(old, contents);
        toolBarContentsWithSeparators.insert(old, withSeparators);

        for (QAction *action : std::as_const(released)) {
            widgetActions.insert(action, nullptr);
            auto holders = actionToToolBars.find(action);
            if (holders != actionToToolBars.end())
                holders->removeAll(old);
        }
        if (!released.isEmpty())
            widgetWork.add(old, released);
    }
    // Its one widget can only follow it once the old toolbar lets go of it.
    widgetWork.run(this);
}

void QtFullToolBarManager::setToolBar(QToolBar *toolBar, const QList<QAction *> &actions)
{
    Q_D(QtFullToolBarManager);
    if (!toolBar)
        return;
    auto current = d->toolBarContents.constFind(toolBar);
    if (current == d->toolBarContents.cend())
        return;
    if (sameList(actions, current.value()))
        return;

    QList<QAction *> newContents;
    QSet<QAction *> taken;
    QMap<QToolBar *, QList<QAction *>> toRelease;
    newContents.reserve(actions.size());
    for (QAction *action : actions) {
        if (d->isStandIn(action)) {
            newContents.append(action);
        } else if (d->allActions.contains(action) && !taken.contains(action)) {
            taken.insert(action);
            newContents.append(action);
        }
        QToolBar *holder = d->widgetActionHolder(action);
        if (holder && holder != toolBar)
            toRelease[holder].append(action);
    }

    QPointer<QToolBar> guard(toolBar);
    if (!toRelease.isEmpty()) {
        d->releaseWidgetActions(toRelease);
        // Code that ran from inside may have deleted the toolbar or unregistered an action.
        if (!guard || !d->toolBarContents.contains(toolBar))
            return;
        // Separators and spacer markers stay: they stand for a kind, never registered.
        newContents.erase(std::remove_if(newContents.begin(), newContents.end(),
                              [d](QAction *entry) {
                                  return !d->isStandIn(entry) && !d->allActions.contains(entry);
                              }),
            newContents.end());
    }

    // The records take the new lists before any widget is touched, so that code running from
    // inside the widget calls below (event filters, slots on a separator's destruction, a widget
    // action's createWidget) finds them complete. It may delete the toolbar or any action, or
    // call the manager again; a later rebuild of the same toolbar wins over this one.
    const quint64 serial = ++d->rebuildSerial;
    d->rebuilding.insert(toolBar, serial);

    struct Removal
    {
        QPointer<QAction> action;
        bool deleteIt;
    };
    const QList<QAction *> oldWithSeparators = d->toolBarContentsWithSeparators.value(toolBar);
    QList<Removal> removals;
    removals.reserve(oldWithSeparators.size());
    for (QAction *action : oldWithSeparators) {
        if (!action)
            continue; // a separator destroyed behind the manager's back
        auto holder = d->widgetActions.find(action);
        if (holder != d->widgetActions.end() && holder.value() == toolBar)
            holder.value() = nullptr;
        bool deleteIt = false;
        // Only the separators and spacers that stand in for null entries and spacer markers are
        // the manager's to delete: never a registered action, and not one that another managed
        // toolbar still shows (its own rebuild deletes it).
        if ((action->isSeparator() || d->separatorToToolBars.contains(action, toolBar))
            && !d->allActions.contains(action)) {
            d->dropSeparator(action, toolBar, true);
            deleteIt = !d->separatorShownElsewhere(action, toolBar);
        } else {
            auto holders = d->actionToToolBars.find(action);
            if (holders != d->actionToToolBars.end())
                holders->removeAll(toolBar);
        }
        removals.append({ action, deleteIt });
    }

    QList<QAction *> newWithSeparators;
    QList<QPointer<QAction>> insertions;
    newWithSeparators.reserve(newContents.size());
    insertions.reserve(newContents.size());
    for (QAction *action : std::as_const(newContents)) {
        QAction *inserted = action;
        if (d->isStandIn(action)) {
            // Made without a parent: the toolbar takes it when it shows it.
            if (action) {
                inserted = d->makeSpacer(action);
            } else {
                inserted = new QAction;
                inserted->setSeparator(true);
            }
            d->keepSeparator(inserted, toolBar);
        } else {
            d->actionToToolBars[action].append(toolBar);
            // The toolbar it stands on is its holder, so that its next move takes it off here.
            auto holder = d->widgetActions.find(action);
            if (holder != d->widgetActions.end())
                holder.value() = toolBar;
        }
        newWithSeparators.append(inserted);
        insertions.append(inserted);
    }
    d->toolBarContents.insert(toolBar, newContents);
    d->toolBarContentsWithSeparators.insert(toolBar, newWithSeparators);

    const auto takeOff = [d, guard, toolBar, serial](const Removal &removal) {
        QAction *action = removal.action.data();
        if (!guard || !action)
            return;
        // A later rebuild from inside this one may have put the action back.
        if (d->rebuildSuperseded(toolBar, serial) && d->standsOn(action, toolBar))
            return;
        toolBar->removeAction(action);
        if (removal.deleteIt && removal.action && !d->separatorToToolBars.contains(action)) {
            // Out of the toolbar first: a slot on its destruction may delete the toolbar, which
            // would delete a child a second time.
            action->setParent(nullptr);
            if (removal.action)
                delete action;
        }
    };
    for (const Removal &removal : std::as_const(removals)) {
        if (!guard || !d->toolBarContents.contains(toolBar))
            break;
        // The action whose addition is being delivered leaves once the toolbar has its button,
        // even if the toolbar has left the manager by then.
        const QtFullToolBarManagerPrivate::ToolBarDelivery *delivery = d->deliveryTo(toolBar);
        if (delivery && removal.action && delivery->action == removal.action.data())
            d->afterDelivery(toolBar, [takeOff, removal]() { takeOff(removal); });
        else
            takeOff(removal);
    }

    // Insertions wait for an addition in delivery to the same toolbar, so that they keep their
    // order behind the action being added; from a widget action whose addition to another
    // toolbar is being delivered on, the rest waits for that one.
    const auto insertFrom = std::make_shared<std::function<void(qsizetype)>>();
    *insertFrom = [d, guard, toolBar, serial, newContents, insertions,
                      weakInsertFrom = std::weak_ptr<std::function<void(qsizetype)>>(insertFrom)](
                      qsizetype first) {
        for (qsizetype i = first; i < insertions.size(); ++i) {
            if (!guard || d->rebuildSuperseded(toolBar, serial))
                break;
            QAction *action = insertions.at(i).data();
            if (!action || !d->standsOn(action, toolBar))
                continue; // unregistered or destroyed from inside this rebuild
            if (d->isStandIn(newContents.at(i))) {
                action->setParent(toolBar);
                if (!guard || !insertions.at(i) || d->rebuildSuperseded(toolBar, serial))
                    continue;
            }
            if (auto *elsewhere = d->deliveryElsewhere(action, toolBar)) {
                if (const auto rest = weakInsertFrom.lock()) {
                    elsewhere->pending.append([rest, i]() { (*rest)(i); });
                    return;
                }
            }
            d->insertIntoToolBar(toolBar, action);
        }

        // Separators made for a toolbar that died or was rebuilt again before it took them.
        for (qsizetype i = 0; i < insertions.size(); ++i) {
            QAction *separator
                = d->isStandIn(newContents.at(i)) ? insertions.at(i).data() : nullptr;
            if (separator && !separator->parent() && !d->separatorToToolBars.contains(separator))
                delete separator;
        }
        if (!d->rebuildSuperseded(toolBar, serial))
            d->rebuilding.remove(toolBar);
    };
    d->afterDelivery(toolBar, [insertFrom]() { (*insertFrom)(0); });
}

void QtFullToolBarManager::setToolBars(const QMap<QToolBar *, QList<QAction *>> &toolBars)
{
    Q_D(QtFullToolBarManager);
    // One rebuild may delete a toolbar whose turn comes later; only managed ones are alive to
    // be watched.
    QList<QPointer<QToolBar>> guards;
    guards.reserve(toolBars.size());
    for (auto it = toolBars.cbegin(); it != toolBars.cend(); ++it)
        guards.append(d->toolBarContents.contains(it.key()) ? it.key() : nullptr);
    qsizetype i = 0;
    for (auto it = toolBars.cbegin(); it != toolBars.cend(); ++it, ++i) {
        if (guards.at(i))
            setToolBar(it.key(), it.value());
    }
}

QToolBar *QtFullToolBarManager::createToolBar(const QString &toolBarName)
{
    Q_D(QtFullToolBarManager);
    if (!d->mainWindow)
        return nullptr;

    QPointer<QMainWindow> window(d->mainWindow);
    QPointer<QToolBar> toolBar(new QToolBar(toolBarName, window));
    if (!toolBar || !window)
        return nullptr; // destroyed by code that ran inside its construction
    // Within a restore its index knows the taken names; otherwise one is made for this call (no
    // application code runs while it lives).
    const QString name = d->toolBarIndex ? d->toolBarIndex->freeCustomName()
                                         : QtToolBarNameIndex(d).freeCustomName();
    toolBar->setObjectName(name);
    if (!toolBar)
        return nullptr;
    // Managed before the main window hears of it: code that runs from inside addToolBar finds
    // it in the records, and a deletion there is noticed.
    d->customToolBars.append(toolBar);
    d->toolBarContents.insert(toolBar, QList<QAction *>());
    d->toolBarContentsWithSeparators.insert(toolBar, QList<QAction *>());
    // What addToolBar gives it below: the main window's style, and its icon size followed.
    d->firstLooks.insert(toolBar, ToolBarStyling::mainWindowLook(window));
    d->watch(toolBar);
    if (d->toolBarIndex)
        d->toolBarIndex->added(toolBar);
    if (window)
        window->addToolBar(toolBar);
    return toolBar.data();
}

void QtFullToolBarManager::deleteToolBar(QToolBar *toolBar)
{
    Q_D(QtFullToolBarManager);
    if (!toolBar || !d->toolBarContents.contains(toolBar) || d->defaultToolBars.contains(toolBar))
        return;
    QPointer<QToolBar> guard(toolBar);
    setToolBar(toolBar, QList<QAction *>());
    // Code that ran inside the rebuild may have deleted the toolbar, through the manager or not.
    if (!guard || !d->toolBarContents.contains(toolBar))
        return;
    d->forgetToolBar(toolBar);
    d->unwatch(toolBar);
    // Not while it is told of an addition: it would get the rest of the event after its death.
    d->afterDelivery(toolBar, [d, guard]() {
        if (!guard)
            return;
        // Qt makes each toolbar a widget action from QToolBar::addWidget stands on its parent:
        // the application's action must not die with a custom toolbar it stood on.
        const QList<QAction *> children
            = guard->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
        for (QAction *action : children) {
            if (d->allActions.contains(action))
                action->setParent(d->mainWindow);
        }
        delete guard.data();
    });
}

void QtFullToolBarManager::removeDefaultToolBar(QToolBar *toolBar)
{
    Q_D(QtFullToolBarManager);
    if (!toolBar || !d->defaultToolBars.contains(toolBar))
        return;

    const QList<QAction *> defaults = d->defaultToolBars.value(toolBar);
    QPointer<QToolBar> guard(toolBar);
    setToolBar(toolBar, QList<QAction *>());
    if (!guard || !d->defaultToolBars.contains(toolBar))
        return; // destroyed or unregistered by code that ran inside the rebuild
    // The toolbar's own records go first: they would be dropped anyway, and the batch below then
    // has no reason to walk them.
    d->forgetToolBar(toolBar);
    d->unwatch(toolBar);
    // Null for a separator entry (a null in `defaults`, which is only compared below).
    QList<QPointer<QAction>> shown;
    shown.reserve(defaults.size());
    for (QAction *action : defaults) {
        // Only registered actions are certain to be alive here.
        shown.append(action && d->allActions.contains(action) ? action : nullptr);
    }
    d->forgetActions(defaults, QtFullToolBarManagerPrivate::ForgetMode::TakeOffWidgets);

    d->afterDelivery(toolBar, [guard, defaults, shown]() {
        for (qsizetype i = 0; i < shown.size() && guard; ++i) {
            if (!defaults.at(i))
                guard->insertSeparator(nullptr);
            else if (shown.at(i))
                guard->insertAction(nullptr, shown.at(i));
        }
    });
}

void QtFullToolBarManager::resetToolBar(QToolBar *toolBar)
{
    Q_D(QtFullToolBarManager);
    if (!toolBar || !d->defaultToolBars.contains(toolBar) || d->isLocked(toolBar))
        return;
    QList<QAction *> defaults = d->defaultToolBars.value(toolBar);
    defaults.erase(std::remove_if(defaults.begin(), defaults.end(),
                       [d](QAction *action) { return d->isHidden(action); }),
        defaults.end());
    setToolBar(toolBar, defaults);
}

void QtFullToolBarManager::resetAllToolBars()
{
    Q_D(QtFullToolBarManager);
    QMap<QToolBar *, QList<QAction *>> defaults = d->defaultToolBars;
    QList<QPointer<QToolBar>> custom;
    custom.reserve(d->customToolBars.size());
    for (QToolBar *toolBar : std::as_const(d->customToolBars)) {
        if (!d->isLocked(toolBar))
            custom.append(toolBar);
    }
    for (QToolBar *toolBar : std::as_const(d->lockedToolBars))
        defaults.remove(toolBar);
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        it.value().erase(std::remove_if(it.value().begin(), it.value().end(),
                             [d](QAction *action) { return d->isHidden(action); }),
            it.value().end());
    }
    setToolBars(defaults);
    for (const QPointer<QToolBar> &toolBar : std::as_const(custom)) {
        if (toolBar)
            deleteToolBar(toolBar);
    }
    // The actions' own texts, icons and priorities, as registered.
    d->resetActionProperties();
}

// ---------------------------------------------------------------------------------------------
// QtToolBarManager

QtToolBarManager::QtToolBarManager(QObject *parent)
    : QObject(parent)
    , d_ptr(new QtToolBarManagerPrivate)
{
    Q_D(QtToolBarManager);
    d->q_ptr = this;
    d->manager = new QtFullToolBarManager(this);
}

QtToolBarManager::~QtToolBarManager() = default;

void QtToolBarManager::setMainWindow(QMainWindow *mainWindow)
{
    Q_D(QtToolBarManager);
    d->manager->setMainWindow(mainWindow);
    if (d->contextMenu)
        d->contextMenu->setMainWindow(mainWindow);
}

QMainWindow *QtToolBarManager::mainWindow() const
{
    Q_D(const QtToolBarManager);
    return d->manager->mainWindow();
}

void QtToolBarManager::addAction(QAction *action, const QString &category)
{
    Q_D(QtToolBarManager);
    QtFullToolBarManagerPrivate *full = QtFullToolBarManagerPrivate::get(d->manager);
    const bool fresh = action && !full->allActions.contains(action);
    const QPointer<QtFullToolBarManager> alive(d->manager);
    d->manager->addAction(action, category);
    // Only what the manager took: an ignored argument stays silent.
    if (fresh && alive && full->allActions.contains(action)) {
        full->checkCategory("addAction", category);
        full->checkActionName("addAction", action);
    }
}

void QtToolBarManager::removeAction(QAction *action)
{
    Q_D(QtToolBarManager);
    d->manager->removeAction(action);
}

void QtToolBarManager::addToolBar(QToolBar *toolBar, const QString &category)
{
    Q_D(QtToolBarManager);
    QtFullToolBarManagerPrivate *full = QtFullToolBarManagerPrivate::get(d->manager);
    if (!toolBar || full->toolBarContents.contains(toolBar)) {
        d->manager->addDefaultToolBar(toolBar, category);
        return;
    }
    QList<QPointer<QAction>> fresh;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (!full->allActions.contains(action))
            fresh.append(action);
    }
    // Registering rebuilds the toolbar, which runs the application's code.
    const QPointer<QtFullToolBarManager> alive(d->manager);
    const QPointer<QToolBar> added(toolBar);
    d->manager->addDefaultToolBar(toolBar, category);
    if (!alive || !added || !full->toolBarContents.contains(toolBar))
        return;
    full->checkToolBar("addToolBar", toolBar);
    full->checkCategory("addToolBar", category);
    for (const QPointer<QAction> &action : std::as_const(fresh)) {
        if (action && full->allActions.contains(action.data()))
            full->checkActionName("addToolBar", action.data());
    }
}

void QtToolBarManager::removeToolBar(QToolBar *toolBar)
{
    Q_D(QtToolBarManager);
    d->manager->removeDefaultToolBar(toolBar);
}

QList<QToolBar *> QtToolBarManager::toolBars() const
{
    Q_D(const QtToolBarManager);
    return d->manager->toolBarsActions().keys();
}

QByteArray QtToolBarManager::saveState(int version) const
{
    Q_D(const QtToolBarManager);
    return d->manager->saveState(version);
}

bool QtToolBarManager::restoreState(const QByteArray &state, int version)
{
    Q_D(QtToolBarManager);
    return d->manager->restoreState(state, version);
}

void QtToolBarManager::setContextMenuEnabled(bool enabled)
{
    Q_D(QtToolBarManager);
    if (enabled == isContextMenuEnabled())
        return;
    if (!enabled) {
        d->contextMenu.reset();
        return;
    }
    d->contextMenu = std::make_unique<ToolBarContextMenu>(d->manager);
    d->contextMenu->setConfigureAction(d->configureAction);
    d->contextMenu->setEditing(d->editing.get());
    d->contextMenu->setMainWindow(d->manager->mainWindow());
}

bool QtToolBarManager::isContextMenuEnabled() const
{
    Q_D(const QtToolBarManager);
    return d->contextMenu != nullptr;
}

void QtToolBarManager::setConfigureAction(QAction *action)
{
    Q_D(QtToolBarManager);
    d->configureAction = action;
    if (d->contextMenu)
        d->contextMenu->setConfigureAction(action);
    d->holdConfigureActions();
}

QAction *QtToolBarManager::configureAction() const
{
    Q_D(const QtToolBarManager);
    return d->configureAction.data();
}

void QtToolBarManager::resetToDefaults()
{
    Q_D(QtToolBarManager);
    const QPointer<QtFullToolBarManager> manager(d->manager);
    manager->resetAllToolBars();
    if (manager)
        QtFullToolBarManagerPrivate::get(manager)->putBackRequired();
}

void QtToolBarManager::setToolBarEditingEnabled(bool enabled)
{
    Q_D(QtToolBarManager);
    if (enabled == isToolBarEditingEnabled())
        return;
    if (enabled)
        d->editing = std::make_unique<ToolBarEditing>(d->manager);
    else
        d->editing.reset();
    if (d->contextMenu)
        d->contextMenu->setEditing(d->editing.get());
}

bool QtToolBarManager::isToolBarEditingEnabled() const
{
    Q_D(const QtToolBarManager);
    return d->editing != nullptr;
}
