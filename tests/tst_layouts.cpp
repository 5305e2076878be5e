// Layouts users keep and share: exportLayout() and importLayout() with round trips and hostile
// documents, named layouts in the auto-save settings, and lastRestoreReport() after restores that
// could not place everything.

#include "testsupport.h"
#include "toolbarlayout_p.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

// A main window with File [open | save] and Edit [cut copy], paste registered on no toolbar.
struct Application
{
    // The window comes first because the manager, actions and toolbars are all created with it.
    // Each action must exist before the toolbar whose list names it, and both toolbars are filled
    // before they are registered.
    Application()
    {
        window.reset(new QMainWindow);
        manager = new QtToolBarManager(window.get());
        manager->setMainWindow(window.get());
        open = newAction(QStringLiteral("open"), QStringLiteral("Open"));
        save = newAction(QStringLiteral("save"), QStringLiteral("Save"));
        cut = newAction(QStringLiteral("cut"), QStringLiteral("Cut"));
        copy = newAction(QStringLiteral("copy"), QStringLiteral("Copy"));
        paste = newAction(QStringLiteral("paste"), QStringLiteral("Paste"));
        // The nullptr between the actions becomes a separator; stateRecords() shows the same list
        // as "open | save".
        fileToolBar = addFilledToolBar(window.get(), QStringLiteral("fileToolBar"),
            QStringLiteral("File"), { open, nullptr, save });
        editToolBar = addFilledToolBar(
            window.get(), QStringLiteral("editToolBar"), QStringLiteral("Edit"), { cut, copy });
        manager->addToolBar(fileToolBar, QStringLiteral("File"));
        manager->addToolBar(editToolBar, QStringLiteral("Edit"));
        // With "paste" registered but placed nowhere, customize() and the test documents can put
        // it on a toolbar by name.
        manager->addAction(paste, QStringLiteral("Edit"));
    }

    // The object name is the key under which a saved state or an exported layout refers to the
    // action, so the names here must match those in the JSON texts further down. The window is the
    // parent and deletes the action.
    QAction *newAction(const QString &name, const QString &text)
    {
        auto *action = new QAction(text, window.get());
        action->setObjectName(name);
        return action;
    }

    // The user's arrangement: a custom toolbar, changed lists, looks and the lock.
    void customize()
    {
        // The full manager behind the public one offers createToolBar() and setToolBar(), which
        // change lists directly without a dialog.
        QtFullToolBarManager *full = QtToolBarManagerPrivate::get(manager)->manager;
        QToolBar *custom = full->createToolBar(QStringLiteral("Mine"));
        // Without a fixed object name the toolbar could not be looked up by findChild() or matched
        // against the "mine" entry of the golden document.
        custom->setObjectName(QStringLiteral("mine"));
        full->setToolBar(custom, { paste, nullptr, open });
        full->setToolBar(editToolBar, { copy });
        editToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        editToolBar->setIconSize(QSize(32, 32));
        custom->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The loop runs last so that it reaches the new custom toolbar too. With all three
        // toolbars immovable, the export writes "locked": true.
        for (QToolBar *toolBar : manager->toolBars())
            toolBar->setMovable(false);
    }

    // Owns the window, and through it the actions; the raw pointers below are borrowed and must
    // not be used once the window is gone. Tests that need two applications side by side simply
    // create two of these.
    std::unique_ptr<QMainWindow> window;
    QtToolBarManager *manager = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
    QToolBar *fileToolBar = nullptr;
    QToolBar *editToolBar = nullptr;
};

// The plain state bytes as records that do not depend on the toolbars' addresses (which order
// the bytes): one line per record, sorted.
QStringList stateRecords(const QByteArray &state)
{
    // The bytes start with two 32-bit numbers, then come two sections, default toolbars first and
    // custom ones second. Each section has a tag byte, a record count and the records. The marker,
    // version and tags are only read past here, not checked.
    QDataStream stream(state);
    qint32 marker = 0;
    qint32 version = 0;
    quint8 section = 0;
    stream >> marker >> version;
    QStringList records;
    for (const bool custom : { false, true }) {
        qint32 count = 0;
        stream >> section >> count;
        // Checking the stream status as well as the count ends the loop early when the bytes run
        // out, however large the count read from them was.
        for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            QString name;
            QString title;
            stream >> name;
            // Only custom records carry a title. Default ones leave it empty, so they print as:
            // default editToolBar "": cut | paste.
            if (custom)
                stream >> title;
            qint32 entries = 0;
            stream >> entries;
            QStringList names;
            for (qint32 e = 0; e < entries && stream.status() == QDataStream::Ok; ++e) {
                QString entry;
                stream >> entry;
                // QDataStream keeps null and empty strings apart, and a null entry is a separator.
                // Testing isEmpty() instead would turn an action saved under an empty name into a
                // separator.
                names << (entry.isNull() ? QStringLiteral("|") : entry);
            }
            // The arg() overload taking several strings fills all places in one pass, so a percent
            // sign in a name or title is not taken for a later place marker.
            records << QStringLiteral("%1 %2 \"%3\": %4")
                           .arg(custom ? QStringLiteral("custom") : QStringLiteral("default"), name,
                               title, names.join(QLatin1Char(' ')));
        }
    }
    std::sort(records.begin(), records.end());
    return records;
}

// Every managed toolbar's look and movability by name.
QStringList looks(QtToolBarManager *manager)
{
    QStringList result;
    for (QToolBar *toolBar : manager->toolBars()) {
        // After customize() the edit toolbar gives "editToolBar 2 32x32 fixed": the style is
        // printed as its enum number, and TextBesideIcon is 2.
        result << QStringLiteral("%1 %2 %3x%4 %5")
                      .arg(toolBar->objectName())
                      .arg(static_cast<int>(toolBar->toolButtonStyle()))
                      .arg(toolBar->iconSize().width())
                      .arg(toolBar->iconSize().height())
                      .arg(toolBar->isMovable() ? QStringLiteral("movable")
                                                : QStringLiteral("fixed"));
    }
    // Sorting makes lists from two managers comparable even if they hold their toolbars in
    // different orders.
    std::sort(result.begin(), result.end());
    return result;
}

// A document of one custom toolbar per line, with the fields given.
QByteArray documentWith(const QByteArray &toolBars, const QByteArray &head = QByteArray())
{
    return "{\n" + head
        + "\"format\": \"outfitter-layout\", \"version\": 1, \"application\": \"x\",\n"
          "\"locked\": false,\n"
          "\"toolbars\": [\n"
        + toolBars + "\n]\n}\n";
}

QByteArray toolBarWith(const QByteArray &fields)
{
    return "{" + fields + "}";
}

// Holds each required toolbar field except the name, so a test can put a name in front or leave it
// out. The data rows replace exact pieces of this text, such as "iconSize": null with its single
// space. If the spelling changes here, those replacements find nothing and the rows test an
// unaltered, valid document.
const QByteArray PlainFields = "\"title\": \"T\", \"custom\": true, \"actions\": [\"open\", null], "
                               "\"textPosition\": \"IconOnly\", \"iconSize\": null";

} // namespace

// Qt Test runs each private slot as a test, apart from the set-up and clean-up slots and those
// ending in _data, which supply the rows for the slot of the same name. Every test builds its own
// Application, so toolbars are not shared between tests. The settings are shared through the
// static QSettings path, which init() points at a new folder before each test and each row.
class tst_Layouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void exportWritesTheDocument();
    void goldenDocument();
    void exportNamesUnnamedActionsByText();
    void roundTripGivesTheSameStateAndLooks();
    void importAppliesAsRestoreDoes();
    void hostileDocumentsChangeNothing_data();
    void hostileDocumentsChangeNothing();
    void fastReaderAgreesWithTheFullOne_data();
    void fastReaderAgreesWithTheFullOne();
    void limitsOfTheDocument_data();
    void limitsOfTheDocument();
    void reportNamesWhatARestoreCouldNotFind();
    void reportNamesNewDefaultActions();
    void refusedRestoreKeepsTheReport();
    void autoSaveRestoreFillsTheReport();
    void importReportsUnknownNames();
    void namedLayoutsRoundTrip_data();
    void namedLayoutsRoundTrip();
    void refusedLayoutNames_data();
    void refusedLayoutNames();
    void layoutNamesAreSortedAndReplaced();
    void loadLayoutAppliesAndSaves();
    void namedLayoutsNeedTheAutoSave();

private:
    // Holds the folder behind QSettings for the running test or row: created by init(), deleted
    // with its contents by cleanup().
    std::unique_ptr<QTemporaryDir> settingsFolder;
};

// Runs once, before the first init(). The organization and application names choose the store that
// a default QSettings opens, and the application name also appears in exported documents, where
// the golden text expects "tst_layouts". The fixed locale keeps anything that consults QLocale the
// same on every machine.
void tst_Layouts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_layouts"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Runs before each test function, and again before each row of a data-driven one, so a row does
// not see layouts saved by the row before.
void tst_Layouts::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // From Qt 6.3 on, a warning that was not announced with ignoreMessage() fails the test. This
    // is how the tests prove that nothing else was logged. With older Qt versions only the
    // announced messages are checked, since ignoreMessage() itself fails a test when its message
    // does not come.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    settingsFolder.reset(new QTemporaryDir);
    QVERIFY(settingsFolder->isValid());
    // QSettings::setPath() affects only objects created afterwards, so it has to run before a test
    // makes a QSettings or calls setAutoSaveSettings(). Both formats are redirected; the default
    // QSettings uses the native one unless told otherwise.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder->path());
    // Stops the test if keys are already there, for instance where the native store is not a file
    // and setPath() does not move it. Tests that count keys or expect none would otherwise give
    // misleading results.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_Layouts::cleanup()
{
    // Deleting the QTemporaryDir removes the settings files from disk. It runs after failed tests
    // too.
    settingsFolder.reset();
}

// Checks the export field by field through the JSON parser, so a failure names the field that is
// wrong. goldenDocument() checks the exact bytes.
void tst_Layouts::exportWritesTheDocument()
{
    Application app;
    app.customize();
    const QByteArray document = app.manager->exportLayout();
    // A second export must give the same bytes, which shows that exporting changes nothing it
    // depends on.
    QCOMPARE(app.manager->exportLayout(), document);
    QVERIFY(document.contains("\n    \"")); // indented

    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(document, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value(QLatin1String("format")).toString(), QStringLiteral("outfitter-layout"));
    QCOMPARE(root.value(QLatin1String("version")).toInt(), 1);
    QCOMPARE(root.value(QLatin1String("application")).toString(), QStringLiteral("tst_layouts"));
    QCOMPARE(root.value(QLatin1String("locked")).toBool(), true);
    const QJsonArray toolBars = root.value(QLatin1String("toolbars")).toArray();
    // Two default toolbars followed by the custom one; the indexes below rely on this order.
    QCOMPARE(toolBars.size(), 3);
    const QJsonObject file = toolBars.at(0).toObject();
    const QJsonObject edit = toolBars.at(1).toObject();
    const QJsonObject mine = toolBars.at(2).toObject();
    QCOMPARE(file.value(QLatin1String("name")).toString(), QStringLiteral("fileToolBar"));
    QCOMPARE(file.value(QLatin1String("title")).toString(), QStringLiteral("File"));
    // The fallback is true while the expected value is false, so an absent "custom" field fails
    // here instead of passing as the default.
    QCOMPARE(file.value(QLatin1String("custom")).toBool(true), false);
    QCOMPARE(file.value(QLatin1String("actions")).toArray(),
        QJsonArray({ QStringLiteral("open"), QJsonValue(), QStringLiteral("save") }));
    QCOMPARE(file.value(QLatin1String("textPosition")).toString(), QStringLiteral("IconOnly"));
    // A key that is absent yields an undefined value, for which isNull() is false. This proves
    // that the field is written, with null for a toolbar whose icon size was not set.
    QVERIFY(file.value(QLatin1String("iconSize")).isNull());
    QCOMPARE(edit.value(QLatin1String("name")).toString(), QStringLiteral("editToolBar"));
    QCOMPARE(
        edit.value(QLatin1String("textPosition")).toString(), QStringLiteral("TextBesideIcon"));
    // One number stands for both sides: QSize(32, 32) is exported as 32.
    QCOMPARE(edit.value(QLatin1String("iconSize")).toInt(), 32);
    QCOMPARE(mine.value(QLatin1String("name")).toString(), QStringLiteral("mine"));
    QCOMPARE(mine.value(QLatin1String("title")).toString(), QStringLiteral("Mine"));
    QCOMPARE(mine.value(QLatin1String("custom")).toBool(), true);
    QCOMPARE(mine.value(QLatin1String("actions")).toArray(),
        QJsonArray({ QStringLiteral("paste"), QJsonValue(), QStringLiteral("open") }));
    QCOMPARE(mine.value(QLatin1String("textPosition")).toString(), QStringLiteral("TextOnly"));

    // Default toolbars come in the main window's order, whatever the registry's: moved to the
    // end of the window's children, the file toolbar comes last.
    Application reordered;
    // Taking the toolbar out of the window and adding it again puts it behind the edit toolbar
    // among the window's children, while its registration with the manager is left as it was.
    // Between the two calls it has no parent to delete it.
    reordered.fileToolBar->setParent(nullptr);
    reordered.window->addToolBar(reordered.fileToolBar);
    const QJsonArray names = QJsonDocument::fromJson(reordered.manager->exportLayout())
                                 .object()
                                 .value(QLatin1String("toolbars"))
                                 .toArray();
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.at(0).toObject().value(QLatin1String("name")).toString(),
        QStringLiteral("editToolBar"));
    QCOMPARE(names.at(1).toObject().value(QLatin1String("name")).toString(),
        QStringLiteral("fileToolBar"));
}

// The same document from Qt 5 and Qt 6 builds, in both directions: a layout moves between them.
void tst_Layouts::goldenDocument()
{
    // QJsonObject keeps its keys sorted and the indented form uses four spaces, which gives the
    // key order below. The comparison is byte for byte, so a new field, another indentation or a
    // lost final line break fails it.
    const QByteArray golden = "{\n"
                              "    \"application\": \"tst_layouts\",\n"
                              "    \"format\": \"outfitter-layout\",\n"
                              "    \"locked\": true,\n"
                              "    \"toolbars\": [\n"
                              "        {\n"
                              "            \"actions\": [\n"
                              "                \"open\",\n"
                              "                null,\n"
                              "                \"save\"\n"
                              "            ],\n"
                              "            \"custom\": false,\n"
                              "            \"iconSize\": null,\n"
                              "            \"name\": \"fileToolBar\",\n"
                              "            \"textPosition\": \"IconOnly\",\n"
                              "            \"title\": \"File\"\n"
                              "        },\n"
                              "        {\n"
                              "            \"actions\": [\n"
                              "                \"copy\"\n"
                              "            ],\n"
                              "            \"custom\": false,\n"
                              "            \"iconSize\": 32,\n"
                              "            \"name\": \"editToolBar\",\n"
                              "            \"textPosition\": \"TextBesideIcon\",\n"
                              "            \"title\": \"Edit\"\n"
                              "        },\n"
                              "        {\n"
                              "            \"actions\": [\n"
                              "                \"paste\",\n"
                              "                null,\n"
                              "                \"open\"\n"
                              "            ],\n"
                              "            \"custom\": true,\n"
                              "            \"iconSize\": null,\n"
                              "            \"name\": \"mine\",\n"
                              "            \"textPosition\": \"TextOnly\",\n"
                              "            \"title\": \"Mine\"\n"
                              "        }\n"
                              "    ],\n"
                              "    \"version\": 1\n"
                              "}\n";
    Application app;
    app.customize();
    QCOMPARE(app.manager->exportLayout(), golden);

    // The opposite direction: a fresh window reads the fixed text and must end up like the
    // customized one. The states are compared as records because the two windows have toolbars at
    // different addresses.
    Application other;
    QVERIFY(other.manager->importLayout(golden));
    QCOMPARE(stateRecords(other.manager->saveState()), stateRecords(app.manager->saveState()));
    QCOMPARE(looks(other.manager), looks(app.manager));
}

// An action without an object name is exported under its text, with a warning. The warning names
// saveState() although exportLayout() was called.
void tst_Layouts::exportNamesUnnamedActionsByText()
{
    Application app;
    app.cut->setObjectName(QString());
    // Must be announced before the export that triggers it. The action's address differs on each
    // run, so a pattern is needed instead of a fixed text.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^QtToolBarManager::saveState\\(\\): 'objectName' not "
                                          "set for QAction 0x[0-9a-f]+ 'Cut', using 'text' "
                                          "instead$")));
    const QJsonArray toolBars = QJsonDocument::fromJson(app.manager->exportLayout())
                                    .object()
                                    .value(QLatin1String("toolbars"))
                                    .toArray();
    // Index 1 is the edit toolbar. "Cut" with a capital is the action's text, while "copy" still
    // goes by its object name.
    QCOMPARE(toolBars.at(1).toObject().value(QLatin1String("actions")).toArray(),
        QJsonArray({ QStringLiteral("Cut"), QStringLiteral("copy") }));
}

// Export and import must be inverses: the second window gets the first one's lists, looks and
// lock, and exporting it again gives the same bytes.
void tst_Layouts::roundTripGivesTheSameStateAndLooks()
{
    Application first;
    first.customize();
    const QByteArray document = first.manager->exportLayout();

    Application second;
    QString message;
    // On success the message stays empty, so a caller can tell the outcome from the return value
    // or from the text.
    QVERIFY(second.manager->importLayout(document, &message));
    QVERIFY(message.isEmpty());
    QCOMPARE(stateRecords(second.manager->saveState()), stateRecords(first.manager->saveState()));
    QCOMPARE(looks(second.manager), looks(first.manager));
    QCOMPARE(second.manager->exportLayout(), document);
    QVERIFY(second.manager->lastRestoreReport().isEmpty());

    // Importing again keeps the custom toolbar object it made.
    QToolBar *mine = second.window->findChild<QToolBar *>(QStringLiteral("mine"));
    // Without this check the pointer comparison below would also pass if both lookups returned
    // null.
    QVERIFY(mine);
    QVERIFY(second.manager->importLayout(document));
    QCOMPARE(second.window->findChild<QToolBar *>(QStringLiteral("mine")), mine);

    // A document written by the other Qt major, with keys in another order and extra keys.
    const QByteArray foreign = "{\"version\":1,\"extra\":{\"a\":[1,2]},\"toolbars\":[{\"custom\":"
                               "false,\"name\":\"editToolBar\",\"title\":\"Edit\",\"actions\":["
                               "\"copy\"],\"iconSize\":32,\"textPosition\":\"TextBesideIcon\"},"
                               "{\"name\":\"mine\",\"title\":\"Mine\",\"custom\":true,\"actions\":"
                               "[\"paste\",null,\"open\"],\"textPosition\":\"TextOnly\","
                               "\"iconSize\":null,\"later\":true}],\"format\":\"outfitter-layout\","
                               "\"application\":\"other\",\"locked\":true}";
    Application third;
    // The foreign text does not mention the file toolbar. The result still equals the first
    // window's because customize() left that toolbar's list and look alone, and the lock covers
    // all toolbars. The unknown keys "extra" and "later" are skipped.
    QVERIFY(third.manager->importLayout(foreign, &message));
    QCOMPARE(stateRecords(third.manager->saveState()), stateRecords(first.manager->saveState()));
    QCOMPARE(looks(third.manager), looks(first.manager));
}

// Starts from a customized window so that whatever the import puts back or removes becomes
// visible.
void tst_Layouts::importAppliesAsRestoreDoes()
{
    Application app;
    app.customize();
    // A document naming only the edit toolbar: the file toolbar keeps its list, the custom
    // toolbar goes, the looks not named come back, the lock goes.
    const QByteArray document = documentWith(
        "{\"name\": \"editToolBar\", \"title\": \"ignored\", \"custom\": false, \"actions\": "
        "[\"cut\", null, \"paste\"], \"textPosition\": \"TextUnderIcon\", \"iconSize\": 22}");
    // The comparison below is by pointer and includes the separator, so the file toolbar must keep
    // its very actions and not merely get equal ones.
    const QList<QAction *> fileBefore = app.fileToolBar->actions();
    QVERIFY(app.manager->importLayout(document));
    QCOMPARE(app.fileToolBar->actions(), fileBefore);
    // A default toolbar's title belongs to the application: the title "ignored" in the document
    // has no effect.
    QCOMPARE(app.editToolBar->windowTitle(), QStringLiteral("Edit"));
    QCOMPARE(stateRecords(app.manager->saveState()),
        QStringList({ QStringLiteral("default editToolBar \"\": cut | paste"),
            QStringLiteral("default fileToolBar \"\": open | save") }));
    // The custom toolbar must be gone when importLayout() returns, not at some later turn of the
    // event loop.
    QCOMPARE(app.window->findChild<QToolBar *>(QStringLiteral("mine")), nullptr);
    QCOMPARE(app.editToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(app.editToolBar->iconSize(), QSize(22, 22));
    // documentWith() writes "locked": false, and this frees every toolbar, including the file
    // toolbar that the document does not name.
    QVERIFY(app.editToolBar->isMovable());
    QVERIFY(app.fileToolBar->isMovable());
}

// Each row pairs a document with the message it must give. An expected text ending in a colon and
// a space is compared as a prefix only, since the JSON parser words the rest; all others must
// match in full.
void tst_Layouts::hostileDocumentsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");

    const QByteArray good = toolBarWith("\"name\": \"a\", " + PlainFields);
    QTest::newRow("not JSON") << QByteArray("{\n\"format\": oops\n}") << QStringLiteral("Line 2: ");
    QTest::newRow("empty document") << QByteArray() << QStringLiteral("Line 1: ");
    QTest::newRow("a list at the top")
        << QByteArray("[1, 2]") << QStringLiteral("Line 1: the document must be a JSON object");
    // A missing key has no line of its own, so the line where its object opens is reported: 1 for
    // keys of the document, 5 for keys of the first toolbar, as in "name missing" below.
    QTest::newRow("format missing")
        << QByteArray("{\n\"version\": 1\n}") << QStringLiteral("Line 1: 'format' is missing");
    QTest::newRow("format of another kind")
        << QByteArray("{\n\"format\": \"other\"\n}")
        << QStringLiteral("Line 2: 'format' must be \"outfitter-layout\"");
    QTest::newRow("format a number where a string goes") << QByteArray(
        "{\n\n\"format\": 7\n}") << QStringLiteral("Line 3: 'format' must be \"outfitter-layout\"");
    const QByteArray format = "{\n\"format\": \"outfitter-layout\",\n";
    QTest::newRow("version 0") << format + "\"version\": 0\n}"
                               << QStringLiteral("Line 3: version 0 is not supported");
    QTest::newRow("version 2") << format + "\"version\": 2\n}"
                               << QStringLiteral("Line 3: version 2 is not supported");
    QTest::newRow("version not whole") << format
            + "\"version\": 1.5\n}" << QStringLiteral("Line 3: 'version' must be a whole number");
    QTest::newRow("version a string") << format + "\"version\": \"1\"\n}"
                                      << QStringLiteral("Line 3: 'version' must be a whole number");
    QTest::newRow("application a number") << documentWith(good).replace("\"application\": \"x\"",
        "\"application\": 3") << QStringLiteral("Line 2: 'application' must be text");
    QTest::newRow("locked a string") << documentWith(good).replace("\"locked\": false",
        "\"locked\": \"no\"") << QStringLiteral("Line 3: 'locked' must be true or false");
    // The two replacements wrap the list in an object and close it again. The text remains valid
    // JSON, so the kind of the value is the fault and not the syntax.
    QTest::newRow("toolbars an object")
        << documentWith(good)
               .replace("\"toolbars\": [", "\"toolbars\": {\"a\": [")
               .replace("\n]", "]\n}")
        << QStringLiteral("Line 4: 'toolbars' must be a list");
    QTest::newRow("toolbar a string") << documentWith(
        good + ",\n\"b\"") << QStringLiteral("Line 6: each entry of 'toolbars' must be an object");
    QTest::newRow("name missing") << documentWith(toolBarWith(PlainFields))
                                  << QStringLiteral("Line 5: 'name' is missing");
    QTest::newRow("name null") << documentWith(toolBarWith("\"name\": null, " + PlainFields))
                               << QStringLiteral("Line 5: 'name' must be text");
    QTest::newRow("name empty") << documentWith(toolBarWith("\"name\": \"\", " + PlainFields))
                                << QStringLiteral("Line 5: a toolbar name must not be empty");
    QTest::newRow("name a number") << documentWith(toolBarWith("\"name\": 4, " + PlainFields))
                                   << QStringLiteral("Line 5: 'name' must be text");
    // The line given is that of the second toolbar, where the name is repeated.
    QTest::newRow("names duplicated") << documentWith(
        good + ",\n" + good) << QStringLiteral("Line 6: the toolbar name 'a' appears twice");
    QTest::newRow("title a list") << documentWith(good).replace("\"title\": \"T\"",
        "\"title\": [\"T\"]") << QStringLiteral("Line 5: 'title' must be text");
    QTest::newRow("custom a number") << documentWith(good).replace("\"custom\": true",
        "\"custom\": 1") << QStringLiteral("Line 5: 'custom' must be true or false");
    QTest::newRow("actions an object")
        << documentWith(good).replace("\"actions\": [\"open\", null]", "\"actions\": {}")
        << QStringLiteral("Line 5: 'actions' must be a list");
    QTest::newRow("actions on a line of their own")
        << documentWith(good).replace("\"actions\": [\"open\", null]", "\n\"actions\": \"open\"")
        << QStringLiteral("Line 6: 'actions' must be a list");
    QTest::newRow("action a number")
        << documentWith(good).replace("[\"open\", null]", "[\"open\",\n 5]")
        << QStringLiteral("Line 6: each entry of 'actions' must be a name or null");
    // The first inner list is already a wrong entry, so the message is about the entry's kind and
    // not about the depth.
    QTest::newRow("actions nested deeper than allowed")
        << documentWith(good).replace("[\"open\", null]", "[[[\"open\"]]]")
        << QStringLiteral("Line 5: each entry of 'actions' must be a name or null");
    QTest::newRow("textPosition unknown")
        << documentWith(good).replace("\"IconOnly\"", "\"Big\"")
        << QStringLiteral("Line 5: 'textPosition' must be one of IconOnly, TextOnly, "
                          "TextBesideIcon, TextUnderIcon and FollowStyle");
    QTest::newRow("textPosition a number")
        << documentWith(good).replace("\"IconOnly\"", "0")
        << QStringLiteral("Line 5: 'textPosition' must be one of IconOnly, TextOnly, "
                          "TextBesideIcon, TextUnderIcon and FollowStyle");
    // 0 and 1025 lie just outside the accepted range of 1 to 1024, so these two rows pin both
    // ends.
    QTest::newRow("iconSize 0")
        << documentWith(good).replace("\"iconSize\": null", "\"iconSize\": 0")
        << QStringLiteral("Line 5: 'iconSize' must be a whole number from 1 to 1024, or null");
    QTest::newRow("iconSize 1025")
        << documentWith(good).replace("\"iconSize\": null", "\"iconSize\": 1025")
        << QStringLiteral("Line 5: 'iconSize' must be a whole number from 1 to 1024, or null");
    QTest::newRow("iconSize a string")
        << documentWith(good).replace("\"iconSize\": null", "\"iconSize\": \"22\"")
        << QStringLiteral("Line 5: 'iconSize' must be a whole number from 1 to 1024, or null");
    // The comma in front is removed with the field; left in place it would turn the row into a
    // syntax error.
    QTest::newRow("iconSize missing") << documentWith(good).replace(", \"iconSize\": null", "")
                                      << QStringLiteral("Line 5: 'iconSize' is missing");
    QTest::newRow("application missing") << documentWith(good).replace(
        "\"application\": \"x\",", "") << QStringLiteral("Line 1: 'application' is missing");
    QByteArray deep(3000, '[');
    QTest::newRow("nesting deeper than the parser allows")
        << documentWith(good).replace("\"x\"", deep) << QStringLiteral("Line 2: ");
    QByteArray large = documentWith(good);
    // Pads the document to 16 * 1024 * 1024 + 1 = 16,777,217 bytes. Trailing spaces are valid
    // JSON, so the size is the only fault, and the message carries no line.
    large.append(QByteArray(16 * 1024 * 1024 + 1 - large.size(), ' '));
    QTest::newRow("16 MiB + 1") << large << QStringLiteral("The document is larger than 16 MiB");
    // A fault behind a good toolbar: nothing of the good one is applied either.
    QTest::newRow("a fault in the second toolbar")
        << documentWith(toolBarWith("\"name\": \"editToolBar\", \"title\": \"T\", \"custom\": "
                                    "false, \"actions\": [], \"textPosition\": \"TextOnly\", "
                                    "\"iconSize\": 48")
               + ",\n" + toolBarWith("\"name\": \"b\", \"title\": 1"))
        << QStringLiteral("Line 6: 'title' must be text");
}

// Takes a snapshot of a customized window, imports the faulty document and requires the same state
// and looks afterwards. A reader that applied toolbars while still parsing would fail the row with
// the fault in its second toolbar.
void tst_Layouts::hostileDocumentsChangeNothing()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    Application app;
    app.customize();
    // A report from before, which a refused import leaves.
    QVERIFY(app.manager->importLayout(app.manager->exportLayout()));
    const QByteArray state = app.manager->saveState();
    const QStringList looksBefore = looks(app.manager);
    // The starting text matches no expected message, so a refusal that left the string alone would
    // be noticed.
    QString error = QStringLiteral("unchanged");
    QVERIFY(!app.manager->importLayout(document, &error));
    if (message.endsWith(QLatin1String(": ")))
        QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
    else
        QCOMPARE(error, message);
    // The message has to fit on one line, including the part worded by the JSON parser.
    QVERIFY(!error.contains(QLatin1Char('\n')));
    // Raw bytes can be compared here, without stateRecords(), because both states come from the
    // same toolbars at the same addresses.
    QCOMPARE(app.manager->saveState(), state);
    QCOMPARE(looks(app.manager), looksBefore);
    QVERIFY(!app.manager->importLayout(document)); // without a message
    QCOMPARE(app.manager->saveState(), state);
}

// The "fast" rows cover what the exporter writes and harmless variations of it. The others hold
// something the one-pass reader declines, whether the text is valid JSON or broken.
void tst_Layouts::fastReaderAgreesWithTheFullOne_data()
{
    QTest::addColumn<QByteArray>("document");
    // Whether the one-pass reader takes it; when it does not, the full reader alone judges it.
    QTest::addColumn<bool>("fast");

    const QByteArray good = toolBarWith("\"name\": \"a\", " + PlainFields);
    Application app;
    app.customize();
    QTest::newRow("an export") << app.manager->exportLayout() << true;
    // "version" and "format" come last, so the reader cannot count on seeing them before the
    // toolbars. The list holds both null and an empty string, which must stay a separator and an
    // entry with an empty name.
    QTest::newRow("compact, keys in another order")
        << QByteArray("{\"toolbars\":[{\"iconSize\":48,\"textPosition\":\"TextUnderIcon\","
                      "\"actions\":[null,\"\",\"x\"],\"custom\":false,\"title\":\"\",\"name\":"
                      "\"d\"},{\"name\":\"c\",\"title\":\"C\",\"custom\":true,\"actions\":[],"
                      "\"textPosition\":\"FollowStyle\",\"iconSize\":null}],\"locked\":true,"
                      "\"application\":\"\",\"version\":1,\"format\":\"outfitter-layout\"}")
        << true;
    // Names and titles in two-byte and three-byte UTF-8 sequences, written directly and not as
    // escapes, must come through unchanged.
    QTest::newRow("non-Latin title and names") << documentWith(
        toolBarWith(QString::fromUtf8("\"name\": \"\xd7\xa2\", \"title\": "
                                      "\"\xe7\xb7\xa8\", \"custom\": true, "
                                      "\"actions\": [\"\xc3\xa9\", null], "
                                      "\"textPosition\": \"IconOnly\", "
                                      "\"iconSize\": 16")
                        .toUtf8())) << true;
    // Cutting the last character removes the toolbar's closing brace so that another key can
    // follow. Of the two braces at the end, the first closes "later" and the second the toolbar.
    QTest::newRow("unknown keys of every kind") << documentWith(good.left(good.size() - 1)
            + ", \"later\": {\"a\": [1, -2, true, false, null, \"s\", {}, []]}}",
        "\"extra\": [[[]]], \"more\": 12,\n") << true;
    QTest::newRow("no toolbars") << documentWith(QByteArray()) << true;
    // The state stores all default records ahead of the custom ones, so toolbars in this order do
    // not match the order in which the state is laid out.
    QTest::newRow("a default toolbar behind a custom one") << documentWith(good + ",\n"
        + toolBarWith("\"name\": \"b\", \"title\": \"T\", \"custom\": false, \"actions\": "
                      "[], \"textPosition\": \"IconOnly\", \"iconSize\": null"))
                                                           << false;
    // A backslash escape has to be decoded before the name can be stored, and the one-pass reader
    // leaves such documents to the full one.
    QTest::newRow("an escape in a name")
        << documentWith(toolBarWith("\"name\": \"a\\u00e9\\\"\", " + PlainFields)) << false;
    QTest::newRow("a fraction in the version")
        << documentWith(good).replace("\"version\": 1", "\"version\": 1.0") << false;
    QTest::newRow("an exponent in an unknown key") << documentWith(good, "\"x\": 1e3,\n") << false;
    // The head adds a "locked" in front of the one documentWith() writes, so the key appears twice
    // with different values.
    QTest::newRow("a repeated key") << documentWith(good, "\"locked\": true,\n") << false;
    QTest::newRow("a repeated toolbar name") << documentWith(good + ",\n" + good) << false;
    QTest::newRow("a trailing comma") << documentWith(good + ",") << false;
    QTest::newRow("text behind the document") << documentWith(good) + "x" << false;
    // JSON does not allow a number such as 016; it must not be read as 16.
    QTest::newRow("a leading zero")
        << documentWith(good).replace("\"iconSize\": null", "\"iconSize\": 016") << false;
    // The first byte announces a two-byte character, but the second is not a continuation byte.
    QTest::newRow("invalid UTF-8") << documentWith(good).replace("\"T\"", "\"\xc3\x28\"") << false;
    // The hundred brackets are balanced, so the syntax is valid and only the depth is unusual. The
    // three levels of "extra" in an earlier row are still taken.
    QTest::newRow("deep nesting in an unknown key")
        << documentWith(good, "\"x\": " + QByteArray(100, '[') + QByteArray(100, ']') + ",\n")
        << false;
}

// The fast reader is a shortcut past the full one, so it may take a document only if the full
// reader accepts it too, and must then produce the same state. A change to one reader has to be
// matched in the other.
void tst_Layouts::fastReaderAgreesWithTheFullOne()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, fast);
    QByteArray fastState;
    QCOMPARE(ToolBarLayout::readState(document, &fastState), fast);
    ToolBarLayout::Layout layout;
    QString message;
    const bool full = ToolBarLayout::read(document, &layout, &message);
    if (fast) {
        QVERIFY2(full, qPrintable(message));
        // Both byte strings follow the order of the document and involve no toolbar objects, so
        // they can be compared directly. Hex keeps a mismatch readable in the test log.
        QCOMPARE(fastState.toHex(), ToolBarLayout::toState(layout).toHex());
    }
}

// An empty message marks a row that must be accepted. The line numbers follow from the breaks that
// limitsOfTheDocument() inserts.
void tst_Layouts::limitsOfTheDocument_data()
{
    QTest::addColumn<int>("toolBars");
    QTest::addColumn<int>("entriesEach");
    QTest::addColumn<QString>("message");
    QTest::newRow("10,001 toolbars")
        << 10001 << 0 << QStringLiteral("Line 3: a layout holds at most 10000 toolbars");
    // The limit counts entries across all toolbars. The first toolbar's 50,001 are still allowed;
    // the second takes the sum past 100,000, so its line, 4, is reported.
    QTest::newRow("100,001 entries")
        << 2 << 50001 << QStringLiteral("Line 4: a layout holds at most 100000 entries in all");
    // 2 * 50,000 is exactly the limit and must still be imported.
    QTest::newRow("100,000 entries") << 2 << 50000 << QString();
}

void tst_Layouts::limitsOfTheDocument()
{
    QFETCH(int, toolBars);
    QFETCH(int, entriesEach);
    QFETCH(QString, message);
    QJsonArray list;
    QJsonArray entries;
    // Default QJsonValue objects are null, so the lists hold separators only and the import has no
    // action names to look up.
    for (int e = 0; e < entriesEach; ++e)
        entries.append(QJsonValue());
    for (int t = 0; t < toolBars; ++t) {
        QJsonObject toolBar;
        toolBar.insert(QLatin1String("name"), QStringLiteral("t%1").arg(t));
        toolBar.insert(QLatin1String("title"), QStringLiteral("T"));
        toolBar.insert(QLatin1String("custom"), true);
        toolBar.insert(QLatin1String("actions"), entries);
        toolBar.insert(QLatin1String("textPosition"), QStringLiteral("IconOnly"));
        toolBar.insert(QLatin1String("iconSize"), QJsonValue());
        list.append(toolBar);
    }
    QJsonObject root;
    root.insert(QLatin1String("application"), QStringLiteral("x"));
    root.insert(QLatin1String("format"), QStringLiteral("outfitter-layout"));
    root.insert(QLatin1String("locked"), false);
    root.insert(QLatin1String("toolbars"), list);
    root.insert(QLatin1String("version"), 1);
    const QByteArray document = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // Compact, but for one line break each before "locked" and "toolbars".
    QByteArray lined = document;
    lined.replace(",\"locked\"", ",\n\"locked\"").replace(",\"toolbars\"", ",\n\"toolbars\"");
    lined.replace("},{", "},\n{");

    Application app;
    const QByteArray state = app.manager->saveState();
    QString error;
    if (message.isEmpty()) {
        QVERIFY2(app.manager->importLayout(lined, &error), qPrintable(error));
        // The two default toolbars remain although the document does not name them: 2 + 2 = 4 for
        // the accepted row.
        QCOMPARE(app.manager->toolBars().size(), 2 + toolBars);
        return;
    }
    QVERIFY(!app.manager->importLayout(lined, &error));
    QCOMPARE(error, message);
    QCOMPARE(app.manager->saveState(), state);
}

// Restores a state whose action and toolbar names this window does not know. The restore succeeds,
// applies what it can and lists the rest.
void tst_Layouts::reportNamesWhatARestoreCouldNotFind()
{
    Application app;
    QVERIFY(app.manager->lastRestoreReport().isEmpty());
    const QByteArray state = app.manager->saveState();
    Application older;
    // The changes are made before older's state is saved. "gone" and "oldBar" match neither an
    // object name nor a text or title in the other window, so the second attempt by text fails as
    // well.
    older.open->setObjectName(QStringLiteral("gone"));
    older.fileToolBar->setObjectName(QStringLiteral("oldBar"));
    older.fileToolBar->setWindowTitle(QStringLiteral("Old"));
    QtToolBarManagerPrivate::get(older.manager)
        ->manager->setToolBar(older.editToolBar, { older.open, older.cut, older.open });
    const QByteArray olderState = older.manager->saveState();
    Q_UNUSED(state);

    // One ignoreMessage() covers one occurrence, and each failed lookup warns twice: for the name
    // and then for the text or title. "gone" is looked up in two records, which is why its pair is
    // announced again below.
    for (const char *message :
        { "QtToolBarManager::restoreState(): cannot find a QAction named 'gone', trying to match "
          "using 'text' instead.",
            "QtToolBarManager::restoreState(): cannot find a QAction with matching 'text' "
            "(looking for 'gone').",
            "QtToolBarManager::restoreState(): cannot find a QToolBar named 'oldBar', trying to "
            "match using 'windowTitle' instead.",
            "QtToolBarManager::restoreState(): cannot find a QToolBar with matching 'windowTitle' "
            "(looking for 'oldBar')." }) {
        QTest::ignoreMessage(QtWarningMsg, message);
    }
    // The old file toolbar's "open" was named "gone" too; its record finds no toolbar. The edit
    // toolbar's list holds "open" once: setToolBar drops the repeat.
    {
        QTest::ignoreMessage(QtWarningMsg,
            "QtToolBarManager::restoreState(): cannot find a QAction named 'gone', trying to match "
            "using 'text' instead.");
        QTest::ignoreMessage(QtWarningMsg,
            "QtToolBarManager::restoreState(): cannot find a QAction with matching 'text' "
            "(looking for 'gone').");
    }
    QVERIFY(app.manager->restoreState(olderState));
    const QtToolBarManager::RestoreReport report = app.manager->lastRestoreReport();
    // Although "gone" fails in two records and warns each time, the report holds it once.
    QCOMPARE(report.missingActions, QStringList({ QStringLiteral("gone") }));
    QCOMPARE(report.missingToolBars, QStringList({ QStringLiteral("oldBar") }));
    QVERIFY(report.addedActions.isEmpty());
    QVERIFY(!report.isEmpty());

    // A clean restore empties it.
    QVERIFY(app.manager->restoreState(app.manager->saveState()));
    QVERIFY(app.manager->lastRestoreReport().isEmpty());
}

// An action that became a default after the state was saved is reported as added, and not as
// missing.
void tst_Layouts::reportNamesNewDefaultActions()
{
    Application older;
    // Has to be set before saveState(). Only the older window sets it; the newer one restores the
    // result without the switch.
    older.manager->setExtendedStateEnabled(true);
    const QByteArray state = older.manager->saveState();

    // The next version of the application adds "paste" to the edit toolbar's defaults.
    Application newer;
    // The toolbar is taken out and registered again with three actions, so "paste" counts as part
    // of its defaults and not as a change by the user.
    newer.manager->removeToolBar(newer.editToolBar);
    newer.editToolBar->addAction(newer.paste);
    newer.manager->addToolBar(newer.editToolBar, QStringLiteral("Edit"));
    QVERIFY(newer.manager->restoreState(state));
    const QtToolBarManager::RestoreReport report = newer.manager->lastRestoreReport();
    QCOMPARE(report.addedActions, QStringList({ QStringLiteral("paste") }));
    QVERIFY(report.missingActions.isEmpty());
    QVERIFY(report.missingToolBars.isEmpty());
    QVERIFY(!report.isEmpty());
}

// First produces a report that is not empty, then attempts three refused restores. Each must
// return false and leave that report as it was.
void tst_Layouts::refusedRestoreKeepsTheReport()
{
    Application app;
    QByteArray state = app.manager->saveState();
    // A custom record without a main window to create it in is reported as missing.
    app.manager->setMainWindow(nullptr);
    QByteArray custom = QByteArray::fromHex("000000ff00000000fe00000000fd00000001"
                                            "00000002007800000002005400000000");
    // The restore counts as successful even though the toolbar cannot be created; its name "x"
    // goes into the report.
    QVERIFY(app.manager->restoreState(custom));
    QCOMPARE(
        app.manager->lastRestoreReport().missingToolBars, QStringList({ QStringLiteral("x") }));
    // Three reasons for refusal: no data at all, a version number other than the one the state was
    // saved with, and damaged bytes.
    QVERIFY(!app.manager->restoreState(QByteArray()));
    QVERIFY(!app.manager->restoreState(state, 3));
    // Byte 8 comes right after the two 32-bit numbers at the start, so the marker and version
    // remain intact and the first section's tag is what no longer fits.
    state[8] = char(0xfd);
    QVERIFY(!app.manager->restoreState(state));
    QCOMPARE(
        app.manager->lastRestoreReport().missingToolBars, QStringList({ QStringLiteral("x") }));
}

void tst_Layouts::autoSaveRestoreFillsTheReport()
{
    {
        Application older;
        older.cut->setObjectName(QStringLiteral("oldCut"));
        // Writes the key that setAutoSaveSettings() uses with its default group, "Toolbars". The
        // inner scope destroys the older window before the next one is built.
        QSettings().setValue(QStringLiteral("Toolbars/toolBars"), older.manager->saveState());
    }
    for (const char *message :
        { "QtToolBarManager::restoreState(): cannot find a QAction named 'oldCut', trying to match "
          "using 'text' instead.",
            "QtToolBarManager::restoreState(): cannot find a QAction with matching 'text' "
            "(looking for 'oldCut')." }) {
        QTest::ignoreMessage(QtWarningMsg, message);
    }
    Application app;
    QVERIFY(app.manager->lastRestoreReport().isEmpty());
    // This call restores the stored state itself, so the warnings have to be announced before it
    // and the report is filled as soon as it returns.
    app.manager->setAutoSaveSettings();
    QCOMPARE(
        app.manager->lastRestoreReport().missingActions, QStringList({ QStringLiteral("oldCut") }));
    // The entry for "oldCut" finds no action and is dropped, while the rest of the list is
    // applied.
    QCOMPARE(app.editToolBar->actions(), QList<QAction *>({ app.copy }));
}

// An import resolves names as restoreState() does, which shows in the warnings it gives. Unknown
// names do not make the document invalid.
void tst_Layouts::importReportsUnknownNames()
{
    Application app;
    QTest::ignoreMessage(QtWarningMsg,
        "QtToolBarManager::restoreState(): cannot find a QAction named 'print', trying to match "
        "using 'text' instead.");
    QTest::ignoreMessage(QtWarningMsg,
        "QtToolBarManager::restoreState(): cannot find a QAction with matching 'text' (looking "
        "for 'print').");
    QTest::ignoreMessage(QtWarningMsg,
        "QtToolBarManager::restoreState(): cannot find a QToolBar named 'viewToolBar', trying to "
        "match using 'windowTitle' instead.");
    QTest::ignoreMessage(QtWarningMsg,
        "QtToolBarManager::restoreState(): cannot find a QToolBar with matching 'windowTitle' "
        "(looking for 'viewToolBar').");
    const QByteArray document = documentWith(
        "{\"name\": \"fileToolBar\", \"title\": \"File\", \"custom\": false, \"actions\": "
        "[\"print\", \"open\"], \"textPosition\": \"IconOnly\", \"iconSize\": null},\n"
        "{\"name\": \"viewToolBar\", \"title\": \"View\", \"custom\": false, \"actions\": [], "
        "\"textPosition\": \"IconOnly\", \"iconSize\": null}");
    QVERIFY(app.manager->importLayout(document));
    // "print" is skipped and "save" goes because the document does not list it, leaving "open"
    // alone.
    QCOMPARE(app.fileToolBar->actions(), QList<QAction *>({ app.open }));
    const QtToolBarManager::RestoreReport report = app.manager->lastRestoreReport();
    QCOMPARE(report.missingActions, QStringList({ QStringLiteral("print") }));
    // The entry says "custom": false, so a toolbar the application does not have is reported and
    // not created.
    QCOMPARE(report.missingToolBars, QStringList({ QStringLiteral("viewToolBar") }));
}

// "name" is what the caller passes and "kept" what layoutNames() returns; they differ only where
// surrounding spaces are trimmed.
void tst_Layouts::namedLayoutsRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << QStringLiteral("Writing") << QStringLiteral("Writing");
    // QSettings treats a slash as a group separator, so this name would split into nested groups
    // if it were used as a key unchanged.
    QTest::newRow("slashes") << QStringLiteral("a/b/c") << QStringLiteral("a/b/c");
    QTest::newRow("backslashes") << QStringLiteral("a\\b") << QStringLiteral("a\\b");
    QTest::newRow("dots") << QStringLiteral("..") << QStringLiteral("..");
    QTest::newRow("settings syntax")
        << QStringLiteral("[General]=%41;#") << QStringLiteral("[General]=%41;#");
    // The test also saves a layout called "layout". Both must survive, even where the settings
    // store ignores letter case in keys.
    QTest::newRow("letter case kept apart") << QStringLiteral("LAYOUT") << QStringLiteral("LAYOUT");
    QTest::newRow("right-to-left") << QString::fromUtf8("\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa")
                                   << QString::fromUtf8("\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa");
    QTest::newRow("non-Latin letters") << QString::fromUtf8("\xe7\xb7\xa8\xe9\x9b\x86")
                                       << QString::fromUtf8("\xe7\xb7\xa8\xe9\x9b\x86");
    // The longest name accepted; refusedLayoutNames_data() has the same text one character longer.
    QTest::newRow("200 characters")
        << QString(200, QLatin1Char('x')) << QString(200, QLatin1Char('x'));
    QTest::newRow("spaces around trimmed")
        << QStringLiteral("  Review \t") << QStringLiteral("Review");
}

// Saves in one window and loads in another, with only the settings in between. The inner scope
// ends the first window's life before the second starts.
void tst_Layouts::namedLayoutsRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, kept);
    QByteArray saved;
    {
        Application app;
        app.manager->setAutoSaveSettings();
        app.customize();
        QVERIFY(app.manager->saveLayout(name));
        // A second layout shows that removing the first leaves others alone, and it is the case
        // partner of the "LAYOUT" row.
        QVERIFY(app.manager->saveLayout(QStringLiteral("layout")));
        QCOMPARE(app.manager->layoutNames().contains(kept), true);
        saved = app.manager->saveState();
    }
    Application next;
    next.manager->setAutoSaveSettings();
    QCOMPARE(next.manager->layoutNames().size(), 2);
    QVERIFY(next.manager->layoutNames().contains(kept));
    // Loads by the name as typed, so loadLayout() has to trim it the same way saveLayout() did.
    QVERIFY(next.manager->loadLayout(name));
    QCOMPARE(stateRecords(next.manager->saveState()), stateRecords(saved));
    QVERIFY(next.manager->removeLayout(kept));
    QCOMPARE(next.manager->layoutNames(), QStringList({ QStringLiteral("layout") }));
    // Once removed, a layout can be neither loaded nor removed again, and both calls say so by
    // returning false.
    QVERIFY(!next.manager->loadLayout(kept));
    QVERIFY(!next.manager->removeLayout(kept));
}

void tst_Layouts::refusedLayoutNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    // Trimming leaves nothing, so this counts as an empty name.
    QTest::newRow("spaces only") << QStringLiteral("  \t ");
    QTest::newRow("201 characters") << QString(201, QLatin1Char('x'));
}

// All three operations must refuse the same names and leave the settings untouched.
void tst_Layouts::refusedLayoutNames()
{
    QFETCH(QString, name);
    Application app;
    app.manager->setAutoSaveSettings();
    // Read after setAutoSaveSettings(), so that only keys written by the three refused calls could
    // make a difference.
    const QStringList keys = QSettings().allKeys();
    QVERIFY(!app.manager->saveLayout(name));
    QVERIFY(!app.manager->loadLayout(name));
    QVERIFY(!app.manager->removeLayout(name));
    QVERIFY(app.manager->layoutNames().isEmpty());
    QCOMPARE(QSettings().allKeys(), keys);
}

void tst_Layouts::layoutNamesAreSortedAndReplaced()
{
    Application app;
    app.manager->setAutoSaveSettings();
    for (const char *name : { "beta", "Alpha", "alpha", "Gamma", "10", "9" })
        QVERIFY(app.manager->saveLayout(QLatin1String(name)));
    // Letters are sorted without regard to case, and "alpha" precedes "Alpha" where only the case
    // differs. Plain character order would put all capitals first. Digits are not read as numbers,
    // hence "10" before "9".
    QCOMPARE(app.manager->layoutNames(),
        QStringList({ QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("alpha"),
            QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma") }));
    // Kept under the group's subgroup "Layouts", not under their names.
    QSettings settings;
    settings.beginGroup(QStringLiteral("Toolbars/Layouts"));
    // Six keys for six names, so "alpha" and "Alpha" have not been merged into one.
    QCOMPARE(settings.childKeys().size(), 6);
    QVERIFY(!settings.childKeys().contains(QStringLiteral("beta")));
    settings.endGroup();

    // Saving a name again replaces what it held.
    QVERIFY(app.manager->saveLayout(QStringLiteral("beta")));
    // The list changes between two saves under the same name. The toolbar is then emptied, so
    // getting "paste" back can only come from the load, and from the second save rather than the
    // first.
    QtToolBarManagerPrivate::get(app.manager)->manager->setToolBar(app.editToolBar, { app.paste });
    QVERIFY(app.manager->saveLayout(QStringLiteral("beta")));
    QCOMPARE(app.manager->layoutNames().size(), 6);
    QtToolBarManagerPrivate::get(app.manager)->manager->setToolBar(app.editToolBar, {});
    QVERIFY(app.manager->loadLayout(QStringLiteral("beta")));
    QCOMPARE(app.editToolBar->actions(), QList<QAction *>({ app.paste }));
}

// Loading a layout must also update the auto-saved state, without a call to saveSettings().
void tst_Layouts::loadLayoutAppliesAndSaves()
{
    Application app;
    // A group and version other than the defaults: the state is then found under
    // "Window/toolBars", and saveState() needs the same 3 for its bytes to match.
    app.manager->setAutoSaveSettings(QStringLiteral("Window"), 3);
    app.customize();
    QVERIFY(app.manager->saveLayout(QStringLiteral("custom")));
    app.manager->resetToDefaults();
    // Stores the defaults explicitly, so the settings are known to differ from the layout loaded
    // next.
    app.manager->saveSettings();
    const QByteArray defaults = app.manager->saveState(3);
    QCOMPARE(QSettings().value(QStringLiteral("Window/toolBars")).toByteArray(), defaults);

    QVERIFY(app.manager->loadLayout(QStringLiteral("custom")));
    QVERIFY(app.window->findChild<QToolBar *>(QStringLiteral("mine")));
    const QByteArray loaded = app.manager->saveState(3);
    // Guards the next comparison: if loading had changed nothing, the stored value would match
    // without having been written again.
    QVERIFY(loaded != defaults);
    // Saved at once, like an applied dialog.
    QCOMPARE(QSettings().value(QStringLiteral("Window/toolBars")).toByteArray(), loaded);
    QVERIFY(app.manager->lastRestoreReport().isEmpty());
}

// Before setAutoSaveSettings() there is no settings group to work with, so each operation warns,
// returns false or an empty list, and writes nothing.
void tst_Layouts::namedLayoutsNeedTheAutoSave()
{
    Application app;
    // One warning is announced per operation, though the loop below calls each of them twice. From
    // Qt 6.3 on, a repeated warning would fail the test through failOnWarning().
    for (const char *operation : { "saveLayout", "loadLayout", "removeLayout", "layoutNames" }) {
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(QStringLiteral("QtToolBarManager::%1(): call setAutoSaveSettings() first")
                           .arg(QLatin1String(operation))));
    }
    // Each warns once.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!app.manager->saveLayout(QStringLiteral("a")));
        QVERIFY(!app.manager->loadLayout(QStringLiteral("a")));
        QVERIFY(!app.manager->removeLayout(QStringLiteral("a")));
        QVERIFY(app.manager->layoutNames().isEmpty());
    }
    QVERIFY(QSettings().allKeys().isEmpty());
}

// Supplies main() with the application object that widgets need. The moc file included next is
// required because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_Layouts)
#include "tst_layouts.moc"
