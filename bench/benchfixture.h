// The benchmark's fixture: the application side (a main window, its actions and toolbars, the
// manager), the dialog's widgets by name, the floor's plain dialog, and the timing of a step.

#ifndef BENCHFIXTURE_H
#define BENCHFIXTURE_H

#include <outfitter.h>

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QDialog;
class QListWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

constexpr int ToolBarCount = 10;
constexpr int CustomCount = 3;
constexpr int CategoryCount = 10;
constexpr int CustomEntries = 50;
constexpr int SeparatorEvery = 10;
constexpr int CommandBatch = 10;
// Steps without widget work take milliseconds at most: more samples keep their medians steady on
// a busy machine.
constexpr int DataRepetitionFactor = 3;
// The icon size the appearance steps give every toolbar.
constexpr int LookExtent = 32;

// The report's stream, on standard output.
QTextStream &out();
// Ends the run with the message: a step did not do what it is timed for.
[[noreturn]] void fail(const QString &message);
// A remark on standard error; the run goes on.
void note(const QString &message);
// Runs until nothing is left to do: posted events, deferred deletes, layout and paint.
void settle();
// Milliseconds taken by the step and the work it leaves in the event queue.
double timed(const std::function<void()> &step);
// Cheap steps are repeated so that one sample is well above the timer's and the loop's noise.
int batchFor(int actionCount);
double timedBatch(int count, const std::function<void()> &step);

// The samples of one row, in milliseconds.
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

// The names the fixture gives its custom toolbars and categories.
QString customObjectName(int index);
QString customTitle(int index);
QString categoryName(int index);
// The icons the fixture's actions share, one in three actions with one.
QList<QIcon> makeIcons();

// The application side: a shown main window with N actions in 10 categories, 10 default
// toolbars of N/10 actions (a separator after every tenth), and 3 custom toolbars of 50 entries
// made by restoring a state. Optionally 13 plain toolbars in the same window for the floors.
class Fixture
{
public:
    Fixture(int actionCount, const QList<QIcon> &icons, bool withFloorBars);
    ~Fixture();

    // The state of the given lists (the default toolbars' first, then the custom ones'), written
    // by hand; `repeats` more records of the first default toolbar, empty, follow its own.
    QByteArray makeState(const QList<QList<QAction *>> &lists, int repeats = 0) const;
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
    // The custom toolbars' object names and titles, as the states give them.
    QStringList customNames;
    QStringList customTitles;
    QByteArray stateA;
    QByteArray stateB;
    bool inStateA = true;
    std::unique_ptr<QtToolBarManager> manager;
};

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
    // The tree's item of the action, found by the text it shows.
    QTreeWidgetItem *actionItem(const QAction *action) const;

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

// The dialog on the fixture's manager, shown; the caller owns it.
Outfitter *openDialog(Fixture &fixture);

// What the dialog shows when it opens, built with plain Qt item views in the cheapest way.
QDialog *openFloorDialog(Fixture &fixture);

#endif // BENCHFIXTURE_H
