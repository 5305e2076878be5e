// An application for tst_toolbarsettings to run as a process of its own: a main window with two
// toolbars, auto-saved settings in the folder named on the command line, and an end chosen by the
// scenario (killed, quit, exited) or, for "report", the restored toolbars printed to stdout.

#include <outfitter.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace {

// Written over the window's state after a close, to see whether anything writes it again.
constexpr const char *WrittenAfterClose = "written after the close";

// Setting refuseClose makes close() fail: an ignored close event leaves the window open and
// visible. Otherwise the event takes QMainWindow's usual path.
class MainWindow : public QMainWindow
{
public:
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuseClose)
            event->ignore();
        else
            QMainWindow::closeEvent(event);
    }
};

// Never returns null. A missing child ends the process with code 3, apart from the 2 used for bad
// arguments, so callers can click the result without a check.
template<typename T> T *part(QWidget *dialog, const char *name)
{
    auto *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget) {
        std::fprintf(stderr, "the dialog has no %s\n", name);
        std::exit(3);
    }
    return widget;
}

// SIGKILL cannot be caught: no destructor, exit handler or pending event runs afterwards, so only
// settings that already reached the disk survive.
void killNow()
{
    std::raise(SIGKILL);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: autosavechild <settings folder> <scenario>\n");
        return 2;
    }
    // The names of the test that starts this program, which reads the same file.
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_toolbarsettings"));
    // Has to run before the first QSettings is created, since setPath() does not move existing
    // objects.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, arguments.at(1));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, arguments.at(1));
    const QString scenario = arguments.at(2);

    MainWindow window;
    window.setObjectName(QStringLiteral("mainWindow"));
    auto *manager = new QtToolBarManager(&window);
    manager->setMainWindow(&window);
    // Text and objectName are the same, so the dialog's tree can be searched for "paste" by its
    // text.
    const auto newAction = [&window](const char *name) {
        auto *action = new QAction(QLatin1String(name), &window);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QAction *open = newAction("open");
    QAction *paste = newAction("paste");
    QToolBar *fileToolBar = window.addToolBar(QStringLiteral("File"));
    fileToolBar->setObjectName(QStringLiteral("fileToolBar"));
    fileToolBar->addAction(open);
    QToolBar *editToolBar = window.addToolBar(QStringLiteral("Edit"));
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    editToolBar->addAction(newAction("cut"));
    manager->addToolBar(fileToolBar, QStringLiteral("File"));
    manager->addToolBar(editToolBar, QStringLiteral("Edit"));
    // Registered but placed on no toolbar, unlike open and cut; the Apply scenarios put it on the
    // toolbar they create.
    manager->addAction(paste, QStringLiteral("Edit"));
    manager->setAutoSaveSettings();
    window.resize(400, 300);
    window.show();

    if (scenario == QLatin1String("report")) {
        // This scenario returns before exec(), so events already posted get their only turn here.
        QCoreApplication::processEvents();
        // Keyed by objectName, so the lines come out sorted by name, whatever order findChildren()
        // gives.
        std::map<QString, bool> visible;
        const QList<QToolBar *> toolBars = window.findChildren<QToolBar *>();
        for (QToolBar *toolBar : toolBars)
            visible[toolBar->objectName()] = toolBar->isVisible();
        for (const auto &entry : visible)
            std::printf("%s visible=%d\n", qPrintable(entry.first), entry.second ? 1 : 0);
        return 0;
    }

    // Started after the dialog's Apply, so it fires after the timers the Apply started.
    QTimer killer;
    killer.setSingleShot(true);
    killer.setInterval(0);
    QObject::connect(&killer, &QTimer::timeout, &killer, killNow);
    // Also a child of the window. Declared after it, so it is destroyed first on every return from
    // main() and never deleted twice.
    std::unique_ptr<Outfitter> dialog;
    // Each click() runs its slots before it returns, so the order counts: create the toolbar,
    // select the action, move it across, apply. A disabled button ignores click() silently.
    const auto applyNewToolBar = [&]() {
        // An earlier arrangement in the settings, as a program that ran before leaves it.
        manager->saveSettings();
        dialog.reset(new Outfitter(&window));
        dialog->setToolBarManager(manager);
        dialog->show();
        part<QToolButton>(dialog.get(), "newButton")->click();
        auto *tree = part<QTreeWidget>(dialog.get(), "actionTree");
        const QList<QTreeWidgetItem *> items
            = tree->findItems(QStringLiteral("paste"), Qt::MatchExactly | Qt::MatchRecursive);
        // No match, or more than one, would leave it unclear which action is moved, so the run
        // stops with code 3.
        if (items.size() != 1)
            std::exit(3);
        tree->setCurrentItem(items.first());
        part<QToolButton>(dialog.get(), "rightButton")->click();
        part<QPushButton>(dialog.get(), "applyButton")->click();
    };
    // close() delivers its event before returning, so the marker lands on top of whatever the
    // close saved. Any later write to the key replaces the marker and shows up in the file.
    const auto closeAndOverwrite = [&]() {
        window.close();
        QSettings settings;
        settings.beginGroup(QStringLiteral("Toolbars"));
        settings.setValue(QStringLiteral("windowState"), QByteArray(WrittenAfterClose));
    };

    const std::map<QString, std::function<void()>> scenarios = {
        { QStringLiteral("apply, then killed"),
            [&]() {
                applyNewToolBar();
                killer.start();
            } },
        { QStringLiteral("apply, then killed by the first queued call"),
            [&]() {
                applyNewToolBar();
                // A posted call does not wait behind the timers the Apply started, so work left to
                // those timers may not have happened yet.
                QMetaObject::invokeMethod(&window, killNow, Qt::QueuedConnection);
            } },
        { QStringLiteral("hide, then quit"),
            [&]() {
                editToolBar->hide();
                QCoreApplication::quit();
            } },
        { QStringLiteral("hide, then exit"),
            [&]() {
                editToolBar->hide();
                QCoreApplication::exit(0);
            } },
        { QStringLiteral("close, then quit"),
            [&]() {
                editToolBar->hide();
                closeAndOverwrite();
                QCoreApplication::quit();
            } },
        { QStringLiteral("close, show, hide a toolbar and the window, then quit"),
            [&]() {
                closeAndOverwrite();
                window.show();
                editToolBar->hide();
                window.hide();
                QCoreApplication::quit();
            } },
        { QStringLiteral("close refused, hide, then exit"),
            [&]() {
                // The flag stays set, so the end has to be exit(0), which asks no window. In Qt 6
                // quit() first tries to close the windows, and a refusal would keep the program
                // running.
                window.refuseClose = true;
                window.close();
                editToolBar->hide();
                QCoreApplication::exit(0);
            } },
    };
    const auto found = scenarios.find(scenario);
    if (found == scenarios.end()) {
        std::fprintf(stderr, "unknown scenario %s\n", qPrintable(scenario));
        return 2;
    }
    // Runs once exec() has started its loop; quit() or exit() called before that would have no
    // effect and the process would stay up.
    QTimer::singleShot(0, &window, found->second);
    const int code = QApplication::exec();
    dialog.reset();
    return code;
}
