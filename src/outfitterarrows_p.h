// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERARROWS_P_H
#define OUTFITTERARROWS_P_H

#include <QObject>

#include <optional>

class QEvent;
class OutfitterPrivate;

// Keeps the arrows of Left and Right pointing at the view that each moves an action to: mirrored
// while the dialog lays out from right to left, which puts the tree on the right and the toolbar's
// list on the left. It watches the dialog for changes of its direction. Not an option: every
// dialog has one.
class OutfitterArrows : public QObject
{
    Q_OBJECT

public:
    // Gives the buttons the arrows of the dialog's direction now and at each change of it; the
    // dialog must outlive this object.
    explicit OutfitterArrows(OutfitterPrivate *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(OutfitterArrows)

    void update();

    OutfitterPrivate *d;
    // The direction the buttons show arrows for; none before the first update.
    std::optional<Qt::LayoutDirection> shown;
};

#endif // OUTFITTERARROWS_P_H
