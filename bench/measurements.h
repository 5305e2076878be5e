// The measurements: each group times operations of the library next to their floors and adds
// the samples to the results under the rows' keys (report.cpp names the rows).

#ifndef MEASUREMENTS_H
#define MEASUREMENTS_H

#include "benchfixture.h"

#include <QString>
#include <QtGlobal>

// The state's groups (measurestate.cpp).
void benchRestoreChanged(Fixture &fixture, int repetitions, Results &results);
void benchRestoreSame(Fixture &fixture, int repetitions, Results &results);
void benchSave(Fixture &fixture, int repetitions, Results &results);
void benchExtended(Fixture &fixture, int repetitions, Results &results);
// Restoring a state of many custom toolbars of one action each: into a manager that has none of
// them (new: each is created, named, filled) and into one that has them all (existing: each is
// found and retitled), next to Qt's own cost of the same result: adding that many filled toolbars
// to a main window, and retitling them. QMainWindow::addToolBar is itself super-linear, which the
// new case inherits.
void benchCustomRestore(int customCount, int repetitions, Results &results);

// The dialog's groups (measuredialog.cpp, measuredrops.cpp, measureappearance.cpp).
void benchDialogOpen(Fixture &fixture, int repetitions, Results &results);
void benchCommands(Fixture &fixture, int repetitions, Results &results);
void benchApply(Fixture &fixture, int repetitions, Results &results);
void benchFilter(Fixture &fixture, int repetitions, Results &results);
// Drops onto, within and off the list of a default toolbar of N/10 actions, in its middle; each
// next to the same change made to a plain shown list of the same items.
void benchDrop(Fixture &fixture, int repetitions, Results &results);
void benchAppearance(Fixture &fixture, int repetitions, Results &results);
// Undo and redo of one Right on a custom toolbar of 50 entries, and the comparison of that
// toolbar with the manager that decides Apply's state after it (measurehistory.cpp).
void benchHistory(Fixture &fixture, int repetitions, Results &results);

// The manager's groups (measuremanager.cpp).
void benchRegistration(Fixture &fixture, int repetitions, Results &results);
void benchSettings(Fixture &fixture, int repetitions, Results &results);
// The administrator's policy of N required actions and every toolbar locked, next to reading the
// same lists with QSettings and finding each name in a hash.
void benchPolicy(Fixture &fixture, int repetitions, Results &results);

// The layout document (measurelayouts.cpp): export and import of the unchanged layout, each next
// to writing or parsing a QJsonDocument of the same shape.
void benchLayouts(Fixture &fixture, int repetitions, Results &results);
// Editing on the toolbars themselves (measureediting.cpp): one move on a shown custom toolbar of 50
// entries, next to QToolBar::removeAction plus insertAction of one action on a shown toolbar.
void benchLiveMove(Fixture &fixture, int repetitions, Results &results);

// Peak memory (measurememory.cpp): the child process measures one mode ("fixture", "dialog" or
// "floor"); the parent starts it and reads its answer, or -1.
int memoryChild(const QString &mode, int actionCount);
qint64 measureMemory(const QString &mode, int actionCount);

#endif // MEASUREMENTS_H
