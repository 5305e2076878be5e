// Measurements of the edits on the toolbars themselves: one move on a shown custom toolbar of 50
// entries, through the code a drop runs, next to Qt's own cost of moving one action.

#include "measurements.h"

// White-box: the move is timed through the code a drop runs, since no platform without a display
// runs a drag.
#include "toolbarediting_p.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QToolBar>

namespace {

// The element at the position of the toolbar, as a press on it finds it.
ToolBarEditing::Element elementAt(QtFullToolBarManagerPrivate *d, QToolBar *toolBar, int index)
{
    ToolBarEditing::Element element;
    element.toolBar = toolBar;
    element.index = index;
    element.action = d->toolBarContentsWithSeparators.value(toolBar).value(index);
    element.separator = !d->toolBarContents.value(toolBar).value(index);
    return element;
}

} // namespace

// The first entry of the first custom toolbar to its end and back, as two drops; the floor takes
// the same action out of the same list on a plain shown toolbar and puts it back at the other end.
void benchLiveMove(Fixture &fixture, int repetitions, Results &results)
{
    fixture.manager->setToolBarEditingEnabled(true);
    QtToolBarManagerPrivate *publicRecord = QtToolBarManagerPrivate::get(fixture.manager.get());
    ToolBarEditing *editing = publicRecord->editing.get();
    QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(publicRecord->manager);
    QToolBar *toolBar = fixture.managedBars.value(ToolBarCount);
    if (!editing || !toolBar)
        fail(QStringLiteral("no custom toolbar to edit on"));
    const int count = static_cast<int>(d->toolBarContents.value(toolBar).size());
    const QList<QAction *> before = d->toolBarContents.value(toolBar);

    QToolBar *floorBar = fixture.floorBars.value(ToolBarCount);
    if (!floorBar || floorBar->actions().size() != count)
        fail(QStringLiteral("the floor toolbar does not mirror the custom toolbar"));
    settle();

    for (int r = 0; r <= repetitions; ++r) {
        double live = 0;
        double floor = 0;
        for (int b = 0; b < CommandBatch; ++b) {
            live += timed([&] {
                editing->move(elementAt(d, toolBar, 0), toolBar, count);
                settle();
            });
            live += timed([&] {
                editing->move(elementAt(d, toolBar, count - 1), toolBar, 0);
                settle();
            });
            for (const bool toEnd : { true, false }) {
                floor += timed([&] {
                    const QList<QAction *> shown = floorBar->actions();
                    QAction *action = toEnd ? shown.first() : shown.last();
                    floorBar->removeAction(action);
                    floorBar->insertAction(toEnd ? nullptr : floorBar->actions().first(), action);
                    settle();
                });
            }
        }
        if (d->toolBarContents.value(toolBar).size() != before.size())
            fail(QStringLiteral("the moves changed the length of the custom toolbar"));
        if (r == 0)
            continue;
        results[QStringLiteral("live.move")].values.append(live / (2 * CommandBatch));
        results[QStringLiteral("floor.removeInsert")].values.append(floor / (2 * CommandBatch));
    }
    fixture.manager->setToolBarEditingEnabled(false);
    settle();
}
