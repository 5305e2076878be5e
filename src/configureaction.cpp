// The ready-made "Configure Toolbars…" action (Outfitter::createConfigureAction()) and its
// handler, which opens one dialog for the action and brings it back on the next trigger.

#include "configureaction_p.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

ConfigureActionHandler::ConfigureActionHandler(
    QAction *action, QtToolBarManager *manager, Outfitter::Options options)
    : QObject(action)
    , action_(action)
    , manager_(manager)
    , options_(options)
{
    connect(action, &QAction::triggered, this, &ConfigureActionHandler::open);
    if (!manager) {
        action->setEnabled(false);
        return;
    }
    connect(manager, &QObject::destroyed, this, [this]() {
        action_->setEnabled(false);
        // Nothing is left to edit.
        if (dialog_)
            dialog_->reject();
    });
}

ConfigureActionHandler::~ConfigureActionHandler()
{
    // A dialog parented to the action's widget would otherwise outlive the action.
    delete dialog_.data();
}

void ConfigureActionHandler::open()
{
    if (!manager_)
        return;
    if (!dialog_) {
        dialog_ = new Outfitter(qobject_cast<QWidget *>(action_->parent()));
        // The dialog does not follow changes made to the manager while it is shown.
        dialog_->setWindowModality(Qt::ApplicationModal);
    }
    dialog_->setToolBarManager(manager_.data());
    dialog_->setOptions(options_);
    if (dialog_->isVisible()) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    dialog_->show();
}

QAction *Outfitter::createConfigureAction(
    QtToolBarManager *manager, QWidget *parent, Options options)
{
    auto *action = new QAction(tr("Configure Toolbars…"), parent);
    action->setObjectName(QStringLiteral("options_configure_toolbars"));
    const QString iconName = QStringLiteral("configure-toolbars");
    if (QIcon::hasThemeIcon(iconName))
        action->setIcon(QIcon::fromTheme(iconName));
    // Text heuristics would move an action named "Configure…" into the application menu.
    action->setMenuRole(QAction::NoRole);
    new ConfigureActionHandler(action, manager, options);
    return action;
}
