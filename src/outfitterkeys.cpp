// The keys of the KeyboardNavigation option: the commands each view's keys run, the mnemonics of
// the labels and buttons, and the keys that accessible tool tips name.

#include "outfitterkeys_p.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

// Runs the dialog's commands from keys pressed in its three views, and gives labels and buttons
// their mnemonics. The constructor installs this object as event filter on the views, keeps the
// plain texts in plainTexts before it replaces them, and sets the labels' buddies; the destructor
// takes all this back. A key event passes from eventFilter() to commandFor(), which picks a
// command from the view, the key and the enabled state of the matching button, and then to run(),
// which calls the dialog's own click handler.
OutfitterKeys::OutfitterKeys(OutfitterPrivate *dialog)
    : QObject(dialog->q_ptr)
    , OutfitterComponent(dialog)
{
    OutfitterForm &ui = d->ui;
    // Tab leaves a view; the arrows move inside it.
    for (QAbstractItemView *view : { static_cast<QAbstractItemView *>(ui.actionTree),
             static_cast<QAbstractItemView *>(ui.toolBarList),
             static_cast<QAbstractItemView *>(ui.currentToolBarList) }) {
        view->setTabKeyNavigation(false);
        view->installEventFilter(this);
    }

    // QT_TRANSLATE_NOOP only marks the literals for the translation tools; the loop below
    // translates them. Each letter is used once here (A, T, U, R, O, P, C), since two widgets
    // sharing one would make Alt and that letter ambiguous. A new row needs a free letter.
    const struct
    {
        QWidget *widget;
        const char *text;
    } mnemonics[] = {
        { ui.label, QT_TRANSLATE_NOOP("Outfitter", "&Actions") },
        { ui.label_2, QT_TRANSLATE_NOOP("Outfitter", "&Toolbars") },
        { ui.label_3, QT_TRANSLATE_NOOP("Outfitter", "C&urrent Toolbar Actions") },
        { ui.defaultButton, QT_TRANSLATE_NOOP("Outfitter", "&Restore All") },
        { ui.okButton, QT_TRANSLATE_NOOP("Outfitter", "&OK") },
        { ui.applyButton, QT_TRANSLATE_NOOP("Outfitter", "A&pply") },
        { ui.cancelButton, QT_TRANSLATE_NOOP("Outfitter", "&Cancel") },
    };
    for (const auto &mnemonic : mnemonics) {
        if (auto *label = qobject_cast<QLabel *>(mnemonic.widget)) {
            // The old text must be stored before setText() replaces it: originalText() and the
            // destructor have no other source for it.
            plainTexts.insert(label, label->text());
            label->setText(QCoreApplication::translate("Outfitter", mnemonic.text));
        } else if (auto *button = qobject_cast<QAbstractButton *>(mnemonic.widget)) {
            plainTexts.insert(button, button->text());
            button->setText(QCoreApplication::translate("Outfitter", mnemonic.text));
        }
    }
    setBuddies();
}

OutfitterKeys::~OutfitterKeys()
{
    OutfitterForm &ui = d->ui;
    for (QAbstractItemView *view : { static_cast<QAbstractItemView *>(ui.actionTree),
             static_cast<QAbstractItemView *>(ui.toolBarList),
             static_cast<QAbstractItemView *>(ui.currentToolBarList) }) {
        view->setTabKeyNavigation(true);
        view->removeEventFilter(this);
    }
    for (auto it = plainTexts.cbegin(); it != plainTexts.cend(); ++it) {
        if (auto *label = qobject_cast<QLabel *>(it.key()))
            label->setText(it.value());
        else if (auto *button = qobject_cast<QAbstractButton *>(it.key()))
            button->setText(it.value());
    }
    // With the plain texts back, the labels have no mnemonics that could lead to a buddy.
    ui.label->setBuddy(nullptr);
    ui.label_2->setBuddy(nullptr);
    ui.label_3->setBuddy(nullptr);
}

void OutfitterKeys::optionsChanged()
{
    setBuddies();
}

// A label's mnemonic moves the focus to its buddy. The buddy is asked for through focusTarget()
// and is not simply the view, because a component may stand in for it: with the action filter on,
// Alt+A leads to the filter field over the tree.
void OutfitterKeys::setBuddies()
{
    OutfitterForm &ui = d->ui;
    ui.label->setBuddy(d->focusTarget(ui.actionTree));
    ui.label_2->setBuddy(d->focusTarget(ui.toolBarList));
    ui.label_3->setBuddy(d->focusTarget(ui.currentToolBarList));
}

// A null string for a widget that got no mnemonic from the constructor.
QString OutfitterKeys::originalText(QWidget *widget) const
{
    return plainTexts.value(widget);
}

// These lists repeat by hand what commandFor() accepts, so a key changed there has to be changed
// here too. A button without a branch gives a null string.
QString OutfitterKeys::keysOf(QWidget *button) const
{
    const OutfitterForm &ui = d->ui;
    const auto keyList = [](std::initializer_list<QKeySequence> sequences) {
        return QKeySequence::listToString(QList<QKeySequence>(sequences), QKeySequence::NativeText);
    };
    if (button == ui.newButton) {
        return keyList({ QKeySequence(Qt::Key_Insert),
            QKeySequence(static_cast<int>(Qt::CTRL) | static_cast<int>(Qt::Key_N)) });
    }
    if (button == ui.removeButton)
        return keyList({ QKeySequence(Qt::Key_Delete) });
    if (button == ui.upButton)
        return keyList({ QKeySequence(static_cast<int>(Qt::CTRL) | static_cast<int>(Qt::Key_Up)) });
    if (button == ui.downButton) {
        return keyList(
            { QKeySequence(static_cast<int>(Qt::CTRL) | static_cast<int>(Qt::Key_Down)) });
    }
    if (button == ui.leftButton)
        return keyList({ QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace) });
    if (button == ui.rightButton)
        return keyList({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Insert) });
    return QString();
}

// Decides without side effects, since it is asked for the shortcut override as well as for the key
// press. A key whose button is disabled gives None and goes on to the view itself: Delete in the
// list of toolbars, say, while Remove is disabled. Plain Return is the exception, as it falls back
// to Swallow.
OutfitterKeys::Command OutfitterKeys::commandFor(QObject *view, const QKeyEvent *event) const
{
    const OutfitterForm &ui = d->ui;
    const int key = event->key();
    // Whatever else it does, Return in a view never reaches the default button.
    const Command enter = OutfitterPrivate::isEnter(event) && OutfitterPrivate::isPlain(event)
        ? Command::Swallow
        : Command::None;
    if (view == ui.actionTree) {
        // An enabled button is not enough here, a current action item is needed too. Without one,
        // Return is swallowed while Insert goes on to the tree.
        if (OutfitterPrivate::isPlain(event)
            && (OutfitterPrivate::isEnter(event) || key == Qt::Key_Insert)
            && ui.rightButton->isEnabled() && d->currentActionItem)
            return Command::Right;
        return enter;
    }
    if (view == ui.currentToolBarList) {
        if (OutfitterPrivate::isPlain(event) && (key == Qt::Key_Delete || key == Qt::Key_Backspace)
            && ui.leftButton->isEnabled())
            return Command::Left;
        if (OutfitterPrivate::isWithControl(event) && key == Qt::Key_Up && ui.upButton->isEnabled())
            return Command::Up;
        if (OutfitterPrivate::isWithControl(event) && key == Qt::Key_Down
            && ui.downButton->isEnabled())
            return Command::Down;
        return enter;
    }
    if (view == ui.toolBarList) {
        if (((OutfitterPrivate::isPlain(event) && key == Qt::Key_Insert)
                || (OutfitterPrivate::isWithControl(event) && key == Qt::Key_N))
            && ui.newButton->isEnabled())
            return Command::New;
        if (OutfitterPrivate::isPlain(event) && key == Qt::Key_F2 && ui.renameButton->isEnabled())
            return Command::Rename;
        if (OutfitterPrivate::isPlain(event) && key == Qt::Key_Delete
            && ui.removeButton->isEnabled())
            return Command::Remove;
        return enter;
    }
    return Command::None;
}

// Swallow does nothing here; its whole effect is that eventFilter() reports the key as handled.
void OutfitterKeys::run(Command command)
{
    switch (command) {
    case Command::None:
    case Command::Swallow:
        break;
    case Command::Left:
        d->leftClicked();
        break;
    case Command::Right:
        d->rightClicked();
        break;
    case Command::Up:
        d->upClicked();
        break;
    case Command::Down:
        d->downClicked();
        break;
    case Command::New:
        d->newClicked();
        break;
    case Command::Rename:
        d->renameClicked();
        break;
    case Command::Remove:
        d->removeClicked();
        break;
    }
}

bool OutfitterKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Both types arrive as a QKeyEvent, which the cast below relies on.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const Command command = commandFor(watched, static_cast<QKeyEvent *>(event));
    if (command == Command::None)
        return QObject::eventFilter(watched, event);
    // Qt sends the override before the key press. Accepting it makes the same key come back as a
    // KeyPress, and the command runs then, so that it runs once for both events.
    if (event->type() == QEvent::ShortcutOverride) {
        // The view, not an application shortcut, gets this key.
        event->accept();
        return true;
    }
    run(command);
    return true;
}
