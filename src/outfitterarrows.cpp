// The arrows of the dialog's Left and Right buttons, mirrored with a right-to-left layout.

#include "outfitterarrows_p.h"

#include "outfitter_p.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QToolButton>

namespace {

// One of the resources' icons, mirrored left to right or not. Both drawings go in, the plain one
// and its "@2x" variant, whatever the pixel ratio at the time, so that an icon and its mirror
// image hold the same pixmaps.
QIcon resourceIcon(const QString &name, bool mirrored)
{
    QIcon icon;
    for (const QString &suffix : { QString(), QStringLiteral("@2x") }) {
        // The "@2x" name gives the image its pixel ratio of 2, which mirroring keeps.
        const QImage image(QStringLiteral(":/outfitter/images/%1%2.png").arg(name, suffix));
        icon.addPixmap(QPixmap::fromImage(mirrored ? image.mirrored(true, false) : image));
    }
    return icon;
}

} // namespace

OutfitterArrows::OutfitterArrows(OutfitterPrivate *dialog)
    : d(dialog)
{
    d->q_ptr->installEventFilter(this);
    update();
}

bool OutfitterArrows::eventFilter(QObject *watched, QEvent *event)
{
    // The application's direction, a parent's or the dialog's own: each reaches the dialog so.
    if (event->type() == QEvent::LayoutDirectionChange && watched == d->q_ptr)
        update();
    return QObject::eventFilter(watched, event);
}

void OutfitterArrows::update()
{
    const Qt::LayoutDirection direction = d->q_ptr->layoutDirection();
    if (shown == direction)
        return;
    shown = direction;
    // Right to left, the form is mirrored: the tree stands on the right, the toolbar's list on
    // the left, and the arrows are mirrored with it.
    const bool mirrored = direction == Qt::RightToLeft;
    d->ui.leftButton->setIcon(resourceIcon(QStringLiteral("back"), mirrored));
    d->ui.rightButton->setIcon(resourceIcon(QStringLiteral("forward"), mirrored));
}
