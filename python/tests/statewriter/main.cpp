// Builds the window of the Python suite's fixture (conftest.py), optionally restores the state
// given in hexadecimal, and prints the restore's result and then saveState() in hexadecimal.
//
//   outfitter-statewriter [--extended] [--version N] [--restore HEX]

#include <outfitter.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMainWindow>
#include <QStringList>
#include <QTextStream>
#include <QToolBar>

namespace {

// The window is the action's parent and deletes it, so callers keep a plain pointer.
QAction *addAction(QMainWindow *window, const char *name, const char *text)
{
    auto *action = new QAction(QString::fromLatin1(text), window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The one-argument addToolBar() puts the bar in the top area after those already there, so the
// order of the calls sets the layout.
QToolBar *addToolBar(QMainWindow *window, const char *name, const char *title)
{
    auto *toolBar = new QToolBar(QString::fromLatin1(title), window);
    toolBar->setObjectName(QString::fromLatin1(name));
    window->addToolBar(toolBar);
    return toolBar;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bool extended = false;
    int version = 0;
    QByteArray restore;
    bool restoring = false;
    // Read once QApplication has taken out the options Qt itself handles; entry 0 is the program's
    // name.
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--extended")) {
            extended = true;
        } else if (args.at(i) == QLatin1String("--version") && i + 1 < args.size()) {
            // Steps over the value as well; text that is not a number gives 0, the same as leaving
            // the option out.
            version = args.at(++i).toInt();
        } else if (args.at(i) == QLatin1String("--restore") && i + 1 < args.size()) {
            restore = QByteArray::fromHex(args.at(++i).toLatin1());
            // A flag of its own, because an empty HEX value gives an empty array that must still
            // reach restoreState().
            restoring = true;
        } else {
            // Also reached when --version or --restore comes last, without its value.
            return 2;
        }
    }

    // Declared before the manager and so destroyed after it: a parent that went first would delete
    // a child living on the stack.
    QMainWindow window;
    window.setObjectName(QStringLiteral("MainWindow"));
    QtToolBarManager manager(&window);
    manager.setMainWindow(&window);
    QAction *fileNew = addAction(&window, "file_new", "New");
    QAction *fileOpen = addAction(&window, "file_open", "Open");
    QAction *fileSave = addAction(&window, "file_save", "Save");
    QAction *editCut = addAction(&window, "edit_cut", "Cut");
    QAction *editCopy = addAction(&window, "edit_copy", "Copy");
    QAction *editPaste = addAction(&window, "edit_paste", "Paste");
    QAction *zoomIn = addAction(&window, "view_zoom_in", "Zoom In");
    QToolBar *fileBar = addToolBar(&window, "fileToolBar", "File");
    fileBar->addAction(fileNew);
    fileBar->addAction(fileOpen);
    fileBar->addSeparator();
    fileBar->addAction(fileSave);
    QToolBar *editBar = addToolBar(&window, "editToolBar", "Edit");
    editBar->addAction(editCut);
    editBar->addAction(editCopy);
    editBar->addAction(editPaste);
    manager.addToolBar(fileBar, QStringLiteral("File"));
    manager.addToolBar(editBar, QStringLiteral("Edit"));
    // This action is on neither toolbar, so it needs its own registration.
    manager.addAction(zoomIn, QStringLiteral("View"));
    manager.setExtendedStateEnabled(extended);

    QTextStream out(stdout);
    if (restoring)
        out << (manager.restoreState(restore, version) ? "true" : "false") << '\n';
    else
        out << "none\n";
    // Saved after the restore attempt, so this line shows what the restore left, even after
    // "false".
    out << manager.saveState(version).toHex() << '\n';
    // A failed restore exits with 0 too; only the first printed line tells it apart.
    return 0;
}
