// Saving and restoring a manager's toolbars: the plain records of saveState() and restoreState(),
// their name lookups and warnings, and the order in which a restore applies what it read. The
// bytes are described in toolbarstate_p.h; the extension block is read in stateextension.cpp.

#include "toolbarmanager_p.h"
#include "toolbarstate_p.h"

#include <QAction>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QPointer>
#include <QSet>
#include <QToolBar>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace {

bool streamOk(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok;
}

quint16 codeUnit(const char *data, qsizetype unit)
{
    return qFromBigEndian<quint16>(data + 2 * unit);
}

size_t hashOfBytes(const char *data, qint32 size)
{
    return static_cast<size_t>(qHashBits(data, static_cast<size_t>(size), 0));
}

// Reads an entry count and the names behind it. False as soon as a field fails to read.
bool readEntries(QDataStream &stream, const char *base, QVector<QtStateName> *entries)
{
    qint32 count = 0;
    stream >> count;
    if (!streamOk(stream))
        return false;
    return readStateNames(stream, base, count, entries);
}

// Reads a record count and the records behind it; custom records carry a title after the name.
// False as soon as a field fails to read. A count of zero or below reads no record.
bool readRecords(
    QDataStream &stream, const char *base, bool custom, QList<QtToolBarStateRecord> *records)
{
    qint32 count = 0;
    stream >> count;
    if (!streamOk(stream))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QtToolBarStateRecord record;
        stream >> record.name;
        if (!streamOk(stream))
            return false;
        if (custom) {
            stream >> record.title;
            if (!streamOk(stream))
                return false;
        }
        if (!readEntries(stream, base, &record.entries))
            return false;
        records->append(std::move(record));
    }
    return true;
}

// The name an object is saved under: its object name, or, with a warning, the fallback property.
template<typename T, typename Fallback>
QString savedName(const T *object, const char *className, const char *property, Fallback fallback)
{
    const QString objectName = object->objectName();
    if (!objectName.isEmpty())
        return objectName;
    const QString text = std::invoke(fallback, object);
    qWarning("QtToolBarManager::saveState(): 'objectName' not set for %s %p '%s', using '%s' "
             "instead",
        className, static_cast<const void *>(object), text.toLocal8Bit().constData(), property);
    return text;
}

void writeEntries(QDataStream &stream, const QList<QAction *> &actions)
{
    stream << qint32(actions.size());
    for (QAction *action : actions) {
        if (!action) {
            stream << QString();
            continue;
        }
        stream << savedName(action, "QAction", "text", &QAction::text);
    }
}

// The lookups of findAction and findDefaultToolBar with their warnings, indexed. A plain
// lookup would scan allActions (or the keys of defaultToolBars) once per name; here each scan is
// made once and its first match per name kept, so every name gives the action or toolbar that
// scan would give (the first in the same iteration order) at the cost of one hash lookup. Each
// index is built on its first use, the text index of the actions thus only when the first
// objectName lookup fails. The objectName index of the actions is the manager's: it stays while no
// action is registered, unregistered or renamed, so an unchanged registry is not read again. The
// other indexes live for one lookup or one restoreState call only: names may change between calls.
//
// During the apply phase of restoreState the library renames, registers or unregisters no action,
// and default toolbars are looked up only while the default records are applied, before any custom
// record renames a toolbar; so the indexes stay equal to fresh scans for as long as they are used.
// The application's code that runs from inside the restore may unregister or destroy what an
// index holds: such a hit is never returned, and the indexes are built again.
class NameLookup
{
public:
    // With a report, the names that find nothing go into it.
    explicit NameLookup(
        const QtFullToolBarManagerPrivate *manager, QtRestoreReportBuilder *reportTo = nullptr)
        : d(manager)
        , report(reportTo)
        , shrinksSeen(manager->registryShrinks)
    {
    }

    QAction *findAction(const QString &name)
    {
        if (QAction *action = actionByName(name))
            return action;
        return findActionByText(name);
    }

    QAction *findAction(const QtStateName &name)
    {
        if (QAction *action = actionByName(name))
            return action;
        return findActionByText(name.toString());
    }

    QToolBar *findDefaultToolBar(const QString &name)
    {
        if (QToolBar *toolBar = valueOf(name, &NameLookup::toolBarNames))
            return toolBar;
        QToolBar *toolBar = fallBack(name, "QToolBar", "windowTitle", &NameLookup::toolBarTitles);
        if (!toolBar && report)
            report->missingToolBar(name);
        return toolBar;
    }

    QtRestoreReportBuilder *restoreReport() const { return report; }

    // A new title renames the toolbar's toggle action too, which the application may have
    // registered: the text index must not answer with the old text.
    void titleChanged(QToolBar *toolBar)
    {
        if (actionsByTextBuilt && d->allActions.contains(toolBar->toggleViewAction())) {
            actionsByTextBuilt = false;
            actionsByText = FirstByName<QAction>();
        }
    }

    // The action list of a record: a separator for an empty name, the action found for any other
    // name, nothing for a name that matches no action.
    QList<QAction *> actionList(const QVector<QtStateName> &entries)
    {
        QList<QAction *> actions;
        actions.reserve(entries.size()); // entries were read from the bytes, not announced by them
        for (const QtStateName &name : entries) {
            if (name.isEmpty()) {
                actions.append(nullptr);
            } else if (QAction *action = findAction(name)) {
                actions.append(action);
            }
        }
        return actions;
    }

private:
    QAction *findActionByText(const QString &name)
    {
        QAction *action = fallBack(name, "QAction", "text", &NameLookup::actionTexts);
        if (!action && report)
            report->missingAction(name);
        return action;
    }

    // A hash keyed by name that keeps the first object inserted under each name.
    template<typename T> class FirstByName
    {
    public:
        void reserve(qsizetype size) { hash.reserve(static_cast<int>(size)); }
        // False, changing nothing, when the name is taken already.
        bool insert(const QString &name, T *object)
        {
            // One lookup, not two; objects are never null, so an empty slot is a new name.
            T *&slot = hash[name];
            if (slot)
                return false;
            slot = object;
            return true;
        }
        void clear() { hash.clear(); }
        T *value(const QString &name) const { return hash.value(name, nullptr); }

    private:
        QHash<QString, T *> hash;
    };

    // After a miss in the first index, with a warning, the object under the name in the fallback
    // index; else a second warning and null.
    template<typename T>
    T *fallBack(const QString &name, const char *className, const char *property,
        const FirstByName<T> &(NameLookup::*byFallback)())
    {
        const QByteArray local = name.toLocal8Bit();
        qWarning("QtToolBarManager::restoreState(): cannot find a %s named '%s', trying to match "
                 "using '%s' instead.",
            className, local.constData(), property);
        if (T *object = valueOf(name, byFallback))
            return object;
        qWarning("QtToolBarManager::restoreState(): cannot find a %s with matching '%s' (looking "
                 "for '%s').",
            className, property, local.constData());
        return nullptr;
    }

    // The action of the name in the manager's index, checked as valueOf() checks.
    template<typename Name> QAction *actionByName(const Name &name)
    {
        QAction *action = actionNames().value(name);
        if (!action || d->registryShrinks == shrinksSeen || isKnown(action))
            return action;
        forgetAll();
        return actionNames().value(name);
    }

    // The object under the name, if it is still registered (an action) or a default toolbar; after
    // one that is not, every index is built again, from what is registered now.
    template<typename T>
    T *valueOf(const QString &name, const FirstByName<T> &(NameLookup::*index)())
    {
        T *object = (this->*index)().value(name);
        // While nothing left the registry every object the indexes hold is still in it.
        if (!object || d->registryShrinks == shrinksSeen || isKnown(object))
            return object;
        forgetAll();
        return (this->*index)().value(name);
    }
    bool isKnown(QAction *action) const { return d->allActions.contains(action); }
    bool isKnown(QToolBar *toolBar) const { return d->defaultToolBars.contains(toolBar); }
    void forgetAll()
    {
        shrinksSeen = d->registryShrinks;
        actionsByTextBuilt = false;
        toolBarsByNameBuilt = false;
        toolBarsByTitleBuilt = false;
        actionsByName.reset();
        actionsByText = FirstByName<QAction>();
        toolBarsByName = FirstByName<QToolBar>();
        toolBarsByTitle = FirstByName<QToolBar>();
    }

    // Puts every object under its key, in the order given: the first keeps a shared key.
    template<typename T, typename Objects, typename Key>
    void fill(FirstByName<T> &index, const Objects &objects, Key key)
    {
        index.reserve(objects.size());
        for (T *object : objects) {
            ++d->nameLookupVisits;
            index.insert(std::invoke(key, object), object);
        }
    }

    // The indexes, each built on its first use; the one of object names is the manager's, which
    // this lookup keeps as it was when first used.
    const QtActionNameIndex &actionNames()
    {
        if (!actionsByName)
            actionsByName = d->actionNameIndex();
        return *actionsByName;
    }

    const FirstByName<QAction> &actionTexts()
    {
        if (!actionsByTextBuilt) {
            actionsByTextBuilt = true;
            fill(actionsByText, d->allActions, &QAction::text);
        }
        return actionsByText;
    }

    const FirstByName<QToolBar> &toolBarNames()
    {
        if (!toolBarsByNameBuilt) {
            toolBarsByNameBuilt = true;
            fill(toolBarsByName, d->defaultToolBars.keys(), &QObject::objectName);
        }
        return toolBarsByName;
    }

    const FirstByName<QToolBar> &toolBarTitles()
    {
        if (!toolBarsByTitleBuilt) {
            toolBarsByTitleBuilt = true;
            fill(toolBarsByTitle, d->defaultToolBars.keys(), &QWidget::windowTitle);
        }
        return toolBarsByTitle;
    }

    const QtFullToolBarManagerPrivate *d;
    QtRestoreReportBuilder *report;
    // What registryShrinks was when the indexes were last emptied: each was built after that.
    quint64 shrinksSeen;
    std::shared_ptr<const QtActionNameIndex> actionsByName;
    FirstByName<QAction> actionsByText;
    FirstByName<QToolBar> toolBarsByName;
    FirstByName<QToolBar> toolBarsByTitle;
    bool actionsByTextBuilt = false;
    bool toolBarsByNameBuilt = false;
    bool toolBarsByTitleBuilt = false;
};

// The default section, on records already read: each record's action warnings,
// then its toolbar's, then setToolBar.
void applyDefaultRecords(QtFullToolBarManagerPrivate *d, NameLookup &lookup,
    const QList<QtToolBarStateRecord> &records, QtToolBarDefaultRecordTargets *targets = nullptr)
{
    for (const QtToolBarStateRecord &record : records) {
        const QList<QAction *> actions = lookup.actionList(record.entries);
        if (QToolBar *toolBar = lookup.findDefaultToolBar(record.name)) {
            if (d->isLocked(toolBar)) {
                if (lookup.restoreReport())
                    lookup.restoreReport()->skippedToolBar(record.name);
                continue;
            }
            d->q_ptr->setToolBar(toolBar, actions);
            if (targets)
                targets->toolBars.insert(record.name, toolBar);
        }
    }
}

// The custom section, on records already read: rename or create, then delete the unnamed ones.
// Toolbars are found by their live object names, through an index that follows the renames made
// here: a record may rename a toolbar that a later record names. Any of the calls below may run
// the application's code (slots on a title or name, event filters), which may delete a toolbar
// or restore another state: a toolbar that died is skipped.
void applyCustomRecords(
    QtFullToolBarManagerPrivate *d, NameLookup &lookup, const QList<QtToolBarStateRecord> &records)
{
    QtToolBarNameIndex index(d);
    QList<QPointer<QToolBar>> existing;
    existing.reserve(d->customToolBars.size());
    for (QToolBar *toolBar : std::as_const(d->customToolBars))
        existing.append(toolBar);
    QSet<QToolBar *> named;
    for (const QtToolBarStateRecord &record : records) {
        const QList<QAction *> actions = lookup.actionList(record.entries);
        QPointer<QToolBar> toolBar = index.find(record.name);
        if (d->isLocked(toolBar)) {
            named.insert(toolBar);
            if (lookup.restoreReport())
                lookup.restoreReport()->skippedToolBar(record.name);
            continue;
        }
        if (toolBar) {
            named.insert(toolBar);
            toolBar->setWindowTitle(record.title);
            if (!toolBar)
                continue;
            lookup.titleChanged(toolBar);
        } else {
            toolBar = d->q_ptr->createToolBar(record.title);
            if (!toolBar && lookup.restoreReport())
                lookup.restoreReport()->missingToolBar(record.name);
        }
        if (!toolBar)
            continue;
        const QString from = toolBar->objectName();
        toolBar->setObjectName(record.name);
        if (!toolBar)
            continue;
        index.renamed(toolBar, from);
        d->q_ptr->setToolBar(toolBar, actions);
    }
    for (const QPointer<QToolBar> &toolBar : std::as_const(existing)) {
        if (toolBar && !named.contains(toolBar) && !d->isLocked(toolBar))
            d->q_ptr->deleteToolBar(toolBar);
    }
}

} // namespace

QString savedActionName(const QAction *action)
{
    return savedName(action, "QAction", "text", &QAction::text);
}

QString savedToolBarName(const QToolBar *toolBar)
{
    return savedName(toolBar, "QToolBar", "windowTitle", &QToolBar::windowTitle);
}

QString QtStateName::toString() const
{
    if (size < 0)
        return QString();
    if (size == 0)
        return QString(QLatin1String("")); // what QDataStream reads: empty, not null
    QString text(size / 2, Qt::Uninitialized);
    qFromBigEndian<quint16>(data, size / 2, text.data());
    return text;
}

bool QtStateName::equals(const QString &text) const
{
    const qsizetype units = size < 0 ? 0 : size / 2;
    if (units != text.size())
        return false;
    const ushort *other = text.utf16();
    for (qsizetype i = 0; i < units; ++i) {
        if (codeUnit(data, i) != other[i])
            return false;
    }
    return true;
}

bool readStateNames(
    QDataStream &stream, const char *base, qint32 count, QVector<QtStateName> *names)
{
    if (!streamOk(stream))
        return false;
    QIODevice *device = stream.device();
    const qint64 start = device->pos();
    const qint64 end = start + device->bytesAvailable();
    // Room for the names the bytes hold, at most one per four bytes: never what the count says.
    names->reserve(
        names->size() + static_cast<qsizetype>(std::min<qint64>(count, (end - start) / 4)));
    qint64 at = start;
    for (qint32 i = 0; i < count; ++i) {
        if (end - at < 4) {
            stream.setStatus(QDataStream::ReadPastEnd);
            return false;
        }
        const quint32 size = qFromBigEndian<quint32>(base + at);
        at += 4;
        QtStateName name;
        if (size != 0xffffffff) {
            if (size & 0x1) {
                stream.setStatus(QDataStream::ReadCorruptData);
                return false;
            }
            if (size > static_cast<quint64>(end - at)) {
                stream.setStatus(QDataStream::ReadPastEnd);
                return false;
            }
            name.data = base + at;
            name.size = static_cast<qint32>(size);
            at += size;
        }
        names->append(name);
    }
    const auto length = static_cast<int>(at - start);
    if (stream.skipRawData(length) != length) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    return true;
}

void QtActionNameIndex::reserve(qsizetype count)
{
    entries.reserve(static_cast<size_t>(count));
    qsizetype slots = 16;
    while (slots < 2 * count)
        slots *= 2;
    if (slots > static_cast<qsizetype>(table.size()))
        grow(slots);
}

void QtActionNameIndex::clear()
{
    names.clear();
    entries.clear();
    std::fill(table.begin(), table.end(), -1);
}

void QtActionNameIndex::grow(qsizetype slots)
{
    table.assign(static_cast<size_t>(slots), -1);
    const size_t mask = static_cast<size_t>(slots) - 1;
    for (size_t e = 0; e < entries.size(); ++e) {
        size_t slot = entries[e].hash & mask;
        while (table[slot] >= 0)
            slot = (slot + 1) & mask;
        table[slot] = static_cast<qint32>(e);
    }
}

qsizetype QtActionNameIndex::slotOf(const char *data, qint32 size, size_t hash) const
{
    const size_t mask = table.size() - 1;
    size_t slot = hash & mask;
    for (;;) {
        const qint32 e = table[slot];
        if (e < 0)
            return static_cast<qsizetype>(slot);
        const Entry &entry = entries[static_cast<size_t>(e)];
        if (entry.hash == hash && entry.size == size
            && (size == 0
                || memcmp(names.constData() + entry.offset, data, static_cast<size_t>(size)) == 0))
            return static_cast<qsizetype>(slot);
        slot = (slot + 1) & mask;
    }
}

bool QtActionNameIndex::insert(const QString &name, QAction *action)
{
    if (static_cast<qsizetype>(table.size()) < 2 * static_cast<qsizetype>(entries.size() + 1))
        grow(std::max<qsizetype>(16, 2 * static_cast<qsizetype>(table.size())));
    const qsizetype offset = names.size();
    const auto size = static_cast<qint32>(2 * name.size());
    names.resize(offset + size);
    qToBigEndian<quint16>(name.utf16(), name.size(), names.data() + offset);
    const char *data = names.constData() + offset;
    const size_t hash = hashOfBytes(data, size);
    const qsizetype slot = slotOf(data, size, hash);
    if (table[static_cast<size_t>(slot)] >= 0) {
        names.resize(offset);
        return false;
    }
    table[static_cast<size_t>(slot)] = static_cast<qint32>(entries.size());
    entries.push_back({ hash, offset, size, action });
    return true;
}

QAction *QtActionNameIndex::value(const QtStateName &name) const
{
    if (table.empty())
        return nullptr;
    const qint32 size = name.size < 0 ? 0 : name.size;
    const char *data = size == 0 ? "" : name.data;
    const qint32 e = table[static_cast<size_t>(slotOf(data, size, hashOfBytes(data, size)))];
    return e < 0 ? nullptr : entries[static_cast<size_t>(e)].action;
}

QAction *QtActionNameIndex::value(const QString &name) const
{
    QByteArray bytes(2 * name.size(), Qt::Uninitialized);
    qToBigEndian<quint16>(name.utf16(), name.size(), bytes.data());
    QtStateName view;
    view.data = bytes.constData();
    view.size = static_cast<qint32>(bytes.size());
    return value(view);
}

QByteArray QtFullToolBarManager::saveState(int version) const
{
    Q_D(const QtFullToolBarManager);
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << qint32(QtFullToolBarManagerPrivate::StateMarker);
    stream << qint32(version);
    d->saveState(stream);
    if (d->extendedState)
        d->saveExtension(stream);
    return state;
}

bool QtFullToolBarManager::restoreState(const QByteArray &state, int version)
{
    Q_D(QtFullToolBarManager);
    return d->restoreState(state, version);
}

void QtFullToolBarManagerPrivate::saveState(QDataStream &stream) const
{
    stream << quint8(DefaultSectionMarker);
    stream << qint32(defaultToolBars.size());
    for (auto it = defaultToolBars.cbegin(); it != defaultToolBars.cend(); ++it) {
        QToolBar *toolBar = it.key();
        stream << savedName(toolBar, "QToolBar", "windowTitle", &QToolBar::windowTitle);
        writeEntries(stream, withoutSpacers(toolBarContents.value(toolBar)));
    }

    stream << quint8(CustomSectionMarker);
    stream << qint32(toolBarContents.size() - defaultToolBars.size());
    for (auto it = toolBarContents.cbegin(); it != toolBarContents.cend(); ++it) {
        QToolBar *toolBar = it.key();
        if (defaultToolBars.contains(toolBar))
            continue;
        stream << toolBar->objectName();
        stream << toolBar->windowTitle();
        writeEntries(stream, withoutSpacers(it.value()));
    }
}

bool QtFullToolBarManagerPrivate::restoreState(const QByteArray &state, int version)
{
    QDataStream stream(state);
    qint32 stateMarker = 0;
    qint32 storedVersion = 0;
    stream >> stateMarker >> storedVersion;
    if (!streamOk(stream) || stateMarker != StateMarker || storedVersion != version)
        return false;
    quint8 marker = 0;
    stream >> marker;
    if (!streamOk(stream) || marker != DefaultSectionMarker)
        return false;
    QList<QtToolBarStateRecord> defaultRecords;
    if (!readRecords(stream, state.constData(), false, &defaultRecords))
        return false;

    stream >> marker;
    if (!streamOk(stream))
        return false; // the state ends behind the default section: nothing is applied
    if (marker != CustomSectionMarker) {
        // A complete default section before a wrong marker takes effect all the same.
        NameLookup lookup(this);
        applyDefaultRecords(this, lookup, defaultRecords);
        takeOffHidden();
        putBackRequired();
        return false;
    }
    QList<QtToolBarStateRecord> customRecords;
    if (!readRecords(stream, state.constData(), true, &customRecords))
        return false;
    const auto plainEnd = static_cast<int>(stream.device()->pos());
    // A view of the rest of the bytes, which outlives the block's reader.
    const QtToolBarExtension extension = readExtension(QByteArray::fromRawData(
        state.constData() + plainEnd, static_cast<int>(state.size()) - plainEnd));

    QtRestoreReportBuilder report;
    NameLookup lookup(this, &report);
    // What the sections build on is only gathered for a state that has any.
    QtToolBarDefaultRecordTargets targets;
    targets.report = &report;
    applyDefaultRecords(
        this, lookup, defaultRecords, extension.sections.isEmpty() ? nullptr : &targets);
    applyCustomRecords(this, lookup, customRecords);
    applyExtension(extension, targets);
    report.report.hiddenActions = takeOffHidden();
    report.report.restoredActions = putBackRequired();
    restoreReport = std::move(report.report);
    return true;
}

std::shared_ptr<const QtActionNameIndex> QtFullToolBarManagerPrivate::actionNameIndex() const
{
    if (actionsByName)
        return actionsByName;
    auto index = std::make_shared<QtActionNameIndex>();
    // The category lists hold every registered action once, in the order of registration, which
    // reads the actions faster than the set's order. While every name is unique the order makes
    // no difference; unnamed actions share the empty name, and a name that several actions share
    // brings back the set's order.
    index->reserve(allActions.size());
    QSet<QAction *> unnamed;
    bool unique = true;
    for (auto it = categoryToActions.cbegin(); unique && it != categoryToActions.cend(); ++it) {
        for (QAction *action : it.value()) {
            ++nameLookupVisits;
            const QString objectName = action->objectName();
            if (objectName.isEmpty()) {
                unnamed.insert(action);
            } else if (!index->insert(objectName, action)) {
                unique = false;
                break;
            }
        }
    }
    if (!unique) {
        index->clear();
        for (QAction *action : allActions) {
            ++nameLookupVisits;
            index->insert(action->objectName(), action);
        }
    } else if (!unnamed.isEmpty()) {
        for (QAction *action : allActions) {
            ++nameLookupVisits;
            if (unnamed.contains(action)) {
                index->insert(QString(), action);
                break;
            }
        }
    }
    actionsByName = index;
    return actionsByName;
}

QToolBar *QtFullToolBarManagerPrivate::findDefaultToolBar(const QString &name) const
{
    return NameLookup(this).findDefaultToolBar(name);
}

QAction *QtFullToolBarManagerPrivate::findAction(const QString &name) const
{
    return NameLookup(this).findAction(name);
}
