// The rules an application sets on its toolbars, as a user meets them in the dialog and as
// restores meet them: required actions stay on a toolbar, locked toolbars keep their contents,
// hidden actions stand on none.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "outfittertoolbarmenu_p.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>

// Checks three rules, required actions, locked toolbars and hidden actions, against direct calls
// on the manager, saved states and the dialog. A test arranges toolbars through fullManager(),
// sets a rule on manager, then restores, resets or edits in the dialog and compares the outcome.
// The dialog edits a working copy that reaches the toolbars only at Apply, so the two layoutOf()
// overloads read the two sides separately, both as text such as "Alpha,|,Beta". Where a button or
// menu entry is disabled, tests often also call the slot or trigger the entry, so that the refusal
// doesn't rest on the disabled control alone.
class tst_Policies : public QObject, public EditingFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every test function and around every row of a
    // _data() function, so a rule or layout set in one row can't reach the next.
    void init();
    void cleanup();

    void requiredActionsKeepRegisteredOnes();
    void requiredActionPutBackAtOnce_data();
    void requiredActionPutBackAtOnce();
    void restorePutsRequiredBack_data();
    void restorePutsRequiredBack();
    void refusedRestoreKeepsReport();
    void resetToDefaultsKeepsRequired();
    void leftRefusedForLastOccurrence();
    void keyRefusedForLastOccurrence();
    void removeRefusedForLastOccurrence();
    void applyKeepsRequired();
    void restoreAllKeepsRequired();
    void resetToolBarKeepsRules();

    void lockedToolBarsKeepManagedOnes();
    void restoreSkipsLocked_data();
    void restoreSkipsLocked();
    void restoreKeepsLockedSpacers();
    void resetKeepsLocked();
    void dialogRefusesLocked();
    void lockedCustomToolBarNotRemoved();

    void hiddenActionsTakenOffAtOnce();
    void restoreDropsHidden_data();
    void restoreDropsHidden();
    void resetKeepsHidden();
    void dialogDoesNotOfferHidden();
    void hiddenRequiredActionComesBack();

private:
    // The toolbar overload reads what the manager holds, the title overload what the dialog's
    // working copy holds. Before Apply the two may differ, so the choice of overload decides what
    // a check proves.
    QString layoutOf(QToolBar *toolBar) const;
    QString layoutOf(const QString &title) const;
};

// File [Alpha, separator, Beta] and Edit [Gamma, Widget] as default toolbars, Delta on none; a
// dialog with every option, not shown yet.
void tst_Policies::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // The pattern matches any text, so one warning is enough to fail a test. Qt Test forgets the
    // pattern after each test function, which is why it is set here and not once for the whole
    // class.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    // The fixture takes a factory for the action behind "Widget"; here it is a plain
    // QWidgetAction, owned by the parent passed in.
    makeEditingWindow([](QObject *parent) -> QAction * { return new QWidgetAction(parent); });
    makeDialog();
    dialog->setOptions(Outfitter::AllOptions);
    // Paired with keepOffscreenNotes() in cleanup(); a change to one needs the other kept in step.
    dropOffscreenNotes({ QStringLiteral("raise()"), QStringLiteral("grabbing the keyboard") });
}

void tst_Policies::cleanup()
{
    // cleanup() also runs after a failed QVERIFY has returned early from a test, so teardown
    // belongs here and not at the end of the tests. The objects go first, while the setting made
    // by dropOffscreenNotes() still holds.
    destroy();
    keepOffscreenNotes();
}

// "Alpha,|,Beta": the toolbar's list as the manager keeps it.
QString tst_Policies::layoutOf(QToolBar *toolBar) const
{
    // A toolbar the manager doesn't know gives an empty list and so an empty string, the same as a
    // managed toolbar without actions. Tests that ask whether a toolbar is still managed therefore
    // use toolBarsActions().contains().
    QStringList texts;
    const QList<QAction *> actions = fullManager()->toolBarsActions().value(toolBar);
    // A null entry is a separator and becomes "|". The mnemonic mark is removed from a copy of the
    // text, so the action itself keeps it.
    for (QAction *action : actions)
        texts << (action ? action->text().remove(QLatin1Char('&')) : QStringLiteral("|"));
    return texts.join(QLatin1Char(','));
}

// The dialog's list of the toolbar with the title, "Alpha,|,Beta".
QString tst_Policies::layoutOf(const QString &title) const
{
    // The dialog lists the contents of the current toolbar only, so the wanted one is made
    // current, read, and the former one made current again. The row chosen in the contents list
    // isn't saved here; a test that needs one chooses it again.
    QListWidgetItem *before = toolBarList()->currentItem();
    toolBarList()->setCurrentItem(toolBarItem(title));
    QStringList texts;
    for (int row = 0; row < currentToolBarList()->count(); ++row) {
        // Rows are looked up by item, not by their text. A separator has no action and reads as
        // "|", and so would a row the map doesn't know.
        QAction *action = OutfitterPrivate::get(dialog)->currentListItemToAction.value(
            currentToolBarList()->item(row), nullptr);
        texts << (action ? action->text().remove(QLatin1Char('&')) : QStringLiteral("|"));
    }
    toolBarList()->setCurrentItem(before);
    return texts.join(QLatin1Char(','));
}

void tst_Policies::requiredActionsKeepRegisteredOnes()
{
    QAction stranger(QStringLiteral("Stranger"));
    // Null, an action never registered and the second Beta are dropped, and the rest keep the
    // order given: beta, null, stranger, gamma, beta becomes beta, gamma.
    manager->setRequiredActions({ beta, nullptr, &stranger, gamma, beta });
    QCOMPARE(manager->requiredActions(), (QList<QAction *>() << beta << gamma));
    manager->removeAction(beta);
    QCOMPARE(manager->requiredActions(), QList<QAction *>() << gamma);
    // A deleted action must leave the list by itself, or requiredActions() would hand out a
    // dangling pointer. The fixture's pointer is cleared for the same reason.
    delete gamma;
    gamma = nullptr;
    QVERIFY(manager->requiredActions().isEmpty());
    manager->setRequiredActions({});
    QVERIFY(manager->requiredActions().isEmpty());
}

void tst_Policies::requiredActionPutBackAtOnce_data()
{
    // fileBefore is put on File while no rule is set and lacks Beta; fileAfter is File right after
    // Beta becomes required. File's default list is Alpha, separator, Beta.
    QTest::addColumn<QString>("fileBefore");
    QTest::addColumn<QString>("fileAfter");
    // Beta returns behind what is left of the entries that precede it by default. Here both are
    // left, so it follows the separator.
    QTest::newRow("last of its default list") << "Alpha,|"
                                              << "Alpha,|,Beta";
    QTest::newRow("the action before it gone too") << "|"
                                                   << "|,Beta";
    // With the separator gone the place is found from Alpha instead, and no separator is added
    // along with Beta.
    QTest::newRow("the separator before it gone") << "Alpha"
                                                  << "Alpha,Beta";
    // Tells the default place from the end of the list: Gamma isn't among File's defaults and ends
    // up behind Beta.
    QTest::newRow("other actions behind its place") << "Alpha,|,Gamma"
                                                    << "Alpha,|,Beta,Gamma";
    // Nothing is left to stand behind, so Beta becomes the only entry.
    QTest::newRow("an empty toolbar") << ""
                                      << "Beta";
}

void tst_Policies::requiredActionPutBackAtOnce()
{
    QFETCH(QString, fileBefore);
    QFETCH(QString, fileAfter);
    QList<QAction *> list;
    // Skipping empty parts matters for the row with the empty toolbar: otherwise "" would split
    // into one empty name, and the mapping below would turn that into Gamma.
    const QStringList names = fileBefore.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        list << (name == QLatin1String("|") ? nullptr
                                            : (name == QLatin1String("Alpha") ? alpha : gamma));
    }
    // The layout is set before the rule, because the rule would put Beta back at once and the
    // check of fileBefore would fail.
    fullManager()->setToolBar(fileBar, list);
    QCOMPARE(layoutOf(fileBar), fileBefore);
    manager->setRequiredActions({ beta });
    QCOMPARE(layoutOf(fileBar), fileAfter);
    // Checks the toolbar widget as well as the manager's list. Separators count as actions there,
    // so "Alpha,|,Beta" has to give 3.
    QCOMPARE(fileBar->actions().size(), fileAfter.split(QLatin1Char(',')).size());
    // Delta stands on no default list: it goes to the end of the first default toolbar registered.
    QToolBar *first = fileBar;
    // Counted after Beta is back, so that only Delta can account for the difference: from 3 to 4
    // entries in the first row.
    const int before = static_cast<int>(fullManager()->toolBarsActions().value(first).size());
    manager->setRequiredActions({ beta, delta });
    QCOMPARE(fullManager()->toolBarsActions().value(first).size(), before + 1);
    QCOMPARE(fullManager()->toolBarsActions().value(first).constLast(), delta);
}

void tst_Policies::restorePutsRequiredBack_data()
{
    QTest::addColumn<bool>("layout");
    QTest::newRow("restoreState") << false;
    QTest::newRow("importLayout") << true;
}

void tst_Policies::restorePutsRequiredBack()
{
    QFETCH(bool, layout);
    // The saved state has neither Beta nor Gamma. The toolbars are then reset before the rule is
    // set, so both actions are in place at that moment and only the restore can take them off.
    fullManager()->setToolBar(fileBar, { alpha });
    fullManager()->setToolBar(editBar, { widgetAction });
    const QByteArray saved = layout ? manager->exportLayout() : manager->saveState();
    fullManager()->resetAllToolBars();
    manager->setRequiredActions({ beta, gamma });
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|,Beta"));

    QVERIFY(layout ? manager->importLayout(saved) : manager->restoreState(saved));
    // The saved File holds Alpha alone, so Beta comes back behind it without the default
    // separator. On Edit, Gamma precedes Widget by default and is put in front of it.
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,Beta"));
    QCOMPARE(layoutOf(editBar), QStringLiteral("Gamma,Widget"));
    const QtToolBarManager::RestoreReport report = manager->lastRestoreReport();
    // The report names actions by object name, not by the text shown to the user. Actions put back
    // are enough to make it non-empty, though none is missing.
    QCOMPARE(
        report.restoredActions, QStringList({ QStringLiteral("beta"), QStringLiteral("gamma") }));
    QVERIFY(!report.isEmpty());
    QVERIFY(report.missingActions.isEmpty());

    // A state that has them reports nothing.
    QVERIFY(manager->restoreState(manager->saveState()));
    // A successful restore replaces the report, so the names from the restore above are gone.
    QVERIFY(manager->lastRestoreReport().isEmpty());
}

void tst_Policies::refusedRestoreKeepsReport()
{
    fullManager()->setToolBar(fileBar, { alpha });
    const QByteArray saved = manager->saveState();
    fullManager()->resetAllToolBars();
    manager->setRequiredActions({ beta });
    QVERIFY(manager->restoreState(saved));
    QCOMPARE(manager->lastRestoreReport().restoredActions, QStringList(QStringLiteral("beta")));
    // The default section complete, the custom marker wrong: the defaults are set, the rules
    // kept, and the report stays the last one's.
    QByteArray broken = saved;
    // The last 0xfd byte in the state is taken as the marker. lastIndexOf() gives -1 when there is
    // none, and the check keeps that from being used as an index.
    const int customMarker = static_cast<int>(broken.lastIndexOf(char(0xfd)));
    QVERIFY(customMarker > 0);
    broken[customMarker] = char(0x01);
    QVERIFY(!manager->restoreState(broken));
    // The restore returned false, yet File has the saved Alpha and no separator, which shows that
    // the default section was applied. Beta behind it shows that the rule was enforced on this
    // path too.
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,Beta"));
    QCOMPARE(manager->lastRestoreReport().restoredActions, QStringList(QStringLiteral("beta")));
}

void tst_Policies::resetToDefaultsKeepsRequired()
{
    // Delta is on no default list, so a reset that only copied the defaults would lose it. The
    // same check before and after shows that the reset puts it back in the same place.
    manager->setRequiredActions({ delta });
    // on no default list: the first default toolbar registered takes it
    QToolBar *first = fileBar;
    QCOMPARE(fullManager()->toolBarsActions().value(first).constLast(), delta);
    manager->resetToDefaults();
    QCOMPARE(fullManager()->toolBarsActions().value(first).constLast(), delta);
}

void tst_Policies::leftRefusedForLastOccurrence()
{
    manager->setRequiredActions({ beta });
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("File"));
    // Kept to show later that the refusal's tool tip is replaced by the button's own one as soon
    // as an action that may go is chosen.
    const QString ownToolTip = leftButton()->toolTip();
    currentToolBarList()->setCurrentItem(listItem(QStringLiteral("Beta")));
    QVERIFY(!leftButton()->isEnabled());
    QCOMPARE(leftButton()->toolTip(), QStringLiteral("This action must stay on a toolbar."));
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    // A click on a disabled button does nothing, so the slot is called directly to show that it
    // refuses by itself.
    OutfitterPrivate::get(dialog)->leftClicked();
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,|,Beta"));

    // Another toolbar holding it too lets this one go.
    currentToolBarList()->setCurrentRow(0);
    // Row 0 is Alpha, which isn't required, so the rule doesn't stand in the way of Left.
    QVERIFY(leftButton()->isEnabled());
    QCOMPARE(leftButton()->toolTip(), ownToolTip);
    chooseToolBar(QStringLiteral("Edit"));
    actionTree()->setCurrentItem(treeItem(QStringLiteral("Beta")));
    // Beta now stands on File and Edit, so either toolbar may give it up. Once File has done so,
    // the one left on Edit is the last and is refused in turn.
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QVERIFY(leftButton()->isEnabled());
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentItem(listItem(QStringLiteral("Beta")));
    QVERIFY(leftButton()->isEnabled());
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,|"));
    chooseToolBar(QStringLiteral("Edit"));
    currentToolBarList()->setCurrentItem(listItem(QStringLiteral("Beta")));
    QVERIFY(!leftButton()->isEnabled());
    QCOMPARE(leftButton()->toolTip(), QStringLiteral("This action must stay on a toolbar."));
    // Undo and redo go back and forth between states that keep the rule.
    QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,|,Beta"));
}

void tst_Policies::keyRefusedForLastOccurrence()
{
    manager->setRequiredActions({ beta });
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentItem(listItem(QStringLiteral("Beta")));
    // Both keys that take an action off are tried on Beta. Delete on Alpha afterwards shows that
    // the key does work in this list and that only the rule held Beta back.
    QTest::keyClick(currentToolBarList(), Qt::Key_Delete);
    QTest::keyClick(currentToolBarList(), Qt::Key_Backspace);
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,|,Beta"));
    currentToolBarList()->setCurrentItem(listItem(QStringLiteral("Alpha")));
    QTest::keyClick(currentToolBarList(), Qt::Key_Delete);
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("|,Beta"));
}

void tst_Policies::removeRefusedForLastOccurrence()
{
    // Beta has to stand on Custom alone. It is put there and File cut down to Alpha before the
    // rule is set; the rule then finds Beta on a toolbar and adds nothing to File.
    QToolBar *custom = fullManager()->createToolBar(QStringLiteral("Custom"));
    fullManager()->setToolBar(custom, { beta });
    fullManager()->setToolBar(fileBar, { alpha });
    manager->setRequiredActions({ beta });
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha"));
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("Custom"));
    QVERIFY(!removeButton()->isEnabled());
    QCOMPARE(removeButton()->toolTip(),
        QStringLiteral("This toolbar holds an action that must stay on a toolbar."));
    // Three ways past the disabled button are tried: the slot, the Delete key and, below, the
    // context menu.
    OutfitterPrivate::get(dialog)->removeClicked();
    QTest::keyClick(toolBarList(), Qt::Key_Delete);
    QVERIFY(toolBarItem(QStringLiteral("Custom")));
    // The toolbar list's context menu refuses it too.
    auto *menus = OutfitterPrivate::get(dialog)->component<OutfitterToolBarMenu>();
    QVERIFY(menus);
    // The signal is emitted by hand with the centre of the item, as a right click on it would do,
    // since the menu is built for the toolbar under that position.
    Q_EMIT toolBarList()->customContextMenuRequested(
        toolBarList()->visualItemRect(toolBarItem(QStringLiteral("Custom"))).center());
    QMenu *menu = menus->menu();
    QVERIFY(menu);
    QAction *remove = menu->findChild<QAction *>(QStringLiteral("removeToolBarAction"));
    QVERIFY(remove);
    QVERIFY(!remove->isEnabled());
    // Triggering a disabled action has no effect, so the toolbar must still be listed.
    remove->trigger();
    QVERIFY(toolBarItem(QStringLiteral("Custom")));
    delete menu;

    // With Beta on File as well, Custom no longer holds the last one and may be removed.
    chooseToolBar(QStringLiteral("File"));
    actionTree()->setCurrentItem(treeItem(QStringLiteral("Beta")));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    chooseToolBar(QStringLiteral("Custom"));
    QVERIFY(removeButton()->isEnabled());
    QTest::mouseClick(removeButton(), Qt::LeftButton);
    QVERIFY(!toolBarItem(QStringLiteral("Custom")));
}

// Whatever the working copy holds, Apply leaves every required action on a toolbar.
void tst_Policies::applyKeepsRequired()
{
    // No rule is set yet, so Left takes Beta off in the working copy. The real File toolbar still
    // has it, so making it required changes nothing there, and it is left to Apply to reconcile
    // the two.
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentItem(listItem(QStringLiteral("Beta")));
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    // The application makes it required while the dialog is shown.
    manager->setRequiredActions({ beta });
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|,Beta"));
}

// Restore All in the dialog puts back a required action that only a removed custom toolbar held
// and that no default list holds, as the manager would at Apply.
void tst_Policies::restoreAllKeepsRequired()
{
    QToolBar *custom = fullManager()->createToolBar(QStringLiteral("Mine"));
    fullManager()->setToolBar(custom, { delta });
    // Only Beta is left on File, so that a Restore All without effect would be noticed. Delta
    // stands on Mine, so the rule adds nothing until that toolbar goes.
    fullManager()->setToolBar(fileBar, { beta });
    manager->setRequiredActions({ delta });
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Beta"));
    QVERIFY(showDialog());
    QTest::mouseClick(defaultButton(), Qt::LeftButton);
    QVERIFY(!toolBarItem(QStringLiteral("Mine")));
    // Delta is on no default list: the first default toolbar registered takes it, at its end.
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,|,Beta,Delta"));
    // The dialog already shows what Apply will give; a second Delta or another place would mean
    // that dialog and manager follow the rule differently.
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|,Beta,Delta"));
}

// The toolbar list's Reset gives the defaults as Restore All does: without the hidden actions,
// with a required action back, and not at all on a locked toolbar.
void tst_Policies::resetToolBarKeepsRules()
{
    // Widget is left off Edit before the lock, so a Reset that ignored the lock would show as
    // "Gamma,Widget".
    fullManager()->setToolBar(editBar, { gamma });
    manager->setHiddenActions({ beta });
    manager->setRequiredActions({ delta }); // on no default list: at the end of File
    manager->setLockedToolBars({ editBar });
    // The defaults Alpha, separator, Beta lose the hidden Beta, and Delta is added at the end.
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|,Delta"));
    QVERIFY(showDialog());
    auto *menus = OutfitterPrivate::get(dialog)->component<OutfitterToolBarMenu>();
    QVERIFY(menus);
    // Opens the context menu over the toolbar's item and returns whether Reset was enabled, false
    // also when there is no menu or entry. The entry is triggered in either case, so the caller
    // can check that a disabled one changes nothing. The state is read first because the entry
    // goes with the menu.
    const auto reset = [&](const QString &title) {
        Q_EMIT toolBarList()->customContextMenuRequested(
            toolBarList()->visualItemRect(toolBarItem(title)).center());
        QMenu *menu = menus->menu();
        QAction *entry
            = menu ? menu->findChild<QAction *>(QStringLiteral("resetToolBarAction")) : nullptr;
        const bool enabled = entry && entry->isEnabled();
        if (entry)
            entry->trigger();
        delete menu;
        return enabled;
    };

    // Reset on File, with Alpha taken off first.
    chooseToolBar(QStringLiteral("File"));
    currentToolBarList()->setCurrentItem(listItem(QStringLiteral("Alpha")));
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("|,Delta"));
    QVERIFY(reset(QStringLiteral("File")));
    // Reset brings Alpha back but neither the hidden Beta nor a second Delta, the same list as
    // before the edit.
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,|,Delta"));

    QVERIFY(!reset(QStringLiteral("Edit")));
    QCOMPARE(layoutOf(QStringLiteral("Edit")), QStringLiteral("Gamma"));
}

void tst_Policies::lockedToolBarsKeepManagedOnes()
{
    QToolBar stranger;
    // The same filter as for required actions: null, an unmanaged toolbar and the repeated Edit
    // are dropped, and the order given is kept.
    manager->setLockedToolBars({ editBar, nullptr, &stranger, fileBar, editBar });
    QCOMPARE(manager->lockedToolBars(), (QList<QToolBar *>() << editBar << fileBar));
    // A toolbar taken from the manager leaves the list of locked ones too.
    manager->removeToolBar(editBar);
    QCOMPARE(manager->lockedToolBars(), QList<QToolBar *>() << fileBar);
    manager->setLockedToolBars({});
    QVERIFY(manager->lockedToolBars().isEmpty());
}

void tst_Policies::restoreSkipsLocked_data()
{
    QTest::addColumn<bool>("layout");
    QTest::newRow("restoreState") << false;
    QTest::newRow("importLayout") << true;
}

// A saved File [Alpha] and Edit [Widget] and a custom toolbar; the restore meets File locked at
// its defaults and a locked custom toolbar the saved state lacks.
void tst_Policies::restoreSkipsLocked()
{
    QFETCH(bool, layout);
    fullManager()->setToolBar(fileBar, { alpha });
    fullManager()->setToolBar(editBar, { widgetAction });
    const QByteArray saved = layout ? manager->exportLayout() : manager->saveState();
    fullManager()->resetAllToolBars();
    // Custom is created after the state was saved, so the state doesn't know it. A restore removes
    // such a toolbar, as the unlocked run below shows; the lock has to prevent that.
    QToolBar *custom = fullManager()->createToolBar(QStringLiteral("Custom"));
    fullManager()->setToolBar(custom, { delta });
    manager->setLockedToolBars({ fileBar, custom });

    QVERIFY(layout ? manager->importLayout(saved) : manager->restoreState(saved));
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|,Beta"));
    QCOMPARE(layoutOf(editBar), QStringLiteral("Widget"));
    QVERIFY(fullManager()->toolBarsActions().contains(custom));
    QCOMPARE(layoutOf(custom), QStringLiteral("Delta"));
    const QtToolBarManager::RestoreReport report = manager->lastRestoreReport();
    // Only File is reported as skipped: the state had contents for it that were not applied.
    // Custom was kept as well, but the state had nothing for it to skip.
    QCOMPARE(report.skippedToolBars, QStringList(QStringLiteral("fileBar")));
    QVERIFY(!report.isEmpty());
    QVERIFY(report.missingToolBars.isEmpty());

    // Unlocked, the same bytes apply.
    manager->setLockedToolBars({});
    // Shows that the lock alone held the state back: File takes the saved Alpha and Custom goes.
    QVERIFY(layout ? manager->importLayout(saved) : manager->restoreState(saved));
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha"));
    QVERIFY(!fullManager()->toolBarsActions().contains(custom));
    QVERIFY(manager->lastRestoreReport().skippedToolBars.isEmpty());
}

// The extended state's spacers are contents too.
void tst_Policies::restoreKeepsLockedSpacers()
{
    QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(fullManager());
    // Enabled before saving so that the state can carry the spacer. The spacer stands where File
    // has its separator by default, which makes the two outcomes differ in that one entry.
    manager->setExtendedStateEnabled(true);
    QAction *spacer = d->spacerMarker(QtFullToolBarManagerPrivate::SpacerKind::Flexible);
    fullManager()->setToolBar(fileBar, { alpha, spacer, beta });
    const QByteArray saved = manager->saveState();
    fullManager()->resetAllToolBars();
    manager->setLockedToolBars({ fileBar });
    QVERIFY(manager->restoreState(saved));
    // Compared by pointer: the middle entry must be null, the separator of the locked defaults. A
    // restored spacer would be a non-null marker action.
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        (QList<QAction *>() << alpha << nullptr << beta));
}

void tst_Policies::resetKeepsLocked()
{
    fullManager()->setToolBar(fileBar, { alpha });
    fullManager()->setToolBar(editBar, { widgetAction });
    QToolBar *custom = fullManager()->createToolBar(QStringLiteral("Custom"));
    // Both toolbars differ from what a reset gives: File lacks the separator and Beta, and Custom
    // would be removed. Edit isn't locked and shows that the reset did run.
    manager->setLockedToolBars({ fileBar, custom });
    manager->resetToDefaults();
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha"));
    QCOMPARE(layoutOf(editBar), QStringLiteral("Gamma,Widget"));
    QVERIFY(fullManager()->toolBarsActions().contains(custom));
    // Resetting one toolbar is a separate call from resetting all of them and has to respect the
    // lock too.
    fullManager()->resetToolBar(fileBar);
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha"));
}

void tst_Policies::dialogRefusesLocked()
{
    const QString locked = QStringLiteral("This toolbar is locked.");
    // File is locked without its separator, so its contents differ from the defaults and a Restore
    // All that ignored the lock would show.
    fullManager()->setToolBar(fileBar, { alpha, beta });
    fullManager()->setToolBar(editBar, { widgetAction });
    manager->setLockedToolBars({ fileBar });
    QVERIFY(showDialog());
    // A locked toolbar is marked in the list by the palette's disabled text colour; the check on
    // Edit shows that the colour isn't simply used for every item.
    QCOMPARE(toolBarItem(QStringLiteral("File"))->foreground().color(),
        toolBarList()->palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(toolBarItem(QStringLiteral("Edit"))->foreground().color()
        != toolBarList()->palette().color(QPalette::Disabled, QPalette::Text));
    chooseToolBar(QStringLiteral("File"));
    // An entry is chosen in both lists so that Left and Right have something to act on and the
    // lock is what disables them.
    currentToolBarList()->setCurrentItem(listItem(QStringLiteral("Alpha")));
    actionTree()->setCurrentItem(treeItem(QStringLiteral("Delta")));
    for (QWidget *button : { leftButton(), rightButton(), upButton(), downButton() }) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), locked);
    }
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    d->leftClicked();
    d->rightClicked();
    // Alpha is in the first row, so only a move down could change the order. The key with Ctrl
    // below tries the same move.
    d->downClicked();
    QTest::keyClick(currentToolBarList(), Qt::Key_Delete);
    QTest::keyClick(currentToolBarList(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,Beta"));

    // Restore All leaves it; the other toolbar goes back to its defaults.
    QTest::mouseClick(defaultButton(), Qt::LeftButton);
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,Beta"));
    QCOMPARE(layoutOf(QStringLiteral("Edit")), QStringLiteral("Gamma,Widget"));
    // Whatever reaches the working copy, Apply keeps the locked toolbar's contents.
    d->takeFromCurrent(0);
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,Beta"));
    QCOMPARE(layoutOf(editBar), QStringLiteral("Gamma,Widget"));

    // An unlocked toolbar has the buttons and their own tool tips.
    chooseToolBar(QStringLiteral("Edit"));
    currentToolBarList()->setCurrentRow(0);
    QVERIFY(leftButton()->isEnabled());
    QVERIFY(rightButton()->isEnabled());
    QVERIFY(leftButton()->toolTip() != locked);
}

void tst_Policies::lockedCustomToolBarNotRemoved()
{
    QToolBar *custom = fullManager()->createToolBar(QStringLiteral("Custom"));
    manager->setLockedToolBars({ custom });
    QVERIFY(showDialog());
    chooseToolBar(QStringLiteral("Custom"));
    QVERIFY(!removeButton()->isEnabled());
    QCOMPARE(removeButton()->toolTip(), QStringLiteral("This toolbar is locked."));
    OutfitterPrivate::get(dialog)->removeClicked();
    QTest::keyClick(toolBarList(), Qt::Key_Delete);
    QVERIFY(toolBarItem(QStringLiteral("Custom")));
    auto *menus = OutfitterPrivate::get(dialog)->component<OutfitterToolBarMenu>();
    QVERIFY(menus);
    Q_EMIT toolBarList()->customContextMenuRequested(
        toolBarList()->visualItemRect(toolBarItem(QStringLiteral("Custom"))).center());
    QMenu *menu = menus->menu();
    QVERIFY(menu);
    QAction *remove = menu->findChild<QAction *>(QStringLiteral("removeToolBarAction"));
    QVERIFY(remove);
    QVERIFY(!remove->isEnabled());
    remove->trigger();
    // Nor renamed: the button, F2, the menu and the item itself refuse.
    QAction *rename = menu->findChild<QAction *>(QStringLiteral("renameToolBarAction"));
    QVERIFY(rename);
    QVERIFY(!rename->isEnabled());
    delete menu;
    QVERIFY(!renameButton()->isEnabled());
    QCOMPARE(renameButton()->toolTip(), QStringLiteral("This toolbar is locked."));
    // Without the editable flag the view opens no editor. The F2 check looks for the line edit
    // that item views create inside their viewport while editing.
    QVERIFY(!(toolBarItem(QStringLiteral("Custom"))->flags() & Qt::ItemIsEditable));
    QTest::keyClick(toolBarList(), Qt::Key_F2);
    QVERIFY(!toolBarList()->viewport()->findChild<QLineEdit *>());
    QVERIFY(toolBarItem(QStringLiteral("Custom")));
    // Removed behind the rule's back, Apply still keeps it.
    OutfitterPrivate::get(dialog)->removeEntry(OutfitterPrivate::get(dialog)->currentEntry);
    QVERIFY(!toolBarItem(QStringLiteral("Custom")));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QVERIFY(fullManager()->toolBarsActions().contains(custom));
}

void tst_Policies::hiddenActionsTakenOffAtOnce()
{
    QAction stranger(QStringLiteral("Stranger"));
    QToolBar *custom = fullManager()->createToolBar(QStringLiteral("Custom"));
    // Beta stands on File and Custom, so hiding it has to take it off both, off default and custom
    // toolbars alike.
    fullManager()->setToolBar(custom, { beta, delta });
    manager->setHiddenActions({ beta, nullptr, &stranger, widgetAction, beta });
    QCOMPARE(manager->hiddenActions(), (QList<QAction *>() << beta << widgetAction));
    // Only the action goes; the separator in front of it stays, even at the end of the toolbar.
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|"));
    QCOMPARE(layoutOf(editBar), QStringLiteral("Gamma"));
    QCOMPARE(layoutOf(custom), QStringLiteral("Delta"));
    // The widget must have lost the action too, not only the manager's list.
    QVERIFY(!fileBar->actions().contains(beta));
    manager->removeAction(beta);
    QCOMPARE(manager->hiddenActions(), QList<QAction *>() << widgetAction);
    manager->setHiddenActions({});
    QVERIFY(manager->hiddenActions().isEmpty());
}

void tst_Policies::restoreDropsHidden_data()
{
    QTest::addColumn<bool>("layout");
    QTest::newRow("restoreState") << false;
    QTest::newRow("importLayout") << true;
}

void tst_Policies::restoreDropsHidden()
{
    QFETCH(bool, layout);
    // Saved at the defaults, with Beta on File, and only then is Beta hidden, so the restore meets
    // an action it may not place.
    const QByteArray saved = layout ? manager->exportLayout() : manager->saveState();
    manager->setHiddenActions({ beta });
    QVERIFY(layout ? manager->importLayout(saved) : manager->restoreState(saved));
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|"));
    QCOMPARE(layoutOf(editBar), QStringLiteral("Gamma,Widget"));
    const QtToolBarManager::RestoreReport report = manager->lastRestoreReport();
    // A hidden action is reported apart from missing ones: the manager still knows it, it is only
    // not allowed on a toolbar.
    QCOMPARE(report.hiddenActions, QStringList(QStringLiteral("beta")));
    QVERIFY(!report.isEmpty());
    QVERIFY(report.missingActions.isEmpty());
    // A state without it reports nothing.
    QVERIFY(manager->restoreState(manager->saveState()));
    QVERIFY(manager->lastRestoreReport().isEmpty());
}

void tst_Policies::resetKeepsHidden()
{
    manager->setHiddenActions({ beta, gamma });
    manager->resetToDefaults();
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|"));
    QCOMPARE(layoutOf(editBar), QStringLiteral("Widget"));
    // Resetting File alone must leave Beta out just as the reset of all toolbars did.
    fullManager()->resetToolBar(fileBar);
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|"));
}

void tst_Policies::dialogDoesNotOfferHidden()
{
    // Beta is on a default toolbar and Delta on none, so the test covers both a list to be cleaned
    // and an action that is merely offered in the tree.
    manager->setHiddenActions({ beta, delta });
    QVERIFY(showDialog());
    QVERIFY(!treeItem(QStringLiteral("Beta")));
    QVERIFY(treeItem(QStringLiteral("Alpha")));
    // Delta's category holds nothing else: it is not shown either.
    QVERIFY(actionTree()->findItems(QStringLiteral("More"), Qt::MatchExactly).isEmpty());
    QVERIFY(!actionTree()->findItems(QStringLiteral("Main"), Qt::MatchExactly).isEmpty());
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,|"));
    // Restore All gives the defaults without them.
    QTest::mouseClick(defaultButton(), Qt::LeftButton);
    QCOMPARE(layoutOf(QStringLiteral("File")), QStringLiteral("Alpha,|"));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|"));
}

void tst_Policies::hiddenRequiredActionComesBack()
{
    // Hiding wins over requiring: Beta goes although it is required. The requirement isn't
    // forgotten, so ending the hiding puts Beta back at its default place without
    // setRequiredActions() being called again.
    manager->setRequiredActions({ beta });
    manager->setHiddenActions({ beta });
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|"));
    manager->setHiddenActions({});
    QCOMPARE(layoutOf(fileBar), QStringLiteral("Alpha,|,Beta"));
}

// Creates the application object the widgets need and runs the tests. The moc include after it is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_Policies)
#include "tst_policies.moc"
