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

#include <functional>
#include <utility>

namespace {

bool streamOk(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok;
}

// Reads an entry count and the names behind it. False as soon as a field fails to read.
bool readEntries(QDataStream &stream, QList<QString> *entries)
{
    qint32 count = 0;
    stream >> count;
    if (!streamOk(stream))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        stream >> name;
        if (!streamOk(stream))
            return false;
        entries->append(std::move(name));
    }
    return true;
}

// Reads a record count and the records behind it; custom records carry a title after the name.
// False as soon as a field fails to read. A count of zero or below reads no record.
bool readRecords(QDataStream &stream, bool custom, QList<QtToolBarStateRecord> *records)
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
        if (!readEntries(stream, &record.entries))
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
// objectName lookup fails. An index lives for one lookup or one restoreState call only: names may
// change between calls.
//
// During the apply phase of restoreState the library renames, registers or unregisters no action,
// and default toolbars are looked up only while the default records are applied, before any custom
// record renames a toolbar; so the indexes stay equal to fresh scans for as long as they are used.
// The application's code that runs from inside the restore may unregister or destroy what an
// index holds: such a hit is never returned, and the indexes are built again.
class NameLookup
{
public:
    explicit NameLookup(const QtFullToolBarManagerPrivate *manager)
        : d(manager)
        , shrinksSeen(manager->registryShrinks)
    {
    }

    QAction *findAction(const QString &name)
    {
        return lookUp(name, "QAction", "text", &NameLookup::actionNames, &NameLookup::actionTexts);
    }

    QToolBar *findDefaultToolBar(const QString &name)
    {
        return lookUp(
            name, "QToolBar", "windowTitle", &NameLookup::toolBarNames, &NameLookup::toolBarTitles);
    }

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
    QList<QAction *> actionList(const QList<QString> &entries)
    {
        QList<QAction *> actions;
        actions.reserve(entries.size()); // entries were read from the bytes, not announced by them
        for (const QString &name : entries) {
            if (name.isEmpty()) {
                actions.append(nullptr);
            } else if (QAction *action = findAction(name)) {
                actions.append(action);
            }
        }
        return actions;
    }

private:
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

    // The object under the name in the first index; else, with a warning, the object under it in
    // the fallback index; else a second warning and null.
    template<typename T>
    T *lookUp(const QString &name, const char *className, const char *property,
        const FirstByName<T> &(NameLookup::*byName)(),
        const FirstByName<T> &(NameLookup::*byFallback)())
    {
        if (T *object = valueOf(name, byName))
            return object;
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
        actionsByNameBuilt = false;
        actionsByTextBuilt = false;
        toolBarsByNameBuilt = false;
        toolBarsByTitleBuilt = false;
        actionsByName = FirstByName<QAction>();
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

    // The indexes, each built on its first use.
    const FirstByName<QAction> &actionNames()
    {
        if (!actionsByNameBuilt) {
            actionsByNameBuilt = true;
            // The category lists hold every registered action once, in the order of registration,
            // which reads the actions faster than the set's order. While every name is unique the
            // order makes no difference; unnamed actions share the empty name, and a name that
            // several actions share brings back the set's order.
            actionsByName.reserve(d->allActions.size());
            QSet<QAction *> unnamed;
            bool unique = true;
            for (auto it = d->categoryToActions.cbegin();
                 unique && it != d->categoryToActions.cend(); ++it) {
                for (QAction *action : it.value()) {
                    ++d->nameLookupVisits;
                    const QString objectName = action->objectName();
                    if (objectName.isEmpty()) {
                        unnamed.insert(action);
                    } else if (!actionsByName.insert(objectName, action)) {
                        unique = false;
                        break;
                    }
                }
            }
            if (!unique) {
                actionsByName.clear();
                fill(actionsByName, d->allActions, &QObject::objectName);
            } else if (!unnamed.isEmpty()) {
                for (QAction *action : d->allActions) {
                    ++d->nameLookupVisits;
                    if (unnamed.contains(action)) {
                        actionsByName.insert(QString(), action);
                        break;
                    }
                }
            }
        }
        return actionsByName;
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
    // What registryShrinks was when the indexes were last emptied: each was built after that.
    quint64 shrinksSeen;
    FirstByName<QAction> actionsByName;
    FirstByName<QAction> actionsByText;
    FirstByName<QToolBar> toolBarsByName;
    FirstByName<QToolBar> toolBarsByTitle;
    bool actionsByNameBuilt = false;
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
        if (toolBar) {
            named.insert(toolBar);
            toolBar->setWindowTitle(record.title);
            if (!toolBar)
                continue;
            lookup.titleChanged(toolBar);
        } else {
            toolBar = d->q_ptr->createToolBar(record.title);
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
        if (toolBar && !named.contains(toolBar))
            d->q_ptr->deleteToolBar(toolBar);
    }
}

} // namespace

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
        writeEntries(stream, toolBarContents.value(toolBar));
    }

    stream << quint8(CustomSectionMarker);
    stream << qint32(toolBarContents.size() - defaultToolBars.size());
    for (auto it = toolBarContents.cbegin(); it != toolBarContents.cend(); ++it) {
        QToolBar *toolBar = it.key();
        if (defaultToolBars.contains(toolBar))
            continue;
        stream << toolBar->objectName();
        stream << toolBar->windowTitle();
        writeEntries(stream, it.value());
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
    if (!readRecords(stream, false, &defaultRecords))
        return false;

    stream >> marker;
    if (!streamOk(stream))
        return false; // the state ends behind the default section: nothing is applied
    if (marker != CustomSectionMarker) {
        // A complete default section before a wrong marker takes effect all the same.
        NameLookup lookup(this);
        applyDefaultRecords(this, lookup, defaultRecords);
        return false;
    }
    QList<QtToolBarStateRecord> customRecords;
    if (!readRecords(stream, true, &customRecords))
        return false;
    const auto plainEnd = static_cast<int>(stream.device()->pos());
    // A view of the rest of the bytes, which outlives the block's reader.
    const QtToolBarExtension extension = readExtension(QByteArray::fromRawData(
        state.constData() + plainEnd, static_cast<int>(state.size()) - plainEnd));

    NameLookup lookup(this);
    // What the sections build on is only gathered for a state that has any.
    QtToolBarDefaultRecordTargets targets;
    applyDefaultRecords(
        this, lookup, defaultRecords, extension.sections.isEmpty() ? nullptr : &targets);
    applyCustomRecords(this, lookup, customRecords);
    applyExtension(extension, targets);
    return true;
}

QToolBar *QtFullToolBarManagerPrivate::findDefaultToolBar(const QString &name) const
{
    return NameLookup(this).findDefaultToolBar(name);
}

QAction *QtFullToolBarManagerPrivate::findAction(const QString &name) const
{
    return NameLookup(this).findAction(name);
}
