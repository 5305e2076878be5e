// The context menu on the toolbar list (the ResetToolBar option): reset a default toolbar,
// rename or remove another one, and what other options add to the menu.

#include "outfittertoolbarmenu_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMenu>
#include <QToolButton>

// Shows a context menu for one toolbar of the list and carries out the choice. A right click
// arrives through the list's custom context menu signal, the Menu key and Shift+F10 through an
// event filter; both paths end in openMenu(), which maps the list item to its working copy entry
// and builds the menu for it. The menu does not block, so its actions run later and first check
// that the entry still exists. At most one menu is open, and a guarded pointer holds it.
OutfitterToolBarMenu::OutfitterToolBarMenu(OutfitterPrivate *dialog)
    : QObject(dialog->q_ptr)
    , OutfitterComponent(dialog)
{
    QListWidget *list = d->ui.toolBarList;
    // Read before the next line overwrites it, since the destructor puts this value back.
    previousPolicy = list->contextMenuPolicy();
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &pos) { requested(pos); });
    list->installEventFilter(this);
}

OutfitterToolBarMenu::~OutfitterToolBarMenu()
{
    // The guarded pointer is null once the menu has closed and deleted itself, so this then does
    // nothing.
    delete openedMenu.data();
    QListWidget *list = d->ui.toolBarList;
    list->removeEventFilter(this);
    list->setContextMenuPolicy(previousPolicy);
}

void OutfitterToolBarMenu::workingCopyDropped()
{
    // Its entries name entries of the working copy.
    delete openedMenu.data();
}

void OutfitterToolBarMenu::requested(const QPoint &pos)
{
    QListWidget *list = d->ui.toolBarList;
    // From the keyboard the position is not an item's: the current item's menu opens.
    QListWidgetItem *item = list->itemAt(pos);
    // A right click on the empty part of the list also lands here.
    if (!item) {
        openForCurrent();
        return;
    }
    // Item views report the position in viewport coordinates, so the viewport does the mapping,
    // not the list.
    openMenu(item, list->viewport()->mapToGlobal(pos));
}

void OutfitterToolBarMenu::openForCurrent()
{
    QListWidget *list = d->ui.toolBarList;
    QListWidgetItem *item = list->currentItem();
    if (!item)
        return;
    const QRect rect = list->visualItemRect(item);
    openMenu(item, list->viewport()->mapToGlobal(rect.center()));
}

QMenu *OutfitterToolBarMenu::openMenu(QListWidgetItem *item, const QPoint &globalPos)
{
    ToolBarEntry *entry = d->listItemToEntry.value(item, nullptr);
    if (!entry || !d->toolBarManager)
        return nullptr;
    // Runs only after the checks above: a call that opens nothing leaves an open menu alone.
    delete openedMenu.data();

    auto *menu = new QMenu(d->q_ptr);
    menu->setObjectName(QStringLiteral("toolBarMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    OutfitterPrivate *const dialog = d;
    // The entries act on the item's toolbar, which the working copy may have dropped meanwhile.
    const auto stillThere = [dialog, entry]() { return dialog->entryToListItem.contains(entry); };
    if (d->isDefaultEntry(entry)) {
        QAction *reset = menu->addAction(
            QCoreApplication::translate("Outfitter", "&Reset “%1”").arg(entry->name()));
        reset->setObjectName(QStringLiteral("resetToolBarAction"));
        reset->setEnabled(d->mayChangeEntry(entry));
        QObject::connect(reset, &QAction::triggered, this, [dialog, entry, stillThere]() {
            if (stillThere())
                dialog->resetEntry(entry);
        });
    } else {
        // Enabled as Rename and Remove would be with this toolbar current.
        QAction *rename = menu->addAction(QCoreApplication::translate("Outfitter", "Re&name"));
        rename->setObjectName(QStringLiteral("renameToolBarAction"));
        rename->setEnabled(dialog->mayChangeEntry(entry));
        QObject::connect(rename, &QAction::triggered, this, [dialog, entry, stillThere]() {
            // The item is looked up again at the time of the click, so no item pointer has to
            // outlive the open menu.
            QListWidgetItem *named = dialog->entryToListItem.value(entry, nullptr);
            if (stillThere() && named && (named->flags() & Qt::ItemIsEditable))
                dialog->ui.toolBarList->editItem(named);
        });
        QAction *remove = menu->addAction(QCoreApplication::translate("Outfitter", "Re&move"));
        remove->setObjectName(QStringLiteral("removeToolBarAction"));
        remove->setEnabled(dialog->mayRemoveEntry(entry));
        QObject::connect(remove, &QAction::triggered, this, [dialog, entry, stillThere]() {
            // The order matters: mayRemoveEntry() gets the entry only once it is known to exist.
            // It is asked again because the answer may have changed while the menu was open.
            if (stillThere() && dialog->mayRemoveEntry(entry))
                dialog->removeEntry(entry);
        });
    }
    // Added before popup(), so the menu is placed and sized with all its entries.
    d->extendContextMenu(menu);
    openedMenu = menu;
    menu->popup(globalPos);
    return menu;
}

bool OutfitterToolBarMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->ui.toolBarList || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad flag is dropped because the modifiers are compared exactly: Shift+F10 opens the
    // menu, Ctrl+Shift+F10 does not.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)
        || (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)) {
        openForCurrent();
        return true;
    }
    return false;
}
