// Customization turned off by the application: the configure actions, the toolbars' context
// menu, a dialog shown read-only, and the saved user states that are no longer restored.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "testsupport.h"
#include "toolbarcontextmenu_p.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>

#include <memory>

// Switches a manager's customization lock on and off around real user actions and compares what
// can be seen before, during and after. The fixture base supplies the window, toolbars, manager
// and dialog, which are built anew for each test, as is a temporary settings folder, so saved
// states cannot pass from one test to the next. Most checks reduce a toolbar to a short text and
// compare it with the defaults or with the one-action layout a test has set. Where the lock
// refuses something, the test usually unlocks and repeats the step, showing that the data was kept
// and not lost.
class tst_CustomizationLock : public QObject, public EditingFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void offByDefault();
    void configureActionsDisabled();
    void contextMenuWithoutCustomizing();
    void dialogReadOnly();
    void autoSaveKeepsUserStateUnused();
    void loadLayoutRefused();
    void resetToDefaultsStillWorks();

private:
    // Reads the layout from the manager, not from the toolbar widget.
    QString layoutOf(QToolBar *toolBar) const;
    // Holds the settings of one test; the folder on disk is removed when this is reset.
    std::unique_ptr<QTemporaryDir> settingsFolder;
};

void tst_CustomizationLock::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A default-constructed QSettings finds its place through these two names, so the tests and
    // the manager meet in the same settings.
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_customizationlock"));
}

void tst_CustomizationLock::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    settingsFolder.reset(new QTemporaryDir);
    QVERIFY(settingsFolder->isValid());
    // Both formats are redirected before the fixture is made, since setPath() does not reach
    // QSettings objects that exist already.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder->path());
    makeEditingWindow([](QObject *parent) -> QAction * { return new QWidgetAction(parent); });
    makeDialog();
    // With all options on, the read-only test also covers the widgets that the options add.
    dialog->setOptions(Outfitter::AllOptions);
    dropOffscreenNotes({ QStringLiteral("raise()"), QStringLiteral("grabbing the keyboard") });
}

void tst_CustomizationLock::cleanup()
{
    // The window and the manager go while their settings folder still exists; the folder is
    // removed last.
    destroy();
    keepOffscreenNotes();
    settingsFolder.reset();
}

QString tst_CustomizationLock::layoutOf(QToolBar *toolBar) const
{
    QStringList texts;
    // A toolbar the manager does not know gives an empty list, and so an empty text.
    const QList<QAction *> actions = fullManager()->toolBarsActions().value(toolBar);
    // A null entry stands for a separator. "&Open", null, "Save" becomes "Open,|,Save". text()
    // returns a copy, so removing the ampersand leaves the action as it was.
    for (QAction *action : actions)
        texts << (action ? action->text().remove(QLatin1Char('&')) : QStringLiteral("|"));
    return texts.join(QLatin1Char(','));
}

void tst_CustomizationLock::offByDefault()
{
    QVERIFY(!manager->isCustomizationLocked());
    manager->setCustomizationLocked(true);
    QVERIFY(manager->isCustomizationLocked());
    manager->setCustomizationLocked(false);
    QVERIFY(!manager->isCustomizationLocked());
}

// The manager's own and every one made for it; each gets its state and tool tip back.
void tst_CustomizationLock::configureActionsDisabled()
{
    // On the stack and without a parent, so it must be taken from the manager again before the
    // function ends.
    QAction own(QStringLiteral("Own"));
    own.setToolTip(QStringLiteral("Opens the dialog"));
    manager->setConfigureAction(&own);
    // Not the manager's own action, as that place is taken, yet the lock has to reach it too.
    QAction *made = Outfitter::createConfigureAction(manager, mainWindow);
    QAction *disabledBefore = Outfitter::createConfigureAction(manager, mainWindow);
    // Tells restoring apart from plain enabling: this one must still be disabled after the unlock.
    disabledBefore->setEnabled(false);
    const QString madeTip = made->toolTip();

    manager->setCustomizationLocked(true);
    const QString reason = QStringLiteral("Customizing the toolbars has been turned off.");
    for (QAction *action : { &own, made, disabledBefore }) {
        QVERIFY(!action->isEnabled());
        QCOMPARE(action->toolTip(), reason);
    }
    // Made while locked, it is held at once.
    QAction *later = Outfitter::createConfigureAction(manager, mainWindow);
    QVERIFY(!later->isEnabled());
    // Locking twice must not record the locked state as the original one. If it did, the unlock
    // below would bring back disabled actions with the lock's tool tip.
    manager->setCustomizationLocked(true);

    manager->setCustomizationLocked(false);
    QVERIFY(own.isEnabled());
    QCOMPARE(own.toolTip(), QStringLiteral("Opens the dialog"));
    QVERIFY(made->isEnabled());
    QCOMPARE(made->toolTip(), madeTip);
    QVERIFY(!disabledBefore->isEnabled());
    QVERIFY(later->isEnabled());
    // Detaches the local action while it is still alive.
    manager->setConfigureAction(nullptr);
}

void tst_CustomizationLock::contextMenuWithoutCustomizing()
{
    manager->setContextMenuEnabled(true);
    manager->setToolBarEditingEnabled(true);
    QAction *configure = Outfitter::createConfigureAction(manager, mainWindow);
    ToolBarContextMenu *menus = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    // Builds a fresh menu on each call, so each answer reflects the lock at that moment. The names
    // are put together in the order of the tests below, not in the order of the menu.
    const auto entries = [&] {
        const std::unique_ptr<QMenu> menu(menus->createMenu(fileBar, QPoint(1, 1)));
        QStringList found;
        if (menu->findChild<QMenu *>(QStringLiteral("textPositionMenu")))
            found << QStringLiteral("text");
        if (menu->findChild<QMenu *>(QStringLiteral("iconSizeMenu")))
            found << QStringLiteral("size");
        if (menu->findChild<QAction *>(QStringLiteral("lockToolBarPositionsAction")))
            found << QStringLiteral("lock");
        // The configure action belongs to the window and is not a child of the menu, so it is
        // sought among the menu's actions and not with findChild().
        if (menu->actions().contains(configure))
            found << QStringLiteral("configure");
        return found.join(QLatin1Char(','));
    };
    QCOMPARE(entries(), QStringLiteral("text,size,lock,configure"));
    manager->setCustomizationLocked(true);
    QCOMPARE(entries(), QString());
    manager->setCustomizationLocked(false);
    QCOMPARE(entries(), QStringLiteral("text,size,lock,configure"));
}

// Only Cancel is left; Apply writes nothing; shown again after the unlock, it edits again.
void tst_CustomizationLock::dialogReadOnly()
{
    // Locked before the show, so the dialog comes up read-only and does not change under the user.
    manager->setCustomizationLocked(true);
    QVERIFY(showDialog());
    // Direct children are enough: a widget inside a disabled one is disabled with it.
    const QList<QWidget *> widgets
        = dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QStringList enabled;
    for (QWidget *widget : widgets) {
        // Child windows are left out, as they are not part of the dialog's surface.
        if (!widget->isWindow() && widget->isEnabled())
            enabled << widget->objectName();
    }
    QCOMPARE(enabled, QStringList() << QStringLiteral("cancelButton"));
    QVERIFY(!actionTree()->isEnabled());
    QVERIFY(!currentToolBarList()->isEnabled());
    QVERIFY(!newButton()->isEnabled());

    // Even when reached behind the disabled buttons, nothing reaches the manager.
    const QString before = layoutOf(fileBar);
    // Calls the steps behind the buttons directly, since a click on a disabled button does nothing
    // and would prove little.
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    d->takeFromCurrent(0);
    d->applyClicked();
    QCOMPARE(layoutOf(fileBar), before);

    cancelButton()->click();
    QVERIFY(!dialog->isVisible());

    // Unlocked while the dialog is hidden; the next show must pick that up.
    manager->setCustomizationLocked(false);
    QVERIFY(showDialog());
    QVERIFY(actionTree()->isEnabled());
    QVERIFY(newButton()->isEnabled());
    QVERIFY(okButton()->isEnabled());
    dialog->hide();
}

// The user's toolbars stay in the settings, unused and not overwritten, for when the lock goes.
void tst_CustomizationLock::autoSaveKeepsUserStateUnused()
{
    const QString defaults = layoutOf(fileBar);
    fullManager()->setToolBar(fileBar, { alpha });
    const QByteArray userState = manager->saveState();
    // Written straight to the settings, as if an earlier session had saved it. The key must be the
    // one the manager uses when setAutoSaveSettings() is called without arguments.
    QSettings().setValue(QStringLiteral("Toolbars/toolBars"), userState);
    // Back to the defaults, so that a restored "Alpha" could be told from a layout that never
    // changed.
    manager->resetToDefaults();

    manager->setCustomizationLocked(true);
    manager->setAutoSaveSettings();
    QCOMPARE(layoutOf(fileBar), defaults);
    // An explicit save is tried as well. The toolbar shows the defaults now, so a write would
    // replace the user's bytes with a different state.
    manager->saveSettings();
    QCOMPARE(QSettings().value(QStringLiteral("Toolbars/toolBars")).toByteArray(), userState);

    manager->setCustomizationLocked(false);
    // The call made under the lock restored nothing, so it is repeated; now it reads the kept
    // state and the toolbar holds Alpha alone.
    manager->setAutoSaveSettings();
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha"));
}

void tst_CustomizationLock::loadLayoutRefused()
{
    manager->setAutoSaveSettings();
    fullManager()->setToolBar(fileBar, { alpha });
    QVERIFY(manager->saveLayout(QStringLiteral("Mine")));
    // Without this the toolbar would already show the saved layout, and a refused load would look
    // like a successful one.
    manager->resetToDefaults();
    const QString defaults = layoutOf(fileBar);
    manager->setCustomizationLocked(true);
    // Refusal shows in the return value and in the untouched toolbar. The saved layout itself
    // stays, as the load after the unlock proves.
    QVERIFY(!manager->loadLayout(QStringLiteral("Mine")));
    QCOMPARE(layoutOf(fileBar), defaults);
    manager->setCustomizationLocked(false);
    QVERIFY(manager->loadLayout(QStringLiteral("Mine")));
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha"));
}

void tst_CustomizationLock::resetToDefaultsStillWorks()
{
    const QString defaults = layoutOf(fileBar);
    fullManager()->setToolBar(fileBar, { alpha });
    // The edit comes before the lock, so there is something to reset while it is on: the lock
    // stops user customizing, not the application's return to the defaults.
    manager->setCustomizationLocked(true);
    manager->resetToDefaults();
    QCOMPARE(layoutOf(fileBar), defaults);
}

QTEST_MAIN(tst_CustomizationLock)
#include "tst_customizationlock.moc"
