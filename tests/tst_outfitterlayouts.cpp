// The dialog's Layouts option driven as a user would: the button under the toolbar list and its
// menu, the name asked for, the questions before replacing and deleting, and the file dialogs of
// import and export. Everything loaded goes into the working copy, which Apply, OK and Cancel
// treat as every other edit.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "outfitterlayouts_p.h"
#include "outfitterundo_p.h"
#include "testsupport.h"
#include "toolbarlayout_p.h"
#include "toolbarmanager_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

// Answers the next modal dialog of the type once it is shown, from inside its event loop; waits
// up to a minute for it (a file dialog on a busy machine takes its time). A dialog the answer
// left open (a failed check inside it) is rejected, so that the test goes on and reports it.
template<typename T> void whenShown(std::function<void(T *)> answer, int tries = 6000)
{
    // The timer has to be armed before the call that opens the dialog: that call blocks in the
    // dialog's own event loop, and the timer fires from in there. 6000 further tries of 10 ms each
    // make the minute.
    QTimer::singleShot(10, [answer, tries]() {
        // The cast gives null while a modal dialog of another type is in front, so polling goes
        // on. That lets a wait for a QMessageBox start while a QInputDialog is still open.
        // QPointer is used because the answer may close the dialog and have it deleted.
        QPointer<T> dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            answer(dialog.data());
            // The pointer is tested again because the answer has run since the first check; a
            // deleted dialog reads as null here, a properly closed one as not visible.
            if (dialog && dialog->isVisible())
                dialog->reject();
            // One call answers one dialog. A second question needs a second whenShown().
            return;
        }
        // When the tries run out the wait ends silently and the answer never runs. A test that
        // must know the dialog came up therefore sets a flag in its answer and checks it
        // afterwards.
        if (tries > 0)
            whenShown<T>(answer, tries - 1);
    });
}

// The names on a toolbar ("|" a separator).
QStringList names(QToolBar *toolBar)
{
    QStringList result;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions)
        result << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return result;
}

} // namespace

// QObject has to stay the first base, since moc requires it there. The fixture supplies the
// dialog, the manager, the window and the lookup helpers; init() builds them anew for each test
// and each data row, so no test may count on what another one saved.
class tst_OutfitterLayouts : public QObject, public EditingFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void buttonUnderTheToolBarList();
    void menuDisabledWhereItCannotWork();
    void saveAsStoresTheWorkingCopy();
    // QTest pairs a slot with its data by name: the one ending in _data supplies the rows, and the
    // slot without the ending runs once for each row.
    void savingAnExistingNameAsksFirst_data();
    void savingAnExistingNameAsksFirst();
    void loadingGoesIntoTheWorkingCopy();
    void deleteAsksFirst();
    void exportWritesTheWorkingCopy();
    void importMakesAndRemovesToolBars();
    void importErrorLeavesTheWorkingCopy_data();
    void importErrorLeavesTheWorkingCopy();
    void loadingIsOneStep_data();
    void loadingIsOneStep();
    void loadingMeetsTheRules();

private:
    // The working copy as the toolbar list shows it: each toolbar in its order with its list
    // and look.
    QString workingCopy() const;
    // Looked up at each call instead of being kept, because switching the Layouts option off takes
    // the button away. The result is null then.
    QPushButton *layoutsButton() const { return child<QPushButton>("layoutsButton"); }
    QAction *menuAction(const QString &text) const;
    OutfitterLayouts *layouts() const
    {
        return OutfitterPrivate::get(dialog)->component<OutfitterLayouts>();
    }
    void addToCurrent(const QString &text);
    // Shows a dialog; the offscreen platform's note on its first show is dropped.
    static bool open(QWidget *window)
    {
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }

    // Holds the settings and the layout files of a single test. QTemporaryDir deletes its contents
    // with itself, so it is reset only after destroy() has run.
    std::unique_ptr<QTemporaryDir> folder;
};

void tst_OutfitterLayouts::initTestCase()
{
    // Keeps QStandardPaths away from the user's real locations. The two names below are what a
    // QSettings made without arguments derives its file from.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_outfitterlayouts"));
}

void tst_OutfitterLayouts::init()
{
    // The offscreen platform notes, on every show, that it cannot pass size hints on.
    dropOffscreenNotes({ QStringLiteral("propagateSizeHints()") });
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Set here and not in initTestCase(), because QTest forgets the pattern at the end of each
    // test function. From this line on any warning that gets through fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    // A new empty folder for each run is what lets the tests compare layoutNames() with an exact
    // list.
    folder.reset(new QTemporaryDir);
    QVERIFY(folder->isValid());
    // Both formats are redirected, and before setAutoSaveSettings(), since setPath() does not
    // affect QSettings objects that exist already.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder->path());
    makeEditingWindow(
        [](QObject *parent) -> QAction * { return new QToolBarWidgetAction(parent); });
    // Saving a named layout depends on this; menuDisabledWhereItCannotWork() shows a manager
    // without it, where the save entry is disabled.
    manager->setAutoSaveSettings();
    makeDialog();
    dialog->setOption(Outfitter::Layouts);
    // The tests use the button without a null check. A failure here makes QTest skip the test
    // function.
    QVERIFY(layoutsButton());
}

void tst_OutfitterLayouts::cleanup()
{
    destroy();
    folder.reset();
    keepOffscreenNotes();
}

// Finds an entry by its exact text, ampersands and the single-character ellipsis included. An
// entry of a submenu is addressed with a slash: "&Delete Layout/Old" is the entry "Old" in the
// menu of "&Delete Layout". Only one level of submenus is searched, and null is returned when
// nothing matches.
QAction *tst_OutfitterLayouts::menuAction(const QString &text) const
{
    QMenu *menu = layoutsButton()->menu();
    // Stands in for the user opening the menu: whatever is connected to the signal has run before
    // the entries are read, and no popup appears that would need closing.
    Q_EMIT menu->aboutToShow();
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
        if (QMenu *sub = action->menu()) {
            const QList<QAction *> inner = sub->actions();
            for (QAction *entry : inner) {
                if (action->text() + QLatin1Char('/') + entry->text() == text)
                    return entry;
            }
        }
    }
    return nullptr;
}

// Adds the action to the toolbar chosen last, so chooseToolBar() or the New button comes first.
// The action does not go to the end: after Delta is added to Edit, the tests expect gamma, delta,
// widget.
void tst_OutfitterLayouts::addToCurrent(const QString &text)
{
    actionTree()->setCurrentItem(treeItem(text));
    rightButton()->click();
}

void tst_OutfitterLayouts::buttonUnderTheToolBarList()
{
    QVERIFY(open(dialog));
    QPushButton *button = layoutsButton();
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("&Layouts"));
    QVERIFY(button->menu());
    // Under the list, in its column, and next to it for the Tab key.
    const QRect list = toolBarList()->geometry();
    // geometry() is relative to the parent widget, so these comparisons hold only while the list
    // and the button share a parent.
    QVERIFY(button->geometry().top() >= list.bottom());
    QVERIFY(button->geometry().left() < list.right());
    QWidget *next = toolBarList()->nextInFocusChain();
    // The list's own children, such as its viewport, can follow it in the focus chain. They are
    // skipped to reach the first widget outside the list.
    while (next && toolBarList()->isAncestorOf(next))
        next = next->nextInFocusChain();
    QCOMPARE(next, button);
    // Every menu entry has a mnemonic of its own.
    const QStringList texts = { QStringLiteral("&Save Layout As…"),
        QStringLiteral("&Delete Layout"), QStringLiteral("&Import…"), QStringLiteral("&Export…") };
    for (const QString &text : texts)
        QVERIFY2(menuAction(text), qPrintable(text));

    dialog->setOption(Outfitter::Layouts, false);
    QVERIFY(!layoutsButton());
    dialog->setOption(Outfitter::Layouts);
    QVERIFY(layoutsButton());
    // Outfitter::createConfigureAction() passes the option on.
    QAction *configure = Outfitter::createConfigureAction(manager, mainWindow, Outfitter::Layouts);
    QVERIFY(configure);
    delete configure;
}

void tst_OutfitterLayouts::menuDisabledWhereItCannotWork()
{
    QVERIFY(open(dialog));
    QVERIFY(layoutsButton()->isEnabled());
    QVERIFY(menuAction(QStringLiteral("&Save Layout As…"))->isEnabled());
    QVERIFY(!menuAction(QStringLiteral("&Delete Layout"))->isEnabled()); // nothing saved yet
    QVERIFY(menuAction(QStringLiteral("&Import…"))->isEnabled());

    // Without the auto-save there is nowhere to keep named layouts.
    Outfitter other;
    // This dialog has no manager yet: the button exists with the option but is disabled.
    other.setOption(Outfitter::Layouts);
    auto *button = other.findChild<QPushButton *>(QStringLiteral("layoutsButton"));
    QVERIFY(button);
    QVERIFY(!button->isEnabled());
    // Declared after the dialog and so destroyed before it, which means the dialog also has to
    // outlive its manager here.
    QtToolBarManager plain;
    other.setToolBarManager(&plain);
    QVERIFY(open(&other));
    QVERIFY(button->isEnabled());
    // menuAction() reads the menu of the fixture's dialog, so the signal is emitted by hand for
    // this one. Saving is disabled without a place to store, while import only needs a file and
    // stays enabled.
    Q_EMIT button->menu()->aboutToShow();
    const QList<QAction *> actions = button->menu()->actions();
    QCOMPARE(actions.first()->objectName(), QStringLiteral("saveLayoutAction"));
    QVERIFY(!actions.first()->isEnabled());
    auto *importAction = button->menu()->findChild<QAction *>(QStringLiteral("importLayoutAction"));
    QVERIFY(importAction && importAction->isEnabled());
}

void tst_OutfitterLayouts::saveAsStoresTheWorkingCopy()
{
    QVERIFY(open(dialog));
    chooseToolBar(QStringLiteral("Edit"));
    addToCurrent(QStringLiteral("Delta"));
    // Taken after the edit and before saving. If it still matches afterwards, Save As stored the
    // edit without applying it to the manager.
    const QByteArray before = manager->saveState();

    // The first time no name is proposed. The blanks around the typed name have to be gone in
    // layoutNames() below.
    whenShown<QInputDialog>([](QInputDialog *input) {
        QCOMPARE(input->textValue(), QString());
        input->setTextValue(QStringLiteral(" Review "));
        input->accept();
    });
    menuAction(QStringLiteral("&Save Layout As…"))->trigger();
    QCOMPARE(manager->layoutNames(), QStringList({ QStringLiteral("Review") }));
    QCOMPARE(manager->saveState(), before); // the working copy only

    // The stored layout holds the edit; the manager gets it when it loads the layout.
    QVERIFY(manager->loadLayout(QStringLiteral("Review")));
    QCOMPARE(names(editBar),
        QStringList(
            { QStringLiteral("gamma"), QStringLiteral("delta"), QStringLiteral("widget") }));

    // The name saved is proposed next time.
    whenShown<QInputDialog>([](QInputDialog *input) {
        QCOMPARE(input->textValue(), QStringLiteral("Review"));
        input->reject();
    });
    menuAction(QStringLiteral("&Save Layout As…"))->trigger();
}

void tst_OutfitterLayouts::savingAnExistingNameAsksFirst_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replace") << true;
    QTest::newRow("keep") << false;
}

void tst_OutfitterLayouts::savingAnExistingNameAsksFirst()
{
    QFETCH(bool, replace);
    // Stored from the manager while File has no Delta. Delta is then added in the dialog only, so
    // its presence after loadLayout() tells which version is in the store: the new one after Yes,
    // the old one after No.
    QVERIFY(manager->saveLayout(QStringLiteral("Work")));
    QVERIFY(open(dialog));
    chooseToolBar(QStringLiteral("File"));
    addToCurrent(QStringLiteral("Delta"));

    bool asked = false;
    whenShown<QInputDialog>([replace, &asked](QInputDialog *input) {
        input->setTextValue(QStringLiteral("Work"));
        // Armed before accept(), because the question comes up as a result of it. The flag can be
        // captured by reference because trigger() below returns only after both dialogs are
        // closed.
        whenShown<QMessageBox>([replace, &asked](QMessageBox *box) {
            asked = true;
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        input->accept();
    });
    menuAction(QStringLiteral("&Save Layout As…"))->trigger();
    // Needed because the wait gives up silently: without the flag, the "keep" row could not tell a
    // declined question from one that never appeared.
    QVERIFY(asked);
    QCOMPARE(manager->layoutNames(), QStringList({ QStringLiteral("Work") }));
    QVERIFY(manager->loadLayout(QStringLiteral("Work")));
    QCOMPARE(names(fileBar).contains(QStringLiteral("delta")), replace);
}

void tst_OutfitterLayouts::loadingGoesIntoTheWorkingCopy()
{
    // A layout with the file toolbar changed and a custom toolbar.
    QtFullToolBarManager *full = fullManager();
    full->setToolBar(fileBar, { beta });
    QToolBar *custom = full->createToolBar(QStringLiteral("Extra"));
    custom->setObjectName(QStringLiteral("extra"));
    // A null pointer in the list stands for a separator.
    full->setToolBar(custom, { delta, nullptr, alpha });
    QVERIFY(manager->saveLayout(QStringLiteral("Writing")));
    // The manager goes back to its defaults, so Extra and the shortened File toolbar can only come
    // from the stored layout later on.
    full->deleteToolBar(custom);
    full->resetAllToolBars();
    const QByteArray before = manager->saveState();

    QVERIFY(open(dialog));
    QAction *load = menuAction(QStringLiteral("Writing"));
    QVERIFY(load);
    load->trigger();
    QVERIFY(toolBarItem(QStringLiteral("Extra")));
    chooseToolBar(QStringLiteral("File"));
    QCOMPARE(currentToolBarList()->count(), 1);
    QVERIFY(listItem(QStringLiteral("Beta")));
    QCOMPARE(manager->saveState(), before);

    // Cancel drops it like any edit.
    cancelButton()->click();
    QCOMPARE(manager->saveState(), before);

    // Apply writes it.
    QVERIFY(open(dialog));
    menuAction(QStringLiteral("Writing"))->trigger();
    applyButton()->click();
    QCOMPARE(names(fileBar), QStringList({ QStringLiteral("beta") }));
    const QList<QToolBar *> made = mainWindow->findChildren<QToolBar *>();
    QToolBar *extra = nullptr;
    // Searched for by title, because the toolbar created at the start was deleted and Apply has
    // made another one.
    for (QToolBar *toolBar : made) {
        if (toolBar->windowTitle() == QLatin1String("Extra"))
            extra = toolBar;
    }
    QVERIFY(extra);
    QCOMPARE(names(extra).mid(0, 1), QStringList({ QStringLiteral("delta") }));
    // Delta, the separator and alpha make three entries.
    QCOMPARE(names(extra).size(), 3);
}

void tst_OutfitterLayouts::deleteAsksFirst()
{
    QVERIFY(manager->saveLayout(QStringLiteral("Old")));
    QVERIFY(manager->saveLayout(QStringLiteral("New & Shiny")));
    QVERIFY(open(dialog));
    // An ampersand in a name is shown, not taken for a mnemonic.
    QVERIFY(menuAction(QStringLiteral("New && Shiny")));

    whenShown<QMessageBox>([](QMessageBox *box) {
        QVERIFY(box->text().contains(QLatin1String("Old")));
        box->button(QMessageBox::No)->click();
    });
    menuAction(QStringLiteral("&Delete Layout/Old"))->trigger();
    QCOMPARE(manager->layoutNames().size(), 2);

    whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    menuAction(QStringLiteral("&Delete Layout/Old"))->trigger();
    QCOMPARE(manager->layoutNames(), QStringList({ QStringLiteral("New & Shiny") }));

    // The application deletes the manager while the question is open: the answer does nothing.
    QAction *remove = menuAction(QStringLiteral("&Delete Layout/New && Shiny"));
    QVERIFY(remove);
    whenShown<QMessageBox>([this](QMessageBox *box) {
        delete manager;
        // Cleared so that the fixture does not hold a dangling pointer when cleanup() runs.
        manager = nullptr;
        box->button(QMessageBox::Yes)->click();
    });
    remove->trigger();
    // Shows that the answer really ran, since a question that never came would leave the manager
    // in place.
    QVERIFY(!manager);
}

void tst_OutfitterLayouts::exportWritesTheWorkingCopy()
{
    QVERIFY(open(dialog));
    chooseToolBar(QStringLiteral("Edit"));
    addToCurrent(QStringLiteral("Delta"));
    newButton()->click(); // a toolbar made with New, named "Custom Toolbar"
    addToCurrent(QStringLiteral("Beta"));
    const QString path = folder->filePath(QStringLiteral("exported.json"));

    whenShown<QFileDialog>([&path](QFileDialog *files) {
        // A native file dialog is not a Qt widget that the test could fill in, so the code under
        // test has to ask for Qt's own.
        QVERIFY(files->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
        files->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
        // possible, and as the method is virtual, QFileDialog's version still runs.
        static_cast<QDialog *>(files)->accept();
    });
    menuAction(QStringLiteral("&Export…"))->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(root.value(QLatin1String("format")).toString(), QStringLiteral("outfitter-layout"));
    const QJsonArray toolBars = root.value(QLatin1String("toolbars")).toArray();
    QCOMPARE(toolBars.size(), 3);
    // The index is not the row in the dialog: Edit is second in the file, while
    // loadingMeetsTheRules() expects it first in the toolbar list.
    QCOMPARE(toolBars.at(1).toObject().value(QLatin1String("actions")).toArray(),
        QJsonArray({ QStringLiteral("gamma"), QStringLiteral("delta"), QStringLiteral("widget") }));
    const QJsonObject made = toolBars.at(2).toObject();
    QCOMPARE(made.value(QLatin1String("custom")).toBool(), true);
    QCOMPARE(made.value(QLatin1String("title")).toString(), QStringLiteral("Custom Toolbar"));
    QCOMPARE(
        made.value(QLatin1String("actions")).toArray(), QJsonArray({ QStringLiteral("beta") }));
    // The manager has none of it, and its own export is another document.
    QVERIFY(manager->exportLayout() != QJsonDocument(root).toJson());

    // The exported file imports into the manager as it was in the working copy.
    QVERIFY(manager->importLayout(QJsonDocument(root).toJson()));
    QCOMPARE(names(editBar),
        QStringList(
            { QStringLiteral("gamma"), QStringLiteral("delta"), QStringLiteral("widget") }));
}

void tst_OutfitterLayouts::importMakesAndRemovesToolBars()
{
    // A custom toolbar that the document does not mention, so the import has to remove it.
    QToolBar *mine = fullManager()->createToolBar(QStringLiteral("Mine"));
    mine->setObjectName(QStringLiteral("mine"));
    const QString path = folder->filePath(QStringLiteral("layout.json"));
    {
        // The inner scope closes the file, which flushes it to disk before the dialog reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "{\"format\": \"outfitter-layout\", \"version\": 1, \"application\": \"a\", "
            "\"locked\": true, \"toolbars\": ["
            "{\"name\": \"editBar\", \"title\": \"Edit\", \"custom\": false, \"actions\": "
            "[\"widget\", null, \"gamma\"], \"textPosition\": \"TextOnly\", \"iconSize\": 22},"
            "{\"name\": \"other\", \"title\": \"Other\", \"custom\": true, \"actions\": "
            "[\"delta\"], \"textPosition\": \"IconOnly\", \"iconSize\": null}]}");
    }
    const QByteArray before = manager->saveState();
    QVERIFY(open(dialog));
    whenShown<QFileDialog>([&path](QFileDialog *files) {
        QVERIFY(files->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptOpen);
        files->selectFile(path);
        static_cast<QDialog *>(files)->accept();
    });
    menuAction(QStringLiteral("&Import…"))->trigger();
    QVERIFY(toolBarItem(QStringLiteral("Other")));
    QVERIFY(!toolBarItem(QStringLiteral("Mine")));
    QCOMPARE(manager->saveState(), before);

    okButton()->click();
    // The null in the document has become the separator, and File, which the document does not
    // name, keeps its actions: only a custom toolbar disappears by being left out.
    QCOMPARE(names(editBar),
        QStringList({ QStringLiteral("widget"), QStringLiteral("|"), QStringLiteral("gamma") }));
    QCOMPARE(editBar->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(editBar->iconSize(), QSize(22, 22));
    // Comes from "locked": true, which applies to the layout as a whole and not to one toolbar.
    QVERIFY(!editBar->isMovable());
    QVERIFY(!mainWindow->findChild<QToolBar *>(QStringLiteral("mine")));
    QCOMPARE(names(fileBar),
        QStringList({ QStringLiteral("alpha"), QStringLiteral("|"), QStringLiteral("beta") }));
}

void tst_OutfitterLayouts::importErrorLeavesTheWorkingCopy_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    // The line break after the brace puts "format" on the second line, which is the line number
    // the message has to give.
    QTest::newRow("not a layout") << QByteArray("{\n\"format\": \"x\"\n}")
                                  << QStringLiteral(
                                         "Line 2: 'format' must be \"outfitter-layout\"");
    // 16 * 1024 * 1024 + 1 is 16777217 bytes, one more than 16 MiB. The blanks hold no layout
    // either, so the expected message shows that the size is what gets reported.
    QTest::newRow("larger than a layout may be") << QByteArray(
        16 * 1024 * 1024 + 1, ' ') << QStringLiteral("The document is larger than 16 MiB");
}

void tst_OutfitterLayouts::importErrorLeavesTheWorkingCopy()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString path = folder->filePath(QStringLiteral("bad.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QVERIFY(open(dialog));
    chooseToolBar(QStringLiteral("Edit"));
    addToCurrent(QStringLiteral("Delta"));
    // Counted after Delta was added, so the comparison at the end shows that the failed import
    // kept an edit not yet applied.
    const int rows = currentToolBarList()->count();
    bool shown = false;
    whenShown<QFileDialog>([&](QFileDialog *files) {
        files->selectFile(path);
        // Armed from inside the file dialog's answer, because the error box follows from accepting
        // the file.
        whenShown<QMessageBox>([&](QMessageBox *box) {
            shown = true;
            QVERIFY2(box->text().contains(message), qPrintable(box->text()));
            box->accept();
        });
        static_cast<QDialog *>(files)->accept();
    });
    menuAction(QStringLiteral("&Import…"))->trigger();
    QVERIFY(shown);
    QCOMPARE(currentToolBarList()->count(), rows);
    QVERIFY(listItem(QStringLiteral("Delta")));
}

// A layout loaded into the working copy meets the manager's rules there at once, as Apply would:
// the locked toolbar keeps its list, the hidden action stays out, the required one comes back at
// its default place; one undo takes all of it back.
void tst_OutfitterLayouts::loadingMeetsTheRules()
{
    QtFullToolBarManager *full = fullManager();
    // Saved: File [Beta, Gamma] (no Alpha), Edit [Delta], and no custom toolbar.
    full->setToolBar(fileBar, { beta, gamma });
    full->setToolBar(editBar, { delta });
    // Saved before any rule is set, so the layout holds what the rules will forbid: a hidden
    // action, a missing required one and a changed locked toolbar.
    QVERIFY(manager->saveLayout(QStringLiteral("Rules")));
    full->resetAllToolBars();
    // A custom toolbar the layout lacks, locked: it stays.
    QToolBar *kept = full->createToolBar(QStringLiteral("Kept"));
    full->setToolBar(kept, { delta });
    manager->setHiddenActions({ gamma });
    manager->setRequiredActions({ alpha });
    manager->setLockedToolBars({ editBar, kept });
    // setOptions() replaces the whole set, so Layouts is named again beside UndoRedo, which Ctrl+Z
    // and Ctrl+Y below rely on.
    dialog->setOptions(Outfitter::Layouts | Outfitter::UndoRedo);
    QVERIFY(open(dialog));
    const QString before = workingCopy();
    QCOMPARE(before, QStringLiteral("Edit:widget; File:alpha,|,beta; Kept:delta"));

    menuAction(QStringLiteral("Rules"))->trigger();
    // File was saved as beta, gamma: the hidden gamma drops out and the required alpha returns in
    // front of beta. Edit keeps widget instead of taking delta, but it does take the layout's
    // look. In "0/-1" the 0 is Qt::ToolButtonIconOnly and -1 is the width of an unset QSize. Kept
    // is not in the layout, so it has no look.
    QCOMPARE(workingCopy(), QStringLiteral("Edit:widget 0/-1; File:alpha,beta 0/-1; Kept:delta"));

    QTest::keyClick(toolBarList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(workingCopy(), before);
    QTest::keyClick(toolBarList(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(workingCopy(), QStringLiteral("Edit:widget 0/-1; File:alpha,beta 0/-1; Kept:delta"));
    applyButton()->click();
    QCOMPARE(names(fileBar), QStringList({ QStringLiteral("alpha"), QStringLiteral("beta") }));
    QCOMPARE(names(kept), QStringList({ QStringLiteral("delta") }));
}

QString tst_OutfitterLayouts::workingCopy() const
{
    OutfitterPrivate *data = OutfitterPrivate::get(dialog);
    QStringList toolBars;
    for (int row = 0; row < toolBarList()->count(); ++row) {
        // A row without an entry is written as "?" instead of being skipped, so a broken mapping
        // shows up in the comparison.
        ToolBarEntry *entry = data->listItemToEntry.value(toolBarList()->item(row), nullptr);
        QStringList actions;
        const QList<QAction *> list = data->entryToActions.value(entry);
        for (QAction *action : list)
            actions << (action ? action->objectName() : QStringLiteral("|"));
        QString look;
        // An entry without a look of its own gets no suffix, which keeps "no look" distinct from a
        // look holding default values.
        if (entry && entry->look())
            look = QStringLiteral(" %1/%2")
                       .arg(static_cast<int>(entry->look()->style))
                       .arg(entry->look()->iconSize.width());
        // The plus operators bind tighter than <<, so each toolbar adds one string, such as
        // "File:alpha,beta 0/-1".
        toolBars << (entry ? entry->name() : QStringLiteral("?")) + QLatin1Char(':')
                + actions.join(QLatin1Char(',')) + look;
    }
    return toolBars.join(QLatin1String("; "));
}

void tst_OutfitterLayouts::loadingIsOneStep_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("load a named layout") << false;
    QTest::newRow("import a file") << true;
}

void tst_OutfitterLayouts::loadingIsOneStep()
{
    QFETCH(bool, fromFile);
    // Covers removal: the document does not name Mine, so loading takes it away and undo has to
    // bring it back with its action.
    QToolBar *mine = fullManager()->createToolBar(QStringLiteral("Mine"));
    mine->setObjectName(QStringLiteral("mine"));
    fullManager()->setToolBar(mine, { alpha });
    const QByteArray document
        = "{\"format\": \"outfitter-layout\", \"version\": 1, \"application\": \"a\", "
          "\"locked\": true, \"toolbars\": ["
          "{\"name\": \"editBar\", \"title\": \"Edit\", \"custom\": false, \"actions\": "
          "[\"widget\", null, \"gamma\"], \"textPosition\": \"TextOnly\", \"iconSize\": 22},"
          "{\"name\": \"fileBar\", \"title\": \"File\", \"custom\": false, \"actions\": "
          "[\"beta\"], \"textPosition\": \"IconOnly\", \"iconSize\": null},"
          "{\"name\": \"other\", \"title\": \"Other\", \"custom\": true, \"actions\": "
          "[\"delta\"], \"textPosition\": \"IconOnly\", \"iconSize\": null}]}";
    const QString path = folder->filePath(QStringLiteral("layout.json"));
    if (fromFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
    } else {
        // Puts the document into the store directly, so both rows load the same bytes and the
        // manager's toolbars stay untouched.
        QVERIFY(ToolBarLayout::store(manager, QStringLiteral("Writing"), document));
    }
    dialog->setOptions(Outfitter::Layouts | Outfitter::UndoRedo | Outfitter::TrackChanges);
    const QByteArray state = manager->saveState();
    const Qt::ToolButtonStyle style = editBar->toolButtonStyle();
    QVERIFY(open(dialog));
    const QString before = workingCopy();
    // With TrackChanges, Apply is enabled only while the working copy differs, so it serves below
    // as a second sign that undo is complete.
    QVERIFY(!applyButton()->isEnabled());

    if (fromFile) {
        // Only the import opens a dialog. Loading a named layout asks nothing and needs no answer.
        whenShown<QFileDialog>([&path](QFileDialog *files) {
            files->selectFile(path);
            static_cast<QDialog *>(files)->accept();
        });
        menuAction(QStringLiteral("&Import…"))->trigger();
    } else {
        menuAction(QStringLiteral("Writing"))->trigger();
    }
    const QString after = workingCopy();
    QVERIFY(after != before);
    QVERIFY(toolBarItem(QStringLiteral("Other")));
    QVERIFY(!toolBarItem(QStringLiteral("Mine")));
    QVERIFY(applyButton()->isEnabled());
    auto *undo = OutfitterPrivate::get(dialog)->component<OutfitterUndo>();
    QVERIFY(undo);
    QCOMPARE(undo->undoName(),
        fromFile ? QStringLiteral("Import Layout") : QStringLiteral("Load Layout"));

    // One step takes all of it back, and then nothing differs.
    QTest::keyClick(toolBarList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(workingCopy(), before);
    QVERIFY(!applyButton()->isEnabled());
    // An empty name means that nothing is left to undo: removing Mine, making Other and changing
    // the lists and looks were a single step.
    QCOMPARE(undo->undoName(), QString());
    QTest::keyClick(toolBarList(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(workingCopy(), after);
    QVERIFY(applyButton()->isEnabled());

    // Undone, Apply leaves the manager as it was.
    QTest::keyClick(toolBarList(), Qt::Key_Z, Qt::ControlModifier);
    okButton()->click();
    QCOMPARE(manager->saveState(), state);
    QCOMPARE(editBar->toolButtonStyle(), style);
    // The document says "locked": true, so a toolbar that can still be moved shows that undo took
    // back the lock as well.
    QVERIFY(editBar->isMovable());
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_OutfitterLayouts)
#include "tst_outfitterlayouts.moc"
