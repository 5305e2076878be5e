// Benchmarks of the toolbar manager and the Customize Toolbars dialog. Each operation is timed
// next to a floor: the plain Qt work that gives the same visible result. Absolute times depend on
// the machine; read the ratios, and how they grow with the number of actions.

#include <outfitter.h>
// White-box: drops are timed through the dialog's drop code, since no platform without a display
// runs a drag.
#include "outfitter_p.h"
#include "outfitterdrag_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QComboBox>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDataStream>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QPainter>
#include <QPair>
#include <QPixmap>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int ToolBarCount = 10;
constexpr int CustomCount = 3;
constexpr int CategoryCount = 10;
constexpr int CustomEntries = 50;
constexpr int SeparatorEvery = 10;
constexpr int CommandBatch = 10;
constexpr int IconCount = 64;
constexpr int DialogWidth = 487;
constexpr int DialogHeight = 464;
// Steps without widget work take milliseconds at most: more samples keep their medians steady on
// a busy machine.
constexpr int DataRepetitionFactor = 3;
// The icon size the appearance steps give every toolbar.
constexpr int LookExtent = 32;
// Commands work on this row of a 50-entry toolbar, away from both ends.
constexpr int CommandRow = 25;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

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
    for (int i = 0; i < 100; ++i) {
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
    step();
    settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Cheap steps are repeated so that one sample is well above the timer's and the loop's noise.
int batchFor(int actionCount)
{
    return std::max(1, 20000 / actionCount);
}

double timedBatch(int count, const std::function<void()> &step)
{
    return timed([&] {
        for (int i = 0; i < count; ++i)
            step();
    }) / count;
}

struct Samples
{
    QList<double> values;

    bool isEmpty() const { return values.isEmpty(); }
    double median() const
    {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const auto count = sorted.size();
        if (count == 0)
            return 0;
        return count % 2 ? sorted.at(count / 2)
                         : (sorted.at(count / 2 - 1) + sorted.at(count / 2)) / 2;
    }
    double min() const
    {
        return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end());
    }
    double max() const
    {
        return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
    }
};

using Results = QMap<QString, Samples>;

QString customObjectName(int index)
{
    return QStringLiteral("_Custom_Toolbar_%1").arg(index + 1);
}

QString customTitle(int index)
{
    return QStringLiteral("Custom Toolbar %1").arg(index + 1);
}

QString categoryName(int index)
{
    return QStringLiteral("Category %1").arg(index % CategoryCount);
}

QList<QIcon> makeIcons()
{
    QList<QIcon> icons;
    for (int i = 0; i < IconCount; ++i) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setBrush(QColor::fromHsv(i * 360 / IconCount, 200, 220));
        painter.drawEllipse(1, 1, 13, 13);
        painter.end();
        icons.append(QIcon(pixmap));
    }
    return icons;
}

// The application side: a shown main window with N actions in 10 categories, 10 default
// toolbars of N/10 actions (a separator after every tenth), and 3 custom toolbars of 50 entries
// made by restoring a state. Optionally 13 plain toolbars in the same window for the floors.
class Fixture
{
public:
    Fixture(int actionCount, const QList<QIcon> &icons, bool withFloorBars);
    ~Fixture();

    QByteArray makeState(const QList<QList<QAction *>> &lists) const;
    // Restores state A or B; the manager must accept it.
    void restore(bool toStateA);
    void fillFloorBar(int index, const QList<QAction *> &list);
    QList<QAction *> listOf(QToolBar *toolBar) const;

    int actionCount;
    QMainWindow window;
    QList<QAction *> actions;
    QList<QToolBar *> defaultBars;
    // The default toolbars, then the custom ones by object name.
    QList<QToolBar *> managedBars;
    QList<QToolBar *> floorBars;
    QList<QList<QAction *>> floorSeparators;
    // Per managed toolbar: its lists in state A (as registered) and B (every list rotated).
    QList<QList<QAction *>> listsA;
    QList<QList<QAction *>> listsB;
    QByteArray stateA;
    QByteArray stateB;
    bool inStateA = true;
    std::unique_ptr<QtToolBarManager> manager;
};

Fixture::Fixture(int count, const QList<QIcon> &icons, bool withFloorBars)
    : actionCount(count)
{
    window.resize(1280, 800);
    window.setWindowTitle(QStringLiteral("Outfitter benchmark"));
    for (int i = 0; i < count; ++i) {
        auto *action = new QAction(&window);
        action->setObjectName(QStringLiteral("action%1").arg(i));
        action->setText(QStringLiteral("&Action %1").arg(i));
        if (i % 3 == 0)
            action->setIcon(icons.at((i / 3) % icons.size()));
        actions.append(action);
    }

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

    manager = std::make_unique<QtToolBarManager>();
    manager->setMainWindow(&window);
    for (int i = 0; i < count; ++i)
        manager->addAction(actions.at(i), categoryName(i));
    for (int t = 0; t < ToolBarCount; ++t)
        manager->addToolBar(defaultBars.at(t), categoryName(t));

    managedBars = defaultBars;
    stateA = makeState(listsA);
    stateB = makeState(listsB);

    window.show();
    settle();

    restore(true);
    QList<QToolBar *> customs;
    const auto toolBars = manager->toolBars();
    for (QToolBar *toolBar : toolBars) {
        if (!defaultBars.contains(toolBar))
            customs.append(toolBar);
    }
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

void writeEntries(QDataStream &stream, const QList<QAction *> &list)
{
    stream << qint32(list.size());
    for (QAction *action : list)
        stream << (action ? action->objectName() : QString());
}

// The state bytes for the given lists, written by hand: the same names the library writes.
QByteArray Fixture::makeState(const QList<QList<QAction *>> &lists) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0xff) << qint32(0) << quint8(0xfe) << qint32(ToolBarCount);
    for (int t = 0; t < ToolBarCount; ++t) {
        stream << defaultBars.at(t)->objectName();
        writeEntries(stream, lists.at(t));
    }
    stream << quint8(0xfd) << qint32(CustomCount);
    for (int c = 0; c < CustomCount; ++c) {
        stream << customObjectName(c) << customTitle(c);
        writeEntries(stream, lists.at(ToolBarCount + c));
    }
    return bytes;
}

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
    const auto index = managedBars.indexOf(toolBar);
    if (index < 0)
        return QList<QAction *>();
    return inStateA ? listsA.at(index) : listsB.at(index);
}

QString withoutAmpersands(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The dialog's widgets, found by their object names.
class DialogView
{
public:
    explicit DialogView(Outfitter *dialog);

    template<typename T> T *widget(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            fail(QStringLiteral("the dialog has no widget named %1").arg(QLatin1String(name)));
        return found;
    }
    int toolBarRow(const QString &title) const;
    QTreeWidgetItem *actionItem(const QString &text) const;

    Outfitter *dialog;
    QTreeWidget *actionTree;
    QListWidget *toolBarList;
    QListWidget *currentToolBarList;
    QAbstractButton *newButton;
    QAbstractButton *removeButton;
    QAbstractButton *upButton;
    QAbstractButton *downButton;
    QAbstractButton *leftButton;
    QAbstractButton *rightButton;
    QAbstractButton *applyButton;
};

DialogView::DialogView(Outfitter *shown)
    : dialog(shown)
{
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

int DialogView::toolBarRow(const QString &title) const
{
    for (int row = 0; row < toolBarList->count(); ++row) {
        if (toolBarList->item(row)->text() == title)
            return row;
    }
    fail(QStringLiteral("the dialog does not list the toolbar %1").arg(title));
}

QTreeWidgetItem *DialogView::actionItem(const QString &text) const
{
    for (int top = 0; top < actionTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *category = actionTree->topLevelItem(top);
        for (int child = 0; child < category->childCount(); ++child) {
            if (category->child(child)->text(0) == text)
                return category->child(child);
        }
    }
    fail(QStringLiteral("the dialog's tree does not show %1").arg(text));
}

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
    topLevel.append(new QTreeWidgetItem(QStringList(separatorText)));
    std::vector<QList<QTreeWidgetItem *>> children(CategoryCount);
    for (int i = 0; i < fixture.actionCount; ++i) {
        QAction *action = fixture.actions.at(i);
        auto *item = new QTreeWidgetItem(QStringList(withoutAmpersands(action->text())));
        item->setIcon(0, action->icon());
        children[i % CategoryCount].append(item);
    }
    for (int c = 0; c < CategoryCount; ++c) {
        auto *category = new QTreeWidgetItem(QStringList(categoryName(c)));
        category->addChildren(children[c]);
        topLevel.append(category);
    }
    tree->addTopLevelItems(topLevel);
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
                current->addItem(
                    new QListWidgetItem(action->icon(), withoutAmpersands(action->text())));
            else
                current->addItem(separatorText);
        }
        current->setCurrentRow(0);
    }
    dialog->show();
    return dialog;
}

// --- the measurements -------------------------------------------------------------------------

// Operation and floor samples alternate, so that a burst of load elsewhere on the machine hits
// both alike.
void benchRestoreChanged(Fixture &fixture, int repetitions, Results &results)
{
    const int count = fixture.listsA.size();
    bool floorInA = true;
    for (int r = 0; r <= repetitions; ++r) {
        const bool toStateA = !fixture.inStateA;
        const double operation = timed([&] { fixture.restore(toStateA); });
        const auto &lists = floorInA ? fixture.listsB : fixture.listsA;
        const double floor = timed([&] {
            for (int k = 0; k < count; ++k)
                fixture.fillFloorBar(k, lists.at(k));
        });
        floorInA = !floorInA;
        if (r > 0) {
            results[QStringLiteral("restore.changed")].values.append(operation);
            results[QStringLiteral("floor.replaceAll")].values.append(floor);
        }
    }
    if (!fixture.inStateA)
        fixture.restore(true);
    if (!floorInA) {
        for (int k = 0; k < count; ++k)
            fixture.fillFloorBar(k, fixture.listsA.at(k));
    }
    settle();
}

qint64 parseState(const QByteArray &state)
{
    QDataStream stream(state);
    qint64 checksum = 0;
    qint32 marker = 0;
    qint32 version = 0;
    quint8 section = 0;
    qint32 records = 0;
    qint32 entries = 0;
    QString name;
    QString title;
    stream >> marker >> version >> section >> records;
    for (qint32 t = 0; t < records; ++t) {
        stream >> name >> entries;
        checksum += name.size();
        for (qint32 e = 0; e < entries; ++e) {
            stream >> name;
            checksum += name.size();
        }
    }
    stream >> section >> records;
    for (qint32 t = 0; t < records; ++t) {
        stream >> name >> title >> entries;
        checksum += name.size() + title.size();
        for (qint32 e = 0; e < entries; ++e) {
            stream >> name;
            checksum += name.size();
        }
    }
    return checksum;
}

void benchRestoreSame(Fixture &fixture, int repetitions, Results &results)
{
    // The manager already has what the state says: nothing is to be rebuilt.
    const QByteArray same = fixture.manager->saveState();
    const int batch = batchFor(fixture.actionCount);
    qint64 checksum = 0;
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double operation = timedBatch(batch, [&] {
            if (!fixture.manager->restoreState(same))
                fail(QStringLiteral("restoreState() refused the manager's own state"));
        });
        const double floor = timedBatch(batch, [&] { checksum += parseState(same); });
        if (r > 0) {
            results[QStringLiteral("restore.same")].values.append(operation);
            results[QStringLiteral("floor.parse")].values.append(floor);
        }
    }
    if (checksum == 0)
        note(QStringLiteral("the parse floor read no names"));
}

QByteArray writeState(const Fixture &fixture)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << qint32(0xff) << qint32(0) << quint8(0xfe) << qint32(ToolBarCount);
    for (int t = 0; t < ToolBarCount; ++t) {
        stream << fixture.managedBars.at(t)->objectName();
        writeEntries(stream, fixture.listsA.at(t));
    }
    stream << quint8(0xfd) << qint32(CustomCount);
    for (int c = 0; c < CustomCount; ++c) {
        QToolBar *toolBar = fixture.managedBars.at(ToolBarCount + c);
        stream << toolBar->objectName() << toolBar->windowTitle();
        writeEntries(stream, fixture.listsA.at(ToolBarCount + c));
    }
    return state;
}

void benchSave(Fixture &fixture, int repetitions, Results &results)
{
    const int batch = batchFor(fixture.actionCount);
    qint64 bytes = 0;
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double operation
            = timedBatch(batch, [&] { bytes += fixture.manager->saveState().size(); });
        const double floor = timedBatch(batch, [&] { bytes += writeState(fixture).size(); });
        if (r > 0) {
            results[QStringLiteral("save")].values.append(operation);
            results[QStringLiteral("floor.write")].values.append(floor);
        }
    }
    // Records follow the toolbars' addresses in the manager's bytes, so only the sizes compare.
    if (fixture.manager->saveState().size() != writeState(fixture).size())
        note(QStringLiteral("the save floor writes other names than the manager"));
}

void benchDialogOpen(Fixture &fixture, int repetitions, Results &results)
{
    for (int r = 0; r <= repetitions; ++r) {
        Outfitter *dialog = nullptr;
        // Settling inside the step charges the paint to it in a profile as well.
        const double operation = timed([&] {
            dialog = openDialog(fixture);
            settle();
        });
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
    for (int i = fixture.actionCount / 2; i < fixture.actionCount && !spare; ++i) {
        if (!onCustoms.contains(fixture.actions.at(i)))
            spare = fixture.actions.at(i);
    }
    if (!spare)
        fail(QStringLiteral("every action stands on a custom toolbar"));
    QTreeWidgetItem *spareItem = view.actionItem(withoutAmpersands(spare->text()));

    const QString first = customTitle(0);
    const QString second = customTitle(1);
    view.toolBarList->setCurrentRow(view.toolBarRow(first));
    settle();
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

            const int firstRow = view.toolBarRow(first);
            const int secondRow = view.toolBarRow(second);
            if (view.toolBarList->currentRow() != firstRow) {
                note(QStringLiteral("Remove left another toolbar than %1 current").arg(first));
                view.toolBarList->setCurrentRow(firstRow);
                settle();
            }
            chosen += timed([&] {
                view.toolBarList->setCurrentRow(secondRow);
                settle();
            });
            chosen += timed([&] {
                view.toolBarList->setCurrentRow(firstRow);
                settle();
            });
        }
        if (view.currentToolBarList->count() != CustomEntries)
            fail(QStringLiteral("the commands changed the length of %1").arg(first));
        if (r == 0)
            continue;
        results[QStringLiteral("cmd.right")].values.append(right / CommandBatch);
        results[QStringLiteral("cmd.left")].values.append(left / CommandBatch);
        results[QStringLiteral("cmd.up")].values.append(up / CommandBatch);
        results[QStringLiteral("cmd.down")].values.append(down / CommandBatch);
        results[QStringLiteral("cmd.new")].values.append(created / CommandBatch);
        results[QStringLiteral("cmd.remove")].values.append(removed / CommandBatch);
        results[QStringLiteral("cmd.choose")].values.append(chosen / (2 * CommandBatch));
    }
    dialog.reset();
    settle();
}

// Drops onto, within and off the list of a default toolbar of N/10 actions, in its middle; each
// next to the same change made to a plain shown list of the same items.
void benchDrop(Fixture &fixture, int repetitions, Results &results)
{
    std::unique_ptr<Outfitter> dialog(openDialog(fixture));
    dialog->setOption(Outfitter::DragAndDrop);
    settle();
    DialogView view(dialog.get());
    OutfitterDragAndDrop *drops
        = OutfitterPrivate::get(dialog.get())->component<OutfitterDragAndDrop>();
    if (!drops)
        fail(QStringLiteral("the DragAndDrop option set up no drag and drop"));

    QToolBar *toolBar = fixture.defaultBars.first();
    view.toolBarList->setCurrentRow(view.toolBarRow(toolBar->windowTitle()));
    settle();
    const int count = view.currentToolBarList->count();
    const int middle = count / 2;
    // An action of another toolbar, so that the drop adds it rather than moving it.
    QAction *spare = fixture.defaultBars.last()->actions().first();
    QTreeWidgetItem *spareItem = view.actionItem(withoutAmpersands(spare->text()));

    QDialog floorDialog(&fixture.window);
    auto *floorList = new QListWidget(&floorDialog);
    floorList->resize(view.currentToolBarList->size());
    floorDialog.resize(view.currentToolBarList->size());
    for (int row = 0; row < count; ++row) {
        const QListWidgetItem *shown = view.currentToolBarList->item(row);
        floorList->addItem(new QListWidgetItem(shown->icon(), shown->text()));
    }
    floorList->setCurrentRow(0);
    floorDialog.show();
    settle();

    for (int r = 0; r <= repetitions; ++r) {
        double onto = 0;
        double within = 0;
        double off = 0;
        double floorInsert = 0;
        double floorMove = 0;
        double floorTake = 0;
        for (int b = 0; b < CommandBatch; ++b) {
            onto += timed([&] {
                drops->dropTreeItem(spareItem, middle);
                settle();
            });
            off += timed([&] {
                drops->takeListRow(middle);
                settle();
            });
            // First to last and back: the longest moves the list has.
            within += timed([&] {
                drops->moveListRow(0, count);
                settle();
            });
            within += timed([&] {
                drops->moveListRow(count - 1, 0);
                settle();
            });

            floorInsert += timed([&] {
                floorList->insertItem(middle, new QListWidgetItem(spare->icon(), spare->text()));
                floorList->setCurrentRow(middle);
                settle();
            });
            floorTake += timed([&] {
                delete floorList->takeItem(middle);
                floorList->setCurrentRow(middle);
                settle();
            });
            for (const auto &move : { qMakePair(0, count - 1), qMakePair(count - 1, 0) }) {
                floorMove += timed([&] {
                    QListWidgetItem *item = floorList->takeItem(move.first);
                    floorList->insertItem(move.second, item);
                    floorList->setCurrentItem(item);
                    settle();
                });
            }
        }
        if (view.currentToolBarList->count() != count)
            fail(QStringLiteral("the drops changed the length of %1").arg(toolBar->windowTitle()));
        if (r == 0)
            continue;
        results[QStringLiteral("drop.onto")].values.append(onto / CommandBatch);
        results[QStringLiteral("drop.within")].values.append(within / (2 * CommandBatch));
        results[QStringLiteral("drop.off")].values.append(off / CommandBatch);
        results[QStringLiteral("floor.insertRow")].values.append(floorInsert / CommandBatch);
        results[QStringLiteral("floor.moveRow")].values.append(floorMove / (2 * CommandBatch));
        results[QStringLiteral("floor.takeRow")].values.append(floorTake / CommandBatch);
    }
    dialog.reset();
    settle();
}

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
        for (int r = 0; r <= repetitions; ++r) {
            view.currentToolBarList->setCurrentRow(1);
            view.leftButton->click();
            settle();
            const auto before = changed->actions().size();
            const double operation = timed([&] { view.applyButton->click(); });
            if (changed->actions().size() != before - 1)
                fail(QStringLiteral("Apply did not take the action off the toolbar"));
            const auto &list = floorInA ? fixture.listsB.first() : fixture.listsA.first();
            const double floor = timed([&] { fixture.fillFloorBar(0, list); });
            floorInA = !floorInA;
            if (r > 0) {
                results[QStringLiteral("apply.one")].values.append(operation);
                results[QStringLiteral("floor.replaceOne")].values.append(floor);
            }
        }
        fixture.fillFloorBar(0, fixture.listsA.first());
    }
    settle();
    fixture.restore(true);
    settle();

    {
        // The first element taken off every toolbar, then Apply.
        std::unique_ptr<Outfitter> dialog(openDialog(fixture));
        settle();
        DialogView view(dialog.get());
        bool floorInA = true;
        for (int r = 0; r <= repetitions; ++r) {
            for (int row = 0; row < view.toolBarList->count(); ++row) {
                view.toolBarList->setCurrentRow(row);
                view.currentToolBarList->setCurrentRow(0);
                view.leftButton->click();
            }
            settle();
            const double operation = timed([&] { view.applyButton->click(); });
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
        for (int k = 0; k < fixture.listsA.size(); ++k)
            fixture.fillFloorBar(k, fixture.listsA.at(k));
    }
    settle();
    fixture.restore(true);
    settle();
}

// Every toolbar given a look, the managed ones through the library and the floor's by hand.
void setFloorLooks(Fixture &fixture, bool changed)
{
    for (QToolBar *toolBar : std::as_const(fixture.floorBars)) {
        toolBar->setToolButtonStyle(changed ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        toolBar->setIconSize(changed ? QSize(LookExtent, LookExtent) : QSize());
    }
}

// The extended state as the library writes it, by hand: the plain state, the default lists and
// each toolbar's look.
QByteArray writeExtendedState(const Fixture &fixture, bool changed)
{
    QByteArray state = writeState(fixture);
    QDataStream stream(&state, QIODevice::WriteOnly | QIODevice::Append);
    QByteArray known;
    {
        QDataStream payload(&known, QIODevice::WriteOnly);
        payload << qint32(ToolBarCount);
        for (int t = 0; t < ToolBarCount; ++t) {
            payload << fixture.managedBars.at(t)->objectName();
            writeEntries(payload, fixture.listsA.at(t));
        }
    }
    QByteArray looks;
    {
        QDataStream payload(&looks, QIODevice::WriteOnly);
        payload << qint32(changed ? fixture.managedBars.size() : 0);
        if (changed) {
            for (QToolBar *toolBar : fixture.managedBars)
                payload << toolBar->objectName() << qint32(Qt::ToolButtonTextUnderIcon)
                        << qint32(LookExtent) << qint32(LookExtent);
        }
        payload << quint8(0);
    }
    stream << quint8(0xfc) << quint8(1) << qint32(known.size());
    stream.writeRawData(known.constData(), static_cast<int>(known.size()));
    stream << quint8(2) << qint32(looks.size());
    stream.writeRawData(looks.constData(), static_cast<int>(looks.size()));
    return state;
}

void benchAppearance(Fixture &fixture, int repetitions, Results &results)
{
    fixture.manager->setExtendedStateEnabled(true);
    {
        // Text under large icons on every toolbar in the dialog, then Apply; and back.
        std::unique_ptr<Outfitter> dialog(openDialog(fixture));
        dialog->setOption(Outfitter::ToolBarAppearance);
        settle();
        DialogView view(dialog.get());
        auto *textPosition = view.widget<QComboBox>("textPositionCombo");
        auto *iconSize = view.widget<QComboBox>("iconSizeCombo");
        bool changed = false;
        for (int r = 0; r <= repetitions; ++r) {
            changed = !changed;
            for (int row = 0; row < view.toolBarList->count(); ++row) {
                view.toolBarList->setCurrentRow(row);
                textPosition->setCurrentIndex(changed ? 3 : 0);
                iconSize->setCurrentIndex(changed ? 3 : 0);
            }
            settle();
            const double operation = timed([&] { view.applyButton->click(); });
            const Qt::ToolButtonStyle style
                = changed ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
            for (QToolBar *toolBar : std::as_const(fixture.managedBars)) {
                if (toolBar->toolButtonStyle() != style)
                    fail(QStringLiteral("Apply did not give every toolbar its text position"));
            }
            const double floor = timed([&] { setFloorLooks(fixture, changed); });
            if (r > 0) {
                results[QStringLiteral("apply.looks")].values.append(operation);
                results[QStringLiteral("floor.looks")].values.append(floor);
            }
        }
    }
    settle();

    // Two states with the same lists, every look changed in one of them.
    for (QToolBar *toolBar : std::as_const(fixture.managedBars)) {
        toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolBar->setIconSize(QSize(LookExtent, LookExtent));
    }
    const QByteArray changedState = fixture.manager->saveState();
    for (QToolBar *toolBar : std::as_const(fixture.managedBars)) {
        toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        toolBar->setIconSize(QSize());
    }
    const QByteArray plainLooks = fixture.manager->saveState();
    settle();
    bool changed = false;
    for (int r = 0; r <= repetitions; ++r) {
        changed = !changed;
        const double operation = timed([&] {
            if (!fixture.manager->restoreState(changed ? changedState : plainLooks))
                fail(QStringLiteral("restoreState() refused a state with looks"));
        });
        if (fixture.managedBars.first()->iconSize()
            != (changed ? QSize(LookExtent, LookExtent) : fixture.window.iconSize()))
            fail(QStringLiteral("restoreState() did not bring the looks back"));
        const double floor = timed([&] { setFloorLooks(fixture, changed); });
        if (r > 0) {
            results[QStringLiteral("restore.looks")].values.append(operation);
            results[QStringLiteral("floor.looks.restore")].values.append(floor);
        }
    }
    if (!changed && !fixture.manager->restoreState(changedState))
        fail(QStringLiteral("restoreState() refused a state with looks"));
    settle();

    // Saving with every look changed.
    const int batch = batchFor(fixture.actionCount);
    qint64 bytes = 0;
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double operation
            = timedBatch(batch, [&] { bytes += fixture.manager->saveState().size(); });
        const double floor
            = timedBatch(batch, [&] { bytes += writeExtendedState(fixture, true).size(); });
        if (r > 0) {
            results[QStringLiteral("save.looks")].values.append(operation);
            results[QStringLiteral("floor.write.looks")].values.append(floor);
        }
    }
    if (fixture.manager->saveState().size() != writeExtendedState(fixture, true).size())
        note(QStringLiteral("the extended save floor writes other bytes than the manager"));
    fixture.manager->setExtendedStateEnabled(false);
    setFloorLooks(fixture, false);
    settle();
}

// Fresh toolbars, filled and shown, for a fresh manager to register.
// The three values the manager keeps in the settings, written by hand: the floor of saveSettings.
void writeSettingsByHand(const Fixture &fixture, const QByteArray &toolBars)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Floor"));
    settings.setValue(QStringLiteral("toolBars"), toolBars);
    settings.setValue(QStringLiteral("windowState"), fixture.window.saveState());
    settings.setValue(QStringLiteral("geometry"), fixture.window.saveGeometry());
}

// The same three values read back and applied: the floor of setAutoSaveSettings.
qint64 readSettingsByHand(Fixture &fixture)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Floor"));
    const qint64 checksum = parseState(settings.value(QStringLiteral("toolBars")).toByteArray());
    fixture.window.restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    fixture.window.restoreState(settings.value(QStringLiteral("windowState")).toByteArray());
    return checksum;
}

// Each floor toolbar back to the fixture's first lists and three plain toolbars deleted: what
// resetToDefaults() shows, done with Qt alone.
void resetFloorBars(Fixture &fixture, QList<QToolBar *> &extraBars)
{
    for (int k = 0; k < ToolBarCount; ++k)
        fixture.fillFloorBar(k, fixture.listsA.at(k));
    qDeleteAll(extraBars);
    extraBars.clear();
}

void benchSettings(Fixture &fixture, int repetitions, Results &results)
{
    // Throw-away settings: never the user's.
    QTemporaryDir folder;
    if (!folder.isValid())
        fail(QStringLiteral("cannot create a temporary settings folder"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());

    fixture.manager->setAutoSaveSettings(QStringLiteral("Bench"));
    const QByteArray handState = writeState(fixture);
    qint64 checksum = 0;
    for (int r = 0; r <= repetitions; ++r) {
        const double save = timed([&] { fixture.manager->saveSettings(); });
        const double saveFloor = timed([&] { writeSettingsByHand(fixture, handState); });
        // The stored state equals the manager's: the restore rebuilds nothing.
        const double restore
            = timed([&] { fixture.manager->setAutoSaveSettings(QStringLiteral("Bench")); });
        const double restoreFloor = timed([&] { checksum += readSettingsByHand(fixture); });
        if (r > 0) {
            results[QStringLiteral("settings.save")].values.append(save);
            results[QStringLiteral("floor.settingsWrite")].values.append(saveFloor);
            results[QStringLiteral("settings.restore")].values.append(restore);
            results[QStringLiteral("floor.settingsRead")].values.append(restoreFloor);
        }
    }
    if (checksum == 0)
        note(QStringLiteral("the settings floor read no names"));

    QList<QToolBar *> extraBars;
    for (int r = 0; r <= repetitions; ++r) {
        // Every list changed and the custom toolbars back, before each reset.
        fixture.restore(false);
        for (int k = 0; k < ToolBarCount; ++k)
            fixture.fillFloorBar(k, fixture.listsB.at(k));
        for (int c = 0; c < CustomCount; ++c) {
            auto *toolBar = new QToolBar(&fixture.window);
            fixture.window.addToolBar(Qt::BottomToolBarArea, toolBar);
            extraBars.append(toolBar);
        }
        settle();
        const double reset = timed([&] { fixture.manager->resetToDefaults(); });
        const double floor = timed([&] { resetFloorBars(fixture, extraBars); });
        if (r > 0) {
            results[QStringLiteral("reset")].values.append(reset);
            results[QStringLiteral("floor.reset")].values.append(floor);
        }
    }
    if (fixture.manager->toolBars().size() != ToolBarCount)
        note(QStringLiteral("resetToDefaults() left custom toolbars behind"));
}

QList<QToolBar *> makeFilledBars(Fixture &fixture)
{
    QList<QToolBar *> toolBars;
    for (int t = 0; t < ToolBarCount; ++t) {
        auto *toolBar = new QToolBar(&fixture.window);
        toolBar->setObjectName(QStringLiteral("registeredBar%1").arg(t));
        for (QAction *action : std::as_const(fixture.listsA.at(t))) {
            if (action)
                toolBar->addAction(action);
            else
                toolBar->addSeparator();
        }
        fixture.window.addToolBar(Qt::LeftToolBarArea, toolBar);
        toolBars.append(toolBar);
    }
    settle();
    return toolBars;
}

// The filter's texts, typed and taken back one keystroke at a time: the first keystrokes keep
// everything, the later ones hide most of the tree and show it again.
QStringList filterKeystrokes()
{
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
    FloorFilter(QTreeWidget *plainTree, const QStringList &texts)
        : tree(plainTree)
    {
        for (int top = 1; top < tree->topLevelItemCount(); ++top) {
            QTreeWidgetItem *category = tree->topLevelItem(top);
            categories.append(category);
            for (int child = 0; child < category->childCount(); ++child)
                items.append(category->child(child));
        }
        hidden = std::vector<bool>(items.size(), false);
        categoryHidden = std::vector<bool>(categories.size(), false);
        for (const QString &text : texts) {
            const QStringList words
                = text.toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            std::vector<bool> shows;
            for (QTreeWidgetItem *item : std::as_const(items)) {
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
        const std::vector<bool> &shows = answers.at(keystroke);
        QTreeWidgetItem *first = nullptr;
        int shown = 0;
        int index = 0;
        for (int c = 0; c < categories.size(); ++c) {
            QTreeWidgetItem *category = categories.at(c);
            bool any = false;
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
            if (categoryHidden[c] != (!any && !empty)) {
                categoryHidden[c] = !any && !empty;
                category->setHidden(!any && !empty);
            }
        }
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

int shownActions(QTreeWidget *tree)
{
    int shown = 0;
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *category = tree->topLevelItem(top);
        if (category->isHidden())
            continue;
        for (int child = 0; child < category->childCount(); ++child)
            shown += category->child(child)->isHidden() ? 0 : 1;
    }
    return shown;
}

void benchFilter(Fixture &fixture, int repetitions, Results &results)
{
    std::unique_ptr<Outfitter> dialog(new Outfitter(&fixture.window));
    dialog->setToolBarManager(fixture.manager.get());
    dialog->setOption(Outfitter::ActionFilter);
    dialog->show();
    settle();
    DialogView view(dialog.get());
    auto *field = view.widget<QLineEdit>("actionFilter");
    std::unique_ptr<QDialog> floorDialog(openFloorDialog(fixture));
    settle();
    auto *plain = floorDialog->findChild<QTreeWidget *>();
    const QStringList texts = filterKeystrokes();
    FloorFilter floor(plain, texts);

    // Both show the same actions after every keystroke.
    for (int k = 0; k < texts.size(); ++k) {
        field->setText(texts.at(k));
        const int expected = floor.show(k, texts.at(k).isEmpty());
        settle();
        if (shownActions(view.actionTree) != expected || shownActions(plain) != expected)
            fail(QStringLiteral("the filter shows %1 actions for '%2', the floor %3")
                     .arg(shownActions(view.actionTree))
                     .arg(texts.at(k))
                     .arg(expected));
    }

    const auto keystrokes = static_cast<double>(texts.size());
    for (int r = 0; r <= repetitions; ++r) {
        const double operation = timed([&] {
            for (const QString &text : texts) {
                field->setText(text);
                settle();
            }
        });
        const double plainWork = timed([&] {
            for (int k = 0; k < texts.size(); ++k) {
                floor.show(k, texts.at(k).isEmpty());
                settle();
            }
        });
        if (r > 0) {
            results[QStringLiteral("filter.key")].values.append(operation / keystrokes);
            results[QStringLiteral("floor.filter")].values.append(plainWork / keystrokes);
        }
    }
    dialog.reset();
    floorDialog.reset();
    settle();
}

void benchRegistration(Fixture &fixture, int repetitions, Results &results)
{
    const int perToolBar = std::max(1, fixture.actionCount / ToolBarCount);
    for (int r = 0; r <= repetitions; ++r) {
        QList<QToolBar *> toolBars = makeFilledBars(fixture);
        auto manager = std::make_unique<QtToolBarManager>();
        const double registering = timed([&] {
            manager->setMainWindow(&fixture.window);
            for (int i = 0; i < fixture.actionCount; ++i)
                manager->addAction(fixture.actions.at(i), categoryName(i));
            for (int t = 0; t < ToolBarCount; ++t)
                manager->addToolBar(toolBars.at(t), categoryName(t));
        });
        const double unregistering = timed([&] {
            for (QAction *action : std::as_const(fixture.actions))
                manager->removeAction(action);
        });
        manager.reset();
        qDeleteAll(toolBars);
        settle();

        // The widget work that unregistering cannot avoid: each action leaves its toolbar.
        toolBars = makeFilledBars(fixture);
        const double floor = timed([&] {
            for (int i = 0; i < fixture.actionCount; ++i) {
                const int t = std::min(i / perToolBar, ToolBarCount - 1);
                toolBars.at(t)->removeAction(fixture.actions.at(i));
            }
        });
        qDeleteAll(toolBars);
        settle();
        if (r > 0) {
            results[QStringLiteral("register")].values.append(registering);
            results[QStringLiteral("unregister")].values.append(unregistering);
            results[QStringLiteral("floor.removeActions")].values.append(floor);
        }
    }
}

// --- the extended state ----------------------------------------------------------------------

constexpr int NewEvery = 10; // one action in ten is new since the save
constexpr int NewAt = 5;

// The extension block with "defaults known" for the given default lists, written by hand.
QByteArray extensionBlock(const Fixture &fixture, const QList<QList<QAction *>> &defaults)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << qint32(ToolBarCount);
    for (int t = 0; t < ToolBarCount; ++t) {
        stream << fixture.defaultBars.at(t)->objectName();
        writeEntries(stream, defaults.at(t));
    }
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out << quint8(0xfc) << quint8(1) << qint32(payload.size());
    out.writeRawData(payload.constData(), static_cast<int>(payload.size()));
    return block;
}

// Restoring with and without the extension block: a state with nothing new costs the block's
// parse and one comparison per default entry on top of the plain restore, which is its floor.
void benchExtendedSame(Fixture &fixture, int repetitions, Results &results)
{
    fixture.manager->setExtendedStateEnabled(false);
    const QByteArray plain = fixture.manager->saveState();
    fixture.manager->setExtendedStateEnabled(true);
    const QByteArray extended = fixture.manager->saveState();
    fixture.manager->setExtendedStateEnabled(false);
    if (!extended.startsWith(plain) || extended.size() <= plain.size())
        fail(QStringLiteral("the extended state does not extend the plain one"));
    const int batch = batchFor(fixture.actionCount);
    for (int r = 0; r <= DataRepetitionFactor * repetitions; ++r) {
        const double operation = timedBatch(batch, [&] {
            if (!fixture.manager->restoreState(extended))
                fail(QStringLiteral("restoreState() refused the extended state"));
        });
        const double floor = timedBatch(batch, [&] {
            if (!fixture.manager->restoreState(plain))
                fail(QStringLiteral("restoreState() refused the plain state"));
        });
        if (r > 0) {
            results[QStringLiteral("extended.same")].values.append(operation);
            results[QStringLiteral("floor.plainSame")].values.append(floor);
        }
    }
}

// Every toolbar changed, with and without the block (whose defaults are today's: nothing new).
void benchExtendedChanged(Fixture &fixture, int repetitions, Results &results)
{
    QList<QList<QAction *>> defaults = fixture.listsA.mid(0, ToolBarCount);
    const QByteArray block = extensionBlock(fixture, defaults);
    const QByteArray extendedA = fixture.stateA + block;
    const QByteArray extendedB = fixture.stateB + block;
    bool inA = fixture.inStateA;
    auto restore = [&](const QByteArray &bytes) {
        if (!fixture.manager->restoreState(bytes))
            fail(QStringLiteral("restoreState() refused a state of the fixture"));
    };
    for (int r = 0; r <= repetitions; ++r) {
        const double operation = timed([&] { restore(inA ? extendedB : extendedA); });
        inA = !inA;
        const double floor = timed([&] { restore(inA ? fixture.stateB : fixture.stateA); });
        inA = !inA;
        if (r > 0) {
            results[QStringLiteral("extended.changed")].values.append(operation);
            results[QStringLiteral("floor.plainChanged")].values.append(floor);
        }
    }
    restore(fixture.stateA);
    fixture.inStateA = true;
    settle();
}

// A newer version added one action in ten to every default toolbar: the state names the old
// default lists, and the user had kept them. Restoring it puts every new action back next to its
// neighbour. The floor inserts the same actions into plain toolbars at the same places.
void benchMerge(Fixture &fixture, int repetitions, Results &results)
{
    QSet<QAction *> added;
    QList<QList<QAction *>> old;
    for (int k = 0; k < fixture.listsA.size(); ++k) {
        QList<QAction *> list;
        int position = 0;
        for (QAction *action : fixture.listsA.at(k)) {
            if (k < ToolBarCount && action && position++ % NewEvery == NewAt)
                added.insert(action);
            else if (!added.contains(action) || !action)
                list.append(action);
        }
        old.append(list);
    }
    const QByteArray oldState = fixture.makeState(old);
    const QByteArray mergeState = oldState + extensionBlock(fixture, old.mid(0, ToolBarCount));
    auto restore = [&](const QByteArray &bytes) {
        if (!fixture.manager->restoreState(bytes))
            fail(QStringLiteral("restoreState() refused a state of the fixture"));
    };
    for (int r = 0; r <= repetitions; ++r) {
        restore(oldState);
        settle();
        const double operation = timed([&] { restore(mergeState); });
        if (r == 0) {
            for (int t = 0; t < ToolBarCount; ++t) {
                if (fixture.manager->toolBars().contains(fixture.defaultBars.at(t))
                    && fixture.defaultBars.at(t)->actions().size() != fixture.listsA.at(t).size())
                    fail(QStringLiteral("the merge did not bring every new action back"));
            }
        }

        for (int t = 0; t < ToolBarCount; ++t)
            fixture.fillFloorBar(t, old.at(t));
        settle();
        const double floor = timed([&] {
            for (int t = 0; t < ToolBarCount; ++t) {
                const QList<QAction *> &list = fixture.listsA.at(t);
                QToolBar *toolBar = fixture.floorBars.at(t);
                const QList<QAction *> shown = toolBar->actions();
                // The widget's actions without the new ones, position by position.
                int next = 0;
                for (int i = 0; i < list.size(); ++i) {
                    if (list.at(i) && added.contains(list.at(i))) {
                        toolBar->insertAction(
                            next < shown.size() ? shown.at(next) : nullptr, list.at(i));
                    } else {
                        ++next;
                    }
                }
            }
        });
        if (r > 0) {
            results[QStringLiteral("merge")].values.append(operation);
            results[QStringLiteral("floor.insertNew")].values.append(floor);
        }
    }
    restore(fixture.stateA);
    fixture.inStateA = true;
    for (int t = 0; t < ToolBarCount; ++t)
        fixture.fillFloorBar(t, fixture.listsA.at(t));
    settle();
}

// The state of the given lists whose default section names the first default toolbar a number
// of times more, with no entries, right behind its own record; then the block with "defaults
// known" for the default lists as registered, naming the first toolbar that many times more too.
QByteArray stateWithRepeats(const Fixture &fixture, const QList<QList<QAction *>> &lists,
    int plainRepeats, int knownRepeats)
{
    const QString repeated = fixture.defaultBars.first()->objectName();
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0xff) << qint32(0) << quint8(0xfe) << qint32(ToolBarCount + plainRepeats);
    for (int t = 0; t < ToolBarCount; ++t) {
        stream << fixture.defaultBars.at(t)->objectName();
        writeEntries(stream, lists.at(t));
        for (int r = 0; t == 0 && r < plainRepeats; ++r)
            stream << repeated << qint32(0);
    }
    stream << quint8(0xfd) << qint32(CustomCount);
    for (int c = 0; c < CustomCount; ++c) {
        stream << customObjectName(c) << customTitle(c);
        writeEntries(stream, lists.at(ToolBarCount + c));
    }

    QByteArray payload;
    QDataStream known(&payload, QIODevice::WriteOnly);
    known << qint32(ToolBarCount + knownRepeats);
    for (int t = 0; t < ToolBarCount; ++t) {
        known << fixture.defaultBars.at(t)->objectName();
        writeEntries(known, fixture.listsA.at(t));
        for (int r = 0; t == 0 && r < knownRepeats; ++r)
            known << repeated << qint32(0);
    }
    stream << quint8(0xfc) << quint8(1) << qint32(payload.size());
    stream.writeRawData(payload.constData(), static_cast<int>(payload.size()));
    return bytes;
}

// A block that no writer makes: "defaults known" names the first default toolbar, which the user
// emptied, N times more with an empty list. The floor is a state of the same size that holds the
// same records in its default section instead, which the plain reader applies one by one. Both
// leave the same lists.
void benchExtendedRepeated(Fixture &fixture, int repetitions, Results &results)
{
    QList<QList<QAction *>> lists = fixture.listsA;
    lists.first().clear();
    const int repeats = fixture.actionCount;
    const QByteArray hostile = stateWithRepeats(fixture, lists, 0, repeats);
    const QByteArray plain = stateWithRepeats(fixture, lists, repeats, 0);
    if (hostile.size() != plain.size())
        fail(QStringLiteral("the repeated records differ in size"));
    auto restore = [&](const QByteArray &bytes) {
        if (!fixture.manager->restoreState(bytes))
            fail(QStringLiteral("restoreState() refused a state with repeated records"));
    };
    for (int r = 0; r <= repetitions; ++r) {
        const double operation = timed([&] { restore(hostile); });
        const double floor = timed([&] { restore(plain); });
        if (r > 0) {
            results[QStringLiteral("extended.repeated")].values.append(operation);
            results[QStringLiteral("floor.plainRepeated")].values.append(floor);
        }
    }
    restore(fixture.stateA);
    fixture.inStateA = true;
    settle();
}

void benchExtended(Fixture &fixture, int repetitions, Results &results)
{
    benchExtendedSame(fixture, repetitions, results);
    benchExtendedChanged(fixture, repetitions, results);
    benchMerge(fixture, repetitions, results);
    benchExtendedRepeated(fixture, repetitions, results);
}

// --- peak memory ------------------------------------------------------------------------------

qint64 peakKilobytes()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    qint64 peak = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (qstrncmp(line, "VmHWM:", 6) == 0) {
            peak = QByteArray(line + 6).trimmed().split(' ').first().toLongLong();
            break;
        }
    }
    std::fclose(status);
    return peak;
}

int memoryChild(const QString &mode, int actionCount)
{
    const QList<QIcon> icons = makeIcons();
    Fixture fixture(actionCount, icons, false);
    std::unique_ptr<QDialog> dialog;
    if (mode == QLatin1String("dialog"))
        dialog.reset(openDialog(fixture));
    else if (mode == QLatin1String("floor"))
        dialog.reset(openFloorDialog(fixture));
    settle();
    out() << "peak " << peakKilobytes() << '\n';
    out().flush();
    return 0;
}

qint64 measureMemory(const QString &mode, int actionCount)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--memory-child"), mode, QStringLiteral("--sizes"),
            QString::number(actionCount) });
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        note(QStringLiteral("the memory probe '%1' for N = %2 failed").arg(mode).arg(actionCount));
        return -1;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("peak "))
            return line.mid(5).toLongLong();
    }
    return -1;
}

// --- the report -------------------------------------------------------------------------------

struct Row
{
    const char *key;
    const char *label;
    const char *floorKey;
    const char *floorLabel;
};

const QList<Row> &rows()
{
    static const QList<Row> table = {
        { "restore.changed", "restore, every toolbar changed", "floor.replaceAll",
            "replace every toolbar's content" },
        { "restore.same", "restore, state unchanged", "floor.parse", "parse the bytes" },
        { "extended.same", "restore extended, nothing new", "floor.plainSame",
            "restore the plain state" },
        { "extended.changed", "restore extended, all changed", "floor.plainChanged",
            "restore the plain state" },
        { "merge", "restore extended, 10 % new", "floor.insertNew", "insert the new actions" },
        { "extended.repeated", "restore extended, N repeats", "floor.plainRepeated",
            "the same records in the plain part" },
        { "save", "save", "floor.write", "write the same names" },
        { "dialog.open", "open the dialog", "floor.dialog", "plain dialog, same views" },
        { "cmd.right", "command: Right", nullptr, nullptr },
        { "cmd.left", "command: Left", nullptr, nullptr },
        { "cmd.up", "command: Up", nullptr, nullptr },
        { "cmd.down", "command: Down", nullptr, nullptr },
        { "cmd.new", "command: New", nullptr, nullptr },
        { "cmd.remove", "command: Remove", nullptr, nullptr },
        { "cmd.choose", "command: choose a toolbar", nullptr, nullptr },
        { "drop.onto", "drop: tree onto the list", "floor.insertRow",
            "insert an item into a plain list" },
        { "drop.within", "drop: within the list", "floor.moveRow", "move an item in a plain list" },
        { "drop.off", "drop: list onto the tree", "floor.takeRow",
            "take an item out of a plain list" },
        { "apply.one", "Apply, one toolbar changed", "floor.replaceOne",
            "replace one toolbar's content" },
        { "apply.all", "Apply, every toolbar changed", "floor.replaceAllShown",
            "replace every toolbar's content" },
        { "apply.looks", "Apply, every look changed", "floor.looks",
            "set every toolbar's style and size" },
        { "restore.looks", "restore, every look changed", "floor.looks.restore",
            "set every toolbar's style and size" },
        { "save.looks", "save extended, looks changed", "floor.write.looks",
            "write the same bytes" },
        { "filter.key", "filter: one keystroke", "floor.filter",
            "hide and show the same tree items" },
        { "register", "register everything", nullptr, nullptr },
        { "settings.save", "saveSettings()", "floor.settingsWrite",
            "write the three values by hand" },
        { "settings.restore", "setAutoSaveSettings(), unchanged", "floor.settingsRead",
            "read and apply them by hand" },
        { "reset", "resetToDefaults(), all changed", "floor.reset",
            "refill the toolbars, delete three" },
        { "unregister", "unregister every action", "floor.removeActions",
            "remove each action from its widget" },
    };
    return table;
}

QString number(double value)
{
    if (value >= 100)
        return QString::number(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    if (value >= 1)
        return QString::number(value, 'f', 2);
    return QString::number(value, 'f', 3);
}

QString timing(const Samples &samples)
{
    return QStringLiteral("%1 [%2–%3]")
        .arg(number(samples.median()), number(samples.min()), number(samples.max()));
}

void printTable(int actionCount, const Results &results)
{
    out() << "\nN = " << actionCount << ": " << ToolBarCount << " default toolbars of "
          << actionCount / ToolBarCount << " actions, " << CustomCount << " custom toolbars of "
          << CustomEntries << " entries\n";
    out() << QStringLiteral("%1 %2 %3 %4 %5\n")
                 .arg(QStringLiteral("operation"), -32)
                 .arg(QStringLiteral("ms: median [min–max]"), -26)
                 .arg(QStringLiteral("floor"), -36)
                 .arg(QStringLiteral("ms: median [min–max]"), -26)
                 .arg(QStringLiteral("ratio"), 6);
    for (const Row &row : rows()) {
        const Samples operation = results.value(QLatin1String(row.key));
        if (operation.isEmpty())
            continue;
        QString floorLabel;
        QString floorTiming;
        QString ratio;
        if (row.floorKey) {
            const Samples floor = results.value(QLatin1String(row.floorKey));
            if (!floor.isEmpty()) {
                floorLabel = QLatin1String(row.floorLabel);
                floorTiming = timing(floor);
                ratio = QString::number(operation.median() / floor.median(), 'f', 2);
            }
        }
        out() << QStringLiteral("%1 %2 %3 %4 %5\n")
                     .arg(QLatin1String(row.label), -32)
                     .arg(timing(operation), -26)
                     .arg(floorLabel, -36)
                     .arg(floorTiming, -26)
                     .arg(ratio, 6);
    }
    out().flush();
}

// Restoring a state of many custom toolbars of one action each: into a manager that has none of
// them (new: each is created, named, filled) and into one that has them all (existing: each is
// found and retitled), next to Qt's own cost of the same result: adding that many filled toolbars
// to a main window, and retitling them. QMainWindow::addToolBar is itself super-linear, which the
// new case inherits.
void benchCustomRestore(int customCount, int repetitions, Results &results)
{
    QMainWindow window;
    window.resize(1280, 800);
    QList<QAction *> actions;
    QtToolBarManager manager;
    manager.setMainWindow(&window);
    for (int i = 0; i < 100; ++i) {
        auto *action = new QAction(QStringLiteral("Action %1").arg(i), &window);
        action->setObjectName(QStringLiteral("action%1").arg(i));
        actions.append(action);
        manager.addAction(action, categoryName(i));
    }
    const auto stateWith = [&](const QString &titleFormat) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << qint32(0xff) << qint32(0) << quint8(0xfe) << qint32(0) << quint8(0xfd)
               << qint32(customCount);
        for (int c = 0; c < customCount; ++c) {
            stream << customObjectName(c) << titleFormat.arg(c + 1) << qint32(1)
                   << actions.at(c % actions.size())->objectName();
        }
        return bytes;
    };
    const QByteArray stateA = stateWith(QStringLiteral("Custom %1"));
    const QByteArray stateB = stateWith(QStringLiteral("Custom %1 again"));
    // No toolbar at all: restoring it deletes every custom one.
    const QByteArray empty = QByteArray::fromHex("000000ff00000000fe00000000fd00000000");
    // The window stays hidden: shown, the offscreen platform itself needs about 1.3 GB for a
    // thousand toolbars and more than 24 GB for ten thousand, whoever adds them.
    settle();

    const bool warmUp = customCount < 10000;
    for (int r = warmUp ? 0 : 1; r <= repetitions; ++r) {
        const double created = timed([&] {
            if (!manager.restoreState(stateA))
                fail(QStringLiteral("restoreState() refused the custom toolbars"));
        });
        if (manager.toolBars().size() != customCount)
            fail(QStringLiteral("restoring made %1 custom toolbars, not %2")
                     .arg(manager.toolBars().size())
                     .arg(customCount));
        const double existing = timed([&] { manager.restoreState(stateB); });
        manager.restoreState(empty);
        settle();

        QList<QToolBar *> floorBars;
        const double added = timed([&] {
            for (int c = 0; c < customCount; ++c) {
                auto *toolBar = new QToolBar(customTitle(c), &window);
                toolBar->setObjectName(customObjectName(c));
                window.addToolBar(toolBar);
                toolBar->addAction(actions.at(c % actions.size()));
                floorBars.append(toolBar);
            }
        });
        const double retitled = timed([&] {
            for (int c = 0; c < customCount; ++c)
                floorBars.at(c)->setWindowTitle(QStringLiteral("Custom %1 again").arg(c + 1));
        });
        qDeleteAll(floorBars);
        settle();
        if (r > 0) {
            results[QStringLiteral("custom.new")].values.append(created);
            results[QStringLiteral("floor.addToolBars")].values.append(added);
            results[QStringLiteral("custom.existing")].values.append(existing);
            results[QStringLiteral("floor.retitle")].values.append(retitled);
        }
    }
}

void printCustomTable(const QMap<int, Results> &all)
{
    out() << "\nRestore with M custom toolbars of one action each (100 actions registered)\n";
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                 .arg(QStringLiteral("M"), 6)
                 .arg(QStringLiteral("operation"), -26)
                 .arg(QStringLiteral("ms: median [min–max]"), -26)
                 .arg(QStringLiteral("Qt's floor"), -32)
                 .arg(QStringLiteral("ms: median [min–max]"), -26)
                 .arg(QStringLiteral("ratio"), 6);
    const QList<Row> customRows = {
        { "custom.new", "restore, toolbars new", "floor.addToolBars",
            "addToolBar that many, filled" },
        { "custom.existing", "restore, toolbars existing", "floor.retitle",
            "retitle that many toolbars" },
    };
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        for (const Row &row : customRows) {
            const Samples operation = it.value().value(QLatin1String(row.key));
            const Samples floor = it.value().value(QLatin1String(row.floorKey));
            if (operation.isEmpty() || floor.isEmpty())
                continue;
            out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                         .arg(it.key(), 6)
                         .arg(QLatin1String(row.label), -26)
                         .arg(timing(operation), -26)
                         .arg(QLatin1String(row.floorLabel), -32)
                         .arg(timing(floor), -26)
                         .arg(QString::number(operation.median() / floor.median(), 'f', 2), 6);
        }
    }
    out().flush();
}

double medianOf(const QMap<int, Results> &all, int actionCount, const char *key)
{
    return all.value(actionCount).value(QLatin1String(key)).median();
}

bool has(const QMap<int, Results> &all, int actionCount, const char *key)
{
    return !all.value(actionCount).value(QLatin1String(key)).isEmpty();
}

void printGrowth(const QMap<int, Results> &all, int from, int to)
{
    out() << "\nGrowth from N = " << from << " to N = " << to << " (ratio of medians)\n";
    out() << QStringLiteral("%1 %2 %3 %4\n")
                 .arg(QStringLiteral("operation"), -32)
                 .arg(QStringLiteral("operation"), 10)
                 .arg(QStringLiteral("floor"), 10)
                 .arg(QStringLiteral("op/floor"), 10);
    for (const Row &row : rows()) {
        if (!has(all, from, row.key) || !has(all, to, row.key))
            continue;
        const double growth = medianOf(all, to, row.key) / medianOf(all, from, row.key);
        QString floorGrowth;
        QString relative;
        if (row.floorKey && has(all, from, row.floorKey) && has(all, to, row.floorKey)) {
            const double g = medianOf(all, to, row.floorKey) / medianOf(all, from, row.floorKey);
            floorGrowth = QString::number(g, 'f', 2);
            relative = QString::number(growth / g, 'f', 2);
        }
        out() << QStringLiteral("%1 %2 %3 %4\n")
                     .arg(QLatin1String(row.label), -32)
                     .arg(QString::number(growth, 'f', 2), 10)
                     .arg(floorGrowth, 10)
                     .arg(relative, 10);
    }
    out().flush();
}

void printTarget(const QString &what, bool known, double value, double limit)
{
    QString verdict;
    if (!known)
        verdict = QStringLiteral("not measured (needs more sizes)");
    else
        verdict = QStringLiteral("%1 (limit %2): %3")
                      .arg(QString::number(value, 'f', 2), QString::number(limit, 'f', 2),
                          value <= limit ? QStringLiteral("met") : QStringLiteral("MISSED"));
    out() << "  " << what.leftJustified(62) << ' ' << verdict << '\n';
}

void printTargets(const QMap<int, Results> &all)
{
    constexpr int Large = 10000;
    constexpr int Middle = 1000;
    constexpr int Small = 100;
    out() << "\nTargets\n";
    auto ratioAt
        = [&](int n, const char *key, const char *floorKey, double limit, const QString &what) {
              const bool known = has(all, n, key) && has(all, n, floorKey);
              printTarget(what, known,
                  known ? medianOf(all, n, key) / medianOf(all, n, floorKey) : 0, limit);
          };
    ratioAt(Large, "restore.changed", "floor.replaceAll", 1.3,
        QStringLiteral("restore, every toolbar changed / floor at N = 10000"));
    for (int n : all.keys())
        ratioAt(n, "restore.same", "floor.parse", 5,
            QStringLiteral("restore, state unchanged / parse floor at N = %1").arg(n));
    ratioAt(Large, "extended.same", "floor.plainSame", 1.3,
        QStringLiteral("restore extended, nothing new / plain at N = 10000"));
    ratioAt(Large, "extended.changed", "floor.plainChanged", 1.3,
        QStringLiteral("restore extended, all changed / plain at N = 10000"));
    for (int n : all.keys())
        ratioAt(n, "extended.repeated", "floor.plainRepeated", 2,
            QStringLiteral("restore extended, N repeats / plain at N = %1").arg(n));
    ratioAt(Large, "dialog.open", "floor.dialog", 1.5,
        QStringLiteral("open the dialog / floor at N = 10000"));
    for (const Row &row : rows()) {
        if (!QByteArray(row.key).startsWith("cmd."))
            continue;
        const bool known = has(all, Large, row.key) && has(all, Small, row.key);
        printTarget(QStringLiteral("%1: N = 10000 / N = 100").arg(QLatin1String(row.label)), known,
            known ? medianOf(all, Large, row.key) / medianOf(all, Small, row.key) : 0, 1.5);
    }
    ratioAt(Large, "apply.one", "floor.replaceOne", 1.5,
        QStringLiteral("Apply, one toolbar changed / floor at N = 10000"));
    ratioAt(Large, "filter.key", "floor.filter", 1.5,
        QStringLiteral("filter: one keystroke / floor at N = 10000"));
    for (int n : all.keys())
        ratioAt(n, "save", "floor.write", 3, QStringLiteral("save / floor at N = %1").arg(n));

    for (const Row &row : rows()) {
        if (!has(all, Middle, row.key) || !has(all, Large, row.key))
            continue;
        const double growth = medianOf(all, Large, row.key) / medianOf(all, Middle, row.key);
        const QByteArray key(row.key);
        const bool widgetFloor = row.floorKey && key != "save" && key != "unregister"
            && has(all, Middle, row.floorKey) && has(all, Large, row.floorKey);
        if (widgetFloor) {
            const double floorGrowth
                = medianOf(all, Large, row.floorKey) / medianOf(all, Middle, row.floorKey);
            printTarget(QStringLiteral("growth 1000 -> 10000, %1 / floor's growth")
                            .arg(QLatin1String(row.label)),
                true, growth / floorGrowth, 1.2);
        } else {
            printTarget(QStringLiteral("growth 1000 -> 10000, %1").arg(QLatin1String(row.label)),
                true, growth, 12);
        }
    }
    out().flush();
}

void printMemory(const QList<int> &sizes)
{
    out() << "\nPeak memory (VmHWM, MiB), each in a process of its own\n";
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                 .arg(QStringLiteral("N"), 6)
                 .arg(QStringLiteral("fixture"), 10)
                 .arg(QStringLiteral("dialog"), 10)
                 .arg(QStringLiteral("floor"), 10)
                 .arg(QStringLiteral("dialog+"), 10)
                 .arg(QStringLiteral("floor+"), 10);
    for (int n : sizes) {
        const qint64 fixture = measureMemory(QStringLiteral("fixture"), n);
        const qint64 dialog = measureMemory(QStringLiteral("dialog"), n);
        const qint64 floor = measureMemory(QStringLiteral("floor"), n);
        auto mib = [](qint64 kb) {
            return kb < 0 ? QStringLiteral("?") : QString::number(kb / 1024.0, 'f', 1);
        };
        auto extra = [&](qint64 kb) {
            return kb < 0 || fixture < 0 ? QStringLiteral("?")
                                         : QString::number((kb - fixture) / 1024.0, 'f', 1);
        };
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                     .arg(n, 6)
                     .arg(mib(fixture), 10)
                     .arg(mib(dialog), 10)
                     .arg(mib(floor), 10)
                     .arg(extra(dialog), 10)
                     .arg(extra(floor), 10);
        out().flush();
    }
    out() << "(dialog+ and floor+: above the fixture alone)\n";
    out().flush();
}

QList<int> parseSizes(const QString &text)
{
    QList<int> sizes;
    const auto parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < CustomEntries * 2 || n > 1000000)
            fail(QStringLiteral("sizes must be numbers from %1 to 1000000, not '%2'")
                     .arg(CustomEntries * 2)
                     .arg(part));
        sizes.append(n);
    }
    if (sizes.isEmpty())
        fail(QStringLiteral("no sizes given"));
    return sizes;
}

QtMessageHandler qtHandler = nullptr;

// The offscreen platform's remarks about window hints are noise here; the library's warnings are
// not, and pass through.
void filterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    qtHandler = qInstallMessageHandler(filterMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the toolbar manager and the dialog against plain Qt floors."));
    parser.addHelpOption();
    const QCommandLineOption sizesOption(QStringLiteral("sizes"),
        QStringLiteral("Numbers of actions, comma-separated."), QStringLiteral("list"),
        QStringLiteral("100,1000,10000"));
    const QCommandLineOption repetitionsOption(QStringLiteral("repetitions"),
        QStringLiteral("Timed repetitions of each step after a warm-up."), QStringLiteral("count"),
        QStringLiteral("7"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
        QStringLiteral("Groups to run, comma-separated: restore-changed, restore-same, save, "
                       "extended, dialog, commands, drop, apply, appearance, filter, "
                       "registration, settings, custom-restore, memory."),
        QStringLiteral("groups"));
    const QCommandLineOption customOption(QStringLiteral("custom-counts"),
        QStringLiteral("Numbers of custom toolbars for the custom-restore group, comma-separated; "
                       "at 10000 and above, one timed repetition without a warm-up."),
        QStringLiteral("list"), QStringLiteral("1000,10000"));
    QCommandLineOption childOption(QStringLiteral("memory-child"),
        QStringLiteral("Internal: report the peak memory of a mode."), QStringLiteral("mode"));
    childOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({ sizesOption, repetitionsOption, onlyOption, customOption, childOption });
    parser.process(app);

    const QList<int> sizes = parseSizes(parser.value(sizesOption));
    if (parser.isSet(childOption))
        return memoryChild(parser.value(childOption), sizes.first());

    bool ok = false;
    const int repetitions = parser.value(repetitionsOption).toInt(&ok);
    if (!ok || repetitions < 1)
        fail(QStringLiteral("repetitions must be a positive number"));
    QSet<QString> groups;
    const auto only = parser.value(onlyOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList known = { QStringLiteral("restore-changed"), QStringLiteral("restore-same"),
        QStringLiteral("save"), QStringLiteral("extended"), QStringLiteral("dialog"),
        QStringLiteral("commands"), QStringLiteral("drop"), QStringLiteral("apply"),
        QStringLiteral("appearance"), QStringLiteral("filter"), QStringLiteral("registration"),
        QStringLiteral("settings"), QStringLiteral("custom-restore"), QStringLiteral("memory") };
    for (const QString &group : only) {
        if (!known.contains(group.trimmed()))
            fail(QStringLiteral("unknown group '%1'; groups are %2")
                     .arg(group, known.join(QStringLiteral(", "))));
        groups.insert(group.trimmed());
    }
    auto wanted = [&](const char *group) {
        return groups.isEmpty() || groups.contains(QLatin1String(group));
    };

    out() << "Outfitter benchmark: Qt " << qVersion() << ", platform "
          << QGuiApplication::platformName() << ", " << repetitions
          << (repetitions == 1 ? " timed repetition" : " timed repetitions") << " after a warm-up\n"
          << "Every step is timed until the event queue is idle. Commands: mean of " << CommandBatch
          << " per sample; restore of the unchanged state and save: " << DataRepetitionFactor
          << " times the repetitions.\n";
    out().flush();

    QElapsedTimer total;
    total.start();
    const QList<QIcon> icons = makeIcons();
    QMap<int, Results> all;
    for (int n : sizes) {
        Results results;
        // Each group gets a fixture of its own, so that none inherits what another left behind
        // in the heap and the widgets.
        using Group = void (*)(Fixture &, int, Results &);
        const QList<QPair<const char *, Group>> groupsInOrder = {
            { "commands", benchCommands },
            { "drop", benchDrop },
            { "restore-changed", benchRestoreChanged },
            { "restore-same", benchRestoreSame },
            { "save", benchSave },
            { "extended", benchExtended },
            { "dialog", benchDialogOpen },
            { "apply", benchApply },
            { "appearance", benchAppearance },
            { "filter", benchFilter },
            { "registration", benchRegistration },
            { "settings", benchSettings },
        };
        for (const auto &group : groupsInOrder) {
            if (!wanted(group.first))
                continue;
            {
                Fixture fixture(n, icons, true);
                group.second(fixture, repetitions, results);
            }
            settle();
        }
        all.insert(n, results);
        printTable(n, results);
    }
    const auto measured = all.keys();
    for (int i = 0; i + 1 < measured.size(); ++i)
        printGrowth(all, measured.at(i), measured.at(i + 1));
    printTargets(all);
    if (wanted("custom-restore")) {
        QMap<int, Results> custom;
        for (int count : parseSizes(parser.value(customOption))) {
            benchCustomRestore(count, count >= 10000 ? 1 : repetitions, custom[count]);
            settle();
        }
        printCustomTable(custom);
    }
    if (wanted("memory"))
        printMemory(sizes);
    out() << "\nTotal time: " << QString::number(total.elapsed() / 1000.0, 'f', 1) << " s\n";
    out().flush();
    return 0;
}
