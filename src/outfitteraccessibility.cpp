// The accessible names and tool tips of the AccessibleLabels option.

#include "outfitteraccessibility_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// Gives the form's buttons, views and component-added widgets accessible names, and the buttons
// and action items tool tips. Construction covers what is already loaded, the item hooks cover
// items made later, and a change of options runs the labelling again. Destruction goes through the
// same two setters with false, which clears the texts to empty strings rather than restoring
// earlier ones.
OutfitterAccessibility::OutfitterAccessibility(OutfitterPrivate *dialog)
    : OutfitterComponent(dialog)
{
    setLabels(true);
    // The action items loaded already; new ones get their tips as they are made.
    setItemTips(true);
}

OutfitterAccessibility::~OutfitterAccessibility()
{
    setLabels(false);
    setItemTips(false);
}

QString OutfitterAccessibility::actionToolTip(const QAction *action)
{
    // The status tip wins; without one, QAction's tool tip serves, which falls back to the
    // action's text when none was set.
    const QString status = action->statusTip();
    return status.isEmpty() ? action->toolTip() : status;
}

void OutfitterAccessibility::treeItemMade(QTreeWidgetItem *item, QAction *action)
{
    item->setToolTip(0, actionToolTip(action));
}

void OutfitterAccessibility::listItemMade(QListWidgetItem *item, QAction *action)
{
    item->setToolTip(actionToolTip(action));
}

void OutfitterAccessibility::optionsChanged()
{
    // Other components supply the shortcut keys and the added widgets, so both are asked for
    // afresh once those components are made or gone.
    setLabels(true);
}

void OutfitterAccessibility::setItemTips(bool on)
{
    for (auto it = d->actionToTreeItem.cbegin(); it != d->actionToTreeItem.cend(); ++it) {
        // The null key is the separator's item; actionToolTip() would dereference it. The list's
        // map below leaves separators out.
        if (it.key())
            it.value()->setToolTip(0, on ? actionToolTip(it.key()) : QString());
    }
    for (auto it = d->actionToCurrentListItem.cbegin(); it != d->actionToCurrentListItem.cend();
         ++it)
        it.value()->setToolTip(on ? actionToolTip(it.key()) : QString());
}

void OutfitterAccessibility::setLabels(bool on)
{
    const OutfitterForm &ui = d->ui;
    const struct
    {
        QAbstractButton *button;
        const char *name;
    } buttons[] = {
        { ui.newButton, QT_TRANSLATE_NOOP("Outfitter", "New Toolbar") },
        { ui.removeButton, QT_TRANSLATE_NOOP("Outfitter", "Remove Toolbar") },
        { ui.upButton, QT_TRANSLATE_NOOP("Outfitter", "Move Up") },
        { ui.downButton, QT_TRANSLATE_NOOP("Outfitter", "Move Down") },
        { ui.leftButton, QT_TRANSLATE_NOOP("Outfitter", "Remove from Toolbar") },
        { ui.rightButton, QT_TRANSLATE_NOOP("Outfitter", "Add to Toolbar") },
    };
    for (const auto &entry : buttons) {
        const QString name = on ? QCoreApplication::translate("Outfitter", entry.name) : QString();
        const QString keys = on ? d->keysOf(entry.button) : QString();
        entry.button->setAccessibleName(name);
        // With keys "Alt+Up", Move Up's tip reads "Move Up (Alt+Up)". Null keys leave the bare
        // name, which is empty when turning off.
        entry.button->setToolTip(!keys.isNull()
                ? QCoreApplication::translate("Outfitter", "%1 (%2)").arg(name, keys)
                : name);
    }

    const struct
    {
        QWidget *view;
        QLabel *label;
    } views[] = {
        { ui.actionTree, ui.label },
        { ui.toolBarList, ui.label_2 },
        { ui.currentToolBarList, ui.label_3 },
    };
    for (const auto &entry : views)
        entry.view->setAccessibleName(on ? d->originalText(entry.label) : QString());
    const QList<NamedWidget> added = d->namedWidgets();
    for (const NamedWidget &entry : added)
        entry.widget->setAccessibleName(on ? entry.name : QString());
}
