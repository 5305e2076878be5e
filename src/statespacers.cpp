// The section "spacers" of the extension block of the state bytes: where each managed toolbar
// has spacers, and of which kind. Its payload is described in toolbarstate_p.h.
//
// Records are written, in the key order of the managed toolbars, for the toolbars with an
// objectName whose list holds a spacer; the section is left out while none does, so that a state
// saved without spacers keeps its bytes. The plain records never hold spacers.
//
// On restore, after the plain records and the sections before it: the first record of a name
// gives the managed toolbar of that objectName (names that find none are skipped) its list
// without spacers with the record's spacers put in, one by one at their positions (a position
// past the end of the list puts the spacer at its end). A payload with a count below zero, a
// kind other than 1 or 2, positions below zero or not in increasing order, a field that fails to
// read or bytes left over does not parse: nothing of it is applied.

#include "toolbarmanager_p.h"
#include "toolbarstate_p.h"

#include <QAction>
#include <QDataStream>
#include <QPointer>
#include <QSet>
#include <QToolBar>

#include <algorithm>
#include <utility>

bool writeSpacersSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload)
{
    if (!d->fixedSpacer && !d->flexibleSpacer)
        return false;
    QList<std::pair<QString, QList<std::pair<qint32, quint8>>>> records;
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it) {
        const QString name = it.key()->objectName();
        if (name.isEmpty())
            continue;
        QList<std::pair<qint32, quint8>> spacers;
        const QList<QAction *> &list = it.value();
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (!d->isSpacerMarker(list.at(i)))
                continue;
            const auto kind = list.at(i) == d->fixedSpacer
                ? QtFullToolBarManagerPrivate::SpacerKind::Fixed
                : QtFullToolBarManagerPrivate::SpacerKind::Flexible;
            spacers.append({ static_cast<qint32>(i), static_cast<quint8>(kind) });
        }
        if (!spacers.isEmpty())
            records.append({ name, spacers });
    }
    if (records.isEmpty())
        return false;
    payload << qint32(records.size());
    for (const auto &record : std::as_const(records)) {
        payload << record.first << qint32(record.second.size());
        for (const auto &spacer : record.second)
            payload << qint32(spacer.first) << quint8(spacer.second);
    }
    return true;
}

bool readSpacersSection(const QByteArray &bytes, QtToolBarExtension *extension)
{
    QDataStream payload(bytes);
    qint32 count = 0;
    payload >> count;
    if (payload.status() != QDataStream::Ok || count < 0)
        return false;
    for (qint32 t = 0; t < count; ++t) {
        QtToolBarSpacersRecord record;
        qint32 spacers = 0;
        payload >> record.name >> spacers;
        if (payload.status() != QDataStream::Ok || spacers < 0)
            return false;
        qint32 last = -1;
        for (qint32 i = 0; i < spacers; ++i) {
            qint32 position = 0;
            quint8 kind = 0;
            payload >> position >> kind;
            if (payload.status() != QDataStream::Ok || position <= last)
                return false;
            if (kind != static_cast<quint8>(QtFullToolBarManagerPrivate::SpacerKind::Fixed)
                && kind != static_cast<quint8>(QtFullToolBarManagerPrivate::SpacerKind::Flexible))
                return false;
            last = position;
            record.spacers.append({ position, kind });
        }
        extension->spacers.append(std::move(record));
    }
    return payload.atEnd();
}

void applySpacersSection(QtFullToolBarManagerPrivate *d, const QtToolBarExtension &extension,
    const QtToolBarDefaultRecordTargets &)
{
    // Every list is built before the first toolbar is set: a rebuild runs the application's code,
    // which may delete toolbars (or the manager), so afterwards only guarded pointers are used.
    QList<std::pair<QPointer<QToolBar>, QList<QAction *>>> lists;
    {
        QSet<QToolBar *> done;
        QtToolBarNameIndex index(d);
        for (const QtToolBarSpacersRecord &record : extension.spacers) {
            QToolBar *toolBar = record.name.isEmpty() ? nullptr : index.find(record.name);
            // A locked toolbar keeps its spacers as well.
            if (!toolBar || done.contains(toolBar) || d->isLocked(toolBar))
                continue;
            done.insert(toolBar);
            QList<QAction *> list = d->withoutSpacers(d->toolBarContents.value(toolBar));
            for (const auto &spacer : record.spacers) {
                QAction *marker = d->spacerMarker(
                    static_cast<QtFullToolBarManagerPrivate::SpacerKind>(spacer.second));
                list.insert(std::min<qsizetype>(spacer.first, list.size()), marker);
            }
            lists.append({ toolBar, list });
        }
    }
    const QPointer<QtFullToolBarManager> manager(d->q_ptr);
    for (const auto &list : std::as_const(lists)) {
        if (!manager)
            return;
        if (list.first)
            manager->setToolBar(list.first.data(), list.second);
    }
}
