// The demo's main window: a small text editor with actions in categories, two toolbars, the
// Customize Toolbars dialog, and the toolbars kept in the application's settings.

#include "editorwindow.h"

#include "icons.h"

#include <outfitter.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTime>
#include <QToolBar>

#include <algorithm>

namespace {

// Builds a text editor window whose actions, menus and toolbars are handed to a toolbar manager,
// and carries out the editor's commands. The constructor creates the actions first, because menus
// and toolbars are made of them, and restores the stored configuration last, once everything is
// registered. Text commands pass a small function to replaceSelection() or changeLines(), which
// pick the range, write the result back and select it again. File commands share fileName, where
// an empty name means an untitled document, and refresh the title when it changes.
const QColor TextColor(0x8e, 0x44, 0xad);
const QColor InsertColor(0x16, 0xa0, 0x85);
const QColor ViewColor(0xd3, 0x54, 0x00);
const QColor GoColor(0x27, 0x60, 0xa0);
const QColor HelpColor(0x41, 0xa3, 0x3e);

QString sampleText()
{
    // A free function has no tr(), so the context is given by hand; it files the text with the
    // class's other translations.
    return QCoreApplication::translate("EditorWindow",
        "Outfitter demo\n"
        "==============\n"
        "\n"
        "Settings > Configure Toolbars\u2026 opens the dialog that this library provides.\n"
        "\n"
        "- Pick a toolbar on the right, then move actions onto it with the arrow buttons,\n"
        "  or double-click them in the tree of actions on the left.\n"
        "- The + button makes a toolbar of your own; rename it in place.\n"
        "- Apply shows the result at once, OK applies and closes, Cancel forgets the edits.\n"
        "- Restore All puts every toolbar back the way the application made it.\n"
        "\n"
        "Your toolbars, and where you dragged them, are stored when you quit and come back\n"
        "the next time. Settings > Forget Toolbar Configuration returns to the defaults.\n");
}

} // namespace

// Starts with the default toolbars of FirstRelease, whose File toolbar has no Save As button.
EditorWindow::EditorWindow(QWidget *parent)
    : EditorWindow(FirstRelease, parent)
{
}

// The editor exists before the body runs, which createActions() relies on when it connects to it.
EditorWindow::EditorWindow(Release editorRelease, QWidget *parent)
    : QMainWindow(parent)
    , manager(new QtToolBarManager(this))
    , release(editorRelease)
    , editor(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("editorWindow"));
    manager->setMainWindow(this);

    editor->setObjectName(QStringLiteral("editor"));
    editor->setPlainText(sampleText());
    // Taken before any zooming: Reset Zoom returns to this font, and the zoom box computes its
    // sizes from it.
    defaultFont = editor->font();
    setCentralWidget(editor);
    // The modified flag shows up in the title through the [*] placeholder that updateTitle() puts
    // there, so edits need no title update of their own.
    connect(
        editor->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);

    // The next two calls use the action pointers set here, so this one has to come first.
    createActions();
    createMenus();
    createToolBars();

    // Alt and a drag move a button within or between the toolbars, or take it off; the context
    // menu removes the button under the pointer or puts a separator before it.
    manager->setToolBarEditingEnabled(true);

    // Everything is registered: the stored toolbars, window state and geometry come back now,
    // and are stored after each Apply or OK in the dialog and when the window closes. It also
    // turns on the toolbars' context menu (text position, icon size, locking the positions and
    // the configure action) and the extended state, which keeps those choices with the
    // configuration, and the default lists, so that actions a later release adds to them show
    // up on toolbars the user has customized.
    manager->setAutoSaveSettings(QStringLiteral("Toolbars"), StateVersion);
    statusBar()->showMessage(tr("Ready"), 3000);
    updateTitle();
}

EditorWindow::~EditorWindow() = default;

// Creates an action owned by the window and registers it with the manager under the category. The
// name is a fixed literal while category and text are translated, so a stored configuration does
// not depend on the language. Callers pass the same category string for actions that belong
// together.
QAction *EditorWindow::addEditorAction(const QString &category, const QString &name,
    const QString &text, const QIcon &icon, const QKeySequence &shortcut)
{
    auto *action = new QAction(icon, text, this);
    // Saved states name actions by objectName: it must be unique and never change.
    action->setObjectName(name);
    // A standard key passed by the callers has become a single sequence by now, the platform's
    // primary binding. Where the platform has none, the sequence is empty and the action has no
    // shortcut.
    action->setShortcut(shortcut);
    manager->addAction(action, category);
    return action;
}

void EditorWindow::createActions()
{
    QStyle *appStyle = style();

    const QString file = tr("File");
    newAction = addEditorAction(file, QStringLiteral("fileNew"), tr("&New"),
        appStyle->standardIcon(QStyle::SP_FileIcon), QKeySequence::New);
    openAction = addEditorAction(file, QStringLiteral("fileOpen"), tr("&Open..."),
        appStyle->standardIcon(QStyle::SP_DialogOpenButton), QKeySequence::Open);
    saveAction = addEditorAction(file, QStringLiteral("fileSave"), tr("&Save"),
        appStyle->standardIcon(QStyle::SP_DialogSaveButton), QKeySequence::Save);
    saveAsAction = addEditorAction(file, QStringLiteral("fileSaveAs"), tr("Save &As..."),
        appStyle->standardIcon(QStyle::SP_DriveFDIcon), QKeySequence::SaveAs);
    revertAction = addEditorAction(file, QStringLiteral("fileRevert"), tr("&Revert"),
        appStyle->standardIcon(QStyle::SP_BrowserReload), QKeySequence::Refresh);
    quitAction = addEditorAction(file, QStringLiteral("fileQuit"), tr("&Quit"),
        appStyle->standardIcon(QStyle::SP_DialogCloseButton), QKeySequence::Quit);
    connect(newAction, &QAction::triggered, this, &EditorWindow::newFile);
    connect(openAction, &QAction::triggered, this, &EditorWindow::openFile);
    connect(saveAction, &QAction::triggered, this, &EditorWindow::saveFile);
    connect(saveAsAction, &QAction::triggered, this, &EditorWindow::saveFileAs);
    connect(revertAction, &QAction::triggered, this, &EditorWindow::revertFile);
    // Quit closes the window instead of ending the application directly, so the window goes
    // through its close event, and closing is when the toolbars are stored.
    connect(quitAction, &QAction::triggered, this, &QWidget::close);

    const QString edit = tr("Edit");
    undoAction = addEditorAction(edit, QStringLiteral("editUndo"), tr("&Undo"),
        Icons::icon(Icons::Shape::Undo), QKeySequence::Undo);
    redoAction = addEditorAction(edit, QStringLiteral("editRedo"), tr("&Redo"),
        Icons::icon(Icons::Shape::Redo), QKeySequence::Redo);
    cutAction = addEditorAction(edit, QStringLiteral("editCut"), tr("Cu&t"),
        Icons::icon(Icons::Shape::Cut), QKeySequence::Cut);
    copyAction = addEditorAction(edit, QStringLiteral("editCopy"), tr("&Copy"),
        Icons::icon(Icons::Shape::Copy), QKeySequence::Copy);
    pasteAction = addEditorAction(edit, QStringLiteral("editPaste"), tr("&Paste"),
        Icons::icon(Icons::Shape::Paste), QKeySequence::Paste);
    deleteAction = addEditorAction(edit, QStringLiteral("editDelete"), tr("&Delete"),
        Icons::icon(Icons::Shape::Delete), QKeySequence::Delete);
    selectAllAction = addEditorAction(edit, QStringLiteral("editSelectAll"), tr("Select &All"),
        Icons::icon(Icons::Shape::SelectAll), QKeySequence::SelectAll);
    findAction = addEditorAction(edit, QStringLiteral("editFind"), tr("&Find..."),
        Icons::icon(Icons::Shape::Find), QKeySequence::Find);
    findNextAction = addEditorAction(edit, QStringLiteral("editFindNext"), tr("Find &Next"),
        Icons::icon(Icons::Shape::FindNext), QKeySequence::FindNext);
    // The editor's signals report changes only. A new document has nothing to undo and no
    // selection, so the matching disabled state is set by hand here.
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    cutAction->setEnabled(false);
    copyAction->setEnabled(false);
    deleteAction->setEnabled(false);
    connect(editor, &QPlainTextEdit::undoAvailable, undoAction, &QAction::setEnabled);
    connect(editor, &QPlainTextEdit::redoAvailable, redoAction, &QAction::setEnabled);
    // copyAvailable carries whether there is a selection, which is the condition for Cut, Copy and
    // Delete alike.
    connect(editor, &QPlainTextEdit::copyAvailable, cutAction, &QAction::setEnabled);
    connect(editor, &QPlainTextEdit::copyAvailable, copyAction, &QAction::setEnabled);
    connect(editor, &QPlainTextEdit::copyAvailable, deleteAction, &QAction::setEnabled);
    connect(undoAction, &QAction::triggered, editor, &QPlainTextEdit::undo);
    connect(redoAction, &QAction::triggered, editor, &QPlainTextEdit::redo);
    connect(cutAction, &QAction::triggered, editor, &QPlainTextEdit::cut);
    connect(copyAction, &QAction::triggered, editor, &QPlainTextEdit::copy);
    connect(pasteAction, &QAction::triggered, editor, &QPlainTextEdit::paste);
    // textCursor() returns a copy, but removing through it edits the document itself, and the
    // removal can be undone.
    connect(deleteAction, &QAction::triggered, this,
        [this] { editor->textCursor().removeSelectedText(); });
    connect(selectAllAction, &QAction::triggered, editor, &QPlainTextEdit::selectAll);
    // Find opens the prompt each time; Find Next reuses the last text and asks only when there is
    // none yet.
    connect(findAction, &QAction::triggered, this, [this] { findText(true); });
    connect(findNextAction, &QAction::triggered, this, [this] { findText(false); });

    const QString text = tr("Text");
    upperCaseAction = addEditorAction(text, QStringLiteral("textUpperCase"), tr("&Uppercase"),
        Icons::badge(QStringLiteral("AB"), TextColor), QKeySequence(tr("Ctrl+Shift+U")));
    lowerCaseAction = addEditorAction(text, QStringLiteral("textLowerCase"), tr("&Lowercase"),
        Icons::badge(QStringLiteral("ab"), TextColor), QKeySequence(tr("Ctrl+U")));
    indentAction = addEditorAction(text, QStringLiteral("textIndent"), tr("&Indent"),
        Icons::icon(Icons::Shape::Indent), QKeySequence(tr("Ctrl+I")));
    unindentAction = addEditorAction(text, QStringLiteral("textUnindent"), tr("U&nindent"),
        Icons::icon(Icons::Shape::Unindent), QKeySequence(tr("Ctrl+Shift+I")));
    sortLinesAction = addEditorAction(text, QStringLiteral("textSortLines"), tr("&Sort Lines"),
        Icons::icon(Icons::Shape::SortLines), QKeySequence());
    duplicateLineAction
        = addEditorAction(text, QStringLiteral("textDuplicateLines"), tr("&Duplicate Lines"),
            Icons::icon(Icons::Shape::DuplicateLine), QKeySequence(tr("Ctrl+D")));
    trimAction = addEditorAction(text, QStringLiteral("textTrimTrailingSpaces"),
        tr("&Trim Trailing Spaces"), Icons::badge(QStringLiteral("a|"), TextColor), QKeySequence());
    // Upper case can be longer than the original, as "ß" becomes "SS"; replaceSelection()
    // therefore measures the result, not the old selection.
    connect(upperCaseAction, &QAction::triggered, this,
        [this] { replaceSelection([](const QString &s) { return s.toUpper(); }); });
    connect(lowerCaseAction, &QAction::triggered, this,
        [this] { replaceSelection([](const QString &s) { return s.toLower(); }); });
    connect(indentAction, &QAction::triggered, this, [this] {
        // The function takes its list by value, which gives it a copy to edit, since changeLines()
        // passes a const reference. Empty lines get the four spaces too.
        changeLines([](QStringList lines) {
            for (QString &line : lines)
                line.prepend(QLatin1String("    "));
            return lines;
        });
    });
    connect(unindentAction, &QAction::triggered, this, [this] {
        // Takes one level off each line: a leading tab, or else up to four spaces. Six leading
        // spaces become two, and two spaces before a tab leave the tab in place.
        changeLines([](QStringList lines) {
            for (QString &line : lines) {
                if (line.startsWith(QLatin1Char('\t'))) {
                    line.remove(0, 1);
                    continue;
                }
                int spaces = 0;
                // The size check comes before at(), so a line of just two spaces stops at 2 and is
                // not read past its end.
                while (spaces < 4 && spaces < line.size() && line.at(spaces) == QLatin1Char(' '))
                    ++spaces;
                line.remove(0, spaces);
            }
            return lines;
        });
    });
    connect(sortLinesAction, &QAction::triggered, this, [this] {
        changeLines([](QStringList lines) {
            // The order follows the user's locale, not the character codes. std::sort is not
            // stable, so lines that the locale treats as equal may change places.
            std::sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
                return QString::localeAwareCompare(a, b) < 0;
            });
            return lines;
        });
    });
    // The whole block is repeated, not each line by itself: A, B becomes A, B, A, B.
    connect(duplicateLineAction, &QAction::triggered, this,
        [this] { changeLines([](const QStringList &lines) { return lines + lines; }); });
    connect(trimAction, &QAction::triggered, this, [this] {
        changeLines([](QStringList lines) {
            for (QString &line : lines) {
                // Walks back from the end, so "ab" with two trailing spaces goes from 4 to 2.
                // isSpace() also takes tabs, and a line of nothing but blanks ends up empty.
                int end = line.size();
                while (end > 0 && line.at(end - 1).isSpace())
                    --end;
                line.truncate(end);
            }
            return lines;
        });
    });

    const QString insert = tr("Insert");
    insertDateAction = addEditorAction(insert, QStringLiteral("insertDate"), tr("&Date"),
        Icons::icon(Icons::Shape::Calendar), QKeySequence());
    insertTimeAction = addEditorAction(insert, QStringLiteral("insertTime"), tr("&Time"),
        Icons::icon(Icons::Shape::Clock), QKeySequence());
    insertRuleAction = addEditorAction(insert, QStringLiteral("insertRule"), tr("Horizontal &Rule"),
        Icons::icon(Icons::Shape::Rule), QKeySequence());
    insertSampleAction
        = addEditorAction(insert, QStringLiteral("insertSample"), tr("&Sample Paragraph"),
            Icons::badge(QStringLiteral("\u00b6"), InsertColor), QKeySequence());
    // insertPlainText() replaces a selection if there is one, here and in the other Insert
    // commands. The ISO form keeps the date the same in each locale.
    connect(insertDateAction, &QAction::triggered, this,
        [this] { editor->insertPlainText(QDate::currentDate().toString(Qt::ISODate)); });
    connect(insertTimeAction, &QAction::triggered, this, [this] {
        editor->insertPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    });
    // The rule starts at the cursor, not on a line of its own; the newline after its 60 dashes
    // moves any text behind the cursor to the next line.
    connect(insertRuleAction, &QAction::triggered, this,
        [this] { editor->insertPlainText(QString(60, QLatin1Char('-')) + QLatin1Char('\n')); });
    connect(insertSampleAction, &QAction::triggered, this, [this] {
        editor->insertPlainText(tr("A toolbar should hold what you use every day, and nothing "
                                   "else. Put the rest in menus.\n"));
    });

    const QString view = tr("View");
    zoomInAction = addEditorAction(view, QStringLiteral("viewZoomIn"), tr("Zoom &In"),
        Icons::icon(Icons::Shape::ZoomIn), QKeySequence::ZoomIn);
    zoomOutAction = addEditorAction(view, QStringLiteral("viewZoomOut"), tr("Zoom &Out"),
        Icons::icon(Icons::Shape::ZoomOut), QKeySequence::ZoomOut);
    zoomResetAction = addEditorAction(view, QStringLiteral("viewZoomReset"), tr("&Reset Zoom"),
        Icons::icon(Icons::Shape::ZoomReset), QKeySequence(tr("Ctrl+0")));
    wordWrapAction = addEditorAction(view, QStringLiteral("viewWordWrap"), tr("&Word Wrap"),
        Icons::icon(Icons::Shape::WordWrap), QKeySequence());
    whitespaceAction
        = addEditorAction(view, QStringLiteral("viewWhitespace"), tr("Show White&space"),
            Icons::badge(QStringLiteral("\u00b7\u00b7"), ViewColor), QKeySequence());
    fullScreenAction = addEditorAction(view, QStringLiteral("viewFullScreen"), tr("&Full Screen"),
        appStyle->standardIcon(QStyle::SP_TitleBarMaxButton), QKeySequence::FullScreen);
    // The check mark is set before toggled is connected, so it does not call the editor. It
    // matches QPlainTextEdit's default, which wraps at the widget's width; a different starting
    // state would need the wrap mode set as well.
    wordWrapAction->setCheckable(true);
    wordWrapAction->setChecked(true);
    whitespaceAction->setCheckable(true);
    fullScreenAction->setCheckable(true);
    // Zoom In and Zoom Out step two points from the present size, while Reset Zoom puts the saved
    // font back whatever the steps were.
    connect(zoomInAction, &QAction::triggered, this, [this] { editor->zoomIn(2); });
    connect(zoomOutAction, &QAction::triggered, this, [this] { editor->zoomOut(2); });
    connect(zoomResetAction, &QAction::triggered, this, [this] { editor->setFont(defaultFont); });
    connect(wordWrapAction, &QAction::toggled, this, [this](bool on) {
        editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    });
    connect(whitespaceAction, &QAction::toggled, this, [this](bool on) {
        // defaultTextOption() returns a copy. It is read, changed in one flag and set again, so
        // the wrap mode and the other flags keep their values.
        QTextOption option = editor->document()->defaultTextOption();
        QTextOption::Flags flags = option.flags();
        flags.setFlag(QTextOption::ShowTabsAndSpaces, on);
        option.setFlags(flags);
        editor->document()->setDefaultTextOption(option);
    });
    // The window state hangs on toggled, not triggered, so it also follows a check mark set from
    // code.
    connect(fullScreenAction, &QAction::toggled, this, [this](bool on) {
        if (on)
            showFullScreen();
        else
            showNormal();
    });

    const QString go = tr("Go");
    startAction = addEditorAction(go, QStringLiteral("goStart"), tr("&Start of Document"),
        appStyle->standardIcon(QStyle::SP_MediaSkipBackward), QKeySequence::MoveToStartOfDocument);
    endAction = addEditorAction(go, QStringLiteral("goEnd"), tr("&End of Document"),
        appStyle->standardIcon(QStyle::SP_MediaSkipForward), QKeySequence::MoveToEndOfDocument);
    previousParagraphAction
        = addEditorAction(go, QStringLiteral("goPreviousParagraph"), tr("&Previous Paragraph"),
            appStyle->standardIcon(QStyle::SP_ArrowUp), QKeySequence(tr("Ctrl+Up")));
    nextParagraphAction
        = addEditorAction(go, QStringLiteral("goNextParagraph"), tr("&Next Paragraph"),
            appStyle->standardIcon(QStyle::SP_ArrowDown), QKeySequence(tr("Ctrl+Down")));
    goToLineAction = addEditorAction(go, QStringLiteral("goToLine"), tr("Go to &Line..."),
        Icons::badge(QStringLiteral("#"), GoColor), QKeySequence(tr("Ctrl+L")));
    connect(
        startAction, &QAction::triggered, this, [this] { editor->moveCursor(QTextCursor::Start); });
    connect(endAction, &QAction::triggered, this, [this] { editor->moveCursor(QTextCursor::End); });
    // In a plain text document each line of the text is a block, however many rows it wraps to, so
    // these two commands jump from line start to line start.
    connect(previousParagraphAction, &QAction::triggered, this,
        [this] { editor->moveCursor(QTextCursor::PreviousBlock); });
    connect(nextParagraphAction, &QAction::triggered, this,
        [this] { editor->moveCursor(QTextCursor::NextBlock); });
    connect(goToLineAction, &QAction::triggered, this, &EditorWindow::goToLine);

    const QString settingsCategory = tr("Settings");
    // The short form: every option of the dialog, and the manager's configure action.
    configureAction = Outfitter::createConfigureAction(manager, this);
    // The icon here is a fallback; one that the action already has is kept.
    if (configureAction->icon().isNull())
        configureAction->setIcon(Icons::icon(Icons::Shape::ConfigureToolBars));
    // This action is not made by addEditorAction(), so it has to be registered by hand to show up
    // under its category.
    manager->addAction(configureAction, settingsCategory);
    forgetAction = addEditorAction(settingsCategory, QStringLiteral("settingsForgetToolBars"),
        tr("&Forget Toolbar Configuration"), appStyle->standardIcon(QStyle::SP_DialogResetButton),
        QKeySequence());
    connect(forgetAction, &QAction::triggered, this, &EditorWindow::forgetToolBarConfiguration);

    const QString help = tr("Help");
    aboutAction = addEditorAction(help, QStringLiteral("helpAbout"), tr("&About Outfitter Demo"),
        appStyle->standardIcon(QStyle::SP_MessageBoxInformation), QKeySequence());
    aboutQtAction = addEditorAction(help, QStringLiteral("helpAboutQt"), tr("About &Qt"),
        Icons::badge(QStringLiteral("Qt"), HelpColor), QKeySequence());
    connect(aboutAction, &QAction::triggered, this, &EditorWindow::about);
    connect(aboutQtAction, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void EditorWindow::createMenus()
{
    // A shortcut works only while its action sits on some widget. The menus hold each action made
    // in createActions(), so the shortcuts go on working when the user takes the buttons off the
    // toolbars. A new action should get a menu entry for the same reason.
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addActions({ newAction, openAction, saveAction, saveAsAction, revertAction });
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addActions({ undoAction, redoAction });
    editMenu->addSeparator();
    editMenu->addActions({ cutAction, copyAction, pasteAction, deleteAction, selectAllAction });
    editMenu->addSeparator();
    editMenu->addActions({ findAction, findNextAction });

    QMenu *textMenu = menuBar()->addMenu(tr("&Text"));
    textMenu->addActions({ upperCaseAction, lowerCaseAction });
    textMenu->addSeparator();
    textMenu->addActions(
        { indentAction, unindentAction, sortLinesAction, duplicateLineAction, trimAction });

    QMenu *insertMenu = menuBar()->addMenu(tr("&Insert"));
    insertMenu->addActions(
        { insertDateAction, insertTimeAction, insertRuleAction, insertSampleAction });

    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addActions({ zoomInAction, zoomOutAction, zoomResetAction });
    viewMenu->addSeparator();
    viewMenu->addActions({ wordWrapAction, whitespaceAction, fullScreenAction });
    viewMenu->addSeparator();
    // Left empty here; fillToolBarMenu() fills it just before it opens.
    toolBarMenu = viewMenu->addMenu(tr("&Toolbars"));
    connect(toolBarMenu, &QMenu::aboutToShow, this, &EditorWindow::fillToolBarMenu);

    QMenu *goMenu = menuBar()->addMenu(tr("&Go"));
    goMenu->addActions({ startAction, endAction, previousParagraphAction, nextParagraphAction });
    goMenu->addSeparator();
    goMenu->addAction(goToLineAction);

    QMenu *settingsMenu = menuBar()->addMenu(tr("&Settings"));
    settingsMenu->addActions({ configureAction, forgetAction });

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addActions({ aboutAction, aboutQtAction });
}

void EditorWindow::createToolBars()
{
    // Each toolbar is filled before it is registered: what it holds now becomes the default list
    // that "Restore All" in the dialog returns to.
    QToolBar *fileToolBar = addToolBar(tr("File"));
    // The object name identifies the toolbar in QMainWindow's saved state. It has to stay the same
    // between runs and releases, unlike the title, which is translated.
    fileToolBar->setObjectName(QStringLiteral("fileToolBar"));
    fileToolBar->addActions({ newAction, openAction, saveAction });
    // The two releases differ in this default list: New, Open, Save, separator, Revert in the
    // first, with Save As after Save in the next. Running one after the other shows how a stored
    // configuration takes up a new default action.
    if (release == NextRelease)
        fileToolBar->addAction(saveAsAction);
    fileToolBar->addSeparator();
    fileToolBar->addAction(revertAction);
    manager->addToolBar(fileToolBar, tr("File"));

    QToolBar *editToolBar = addToolBar(tr("Edit"));
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    editToolBar->addActions({ undoAction, redoAction });
    editToolBar->addSeparator();
    editToolBar->addActions({ cutAction, copyAction, pasteAction });
    editToolBar->addSeparator();
    editToolBar->addActions({ findAction, findNextAction });
    manager->addToolBar(editToolBar, tr("Edit"));

    QToolBar *textToolBar = addToolBar(tr("Text"));
    textToolBar->setObjectName(QStringLiteral("textToolBar"));
    textToolBar->addActions({ upperCaseAction, lowerCaseAction });
    textToolBar->addSeparator();
    textToolBar->addActions({ indentAction, unindentAction });
    textToolBar->addSeparator();
    textToolBar->addAction(sortLinesAction);
    textToolBar->addSeparator();
    // A widget on a toolbar: the dialog shows it in blue and lets it stand on one toolbar only.
    auto *zoomBox = new QComboBox;
    zoomBox->setObjectName(QStringLiteral("zoomBox"));
    // The percentage is stored as item data next to the translated label, so the code below never
    // has to parse the label.
    for (int percent : { 50, 75, 100, 125, 150, 200 })
        zoomBox->addItem(tr("%1%").arg(percent), percent);
    // Finds 100 at index 2. It runs before the connection is made, so choosing the starting entry
    // does not set the font.
    zoomBox->setCurrentIndex(zoomBox->findData(100));
    zoomBox->setToolTip(tr("Zoom"));
    // Qt 5 has a second overload of this signal that takes the text, hence the explicit choice of
    // the int one. The lambda may keep the zoomBox pointer because the box itself is the sender.
    connect(zoomBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, zoomBox] {
        QFont font = defaultFont;
        // The size is computed from the saved font each time, so choices do not add up: 10 points
        // at 150 gives 15, and then at 50 gives 5. Dividing by 100.0 keeps fractions, as in 9
        // points at 75 giving 6.75.
        font.setPointSizeF(defaultFont.pointSizeF() * zoomBox->currentData().toInt() / 100.0);
        editor->setFont(font);
    });
    // The toolbar takes ownership of the box, which was created without a parent, and returns the
    // action that stands for it.
    QAction *zoomBoxAction = textToolBar->addWidget(zoomBox);
    // This action bypasses addEditorAction(), so its fixed name is set here, before the toolbar is
    // registered. The same rule holds: saved states refer to it.
    zoomBoxAction->setObjectName(QStringLiteral("viewZoomBox"));
    // The action of a widget has no text of its own, so one is given for places that list actions
    // by text.
    zoomBoxAction->setText(tr("Zoom Box"));
    zoomBoxAction->setStatusTip(tr("Chooses the size of the text"));
    manager->addToolBar(textToolBar, tr("Text"));
}

void EditorWindow::forgetToolBarConfiguration()
{
    manager->resetToDefaults();
    statusBar()->showMessage(tr("The toolbars are back to their defaults."), 5000);
}

void EditorWindow::fillToolBarMenu()
{
    // Custom toolbars come and go with the dialog, so the list is built each time it opens.
    toolBarMenu->clear();
    // Sorting works on this local copy and leaves the manager's own order alone.
    QList<QToolBar *> toolBars = manager->toolBars();
    std::sort(toolBars.begin(), toolBars.end(), [](QToolBar *a, QToolBar *b) {
        return QString::localeAwareCompare(a->windowTitle(), b->windowTitle()) < 0;
    });
    // Each toggle action belongs to its toolbar, not to the menu, so the clear() above takes it
    // out of the menu without deleting it.
    for (QToolBar *toolBar : toolBars)
        toolBarMenu->addAction(toolBar->toggleViewAction());
}

// Clearing fileName makes the next Save ask for a name. The modified flag is reset after the text
// is cleared, since clearing may itself count as a change.
void EditorWindow::newFile()
{
    editor->clear();
    editor->document()->setModified(false);
    fileName.clear();
    updateTitle();
}

void EditorWindow::openFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), fileName);
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    QFile file(path);
    // Text mode turns Windows line ends into plain newlines on reading; writeFile() opens in the
    // same mode to turn them back.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(
            this, tr("Open File"), tr("Cannot read %1:\n%2").arg(path, file.errorString()));
        return;
    }
    // Reached only when the file could be opened, so a failure above leaves the old text and name
    // in place. Setting the text also clears the undo history.
    editor->setPlainText(QString::fromUtf8(file.readAll()));
    fileName = path;
    updateTitle();
}

// Returns true only if the text was written. An untitled document goes through the Save As dialog,
// where cancelling counts as not saved.
bool EditorWindow::saveFile()
{
    if (fileName.isEmpty())
        return saveFileAs();
    return writeFile(fileName);
}

bool EditorWindow::saveFileAs()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"), fileName);
    if (path.isEmpty())
        return false;
    // fileName is not touched here; writeFile() takes the new path over once the write has
    // succeeded, so a failed Save As leaves the document tied to its old file.
    return writeFile(path);
}

// Writes the text as UTF-8 and, on success only, makes the path the document's file. Both saving
// commands end here.
bool EditorWindow::writeFile(const QString &path)
{
    // QSaveFile writes to a temporary file that replaces the target in commit(). If anything fails
    // before that, the existing file stays as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(editor->toPlainText().toUtf8());
        // An error in write() is remembered and makes commit() return false, so this one check
        // covers both steps.
        if (file.commit()) {
            fileName = path;
            // Resetting the flag also removes the modified mark from the title through the
            // connection made in the constructor.
            editor->document()->setModified(false);
            updateTitle();
            statusBar()->showMessage(tr("Saved %1").arg(QFileInfo(path).fileName()), 3000);
            return true;
        }
    }
    // A failed open and a failed commit both arrive here, with `file` still alive to give the
    // reason.
    QMessageBox::warning(
        this, tr("Save File"), tr("Cannot write %1:\n%2").arg(path, file.errorString()));
    return false;
}

void EditorWindow::revertFile()
{
    // An untitled document has no file to return to, so it gets the sample text again.
    if (fileName.isEmpty()) {
        editor->setPlainText(sampleText());
        return;
    }
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        editor->setPlainText(QString::fromUtf8(file.readAll()));
}

// Selects the next match after the cursor, starting over from the top once if there is none.
// Cancelling the prompt or leaving it empty keeps the previous search text for Find Next.
void EditorWindow::findText(bool askForText)
{
    if (askForText || searchText.isEmpty()) {
        bool ok = false;
        const QString text = QInputDialog::getText(
            this, tr("Find"), tr("Find what:"), QLineEdit::Normal, searchText, &ok);
        if (!ok || text.isEmpty())
            return;
        searchText = text;
    }
    // find() selects what it finds and starts from the present cursor, so calling it again moves
    // on to the following match. Without flags it ignores case.
    if (editor->find(searchText))
        return;
    // Wrap around once before giving up.
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // movePosition() moved a copy; the editor searches from its own cursor, so the copy has to be
    // set first.
    editor->setTextCursor(cursor);
    if (!editor->find(searchText))
        statusBar()->showMessage(tr("\"%1\" not found").arg(searchText), 3000);
}

void EditorWindow::goToLine()
{
    bool ok = false;
    // Blocks count from 0 and the dialog from 1, hence the + 1 here and the - 1 below: typing 12
    // goes to block 11. The limits of 1 and blockCount() mean that the number entered has a block
    // to go to.
    const int line = QInputDialog::getInt(this, tr("Go to Line"), tr("Line:"),
        editor->textCursor().blockNumber() + 1, 1, editor->document()->blockCount(), 1, &ok);
    if (!ok)
        return;
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(line - 1)));
}

// Applies the function to the selection or, without one, to the word at the cursor; with neither,
// nothing happens. The result is left selected, so another command can follow on the same text.
void EditorWindow::replaceSelection(const std::function<QString(const QString &)> &change)
{
    QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    if (!cursor.hasSelection())
        return;
    // Noted before the insertion, which replaces the selection and leaves the cursor behind the
    // new text.
    const int start = cursor.selectionStart();
    // selectedText() separates lines with the Unicode paragraph separator instead of a newline.
    // insertText() starts a new block for it, so a selection of several lines keeps its breaks.
    const QString changed = change(cursor.selectedText());
    cursor.insertText(changed);
    cursor.setPosition(start);
    // Uses the new length: a six-letter word at 10 that grows to seven letters is selected from 10
    // to 17.
    cursor.setPosition(start + static_cast<int>(changed.size()), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

// Hands the function the whole lines that the selection touches, or the cursor's line without a
// selection, and replaces them with what it returns. The function may return more or fewer lines
// than it got, as Duplicate Lines does.
void EditorWindow::changeLines(const std::function<QStringList(const QStringList &)> &change)
{
    const QTextCursor selection = editor->textCursor();
    QTextDocument *document = editor->document();
    const QTextBlock first = document->findBlock(selection.selectionStart());
    QTextBlock last = document->findBlock(selection.selectionEnd());
    // A selection that ends at the start of a line does not take that line in.
    if (last != first && selection.selectionEnd() == last.position())
        last = last.previous();

    QTextCursor lines(document);
    const int start = first.position();
    lines.setPosition(start);
    // length() counts the break that ends the block, and the - 1 leaves that break out, so the
    // following line stays separate. With lines "ab", "cd", "ef" and a selection from 1 to 6, "ef"
    // is dropped above and the range is 0 to 3 + 3 - 1 = 5.
    lines.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    // The selected text has paragraph separators between lines, so the split is on those, not on
    // newlines. The newlines put in by join() become blocks again when inserted. An empty line
    // arrives as a list with one empty string.
    const QString changed
        = change(lines.selectedText().split(QChar::ParagraphSeparator)).join(QLatin1Char('\n'));
    // Groups the removal of the old lines and the insertion of the new ones into one step for
    // Undo.
    lines.beginEditBlock();
    lines.insertText(changed);
    lines.endEditBlock();
    lines.setPosition(start);
    // A newline in the string and a block break in the document each take one position, so the
    // string's length fits. Indenting "ab" and "cd" gives 6 + 1 + 6 = 13 characters, selected from
    // 0 to 13, and a second Indent works on the same lines.
    lines.setPosition(start + static_cast<int>(changed.size()), QTextCursor::KeepAnchor);
    editor->setTextCursor(lines);
}

// Has to be called after each change of fileName. Qt shows the [*] as a mark while the window is
// modified and hides it otherwise.
void EditorWindow::updateTitle()
{
    const QString name = fileName.isEmpty() ? tr("untitled") : QFileInfo(fileName).fileName();
    setWindowTitle(tr("%1[*] - Outfitter Demo").arg(name));
}

void EditorWindow::about()
{
    QMessageBox::about(this, tr("About Outfitter Demo"),
        tr("<p>A small editor that shows the Outfitter library %1: toolbars "
           "that the user arranges, kept from one run to the next.</p>")
            .arg(QStringLiteral(OUTFITTER_VERSION_STRING)));
}
