// Named layouts: layout documents (toolbarlayout_p.h) kept beside the auto-save settings, in the
// subgroup "Layouts" of its group, one value per layout under the hexadecimal UTF-8 bytes of its
// name, so that any name comes back exactly whatever the settings format does with keys.

#include "toolbarlayout_p.h"
#include "toolbarmanager_p.h"
#include "toolbarsettings_p.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <QSettings>

#include <memory>

#include <algorithm>

namespace {

const char *const LayoutsGroup = "Layouts";
constexpr int MaxNameLength = 200;

// The name a layout is kept under, or null for a name that is not one.
QString layoutName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.toUcs4().size() > MaxNameLength)
        return QString();
    return trimmed;
}

QString keyOf(const QString &name)
{
    return QString::fromLatin1(name.toUtf8().toHex());
}

// The name of a key, or null for a key that no layout was kept under.
QString nameOf(const QString &key)
{
    const QByteArray hex = key.toLatin1();
    for (const char c : hex) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return QString();
    }
    if (hex.isEmpty() || hex.size() % 2 != 0)
        return QString();
    const QByteArray utf8 = QByteArray::fromHex(hex);
    const QString name = QString::fromUtf8(utf8);
    return name.toUtf8() == utf8 ? layoutName(name) : QString();
}

// The settings of the auto-save, opened at the layouts' group; null while the auto-save is off,
// with a warning the first time each operation of the manager meets that.
std::unique_ptr<QSettings> layoutSettings(const QtToolBarManagerPrivate *d, const char *operation)
{
    if (!d->settings || !d->settings->window()) {
        const QByteArray key(operation);
        if (!d->layoutWarnings.contains(key)) {
            d->layoutWarnings.insert(key);
            qWarning("QtToolBarManager::%s(): call setAutoSaveSettings() first", operation);
        }
        return nullptr;
    }
    auto settings = std::make_unique<QSettings>();
    settings->beginGroup(d->settings->group());
    settings->beginGroup(QLatin1String(LayoutsGroup));
    return settings;
}

} // namespace

bool ToolBarLayout::store(
    QtToolBarManager *manager, const QString &name, const QByteArray &document)
{
    const QtToolBarManagerPrivate *d = QtToolBarManagerPrivate::get(manager);
    const QString kept = layoutName(name);
    if (!d || !d->settings || !d->settings->window() || kept.isNull())
        return false;
    QSettings settings;
    settings.beginGroup(d->settings->group());
    settings.beginGroup(QLatin1String(LayoutsGroup));
    settings.setValue(keyOf(kept), QString::fromUtf8(document));
    settings.sync();
    return true;
}

QByteArray ToolBarLayout::stored(QtToolBarManager *manager, const QString &name)
{
    const QtToolBarManagerPrivate *d = QtToolBarManagerPrivate::get(manager);
    const QString kept = layoutName(name);
    if (!d || !d->settings || !d->settings->window() || kept.isNull())
        return QByteArray();
    QSettings settings;
    settings.beginGroup(d->settings->group());
    settings.beginGroup(QLatin1String(LayoutsGroup));
    return settings.value(keyOf(kept)).toString().toUtf8();
}

QString ToolBarLayout::keptName(const QString &name)
{
    return layoutName(name);
}

bool QtToolBarManager::saveLayout(const QString &name)
{
    Q_D(QtToolBarManager);
    if (!layoutSettings(d, "saveLayout"))
        return false;
    return ToolBarLayout::store(this, name, exportLayout());
}

bool QtToolBarManager::loadLayout(const QString &name)
{
    Q_D(QtToolBarManager);
    if (!layoutSettings(d, "loadLayout"))
        return false;
    if (isCustomizationLocked())
        return false; // a layout is the user's
    const QByteArray document = ToolBarLayout::stored(this, name);
    if (document.isEmpty() || !importLayout(document))
        return false;
    // The import runs the application's slots, which may have turned the auto-save off.
    if (d->settings)
        d->settings->saveAfterApply();
    return true;
}

bool QtToolBarManager::removeLayout(const QString &name)
{
    Q_D(QtToolBarManager);
    const std::unique_ptr<QSettings> settings = layoutSettings(d, "removeLayout");
    const QString kept = layoutName(name);
    if (!settings || kept.isNull() || !settings->contains(keyOf(kept)))
        return false;
    settings->remove(keyOf(kept));
    settings->sync();
    return true;
}

QStringList QtToolBarManager::layoutNames() const
{
    Q_D(const QtToolBarManager);
    const std::unique_ptr<QSettings> settings = layoutSettings(d, "layoutNames");
    if (!settings)
        return QStringList();
    QStringList names;
    const QStringList keys = settings->childKeys();
    for (const QString &key : keys) {
        const QString name = nameOf(key);
        if (!name.isNull())
            names.append(name);
    }
    const QCollator collator { QLocale() };
    // Names the collator holds equal keep an order all the same.
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
