// Measurements of the dialog's history and change tracking: undo and redo of one edit, and the
// comparison that decides Apply's state after one edit, on a custom toolbar of a fixed length.

#include "measurements.h"

#include "outfitter_p.h"
#include "outfitterchanges_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QSet>
#include <QTreeWidget>

#include <memory>

namespace {

// The edit works on this row of a 50-entry toolbar, away from both ends.
constexpr int EditRow = 25;

void pressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

void benchHistory(Fixture &fixture, int repetitions, Results &results)
{
    std::unique_ptr<Outfitter> dialog(openDialog(fixture));
    dialog->setOptions(Outfitter::UndoRedo | Outfitter::TrackChanges);
    settle();
    DialogView view(dialog.get());
    OutfitterPrivate *d = OutfitterPrivate::get(dialog.get());
    OutfitterChanges *changes = d->component<OutfitterChanges>();
    if (!changes)
        fail(QStringLiteral("TrackChanges made no component"));

    // An action that no custom toolbar holds, so that Right adds it rather than moving it.
    QSet<QAction *> onCustoms;
    for (int c = 0; c < CustomCount; ++c) {
        for (QAction *action : std::as_const(fixture.listsA.at(ToolBarCount + c)))
            onCustoms.insert(action);
    }
    QAction *spare = nullptr;
    for (int i = fixture.actionCount / 2; i < fixture.actionCount && !spare; ++i) {
        if (!onCustoms.contains(fixture.actions.at(i)))
            spare = fixture.actions.at(i);
    }
    if (!spare)
        fail(QStringLiteral("every action stands on a custom toolbar"));
    QTreeWidgetItem *spareItem = view.actionItem(spare);

    view.toolBarList->setCurrentRow(view.toolBarRow(customTitle(0)));
    settle();
    ToolBarEntry *entry = d->currentEntry;
    if (view.currentToolBarList->count() != CustomEntries)
        fail(QStringLiteral("the dialog lists %1 entries, not %2")
                 .arg(view.currentToolBarList->count())
                 .arg(CustomEntries));

    for (int r = 0; r <= repetitions; ++r) {
        double undo = 0;
        double redo = 0;
        double check = 0;
        for (int b = 0; b < CommandBatch; ++b) {
            view.actionTree->setCurrentItem(spareItem);
            view.currentToolBarList->setCurrentRow(EditRow);
            settle();
            view.rightButton->click();
            settle();
            if (!view.applyButton->isEnabled())
                fail(QStringLiteral("Apply stayed disabled after an edit"));
            // What every edit of the entry runs to decide Apply's state; it paints nothing, as
            // the button's state stays.
            check += timed([&] { changes->entryEdited(entry); });
            undo += timed([&] {
                pressKey(view.toolBarList, Qt::Key_Z, Qt::ControlModifier);
                settle();
            });
            if (view.applyButton->isEnabled())
                fail(QStringLiteral("Apply stayed enabled after the undo"));
            redo += timed([&] {
                pressKey(view.toolBarList, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                settle();
            });
            // Back to the toolbar's length for the next round, outside the timing.
            pressKey(view.toolBarList, Qt::Key_Z, Qt::ControlModifier);
            settle();
        }
        if (view.currentToolBarList->count() != CustomEntries)
            fail(QStringLiteral("undo and redo changed the toolbar's length"));
        if (r == 0)
            continue;
        results[QStringLiteral("history.undo")].values.append(undo / CommandBatch);
        results[QStringLiteral("history.redo")].values.append(redo / CommandBatch);
        results[QStringLiteral("track.check")].values.append(check / CommandBatch);
    }
    dialog.reset();
    settle();
}
