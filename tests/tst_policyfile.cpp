// The administrator's policy that setAutoSaveSettings() reads: a file named in the environment and
// the system-scope settings, applied before the user's state, and not loosened by the application.

#include "outfitter.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

// Runs a toolbar manager against policy settings and checks which locks, hidden actions and
// required actions result. For each test, init() builds a window with two toolbars under a manager
// and points the settings at a temporary folder, and cleanup() tears both down. A test puts its
// policy in a file or in the system-scope settings, then calls setAutoSaveSettings(), which is
// when the policy is read, so the order matters. Results are compared as sorted object names, or
// as action lists where the order on the toolbar counts. Expected warnings have to be registered
// before the call that emits them.
class tst_PolicyFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs this with policyApplied() by the _data suffix, and init() and cleanup() run
    // around each row, so no row sees the policy of another.
    void policyApplied_data();
    void policyApplied();
    void applicationCannotLoosen();
    void malformedPolicyWarnedOnce();
    void fileWinsOverSystemScope();
    void noPolicyChangesNothing();
    void userCannotUndo();
    void hugeLists();
    void unreadableFileWarned();
    void brokenKeyLiftsNothing();

private:
    // Also points OUTFITTER_POLICY_FILE at the file, so a test that wants no file policy simply
    // doesn't call it.
    void writeFile(const QByteArray &contents);
    QString names(const QList<QAction *> &actions) const;
    QString names(const QList<QToolBar *> &toolBars) const;

    // Held by pointer so that each test can start with a new directory; resetting it removes the
    // directory and what was written there.
    std::unique_ptr<QTemporaryDir> folder;
    QString policyPath;
    // Owned by the fixture and deleted in cleanup(). The actions and toolbars below are its
    // children, so these pointers are valid only between init() and cleanup().
    QMainWindow *window = nullptr;
    QtToolBarManager *manager = nullptr;
    QAction *alpha = nullptr;
    QAction *beta = nullptr;
    QAction *gamma = nullptr;
    QToolBar *fileBar = nullptr;
    QToolBar *editBar = nullptr;
};

void tst_PolicyFile::initTestCase()
{
    // Keeps standard locations away from the real user's files; the QSettings paths are redirected
    // separately in init().
    QStandardPaths::setTestModeEnabled(true);
    // The names have to be set before a test creates settings: the default QSettings constructor
    // and the system-scope objects in the tests both locate their storage by them.
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_policyfile"));
}

// File [alpha, beta] and Edit [gamma] under a manager, with settings in a fresh folder.
void tst_PolicyFile::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // From Qt 6.3 on, a warning with one of these prefixes fails the test unless an
    // ignoreMessage() call consumed it. Qt Test drops such patterns after each test function, so
    // they are set again here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(QtToolBarManager|Outfitter)")));
#endif
    folder.reset(new QTemporaryDir);
    QVERIFY(folder->isValid());
    // Both scopes go into the temporary folder, so a test can write system-scope settings as
    // freely as user ones. The paths affect only QSettings objects created afterwards, hence
    // before the manager exists.
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, folder->filePath(QStringLiteral("user")));
        QSettings::setPath(
            format, QSettings::SystemScope, folder->filePath(QStringLiteral("system")));
    }
    // Only the path is chosen here; the file doesn't exist until writeFile() is called.
    policyPath = folder->filePath(QStringLiteral("policy.ini"));
    // A value inherited from the shell that starts the test would otherwise act as a policy.
    qunsetenv("OUTFITTER_POLICY_FILE");

    window = new QMainWindow;
    manager = new QtToolBarManager(window);
    manager->setMainWindow(window);
    alpha = new QAction(QStringLiteral("Alpha"), window);
    // Policy lists name actions by object name, not by the visible text, so "alpha" here has to
    // match the spelling in the test policies.
    alpha->setObjectName(QStringLiteral("alpha"));
    beta = new QAction(QStringLiteral("Beta"), window);
    beta->setObjectName(QStringLiteral("beta"));
    gamma = new QAction(QStringLiteral("Gamma"), window);
    gamma->setObjectName(QStringLiteral("gamma"));
    for (QAction *action : { alpha, beta, gamma })
        manager->addAction(action, QStringLiteral("Actions"));
    fileBar = new QToolBar(QStringLiteral("File"), window);
    fileBar->setObjectName(QStringLiteral("fileBar"));
    fileBar->addAction(alpha);
    fileBar->addAction(beta);
    window->addToolBar(fileBar);
    editBar = new QToolBar(QStringLiteral("Edit"), window);
    editBar->setObjectName(QStringLiteral("editBar"));
    editBar->addAction(gamma);
    window->addToolBar(editBar);
    manager->addToolBar(fileBar, QStringLiteral("Main"));
    manager->addToolBar(editBar, QStringLiteral("Main"));
}

void tst_PolicyFile::cleanup()
{
    // Takes the child actions and toolbars with it. If init() stopped before creating a window,
    // the pointer is null and the delete does nothing.
    delete window;
    window = nullptr;
    manager = nullptr;
    qunsetenv("OUTFITTER_POLICY_FILE");
    // Removed after the window, so the settings folder is still there while the objects that use
    // it are being destroyed.
    folder.reset();
}

void tst_PolicyFile::writeFile(const QByteArray &contents)
{
    QFile file(policyPath);
    // Truncating lets a test call this twice: the second policy replaces the first instead of
    // being appended to it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    // Closing flushes the contents to disk, so a reader that opens the path afterwards sees the
    // whole policy.
    file.close();
    qputenv("OUTFITTER_POLICY_FILE", QFile::encodeName(policyPath));
}

// Sorting makes the result independent of the order the manager reports. Duplicates are kept, so
// an action listed twice would show up as "beta beta" and fail a comparison with "beta". An empty
// list gives an empty string, which equals the QString() used in the data rows.
QString tst_PolicyFile::names(const QList<QAction *> &actions) const
{
    QStringList list;
    for (QAction *action : actions)
        list.append(action->objectName());
    list.sort();
    return list.join(QLatin1Char(' '));
}

QString tst_PolicyFile::names(const QList<QToolBar *> &toolBars) const
{
    QStringList list;
    for (QToolBar *toolBar : toolBars)
        list.append(toolBar->objectName());
    list.sort();
    return list.join(QLatin1Char(' '));
}

void tst_PolicyFile::policyApplied_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("lockedToolBars");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("required");

    // The doubled backslash is one backslash in the file, which QSettings reads as a group
    // separator: "Policy\locked" under [Toolbars] becomes the key Toolbars/Policy/locked. An
    // unquoted comma splits a value into a list.
    QTest::newRow("every key") << QByteArray("[Toolbars]\nPolicy\\locked=true\n"
                                             "Policy\\lockedToolBars=editBar, fileBar\n"
                                             "Policy\\hiddenActions=beta\n"
                                             "Policy\\requiredActions=alpha, gamma\n")
                               << true << QStringLiteral("editBar fileBar")
                               << QStringLiteral("beta") << QStringLiteral("alpha gamma");
    QTest::newRow("lock only") << QByteArray("[Toolbars]\nPolicy\\locked=true\n") << true
                               << QString() << QString() << QString();
    // A key that is present but false has to leave the manager unlocked; its mere presence is not
    // a lock.
    QTest::newRow("locked false") << QByteArray("[Toolbars]\nPolicy\\locked=false\n") << false
                                  << QString() << QString() << QString();
    QTest::newRow("numbers") << QByteArray("[Toolbars]\nPolicy\\locked=1\n") << true << QString()
                             << QString() << QString();
    // names() keeps duplicates, so this row passes only if three entries of beta end up as one
    // hidden action.
    QTest::newRow("repeated names")
        << QByteArray("[Toolbars]\nPolicy\\hiddenActions=beta, beta, beta\n"
                      "Policy\\lockedToolBars=fileBar, fileBar\n")
        << false << QStringLiteral("fileBar") << QStringLiteral("beta") << QString();
    QTest::newRow("another group") << QByteArray("[Other]\nPolicy\\locked=true\n") << false
                                   << QString() << QString() << QString();
    // Without a comma QSettings returns a plain string rather than a list, so this covers the
    // other form a value can take. It also hides gamma on a toolbar that is itself locked, and the
    // lock is not expected to keep it there.
    QTest::newRow("single names") << QByteArray("[Toolbars]\nPolicy\\lockedToolBars=editBar\n"
                                                "Policy\\hiddenActions=gamma\n")
                                  << false << QStringLiteral("editBar") << QStringLiteral("gamma")
                                  << QString();
}

void tst_PolicyFile::policyApplied()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, locked);
    QFETCH(QString, lockedToolBars);
    QFETCH(QString, hidden);
    QFETCH(QString, required);

    writeFile(contents);
    manager->setAutoSaveSettings();
    QCOMPARE(manager->isCustomizationLocked(), locked);
    QCOMPARE(names(manager->lockedToolBars()), lockedToolBars);
    QCOMPARE(names(manager->hiddenActions()), hidden);
    QCOMPARE(names(manager->requiredActions()), required);
    const QList<QAction *> hiddenList = manager->hiddenActions();
    // Reporting an action as hidden is not enough; it also has to be gone from both toolbars. Rows
    // that hide nothing skip the loop.
    for (QAction *action : hiddenList) {
        QVERIFY(!fileBar->actions().contains(action));
        QVERIFY(!editBar->actions().contains(action));
    }
}

void tst_PolicyFile::applicationCannotLoosen()
{
    writeFile("[Toolbars]\nPolicy\\locked=true\nPolicy\\lockedToolBars=editBar\n"
              "Policy\\hiddenActions=beta\nPolicy\\requiredActions=alpha\n");
    manager->setAutoSaveSettings();

    // Each setter is given the value that would lift its part of the policy. The getters are
    // expected to report the policy's entries still, so an empty list from the application removes
    // nothing.
    manager->setCustomizationLocked(false);
    manager->setLockedToolBars({});
    manager->setHiddenActions({});
    manager->setRequiredActions({});
    QVERIFY(manager->isCustomizationLocked());
    QCOMPARE(names(manager->lockedToolBars()), QStringLiteral("editBar"));
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta"));
    QCOMPARE(names(manager->requiredActions()), QStringLiteral("alpha"));
    // Clearing the hidden list must not put the action back on its toolbar either.
    QVERIFY(!fileBar->actions().contains(beta));

    // The application may add more.
    manager->setLockedToolBars({ fileBar });
    // The list passed in lacks beta, yet beta stays hidden: the result is the policy's {beta}
    // joined with the application's {gamma}.
    manager->setHiddenActions({ gamma });
    QCOMPARE(names(manager->lockedToolBars()), QStringLiteral("editBar fileBar"));
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta gamma"));
}

void tst_PolicyFile::malformedPolicyWarnedOnce()
{
    // Two kinds of error are mixed. The first two keys have values of the wrong type, @Rect being
    // the QSettings notation for a rectangle; the last two are proper lists with one unknown name
    // each.
    writeFile("[Toolbars]\nPolicy\\locked=sometimes\n"
              "Policy\\lockedToolBars=@Rect(0 0 1 1)\n"
              "Policy\\hiddenActions=beta, nobody\n"
              "Policy\\requiredActions=gamma, nowhere\n");
    const QByteArray file = policyPath.toUtf8();
    const QByteArray opening = "QtToolBarManager::setAutoSaveSettings(): ";
    // The text has to match exactly, path included. Each call consumes one message, and the test
    // also fails if an announced message doesn't arrive.
    QTest::ignoreMessage(QtWarningMsg,
        (opening + "the policy key 'Toolbars/Policy/locked' in '" + file
            + "' is not true or false; it is ignored")
            .constData());
    QTest::ignoreMessage(QtWarningMsg,
        (opening + "the policy key 'Toolbars/Policy/lockedToolBars' in '" + file
            + "' is not a list of names; it is ignored")
            .constData());
    QTest::ignoreMessage(QtWarningMsg,
        (opening + "the policy names no action 'nobody' in 'Toolbars/Policy/hiddenActions' of '"
            + file + "'; it is ignored")
            .constData());
    QTest::ignoreMessage(QtWarningMsg,
        (opening + "the policy names no action 'nowhere' in 'Toolbars/Policy/requiredActions' of '"
            + file + "'; it is ignored")
            .constData());
    manager->setAutoSaveSettings();
    QVERIFY(!manager->isCustomizationLocked());
    QVERIFY(manager->lockedToolBars().isEmpty());
    // An unknown name drops only itself: "beta, nobody" still hides beta. A value of the wrong
    // type loses its whole key, as the two checks above show.
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta"));
    QCOMPARE(names(manager->requiredActions()), QStringLiteral("gamma"));

    // Read again, nothing is warned twice (an unexpected warning fails on Qt 6).
    manager->setAutoSaveSettings();
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta"));
}

void tst_PolicyFile::fileWinsOverSystemScope()
{
    {
        // Same organization and application names as the running test, so this lands in the system
        // settings the manager consults, inside the folder set up by init().
        QSettings system(QSettings::SystemScope, QCoreApplication::organizationName(),
            QCoreApplication::applicationName());
        system.setValue(QStringLiteral("Toolbars/Policy/hiddenActions"), QStringLiteral("gamma"));
        system.setValue(QStringLiteral("Toolbars/Policy/locked"), true);
        // Writes now rather than on destruction, so that the status check below can reveal a
        // failed write.
        system.sync();
        QCOMPARE(system.status(), QSettings::NoError);
    }
    writeFile("[Toolbars]\nPolicy\\hiddenActions=beta\n");
    manager->setAutoSaveSettings();
    // The file's list replaces the system one for the same key and is not merged with it: gamma
    // stays visible although the system scope hides it.
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta"));
    // a key the file lacks comes from the system scope
    QVERIFY(manager->isCustomizationLocked());
}

void tst_PolicyFile::noPolicyChangesNothing()
{
    manager->setAutoSaveSettings();
    QVERIFY(!manager->isCustomizationLocked());
    QVERIFY(manager->lockedToolBars().isEmpty());
    QVERIFY(manager->hiddenActions().isEmpty());
    QVERIFY(manager->requiredActions().isEmpty());
    // Compares the lists themselves, so the order of the actions counts too. The extra parentheses
    // keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(fileBar->actions(), (QList<QAction *> { alpha, beta }));
    // The counterpart of applicationCannotLoosen(): with no policy the application can lift a lock
    // it set itself.
    manager->setCustomizationLocked(true);
    manager->setCustomizationLocked(false);
    QVERIFY(!manager->isCustomizationLocked());
}

// What the user can reach (their own settings, a saved state, the dialog, the configure action)
// does not get past the policy.
void tst_PolicyFile::userCannotUndo()
{
    // The user's own toolbars from a run before the policy: File [Beta], Edit empty.
    QByteArray userState;
    {
        QMainWindow earlier;
        // Declared after the window, so it is destroyed first, while the toolbars it manages still
        // exist.
        QtToolBarManager before;
        before.setMainWindow(&earlier);
        QAction *earlierBeta = new QAction(QStringLiteral("Beta"), &earlier);
        earlierBeta->setObjectName(QStringLiteral("beta"));
        before.addAction(earlierBeta, QStringLiteral("Actions"));
        // Registered but placed on no toolbar, so the saved state knows alpha and gamma while
        // leaving them out of File and Edit.
        for (const char *name : { "alpha", "gamma" }) {
            QAction *action = new QAction(QLatin1String(name), &earlier);
            action->setObjectName(QLatin1String(name));
            before.addAction(action, QStringLiteral("Actions"));
        }
        QToolBar *earlierFile = new QToolBar(QStringLiteral("File"), &earlier);
        // The object names match those of the fixture's toolbars, which lets a state saved here be
        // applied to the other window.
        earlierFile->setObjectName(QStringLiteral("fileBar"));
        earlierFile->addAction(earlierBeta);
        QToolBar *earlierEdit = new QToolBar(QStringLiteral("Edit"), &earlier);
        earlierEdit->setObjectName(QStringLiteral("editBar"));
        before.addToolBar(earlierFile, QStringLiteral("Main"));
        before.addToolBar(earlierEdit, QStringLiteral("Main"));
        userState = before.saveState();
    }
    {
        // Uses the names from initTestCase() and the user scope. The block ends before the manager
        // reads anything, because the destructor writes out pending changes.
        QSettings user;
        user.setValue(QStringLiteral("Toolbars/toolBars"), userState);
        // keys named like the policy's in the user's own settings are not the policy
        user.setValue(QStringLiteral("Toolbars/Policy/lockedToolBars"), QStringLiteral("fileBar"));
    }
    writeFile("[Toolbars]\nPolicy\\lockedToolBars=editBar\nPolicy\\requiredActions=alpha\n");

    manager->setAutoSaveSettings();
    QCOMPARE(names(manager->lockedToolBars()), QStringLiteral("editBar"));
    // Edit kept its contents, Alpha came back to its place on File.
    QCOMPARE(fileBar->actions(), (QList<QAction *> { alpha, beta }));
    // The saved state has Edit empty, so gamma is still here only because the lock made the
    // manager skip that toolbar.
    QCOMPARE(editBar->actions(), (QList<QAction *> { gamma }));
    const QtToolBarManager::RestoreReport report = manager->lastRestoreReport();
    // The report tells the two corrections apart: a required action put back is listed by action,
    // a locked toolbar left alone by toolbar.
    QCOMPARE(report.restoredActions, QStringList(QStringLiteral("alpha")));
    QCOMPARE(report.skippedToolBars, QStringList(QStringLiteral("editBar")));

    // A state the user brings in later meets the same rules.
    QVERIFY(manager->restoreState(userState));
    QCOMPARE(fileBar->actions(), (QList<QAction *> { alpha, beta }));
    QCOMPARE(editBar->actions(), (QList<QAction *> { gamma }));

    // In the dialog, the locked toolbar's commands are refused with the reason.
    {
        Outfitter dialog;
        dialog.setToolBarManager(manager);
        dialog.show();
        auto *toolBarList = dialog.findChild<QListWidget *>(QStringLiteral("toolBarList"));
        auto *contents = dialog.findChild<QListWidget *>(QStringLiteral("currentToolBarList"));
        QVERIFY(toolBarList && contents);
        // The list shows toolbar titles, so the search is for "Edit" and not for the object name
        // editBar.
        const QList<QListWidgetItem *> items
            = toolBarList->findItems(QStringLiteral("Edit"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        toolBarList->setCurrentItem(items.first());
        // Selects gamma, so that the buttons can't be disabled merely for want of a selection. The
        // tooltip check below confirms that the lock is the reason.
        contents->setCurrentRow(0);
        for (const char *name : { "leftButton", "downButton", "removeButton" }) {
            auto *button = dialog.findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(button && !button->isEnabled(), name);
            QCOMPARE(button->toolTip(), QStringLiteral("This toolbar is locked."));
        }
    }

    // Locked by the policy, the configure action stays off whatever the application says.
    writeFile("[Toolbars]\nPolicy\\locked=true\n");
    manager->setAutoSaveSettings();
    QAction *configure = Outfitter::createConfigureAction(manager, window);
    QVERIFY(!configure->isEnabled());
    // The action is checked again after this call, since an unlock by the application could
    // otherwise switch it back on.
    manager->setCustomizationLocked(false);
    QVERIFY(manager->isCustomizationLocked());
    QVERIFY(!configure->isEnabled());
}

// Lists far longer than any toolbar: valid names repeated, and stale names, of which only the first
// few are named in the warnings.
void tst_PolicyFile::hugeLists()
{
    constexpr int count = 100000;
    QByteArray unknown;
    QByteArray repeated;
    for (int i = 0; i < count; ++i) {
        unknown += "stale" + QByteArray::number(i) + ", ";
        // Odd i adds alpha and even i adds gamma, so each name occurs 50000 times.
        repeated += i % 2 ? "alpha, " : "gamma, ";
    }
    // Removes the last ", ", which would otherwise leave an empty entry at the end of the list.
    unknown.chop(2);
    repeated.chop(2);
    // The one valid hidden name comes after 100000 stale ones, so the test passes only if the list
    // is read to its end.
    writeFile("[Toolbars]\nPolicy\\hiddenActions=" + unknown
        + ", beta\nPolicy\\requiredActions=" + repeated + "\n");
    const QByteArray opening = "QtToolBarManager::setAutoSaveSettings(): ";
    const QByteArray file = policyPath.toUtf8();
    // The first ten unknown names, stale0 to stale9, get a warning each.
    for (int i = 0; i < 10; ++i) {
        QTest::ignoreMessage(QtWarningMsg,
            (opening + "the policy names no action 'stale" + QByteArray::number(i)
                + "' in 'Toolbars/Policy/hiddenActions' of '" + file + "'; it is ignored")
                .constData());
    }
    // The rest share a single warning: 100000 - 10 = 99990 entries. The valid beta is not among
    // them.
    QTest::ignoreMessage(QtWarningMsg,
        (opening + "the policy names " + QByteArray::number(count - 10)
            + " more unknown entries in 'Toolbars/Policy/hiddenActions' of '" + file
            + "'; they are ignored")
            .constData());
    manager->setAutoSaveSettings();
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta"));
    // The 100000 repeated entries have to collapse into two distinct actions.
    QCOMPARE(manager->requiredActions().size(), 2);
    QCOMPARE(names(manager->requiredActions()), QStringLiteral("alpha gamma"));
}

// A file named in the environment that is missing is said once; the system settings still apply.
void tst_PolicyFile::unreadableFileWarned()
{
    {
        QSettings system(QSettings::SystemScope, QCoreApplication::organizationName(),
            QCoreApplication::applicationName());
        system.setValue(QStringLiteral("Toolbars/Policy/hiddenActions"), QStringLiteral("gamma"));
    }
    // Only a path in the temporary folder; nothing creates the file.
    const QString missing = folder->filePath(QStringLiteral("nowhere.ini"));
    qputenv("OUTFITTER_POLICY_FILE", QFile::encodeName(missing));
    QTest::ignoreMessage(QtWarningMsg,
        qPrintable(QStringLiteral("QtToolBarManager::setAutoSaveSettings(): the policy file '%1' "
                                  "named by OUTFITTER_POLICY_FILE cannot be read; only the "
                                  "system settings apply")
                       .arg(missing)));
    manager->setAutoSaveSettings();
    // The missing file doesn't switch the policy off: gamma is hidden by the system-scope value
    // written above.
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("gamma"));
    manager->setAutoSaveSettings(); // once
    QVERIFY(!QFile::exists(missing)); // and nothing is made there
}

// A key of the wrong type in the file does not hide what the system settings set.
void tst_PolicyFile::brokenKeyLiftsNothing()
{
    {
        QSettings system(QSettings::SystemScope, QCoreApplication::organizationName(),
            QCoreApplication::applicationName());
        // Both keys are valid here and broken in the file below, so whatever is in force at the
        // end can only come from the system scope.
        system.setValue(QStringLiteral("Toolbars/Policy/locked"), true);
        system.setValue(
            QStringLiteral("Toolbars/Policy/lockedToolBars"), QStringLiteral("fileBar"));
    }
    writeFile("[Toolbars]\nPolicy\\locked=sometimes\nPolicy\\lockedToolBars=@Rect(0 0 1 1)\n");
    const QByteArray opening = "QtToolBarManager::setAutoSaveSettings(): the policy key ";
    const QByteArray file = policyPath.toUtf8();
    QTest::ignoreMessage(QtWarningMsg,
        (opening + "'Toolbars/Policy/locked' in '" + file + "' is not true or false; it is ignored")
            .constData());
    QTest::ignoreMessage(QtWarningMsg,
        (opening + "'Toolbars/Policy/lockedToolBars' in '" + file
            + "' is not a list of names; it is ignored")
            .constData());
    manager->setAutoSaveSettings();
    // A broken key in the file is treated like an absent one, key by key, so the system values for
    // the lock and for fileBar apply. A valid key in the file would have replaced them, as
    // fileWinsOverSystemScope() shows.
    QVERIFY(manager->isCustomizationLocked());
    QCOMPARE(names(manager->lockedToolBars()), QStringLiteral("fileBar"));
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_PolicyFile)
#include "tst_policyfile.moc"
