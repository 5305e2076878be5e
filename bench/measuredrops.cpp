// Measurements of the drops: onto, within and off the current toolbar's list, through the
// dialog's drop code.

#include "measurements.h"

// White-box: drops are timed through the dialog's drop code, since no platform without a display
// runs a drag.
#include "outfitter_p.h"
#include "outfitterdrag_p.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPair>
#include <QToolBar>

#include <memory>

// Drops onto, within and off the list of a default toolbar of N/10 actions, in its middle; each
// next to the same change made to a plain shown list of the same items.
void benchDrop(Fixture &fixture, int repetitions, Results &results)
{
    std::unique_ptr<Outfitter> dialog(openDialog(fixture));
    dialog->setOption(Outfitter::DragAndDrop);
    settle();
    DialogView view(dialog.get());
    OutfitterDragAndDrop *drops
        = OutfitterPrivate::get(dialog.get())->component<OutfitterDragAndDrop>();
    if (!drops)
        fail(QStringLiteral("the DragAndDrop option set up no drag and drop"));

    QToolBar *toolBar = fixture.defaultBars.first();
    view.toolBarList->setCurrentRow(view.toolBarRow(toolBar->windowTitle()));
    settle();
    const int count = view.currentToolBarList->count();
    const int middle = count / 2;
    // An action of another toolbar, so that the drop adds it rather than moving it.
    QAction *spare = fixture.defaultBars.last()->actions().first();
    QTreeWidgetItem *spareItem = view.actionItem(spare);

    QDialog floorDialog(&fixture.window);
    auto *floorList = new QListWidget(&floorDialog);
    floorList->resize(view.currentToolBarList->size());
    floorDialog.resize(view.currentToolBarList->size());
    for (int row = 0; row < count; ++row) {
        const QListWidgetItem *shown = view.currentToolBarList->item(row);
        floorList->addItem(new QListWidgetItem(shown->icon(), shown->text()));
    }
    floorList->setCurrentRow(0);
    floorDialog.show();
    settle();

    for (int r = 0; r <= repetitions; ++r) {
        double onto = 0;
        double within = 0;
        double off = 0;
        double floorInsert = 0;
        double floorMove = 0;
        double floorTake = 0;
        for (int b = 0; b < CommandBatch; ++b) {
            onto += timed([&] {
                drops->dropTreeItem(spareItem, middle);
                settle();
            });
            off += timed([&] {
                drops->takeListRow(middle);
                settle();
            });
            // First to last and back: the longest moves the list has.
            within += timed([&] {
                drops->moveListRow(0, count);
                settle();
            });
            within += timed([&] {
                drops->moveListRow(count - 1, 0);
                settle();
            });

            floorInsert += timed([&] {
                floorList->insertItem(middle, new QListWidgetItem(spare->icon(), spare->text()));
                floorList->setCurrentRow(middle);
                settle();
            });
            floorTake += timed([&] {
                delete floorList->takeItem(middle);
                floorList->setCurrentRow(middle);
                settle();
            });
            for (const auto &move : { qMakePair(0, count - 1), qMakePair(count - 1, 0) }) {
                floorMove += timed([&] {
                    QListWidgetItem *item = floorList->takeItem(move.first);
                    floorList->insertItem(move.second, item);
                    floorList->setCurrentItem(item);
                    settle();
                });
            }
        }
        if (view.currentToolBarList->count() != count)
            fail(QStringLiteral("the drops changed the length of %1").arg(toolBar->windowTitle()));
        if (r == 0)
            continue;
        results[QStringLiteral("drop.onto")].values.append(onto / CommandBatch);
        results[QStringLiteral("drop.within")].values.append(within / (2 * CommandBatch));
        results[QStringLiteral("drop.off")].values.append(off / CommandBatch);
        results[QStringLiteral("floor.insertRow")].values.append(floorInsert / CommandBatch);
        results[QStringLiteral("floor.moveRow")].values.append(floorMove / (2 * CommandBatch));
        results[QStringLiteral("floor.takeRow")].values.append(floorTake / CommandBatch);
    }
    dialog.reset();
    settle();
}
