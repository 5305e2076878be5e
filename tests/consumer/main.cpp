#include <outfitter.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Main"));
    toolBar->setObjectName(QStringLiteral("main"));
    QAction *open = toolBar->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("open"));

    QtToolBarManager manager;
    manager.setMainWindow(&window);
    manager.addToolBar(toolBar, QStringLiteral("File"));
    const QByteArray state = manager.saveState();
    const bool restored = manager.restoreState(state);

    Outfitter dialog;
    dialog.setToolBarManager(&manager);
    dialog.show();
    dialog.hide();

    const bool ok = manager.toolBars().size() == 1 && restored;
    std::printf("consumer: %s (Outfitter %s)\n", ok ? "ok" : "FAILED", OUTFITTER_VERSION_STRING);
    return ok ? 0 : 1;
}
