// The administrator's policy that setAutoSaveSettings() reads: a file named in the environment and
// the system-scope settings, applied before the user's state, and not loosened by the application.

#include "outfitter.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

class tst_PolicyFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void policyApplied_data();
    void policyApplied();
    void applicationCannotLoosen();
    void malformedPolicyWarnedOnce();
    void fileWinsOverSystemScope();
    void noPolicyChangesNothing();

private:
    void writeFile(const QByteArray &contents);
    QString names(const QList<QAction *> &actions) const;
    QString names(const QList<QToolBar *> &toolBars) const;

    std::unique_ptr<QTemporaryDir> folder;
    QString policyPath;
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
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_policyfile"));
}

// File [alpha, beta] and Edit [gamma] under a manager, with settings in a fresh folder.
void tst_PolicyFile::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    folder.reset(new QTemporaryDir);
    QVERIFY(folder->isValid());
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, folder->filePath(QStringLiteral("user")));
        QSettings::setPath(
            format, QSettings::SystemScope, folder->filePath(QStringLiteral("system")));
    }
    policyPath = folder->filePath(QStringLiteral("policy.ini"));
    qunsetenv("OUTFITTER_POLICY_FILE");

    window = new QMainWindow;
    manager = new QtToolBarManager(window);
    manager->setMainWindow(window);
    alpha = new QAction(QStringLiteral("Alpha"), window);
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
    delete window;
    window = nullptr;
    manager = nullptr;
    qunsetenv("OUTFITTER_POLICY_FILE");
    folder.reset();
}

void tst_PolicyFile::writeFile(const QByteArray &contents)
{
    QFile file(policyPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    qputenv("OUTFITTER_POLICY_FILE", QFile::encodeName(policyPath));
}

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

    QTest::newRow("every key") << QByteArray("[Toolbars]\nPolicy\\locked=true\n"
                                             "Policy\\lockedToolBars=editBar, fileBar\n"
                                             "Policy\\hiddenActions=beta\n"
                                             "Policy\\requiredActions=alpha, gamma\n")
                               << true << QStringLiteral("editBar fileBar")
                               << QStringLiteral("beta") << QStringLiteral("alpha gamma");
    QTest::newRow("lock only") << QByteArray("[Toolbars]\nPolicy\\locked=true\n") << true
                               << QString() << QString() << QString();
    QTest::newRow("locked false") << QByteArray("[Toolbars]\nPolicy\\locked=false\n") << false
                                  << QString() << QString() << QString();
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

    manager->setCustomizationLocked(false);
    manager->setLockedToolBars({});
    manager->setHiddenActions({});
    manager->setRequiredActions({});
    QVERIFY(manager->isCustomizationLocked());
    QCOMPARE(names(manager->lockedToolBars()), QStringLiteral("editBar"));
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta"));
    QCOMPARE(names(manager->requiredActions()), QStringLiteral("alpha"));
    QVERIFY(!fileBar->actions().contains(beta));

    // The application may add more.
    manager->setLockedToolBars({ fileBar });
    manager->setHiddenActions({ gamma });
    QCOMPARE(names(manager->lockedToolBars()), QStringLiteral("editBar fileBar"));
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta gamma"));
}

void tst_PolicyFile::malformedPolicyWarnedOnce()
{
    writeFile("[Toolbars]\nPolicy\\locked=sometimes\n"
              "Policy\\lockedToolBars=@Rect(0 0 1 1)\n"
              "Policy\\hiddenActions=beta, nobody\n"
              "Policy\\requiredActions=gamma, nowhere\n");
    const QByteArray file = policyPath.toUtf8();
    const QByteArray opening = "QtToolBarManager::setAutoSaveSettings(): ";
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
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta"));
    QCOMPARE(names(manager->requiredActions()), QStringLiteral("gamma"));

    // Read again, nothing is warned twice (an unexpected warning fails on Qt 6).
    manager->setAutoSaveSettings();
    QCOMPARE(names(manager->hiddenActions()), QStringLiteral("beta"));
}

void tst_PolicyFile::fileWinsOverSystemScope()
{
    {
        QSettings system(QSettings::SystemScope, QCoreApplication::organizationName(),
            QCoreApplication::applicationName());
        system.setValue(QStringLiteral("Toolbars/Policy/hiddenActions"), QStringLiteral("gamma"));
        system.setValue(QStringLiteral("Toolbars/Policy/locked"), true);
        system.sync();
        QCOMPARE(system.status(), QSettings::NoError);
    }
    writeFile("[Toolbars]\nPolicy\\hiddenActions=beta\n");
    manager->setAutoSaveSettings();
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
    QCOMPARE(fileBar->actions(), (QList<QAction *> { alpha, beta }));
    manager->setCustomizationLocked(true);
    manager->setCustomizationLocked(false);
    QVERIFY(!manager->isCustomizationLocked());
}

QTEST_MAIN(tst_PolicyFile)
#include "tst_policyfile.moc"
