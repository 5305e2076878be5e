// The dialog's opt-in behaviour: the action filter, keyboard use and accessible labels. Each is
// set up and taken down here, called from OutfitterPrivate::applyOptions().

#include "outfitter_p.h"
#include "outfitteroptions_p.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// The lookup happens at each call, in the "Outfitter" context that the QT_TRANSLATE_NOOP marks
// below name too. Those marks only register a string for translation and leave it as it is, so a
// marked text must still pass through here before it is shown.
QString translated(const char *sourceText)
{
    return QCoreApplication::translate("Outfitter", sourceText);
}

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// No modifier but the keypad's, which Enter carries.
bool plain(const QKeyEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Control and nothing else, the keypad flag aside: Ctrl+Up passes, Ctrl+Shift+Up does not.
bool withControl(const QKeyEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ActionFilter

OutfitterActionFilter::OutfitterActionFilter(OutfitterPrivate *dialog)
    : QObject(dialog->q_ptr)
    , d(dialog)
{
    QTreeWidget *tree = d->ui.actionTree;
    edit = new QLineEdit(d->q_ptr);
    edit->setObjectName(QStringLiteral("actionFilter"));
    edit->setPlaceholderText(translated("Filter actions"));
    edit->setClearButtonEnabled(true);
    // eventFilter() takes Return, Up and Down from the field, so that the tree can be used while
    // the focus stays in the field.
    edit->installEventFilter(this);

    // The field and the tree share the tree's cell, so that the field stays as low as a line.
    column = new QVBoxLayout;
    column->setSpacing(d->ui.gridLayout->spacing());
    column->setContentsMargins(0, 0, 0, 0);
    // The tree leaves the grid before it joins the column, since a widget belongs to one layout at
    // a time.
    d->ui.gridLayout->removeWidget(tree);
    column->addWidget(edit);
    column->addWidget(tree);
    // Row 1, column 0, three rows high: the cell the destructor gives back to the tree.
    d->ui.gridLayout->addLayout(column, 1, 0, 3, 1);
    // Right before the tree in the tab chain.
    QWidget::setTabOrder(edit, tree);
    // A child made after its parent was shown stays hidden until it is shown itself.
    edit->show();

    // The entries hold plain pointers to tree items, so each change of the tree's structure marks
    // them stale and the next filter() gathers them anew before using one. A removal marks them
    // before the items go; once they are gone, removed() only tidies what the view shows.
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

// Filtering by an empty text comes first, as it shows each hidden item and category again without
// moving the current item. This works after a change of the tree too, since collect() reads the
// hidden state from the items themselves.
OutfitterActionFilter::~OutfitterActionFilter()
{
    filter(QString());
    QTreeWidget *tree = d->ui.actionTree;
    if (column) {
        // The tree is taken out of the column before the column is deleted. removeItem() only
        // detaches the column from the grid and does not free it, hence the delete.
        column->removeWidget(tree);
        d->ui.gridLayout->removeItem(column);
        delete column.data();
    }
    d->ui.gridLayout->addWidget(tree, 1, 0, 3, 1);
    delete edit.data();
}

// Forgets the text and the gathered items without touching the tree: items keep the hidden state
// they have. The stale mark makes the next filter() start from the tree as it is then.
void OutfitterActionFilter::clear()
{
    if (!edit)
        return;
    // Without the blocker, emptying the field would send textChanged and run filter() over the
    // tree.
    const QSignalBlocker blocker(edit.data());
    edit->clear();
    entries.clear();
    categories.clear();
    lastWords.clear();
    stale = true;
}

QString OutfitterActionFilter::folded(const QString &text)
{
    // Composed before folding, so that a letter typed in either form folds alike; composed again
    // after it, since a capital without a composed form ("J" and a caron) may fold to a small
    // letter that has one.
    return text.normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

// Flattens the tree into one list of entries, with each category holding the range of its own, the
// end excluded. Two categories with 3 and 2 actions get 0 to 3 and 3 to 5; one without actions
// gets an empty range.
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
        const QString category = folded(categoryItem->text(0));
        Category group { categoryItem, static_cast<int>(entries.size()), 0,
            categoryItem->isHidden() };
        const int children = categoryItem->childCount();
        entries.reserve(entries.size() + children);
        for (int j = 0; j < children; ++j) {
            QTreeWidgetItem *item = categoryItem->child(j);
            // Words never hold a line break, so none matches across the two parts.
            const QString haystack = folded(item->text(0)) + QLatin1Char('\n') + category;
            // The hidden state is copied from the item, so that filter() can compare with the copy
            // and leave unchanged items alone.
            entries.append(Entry { item, haystack, item->isHidden() });
        }
        group.end = static_cast<int>(entries.size());
        categories.append(group);
    }
    stale = false;
}

// Shows the actions whose text or category contains each word, in whatever order the words come.
// For "Open" in the category "File" the haystack is "open", a line break and "file", so "fi op"
// finds it and "fi cl" does not.
void OutfitterActionFilter::filter(const QString &text)
{
    QTreeWidget *tree = d->ui.actionTree;
    // Read before collect() resets it: freshly gathered entries need not agree with lastWords, so
    // neither shortcut below may be used for them.
    const bool wasStale = stale;
    if (stale)
        collect();
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Spaces at either end give no empty words, and a text of spaces alone gives no words at all,
    // which matches each action.
    const QStringList words = folded(text).split(space, Qt::SkipEmptyParts);
    // A word typed on narrows what is shown, a word taken back widens it: either way only the
    // items on one side need a look.
    const auto covers = [](const QStringList &wide, const QStringList &narrow) {
        // True if each narrow word is part of some wide word, so that whatever contains the wide
        // words contains the narrow ones as well. {"ope"} covers {"op"}, but not the other way
        // round.
        for (const QString &word : narrow) {
            bool found = false;
            for (const QString &other : wide)
                found = found || other.contains(word);
            if (!found)
                return false;
        }
        return true;
    };
    // From "op" to "ope" narrows, from "ope" to "op" widens, and from "op" to "cl" does neither,
    // so each entry is checked. The first word after an empty field is checked against each entry
    // too, while emptying the field counts as widening, as no words are covered by whatever came
    // before.
    const bool narrowing = !wasStale && !lastWords.isEmpty() && covers(words, lastWords);
    const bool widening = !wasStale && !narrowing && covers(lastWords, words);

    QTreeWidgetItem *first = nullptr;
    for (Category &group : categories) {
        bool any = false;
        for (int i = group.first; i < group.end; ++i) {
            Entry &entry = entries[i];
            // Starts from what is shown now, and that stands as the answer where no check is
            // needed: a hidden entry stays out while narrowing, a shown one stays in while
            // widening.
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
                // The first match is the topmost one in the tree; matches are not ranked.
                if (!first)
                    first = entry.item;
            }
        }
        // A category without a match goes along with its actions. Without words each category is
        // shown, even one that has no actions.
        const bool hide = !any && !words.isEmpty();
        if (group.hidden != hide) {
            group.hidden = hide;
            group.item->setHidden(hide);
        }
    }

    lastWords = words;
    // Emptying the field leaves the current item where it is. A text of spaces is not empty and
    // goes on to choose one.
    if (text.isEmpty())
        return;
    // Typing a few letters and Return adds the best match.
    QTreeWidgetItem *current = first ? first : d->actionToTreeItem.value(nullptr, nullptr);
    // The separator item, kept under the null action, steps in when nothing matches, so that a
    // hidden action does not stay current.
    if (current)
        tree->setCurrentItem(current);
}

// Moves to the next shown action in the given direction, or stays put if there is none: the walk
// then ends on null and the current item is kept. It follows the rows as displayed, so actions in
// a collapsed category are skipped. Without a current item the search begins at the top of the
// tree.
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

// Runs after rows have gone and has work only while words are filtering. It reads the tree
// directly, because the gathered entries may point to items that no longer exist.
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
            // Only the item is hidden, not its copy in categories: that list is already marked
            // stale and will be gathered again.
            if (!any && !d->treeItemToAction.contains(category))
                category->setHidden(true);
        }
    }
    // The view may have made a hidden item current in place of the one that went: the first
    // match again, or the separator, as filtering chooses.
    const auto shownAction = [this](QTreeWidgetItem *item) {
        // isHidden() tells an item's own state only, so the category has to be asked as well.
        return item && !item->isHidden() && (!item->parent() || !item->parent()->isHidden())
            && d->treeItemToAction.contains(item);
    };
    if (shownAction(tree->currentItem()))
        return;
    // The search starts below the separator, because the separator would itself pass as a shown
    // action and end it at once. If no action is left, the separator is the fallback; if it is
    // missing too, the current item is left alone.
    QTreeWidgetItem *separator = d->actionToTreeItem.value(nullptr, nullptr);
    QTreeWidgetItem *item = separator ? tree->itemBelow(separator) : nullptr;
    while (item && !shownAction(item))
        item = tree->itemBelow(item);
    if (QTreeWidgetItem *current = item ? item : separator)
        tree->setCurrentItem(current);
}

bool OutfitterActionFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: a field being destroyed must not be looked at as a line edit.
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        || watched != edit.data())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool ours
        = plain(key) && (isEnter(key) || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
    if (!ours)
        return QObject::eventFilter(watched, event);
    // Qt first offers a key as ShortcutOverride. Accepting that makes it arrive as an ordinary
    // KeyPress instead of setting off a shortcut, and the work is done only then.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (isEnter(key))
        d->rightClicked(); // and not the default button
    else
        moveCurrent(key->key() == Qt::Key_Down);
    return true;
}

// ---------------------------------------------------------------------------------------------
// KeyboardNavigation

OutfitterKeys::OutfitterKeys(OutfitterPrivate *dialog)
    : QObject(dialog->q_ptr)
    , d(dialog)
{
    OutfitterForm &ui = d->ui;
    // Tab leaves a view; the arrows move inside it.
    for (QAbstractItemView *view : { static_cast<QAbstractItemView *>(ui.actionTree),
             static_cast<QAbstractItemView *>(ui.toolBarList),
             static_cast<QAbstractItemView *>(ui.currentToolBarList) }) {
        view->setTabKeyNavigation(false);
        view->installEventFilter(this);
    }

    // The seven mnemonic letters A, T, U, R, O, P and C differ; a letter used twice would only
    // move the focus between its owners instead of acting directly.
    const struct
    {
        QWidget *widget;
        const char *text;
    } mnemonics[] = {
        { ui.label, QT_TRANSLATE_NOOP("Outfitter", "&Actions") },
        { ui.label_2, QT_TRANSLATE_NOOP("Outfitter", "&Toolbars") },
        { ui.label_3, QT_TRANSLATE_NOOP("Outfitter", "C&urrent Toolbar Actions") },
        { ui.defaultButton, QT_TRANSLATE_NOOP("Outfitter", "&Restore All") },
        { ui.okButton, QT_TRANSLATE_NOOP("Outfitter", "&OK") },
        { ui.applyButton, QT_TRANSLATE_NOOP("Outfitter", "A&pply") },
        { ui.cancelButton, QT_TRANSLATE_NOOP("Outfitter", "&Cancel") },
    };
    for (const auto &mnemonic : mnemonics) {
        if (auto *label = qobject_cast<QLabel *>(mnemonic.widget)) {
            // The text is saved before it is replaced: the destructor puts it back, and the
            // accessible names are taken from it.
            plainTexts.insert(label, label->text());
            label->setText(translated(mnemonic.text));
        } else if (auto *button = qobject_cast<QAbstractButton *>(mnemonic.widget)) {
            plainTexts.insert(button, button->text());
            button->setText(translated(mnemonic.text));
        }
    }
    // A label's mnemonic needs a buddy, the widget that gets the focus.
    ui.label->setBuddy(ui.actionTree);
    ui.label_2->setBuddy(ui.toolBarList);
    ui.label_3->setBuddy(ui.currentToolBarList);
}

OutfitterKeys::~OutfitterKeys()
{
    OutfitterForm &ui = d->ui;
    for (QAbstractItemView *view : { static_cast<QAbstractItemView *>(ui.actionTree),
             static_cast<QAbstractItemView *>(ui.toolBarList),
             static_cast<QAbstractItemView *>(ui.currentToolBarList) }) {
        view->setTabKeyNavigation(true);
        view->removeEventFilter(this);
    }
    for (auto it = plainTexts.cbegin(); it != plainTexts.cend(); ++it) {
        if (auto *label = qobject_cast<QLabel *>(it.key()))
            label->setText(it.value());
        else if (auto *button = qobject_cast<QAbstractButton *>(it.key()))
            button->setText(it.value());
    }
    ui.label->setBuddy(nullptr);
    ui.label_2->setBuddy(nullptr);
    ui.label_3->setBuddy(nullptr);
}

// Only decides and changes nothing, since eventFilter() asks once for the ShortcutOverride and
// again for the KeyPress. None lets the key go its usual way, Swallow uses it up without effect.
// With the right button disabled, Return in the action tree is swallowed, while Insert gives None.
OutfitterKeys::Command OutfitterKeys::commandFor(QObject *view, const QKeyEvent *event) const
{
    const OutfitterForm &ui = d->ui;
    const int key = event->key();
    // Whatever else it does, Return in a view never reaches the default button.
    const Command enter = isEnter(event) && plain(event) ? Command::Swallow : Command::None;
    if (view == ui.actionTree) {
        if (plain(event) && (isEnter(event) || key == Qt::Key_Insert) && ui.rightButton->isEnabled()
            && d->currentActionItem)
            return Command::Right;
        return enter;
    }
    if (view == ui.currentToolBarList) {
        // Delete depends on the view: here it takes an action off the toolbar, in the toolbar list
        // it removes the toolbar.
        if (plain(event) && (key == Qt::Key_Delete || key == Qt::Key_Backspace)
            && ui.leftButton->isEnabled())
            return Command::Left;
        if (withControl(event) && key == Qt::Key_Up && ui.upButton->isEnabled())
            return Command::Up;
        if (withControl(event) && key == Qt::Key_Down && ui.downButton->isEnabled())
            return Command::Down;
        return enter;
    }
    if (view == ui.toolBarList) {
        if (((plain(event) && key == Qt::Key_Insert) || (withControl(event) && key == Qt::Key_N))
            && ui.newButton->isEnabled())
            return Command::New;
        if (plain(event) && key == Qt::Key_F2 && ui.renameButton->isEnabled())
            return Command::Rename;
        if (plain(event) && key == Qt::Key_Delete && ui.removeButton->isEnabled())
            return Command::Remove;
        return enter;
    }
    return Command::None;
}

// Does not ask whether a button is enabled; commandFor() has done so before it names a command.
void OutfitterKeys::run(Command command)
{
    switch (command) {
    case Command::None:
    case Command::Swallow:
        break;
    case Command::Left:
        d->leftClicked();
        break;
    case Command::Right:
        d->rightClicked();
        break;
    case Command::Up:
        d->upClicked();
        break;
    case Command::Down:
        d->downClicked();
        break;
    case Command::New:
        d->newClicked();
        break;
    case Command::Rename:
        d->renameClicked();
        break;
    case Command::Remove:
        d->removeClicked();
        break;
    }
}

bool OutfitterKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const Command command = commandFor(watched, static_cast<QKeyEvent *>(event));
    if (command == Command::None)
        return QObject::eventFilter(watched, event);
    // The command must not run here: the KeyPress that follows runs it, and one press would act
    // twice.
    if (event->type() == QEvent::ShortcutOverride) {
        // The view, not an application shortcut, gets this key.
        event->accept();
        return true;
    }
    run(command);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The options' hooks in the dialog

void OutfitterPrivate::applyActionFilter()
{
    // Nothing happens if the filter already exists or is already gone as the option asks, so
    // repeated calls do not lose the typed text.
    const bool on = options.testFlag(::Outfitter::ActionFilter);
    if (on == !actionFilter.isNull())
        return;
    if (on) {
        actionFilter = new OutfitterActionFilter(this);
    } else {
        delete actionFilter.data();
        actionFilter = nullptr;
    }
    updateAccessibleLabels();
}

void OutfitterPrivate::applyKeyboardNavigation()
{
    const bool on = options.testFlag(::Outfitter::KeyboardNavigation);
    if (on == !keys.isNull())
        return;
    if (on) {
        keys = new OutfitterKeys(this);
    } else {
        delete keys.data();
        keys = nullptr;
    }
    // Comes after the keys object is made or deleted, because the views' names are read through it
    // while it exists and from the labels otherwise.
    updateAccessibleLabels();
}

// The status tip wins over the tool tip. QAction derives a tool tip from its text when none was
// set, so an action with a text still gets one.
QString OutfitterPrivate::actionToolTip(const QAction *action)
{
    const QString status = action->statusTip();
    return status.isEmpty() ? action->toolTip() : status;
}

void OutfitterPrivate::applyAccessibleLabels()
{
    const bool on = options.testFlag(::Outfitter::AccessibleLabels);
    updateAccessibleLabels();
    // The action items loaded already; new ones get their tips as they are made.
    for (auto it = actionToTreeItem.cbegin(); it != actionToTreeItem.cend(); ++it) {
        // The separator item has a null key and so no action to take a tip from.
        if (it.key())
            it.value()->setToolTip(0, on ? actionToolTip(it.key()) : QString());
    }
    for (auto it = actionToCurrentListItem.cbegin(); it != actionToCurrentListItem.cend(); ++it)
        it.value()->setToolTip(on ? actionToolTip(it.key()) : QString());
}

// Sets each name and tip afresh from the current options, so it can be called after a change of
// any of them; an option that is off leaves empty strings.
void OutfitterPrivate::updateAccessibleLabels()
{
    const bool on = options.testFlag(::Outfitter::AccessibleLabels);
    const bool withKeys = options.testFlag(::Outfitter::KeyboardNavigation);
    const auto keyList = [](std::initializer_list<QKeySequence> sequences) {
        return QKeySequence::listToString(QList<QKeySequence>(sequences), QKeySequence::NativeText);
    };
    // The keys are written out by hand and have to agree with OutfitterKeys::commandFor(): a key
    // changed there must be changed here, or the tip names the wrong one.
    const struct
    {
        QAbstractButton *button;
        const char *name;
        QString keys;
    } buttons[] = {
        { ui.newButton, QT_TRANSLATE_NOOP("Outfitter", "New Toolbar"),
            keyList({ QKeySequence(Qt::Key_Insert),
                QKeySequence(static_cast<int>(Qt::CTRL) | static_cast<int>(Qt::Key_N)) }) },
        { ui.removeButton, QT_TRANSLATE_NOOP("Outfitter", "Remove Toolbar"),
            keyList({ QKeySequence(Qt::Key_Delete) }) },
        { ui.upButton, QT_TRANSLATE_NOOP("Outfitter", "Move Up"),
            keyList({ QKeySequence(static_cast<int>(Qt::CTRL) | static_cast<int>(Qt::Key_Up)) }) },
        { ui.downButton, QT_TRANSLATE_NOOP("Outfitter", "Move Down"),
            keyList(
                { QKeySequence(static_cast<int>(Qt::CTRL) | static_cast<int>(Qt::Key_Down)) }) },
        { ui.leftButton, QT_TRANSLATE_NOOP("Outfitter", "Remove from Toolbar"),
            keyList({ QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace) }) },
        { ui.rightButton, QT_TRANSLATE_NOOP("Outfitter", "Add to Toolbar"),
            keyList({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Insert) }) },
    };
    for (const auto &entry : buttons) {
        const QString name = on ? translated(entry.name) : QString();
        entry.button->setAccessibleName(name);
        // With both options on, the tip is the name with its keys, as in "Remove Toolbar (Del)";
        // without keyboard navigation it is the name alone. Both values go into one arg() call, so
        // a percent sign in a translated name is not taken for a place marker.
        entry.button->setToolTip(on && withKeys
                ? QCoreApplication::translate("Outfitter", "%1 (%2)").arg(name, entry.keys)
                : name);
    }

    const struct
    {
        QWidget *view;
        QLabel *label;
    } views[] = {
        { ui.actionTree, ui.label },
        { ui.toolBarList, ui.label_2 },
        { ui.currentToolBarList, ui.label_3 },
    };
    for (const auto &entry : views) {
        // While keyboard navigation is on, the label's own text has the mnemonic's ampersand in
        // it, which does not belong in a spoken name.
        const QString label = keys ? keys->plainText(entry.label) : entry.label->text();
        entry.view->setAccessibleName(on ? label : QString());
    }
    if (actionFilter && actionFilter->field())
        actionFilter->field()->setAccessibleName(on ? translated("Filter actions") : QString());
}

// Empties the filter but leaves it in place: the option stays on and the field can be used again
// at once.
void OutfitterPrivate::dropOptionState()
{
    if (actionFilter)
        actionFilter->clear();
}
