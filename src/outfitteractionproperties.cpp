// The ActionProperties option: the context menu on the current toolbar's items that changes an
// action's icon text, icon and "Show Text" in the working copy, and the icon picker it opens.

#include "outfitteractionproperties_p.h"

#include "toolbarmanager_p.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Names of the icon naming standard that toolbars use most; the picker offers those the current
// theme has.
const char *const ThemeIconNames[] = { "address-book-new", "application-exit", "appointment-new",
    "call-start", "call-stop", "contact-new", "document-new", "document-open",
    "document-open-recent", "document-page-setup", "document-print", "document-print-preview",
    "document-properties", "document-revert", "document-save", "document-save-as", "document-send",
    "edit-clear", "edit-copy", "edit-cut", "edit-delete", "edit-find", "edit-find-replace",
    "edit-paste", "edit-redo", "edit-select-all", "edit-undo", "folder-new", "format-indent-less",
    "format-indent-more", "format-justify-center", "format-justify-fill", "format-justify-left",
    "format-justify-right", "format-text-direction-ltr", "format-text-direction-rtl",
    "format-text-bold", "format-text-italic", "format-text-underline", "format-text-strikethrough",
    "go-bottom", "go-down", "go-first", "go-home", "go-jump", "go-last", "go-next", "go-previous",
    "go-top", "go-up", "help-about", "help-contents", "help-faq", "insert-image", "insert-link",
    "insert-object", "insert-text", "list-add", "list-remove", "mail-forward",
    "mail-mark-important", "mail-message-new", "mail-reply-all", "mail-reply-sender", "mail-send",
    "media-eject", "media-playback-pause", "media-playback-start", "media-playback-stop",
    "media-record", "media-seek-backward", "media-seek-forward", "media-skip-backward",
    "media-skip-forward", "object-flip-horizontal", "object-flip-vertical", "object-rotate-left",
    "object-rotate-right", "process-stop", "system-lock-screen", "system-log-out", "system-run",
    "system-search", "system-shutdown", "tools-check-spelling", "view-fullscreen", "view-refresh",
    "view-restore", "view-sort-ascending", "view-sort-descending", "window-close", "window-new",
    "zoom-fit-best", "zoom-in", "zoom-original", "zoom-out" };

// The picker: the icons of the registered actions, then the theme's icons by name, then an entry
// that asks for a file; a filter field above them hides those whose name lacks its text.
class IconPicker : public QDialog
{
public:
    // The rows and the callbacks hang together: every entry with an icon is added first, through
    // addEntry(), and the file entry comes last, so a row number below it is also the index into
    // `icons`. With 3 action icons and 40 theme icons, rows 0 to 42 have an icon and row 43 asks
    // for a file. Anything inserted between or before them without addEntry() would shift the
    // icons against the rows.
    IconPicker(QWidget *parent, const QList<QAction *> &actions,
        std::function<void(const QtActionIcon &)> chosenIcon, std::function<void()> fileWanted)
        : QDialog(parent)
        , chosen(std::move(chosenIcon))
        , wantsFile(std::move(fileWanted))
    {
        setObjectName(QStringLiteral("actionIconPicker"));
        setWindowTitle(QCoreApplication::translate("Outfitter", "Choose Icon"));
        auto *layout = new QGridLayout(this);
        auto *label = new QLabel(QCoreApplication::translate("Outfitter", "&Filter:"), this);
        filter = new QLineEdit(this);
        filter->setObjectName(QStringLiteral("iconFilter"));
        filter->setClearButtonEnabled(true);
        label->setBuddy(filter);
        list = new QListWidget(this);
        list->setObjectName(QStringLiteral("iconList"));
        list->setIconSize(QSize(22, 22));
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(label, 0, 0);
        layout->addWidget(filter, 0, 1);
        layout->addWidget(list, 1, 0, 1, 2);
        layout->addWidget(buttons, 2, 0, 1, 2);

        // One entry per distinct icon: many actions share theirs.
        QSet<qint64> seen;
        for (QAction *action : actions) {
            const QIcon icon = action->icon();
            // The cache key is the same for copies of one QIcon, not for equal pictures: two
            // actions given the same QIcon make one entry, while two icons built separately from
            // one file make two. The entry is named after the first action that has the icon.
            if (icon.isNull() || seen.contains(icon.cacheKey()))
                continue;
            seen.insert(icon.cacheKey());
            addEntry(icon, OutfitterPrivate::withoutAmpersands(action->text()),
                QtActionIcon::fromIcon(icon));
        }
        for (const char *name : ThemeIconNames) {
            const QString themeName = QString::fromLatin1(name);
            // A name the theme lacks is skipped, as it would give an entry without a picture.
            if (QIcon::hasThemeIcon(themeName))
                addEntry(
                    QIcon::fromTheme(themeName), themeName, QtActionIcon::fromThemeName(themeName));
        }
        // Made after all icon entries and without a value in `icons`; accept() and filterEntries()
        // recognize it by its address.
        fileItem
            = new QListWidgetItem(QCoreApplication::translate("Outfitter", "From File…"), list);
        // A row is current from the start, so OK works without a click. With no icons at all, row
        // 0 is the file entry.
        list->setCurrentRow(0);

        QObject::connect(filter, &QLineEdit::textChanged, this, [this]() { filterEntries(); });
        // Activating an entry in the list takes the same way as OK, through the overridden
        // accept().
        QObject::connect(list, &QListWidget::itemActivated, this, [this]() { accept(); });
        QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this]() { accept(); });
        QObject::connect(buttons, &QDialogButtonBox::rejected, this, [this]() { reject(); });
    }

    // Closes the dialog first and then calls exactly one of the two callbacks with the current
    // entry. Without a visible current entry it does nothing and the picker stays open.
    void accept() override
    {
        QListWidgetItem *item = list->currentItem();
        if (!item || item->isHidden())
            return;
        // What was picked is read before QDialog::accept(), while the list is sure to be as the
        // user left it.
        const bool file = item == fileItem;
        const int index = list->row(item);
        QDialog::accept();
        // Either may end in this dialog's deletion.
        if (file)
            wantsFile();
        else if (index >= 0 && static_cast<std::size_t>(index) < icons.size())
            chosen(icons[static_cast<std::size_t>(index)]);
    }

private:
    // Appends to the list and to `icons` together, which keeps row and index equal. The list owns
    // the item.
    void addEntry(const QIcon &icon, const QString &name, const QtActionIcon &value)
    {
        new QListWidgetItem(icon, name, list);
        icons.push_back(value);
    }

    // Hides entries instead of removing them, so that the rows still match `icons`. The text is
    // trimmed and compared without regard to case: " Zoom" leaves "zoom-in" and "zoom-out" if the
    // theme has them, any action whose name contains "zoom", and the file entry.
    void filterEntries()
    {
        const QString text = filter->text().trimmed();
        QListWidgetItem *firstShown = nullptr;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            // Asking for a file is always there.
            const bool shown = item == fileItem || text.isEmpty()
                || item->text().contains(text, Qt::CaseInsensitive);
            item->setHidden(!shown);
            if (shown && !firstShown)
                firstShown = item;
        }
        // The current entry moves only when the filter has hidden it. There is an entry to move to
        // even if no name matches, since the file entry stays shown.
        QListWidgetItem *current = list->currentItem();
        if (!current || current->isHidden())
            list->setCurrentItem(firstShown);
    }

    // Called by accept() after the dialog has closed: `chosen` with the icon of the picked entry,
    // `wantsFile` when it was the file entry.
    std::function<void(const QtActionIcon &)> chosen;
    std::function<void()> wantsFile;
    QLineEdit *filter = nullptr;
    QListWidget *list = nullptr;
    QListWidgetItem *fileItem = nullptr;
    // The icon of each entry before the file entry, by row.
    std::vector<QtActionIcon> icons;
};

} // namespace

// The filter goes on both the list and its viewport, because mouse context menu events arrive at
// the viewport while key events go to the list, which has the focus. eventFilter() treats the two
// differently.
OutfitterActionProperties::OutfitterActionProperties(OutfitterPrivate *dialog)
    : QObject(dialog->q_ptr)
    , OutfitterComponent(dialog)
{
    QListWidget *list = d->ui.currentToolBarList;
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

// The menu and the dialogs are children of the dialog's widget, not of this object, so they would
// outlive it if closeAll() did not delete them. For the picker this matters most: its callbacks
// hold a plain `this`.
OutfitterActionProperties::~OutfitterActionProperties()
{
    QListWidget *list = d->ui.currentToolBarList;
    list->removeEventFilter(this);
    list->viewport()->removeEventFilter(this);
    closeAll();
}

// Each of these deletes itself when closed, which clears its QPointer, so a pointer here is either
// null, where delete does nothing, or still valid.
void OutfitterActionProperties::closeAll()
{
    delete contextMenu.data();
    delete textInput.data();
    delete picker.data();
    delete iconFile.data();
}

// Decides about the menu only. setProperties() doesn't ask it, so edits made by undo, redo or
// restoredAll() go through regardless.
bool OutfitterActionProperties::isOffered() const
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    return manager && manager->isExtendedStateEnabled();
}

// Once the manager has recorded an action's original, that record is the answer, because the
// action itself may by then carry applied properties. An action without a record is read as it is
// now.
QtActionOriginal OutfitterActionProperties::ownProperties(QAction *action) const
{
    if (QtFullToolBarManager *manager = d->toolBarManager.data()) {
        const QtFullToolBarManagerPrivate *managerData = QtFullToolBarManagerPrivate::get(manager);
        const auto original = managerData->actionOriginals.constFind(action);
        if (original != managerData->actionOriginals.cend())
            return original.value();
    }
    return QtActionOriginal::of(action);
}

// An entry in `chosen` wins even when its properties are empty. That is how an action reset in the
// working copy shows its own text and icon, although the manager still holds the older properties
// until Apply.
QtActionProperties OutfitterActionProperties::propertiesOf(QAction *action) const
{
    const auto found = chosen.constFind(action);
    if (found != chosen.cend())
        return found.value();
    QtFullToolBarManager *manager = d->toolBarManager.data();
    return manager ? QtFullToolBarManagerPrivate::get(manager)->actionProperties(action)
                   : QtActionProperties();
}

// The text the edit field starts with: the chosen one, else the action's own icon text, else the
// one Qt derives from its menu text.
QString OutfitterActionProperties::shownIconText(QAction *action) const
{
    const QtActionProperties properties = propertiesOf(action);
    if (properties.text)
        return *properties.text;
    const QtActionOriginal own = ownProperties(action);
    if (!own.iconText.isNull())
        return own.iconText;
    // A fresh QAction without an icon text derives one from its text, dropping the mnemonic and
    // the dots: "&Open..." becomes "Open". Asking the action itself could return an icon text that
    // has been set on it.
    QAction probe;
    probe.setText(action->text());
    return probe.iconText();
}

QtActionProperties OutfitterActionProperties::setProperties(
    QAction *action, const QtActionProperties &properties)
{
    // Only an action with an item in the tree can be edited, which also keeps null and
    // unregistered actions out of `chosen`.
    if (!action || !d->actionToTreeItem.contains(action))
        return QtActionProperties();
    const QtActionProperties previous = propertiesOf(action);
    // Setting what is already there neither records a step nor adds the action to `chosen`.
    if (previous == properties)
        return previous;
    // The commands open a step with their own name first; this one joins it.
    const OutfitterPrivate::StepScope step(
        d, QCoreApplication::translate("Outfitter", "Change Text and Icon"));
    keep(action, properties);
    d->notePartEdited(action);
    OutfitterPrivate *const dialog = d;
    // The recorded step may outlive the action. The guarded pointer turns undo and redo into
    // nothing once it is destroyed.
    const QPointer<QAction> target(action);
    // The component may be gone and back by the time these run: they find it through the dialog.
    const auto put = [dialog, target](const QtActionProperties &value) {
        auto *self = dialog->component<OutfitterActionProperties>();
        if (!self || !target)
            return;
        // Goes through keep() and not setProperties(), which would record a further step while one
        // is being undone or redone.
        self->keep(target.data(), value);
        dialog->notePartEdited(target.data());
    };
    d->recordStep({ QString(), [put, previous]() { put(previous); },
        [put, properties]() { put(properties); } });
    return previous;
}

// Replaces the action's entry and brings its items up to date. Undo uses it too, so an action that
// was edited and then undone stays in `chosen` with its earlier properties; differs() tells
// whether that still amounts to a change.
void OutfitterActionProperties::keep(QAction *action, const QtActionProperties &properties)
{
    chosen.insert(action, properties);
    // One watch per action, however often it is edited. A second connection would overwrite the
    // first in the hash, and forgetChosen() could then no longer disconnect it.
    if (!destroyWatches.contains(action)) {
        destroyWatches.insert(
            action, QObject::connect(action, &QObject::destroyed, this, [this, action]() {
                // The pointer is a key only: the object is gone.
                chosen.remove(action);
                // The watch goes as well, so that a new action created at the same address gets
                // one of its own.
                destroyWatches.remove(action);
                d->notePartEdited(action);
            }));
    }
    showOnItems(action);
}

// Three answers: nothing for a key that isn't an edited action, false for one whose properties are
// back to what the manager has, true for a real change. The key is used as an address to look up
// and is not dereferenced when it isn't found.
std::optional<bool> OutfitterActionProperties::partDiffers(const void *key) const
{
    const auto found = chosen.constFind(static_cast<QAction *>(const_cast<void *>(key)));
    if (found == chosen.cend())
        return std::nullopt;
    return differs(found.key(), found.value());
}

// Lists only the edited actions that really differ. After a text is changed and the change undone,
// the action is still in `chosen` but not in this list.
QList<const void *> OutfitterActionProperties::differingParts() const
{
    QList<const void *> parts;
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        if (differs(it.key(), it.value()))
            parts.append(it.key());
    }
    return parts;
}

// Without a manager there is nothing to compare with, and the answer is that nothing differs.
bool OutfitterActionProperties::differs(QAction *action, const QtActionProperties &properties) const
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    return manager
        && !(QtFullToolBarManagerPrivate::get(manager)->actionProperties(action) == properties);
}

// Reads the properties back through propertiesOf(), so it has to run after `chosen` is updated.
// Either item may be missing and is then skipped.
void OutfitterActionProperties::showOnItems(QAction *action)
{
    const QtActionProperties properties = propertiesOf(action);
    const QString text
        = OutfitterPrivate::withoutAmpersands(properties.text ? *properties.text : action->text());
    // Falls back to the recorded own icon and not to action->icon(), which may still be the one a
    // former Apply put there.
    const QIcon icon = properties.icon ? properties.icon->icon() : ownProperties(action).icon;
    if (QTreeWidgetItem *item = d->actionToTreeItem.value(action, nullptr)) {
        item->setText(0, text);
        item->setIcon(0, icon);
    }
    if (QListWidgetItem *item = d->actionToCurrentListItem.value(action, nullptr)) {
        item->setText(text);
        item->setIcon(icon);
    }
}

// The menu and the dialogs go first: an answer from one of them would otherwise edit the working
// copy after it was dropped.
void OutfitterActionProperties::workingCopyDropped()
{
    closeAll();
    forgetChosen();
}

// The watches are cut through their stored connections before the hash is cleared. One left behind
// would run for an action no longer in `chosen`, and the next edit would add another beside it.
void OutfitterActionProperties::forgetChosen()
{
    for (const QMetaObject::Connection &connection : std::as_const(destroyWatches))
        QObject::disconnect(connection);
    destroyWatches.clear();
    chosen.clear();
}

// Overlays a chosen text on an item that was just made; without one, the item keeps the text it
// came with.
void OutfitterActionProperties::treeItemMade(QTreeWidgetItem *item, QAction *action)
{
    const QtActionProperties properties = propertiesOf(action);
    if (properties.text)
        item->setText(0, OutfitterPrivate::withoutAmpersands(*properties.text));
}

// Text and icon are overlaid separately, so an action with only a chosen icon keeps the item's
// text.
void OutfitterActionProperties::listItemMade(QListWidgetItem *item, QAction *action)
{
    const QtActionProperties properties = propertiesOf(action);
    if (properties.text)
        item->setText(OutfitterPrivate::withoutAmpersands(*properties.text));
    if (properties.icon)
        item->setIcon(properties.icon->icon());
}

bool OutfitterActionProperties::applied()
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    if (!manager)
        return true;
    // Each action's changed() runs the application's code, which may delete actions, the
    // dialog or the manager, or turn this option off: each step checks again.
    OutfitterPrivate *const dialogData = d;
    const QPointer<QObject> dialog(d->q_ptr);
    const QPointer<QtFullToolBarManager> guardedManager(manager);
    // Serves only as an address for hasComponent(), as the object may be gone when it is used.
    const OutfitterActionProperties *const self = this;
    // The edits are copied out with guarded pointers, since the code run by changed() may alter
    // `chosen` or destroy actions while the loop is under way.
    QList<std::pair<QPointer<QAction>, QtActionProperties>> edits;
    edits.reserve(chosen.size());
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        edits.append({ it.key(), it.value() });
    // Emptied before anything is given to the manager. From here propertiesOf() answers with the
    // manager's values, and an action destroyed during the loop shows as a null pointer in
    // `edits`.
    forgetChosen();
    for (const auto &edit : std::as_const(edits)) {
        if (!edit.first)
            continue;
        // The manager is still there: it was checked on entry and is checked again after each
        // call.
        QtFullToolBarManagerPrivate::get(guardedManager.data())
            ->setActionProperties(edit.first.data(), edit.second);
        // The order of the two tests matters: `dialogData` may be used only while the dialog
        // exists. No member is touched after a false answer.
        if (!dialog || !dialogData->hasComponent(self))
            return false;
        // The dialog has survived without its manager, so the remaining edits have nowhere to go,
        // but the caller may carry on.
        if (!guardedManager)
            return true;
    }
    return true;
}

// Covers the actions edited in the working copy and those the manager has already changed. The
// keys are copies, because setProperties() inserts into `chosen` during the loop. An action in
// both lists is reset on its first turn and skipped on the second, its properties then being
// empty. The manager learns of this only through applied().
void OutfitterActionProperties::restoredAll()
{
    QList<QAction *> actions = chosen.keys();
    if (QtFullToolBarManager *manager = d->toolBarManager.data())
        actions += QtFullToolBarManagerPrivate::get(manager)->changedActions.keys();
    for (QAction *action : std::as_const(actions)) {
        if (!propertiesOf(action).isEmpty())
            setProperties(action, QtActionProperties());
    }
}

// Opens the menu from the mouse by way of the viewport and from the keyboard by way of the list.
// It returns true only when a menu was opened; otherwise the event takes its usual course.
bool OutfitterActionProperties::eventFilter(QObject *watched, QEvent *event)
{
    QListWidget *list = d->ui.currentToolBarList;
    if (watched == list->viewport() && event->type() == QEvent::ContextMenu) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        QListWidgetItem *item = list->itemAt(menuEvent->pos());
        QAction *action = d->currentListItemToAction.value(item, nullptr);
        // The item is tested first, so isStandIn() isn't asked about the null action of an empty
        // spot.
        if (!item || d->isStandIn(action) || !isOffered())
            return false;
        openMenu(action, menuEvent->globalPos());
        return true;
    }
    if (watched != list)
        return false;
    bool fromKeys = false;
    if (event->type() == QEvent::ContextMenu) {
        // A mouse event the viewport did not take can still reach the list. Opening here would
        // show the menu for the current item although the click was elsewhere.
        fromKeys = static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Mouse;
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is ignored; with any other modifier, the Menu key does not count, and
        // F10 counts only with Shift alone.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        fromKeys = (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
            || (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    }
    if (!fromKeys)
        return false;
    QListWidgetItem *item = list->currentItem();
    QAction *action = d->currentListItemToAction.value(item, nullptr);
    if (!item || d->isStandIn(action) || !isOffered())
        return false;
    // The keyboard gives no position, so the menu opens at the lower left corner of the current
    // item. The rectangle is in viewport coordinates and has to be mapped from there.
    const QRect rect = list->visualItemRect(item);
    openMenu(action, list->viewport()->mapToGlobal(rect.bottomLeft()));
    return true;
}

// Replaces a menu that is still open. popup() returns at once, so the entries' slots run later and
// hold the action by guarded pointer.
void OutfitterActionProperties::openMenu(QAction *action, const QPoint &globalPos)
{
    delete contextMenu.data();
    auto *menu = new QMenu(d->q_ptr);
    menu->setObjectName(QStringLiteral("actionPropertiesMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    contextMenu = menu;
    const QPointer<QAction> target(action);
    const QtActionProperties properties = propertiesOf(action);

    QAction *text = menu->addAction(QCoreApplication::translate("Outfitter", "Change &Text…"));
    text->setObjectName(QStringLiteral("changeTextAction"));
    QObject::connect(text, &QAction::triggered, this, [this, target]() {
        if (target)
            changeText(target.data());
    });
    QAction *icon = menu->addAction(QCoreApplication::translate("Outfitter", "Change &Icon…"));
    icon->setObjectName(QStringLiteral("changeIconAction"));
    QObject::connect(icon, &QAction::triggered, this, [this, target]() {
        if (target)
            changeIcon(target.data());
    });
    QAction *showText = menu->addAction(QCoreApplication::translate("Outfitter", "&Show Text"));
    showText->setObjectName(QStringLiteral("showTextAction"));
    showText->setCheckable(true);
    showText->setChecked(QtActionProperties::showsText(
        properties.priority ? *properties.priority : ownProperties(action).priority));
    // Connected to triggered() and not toggled(), so that only the user's choice makes an edit;
    // `checked` is the state after the click.
    QObject::connect(showText, &QAction::triggered, this, [this, target](bool checked) {
        if (target)
            setShowsText(target.data(), checked);
    });
    QAction *reset
        = menu->addAction(QCoreApplication::translate("Outfitter", "&Reset Text and Icon"));
    reset->setObjectName(QStringLiteral("resetTextAndIconAction"));
    // A changed priority alone leaves this disabled, because resetTextAndIcon() doesn't touch
    // "Show Text".
    reset->setEnabled(properties.text || properties.icon);
    QObject::connect(reset, &QAction::triggered, this, [this, target]() {
        if (target)
            resetTextAndIcon(target.data());
    });
    // Has to come before popup(), so that whatever is added is there when the menu appears.
    d->extendContextMenu(menu);
    menu->popup(globalPos);
}

void OutfitterActionProperties::changeText(QAction *action)
{
    delete textInput.data();
    auto *input = new QInputDialog(d->q_ptr);
    input->setObjectName(QStringLiteral("actionTextDialog"));
    input->setAttribute(Qt::WA_DeleteOnClose);
    input->setWindowTitle(QCoreApplication::translate("Outfitter", "Change Text"));
    input->setLabelText(QCoreApplication::translate("Outfitter", "&Text:"));
    input->setInputMode(QInputDialog::TextInput);
    input->setTextValue(shownIconText(action));
    textInput = input;
    const QPointer<QAction> target(action);
    QObject::connect(
        input, &QInputDialog::textValueSelected, this, [this, target](const QString &value) {
            if (!target)
                return;
            const OutfitterPrivate::StepScope step(
                d, QCoreApplication::translate("Outfitter", "Change Text"));
            // Read when the text is accepted and not when the dialog opened, so that only the text
            // is replaced and the icon and priority stay as they are in the working copy.
            QtActionProperties properties = propertiesOf(target.data());
            // An empty text gives the action its own back.
            if (value.trimmed().isEmpty())
                properties.text.reset();
            else
                properties.text = value;
            setProperties(target.data(), properties);
        });
    input->open();
}

// Offers the icons of the actions in all categories; IconPicker drops the repeated ones. The
// callbacks are plain functions without a context object, so nothing disconnects them: the picker
// must be deleted before this component, as closeAll() does.
void OutfitterActionProperties::changeIcon(QAction *action)
{
    delete picker.data();
    QList<QAction *> actions;
    if (QtFullToolBarManager *manager = d->toolBarManager.data()) {
        const QStringList categories = manager->categories();
        for (const QString &category : categories)
            actions += manager->categoryActions(category);
    }
    const QPointer<QAction> target(action);
    auto *dialog = new IconPicker(
        d->q_ptr, actions,
        [this, target](const QtActionIcon &icon) {
            if (!target)
                return;
            const OutfitterPrivate::StepScope step(
                d, QCoreApplication::translate("Outfitter", "Change Icon"));
            QtActionProperties properties = propertiesOf(target.data());
            properties.icon = icon;
            setProperties(target.data(), properties);
        },
        [this, target]() {
            if (target)
                chooseFile(target.data());
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    picker = dialog;
    dialog->open();
}

void OutfitterActionProperties::chooseFile(QAction *action)
{
    delete iconFile.data();
    auto *dialog
        = new QFileDialog(d->q_ptr, QCoreApplication::translate("Outfitter", "Choose Icon File"));
    dialog->setObjectName(QStringLiteral("iconFileDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own dialog, the same on every platform, which tests can fill in.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QCoreApplication::translate("Outfitter", "Images (*.png *.svg)"));
    iconFile = dialog;
    const QPointer<QAction> target(action);
    QObject::connect(dialog, &QFileDialog::fileSelected, this, [this, target](const QString &path) {
        if (!target)
            return;
        QImageReader reader(path);
        // The size is asked for before decoding, so a large picture can be scaled while it is
        // read. One twice as wide as high comes out MaxExtent wide and half as high; smaller ones
        // are not enlarged. If the format doesn't tell its size, the image is read as it is.
        const QSize size = reader.size();
        const int extent = QtActionIcon::MaxExtent;
        if (size.isValid() && (size.width() > extent || size.height() > extent))
            reader.setScaledSize(size.scaled(extent, extent, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        // The name filter looks at file names only. A file that can't be read as an image leaves
        // the action unchanged and records no step.
        if (image.isNull())
            return;
        const OutfitterPrivate::StepScope step(
            d, QCoreApplication::translate("Outfitter", "Change Icon"));
        QtActionProperties properties = propertiesOf(target.data());
        properties.icon = QtActionIcon::fromImage(image);
        setProperties(target.data(), properties);
    });
    dialog->open();
}

void OutfitterActionProperties::setShowsText(QAction *action, bool shows)
{
    const OutfitterPrivate::StepScope step(
        d, QCoreApplication::translate("Outfitter", "Show Text"));
    QtActionProperties properties = propertiesOf(action);
    const QAction::Priority own = ownProperties(action).priority;
    // Stores a priority only where the action's own gives the other answer. Switching the text off
    // and on again therefore ends with no override and the action's own priority, not with a fixed
    // NormalPriority.
    if (QtActionProperties::showsText(own) == shows)
        properties.priority.reset();
    else
        properties.priority = shows ? QAction::NormalPriority : QAction::LowPriority;
    setProperties(action, properties);
}

// Clears both in one call of setProperties(), so one undo brings both back. A chosen priority
// stays.
void OutfitterActionProperties::resetTextAndIcon(QAction *action)
{
    const OutfitterPrivate::StepScope step(
        d, QCoreApplication::translate("Outfitter", "Reset Text and Icon"));
    QtActionProperties properties = propertiesOf(action);
    properties.text.reset();
    properties.icon.reset();
    setProperties(action, properties);
}
