// The warnings a developer gets for misusing the manager, each once, and the dialog's New that
// says why it is disabled without a main window.

#include "outfitter.h"
#include "testsupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

// Each test registers the exact text of a warning, makes the misuse that triggers it, then often
// repeats the misuse to show that it is reported once. init() builds a fresh window, toolbar,
// manager and settings folder for every test and data row, so no warning already given by one
// manager carries over to the next. From Qt 6.3 on, init() also turns any unexpected warning into
// a failure, which is what gives the repeated calls and the silent cases their force; on older Qt
// a stray warning passes unnoticed.
class tst_MisuseWarnings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void toolBarOfAnotherManager();
    void toolBarOfAnotherWindow();
    void toolBarFloatingIsTheWindows();
    void sameObjectName_data();
    void sameObjectName();
    void blankCategory_data();
    void blankCategory();
    void correctUseIsSilent();
    void twoManagersUnderOneGroup();
    void noApplicationNames();

private:
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<QtToolBarManager> manager;
    std::unique_ptr<QTemporaryDir> settingsFolder;
    // Set anew by init() and deleted with its window, so it dangles between cleanup() and the next
    // init().
    QToolBar *bar = nullptr;
};

void tst_MisuseWarnings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A default-constructed QSettings takes its file from these two names, which
    // twoManagersUnderOneGroup() relies on to predict the path in the warning.
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("Misuse Warnings"));
}

void tst_MisuseWarnings::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Qt forgets this pattern after each test function, so it has to be set here and not in
    // initTestCase().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    settingsFolder.reset(new QTemporaryDir);
    QVERIFY(settingsFolder->isValid());
    // setPath() affects only QSettings objects created later, so the redirection comes before the
    // manager exists.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder->path());
    window.reset(new QMainWindow);
    // Expected warnings quote this name, as well as 'fileBar', 'Open' and 'file_open' below;
    // renaming one means changing those texts too.
    window->setObjectName(QStringLiteral("mainWindow"));
    auto *open = new QAction(QStringLiteral("Open"), window.get());
    open->setObjectName(QStringLiteral("file_open"));
    bar = addFilledToolBar(
        window.get(), QStringLiteral("fileBar"), QStringLiteral("File"), { open });
    manager.reset(new QtToolBarManager);
    manager->setMainWindow(window.get());
}

void tst_MisuseWarnings::cleanup()
{
    // The manager goes while its window and toolbar still exist, and the folder goes last because
    // its destructor deletes the directory. Left to the members' own destruction, the folder would
    // go first.
    manager.reset();
    window.reset();
    settingsFolder.reset();
}

void tst_MisuseWarnings::toolBarOfAnotherManager()
{
    manager->addToolBar(bar, QStringLiteral("File"));
    QtToolBarManager second;
    second.setMainWindow(window.get());
    expectMisuseWarning(QStringLiteral(
        "QtToolBarManager::addToolBar(): the toolbar 'fileBar' is already managed by another "
        "manager; each toolbar must have one manager"));
    second.addToolBar(bar, QStringLiteral("File"));
    // Taking the toolbar out makes the next call a real addition again, so its silence comes from
    // the warning having been given and not from the toolbar already being there.
    second.removeToolBar(bar);
    second.addToolBar(bar, QStringLiteral("File")); // once
    second.removeToolBar(bar);
}

void tst_MisuseWarnings::toolBarOfAnotherWindow()
{
    QMainWindow other;
    QToolBar *foreign = addFilledToolBar(&other, QStringLiteral("foreignBar"),
        QStringLiteral("Foreign"), { new QAction(QStringLiteral("Far"), &other) });
    expectMisuseWarning(QStringLiteral(
        "QtToolBarManager::addToolBar(): the toolbar 'foreignBar' is not in the main window "
        "'mainWindow'; add it to the main window first"));
    manager->addToolBar(foreign, QStringLiteral("Foreign"));
    manager->removeToolBar(foreign);
    manager->addToolBar(foreign, QStringLiteral("Foreign")); // once
    manager->removeToolBar(foreign);
}

void tst_MisuseWarnings::toolBarFloatingIsTheWindows()
{
    // As a floating toolbar does, the bar becomes a window of its own but keeps its parent. Its
    // window() now returns the bar itself, so a membership check based on window() would warn here
    // wrongly.
    bar->setWindowFlags(Qt::Tool);
    QVERIFY(bar->isWindow());
    manager->addToolBar(bar, QStringLiteral("File"));
}

void tst_MisuseWarnings::sameObjectName_data()
{
    QTest::addColumn<bool>("throughToolBar");
    QTest::newRow("second action by addAction") << false;
    QTest::newRow("second action on a toolbar by addToolBar") << true;
}

void tst_MisuseWarnings::sameObjectName()
{
    QFETCH(bool, throughToolBar);
    manager->addToolBar(bar, QStringLiteral("File"));
    auto *twin = new QAction(QStringLiteral("Open Again"), window.get());
    twin->setObjectName(QStringLiteral("file_open"));
    auto *third = new QAction(QStringLiteral("Open Thrice"), window.get());
    third->setObjectName(QStringLiteral("file_open"));
    // The warning names the public method that was called, so the expected text differs between
    // the two rows.
    const char *operation = throughToolBar ? "addToolBar" : "addAction";
    expectMisuseWarning(
        QStringLiteral("QtToolBarManager::%1(): the actions 'Open' and 'Open Again' "
                       "have the same object name 'file_open'; saved states cannot "
                       "tell them apart")
            .arg(QLatin1String(operation)));
    if (throughToolBar) {
        // Both clashing actions arrive in one call: 'Open Again' clashes with 'Open' and is
        // reported, then 'Open Thrice' brings the same name 'file_open' and must add no second
        // warning.
        QToolBar *more = addFilledToolBar(
            window.get(), QStringLiteral("moreBar"), QStringLiteral("More"), { twin, third });
        manager->addToolBar(more, QStringLiteral("File"));
    } else {
        manager->addAction(twin, QStringLiteral("File"));
        manager->addAction(third, QStringLiteral("File")); // once
    }
    // Unnamed actions are never alike.
    manager->addAction(new QAction(QStringLiteral("A"), window.get()), QStringLiteral("File"));
    manager->addAction(new QAction(QStringLiteral("B"), window.get()), QStringLiteral("File"));
}

void tst_MisuseWarnings::blankCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral(" \t");
}

void tst_MisuseWarnings::blankCategory()
{
    QFETCH(QString, category);
    expectMisuseWarning(QStringLiteral("QtToolBarManager::addAction(): the category '%1' is empty "
                                       "or blank; give every action a category the user can read")
                            .arg(category));
    manager->addAction(new QAction(QStringLiteral("A"), window.get()), category);
    manager->addAction(new QAction(QStringLiteral("B"), window.get()), category); // once
    expectMisuseWarning(QStringLiteral("QtToolBarManager::addToolBar(): the category '%1' is "
                                       "empty or blank; give every action a category the user "
                                       "can read")
                            .arg(category + QLatin1Char(' ')));
    // The extra space makes a different blank category: for the row " \t" it is " \t" plus a
    // space, three characters. It therefore earns its own warning, while the original category
    // stays silent when action C uses it again.
    manager->addToolBar(bar, category + QLatin1Char(' '));
    // Once for each category, whichever operation meets it.
    manager->addAction(new QAction(QStringLiteral("C"), window.get()), category);
}

// No warning is registered, so the test rests on init() failing on any. It covers repeating the
// call on one manager and giving a second manager its own group, 'Other'.
void tst_MisuseWarnings::correctUseIsSilent()
{
    manager->addToolBar(bar, QStringLiteral("File"));
    manager->addAction(new QAction(QStringLiteral("Save"), window.get()), QStringLiteral("File"));
    manager->setAutoSaveSettings();
    manager->setAutoSaveSettings(); // the same manager again
    QMainWindow otherWindow;
    QtToolBarManager other;
    other.setMainWindow(&otherWindow);
    other.setAutoSaveSettings(QStringLiteral("Other"));
}

void tst_MisuseWarnings::twoManagersUnderOneGroup()
{
    manager->setAutoSaveSettings();
    QMainWindow otherWindow;
    QtToolBarManager other;
    other.setMainWindow(&otherWindow);
    // The path is computed at run time because the settings folder is a new temporary one for each
    // test.
    expectMisuseWarning(
        QStringLiteral("QtToolBarManager::setAutoSaveSettings(): another manager "
                       "already saves under the group 'Toolbars' of '%1'; give each "
                       "manager a group of its own")
            .arg(QSettings().fileName()));
    other.setAutoSaveSettings();
    other.setAutoSaveSettings(); // once
}

void tst_MisuseWarnings::noApplicationNames()
{
    // These names belong to the whole process and initTestCase() sets them only once, so they are
    // saved here and restored at the end. An early return in between would leak the changed names
    // into any test run later.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QString());
    // What Qt names an application that names itself nothing.
    QCoreApplication::setApplicationName(QString());
    expectMisuseWarning(QStringLiteral(
        "QtToolBarManager::setAutoSaveSettings(): the application has neither an organization "
        "name nor domain, nor a name of its own; set them on QCoreApplication before, or the "
        "settings land in a file no one expects"));
    manager->setAutoSaveSettings();
    manager->setAutoSaveSettings(); // once
    // A name of its own is enough.
    QCoreApplication::setApplicationName(QStringLiteral("Editor"));
    // A new manager is needed because the fixture's has already given its warning and would prove
    // nothing by staying silent. The organization is still empty here, so the application name
    // alone must suffice.
    QtToolBarManager named;
    QMainWindow namedWindow;
    named.setMainWindow(&namedWindow);
    named.setAutoSaveSettings(QStringLiteral("Named"));
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
}

// The moc include is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_MisuseWarnings)
#include "tst_misusewarnings.moc"
