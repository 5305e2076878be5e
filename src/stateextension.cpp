// The extension block of the state bytes and its section "defaults known".
//
// The block follows the custom section, where a reader of the plain format stops reading, so a
// state with a block restores there exactly as the same state without it. It is written only when
// the application enables the extended state; a state that carries one is honoured either way.
//
// Block: the marker byte 0xfc, then sections up to the end of the data, each a tag byte, a qint32
// payload length and that many bytes of payload. Unknown tags are skipped. A section header that
// ends early, a length that is negative or overruns the data, a known tag seen a second time, or a
// payload that does not parse completely ends the block: the sections before it are applied, it
// and everything behind it are not. Nothing of the block is applied before the plain records, and
// no section is applied unless its whole payload parsed.
//
// "Defaults known" (tag 1) records, for each default toolbar in the order of the default records,
// the name its default record uses and the names of its default list (separators as null
// strings). On restore, the actions of a toolbar's default list today whose names its default
// list did not hold at save time are "new since the save" and are placed on the restored list;
// see mergeNewDefaults() for where. Of several records that find the same toolbar, only the first
// counts. Names are written as the default records write them (objectName, or text when it is
// empty), but without the fallback warnings: the extension adds no messages to what the plain
// part gives.

#include "toolbarmanager_p.h"

#include <QAction>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QToolBar>
#include <QtEndian>

#include <utility>
#include <vector>

namespace {

// Reads the QDataStream encodings of qint32 and QString straight from the bytes, without
// allocating: a payload is checked in full before it is applied, and the common case (no new
// action) then compares names in place.
class PayloadReader
{
public:
    explicit PayloadReader(const QByteArray &bytes)
        : data(reinterpret_cast<const uchar *>(bytes.constData()))
        , size(bytes.size())
    {
    }

    bool atEnd() const { return position == size; }
    qsizetype pos() const { return position; }
    void seek(qsizetype to) { position = to; }

    bool readUInt32(quint32 *value)
    {
        if (size - position < 4)
            return false;
        *value = qFromBigEndian<quint32>(data + position);
        position += 4;
        return true;
    }

    // A count: negative counts are never written, so they do not parse.
    bool readCount(qint32 *count)
    {
        quint32 value = 0;
        if (!readUInt32(&value) || value > 0x7fffffffu)
            return false;
        *count = static_cast<qint32>(value);
        return true;
    }

    // A string as its UTF-16 big-endian bytes; a null string has none and sets *null.
    bool readString(const uchar **units, qsizetype *bytes, bool *null)
    {
        quint32 length = 0;
        if (!readUInt32(&length))
            return false;
        if (length == 0xffffffffu) {
            *units = nullptr;
            *bytes = 0;
            *null = true;
            return true;
        }
        if ((length & 1u) || qint64(length) > qint64(size - position))
            return false;
        *units = data + position;
        *bytes = static_cast<qsizetype>(length);
        *null = false;
        position += static_cast<qsizetype>(length);
        return true;
    }

    QString readString()
    {
        const uchar *units = nullptr;
        qsizetype bytes = 0;
        bool null = false;
        if (!readString(&units, &bytes, &null) || null)
            return QString();
        QString text(static_cast<int>(bytes / 2), Qt::Uninitialized);
        QChar *out = text.data();
        for (qsizetype i = 0; i < bytes / 2; ++i)
            out[i] = QChar(static_cast<ushort>((units[2 * i] << 8) | units[2 * i + 1]));
        return text;
    }

    // Whether the next string equals the name (a null string only equals a null name). False
    // too when it does not read; the caller has checked the payload before.
    bool nextStringEquals(const QString &name)
    {
        const uchar *units = nullptr;
        qsizetype bytes = 0;
        bool null = false;
        if (!readString(&units, &bytes, &null))
            return false;
        if (null || name.isNull())
            return null && name.isNull();
        if (bytes != 2 * qsizetype(name.size()))
            return false;
        const QChar *chars = name.constData();
        for (qsizetype i = 0; i < bytes / 2; ++i) {
            if (chars[i].unicode() != ((units[2 * i] << 8) | units[2 * i + 1]))
                return false;
        }
        return true;
    }

    bool skipString()
    {
        const uchar *units = nullptr;
        qsizetype bytes = 0;
        bool null = false;
        return readString(&units, &bytes, &null);
    }

private:
    const uchar *data;
    qsizetype size;
    qsizetype position = 0;
};

// The name the state gives an action: its objectName, or its text when that is empty.
QString entryName(const QAction *action)
{
    if (!action)
        return QString();
    const QString objectName = action->objectName();
    return objectName.isEmpty() ? action->text() : objectName;
}

QString defaultRecordName(const QToolBar *toolBar)
{
    const QString objectName = toolBar->objectName();
    return objectName.isEmpty() ? toolBar->windowTitle() : objectName;
}

// --- section "defaults known" ---------------------------------------------------------------

bool writeDefaultsKnown(const QtFullToolBarManagerPrivate *d, QDataStream &payload)
{
    payload << qint32(d->defaultToolBars.size());
    for (auto it = d->defaultToolBars.cbegin(); it != d->defaultToolBars.cend(); ++it) {
        payload << defaultRecordName(it.key());
        payload << qint32(it.value().size());
        for (QAction *action : it.value())
            payload << entryName(action);
    }
    return true;
}

// Whether a payload of "defaults known" parses completely.
bool defaultsKnownParses(const QByteArray &payload)
{
    PayloadReader reader(payload);
    qint32 toolBars = 0;
    if (!reader.readCount(&toolBars))
        return false;
    for (qint32 t = 0; t < toolBars; ++t) {
        qint32 entries = 0;
        if (!reader.skipString() || !reader.readCount(&entries))
            return false;
        for (qint32 e = 0; e < entries; ++e) {
            if (!reader.skipString())
                return false;
        }
    }
    return reader.atEnd();
}

// Places the new actions on a restored list, one after the other in the order of today's default
// list, each on the list as it stands after the ones placed before it: right after the nearest
// action before it in the default list that stands on the list; when none does, right before the
// nearest one after it that does; when the list holds none of them, at the end.
//
// Linear: the nearest action before a new one that stands on the list is either the last new one
// placed or the nearest original entry, whichever comes later in the default list; the nearest
// after it can only be an original entry. Only the first new action placed can go before an
// entry or at the end; each later one goes right after the last one placed or right after an
// original entry that nothing was placed behind yet. So every placement appends to a group
// anchored at an original entry, and the groups are spliced in at the end.
QList<QAction *> mergeNewDefaults(const QList<QAction *> &restored,
    const QList<QAction *> &defaults, const QSet<QAction *> &newActions)
{
    QHash<QAction *, int> position; // the first occurrence on the restored list
    position.reserve(restored.size());
    for (int p = 0; p < restored.size(); ++p) {
        if (QAction *action = restored.at(p))
            position.insert(action, static_cast<int>(position.value(action, p)));
    }
    const int count = static_cast<int>(defaults.size());
    std::vector<int> nextOriginal(static_cast<size_t>(count) + 1, -1);
    for (int i = count - 1; i >= 0; --i) {
        QAction *action = defaults.at(i);
        const bool original = action && !newActions.contains(action) && position.contains(action);
        nextOriginal[static_cast<size_t>(i)]
            = original ? position.value(action) : nextOriginal[static_cast<size_t>(i) + 1];
    }

    std::vector<QList<QAction *>> after(static_cast<size_t>(restored.size()));
    QList<QAction *> before;
    int beforePosition = -1;
    QList<QAction *> atEnd;
    QList<QAction *> *lastGroup = nullptr; // the group of the last new action placed
    int lastPlacedIndex = -1;
    int lastOriginalIndex = -1; // in the default list
    int lastOriginalPosition = -1; // on the restored list
    for (int i = 0; i < count; ++i) {
        QAction *action = defaults.at(i);
        if (!action)
            continue;
        if (!newActions.contains(action)) {
            const auto found = position.constFind(action);
            if (found != position.cend()) {
                lastOriginalIndex = i;
                lastOriginalPosition = found.value();
            }
            continue;
        }
        if (lastGroup && lastPlacedIndex > lastOriginalIndex) {
            lastGroup->append(action);
        } else if (lastOriginalPosition >= 0) {
            lastGroup = &after[static_cast<size_t>(lastOriginalPosition)];
            lastGroup->append(action);
        } else if (nextOriginal[static_cast<size_t>(i) + 1] >= 0) {
            beforePosition = nextOriginal[static_cast<size_t>(i) + 1];
            lastGroup = &before;
            lastGroup->append(action);
        } else {
            lastGroup = &atEnd;
            lastGroup->append(action);
        }
        lastPlacedIndex = i;
    }

    QList<QAction *> merged;
    merged.reserve(restored.size() + newActions.size());
    for (int p = 0; p < restored.size(); ++p) {
        if (p == beforePosition)
            merged += before;
        merged.append(restored.at(p));
        merged += after[static_cast<size_t>(p)];
    }
    merged += atEnd;
    return merged;
}

// The actions new to one default toolbar's default list that the merge places: their names were
// not in the default list at save time, and neither the user (on any managed toolbar) nor another
// toolbar holding a widget action has them. The reader stands on the toolbar's entry count and is
// left behind its entries.
QSet<QAction *> newDefaultActions(
    const QtFullToolBarManagerPrivate *d, QToolBar *toolBar, PayloadReader &reader)
{
    const QList<QAction *> defaults = d->defaultToolBars.value(toolBar);
    const qsizetype start = reader.pos();
    qint32 entries = 0;
    reader.readCount(&entries);
    if (entries == defaults.size()) {
        // Most often nothing changed: compare in place, allocating nothing.
        qint32 same = 0;
        while (same < entries && reader.nextStringEquals(entryName(defaults.at(same))))
            ++same;
        if (same == entries)
            return QSet<QAction *>();
        reader.seek(start);
        reader.readCount(&entries);
    }
    QSet<QString> known;
    for (qint32 e = 0; e < entries; ++e) {
        const QString name = reader.readString();
        if (!name.isEmpty())
            known.insert(name);
    }

    QSet<QAction *> added;
    for (QAction *action : defaults) {
        if (!action)
            continue; // separators are never added
        const QString name = entryName(action);
        if (name.isEmpty() || known.contains(name))
            continue; // an action without a name cannot be told apart
        if (!d->actionToToolBars.value(action).isEmpty())
            continue; // the user placed it already
        QToolBar *holder = d->widgetActionHolder(action);
        if (holder && holder != toolBar)
            continue; // a widget action stands on one toolbar only
        added.insert(action);
    }
    return added;
}

QtToolBarStateApply readDefaultsKnown(const QByteArray &payload)
{
    if (!defaultsKnownParses(payload))
        return QtToolBarStateApply();
    return [payload](QtFullToolBarManagerPrivate *d, const QtToolBarStateRestored &restored) {
        PayloadReader reader(payload);
        qint32 toolBars = 0;
        reader.readCount(&toolBars);
        // A toolbar counts by the first record that finds it: a writer gives each toolbar one
        // record, and records that repeat one then cost their length only, not a walk of its
        // default list each.
        QSet<QToolBar *> merged;
        for (qint32 t = 0; t < toolBars; ++t) {
            QToolBar *toolBar = restored.defaultRecords.value(reader.readString());
            if (!toolBar || !d->defaultToolBars.contains(toolBar) || merged.contains(toolBar)) {
                qint32 entries = 0;
                reader.readCount(&entries);
                for (qint32 e = 0; e < entries; ++e)
                    reader.skipString();
                continue;
            }
            merged.insert(toolBar);
            const QSet<QAction *> added = newDefaultActions(d, toolBar, reader);
            if (added.isEmpty())
                continue;
            d->q_ptr->setToolBar(toolBar,
                mergeNewDefaults(
                    d->toolBarContents.value(toolBar), d->defaultToolBars.value(toolBar), added));
        }
    };
}

} // namespace

// The known sections, in the order they are written.
const QList<QtToolBarStateSection> &QtFullToolBarManagerPrivate::stateSections()
{
    static const QList<QtToolBarStateSection> sections = {
        { DefaultsKnownTag, writeDefaultsKnown, readDefaultsKnown },
        { AppearanceTag, writeAppearanceSection, readAppearanceSection },
    };
    return sections;
}

void QtFullToolBarManagerPrivate::saveExtension(QDataStream &stream) const
{
    stream << quint8(ExtensionMarker);
    for (const QtToolBarStateSection &section : stateSections()) {
        QByteArray payload;
        QDataStream payloadStream(&payload, QIODevice::WriteOnly);
        if (!section.write(this, payloadStream))
            continue;
        stream << quint8(section.tag) << qint32(payload.size());
        stream.writeRawData(payload.constData(), static_cast<int>(payload.size()));
    }
}

QList<QtToolBarStateApply> QtFullToolBarManagerPrivate::readExtension(const QByteArray &block)
{
    QList<QtToolBarStateApply> appliers;
    if (block.isEmpty() || static_cast<quint8>(block.at(0)) != ExtensionMarker)
        return appliers; // no block, or bytes this version does not know
    const QList<QtToolBarStateSection> &sections = stateSections();
    QSet<quint8> seen;
    qsizetype position = 1;
    while (position < block.size()) {
        if (block.size() - position < 5)
            break; // a section header that ends early
        const auto tag = static_cast<quint8>(block.at(position));
        const auto length
            = static_cast<qint32>(qFromBigEndian<quint32>(block.constData() + position + 1));
        position += 5;
        if (length < 0 || length > block.size() - position)
            break; // the payload overruns the data
        const QtToolBarStateSection *known = nullptr;
        for (const QtToolBarStateSection &section : sections) {
            if (section.tag == tag)
                known = &section;
        }
        if (known) {
            if (seen.contains(tag))
                break;
            seen.insert(tag);
            // A view into the block, which outlives the appliers: they run within restoreState().
            QtToolBarStateApply apply = known->read(
                QByteArray::fromRawData(block.constData() + position, static_cast<int>(length)));
            if (!apply)
                break;
            appliers.append(std::move(apply));
        }
        position += length;
    }
    return appliers;
}

void QtFullToolBarManagerPrivate::applyExtension(
    const QList<QtToolBarStateApply> &sections, const QtToolBarStateRestored &restored)
{
    for (const QtToolBarStateApply &apply : sections)
        apply(this, restored);
}

void QtFullToolBarManager::setExtendedStateEnabled(bool enabled)
{
    Q_D(QtFullToolBarManager);
    d->extendedState = enabled;
}

bool QtFullToolBarManager::isExtendedStateEnabled() const
{
    Q_D(const QtFullToolBarManager);
    return d->extendedState;
}

void QtToolBarManager::setExtendedStateEnabled(bool enabled)
{
    Q_D(QtToolBarManager);
    d->manager->setExtendedStateEnabled(enabled);
}

bool QtToolBarManager::isExtendedStateEnabled() const
{
    Q_D(const QtToolBarManager);
    return d->manager->isExtendedStateEnabled();
}
