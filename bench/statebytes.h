// State bytes written and read by hand with QDataStream, as the manager writes them: the
// fixture's states, the floors of saving and restoring, and the states that no writer makes.

#ifndef STATEBYTES_H
#define STATEBYTES_H

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class Fixture;
class QAction;
class QDataStream;

// An entry list: its count, then each action's object name (a null string for a separator).
void writeEntries(QDataStream &stream, const QList<QAction *> &list);
// The default toolbars' records with the given lists, after their count; `repeats` more records
// of the first default toolbar's name with an empty list follow its own.
void writeDefaultRecords(QDataStream &stream, const Fixture &fixture,
    const QList<QList<QAction *>> &lists, int repeats = 0);

// The floor of restoring: reads every field of a plain state and sums the names' lengths.
qint64 parseState(const QByteArray &state);
// The floor of saving: the state of the lists as registered.
QByteArray writeState(const Fixture &fixture);
// The extension block with "defaults known" for the given default lists, with `repeats` more
// records of the first default toolbar.
QByteArray extensionBlock(
    const Fixture &fixture, const QList<QList<QAction *>> &defaults, int repeats = 0);
// The floor of saving the extended state: the plain state as registered, "defaults known" and,
// when `changed`, every toolbar's look as the appearance measurements set it.
QByteArray writeExtendedState(const Fixture &fixture, bool changed);
// The state of the given lists with `plainRepeats` repeated records in its default section, then
// the block naming the first default toolbar `knownRepeats` times more in "defaults known".
QByteArray stateWithRepeats(const Fixture &fixture, const QList<QList<QAction *>> &lists,
    int plainRepeats, int knownRepeats);

#endif // STATEBYTES_H
