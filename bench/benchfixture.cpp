// The benchmark's fixture and its tools: what every measurement builds on.

#include "benchfixture.h"
#include "statebytes.h"

// White-box: the floor's dialog and the lookup of tree items show an action's text as the dialog
// does.
#include "outfitter_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDataStream>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIODevice>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Builds a shown main window with actions, toolbars and a manager, and holds the timing and
// reporting tools that the measurements share. The constructor makes two sets of toolbar lists, A
// and B, turns each into state bytes and restores A, which creates the custom toolbars. From then
// on a toolbar's index in managedBars is also the index of its list in listsA and listsB, and
// listOf() depends on that. The dialog helpers open either the real dialog or a plain Qt one with
// the same content, as the floor to compare with. A broken expectation ends the process through
// fail().
constexpr int IconCount = 64;
constexpr int DialogWidth = 487;
constexpr int DialogHeight = 464;

} // namespace

// The stream is made on the first call and shared by every caller, so buffered rows keep their
// order.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Flushes the report first, so that the rows finished so far are out before the message.
// std::exit() does not unwind the stack: local fixtures and dialogs are not destroyed. Because the
// function never returns, callers such as toolBarRow() need no return value after it.
[[noreturn]] void fail(const QString &message)
{
    out().flush();
    std::fprintf(stderr, "outfitter-bench: %s\n", qPrintable(message));
    std::exit(1);
}

void note(const QString &message)
{
    std::fprintf(stderr, "outfitter-bench: %s\n", qPrintable(message));
}

// Runs until nothing is left to do: posted events, deferred deletes, layout and paint.
void settle()
{
    QEventLoop loop;
    // The loop normally ends when processEvents() finds nothing to do. The cap of 100 rounds keeps
    // a widget that posts a new event in every round from hanging the run.
    for (int i = 0; i < 100; ++i) {
        // Deferred deletes have to be asked for by type: at the same loop level as the
        // deleteLater() call, a plain sendPostedEvents() leaves them in the queue.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        if (!loop.processEvents(QEventLoop::AllEvents))
            break;
    }
}

// Milliseconds taken by the step and the work it leaves in the event queue.
double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    // The settling belongs to the measured time, since Qt puts off layout and paint until events
    // are processed. 2,500,000 ns come out as 2.5 ms.
    step();
    settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Cheap steps are repeated so that one sample is well above the timer's and the loop's noise.
int batchFor(int actionCount)
{
    // 500 actions give batches of 40; above 20000 the division gives 0 and the maximum makes it 1,
    // so timedBatch() can divide by the result. The action count itself must not be 0.
    return std::max(1, 20000 / actionCount);
}

// Returns the mean time of one step. The queue is settled once, after the last step, so that cost
// is spread over the batch: 40 steps taking 8 ms together give 0.2 ms.
double timedBatch(int count, const std::function<void()> &step)
{
    return timed([&] {
        for (int i = 0; i < count; ++i)
            step();
    }) / count;
}

// Counts from 1: index 0 gives "_Custom_Toolbar_1". The constructor sorts the restored toolbars by
// this name to match them with their lists, which works as text only while the numbers have
// equally many digits.
QString customObjectName(int index)
{
    return QStringLiteral("_Custom_Toolbar_%1").arg(index + 1);
}

QString customTitle(int index)
{
    return QStringLiteral("Custom Toolbar %1").arg(index + 1);
}

// Takes an action's index as well as a category's: action 23 and category 3 both give "Category
// 3".
QString categoryName(int index)
{
    return QStringLiteral("Category %1").arg(index % CategoryCount);
}

// Needs a running QApplication, as every QPixmap does. The hues are spread over the circle by
// integer division, from 0 for the first icon to 354 for the last, and stay below the 360 that
// QColor allows.
QList<QIcon> makeIcons()
{
    QList<QIcon> icons;
    for (int i = 0; i < IconCount; ++i) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setBrush(QColor::fromHsv(i * 360 / IconCount, 200, 220));
        painter.drawEllipse(1, 1, 13, 13);
        // Painting ends before the pixmap goes into the icon, while nothing else shares its data.
        painter.end();
        icons.append(QIcon(pixmap));
    }
    return icons;
}

// The order of the steps matters: lists before states, names before makeState(), the manager's
// registrations before restore(). At least 10 actions are needed, so that no default list is empty
// when it is rotated, and at least one icon.
Fixture::Fixture(int count, const QList<QIcon> &icons, bool withFloorBars)
    : actionCount(count)
{
    window.resize(1280, 800);
    window.setWindowTitle(QStringLiteral("Outfitter benchmark"));
    for (int i = 0; i < count; ++i) {
        // The window is the parent and deletes the actions with itself.
        auto *action = new QAction(&window);
        action->setObjectName(QStringLiteral("action%1").arg(i));
        // The number makes each text unique, which DialogView::actionItem() relies on; the
        // ampersand marks the mnemonic and is stripped before texts are compared.
        action->setText(QStringLiteral("&Action %1").arg(i));
        // The icons repeat once used up: with 64 icons, action 192 asks for number 64 and gets
        // icon 0 again.
        if (i % 3 == 0)
            action->setIcon(icons.at((i / 3) % icons.size()));
        actions.append(action);
    }

    // Rounds down, so with 505 actions each default toolbar takes 50 and the last five stand on
    // none. A list of 50 actions has 55 entries, as its separators come on top.
    const int perToolBar = count / ToolBarCount;
    for (int t = 0; t < ToolBarCount; ++t) {
        QList<QAction *> list;
        for (int k = 0; k < perToolBar; ++k) {
            list.append(actions.at(t * perToolBar + k));
            if ((k + 1) % SeparatorEvery == 0)
                list.append(nullptr);
        }
        listsA.append(list);
    }
    // Spreads a custom toolbar's actions over the whole range. With 500 actions the step is 10:
    // the first custom list takes 0, 10, 20 and so on, the second 1, 11, 21. Here a separator
    // replaces every tenth action, so the 50 entries hold 45 actions.
    const int step = std::max(1, count / CustomEntries);
    for (int c = 0; c < CustomCount; ++c) {
        QList<QAction *> list;
        for (int j = 0; j < CustomEntries; ++j) {
            if ((j + 1) % SeparatorEvery == 0)
                list.append(nullptr);
            else
                list.append(actions.at((j * step + c) % count));
        }
        listsA.append(list);
    }
    for (const QList<QAction *> &list : std::as_const(listsA)) {
        // Rotated by one: every list changes, and both directions cost Qt the same.
        QList<QAction *> rotated = list;
        std::rotate(rotated.begin(), rotated.begin() + 1, rotated.end());
        listsB.append(rotated);
    }

    for (int t = 0; t < ToolBarCount; ++t) {
        auto *toolBar = new QToolBar(&window);
        toolBar->setObjectName(QStringLiteral("toolBar%1").arg(t));
        toolBar->setWindowTitle(QStringLiteral("Toolbar %1").arg(t));
        for (QAction *action : std::as_const(listsA.at(t))) {
            if (action)
                toolBar->addAction(action);
            else
                toolBar->addSeparator();
        }
        window.addToolBar(toolBar);
        defaultBars.append(toolBar);
    }

    // Actions and default toolbars are registered before any state is restored, because the states
    // refer to them.
    manager = std::make_unique<QtToolBarManager>();
    manager->setMainWindow(&window);
    for (int i = 0; i < count; ++i)
        manager->addAction(actions.at(i), categoryName(i));
    for (int t = 0; t < ToolBarCount; ++t)
        manager->addToolBar(defaultBars.at(t), categoryName(t));

    for (int c = 0; c < CustomCount; ++c) {
        customNames.append(customObjectName(c));
        customTitles.append(customTitle(c));
    }
    managedBars = defaultBars;
    stateA = makeState(listsA);
    stateB = makeState(listsB);

    // Showing and settling here keeps the window's first layout and paint out of the later
    // measurements.
    window.show();
    settle();

    // Creates the custom toolbars. They are then told apart as the managed ones that were not
    // registered by hand.
    restore(true);
    QList<QToolBar *> customs;
    const auto toolBars = manager->toolBars();
    for (QToolBar *toolBar : toolBars) {
        if (!defaultBars.contains(toolBar))
            customs.append(toolBar);
    }
    // The order in which the manager lists them is not relied on; sorting puts them in the order
    // of customNames, and so of their lists.
    std::sort(customs.begin(), customs.end(),
        [](QToolBar *a, QToolBar *b) { return a->objectName() < b->objectName(); });
    if (customs.size() != CustomCount)
        fail(QStringLiteral("restoring the fixture made %1 custom toolbars, not %2")
                 .arg(customs.size())
                 .arg(CustomCount));
    managedBars += customs;

    if (withFloorBars) {
        for (int k = 0; k < listsA.size(); ++k) {
            auto *toolBar = new QToolBar(&window);
            toolBar->setObjectName(QStringLiteral("floorBar%1").arg(k));
            window.addToolBar(Qt::BottomToolBarArea, toolBar);
            floorBars.append(toolBar);
            // The empty entry has to exist before fillFloorBar() is called, which indexes
            // floorSeparators right away.
            floorSeparators.append(QList<QAction *>());
            fillFloorBar(k, listsA.at(k));
        }
    }
    settle();
}

Fixture::~Fixture()
{
    // The manager goes first: it points into the window.
    manager.reset();
}

// The state bytes for the given lists, written by hand: the same names the library writes.
QByteArray Fixture::makeState(const QList<QList<QAction *>> &lists, int repeats) const
{
    // `lists` needs an entry for each default toolbar and then for each custom one. The fields
    // must come in just this order, as the reader has only their sequence to go by.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0xff) << qint32(0) << quint8(0xfe);
    writeDefaultRecords(stream, *this, lists, repeats);
    stream << quint8(0xfd) << qint32(CustomCount);
    for (int c = 0; c < CustomCount; ++c) {
        stream << customNames.at(c) << customTitles.at(c);
        writeEntries(stream, lists.at(ToolBarCount + c));
    }
    return bytes;
}

// Sets inStateA only after the manager has accepted the bytes, so that listOf() answers for the
// lists now on the toolbars.
void Fixture::restore(bool toStateA)
{
    if (!manager->restoreState(toStateA ? stateA : stateB))
        fail(QStringLiteral("restoreState() refused a state of the fixture"));
    inStateA = toStateA;
}

// The floor's way of replacing a toolbar's content, keeping no stale separators behind.
void Fixture::fillFloorBar(int index, const QList<QAction *> &list)
{
    QToolBar *toolBar = floorBars.at(index);
    toolBar->clear();
    // clear() only takes the actions off the toolbar. The separators belong to it and would pile
    // up with every refill; the fixture's own actions belong to the window and must survive.
    qDeleteAll(floorSeparators.at(index));
    floorSeparators[index].clear();
    for (QAction *action : list) {
        if (action)
            toolBar->addAction(action);
        else
            floorSeparators[index].append(toolBar->addSeparator());
    }
}

QList<QAction *> Fixture::listOf(QToolBar *toolBar) const
{
    // A toolbar that the manager does not hold, such as a floor bar, gives an empty list. The
    // answer follows the last restore(), not edits made through the dialog since.
    const auto index = managedBars.indexOf(toolBar);
    if (index < 0)
        return QList<QAction *>();
    return inStateA ? listsA.at(index) : listsB.at(index);
}

DialogView::DialogView(Outfitter *shown)
    : dialog(shown)
{
    // A missing widget ends the run in widget(), so no pointer is null afterwards. All of them are
    // valid only as long as the dialog lives.
    actionTree = widget<QTreeWidget>("actionTree");
    toolBarList = widget<QListWidget>("toolBarList");
    currentToolBarList = widget<QListWidget>("currentToolBarList");
    newButton = widget<QAbstractButton>("newButton");
    removeButton = widget<QAbstractButton>("removeButton");
    upButton = widget<QAbstractButton>("upButton");
    downButton = widget<QAbstractButton>("downButton");
    leftButton = widget<QAbstractButton>("leftButton");
    rightButton = widget<QAbstractButton>("rightButton");
    applyButton = widget<QAbstractButton>("applyButton");
}

// Rows shift when toolbars are created or removed, so callers look them up again afterwards.
int DialogView::toolBarRow(const QString &title) const
{
    for (int row = 0; row < toolBarList->count(); ++row) {
        if (toolBarList->item(row)->text() == title)
            return row;
    }
    fail(QStringLiteral("the dialog does not list the toolbar %1").arg(title));
}

QTreeWidgetItem *DialogView::actionItem(const QAction *action) const
{
    // Searches only the children of top-level items and takes the first exact match.
    const QString text = OutfitterPrivate::withoutAmpersands(action->text());
    for (int top = 0; top < actionTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *category = actionTree->topLevelItem(top);
        for (int child = 0; child < category->childCount(); ++child) {
            if (category->child(child)->text(0) == text)
                return category->child(child);
        }
    }
    fail(QStringLiteral("the dialog's tree does not show %1").arg(text));
}

// Returns before the dialog's events are processed: a caller settles before it uses the widgets,
// or inside the step when opening is what it times.
Outfitter *openDialog(Fixture &fixture)
{
    auto *dialog = new Outfitter(&fixture.window);
    dialog->setToolBarManager(fixture.manager.get());
    dialog->show();
    return dialog;
}

// What the dialog shows when it opens, built with plain Qt item views in the cheapest way.
QDialog *openFloorDialog(Fixture &fixture)
{
    auto *dialog = new QDialog(&fixture.window);
    dialog->resize(DialogWidth, DialogHeight);
    // The dialog's arrangement: the tree on the left, the two lists above each other.
    auto *layout = new QHBoxLayout(dialog);
    auto *lists = new QVBoxLayout;
    auto *tree = new QTreeWidget(dialog);
    auto *toolBars = new QListWidget(dialog);
    auto *current = new QListWidget(dialog);
    tree->header()->hide();
    layout->addWidget(tree);
    layout->addLayout(lists);
    lists->addWidget(toolBars);
    lists->addWidget(current);

    const QString separatorText = QStringLiteral("< S E P A R A T O R >");
    QList<QTreeWidgetItem *> topLevel;
    // The separator comes first and has no children; FloorFilter counts on it and starts with the
    // item after it.
    topLevel.append(new QTreeWidgetItem(QStringList(separatorText)));
    std::vector<QList<QTreeWidgetItem *>> children(CategoryCount);
    for (int i = 0; i < fixture.actionCount; ++i) {
        QAction *action = fixture.actions.at(i);
        auto *item
            = new QTreeWidgetItem(QStringList(OutfitterPrivate::withoutAmpersands(action->text())));
        item->setIcon(0, action->icon());
        // The same remainder as in categoryName(), so each action lands in the category it was
        // registered under.
        children[i % CategoryCount].append(item);
    }
    for (int c = 0; c < CategoryCount; ++c) {
        auto *category = new QTreeWidgetItem(QStringList(categoryName(c)));
        // Items are collected first and added in bulk, so that the tree is not told about each of
        // them separately.
        category->addChildren(children[c]);
        topLevel.append(category);
    }
    tree->addTopLevelItems(topLevel);
    // Expansion is a property of the view and takes effect only once the items are in the tree.
    for (QTreeWidgetItem *item : std::as_const(topLevel))
        item->setExpanded(true);
    tree->setCurrentItem(topLevel.first());

    const auto managed = fixture.manager->toolBars();
    for (QToolBar *toolBar : managed)
        toolBars->addItem(toolBar->windowTitle());
    toolBars->sortItems();
    if (!managed.isEmpty()) {
        const auto list = fixture.listOf(managed.first());
        for (QAction *action : list) {
            if (action)
                current->addItem(new QListWidgetItem(
                    action->icon(), OutfitterPrivate::withoutAmpersands(action->text())));
            else
                current->addItem(separatorText);
        }
        current->setCurrentRow(0);
    }
    dialog->show();
    return dialog;
}
