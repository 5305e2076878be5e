// Shared by the randomized tests: shrinking a failing sequence of steps, and the step count scale.

#ifndef RANDOMSTEPS_H
#define RANDOMSTEPS_H

#include <QList>
#include <QString>
#include <QtGlobal>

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
inline int scaledSteps(int steps)
{
    bool ok = false;
    const double scale = qEnvironmentVariable("OUTFITTER_RANDOM_SCALE").toDouble(&ok);
    return ok && scale > 0 ? qMax(1, static_cast<int>(steps * scale)) : steps;
}

#endif // RANDOMSTEPS_H
