// The Customize Toolbars dialog's form, icons and shell, and what it loads from its manager when
// it is shown, driven through its widgets.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMetaMethod>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidgetAction>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The row text the dialog shows where a toolbar's action list holds a null pointer. The tree
// carries the same text as its first top-level row, ahead of the categories. It is the
// untranslated source text, so a test with MarkingTranslator installed at construction compares
// against the bracketed form instead.
const QString SeparatorText = QStringLiteral("< S E P A R A T O R >");

// Marks every text of the dialog's context, so that a test sees which texts were translated.
class MarkingTranslator : public QTranslator
{
public:
    // Returns a null string for every context but "Outfitter", which makes Qt go on to the next
    // translator and in the end to the source text. Inside the context the text comes back in
    // brackets, so "Up" becomes "[Up]" and an unmarked text shows that it never went through
    // translation.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
        int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "Outfitter") != 0)
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }
    // QTranslator counts as empty until it has loaded a catalogue, and installTranslator() returns
    // false for an empty one. This class loads nothing, so without the override the tests that
    // verify the installation would fail.
    bool isEmpty() const override { return false; }
};

// What readPngHeader() takes from a file's raw bytes. The -1 defaults lie outside the range of a
// byte, so a field that was never read cannot pass for a real value such as interlace 0. The chunk
// names keep their order in the file.
struct PngHeader
{
    bool valid = false;
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = -1;
    int colourType = -1;
    int interlace = -1;
    QList<QByteArray> chunks;
};

// Walks the bytes of a PNG without decoding the picture. A file that cannot be opened, is too
// short or does not begin as a PNG gives a header with valid still false, so callers check that
// field first. QFile also opens the ":/" resource paths the icon tests pass.
PngHeader readPngHeader(const QString &path)
{
    PngHeader header;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return header;
    const QByteArray data = file.readAll();
    // 33 bytes are the 8-byte signature plus a whole IHDR chunk: 4 for the length, 4 for the type,
    // 13 of data and 4 for the checksum. Passing this check keeps all the fixed offsets below, the
    // highest being 28, inside the data.
    if (!data.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)) || data.size() < 33)
        return header;
    // PNG stores its numbers with the highest byte first, so the bytes 00 00 00 16 (hexadecimal)
    // give 22. The cast to quint8 comes first because char may be signed, and a byte such as 0x89
    // would otherwise spread ones over the upper bits. The caller must leave four readable bytes
    // at pos.
    auto uint32At = [&data](int pos) {
        return (quint32(quint8(data.at(pos))) << 24) | (quint32(quint8(data.at(pos + 1))) << 16)
            | (quint32(quint8(data.at(pos + 2))) << 8) | quint32(quint8(data.at(pos + 3)));
    };
    if (data.mid(12, 4) != "IHDR")
        return header;
    // The IHDR data starts at 16, after the signature (8), the chunk length (4) and the chunk type
    // (4). Width and height take four bytes each, which puts the bit depth at 24 and the colour
    // type at 25. Bytes 26 and 27 are passed over to reach interlace at 28.
    header.width = uint32At(16);
    header.height = uint32At(20);
    header.bitDepth = quint8(data.at(24));
    header.colourType = quint8(data.at(25));
    header.interlace = quint8(data.at(28));
    // The condition leaves room for a chunk's length and type, the two fields read in each round.
    for (int pos = 8; pos + 8 <= data.size();) {
        const quint32 length = uint32At(pos);
        header.chunks.append(data.mid(pos + 4, 4));
        // The stored length counts the data alone, so the step adds 12 for the length, type and
        // checksum fields. From IHDR at 8 with 13 bytes of data the next chunk is at 8 + 12 + 13 =
        // 33.
        pos += 12 + static_cast<int>(length);
    }
    // The list cannot be empty here, since at least 33 bytes are present and the loop therefore
    // ran at least once. Asking for IEND as the last chunk leaves a file that was cut off before
    // its end marked as not valid.
    header.valid = header.chunks.last() == "IEND";
    return header;
}

} // namespace

// Every test starts from the toolbars, manager and hidden dialog that init() builds, shows the
// dialog if it needs loaded contents, and compares the widgets or the private working copy with
// the manager. QObject has to stay the first base class, because moc requires that under multiple
// inheritance.
class tst_Outfitter : public QObject, private DialogFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test does not run a slot ending in _data as a test. It calls it to fill a table for the
    // slot of the same name without the suffix, then runs that slot once per row, with init() and
    // cleanup() around each run.
    void formWidgets_data();
    void formWidgets();
    void formTexts_data();
    void formTexts();
    void formWindow();
    void gridPlacement_data();
    void gridPlacement();
    void boxLayouts_data();
    void boxLayouts();
    void spacers();
    void tabOrder();
    void icons_data();
    void icons();
    void buttonIcons_data();
    void buttonIcons();
    void metaObject();
    void privateSlotDispatch();

    void loadsTree();
    void loadsToolBars();
    void loadsCurrentToolBar();
    void widgetActionIsBlue();
    void choosingAnotherToolBar();
    void buttonStates_data();
    void buttonStates();
    void withoutManager();
    void managerWithoutToolBars();
    void translatedAtConstruction();
    void translatorInstalledLaterChangesNothing();
    void setSameManagerKeepsEdits();
    void setOtherManagerReloads();
    void setNullManagerEmpties();
    void managerChosenWhileHidden();
    void managerDestroyedWhileShown();
    void managerDestroyedWhileHidden();
    void actionDestroyedWhileShown_data();
    void actionDestroyedWhileShown();
    void minimiseKeepsWorkingCopy();
    void hideDropsWorkingCopy();
    void destroyShownDialog();
    void screenshot();

private:
    QStringList treeTexts() const;
    QStringList listTexts(const QListWidget *list) const;
    QStringList expectedTexts(QToolBar *toolBar) const;
    QToolBar *firstToolBar() const;

    // init() assigns these action and toolbar pointers anew before each run. Cut sits on both
    // editBar and customBar, while Paste is on customBar alone. A test that deletes one of the
    // objects sets its pointer to null, as actionDestroyedWhileShown() does with cut.
    QAction *open = nullptr;
    QAction *saveClose = nullptr;
    QAction *cut = nullptr;
    QAction *paste = nullptr;
    QAction *find = nullptr;
    QToolBar *fileBar = nullptr;
    QToolBar *editBar = nullptr;
    QToolBar *customBar = nullptr;
    // The three toolbars by ascending address, the order in which a map keyed by pointer lists
    // them. init() ties titles to the positions: 0 is Zulu, 1 is Alpha and 2 is Mike.
    QList<QToolBar *> byPointer;
};

// Builds the whole setting afresh before each test function and each data row. The order counts:
// actions first, then the toolbars that hold them, then the manager that registers the toolbars,
// and the dialog last. If a check fails in here, Qt Test does not run the test function itself.
void tst_Outfitter::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // The pattern matches any text, so a single warning logged during a run fails it. That
    // catches, for instance, a complaint from Qt about a bad connection that no comparison would
    // notice. The setting lasts for one test function only, which is why it is made here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    makeMainWindow();
    open = addAction("open", QStringLiteral("&Open"));
    // Open is given an icon so that loadsTree() can tell whether a tree item carries its action's
    // own icon.
    open->setIcon(QIcon(QStringLiteral(":/outfitter/images/up.png")));
    // An escaped ampersand next to a mnemonic is the hard case for stripping. The dialog is
    // expected to drop all three ampersands and keep both spaces, which gives "Save  Close" with
    // two blanks.
    saveClose = addAction("saveClose", QStringLiteral("Save && &Close"));
    cut = addAction("cut", QStringLiteral("Cu&t"));
    paste = addAction("paste", QStringLiteral("Paste"));
    // The one widget action in this setting. The tests expect it in blue, and expect the working
    // copy to record which toolbar holds it.
    find = new QToolBarWidgetAction(mainWindow);
    find->setText(QStringLiteral("Fi&nd"));
    find->setObjectName(QStringLiteral("find"));

    // A null pointer in the list stands for a separator. The file toolbar thus has four elements,
    // at rows 0 to 3, with the separator at row 1.
    fileBar = addToolBar("fileBar", QString(), { open, nullptr, saveClose, find });
    editBar = addToolBar("editBar", QString(), { cut });

    makeManager();
    manager->addToolBar(fileBar, QStringLiteral("&File"));
    manager->addToolBar(editBar, QStringLiteral("Edit"));
    // Paste is on neither of the two toolbars added above, so it is registered by itself.
    // loadsTree() expects it behind Cut in the Edit category.
    manager->addAction(paste, QStringLiteral("Edit"));
    customBar = fullManager()->createToolBar(QStringLiteral("Custom"));
    QVERIFY(customBar);
    fullManager()->setToolBar(customBar, { paste, nullptr, cut });

    // Titles against the pointer order, so that the first toolbar of the manager's map is not the
    // first by title.
    byPointer = { fileBar, editBar, customBar };
    // Sorting has to come before the titles are set, because the titles go by position. Which
    // toolbar ends up as Zulu depends on where the objects were allocated, so the tests ask a
    // toolbar for its windowTitle() instead of assuming one.
    std::sort(byPointer.begin(), byPointer.end());
    byPointer.at(0)->setWindowTitle(QStringLiteral("Zulu"));
    byPointer.at(1)->setWindowTitle(QStringLiteral("Alpha"));
    byPointer.at(2)->setWindowTitle(QStringLiteral("Mike"));

    makeDialog();
    // Checked once here, so that the tests can use these three accessors without testing the
    // result for null.
    QVERIFY(actionTree());
    QVERIFY(toolBarList());
    QVERIFY(currentToolBarList());
}

// Qt Test calls this after a failed test as well, so it must cope with a manager or dialog that a
// test has already deleted. The list is cleared because its pointers belong to the setting that is
// being torn down.
void tst_Outfitter::cleanup()
{
    destroy();
    byPointer.clear();
}

// The toolbar the dialog is expected to make current on loading, which is the lowest address and
// carries the title Zulu. The list must be filled, so this works only between init() and
// cleanup().
QToolBar *tst_Outfitter::firstToolBar() const
{
    return byPointer.first();
}

// Goes exactly two levels deep, for categories and their actions. The indent lets one flat list
// tell an action, "  Cut", from a top-level row of the same name, so searches for an action must
// include the two spaces.
QStringList tst_Outfitter::treeTexts() const
{
    // Top-level items as they are, children indented by two spaces.
    QStringList texts;
    for (int i = 0; i < actionTree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = actionTree()->topLevelItem(i);
        texts.append(top->text(0));
        for (int j = 0; j < top->childCount(); ++j)
            texts.append(QStringLiteral("  ") + top->child(j)->text(0));
    }
    return texts;
}

QStringList tst_Outfitter::listTexts(const QListWidget *list) const
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The expected rows are written out by hand from what init() puts on each toolbar, so the
// comparison does not lean on the manager under test. Mnemonic ampersands are left out, as the
// dialog shows none. Any pointer other than fileBar or editBar gets the custom toolbar's rows.
QStringList tst_Outfitter::expectedTexts(QToolBar *toolBar) const
{
    if (toolBar == fileBar)
        return { QStringLiteral("Open"), SeparatorText, QStringLiteral("Save  Close"),
            QStringLiteral("Find") };
    if (toolBar == editBar)
        return { QStringLiteral("Cut") };
    return { QStringLiteral("Paste"), SeparatorText, QStringLiteral("Cut") };
}

// --- form -------------------------------------------------------------------------------------

void tst_Outfitter::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    // Each pair is an object name and the exact class expected under it. The layouts are listed
    // along with the widgets because they are QObjects with names of their own.
    const char *const rows[][2] = {
        { "actionTree", "QTreeWidget" },
        { "label", "QLabel" },
        { "label_2", "QLabel" },
        { "newButton", "QToolButton" },
        { "removeButton", "QToolButton" },
        { "renameButton", "QToolButton" },
        { "defaultButton", "QPushButton" },
        { "okButton", "QPushButton" },
        { "applyButton", "QPushButton" },
        { "cancelButton", "QPushButton" },
        { "upButton", "QToolButton" },
        { "leftButton", "QToolButton" },
        { "rightButton", "QToolButton" },
        { "downButton", "QToolButton" },
        { "currentToolBarList", "QListWidget" },
        { "label_3", "QLabel" },
        { "toolBarList", "QListWidget" },
        { "gridLayout", "QGridLayout" },
        { "hboxLayout", "QHBoxLayout" },
        { "hboxLayout1", "QHBoxLayout" },
        { "vboxLayout", "QVBoxLayout" },
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

// The search is recursive and takes any QObject, so a count of 1 shows both that the object exists
// and that its name is unique below the dialog. The class name is compared exactly, and a subclass
// would therefore fail.
void tst_Outfitter::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);

    const QList<QObject *> found = dialog->findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    // Only widgets are checked for their parent. Layouts arrange widgets without owning them, so
    // even a button inside a nested box layout has the dialog itself as its parent.
    if (auto *widget = qobject_cast<QWidget *>(found.first()))
        QCOMPARE(widget->parentWidget(), static_cast<QWidget *>(dialog));
}

void tst_Outfitter::formTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("label") << QStringLiteral("label") << QStringLiteral("Actions");
    QTest::newRow("label_2") << QStringLiteral("label_2") << QStringLiteral("Toolbars");
    QTest::newRow("label_3") << QStringLiteral("label_3")
                             << QStringLiteral("Current Toolbar Actions");
    QTest::newRow("newButton") << QStringLiteral("newButton") << QStringLiteral("New");
    QTest::newRow("removeButton") << QStringLiteral("removeButton") << QStringLiteral("Remove");
    QTest::newRow("renameButton") << QStringLiteral("renameButton") << QStringLiteral("Rename");
    QTest::newRow("defaultButton")
        << QStringLiteral("defaultButton") << QStringLiteral("Restore All");
    QTest::newRow("okButton") << QStringLiteral("okButton") << QStringLiteral("OK");
    QTest::newRow("applyButton") << QStringLiteral("applyButton") << QStringLiteral("Apply");
    QTest::newRow("cancelButton") << QStringLiteral("cancelButton") << QStringLiteral("Cancel");
    QTest::newRow("upButton") << QStringLiteral("upButton") << QStringLiteral("Up");
    QTest::newRow("leftButton") << QStringLiteral("leftButton") << QStringLiteral("<-");
    QTest::newRow("rightButton") << QStringLiteral("rightButton") << QStringLiteral("->");
    QTest::newRow("downButton") << QStringLiteral("downButton") << QStringLiteral("Down");
}

// Labels and buttons share no base class with a text() method, so the test picks the type at run
// time. A row naming any other kind of widget fails instead of passing unchecked.
void tst_Outfitter::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else
        QFAIL("neither a label nor a button");
    // The form sets no mnemonics, tips or shortcuts.
    QVERIFY(widget->toolTip().isEmpty());
    QVERIFY(widget->statusTip().isEmpty());
}

void tst_Outfitter::formWindow()
{
    QCOMPARE(dialog->objectName(), QStringLiteral("Outfitter"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Customize Toolbars"));
    // Read before the dialog is first shown, so this is the size set at construction and not one a
    // window system has adjusted.
    QCOMPARE(dialog->size(), QSize(487, 464));
    QCOMPARE(dialog->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(!dialog->isSizeGripEnabled());
    QCOMPARE(dialog->layout(), child<QGridLayout>("gridLayout"));

    // An object name the application chose is kept.
    Outfitter named(nullptr, Qt::WindowFlags());
    QCOMPARE(named.objectName(), QStringLiteral("Outfitter"));

    // The tree shows one column with neither header nor root decoration.
    QCOMPARE(actionTree()->columnCount(), 1);
    QVERIFY(actionTree()->isHeaderHidden());
    QVERIFY(!actionTree()->rootIsDecorated());
    // QTreeWidget labels an unnamed column with its number. The header is hidden, so the "1" is
    // never seen.
    QCOMPARE(actionTree()->headerItem()->text(0), QStringLiteral("1"));
    QVERIFY(actionTree()->tabKeyNavigation());
    QVERIFY(toolBarList()->tabKeyNavigation());
    QVERIFY(currentToolBarList()->tabKeyNavigation());

    // OK is the one default button, and Restore All never becomes one.
    const auto pushButtons = dialog->findChildren<QPushButton *>();
    for (const QPushButton *button : pushButtons) {
        // In a dialog an autoDefault button takes over as the default when it gets the focus. With
        // autoDefault off, Restore All does not react to Enter in that way, even after the user
        // has tabbed to it.
        QCOMPARE(button->isDefault(), button->objectName() == QLatin1String("okButton"));
        QCOMPARE(button->autoDefault(), button->objectName() != QLatin1String("defaultButton"));
    }

    // The renamer keeps its text; the others show their icons.
    QVERIFY(renameButton()->icon().isNull());
    // A tool button in the icon-only style falls back to its text when it has no icon. This pair
    // of checks therefore belongs together: giving the button an icon would make the word Rename
    // disappear.
    QCOMPARE(renameButton()->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void tst_Outfitter::gridPlacement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rowSpan");
    QTest::addColumn<int>("columnSpan");

    // The tree fills rows 1 to 3 of column 0. Next to it, in columns 1 and 2, come the toolbar
    // list (row 1), the heading of the lower list (row 2) and the arrows beside the current list
    // (row 3).
    QTest::newRow("actionTree") << QStringLiteral("actionTree") << 1 << 0 << 3 << 1;
    QTest::newRow("label") << QStringLiteral("label") << 0 << 0 << 1 << 1;
    QTest::newRow("hboxLayout") << QStringLiteral("hboxLayout") << 0 << 1 << 1 << 2;
    QTest::newRow("hboxLayout1") << QStringLiteral("hboxLayout1") << 4 << 0 << 1 << 3;
    QTest::newRow("vboxLayout") << QStringLiteral("vboxLayout") << 3 << 1 << 1 << 1;
    QTest::newRow("currentToolBarList") << QStringLiteral("currentToolBarList") << 3 << 2 << 1 << 1;
    QTest::newRow("label_3") << QStringLiteral("label_3") << 2 << 1 << 1 << 2;
    QTest::newRow("toolBarList") << QStringLiteral("toolBarList") << 1 << 1 << 1 << 2;
}

void tst_Outfitter::gridPlacement()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, rowSpan);
    QFETCH(int, columnSpan);

    auto *grid = child<QGridLayout>("gridLayout");
    QVERIFY(grid);
    // The count equals the number of rows in the data table, so an extra item in the grid fails
    // here although no row names it. The bottom button row sits at row 4 and spans columns 0 to 2,
    // which accounts for five rows and three columns.
    QCOMPARE(grid->count(), 8);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->spacing(), 6);
    QCOMPARE(grid->contentsMargins(), QMargins(8, 8, 8, 8));

    // Widgets and nested layouts are found through different types, so the name is tried as a
    // widget first and then as a layout. The index stays -1 if neither exists or if the grid does
    // not hold the object directly.
    int index = -1;
    if (auto *widget = dialog->findChild<QWidget *>(name))
        index = grid->indexOf(widget);
    else if (auto *layout = dialog->findChild<QLayout *>(name))
        index = grid->indexOf(layout);
    QVERIFY(index >= 0);
    QCOMPARE(grid->itemAt(index)->alignment(), Qt::Alignment());

    int actualRow = -1;
    int actualColumn = -1;
    int actualRowSpan = -1;
    int actualColumnSpan = -1;
    grid->getItemPosition(index, &actualRow, &actualColumn, &actualRowSpan, &actualColumnSpan);
    QCOMPARE(actualRow, row);
    QCOMPARE(actualColumn, column);
    QCOMPARE(actualRowSpan, rowSpan);
    QCOMPARE(actualColumnSpan, columnSpan);
}

void tst_Outfitter::boxLayouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    // An empty name stands for the layout's spacer.
    QTest::newRow("hboxLayout") << QStringLiteral("hboxLayout")
                                << QStringList { QStringLiteral("label_2"),
                                       QStringLiteral("newButton"), QStringLiteral("removeButton"),
                                       QStringLiteral("renameButton") };
    QTest::newRow("hboxLayout1") << QStringLiteral("hboxLayout1")
                                 << QStringList { QStringLiteral("defaultButton"), QString(),
                                        QStringLiteral("okButton"), QStringLiteral("applyButton"),
                                        QStringLiteral("cancelButton") };
    // The spacer ends this column, while in hboxLayout1 it is the second item. spacers() fetches
    // the two by these positions, 4 and 1, so a change of order here has to be made there too.
    QTest::newRow("vboxLayout") << QStringLiteral("vboxLayout")
                                << QStringList { QStringLiteral("upButton"),
                                       QStringLiteral("leftButton"), QStringLiteral("rightButton"),
                                       QStringLiteral("downButton"), QString() };
}

void tst_Outfitter::boxLayouts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);

    auto *box = dialog->findChild<QBoxLayout *>(name);
    QVERIFY(box);
    // A layout added to another layout becomes its child, so the parent is the grid and not the
    // dialog.
    QCOMPARE(box->parent(), static_cast<QObject *>(child<QGridLayout>("gridLayout")));
    QCOMPARE(box->spacing(), 6);
    QCOMPARE(box->contentsMargins(), QMargins(0, 0, 0, 0));
    // Comparing the counts first keeps itemAt() from returning null in the loop below.
    QCOMPARE(box->count(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QLayoutItem *item = box->itemAt(i);
        QCOMPARE(box->stretch(i), 0);
        QCOMPARE(item->alignment(), Qt::Alignment());
        if (items.at(i).isEmpty()) {
            QVERIFY(item->spacerItem());
        } else {
            QVERIFY(item->widget());
            QCOMPARE(item->widget()->objectName(), items.at(i));
        }
    }
}

void tst_Outfitter::spacers()
{
    // Position 1 lies between Restore All and OK. Expanding horizontally, this spacer takes up the
    // spare width and pushes the three closing buttons to the right.
    auto *bottom = child<QHBoxLayout>("hboxLayout1")->itemAt(1)->spacerItem();
    QVERIFY(bottom);
    QCOMPARE(bottom->sizeHint(), QSize(61, 31));
    QCOMPARE(bottom->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(bottom->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    auto *arrow = child<QVBoxLayout>("vboxLayout")->itemAt(4)->spacerItem();
    QVERIFY(arrow);
    QCOMPARE(arrow->sizeHint(), QSize(29, 16));
    QCOMPARE(arrow->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(arrow->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    const char *const arrows[] = { "upButton", "leftButton", "rightButton", "downButton" };
    for (const char *name : arrows) {
        const QSizePolicy policy = child<QToolButton>(name)->sizePolicy();
        QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(policy.verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(policy.horizontalStretch(), 0);
        QCOMPARE(policy.verticalStretch(), 0);
        // Changing a size policy can also lose its height-for-width flag. The reference comes from
        // a fresh QToolButton, so the test does not fix a value that belongs to Qt.
        QCOMPARE(policy.hasHeightForWidth(), QToolButton().sizePolicy().hasHeightForWidth());
    }

    // The arrows stay together at the top of their column however tall the dialog grows.
    dialog->resize(487, 900);
    // The geometry below is only meaningful once the layout has run, and showing the dialog brings
    // that about. Resizing first means that the very first layout already has the extra height to
    // hand out.
    QVERIFY(showDialog());
    auto *up = upButton();
    auto *down = downButton();
    QCOMPARE(up->height(), up->sizeHint().height());
    // Both widgets are direct children of the dialog, so their geometries share one coordinate
    // system. If the spare height went to the arrows instead of the spacer, Down would end near
    // the bottom of the list, well below its centre.
    QVERIFY(down->geometry().bottom() < currentToolBarList()->geometry().center().y());
    QVERIFY(defaultButton()->x() < okButton()->x());
    QVERIFY(okButton()->x() - defaultButton()->geometry().right() > 61);
}

void tst_Outfitter::tabOrder()
{
    const QStringList chain = { QStringLiteral("actionTree"), QStringLiteral("newButton"),
        QStringLiteral("removeButton"), QStringLiteral("renameButton"),
        QStringLiteral("toolBarList"), QStringLiteral("upButton"), QStringLiteral("leftButton"),
        QStringLiteral("rightButton"), QStringLiteral("downButton"),
        QStringLiteral("currentToolBarList"), QStringLiteral("defaultButton"),
        QStringLiteral("okButton"), QStringLiteral("applyButton"), QStringLiteral("cancelButton") };

    // Walk the whole focus chain once, keeping the widgets of the tab order in the order met.
    QStringList met;
    // The focus chain is a ring, so the starting point decides how the result is rotated. Starting
    // at newButton would put actionTree last and fail the comparison even with a correct tab
    // order.
    QWidget *start = actionTree();
    QWidget *widget = start;
    do {
        // The chain also runs through the dialog, the labels and the inner widgets of the views,
        // and the filter drops them. The second condition keeps each name to its first meeting.
        if (chain.contains(widget->objectName()) && !met.contains(widget->objectName()))
            met.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    QCOMPARE(met, chain);
}

// --- icons ------------------------------------------------------------------------------------

void tst_Outfitter::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("colourType");

    // In the PNG format colour type 6 stores an alpha value with each pixel, and type 3 stores
    // indexes into a palette. The arrows are expected as the former, plus and minus as the latter.
    QTest::newRow("up") << QStringLiteral(":/outfitter/images/up.png") << 6;
    QTest::newRow("down") << QStringLiteral(":/outfitter/images/down.png") << 6;
    QTest::newRow("back") << QStringLiteral(":/outfitter/images/back.png") << 6;
    QTest::newRow("forward") << QStringLiteral(":/outfitter/images/forward.png") << 6;
    QTest::newRow("plus") << QStringLiteral(":/outfitter/images/plus.png") << 3;
    QTest::newRow("minus") << QStringLiteral(":/outfitter/images/minus.png") << 3;
}

void tst_Outfitter::icons()
{
    QFETCH(QString, path);
    QFETCH(int, colourType);

    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(22, 22) }));

    const QImage image(path);
    QCOMPARE(image.size(), QSize(22, 22));
    QVERIFY(image.hasAlphaChannel());
    // Transparent around the motif, and something drawn in the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // The pixels run from 0 to 21 in a 22 by 22 image, so 21 is the far edge. Three corners and
    // one pixel at the middle are sampled.
    QCOMPARE(qAlpha(image.pixel(21, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, 21)), 0);
    QCOMPARE(qAlpha(image.pixel(11, 11)), 255);

    // The file itself is read here because QImage converts while loading and no longer tells how
    // the pixels were stored.
    const PngHeader header = readPngHeader(path);
    QVERIFY(header.valid);
    QCOMPARE(header.width, 22u);
    QCOMPARE(header.height, 22u);
    QCOMPARE(header.bitDepth, 8);
    QCOMPARE(header.colourType, colourType);
    QCOMPARE(header.interlace, 0);
    // A palette image needs a PLTE chunk, and it needs tRNS to have any transparency. With alpha
    // in each pixel neither is expected, so both checks work in both directions.
    QCOMPARE(header.chunks.contains("PLTE"), colourType == 3);
    QCOMPARE(header.chunks.contains("tRNS"), colourType == 3);
}

void tst_Outfitter::buttonIcons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");

    QTest::newRow("upButton") << QStringLiteral("upButton")
                              << QStringLiteral(":/outfitter/images/up.png");
    QTest::newRow("downButton") << QStringLiteral("downButton")
                                << QStringLiteral(":/outfitter/images/down.png");
    // Left and right use the images named back and forward. renameButton has no row in this table
    // because it has no icon.
    QTest::newRow("leftButton") << QStringLiteral("leftButton")
                                << QStringLiteral(":/outfitter/images/back.png");
    QTest::newRow("rightButton") << QStringLiteral("rightButton")
                                 << QStringLiteral(":/outfitter/images/forward.png");
    QTest::newRow("newButton") << QStringLiteral("newButton")
                               << QStringLiteral(":/outfitter/images/plus.png");
    QTest::newRow("removeButton") << QStringLiteral("removeButton")
                                  << QStringLiteral(":/outfitter/images/minus.png");
}

void tst_Outfitter::buttonIcons()
{
    QFETCH(QString, button);
    QFETCH(QString, path);

    auto *toolButton = dialog->findChild<QToolButton *>(button);
    QVERIFY(toolButton);
    QVERIFY(!toolButton->icon().isNull());
    // Asking for the natural 22 by 22 size avoids scaling. Both images are then brought to one
    // format, because QImage's comparison takes formats into account and a trip through QPixmap
    // may change the format.
    const QImage shown = toolButton->icon()
                             .pixmap(QSize(22, 22))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage file = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, file);
}

// --- meta-object ------------------------------------------------------------------------------

void tst_Outfitter::metaObject()
{
    const QMetaObject *meta = &Outfitter::staticMetaObject;
    // The comparison is by address, so it shows that the dialog reports Outfitter's own
    // meta-object and not that of a base or a derived class.
    QCOMPARE(dialog->metaObject(), meta);
    QCOMPARE(QByteArray(meta->className()), QByteArray("Outfitter"));
    QCOMPARE(meta->superClass(), &QDialog::staticMetaObject);

    // The order matters, as the loop expects entry i at methodOffset() + i. Reordering the slot
    // declarations would fail the test. The name slots is a macro in Qt's headers unless the build
    // defines QT_NO_KEYWORDS, so this variable depends on that setting.
    const QList<QByteArray> slots = { "newClicked()", "removeClicked()", "defaultClicked()",
        "okClicked()", "applyClicked()", "cancelClicked()", "upClicked()", "downClicked()",
        "leftClicked()", "rightClicked()", "renameClicked()", "toolBarRenamed(QListWidgetItem*)",
        "currentActionChanged(QTreeWidgetItem*)", "currentToolBarChanged(QListWidgetItem*)",
        "currentToolBarActionChanged(QListWidgetItem*)" };
    // The offset counts the methods inherited from the base classes, and the difference is what
    // Outfitter adds itself. As each of the 15 turns out to be a slot, the class declares no
    // signal.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 15);
    for (int i = 0; i < slots.size(); ++i) {
        const QMetaMethod method = meta->method(meta->methodOffset() + i);
        QCOMPARE(method.methodSignature(), slots.at(i));
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Private);
        QCOMPARE(QByteArray(method.typeName()), QByteArray("void"));
        const QList<QByteArray> names = method.parameterNames();
        // moc records a parameter name only where the declaration gives one, so the item arguments
        // have to stay unnamed in the header.
        for (const QByteArray &name : names)
            QVERIFY(name.isEmpty());
        QCOMPARE(meta->indexOfSlot(slots.at(i).constData()), meta->methodOffset() + i);
    }
    // For properties, enumerators and class infos alike, a count equal to its offset means that
    // Outfitter adds none of its own.
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    QCOMPARE(meta->classInfoCount(), meta->classInfoOffset());
    QCOMPARE(meta->constructorCount(), 0);

    QCOMPARE(dialog->qt_metacast("Outfitter"), static_cast<void *>(dialog));
    // The inner cast gives the address of the QDialog part, which is what a cast by that name has
    // to return. An unknown class name or a null one gives a null pointer.
    QCOMPARE(dialog->qt_metacast("QDialog"), static_cast<void *>(static_cast<QDialog *>(dialog)));
    QCOMPARE(dialog->qt_metacast(nullptr), static_cast<void *>(nullptr));
    QCOMPARE(dialog->qt_metacast("QtToolBarManager"), static_cast<void *>(nullptr));
    QCOMPARE(qobject_cast<Outfitter *>(static_cast<QObject *>(dialog)), dialog);
    QCOMPARE(Outfitter::tr("Up"), QStringLiteral("Up"));
}

void tst_Outfitter::privateSlotDispatch()
{
    // A slot with an item argument reaches the private object with that item.
    QVERIFY(showDialog());
    // Alpha is the second toolbar by address, while a freshly shown dialog has the first one,
    // Zulu, as current. The slot call therefore has a visible effect on the lower list.
    QListWidgetItem *other = nullptr;
    for (int row = 0; row < toolBarList()->count(); ++row) {
        if (toolBarList()->item(row)->text() == QStringLiteral("Alpha"))
            other = toolBarList()->item(row);
    }
    QVERIFY(other);
    // The slot is called by name through the meta-object, which works although it is private. The
    // type given to Q_ARG must match the signature by name. The dialog lives in the calling
    // thread, so the call is direct and its effect is there on return.
    QVERIFY(QMetaObject::invokeMethod(
        dialog, "currentToolBarChanged", Q_ARG(QListWidgetItem *, other)));
    QCOMPARE(listTexts(currentToolBarList()), expectedTexts(byPointer.at(1)));

    // An argument-less slot is dispatched too: Cancel closes the dialog.
    QVERIFY(QMetaObject::invokeMethod(dialog, "cancelClicked"));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

// --- what a shown dialog loads ----------------------------------------------------------------

void tst_Outfitter::loadsTree()
{
    QVERIFY(actionTree()->topLevelItemCount() == 0);
    QVERIFY(showDialog());

    // "&File" sorts before "Edit": the manager's code-unit order is kept.
    const QStringList expected = { SeparatorText, QStringLiteral("File"), QStringLiteral("  Open"),
        QStringLiteral("  Save  Close"), QStringLiteral("  Find"), QStringLiteral("Edit"),
        QStringLiteral("  Cut"), QStringLiteral("  Paste") };
    // The ampersand has code 0x26 and E has 0x45, so the category is sorted by its registered name
    // and loses the ampersand only for display.
    QCOMPARE(treeTexts(), expected);

    QTreeWidgetItem *separator = actionTree()->topLevelItem(0);
    QCOMPARE(actionTree()->currentItem(), separator);
    QCOMPARE(separator->childCount(), 0);
    // Row 0 is the separator, which has no children and is no category, so the loop starts at 1.
    for (int i = 1; i < actionTree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = actionTree()->topLevelItem(i);
        QVERIFY(category->isExpanded());
        for (int j = 0; j < category->childCount(); ++j) {
            QTreeWidgetItem *item = category->child(j);
            QCOMPARE(item->data(0, Qt::TextAlignmentRole).toInt(), 0x881);
            QVERIFY(item->flags() & Qt::ItemIsDragEnabled);
        }
    }
    QTreeWidgetItem *openItem = actionTree()->topLevelItem(1)->child(0);
    QVERIFY(!openItem->icon(0).isNull());
    // Equal cache keys mean that both icons share the same data. An equal-looking copy loaded from
    // the file again would have a different key.
    QCOMPARE(openItem->icon(0).cacheKey(), open->icon().cacheKey());
    QVERIFY(!separator->data(0, Qt::TextAlignmentRole).isValid());
    QVERIFY(separator->icon(0).isNull());
}

void tst_Outfitter::loadsToolBars()
{
    QVERIFY(showDialog());

    // Sorted by title; the manager's first toolbar (lowest address) is current.
    QCOMPARE(listTexts(toolBarList()),
        QStringList({ QStringLiteral("Alpha"), QStringLiteral("Mike"), QStringLiteral("Zulu") }));
    QCOMPARE(toolBarList()->currentItem()->text(), firstToolBar()->windowTitle());
    // The lowest address is titled Zulu, which comes last of the three by title. A dialog that
    // simply chose the first row would give 0 here.
    QCOMPARE(toolBarList()->currentRow(), 2);

    for (int row = 0; row < toolBarList()->count(); ++row) {
        QListWidgetItem *item = toolBarList()->item(row);
        // Only the toolbar made through createToolBar() may be renamed in place. The two that the
        // application added itself are read-only and shown in dark green.
        const bool custom = item->text() == customBar->windowTitle();
        QCOMPARE(bool(item->flags() & Qt::ItemIsEditable), custom);
        QCOMPARE(
            textColor(item->data(Qt::ForegroundRole)), custom ? QColor() : QColor(Qt::darkGreen));
    }

    // The working copy holds an entry per toolbar, named by its title, with its current list.
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    QCOMPARE(d->allEntries.size(), 3);
    // keys() has to come out in ascending address order to equal byPointer. This compares the
    // order as well as the contents.
    QCOMPARE(d->toolBarToEntry.keys(), byPointer);
    // Without std::as_const the range-for would call the non-const begin(), which may make the
    // shared list detach and copy itself.
    for (QToolBar *toolBar : std::as_const(byPointer)) {
        ToolBarEntry *entry = d->toolBarToEntry.value(toolBar);
        QVERIFY(entry);
        QCOMPARE(entry->toolBar(), toolBar);
        QCOMPARE(entry->name(), toolBar->windowTitle());
        // The lists are compared whole, including the null pointers that stand for separators. The
        // next check confirms that the two maps between entries and list items are the inverse of
        // each other.
        QCOMPARE(d->entryToActions.value(entry), fullManager()->toolBarsActions().value(toolBar));
        QCOMPARE(d->listItemToEntry.value(d->entryToListItem.value(entry)), entry);
    }
    // Loading alone must not look like an edit, so nothing is recorded yet as created or removed.
    QVERIFY(d->createdEntries.isEmpty());
    QVERIFY(d->removedEntries.isEmpty());
    QCOMPARE(d->currentEntry, d->toolBarToEntry.value(firstToolBar()));
}

void tst_Outfitter::loadsCurrentToolBar()
{
    QVERIFY(showDialog());

    QCOMPARE(listTexts(currentToolBarList()), expectedTexts(firstToolBar()));
    QCOMPARE(currentToolBarList()->currentRow(), 0);
    const QList<QAction *> actions = fullManager()->toolBarsActions().value(firstToolBar());
    for (int row = 0; row < currentToolBarList()->count(); ++row) {
        QListWidgetItem *item = currentToolBarList()->item(row);
        // The row is a valid index into actions because the text comparison above has already
        // fixed the number of rows. A null action marks a separator.
        if (actions.at(row)) {
            QCOMPARE(item->data(Qt::TextAlignmentRole).toInt(), 0x881);
            // For an action without an icon both keys are 0, so this line also checks that no icon
            // has been made up.
            QCOMPARE(item->icon().cacheKey(), actions.at(row)->icon().cacheKey());
        } else {
            QVERIFY(!item->data(Qt::TextAlignmentRole).isValid());
            QVERIFY(item->icon().isNull());
        }
    }
}

void tst_Outfitter::widgetActionIsBlue()
{
    QVERIFY(showDialog());

    // MatchExactly has the value 0, so MatchRecursive alone still asks for the full text and
    // merely adds the items below the top level.
    const auto inTree = actionTree()->findItems(QStringLiteral("Find"), Qt::MatchRecursive);
    QCOMPARE(inTree.size(), 1);
    QCOMPARE(textColor(inTree.first()->data(0, Qt::ForegroundRole)), QColor(Qt::blue));
    const auto plain = actionTree()->findItems(QStringLiteral("Open"), Qt::MatchRecursive);
    QCOMPARE(plain.size(), 1);
    QVERIFY(!plain.first()->data(0, Qt::ForegroundRole).isValid());

    // If the title were not found, value(0) would give a null item instead of reading past the
    // end, and the text comparison below would then report the failure.
    toolBarList()->setCurrentItem(
        toolBarList()->findItems(fileBar->windowTitle(), Qt::MatchExactly).value(0));
    QCOMPARE(listTexts(currentToolBarList()), expectedTexts(fileBar));
    for (int row = 0; row < currentToolBarList()->count(); ++row) {
        QListWidgetItem *item = currentToolBarList()->item(row);
        QCOMPARE(textColor(item->data(Qt::ForegroundRole)),
            item->text() == QStringLiteral("Find") ? QColor(Qt::blue) : QColor());
    }

    // The working copy knows the file toolbar as the widget action's holder.
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    QCOMPARE(d->widgetActionToEntry.keys(), QList<QAction *>({ find }));
    QCOMPARE(d->widgetActionToEntry.value(find), d->toolBarToEntry.value(fileBar));
    QCOMPARE(
        d->entryToWidgetActions.value(d->toolBarToEntry.value(fileBar)), QSet<QAction *>({ find }));
}

void tst_Outfitter::choosingAnotherToolBar()
{
    QVERIFY(showDialog());
    // The first toolbar in this loop is already current after loading, so that round checks that
    // choosing it again changes nothing. The other two rounds each switch to a different one.
    for (QToolBar *toolBar : std::as_const(byPointer)) {
        const auto items = toolBarList()->findItems(toolBar->windowTitle(), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        toolBarList()->setCurrentItem(items.first());
        QCOMPARE(listTexts(currentToolBarList()), expectedTexts(toolBar));
        QCOMPARE(currentToolBarList()->currentRow(), 0);
    }
}

void tst_Outfitter::buttonStates_data()
{
    QTest::addColumn<QString>("toolBar");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("categoryChosen");
    // The place in the string says which button is meant, since R can stand for Remove, Rename or
    // Right. "N...DLR" reads as New, Down, Left and Right, with dots for Remove, Rename and Up.
    QTest::addColumn<QString>("enabled");

    // Enabled buttons, by initial: New, Remove, Rename, Up, Down, Left, Right.
    QTest::newRow("default toolbar, first element")
        << QStringLiteral("fileBar") << 0 << false << QStringLiteral("N...DLR");
    QTest::newRow("default toolbar, middle element")
        << QStringLiteral("fileBar") << 1 << false << QStringLiteral("N..UDLR");
    QTest::newRow("default toolbar, last element")
        << QStringLiteral("fileBar") << 3 << false << QStringLiteral("N..U.LR");
    QTest::newRow("only element") << QStringLiteral("editBar") << 0 << false
                                  << QStringLiteral("N....LR");
    QTest::newRow("custom toolbar")
        << QStringLiteral("customBar") << 1 << false << QStringLiteral("NRRUDLR");
    QTest::newRow("category chosen in the tree")
        << QStringLiteral("customBar") << 0 << true << QStringLiteral("NRR.DL.");
}

void tst_Outfitter::buttonStates()
{
    QFETCH(QString, toolBar);
    QFETCH(int, row);
    QFETCH(bool, categoryChosen);
    QFETCH(QString, enabled);

    QVERIFY(showDialog());
    // fileBar and editBar are looked up by the name in the data row. The custom toolbar is taken
    // from its pointer, because init() sets a title on it but no object name.
    QToolBar *chosen = mainWindow->findChild<QToolBar *>(toolBar);
    if (toolBar == QStringLiteral("customBar"))
        chosen = customBar;
    QVERIFY(chosen);
    toolBarList()->setCurrentItem(
        toolBarList()->findItems(chosen->windowTitle(), Qt::MatchExactly).value(0));
    currentToolBarList()->setCurrentRow(row);
    // Top-level item 1 is the File category, which groups actions and is none itself.
    if (categoryChosen)
        actionTree()->setCurrentItem(actionTree()->topLevelItem(1));

    const char *const buttons[] = { "newButton", "removeButton", "renameButton", "upButton",
        "downButton", "leftButton", "rightButton" };
    QString actual;
    for (int i = 0; i < 7; ++i)
        actual += child<QToolButton>(buttons[i])->isEnabled() ? enabled.at(i) : QLatin1Char('.');
    QCOMPARE(actual, enabled);
    // The bottom row is never disabled.
    const char *const bottom[] = { "defaultButton", "okButton", "applyButton", "cancelButton" };
    for (const char *name : bottom)
        QVERIFY(child<QPushButton>(name)->isEnabled());
}

void tst_Outfitter::withoutManager()
{
    // A dialog that was never given a manager. It must stay usable as a window, so the test goes
    // through showing, clicking and closing it.
    Outfitter bare;
    const char *const editing[] = { "newButton", "removeButton", "renameButton", "upButton",
        "downButton", "leftButton", "rightButton" };
    // QVERIFY2 prints its second argument on failure, so the report names the button at fault in
    // the loop.
    for (const char *name : editing)
        QVERIFY2(!bare.findChild<QToolButton *>(QLatin1String(name))->isEnabled(), name);

    QVERIFY(showWindow(&bare));
    QCOMPARE(bare.findChild<QTreeWidget *>(QStringLiteral("actionTree"))->topLevelItemCount(), 0);
    QCOMPARE(bare.findChild<QListWidget *>(QStringLiteral("toolBarList"))->count(), 0);
    QCOMPARE(bare.findChild<QListWidget *>(QStringLiteral("currentToolBarList"))->count(), 0);
    for (const char *name : editing)
        QVERIFY2(!bare.findChild<QToolButton *>(QLatin1String(name))->isEnabled(), name);

    // Restore All and Apply have nothing to reach; OK still closes.
    QTest::mouseClick(
        bare.findChild<QPushButton *>(QStringLiteral("defaultButton")), Qt::LeftButton);
    QTest::mouseClick(bare.findChild<QPushButton *>(QStringLiteral("applyButton")), Qt::LeftButton);
    QVERIFY(bare.isVisible());
    QTest::mouseClick(bare.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QVERIFY(!bare.isVisible());
    QCOMPARE(bare.result(), int(QDialog::Accepted));
}

void tst_Outfitter::managerWithoutToolBars()
{
    // The manager gets actions but neither a toolbar nor a main window. It and both actions live
    // on the stack, so the dialog must have let go of them before this function ends.
    QtToolBarManager bare;
    QAction plain(QStringLiteral("Plain"), nullptr);
    QToolBarWidgetAction loose(nullptr);
    loose.setText(QStringLiteral("Loose"));
    bare.addAction(&plain, QStringLiteral("Tools"));
    bare.addAction(&loose, QStringLiteral("Tools"));
    dialog->setToolBarManager(&bare);
    QVERIFY(showDialog());

    QCOMPARE(treeTexts(),
        QStringList({ SeparatorText, QStringLiteral("Tools"), QStringLiteral("  Plain"),
            QStringLiteral("  Loose") }));
    QCOMPARE(textColor(actionTree()->topLevelItem(1)->child(1)->data(0, Qt::ForegroundRole)),
        QColor(Qt::blue));
    QCOMPARE(toolBarList()->count(), 0);
    QCOMPARE(currentToolBarList()->count(), 0);

    // A widget action on no toolbar is known, with no holder.
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    QVERIFY(d->widgetActionToEntry.contains(&loose));
    // value() also returns null for a key that is absent, so contains() is asked first to tell
    // "known but on no toolbar" from "not known at all".
    QVERIFY(!d->widgetActionToEntry.value(&loose));
    QVERIFY(d->entryToWidgetActions.isEmpty());

    // With no toolbar current, nothing forbids Remove and Rename; nothing can be moved. New
    // needs a main window, which this manager lacks.
    const char *const buttons[] = { "newButton", "removeButton", "renameButton", "upButton",
        "downButton", "leftButton", "rightButton" };
    const bool enabled[] = { false, true, true, false, false, false, false };
    for (int i = 0; i < 7; ++i)
        QVERIFY2(child<QToolButton>(buttons[i])->isEnabled() == enabled[i], buttons[i]);

    // The dialog outlives this function, while the manager and its actions do not. Taking the
    // manager away here makes the dialog drop its rows for them while they still exist.
    dialog->setToolBarManager(nullptr);
}

// --- translation ------------------------------------------------------------------------------

void tst_Outfitter::translatedAtConstruction()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Built while the translator is installed, which is removed again in the next line. Any
    // bracketed text found from here on was therefore fetched by the constructor.
    std::unique_ptr<Outfitter> translated(new Outfitter);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translated->windowTitle(), QStringLiteral("[Customize Toolbars]"));
    QCOMPARE(translated->findChild<QLabel *>(QStringLiteral("label_3"))->text(),
        QStringLiteral("[Current Toolbar Actions]"));
    QCOMPARE(translated->findChild<QToolButton *>(QStringLiteral("leftButton"))->text(),
        QStringLiteral("[<-]"));
    QCOMPARE(translated->findChild<QPushButton *>(QStringLiteral("defaultButton"))->text(),
        QStringLiteral("[Restore All]"));

    // The separator label was translated with the rest, though shown only now.
    translated->setToolBarManager(manager);
    QVERIFY(showWindow(translated.get()));
    auto *tree = translated->findChild<QTreeWidget *>(QStringLiteral("actionTree"));
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("[< S E P A R A T O R >]"));
    // The header is no text for translation.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("1"));
}

void tst_Outfitter::translatorInstalledLaterChangesNothing()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The mirror image of translatedAtConstruction(): the dialog was built in init() without a
    // translator and loads its contents with one installed. The separator row is created during
    // this very load and must still use the text fixed earlier.
    QVERIFY(showDialog());
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Customize Toolbars"));
    QCOMPARE(okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(actionTree()->topLevelItem(0)->text(0), SeparatorText);
}

// --- the manager ------------------------------------------------------------------------------

void tst_Outfitter::setSameManagerKeepsEdits()
{
    QVERIFY(showDialog());
    // The count depends on which toolbar has the lowest address and can be 4, 1 or 3. The test
    // therefore compares with the count it started from and not with a fixed number.
    const int before = currentToolBarList()->count();
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QCOMPARE(currentToolBarList()->count(), before - 1);

    // Handing over the manager already in use must not reload. A reload would bring the removed
    // row back and the count would return to its first value.
    dialog->setToolBarManager(manager);
    QCOMPARE(currentToolBarList()->count(), before - 1);
    QCOMPARE(OutfitterPrivate::get(dialog)->allEntries.size(), 3);
}

void tst_Outfitter::setOtherManagerReloads()
{
    QVERIFY(showDialog());
    QTest::mouseClick(leftButton(), Qt::LeftButton);

    // Another manager of the same main window is another manager all the same.
    QtToolBarManager other;
    other.setMainWindow(mainWindow);
    // The main window owns this toolbar, so it needs no deletion here. It reuses Paste and Cut,
    // which the first manager has registered as well.
    auto *otherBar = new QToolBar(QStringLiteral("Other"), mainWindow);
    otherBar->addAction(paste);
    otherBar->addAction(cut);
    other.addToolBar(otherBar, QStringLiteral("Tools"));

    dialog->setToolBarManager(&other);
    QCOMPARE(treeTexts(),
        QStringList({ SeparatorText, QStringLiteral("Tools"), QStringLiteral("  Paste"),
            QStringLiteral("  Cut") }));
    QCOMPARE(listTexts(toolBarList()), QStringList({ QStringLiteral("Other") }));
    QCOMPARE(listTexts(currentToolBarList()),
        QStringList({ QStringLiteral("Paste"), QStringLiteral("Cut") }));
    QCOMPARE(OutfitterPrivate::get(dialog)->allEntries.size(), 1);

    // The edit made for the first manager reached neither manager.
    QCOMPARE(fullManager()->toolBarsActions().value(firstToolBar()).size(),
        expectedTexts(firstToolBar()).size());

    // Going back loads the first manager afresh.
    dialog->setToolBarManager(manager);
    QCOMPARE(listTexts(currentToolBarList()), expectedTexts(firstToolBar()));
}

void tst_Outfitter::setNullManagerEmpties()
{
    QVERIFY(showDialog());
    // Clearing the manager while the dialog is visible has to empty it at once, without waiting
    // for the next show.
    dialog->setToolBarManager(nullptr);
    QCOMPARE(actionTree()->topLevelItemCount(), 0);
    QCOMPARE(toolBarList()->count(), 0);
    QCOMPARE(currentToolBarList()->count(), 0);
    QVERIFY(OutfitterPrivate::get(dialog)->allEntries.isEmpty());
    QVERIFY(!newButton()->isEnabled());
    QVERIFY(!rightButton()->isEnabled());
}

void tst_Outfitter::managerChosenWhileHidden()
{
    // Nothing is loaded before the dialog is shown.
    QCOMPARE(actionTree()->topLevelItemCount(), 0);
    QCOMPARE(toolBarList()->count(), 0);
    // The dialog already has its manager at this point, yet New stays disabled until showing the
    // dialog loads the contents.
    QVERIFY(!newButton()->isEnabled());
    QVERIFY(showDialog());
    QVERIFY(newButton()->isEnabled());
}

void tst_Outfitter::managerDestroyedWhileShown()
{
    QVERIFY(showDialog());
    delete manager;
    // Reset at once, so that neither the rest of the test nor cleanup() can reach the deleted
    // manager.
    manager = nullptr;

    QCOMPARE(actionTree()->topLevelItemCount(), 0);
    QCOMPARE(toolBarList()->count(), 0);
    QCOMPARE(currentToolBarList()->count(), 0);
    QVERIFY(OutfitterPrivate::get(dialog)->toolBarManager.isNull());
    const char *const editing[] = { "newButton", "removeButton", "renameButton", "upButton",
        "downButton", "leftButton", "rightButton" };
    for (const char *name : editing)
        QVERIFY2(!child<QToolButton>(name)->isEnabled(), name);

    // The commands that would reach for a manager find none.
    QTest::mouseClick(defaultButton(), Qt::LeftButton);
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // By now the dialog holds no manager, so this replaces nothing with nothing. It must pass
    // without trouble, and the OK button has to close the dialog afterwards.
    dialog->setToolBarManager(nullptr);
    QTest::mouseClick(okButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

void tst_Outfitter::actionDestroyedWhileShown_data()
{
    QTest::addColumn<bool>("unregisteredFirst");
    QTest::newRow("registered action") << false;
    QTest::newRow("action unregistered while shown") << true;
}

// The working copy forgets an action the application destroys, even one it unregistered after the
// dialog loaded it, and Apply then gives the toolbars what is left.
void tst_Outfitter::actionDestroyedWhileShown()
{
    QFETCH(bool, unregisteredFirst);
    QVERIFY(showDialog());
    const QList<QListWidgetItem *> items
        = toolBarList()->findItems(customBar->windowTitle(), Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    toolBarList()->setCurrentItem(items.first());
    // Cut is shown to be present in the list, and just below in the tree, before it is destroyed.
    // Its absence later then says something.
    QCOMPARE(listTexts(currentToolBarList()),
        QStringList({ QStringLiteral("Paste"), SeparatorText, QStringLiteral("Cut") }));
    QVERIFY(treeTexts().contains(QStringLiteral("  Cut")));

    // Once the action is unregistered, the manager no longer knows it. In this variant the dialog
    // has to learn of the destruction from the action itself.
    if (unregisteredFirst)
        manager->removeAction(cut);
    delete cut;
    cut = nullptr;

    QCOMPARE(
        listTexts(currentToolBarList()), QStringList({ QStringLiteral("Paste"), SeparatorText }));
    QVERIFY(!treeTexts().contains(QStringLiteral("  Cut")));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Apply writes the shortened working copy to the manager. The trailing separator is expected
    // to stay although nothing follows it any more.
    QCOMPARE(actionLayout(fullManager()->toolBarsActions().value(customBar)),
        actionLayout({ paste, nullptr }));
    // Cut was the only element of this toolbar, so its layout is now empty. The toolbar was not
    // the chosen one, which shows that the clean-up covers all entries and not just the visible
    // one.
    QCOMPARE(actionLayout(fullManager()->toolBarsActions().value(editBar)), QString());
}

void tst_Outfitter::managerDestroyedWhileHidden()
{
    QVERIFY(showDialog());
    // Hiding already drops what the dialog had loaded, so the manager disappears while the dialog
    // has no rows to clear. The second show must then find nothing to load.
    dialog->hide();
    delete manager;
    manager = nullptr;

    QVERIFY(showDialog());
    QCOMPARE(actionTree()->topLevelItemCount(), 0);
    QCOMPARE(toolBarList()->count(), 0);
    QVERIFY(!newButton()->isEnabled());
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QTest::mouseClick(defaultButton(), Qt::LeftButton);
}

// --- showing and hiding -----------------------------------------------------------------------

void tst_Outfitter::minimiseKeepsWorkingCopy()
{
    QVERIFY(showDialog());
    const int before = currentToolBarList()->count();
    QTest::mouseClick(leftButton(), Qt::LeftButton);

    // Minimising and restoring reach the dialog as spontaneous hide and show events.
    dialog->showMinimized();
    QVERIFY(dialog->isMinimized());
    dialog->showNormal();
    QVERIFY(!dialog->isMinimized());

    // The row removed before minimising is still missing, so no reload has taken place. The three
    // top-level rows are the separator, File and Edit.
    QCOMPARE(currentToolBarList()->count(), before - 1);
    QCOMPARE(actionTree()->topLevelItemCount(), 3);
    QCOMPARE(toolBarList()->count(), 3);
    QCOMPARE(OutfitterPrivate::get(dialog)->allEntries.size(), 3);
}

void tst_Outfitter::hideDropsWorkingCopy()
{
    QVERIFY(showDialog());
    const int before = currentToolBarList()->count();
    QTest::mouseClick(leftButton(), Qt::LeftButton);

    dialog->hide();
    // The private object lives as long as the dialog, so it can be examined while the dialog is
    // hidden. All containers checked below must be empty, because entries left behind could point
    // to toolbars or actions that are destroyed before the next show.
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    QCOMPARE(actionTree()->topLevelItemCount(), 0);
    QCOMPARE(toolBarList()->count(), 0);
    QCOMPARE(currentToolBarList()->count(), 0);
    QVERIFY(d->allEntries.isEmpty());
    QVERIFY(d->entryToActions.isEmpty());
    QVERIFY(d->toolBarToEntry.isEmpty());
    QVERIFY(d->actionToTreeItem.isEmpty());
    QVERIFY(d->widgetActionToEntry.isEmpty());
    QVERIFY(!d->currentEntry);
    QVERIFY(!d->currentActionItem);
    QVERIFY(!newButton()->isEnabled());

    // Nothing reached the manager; the next show reloads from it.
    QCOMPARE(fullManager()->toolBarsActions().value(firstToolBar()).size(), before);
    QVERIFY(showDialog());
    QCOMPARE(listTexts(currentToolBarList()), expectedTexts(firstToolBar()));

    // Closing the window is a hide by the program, too.
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    dialog->close();
    QVERIFY(OutfitterPrivate::get(dialog)->allEntries.isEmpty());
}

void tst_Outfitter::destroyShownDialog()
{
    QVERIFY(showDialog());
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    // Taken after the edit, which lives in the dialog alone. The manager's lists are thus still
    // the unedited ones, and deleting the dialog must leave them that way.
    const QMap<QToolBar *, QList<QAction *>> before = fullManager()->toolBarsActions();
    delete dialog;
    dialog = nullptr;
    QCOMPARE(fullManager()->toolBarsActions(), before);
    // The separator is an action of its own on a real toolbar, so three actions and one separator
    // make four. This looks at the toolbar itself and not at the manager's record of it.
    QCOMPARE(fileBar->actions().size(), 4);
}

void tst_Outfitter::screenshot()
{
    // Set OUTFITTER_SCREENSHOT to a file name to look at the dialog as it is shown.
    const QString path = qEnvironmentVariable("OUTFITTER_SCREENSHOT");
    // QSKIP reports the test as skipped, so an ordinary run without the variable neither fails nor
    // writes a file.
    if (path.isEmpty())
        QSKIP("OUTFITTER_SCREENSHOT is not set");
    QVERIFY(showDialog());
    // The file toolbar shows the most in one picture: an action with an icon, a separator and the
    // blue widget action.
    toolBarList()->setCurrentItem(
        toolBarList()->findItems(fileBar->windowTitle(), Qt::MatchExactly).value(0));
    // grab() paints the dialog into a pixmap, and save() picks the image format from the file
    // name's suffix. It returns false if it cannot write the file, which fails the test.
    QVERIFY(dialog->grab().save(path));
}

// Supplies main() with an application object and runs the class once. The moc output has to be
// included after it because a class with Q_OBJECT that is defined in a .cpp file gets its
// meta-object code from there.
QTEST_MAIN(tst_Outfitter)
#include "tst_outfitter.moc"
