// Measurements of the toolbars' looks: Apply in the dialog, restoring and saving them.

#include "measurements.h"
#include "statebytes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QToolBar>

#include <memory>
#include <utility>

namespace {

// Every toolbar given a look, the managed ones through the library and the floor's by hand.
void setFloorLooks(Fixture &fixture, bool changed)
{
    for (QToolBar *toolBar : std::as_const(fixture.floorBars)) {
        toolBar->setToolButtonStyle(changed ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // An invalid size takes back the explicit one, and the toolbar follows the main window's
        // icon size again.
        toolBar->setIconSize(changed ? QSize(LookExtent, LookExtent) : QSize());
    }
}

} // namespace

// Runs three measurements with the extended state on: Apply with new looks, restoring looks, and
// saving them. Each is set against plain Qt work, which needs a fixture built with its floor bars.
void benchAppearance(Fixture &fixture, int repetitions, Results &results)
{
    fixture.manager->setExtendedStateEnabled(true);
    {
        // Text under large icons on every toolbar in the dialog, then Apply; and back.
        std::unique_ptr<Outfitter> dialog(openDialog(fixture));
        dialog->setOption(Outfitter::ToolBarAppearance);
        settle();
        // The view and the two combo boxes are looked up after the option is set and settled; a
        // name that is not found ends the run.
        DialogView view(dialog.get());
        auto *textPosition = view.widget<QComboBox>("textPositionCombo");
        auto *iconSize = view.widget<QComboBox>("iconSizeCombo");
        bool changed = false;
        // Round 0 only warms up and is not recorded: 5 repetitions run 6 rounds and keep 5
        // samples.
        for (int r = 0; r <= repetitions; ++r) {
            // Flipped in every round, so that each Apply has a real change to make on every
            // toolbar.
            changed = !changed;
            for (int row = 0; row < view.toolBarList->count(); ++row) {
                view.toolBarList->setCurrentRow(row);
                // Index 3 has to stand for text under the icon and 0 for icons only; the check
                // after Apply ends the run otherwise.
                textPosition->setCurrentIndex(changed ? 3 : 0);
                iconSize->setCurrentIndex(changed ? 3 : 0);
            }
            // The cost of editing in the dialog is spent here, leaving Apply alone for the timer.
            settle();
            const double operation = timed([&] { view.applyButton->click(); });
            const Qt::ToolButtonStyle style
                = changed ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
            for (QToolBar *toolBar : std::as_const(fixture.managedBars)) {
                if (toolBar->toolButtonStyle() != style)
                    fail(QStringLiteral("Apply did not give every toolbar its text position"));
            }
            const double floor = timed([&] { setFloorLooks(fixture, changed); });
            if (r > 0) {
                results[QStringLiteral("apply.looks")].values.append(operation);
                results[QStringLiteral("floor.looks")].values.append(floor);
            }
        }
    }
    settle();

    // Two states with the same lists, every look changed in one of them.
    for (QToolBar *toolBar : std::as_const(fixture.managedBars)) {
        toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolBar->setIconSize(QSize(LookExtent, LookExtent));
    }
    // Both states are saved by the manager itself. The plain one comes second, so the toolbars are
    // plain when the first restore below changes them.
    const QByteArray changedState = fixture.manager->saveState();
    for (QToolBar *toolBar : std::as_const(fixture.managedBars)) {
        toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        toolBar->setIconSize(QSize());
    }
    const QByteArray plainLooks = fixture.manager->saveState();
    settle();
    bool changed = false;
    for (int r = 0; r <= repetitions; ++r) {
        changed = !changed;
        const double operation = timed([&] {
            if (!fixture.manager->restoreState(changed ? changedState : plainLooks))
                fail(QStringLiteral("restoreState() refused a state with looks"));
        });
        // One toolbar stands for all here. Its plain size is the main window's, because an invalid
        // QSize makes it follow the window.
        if (fixture.managedBars.first()->iconSize()
            != (changed ? QSize(LookExtent, LookExtent) : fixture.window.iconSize()))
            fail(QStringLiteral("restoreState() did not bring the looks back"));
        // Round 0 also brings the floor bars into step, whichever looks the Apply rounds left on
        // them.
        const double floor = timed([&] { setFloorLooks(fixture, changed); });
        if (r > 0) {
            results[QStringLiteral("restore.looks")].values.append(operation);
            results[QStringLiteral("floor.looks.restore")].values.append(floor);
        }
    }
    // An odd number of repetitions ends on the plain looks: with 5, the six rounds finish with
    // `changed` false. The saving below needs the changed ones, so they are restored once more.
    if (!changed && !fixture.manager->restoreState(changedState))
        fail(QStringLiteral("restoreState() refused a state with looks"));
    settle();

    // Saving with every look changed.
    const int batch = batchFor(fixture.actionCount);
    qint64 bytes = 0;
    // Saving touches no widgets and is quick, so it gets batches as well as three times the
    // rounds.
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double operation
            = timedBatch(batch, [&] { bytes += fixture.manager->saveState().size(); });
        const double floor
            = timedBatch(batch, [&] { bytes += writeExtendedState(fixture, true).size(); });
        if (r > 0) {
            results[QStringLiteral("save.looks")].values.append(operation);
            results[QStringLiteral("floor.write.looks")].values.append(floor);
        }
    }
    // Only the lengths are compared, and a difference is just remarked on: the samples are kept
    // and the run goes on.
    if (fixture.manager->saveState().size() != writeExtendedState(fixture, true).size())
        note(QStringLiteral("the extended save floor writes other bytes than the manager"));
    fixture.manager->setExtendedStateEnabled(false);
    setFloorLooks(fixture, false);
    settle();
}
