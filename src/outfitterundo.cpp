// The history of the edits of the working copy (the UndoRedo option): the steps the edits record,
// the keys that undo and redo them, and their entries in the dialog's context menus.

#include "outfitterundo_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <utility>

// Keeps the edits in two stacks whose last elements are the next step to undo and the next to
// redo. A recorded step goes onto the first stack; undo() and redo() replay one step through the
// dialog and move it to the other stack. Key presses that reach the dialog and the entries added
// to context menus both lead to these two methods. Dropping or loading the working copy, or losing
// an action, empties both stacks.
OutfitterUndo::OutfitterUndo(OutfitterPrivate *dialog)
    : QObject(dialog->q_ptr)
    , OutfitterComponent(dialog)
{
    // The keys reach the dialog from whichever of its widgets has focus and leaves them alone.
    d->q_ptr->installEventFilter(this);
}

OutfitterUndo::~OutfitterUndo()
{
    d->q_ptr->removeEventFilter(this);
}

void OutfitterUndo::workingCopyDropped()
{
    clear();
}

void OutfitterUndo::workingCopyLoaded()
{
    clear();
}

// Which action went does not matter: the whole history is cleared, not just the steps that involve
// it.
void OutfitterUndo::actionGone(QAction *)
{
    clear();
}

void OutfitterUndo::stepRecorded(const OutfitterStep &step)
{
    done.push_back(step);
    // A new edit starts from the current state, so the steps undone before it no longer fit and
    // cannot be redone.
    undone.clear();
}

void OutfitterUndo::clear()
{
    done.clear();
    undone.clear();
}

QString OutfitterUndo::undoName() const
{
    return done.empty() ? QString() : done.back().name;
}

QString OutfitterUndo::redoName() const
{
    return undone.empty() ? QString() : undone.back().name;
}

void OutfitterUndo::undo()
{
    if (done.empty() || !d->toolBarManager)
        return;
    // Moved out before the replay, so the step stays valid whatever happens to the stack
    // meanwhile. With A and B done, undo() replays the undo part of B and leaves A in done and B
    // in undone; redo() reverses that.
    OutfitterStep step = std::move(done.back());
    done.pop_back();
    d->replayStep(step.undo);
    undone.push_back(std::move(step));
}

void OutfitterUndo::redo()
{
    if (undone.empty() || !d->toolBarManager)
        return;
    OutfitterStep step = std::move(undone.back());
    undone.pop_back();
    d->replayStep(step.redo);
    done.push_back(std::move(step));
}

void OutfitterUndo::contextMenuOpened(QMenu *menu)
{
    // Leaves before the separator, so an empty history adds nothing to the menu.
    if (done.empty() && undone.empty())
        return;
    menu->addSeparator();
    if (!done.empty()) {
        QAction *action
            = menu->addAction(QCoreApplication::translate("Outfitter", "&Undo %1").arg(undoName()));
        action->setObjectName(QStringLiteral("undoAction"));
        // The label keeps the name from when the menu opened, while undo() takes whichever step is
        // last when the entry is chosen.
        QObject::connect(action, &QAction::triggered, this, [this]() { undo(); });
    }
    if (!undone.empty()) {
        QAction *action
            = menu->addAction(QCoreApplication::translate("Outfitter", "Red&o %1").arg(redoName()));
        action->setObjectName(QStringLiteral("redoAction"));
        QObject::connect(action, &QAction::triggered, this, [this]() { redo(); });
    }
}

bool OutfitterUndo::isUndoKey(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The platform's own binding counts as well as Ctrl+Z, which therefore works even where the
    // platform binds undo to other keys.
    return event->matches(QKeySequence::Undo)
        || (key == Qt::Key_Z && modifiers == Qt::ControlModifier);
}

bool OutfitterUndo::isRedoKey(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->matches(QKeySequence::Redo)
        || (key == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        || (key == Qt::Key_Y && modifiers == Qt::ControlModifier);
}

bool OutfitterUndo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->q_ptr)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Before the application's own shortcuts for the same keys.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isUndoKey(key) || isRedoKey(key)) {
            // Accepting the override makes Qt deliver the keys as an ordinary key press instead of
            // firing a shortcut. Nothing is undone here; that press does it in the branch below.
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isRedoKey(key)) {
        redo();
        // The key is consumed even when there is nothing to redo, so it goes no further; the same
        // holds for undo.
        return true;
    }
    if (isUndoKey(key)) {
        undo();
        return true;
    }
    return false;
}
