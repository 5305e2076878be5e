// The properties the user gives registered actions (the ActionProperties option of the dialog):
// icon text, icon and priority standing in for the action's own, and its own values kept to give
// them back.

#include "actionproperties_p.h"
#include "toolbarmanager_p.h"

#include <QPixmap>
#include <QPointer>
#include <QSize>

#include <utility>

QtActionIcon QtActionIcon::fromThemeName(const QString &name)
{
    QtActionIcon icon;
    icon.themeName = name;
    return icon;
}

QtActionIcon QtActionIcon::fromImage(const QImage &image)
{
    QtActionIcon icon;
    if (image.isNull())
        return icon;
    if (image.width() > MaxExtent || image.height() > MaxExtent)
        icon.image
            = image.scaled(MaxExtent, MaxExtent, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        icon.image = image;
    // One format, so that the same picture compares equal however it was read.
    icon.image = icon.image.convertToFormat(QImage::Format_ARGB32);
    return icon;
}

QtActionIcon QtActionIcon::fromIcon(const QIcon &icon)
{
    if (icon.isNull())
        return QtActionIcon();
    if (!icon.name().isEmpty())
        return fromThemeName(icon.name());
    const QSize size = icon.actualSize(QSize(MaxExtent, MaxExtent));
    return fromImage(icon.pixmap(size).toImage());
}

QIcon QtActionIcon::icon() const
{
    if (!themeName.isEmpty())
        return QIcon::fromTheme(themeName);
    if (image.isNull())
        return QIcon();
    return QIcon(QPixmap::fromImage(image));
}

QtActionOriginal QtActionOriginal::of(const QAction *action)
{
    QtActionOriginal original;
    // An action without an icon text of its own shows its text, stripped as Qt strips it; one
    // made with the same text tells the two apart, so that the original follows later texts.
    QAction probe;
    probe.setText(action->text());
    if (probe.iconText() != action->iconText())
        original.iconText = action->iconText();
    original.icon = action->icon();
    original.priority = action->priority();
    return original;
}

QtActionProperties QtFullToolBarManagerPrivate::actionProperties(QAction *action) const
{
    return changedActions.value(action);
}

namespace {

// Gives the action each property from the user's, or else its own; each setter emits changed(),
// so each step checks the action is still there.
void showProperties(
    QAction *target, const QtActionOriginal &original, const QtActionProperties &properties)
{
    const QPointer<QAction> action(target);
    const QString text = properties.text ? *properties.text : original.iconText;
    if (action) {
        if (text.isNull()) {
            // Back to showing its text: only an icon text set meanwhile is taken away.
            QAction probe;
            probe.setText(action->text());
            if (action->iconText() != probe.iconText())
                action->setIconText(QString());
        } else if (action->iconText() != text) {
            action->setIconText(text);
        }
    }
    if (action) {
        const QIcon icon = properties.icon ? properties.icon->icon() : original.icon;
        if (action->icon().cacheKey() != icon.cacheKey())
            action->setIcon(icon);
    }
    const QAction::Priority priority
        = properties.priority ? *properties.priority : original.priority;
    if (action && action->priority() != priority)
        action->setPriority(priority);
}

} // namespace

void QtFullToolBarManagerPrivate::setActionProperties(
    QAction *action, const QtActionProperties &properties)
{
    if (!action || !allActions.contains(action))
        return;
    auto original = actionOriginals.constFind(action);
    if (properties.isEmpty()) {
        if (!changedActions.remove(action) || original == actionOriginals.cend())
            return;
        // Its own values are read afresh at the next change: the application may change them.
        const QtActionOriginal own = original.value();
        actionOriginals.erase(original);
        showProperties(action, own, properties);
        return;
    }
    const auto current = changedActions.constFind(action);
    if (current != changedActions.cend() && current.value() == properties)
        return;
    if (original == actionOriginals.cend())
        original = actionOriginals.insert(action, QtActionOriginal::of(action));
    changedActions.insert(action, properties);
    // A copy: the application's code run by changed() may unregister the action.
    const QtActionOriginal own = original.value();
    showProperties(action, own, properties);
}

void QtFullToolBarManagerPrivate::resetActionProperties()
{
    const QList<QAction *> changed = changedActions.keys();
    QList<QPointer<QAction>> guarded(changed.cbegin(), changed.cend());
    for (const QPointer<QAction> &action : std::as_const(guarded)) {
        if (action)
            setActionProperties(action.data(), QtActionProperties());
    }
}

QList<std::pair<QPointer<QAction>, QtActionOriginal>>
QtFullToolBarManagerPrivate::forgetActionProperties(const QSet<QAction *> &gone, ForgetMode mode)
{
    QList<std::pair<QPointer<QAction>, QtActionOriginal>> giveBack;
    if (actionOriginals.isEmpty())
        return giveBack;
    for (QAction *action : gone) {
        const auto original = actionOriginals.constFind(action);
        if (original == actionOriginals.cend())
            continue;
        if (mode == ForgetMode::TakeOffWidgets && changedActions.contains(action))
            giveBack.append({ action, original.value() });
        actionOriginals.erase(original);
        changedActions.remove(action);
    }
    return giveBack;
}

void QtFullToolBarManagerPrivate::giveBackProperties(
    const QList<std::pair<QPointer<QAction>, QtActionOriginal>> &actions)
{
    for (const auto &back : actions) {
        if (back.first)
            showProperties(back.first.data(), back.second, QtActionProperties());
    }
}
