// The filter field over the tree of actions (the ActionFilter option): matching, keeping the
// tree's current item on a shown action, and the field's keys (Ctrl+F in the dialog reaches it).

#include "outfitterfilter_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// The form in which the field's words and the items' texts are compared: composed (NFC) and case
// folded. Composed before folding, so that a letter typed in either form folds alike; composed
// again after it, since a capital without a composed form ("J" and a caron) may fold to a small
// letter that has one.
QString fold(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

} // namespace

OutfitterActionFilter::OutfitterActionFilter(OutfitterPrivate *dialog)
    : QObject(dialog->q_ptr)
    , OutfitterComponent(dialog)
{
    QTreeWidget *tree = d->ui.actionTree;
    edit = new QLineEdit(d->q_ptr);
    edit->setObjectName(QStringLiteral("actionFilter"));
    edit->setPlaceholderText(QCoreApplication::translate("Outfitter", "Filter actions"));
    edit->setClearButtonEnabled(true);
    edit->installEventFilter(this);
    // The keys a view of the dialog leaves unused reach the dialog.
    d->q_ptr->installEventFilter(this);

    // The field and the tree share the tree's cell, so that the field stays as low as a line.
    d->cellColumn(tree)->insertWidget(0, edit);
    // Right before the tree in the tab chain.
    QWidget::setTabOrder(edit, tree);
    edit->show();

    QAbstractItemModel *model = tree->model();
    const auto forget = [this]() { stale = true; };
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &parent) { removed(parent); });
    connect(model, &QAbstractItemModel::rowsMoved, this, forget);
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
    connect(edit.data(), &QLineEdit::textChanged, this, &OutfitterActionFilter::filter);
}

OutfitterActionFilter::~OutfitterActionFilter()
{
    filter(QString());
    delete edit.data();
    d->leaveCellColumn(d->ui.actionTree);
}

void OutfitterActionFilter::workingCopyDropped()
{
    if (!edit)
        return;
    const QSignalBlocker blocker(edit.data());
    edit->clear();
    entries.clear();
    categories.clear();
    lastWords.clear();
    stale = true;
}

QWidget *OutfitterActionFilter::focusTarget(QWidget *view) const
{
    return view == d->ui.actionTree ? edit.data() : nullptr;
}

QList<OutfitterComponent::NamedWidget> OutfitterActionFilter::namedWidgets() const
{
    if (!edit)
        return QList<NamedWidget>();
    return { NamedWidget {
        edit.data(), QCoreApplication::translate("Outfitter", "Filter actions") } };
}

void OutfitterActionFilter::collect()
{
    entries.clear();
    categories.clear();
    QTreeWidget *tree = d->ui.actionTree;
    const int count = tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *categoryItem = tree->topLevelItem(i);
        if (d->treeItemToAction.contains(categoryItem))
            continue; // the separator item, which always stays
        // A line break neither composes nor folds: the two parts fold apart, the category once.
        const QString category = fold(categoryItem->text(0));
        Category group { categoryItem, static_cast<int>(entries.size()), 0,
            categoryItem->isHidden() };
        const int children = categoryItem->childCount();
        entries.reserve(entries.size() + children);
        for (int j = 0; j < children; ++j) {
            QTreeWidgetItem *item = categoryItem->child(j);
            // Words never hold a line break, so none matches across the two parts.
            const QString haystack = fold(item->text(0)) + QLatin1Char('\n') + category;
            entries.append(Entry { item, haystack, item->isHidden() });
        }
        group.end = static_cast<int>(entries.size());
        categories.append(group);
    }
    stale = false;
}

void OutfitterActionFilter::filter(const QString &text)
{
    QTreeWidget *tree = d->ui.actionTree;
    const bool wasStale = stale;
    if (stale)
        collect();
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList words = fold(text).split(space, Qt::SkipEmptyParts);
    // A word typed on narrows what is shown, a word taken back widens it: either way only the
    // items on one side need a look.
    const auto covers = [](const QStringList &wide, const QStringList &narrow) {
        for (const QString &word : narrow) {
            bool found = false;
            for (const QString &other : wide)
                found = found || other.contains(word);
            if (!found)
                return false;
        }
        return true;
    };
    const bool narrowing = !wasStale && !lastWords.isEmpty() && covers(words, lastWords);
    const bool widening = !wasStale && !narrowing && covers(lastWords, words);

    QTreeWidgetItem *first = nullptr;
    for (Category &group : categories) {
        bool any = false;
        for (int i = group.first; i < group.end; ++i) {
            Entry &entry = entries[i];
            bool match = !entry.hidden;
            if ((narrowing && match) || (widening && !match) || (!narrowing && !widening)) {
                match = true;
                for (const QString &word : words) {
                    if (!entry.haystack.contains(word)) {
                        match = false;
                        break;
                    }
                }
            }
            // Only what changes is touched: most keystrokes narrow a list already narrowed.
            if (entry.hidden == match) {
                entry.hidden = !match;
                entry.item->setHidden(!match);
            }
            if (match) {
                any = true;
                if (!first)
                    first = entry.item;
            }
        }
        const bool hide = !any && !words.isEmpty();
        if (group.hidden != hide) {
            group.hidden = hide;
            group.item->setHidden(hide);
        }
    }

    lastWords = words;
    if (text.isEmpty())
        return;
    // Typing a few letters and Return adds the best match.
    QTreeWidgetItem *current = first ? first : d->actionToTreeItem.value(nullptr, nullptr);
    if (current)
        tree->setCurrentItem(current);
}

void OutfitterActionFilter::moveCurrent(bool down)
{
    QTreeWidget *tree = d->ui.actionTree;
    QTreeWidgetItem *item = tree->currentItem();
    // Category items are passed over: Right does nothing on them.
    do {
        if (item)
            item = down ? tree->itemBelow(item) : tree->itemAbove(item);
        else
            item = tree->topLevelItem(0);
    } while (item && (item->isHidden() || !d->treeItemToAction.contains(item)));
    if (item)
        tree->setCurrentItem(item);
}

void OutfitterActionFilter::removed(const QModelIndex &parent)
{
    if (lastWords.isEmpty())
        return;
    QTreeWidget *tree = d->ui.actionTree;
    // A category whose last shown action went is hidden, as the filter hides it.
    if (parent.isValid() && !parent.parent().isValid()) {
        if (QTreeWidgetItem *category = tree->topLevelItem(parent.row())) {
            bool any = false;
            for (int i = 0; i < category->childCount() && !any; ++i)
                any = !category->child(i)->isHidden();
            if (!any && !d->treeItemToAction.contains(category))
                category->setHidden(true);
        }
    }
    // The view may have made a hidden item current in place of the one that went: the first
    // match again, or the separator, as filtering chooses.
    const auto shownAction = [this](QTreeWidgetItem *item) {
        return item && !item->isHidden() && (!item->parent() || !item->parent()->isHidden())
            && d->treeItemToAction.contains(item);
    };
    if (shownAction(tree->currentItem()))
        return;
    QTreeWidgetItem *separator = d->actionToTreeItem.value(nullptr, nullptr);
    QTreeWidgetItem *item = separator ? tree->itemBelow(separator) : nullptr;
    while (item && !shownAction(item))
        item = tree->itemBelow(item);
    if (QTreeWidgetItem *current = item ? item : separator)
        tree->setCurrentItem(current);
}

bool OutfitterActionFilter::findKey(QEvent *event)
{
    if (!edit || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Find))
        return false;
    // Accepted, the override keeps an application's shortcut on the same keys away.
    if (event->type() == QEvent::KeyPress) {
        edit->setFocus(Qt::ShortcutFocusReason);
        edit->selectAll();
    }
    event->accept();
    return true;
}

bool OutfitterActionFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: a field being destroyed must not be looked at as a line edit.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    if (watched == d->q_ptr)
        return findKey(event) || QObject::eventFilter(watched, event);
    if (watched != edit.data())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (findKey(event))
        return true;
    // Escape takes the words back first; in an empty field it cancels the dialog, as before.
    const bool clears
        = OutfitterPrivate::isPlain(key) && key->key() == Qt::Key_Escape && !edit->text().isEmpty();
    const bool ours = clears
        || (OutfitterPrivate::isPlain(key)
            && (OutfitterPrivate::isEnter(key) || key->key() == Qt::Key_Up
                || key->key() == Qt::Key_Down));
    if (!ours)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (clears)
        edit->clear();
    else if (OutfitterPrivate::isEnter(key))
        d->rightClicked(); // and not the default button
    else
        moveCurrent(key->key() == Qt::Key_Down);
    return true;
}
