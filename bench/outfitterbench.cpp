// Benchmarks of the toolbar manager and the Customize Toolbars dialog. Each operation is timed
// next to a floor: the plain Qt work that gives the same visible result. Absolute times depend on
// the machine; read the ratios, and how they grow with the number of actions.
// This file: the command line, and the groups run in order, each on a fixture of its own.

#include "benchfixture.h"
#include "measurements.h"
#include "report.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPair>
#include <QSet>
#include <QStringList>

namespace {

// Serves both --sizes and --custom-counts, so both lists obey the same bounds. The order given and
// duplicates are kept. Empty parts are dropped: "100,,1000," gives 100 and 1000.
QList<int> parseSizes(const QString &text)
{
    QList<int> sizes;
    const auto parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        // toInt() clears ok for text that is no number and for one too large for an int, so both
        // are refused here along with values outside the range. The message quotes the part as
        // typed, spaces included.
        if (!ok || n < CustomEntries * 2 || n > 1000000)
            fail(QStringLiteral("sizes must be numbers from %1 to 1000000, not '%2'")
                     .arg(CustomEntries * 2)
                     .arg(part));
        sizes.append(n);
    }
    // An empty text or one of commas alone never enters the loop. The memory child takes
    // sizes.first(), which needs at least one entry.
    if (sizes.isEmpty())
        fail(QStringLiteral("no sizes given"));
    return sizes;
}

// The handler that was installed before filterMessages, which hands on to it what it does not
// drop. main() sets it in its first statement.
QtMessageHandler qtHandler = nullptr;

// The offscreen platform's remarks about window hints are noise here; the library's warnings are
// not, and pass through.
void filterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    // Installed before the QApplication exists, since creating it loads the platform plugin, which
    // may already print messages.
    qtHandler = qInstallMessageHandler(filterMessages);
    // QApplication picks its platform while it is constructed, so the default must be in the
    // environment by then. A value set by the user wins; an empty one counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The settings groups measure a well-set-up application: named, so the manager does not warn.
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterBench"));
    QCoreApplication::setApplicationName(QStringLiteral("outfitter-bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the toolbar manager and the dialog against plain Qt floors."));
    parser.addHelpOption();
    const QCommandLineOption sizesOption(QStringLiteral("sizes"),
        QStringLiteral("Numbers of actions, comma-separated."), QStringLiteral("list"),
        QStringLiteral("100,1000,10000"));
    const QCommandLineOption repetitionsOption(QStringLiteral("repetitions"),
        QStringLiteral("Timed repetitions of each step after a warm-up."), QStringLiteral("count"),
        QStringLiteral("7"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
        QStringLiteral("Groups to run, comma-separated: restore-changed, restore-same, save, "
                       "extended, dialog, commands, drop, apply, appearance, filter, "
                       "registration, settings, custom-restore, memory, history, layouts, live, "
                       "policy."),
        QStringLiteral("groups"));
    const QCommandLineOption customOption(QStringLiteral("custom-counts"),
        QStringLiteral("Numbers of custom toolbars for the custom-restore group, comma-separated; "
                       "at 10000 and above, one timed repetition without a warm-up."),
        QStringLiteral("list"), QStringLiteral("1000,10000"));
    QCommandLineOption childOption(QStringLiteral("memory-child"),
        QStringLiteral("Internal: report the peak memory of a mode."), QStringLiteral("mode"));
    childOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({ sizesOption, repetitionsOption, onlyOption, customOption, childOption });
    parser.process(app);

    // Read before the child's branch, because the child takes its N from the same option, using
    // the first entry alone.
    const QList<int> sizes = parseSizes(parser.value(sizesOption));
    // The child leaves before the banner and the groups, so that nothing from them mixes with the
    // answer its parent reads.
    if (parser.isSet(childOption))
        return memoryChild(parser.value(childOption), sizes.first());

    bool ok = false;
    const int repetitions = parser.value(repetitionsOption).toInt(&ok);
    if (!ok || repetitions < 1)
        fail(QStringLiteral("repetitions must be a positive number"));
    QSet<QString> groups;
    const auto only = parser.value(onlyOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Must hold every name that wanted() is asked for: those of groupsInOrder plus custom-restore
    // and memory. A group missing here cannot be chosen with --only.
    const QStringList known = { QStringLiteral("restore-changed"), QStringLiteral("restore-same"),
        QStringLiteral("save"), QStringLiteral("extended"), QStringLiteral("dialog"),
        QStringLiteral("commands"), QStringLiteral("drop"), QStringLiteral("apply"),
        QStringLiteral("appearance"), QStringLiteral("filter"), QStringLiteral("registration"),
        QStringLiteral("settings"), QStringLiteral("custom-restore"), QStringLiteral("memory"),
        QStringLiteral("history"), QStringLiteral("layouts"), QStringLiteral("live"),
        QStringLiteral("policy") };
    for (const QString &group : only) {
        if (!known.contains(group.trimmed()))
            fail(QStringLiteral("unknown group '%1'; groups are %2")
                     .arg(group, known.join(QStringLiteral(", "))));
        groups.insert(group.trimmed());
    }
    // Without --only the set is empty, and that selects every group rather than none.
    auto wanted = [&](const char *group) {
        return groups.isEmpty() || groups.contains(QLatin1String(group));
    };

    out() << "Outfitter benchmark: Qt " << qVersion() << ", platform "
          << QGuiApplication::platformName() << ", " << repetitions
          << (repetitions == 1 ? " timed repetition" : " timed repetitions") << " after a warm-up\n"
          << "Every step is timed until the event queue is idle. Commands: mean of " << CommandBatch
          << " per sample; restore of the unchanged state and save: " << DataRepetitionFactor
          << " times the repetitions.\n";
    out().flush();

    QElapsedTimer total;
    total.start();
    // Made once and shared by the fixtures of all sizes, so that no group's time includes drawing
    // them.
    const QList<QIcon> icons = makeIcons();
    // Keyed by N and therefore sorted ascending, whatever order --sizes had. For a size given
    // twice both tables are printed, but the second results replace the first for growth and
    // targets.
    QMap<int, Results> all;
    for (int n : sizes) {
        Results results;
        // Each group gets a fixture of its own, so that none inherits what another left behind
        // in the heap and the widgets.
        using Group = void (*)(Fixture &, int, Results &);
        // This list fixes the running order; the order in --only has no influence. The two groups
        // with other signatures, custom-restore and memory, cannot be listed here and run after
        // the loop.
        const QList<QPair<const char *, Group>> groupsInOrder = {
            { "commands", benchCommands },
            { "drop", benchDrop },
            { "restore-changed", benchRestoreChanged },
            { "restore-same", benchRestoreSame },
            { "save", benchSave },
            { "extended", benchExtended },
            { "dialog", benchDialogOpen },
            { "apply", benchApply },
            { "appearance", benchAppearance },
            { "filter", benchFilter },
            { "registration", benchRegistration },
            { "settings", benchSettings },
            { "policy", benchPolicy },
            { "history", benchHistory },
            { "layouts", benchLayouts },
            { "live", benchLiveMove },
        };
        for (const auto &group : groupsInOrder) {
            if (!wanted(group.first))
                continue;
            {
                // The inner block destroys the fixture before settle() is called, so that its
                // teardown is over before the next group builds its own.
                Fixture fixture(n, icons, true);
                group.second(fixture, repetitions, results);
            }
            settle();
        }
        all.insert(n, results);
        printTable(n, results);
    }
    const auto measured = all.keys();
    // Compares neighbours only: sizes 100, 1000 and 10000 give 100 to 1000 and 1000 to 10000. A
    // single size gives no growth table.
    for (int i = 0; i + 1 < measured.size(); ++i)
        printGrowth(all, measured.at(i), measured.at(i + 1));
    printTargets(all);
    if (wanted("custom-restore")) {
        // Kept apart from the other results, as the key here is a number of toolbars and not of
        // actions; growth and targets never see these samples.
        QMap<int, Results> custom;
        for (int count : parseSizes(parser.value(customOption))) {
            // The subscript creates the entry on first use, and a count given twice adds its
            // samples to the same one. At 10000 and above, benchCustomRestore() starts with pass
            // 1, so a repetition count of 1 means one pass in all, while 1000 runs passes 0 to 7
            // by default and drops pass 0.
            benchCustomRestore(count, count >= 10000 ? 1 : repetitions, custom[count]);
            settle();
        }
        printCustomTable(custom);
    }
    if (wanted("memory"))
        printMemory(sizes);
    out() << "\nTotal time: " << QString::number(total.elapsed() / 1000.0, 'f', 1) << " s\n";
    out().flush();
    return 0;
}
