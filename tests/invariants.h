// Test helper, not part of the Outfitter API: checks a QtFullToolBarManager's registry and the
// toolbar widgets it manages. Header-only and free of QtTest, so that fuzz targets can use it.

#ifndef INVARIANTS_H
#define INVARIANTS_H

#include "toolbarmanager_p.h"

#include <QAction>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QToolBar>

#include <cstring>

namespace OutfitterInvariants {

// Pointers only: a message must not dereference what may already be freed.
inline QString describe(const void *pointer)
{
    return QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(pointer), 16);
}

inline QString describeList(const QList<QAction *> &actions)
{
    QStringList items;
    items.reserve(actions.size());
    for (QAction *action : actions)
        items.append(action ? describe(action) : QStringLiteral("null"));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

inline bool isWidgetActionClass(const QAction *action)
{
    const char *name = action->metaObject()->className();
    return std::strcmp(name, "QToolBarWidgetAction") == 0
        || std::strcmp(name, "QWidgetAction") == 0;
}

// The widget must show the list with separators in order. Actions the application added behind
// the manager's back stand ahead of it. Within and behind it only widget actions may stand: one
// taken off this toolbar's lists for another toolbar stays in this widget until it is rebuilt.
inline QString widgetViolation(const QList<QAction *> &widget, const QList<QAction *> &listed)
{
    // A null stands for a separator destroyed behind the manager's back: nothing to look for.
    QList<QAction *> managed;
    for (QAction *action : listed) {
        if (action)
            managed.append(action);
    }
    if (managed.isEmpty())
        return QString();
    QHash<QAction *, int> position;
    position.reserve(static_cast<int>(widget.size()));
    for (int i = 0; i < widget.size(); ++i)
        position.insert(widget.at(i), i);
    QSet<QAction *> managedSet;
    int previous = -1;
    for (QAction *action : managed) {
        const auto it = position.constFind(action);
        if (it == position.cend())
            return QStringLiteral("widget actions %1 lack %2 of its list %3")
                .arg(describeList(widget), describe(action), describeList(managed));
        if (it.value() <= previous)
            return QStringLiteral("widget actions %1 do not hold its list %2 in order")
                .arg(describeList(widget), describeList(managed));
        previous = it.value();
        managedSet.insert(action);
    }
    for (int i = position.value(managed.first()); i < widget.size(); ++i) {
        QAction *action = widget.at(i);
        if (!managedSet.contains(action) && !isWidgetActionClass(action))
            return QStringLiteral("widget actions %1 hold %2 amid its list %3")
                .arg(describeList(widget), describe(action), describeList(managed));
    }
    return QString();
}

} // namespace OutfitterInvariants

// Describes every broken invariant of the manager's registry and of the toolbar widgets it
// manages; empty when everything holds.
//
// Every registered action, managed toolbar and separator in a list with separators is
// dereferenced, so a pointer the manager kept to a destroyed object makes AddressSanitizer stop
// here: forgetting destroyed objects is one of the invariants.
//
// actionToToolBars may keep a key whose list has become empty (taking a toolbar off an action
// leaves the entry), but only for a registered action: a key of an unregistered action would be
// a stale pointer. A recorded widget action holder is null or a managed toolbar whose list holds
// the action.
inline QStringList toolBarManagerInvariantViolations(QtFullToolBarManager *manager)
{
    using OutfitterInvariants::describe;
    using OutfitterInvariants::describeList;

    QStringList violations;
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(manager);
    if (!d) {
        violations.append(QStringLiteral("no manager"));
        return violations;
    }
    if (d->q_ptr != manager)
        violations.append(QStringLiteral("q_ptr does not point back to the manager"));

    // Registered actions and their categories.
    if (d->allActions.contains(nullptr))
        violations.append(QStringLiteral("null is registered"));
    for (auto it = d->actionToCategory.cbegin(); it != d->actionToCategory.cend(); ++it) {
        if (!d->allActions.contains(it.key()))
            violations.append(QStringLiteral("action %1 has category \"%2\" but is not registered")
                                  .arg(describe(it.key()), it.value()));
    }
    for (QAction *action : d->allActions) {
        if (!action)
            continue;
        if (!d->actionToCategory.contains(action))
            violations.append(
                QStringLiteral("registered action %1 has no category").arg(describe(action)));
        if (action->isSeparator())
            violations.append(QStringLiteral("separator %1 is registered").arg(describe(action)));
        const bool widgetClass = OutfitterInvariants::isWidgetActionClass(action);
        if (widgetClass != d->widgetActions.contains(action))
            violations.append(
                QStringLiteral("registered action %1 of class %2 %3 in widgetActions")
                    .arg(describe(action), QLatin1String(action->metaObject()->className()),
                        widgetClass ? QStringLiteral("is missing") : QStringLiteral("stands")));
    }

    QSet<QAction *> filed;
    for (auto it = d->categoryToActions.cbegin(); it != d->categoryToActions.cend(); ++it) {
        const QString &category = it.key();
        if (it.value().isEmpty())
            violations.append(QStringLiteral("category \"%1\" is empty").arg(category));
        for (QAction *action : it.value()) {
            if (!d->allActions.contains(action)) {
                violations.append(QStringLiteral("category \"%1\" lists unregistered action %2")
                                      .arg(category, describe(action)));
                continue;
            }
            if (filed.contains(action)) {
                violations.append(QStringLiteral("action %1 is filed twice (again in \"%2\")")
                                      .arg(describe(action), category));
                continue;
            }
            filed.insert(action);
            const QString own = d->actionToCategory.value(action);
            if (own != category)
                violations.append(
                    QStringLiteral("action %1 of category \"%2\" is filed under \"%3\"")
                        .arg(describe(action), own, category));
        }
    }
    for (QAction *action : d->allActions) {
        if (!filed.contains(action))
            violations.append(QStringLiteral("registered action %1 is in no category list")
                                  .arg(describe(action)));
    }

    // Managed toolbars: default and custom, disjoint, the same keys in both content maps.
    QSet<QToolBar *> custom;
    for (QToolBar *toolBar : d->customToolBars) {
        if (custom.contains(toolBar))
            violations.append(
                QStringLiteral("custom toolbar %1 is listed twice").arg(describe(toolBar)));
        custom.insert(toolBar);
        if (d->defaultToolBars.contains(toolBar))
            violations.append(QStringLiteral("toolbar %1 is both a default and a custom toolbar")
                                  .arg(describe(toolBar)));
        if (!d->toolBarContents.contains(toolBar))
            violations.append(
                QStringLiteral("custom toolbar %1 has no content list").arg(describe(toolBar)));
    }
    for (auto it = d->defaultToolBars.cbegin(); it != d->defaultToolBars.cend(); ++it) {
        if (!d->toolBarContents.contains(it.key()))
            violations.append(
                QStringLiteral("default toolbar %1 has no content list").arg(describe(it.key())));
        QSet<QAction *> seen;
        for (QAction *action : it.value()) {
            if (!action)
                continue;
            if (!d->allActions.contains(action))
                violations.append(
                    QStringLiteral("default list of toolbar %1 holds unregistered action %2")
                        .arg(describe(it.key()), describe(action)));
            if (seen.contains(action))
                violations.append(QStringLiteral("default list of toolbar %1 repeats action %2")
                                      .arg(describe(it.key()), describe(action)));
            seen.insert(action);
        }
    }
    for (auto it = d->toolBarContentsWithSeparators.cbegin();
         it != d->toolBarContentsWithSeparators.cend(); ++it) {
        if (!d->toolBarContents.contains(it.key()))
            violations.append(QStringLiteral("toolbar %1 has a list with separators only")
                                  .arg(describe(it.key())));
    }

    // Content lists, lists with separators, the toolbar widgets and actionToToolBars.
    QHash<QToolBar *, QSet<QAction *>> contentSets;
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it) {
        QToolBar *toolBar = it.key();
        const QList<QAction *> &content = it.value();
        if (!toolBar) {
            violations.append(QStringLiteral("null toolbar is managed"));
            continue;
        }
        if (!d->defaultToolBars.contains(toolBar) && !custom.contains(toolBar))
            violations.append(QStringLiteral("managed toolbar %1 is neither default nor custom")
                                  .arg(describe(toolBar)));

        QSet<QAction *> &contentSet = contentSets[toolBar];
        for (QAction *action : content) {
            if (!action)
                continue;
            if (!d->allActions.contains(action))
                violations.append(QStringLiteral("toolbar %1 lists unregistered action %2")
                                      .arg(describe(toolBar), describe(action)));
            if (contentSet.contains(action))
                violations.append(QStringLiteral("toolbar %1 lists action %2 twice")
                                      .arg(describe(toolBar), describe(action)));
            contentSet.insert(action);
            if (!d->actionToToolBars.value(action).contains(toolBar))
                violations.append(QStringLiteral("actionToToolBars of action %1 lacks toolbar %2")
                                      .arg(describe(action), describe(toolBar)));
        }

        const auto separatorsIt = d->toolBarContentsWithSeparators.constFind(toolBar);
        if (separatorsIt == d->toolBarContentsWithSeparators.cend()) {
            violations.append(
                QStringLiteral("toolbar %1 has no list with separators").arg(describe(toolBar)));
            continue;
        }
        const QList<QAction *> &withSeparators = separatorsIt.value();
        if (withSeparators.size() != content.size()) {
            violations.append(
                QStringLiteral("toolbar %1: list with separators %2 does not match content %3")
                    .arg(describe(toolBar), describeList(withSeparators), describeList(content)));
        } else {
            for (int i = 0; i < content.size(); ++i) {
                QAction *entry = content.at(i);
                QAction *standing = withSeparators.at(i);
                if (entry && standing != entry)
                    violations.append(
                        QStringLiteral("toolbar %1: position %2 holds %3 instead of action %4")
                            .arg(describe(toolBar), QString::number(i), describe(standing),
                                describe(entry)));
                else if (!entry && standing && !standing->isSeparator())
                    violations.append(
                        QStringLiteral("toolbar %1: position %2 holds %3 instead of a separator")
                            .arg(describe(toolBar), QString::number(i), describe(standing)));
                else if (!entry && standing && !d->separatorToToolBars.contains(standing, toolBar))
                    violations.append(
                        QStringLiteral("toolbar %1: separator %2 at position %3 is not watched")
                            .arg(describe(toolBar), describe(standing), QString::number(i)));
            }
        }

        const QString widgetProblem
            = OutfitterInvariants::widgetViolation(toolBar->actions(), withSeparators);
        if (!widgetProblem.isEmpty())
            violations.append(
                QStringLiteral("toolbar %1: %2").arg(describe(toolBar), widgetProblem));
    }

    // A watched separator is alive and stands in the list with separators it is watched for.
    for (auto it = d->separatorToToolBars.cbegin(); it != d->separatorToToolBars.cend(); ++it) {
        const auto list = d->toolBarContentsWithSeparators.constFind(it.value());
        if (list == d->toolBarContentsWithSeparators.cend() || !list->contains(it.key())
            || !it.key()->isSeparator())
            violations.append(
                QStringLiteral("separator %1 is watched for toolbar %2, whose list lacks it")
                    .arg(describe(it.key()), describe(it.value())));
    }

    for (auto it = d->actionToToolBars.cbegin(); it != d->actionToToolBars.cend(); ++it) {
        QAction *action = it.key();
        if (!d->allActions.contains(action))
            violations.append(QStringLiteral("actionToToolBars keeps unregistered action %1")
                                  .arg(describe(action)));
        QSet<QToolBar *> seen;
        for (QToolBar *toolBar : it.value()) {
            if (seen.contains(toolBar))
                violations.append(QStringLiteral("actionToToolBars of action %1 repeats toolbar %2")
                                      .arg(describe(action), describe(toolBar)));
            seen.insert(toolBar);
            if (!contentSets.value(toolBar).contains(action))
                violations.append(
                    QStringLiteral("actionToToolBars puts action %1 on toolbar %2, whose list "
                                   "lacks it")
                        .arg(describe(action), describe(toolBar)));
        }
    }

    // A recorded holder names a managed toolbar whose list holds the widget action.
    for (auto it = d->widgetActions.cbegin(); it != d->widgetActions.cend(); ++it) {
        if (!d->allActions.contains(it.key()))
            violations.append(QStringLiteral("widgetActions keeps unregistered action %1")
                                  .arg(describe(it.key())));
        QToolBar *recorded = it.value();
        if (recorded && !contentSets.value(recorded).contains(it.key()))
            violations.append(
                QStringLiteral("widget action %1 is recorded on toolbar %2, whose list lacks it")
                    .arg(describe(it.key()), describe(recorded)));
    }

    return violations;
}

#endif // INVARIANTS_H
