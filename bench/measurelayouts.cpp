// Measurements of the layout document: exportLayout() next to writing a QJsonDocument of the same
// shape, and importLayout() of the unchanged layout next to parsing the same document.

#include "measurements.h"

#include <QAction>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QToolBar>

namespace {

// One toolbar of the floor's document: what exportLayout() reads from the manager, read here
// beforehand.
struct FloorToolBar
{
    QString name;
    QString title;
    // Set from the toolbar's position in fixture.managedBars, not asked of the manager.
    bool custom = false;
    QStringList entries; // null for a separator
};

// Builds the whole JSON tree and serialises it on each call, so a timed call covers both steps.
// Only the collecting of names and titles stays outside, done once by benchLayouts().
QByteArray floorDocument(const QList<FloorToolBar> &toolBars)
{
    QJsonArray list;
    for (const FloorToolBar &toolBar : toolBars) {
        QJsonObject object;
        object.insert(QLatin1String("name"), toolBar.name);
        object.insert(QLatin1String("title"), toolBar.title);
        object.insert(QLatin1String("custom"), toolBar.custom);
        QJsonArray actions;
        for (const QString &entry : toolBar.entries) {
            // The test is for null, not for empty: an empty but non-null name is written as an
            // empty string. Separators must stay in the array, or the document would come out
            // shorter than the layout it stands for.
            if (entry.isNull())
                actions.append(QJsonValue(QJsonValue::Null));
            else
                actions.append(entry);
        }
        object.insert(QLatin1String("actions"), actions);
        object.insert(QLatin1String("textPosition"), QStringLiteral("IconOnly"));
        object.insert(QLatin1String("iconSize"), QJsonValue(QJsonValue::Null));
        list.append(object);
    }
    QJsonObject root;
    root.insert(QLatin1String("format"), QStringLiteral("outfitter-layout"));
    root.insert(QLatin1String("version"), 1);
    root.insert(QLatin1String("application"), QStringLiteral("outfitter-bench"));
    root.insert(QLatin1String("toolbars"), list);
    root.insert(QLatin1String("locked"), false);
    // The indentation counts towards the size that benchLayouts() compares with the export, so
    // another format here shifts that check.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

void benchLayouts(Fixture &fixture, int repetitions, Results &results)
{
    QList<FloorToolBar> floorBars;
    for (int i = 0; i < fixture.managedBars.size(); ++i) {
        QToolBar *toolBar = fixture.managedBars.at(i);
        FloorToolBar floor;
        floor.name = toolBar->objectName();
        floor.title = toolBar->windowTitle();
        // Relies on managedBars listing the default toolbars first: with 4 default toolbars,
        // indexes 0 to 3 are default and 4 onwards are custom.
        floor.custom = i >= fixture.defaultBars.size();
        for (QAction *action : fixture.listOf(toolBar))
            floor.entries.append(action ? action->objectName() : QString());
        floorBars.append(floor);
    }
    // Exported once, before any timing, and reused as the input of every import and every parse
    // below, so both read the same bytes.
    const QByteArray document = fixture.manager->exportLayout();
    // A lower bound only, in integer arithmetic: a floor document of 1005 bytes gives 9045 / 10 =
    // 904, so an export of 904 bytes passes and one of 903 fails.
    if (document.size() < floorDocument(floorBars).size() * 9 / 10)
        fail(QStringLiteral("the floor's document is not of the layout's shape"));

    const int batch = batchFor(fixture.actionCount);
    // Adding up the sizes gives every timed result a use outside its lambda; the total is looked
    // at once, after both loops.
    qint64 checksum = 0;
    // Each operation next to its floor, in loops of their own: the large documents that writing
    // leaves behind must not weigh on the reading.
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double exporting
            = timedBatch(batch, [&] { checksum += fixture.manager->exportLayout().size(); });
        const double writing
            = timedBatch(batch, [&] { checksum += floorDocument(floorBars).size(); });
        // Pass 0 is a warm-up and is not stored: with an upper bound of 10, 11 passes run and 10
        // values are kept.
        if (r > 0) {
            results[QStringLiteral("layout.export")].values.append(exporting);
            results[QStringLiteral("floor.jsonWrite")].values.append(writing);
        }
    }
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double importing = timedBatch(batch, [&] {
            if (!fixture.manager->importLayout(document))
                fail(QStringLiteral("importLayout() refused the manager's own layout"));
        });
        // A document that does not parse yields an empty object and adds 0 here, whereas a refused
        // import ends in fail().
        const double parsing = timedBatch(
            batch, [&] { checksum += QJsonDocument::fromJson(document).object().size(); });
        if (r > 0) {
            results[QStringLiteral("layout.import")].values.append(importing);
            results[QStringLiteral("floor.jsonParse")].values.append(parsing);
        }
    }
    if (checksum == 0)
        note(QStringLiteral("the layout steps produced nothing"));
}
