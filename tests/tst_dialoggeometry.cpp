// The dialog's size and place as a first-time user meets them: at its first size every text of
// the dialog shows whole in every shipped language (over the demo's own actions), and the
// configure action's dialog opens beside its main window and comes back where the user left it,
// also after a restart.

#include "configureaction_p.h"
#include "editorwindow.h"
#include "outfitter_p.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <memory>

namespace {

QString catalogFolder()
{
#ifdef OUTFITTER_QM_DIR
    // The build passes the folder as a string literal, which QStringLiteral needs at compile time.
    return QStringLiteral(OUTFITTER_QM_DIR);
#else
    return QString();
#endif
}

// What a label shows of its text: the mnemonic marks go.
QString shownText(QString text)
{
    // Removes an ampersand that no other ampersand follows. "&Name" becomes "Name"; in "A && B"
    // the first is kept and the second goes, which gives "A & B", as the label shows it.
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

int iconWidth(const QAbstractItemView *view, const QIcon &icon)
{
    if (icon.isNull())
        return 0;
    // A view whose icon size was never set reports an invalid size and draws with the style's
    // small icon size, so that one is taken instead.
    const QSize size = view->iconSize();
    return size.isValid() ? size.width()
                          : view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
}

// The room an item has in its view: from its left edge to the end of its cell or of the viewport.
int itemRoom(const QAbstractItemView *view, const QRect &rect)
{
    // QRect::right() is the last pixel inside, hence the added one. A cell from 20 with width 200
    // has right() 219; in a viewport 180 wide the room is min(220, 180) - 20 = 160.
    return std::min(rect.right() + 1, view->viewport()->width()) - rect.left();
}

// Every text of the dialog that its widget cuts off, as "widget: text (needs n, has m)".
QStringList cutTexts(QWidget *dialog)
{
    QStringList cut;
    const auto check = [&cut](QWidget *widget, const QString &text, int needs, int has) {
        // A text that fits exactly is fine: needs 90, has 90 passes, and has 89 is reported.
        if (needs > has) {
            cut << QStringLiteral("%1: %2 (needs %3, has %4)")
                       .arg(widget->objectName(), text)
                       .arg(needs)
                       .arg(has);
        }
    };
    const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Leaves out what the user cannot see at this moment, and child windows, which have a size
        // of their own.
        if (!widget->isVisibleTo(dialog) || widget->isWindow())
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = shownText(label->text());
            check(label, text, metrics.horizontalAdvance(text), label->contentsRect().width());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A button asks for its text's room, its icon's and its frame's.
            check(button, button->text(), button->sizeHint().width(), button->width());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // The option is filled by hand because the combo box's own initStyleOption() is
            // protected. From it the style works out the field left beside the arrow, at the combo
            // box's present width.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.iconSize = combo->iconSize();
            const int has = combo->style()
                                ->subControlRect(QStyle::CC_ComboBox, &option,
                                    QStyle::SC_ComboBoxEditField, combo)
                                .width();
            // All entries are measured, not just the current one, since the user may choose
            // another at this same width.
            for (int i = 0; i < combo->count(); ++i) {
                const QIcon icon = combo->itemIcon(i);
                const int needs = metrics.horizontalAdvance(combo->itemText(i))
                    + (icon.isNull() ? 0 : combo->iconSize().width());
                check(combo, combo->itemText(i), needs, has);
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // Just the placeholder has to fit; text the user types may scroll.
            if (edit->placeholderText().isEmpty())
                continue;
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.lineWidth = edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                : 0;
            // Taken from the style's contents area inward: with 150 pixels there and no text
            // margins, 146 are left, and a clear button with a 16 pixel icon brings that to 130.
            int has
                = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width()
                - edit->textMargins().left() - edit->textMargins().right() - 4;
            // The clear button's place, once the user types.
            if (edit->isClearButtonEnabled())
                has -= edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit);
            check(edit, edit->placeholderText(), metrics.horizontalAdvance(edit->placeholderText()),
                has);
        } else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            // Visits collapsed items too. Those have an empty rectangle, so itemRoom() gives 0 and
            // they would be reported as cut; the tree has to be expanded before this runs.
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                QTreeWidgetItem *item = *it;
                // Items hidden themselves or under a hidden parent have no place on the screen to
                // measure.
                if (item->isHidden() || (item->parent() && item->parent()->isHidden()))
                    continue;
                const QString text = item->text(0);
                // The item's rectangle already starts after the indentation, so deeper items are
                // granted less room.
                check(tree, text,
                    tree->fontMetrics().horizontalAdvance(text) + iconWidth(tree, item->icon(0)),
                    itemRoom(tree, tree->visualItemRect(item)));
            }
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem *item = list->item(i);
                if (item->isHidden())
                    continue;
                check(list, item->text(),
                    list->fontMetrics().horizontalAdvance(item->text())
                        + iconWidth(list, item->icon()),
                    itemRoom(list, list->visualItemRect(item)));
            }
        }
    }
    return cut;
}

// A small application: a main window with a menu bar, a toolbar at the top, a manager and the
// configure action in its short form.
struct Application
{
    // Built in the order an application would follow: the toolbar is filled and registered before
    // auto-save is turned on, because turning it on restores saved toolbars at once. The geometry
    // is set before the show, so the window comes up in its final place.
    explicit Application(const QRect &geometry, bool autoSave = true)
    {
        window.reset(new QMainWindow);
        window->setObjectName(QStringLiteral("mainWindow"));
        manager = new QtToolBarManager(window.get());
        manager->setMainWindow(window.get());
        QToolBar *toolBar = window->addToolBar(QStringLiteral("File"));
        toolBar->setObjectName(QStringLiteral("fileToolBar"));
        toolBar->addAction(QStringLiteral("Open"))->setObjectName(QStringLiteral("open"));
        manager->addToolBar(toolBar, QStringLiteral("File"));
        configure = Outfitter::createConfigureAction(manager, window.get());
        window->menuBar()->addMenu(QStringLiteral("Settings"))->addAction(configure);
        // Without auto-save the settings stay untouched, which the measuring helpers and the last
        // test depend on.
        if (autoSave)
            manager->setAutoSaveSettings();
        window->setGeometry(geometry);
        window->show();
    }

    // The configure action's dialog, opened as the user opens it.
    Outfitter *open()
    {
        configure->trigger();
        // The dialog is reached through the handler below the action, so this gives the very
        // dialog the action opened, and null if there is no handler.
        auto *handler = configure->findChild<ConfigureActionHandler *>();
        return handler ? handler->dialog() : nullptr;
    }

    // Owns the manager and the action. Destroying the struct therefore ends the "application", and
    // a second one can play the restart.
    std::unique_ptr<QMainWindow> window;
    QtToolBarManager *manager = nullptr;
    QAction *configure = nullptr;
};

QRect screenRoom()
{
    // Leaves out the room that panels and task bars take, so positions computed from it can really
    // be used by a window.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Default-made, both sizes are invalid; that is what firstSizes() returns when a window was not
// exposed in time.
struct FirstSizes
{
    // The frame of the dialog at its first show, with every option.
    QSize dialogFrame;
    // What a window's frame adds to its size.
    QSize windowFrameExtra;
};

// Measures on a throwaway window and dialog, gone again on return. The dialog is made directly,
// not by the configure action, and auto-save is off, so no stored geometry is used or written.
FirstSizes firstSizes()
{
    Application app(QRect(screenRoom().topLeft() + QPoint(20, 20), QSize(300, 200)), false);
    // Frame sizes are read after the window system has shown the window; before that the frame may
    // not be known.
    if (!QTest::qWaitForWindowExposed(app.window.get()))
        return FirstSizes();
    Outfitter dialog(app.window.get());
    dialog.setOptions(Outfitter::AllOptions);
    dialog.setToolBarManager(app.manager);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return FirstSizes();
    // Subtracting the inner size from the frame's leaves what the borders add on both sides
    // together.
    const FirstSizes sizes { dialog.frameGeometry().size(),
        app.window->frameGeometry().size() - app.window->size() };
    dialog.close();
    return sizes;
}

// The bottom of the top toolbar area, on the screen.
int belowTopToolBars(QMainWindow *window)
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("fileToolBar"));
    // The toolbar's geometry is in window coordinates. A bar at y 22 with height 30 has bottom()
    // 51, so the first free row is 52; with the window's origin at y 100 on the screen that is
    // 152.
    return window->mapToGlobal(QPoint(0, toolBar->geometry().bottom() + 1)).y();
}

// A window at the screen's left that leaves the dialog room at its right.
QRect besideRoom()
{
    const QRect room = screenRoom();
    const FirstSizes sizes = firstSizes();
    // With a room 1280 wide, a dialog of 700 and 4 pixels of frame, the width is 1280 - 700 - 12 -
    // 20 = 548, starting at 4. The frame ends by 556 at the latest, and 724 pixels are left for
    // the dialog. The lower bound of 200 keeps the window usable on a small screen.
    return QRect(room.left() + sizes.windowFrameExtra.width(), room.top() + 40,
        std::max(200,
            room.width() - sizes.dialogFrame.width() - 3 * sizes.windowFrameExtra.width() - 20),
        300);
}

} // namespace

Q_DECLARE_METATYPE(QRect)

class tst_DialogGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstSizeShowsEveryText_data();
    void firstSizeShowsEveryText();
    void laterShowsKeepTheUsersSize();
    void firstPlacement_data();
    void firstPlacement();
    void applicationsDialogOpensOverItsParent();
    void keptWithinTheSession();
    void keptAcrossARestart();
    void geometryOffEveryScreenIgnored_data();
    void geometryOffEveryScreenIgnored();
    void withoutAutoSaveNothingIsWritten();

private:
    // Fresh for each test and row, so a geometry saved by one is never found by the next.
    std::unique_ptr<QTemporaryDir> settingsFolder;
    // Must live as long as it is installed, since the application keeps just a pointer to it.
    // Empty in tests and rows without a catalog.
    std::unique_ptr<QTranslator> translator;
};

void tst_DialogGeometry::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The same names for the whole run: they let a second Application in one test find what the
    // first has saved.
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_dialoggeometry"));
}

void tst_DialogGeometry::init()
{
    // The offscreen platform notes that it cannot pass size hints on or raise a window.
    dropOffscreenNotes({ QStringLiteral("propagateSizeHints()"), QStringLiteral("raise()") });
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    settingsFolder.reset(new QTemporaryDir);
    QVERIFY(settingsFolder->isValid());
    // Redirected before a manager exists, so neither the tests nor the code they exercise touch
    // the user's real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder->path());
}

void tst_DialogGeometry::cleanup()
{
    // Runs after a failed row as well, so the language of one row does not carry over into the
    // next.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    settingsFolder.reset();
    keepOffscreenNotes();
}

void tst_DialogGeometry::firstSizeShowsEveryText_data()
{
    QTest::addColumn<QString>("fileName");
    // An empty file name means no translator: the source texts themselves are measured.
    QTest::newRow("English") << QString();
    // One row per catalog in the build tree, so that a language added later is checked too.
    const QStringList files
        = QDir(catalogFolder())
              .entryList({ QStringLiteral("outfitter_*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void tst_DialogGeometry::firstSizeShowsEveryText()
{
    QFETCH(QString, fileName);
    if (!fileName.isEmpty()) {
        translator.reset(new QTranslator);
        // A catalog that does not load fails its row here; otherwise the English texts would be
        // checked under another language's name.
        QVERIFY(translator->load(fileName, catalogFolder()));
        // Installed before the window and the dialog are made, so that both are built with the
        // translated texts.
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
    }
    EditorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every option on, so that every widget and text the dialog may show is there.
    Outfitter dialog(&window);
    // Options and manager are set before the show, because the first show is what fits the size to
    // the texts.
    dialog.setOptions(Outfitter::AllOptions);
    dialog.setToolBarManager(window.toolBarManager());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Collapsed items have no rectangle to measure, so they are opened first.
    OutfitterPrivate::get(&dialog)->ui.actionTree->expandAll();
    const QStringList cut = cutTexts(&dialog);
    // The message gives the dialog's and the screen's width with the cut texts, since on a narrow
    // screen the dialog may have had no room to grow.
    QVERIFY2(cut.isEmpty(),
        qPrintable(QStringLiteral("dialog %1 wide on a screen of %2: ")
                       .arg(dialog.width())
                       .arg(dialog.screen()->availableGeometry().width())
            + cut.join(QStringLiteral("; "))));
    dialog.close();
}

void tst_DialogGeometry::laterShowsKeepTheUsersSize()
{
    EditorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Outfitter dialog(&window);
    dialog.setOptions(Outfitter::AllOptions);
    dialog.setToolBarManager(window.toolBarManager());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Uses up the first show, the one that sizes the dialog, before the user's size is set.
    dialog.close();
    // The user's smaller size stays: only the first show sizes the dialog to its texts.
    const QSize small = dialog.minimumSizeHint();
    dialog.resize(small);
    dialog.show();
    QCOMPARE(dialog.size(), small);
    dialog.close();
}

// In the order in which the places are tried: each one is used when those before it have no room.
enum class Placement { RightOfTheWindow, LeftOfTheWindow, BelowTheTopToolBars, Centred };
Q_DECLARE_METATYPE(Placement)

void tst_DialogGeometry::firstPlacement_data()
{
    QTest::addColumn<Placement>("placement");
    QTest::newRow("room to the right") << Placement::RightOfTheWindow;
    QTest::newRow("room to the left only") << Placement::LeftOfTheWindow;
    QTest::newRow("no room beside, room below the toolbars") << Placement::BelowTheTopToolBars;
    QTest::newRow("no room beside nor below") << Placement::Centred;
}

void tst_DialogGeometry::firstPlacement()
{
    QFETCH(Placement, placement);
    // The window is sized by the dialog's first size in this language and style.
    const QRect room = screenRoom();
    // Measured first, and its windows are gone before the real one opens. The four window shapes
    // below are computed from it, so they hold in other styles and languages too.
    const FirstSizes sizes = firstSizes();
    const QSize dialogSize = sizes.dialogFrame;
    const QSize frame = sizes.windowFrameExtra;
    // With less spare room the shapes below would shrink too far. At exactly 240 the windows
    // beside the dialog are still 220 wide, less three frames.
    if (room.width() - dialogSize.width() < 240 || room.height() - dialogSize.height() < 130)
        QSKIP(qPrintable(QStringLiteral("no room for a dialog of %1x%2 beside a window")
                             .arg(dialogSize.width())
                             .arg(dialogSize.height())));
    QRect windowGeometry;
    switch (placement) {
    case Placement::RightOfTheWindow:
        // Window at the left edge. In a room of 1280 with a dialog of 700 and a frame of 4 it is
        // 548 wide from 4 on, so more than 700 pixels stay free to its right.
        windowGeometry = QRect(room.left() + frame.width(), room.top() + 40,
            room.width() - dialogSize.width() - 3 * frame.width() - 20, 300);
        break;
    case Placement::LeftOfTheWindow:
        // The same width, but starting at 720 in that example. It ends at 1268, so the right has
        // 12 pixels and the left has 720: enough for 700 there alone.
        windowGeometry = QRect(room.left() + dialogSize.width() + 20, room.top() + 40,
            room.width() - dialogSize.width() - 3 * frame.width() - 20, 300);
        break;
    case Placement::BelowTheTopToolBars:
        // Leaves half a dialog's width on each side: 350 to 930 of 1280, too little for 700 either
        // way. Being high up and just 120 tall, it leaves the height below its toolbars free.
        windowGeometry = QRect(room.left() + dialogSize.width() / 2, room.top() + frame.height(),
            room.width() - dialogSize.width(), 120);
        break;
    case Placement::Centred:
        // As narrow at the sides as before, but at the bottom: with a room 800 high, a dialog of
        // 500 and a frame of 30, it starts at 520 and is 220 tall. Below its toolbars fewer than
        // 280 pixels remain, so the dialog does not fit there.
        windowGeometry = QRect(room.left() + dialogSize.width() / 2,
            room.top() + room.height() - dialogSize.height() / 2 - frame.height(),
            room.width() - dialogSize.width(), dialogSize.height() / 2 - frame.height());
        break;
    }
    // Auto-save is on but the settings folder is new, so there is no saved geometry to take
    // precedence over the first placement.
    Application app(windowGeometry);
    QVERIFY(QTest::qWaitForWindowExposed(app.window.get()));
    Outfitter *dialog = app.open();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QRect window = app.window->frameGeometry();
    const QRect shown = dialog->frameGeometry();
    // Qt's own placement keeps a dialog over its parent, the library's within the screen.
    QVERIFY(placement == Placement::Centred || screenRoom().contains(shown));
    switch (placement) {
    case Placement::RightOfTheWindow:
        // Frame against frame with no gap: right() is the window's last pixel, so the dialog
        // begins one further on.
        QCOMPARE(shown.left(), window.right() + 1);
        QCOMPARE(shown.top(), window.top());
        break;
    case Placement::LeftOfTheWindow:
        QCOMPARE(shown.right() + 1, window.left());
        QCOMPARE(shown.top(), window.top());
        break;
    case Placement::BelowTheTopToolBars:
        QCOMPARE(shown.top(), belowTopToolBars(app.window.get()));
        // The centres may differ by one pixel, since widths of odd and even size cannot share one
        // exactly.
        QVERIFY(qAbs(shown.center().x() - window.center().x()) <= 1);
        break;
    case Placement::Centred: {
        // Where Qt opens any dialog of that size over the window.
        dialog->close();
        // Shown by the test and not by the configure action, so Qt alone places it.
        Outfitter other(app.window.get());
        other.setOptions(Outfitter::AllOptions);
        other.setToolBarManager(app.manager);
        // Given the first dialog's size, so that equal frames mean an equal position and not a
        // chance difference in size.
        other.resize(dialog->size());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QCOMPARE(other.frameGeometry(), shown);
        other.close();
        break;
    }
    }
    dialog->close();
}

void tst_DialogGeometry::applicationsDialogOpensOverItsParent()
{
    const QRect room = screenRoom();
    // A narrow window at the left edge leaves room at its right, where the configure action would
    // place its dialog; one opened over the window can thus be told apart.
    Application app(QRect(room.left(), room.top() + 40, 250, 300));
    QVERIFY(QTest::qWaitForWindowExposed(app.window.get()));
    // A dialog the application shows itself opens over its parent, as it always did.
    Outfitter dialog(app.window.get());
    dialog.setToolBarManager(app.manager);
    dialog.setOptions(Outfitter::AllOptions);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With the window centred about 125 pixels in, a dialog 700 wide would start near -225. It is
    // then moved to the screen's edge, which is why touching an edge is accepted below in place of
    // equal centres.
    const QRect window = app.window->frameGeometry();
    const QRect shown = dialog.frameGeometry();
    // Centred over it, as far as the screen allows.
    QVERIFY2(qAbs(shown.center().x() - window.center().x()) <= 1 || shown.left() <= room.left()
            || shown.right() >= room.right(),
        qPrintable(QStringLiteral("dialog at %1, window centre %2")
                       .arg(shown.left())
                       .arg(window.center().x())));
    // The two overlap, so the dialog was not put beside the window.
    QVERIFY(shown.left() < window.right());
    dialog.close();
    // Auto-save is on and the dialog has been closed, yet the geometry of a dialog the application
    // shows itself is not stored.
    QVERIFY(QSettings().value(QStringLiteral("Toolbars/dialogGeometry")).isNull());
}

void tst_DialogGeometry::keptWithinTheSession()
{
    const QRect room = screenRoom();
    Application app(QRect(room.left(), room.top() + 40, 250, 300));
    QVERIFY(QTest::qWaitForWindowExposed(app.window.get()));
    Outfitter *dialog = app.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The user moves and resizes it, and closes it.
    const QRect chosen(
        room.left() + 30, room.top() + 20, dialog->width() + 40, dialog->height() + 10);
    // Differs from the opened geometry in size and position, so a dialog merely placed afresh
    // would not match it.
    dialog->setGeometry(chosen);
    dialog->close();
    QCOMPARE(app.open(), dialog);
    QVERIFY(dialog->isVisible());
    // Compares the inner geometry, the same that setGeometry() took, so the frame's size plays no
    // part.
    QCOMPARE(dialog->geometry(), chosen);
    dialog->close();
}

void tst_DialogGeometry::keptAcrossARestart()
{
    const QRect room = screenRoom();
    const QRect windowGeometry(room.left(), room.top() + 40, 250, 300);
    // Declared outside the block, since it has to outlive the first application.
    QRect chosen;
    {
        Application first(windowGeometry);
        QVERIFY(QTest::qWaitForWindowExposed(first.window.get()));
        Outfitter *dialog = first.open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        chosen = QRect(
            room.left() + 300, room.top() + 50, dialog->width() + 30, dialog->height() + 20);
        dialog->setGeometry(chosen);
        dialog->close();
        // Already written when the dialog closes, while the first application is still running;
        // the save does not wait for its end.
        QVERIFY(!QSettings().value(QStringLiteral("Toolbars/dialogGeometry")).isNull());
    }
    // A new window, manager and dialog: the settings are all that links them to the first, which
    // was destroyed at the end of the block.
    Application second(windowGeometry);
    QVERIFY(QTest::qWaitForWindowExposed(second.window.get()));
    Outfitter *dialog = second.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->geometry(), chosen);
    dialog->close();
}

void tst_DialogGeometry::geometryOffEveryScreenIgnored_data()
{
    QTest::addColumn<QByteArray>("geometry");
    const QRect room = screenRoom();
    // Lets Qt write the bytes from a widget that is never shown, so these rows hold a well-formed
    // geometry and differ from a usable one just in the place.
    const auto savedAt = [](const QRect &geometry) {
        QWidget widget;
        widget.setGeometry(geometry);
        return widget.saveGeometry();
    };
    // Starts 2000 pixels beyond the right edge. The next row ends at 450 - 3000, that is 2550
    // pixels above the top, so neither touches the primary screen.
    QTest::newRow("far right") << savedAt(QRect(room.right() + 2000, room.top(), 500, 450));
    QTest::newRow("far above") << savedAt(QRect(room.left(), room.top() - 3000, 500, 450));
    // Bytes that restoreGeometry() cannot read, for settings that hold something else under the
    // key.
    QTest::newRow("not a geometry") << QByteArray("not a geometry");
}

void tst_DialogGeometry::geometryOffEveryScreenIgnored()
{
    QFETCH(QByteArray, geometry);
    // Stored before the application is made, as a restart would find it. besideRoom() below
    // measures with a dialog of its own, which this value does not affect.
    QSettings().setValue(QStringLiteral("Toolbars/dialogGeometry"), geometry);
    const QRect room = screenRoom();
    Application app(besideRoom());
    QVERIFY(QTest::qWaitForWindowExposed(app.window.get()));
    Outfitter *dialog = app.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Placed as the first time: beside the window.
    QCOMPARE(dialog->frameGeometry().left(), app.window->frameGeometry().right() + 1);
    // Inside the screen as a whole, not just starting at the right place.
    QVERIFY(room.contains(dialog->frameGeometry()));
    dialog->close();
}

void tst_DialogGeometry::withoutAutoSaveNothingIsWritten()
{
    Application app(besideRoom(), false);
    QVERIFY(QTest::qWaitForWindowExposed(app.window.get()));
    Outfitter *dialog = app.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Still beside the window.
    QCOMPARE(dialog->frameGeometry().left(), app.window->frameGeometry().right() + 1);
    dialog->close();
    // Checks for keys of all kinds, not for the dialog's geometry alone, after the dialog has been
    // opened and closed.
    QVERIFY(QSettings().allKeys().isEmpty());
}

QTEST_MAIN(tst_DialogGeometry)
#include "tst_dialoggeometry.moc"
