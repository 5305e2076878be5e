#include "toolbarmanager_p.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

#include <algorithm>
#include <cstring>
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
    const QList<QtFullToolBarManagerListener *> toTell = listeners;
    for (QtFullToolBarManagerListener *listener : toTell)
        listener->actionDestroyed(action);
}

void QtFullToolBarManagerPrivate::addListener(QtFullToolBarManagerListener *listener)
{
    if (listener && !listeners.contains(listener))
        listeners.append(listener);
}

void QtFullToolBarManagerPrivate::removeListener(QtFullToolBarManagerListener *listener)
{
    listeners.removeAll(listener);
}

void QtFullToolBarManagerPrivate::toolBarDestroyed(QToolBar *toolBar)
{
    if (!toolBarContents.contains(toolBar))
        return;
    // Its actions stay registered; its separators died with it.
    const QList<QAction *> contents = toolBarContents.value(toolBar);
    for (QAction *action : contents) {
        if (!action)
            continue;
        auto holders = actionToToolBars.find(action);
        if (holders != actionToToolBars.end())
            holders->removeAll(toolBar);
    }
    for (auto it = widgetActions.begin(); it != widgetActions.end(); ++it) {
        if (it.value() == toolBar)
            it.value() = nullptr;
    }
    toolBarContents.remove(toolBar);
    toolBarContentsWithSeparators.remove(toolBar);
    defaultToolBars.remove(toolBar);
    customToolBars.removeAll(toolBar);
    firstLooks.remove(toolBar);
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
    for (auto it = fromWidgets.cbegin(); it != fromWidgets.cend(); ++it) {
        QToolBar *toolBar = it.key();
        auto contents = toolBarContents.find(toolBar);
        if (contents != toolBarContents.end())
            keep(contents.value());
        auto withSeparators = toolBarContentsWithSeparators.find(toolBar);
        if (withSeparators != toolBarContentsWithSeparators.end())
            keep(withSeparators.value());
        if (mode == ForgetMode::RecordsOnly)
            continue;
        for (QAction *action : it.value())
            toolBar->removeAction(action);
    }

    for (auto it = defaultToolBars.begin(); it != defaultToolBars.end(); ++it)
        keep(it.value());

    QSet<QString> categories;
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
        if (categoryList->isEmpty())
            categoryToActions.erase(categoryList);
    }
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
        if (it.key()->objectName() == name)
            return it.key();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// QtFullToolBarManager: registry

QtFullToolBarManager::QtFullToolBarManager(QObject *parent)
    : QObject(parent)
    , d_ptr(new QtFullToolBarManagerPrivate)
{
    d_ptr->q_ptr = this;
}

QtFullToolBarManager::~QtFullToolBarManager() = default;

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
    d->categoryToActions[category].append(action);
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
        } else {
            contents.append(action);
            d->actionToToolBars[action].append(toolBar);
        }
    }
    d->defaultToolBars.insert(toolBar, contents);
    d->toolBarContents.insert(toolBar, contents);
    d->toolBarContentsWithSeparators.insert(toolBar, withSeparators);
    d->firstLooks.insert(toolBar, ToolBarLooks::lookOf(toolBar));
    d->watch(toolBar);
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
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        QToolBar *old = it.key();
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
            // Its one widget can only follow it once the old toolbar lets go of it.
            old->removeAction(action);
            auto holders = actionToToolBars.find(action);
            if (holders != actionToToolBars.end())
                holders->removeAll(old);
        }
    }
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
        if (!action) {
            newContents.append(nullptr);
        } else if (d->allActions.contains(action) && !taken.contains(action)) {
            taken.insert(action);
            newContents.append(action);
        }
        QToolBar *holder = d->widgetActionHolder(action);
        if (holder && holder != toolBar)
            toRelease[holder].append(action);
    }

    d->releaseWidgetActions(toRelease);

    const QList<QAction *> oldWithSeparators = d->toolBarContentsWithSeparators.value(toolBar);
    for (QAction *action : oldWithSeparators) {
        auto holder = d->widgetActions.find(action);
        if (holder != d->widgetActions.end() && holder.value() == toolBar)
            holder.value() = nullptr;
        toolBar->removeAction(action);
        // Only the separators that stand in for null entries are the manager's to delete: never a
        // registered action, and not one that another managed toolbar still shows (its own
        // rebuild deletes it).
        if (action->isSeparator() && !d->allActions.contains(action)) {
            if (!d->separatorShownElsewhere(action, toolBar))
                delete action;
        } else {
            auto holders = d->actionToToolBars.find(action);
            if (holders != d->actionToToolBars.end())
                holders->removeAll(toolBar);
        }
    }

    QList<QAction *> newWithSeparators;
    newWithSeparators.reserve(newContents.size());
    for (QAction *action : std::as_const(newContents)) {
        QAction *inserted = nullptr;
        if (!action) {
            inserted = toolBar->insertSeparator(nullptr);
        } else {
            toolBar->insertAction(nullptr, action);
            inserted = action;
            d->actionToToolBars[action].append(toolBar);
            // The toolbar it stands on is its holder, so that its next move takes it off here.
            auto holder = d->widgetActions.find(action);
            if (holder != d->widgetActions.end())
                holder.value() = toolBar;
        }
        newWithSeparators.append(inserted);
    }

    d->toolBarContents.insert(toolBar, newContents);
    d->toolBarContentsWithSeparators.insert(toolBar, newWithSeparators);
}

void QtFullToolBarManager::setToolBars(const QMap<QToolBar *, QList<QAction *>> &toolBars)
{
    for (auto it = toolBars.cbegin(); it != toolBars.cend(); ++it)
        setToolBar(it.key(), it.value());
}

QToolBar *QtFullToolBarManager::createToolBar(const QString &toolBarName)
{
    Q_D(QtFullToolBarManager);
    if (!d->mainWindow)
        return nullptr;

    auto *toolBar = new QToolBar(toolBarName, d->mainWindow);
    int index = 1;
    const QString prefix = QStringLiteral("_Custom_Toolbar_");
    QSet<QString> taken;
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it)
        taken.insert(it.key()->objectName());
    QString name = QStringLiteral("%1%2").arg(prefix).arg(index);
    while (taken.contains(name)) {
        ++index;
        name = QStringLiteral("%1%2").arg(prefix).arg(index);
    }
    toolBar->setObjectName(name);
    d->mainWindow->addToolBar(toolBar);
    d->customToolBars.append(toolBar);
    d->toolBarContents.insert(toolBar, QList<QAction *>());
    d->toolBarContentsWithSeparators.insert(toolBar, QList<QAction *>());
    d->firstLooks.insert(toolBar, ToolBarLooks::lookOf(toolBar));
    d->watch(toolBar);
    return toolBar;
}

void QtFullToolBarManager::deleteToolBar(QToolBar *toolBar)
{
    Q_D(QtFullToolBarManager);
    if (!toolBar || !d->toolBarContents.contains(toolBar) || d->defaultToolBars.contains(toolBar))
        return;
    setToolBar(toolBar, QList<QAction *>());
    d->customToolBars.removeAll(toolBar);
    d->toolBarContents.remove(toolBar);
    d->toolBarContentsWithSeparators.remove(toolBar);
    d->firstLooks.remove(toolBar);
    d->unwatch(toolBar);
    delete toolBar;
}

void QtFullToolBarManager::removeDefaultToolBar(QToolBar *toolBar)
{
    Q_D(QtFullToolBarManager);
    if (!toolBar || !d->defaultToolBars.contains(toolBar))
        return;

    const QList<QAction *> defaults = d->defaultToolBars.value(toolBar);
    setToolBar(toolBar, QList<QAction *>());
    // The toolbar's own records go first: they would be dropped anyway, and the batch below then
    // has no reason to walk them.
    d->toolBarContents.remove(toolBar);
    d->toolBarContentsWithSeparators.remove(toolBar);
    d->defaultToolBars.remove(toolBar);
    d->firstLooks.remove(toolBar);
    d->unwatch(toolBar);
    d->forgetActions(defaults, QtFullToolBarManagerPrivate::ForgetMode::TakeOffWidgets);

    for (QAction *action : defaults) {
        if (action)
            toolBar->insertAction(nullptr, action);
        else
            toolBar->insertSeparator(nullptr);
    }
}

void QtFullToolBarManager::resetToolBar(QToolBar *toolBar)
{
    Q_D(QtFullToolBarManager);
    if (!toolBar || !d->defaultToolBars.contains(toolBar))
        return;
    const QList<QAction *> defaults = d->defaultToolBars.value(toolBar);
    setToolBar(toolBar, defaults);
}

void QtFullToolBarManager::resetAllToolBars()
{
    Q_D(QtFullToolBarManager);
    const QMap<QToolBar *, QList<QAction *>> defaults = d->defaultToolBars;
    setToolBars(defaults);
    const QList<QToolBar *> custom = d->customToolBars;
    for (QToolBar *toolBar : custom)
        deleteToolBar(toolBar);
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
    d->manager->addAction(action, category);
}

void QtToolBarManager::removeAction(QAction *action)
{
    Q_D(QtToolBarManager);
    d->manager->removeAction(action);
}

void QtToolBarManager::addToolBar(QToolBar *toolBar, const QString &category)
{
    Q_D(QtToolBarManager);
    d->manager->addDefaultToolBar(toolBar, category);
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
        delete d->contextMenu;
        d->contextMenu = nullptr;
        return;
    }
    d->contextMenu = new ToolBarContextMenu(this, d->manager);
    d->contextMenu->setConfigureAction(d->configureAction);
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
}

QAction *QtToolBarManager::configureAction() const
{
    Q_D(const QtToolBarManager);
    return d->configureAction.data();
}

void QtToolBarManager::resetToDefaults()
{
    Q_D(QtToolBarManager);
    d->manager->resetAllToolBars();
}
