// Keeping the toolbars in the application's settings (setAutoSaveSettings(), saveSettings()) and
// going back to the registered toolbars (resetToDefaults()), driven as an application and its user
// would: a main window, the dialog's buttons, closing the window, a second run, and the same
// application (tests/autosavechild.cpp) run as a process of its own, killed or quit.

#include "testsupport.h"
#include "toolbarmanager_p.h"
#include "toolbarsettings_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

// An application's main window: File [Open | Save] and Edit [Cut Copy], Paste registered on no
// toolbar, and the manager as the window's child.
struct Application
{
    // Both toolbars get their actions before they are registered with the manager, so the
    // registered contents are the full ones. resetToDefaults() goes back to those, and tests
    // compare against them by building another Application and calling layout() on it.
    Application()
    {
        window.reset(new QMainWindow);
        window->setObjectName(QStringLiteral("mainWindow"));
        manager = new QtToolBarManager(window.get());
        manager->setMainWindow(window.get());
        open = newAction(QStringLiteral("open"), QStringLiteral("Open"));
        save = newAction(QStringLiteral("save"), QStringLiteral("Save"));
        cut = newAction(QStringLiteral("cut"), QStringLiteral("Cut"));
        copy = newAction(QStringLiteral("copy"), QStringLiteral("Copy"));
        paste = newAction(QStringLiteral("paste"), QStringLiteral("Paste"));

        fileToolBar = window->addToolBar(QStringLiteral("File"));
        // QMainWindow::saveState() tells toolbars apart by object name, and the toolbar states
        // built by editedState() name this one as "fileToolBar". A different name here would make
        // those bytes miss the toolbar.
        fileToolBar->setObjectName(QStringLiteral("fileToolBar"));
        fileToolBar->addAction(open);
        fileToolBar->addSeparator();
        fileToolBar->addAction(save);
        editToolBar = window->addToolBar(QStringLiteral("Edit"));
        editToolBar->setObjectName(QStringLiteral("editToolBar"));
        editToolBar->addActions({ cut, copy });

        manager->addToolBar(fileToolBar, QStringLiteral("File"));
        manager->addToolBar(editToolBar, QStringLiteral("Edit"));
        // Registered with the manager but on no toolbar, which leaves Paste free for
        // makeCustomToolBar() to look up in the dialog's action tree.
        manager->addAction(paste, QStringLiteral("Edit"));
    }

    // The object name is what the stored states and layout() use for an action, while the text is
    // what makeCustomToolBar() searches for in the dialog. The window owns the action.
    QAction *newAction(const QString &name, const QString &text)
    {
        auto *action = new QAction(text, window.get());
        action->setObjectName(name);
        return action;
    }

    // The only owning member. The toolbars and actions die with the window, and so does the
    // manager unless a test first calls setParent(nullptr) on it. After window.reset() the raw
    // pointers below dangle.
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

// What the user sees: every toolbar of the window by name, with its title and its entries ("|"
// a separator), in name order.
QStringList layout(QMainWindow *window)
{
    QStringList result;
    const QList<QToolBar *> toolBars = window->findChildren<QToolBar *>();
    for (QToolBar *toolBar : toolBars) {
        QStringList entries;
        const QList<QAction *> actions = toolBar->actions();
        for (QAction *action : actions)
            entries << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        // A fresh Application gives two strings: editToolBar "Edit": cut copy, and fileToolBar
        // "File": open | save. The three values go into one arg() call, so a percent sign in a
        // title is not taken for a placeholder.
        result << QStringLiteral("%1 \"%2\": %3")
                      .arg(toolBar->objectName(), toolBar->windowTitle(),
                          entries.join(QLatin1Char(' ')));
    }
    // findChildren() follows the order of the window's children, which depends on when each
    // toolbar was created or reparented. Sorting lets a restored window be compared with one whose
    // toolbars were made in another order.
    std::sort(result.begin(), result.end());
    return result;
}

// A missing widget ends the whole run through qFatal(), so callers may use the result without a
// null check. QVERIFY is no choice here, as it returns without a value on failure.
template<typename T> T *part(QWidget *dialog, const char *name)
{
    auto *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("the dialog has no %s", name);
    return widget;
}

// The user's edit: New (a custom toolbar) and Paste put on it with "->".
void makeCustomToolBar(Outfitter *dialog)
{
    // New comes first, because the right button needs the new toolbar to exist before it can put
    // the tree's current action on it. Nothing reaches the window yet: callers click Apply, OK or
    // Cancel themselves.
    part<QToolButton>(dialog, "newButton")->click();
    auto *tree = part<QTreeWidget>(dialog, "actionTree");
    const QList<QTreeWidgetItem *> items
        = tree->findItems(QStringLiteral("Paste"), Qt::MatchExactly | Qt::MatchRecursive);
    // Protects items.first() below. On failure QCOMPARE leaves this helper only; the test is
    // marked as failed, but the calling function goes on with its next line.
    QCOMPARE(items.size(), 1);
    tree->setCurrentItem(items.first());
    part<QToolButton>(dialog, "rightButton")->click();
}

// A key that was never written gives an empty array, so tests read an empty result as "nothing was
// saved". QSettings objects for the same file share their data within a process, so a value the
// manager has just set is visible here at once.
QByteArray storedToolBars(const QString &group = QStringLiteral("Toolbars"))
{
    QSettings settings;
    settings.beginGroup(group);
    return settings.value(QLatin1String(ToolBarSettings::ToolBarsKey)).toByteArray();
}

QByteArray storedWindowState()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Toolbars"));
    return settings.value(QLatin1String(ToolBarSettings::WindowStateKey)).toByteArray();
}

// Puts bytes in the default group as if an earlier run had left them. Tests call it before
// setAutoSaveSettings(), which is what reads them.
void store(const char *key, const QByteArray &bytes)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Toolbars"));
    settings.setValue(QLatin1String(key), bytes);
}

// A state that gives File [Save] alone and has no custom toolbars.
QByteArray editedState(int version = 0, quint8 customMarker = 0xfd)
{
    // The fields in order: the marker 0xff, the version, 0xfe, one default toolbar with its name,
    // its one action, then the custom section's marker and a count of 0. The casts fix the width
    // of each field: a bare 0xfe would go out as a four-byte int instead of one byte.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0xff) << qint32(version) << quint8(0xfe) << qint32(1)
           << QStringLiteral("fileToolBar") << qint32(1) << QStringLiteral("save")
           << quint8(customMarker) << qint32(0);
    return bytes;
}

// The same with a bad custom section marker: the default toolbars are set before the reader
// finds the fault.
QByteArray stateWithBadCustomMarker()
{
    return editedState(0, 0x00);
}

// What a savedWhen() row does to the application. The first three are clicks on the dialog's
// buttons, the last two go through the window and the manager without the dialog.
enum class Trigger { Apply, Ok, Cancel, WindowCloses, SaveSettings };

// One run of tests/autosavechild.cpp with the settings in the folder.
struct ChildRun
{
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
    QString output;
    QString errors;
};

// The scenario is one element of the argument list, so its spaces and commas reach the child
// unsplit. The wait is up to two minutes; it also fails when the child could not be started. The
// exit status and code mean something only if finished is true, so callers check that first.
ChildRun runChild(const QString &settingsFolder, const QString &scenario)
{
    QProcess process;
    process.start(QStringLiteral(OUTFITTER_AUTOSAVE_CHILD), { settingsFolder, scenario });
    ChildRun run;
    run.finished = process.waitForFinished(120000);
    if (!run.finished)
        process.kill();
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The toolbars a new run of the child restores, with their visibility.
QString restoredToolBars(const QString &settingsFolder)
{
    // A failed report comes back as text rather than as a test failure, so the caller's QCOMPARE
    // fails against it and prints the child's error output.
    const ChildRun run = runChild(settingsFolder, QStringLiteral("report"));
    if (!run.finished || run.exitStatus != QProcess::NormalExit || run.exitCode != 0)
        return QStringLiteral("the report failed: %1").arg(run.errors);
    return run.output;
}

// What the child writes over the window's state after closing its window, and what a test writes
// there to see whether anything writes it again.
const QByteArray WrittenAfterClose("written after the close");

// Two turns of the event loop: the queued calls, then the timers of interval 0.
void letTheEventLoopRun()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

// Lets addColumn() and QFETCH carry a Trigger. It stands outside the anonymous namespace because
// the macro specialises a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(Trigger)

class tst_ToolBarSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void aNewWindowReadsWhatTheLastOneSaved();
    void savedWhen_data();
    void savedWhen();
    void refusedStateLeavesTheDefaults_data();
    void refusedStateLeavesTheDefaults();
    void refusedWindowStateAndGeometryChangeNothing();
    void groupAndVersionAreKept();
    void withoutMainWindowOnlyWarns();
    void saveSettingsWhileOffDoesNothing();
    void destroyedMainWindowEndsSaving();
    void callingAgainMovesToTheNewGroup();
    void calledAgainFromInsideItsRestore();
    void resetToDefaultsGivesAFreshLayout();
    void resetToDefaultsWithoutToolBars();
    void windowStateWaitsForTheToolBarsShown();
    void appliesBeforeTheEventLoopSaveTheLast();
    void saveSettingsCoversAPendingSave();
    void pendingSaveWhenTheWindowDies_data();
    void pendingSaveWhenTheWindowDies();
    void appliedToolBarSurvivesAKill_data();
    void appliedToolBarSurvivesAKill();
    void quitSaves_data();
    void quitSaves();
    void closeThenQuitSavesOnce();
    void failedSaveWarnsOnce_data();
    void failedSaveWarnsOnce();
    void savedWithoutAnOrganizationName();
    void turnsOnTheExtendedStateAndTheContextMenu();

private:
    // Replaced in init() and dropped in cleanup(). Resetting it removes the folder from the disk,
    // so no test sees what another one saved.
    std::unique_ptr<QTemporaryDir> settingsFolder;
};

void tst_ToolBarSettings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The two names decide which file a default-constructed QSettings uses, so they are set before
    // the first test makes one. The tests that clear the organization name put it back through a
    // scope guard.
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_toolbarsettings"));
}

void tst_ToolBarSettings::init()
{
    // The offscreen platform notes, on every show, that it cannot pass size hints on.
    dropOffscreenNotes({ QStringLiteral("propagateSizeHints()") });
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Any warning a test does not announce beforehand now fails it. That is why the tests
    // expecting one call ignoreMessage() or expectMisuseWarning() first. Qt forgets the pattern
    // after each test function, hence the call here and not in initTestCase(). With an older Qt,
    // stray warnings pass.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    // A fresh, empty settings location for every test.
    settingsFolder.reset(new QTemporaryDir);
    QVERIFY(settingsFolder->isValid());
    // setPath() affects only QSettings objects created later, so it comes before any test code
    // makes one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder->path());
    // Many tests conclude from an empty store that nothing was saved, which holds only if the
    // store was empty to begin with.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_ToolBarSettings::cleanup()
{
    settingsFolder.reset();
    keepOffscreenNotes();
}

void tst_ToolBarSettings::aNewWindowReadsWhatTheLastOneSaved()
{
    QStringList layoutAtClose;
    {
        // The inner scope destroys the first window before the second one is made, so the settings
        // are the only way the layout can pass from one to the other.
        Application first;
        first.manager->setAutoSaveSettings();
        QVERIFY(first.manager->autoSaveSettings());
        // Adding a toolbar the window already has moves it. The left area and the 520 by 380 size
        // differ from what a new window has, so finding them again below shows that the window's
        // state and geometry were restored too.
        first.window->addToolBar(Qt::LeftToolBarArea, first.editToolBar);
        first.window->resize(520, 380);
        first.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.window.get()));

        // Declared after the window it is given, the dialog is destroyed before it. The other
        // tests keep the same order.
        Outfitter dialog(first.window.get());
        dialog.setToolBarManager(first.manager);
        dialog.show();
        makeCustomToolBar(&dialog);
        part<QPushButton>(&dialog, "okButton")->click();
        QVERIFY(!dialog.isVisible());
        layoutAtClose = layout(first.window.get());
        QCOMPARE(layoutAtClose.size(), 3);
        QVERIFY(first.window->close());
    }

    Application second;
    // Two toolbars before the call and three after it: the custom one can have come only from the
    // settings, as this window never had a dialog.
    QCOMPARE(layout(second.window.get()).size(), 2);
    second.manager->setAutoSaveSettings();
    QCOMPARE(layout(second.window.get()), layoutAtClose);
    QCOMPARE(second.window->toolBarArea(second.editToolBar), Qt::LeftToolBarArea);
    QCOMPARE(second.window->size(), QSize(520, 380));
    // The custom toolbar is placed by the window's state too, so it was created before it.
    QToolBar *custom = second.window->findChild<QToolBar *>(QStringLiteral("_Custom_Toolbar_1"));
    QVERIFY(custom);
    QCOMPARE(second.window->toolBarArea(custom), Qt::TopToolBarArea);
}

void tst_ToolBarSettings::savedWhen_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Apply") << Trigger::Apply << true;
    QTest::newRow("OK") << Trigger::Ok << true;
    QTest::newRow("Cancel saves nothing") << Trigger::Cancel << false;
    QTest::newRow("main window closes") << Trigger::WindowCloses << true;
    QTest::newRow("saveSettings()") << Trigger::SaveSettings << true;
}

// Each row starts with saving on and an empty store, makes a change, fires one trigger, and then
// compares the store with what the manager and the window report at that moment.
void tst_ToolBarSettings::savedWhen()
{
    QFETCH(Trigger, trigger);
    QFETCH(bool, saved);
    Application app;
    app.window->show();
    app.manager->setAutoSaveSettings();
    // Nothing is written before anything changes.
    QVERIFY(storedToolBars().isEmpty());
    Outfitter dialog(app.window.get());
    dialog.setToolBarManager(app.manager);
    switch (trigger) {
    case Trigger::Apply:
    case Trigger::Ok:
    case Trigger::Cancel:
        dialog.show();
        makeCustomToolBar(&dialog);
        part<QPushButton>(&dialog,
            trigger == Trigger::Apply    ? "applyButton"
                : trigger == Trigger::Ok ? "okButton"
                                         : "cancelButton")
            ->click();
        break;
    case Trigger::WindowCloses:
    case Trigger::SaveSettings:
        // Changes made by the application's own code are saved on these occasions only.
        QVERIFY(app.manager->restoreState(editedState()));
        app.window->addToolBar(Qt::BottomToolBarArea, app.editToolBar);
        QVERIFY(storedToolBars().isEmpty());
        if (trigger == Trigger::WindowCloses)
            QVERIFY(app.window->close());
        else
            app.manager->saveSettings();
        break;
    }

    // Taken after the trigger, so it describes the configuration as the save should have found it.
    // It uses the default version, as the setAutoSaveSettings() call above did.
    const QByteArray after = app.manager->saveState();
    if (!saved) {
        QVERIFY(storedToolBars().isEmpty());
        return;
    }
    // After the dialog, the window's state waits for the event loop.
    if (trigger == Trigger::Apply || trigger == Trigger::Ok)
        QTRY_VERIFY(!storedWindowState().isEmpty());
    QCOMPARE(storedToolBars(), after);
    QSettings settings;
    settings.beginGroup(QStringLiteral("Toolbars"));
    // The key names are spelled out here instead of taken from ToolBarSettings. Renaming a key
    // would cut users off from the settings they already have, and this comparison would then
    // fail.
    QCOMPARE(settings.value(QStringLiteral("windowState")).toByteArray(), app.window->saveState());
    QCOMPARE(settings.value(QStringLiteral("geometry")).toByteArray(), app.window->saveGeometry());
}

void tst_ToolBarSettings::refusedStateLeavesTheDefaults_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<int>("version");
    // The bytes are well formed but carry version 2, while the test asks for version 3.
    QTest::newRow("another version") << editedState(2) << 3;
    QTest::newRow("foreign bytes") << QByteArray("not a toolbar state") << 0;
    // Six bytes: the marker 0xff as a big-endian qint32 (00 00 00 ff), then only two of the
    // version's four bytes, so the reader runs out of data in the middle of a field.
    QTest::newRow("truncated after the marker") << QByteArray::fromHex("000000ff0000") << 0;
    QTest::newRow("custom section marker wrong") << stateWithBadCustomMarker() << 0;
}

void tst_ToolBarSettings::refusedStateLeavesTheDefaults()
{
    QFETCH(QByteArray, state);
    QFETCH(int, version);
    store(ToolBarSettings::ToolBarsKey, state);
    // The temporary Application lasts until the end of this statement. It never calls
    // setAutoSaveSettings(), so it shows the registered layout although a state is already stored.
    const QStringList defaults = layout(Application().window.get());

    Application app;
    app.manager->setAutoSaveSettings(QStringLiteral("Toolbars"), version);
    QCOMPARE(layout(app.window.get()), defaults);
    // A refused state does not keep saving from being turned on, so later changes are still kept.
    QVERIFY(app.manager->autoSaveSettings());
}

void tst_ToolBarSettings::refusedWindowStateAndGeometryChangeNothing()
{
    // Neither value is in the format QMainWindow::restoreState() and restoreGeometry() accept.
    // There is no toolbar configuration stored, so only these two refusals are tested.
    store(ToolBarSettings::WindowStateKey, QByteArray("no window state"));
    store(ToolBarSettings::GeometryKey, QByteArray("no geometry"));
    Application app;
    app.window->resize(300, 200);
    app.manager->setAutoSaveSettings();
    QCOMPARE(app.window->size(), QSize(300, 200));
    QCOMPARE(app.window->toolBarArea(app.editToolBar), Qt::TopToolBarArea);
    QCOMPARE(layout(app.window.get()), layout(Application().window.get()));
}

void tst_ToolBarSettings::groupAndVersionAreKept()
{
    {
        Application app;
        app.manager->setAutoSaveSettings(QStringLiteral("Editor/Bars"), 7);
        QVERIFY(app.manager->restoreState(editedState()));
        app.manager->saveSettings();
        // The version is part of the saved bytes, so the comparison needs saveState(7); the
        // default version would give different bytes. The next check shows that nothing went to
        // the default group.
        QCOMPARE(storedToolBars(QStringLiteral("Editor/Bars")), app.manager->saveState(7));
        QVERIFY(storedToolBars().isEmpty());
    }
    QSettings settings;
    // The slash nests groups, so "Editor/Bars" appears at the top level as "Editor" alone.
    QCOMPARE(settings.childGroups(), QStringList { QStringLiteral("Editor") });

    // Read back with the same version: File holds Save alone.
    {
        Application same;
        same.manager->setAutoSaveSettings(QStringLiteral("Editor/Bars"), 7);
        QCOMPARE(same.fileToolBar->actions(), QList<QAction *> { same.save });
    }
    // With another one, the bytes are refused.
    Application other;
    other.manager->setAutoSaveSettings(QStringLiteral("Editor/Bars"), 8);
    // Open, the separator and Save: the registered contents, not the single Save that the stored
    // bytes describe.
    QCOMPARE(other.fileToolBar->actions().size(), 3);
}

void tst_ToolBarSettings::withoutMainWindowOnlyWarns()
{
    QtToolBarManager manager;
    // The message has to be announced before the call that causes it. It also works the other way
    // round: the test fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg,
        "QtToolBarManager::setAutoSaveSettings(): no main window is set; call setMainWindow() "
        "first");
    manager.setAutoSaveSettings();
    QVERIFY(!manager.autoSaveSettings());
    // Saving was never turned on, so this call writes nothing, and it adds no second warning.
    manager.saveSettings();
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_ToolBarSettings::saveSettingsWhileOffDoesNothing()
{
    Application app;
    QVERIFY(!app.manager->autoSaveSettings());
    app.manager->saveSettings();
    // Closing the window is an occasion for saving only once setAutoSaveSettings() has been
    // called; here both occasions pass without a key being written.
    QVERIFY(app.window->close());
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_ToolBarSettings::destroyedMainWindowEndsSaving()
{
    Application app;
    // The manager outlives the window here.
    QPointer<QtToolBarManager> manager = app.manager;
    // The manager has to leave the window's children before the window is deleted, or it would be
    // deleted along with it. From here the unique_ptr below owns it.
    manager->setParent(nullptr);
    std::unique_ptr<QtToolBarManager> owner(manager.data());
    manager->setAutoSaveSettings();
    QVERIFY(manager->autoSaveSettings());
    app.window.reset();
    QVERIFY(!manager->autoSaveSettings());
    manager->saveSettings();
    // The window was destroyed without being closed, and the settings stayed empty: destruction
    // alone is no occasion for a save.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_ToolBarSettings::callingAgainMovesToTheNewGroup()
{
    Application app;
    app.manager->setAutoSaveSettings(QStringLiteral("First"));
    app.manager->setAutoSaveSettings(QStringLiteral("Second"));
    // One watcher: closing saves once, into the second group only, and an Apply reaches one.
    QtFullToolBarManager *full = QtToolBarManagerPrivate::get(app.manager)->manager;
    // Counts the ToolBarSettings objects among the full manager's listeners. If the first call's
    // object stayed registered, the count would be 2 and every Apply would be saved into both
    // groups.
    int watchers = 0;
    const QList<QtFullToolBarManagerListener *> listeners
        = QtFullToolBarManagerPrivate::get(full)->listeners;
    for (QtFullToolBarManagerListener *listener : listeners)
        watchers += dynamic_cast<ToolBarSettings *>(listener) ? 1 : 0;
    QCOMPARE(watchers, 1);
    QVERIFY(app.window->close());
    QSettings settings;
    // "First" is absent because the first call wrote nothing by itself and no longer listens when
    // the window closes.
    QCOMPARE(settings.childGroups(), QStringList { QStringLiteral("Second") });
}

void tst_ToolBarSettings::calledAgainFromInsideItsRestore()
{
    // The stored toolbars have a custom one titled "Custom"; the window has it as "Renamed", and
    // a slot on its title moves the settings to another group while the first call restores.
    const auto withCustom = [](const QString &title) {
        // Same layout as in editedState(), but with no default toolbars and one custom toolbar:
        // the name "ct", the given title, and one action, paste.
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << qint32(0xff) << qint32(0) << quint8(0xfe) << qint32(0) << quint8(0xfd)
               << qint32(1) << QStringLiteral("ct") << title << qint32(1)
               << QStringLiteral("paste");
        return bytes;
    };
    store(ToolBarSettings::ToolBarsKey, withCustom(QStringLiteral("Custom")));
    Application app;
    // Creates the toolbar "ct" under the other title first. The restore below then has to change
    // the title of this same toolbar, which emits windowTitleChanged in the middle of the restore;
    // with equal titles the signal would not come.
    QVERIFY(app.manager->restoreState(withCustom(QStringLiteral("Renamed"))));
    const QList<QToolBar *> toolBars = app.manager->toolBars();
    const auto custom = std::find_if(toolBars.cbegin(), toolBars.cend(),
        [](QToolBar *toolBar) { return toolBar->objectName() == QLatin1String("ct"); });
    QVERIFY(custom != toolBars.cend());
    int calls = 0;
    connect(*custom, &QWidget::windowTitleChanged, this, [&]() {
        // The counter keeps the slot from calling in again on a later title change. Nothing is
        // stored under "Other", so the inner call finds no configuration to restore.
        if (calls++ == 0)
            app.manager->setAutoSaveSettings(QStringLiteral("Other"));
    });
    app.manager->setAutoSaveSettings();
    QCOMPARE(calls, 1);
    QVERIFY(app.manager->autoSaveSettings());
    // The outer restore still takes effect although the settings were replaced while it was
    // running.
    QCOMPARE((*custom)->windowTitle(), QStringLiteral("Custom"));
    // The settings of the later call are the ones kept.
    QVERIFY(app.window->close());
    QVERIFY(!storedToolBars(QStringLiteral("Other")).isEmpty());
}

void tst_ToolBarSettings::resetToDefaultsGivesAFreshLayout()
{
    Application app;
    app.window->show();
    const QStringList fresh = layout(Application().window.get());
    QCOMPARE(layout(app.window.get()), fresh);

    // The user empties File, retitles Edit and makes a toolbar of their own.
    Outfitter dialog(app.window.get());
    dialog.setToolBarManager(app.manager);
    dialog.show();
    auto *toolBarList = part<QListWidget>(&dialog, "toolBarList");
    auto *current = part<QListWidget>(&dialog, "currentToolBarList");
    toolBarList->setCurrentItem(
        toolBarList->findItems(QStringLiteral("File"), Qt::MatchExactly).first());
    // Takes the first row off each time until the list is empty. The row is set again on every
    // round, as the button works on the current one and the removal may have moved it.
    while (current->count() > 0) {
        current->setCurrentRow(0);
        part<QToolButton>(&dialog, "leftButton")->click();
    }
    makeCustomToolBar(&dialog);
    part<QPushButton>(&dialog, "okButton")->click();
    QVERIFY(app.fileToolBar->actions().isEmpty());
    // A QPointer, because resetToDefaults() deletes the custom toolbar. It must be null right
    // after that call, with no event loop run in between, so the deletion may not be put off with
    // deleteLater().
    QPointer<QToolBar> custom
        = app.window->findChild<QToolBar *>(QStringLiteral("_Custom_Toolbar_1"));
    QVERIFY(custom);

    app.manager->resetToDefaults();
    QCOMPARE(layout(app.window.get()), fresh);
    QVERIFY(!custom);
    QCOMPARE(app.manager->toolBars().size(), 2);
}

void tst_ToolBarSettings::resetToDefaultsWithoutToolBars()
{
    QtToolBarManager manager;
    // No main window and nothing registered: the call has to cope with having nothing to go back
    // to.
    manager.resetToDefaults();
    QVERIFY(manager.toolBars().isEmpty());
}

void tst_ToolBarSettings::windowStateWaitsForTheToolBarsShown()
{
    {
        Application app;
        app.window->show();
        app.manager->setAutoSaveSettings();
        Outfitter dialog(app.window.get());
        dialog.setToolBarManager(app.manager);
        dialog.show();
        makeCustomToolBar(&dialog);
        part<QPushButton>(&dialog, "applyButton")->click();
        // The configuration at once; the window still has the new toolbar hidden, so its state
        // waits.
        QCOMPARE(storedToolBars(), app.manager->saveState());
        QVERIFY(storedWindowState().isEmpty());
        QToolBar *custom = app.window->findChild<QToolBar *>(QStringLiteral("_Custom_Toolbar_1"));
        QVERIFY(custom);
        // QTRY_VERIFY runs the event loop while it waits, which gives the postponed save its
        // chance. The checks before it must not run the loop, or the window's state would no
        // longer be pending.
        QTRY_VERIFY(!storedWindowState().isEmpty());
        QVERIFY(custom->isVisible());
        QCOMPARE(storedWindowState(), app.window->saveState());
    }
    // Read back, the new toolbar is shown.
    Application second;
    second.manager->setAutoSaveSettings();
    QToolBar *restored = second.window->findChild<QToolBar *>(QStringLiteral("_Custom_Toolbar_1"));
    QVERIFY(restored);
    // The second window is never shown, so isVisible() would be false for each toolbar in it.
    // isHidden() tells whether this toolbar was itself left hidden.
    QVERIFY(!restored->isHidden());
}

void tst_ToolBarSettings::appliesBeforeTheEventLoopSaveTheLast()
{
    {
        Application app;
        app.window->show();
        app.manager->setAutoSaveSettings();
        Outfitter dialog(app.window.get());
        dialog.setToolBarManager(app.manager);
        dialog.show();
        makeCustomToolBar(&dialog);
        part<QPushButton>(&dialog, "applyButton")->click();
        // A second custom toolbar, this time left empty. Its Apply comes while the first one's
        // save is still waiting, so the one state written later has to include both toolbars.
        part<QToolButton>(&dialog, "newButton")->click();
        part<QPushButton>(&dialog, "applyButton")->click();
        QCOMPARE(storedToolBars(), app.manager->saveState());
        QVERIFY(storedWindowState().isEmpty());
        QTRY_VERIFY(!storedWindowState().isEmpty());
        QCOMPARE(storedWindowState(), app.window->saveState());
    }
    Application second;
    second.manager->setAutoSaveSettings();
    for (const char *name : { "_Custom_Toolbar_1", "_Custom_Toolbar_2" }) {
        QToolBar *restored = second.window->findChild<QToolBar *>(QLatin1String(name));
        QVERIFY2(restored && !restored->isHidden(), name);
    }
}

void tst_ToolBarSettings::saveSettingsCoversAPendingSave()
{
    Application app;
    app.window->show();
    app.manager->setAutoSaveSettings();
    Outfitter dialog(app.window.get());
    dialog.setToolBarManager(app.manager);
    dialog.show();
    makeCustomToolBar(&dialog);
    part<QPushButton>(&dialog, "applyButton")->click();
    app.manager->saveSettings();
    QVERIFY(!storedWindowState().isEmpty());
    // The save the Apply left for later was covered: it writes nothing more.
    store(ToolBarSettings::WindowStateKey, WrittenAfterClose);
    // If the Apply's save were still pending, it would run in these turns and replace the marker
    // bytes.
    letTheEventLoopRun();
    QCOMPARE(storedWindowState(), WrittenAfterClose);
}

void tst_ToolBarSettings::pendingSaveWhenTheWindowDies_data()
{
    QTest::addColumn<bool>("managerSurvives");
    QTest::newRow("the window and its manager deleted") << false;
    QTest::newRow("the window deleted, the manager kept") << true;
}

void tst_ToolBarSettings::pendingSaveWhenTheWindowDies()
{
    QFETCH(bool, managerSurvives);
    Application app;
    app.window->show();
    app.manager->setAutoSaveSettings();
    std::unique_ptr<QtToolBarManager> manager;
    if (managerSurvives) {
        // Taken out of the window's children, so that deleting the window leaves the manager alive
        // with its save still pending. In the other row it is deleted together with the window.
        app.manager->setParent(nullptr);
        manager.reset(app.manager);
    }
    {
        // The scope ends the dialog before the window goes. No event loop runs between the Apply
        // and the deletion, so the save of the window's state is still waiting when the window
        // dies.
        Outfitter dialog(app.window.get());
        dialog.setToolBarManager(app.manager);
        dialog.show();
        makeCustomToolBar(&dialog);
        part<QPushButton>(&dialog, "applyButton")->click();
    }
    // Nothing is left to save, and nothing reads the dead window.
    app.window.reset();
    letTheEventLoopRun();
    QVERIFY(storedWindowState().isEmpty());
    if (manager)
        QVERIFY(!manager->autoSaveSettings());
}

void tst_ToolBarSettings::appliedToolBarSurvivesAKill_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("killed once the event loop ran") << QStringLiteral("apply, then killed");
    QTest::newRow("killed by the first queued call")
        << QStringLiteral("apply, then killed by the first queued call");
}

void tst_ToolBarSettings::appliedToolBarSurvivesAKill()
{
    QFETCH(QString, scenario);
    const ChildRun run = runChild(settingsFolder->path(), scenario);
    QVERIFY2(run.finished, qPrintable(run.errors));
    // A process ended by a kill reports CrashExit. Requiring it makes sure the child did not leave
    // by a normal quit, which would have saved on its own.
    QVERIFY2(run.exitStatus == QProcess::CrashExit, qPrintable(run.errors));
    // A second child, started on the same folder, reports what it restored. Both rows expect the
    // custom toolbar to be visible, even when the kill comes with the first queued call.
    QCOMPARE(restoredToolBars(settingsFolder->path()),
        QStringLiteral(
            "_Custom_Toolbar_1 visible=1\neditToolBar visible=1\nfileToolBar visible=1\n"));
}

void tst_ToolBarSettings::quitSaves_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("QCoreApplication::quit()") << QStringLiteral("hide, then quit");
    QTest::newRow("QCoreApplication::exit()") << QStringLiteral("hide, then exit");
    QTest::newRow("closed, shown again and changed, then quit()")
        << QStringLiteral("close, show, hide a toolbar and the window, then quit");
    QTest::newRow("closing refused, changed, then exit()")
        << QStringLiteral("close refused, hide, then exit");
}

void tst_ToolBarSettings::quitSaves()
{
    QFETCH(QString, scenario);
    const ChildRun run = runChild(settingsFolder->path(), scenario);
    QVERIFY2(run.finished, qPrintable(run.errors));
    QVERIFY2(run.exitStatus == QProcess::NormalExit && run.exitCode == 0, qPrintable(run.errors));
    // A toolbar is visible unless something hides it, so visible=0 for the Edit toolbar shows that
    // the change made before the quit was saved and read back.
    QCOMPARE(restoredToolBars(settingsFolder->path()),
        QStringLiteral("editToolBar visible=0\nfileToolBar visible=1\n"));
}

void tst_ToolBarSettings::closeThenQuitSavesOnce()
{
    const ChildRun run = runChild(settingsFolder->path(), QStringLiteral("close, then quit"));
    QVERIFY2(run.finished, qPrintable(run.errors));
    QVERIFY2(run.exitStatus == QProcess::NormalExit && run.exitCode == 0, qPrintable(run.errors));
    // The close saved; the quit that followed, with the window still closed, wrote nothing.
    QCOMPARE(storedWindowState(), WrittenAfterClose);
    // Shows that the close really saved the toolbars; the marker checked above is written by the
    // child itself and would not prove that.
    QVERIFY(!storedToolBars().isEmpty());
}

void tst_ToolBarSettings::failedSaveWarnsOnce_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("organization");
    QTest::newRow("a folder in the file's place") << true << true;
    QTest::newRow("a read-only file") << false << true;
    // Qt reports an access error for every QSettings of such an application, written or not.
    QTest::newRow("a folder in the file's place, no organization name") << true << false;
    QTest::newRow("a read-only file, no organization name") << false << false;
}

void tst_ToolBarSettings::failedSaveWarnsOnce()
{
    QFETCH(bool, folder);
    QFETCH(bool, organization);
    const QString organizationName = QCoreApplication::organizationName();
    // Runs on every way out, including the early return of a failed QVERIFY and the skip. Without
    // it an empty organization name would leak into the tests that follow.
    const auto restoreOrganization = qScopeGuard(
        [&organizationName]() { QCoreApplication::setOrganizationName(organizationName); });
    if (!organization)
        QCoreApplication::setOrganizationName(QString());
    // Asked for after the organization name may have been cleared, because the path depends on it.
    // The expected warning below has to name this same file.
    const QString fileName = QSettings().fileName();
    // With folder set, a directory is made at the settings file's own path, so no file can be
    // written there. Otherwise only the parent folder is made, and the block below puts a
    // read-only file in it.
    QVERIFY(QDir().mkpath(folder ? fileName : QFileInfo(fileName).path()));
    if (!folder) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
        // File permissions do not stop a privileged user such as root. The save would then succeed
        // and the expected warning never come, so the row is skipped.
        if (file.open(QIODevice::ReadWrite))
            QSKIP("this user writes read-only files");
    }
    Application app;
    app.window->show();
    // The name is the executable's: no name of its own.
    if (!organization)
        expectMisuseWarning(QStringLiteral(
            "QtToolBarManager::setAutoSaveSettings(): the application has neither an organization "
            "name nor domain, nor a name of its own; set them on QCoreApplication before, or the "
            "settings land in a file no one expects"));
    app.manager->setAutoSaveSettings();
    QTest::ignoreMessage(QtWarningMsg,
        qPrintable(QStringLiteral("QtToolBarManager::saveSettings(): cannot write the settings "
                                  "file '%1'; toolbar changes will not be kept")
                       .arg(fileName)));
    app.manager->saveSettings();
    // The second save of the same file is silent, and the manager goes on working.
    QVERIFY(app.manager->restoreState(editedState()));
    // Closing saves again and fails again. No second message is announced, so with Qt 6.3 or later
    // a repeated warning fails the test through failOnWarning().
    QVERIFY(app.window->close());
    QCOMPARE(app.fileToolBar->actions(), QList<QAction *> { app.save });

    // Once the file can be written again, the next save keeps everything.
    if (folder)
        QVERIFY(QDir(fileName).removeRecursively());
    else
        QVERIFY(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The earlier failures do not turn saving off: the same manager, with no new
    // setAutoSaveSettings() call, writes as soon as the obstacle is gone.
    app.manager->saveSettings();
    QCOMPARE(storedToolBars(), app.manager->saveState());
}

// An application without an organization name keeps its settings all the same (Qt files them
// under "Unknown Organization"), and its saves are not taken for failures.
void tst_ToolBarSettings::savedWithoutAnOrganizationName()
{
    const QString organizationName = QCoreApplication::organizationName();
    const auto restoreOrganization = qScopeGuard(
        [&organizationName]() { QCoreApplication::setOrganizationName(organizationName); });
    QCoreApplication::setOrganizationName(QString());
    Application app;
    app.window->show();
    // Misuse, as the application's name is the executable's: warned, and the settings work.
    expectMisuseWarning(QStringLiteral(
        "QtToolBarManager::setAutoSaveSettings(): the application has neither an organization "
        "name nor domain, nor a name of its own; set them on QCoreApplication before, or the "
        "settings land in a file no one expects"));
    app.manager->setAutoSaveSettings();
    QVERIFY(app.manager->restoreState(editedState()));
    app.manager->saveSettings();
    QCOMPARE(storedToolBars(), app.manager->saveState());
    // The comparison above could be met by the data QSettings holds in memory. This one asks for a
    // file on the disk.
    QVERIFY(QFileInfo(QSettings().fileName()).isFile());
}

void tst_ToolBarSettings::turnsOnTheExtendedStateAndTheContextMenu()
{
    {
        Application app;
        // Both are off in a new manager, so finding them on after setAutoSaveSettings() is the
        // effect of that call.
        QVERIFY(!app.manager->isExtendedStateEnabled());
        QVERIFY(!app.manager->isContextMenuEnabled());
        app.manager->setAutoSaveSettings();
        QVERIFY(app.manager->isExtendedStateEnabled());
        QVERIFY(app.manager->isContextMenuEnabled());
        // The application may turn either off after it, and the saves follow.
        app.manager->setExtendedStateEnabled(false);
        app.manager->setContextMenuEnabled(false);
        app.manager->saveSettings();
        // With the extended state off again, saveState() and the automatic save must still agree
        // on the bytes; a save that insisted on the extended form would differ.
        QCOMPARE(storedToolBars(), app.manager->saveState());
    }
    // Without a main window it only warns, and turns nothing on.
    QtToolBarManager manager;
    QTest::ignoreMessage(QtWarningMsg,
        "QtToolBarManager::setAutoSaveSettings(): no main window is set; call setMainWindow() "
        "first");
    manager.setAutoSaveSettings();
    QVERIFY(!manager.isExtendedStateEnabled());
    QVERIFY(!manager.isContextMenuEnabled());
}

// Creates the application object that the widgets need and runs the private slots in the order of
// their declaration. The .moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(tst_ToolBarSettings)
#include "tst_toolbarsettings.moc"
