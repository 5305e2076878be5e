// The section "appearance" of the extension block of the state bytes: the look of every managed
// toolbar that differs from its first look, and whether the positions are locked. Its payload is
// described in toolbarstate_p.h.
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
#include "toolbarstate_p.h"

#include <QDataStream>
#include <QPointer>
#include <QSet>
#include <QToolBar>

#include <optional>
#include <utility>

namespace {

bool validExtent(qint32 extent)
{
    return extent >= 1 && extent <= ToolBarStyling::MaxExtent;
}

} // namespace

bool writeAppearanceSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload)
{
    const ToolBarLook fresh = ToolBarStyling::mainWindowLook(d->mainWindow);
    QList<std::pair<QString, ToolBarLook>> changed;
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it) {
        QToolBar *toolBar = it.key();
        const QString name = toolBar->objectName();
        if (name.isEmpty())
            continue;
        const ToolBarLook look = ToolBarStyling::lookOf(toolBar);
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
    payload << quint8(ToolBarStyling::isLocked(d->toolBarContents.keys()) ? 1 : 0);
    return true;
}

bool readAppearanceSection(const QByteArray &bytes, QtToolBarExtension *extension)
{
    QDataStream payload(bytes);
    qint32 count = 0;
    payload >> count;
    if (payload.status() != QDataStream::Ok || count < 0)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QtToolBarAppearanceRecord record;
        qint32 style = 0;
        qint32 width = 0;
        qint32 height = 0;
        payload >> record.name >> style >> width >> height;
        if (payload.status() != QDataStream::Ok || !ToolBarStyling::isStyle(style))
            return false;
        if (width != 0 || height != 0) {
            if (!validExtent(width) || !validExtent(height))
                return false;
            record.look.iconSize = QSize(width, height);
        }
        record.look.style = static_cast<Qt::ToolButtonStyle>(style);
        extension->looks.append(std::move(record));
    }
    quint8 locked = 0;
    payload >> locked;
    if (payload.status() != QDataStream::Ok || locked > 1 || !payload.atEnd())
        return false;
    extension->locked = locked == 1;
    return true;
}

void applyAppearanceSection(QtFullToolBarManagerPrivate *d, const QtToolBarExtension &extension,
    const QtToolBarDefaultRecordTargets &)
{
    // Everything needed is taken from the manager before the first look is set: the slots on the
    // toolbars' signals are the application's code, which may delete toolbars (or the manager),
    // so afterwards only the guarded pointers below are used.
    const QList<QToolBar *> keys = d->toolBarContents.keys();
    struct Target
    {
        QPointer<QToolBar> toolBar;
        std::optional<ToolBarLook> first;
    };
    QList<Target> targets;
    targets.reserve(keys.size());
    for (QToolBar *toolBar : keys) {
        Target target;
        target.toolBar = toolBar;
        const auto first = d->firstLooks.constFind(toolBar);
        if (first != d->firstLooks.cend())
            target.first = first.value();
        targets.append(target);
    }
    // Each record's toolbar: the first managed toolbar of its name, as toolBarByName() finds it.
    QList<std::pair<QPointer<QToolBar>, ToolBarLook>> looks;
    QSet<QToolBar *> named;
    {
        QtToolBarNameIndex index(d);
        for (const QtToolBarAppearanceRecord &record : extension.looks) {
            QToolBar *toolBar = record.name.isEmpty() ? nullptr : index.find(record.name);
            if (!toolBar)
                continue;
            named.insert(toolBar);
            looks.append({ toolBar, record.look });
        }
    }

    for (const auto &look : std::as_const(looks))
        ToolBarStyling::applyLook(look.first.data(), look.second);
    for (const Target &target : std::as_const(targets)) {
        if (target.first && !named.contains(target.toolBar.data()))
            ToolBarStyling::applyLook(target.toolBar.data(), *target.first);
    }
    QList<QToolBar *> toolBars;
    for (const Target &target : std::as_const(targets)) {
        if (target.toolBar)
            toolBars.append(target.toolBar.data());
    }
    if (ToolBarStyling::isLocked(toolBars) != extension.locked)
        ToolBarStyling::setLocked(toolBars, extension.locked);
}
