// The section "appearance" of the extension block of the state bytes.
//
// Payload: a qint32 record count, then per record the toolbar's objectName (QString), its tool
// button style (qint32, 0 to 4 as Qt numbers them) and its icon width and height (qint32 each;
// both 0 when the toolbar follows its main window's icon size), then one byte: 1 when every
// managed toolbar is fixed in place (positions locked), else 0.
//
// Records are written, in the key order of the managed toolbars, for the toolbars whose look
// differs from the one they had when the manager met them; toolbars without an objectName are
// left out, since nothing could find them again. The section is written whenever the extended
// state is on, so that a state saved with every toolbar as it came also brings changed looks back.
//
// On restore, after the plain records: each record's look goes to the managed toolbar of that
// objectName (names that find none are skipped), every other managed toolbar gets its first look
// back, and the positions are locked or unlocked when the flag differs from what they are. A
// payload with a count below zero, a style Qt does not have, a size that is neither 0 by 0 nor
// 1 to 1024 on both sides, a flag other than 0 or 1, a field that fails to read or bytes left over
// does not parse: nothing of it is applied.

#include "toolbarmanager_p.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QPointer>
#include <QToolBar>

#include <optional>
#include <utility>

namespace {

struct AppearanceRecord
{
    QString name;
    ToolBarLook look;
};

bool validExtent(qint32 extent)
{
    return extent >= 1 && extent <= ToolBarLooks::MaxExtent;
}

} // namespace

bool writeAppearanceSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload)
{
    const ToolBarLook fresh = ToolBarLooks::mainWindowLook(d->mainWindow);
    QList<std::pair<QString, ToolBarLook>> changed;
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it) {
        QToolBar *toolBar = it.key();
        const QString name = toolBar->objectName();
        if (name.isEmpty())
            continue;
        const ToolBarLook look = ToolBarLooks::lookOf(toolBar);
        if (look != d->firstLooks.value(toolBar, fresh))
            changed.append({ name, look });
    }
    payload << qint32(changed.size());
    for (const auto &record : std::as_const(changed)) {
        payload << record.first << qint32(record.second.style);
        const QSize size = record.second.iconSize;
        payload << qint32(size.isValid() ? size.width() : 0)
                << qint32(size.isValid() ? size.height() : 0);
    }
    payload << quint8(ToolBarLooks::isLocked(d->toolBarContents.keys()) ? 1 : 0);
    return true;
}

QtToolBarStateApply readAppearanceSection(const QByteArray &payload)
{
    QByteArray bytes = payload;
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0)
        return QtToolBarStateApply();
    QList<AppearanceRecord> records;
    for (qint32 i = 0; i < count; ++i) {
        AppearanceRecord record;
        qint32 style = 0;
        qint32 width = 0;
        qint32 height = 0;
        stream >> record.name >> style >> width >> height;
        if (stream.status() != QDataStream::Ok || !ToolBarLooks::isStyle(style))
            return QtToolBarStateApply();
        if (width != 0 || height != 0) {
            if (!validExtent(width) || !validExtent(height))
                return QtToolBarStateApply();
            record.look.iconSize = QSize(width, height);
        }
        record.look.style = static_cast<Qt::ToolButtonStyle>(style);
        records.append(std::move(record));
    }
    quint8 locked = 0;
    stream >> locked;
    if (stream.status() != QDataStream::Ok || locked > 1 || !stream.atEnd())
        return QtToolBarStateApply();

    return [records, locked](QtFullToolBarManagerPrivate *d, const QtToolBarStateRestored &) {
        // Everything needed is taken from the manager before the first look is set: the slots
        // on the toolbars' signals are the application's code, which may delete toolbars (or
        // the manager), so afterwards only the guarded pointers below are used.
        const QList<QToolBar *> keys = d->toolBarContents.keys();
        struct Target
        {
            QPointer<QToolBar> toolBar;
            std::optional<ToolBarLook> first;
            bool named = false;
        };
        QList<Target> targets;
        targets.reserve(keys.size());
        // The first managed toolbar of each name, as toolBarByName() finds it, for every record.
        QHash<QString, int> byName;
        for (QToolBar *toolBar : keys) {
            Target target;
            target.toolBar = toolBar;
            const auto first = d->firstLooks.constFind(toolBar);
            if (first != d->firstLooks.cend())
                target.first = first.value();
            if (!byName.contains(toolBar->objectName()))
                byName.insert(toolBar->objectName(), int(targets.size()));
            targets.append(target);
        }

        for (const AppearanceRecord &record : records) {
            const auto found
                = record.name.isEmpty() ? byName.cend() : byName.constFind(record.name);
            if (found == byName.cend())
                continue;
            Target &target = targets[found.value()];
            target.named = true;
            ToolBarLooks::applyLook(target.toolBar.data(), record.look);
        }
        for (const Target &target : std::as_const(targets)) {
            if (!target.named && target.first)
                ToolBarLooks::applyLook(target.toolBar.data(), *target.first);
        }
        QList<QToolBar *> toolBars;
        for (const Target &target : std::as_const(targets)) {
            if (target.toolBar)
                toolBars.append(target.toolBar.data());
        }
        if (ToolBarLooks::isLocked(toolBars) != (locked == 1))
            ToolBarLooks::setLocked(toolBars, locked == 1);
    };
}
