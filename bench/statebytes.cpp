// State bytes written and read by hand with QDataStream: one writer of each part of the state, so
// that the floors stay plain Qt work and the odd states differ from the fixture's only where they
// mean to.

#include "statebytes.h"
#include "benchfixture.h"

#include <QAction>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QToolBar>

namespace {

// A section of the extension block: its tag, its payload's length, the payload.
void writeSection(QDataStream &stream, quint8 tag, const QByteArray &payload)
{
    // The cast pins the length to four bytes, so a header is five bytes. writeRawData() adds no
    // length of its own, whereas streaming the QByteArray would put a second count in front of the
    // bytes.
    stream << quint8(tag) << qint32(payload.size());
    stream.writeRawData(payload.constData(), static_cast<int>(payload.size()));
}

// The payload of "defaults known".
QByteArray defaultsKnown(
    const Fixture &fixture, const QList<QList<QAction *>> &defaults, int repeats)
{
    // The payload gets a buffer of its own because its length has to be known before its first
    // byte goes into the block.
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    writeDefaultRecords(stream, fixture, defaults, repeats);
    return payload;
}

} // namespace

void writeEntries(QDataStream &stream, const QList<QAction *> &list)
{
    // size() is wider in Qt 6 than in Qt 5; the cast keeps the count at the four bytes that
    // parseState() reads.
    stream << qint32(list.size());
    for (QAction *action : list)
        stream << (action ? action->objectName() : QString());
}

void writeDefaultRecords(
    QDataStream &stream, const Fixture &fixture, const QList<QList<QAction *>> &lists, int repeats)
{
    // The count takes in the repeats: with `repeats` at 2, the first toolbar's record is followed
    // by two empty ones, and the total is ToolBarCount + 2. `lists` needs at least ToolBarCount
    // elements.
    stream << qint32(ToolBarCount + repeats);
    for (int t = 0; t < ToolBarCount; ++t) {
        const QString name = fixture.defaultBars.at(t)->objectName();
        stream << name;
        writeEntries(stream, lists.at(t));
        for (int r = 0; t == 0 && r < repeats; ++r)
            stream << name << qint32(0);
    }
}

qint64 parseState(const QByteArray &state)
{
    QDataStream stream(state);
    // A toolbar named "file" with the entries "ab" and a separator adds 4 + 2 + 0 = 6.
    qint64 checksum = 0;
    qint32 marker = 0;
    qint32 version = 0;
    quint8 section = 0;
    qint32 records = 0;
    qint32 entries = 0;
    QString name;
    QString title;
    stream >> marker >> version >> section >> records;
    for (qint32 t = 0; t < records; ++t) {
        stream >> name >> entries;
        checksum += name.size();
        for (qint32 e = 0; e < entries; ++e) {
            stream >> name;
            checksum += name.size();
        }
    }
    // Records of the second section carry a title between the name and the count, so the first
    // loop cannot read them.
    stream >> section >> records;
    for (qint32 t = 0; t < records; ++t) {
        stream >> name >> title >> entries;
        checksum += name.size() + title.size();
        for (qint32 e = 0; e < entries; ++e) {
            stream >> name;
            checksum += name.size();
        }
    }
    return checksum;
}

QByteArray writeState(const Fixture &fixture)
{
    return fixture.makeState(fixture.listsA);
}

QByteArray extensionBlock(
    const Fixture &fixture, const QList<QList<QAction *>> &defaults, int repeats)
{
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream << quint8(0xfc);
    writeSection(stream, 1, defaultsKnown(fixture, defaults, repeats));
    return block;
}

QByteArray writeExtendedState(const Fixture &fixture, bool changed)
{
    QByteArray state = writeState(fixture);
    // Append starts writing behind the plain state; without it the block would go over the state's
    // first bytes.
    QDataStream stream(&state, QIODevice::WriteOnly | QIODevice::Append);
    const QByteArray known = defaultsKnown(fixture, fixture.listsA, 0);
    QByteArray looks;
    {
        QDataStream payload(&looks, QIODevice::WriteOnly);
        // Section 2 is written even when nothing changed: a count of zero and the closing byte,
        // five bytes in all.
        payload << qint32(changed ? fixture.managedBars.size() : 0);
        if (changed) {
            for (QToolBar *toolBar : fixture.managedBars)
                payload << toolBar->objectName() << qint32(Qt::ToolButtonTextUnderIcon)
                        << qint32(LookExtent) << qint32(LookExtent);
        }
        payload << quint8(0);
    }
    stream << quint8(0xfc);
    writeSection(stream, 1, known);
    writeSection(stream, 2, looks);
    return state;
}

QByteArray stateWithRepeats(const Fixture &fixture, const QList<QList<QAction *>> &lists,
    int plainRepeats, int knownRepeats)
{
    // `lists` shapes the plain part alone; "defaults known" is built from listsA, so the two parts
    // can disagree.
    return fixture.makeState(lists, plainRepeats)
        + extensionBlock(fixture, fixture.listsA, knownRepeats);
}
