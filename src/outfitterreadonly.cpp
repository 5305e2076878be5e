// The dialog shown for a manager whose customization is locked: the working copy can be looked
// at, and only Cancel (or Escape) is left to close it.

#include "outfitter_p.h"

#include <QWidget>

#include <utility>

void OutfitterPrivate::holdReadOnly()
{
    Q_Q(Outfitter);
    if (!readOnly)
        return;
    // The components' widgets too, made now or later: each is a child of the dialog.
    const QList<QWidget *> widgets
        = q->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *widget : widgets) {
        if (widget == ui.cancelButton || widget->isWindow() || !widget->isEnabledTo(q))
            continue;
        widget->setEnabled(false);
        // re-enabled by a refresh of the buttons since: held once
        if (!disabledForReadOnly.contains(widget))
            disabledForReadOnly.append(widget);
    }
}

void OutfitterPrivate::releaseReadOnly()
{
    readOnly = false;
    const QList<QPointer<QWidget>> widgets = std::exchange(disabledForReadOnly, {});
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget)
            widget->setEnabled(true);
    }
}
