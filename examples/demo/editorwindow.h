#ifndef DEMO_EDITORWINDOW_H
#define DEMO_EDITORWINDOW_H

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QIcon;
class QKeySequence;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QtToolBarManager;

// A small text editor whose toolbars the user arranges with the Outfitter dialog.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Bumped whenever the set of toolbars or actions changes incompatibly: a stored state of
    // another version is then ignored instead of being half applied.
    static constexpr int StateVersion = 1;

    // The release of the editor to act as. The next release adds "Save As" to the File toolbar:
    // a state stored by the first release brings it onto the user's own File toolbar.
    enum Release { FirstRelease, NextRelease };

    // Registers everything with the toolbar manager, which then keeps it in the settings.
    explicit EditorWindow(QWidget *parent = nullptr);
    explicit EditorWindow(Release release, QWidget *parent = nullptr);
    ~EditorWindow() override;

    QtToolBarManager *toolBarManager() const { return manager; }
    QPlainTextEdit *textEdit() const { return editor; }

public Q_SLOTS:
    void forgetToolBarConfiguration();

private:
    QAction *addEditorAction(const QString &category, const QString &name, const QString &text,
        const QIcon &icon, const QKeySequence &shortcut);
    void createActions();
    void createMenus();
    void createToolBars();

    void newFile();
    void openFile();
    bool saveFile();
    bool saveFileAs();
    void revertFile();
    bool writeFile(const QString &path);
    void findText(bool askForText);
    void goToLine();
    void replaceSelection(const std::function<QString(const QString &)> &change);
    void changeLines(const std::function<QStringList(const QStringList &)> &change);
    void fillToolBarMenu();
    void updateTitle();
    void about();

    QtToolBarManager *manager = nullptr;
    Release release = FirstRelease;
    QPlainTextEdit *editor = nullptr;
    QMenu *toolBarMenu = nullptr;
    QFont defaultFont;
    QString fileName;
    QString searchText;

    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *revertAction = nullptr;
    QAction *quitAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *findAction = nullptr;
    QAction *findNextAction = nullptr;
    QAction *upperCaseAction = nullptr;
    QAction *lowerCaseAction = nullptr;
    QAction *indentAction = nullptr;
    QAction *unindentAction = nullptr;
    QAction *sortLinesAction = nullptr;
    QAction *duplicateLineAction = nullptr;
    QAction *trimAction = nullptr;
    QAction *insertDateAction = nullptr;
    QAction *insertTimeAction = nullptr;
    QAction *insertRuleAction = nullptr;
    QAction *insertSampleAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *zoomResetAction = nullptr;
    QAction *wordWrapAction = nullptr;
    QAction *whitespaceAction = nullptr;
    QAction *fullScreenAction = nullptr;
    QAction *startAction = nullptr;
    QAction *endAction = nullptr;
    QAction *previousParagraphAction = nullptr;
    QAction *nextParagraphAction = nullptr;
    QAction *goToLineAction = nullptr;
    QAction *configureAction = nullptr;
    QAction *forgetAction = nullptr;
    QAction *aboutAction = nullptr;
    QAction *aboutQtAction = nullptr;
};

#endif // DEMO_EDITORWINDOW_H
