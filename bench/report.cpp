// The report's tables: every row with its floor, in a fixed order and format that scripts read.

#include "report.h"
#include "measurements.h"

#include <QByteArray>
#include <QString>

namespace {

// A row: the operation's key and label, its floor's (none for the commands, which scale alone).
struct Row
{
    // Must equal the key under which a group appends its samples. A mismatch raises no error: the
    // row just finds no samples and drops out of the tables.
    const char *key;
    // Put into a format by chained arg() calls, which look for markers in the text built so far. A
    // label must therefore not contain a percent sign followed by a digit; "10 % new" works
    // because a space follows the sign.
    const char *label;
    // Null together with floorLabel for operations without a floor: besides the commands, these
    // are register, undo, redo and track.check. Code that walks the rows tests it before making a
    // string of it.
    const char *floorKey;
    const char *floorLabel;
};

// The table is built on the first call and shared afterwards. Its order is the order of lines in
// the result and growth tables and in those targets that are derived from rows.
const QList<Row> &rows()
{
    static const QList<Row> table = {
        { "restore.changed", "restore, every toolbar changed", "floor.replaceAll",
            "replace every toolbar's content" },
        { "restore.same", "restore, state unchanged", "floor.parse", "parse the bytes" },
        { "extended.same", "restore extended, nothing new", "floor.plainSame",
            "restore the plain state" },
        { "extended.changed", "restore extended, all changed", "floor.plainChanged",
            "restore the plain state" },
        { "merge", "restore extended, 10 % new", "floor.insertNew", "insert the new actions" },
        { "extended.repeated", "restore extended, N repeats", "floor.plainRepeated",
            "the same records in the plain part" },
        { "save", "save", "floor.write", "write the same names" },
        { "dialog.open", "open the dialog", "floor.dialog", "plain dialog, same views" },
        { "cmd.right", "command: Right", nullptr, nullptr },
        { "cmd.left", "command: Left", nullptr, nullptr },
        { "cmd.up", "command: Up", nullptr, nullptr },
        { "cmd.down", "command: Down", nullptr, nullptr },
        { "cmd.new", "command: New", nullptr, nullptr },
        { "cmd.remove", "command: Remove", nullptr, nullptr },
        { "cmd.choose", "command: choose a toolbar", nullptr, nullptr },
        { "drop.onto", "drop: tree onto the list", "floor.insertRow",
            "insert an item into a plain list" },
        { "drop.within", "drop: within the list", "floor.moveRow", "move an item in a plain list" },
        { "drop.off", "drop: list onto the tree", "floor.takeRow",
            "take an item out of a plain list" },
        { "apply.one", "Apply, one toolbar changed", "floor.replaceOne",
            "replace one toolbar's content" },
        { "apply.all", "Apply, every toolbar changed", "floor.replaceAllShown",
            "replace every toolbar's content" },
        { "apply.looks", "Apply, every look changed", "floor.looks",
            "set every toolbar's style and size" },
        { "restore.looks", "restore, every look changed", "floor.looks.restore",
            "set every toolbar's style and size" },
        { "save.looks", "save extended, looks changed", "floor.write.looks",
            "write the same bytes" },
        { "filter.key", "filter: one keystroke", "floor.filter",
            "hide and show the same tree items" },
        { "register", "register everything", nullptr, nullptr },
        { "settings.save", "saveSettings()", "floor.settingsWrite",
            "write the three values by hand" },
        { "settings.restore", "setAutoSaveSettings(), unchanged", "floor.settingsRead",
            "read and apply them by hand" },
        { "policy.apply", "policy: N required, all locked", "floor.policyRead",
            "read the lists, find each name" },
        { "reset", "resetToDefaults(), all changed", "floor.reset",
            "refill the toolbars, delete three" },
        { "unregister", "unregister every action", "floor.removeActions",
            "remove each action from its widget" },
        { "history.undo", "undo one edit", nullptr, nullptr },
        { "history.redo", "redo one edit", nullptr, nullptr },
        { "track.check", "Apply's state after one edit", nullptr, nullptr },
        { "layout.export", "exportLayout()", "floor.jsonWrite", "write the same JSON" },
        { "layout.import", "importLayout(), unchanged", "floor.jsonParse", "parse the same JSON" },
        { "live.move", "move on a toolbar of 50", "floor.removeInsert",
            "removeAction + insertAction" },
    };
    return table;
}

// Drops decimals as the value grows, which keeps about three digits in view: 123.4 gives "123",
// 12.34 gives "12.3", 1.234 gives "1.23" and 0.01234 gives "0.012". The value is compared before
// rounding, so 9.996 still takes the two-decimal branch and prints as "10.00".
QString number(double value)
{
    if (value >= 100)
        return QString::number(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    if (value >= 1)
        return QString::number(value, 'f', 2);
    return QString::number(value, 'f', 3);
}

// Callers pass samples that they have found not to be empty. The three texts go in with one arg()
// call, which replaces all markers in a single pass.
QString timing(const Samples &samples)
{
    return QStringLiteral("%1 [%2–%3]")
        .arg(number(samples.median()), number(samples.min()), number(samples.max()));
}

// Call it only after has() is true for the same size and key: value() answers a missing entry with
// a default-constructed one, whose median would be no measurement.
double medianOf(const QMap<int, Results> &all, int actionCount, const char *key)
{
    return all.value(actionCount).value(QLatin1String(key)).median();
}

// A size that was not run and a group that was not chosen look the same here: both lead to empty
// samples. Looking up with value() adds no entries to the map.
bool has(const QMap<int, Results> &all, int actionCount, const char *key)
{
    return !all.value(actionCount).value(QLatin1String(key)).isEmpty();
}

// The limit itself still counts as met. The comparison uses the unrounded value, so 1.504 against
// 1.5 prints "1.50 (limit 1.50): MISSED". When known is false, value is ignored.
void printTarget(const QString &what, bool known, double value, double limit)
{
    QString verdict;
    if (!known)
        verdict = QStringLiteral("not measured (needs more sizes)");
    else
        verdict = QStringLiteral("%1 (limit %2): %3")
                      .arg(QString::number(value, 'f', 2), QString::number(limit, 'f', 2),
                          value <= limit ? QStringLiteral("met") : QStringLiteral("MISSED"));
    // leftJustified() pads but does not cut, so a description longer than 62 characters stays
    // whole and pushes its verdict to the right.
    out() << "  " << what.leftJustified(62) << ' ' << verdict << '\n';
}

} // namespace

void printTable(int actionCount, const Results &results)
{
    out() << "\nN = " << actionCount << ": " << ToolBarCount << " default toolbars of "
          << actionCount / ToolBarCount << " actions, " << CustomCount << " custom toolbars of "
          << CustomEntries << " entries\n";
    // A negative width aligns to the left, a positive one to the right. The widths must match
    // those of the row format below, or the headings no longer stand over their columns.
    out() << QStringLiteral("%1 %2 %3 %4 %5\n")
                 .arg(QStringLiteral("operation"), -32)
                 .arg(QStringLiteral("ms: median [min–max]"), -26)
                 .arg(QStringLiteral("floor"), -36)
                 .arg(QStringLiteral("ms: median [min–max]"), -26)
                 .arg(QStringLiteral("ratio"), 6);
    for (const Row &row : rows()) {
        const Samples operation = results.value(QLatin1String(row.key));
        // Rows of groups that --only left out have no samples, so the table lists just what ran.
        if (operation.isEmpty())
            continue;
        QString floorLabel;
        QString floorTiming;
        QString ratio;
        // A row whose floor is absent or was not measured is still printed. Its last three texts
        // stay empty but are padded to full width, so the line keeps its layout.
        if (row.floorKey) {
            const Samples floor = results.value(QLatin1String(row.floorKey));
            if (!floor.isEmpty()) {
                floorLabel = QLatin1String(row.floorLabel);
                floorTiming = timing(floor);
                // The ratio of the two medians, not the median of the ratios pass by pass: 6 ms
                // over 4 ms gives "1.50".
                ratio = QString::number(operation.median() / floor.median(), 'f', 2);
            }
        }
        out() << QStringLiteral("%1 %2 %3 %4 %5\n")
                     .arg(QLatin1String(row.label), -32)
                     .arg(timing(operation), -26)
                     .arg(floorLabel, -36)
                     .arg(floorTiming, -26)
                     .arg(ratio, 6);
    }
    out().flush();
}

// Lists the counts in ascending order, as the map sorts them, with both operations of one count
// next to each other.
void printCustomTable(const QMap<int, Results> &all)
{
    out() << "\nRestore with M custom toolbars of one action each (100 actions registered)\n";
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                 .arg(QStringLiteral("M"), 6)
                 .arg(QStringLiteral("operation"), -26)
                 .arg(QStringLiteral("ms: median [min–max]"), -26)
                 .arg(QStringLiteral("Qt's floor"), -32)
                 .arg(QStringLiteral("ms: median [min–max]"), -26)
                 .arg(QStringLiteral("ratio"), 6);
    // These keys are not in rows(), because their results are grouped by M. Added there, they
    // would find no samples in the results by N.
    const QList<Row> customRows = {
        { "custom.new", "restore, toolbars new", "floor.addToolBars",
            "addToolBar that many, filled" },
        { "custom.existing", "restore, toolbars existing", "floor.retitle",
            "retitle that many toolbars" },
    };
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        for (const Row &row : customRows) {
            const Samples operation = it.value().value(QLatin1String(row.key));
            const Samples floor = it.value().value(QLatin1String(row.floorKey));
            // Stricter than printTable(): a line appears only when both the operation and its
            // floor have samples, as every row here has a floor.
            if (operation.isEmpty() || floor.isEmpty())
                continue;
            out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                         .arg(it.key(), 6)
                         .arg(QLatin1String(row.label), -26)
                         .arg(timing(operation), -26)
                         .arg(QLatin1String(row.floorLabel), -32)
                         .arg(timing(floor), -26)
                         .arg(QString::number(operation.median() / floor.median(), 'f', 2), 6);
        }
    }
    out().flush();
}

// Divides the median at the larger size by that at the smaller. An operation going from 0.5 to 6
// ms grows by 12.00; if its floor goes from 1 to 10 ms, that is 10.00, and the last column shows
// 1.20.
void printGrowth(const QMap<int, Results> &all, int from, int to)
{
    out() << "\nGrowth from N = " << from << " to N = " << to << " (ratio of medians)\n";
    out() << QStringLiteral("%1 %2 %3 %4\n")
                 .arg(QStringLiteral("operation"), -32)
                 .arg(QStringLiteral("operation"), 10)
                 .arg(QStringLiteral("floor"), 10)
                 .arg(QStringLiteral("op/floor"), 10);
    for (const Row &row : rows()) {
        // Growth needs a median at both sizes, so a row measured at just one of them is left out.
        if (!has(all, from, row.key) || !has(all, to, row.key))
            continue;
        const double growth = medianOf(all, to, row.key) / medianOf(all, from, row.key);
        QString floorGrowth;
        QString relative;
        // The floor needs samples at both sizes too; otherwise the operation's growth stands alone
        // and the two floor columns stay blank.
        if (row.floorKey && has(all, from, row.floorKey) && has(all, to, row.floorKey)) {
            const double g = medianOf(all, to, row.floorKey) / medianOf(all, from, row.floorKey);
            floorGrowth = QString::number(g, 'f', 2);
            // The same as the operation's ratio to its floor at the larger size divided by that
            // ratio at the smaller one. Above 1, the operation grows faster than the plain Qt
            // work.
            relative = QString::number(growth / g, 'f', 2);
        }
        out() << QStringLiteral("%1 %2 %3 %4\n")
                     .arg(QLatin1String(row.label), -32)
                     .arg(QString::number(growth, 'f', 2), 10)
                     .arg(floorGrowth, 10)
                     .arg(relative, 10);
    }
    out().flush();
}

// Most checks are tied to the three sizes below. A run with --sizes 200,2000 reports those as not
// measured, while the checks that loop over all.keys() still use the sizes it has. The last loop
// is the exception: it leaves out what it cannot compare.
void printTargets(const QMap<int, Results> &all)
{
    constexpr int Large = 10000;
    constexpr int Middle = 1000;
    constexpr int Small = 100;
    out() << "\nTargets\n";
    // The 0 stands in when a side is missing, so that no empty medians are divided; printTarget()
    // does not read it then.
    auto ratioAt
        = [&](int n, const char *key, const char *floorKey, double limit, const QString &what) {
              const bool known = has(all, n, key) && has(all, n, floorKey);
              printTarget(what, known,
                  known ? medianOf(all, n, key) / medianOf(all, n, floorKey) : 0, limit);
          };
    ratioAt(Large, "restore.changed", "floor.replaceAll", 1.3,
        QStringLiteral("restore, every toolbar changed / floor at N = 10000"));
    // Checked at every measured size, not just the largest, so a fixed cost that outweighs the
    // parsing of a small state shows as well.
    for (int n : all.keys())
        ratioAt(n, "restore.same", "floor.parse", 5,
            QStringLiteral("restore, state unchanged / parse floor at N = %1").arg(n));
    ratioAt(Large, "extended.same", "floor.plainSame", 1.3,
        QStringLiteral("restore extended, nothing new / plain at N = 10000"));
    ratioAt(Large, "extended.changed", "floor.plainChanged", 1.3,
        QStringLiteral("restore extended, all changed / plain at N = 10000"));
    // The number of repeated records equals N, so each size checks a different number of repeats.
    // Both states have the same length and leave the same lists, which makes the plain restore a
    // fair measure.
    for (int n : all.keys())
        ratioAt(n, "extended.repeated", "floor.plainRepeated", 2,
            QStringLiteral("restore extended, N repeats / plain at N = %1").arg(n));
    ratioAt(Large, "dialog.open", "floor.dialog", 1.5,
        QStringLiteral("open the dialog / floor at N = 10000"));
    ratioAt(Large, "layout.export", "floor.jsonWrite", 1.5,
        QStringLiteral("exportLayout() / JSON writing floor at N = 10000"));
    ratioAt(Large, "layout.import", "floor.jsonParse", 1.5,
        QStringLiteral("importLayout(), unchanged / JSON parsing floor at N = 10000"));
    // The commands have no floor, so each is compared with itself at a hundredfold N: 2 ms at 100
    // and 3 ms at 10000 give 1.50, just within the limit. Rows are chosen by the prefix of their
    // key, so a new "cmd." row gets its target without a change here.
    for (const Row &row : rows()) {
        if (!QByteArray(row.key).startsWith("cmd."))
            continue;
        const bool known = has(all, Large, row.key) && has(all, Small, row.key);
        printTarget(QStringLiteral("%1: N = 10000 / N = 100").arg(QLatin1String(row.label)), known,
            known ? medianOf(all, Large, row.key) / medianOf(all, Small, row.key) : 0, 1.5);
    }
    // One toolbar of 50 is rebuilt, whatever the registry holds; the window's layout after it
    // grows with the other toolbars as the floor's does.
    for (int n : all.keys())
        ratioAt(n, "live.move", "floor.removeInsert", 2,
            QStringLiteral("move on a toolbar of 50 / floor at N = %1").arg(n));
    // The operation also locks every toolbar, while its floor just reads the lists and finds the
    // names; the limit has to leave room for that difference.
    ratioAt(Large, "policy.apply", "floor.policyRead", 2,
        QStringLiteral("policy / reading it by hand at N = 10000"));
    ratioAt(Large, "apply.one", "floor.replaceOne", 1.5,
        QStringLiteral("Apply, one toolbar changed / floor at N = 10000"));
    ratioAt(Large, "filter.key", "floor.filter", 1.5,
        QStringLiteral("filter: one keystroke / floor at N = 10000"));
    for (int n : all.keys())
        ratioAt(n, "save", "floor.write", 3, QStringLiteral("save / floor at N = %1").arg(n));
    // An edit's history and comparison cost what the edited toolbar holds, not what N is.
    for (const char *key : { "history.undo", "history.redo", "track.check" }) {
        const bool known = has(all, Large, key) && has(all, Small, key);
        printTarget(QStringLiteral("%1: N = 10000 / N = 100").arg(QLatin1String(key)), known,
            known ? medianOf(all, Large, key) / medianOf(all, Small, key) : 0, 1.2);
    }

    // Covers every row, so an operation with a target above can get a second line here, for its
    // growth. A row lacking either size is skipped without a "not measured" line, which is why
    // known can be the constant true below.
    for (const Row &row : rows()) {
        if (!has(all, Middle, row.key) || !has(all, Large, row.key))
            continue;
        const double growth = medianOf(all, Large, row.key) / medianOf(all, Middle, row.key);
        // As a QByteArray the key is compared by its characters; comparing the row's pointer with
        // a literal would compare addresses.
        const QByteArray key(row.key);
        // Save and unregister are held to the absolute limit although they have floors. The match
        // is on the whole key, so "save.looks" is still judged against its floor.
        const bool widgetFloor = row.floorKey && key != "save" && key != "unregister"
            && has(all, Middle, row.floorKey) && has(all, Large, row.floorKey);
        if (widgetFloor) {
            const double floorGrowth
                = medianOf(all, Large, row.floorKey) / medianOf(all, Middle, row.floorKey);
            // Judged by the floor's growth, an operation may grow faster than N where Qt itself
            // does: 3 to 45 ms is 15, the floor's 2 to 26 ms is 13, and 15 / 13 = 1.15 meets the
            // limit, though 15 alone would miss the 12 of the other branch.
            printTarget(QStringLiteral("growth 1000 -> 10000, %1 / floor's growth")
                            .arg(QLatin1String(row.label)),
                true, growth / floorGrowth, 1.2);
        } else {
            // N grows tenfold between the two sizes, so 12 allows linear growth and a fifth more;
            // quadratic growth, near 100, misses it.
            printTarget(QStringLiteral("growth 1000 -> 10000, %1").arg(QLatin1String(row.label)),
                true, growth, 12);
        }
    }
    out().flush();
}

// Walks the sizes in the order they were given, repeats included, unlike the tables made from the
// sorted maps.
void printMemory(const QList<int> &sizes)
{
    out() << "\nPeak memory (VmHWM, MiB), each in a process of its own\n";
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                 .arg(QStringLiteral("N"), 6)
                 .arg(QStringLiteral("fixture"), 10)
                 .arg(QStringLiteral("dialog"), 10)
                 .arg(QStringLiteral("floor"), 10)
                 .arg(QStringLiteral("dialog+"), 10)
                 .arg(QStringLiteral("floor+"), 10);
    for (int n : sizes) {
        // Each call measures one mode in a child process, so a peak reached by one mode cannot
        // raise the figure of the next. A failed measurement comes back as -1.
        const qint64 fixture = measureMemory(QStringLiteral("fixture"), n);
        const qint64 dialog = measureMemory(QStringLiteral("dialog"), n);
        const qint64 floor = measureMemory(QStringLiteral("floor"), n);
        // Turns KiB into MiB, so 2048 prints as "2.0". A negative answer prints as a question mark
        // and does not stop the table.
        auto mib = [](qint64 kb) {
            return kb < 0 ? QStringLiteral("?") : QString::number(kb / 1024.0, 'f', 1);
        };
        // Subtracts the fixture's peak, so it needs both answers: 153600 for the dialog and 102400
        // for the fixture give "50.0". If the fixture's run failed, both difference columns show a
        // question mark even where the dialog and the floor were measured.
        auto extra = [&](qint64 kb) {
            return kb < 0 || fixture < 0 ? QStringLiteral("?")
                                         : QString::number((kb - fixture) / 1024.0, 'f', 1);
        };
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                     .arg(n, 6)
                     .arg(mib(fixture), 10)
                     .arg(mib(dialog), 10)
                     .arg(mib(floor), 10)
                     .arg(extra(dialog), 10)
                     .arg(extra(floor), 10);
        // Flushed after each size, so that finished lines are visible while the processes for the
        // next size run.
        out().flush();
    }
    out() << "(dialog+ and floor+: above the fixture alone)\n";
    out().flush();
}
