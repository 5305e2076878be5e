// Measurements of the state: restoring (changed, unchanged, extended, with new actions, with
// repeated records, with many custom toolbars) and saving.

#include "measurements.h"
#include "statebytes.h"

#include <QAction>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QToolBar>

namespace {

constexpr int NewEvery = 10; // one action in ten is new since the save
constexpr int NewAt = 5;

// Restoring with and without the extension block: a state with nothing new costs the block's
// parse and one comparison per default entry on top of the plain restore, which is its floor.
void benchExtendedSame(Fixture &fixture, int repetitions, Results &results)
{
    fixture.manager->setExtendedStateEnabled(false);
    const QByteArray plain = fixture.manager->saveState();
    fixture.manager->setExtendedStateEnabled(true);
    const QByteArray extended = fixture.manager->saveState();
    fixture.manager->setExtendedStateEnabled(false);
    if (!extended.startsWith(plain) || extended.size() <= plain.size())
        fail(QStringLiteral("the extended state does not extend the plain one"));
    const int batch = batchFor(fixture.actionCount);
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double operation = timedBatch(batch, [&] {
            if (!fixture.manager->restoreState(extended))
                fail(QStringLiteral("restoreState() refused the extended state"));
        });
        const double floor = timedBatch(batch, [&] {
            if (!fixture.manager->restoreState(plain))
                fail(QStringLiteral("restoreState() refused the plain state"));
        });
        if (r > 0) {
            results[QStringLiteral("extended.same")].values.append(operation);
            results[QStringLiteral("floor.plainSame")].values.append(floor);
        }
    }
}

// Every toolbar changed, with and without the block (whose defaults are today's: nothing new).
void benchExtendedChanged(Fixture &fixture, int repetitions, Results &results)
{
    QList<QList<QAction *>> defaults = fixture.listsA.mid(0, ToolBarCount);
    const QByteArray block = extensionBlock(fixture, defaults);
    const QByteArray extendedA = fixture.stateA + block;
    const QByteArray extendedB = fixture.stateB + block;
    bool inA = fixture.inStateA;
    auto restore = [&](const QByteArray &bytes) {
        if (!fixture.manager->restoreState(bytes))
            fail(QStringLiteral("restoreState() refused a state of the fixture"));
    };
    for (int r = 0; r <= repetitions; ++r) {
        const double operation = timed([&] { restore(inA ? extendedB : extendedA); });
        inA = !inA;
        const double floor = timed([&] { restore(inA ? fixture.stateB : fixture.stateA); });
        inA = !inA;
        if (r > 0) {
            results[QStringLiteral("extended.changed")].values.append(operation);
            results[QStringLiteral("floor.plainChanged")].values.append(floor);
        }
    }
    restore(fixture.stateA);
    fixture.inStateA = true;
    settle();
}

// A newer version added one action in ten to every default toolbar: the state names the old
// default lists, and the user had kept them. Restoring it puts every new action back next to its
// neighbour. The floor inserts the same actions into plain toolbars at the same places.
void benchMerge(Fixture &fixture, int repetitions, Results &results)
{
    QSet<QAction *> added;
    QList<QList<QAction *>> old;
    for (int k = 0; k < fixture.listsA.size(); ++k) {
        QList<QAction *> list;
        int position = 0;
        for (QAction *action : fixture.listsA.at(k)) {
            if (k < ToolBarCount && action && position++ % NewEvery == NewAt)
                added.insert(action);
            else if (!added.contains(action) || !action)
                list.append(action);
        }
        old.append(list);
    }
    const QByteArray oldState = fixture.makeState(old);
    const QByteArray mergeState = oldState + extensionBlock(fixture, old.mid(0, ToolBarCount));
    auto restore = [&](const QByteArray &bytes) {
        if (!fixture.manager->restoreState(bytes))
            fail(QStringLiteral("restoreState() refused a state of the fixture"));
    };
    for (int r = 0; r <= repetitions; ++r) {
        restore(oldState);
        settle();
        const double operation = timed([&] { restore(mergeState); });
        if (r == 0) {
            for (int t = 0; t < ToolBarCount; ++t) {
                if (fixture.manager->toolBars().contains(fixture.defaultBars.at(t))
                    && fixture.defaultBars.at(t)->actions().size() != fixture.listsA.at(t).size())
                    fail(QStringLiteral("the merge did not bring every new action back"));
            }
        }

        for (int t = 0; t < ToolBarCount; ++t)
            fixture.fillFloorBar(t, old.at(t));
        settle();
        const double floor = timed([&] {
            for (int t = 0; t < ToolBarCount; ++t) {
                const QList<QAction *> &list = fixture.listsA.at(t);
                QToolBar *toolBar = fixture.floorBars.at(t);
                const QList<QAction *> shown = toolBar->actions();
                // The widget's actions without the new ones, position by position.
                int next = 0;
                for (int i = 0; i < list.size(); ++i) {
                    if (list.at(i) && added.contains(list.at(i))) {
                        toolBar->insertAction(
                            next < shown.size() ? shown.at(next) : nullptr, list.at(i));
                    } else {
                        ++next;
                    }
                }
            }
        });
        if (r > 0) {
            results[QStringLiteral("merge")].values.append(operation);
            results[QStringLiteral("floor.insertNew")].values.append(floor);
        }
    }
    restore(fixture.stateA);
    fixture.inStateA = true;
    for (int t = 0; t < ToolBarCount; ++t)
        fixture.fillFloorBar(t, fixture.listsA.at(t));
    settle();
}

// A block that no writer makes: "defaults known" names the first default toolbar, which the user
// emptied, N times more with an empty list. The floor is a state of the same size that holds the
// same records in its default section instead, which the plain reader applies one by one. Both
// leave the same lists.
void benchExtendedRepeated(Fixture &fixture, int repetitions, Results &results)
{
    QList<QList<QAction *>> lists = fixture.listsA;
    lists.first().clear();
    const int repeats = fixture.actionCount;
    const QByteArray hostile = stateWithRepeats(fixture, lists, 0, repeats);
    const QByteArray plain = stateWithRepeats(fixture, lists, repeats, 0);
    if (hostile.size() != plain.size())
        fail(QStringLiteral("the repeated records differ in size"));
    auto restore = [&](const QByteArray &bytes) {
        if (!fixture.manager->restoreState(bytes))
            fail(QStringLiteral("restoreState() refused a state with repeated records"));
    };
    for (int r = 0; r <= repetitions; ++r) {
        const double operation = timed([&] { restore(hostile); });
        const double floor = timed([&] { restore(plain); });
        if (r > 0) {
            results[QStringLiteral("extended.repeated")].values.append(operation);
            results[QStringLiteral("floor.plainRepeated")].values.append(floor);
        }
    }
    restore(fixture.stateA);
    fixture.inStateA = true;
    settle();
}

} // namespace

// Operation and floor samples alternate, so that a burst of load elsewhere on the machine hits
// both alike.
void benchRestoreChanged(Fixture &fixture, int repetitions, Results &results)
{
    const int count = fixture.listsA.size();
    bool floorInA = true;
    for (int r = 0; r <= repetitions; ++r) {
        const bool toStateA = !fixture.inStateA;
        const double operation = timed([&] { fixture.restore(toStateA); });
        const auto &lists = floorInA ? fixture.listsB : fixture.listsA;
        const double floor = timed([&] {
            for (int k = 0; k < count; ++k)
                fixture.fillFloorBar(k, lists.at(k));
        });
        floorInA = !floorInA;
        if (r > 0) {
            results[QStringLiteral("restore.changed")].values.append(operation);
            results[QStringLiteral("floor.replaceAll")].values.append(floor);
        }
    }
    if (!fixture.inStateA)
        fixture.restore(true);
    if (!floorInA) {
        for (int k = 0; k < count; ++k)
            fixture.fillFloorBar(k, fixture.listsA.at(k));
    }
    settle();
}

void benchRestoreSame(Fixture &fixture, int repetitions, Results &results)
{
    // The manager already has what the state says: nothing is to be rebuilt.
    const QByteArray same = fixture.manager->saveState();
    const int batch = batchFor(fixture.actionCount);
    qint64 checksum = 0;
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double operation = timedBatch(batch, [&] {
            if (!fixture.manager->restoreState(same))
                fail(QStringLiteral("restoreState() refused the manager's own state"));
        });
        const double floor = timedBatch(batch, [&] { checksum += parseState(same); });
        if (r > 0) {
            results[QStringLiteral("restore.same")].values.append(operation);
            results[QStringLiteral("floor.parse")].values.append(floor);
        }
    }
    if (checksum == 0)
        note(QStringLiteral("the parse floor read no names"));
}

void benchSave(Fixture &fixture, int repetitions, Results &results)
{
    const int batch = batchFor(fixture.actionCount);
    qint64 bytes = 0;
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double operation
            = timedBatch(batch, [&] { bytes += fixture.manager->saveState().size(); });
        const double floor = timedBatch(batch, [&] { bytes += writeState(fixture).size(); });
        if (r > 0) {
            results[QStringLiteral("save")].values.append(operation);
            results[QStringLiteral("floor.write")].values.append(floor);
        }
    }
    // Records follow the toolbars' addresses in the manager's bytes, so only the sizes compare.
    if (fixture.manager->saveState().size() != writeState(fixture).size())
        note(QStringLiteral("the save floor writes other names than the manager"));
}

void benchExtended(Fixture &fixture, int repetitions, Results &results)
{
    benchExtendedSame(fixture, repetitions, results);
    benchExtendedChanged(fixture, repetitions, results);
    benchMerge(fixture, repetitions, results);
    benchExtendedRepeated(fixture, repetitions, results);
}

// Restoring a state of many custom toolbars of one action each: into a manager that has none of
// them (new: each is created, named, filled) and into one that has them all (existing: each is
// found and retitled), next to Qt's own cost of the same result: adding that many filled toolbars
// to a main window, and retitling them. QMainWindow::addToolBar is itself super-linear, which the
// new case inherits.
void benchCustomRestore(int customCount, int repetitions, Results &results)
{
    QMainWindow window;
    window.resize(1280, 800);
    QList<QAction *> actions;
    QtToolBarManager manager;
    manager.setMainWindow(&window);
    for (int i = 0; i < 100; ++i) {
        auto *action = new QAction(QStringLiteral("Action %1").arg(i), &window);
        action->setObjectName(QStringLiteral("action%1").arg(i));
        actions.append(action);
        manager.addAction(action, categoryName(i));
    }
    const auto stateWith = [&](const QString &titleFormat) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << qint32(0xff) << qint32(0) << quint8(0xfe) << qint32(0) << quint8(0xfd)
               << qint32(customCount);
        for (int c = 0; c < customCount; ++c) {
            stream << customObjectName(c) << titleFormat.arg(c + 1) << qint32(1)
                   << actions.at(c % actions.size())->objectName();
        }
        return bytes;
    };
    const QByteArray stateA = stateWith(QStringLiteral("Custom %1"));
    const QByteArray stateB = stateWith(QStringLiteral("Custom %1 again"));
    // No toolbar at all: restoring it deletes every custom one.
    const QByteArray empty = QByteArray::fromHex("000000ff00000000fe00000000fd00000000");
    // The window stays hidden: shown, the offscreen platform itself needs about 1.3 GB for a
    // thousand toolbars and more than 24 GB for ten thousand, whoever adds them.
    settle();

    const bool warmUp = customCount < 10000;
    for (int r = warmUp ? 0 : 1; r <= repetitions; ++r) {
        const double created = timed([&] {
            if (!manager.restoreState(stateA))
                fail(QStringLiteral("restoreState() refused the custom toolbars"));
        });
        if (manager.toolBars().size() != customCount)
            fail(QStringLiteral("restoring made %1 custom toolbars, not %2")
                     .arg(manager.toolBars().size())
                     .arg(customCount));
        const double existing = timed([&] { manager.restoreState(stateB); });
        manager.restoreState(empty);
        settle();

        QList<QToolBar *> floorBars;
        const double added = timed([&] {
            for (int c = 0; c < customCount; ++c) {
                auto *toolBar = new QToolBar(customTitle(c), &window);
                toolBar->setObjectName(customObjectName(c));
                window.addToolBar(toolBar);
                toolBar->addAction(actions.at(c % actions.size()));
                floorBars.append(toolBar);
            }
        });
        const double retitled = timed([&] {
            for (int c = 0; c < customCount; ++c)
                floorBars.at(c)->setWindowTitle(QStringLiteral("Custom %1 again").arg(c + 1));
        });
        qDeleteAll(floorBars);
        settle();
        if (r > 0) {
            results[QStringLiteral("custom.new")].values.append(created);
            results[QStringLiteral("floor.addToolBars")].values.append(added);
            results[QStringLiteral("custom.existing")].values.append(existing);
            results[QStringLiteral("floor.retitle")].values.append(retitled);
        }
    }
}
