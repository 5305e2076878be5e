// The rules an application sets on its toolbars: required actions, which always stand on at
// least one managed toolbar whatever the user, a restore or an applied dialog does, locked
// toolbars, whose contents only the application changes, hidden actions, which stand on none,
// and the lock that turns customization off.

#include "toolbarmanager_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace {

// The name a report gives an action: the one saveState() writes, without its warning.
QString reportedName(const QAction *action)
{
    return action->objectName().isEmpty() ? action->text() : action->objectName();
}

// Where the element at the place of the default list goes in the contents: behind the nearest
// element before it in the default list that the contents hold, and behind the separators that
// follow that element in both; else at the start, behind the same.
int defaultPlace(const QList<QAction *> &defaults, int place, const QList<QAction *> &contents)
{
    QHash<QAction *, int> rows;
    for (int row = 0; row < contents.size(); ++row) {
        if (contents.at(row))
            rows.insert(contents.at(row), row);
    }
    int anchor = -1;
    int at = 0;
    for (int before = place - 1; before >= 0; --before) {
        const auto found = rows.constFind(defaults.at(before));
        if (defaults.at(before) && found != rows.constEnd()) {
            anchor = before;
            at = found.value() + 1;
            break;
        }
    }
    for (int between = anchor + 1; between < place; ++between) {
        QAction *element = defaults.at(between);
        if (element && !rows.contains(element))
            continue; // an action the contents lack
        if (at >= contents.size() || contents.at(at) != element)
            break;
        ++at;
    }
    return at;
}

} // namespace

void QtFullToolBarManagerPrivate::setRequiredActions(const QList<QAction *> &given)
{
    // the policy's entries stay, whatever the application gives
    const QList<QAction *> actions = given + policyRequired;
    requiredActions.clear();
    requiredSet.clear();
    for (QAction *action : actions) {
        if (!action || !allActions.contains(action) || requiredSet.contains(action))
            continue;
        requiredActions.append(action);
        requiredSet.insert(action);
    }
    putBackRequired();
}

QStringList QtFullToolBarManagerPrivate::putBackRequired()
{
    Q_Q(QtFullToolBarManager);
    QStringList names;
    if (requiredActions.isEmpty())
        return names;
    // Each home toolbar's list with every missing action in, then one rebuild per toolbar.
    QMap<QToolBar *, QList<QAction *>> lists;
    for (QAction *action : std::as_const(requiredActions)) {
        if (!actionToToolBars.value(action).isEmpty() || hiddenSet.contains(action))
            continue;
        int place = -1;
        QToolBar *home = requiredHome(action, &place);
        if (!home || !toolBarContents.contains(home))
            continue;
        auto list = lists.find(home);
        if (list == lists.end())
            list = lists.insert(home, toolBarContents.value(home));
        list->insert(requiredRow(home, place, *list), action);
        names.append(reportedName(action));
    }
    if (!lists.isEmpty())
        q->setToolBars(lists);
    return names;
}

QToolBar *QtFullToolBarManagerPrivate::requiredHome(QAction *action, int *defaultRow) const
{
    *defaultRow = -1;
    for (auto it = defaultToolBars.cbegin(); it != defaultToolBars.cend(); ++it) {
        const int row = static_cast<int>(it.value().indexOf(action));
        if (row >= 0) {
            *defaultRow = row;
            return it.key();
        }
    }
    return defaultToolBarOrder.value(0, nullptr);
}

int QtFullToolBarManagerPrivate::requiredRow(
    QToolBar *home, int defaultRow, const QList<QAction *> &contents) const
{
    if (defaultRow < 0)
        return static_cast<int>(contents.size());
    return defaultPlace(defaultToolBars.value(home), defaultRow, contents);
}

bool QtFullToolBarManagerPrivate::keepsRules(const QMap<QToolBar *, QList<QAction *>> &lists) const
{
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        if (isLocked(it.key()) && it.value() != toolBarContents.value(it.key()))
            return false;
    }
    if (requiredActions.isEmpty())
        return true;
    // How often each required action stands on the toolbars the lists leave alone and in the lists.
    QHash<QAction *, int> counts;
    for (auto it = toolBarContents.cbegin(); it != toolBarContents.cend(); ++it) {
        const QList<QAction *> &contents = lists.contains(it.key()) ? lists[it.key()] : it.value();
        for (QAction *action : contents) {
            if (action && requiredSet.contains(action))
                ++counts[action];
        }
    }
    for (QAction *action : requiredActions) {
        // One on no toolbar before the edit is the edit's to leave so, not to be blamed for.
        if (counts.value(action) == 0 && !actionToToolBars.value(action).isEmpty())
            return false;
    }
    return true;
}

void QtFullToolBarManagerPrivate::forgetRuled(const QSet<QAction *> &gone)
{
    // The policy's lists are within the sets: a pointer kept past its action's end could name a
    // later action at the same address.
    const auto isGone = [&gone](QAction *action) { return gone.contains(action); };
    const auto holdsGone = [&gone](const QSet<QAction *> &set) {
        return std::any_of(
            gone.cbegin(), gone.cend(), [&set](QAction *action) { return set.contains(action); });
    };
    if (holdsGone(hiddenSet)) {
        hiddenActions.erase(std::remove_if(hiddenActions.begin(), hiddenActions.end(), isGone),
            hiddenActions.end());
        policyHidden.erase(
            std::remove_if(policyHidden.begin(), policyHidden.end(), isGone), policyHidden.end());
        for (QAction *action : gone)
            hiddenSet.remove(action);
    }
    if (holdsGone(requiredSet)) {
        requiredActions.erase(
            std::remove_if(requiredActions.begin(), requiredActions.end(), isGone),
            requiredActions.end());
        policyRequired.erase(std::remove_if(policyRequired.begin(), policyRequired.end(), isGone),
            policyRequired.end());
        for (QAction *action : gone)
            requiredSet.remove(action);
    }
}

void QtFullToolBarManagerPrivate::setHiddenActions(const QList<QAction *> &given)
{
    // the policy's entries stay, whatever the application gives
    const QList<QAction *> actions = given + policyHidden;
    hiddenActions.clear();
    hiddenSet.clear();
    for (QAction *action : actions) {
        if (!action || !allActions.contains(action) || hiddenSet.contains(action))
            continue;
        hiddenActions.append(action);
        hiddenSet.insert(action);
    }
    takeOffHidden();
    // One that was hidden and required goes back once shown again.
    putBackRequired();
}

QStringList QtFullToolBarManagerPrivate::takeOffHidden()
{
    Q_Q(QtFullToolBarManager);
    QStringList names;
    if (hiddenActions.isEmpty())
        return names;
    // Only the toolbars that hold a hidden action are walked.
    QSet<QToolBar *> holders;
    for (QAction *action : std::as_const(hiddenActions)) {
        for (QToolBar *toolBar : actionToToolBars.value(action))
            holders.insert(toolBar);
    }
    if (holders.isEmpty())
        return names;
    QSet<QAction *> named;
    QMap<QToolBar *, QList<QAction *>> lists;
    for (auto it = toolBarContents.cbegin(); it != toolBarContents.cend(); ++it) {
        if (!holders.contains(it.key()))
            continue;
        QList<QAction *> contents = it.value();
        bool held = false;
        for (QAction *action : it.value()) {
            if (!action || !hiddenSet.contains(action))
                continue;
            held = true;
            if (!named.contains(action)) {
                named.insert(action);
                names.append(reportedName(action));
            }
        }
        if (!held)
            continue;
        contents.erase(std::remove_if(contents.begin(), contents.end(),
                           [this](QAction *action) { return isHidden(action); }),
            contents.end());
        lists.insert(it.key(), contents);
    }
    if (!lists.isEmpty())
        q->setToolBars(lists);
    return names;
}

void QtFullToolBarManagerPrivate::setLockedToolBars(const QList<QToolBar *> &given)
{
    // the policy's entries stay, whatever the application gives
    const QList<QToolBar *> toolBars = given + policyLockedToolBars;
    lockedToolBars.clear();
    lockedSet.clear();
    for (QToolBar *toolBar : toolBars) {
        if (!toolBar || !toolBarContents.contains(toolBar) || lockedSet.contains(toolBar))
            continue;
        lockedToolBars.append(toolBar);
        lockedSet.insert(toolBar);
    }
}

void QtToolBarManager::setRequiredActions(const QList<QAction *> &actions)
{
    Q_D(QtToolBarManager);
    QtFullToolBarManagerPrivate::get(d->manager)->setRequiredActions(actions);
}

QList<QAction *> QtToolBarManager::requiredActions() const
{
    Q_D(const QtToolBarManager);
    return QtFullToolBarManagerPrivate::get(d->manager)->requiredActions;
}

void QtToolBarManagerPrivate::holdConfigureActions()
{
    const bool locked = QtFullToolBarManagerPrivate::get(manager)->customizationLocked;
    QSet<QAction *> wanted;
    if (locked) {
        if (configureAction)
            wanted.insert(configureAction.data());
        for (const QPointer<QAction> &made : std::as_const(madeConfigureActions)) {
            if (made)
                wanted.insert(made.data());
        }
    }
    // Those no longer held get back what they had; a destroyed one is forgotten.
    QSet<QAction *> held;
    const QList<HeldAction> before = std::exchange(heldConfigureActions, {});
    for (const HeldAction &entry : before) {
        if (!entry.action)
            continue;
        if (wanted.contains(entry.action.data())) {
            heldConfigureActions.append(entry);
            held.insert(entry.action.data());
            continue;
        }
        entry.action->setToolTip(entry.toolTip);
        entry.action->setEnabled(entry.enabled);
    }
    const QString reason = QCoreApplication::translate(
        "QtToolBarManager", "Customizing the toolbars has been turned off.");
    for (QAction *action : std::as_const(wanted)) {
        if (held.contains(action))
            continue;
        heldConfigureActions.append({ action, action->isEnabled(), action->toolTip() });
        action->setEnabled(false);
        action->setToolTip(reason);
    }
}

void QtToolBarManager::setCustomizationLocked(bool locked)
{
    Q_D(QtToolBarManager);
    QtFullToolBarManagerPrivate *full = QtFullToolBarManagerPrivate::get(d->manager);
    // a lock the policy sets stays
    full->customizationLocked = locked || full->policyLocked;
    d->holdConfigureActions();
}

bool QtToolBarManager::isCustomizationLocked() const
{
    Q_D(const QtToolBarManager);
    return QtFullToolBarManagerPrivate::get(d->manager)->customizationLocked;
}

void QtToolBarManager::setLockedToolBars(const QList<QToolBar *> &toolBars)
{
    Q_D(QtToolBarManager);
    QtFullToolBarManagerPrivate::get(d->manager)->setLockedToolBars(toolBars);
}

QList<QToolBar *> QtToolBarManager::lockedToolBars() const
{
    Q_D(const QtToolBarManager);
    return QtFullToolBarManagerPrivate::get(d->manager)->lockedToolBars;
}

void QtToolBarManager::setHiddenActions(const QList<QAction *> &actions)
{
    Q_D(QtToolBarManager);
    QtFullToolBarManagerPrivate::get(d->manager)->setHiddenActions(actions);
}

QList<QAction *> QtToolBarManager::hiddenActions() const
{
    Q_D(const QtToolBarManager);
    return QtFullToolBarManagerPrivate::get(d->manager)->hiddenActions;
}
