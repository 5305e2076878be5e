// The dialog's first size: at its first show it grows until every text of its widgets, and of
// the items its views hold, has the room it asks for, as far as the screen allows.

#include "outfitter_p.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace {

// The widest row of the view, with its indentation in a tree.
int widestRow(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    const auto *tree = qobject_cast<const QTreeView *>(view);
    const auto *list = qobject_cast<const QListView *>(view);
    if (!model || (!tree && !list))
        return 0;
    int widest = 0;
    const std::function<void(const QModelIndex &, int)> walk
        = [&](const QModelIndex &parent, int depth) {
              const int rows = model->rowCount(parent);
              for (int row = 0; row < rows; ++row) {
                  if (tree ? tree->isRowHidden(row, parent) : list->isRowHidden(row))
                      continue;
                  const QModelIndex index = model->index(row, 0, parent);
                  int width = view->sizeHintForIndex(index).width();
                  if (tree) {
                      width += tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
                      // Collapsed rows show when the user opens them.
                      walk(index, depth + 1);
                  }
                  widest = std::max(widest, width);
              }
          };
    walk(QModelIndex(), 0);
    return widest;
}

// The width the widget needs to show its texts whole; 0 for none it knows of.
int neededWidth(QWidget *widget)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        const int widest = widestRow(view);
        if (widest == 0)
            return 0;
        // Room for a vertical scroll bar, which a long list shows.
        const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        return widest + (view->width() - view->viewport()->width())
            + (view->verticalScrollBar()->isVisible() ? 0 : scrollBar);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (edit->placeholderText().isEmpty())
            return 0;
        // The line edit's own text margin, and the clear button's place when it has one.
        const int innerMargin = 2;
        int text = edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 2 * innerMargin
            + edit->textMargins().left() + edit->textMargins().right();
        if (edit->isClearButtonEnabled()) {
            const int icon = edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit);
            text += icon + 6 + icon / 4;
        }
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame()
            ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
            : 0;
        const QRect contents
            = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        return text + (edit->width() - contents.width()) + edit->contentsMargins().left()
            + edit->contentsMargins().right();
    }
    // Combo boxes size their hint by their longest entry; labels and buttons by their text.
    if (qobject_cast<QComboBox *>(widget) || qobject_cast<QLabel *>(widget)
        || qobject_cast<QAbstractButton *>(widget))
        return widget->sizeHint().width();
    return 0;
}

} // namespace

void OutfitterPrivate::fitFirstSize()
{
    Q_Q(Outfitter);
    QLayout *layout = q->layout();
    if (!layout)
        return;
    const QScreen *screen = q->screen();
    const int widest = screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
    // A widget short of room keeps what its texts need as its least width, so that the grid
    // gives it that at this size and at any the user chooses later. A second round covers the
    // widgets whose room a first one changed (a view that lost its scroll bar).
    for (int round = 0; round < 3; ++round) {
        layout->activate();
        bool anyShort = false;
        const QList<QWidget *> widgets = q->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisibleTo(q) || widget->isWindow())
                continue;
            const int needed = neededWidth(widget);
            if (needed > widget->width() && needed > widget->minimumWidth()) {
                widget->setMinimumWidth(needed);
                anyShort = true;
            }
        }
        if (!anyShort)
            return;
        layout->activate();
        const int width = std::min(
            std::max(q->width(), layout->minimumSize().width()), std::max(widest, q->width()));
        q->resize(width, q->height());
    }
}
