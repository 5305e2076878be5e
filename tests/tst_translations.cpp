// The shipped catalogs: one for every language, each translating every text, and the dialog, its
// options, the appearance entries and the Configure action coming out translated.

#include "outfitter_p.h"
#include "testsupport.h"
#include "toolbarappearance_p.h"
#include "toolbarcontextmenu_p.h"
#include "toolbarmanager_p.h"
#include "translations_p.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// A catalog stores each message under a context and its English source, so every lookup needs both
// exactly as the library writes them. A source differing by one character counts as untranslated.
const char *const Context = "Outfitter";
const char *const SeparatorText = "< S E P A R A T O R >";
const char *const CustomToolBarText = "Custom Toolbar";
// The context menu's texts live under this second context. The same English text under "Outfitter"
// would be a separate message with its own translation.
const char *const ManagerContext = "QtToolBarManager";

// The toolbar appearance texts: the dialog's choosers, then the toolbars' context menu.
// The sizes name their pixels on the screen.
const char *const ChooserTexts[] = { "Text position", "Icon size", "Icons only", "Text only",
    "Text beside icons", "Text under icons", "Follow style", "Default", "Small (%1 px)",
    "Medium (%1 px)", "Large (%1 px)", "Huge (%1 px)" };
// appearanceComesOutTranslated() picks these by index, so the order counts: 0 and 1 are the
// submenu titles, 2 to 6 the text positions, 7 to 11 the sizes and 12 the lock entry. The pixel
// sizes start at index 8, as they do in the chooser texts.
const char *const MenuTexts[] = { "&Text Position", "Icon &Size", "&Icons Only", "&Text Only",
    "Text &Beside Icons", "Text &Under Icons", "&Follow Style", "&Default", "&Small (%1 px)",
    "&Medium (%1 px)", "&Large (%1 px)", "&Huge (%1 px)", "&Lock Toolbar Positions" };
// In the order of the Small, Medium, Large and Huge texts, so that a text's index less 8 finds its
// extent.
const int BaseExtents[] = { 16, 22, 32, 48 };
// The ellipsis is outside Latin-1, so comparisons must read this literal with QString::fromUtf8(),
// not QLatin1String.
const char *const ConfigureText = "&Configure Toolbars\u2026";

// The text with the pixels of the size it names, if it names one.
QString withPixels(const QString &text, int sizeIndex)
{
    // The index is used only when the text holds %1. Callers may therefore pass a negative index
    // for the other texts: "Text position" comes with -8 and never reaches the array. The test
    // also keeps arg() from warning about a missing marker, which init() would turn into a
    // failure.
    return text.contains(QLatin1String("%1"))
        ? text.arg(ToolBarStyling::scaledExtent(BaseExtents[sizeIndex], nullptr))
        : text;
}

// Every text the dialog shows, with where it shows. A few may rightly read as in English: French
// keeps "Actions", most languages keep "OK", and the arrows are symbols.
struct FormText
{
    // A copy taken when formTexts() ran. Later changes to the dialog don't show up here.
    QString shown;
    // The English text, which is also the key for the catalog lookup.
    const char *source;
    // False drops only the check that the text differs from English. It must still equal the
    // catalog's translation.
    bool differsFromEnglish;
};

// Reads the widgets through the dialog's private form, so the result depends on the dialog's state
// at the call. Taken from a new dialog without options, the texts are the plain ones, with no
// mnemonics.
QList<FormText> formTexts(Outfitter *dialog)
{
    const OutfitterForm &ui = OutfitterPrivate::get(dialog)->ui;
    return {
        { dialog->windowTitle(), "Customize Toolbars", true },
        { ui.label->text(), "Actions", false },
        { ui.label_2->text(), "Toolbars", true },
        { ui.newButton->text(), "New", true },
        { ui.removeButton->text(), "Remove", true },
        { ui.renameButton->text(), "Rename", true },
        { ui.defaultButton->text(), "Restore All", true },
        { ui.okButton->text(), "OK", false },
        { ui.applyButton->text(), "Apply", true },
        { ui.cancelButton->text(), "Cancel", true },
        { ui.upButton->text(), "Up", true },
        { ui.leftButton->text(), "<-", false },
        { ui.rightButton->text(), "->", false },
        { ui.downButton->text(), "Down", true },
        { ui.label_3->text(), "Current Toolbar Actions", true },
    };
}

// The texts that the options bring: the filter's placeholder, the mnemonic texts of the labels and
// push buttons, the buttons' accessible names and the tool tip pattern.
QList<QByteArray> optionSources()
{
    // Used to check that each catalog has these messages. Whether the dialog really shows most of
    // them is checked in optionTextsComeOutTranslated().
    return { "Filter actions", "&Actions", "&Toolbars", "C&urrent Toolbar Actions", "&Restore All",
        "&OK", "A&pply", "&Cancel", "New Toolbar", "Remove Toolbar", "Move Up", "Move Down",
        "Remove from Toolbar", "Add to Toolbar", "%1 (%2)" };
}

QString catalogFolder()
{
#ifdef OUTFITTER_QM_DIR
    // The macro has to expand to a string literal, since QStringLiteral takes nothing else.
    return QStringLiteral(OUTFITTER_QM_DIR);
#else
    // An empty folder is the sign for init() to skip the tests.
    return QString();
#endif
}

// The shipped languages. A catalog built but missing here fails noCatalogBeyondTheList.
const QList<std::pair<const char *, const char *>> &shippedLanguages()
{
    // The first of each pair names the test row, the second is the part of the file name between
    // "outfitter_" and ".qm": "pt_BR" stands for outfitter_pt_BR.qm. The territory is part of the
    // name only where the catalog has one.
    static const QList<std::pair<const char *, const char *>> languages = {
        { "Czech", "cs" },
        { "Danish", "da" },
        { "German", "de" },
        { "Spanish", "es" },
        { "Finnish", "fi" },
        { "French", "fr" },
        { "Hungarian", "hu" },
        { "Italian", "it" },
        { "Japanese", "ja" },
        { "Korean", "ko" },
        { "Norwegian Bokmal", "nb" },
        { "Dutch", "nl" },
        { "Polish", "pl" },
        { "Brazilian Portuguese", "pt_BR" },
        { "Russian", "ru" },
        { "Swedish", "sv" },
        { "Turkish", "tr" },
        { "Ukrainian", "uk" },
        { "Simplified Chinese", "zh_CN" },
        { "Traditional Chinese", "zh_TW" },
    };
    return languages;
}

} // namespace

// Checks the catalogs in two ways. Some tests load a catalog into a local QTranslator and ask it
// directly, which leaves the application in English and shows a missing message as an empty
// string. The others install the catalog first and then build the dialog, menu or action, to
// compare what is shown. init() and cleanup() run around every data row, so no window, manager or
// installed catalog passes from one row to the next.
class tst_Translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyLanguageHasACatalog_data();
    void everyLanguageHasACatalog();
    void noCatalogBeyondTheList();
    void catalogTranslatesEveryText_data();
    void catalogTranslatesEveryText();
    void dialogComesOutTranslated_data();
    void dialogComesOutTranslated();
    void separatorAndNewToolBarComeOutTranslated_data();
    void separatorAndNewToolBarComeOutTranslated();
    void translatorInstalledLaterChangesNothing();
    void appearanceTextsTranslated_data();
    void appearanceTextsTranslated();
    void appearanceComesOutTranslated_data();
    void appearanceComesOutTranslated();
    void configureActionComesOutTranslated_data();
    void configureActionComesOutTranslated();
    void contextMenuHasMnemonics_data();
    void contextMenuHasMnemonics();
    void installTranslations_data();
    void installTranslations();
    void installTranslationsReplacesTheEarlierCatalog();
    void closestCatalogName_data();
    void closestCatalogName();
    void optionTextsComeOutTranslated_data();
    void optionTextsComeOutTranslated();
    void menuMnemonicsAreDistinct_data();
    void menuMnemonicsAreDistinct();
    void toolBarEditingTextsTranslated_data();
    void toolBarEditingTextsTranslated();

private:
    // Fills the rows for the tests that run once per catalog. Each of them fetches the "fileName"
    // column that this adds.
    void catalogs();
    // Has to run before the dialog is built: translatorInstalledLaterChangesNothing() shows that
    // an existing dialog keeps its texts.
    void install(const QString &fileName);

    // Owns the toolbar and the manager as their QObject parent.
    std::unique_ptr<QMainWindow> mainWindow;
    // Not owned here: it goes with mainWindow, and cleanup() then clears the pointer.
    QtToolBarManager *manager = nullptr;
    // The catalog put in by install(), or null in tests that load their own. It must live as long
    // as it is installed.
    std::unique_ptr<QTranslator> translator;
};

void tst_Translations::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // The pattern matches every message, so any warning fails the test. Tests that expect one have
    // to allow for it before it comes.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    if (catalogFolder().isEmpty())
        QSKIP("the catalogs are not built (OUTFITTER_BUILD_TRANSLATIONS is off)");
    mainWindow.reset(new QMainWindow);
    // With the window as parent, the manager is destroyed by mainWindow.reset().
    manager = new QtToolBarManager(mainWindow.get());
    manager->setMainWindow(mainWindow.get());
    auto *toolBar = new QToolBar(QStringLiteral("Main"), mainWindow.get());
    // The tests find the toolbar again by this object name.
    toolBar->setObjectName(QStringLiteral("main"));
    QAction *open = toolBar->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("open"));
    // The separator sits between the two actions, so the toolbar has three entries with the
    // separator at index 1. separatorAndNewToolBarComeOutTranslated() counts on that.
    toolBar->addSeparator();
    QAction *save = toolBar->addAction(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("save"));
    mainWindow->addToolBar(toolBar);
    // Registered as a default toolbar, under the category "File".
    manager->addToolBar(toolBar, QStringLiteral("File"));
}

void tst_Translations::cleanup()
{
    // Takes out a catalog that installTranslations() put in.
    Outfitter::installTranslations(QLocale::c());
    // Taken out of the application while the object still exists, and only then deleted. Tests
    // that never called install() have no translator here.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    // Deletes the toolbar and the manager too, which is why the raw pointer is cleared right
    // after.
    mainWindow.reset();
    manager = nullptr;
}

void tst_Translations::install(const QString &fileName)
{
    translator.reset(new QTranslator);
    // Loads by exact file name from the build folder, with no search by locale, so a row tests
    // just the catalog it names.
    QVERIFY2(translator->load(fileName, catalogFolder()), qPrintable(fileName));
    QVERIFY(QCoreApplication::installTranslator(translator.get()));
}

// One row per catalog in the build tree, so that a language added later is checked too.
void tst_Translations::catalogs()
{
    // The column name must match the QFETCH in each test that uses these rows.
    QTest::addColumn<QString>("fileName");
    const QStringList files
        = QDir(catalogFolder())
              .entryList({ QStringLiteral("outfitter_*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void tst_Translations::everyLanguageHasACatalog_data()
{
    QTest::addColumn<QString>("language");
    for (const auto &language : shippedLanguages())
        QTest::newRow(language.first) << QString::fromLatin1(language.second);
}

// Looks for the file by name first, then lets Qt find it by locale, since either can fail without
// the other.
void tst_Translations::everyLanguageHasACatalog()
{
    QFETCH(QString, language);
    const QString fileName = QStringLiteral("outfitter_%1.qm").arg(language);
    QVERIFY2(QFileInfo::exists(QDir(catalogFolder()).filePath(fileName)), qPrintable(fileName));
    // Applications load by locale; the catalog must be found that way too.
    QTranslator byLocale;
    QVERIFY(byLocale.load(
        QLocale(language), QStringLiteral("outfitter"), QStringLiteral("_"), catalogFolder()));
    // Qt also tries shorter names when it searches by locale, so a successful load doesn't prove
    // that the right file was found. Comparing the name does.
    QCOMPARE(QFileInfo(byLocale.filePath()).fileName(), fileName);
}

// Compares the whole lists, so a catalog that is listed but not built fails here as well as one
// that is built but not listed.
void tst_Translations::noCatalogBeyondTheList()
{
    QStringList expected;
    for (const auto &language : shippedLanguages())
        expected << QStringLiteral("outfitter_%1.qm").arg(QLatin1String(language.second));
    // The folder is read in name order, so the expected names are sorted too and the order of
    // shippedLanguages() doesn't matter.
    expected.sort();
    const QStringList built
        = QDir(catalogFolder())
              .entryList({ QStringLiteral("outfitter_*.qm") }, QDir::Files, QDir::Name);
    QCOMPARE(built, expected);
}

void tst_Translations::catalogTranslatesEveryText_data()
{
    catalogs();
}

void tst_Translations::catalogTranslatesEveryText()
{
    QFETCH(QString, fileName);
    // Loaded but not installed: translate() then answers from this catalog alone, without falling
    // back to the English source.
    QTranslator catalog;
    QVERIFY(catalog.load(fileName, catalogFolder()));
    // Serves only to collect the source texts. What it shows is English and isn't looked at here.
    Outfitter dialog;
    QList<QByteArray> sources;
    const QList<FormText> texts = formTexts(&dialog);
    for (const FormText &text : texts)
        sources << text.source;
    sources << SeparatorText << CustomToolBarText << ConfigureText;
    sources << optionSources();
    // The build leaves unfinished messages out, so an empty answer is a text left untranslated.
    for (const QByteArray &source : std::as_const(sources))
        QVERIFY2(!catalog.translate(Context, source.constData()).isEmpty(), source.constData());
}

void tst_Translations::dialogComesOutTranslated_data()
{
    catalogs();
}

void tst_Translations::dialogComesOutTranslated()
{
    QFETCH(QString, fileName);
    install(fileName);
    Outfitter dialog;
    const QList<FormText> texts = formTexts(&dialog);
    for (const FormText &text : texts) {
        // Returns the source itself when no installed catalog has the message.
        const QString translation = QCoreApplication::translate(Context, text.source);
        QCOMPARE(text.shown, translation);
        // Because of that fallback, an untranslated text would pass the comparison above. Only a
        // difference from English proves that a translation was used.
        if (text.differsFromEnglish)
            QVERIFY2(text.shown != QLatin1String(text.source), text.source);
    }
}

void tst_Translations::separatorAndNewToolBarComeOutTranslated_data()
{
    catalogs();
}

void tst_Translations::separatorAndNewToolBarComeOutTranslated()
{
    QFETCH(QString, fileName);
    install(fileName);
    Outfitter dialog;
    dialog.setToolBarManager(manager);
    // The offscreen platform notes each change of the window's least size: in a long language
    // the first show widens the dialog for its texts.
    dropOffscreenNotes({ QStringLiteral("propagateSizeHints()") });
    // A failing check returns from the test early, and the guard restores the notes on that path
    // too.
    const auto keepNotes = qScopeGuard([]() { keepOffscreenNotes(); });
    dialog.show();
    const OutfitterForm &ui = OutfitterPrivate::get(&dialog)->ui;

    // Polish writes "separator" too, so only the catalog's own text is checked here.
    const QString separator = QCoreApplication::translate(Context, SeparatorText);
    // The separator is expected as the first entry of the action tree.
    QCOMPARE(ui.actionTree->topLevelItem(0)->text(0), separator);
    // The default toolbar's separator, in the list of the current toolbar.
    ui.toolBarList->setCurrentRow(0);
    // Open, the separator and Save, as init() made them, so the separator is item 1.
    QCOMPARE(ui.currentToolBarList->count(), 3);
    QCOMPARE(ui.currentToolBarList->item(1)->text(), separator);

    // The new toolbar is expected to become the current item and to carry the translated default
    // name.
    ui.newButton->click();
    const QString customName = QCoreApplication::translate(Context, CustomToolBarText);
    QVERIFY(customName != QLatin1String(CustomToolBarText));
    // Stops the test before the next line would use a null item.
    QVERIFY(ui.toolBarList->currentItem());
    QCOMPARE(ui.toolBarList->currentItem()->text(), customName);
}

void tst_Translations::translatorInstalledLaterChangesNothing()
{
    // Built before the catalog is installed, the reverse of the other tests.
    Outfitter dialog;
    install(QStringLiteral("outfitter_de.qm"));
    // Proves that the catalog is in effect. Without this, the English texts below could simply
    // mean that the install did nothing.
    QVERIFY(QCoreApplication::translate(Context, "Customize Toolbars")
        != QLatin1String("Customize Toolbars"));
    dialog.setToolBarManager(manager);
    expectShowWarning(&dialog);
    dialog.show();
    const OutfitterForm &ui = OutfitterPrivate::get(&dialog)->ui;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customize Toolbars"));
    QCOMPARE(ui.cancelButton->text(), QStringLiteral("Cancel"));
    // This entry is checked after the manager was set, with the catalog already installed, and
    // must still be English so that the dialog doesn't mix two languages.
    QCOMPARE(ui.actionTree->topLevelItem(0)->text(0), QLatin1String(SeparatorText));
}

void tst_Translations::appearanceTextsTranslated_data()
{
    catalogs();
}

void tst_Translations::appearanceTextsTranslated()
{
    QFETCH(QString, fileName);
    QTranslator catalog;
    QVERIFY(catalog.load(fileName, catalogFolder()));
    // The two lists belong to different contexts, so each is looked up under its own.
    for (const char *source : ChooserTexts)
        QVERIFY2(!catalog.translate(Context, source).isEmpty(), source);
    for (const char *source : MenuTexts)
        QVERIFY2(!catalog.translate(ManagerContext, source).isEmpty(), source);
}

void tst_Translations::appearanceComesOutTranslated_data()
{
    catalogs();
}

void tst_Translations::appearanceComesOutTranslated()
{
    QFETCH(QString, fileName);
    install(fileName);
    Outfitter dialog;
    dialog.setOption(Outfitter::ToolBarAppearance);
    auto *textPosition = dialog.findChild<QComboBox *>(QStringLiteral("textPositionCombo"));
    auto *iconSize = dialog.findChild<QComboBox *>(QStringLiteral("iconSizeCombo"));
    QVERIFY(textPosition && iconSize);
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QString textPositionLabel;
    QString iconSizeLabel;
    // The labels are told apart by the combo box they are the buddy of. If a label lost its buddy,
    // its text would stay empty here and the comparison below would fail.
    for (QLabel *label : labels) {
        if (label->buddy() == textPosition)
            textPositionLabel = label->text();
        else if (label->buddy() == iconSize)
            iconSizeLabel = label->text();
    }
    QStringList expected;
    // Counts through the chooser texts. The first size with pixels has index 8, so "Medium (%1
    // px)" at index 9 gives 1, which is the base extent 22.
    int chooserIndex = 0;
    for (const char *source : ChooserTexts)
        expected << withPixels(QCoreApplication::translate(Context, source), chooserIndex++ - 8);
    // Put together in the order of the chooser texts: both labels, the five text positions, then
    // the five sizes. A changed order in a combo box fails the comparison too.
    QStringList actual = { textPositionLabel, iconSizeLabel };
    for (int i = 0; i < textPosition->count(); ++i)
        actual << textPosition->itemText(i);
    for (int i = 0; i < iconSize->count(); ++i)
        actual << iconSize->itemText(i);
    QCOMPARE(actual, expected);
    // The expected texts fall back to English as well, so these two checks make sure that a
    // translation is really there.
    QVERIFY(textPositionLabel != QLatin1String("Text position"));
    QVERIFY(iconSizeLabel != QLatin1String("Icon size"));

    // The context menu, as a right click over the toolbar makes it.
    ToolBarContextMenu contextMenu(QtToolBarManagerPrivate::get(manager)->manager);
    contextMenu.setMainWindow(mainWindow.get());
    auto *toolBar = mainWindow->findChild<QToolBar *>(QStringLiteral("main"));
    // The caller owns the menu that createMenu() returns.
    const std::unique_ptr<QMenu> menu(contextMenu.createMenu(toolBar));
    QStringList menuTexts;
    const QList<QAction *> actions = menu->actions();
    // Collects the submenus with their entries and the lock entry. Anything else, such as the main
    // window's own toolbar entries, is passed over.
    for (QAction *action : actions) {
        if (action->menu()) {
            menuTexts << action->text();
            const QList<QAction *> entries = action->menu()->actions();
            for (QAction *entry : entries)
                menuTexts << entry->text();
        } else if (action->objectName() == QLatin1String("lockToolBarPositionsAction")) {
            menuTexts << action->text();
        }
    }
    QStringList menuExpected;
    // The menu lists each title right before its entries, while MenuTexts has both titles first.
    // Hence 0 with 2 to 6, then 1 with 7 to 11, and last the lock entry 12. For the pixels, index
    // 10 gives 2, the base extent 32.
    const int sources[] = { 0, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 11, 12 };
    for (int index : sources)
        menuExpected << withPixels(
            QCoreApplication::translate(ManagerContext, MenuTexts[index]), index - 8);
    QCOMPARE(menuTexts, menuExpected);
    QVERIFY(menuTexts.last() != QLatin1String("&Lock Toolbar Positions"));
}

void tst_Translations::configureActionComesOutTranslated_data()
{
    catalogs();
}

void tst_Translations::configureActionComesOutTranslated()
{
    QFETCH(QString, fileName);
    install(fileName);
    // Created after the install, so that it can take its text from the catalog.
    QAction *action = Outfitter::createConfigureAction(manager, mainWindow.get());
    const QString translation = QCoreApplication::translate(Context, ConfigureText);
    // Read as UTF-8 for the sake of the ellipsis. As Latin-1 its bytes would become three other
    // characters, and the texts would differ even without a translation.
    QVERIFY(translation != QString::fromUtf8(ConfigureText));
    QCOMPARE(action->text(), translation);
}

void tst_Translations::contextMenuHasMnemonics_data()
{
    catalogs();
    // An empty file name means that no catalog is installed, so the English source texts have to
    // keep the same rules.
    QTest::newRow("English") << QString();
}

void tst_Translations::contextMenuHasMnemonics()
{
    QFETCH(QString, fileName);
    if (!fileName.isEmpty())
        install(fileName);
    // The short form: the configure action ends the menu.
    Outfitter::createConfigureAction(manager, mainWindow.get());
    ToolBarContextMenu contextMenu(QtToolBarManagerPrivate::get(manager)->manager);
    contextMenu.setMainWindow(mainWindow.get());
    contextMenu.setConfigureAction(manager->configureAction());
    auto *toolBar = mainWindow->findChild<QToolBar *>(QStringLiteral("main"));
    const std::unique_ptr<QMenu> menu(contextMenu.createMenu(toolBar));
    // The main window's own entries (the toolbars' titles) are the application's.
    const std::unique_ptr<QMenu> own(mainWindow->createPopupMenu());
    // Checks one menu at a time. The set starts empty on each call, so an entry in a submenu may
    // use the same key as one in the menu above it.
    const auto checkMenu = [](const QList<QAction *> &entries) {
        QSet<QString> keys;
        for (QAction *entry : entries) {
            const QKeySequence key = QKeySequence::mnemonic(entry->text());
            QVERIFY2(!key.isEmpty(), qPrintable(entry->text()));
            QVERIFY2(!keys.contains(key.toString()), qPrintable(entry->text()));
            keys.insert(key.toString());
        }
    };
    QList<QAction *> entries;
    const QList<QAction *> actions = menu->actions();
    // Skips as many entries as the window's own popup menu has, which relies on the context menu
    // starting with them. With the single toolbar from init(), the loop begins at 1.
    for (int i = static_cast<int>(own->actions().size()); i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        // A separator has no text, so it would fail the check for a mnemonic.
        if (action->isSeparator())
            continue;
        entries << action;
        if (action->menu()) {
            checkMenu(action->menu()->actions());
            // Four text positions and Follow Style in one submenu, Default and four sizes in the
            // other.
            QCOMPARE(action->menu()->actions().size(), 5);
        }
    }
    // Two submenus, the lock entry and the configure action. The count keeps the checks from
    // passing on a menu that lacks some of them.
    QCOMPARE(entries.size(), 4);
    checkMenu(entries);
}

void tst_Translations::installTranslations_data()
{
    QTest::addColumn<QLocale>("locale");
    // The catalog expected, or none: the dialog then stays English.
    QTest::addColumn<QString>("fileName");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringLiteral("outfitter_de.qm");
    // There is no catalog for de_CH, so the plain German one has to be found.
    QTest::newRow("German of Switzerland, by its language")
        << QLocale(QLocale::German, QLocale::Switzerland) << QStringLiteral("outfitter_de.qm");
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan)
                              << QStringLiteral("outfitter_ja.qm");
    QTest::newRow("Simplified Chinese")
        << QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)
        << QStringLiteral("outfitter_zh_CN.qm");
    QTest::newRow("Traditional Chinese of Taiwan")
        << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
        << QStringLiteral("outfitter_zh_TW.qm");
    QTest::newRow("Brazilian Portuguese")
        << QLocale(QLocale::Portuguese, QLocale::Brazil) << QStringLiteral("outfitter_pt_BR.qm");
    // No catalog for any of the locale's UI languages: the closest one of its language.
    QTest::newRow("Chinese of Hong Kong, by its Traditional script")
        << QLocale(QStringLiteral("zh_HK")) << QStringLiteral("outfitter_zh_TW.qm");
    QTest::newRow("Traditional Chinese of Macao, by its script") << QLocale(QLocale::Chinese,
        QLocale::TraditionalHanScript, QLocale::Macau) << QStringLiteral("outfitter_zh_TW.qm");
    QTest::newRow("Chinese of Singapore, by its Simplified script")
        << QLocale(QStringLiteral("zh_SG")) << QStringLiteral("outfitter_zh_CN.qm");
    QTest::newRow("Simplified Chinese of Hong Kong, by its script") << QLocale(QLocale::Chinese,
        QLocale::SimplifiedHanScript, QLocale::HongKong) << QStringLiteral("outfitter_zh_CN.qm");
    QTest::newRow("Portuguese of Portugal, by its language")
        << QLocale(QStringLiteral("pt_PT")) << QStringLiteral("outfitter_pt_BR.qm");
    QTest::newRow("Portuguese of Mozambique, by its language") << QLocale(
        QLocale::Portuguese, QLocale::Mozambique) << QStringLiteral("outfitter_pt_BR.qm");
    QTest::newRow("Cornish, not shipped")
        << QLocale(QLocale::Cornish, QLocale::UnitedKingdom) << QString();
    // English has no catalog, since the source texts are already English. An empty name means that
    // installTranslations() returns false.
    QTest::newRow("English, the source language")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QString();
    QTest::newRow("English of the United Kingdom, the source language")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << QString();
    QTest::newRow("C locale") << QLocale::c() << QString();
}

// Where installTranslations() can find a catalog: the build tree's folder when the library was
// built to look there, otherwise only the installed folder.
static bool catalogReachable(const QString &fileName)
{
#ifdef OUTFITTER_BUILD_TREE_CATALOGS
    Q_UNUSED(fileName);
    return true;
#else
    return QFileInfo::exists(
        QStringLiteral(OUTFITTER_TRANSLATIONS_INSTALL_DIR) + QLatin1Char('/') + fileName);
#endif
}

// Checks the return value first, then the effect on a newly built dialog, so a catalog reported as
// installed must also show.
void tst_Translations::installTranslations()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, fileName);
    // A library built not to look in its build tree must not find the catalogs there.
    if (!fileName.isEmpty() && !catalogReachable(fileName))
        fileName.clear();
    QCOMPARE(Outfitter::installTranslations(locale), !fileName.isEmpty());

    QString title = QStringLiteral("Customize Toolbars");
    if (!fileName.isEmpty()) {
        // Gives the expected title straight from the build folder, without asking the translators
        // that the call under test installed.
        QTranslator catalog;
        QVERIFY(catalog.load(fileName, catalogFolder()));
        title = catalog.translate(Context, "Customize Toolbars");
        QVERIFY(title != QLatin1String("Customize Toolbars"));
    }
    Outfitter dialog;
    QCOMPARE(dialog.windowTitle(), title);
}

// Makes three calls in a row without a cleanup between them: German, then French, then a language
// with no catalog.
void tst_Translations::installTranslationsReplacesTheEarlierCatalog()
{
    if (!catalogReachable(QStringLiteral("outfitter_de.qm"))
        || !catalogReachable(QStringLiteral("outfitter_fr.qm")))
        QSKIP("the library looks in the installed catalog folder only, and nothing is installed");
    QVERIFY(Outfitter::installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    QVERIFY(Outfitter::installTranslations(QLocale(QLocale::French, QLocale::France)));
    QTranslator french;
    QVERIFY(french.load(QStringLiteral("outfitter_fr.qm"), catalogFolder()));
    // Qt asks the latest translator first, so this alone would also pass with the German catalog
    // still installed beneath the French one. The last step below shows that neither is left.
    QCOMPARE(Outfitter().windowTitle(), french.translate(Context, "Customize Toolbars"));
    // A language without a catalog takes the earlier one out: English again.
    QVERIFY(!Outfitter::installTranslations(QLocale(QLocale::Cornish, QLocale::UnitedKingdom)));
    QCOMPARE(Outfitter().windowTitle(), QStringLiteral("Customize Toolbars"));
}

// The names here are bare, without the "outfitter_" prefix or the ".qm" ending, and needn't exist
// as files. That allows choices which the shipped catalogs don't offer.
void tst_Translations::closestCatalogName_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("names");
    // The catalog picked, or none.
    QTest::addColumn<QString>("expected");
    const QStringList chinese = { QStringLiteral("zh_CN"), QStringLiteral("zh_TW") };
    // Hong Kong writes Traditional Chinese, so zh_TW wins although zh_CN is the default for the
    // language.
    QTest::newRow("same script before the language's default")
        << QLocale(QStringLiteral("zh_HK")) << chinese << QStringLiteral("zh_TW");
    QTest::newRow("same script, whatever the order of the names")
        << QLocale(QStringLiteral("zh_SG"))
        << QStringList { QStringLiteral("zh_TW"), QStringLiteral("zh_CN") }
        << QStringLiteral("zh_CN");
    QTest::newRow("same language when no catalog has the script")
        << QLocale(QStringLiteral("zh_HK")) << QStringList { QStringLiteral("zh_CN") }
        << QStringLiteral("zh_CN");
    // Austria has no catalog of its own here. de_CH comes first in the alphabet, but Germany is
    // the default territory for German.
    QTest::newRow("the script's default territory before the alphabet")
        << QLocale(QLocale::German, QLocale::Austria)
        << QStringList { QStringLiteral("de_CH"), QStringLiteral("de_DE") }
        << QStringLiteral("de_DE");
    // Neither name is the default territory, so the alphabet decides: de_CH before de_LU, although
    // it is listed second.
    QTest::newRow("the alphabet among other territories")
        << QLocale(QLocale::German, QLocale::Austria)
        << QStringList { QStringLiteral("de_LU"), QStringLiteral("de_CH") }
        << QStringLiteral("de_CH");
    // Latin script is asked for and only Cyrillic is on offer. Serbia is the default for Serbian,
    // so sr_Cyrl_RS wins over sr_Cyrl_BA, which the alphabet would put first.
    QTest::newRow("the language's default among other scripts")
        << QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
        << QStringList { QStringLiteral("sr_Cyrl_BA"), QStringLiteral("sr_Cyrl_RS") }
        << QStringLiteral("sr_Cyrl_RS");
    // A different language is never a substitute, so the result is empty.
    QTest::newRow("another language only")
        << QLocale(QLocale::French, QLocale::France)
        << QStringList { QStringLiteral("de"), QStringLiteral("pt_BR") } << QString();
    QTest::newRow("no catalogs") << QLocale(QStringLiteral("pt_PT")) << QStringList() << QString();
    QTest::newRow("C locale") << QLocale::c() << chinese << QString();
}

void tst_Translations::closestCatalogName()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    // The leading :: is needed: inside the class, the plain name means this test method, which
    // hides the function under test.
    QCOMPARE(::closestCatalogName(locale, names), expected);
}

void tst_Translations::optionTextsComeOutTranslated_data()
{
    catalogs();
}

// With every option on, the dialog shows the catalog's texts, and each label and push button has a
// mnemonic of its own.
void tst_Translations::optionTextsComeOutTranslated()
{
    QFETCH(QString, fileName);
    install(fileName);
    Outfitter dialog;
    const OutfitterForm &ui = OutfitterPrivate::get(&dialog)->ui;
    // Copied before the options are set, because these labels then get their mnemonic texts. The
    // accessible names at the end are compared with the plain ones.
    const QString plainLabels[] = { ui.label->text(), ui.label_2->text(), ui.label_3->text() };
    dialog.setOptions(
        Outfitter::ActionFilter | Outfitter::KeyboardNavigation | Outfitter::AccessibleLabels);

    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("actionFilter"));
    QVERIFY(field);
    QCOMPARE(field->placeholderText(), QCoreApplication::translate(Context, "Filter actions"));
    QVERIFY(field->placeholderText() != QLatin1String("Filter actions"));

    // Read after the options are set, so these are the texts with mnemonics.
    const QList<std::pair<QString, const char *>> mnemonicTexts = {
        { ui.label->text(), "&Actions" },
        { ui.label_2->text(), "&Toolbars" },
        { ui.label_3->text(), "C&urrent Toolbar Actions" },
        { ui.defaultButton->text(), "&Restore All" },
        { ui.okButton->text(), "&OK" },
        { ui.applyButton->text(), "A&pply" },
        { ui.cancelButton->text(), "&Cancel" },
    };
    QSet<QString> keys;
    for (const auto &text : mnemonicTexts) {
        QCOMPARE(text.first, QCoreApplication::translate(Context, text.second));
        const QKeySequence mnemonic = QKeySequence::mnemonic(text.first);
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(text.first));
        // The set drops repeated keys. With seven texts, a size below seven means that two of them
        // share a key.
        keys.insert(mnemonic.toString().toLower());
    }
    QCOMPARE(keys.size(), mnemonicTexts.size());

    const QList<std::pair<QWidget *, const char *>> named = {
        { ui.newButton, "New Toolbar" },
        { ui.removeButton, "Remove Toolbar" },
        { ui.upButton, "Move Up" },
        { ui.downButton, "Move Down" },
        { ui.leftButton, "Remove from Toolbar" },
        { ui.rightButton, "Add to Toolbar" },
    };
    for (const auto &widget : named) {
        const QString name = QCoreApplication::translate(Context, widget.second);
        QVERIFY2(name != QLatin1String(widget.second), widget.second);
        QCOMPARE(widget.first->accessibleName(), name);
        // Only the start is compared, which leaves room for a shortcut after the name, as in the
        // "%1 (%2)" pattern.
        QVERIFY(widget.first->toolTip().startsWith(name));
    }
    // The views are named by their labels, without the mnemonic.
    QCOMPARE(ui.actionTree->accessibleName(), plainLabels[0]);
    QCOMPARE(ui.toolBarList->accessibleName(), plainLabels[1]);
    QCOMPARE(ui.currentToolBarList->accessibleName(), plainLabels[2]);
}

void tst_Translations::menuMnemonicsAreDistinct_data()
{
    catalogs();
}

void tst_Translations::toolBarEditingTextsTranslated_data()
{
    catalogs();
}

// The toolbar list's context menu, on a default toolbar and on a custom one, with the history's
// entries: each entry translated, with a mnemonic of its own in its menu.
void tst_Translations::menuMnemonicsAreDistinct()
{
    QFETCH(QString, fileName);
    install(fileName);
    // One list per form of the menu. Keys must differ only within a list, so Undo and Redo may
    // appear in both.
    const QList<QList<const char *>> menus = {
        { "&Reset “%1”", "&Undo %1", "Red&o %1" },
        { "Re&name", "Re&move", "&Undo %1", "Red&o %1" },
    };
    for (const QList<const char *> &menu : menus) {
        QSet<QString> keys;
        for (const char *source : menu) {
            const QString text = QCoreApplication::translate(Context, source);
            // A missing message comes back as its English source, so this catches it as well. The
            // source is read as UTF-8 because of the curly quotes.
            QVERIFY2(text != QString::fromUtf8(source), source);
            const QKeySequence mnemonic = QKeySequence::mnemonic(text);
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(text));
            keys.insert(mnemonic.toString().toLower());
        }
        // Fewer keys than entries means that two entries answer to the same key.
        QVERIFY2(keys.size() == menu.size(), qPrintable(fileName));
    }
}

// The context menu's edits of an element: translated, with the element's name kept and a mnemonic
// each, the two entries of an action on different keys.
void tst_Translations::toolBarEditingTextsTranslated()
{
    QFETCH(QString, fileName);
    QTranslator catalog;
    QVERIFY(catalog.load(fileName, catalogFolder()));
    // Kept as named pointers because the loop tells the texts apart by comparing addresses, not
    // contents.
    const char *const removeSeparator = "&Remove Separator";
    const char *const removeAction = "&Remove \u201c%1\u201d from Toolbar";
    const char *const insertSeparator = "Insert &Separator Before \u201c%1\u201d";
    QStringList keys;
    for (const char *source : { removeSeparator, removeAction, insertSeparator }) {
        const QString translation = catalog.translate(ManagerContext, source);
        QVERIFY2(!translation.isEmpty(), source);
        QVERIFY2(translation != QString::fromUtf8(source), source);
        // The translation must hold %1 exactly when the source does. Without it the element's name
        // would be lost; in the separator's text it would be shown as it stands.
        QCOMPARE(translation.contains(QLatin1String("%1")), source != removeSeparator);
        const QKeySequence mnemonic = QKeySequence::mnemonic(translation);
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(translation));
        // The separator's text is left out, since it isn't offered together with the other two and
        // may share a key with them.
        if (source != removeSeparator)
            keys << mnemonic.toString().toLower();
    }
    // The list holds two keys, first that of removing the action and last that of inserting a
    // separator before it. In English they would be R and S.
    QVERIFY2(keys.first() != keys.last(), qPrintable(keys.join(QLatin1Char(' '))));
}

// Provides main() with the application object that widgets need. The moc file is included below it
// because the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
