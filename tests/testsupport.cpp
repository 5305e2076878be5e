// What the test suites share: showing a window on the offscreen platform, dropping the platform's
// notes, toolbars filled for a fixture, action layouts for failure messages, and the randomized
// suites' step scale.

#include "testsupport.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QWidget>

// Qt's own code is not instrumented, so AddressSanitizer alone would miss Qt reading an object
// through a pointer kept past its destruction. Freed memory filled with a pattern turns such a
// read into a crash. Only a sanitized build calls this.
extern "C" const char *__asan_default_options()
{
    return "max_free_fill_size=1024:free_fill_byte=190";
}

void expectShowWarning(QWidget *window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !window->windowHandle())
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
}

bool showWindow(QWidget *window)
{
    expectShowWarning(window);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

namespace {

QtMessageHandler handlerBeforeNotes = nullptr;
QStringList droppedNotes;

void dropNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QLatin1String prefix("This plugin does not support ");
    if (type == QtWarningMsg && message.startsWith(prefix)
        && droppedNotes.contains(message.mid(prefix.size())))
        return;
    if (handlerBeforeNotes)
        handlerBeforeNotes(type, context, message);
}

QtMessageHandler handlerBeforeMisuse = nullptr;
QStringList expectedMisuses;
int checkingMisuse = 0;

// The library's warnings for misuse; correct use never raises them.
bool isMisuseWarning(const QString &message)
{
    static const QRegularExpression misuse(QStringLiteral(
        "^QtToolBarManager::(addToolBar|addAction|setAutoSaveSettings)\\(\\): (the toolbar .* is "
        "already managed by another manager|the toolbar .* is not in the main window|the actions "
        ".* have the same object name|the category .* is empty or blank|the application has "
        "neither an organization name|another manager already saves under the group)"));
    return misuse.match(message).hasMatch();
}

void checkMisuse(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A handler installed over this one and restored out of order must not make a loop.
    if (checkingMisuse > 0)
        return;
    ++checkingMisuse;
    if (type == QtWarningMsg && isMisuseWarning(message) && !expectedMisuses.removeOne(message))
        QTest::qFail(qPrintable(QStringLiteral("unexpected warning for misuse: ") + message),
            __FILE__, __LINE__);
    if (handlerBeforeMisuse)
        handlerBeforeMisuse(type, context, message);
    --checkingMisuse;
}

} // namespace

void failOnMisuseWarnings()
{
    const QtMessageHandler previous = qInstallMessageHandler(checkMisuse);
    if (previous != checkMisuse)
        handlerBeforeMisuse = previous;
}

void expectMisuseWarning(const QString &message)
{
    failOnMisuseWarnings();
    expectedMisuses.append(message);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
}

void dropOffscreenNotes(const QStringList &features)
{
    droppedNotes = features;
    handlerBeforeNotes = qInstallMessageHandler(dropNotes);
}

void keepOffscreenNotes()
{
    qInstallMessageHandler(handlerBeforeNotes);
    handlerBeforeNotes = nullptr;
    droppedNotes.clear();
}

QToolBar *addFilledToolBar(
    QMainWindow *window, const QString &name, const QString &title, const QList<QAction *> &actions)
{
    failOnMisuseWarnings();
    auto *toolBar = new QToolBar(window);
    if (!title.isNull())
        toolBar->setWindowTitle(title);
    toolBar->setObjectName(name);
    for (QAction *action : actions) {
        if (action)
            toolBar->addAction(action);
        else
            toolBar->addSeparator();
    }
    window->addToolBar(toolBar);
    return toolBar;
}

QString actionLayout(const QList<QAction *> &actions)
{
    QStringList entries;
    for (QAction *action : actions) {
        if (!action) {
            entries.append(QStringLiteral("|"));
            continue;
        }
        const QString address = QString::asprintf("%p", static_cast<const void *>(action));
        entries.append((action->isSeparator() ? QStringLiteral("sep") : action->objectName())
            + QLatin1Char('@') + address);
    }
    return entries.join(QLatin1Char(' '));
}

int scaledSteps(int steps)
{
    bool ok = false;
    const double scale = qEnvironmentVariable("OUTFITTER_RANDOM_SCALE").toDouble(&ok);
    return ok && scale > 0 ? qMax(1, static_cast<int>(steps * scale)) : steps;
}
