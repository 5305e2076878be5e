// Drag and drop in the dialog (the DragAndDrop option), driven as a user drags: a press on an
// item, moves past the drag distance, and from inside the drag's own event loop moves onto the
// target and a release. Real drags need a platform that runs them (X11; CTest runs this file a
// second time in an Xvfb server of its own). Elsewhere the drag tests run the same drops through
// the dialog's drop code directly, and the tests that are about the drag itself are skipped.

#include "dialogfixture.h"
#include "outfitter_p.h"
#include "outfitterdrag_p.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QBrush>
#include <QColor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidgetAction>

#include <functional>

namespace {

// The text of the separator's item in both views. The tests use it to find that item, and
// currentLayout() shortens it to "|".
const QString SeparatorText = QStringLiteral("< S E P A R A T O R >");
// The format that Qt's own item views give their drags. The refused drops carry it beside the
// dialog's own format, so that a view's built-in drop handling is put to the test as well.
const char ItemViewFormat[] = "application/x-qabstractitemmodeldatalist";

// Where in the target a drop lands.
enum class Spot { UpperHalf, LowerHalf, BelowLast, Anywhere };

// An exact match on the platform's name: everything but xcb takes the direct path or skips, so
// checks of lastDragResult() and of the drop indicator have to stay behind this condition.
bool realDrags()
{
    // Measured: offscreen ends every drag at once; X11 runs them.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// QTest::mouseMove() moves without the held button on Qt 5: a view then never starts a drag.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &position, Qt::MouseButtons buttons)
{
    // The buttons are the state after the event: the left button during the moves, none at the
    // release. The global position goes along because a drag crosses widgets and windows, where
    // the local one means nothing.
    QMouseEvent event(
        type, position, widget->mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
    // Delivery is synchronous: when a move starts a drag, this call returns only after the drag's
    // own event loop has ended. drag() is built around that.
    QCoreApplication::sendEvent(widget, &event);
}

// Whether a drag that the widget started is running.
bool dragRunsFrom(QWidget *widget)
{
    // A QDrag is a child of the object it was created for, so it can be found there while the drag
    // lasts. The tests ask the viewport: a drag created on the view itself would not be found.
    return !widget->findChildren<QDrag *>().isEmpty();
}

// The point of the target for the spot: the item's upper or lower half, or under the last item.
QPoint spotIn(QListWidget *list, const QString &itemText, Spot spot)
{
    // Ten pixels under the last item, so the viewport has to reach that far. An empty list gets a
    // rectangle of no height at the top: with a width of 200 its centre is at x 99 and its bottom
    // at -1, which gives the point (99, 9).
    if (spot == Spot::BelowLast || spot == Spot::Anywhere) {
        const QRect last = list->count() ? list->visualItemRect(list->item(list->count() - 1))
                                         : QRect(0, 0, list->viewport()->width(), 0);
        return QPoint(last.center().x(), last.bottom() + 10);
    }
    // With several items of the same text, such as two separators, the first one is the target.
    const auto items = list->findItems(itemText, Qt::MatchExactly);
    // A null point tells dragTreeToList() and dragWithinList() that the target is not in the list;
    // they then return false instead of dropping somewhere else.
    if (items.isEmpty())
        return QPoint();
    const QRect rect = list->visualItemRect(items.first());
    // A quarter of the height keeps the point away from both the item's edge and its middle, where
    // the halves meet. An item from y 0 to 19 is 20 high: the upper spot is at 5, the lower one at
    // 14.
    const int quarter = rect.height() / 4;
    return spot == Spot::UpperHalf ? QPoint(rect.center().x(), rect.top() + quarter)
                                   : QPoint(rect.center().x(), rect.bottom() - quarter);
}

// What a view shows of a drag over it: whether it draws its drop indicator, and where.
class IndicatorReader : public QAbstractItemView
{
public:
    // state() is protected in QAbstractItemView. Named through this subclass it is accessible, and
    // the member pointer still has the base class's type, so it can be called on any view without
    // a cast. No object of this class is ever made.
    static bool shows(const QAbstractItemView *view)
    {
        // showDropIndicator() only says that the view may draw an indicator; the dragging state
        // adds that a drag is over it at this moment.
        return (view->*(&IndicatorReader::state))() == DraggingState && view->showDropIndicator();
    }
    // The words are the ones that indicatorFor() returns, so that a failed comparison reads as
    // text and not as two enum numbers.
    static QString position(const QAbstractItemView *view)
    {
        switch ((view->*(&IndicatorReader::dropIndicatorPosition))()) {
        case AboveItem:
            return QStringLiteral("above the item");
        case BelowItem:
            return QStringLiteral("below the item");
        case OnItem:
            return QStringLiteral("on the item");
        case OnViewport:
            return QStringLiteral("below the items");
        }
        return QString();
    }
};

// What Qt's indicator has to say for a drop on the spot. The spots that are on no item are the
// viewport's, and so share the last text.
QString indicatorFor(Spot spot)
{
    switch (spot) {
    case Spot::UpperHalf:
        return QStringLiteral("above the item");
    case Spot::LowerHalf:
        return QStringLiteral("below the item");
    default:
        return QStringLiteral("below the items");
    }
}

} // namespace

// QTest stores data columns as variants, so addColumn<Spot>() and QFETCH need the type declared.
// The macro has to stand at global scope, outside the unnamed namespace, and before the first use.
Q_DECLARE_METATYPE(Spot)

class tst_OutfitterDrag : public QObject, private EditingFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init() before and cleanup() after each test function, and for each data row, so
    // every row starts with a new window and dialog and may leave them in any state.
    void init();
    void cleanup();

    void optionSetsUpAndTakesDown();
    void foreignDropEventsRefused_data();
    void foreignDropEventsRefused();
    void treeToList_data();
    void treeToList();
    void withinList_data();
    void withinList();
    void listToTree_data();
    void listToTree();
    void dropStaysInWorkingCopy();
    void requiredActionStaysOnList();
    void categoryNotDragged();
    void noCurrentToolBarRefuses();
    void managerGoneDuringDrag();
    void optionOffDuringDrag();
    void dialogDestroyedDuringDrag_data();
    void dialogDestroyedDuringDrag();
    void otherDialogRefused();
    void otherWidgetRefused();
    void spacerMovedAndTakenOff();

private:
    bool openDialog();
    OutfitterDragAndDrop *dragAndDrop() const;
    QString currentLayout() const;
    QString layoutOf(const QString &title);
    bool buttonsMatchList() const;
    // The result tells that a drag ran, not that its drop was accepted. A refused drop returns
    // true as well, so callers check the layout or lastDragResult() too.
    bool drag(QAbstractItemView *source, const QPoint &start, QWidget *target, const QPoint &drop,
        const std::function<void()> &during = {}, const std::function<void()> &over = {});
    void checkIndicator(Spot spot);
    bool dragTreeToList(const QString &itemText, const QString &targetText, Spot spot);
    bool dragWithinList(const QString &itemText, const QString &targetText, Spot spot);
    bool dragListToTree(const QString &itemText);

    // What the list showed just before the last drop.
    bool indicatorShown = false;
    // Both values are written only by real drags onto the list, in dragTreeToList() and
    // dragWithinList(). The test object lives through all the rows, so they keep the last drag's
    // values until another one overwrites them.
    QString indicatorPosition;
};

// File [Alpha, separator, Beta] and Edit [Gamma, Widget] as default toolbars, Delta on none; the
// dialog with the option on, at the screen's top left corner, not shown yet.
void tst_OutfitterDrag::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Any warning fails the test. The setting holds for the running test only, which is why it is
    // made here again each time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    // A widget action stands on one toolbar at a time.
    makeEditingWindow([](QObject *parent) -> QAction * { return new QWidgetAction(parent); });

    makeDialog();
    // The option creates the drag component; without it dragAndDrop() returns null.
    dialog->setOption(Outfitter::DragAndDrop);
    // A known place at the screen's corner leaves room on the right for the second dialog and the
    // label that other tests put beside this one.
    dialog->move(0, 0);
    // The tests and helpers use these pointers unchecked. A failure in init() keeps the test
    // function from running, so a missing widget is reported here and not as a crash.
    QVERIFY(actionTree() && toolBarList() && currentToolBarList());
    QVERIFY(upButton() && downButton() && leftButton() && rightButton() && applyButton());
}

void tst_OutfitterDrag::cleanup()
{
    destroy();
}

bool tst_OutfitterDrag::openDialog()
{
    return showDialog();
}

OutfitterDragAndDrop *tst_OutfitterDrag::dragAndDrop() const
{
    // Looked up at each call and not kept, because turning the option off removes the component
    // and turning it on makes a new one, even within one test.
    return OutfitterPrivate::get(dialog)->component<OutfitterDragAndDrop>();
}

// The current toolbar's list as the dialog shows it: "Alpha,|,Beta", the current element in
// brackets.
QString tst_OutfitterDrag::currentLayout() const
{
    QStringList texts;
    for (int row = 0; row < currentToolBarList()->count(); ++row) {
        QListWidgetItem *item = currentToolBarList()->item(row);
        QString text = item->text() == SeparatorText ? QStringLiteral("|") : item->text();
        // Compares the items, not their texts: of two separators only the current one gets the
        // brackets, as in "[|],Alpha,|,Beta".
        if (item == currentToolBarList()->currentItem())
            text = QLatin1Char('[') + text + QLatin1Char(']');
        texts.append(text);
    }
    return texts.join(QLatin1Char(','));
}

// The dialog shows one toolbar's elements at a time, so another toolbar has to become current to
// be read. The former toolbar is chosen again afterwards, but not its current element: call this
// after the checks that depend on that element.
QString tst_OutfitterDrag::layoutOf(const QString &title)
{
    QListWidgetItem *before = toolBarList()->currentItem();
    chooseToolBar(title);
    const QString layout = currentLayout();
    toolBarList()->setCurrentItem(before);
    return layout;
}

// The rule for an ordinary element: in a list of three, row 0 has Down and Left, row 1 all three,
// row 2 Up and Left. With no current row (-1) all three are off. It does not hold for the last
// occurrence of a required action, where Left is off too.
bool tst_OutfitterDrag::buttonsMatchList() const
{
    const int row = currentToolBarList()->currentRow();
    const int count = currentToolBarList()->count();
    return upButton()->isEnabled() == (row > 0)
        && downButton()->isEnabled() == (row >= 0 && row < count - 1)
        && leftButton()->isEnabled() == (row >= 0);
}

// A user's drag: press on the source, moves past the drag distance; inside the drag's loop
// `during` runs, then come moves over the target, `over`, and the release. Returns whether a
// drag ran.
bool tst_OutfitterDrag::drag(QAbstractItemView *source, const QPoint &start, QWidget *target,
    const QPoint &drop, const std::function<void()> &during, const std::function<void()> &over)
{
    // The viewport, not the view, receives the mouse events, and the items' rectangles are in its
    // coordinates.
    QWidget *from = source->viewport();
    bool ran = false;
    bool fired = false;
    // Armed before the press, because the move that starts the drag does not return until the drag
    // is over: only a timer can act from inside the drag's loop. The lambda works on this
    // function's locals, so the function waits for it.
    QTimer::singleShot(100, [&] {
        fired = true;
        // Read before `during` runs, since that may take away the manager or the component while
        // the drag is on.
        ran = dragRunsFrom(from);
        if (during)
            during();
        // Five moves that end exactly on the drop point: for a y of 14 they go 10, 11, 12, 13, 14.
        // Each is a real change of position, and the wait lets the drag events reach the target.
        for (int i = 0; i < 5; ++i) {
            sendMouse(target, QEvent::MouseMove, drop + QPoint(0, i - 4), Qt::LeftButton);
            QTest::qWait(20);
        }
        // The last moment at which the target still shows its indicator: the release ends the drag
        // and the indicator goes.
        if (over)
            over();
        sendMouse(target, QEvent::MouseButtonRelease, drop, Qt::NoButton);
    });
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QPoint position = start;
    // Each step adds 5 to the Manhattan distance from the press, up to 50 after ten, while Qt's
    // default drag distance is 10. Once the drag has run inside one of these calls, `fired` is set
    // and no further move follows.
    for (int i = 0; i < 10 && !fired; ++i) {
        position += QPoint(3, 2);
        sendMouse(from, QEvent::MouseMove, position, Qt::LeftButton);
    }
    // Without a drag the timer fires in this wait instead. `ran` then stays false, and the moves
    // and the release sent to the target belong to no drag.
    if (!fired) {
        // No drag started: the press ends where the pointer is, as a user lets go.
        const bool waited = QTest::qWaitFor([&] { return fired; });
        sendMouse(from, QEvent::MouseButtonRelease, position, Qt::NoButton);
        if (!waited)
            return false;
    }
    // Qt hands the release on to the target after the drag; let it arrive.
    QTest::qWait(10);
    return ran;
}

// The drop of a tree item onto the list: a real drag where the platform runs them, else the
// drop code with the point the drag would end on.
bool tst_OutfitterDrag::dragTreeToList(
    const QString &itemText, const QString &targetText, Spot spot)
{
    QTreeWidgetItem *item = treeItem(itemText);
    const QPoint drop = spotIn(currentToolBarList(), targetText, spot);
    if (!item || drop.isNull())
        return false;
    if (realDrags()) {
        // An item scrolled out of view has its rectangle outside the viewport, where a press would
        // miss it. Scrolling therefore comes before the rectangle is read.
        actionTree()->scrollToItem(item);
        const QPoint start = actionTree()->visualItemRect(item).center();
        // Passed as `over`, with nothing for `during`: the indicator is read with the pointer at
        // rest on the drop point, for checkIndicator() to judge later.
        return drag(actionTree(), start, currentToolBarList()->viewport(), drop, {}, [this] {
            indicatorShown = IndicatorReader::shows(currentToolBarList());
            indicatorPosition = IndicatorReader::position(currentToolBarList());
        });
    }
    // In a real drag the press makes the item current; the direct path has to do that itself, as
    // treeToList() expects the dragged item to be the tree's current one.
    actionTree()->setCurrentItem(item);
    // dropRow() turns the same point into a row that a real drop would use, so both paths test how
    // the halves of an item are told apart.
    return dragAndDrop()->dropTreeItem(item, dragAndDrop()->dropRow(drop));
}

bool tst_OutfitterDrag::dragWithinList(
    const QString &itemText, const QString &targetText, Spot spot)
{
    QListWidgetItem *item = listItem(itemText);
    const QPoint drop = spotIn(currentToolBarList(), targetText, spot);
    if (!item || drop.isNull())
        return false;
    if (realDrags()) {
        const QPoint start = currentToolBarList()->visualItemRect(item).center();
        return drag(
            currentToolBarList(), start, currentToolBarList()->viewport(), drop, {}, [this] {
                indicatorShown = IndicatorReader::shows(currentToolBarList());
                indicatorPosition = IndicatorReader::position(currentToolBarList());
            });
    }
    currentToolBarList()->setCurrentItem(item);
    // True also for a move that leaves the element where it is: withinList() has such rows and
    // requires success for each row.
    return dragAndDrop()->moveListRow(
        currentToolBarList()->row(item), dragAndDrop()->dropRow(drop));
}

bool tst_OutfitterDrag::dragListToTree(const QString &itemText)
{
    QListWidgetItem *item = listItem(itemText);
    if (!item)
        return false;
    if (realDrags()) {
        const QPoint start = currentToolBarList()->visualItemRect(item).center();
        // The drop always lands on Gamma's item, whatever is dragged. The place in the tree does
        // not matter: listToTree() checks that the dragged element's own item becomes current, not
        // the one under the pointer.
        const QPoint drop
            = actionTree()->visualItemRect(treeItem(QStringLiteral("Gamma"))).center();
        return drag(currentToolBarList(), start, actionTree()->viewport(), drop);
    }
    currentToolBarList()->setCurrentItem(item);
    return dragAndDrop()->takeListRow(currentToolBarList()->row(item));
}

// Qt's indicator showed where the element was going to land, and went when it landed.
void tst_OutfitterDrag::checkIndicator(Spot spot)
{
    if (!realDrags())
        return;
    // A failing check leaves only this helper. The caller runs on, but the test is counted as
    // failed.
    QVERIFY(indicatorShown);
    QCOMPARE(indicatorPosition, indicatorFor(spot));
    QVERIFY(!IndicatorReader::shows(currentToolBarList()));
}

// ---------------------------------------------------------------------------------------------

void tst_OutfitterDrag::optionSetsUpAndTakesDown()
{
    // init() has turned the option on. It goes off first, to record how the views are without it,
    // as the state to which they have to return.
    dialog->setOption(Outfitter::DragAndDrop, false);
    QVERIFY(!dragAndDrop());
    const bool treeDrops = actionTree()->viewport()->acceptDrops();
    const bool listDrops = currentToolBarList()->viewport()->acceptDrops();
    const bool toolBarDrops = toolBarList()->viewport()->acceptDrops();
    const auto treeMode = actionTree()->dragDropMode();
    const auto listMode = currentToolBarList()->dragDropMode();
    // The check at the end means something only if no view accepts drops at the start.
    QVERIFY(!treeDrops && !listDrops && !toolBarDrops);

    QVERIFY(openDialog());
    const QString before = currentLayout();
    // Set while the dialog is open, so the option has to take effect on views that are already
    // shown and filled.
    dialog->setOption(Outfitter::DragAndDrop);
    QVERIFY(dialog->testOption(Outfitter::DragAndDrop));
    QVERIFY(dragAndDrop());
    QVERIFY(actionTree()->viewport()->acceptDrops());
    QVERIFY(currentToolBarList()->viewport()->acceptDrops());
    // The list of toolbars is no target, even with the option on.
    QVERIFY(!toolBarList()->viewport()->acceptDrops());
    // Turning it on changes nothing in the working copy.
    QCOMPARE(currentLayout(), before);

    dialog->setOption(Outfitter::DragAndDrop, false);
    QVERIFY(!dragAndDrop());
    QCOMPARE(actionTree()->viewport()->acceptDrops(), treeDrops);
    QCOMPARE(currentToolBarList()->viewport()->acceptDrops(), listDrops);
    QCOMPARE(actionTree()->dragDropMode(), treeMode);
    QCOMPARE(currentToolBarList()->dragDropMode(), listMode);
    QCOMPARE(currentLayout(), before);
}

// Drops that carry the dialog's formats but come from no drag of this dialog (another program
// sending them, as the window system delivers them) are refused on both views.
void tst_OutfitterDrag::foreignDropEventsRefused_data()
{
    QTest::addColumn<bool>("onList");
    QTest::addColumn<bool>("withOption");
    QTest::newRow("onto the list") << true << true;
    QTest::newRow("onto the tree") << false << true;
    QTest::newRow("onto the list, option off") << true << false;
}

// Runs on every platform, as it needs no drag loop: the events are sent straight to the viewport.
// No drag of this application is running, so they have no source widget, and that is what sets
// them apart from the dialog's own drags.
void tst_OutfitterDrag::foreignDropEventsRefused()
{
    QFETCH(bool, onList);
    QFETCH(bool, withOption);
    dialog->setOption(Outfitter::DragAndDrop, withOption);
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    const QString before = currentLayout();
    QWidget *viewport = onList ? currentToolBarList()->viewport() : actionTree()->viewport();
    const QPoint position = onList
        ? spotIn(currentToolBarList(), QStringLiteral("Beta"), Spot::UpperHalf)
        : actionTree()->visualItemRect(treeItem(QStringLiteral("Gamma"))).center();

    // Both formats are there, so a refusal cannot come from a missing one. The events only point
    // at the data, which therefore has to outlive them.
    QMimeData mimeData;
    mimeData.setData(OutfitterDragAndDrop::mimeType(), QByteArray());
    mimeData.setData(QLatin1String(ItemViewFormat), QByteArray());
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(position, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(!enter.isAccepted());
    // Sent although the enter event was refused: each of the three has to be refused on its own,
    // without relying on the one before.
    QDragMoveEvent move(position, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(position, actions, &mimeData, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(currentLayout(), before);
    QCOMPARE(layoutOf(QStringLiteral("Edit")), QStringLiteral("[Gamma],Widget"));
}

void tst_OutfitterDrag::treeToList_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Spot>("spot");
    // The last two columns are the layouts of File and Edit after the drop, in currentLayout()'s
    // notation. The dropped element is the current one in each row.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("edit");

    // Edit as it was set up, with its first element current once it is chosen. Only the widget
    // action's row changes it.
    const QString edit = QStringLiteral("[Gamma],Widget");
    QTest::newRow("action onto an upper half goes before")
        << "Delta"
        << "Beta" << Spot::UpperHalf << "Alpha,|,[Delta],Beta" << edit;
    QTest::newRow("action onto a lower half goes after")
        << "Delta"
        << "Alpha" << Spot::LowerHalf << "Alpha,[Delta],|,Beta" << edit;
    QTest::newRow("action below the last goes to the end")
        << "Delta"
        << "" << Spot::BelowLast << "Alpha,|,Beta,[Delta]" << edit;
    QTest::newRow("action onto the first's upper half goes first")
        << "Delta"
        << "Alpha" << Spot::UpperHalf << "[Delta],Alpha,|,Beta" << edit;
    // Separators, unlike actions, may stand on a toolbar more than once: this drop adds one, and
    // the list grows from three to four.
    QTest::newRow("separator onto the first's upper half")
        << SeparatorText << "Alpha" << Spot::UpperHalf << "[|],Alpha,|,Beta" << edit;
    QTest::newRow("separator onto the last's lower half")
        << SeparatorText << "Beta" << Spot::LowerHalf << "Alpha,|,Beta,[|]" << edit;
    QTest::newRow("action on the toolbar moves, not doubled")
        << "Beta"
        << "Alpha" << Spot::UpperHalf << "[Beta],Alpha,|" << edit;
    // Alpha leaves row 0 before it counts at the end: the list keeps its three elements and does
    // not become "Alpha,|,Beta,Alpha".
    QTest::newRow("first action on the toolbar moves to the end")
        << "Alpha"
        << "" << Spot::BelowLast << "|,Beta,[Alpha]" << edit;
    // The gap under Alpha is where Alpha already ends, so the order stays; the element still
    // becomes current.
    QTest::newRow("action on the toolbar dropped where it is")
        << "Alpha"
        << "Alpha" << Spot::LowerHalf << "[Alpha],|,Beta" << edit;
    QTest::newRow("space onto the first's upper half")
        << "Space"
        << "Alpha" << Spot::UpperHalf << "[Space],Alpha,|,Beta" << edit;
    QTest::newRow("flexible space below the last")
        << "Flexible Space"
        << "" << Spot::BelowLast << "Alpha,|,Beta,[Flexible Space]" << edit;
    QTest::newRow("widget action is taken off the toolbar holding it")
        << "Widget"
        << "Alpha" << Spot::LowerHalf << "Alpha,[Widget],|,Beta"
        << "[Gamma]";
}

void tst_OutfitterDrag::treeToList()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(Spot, spot);
    QFETCH(QString, file);
    QFETCH(QString, edit);

    // Matches both "Space" and "Flexible Space". Those rows need the manager's extended state and
    // the dialog's Spacers option, set here before the dialog opens.
    if (source.endsWith(QLatin1String("Space"))) {
        manager->setExtendedStateEnabled(true);
        dialog->setOption(Outfitter::Spacers);
    }
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    QVERIFY(dragTreeToList(source, target, spot));
    QCOMPARE(currentLayout(), file);
    checkIndicator(spot);
    QVERIFY(buttonsMatchList());
    QVERIFY(rightButton()->isEnabled());
    QCOMPARE(actionTree()->currentItem(), treeItem(source));
    // A copy, because the tree keeps its item; a drag that starts in the list reports a move.
    if (realDrags())
        QCOMPARE(dragAndDrop()->lastDragResult(), Qt::CopyAction);
    if (source == QLatin1String("Widget")) {
        // The dropped element is the current one. In the list a widget action is written in blue,
        // also when it arrived by a drop.
        QListWidgetItem *dropped = currentToolBarList()->currentItem();
        QCOMPARE(textColor(dropped->data(Qt::ForegroundRole)), QColor(Qt::blue));
    }
    // Last, because it switches the toolbar, and the checks above look at File's current element.
    QCOMPARE(layoutOf(QStringLiteral("Edit")), edit);
}

void tst_OutfitterDrag::withinList_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<QString>("file");

    QTest::newRow("first below the last") << "Alpha"
                                          << "" << Spot::BelowLast << "|,Beta,[Alpha]";
    QTest::newRow("last onto the first's upper half")
        << "Beta"
        << "Alpha" << Spot::UpperHalf << "[Beta],Alpha,|";
    QTest::newRow("separator onto the last's lower half")
        << SeparatorText << "Beta" << Spot::LowerHalf << "Alpha,Beta,[|]";
    // The drop falls into the gap before row 2, counted with Alpha still in row 0. Once Alpha is
    // out, that gap is before row 1, so it lands between the separator and Beta and not at the
    // end.
    QTest::newRow("first onto the last's upper half")
        << "Alpha"
        << "Beta" << Spot::UpperHalf << "|,[Alpha],Beta";
    QTest::newRow("onto its own lower half stays") << "Beta"
                                                   << "Beta" << Spot::LowerHalf << "Alpha,|,[Beta]";
    // The gap above the separator is the one right under Alpha, so nothing moves.
    QTest::newRow("onto the next one's upper half stays")
        << "Alpha" << SeparatorText << Spot::UpperHalf << "[Alpha],|,Beta";
}

void tst_OutfitterDrag::withinList()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(Spot, spot);
    QFETCH(QString, file);

    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    QTreeWidgetItem *treeCurrent = actionTree()->currentItem();
    QVERIFY(dragWithinList(source, target, spot));
    QCOMPARE(currentLayout(), file);
    checkIndicator(spot);
    QVERIFY(buttonsMatchList());
    // Nothing came from the tree.
    QCOMPARE(actionTree()->currentItem(), treeCurrent);
    if (realDrags())
        QCOMPARE(dragAndDrop()->lastDragResult(), Qt::MoveAction);
    // The working list follows the items: Apply puts exactly what is shown on the toolbar.
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QStringList shown;
    for (QAction *action : fileBar->actions())
        shown.append(action->isSeparator() ? QStringLiteral("|") : action->objectName());
    // The actions' object names are their texts in lower case, so "|,Beta,[Alpha]" becomes
    // "|,beta,alpha", the form in which the toolbar was read above.
    QString expected = file.toLower();
    expected.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QCOMPARE(shown.join(QLatin1Char(',')), expected);
}

void tst_OutfitterDrag::listToTree_data()
{
    QTest::addColumn<QString>("toolBar");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("layout");

    // The element that moves up into the free row becomes current; when the last one is taken, it
    // is the one before it.
    QTest::newRow("action") << "File"
                            << "Alpha"
                            << "[|],Beta";
    QTest::newRow("separator") << "File" << SeparatorText << "Alpha,[Beta]";
    QTest::newRow("last action") << "File"
                                 << "Beta"
                                 << "Alpha,[|]";
    QTest::newRow("widget action") << "Edit"
                                   << "Widget"
                                   << "[Gamma]";
}

void tst_OutfitterDrag::listToTree()
{
    QFETCH(QString, toolBar);
    QFETCH(QString, source);
    QFETCH(QString, layout);

    QVERIFY(openDialog());
    chooseToolBar(toolBar);
    QVERIFY(dragListToTree(source));
    QCOMPARE(currentLayout(), layout);
    QVERIFY(buttonsMatchList());
    // It lands in the tree: its item there is current, ready to go back with Right.
    QCOMPARE(actionTree()->currentItem(), treeItem(source));
    if (realDrags())
        QCOMPARE(dragAndDrop()->lastDragResult(), Qt::MoveAction);
    if (source == QLatin1String("Widget")) {
        // Freed: File may take it without Edit losing anything more.
        chooseToolBar(QStringLiteral("File"));
        QTest::mouseClick(rightButton(), Qt::LeftButton);
        QCOMPARE(currentLayout(), QStringLiteral("Alpha,[Widget],|,Beta"));
        QCOMPARE(layoutOf(QStringLiteral("Edit")), QStringLiteral("[Gamma]"));
    }
}

// The last occurrence of a required action does not go back onto the tree; one that stands on
// another toolbar too does.
void tst_OutfitterDrag::requiredActionStaysOnList()
{
    // Beta stands on File only, Gamma on Edit only, so at the start each is the last occurrence of
    // a required action.
    manager->setRequiredActions({ beta, gamma });
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    // With real drags the result would only say whether a drag ran, so it is checked on the direct
    // path alone. The layout decides on both.
    const bool betaTaken = dragListToTree(QStringLiteral("Beta"));
    if (!realDrags())
        QVERIFY(!betaTaken);
    QCOMPARE(currentLayout(), QStringLiteral("Alpha,|,[Beta]"));
    QVERIFY(!leftButton()->isEnabled());

    // Gamma now stands on File and Edit. That makes it removable from File, and after the removal
    // Edit holds the last one again, which the end of the test checks.
    actionTree()->setCurrentItem(treeItem(QStringLiteral("Gamma")));
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QCOMPARE(currentLayout(), QStringLiteral("Alpha,|,Beta,[Gamma]"));
    QVERIFY(dragListToTree(QStringLiteral("Gamma")));
    QCOMPARE(currentLayout(), QStringLiteral("Alpha,|,[Beta]"));

    chooseToolBar(QStringLiteral("Edit"));
    const bool gammaTaken = dragListToTree(QStringLiteral("Gamma"));
    if (!realDrags())
        QVERIFY(!gammaTaken);
    QCOMPARE(currentLayout(), QStringLiteral("[Gamma],Widget"));
    QVERIFY(!leftButton()->isEnabled());
}

void tst_OutfitterDrag::dropStaysInWorkingCopy()
{
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    QVERIFY(dragTreeToList(QStringLiteral("Delta"), QString(), Spot::BelowLast));
    QVERIFY(dragListToTree(QStringLiteral("Alpha")));
    QCOMPARE(currentLayout(), QStringLiteral("[|],Beta,Delta"));
    // The manager still has the old layout after two drops; it changes only with Apply. In its
    // lists a null pointer stands for a separator.
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        (QList<QAction *> { alpha, nullptr, beta }));

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        (QList<QAction *> { nullptr, beta, delta }));
}

void tst_OutfitterDrag::categoryNotDragged()
{
    if (!realDrags())
        QSKIP("the platform runs no drags");
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    QTreeWidgetItem *category = treeItem(QStringLiteral("More"));
    QVERIFY(category);
    const QPoint start = actionTree()->visualItemRect(category).center();
    const QPoint drop = spotIn(currentToolBarList(), QString(), Spot::BelowLast);
    // Here false is the expected result: the same press and moves start no drag. The drag of Delta
    // below, with the same drop point, shows that the way of dragging itself works.
    QVERIFY(!drag(actionTree(), start, currentToolBarList()->viewport(), drop));
    QCOMPARE(currentLayout(), QStringLiteral("[Alpha],|,Beta"));

    // An action next to it is dragged.
    QTreeWidgetItem *action = treeItem(QStringLiteral("Delta"));
    QVERIFY(drag(actionTree(), actionTree()->visualItemRect(action).center(),
        currentToolBarList()->viewport(), drop));
    QCOMPARE(currentLayout(), QStringLiteral("Alpha,|,Beta,[Delta]"));
}

void tst_OutfitterDrag::noCurrentToolBarRefuses()
{
    // A manager with an action and no toolbar: nothing is current in the list of toolbars.
    QtToolBarManager bare;
    bare.setMainWindow(mainWindow);
    // Owned by the window, so it outlives the local manager.
    auto *extra = new QAction(QStringLiteral("Extra"), mainWindow);
    extra->setObjectName(QStringLiteral("extra"));
    bare.addAction(extra, QStringLiteral("Spare"));
    dialog->setToolBarManager(&bare);
    QVERIFY(openDialog());
    QCOMPARE(toolBarList()->count(), 0);

    QTreeWidgetItem *item = treeItem(QStringLiteral("Extra"));
    QVERIFY(item);
    if (realDrags()) {
        const QPoint drop(currentToolBarList()->viewport()->width() / 2, 10);
        QVERIFY(drag(actionTree(), actionTree()->visualItemRect(item).center(),
            currentToolBarList()->viewport(), drop));
        QCOMPARE(dragAndDrop()->lastDragResult(), Qt::IgnoreAction);
    }
    // Asked directly on every platform as well: without a current toolbar the drop code itself has
    // to refuse, not just the drag events.
    QVERIFY(!dragAndDrop()->dropTreeItem(item, 0));
    QCOMPARE(currentToolBarList()->count(), 0);
    dialog->hide();
    // The manager is a local object and the dialog outlives it, so the dialog has to let go of it
    // before this function returns.
    dialog->setToolBarManager(nullptr);
}

void tst_OutfitterDrag::managerGoneDuringDrag()
{
    if (!realDrags())
        QSKIP("the platform runs no drags");
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    QTreeWidgetItem *item = treeItem(QStringLiteral("Delta"));
    const QPoint drop = spotIn(currentToolBarList(), QStringLiteral("Beta"), Spot::UpperHalf);
    // The manager goes before the pointer reaches the list, and the tree's items with it. `item`
    // is used only to find the start point and must not be touched after this call.
    QVERIFY(drag(actionTree(), actionTree()->visualItemRect(item).center(),
        currentToolBarList()->viewport(), drop, [this] { dialog->setToolBarManager(nullptr); }));
    QCOMPARE(dragAndDrop()->lastDragResult(), Qt::IgnoreAction);
    QCOMPARE(currentToolBarList()->count(), 0);
    QCOMPARE(actionTree()->topLevelItemCount(), 0);
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        (QList<QAction *> { alpha, nullptr, beta }));
}

void tst_OutfitterDrag::optionOffDuringDrag()
{
    if (!realDrags())
        QSKIP("the platform runs no drags");
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    QListWidgetItem *item = listItem(QStringLiteral("Alpha"));
    const QPoint drop = spotIn(currentToolBarList(), QString(), Spot::BelowLast);
    // The component is removed while a drag it started is still in its loop. There is then no
    // lastDragResult() to ask, so the unchanged layout is the proof.
    QVERIFY(drag(currentToolBarList(), currentToolBarList()->visualItemRect(item).center(),
        currentToolBarList()->viewport(), drop,
        [this] { dialog->setOption(Outfitter::DragAndDrop, false); }));
    QVERIFY(!dragAndDrop());
    QCOMPARE(currentLayout().remove(QLatin1Char('[')).remove(QLatin1Char(']')),
        QStringLiteral("Alpha,|,Beta"));
    // On again, it drags as before.
    dialog->setOption(Outfitter::DragAndDrop);
    QVERIFY(dragWithinList(QStringLiteral("Alpha"), QString(), Spot::BelowLast));
    QCOMPARE(currentLayout(), QStringLiteral("|,Beta,[Alpha]"));
}

void tst_OutfitterDrag::dialogDestroyedDuringDrag_data()
{
    QTest::addColumn<bool>("overList");
    QTest::newRow("before the pointer reaches the list") << false;
    QTest::newRow("with the pointer over the list") << true;
}

// Repeats drag()'s steps instead of calling it, because drag() goes on using the source and target
// widgets, which are destroyed here along with the dialog.
void tst_OutfitterDrag::dialogDestroyedDuringDrag()
{
    // The application destroys the dialog while the user drags (a timer, a message): Qt's drag
    // goes on to its end without the dialog, and nothing of the working copy is applied.
    QFETCH(bool, overList);
    if (!realDrags())
        QSKIP("the platform runs no drags");
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    QWidget *from = actionTree()->viewport();
    QWidget *to = currentToolBarList()->viewport();
    const QPoint start = actionTree()->visualItemRect(treeItem(QStringLiteral("Delta"))).center();
    const QPoint drop = spotIn(currentToolBarList(), QStringLiteral("Beta"), Spot::UpperHalf);
    // Becomes null when the dialog is deleted, whereas the fixture's plain pointer keeps its old
    // value.
    QPointer<Outfitter> shown = dialog;
    bool fired = false;
    QTimer::singleShot(100, [&] {
        fired = true;
        if (overList) {
            for (int i = 0; i < 5; ++i) {
                sendMouse(to, QEvent::MouseMove, drop + QPoint(0, i - 4), Qt::LeftButton);
                QTest::qWait(20);
            }
        }
        delete shown.data();
        QTest::qWait(20);
        // The dialog's widgets are gone, so the main window receives the rest. The release is
        // needed: it ends the drag's loop, and with it the move below that started the drag.
        sendMouse(mainWindow, QEvent::MouseMove, QPoint(5, 5), Qt::LeftButton);
        sendMouse(mainWindow, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
    });
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QPoint position = start;
    // After the drag `from` no longer exists. `fired` is true by then, which ends the loop before
    // another move is sent to it.
    for (int i = 0; i < 10 && !fired; ++i) {
        position += QPoint(3, 2);
        sendMouse(from, QEvent::MouseMove, position, Qt::LeftButton);
    }
    QVERIFY(QTest::qWaitFor([&] { return fired; }));
    // The fixture's pointer still holds the deleted dialog's address; cleared here, so that
    // cleanup() does not delete it again.
    dialog = nullptr;
    QTest::qWait(20);
    QVERIFY(!shown);
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        (QList<QAction *> { alpha, nullptr, beta }));
}

void tst_OutfitterDrag::otherDialogRefused()
{
    if (!realDrags())
        QSKIP("the platform runs no drags");
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    // A second dialog on the same manager, beside the first.
    Outfitter other;
    other.setToolBarManager(manager);
    other.setOption(Outfitter::DragAndDrop);
    // Clear of the first dialog, so that each point on the screen belongs to one of them only.
    other.move(dialog->frameGeometry().right() + 20, 0);
    QVERIFY(showWindow(&other));
    // Found by object name, since the fixture's accessors lead to the first dialog's views.
    auto *otherTree = other.findChild<QTreeWidget *>(QStringLiteral("actionTree"));
    auto *otherList = other.findChild<QListWidget *>(QStringLiteral("currentToolBarList"));
    QVERIFY(otherTree && otherList);
    const auto items
        = otherTree->findItems(QStringLiteral("Delta"), Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!items.isEmpty());

    const QPoint drop = spotIn(currentToolBarList(), QStringLiteral("Beta"), Spot::UpperHalf);
    QVERIFY(drag(otherTree, otherTree->visualItemRect(items.first()).center(),
        currentToolBarList()->viewport(), drop));
    QCOMPARE(currentLayout(), QStringLiteral("[Alpha],|,Beta"));
    // The result is recorded in the dialog where the drag began, here the second one.
    QCOMPARE(OutfitterPrivate::get(&other)->component<OutfitterDragAndDrop>()->lastDragResult(),
        Qt::IgnoreAction);

    // And the other way: an element of this dialog's list onto the other dialog's tree.
    QListWidgetItem *betaItem = listItem(QStringLiteral("Beta"));
    QVERIFY(drag(currentToolBarList(), currentToolBarList()->visualItemRect(betaItem).center(),
        otherTree->viewport(), otherTree->visualItemRect(items.first()).center()));
    QCOMPARE(dragAndDrop()->lastDragResult(), Qt::IgnoreAction);
    // Compared without brackets: the press on Beta may have made it the current element, and only
    // the order matters here.
    QCOMPARE(currentLayout().remove(QLatin1Char('[')).remove(QLatin1Char(']')),
        QStringLiteral("Alpha,|,Beta"));
}

void tst_OutfitterDrag::otherWidgetRefused()
{
    if (!realDrags())
        QSKIP("the platform runs no drags");
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    // A widget of the application that drags what the dialog's drags carry.
    QLabel label(QStringLiteral("Delta"));
    label.move(dialog->frameGeometry().right() + 20, 0);
    QVERIFY(showWindow(&label));
    const QPoint drop = spotIn(currentToolBarList(), QStringLiteral("Beta"), Spot::UpperHalf);
    QWidget *target = currentToolBarList()->viewport();
    // Here the source is a widget of this same application, unlike the events in
    // foreignDropEventsRefused(), so having a source at all must not be enough. Qt deletes the
    // drag object after it has run, and the drag owns its data.
    auto *foreign = new QDrag(&label);
    auto *mimeData = new QMimeData;
    mimeData->setData(OutfitterDragAndDrop::mimeType(), QByteArray());
    mimeData->setData(QLatin1String(ItemViewFormat), QByteArray());
    foreign->setMimeData(mimeData);
    // Set up before exec(), which blocks until the release that this timer sends.
    QTimer::singleShot(100, [&] {
        for (int i = 0; i < 5; ++i) {
            sendMouse(target, QEvent::MouseMove, drop + QPoint(0, i - 4), Qt::LeftButton);
            QTest::qWait(20);
        }
        sendMouse(target, QEvent::MouseButtonRelease, drop, Qt::NoButton);
    });
    QCOMPARE(foreign->exec(Qt::CopyAction | Qt::MoveAction), Qt::IgnoreAction);
    QTest::qWait(10);
    QCOMPARE(currentLayout(), QStringLiteral("[Alpha],|,Beta"));
}

// A spacer moves within the list and goes back onto the tree as the separator does; another of
// the same kind stays.
void tst_OutfitterDrag::spacerMovedAndTakenOff()
{
    manager->setExtendedStateEnabled(true);
    dialog->setOption(Outfitter::Spacers);
    auto *managerData = QtFullToolBarManagerPrivate::get(fullManager());
    // One marker action stands for all flexible spaces, so the same pointer appears twice in the
    // layout below.
    QAction *flexible
        = managerData->spacerMarker(QtFullToolBarManagerPrivate::SpacerKind::Flexible);
    fullManager()->setToolBar(fileBar, { alpha, flexible, beta, flexible });
    QVERIFY(openDialog());
    chooseToolBar(QStringLiteral("File"));
    QCOMPARE(currentLayout(), QStringLiteral("[Alpha],Flexible Space,Beta,Flexible Space"));
    // Two items have this text and the first one, in row 1, is moved. Had it been the other, the
    // result would read "Flexible Space,Alpha,Flexible Space,Beta".
    QVERIFY(
        dragWithinList(QStringLiteral("Flexible Space"), QStringLiteral("Alpha"), Spot::UpperHalf));
    QCOMPARE(currentLayout(), QStringLiteral("[Flexible Space],Alpha,Beta,Flexible Space"));
    QVERIFY(buttonsMatchList());
    QVERIFY(dragListToTree(QStringLiteral("Flexible Space")));
    QCOMPARE(currentLayout(), QStringLiteral("[Alpha],Beta,Flexible Space"));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    // Both spaces share one marker, so only its number and place show that a single one was taken
    // off.
    QCOMPARE(fullManager()->toolBarsActions().value(fileBar),
        QList<QAction *>({ alpha, beta, flexible }));
}

// Creates the QApplication that the widgets need and runs the private slots in the order of their
// declaration.
QTEST_MAIN(tst_OutfitterDrag)
#include "tst_outfitterdrag.moc"
