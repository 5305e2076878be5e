// A tiny application that uses Outfitter as a project outside it does (an installed package,
// pkg-config or add_subdirectory): it calls the API and checks that it runs with its own Qt.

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

    // The short form's calls link too; nothing here writes the user's settings.
    QAction *configure = Outfitter::createConfigureAction(&manager, &window);
    configure->trigger();
    manager.resetToDefaults();
    manager.saveSettings();
    const bool translated = Outfitter::installTranslations(QLocale(QLocale::German));

    // The Qt the application was built with must be the one it runs with.
    const bool sameQt
        = QByteArray(qVersion()).startsWith(QByteArray::number(QT_VERSION_MAJOR) + '.');
    const bool ok = manager.toolBars().size() == 1 && restored && sameQt
        && !manager.autoSaveSettings() && configure->isEnabled();
    std::printf("consumer: %s (Outfitter %s, Qt %s, German catalog %s)\n", ok ? "ok" : "FAILED",
        OUTFITTER_VERSION_STRING, qVersion(), translated ? "found" : "not found");
    return ok ? 0 : 1;
}
