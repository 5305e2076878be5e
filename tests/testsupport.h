// Shared by the tests: the widget action class the manager recognises, showing a window on the
// offscreen platform, list comparison and layouts that a failing QCOMPARE prints, and what the
// randomized suites share (shrinking a failing sequence, the step scale, the failure report).

#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidgetAction>
#include <QtGlobal>

class QAction;
class QMainWindow;
class QToolBar;
class QWidget;

// The manager recognises widget actions by exactly this class name.
class QToolBarWidgetAction : public QWidgetAction
{
    Q_OBJECT

public:
    using QWidgetAction::QWidgetAction;
};

// The offscreen platform warns once per window, when its native window is made: expects that
// warning before the window's first show. Nothing else may warn.
void expectShowWarning(QWidget *window);

// Shows the window, expecting its warning, and waits until it is exposed.
bool showWindow(QWidget *window);

// The offscreen platform's notes on what it cannot do, "This plugin does not support <feature>":
// from this call on, the warnings naming these features (say "raise()") are dropped, and every
// other message goes on to the handler installed before (QtTest's, which fails the test on a
// warning). keepOffscreenNotes() puts that handler back.
// The library's warnings for misuse fail the test from this call on (fixtures make it), unless
// announced with expectMisuseWarning(), which also tells QtTest to ignore the message.
void failOnMisuseWarnings();
void expectMisuseWarning(const QString &message);

void dropOffscreenNotes(const QStringList &features);
void keepOffscreenNotes();

// A toolbar of the main window with the object name, the title (none for a null one) and the
// actions, a null entry standing for a separator.
QToolBar *addFilledToolBar(QMainWindow *window, const QString &name, const QString &title,
    const QList<QAction *> &actions);

// Element by element: QList's operator== on two empty lists upsets UBSan inside Qt 6.4.
template<typename T> bool sameList(const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i)))
            return false;
    }
    return true;
}

// The objects of an action list, for QCOMPARE: "name@address" for an action, "sep@address" for a
// separator action, "|" for a null entry.
QString actionLayout(const QList<QAction *> &actions);

// Removes steps, in halving chunks, for as long as the sequence still fails. `firstFailure`
// replays a sequence from scratch and answers the index of its first failing step, or -1.
template<typename Step, typename Replay>
QList<Step> shrinkSteps(QList<Step> steps, int budget, Replay firstFailure)
{
    for (int chunk = qMax(1, static_cast<int>(steps.size()) / 2); chunk >= 1 && budget > 0;
         chunk /= 2) {
        int i = 0;
        while (i < steps.size() && budget > 0) {
            QList<Step> candidate = steps;
            candidate.erase(candidate.begin() + i,
                candidate.begin() + qMin(i + chunk, static_cast<int>(candidate.size())));
            --budget;
            const int failed = firstFailure(candidate);
            if (failed >= 0)
                steps = candidate.mid(0, failed + 1);
            else
                i += chunk;
        }
    }
    return steps;
}

// The number of steps to run, scaled by OUTFITTER_RANDOM_SCALE (memcheck runs fewer).
int scaledSteps(int steps);

// What a randomized suite prints for a failing seed: the first failure, then the shortest failing
// sequence as replayed (an outcome has failedStep, message and the log of the steps run).
template<typename Step, typename Outcome>
QString failureReport(
    quint32 seed, const Outcome &outcome, const QList<Step> &shortest, const Outcome &replay)
{
    QString report = QStringLiteral("seed %1 fails at step %2: %3\nshortest failing sequence "
                                    "(%4 steps):\n")
                         .arg(seed)
                         .arg(outcome.failedStep)
                         .arg(outcome.message)
                         .arg(shortest.size());
    for (int i = 0; i < replay.log.size(); ++i)
        report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(replay.log.at(i));
    report += QStringLiteral("  fails with: %1").arg(replay.message);
    return report;
}

#endif // TESTSUPPORT_H
