// Measurements of the manager alone: registering and unregistering, the auto-save settings
// and resetToDefaults().

#include "measurements.h"
#include "statebytes.h"

// White-box: the policy is applied alone, without the restore setAutoSaveSettings() runs after it.
#include "toolbarmanager_p.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>
#include <utility>

namespace {

// The three values the manager keeps in the settings, written by hand: the floor of saveSettings.
void writeSettingsByHand(const Fixture &fixture, const QByteArray &toolBars)
{
    // Built without arguments, so it follows the default format and path that benchSettings() sets
    // first. Its destructor writes the changes out, which puts the file access inside the timed
    // call.
    QSettings settings;
    settings.beginGroup(QStringLiteral("Floor"));
    // These bytes are made once by the caller, outside the timing; the window's state and geometry
    // are serialised anew on each call.
    settings.setValue(QStringLiteral("toolBars"), toolBars);
    settings.setValue(QStringLiteral("windowState"), fixture.window.saveState());
    settings.setValue(QStringLiteral("geometry"), fixture.window.saveGeometry());
}

// The same three values read back and applied: the floor of setAutoSaveSettings.
qint64 readSettingsByHand(Fixture &fixture)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Floor"));
    // Parsing the bytes, rather than only fetching them, makes the floor do the reading work too.
    // The returned value lets benchSettings() notice a floor that read nothing.
    const qint64 checksum = parseState(settings.value(QStringLiteral("toolBars")).toByteArray());
    fixture.window.restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    fixture.window.restoreState(settings.value(QStringLiteral("windowState")).toByteArray());
    return checksum;
}

// Each floor toolbar back to the fixture's first lists and three plain toolbars deleted: what
// resetToDefaults() shows, done with Qt alone.
void resetFloorBars(Fixture &fixture, QList<QToolBar *> &extraBars)
{
    for (int k = 0; k < ToolBarCount; ++k)
        fixture.fillFloorBar(k, fixture.listsA.at(k));
    qDeleteAll(extraBars);
    // The pointers dangle after the deletion. The list must be empty before the next round appends
    // to it, or that round would delete the same toolbars twice.
    extraBars.clear();
}

// Fresh toolbars, filled and shown, for a fresh manager to register.
QList<QToolBar *> makeFilledBars(Fixture &fixture)
{
    QList<QToolBar *> toolBars;
    for (int t = 0; t < ToolBarCount; ++t) {
        auto *toolBar = new QToolBar(&fixture.window);
        // The names repeat on every call, so the caller deletes one set before it asks for the
        // next.
        toolBar->setObjectName(QStringLiteral("registeredBar%1").arg(t));
        for (QAction *action : std::as_const(fixture.listsA.at(t))) {
            // A null entry in the fixture's lists stands for a separator.
            if (action)
                toolBar->addAction(action);
            else
                toolBar->addSeparator();
        }
        fixture.window.addToolBar(Qt::LeftToolBarArea, toolBar);
        toolBars.append(toolBar);
    }
    // Settled here so that the work of showing the new toolbars does not fall into the caller's
    // first timed step.
    settle();
    return toolBars;
}

} // namespace

void benchSettings(Fixture &fixture, int repetitions, Results &results)
{
    // Throw-away settings: never the user's.
    QTemporaryDir folder;
    if (!folder.isValid())
        fail(QStringLiteral("cannot create a temporary settings folder"));
    // Both calls act on the whole process and must come before the first QSettings object:
    // setPath() does not affect objects that already exist.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());

    fixture.manager->setAutoSaveSettings(QStringLiteral("Bench"));
    const QByteArray handState = writeState(fixture);
    qint64 checksum = 0;
    for (int r = 0; r <= repetitions; ++r) {
        // The order matters: each save comes before the restore that reads it, and the floor's
        // write before the floor's read, so both reads find the state of the same pass.
        const double save = timed([&] { fixture.manager->saveSettings(); });
        const double saveFloor = timed([&] { writeSettingsByHand(fixture, handState); });
        // The stored state equals the manager's: the restore rebuilds nothing.
        const double restore
            = timed([&] { fixture.manager->setAutoSaveSettings(QStringLiteral("Bench")); });
        const double restoreFloor = timed([&] { checksum += readSettingsByHand(fixture); });
        if (r > 0) {
            results[QStringLiteral("settings.save")].values.append(save);
            results[QStringLiteral("floor.settingsWrite")].values.append(saveFloor);
            results[QStringLiteral("settings.restore")].values.append(restore);
            results[QStringLiteral("floor.settingsRead")].values.append(restoreFloor);
        }
    }
    if (checksum == 0)
        note(QStringLiteral("the settings floor read no names"));

    // Holds CustomCount plain toolbars from the setup of a pass until resetFloorBars() deletes
    // them, so it is empty again at the end of every pass.
    QList<QToolBar *> extraBars;
    for (int r = 0; r <= repetitions; ++r) {
        // Every list changed and the custom toolbars back, before each reset.
        fixture.restore(false);
        // The floor toolbars get the second lists, so that resetFloorBars() has real changes to
        // undo when it fills them from the first lists.
        for (int k = 0; k < ToolBarCount; ++k)
            fixture.fillFloorBar(k, fixture.listsB.at(k));
        for (int c = 0; c < CustomCount; ++c) {
            auto *toolBar = new QToolBar(&fixture.window);
            fixture.window.addToolBar(Qt::BottomToolBarArea, toolBar);
            extraBars.append(toolBar);
        }
        // The setup is settled before the clock starts. Neither timed step below settles, so work
        // that either one leaves to the event loop is not counted.
        settle();
        const double reset = timed([&] { fixture.manager->resetToDefaults(); });
        const double floor = timed([&] { resetFloorBars(fixture, extraBars); });
        if (r > 0) {
            results[QStringLiteral("reset")].values.append(reset);
            results[QStringLiteral("floor.reset")].values.append(floor);
        }
    }
    if (fixture.manager->toolBars().size() != ToolBarCount)
        note(QStringLiteral("resetToDefaults() left custom toolbars behind"));
}

void benchRegistration(Fixture &fixture, int repetitions, Results &results)
{
    // At least 1, since the floor below divides by it: with fewer actions than toolbars the
    // integer division alone would give 0.
    const int perToolBar = std::max(1, fixture.actionCount / ToolBarCount);
    for (int r = 0; r <= repetitions; ++r) {
        QList<QToolBar *> toolBars = makeFilledBars(fixture);
        // A new manager for each pass, so that registering starts from nothing every time.
        auto manager = std::make_unique<QtToolBarManager>();
        const double registering = timed([&] {
            manager->setMainWindow(&fixture.window);
            for (int i = 0; i < fixture.actionCount; ++i)
                manager->addAction(fixture.actions.at(i), categoryName(i));
            for (int t = 0; t < ToolBarCount; ++t)
                manager->addToolBar(toolBars.at(t), categoryName(t));
        });
        // The toolbars are still registered and filled here, so the time includes taking the
        // actions off them.
        const double unregistering = timed([&] {
            for (QAction *action : std::as_const(fixture.actions))
                manager->removeAction(action);
        });
        // The manager goes before the toolbars, so it does not see them deleted while it still
        // manages them.
        manager.reset();
        qDeleteAll(toolBars);
        settle();

        // The widget work that unregistering cannot avoid: each action leaves its toolbar.
        toolBars = makeFilledBars(fixture);
        const double floor = timed([&] {
            for (int i = 0; i < fixture.actionCount; ++i) {
                // Actions go to toolbars in consecutive runs, and the last toolbar takes the
                // remainder. With 4 toolbars and 10 actions, perToolBar is 2; action 9 gives 9 / 2
                // = 4, which is capped to index 3.
                const int t = std::min(i / perToolBar, ToolBarCount - 1);
                toolBars.at(t)->removeAction(fixture.actions.at(i));
            }
        });
        qDeleteAll(toolBars);
        settle();
        if (r > 0) {
            results[QStringLiteral("register")].values.append(registering);
            results[QStringLiteral("unregister")].values.append(unregistering);
            results[QStringLiteral("floor.removeActions")].values.append(floor);
        }
    }
}

// An administrator's policy naming every action as required and every managed toolbar as locked,
// applied as setAutoSaveSettings() applies it; the floor reads the same lists from the same file
// with QSettings and looks each name up in a hash of the registered objects.
void benchPolicy(Fixture &fixture, int repetitions, Results &results)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        fail(QStringLiteral("cannot create a temporary settings folder"));
    // System-wide settings are looked up in the temporary folder as well, for both formats, so
    // that a policy installed on the machine does not mix with the one written here.
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::SystemScope, folder.filePath(QStringLiteral("system")));
    QStringList actionNames;
    for (QAction *action : std::as_const(fixture.actions))
        actionNames.append(action->objectName());
    QStringList toolBarNames;
    for (QToolBar *toolBar : std::as_const(fixture.managedBars))
        toolBarNames.append(toolBar->objectName());
    const QString path = folder.filePath(QStringLiteral("policy.ini"));
    {
        // The braces matter: the destructor writes the file at the end of this block, before the
        // timed code opens the same path.
        QSettings policy(path, QSettings::IniFormat);
        // The first part of the key matches the name passed to applyPolicy() below.
        policy.setValue(QStringLiteral("Bench/Policy/requiredActions"), actionNames);
        policy.setValue(QStringLiteral("Bench/Policy/lockedToolBars"), toolBarNames);
    }
    qputenv("OUTFITTER_POLICY_FILE", QFile::encodeName(path));
    QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(
        QtToolBarManagerPrivate::get(fixture.manager.get())->manager);

    qint64 found = 0;
    for (int r = 0; r <= repetitions; ++r) {
        // Nothing is undone between passes, so pass 0 meets a manager without this policy and the
        // stored values time applying it again.
        const double apply = timed([&] { d->applyPolicy(QStringLiteral("Bench")); });
        const double floor = timed([&] {
            // Built inside the timing, so the floor pays for indexing the objects as well as for
            // the lookups.
            QHash<QString, QObject *> byName;
            for (QAction *action : std::as_const(fixture.actions))
                byName.insert(action->objectName(), action);
            for (QToolBar *toolBar : std::as_const(fixture.managedBars))
                byName.insert(toolBar->objectName(), toolBar);
            QSettings policy(path, QSettings::IniFormat);
            for (const char *key : { "Bench/Policy/requiredActions", "Bench/Policy/lockedToolBars" }) {
                const QStringList names = policy.value(QLatin1String(key)).toStringList();
                for (const QString &name : names)
                    found += byName.contains(name) ? 1 : 0;
            }
        });
        if (r > 0) {
            results[QStringLiteral("policy.apply")].values.append(apply);
            results[QStringLiteral("floor.policyRead")].values.append(floor);
        }
    }
    qunsetenv("OUTFITTER_POLICY_FILE");
    // Pass 0 counts too: 5 repetitions with 40 actions and 10 toolbars must find 6 * 50 = 300
    // names. The cast makes the product 64 bits wide.
    if (found != qint64(repetitions + 1) * (actionNames.size() + toolBarNames.size()))
        note(QStringLiteral("the policy floor missed names"));
    if (fixture.manager->requiredActions().size() != actionNames.size()
        || fixture.manager->lockedToolBars().size() != toolBarNames.size())
        note(QStringLiteral("the policy did not take every name"));
}
