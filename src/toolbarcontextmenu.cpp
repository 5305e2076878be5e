// The context menu of the managed toolbars: the main window's own popup menu followed by entries
// for the text position, the icon size, the lock of the positions and the configure action.

#include "toolbarcontextmenu_p.h"

#include "toolbarappearance_p.h"
#include "toolbarediting_p.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace {

// The context for run-time lookups in the two tables below. It has to equal the literal in their
// QT_TRANSLATE_NOOP marks, or the lookup misses and the untranslated text is shown.
const char *const Context = "QtToolBarManager";

struct StyleChoice
{
    Qt::ToolButtonStyle style;
    const char *text;
};

const StyleChoice StyleChoices[] = {
    { Qt::ToolButtonIconOnly, QT_TRANSLATE_NOOP("QtToolBarManager", "&Icons Only") },
    { Qt::ToolButtonTextOnly, QT_TRANSLATE_NOOP("QtToolBarManager", "&Text Only") },
    { Qt::ToolButtonTextBesideIcon, QT_TRANSLATE_NOOP("QtToolBarManager", "Text &Beside Icons") },
    { Qt::ToolButtonTextUnderIcon, QT_TRANSLATE_NOOP("QtToolBarManager", "Text &Under Icons") },
    { Qt::ToolButtonFollowStyle, QT_TRANSLATE_NOOP("QtToolBarManager", "&Follow Style") },
};

// The main window's size first, then the offered sizes in the order of BaseExtents, which name
// their pixels.
const char *const SizeTexts[] = {
    QT_TRANSLATE_NOOP("QtToolBarManager", "&Default"),
    QT_TRANSLATE_NOOP("QtToolBarManager", "&Small (%1 px)"),
    QT_TRANSLATE_NOOP("QtToolBarManager", "&Medium (%1 px)"),
    QT_TRANSLATE_NOOP("QtToolBarManager", "&Large (%1 px)"),
    QT_TRANSLATE_NOOP("QtToolBarManager", "&Huge (%1 px)"),
};

} // namespace

ToolBarContextMenu::ToolBarContextMenu(QtFullToolBarManager *fullManager)
    : manager(fullManager)
{
}

// Moves the event filter from the old window to the new one; null leaves no window filtered. A
// window destroyed in the meantime has already cleared the guarded pointer, so there is nothing to
// remove.
void ToolBarContextMenu::setMainWindow(QMainWindow *mainWindow)
{
    if (window == mainWindow)
        return;
    if (window)
        window->removeEventFilter(this);
    window = mainWindow;
    if (mainWindow)
        mainWindow->installEventFilter(this);
}

void ToolBarContextMenu::setConfigureAction(QAction *action)
{
    configureAction = action;
}

void ToolBarContextMenu::setEditing(ToolBarEditing *toolBarEditing)
{
    editing = toolBarEditing;
}

// Walks up from the deepest child at the point, in window coordinates, to the nearest toolbar.
// That toolbar alone decides: an unmanaged one gives null. The window must not be null, which
// eventFilter() checks first.
QToolBar *ToolBarContextMenu::managedToolBarAt(const QPoint &pos) const
{
    QWidget *child = window->childAt(pos);
    while (child && child != window) {
        if (auto *toolBar = qobject_cast<QToolBar *>(child))
            return manager->toolBarsActions().contains(toolBar) ? toolBar : nullptr;
        child = child->parentWidget();
    }
    return nullptr;
}

// Only a request that reaches the main window itself is answered. Returning false leaves it to the
// window's usual handling, so places off the managed toolbars keep their own menu.
bool ToolBarContextMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || !window || watched != window.data())
        return false;
    auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    QToolBar *toolBar = managedToolBarAt(menuEvent->pos());
    if (!toolBar)
        return false;
    const QPointer<ToolBarContextMenu> self(this);
    QMenu *menu = createMenu(toolBar, toolBar->mapFromGlobal(menuEvent->globalPos()));
    if (!self) {
        // The application's createPopupMenu() turned the menu off: no menu this time.
        delete menu;
        // This object is gone, so only locals and the event may be used. The event still counts as
        // handled, or the window would go on to answer it with a menu of its own.
        menuEvent->accept();
        return true;
    }
    // popup() returns while the menu is still open, so the menu has to delete itself once it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(menuEvent->globalPos());
    menuEvent->accept();
    return true;
}

QMenu *ToolBarContextMenu::createMenu(QToolBar *toolBar, const QPoint &pos)
{
    // The main window's own menu first, so that an application's override still counts. The
    // override is the application's code: it may delete the toolbar or turn this menu off.
    const QPointer<ToolBarContextMenu> self(this);
    const QPointer<QToolBar> target(toolBar);
    QMenu *menu = window ? window->createPopupMenu() : nullptr;
    if (!self)
        return menu; // possibly none: the caller only deletes it
    if (!menu)
        menu = new QMenu(window);
    // The override may have deleted the toolbar or taken it out of the manager. Past this check
    // the plain pointer can be used again.
    if (!target || !manager->toolBarsActions().contains(target))
        return menu;
    // Customization off: the window's own entries only.
    if (QtFullToolBarManagerPrivate::get(manager)->customizationLocked)
        return menu;
    if (!menu->isEmpty())
        menu->addSeparator();

    const ToolBarLook look = ToolBarStyling::lookOf(toolBar);

    QMenu *textMenu
        = menu->addMenu(QCoreApplication::translate("QtToolBarManager", "&Text Position"));
    textMenu->setObjectName(QStringLiteral("textPositionMenu"));
    // The group is exclusive by default, so checking one entry unchecks the others. It belongs to
    // the submenu and goes with it.
    auto *styles = new QActionGroup(textMenu);
    for (const StyleChoice &choice : StyleChoices) {
        QAction *action = textMenu->addAction(QCoreApplication::translate(Context, choice.text));
        action->setCheckable(true);
        action->setChecked(look.style == choice.style);
        action->setData(static_cast<int>(choice.style));
        styles->addAction(action);
        const Qt::ToolButtonStyle style = choice.style;
        // The toolbar may die while the menu is open, hence the guarded pointer. With this object
        // as context, the connection ends when the object does.
        connect(action, &QAction::triggered, this, [target, style]() {
            if (target)
                target->setToolButtonStyle(style);
        });
    }

    QMenu *sizeMenu = menu->addMenu(QCoreApplication::translate("QtToolBarManager", "Icon &Size"));
    sizeMenu->setObjectName(QStringLiteral("iconSizeMenu"));
    auto *sizes = new QActionGroup(sizeMenu);
    // Entry 0 carries an invalid size, which makes the toolbar follow its window; entry i takes
    // BaseExtents[i - 1]. Away from macOS, at 120 logical dpi, entry 2 gives 22 * 120 / 96 = 27.5,
    // rounded to 28 pixels.
    for (int i = 0; i <= ToolBarStyling::ExtentCount; ++i) {
        const QSize size = i == 0
            ? QSize()
            : QSize(ToolBarStyling::scaledExtent(ToolBarStyling::BaseExtents[i - 1], toolBar),
                ToolBarStyling::scaledExtent(ToolBarStyling::BaseExtents[i - 1], toolBar));
        const QString text = QCoreApplication::translate(Context, SizeTexts[i]);
        QAction *action = sizeMenu->addAction(i == 0 ? text : text.arg(size.width()));
        action->setCheckable(true);
        // lookOf() reports an invalid size for a toolbar showing its window's size, so the first
        // entry is checked even if that size is also offered below. A size set elsewhere that
        // matches no entry leaves them all unchecked.
        action->setChecked(look.iconSize == size);
        action->setData(size);
        sizes->addAction(action);
        connect(action, &QAction::triggered, this, [target, size]() {
            if (target)
                target->setIconSize(size);
        });
    }

    QAction *lock = menu->addAction(
        QCoreApplication::translate("QtToolBarManager", "&Lock Toolbar Positions"));
    lock->setObjectName(QStringLiteral("lockToolBarPositionsAction"));
    lock->setCheckable(true);
    // Checked only if no managed toolbar is movable. With some fixed and some movable it starts
    // unchecked, and choosing it fixes them all.
    lock->setChecked(ToolBarStyling::isLocked(manager->toolBarsActions().keys()));
    connect(lock, &QAction::triggered, this, [this](bool checked) {
        // The toolbars are listed when the entry is chosen, not when the menu is built, so that
        // none deleted in between is touched.
        ToolBarStyling::setLocked(manager->toolBarsActions().keys(), checked);
    });

    addEditEntries(menu, toolBar, pos);

    if (configureAction) {
        menu->addSeparator();
        // The menu does not take ownership of an existing action, so closing it leaves the
        // configure action alive.
        menu->addAction(configureAction.data());
    }
    return menu;
}

void ToolBarContextMenu::addEditEntries(QMenu *menu, QToolBar *toolBar, const QPoint &pos)
{
    // Not while a dialog edits the manager or the toolbars are locked, as for a drag.
    if (!editing || !editing->isActive())
        return;
    // A snapshot of toolbar, index and action. The contents may change while the menu is open, so
    // remove() and insertSeparatorBefore() check that it still stands before editing.
    const ToolBarEditing::Element element = editing->elementAt(toolBar, pos);
    // A locked toolbar offers no edits.
    if (!element.isValid() || !element.action
        || QtFullToolBarManagerPrivate::get(manager)->isLocked(toolBar))
        return;
    menu->addSeparator();
    const QPointer<ToolBarEditing> edits(editing);
    QString name = element.action->text();
    // Without this, the action's own mnemonic mark would end up in the middle of the entry's text:
    // "&Open" is shown as "Open".
    name.remove(QLatin1Char('&'));
    QAction *remove = menu->addAction(element.separator
            ? QCoreApplication::translate("QtToolBarManager", "&Remove Separator")
            : QCoreApplication::translate("QtToolBarManager", "&Remove “%1” from Toolbar")
                  .arg(name));
    remove->setObjectName(QStringLiteral("removeFromToolBarAction"));
    // Disabled when the contents without the element would break the manager's rules; a separator
    // may always go.
    remove->setEnabled(editing->mayTakeOff(element));
    connect(remove, &QAction::triggered, this, [edits, element]() {
        if (edits)
            edits->remove(element);
    });
    if (element.separator)
        return;
    QAction *insert = menu->addAction(
        QCoreApplication::translate("QtToolBarManager", "Insert &Separator Before “%1”").arg(name));
    insert->setObjectName(QStringLiteral("insertSeparatorAction"));
    // With contents A, B, C and the element B at index 1, the edit gives A, separator, B, C.
    connect(insert, &QAction::triggered, this, [edits, element]() {
        if (edits)
            edits->insertSeparatorBefore(element);
    });
}
