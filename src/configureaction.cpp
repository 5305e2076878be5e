// The ready-made "Configure Toolbars…" action (Outfitter::createConfigureAction()) and its
// handler, which opens one dialog for the action and brings it back on the next trigger.

#include "configureaction_p.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

ConfigureActionHandler::ConfigureActionHandler(
    QAction *action, QtToolBarManager *manager, Outfitter::Options options)
    : QObject(action)
    , configureAction(action)
    , toolBarManager(manager)
    , dialogOptions(options)
{
    connect(action, &QAction::triggered, this, &ConfigureActionHandler::open);
    if (!manager) {
        action->setEnabled(false);
        return;
    }
    connect(manager, &QObject::destroyed, this, [this]() {
        configureAction->setEnabled(false);
        // Nothing is left to edit.
        if (openedDialog)
            openedDialog->reject();
    });
}

ConfigureActionHandler::~ConfigureActionHandler()
{
    // A dialog parented to the action's widget would otherwise outlive the action.
    delete openedDialog.data();
}

void ConfigureActionHandler::open()
{
    if (!toolBarManager)
        return;
    if (!openedDialog) {
        openedDialog = new Outfitter(qobject_cast<QWidget *>(configureAction->parent()));
        // The dialog does not follow changes made to the manager while it is shown.
        openedDialog->setWindowModality(Qt::ApplicationModal);
    }
    openedDialog->setToolBarManager(toolBarManager.data());
    openedDialog->setOptions(dialogOptions);
    if (openedDialog->isVisible()) {
        openedDialog->raise();
        openedDialog->activateWindow();
        return;
    }
    openedDialog->show();
}

QAction *Outfitter::createConfigureAction(
    QtToolBarManager *manager, QWidget *parent, Options options)
{
    auto *action = new QAction(tr("&Configure Toolbars…"), parent);
    action->setObjectName(QStringLiteral("options_configure_toolbars"));
    const QString iconName = QStringLiteral("configure-toolbars");
    if (QIcon::hasThemeIcon(iconName))
        action->setIcon(QIcon::fromTheme(iconName));
    // Text heuristics would move an action named "Configure…" into the application menu.
    action->setMenuRole(QAction::NoRole);
    new ConfigureActionHandler(action, manager, options);
    // The short form gives the toolbars' context menu its entry as well.
    if (manager && !manager->configureAction())
        manager->setConfigureAction(action);
    return action;
}
