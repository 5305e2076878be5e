// The extension block of the state bytes: its writer and reader, the table of its sections, and
// the section "defaults known". The bytes are described in toolbarstate_p.h.
//
// The block follows the custom section, where a reader of the plain format stops reading, so a
// state with a block restores there exactly as the same state without it. It is written only when
// the application enables the extended state; a state that carries one is honoured either way.
//
// "Defaults known" records, for each default toolbar in the order of the default records, the name
// its default record uses and the names of its default list at save time. On restore, the actions
// of a toolbar's default list today whose names its default list did not hold at save time are
// "new since the save" and are placed on the restored list; see mergeNewDefaults() for where. Only
// the first record that finds a toolbar counts: later records of the same toolbar are skipped, so
// the work stays linear in the bytes. Names are written as the default records write them
// (objectName, or text when it is empty), but without the fallback warnings: the extension adds no
// messages to what the plain part gives.

#include "toolbarmanager_p.h"
#include "toolbarstate_p.h"

#include <QAction>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QToolBar>

#include <memory>
#include <utility>
#include <vector>

namespace {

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

bool streamOk(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok;
}

} // namespace

// --- section "defaults known" ---------------------------------------------------------------

bool writeDefaultsKnownSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload)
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

bool readDefaultsKnownSection(const QByteArray &bytes, QtToolBarExtension *extension)
{
    QDataStream payload(bytes);
    qint32 count = 0;
    payload >> count;
    if (!streamOk(payload) || count < 0)
        return false;
    for (qint32 t = 0; t < count; ++t) {
        QtToolBarDefaultsKnownRecord record;
        qint32 entries = 0;
        payload >> record.name >> entries;
        if (!streamOk(payload) || entries < 0)
            return false;
        if (!readStateNames(payload, bytes.constData(), entries, &record.entries))
            return false;
        extension->defaultsKnown.append(std::move(record));
    }
    return payload.atEnd();
}

namespace {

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
// not in the default list at save time (the record's entries), and neither the user (on any
// managed toolbar) nor another toolbar holding a widget action has them.
QSet<QAction *> newDefaultActions(
    const QtFullToolBarManagerPrivate *d, QToolBar *toolBar, const QVector<QtStateName> &saved)
{
    const QList<QAction *> defaults = d->defaultToolBars.value(toolBar);
    if (saved.size() == defaults.size()) {
        // Most often nothing changed: the same names in the same places add nothing. A name that
        // the index gives the very action in its place is that action's objectName, so only the
        // other names are compared.
        const std::shared_ptr<const QtActionNameIndex> byName = d->actionNameIndex();
        qsizetype same = 0;
        while (same < saved.size()) {
            const QtStateName &name = saved.at(same);
            QAction *action = defaults.at(same);
            if (!action || name.isEmpty() || byName->value(name) != action) {
                if (!name.equals(entryName(action)))
                    break;
            }
            ++same;
        }
        if (same == saved.size())
            return QSet<QAction *>();
    }
    QSet<QString> known;
    for (const QtStateName &name : saved) {
        if (!name.isEmpty())
            known.insert(name.toString());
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

} // namespace

void applyDefaultsKnownSection(QtFullToolBarManagerPrivate *d, const QtToolBarExtension &extension,
    const QtToolBarDefaultRecordTargets &targets)
{
    QSet<QToolBar *> done;
    for (const QtToolBarDefaultsKnownRecord &record : extension.defaultsKnown) {
        QToolBar *toolBar = targets.toolBars.value(record.name);
        if (!toolBar || done.contains(toolBar))
            continue;
        done.insert(toolBar);
        if (!d->defaultToolBars.contains(toolBar))
            continue;
        const QSet<QAction *> added = newDefaultActions(d, toolBar, record.entries);
        if (added.isEmpty())
            continue;
        if (targets.report) {
            for (QAction *action : d->defaultToolBars.value(toolBar)) {
                if (added.contains(action))
                    targets.report->addedAction(entryName(action));
            }
        }
        d->q_ptr->setToolBar(toolBar,
            mergeNewDefaults(
                d->toolBarContents.value(toolBar), d->defaultToolBars.value(toolBar), added));
    }
}

// The known sections, in the order they are written.
const QList<QtToolBarStateSection> &QtFullToolBarManagerPrivate::stateSections()
{
    static const QList<QtToolBarStateSection> sections = {
        { DefaultsKnownTag, writeDefaultsKnownSection, readDefaultsKnownSection,
            applyDefaultsKnownSection },
        { AppearanceTag, writeAppearanceSection, readAppearanceSection, applyAppearanceSection },
        { SpacersTag, writeSpacersSection, readSpacersSection, applySpacersSection },
        { ActionPropertiesTag, writeActionPropertiesSection, readActionPropertiesSection,
            applyActionPropertiesSection },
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

QtToolBarExtension QtFullToolBarManagerPrivate::readExtension(const QByteArray &block)
{
    QtToolBarExtension extension;
    QDataStream stream(block);
    quint8 marker = 0;
    stream >> marker;
    if (!streamOk(stream) || marker != ExtensionMarker)
        return extension; // no block, or bytes this version does not know
    const QList<QtToolBarStateSection> &sections = stateSections();
    QSet<quint8> seen;
    while (!stream.atEnd()) {
        quint8 tag = 0;
        qint32 length = 0;
        stream >> tag >> length;
        if (!streamOk(stream))
            break; // a section header that ends early
        const auto position = static_cast<int>(stream.device()->pos());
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
            // A view into the block, which outlives the records.
            if (!known->read(
                    QByteArray::fromRawData(block.constData() + position, length), &extension))
                break;
            extension.sections.append(tag);
        }
        if (stream.skipRawData(length) != length)
            break;
    }
    return extension;
}

void QtFullToolBarManagerPrivate::applyExtension(
    const QtToolBarExtension &extension, const QtToolBarDefaultRecordTargets &targets)
{
    const QList<QtToolBarStateSection> &sections = stateSections();
    for (quint8 tag : extension.sections) {
        for (const QtToolBarStateSection &section : sections) {
            if (section.tag == tag)
                section.apply(this, extension, targets);
        }
    }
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
