// The section "action properties" of the extension block of the state bytes: the icon texts,
// icons and priorities the user gave actions. Its payload is described in toolbarstate_p.h.
//
// Records are written, in the key order of the changed actions, for the registered actions the
// user changed that have an objectName; the section is left out while there are none, so that a
// state saved without such changes keeps its bytes. An icon goes in as its theme name, or as its
// image in PNG.
//
// On restore, after the plain records and the sections before it: each record's properties go to
// the registered action of that objectName (the first record of a name counts, names that find
// none are skipped), and every other action the user changed gets its own values back. A payload
// with a count below zero, unknown field bits, both kinds of icon, an empty theme name, an image
// that is not a PNG of 1 to 64 pixels on each side, a priority Qt does not have, a field that
// fails to read or bytes left over does not parse: nothing of it is applied.

#include "actionproperties_p.h"
#include "toolbarmanager_p.h"
#include "toolbarstate_p.h"

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QPointer>

#include <memory>
#include <utility>

namespace {

bool streamOk(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

bool writeActionPropertiesSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload)
{
    QList<std::pair<QString, QtActionProperties>> records;
    for (auto it = d->changedActions.cbegin(); it != d->changedActions.cend(); ++it) {
        const QString name = it.key()->objectName();
        if (!name.isEmpty())
            records.append({ name, it.value() });
    }
    if (records.isEmpty())
        return false;
    payload << qint32(records.size());
    for (const auto &record : std::as_const(records)) {
        const QtActionProperties &properties = record.second;
        quint8 fields = 0;
        if (properties.text)
            fields |= QtActionPropertiesRecord::TextField;
        if (properties.icon && !properties.icon->themeName.isEmpty())
            fields |= QtActionPropertiesRecord::ThemeIconField;
        else if (properties.icon && !properties.icon->image.isNull())
            fields |= QtActionPropertiesRecord::ImageIconField;
        if (properties.priority)
            fields |= QtActionPropertiesRecord::PriorityField;
        payload << record.first << quint8(fields);
        if (fields & QtActionPropertiesRecord::TextField)
            payload << *properties.text;
        if (fields & QtActionPropertiesRecord::ThemeIconField)
            payload << properties.icon->themeName;
        if (fields & QtActionPropertiesRecord::ImageIconField)
            payload << pngOf(properties.icon->image);
        if (fields & QtActionPropertiesRecord::PriorityField)
            payload << qint32(*properties.priority);
    }
    return true;
}

bool readActionPropertiesSection(const QByteArray &bytes, QtToolBarExtension *extension)
{
    QDataStream payload(bytes);
    qint32 count = 0;
    payload >> count;
    if (!streamOk(payload) || count < 0)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QtActionPropertiesRecord record;
        quint8 fields = 0;
        payload >> record.name >> fields;
        if (!streamOk(payload) || (fields & ~QtActionPropertiesRecord::AllFields) != 0)
            return false;
        if ((fields & QtActionPropertiesRecord::ThemeIconField)
            && (fields & QtActionPropertiesRecord::ImageIconField))
            return false;
        if (fields & QtActionPropertiesRecord::TextField) {
            QString text;
            payload >> text;
            if (!streamOk(payload))
                return false;
            record.properties.text = text;
        }
        if (fields & QtActionPropertiesRecord::ThemeIconField) {
            QString themeName;
            payload >> themeName;
            if (!streamOk(payload) || themeName.isEmpty())
                return false;
            record.properties.icon = QtActionIcon::fromThemeName(themeName);
        }
        if (fields & QtActionPropertiesRecord::ImageIconField) {
            QByteArray png;
            payload >> png;
            if (!streamOk(payload))
                return false;
            QImage image;
            if (!image.loadFromData(png, "PNG") || image.width() > QtActionIcon::MaxExtent
                || image.height() > QtActionIcon::MaxExtent)
                return false;
            record.properties.icon = QtActionIcon::fromImage(image);
        }
        if (fields & QtActionPropertiesRecord::PriorityField) {
            qint32 priority = 0;
            payload >> priority;
            if (!streamOk(payload) || !QtActionProperties::isPriority(priority))
                return false;
            record.properties.priority = static_cast<QAction::Priority>(priority);
        }
        extension->actionProperties.append(std::move(record));
    }
    return payload.atEnd();
}

void applyActionPropertiesSection(QtFullToolBarManagerPrivate *d,
    const QtToolBarExtension &extension, const QtToolBarDefaultRecordTargets &)
{
    // Everything is looked up before the first action changes: its changed() runs the
    // application's code, which may unregister or delete actions, so afterwards only the guarded
    // pointers below are used.
    QHash<QAction *, QtActionProperties> found;
    QList<std::pair<QPointer<QAction>, QtActionProperties>> targets;
    {
        const std::shared_ptr<const QtActionNameIndex> byName = d->actionNameIndex();
        for (const QtActionPropertiesRecord &record : extension.actionProperties) {
            QAction *action = record.name.isEmpty() ? nullptr : byName->value(record.name);
            if (!action || found.contains(action))
                continue;
            found.insert(action, record.properties);
            targets.append({ action, record.properties });
        }
    }
    for (auto it = d->changedActions.cbegin(); it != d->changedActions.cend(); ++it) {
        if (!found.contains(it.key()))
            targets.prepend({ it.key(), QtActionProperties() });
    }
    for (const auto &target : std::as_const(targets)) {
        if (target.first)
            d->setActionProperties(target.first.data(), target.second);
    }
}
