// Spacers on the managed toolbars: the markers that stand for them in the lists, and the widgets
// the manager makes for each position, a fixed gap or one that takes the room left.

#include "toolbarmanager_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>
#include <QWidget>
#include <QWidgetAction>

namespace {

// A gap in a toolbar. A fixed one is as large as the toolbar's icons (a new icon size makes the
// toolbar lay its items out again); a flexible one expands along the toolbar and is as small as
// can be otherwise.
class ToolBarSpacer : public QWidget
{
public:
    explicit ToolBarSpacer(bool flexible)
        : expands(flexible)
    {
        setObjectName(flexible ? QStringLiteral("flexibleSpace") : QStringLiteral("space"));
        if (expands)
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        else
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        if (expands)
            return QSize(0, 0);
        const auto *toolBar = qobject_cast<const QToolBar *>(parentWidget());
        return toolBar ? toolBar->iconSize() : QSize(16, 16);
    }
    QSize minimumSizeHint() const override { return expands ? QSize(0, 0) : sizeHint(); }

private:
    const bool expands;
};

} // namespace

QAction *QtFullToolBarManagerPrivate::spacerMarker(SpacerKind kind)
{
    Q_Q(QtFullToolBarManager);
    QAction *&marker = kind == SpacerKind::Fixed ? fixedSpacer : flexibleSpacer;
    if (!marker) {
        // The texts the dialog's items show.
        marker = new QAction(kind == SpacerKind::Fixed
                ? QCoreApplication::translate("Outfitter", "Space")
                : QCoreApplication::translate("Outfitter", "Flexible Space"),
            q);
    }
    return marker;
}

QAction *QtFullToolBarManagerPrivate::makeSpacer(const QAction *marker) const
{
    auto *spacer = new QWidgetAction(nullptr);
    spacer->setDefaultWidget(new ToolBarSpacer(marker == flexibleSpacer));
    return spacer;
}

QList<QAction *> QtFullToolBarManagerPrivate::withoutSpacers(const QList<QAction *> &actions) const
{
    if (!fixedSpacer && !flexibleSpacer)
        return actions;
    QList<QAction *> plain;
    plain.reserve(actions.size());
    for (QAction *action : actions) {
        if (!isSpacerMarker(action))
            plain.append(action);
    }
    return plain;
}
