// The warnings for misuse of the manager that would otherwise fail silently: a toolbar shared
// with another manager or in another window, two actions of one object name, a blank category.

#include "toolbarmanager_p.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

namespace {

QString quoted(const QObject *object)
{
    return QLatin1Char('\'') + object->objectName() + QLatin1Char('\'');
}

} // namespace

QList<QtFullToolBarManagerPrivate *> &QtFullToolBarManagerPrivate::liveManagers()
{
    // Never destroyed: a manager may outlive the statics, deleted by an exit handler or by the
    // destruction of a static main window.
    static auto *managers = new QList<QtFullToolBarManagerPrivate *>;
    return *managers;
}

bool QtFullToolBarManagerPrivate::warnOnce(const QString &cause)
{
    if (warnedMisuses.contains(cause))
        return false;
    warnedMisuses.insert(cause);
    return true;
}

void QtFullToolBarManagerPrivate::checkToolBar(const char *operation, QToolBar *toolBar)
{
    const QString key = QString::number(reinterpret_cast<quintptr>(toolBar), 16);
    const QList<QtFullToolBarManagerPrivate *> &managers = liveManagers();
    for (const QtFullToolBarManagerPrivate *other : managers) {
        if (other == this || !other->toolBarContents.contains(toolBar))
            continue;
        if (warnOnce(QStringLiteral("shared ") + key)) {
            qWarning("QtToolBarManager::%s(): the toolbar %s is already managed by another "
                     "manager; each toolbar must have one manager",
                operation, qPrintable(quoted(toolBar)));
        }
        break;
    }
    if (!mainWindow)
        return;
    // A floating toolbar is a window of its own, and still the main window's child.
    for (QWidget *parent = toolBar->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == mainWindow)
            return;
    }
    if (warnOnce(QStringLiteral("window ") + key)) {
        qWarning("QtToolBarManager::%s(): the toolbar %s is not in the main window %s; add it to "
                 "the main window first",
            operation, qPrintable(quoted(toolBar)), qPrintable(quoted(mainWindow)));
    }
}

void QtFullToolBarManagerPrivate::checkCategory(const char *operation, const QString &category)
{
    if (!category.trimmed().isEmpty())
        return;
    if (warnOnce(QStringLiteral("category ") + category)) {
        qWarning("QtToolBarManager::%s(): the category '%s' is empty or blank; give every action "
                 "a category the user can read",
            operation, qPrintable(category));
    }
}

void QtFullToolBarManagerPrivate::checkActionName(const char *operation, QAction *action)
{
    const QString name = action->objectName();
    if (name.isEmpty())
        return;
    const auto found = actionsByFirstName.constFind(name);
    if (found == actionsByFirstName.constEnd() || found.value() == action
        || !allActions.contains(found.value()) || found.value()->objectName() != name) {
        actionsByFirstName.insert(name, action);
        return;
    }
    if (warnOnce(QStringLiteral("name ") + name)) {
        qWarning("QtToolBarManager::%s(): the actions '%s' and '%s' have the same object name "
                 "'%s'; saved states cannot tell them apart",
            operation, qPrintable(found.value()->text()), qPrintable(action->text()),
            qPrintable(name));
    }
}
