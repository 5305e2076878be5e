// Measurements of the dialog: opening it, its commands, Apply, and the action filter.

#include "measurements.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QSet>
#include <QStringList>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

// Commands work on this row of a 50-entry toolbar, away from both ends.
constexpr int CommandRow = 25;

// The filter's texts, typed and taken back one keystroke at a time: the first keystrokes keep
// everything, the later ones hide most of the tree and show it again.
QStringList filterKeystrokes()
{
    // Neighbouring texts differ, also from the last back to the first, so each one is a real
    // change for the line edit. The empty text at the end leaves the whole tree shown for the next
    // pass.
    return { QStringLiteral("i"), QStringLiteral("io"), QStringLiteral("ion"),
        QStringLiteral("ion "), QStringLiteral("ion 1"), QStringLiteral("ion 12"),
        QStringLiteral("ion 1"), QStringLiteral("ion "), QStringLiteral("ion"),
        QStringLiteral("io"), QStringLiteral("i"), QString() };
}

// The floor knows the answer of every keystroke beforehand and hides and shows exactly the items
// whose state changes, as the plain tree of the floor dialog: the least widget work for the same
// view, the first shown action made current as the filter does.
class FloorFilter
{
public:
    // All matching is done here, outside the timed part. The tree must be as openFloorDialog()
    // leaves it, with nothing hidden, and must keep its items as long as the filter is used.
    FloorFilter(QTreeWidget *plainTree, const QStringList &texts)
        : tree(plainTree)
    {
        // Item 0 is the separator, which is no category and is never hidden.
        for (int top = 1; top < tree->topLevelItemCount(); ++top) {
            QTreeWidgetItem *category = tree->topLevelItem(top);
            categories.append(category);
            for (int child = 0; child < category->childCount(); ++child)
                items.append(category->child(child));
        }
        hidden = std::vector<bool>(items.size(), false);
        categoryHidden = std::vector<bool>(categories.size(), false);
        for (const QString &text : texts) {
            // A trailing space adds no word, so "ion " gives the same answer as "ion". The empty
            // text gives no words at all, and every item matches.
            const QStringList words
                = text.toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            std::vector<bool> shows;
            for (QTreeWidgetItem *item : std::as_const(items)) {
                // The category's name counts too, and the line break keeps a word from matching
                // across the end of the action's text. For "ion 12", Action 112 matches both words
                // while Action 21 fails on "12".
                const QString haystack
                    = (item->text(0) + QLatin1Char('\n') + item->parent()->text(0)).toCaseFolded();
                bool match = true;
                for (const QString &word : words)
                    match = match && haystack.contains(word);
                shows.push_back(match);
            }
            answers.append(shows);
        }
    }

    // Shows the answer of the keystroke; returns how many actions it shows.
    int show(int keystroke, bool empty)
    {
        // `keystroke` is the position in the texts given to the constructor. Calls may come in any
        // order, since changes are worked out against what is hidden now.
        const std::vector<bool> &shows = answers.at(keystroke);
        QTreeWidgetItem *first = nullptr;
        int shown = 0;
        int index = 0;
        for (int c = 0; c < categories.size(); ++c) {
            QTreeWidgetItem *category = categories.at(c);
            bool any = false;
            // `index` runs through all categories without a reset, in the order in which the
            // constructor collected the items.
            for (int child = 0; child < category->childCount(); ++child, ++index) {
                const bool hide = !shows[index];
                if (hidden[index] != hide) {
                    hidden[index] = hide;
                    items.at(index)->setHidden(hide);
                }
                if (!hide) {
                    any = true;
                    ++shown;
                    if (!first)
                        first = items.at(index);
                }
            }
            // A category goes when none of its actions is shown, except under the empty text,
            // which keeps every category.
            if (categoryHidden[c] != (!any && !empty)) {
                categoryHidden[c] = !any && !empty;
                category->setHidden(!any && !empty);
            }
        }
        // If no action matches, the separator becomes current. The empty text leaves the current
        // item alone.
        if (!empty)
            tree->setCurrentItem(first ? first : tree->topLevelItem(0));
        return shown;
    }

private:
    QTreeWidget *tree;
    QList<QTreeWidgetItem *> categories;
    QList<QTreeWidgetItem *> items;
    QList<std::vector<bool>> answers;
    std::vector<bool> hidden;
    std::vector<bool> categoryHidden;
};

// Counts from the items' real flags, so it checks the dialog's tree and the floor's in the same
// way. The separator has no children and adds nothing.
int shownActions(QTreeWidget *tree)
{
    int shown = 0;
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *category = tree->topLevelItem(top);
        // An item's own flag does not tell whether its parent is hidden, so a hidden category is
        // skipped as a whole.
        if (category->isHidden())
            continue;
        for (int child = 0; child < category->childCount(); ++child)
            shown += category->child(child)->isHidden() ? 0 : 1;
    }
    return shown;
}

} // namespace

// Opens and deletes the real dialog and the floor's in turn, so that the two never stand open
// together. Round 0 is a warm-up without samples.
void benchDialogOpen(Fixture &fixture, int repetitions, Results &results)
{
    for (int r = 0; r <= repetitions; ++r) {
        Outfitter *dialog = nullptr;
        // Settling inside the step charges the paint to it in a profile as well.
        const double operation = timed([&] {
            dialog = openDialog(fixture);
            settle();
        });
        // Deleting and settling stay outside the timer: only the opening is measured.
        delete dialog;
        settle();
        QDialog *floorDialog = nullptr;
        const double floor = timed([&] {
            floorDialog = openFloorDialog(fixture);
            settle();
        });
        delete floorDialog;
        settle();
        if (r > 0) {
            results[QStringLiteral("dialog.open")].values.append(operation);
            results[QStringLiteral("floor.dialog")].values.append(floor);
        }
    }
}

// Times the buttons on the first custom toolbar. Each pass undoes its own steps, Left after Right,
// Down after Up and Remove after New, so that every pass starts from the same 50 entries.
void benchCommands(Fixture &fixture, int repetitions, Results &results)
{
    std::unique_ptr<Outfitter> dialog(openDialog(fixture));
    settle();
    DialogView view(dialog.get());

    // An action that no custom toolbar holds, so that Right adds it rather than moving it.
    QSet<QAction *> onCustoms;
    for (int c = 0; c < CustomCount; ++c) {
        for (QAction *action : std::as_const(fixture.listsA.at(ToolBarCount + c)))
            onCustoms.insert(action);
    }
    QAction *spare = nullptr;
    // With 500 actions the customs hold those ending in 0, 1 or 2, so the search starts at 250 and
    // stops at 253. With 50 actions the three lists cover the whole upper half and the run ends
    // below.
    for (int i = fixture.actionCount / 2; i < fixture.actionCount && !spare; ++i) {
        if (!onCustoms.contains(fixture.actions.at(i)))
            spare = fixture.actions.at(i);
    }
    if (!spare)
        fail(QStringLiteral("every action stands on a custom toolbar"));
    // Looked up once and used in every pass, so the tree has to keep this item while the commands
    // run.
    QTreeWidgetItem *spareItem = view.actionItem(spare);

    const QString first = customTitle(0);
    const QString second = customTitle(1);
    view.toolBarList->setCurrentRow(view.toolBarRow(first));
    settle();
    // Separators count as entries, so the full 50 are expected.
    if (view.currentToolBarList->count() != CustomEntries)
        fail(QStringLiteral("the dialog lists %1 entries for %2, not %3")
                 .arg(view.currentToolBarList->count())
                 .arg(first)
                 .arg(CustomEntries));

    // Each step settles inside its own lambda too, so that a profile charges the paint it causes
    // to it.
    for (int r = 0; r <= repetitions; ++r) {
        double right = 0;
        double left = 0;
        double up = 0;
        double down = 0;
        double created = 0;
        double removed = 0;
        double chosen = 0;
        for (int b = 0; b < CommandBatch; ++b) {
            // Both selections are made and settled before the timer starts, so that Right is
            // charged for nothing but its own work.
            view.actionTree->setCurrentItem(spareItem);
            view.currentToolBarList->setCurrentRow(CommandRow);
            settle();
            right += timed([&] {
                view.rightButton->click();
                settle();
            });
            // Left takes the element that Right put in and made current.
            left += timed([&] {
                view.leftButton->click();
                settle();
            });

            // Sets the row again, as Left may leave another one current. Up moves the entry from
            // row 25 to 24 and Down brings it back.
            view.currentToolBarList->setCurrentRow(CommandRow);
            settle();
            up += timed([&] {
                view.upButton->click();
                settle();
            });
            down += timed([&] {
                view.downButton->click();
                settle();
            });

            // New sorts in right before "Custom Toolbar 1"; removing it makes that one current.
            created += timed([&] {
                view.newButton->click();
                settle();
            });
            removed += timed([&] {
                view.removeButton->click();
                settle();
            });

            // Looked up after Remove, since New and Remove shift the rows.
            const int firstRow = view.toolBarRow(first);
            const int secondRow = view.toolBarRow(second);
            // Another selection is no reason to stop, but it has to be put right: the next steps
            // count on the first toolbar being current.
            if (view.toolBarList->currentRow() != firstRow) {
                note(QStringLiteral("Remove left another toolbar than %1 current").arg(first));
                view.toolBarList->setCurrentRow(firstRow);
                settle();
            }
            chosen += timed([&] {
                view.toolBarList->setCurrentRow(secondRow);
                settle();
            });
            // Going back is timed as well and leaves the first toolbar current for the next pass.
            chosen += timed([&] {
                view.toolBarList->setCurrentRow(firstRow);
                settle();
            });
        }
        // A net gain or loss of entries would show that the pairs no longer cancel out, and the
        // samples would then come from lists of different lengths.
        if (view.currentToolBarList->count() != CustomEntries)
            fail(QStringLiteral("the commands changed the length of %1").arg(first));
        if (r == 0)
            continue;
        // The sums cover a batch of 10: 12 ms in total are recorded as 1.2 ms for one click.
        results[QStringLiteral("cmd.right")].values.append(right / CommandBatch);
        results[QStringLiteral("cmd.left")].values.append(left / CommandBatch);
        results[QStringLiteral("cmd.up")].values.append(up / CommandBatch);
        results[QStringLiteral("cmd.down")].values.append(down / CommandBatch);
        results[QStringLiteral("cmd.new")].values.append(created / CommandBatch);
        results[QStringLiteral("cmd.remove")].values.append(removed / CommandBatch);
        // Each pass chooses a toolbar twice, so this sum is divided by 20.
        results[QStringLiteral("cmd.choose")].values.append(chosen / (2 * CommandBatch));
    }
    dialog.reset();
    settle();
}

// Measures Apply after a change to one toolbar and after a change to all of them. The floor
// refills plain toolbars with the other set of lists, so the fixture must have its floor bars,
// filled with listsA.
void benchApply(Fixture &fixture, int repetitions, Results &results)
{
    // The floors run with the dialog shown too: an inactive main window costs Qt less.
    {
        // One action taken off one default toolbar, then Apply.
        std::unique_ptr<Outfitter> dialog(openDialog(fixture));
        settle();
        DialogView view(dialog.get());
        QToolBar *changed = fixture.defaultBars.first();
        view.toolBarList->setCurrentRow(view.toolBarRow(changed->windowTitle()));
        settle();
        bool floorInA = true;
        // Each round shortens the toolbar by one entry for good. As row 1 has to exist every time,
        // 5 repetitions need at least 7 entries.
        for (int r = 0; r <= repetitions; ++r) {
            view.currentToolBarList->setCurrentRow(1);
            view.leftButton->click();
            settle();
            // Read after Left and before Apply: the check below thus also shows that the toolbar
            // itself changes at Apply and not at the click on Left.
            const auto before = changed->actions().size();
            const double operation = timed([&] { view.applyButton->click(); });
            if (changed->actions().size() != before - 1)
                fail(QStringLiteral("Apply did not take the action off the toolbar"));
            // The lists alternate between B and A, so each refill really changes the content.
            const auto &list = floorInA ? fixture.listsB.first() : fixture.listsA.first();
            const double floor = timed([&] { fixture.fillFloorBar(0, list); });
            floorInA = !floorInA;
            if (r > 0) {
                results[QStringLiteral("apply.one")].values.append(operation);
                results[QStringLiteral("floor.replaceOne")].values.append(floor);
            }
        }
        // The floor bar gets its first list back, because the next block starts with floorInA true
        // again.
        fixture.fillFloorBar(0, fixture.listsA.first());
    }
    settle();
    // Puts back the entries that the rounds took off, once the dialog is gone, so that the next
    // block starts from full toolbars.
    fixture.restore(true);
    settle();

    {
        // The first element taken off every toolbar, then Apply.
        std::unique_ptr<Outfitter> dialog(openDialog(fixture));
        settle();
        DialogView view(dialog.get());
        bool floorInA = true;
        for (int r = 0; r <= repetitions; ++r) {
            // Every toolbar loses one entry per round, so each needs at least as many entries as
            // there are rounds, one more than `repetitions`.
            for (int row = 0; row < view.toolBarList->count(); ++row) {
                view.toolBarList->setCurrentRow(row);
                view.currentToolBarList->setCurrentRow(0);
                view.leftButton->click();
            }
            settle();
            const double operation = timed([&] { view.applyButton->click(); });
            // One list per managed toolbar, and as many floor bars: the floor refills all 13 for
            // one Apply.
            const auto &lists = floorInA ? fixture.listsB : fixture.listsA;
            const double floor = timed([&] {
                for (int k = 0; k < lists.size(); ++k)
                    fixture.fillFloorBar(k, lists.at(k));
            });
            floorInA = !floorInA;
            if (r > 0) {
                results[QStringLiteral("apply.all")].values.append(operation);
                results[QStringLiteral("floor.replaceAllShown")].values.append(floor);
            }
        }
        // Floor bars and managed toolbars both go back to the lists of state A, which later
        // measurements expect.
        for (int k = 0; k < fixture.listsA.size(); ++k)
            fixture.fillFloorBar(k, fixture.listsA.at(k));
    }
    settle();
    fixture.restore(true);
    settle();
}

void benchFilter(Fixture &fixture, int repetitions, Results &results)
{
    // Built here and not with openDialog(), so that the filter option is set before the dialog is
    // shown.
    std::unique_ptr<Outfitter> dialog(new Outfitter(&fixture.window));
    dialog->setToolBarManager(fixture.manager.get());
    dialog->setOption(Outfitter::ActionFilter);
    dialog->show();
    settle();
    DialogView view(dialog.get());
    auto *field = view.widget<QLineEdit>("actionFilter");
    std::unique_ptr<QDialog> floorDialog(openFloorDialog(fixture));
    settle();
    // The floor dialog has just one tree widget, so no name is needed.
    auto *plain = floorDialog->findChild<QTreeWidget *>();
    const QStringList texts = filterKeystrokes();
    // Working out the answers happens here, before any timer runs.
    FloorFilter floor(plain, texts);

    // Both show the same actions after every keystroke.
    for (int k = 0; k < texts.size(); ++k) {
        field->setText(texts.at(k));
        const int expected = floor.show(k, texts.at(k).isEmpty());
        settle();
        // Three counts have to agree: the dialog's tree, the plain tree, and the number that the
        // floor worked out. Otherwise the two timings would stand for different work.
        if (shownActions(view.actionTree) != expected || shownActions(plain) != expected)
            fail(QStringLiteral("the filter shows %1 actions for '%2', the floor %3")
                     .arg(shownActions(view.actionTree))
                     .arg(texts.at(k))
                     .arg(expected));
    }

    const auto keystrokes = static_cast<double>(texts.size());
    for (int r = 0; r <= repetitions; ++r) {
        // Settling after each text makes every keystroke pay for its own layout and paint; settled
        // only at the end, Qt could merge them.
        const double operation = timed([&] {
            for (const QString &text : texts) {
                field->setText(text);
                settle();
            }
        });
        // Starts with every item shown, as the last text of the previous pass was empty, just like
        // the dialog's own filter.
        const double plainWork = timed([&] {
            for (int k = 0; k < texts.size(); ++k) {
                floor.show(k, texts.at(k).isEmpty());
                settle();
            }
        });
        if (r > 0) {
            // Recorded per keystroke: a pass of 12 texts that takes 24 ms counts as 2 ms.
            results[QStringLiteral("filter.key")].values.append(operation / keystrokes);
            results[QStringLiteral("floor.filter")].values.append(plainWork / keystrokes);
        }
    }
    // Both dialogs go before the last settling, so that the work left by closing them does not
    // reach the next measurement.
    dialog.reset();
    floorDialog.reset();
    settle();
}
