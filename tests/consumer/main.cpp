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

    // The Qt the application was built with must be the one it runs with.
    const bool sameQt
        = QByteArray(qVersion()).startsWith(QByteArray::number(QT_VERSION_MAJOR) + '.');
    const bool ok = manager.toolBars().size() == 1 && restored && sameQt;
    std::printf("consumer: %s (Outfitter %s, Qt %s)\n", ok ? "ok" : "FAILED",
        OUTFITTER_VERSION_STRING, qVersion());
    return ok ? 0 : 1;
}
