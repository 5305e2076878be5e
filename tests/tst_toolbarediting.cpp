// Editing on the toolbars themselves (QtToolBarManager::setToolBarEditingEnabled()), driven as a
// user does it: a press with Alt on an element of a toolbar, moves past the drag distance, and from
// inside the drag's own event loop moves onto the target and a release (or Escape). Real drags need
// a platform that runs them (X11; CTest runs this file a second time in an Xvfb server of its own).
// Elsewhere the same rows run through the edits a drop makes, from the same points, and the tests
// that are about the drag itself are skipped.

#include "outfitter_p.h"
#include "testsupport.h"
#include "toolbarcontextmenu_p.h"
#include "toolbarediting_p.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Where on the target a drop lands: the element's first or second half in the toolbar's reading
// direction, or anywhere (an empty toolbar, the central widget, outside the window).
enum class Spot { FirstHalf, SecondHalf, Anywhere };

// The answer selects the path in the tests: true sends mouse events through drag(), false calls
// elementAt(), dropSpot(), move() and remove() directly or skips the test. Platforms other than
// "xcb" count as unable to run drags here.
bool realDrags()
{
    // Measured: offscreen ends every drag at once; X11 runs them.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// QTest::mouseMove() moves without the held button on Qt 5: nothing would start a drag.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers = Qt::AltModifier)
{
    // The local position is mapped from the global one, so the two agree even when the point lies
    // outside the widget, as it does for moves sent to the window while the pointer is elsewhere.
    // The buttons argument is the state after the event, which is why a release passes
    // Qt::NoButton.
    QMouseEvent event(
        type, widget->mapFromGlobal(global), global, Qt::LeftButton, buttons, modifiers);
    // sendEvent() delivers at once and returns when the widget has handled the event. If a move
    // starts a drag, this call therefore stays inside until the drag's own event loop has ended.
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// Lets QTest::addColumn() and QFETCH carry a Spot in a QVariant. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Spot)

class tst_ToolBarEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls initTestCase() once, and init() and cleanup() around each test function, with a
    // fresh round for each data row. A row therefore never sees the toolbars or settings an
    // earlier one left behind.
    void initTestCase();
    void init();
    void cleanup();

    void offByDefault();
    void turningOffLeavesTheWidgetsAsTheyWere();
    void clicksWithoutAlt();
    void drop_data();
    void drop();
    void escapeCancels();
    void withoutAltNoDrag();
    void suspended_data();
    void suspended();
    void unmanagedToolBarNotDragged();
    void destroyedDuringDrag_data();
    void destroyedDuringDrag();
    void contextMenu_data();
    void contextMenu();
    void contextMenuEntriesAbsent_data();
    void contextMenuEntriesAbsent();
    void editIsSavedAtOnce();
    void requiredActionKept_data();
    void requiredActionKept();
    void requiredActionNotRemovedByMenu();
    void lockedToolBarKept_data();
    void lockedToolBarKept();
    void lockedToolBarOffersNoEdits();
    void editIsUndoneByResetToDefaults();

private:
    // Tests call this themselves, since some settings, such as the layout direction or the
    // required actions, are made before the window is shown. Element geometry is read only after
    // it.
    bool openWindow();
    // Null when editing is turned off or the manager has been deleted, so code that can run after
    // either has to check the result.
    ToolBarEditing *editing() const;
    QToolBar *toolBar(const QString &name) const;
    QWidget *elementWidget(QToolBar *toolBar, const QString &text) const;
    QPoint spotIn(QToolBar *toolBar, const QString &text, Spot spot) const;
    int expectedEdge(QToolBar *toolBar, const QString &text, Spot spot) const;
    QString layouts() const;
    // The callback runs inside the drag, before the moves to the drop point. Besides the return
    // value, the call leaves lineShown and lineGeometry for the test to compare.
    bool drag(QWidget *from, const QPoint &start, const QPoint &dropGlobal,
        const std::function<void()> &during = {}, bool escape = false);

    std::unique_ptr<QTemporaryDir> settingsFolder;
    // Owns the actions, the toolbars and the manager as its children. Resetting it ends the whole
    // fixture.
    std::unique_ptr<QMainWindow> window;
    // A QPointer, as are the toolbars below, because destroyedDuringDrag() deletes some of these
    // objects in the middle of a drag; the helpers see a null pointer instead of a dead object.
    QPointer<QtToolBarManager> manager;
    QAction *alpha = nullptr;
    QAction *beta = nullptr;
    QAction *gamma = nullptr;
    QAction *delta = nullptr;
    QAction *epsilon = nullptr;
    QToolBarWidgetAction *widgetAction = nullptr;
    QComboBox *combo = nullptr;
    QPointer<QToolBar> file;
    QPointer<QToolBar> edit;
    QPointer<QToolBar> side;
    QPointer<QToolBar> empty;
    QPointer<QToolBar> foreign;
    QLabel *central = nullptr;
    // What the last drag showed just before its drop: the line, in its toolbar's coordinates.
    bool lineShown = false;
    // Recorded before the release, because the line no longer exists once the drag is over.
    QRect lineGeometry;
};

// Runs before any window or settings object exists, so what it sets applies to the whole run.
void tst_ToolBarEditing::initTestCase()
{
    // Redirects the QStandardPaths locations to test folders, which keeps the user's own
    // configuration out of the run.
    QStandardPaths::setTestModeEnabled(true);
    // The default-constructed QSettings in editIsSavedAtOnce() finds its file through the
    // organization and application names.
    QCoreApplication::setOrganizationName(QStringLiteral("OutfitterTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_toolbarediting"));
}

// File [Alpha, separator, Beta], Edit [Gamma, Widget] and Side [Alpha, Delta] (vertical, on the
// left) as default toolbars, Empty a custom toolbar, Foreign [Epsilon] a toolbar the manager does
// not manage; text-only buttons, so that every element is wide enough to have two halves. Side
// accepts drops, as the application chose. Editing is on; the window is not shown yet.
void tst_ToolBarEditing::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // Turns any warning into a failure. The setting lasts for one test function, so it is repeated
    // here instead of being made once in initTestCase(). QTest has this call since Qt 6.3.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    // A new folder for each row, so that toolbars saved by one test cannot be restored in the
    // next.
    settingsFolder.reset(new QTemporaryDir);
    QVERIFY(settingsFolder->isValid());
    // Both formats are redirected, so it does not matter which of them a QSettings object uses.
    // This has to precede the creation of the first QSettings object of the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder->path());

    window.reset(new QMainWindow);
    window->setObjectName(QStringLiteral("mainWindow"));
    window->setToolButtonStyle(Qt::ToolButtonTextOnly);
    central = new QLabel(QStringLiteral("central"));
    central->setMinimumSize(400, 300);
    window->setCentralWidget(central);
    // The object name is the text in lower case, "Alpha" giving "alpha". The window is the parent
    // and so deletes the action.
    const auto newAction = [this](const QString &text) {
        auto *action = new QAction(text, window.get());
        action->setObjectName(text.toLower());
        return action;
    };
    alpha = newAction(QStringLiteral("Alpha"));
    beta = newAction(QStringLiteral("Beta"));
    gamma = newAction(QStringLiteral("Gamma"));
    delta = newAction(QStringLiteral("Delta"));
    epsilon = newAction(QStringLiteral("Epsilon"));
    // An action with a widget of its own: a single combo box that has to follow the action from
    // toolbar to toolbar. The drop rows named "Widget" check that it does.
    widgetAction = new QToolBarWidgetAction(window.get());
    widgetAction->setText(QStringLiteral("Widget"));
    widgetAction->setObjectName(QStringLiteral("widget"));
    combo = new QComboBox;
    combo->addItems({ QStringLiteral("one"), QStringLiteral("two") });
    widgetAction->setDefaultWidget(combo);

    // A null entry in the list stands for a separator, which layouts() later writes as "|".
    file = addFilledToolBar(
        window.get(), QStringLiteral("file"), QStringLiteral("File"), { alpha, nullptr, beta });
    edit = addFilledToolBar(
        window.get(), QStringLiteral("edit"), QStringLiteral("Edit"), { gamma, widgetAction });
    // Alpha is on this toolbar as well as on File. That gives the tests an action with two
    // occurrences, where removing one has to leave the other alone.
    side = new QToolBar(QStringLiteral("Side"), window.get());
    side->setObjectName(QStringLiteral("side"));
    side->addActions({ alpha, delta });
    // Gives the tests a widget whose acceptDrops() was true before editing came in. A drag that
    // simply switched the property off at its end would be caught here.
    side->setAcceptDrops(true);
    // The left area makes the toolbar vertical, so that drops are also tested with upper and lower
    // halves.
    window->addToolBar(Qt::LeftToolBarArea, side);
    foreign = addFilledToolBar(
        window.get(), QStringLiteral("foreign"), QStringLiteral("Foreign"), { epsilon });

    // A child of the window like the toolbars. The "manager" row of destroyedDuringDrag() deletes
    // it earlier, which also takes it out of the window's children.
    manager = new QtToolBarManager(window.get());
    manager->setMainWindow(window.get());
    manager->addToolBar(file, QStringLiteral("File"));
    manager->addToolBar(edit, QStringLiteral("Edit"));
    manager->addToolBar(side, QStringLiteral("Side"));
    // Created through the inner manager as a custom toolbar, so it is no part of the defaults:
    // resetToDefaults() removes it, as editIsUndoneByResetToDefaults() expects.
    empty = QtToolBarManagerPrivate::get(manager)->manager->createToolBar(QStringLiteral("Empty"));
    QVERIFY(empty);
    manager->setToolBarEditingEnabled(true);
    lineShown = false;
    lineGeometry = QRect();
}

void tst_ToolBarEditing::cleanup()
{
    // The window goes first, so that the manager and the toolbars are destroyed while the settings
    // folder still exists.
    window.reset();
    settingsFolder.reset();
}

bool tst_ToolBarEditing::openWindow()
{
    // A fixed corner for the window keeps the global drop points in a predictable place, including
    // the one 100 pixels beyond the window's lower right corner.
    window->move(0, 0);
    return showWindow(window.get());
}

ToolBarEditing *tst_ToolBarEditing::editing() const
{
    // Checks the manager first, because drag() calls this after a callback that may have deleted
    // it.
    return manager ? QtToolBarManagerPrivate::get(manager)->editing.get() : nullptr;
}

// Translates the names in the data rows. "central" and "outside" match no toolbar and give null,
// which the tests read as a drop off every toolbar.
QToolBar *tst_ToolBarEditing::toolBar(const QString &name) const
{
    for (QToolBar *candidate :
        { file.data(), edit.data(), side.data(), empty.data(), foreign.data() }) {
        if (candidate && candidate->objectName() == name)
            return candidate;
    }
    // Empty was given only a title in init(), not an object name, so the loop is not relied on to
    // find it and the name is matched here.
    return name == QLatin1String("empty") ? empty.data() : nullptr;
}

// The widget of the element with the text on the toolbar; "|" names its first separator.
QWidget *tst_ToolBarEditing::elementWidget(QToolBar *bar, const QString &text) const
{
    // The search covers one toolbar only, because Alpha stands on both File and Side and has a
    // separate button on each.
    const QList<QAction *> actions = bar->actions();
    for (QAction *action : actions) {
        const bool match
            = text == QLatin1String("|") ? action->isSeparator() : action->text() == text;
        // The first match wins. The result can still be null when the toolbar has no widget for
        // the action, so callers test it before use.
        if (match)
            return bar->widgetForAction(action);
    }
    return nullptr;
}

// A point of the toolbar, its own coordinates: a quarter into the element's first or second half
// in reading order, or the toolbar's middle.
QPoint tst_ToolBarEditing::spotIn(QToolBar *bar, const QString &text, Spot spot) const
{
    // The element text is ignored for this spot, which is why the rows that use it can pass an
    // empty string.
    if (spot == Spot::Anywhere)
        return bar->rect().center();
    QWidget *widget = elementWidget(bar, text);
    // An unknown element gives QPoint(0, 0), which isNull() reports; drop() uses that to stop on a
    // misspelled row.
    if (!widget)
        return QPoint();
    // The geometry is relative to the element's parent, the toolbar, so the result needs no
    // mapping within the toolbar.
    const QRect rect = widget->geometry();
    if (bar->orientation() == Qt::Vertical) {
        // With a top of 10 and a height of 40, the quarter is 10 and rect.bottom() is 49: the
        // first half gives y = 20 and the second y = 39. Both stay clear of the middle, where the
        // side would be in doubt, and of the neighbours.
        const int quarter = rect.height() / 4;
        return QPoint(rect.center().x(),
            spot == Spot::FirstHalf ? rect.top() + quarter : rect.bottom() - quarter);
    }
    const int quarter = rect.width() / 4;
    // The first half in reading order is the left one only from left to right. FirstHalf gives
    // true != false, so left, in a left-to-right toolbar, and true != true, so right, in a
    // right-to-left one.
    const bool leftHalf = (spot == Spot::FirstHalf) != bar->isRightToLeft();
    return QPoint(leftHalf ? rect.left() + quarter : rect.right() - quarter, rect.center().y());
}

// Where the line must stand along the toolbar's axis: the element's edge on the side of the drop.
int tst_ToolBarEditing::expectedEdge(QToolBar *bar, const QString &text, Spot spot) const
{
    QWidget *widget = elementWidget(bar, text);
    // A result of -1 tells drop() not to compare positions. An empty toolbar has no element edge
    // to measure against, though a line is still expected there.
    if (!widget || spot == Spot::Anywhere)
        return -1;
    const QRect rect = widget->geometry();
    // QRect::bottom() is the last row inside the rectangle, so the edge is one further: a top of
    // 10 and a height of 40 give 49 + 1 = 50.
    if (bar->orientation() == Qt::Vertical)
        return spot == Spot::FirstHalf ? rect.top() : rect.bottom() + 1;
    // The same choice as in spotIn(), so that the point and the expected edge lie on the same side
    // in both layout directions.
    const bool leftEdge = (spot == Spot::FirstHalf) != bar->isRightToLeft();
    return leftEdge ? rect.left() : rect.right() + 1;
}

// Every toolbar's list as the manager keeps it, "File[Alpha,|,Beta]", with "!" after a toolbar
// whose widget shows something else.
QString tst_ToolBarEditing::layouts() const
{
    QStringList parts;
    // The two kinds of list mark separators differently: a null entry in the manager's list, a
    // separator action on the widget. The flag says which kind is being written, so that equal
    // layouts give equal strings.
    const auto names = [](const QList<QAction *> &actions, bool widget) {
        QStringList entries;
        for (QAction *action : actions) {
            const bool separator = !action || (widget && action->isSeparator());
            entries << (separator ? QStringLiteral("|") : action->text());
        }
        return entries.join(QLatin1Char(','));
    };
    const QMap<QToolBar *, QList<QAction *>> lists
        = QtToolBarManagerPrivate::get(manager)->manager->toolBarsActions();
    // The order is fixed here, not taken from the map, whose keys are pointers and would sort
    // differently from run to run.
    for (QToolBar *bar : { file.data(), edit.data(), side.data(), empty.data() }) {
        // Leaves out a toolbar that was deleted or that the manager no longer lists, so a missing
        // toolbar shows in the string as a missing entry and not as an empty one.
        if (!bar || !lists.contains(bar))
            continue;
        const QString managed = names(lists.value(bar), false);
        const QString shown = names(bar->actions(), true);
        // None of the expected strings contains "!", so a toolbar whose widget has fallen out of
        // step with the manager fails the comparison even when the manager's list is right.
        parts << bar->windowTitle() + QLatin1Char('[') + managed + QLatin1Char(']')
                + (managed == shown ? QString() : QStringLiteral("!"));
    }
    // The manager has no list for this toolbar, so what its widget shows is all there is to write.
    if (foreign)
        parts << QStringLiteral("Foreign[") + names(foreign->actions(), true) + QLatin1Char(']');
    return parts.join(QLatin1Char(' '));
}

// The layout that init() builds. Tests compare against it both before an edit, to confirm the
// start, and after one that must change nothing.
static const QString Initial = QStringLiteral(
    "File[Alpha,|,Beta] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]");

// A real drag: a press with Alt at the start, moves past the drag distance, then, inside the
// drag, moves to the global drop point and a release there (or Escape). Returns whether a drag of
// the editing ran.
bool tst_ToolBarEditing::drag(QWidget *from, const QPoint &start, const QPoint &dropGlobal,
    const std::function<void()> &during, bool escape)
{
    bool ran = false;
    bool fired = false;
    QMainWindow *sink = window.get();
    // Started before the press, because a drag blocks inside sendMouse() in the loop below and
    // only its own event loop can then run this lambda. Without a drag, the lambda runs in
    // qWaitFor() further down.
    QTimer::singleShot(100, [&] {
        fired = true;
        // Read before the callback, which may delete the manager or turn editing off; afterwards
        // the answer would be lost.
        ran = editing() && editing()->isDragging();
        if (during)
            during();
        // The moves are repeated with pauses so that the drag's event loop can deliver enter and
        // move events to the target before the drop. They go to the window because the pressed
        // button may already have been deleted by the callback.
        for (int i = 0; i < 5; ++i) {
            sendMouse(sink, QEvent::MouseMove, dropGlobal, Qt::LeftButton);
            QTest::qWait(20);
        }
        // Both pointers are checked, since the callback may have ended the editing and since no
        // line exists off the managed toolbars.
        QWidget *line = editing() ? editing()->dropLine() : nullptr;
        lineShown = line && line->isVisible();
        lineGeometry = line ? line->geometry() : QRect();
        // This ends the drag's event loop, and the sendMouse() call that started the drag then
        // returns.
        if (escape)
            QTest::keyClick(sink, Qt::Key_Escape);
        else
            sendMouse(sink, QEvent::MouseButtonRelease, dropGlobal, Qt::NoButton);
    });
    // The button can die during the drag, with its toolbar or when the toolbar is rebuilt after
    // the edit. The plain pointer would not show that, so the loop and the final release ask this
    // one.
    const QPointer<QWidget> source(from);
    QPoint position = from->mapToGlobal(start);
    QTest::mousePress(from, Qt::LeftButton, Qt::AltModifier, start);
    // Ten steps of (3, 2) travel up to 30 by 20 pixels, enough to pass the usual drag distance.
    // After a drag, fired is already true when sendMouse() returns, so no more moves go to the
    // source.
    for (int i = 0; i < 10 && !fired && source; ++i) {
        position += QPoint(3, 2);
        sendMouse(from, QEvent::MouseMove, position, Qt::LeftButton);
    }
    // After a drop the drag itself received the release, so a second one is sent only in these two
    // cases. Without it the button would stay pressed and disturb the next clicks.
    if (!fired || escape) {
        // No drag, or one that Escape ended: the press ends where the pointer is.
        const bool waited = QTest::qWaitFor([&] { return fired; });
        // The window stands in when the source has been deleted. The cast gives both branches of
        // the conditional the same type.
        sendMouse(source ? source.data() : static_cast<QWidget *>(sink), QEvent::MouseButtonRelease,
            position, Qt::NoButton);
        if (!waited)
            return false;
    }
    // Lets events that the end of the drag posted be handled before the caller looks at the
    // toolbars.
    QTest::qWait(10);
    // True only if a drag of the editing was running when the timer fired, so callers can use it
    // to prove that a drag did not start as well as that one did.
    return ran;
}

void tst_ToolBarEditing::offByDefault()
{
    // A manager on its own, without a main window or toolbars, shows the plain default: the
    // property is off and no editing object has been created.
    QtToolBarManager other;
    QVERIFY(!other.isToolBarEditingEnabled());
    QVERIFY(!QtToolBarManagerPrivate::get(&other)->editing);
    QVERIFY(manager->isToolBarEditingEnabled());
    // Editing is already on from init(). The repeated call must leave it on, and one call with
    // false must then be enough to remove the object.
    manager->setToolBarEditingEnabled(true);
    QVERIFY(editing());
    manager->setToolBarEditingEnabled(false);
    QVERIFY(!manager->isToolBarEditingEnabled());
    QVERIFY(!editing());
}

void tst_ToolBarEditing::turningOffLeavesTheWidgetsAsTheyWere()
{
    QVERIFY(openWindow());
    // Collects the names of all widgets in the window that accept drops. Sorting makes the result
    // independent of the order of the children, which can change when a toolbar is rebuilt.
    const auto accepting = [this] {
        QStringList names;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->acceptDrops())
                names << widget->objectName();
        }
        names.sort();
        return names.join(QLatin1Char(','));
    };
    const QString before = accepting();
    // Editing has been on since init(), so this also shows that turning it on changes no widget by
    // itself; only Side accepts drops, as the fixture asked.
    QCOMPARE(before, QStringLiteral("side"));
    manager->setToolBarEditingEnabled(false);
    QCOMPARE(accepting(), before);
    manager->setToolBarEditingEnabled(true);
    QCOMPARE(accepting(), before);
    if (realDrags()) {
        bool during = false;
        QWidget *from = elementWidget(file, QStringLiteral("Alpha"));
        // The callback samples the property while the drag is running: the managed toolbars must
        // accept drops then, and must have their former values back as soon as it ends.
        QVERIFY(drag(from, from->rect().center(),
            edit->mapToGlobal(spotIn(edit, QStringLiteral("Gamma"), Spot::FirstHalf)),
            [&] { during = file->acceptDrops() && edit->acceptDrops() && empty->acceptDrops(); }));
        QVERIFY(during);
        QCOMPARE(accepting(), before);
    }
    manager->setToolBarEditingEnabled(false);
    QCOMPARE(accepting(), before);
}

// A click does what it always did; a click with Alt edits only while editing is on.
void tst_ToolBarEditing::clicksWithoutAlt()
{
    QVERIFY(openWindow());
    // Counts the activations of Alpha. The total goes from 1 after the plain click, through two
    // clicks with Alt that must not add to it, to 2 once editing is off.
    QSignalSpy triggered(alpha, &QAction::triggered);
    QWidget *button = elementWidget(file, QStringLiteral("Alpha"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
    QTest::mouseClick(button, Qt::LeftButton, Qt::AltModifier);
    QCOMPARE(triggered.count(), 1);
    // A double click sends a different series of events from a single one, so it is checked
    // separately that none of them reaches the button.
    QTest::mouseDClick(button, Qt::LeftButton, Qt::AltModifier);
    QCOMPARE(triggered.count(), 1);
    manager->setToolBarEditingEnabled(false);
    // With editing off, the same click with Alt has to trigger the action again, which shows that
    // nothing still intercepts the press.
    QTest::mouseClick(button, Qt::LeftButton, Qt::AltModifier);
    QCOMPARE(triggered.count(), 2);
    QCOMPARE(layouts(), Initial);
}

void tst_ToolBarEditing::drop_data()
{
    // The column names have to match the variables that drop() fetches, and the values of a row
    // follow in this order.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("targetElement");
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("expected");

    // Passed as the target element where the spot is Anywhere and spotIn() does not look at it.
    const QString none;
    QTest::newRow("within a toolbar, before the element under the pointer")
        << "file"
        << "Beta"
        << "file"
        << "Alpha" << Spot::FirstHalf << false
        << "File[Beta,Alpha,|] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    // Alpha leaves place 0, which moves Beta from place 2 to place 1. The drop index, found while
    // Alpha was still there, has to take that into account for Alpha to end up behind Beta and not
    // beyond the end.
    QTest::newRow("within a toolbar, after the element under the pointer")
        << "file"
        << "Alpha"
        << "file"
        << "Beta" << Spot::SecondHalf << false
        << "File[|,Beta,Alpha] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    // The gap right behind the dragged element is the place it already has, so taking it out and
    // putting it back gives the same list.
    QTest::newRow("back where it came from") << "file"
                                             << "Alpha"
                                             << "file"
                                             << "Alpha" << Spot::SecondHalf << false << Initial;
    // The separator that stood before Beta stays on File, now at its end: an edit moves one
    // element and does not tidy up around it.
    QTest::newRow("between two toolbars")
        << "file"
        << "Beta"
        << "edit"
        << "Widget" << Spot::FirstHalf << false
        << "File[Alpha,|] Edit[Gamma,Beta,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("at the end of another toolbar")
        << "file"
        << "Beta"
        << "edit"
        << "Widget" << Spot::SecondHalf << false
        << "File[Alpha,|] Edit[Gamma,Widget,Beta] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    // There is no element to aim at, so the drop goes to the middle of the toolbar. The line has
    // to appear there too, but its position is not compared.
    QTest::newRow("onto an empty toolbar")
        << "edit"
        << "Gamma"
        << "empty" << none << Spot::Anywhere << false
        << "File[Alpha,|,Beta] Edit[Widget] Side[Alpha,Delta] Empty[Gamma] Foreign[Epsilon]";
    QTest::newRow("onto a vertical toolbar, upper half")
        << "file"
        << "Beta"
        << "side"
        << "Delta" << Spot::FirstHalf << false
        << "File[Alpha,|] Edit[Gamma,Widget] Side[Alpha,Beta,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("onto a vertical toolbar, lower half")
        << "file"
        << "Beta"
        << "side"
        << "Delta" << Spot::SecondHalf << false
        << "File[Alpha,|] Edit[Gamma,Widget] Side[Alpha,Delta,Beta] Empty[] Foreign[Epsilon]";
    // The target already shows Alpha. The result must hold it once, at the drop position, and File
    // must lose its own: Side goes from [Alpha,Delta] to [Delta,Alpha], not to
    // [Alpha,Delta,Alpha].
    QTest::newRow("an action already on the target moves there")
        << "file"
        << "Alpha"
        << "side"
        << "Delta" << Spot::SecondHalf << false
        << "File[|,Beta] Edit[Gamma,Widget] Side[Delta,Alpha] Empty[] Foreign[Epsilon]";
    // The expected list equals that of the left-to-right row. The list keeps reading order, and
    // only the side of the element on the screen is mirrored.
    QTest::newRow("right-to-left, before the element under the pointer")
        << "file"
        << "Beta"
        << "file"
        << "Alpha" << Spot::FirstHalf << true
        << "File[Beta,Alpha,|] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("right-to-left, after the element under the pointer")
        << "file"
        << "Alpha"
        << "file"
        << "Beta" << Spot::SecondHalf << true
        << "File[|,Beta,Alpha] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("right-to-left, between two toolbars")
        << "file"
        << "Beta"
        << "edit"
        << "Gamma" << Spot::SecondHalf << true
        << "File[Alpha,|] Edit[Gamma,Beta,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    // Dropping off the toolbars removes the dragged occurrence only, so Alpha goes from File and
    // stays on Side.
    QTest::newRow("off every toolbar, over the central widget")
        << "file"
        << "Alpha"
        << "central" << none << Spot::Anywhere << false
        << "File[|,Beta] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("off every toolbar, outside the window")
        << "file"
        << "Beta"
        << "outside" << none << Spot::Anywhere << false
        << "File[Alpha,|] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    // Such a toolbar counts as no toolbar at all: Alpha is removed from File and the foreign
    // toolbar does not gain it.
    QTest::newRow("onto a toolbar the manager does not manage")
        << "file"
        << "Alpha"
        << "foreign"
        << "Epsilon" << Spot::FirstHalf << false
        << "File[|,Beta] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("a widget action moves with its widget")
        << "edit"
        << "Widget"
        << "file"
        << "Alpha" << Spot::FirstHalf << false
        << "File[Widget,Alpha,|,Beta] Edit[Gamma] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("a widget action off every toolbar")
        << "edit"
        << "Widget"
        << "central" << none << Spot::Anywhere << false
        << "File[Alpha,|,Beta] Edit[Gamma] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    // The text "|" makes elementWidget() pick the first separator, which can be dragged like any
    // other element.
    QTest::newRow("a separator within a toolbar")
        << "file"
        << "|"
        << "file"
        << "Beta" << Spot::SecondHalf << false
        << "File[Alpha,Beta,|] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("a separator to another toolbar")
        << "file"
        << "|"
        << "edit"
        << "Gamma" << Spot::SecondHalf << false
        << "File[Alpha,Beta] Edit[Gamma,|,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("a separator off every toolbar")
        << "file"
        << "|"
        << "central" << none << Spot::Anywhere << false
        << "File[Alpha,Beta] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
}

void tst_ToolBarEditing::drop()
{
    QFETCH(QString, source);
    QFETCH(QString, element);
    QFETCH(QString, target);
    QFETCH(QString, targetElement);
    QFETCH(Spot, spot);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, expected);

    // Set before the window is shown, so that the first layout is already mirrored and the
    // geometry read below is final.
    if (rightToLeft)
        window->setLayoutDirection(Qt::RightToLeft);
    QVERIFY(openWindow());
    QCOMPARE(layouts(), Initial);

    QToolBar *from = toolBar(source);
    QVERIFY(from);
    QWidget *fromWidget = elementWidget(from, element);
    QVERIFY(fromWidget);
    QToolBar *to = toolBar(target);
    QPoint dropGlobal;
    if (to) {
        // A null point means that the row names an element the toolbar does not have; the check
        // stops the test before it drops at the corner.
        const QPoint point = spotIn(to, targetElement, spot);
        QVERIFY(!point.isNull());
        dropGlobal = to->mapToGlobal(point);
    } else if (target == QLatin1String("central")) {
        dropGlobal = central->mapToGlobal(central->rect().center());
    } else {
        // The point is 100 pixels beyond the corner of the frame, so none of the window's widgets
        // lies under it.
        dropGlobal = window->frameGeometry().bottomRight() + QPoint(100, 100);
    }
    // The foreign toolbar is a real target for the pointer but not for the editing, so no drop
    // line is expected on it.
    const bool onManaged = to && to != foreign;
    // Measured before the edit, since the drop rearranges the elements. The line is recorded
    // before the drop as well, so both refer to the same layout.
    const int edge = onManaged ? expectedEdge(to, targetElement, spot) : -1;

    if (realDrags()) {
        QVERIFY(drag(fromWidget, fromWidget->rect().center(), dropGlobal));
        QCOMPARE(lineShown, onManaged);
    } else {
        ToolBarEditing *edits = editing();
        // elementAt() takes toolbar coordinates, hence the centre of the geometry. drag() takes
        // coordinates of the button, hence the centre of the rect above.
        const ToolBarEditing::Element dragged
            = edits->elementAt(from, fromWidget->geometry().center());
        QVERIFY(dragged.isValid());
        if (onManaged) {
            // The global point is mapped back into the toolbar, so this path uses the same spot as
            // a real drag and obtains both the line and the index from it.
            const ToolBarEditing::DropSpot at = edits->dropSpot(to, to->mapFromGlobal(dropGlobal));
            lineShown = at.line.isValid();
            lineGeometry = at.line;
            edits->move(dragged, to, at.index);
        } else {
            edits->remove(dragged);
        }
    }
    if (onManaged) {
        QVERIFY(lineShown);
        if (edge >= 0) {
            // The line has a thickness, so its centre may lie slightly beside the edge. With an
            // edge at 60, centres from 58 to 62 pass. The axis is y for a vertical toolbar and x
            // otherwise.
            const int centre = to->orientation() == Qt::Vertical ? lineGeometry.center().y()
                                                                 : lineGeometry.center().x();
            QVERIFY2(qAbs(centre - edge) <= 2,
                qPrintable(QStringLiteral("line at %1, edge at %2").arg(centre).arg(edge)));
        }
    }
    QCOMPARE(layouts(), expected);

    if (element == QLatin1String("Widget")) {
        // One widget, shown where its action stands now.
        QToolBar *holder
            = expected.startsWith(QLatin1String("File[Widget")) ? file.data() : nullptr;
        // Compares two truths: File shows the combo box exactly when it is the expected holder. In
        // the row that drops the action off every toolbar, holder is null and File must not show
        // it.
        QCOMPARE(file->widgetForAction(widgetAction) == combo, holder == file);
        QVERIFY(!edit->widgetForAction(widgetAction));
        if (holder)
            QCOMPARE(combo->parentWidget(), holder);
    }
    // The drag left the widgets as they were.
    QVERIFY(!file->acceptDrops() && !edit->acceptDrops() && !empty->acceptDrops());
    // Side accepted drops before the drag and must still do so, while the other managed toolbars
    // are back to false.
    QVERIFY(side->acceptDrops());
    QVERIFY(!editing()->dropLine());
}

// Escape is sent over a valid target, where a release would have moved Alpha to Edit, so an
// unchanged layout can only come from the cancel.
void tst_ToolBarEditing::escapeCancels()
{
    if (!realDrags())
        QSKIP("The platform runs no drags.");
    QVERIFY(openWindow());
    QWidget *from = elementWidget(file, QStringLiteral("Alpha"));
    QVERIFY(drag(from, from->rect().center(),
        edit->mapToGlobal(spotIn(edit, QStringLiteral("Gamma"), Spot::FirstHalf)), {}, true));
    // Confirms that the drag had reached the target and shown its line when the key was pressed.
    QVERIFY(lineShown);
    QCOMPARE(layouts(), Initial);
    QVERIFY(!editing()->isDragging());
    QVERIFY(!editing()->dropLine());
}

void tst_ToolBarEditing::withoutAltNoDrag()
{
    if (!realDrags())
        QSKIP("The platform runs no drags.");
    QVERIFY(openWindow());
    QWidget *from = elementWidget(file, QStringLiteral("Beta"));
    const QPoint dropGlobal
        = edit->mapToGlobal(spotIn(edit, QStringLiteral("Gamma"), Spot::FirstHalf));
    bool ran = false;
    bool fired = false;
    // A timer of its own, because drag() presses with Alt. It looks at the editing while the
    // button is held and the pointer has moved far enough for a drag.
    QTimer::singleShot(100, [&] {
        fired = true;
        ran = editing()->isDragging();
        // A drag that should not have started ends here, so that the test fails rather than hangs.
        if (ran)
            sendMouse(window.get(), QEvent::MouseButtonRelease, dropGlobal, Qt::NoButton);
    });
    // The moves below follow the same path as in drag(), so the missing modifier is the one
    // difference that can keep a drag from starting.
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    QPoint position = from->mapToGlobal(from->rect().center());
    for (int i = 0; i < 10; ++i) {
        position += QPoint(3, 2);
        sendMouse(from, QEvent::MouseMove, position, Qt::LeftButton, Qt::NoModifier);
    }
    sendMouse(window.get(), QEvent::MouseMove, dropGlobal, Qt::LeftButton, Qt::NoModifier);
    // The lambda refers to local variables, so the test waits for it before going on to the
    // result.
    QVERIFY(QTest::qWaitFor([&] { return fired; }));
    sendMouse(from, QEvent::MouseButtonRelease, position, Qt::NoButton, Qt::NoModifier);
    QVERIFY(!ran);
    QCOMPARE(layouts(), Initial);
    // The spy starts after the press and release above, so a count of 1 belongs to the click alone
    // and shows that the button was not left stuck.
    QSignalSpy triggered(beta, &QAction::triggered);
    QTest::mouseClick(from, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
}

void tst_ToolBarEditing::suspended_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("a dialog for this manager is shown") << "dialog";
    QTest::newRow("toolbar positions locked") << "locked";
    QTest::newRow("customization locked") << "customization";
}

// No drag starts and the menu offers no edits while suspended; both come back afterwards.
void tst_ToolBarEditing::suspended()
{
    QFETCH(QString, cause);
    QVERIFY(openWindow());
    manager->setContextMenuEnabled(true);
    ToolBarContextMenu *menus = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    QWidget *from = elementWidget(file, QStringLiteral("Alpha"));
    const QPoint at = from->geometry().center();
    // Builds a new menu for each question, since the entries are decided when it is created. The
    // caller owns the menu, and the smart pointer deletes it again.
    const auto offersEdits = [&] {
        const std::unique_ptr<QMenu> menu(menus->createMenu(file, at));
        return menu->findChild<QAction *>(QStringLiteral("removeFromToolBarAction")) != nullptr;
    };
    // Establishes that the entry is offered in the normal state; without this, its absence below
    // would prove nothing.
    QVERIFY(offersEdits());

    // Declared outside the branches so that the dialog stays alive and shown until the test hides
    // it.
    std::unique_ptr<Outfitter> dialog;
    if (cause == QLatin1String("dialog")) {
        dialog.reset(new Outfitter(window.get()));
        dialog->setToolBarManager(manager);
        QVERIFY(showWindow(dialog.get()));
    } else if (cause == QLatin1String("customization")) {
        manager->setCustomizationLocked(true);
    } else {
        // Makes every managed toolbar immovable. The editing counts the positions as locked only
        // while that holds for all of them, as the release of one toolbar below shows.
        ToolBarStyling::setLocked(manager->toolBars(), true);
    }
    // The editing object still exists in all three cases; it is merely inactive. That is why it
    // can come back below without being enabled again.
    QVERIFY(!editing()->isActive());
    QVERIFY(!offersEdits());
    const QPoint dropGlobal
        = edit->mapToGlobal(spotIn(edit, QStringLiteral("Gamma"), Spot::FirstHalf));
    if (realDrags()) {
        QVERIFY(!drag(from, from->rect().center(), dropGlobal));
        QCOMPARE(layouts(), Initial);
    }

    // Each branch undoes its own cause in the smallest way: hiding the dialog is enough, and it
    // need not be destroyed.
    if (dialog)
        dialog->hide();
    else if (cause == QLatin1String("customization"))
        manager->setCustomizationLocked(false);
    else
        edit->setMovable(true); // one toolbar free is no lock
    QVERIFY(editing()->isActive());
    QVERIFY(offersEdits());
    if (realDrags()) {
        // The same drag that was refused above now runs, from the same button to the same point,
        // and puts Alpha before Gamma on Edit.
        QVERIFY(drag(from, from->rect().center(), dropGlobal));
        QCOMPARE(layouts(),
            QStringLiteral("File[|,Beta] Edit[Alpha,Gamma,Widget] Side[Alpha,Delta] Empty[] "
                           "Foreign[Epsilon]"));
    }
}

void tst_ToolBarEditing::unmanagedToolBarNotDragged()
{
    QVERIFY(openWindow());
    QWidget *from = elementWidget(foreign, QStringLiteral("Epsilon"));
    QVERIFY(from);
    // elementAt() itself refuses the toolbar, so this holds on platforms without drags too.
    QVERIFY(!editing()->elementAt(foreign, from->geometry().center()).isValid());
    if (realDrags()) {
        QVERIFY(!drag(from, from->rect().center(),
            file->mapToGlobal(spotIn(file, QStringLiteral("Alpha"), Spot::FirstHalf))));
    }
    QCOMPARE(layouts(), Initial);
}

void tst_ToolBarEditing::destroyedDuringDrag_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    // A deleted toolbar is missing from layouts() altogether, so the expected strings here lack an
    // entry. The other toolbars must be as they were.
    QTest::newRow("source toolbar")
        << "source"
        << "Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("target toolbar")
        << "target"
        << "File[Alpha,|,Beta] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    // Deleting the action takes it off both File and Side; no drop is involved in that change.
    QTest::newRow("dragged action")
        << "action"
        << "File[|,Beta] Edit[Gamma,Widget] Side[Delta] Empty[] Foreign[Epsilon]";
    QTest::newRow("editing turned off") << "off" << Initial;
    // No expected layout, since layouts() needs the manager. The test checks File directly and
    // returns early.
    QTest::newRow("manager") << "manager" << QString();
}

// The drag ends without a change and without touching what died (AddressSanitizer watches).
void tst_ToolBarEditing::destroyedDuringDrag()
{
    if (!realDrags())
        QSKIP("The platform runs no drags.");
    QFETCH(QString, what);
    QFETCH(QString, expected);
    QVERIFY(openWindow());
    QWidget *from = elementWidget(file, QStringLiteral("Alpha"));
    const QPoint dropGlobal
        = edit->mapToGlobal(spotIn(edit, QStringLiteral("Gamma"), Spot::FirstHalf));
    // Handles the cases that need no preparation. "target" matches none of them and is left to the
    // lambda below.
    const auto destroy = [&] {
        if (what == QLatin1String("source"))
            delete file.data();
        else if (what == QLatin1String("action"))
            delete alpha;
        else if (what == QLatin1String("off"))
            manager->setToolBarEditingEnabled(false);
        else if (what == QLatin1String("manager"))
            delete manager.data();
    };
    // Runs as the callback of drag(), inside the drag's event loop; the moves and the release that
    // follow then meet the objects that are left.
    const auto overTarget = [&] {
        destroy();
        if (what == QLatin1String("target")) {
            // Over it first, so that the drop line stands on it when it goes.
            sendMouse(window.get(), QEvent::MouseMove, dropGlobal, Qt::LeftButton);
            QTest::qWait(20);
            delete edit.data();
        }
    };
    // True even when the manager or the editing is gone afterwards, because drag() notes the
    // running drag before it calls the callback.
    QVERIFY(drag(from, from->rect().center(), dropGlobal, overTarget));
    // The toolbars outlive their manager: File still has its three entries, Alpha, the separator
    // and Beta.
    if (!manager) {
        QCOMPARE(file->actions().size(), 3);
        return;
    }
    QCOMPARE(layouts(), expected);
    // Null in the row that turned editing off, where no state is left to look at.
    if (editing()) {
        QVERIFY(!editing()->isDragging());
        QVERIFY(!editing()->dropLine());
    }
    if (file)
        QVERIFY(!file->acceptDrops());
    if (edit)
        QVERIFY(!edit->acceptDrops());
}

void tst_ToolBarEditing::contextMenu_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("removeText");
    QTest::addColumn<QString>("insertText");
    QTest::addColumn<QString>("afterRemove");
    QTest::addColumn<QString>("afterInsert");

    // The texts are compared in full, with the "&" that marks the shortcut letter. The expected
    // layouts are only the beginning of the string, up to the toolbar the row is about.
    QTest::newRow("an action") << "Alpha" << QStringLiteral("&Remove “Alpha” from Toolbar")
                               << QStringLiteral("Insert &Separator Before “Alpha”")
                               << "File[|,Beta]"
                               << "File[|,Alpha,|,Beta]";
    // A separator can be removed, but none can be inserted before it. The empty text stands for
    // the absent entry and ends the test after the first pass.
    QTest::newRow("a separator") << "|" << QStringLiteral("&Remove Separator") << QString()
                                 << "File[Alpha,Beta]" << QString();
    QTest::newRow("a widget action")
        << "Widget" << QStringLiteral("&Remove “Widget” from Toolbar")
        << QStringLiteral("Insert &Separator Before “Widget”") << "File[Alpha,|,Beta] Edit[Gamma]"
        << "File[Alpha,|,Beta] Edit[Gamma,|,Widget]";
}

void tst_ToolBarEditing::contextMenu()
{
    QFETCH(QString, element);
    QFETCH(QString, removeText);
    QFETCH(QString, insertText);
    QFETCH(QString, afterRemove);
    QFETCH(QString, afterInsert);
    QVERIFY(openWindow());
    // Declared before the menus that show it, so it outlives each of them.
    QAction configure(QStringLiteral("Configure"));
    manager->setConfigureAction(&configure);
    manager->setContextMenuEnabled(true);
    ToolBarContextMenu *menus = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    QToolBar *bar = element == QLatin1String("Widget") ? edit.data() : file.data();

    // The first pass triggers the remove entry and the second the insert entry. The toolbar is
    // reset in between, so both start from the same layout.
    for (const bool insert : { false, true }) {
        if (insert && insertText.isEmpty())
            break;
        // A rebuilt toolbar lays its widgets out from the event loop.
        QTRY_VERIFY(elementWidget(bar, element) && elementWidget(bar, element)->isVisible());
        // Looked up again in each pass, because resetting the toolbar may have replaced the
        // buttons of the previous one.
        const QPoint at = elementWidget(bar, element)->geometry().center();
        const std::unique_ptr<QMenu> menu(menus->createMenu(bar, at));
        auto *remove = menu->findChild<QAction *>(QStringLiteral("removeFromToolBarAction"));
        auto *separator = menu->findChild<QAction *>(QStringLiteral("insertSeparatorAction"));
        QVERIFY(remove);
        QCOMPARE(remove->text(), removeText);
        // An absent entry is read as an empty text, so this one comparison covers both the wording
        // and the absence for a separator.
        QCOMPARE(separator ? separator->text() : QString(), insertText);
        // Before the configure action.
        const QList<QAction *> entries = menu->actions();
        QVERIFY(entries.indexOf(remove) >= 0);
        QVERIFY(entries.indexOf(remove) < entries.indexOf(&configure));
        if (separator)
            QVERIFY(entries.indexOf(separator) < entries.indexOf(&configure));
        (insert ? separator : remove)->trigger();
        // On failure the whole layout is printed, as the comparison with a prefix would not show
        // it.
        QVERIFY2(layouts().startsWith(insert ? afterInsert : afterRemove), qPrintable(layouts()));
        // Back to the start for the other entry.
        QtToolBarManagerPrivate::get(manager)->manager->resetToolBar(bar);
        QCOMPARE(layouts(), Initial);
    }
}

void tst_ToolBarEditing::contextMenuEntriesAbsent_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("editing off") << "off";
    QTest::newRow("a dialog for this manager is shown") << "dialog";
    QTest::newRow("toolbar positions locked") << "locked";
    QTest::newRow("on the toolbar's handle") << "handle";
    QTest::newRow("on a space") << "space";
}

void tst_ToolBarEditing::contextMenuEntriesAbsent()
{
    QFETCH(QString, cause);
    QVERIFY(openWindow());
    manager->setContextMenuEnabled(true);
    std::unique_ptr<Outfitter> dialog;
    // A point on Alpha, where the entries would normally be offered. The first three causes keep
    // it and change the state; the last two change the point.
    QPoint at = elementWidget(file, QStringLiteral("Alpha"))->geometry().center();
    if (cause == QLatin1String("off")) {
        manager->setToolBarEditingEnabled(false);
    } else if (cause == QLatin1String("dialog")) {
        dialog.reset(new Outfitter(window.get()));
        dialog->setToolBarManager(manager);
        QVERIFY(showWindow(dialog.get()));
    } else if (cause == QLatin1String("locked")) {
        ToolBarStyling::setLocked(manager->toolBars(), true);
    } else if (cause == QLatin1String("space")) {
        QtFullToolBarManager *full = QtToolBarManagerPrivate::get(manager)->manager;
        QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(full);
        // the space's widget shows on the offscreen platform, which notes what it cannot pass on
        dropOffscreenNotes({ QStringLiteral("propagateSizeHints()") });
        // File becomes Alpha, a fixed space and a separator, so the space stands at place 1, the
        // index used below.
        full->setToolBar(file,
            { alpha, d->spacerMarker(QtFullToolBarManagerPrivate::SpacerKind::Fixed), nullptr });
        QWidget *space = nullptr;
        // The assignment sits inside the retried condition, because the toolbar shows its new
        // widgets only after the event loop has run. Each try asks for the space's widget again.
        QTRY_VERIFY(
            (space = file->widgetForAction(d->toolBarContentsWithSeparators.value(file).value(1)))
            && space->isVisible());
        at = space->geometry().center();
    } else {
        // Two pixels from the left edge, halfway down, lies on the handle of this horizontal
        // toolbar and so on no element.
        at = QPoint(2, file->height() / 2);
    }
    ToolBarContextMenu *menus = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    const std::unique_ptr<QMenu> menu(menus->createMenu(file, at));
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("removeFromToolBarAction")));
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("insertSeparatorAction")));
    // The rest of the menu is there.
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("lockToolBarPositionsAction")));
    // Ends the exception made for the space above, so that the notes count again in the tests that
    // follow.
    if (cause == QLatin1String("space"))
        keepOffscreenNotes();
}

void tst_ToolBarEditing::editIsSavedAtOnce()
{
    QVERIFY(openWindow());
    manager->setAutoSaveSettings();
    QVERIFY(manager->autoSaveSettings());
    // Taken before the edit to show that the edit changes the saved state at all; otherwise the
    // final comparison could hold for an unchanged one.
    const QByteArray before = manager->saveState();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Toolbars"));
    // Turning the automatic saving on writes nothing by itself, so whatever is stored later comes
    // from the edit.
    QCOMPARE(settings.value(QStringLiteral("toolBars")).toByteArray(), QByteArray());

    ToolBarEditing *edits = editing();
    // No event loop runs between this call and the reading of the settings, so the state has to be
    // written within the edit and not by a later timer.
    edits->move(
        edits->elementAt(file, elementWidget(file, QStringLiteral("Beta"))->geometry().center()),
        edit, 0);
    QCOMPARE(layouts(),
        QStringLiteral(
            "File[Alpha,|] Edit[Beta,Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]"));
    const QByteArray after = manager->saveState();
    QVERIFY(after != before);
    // Brings in what other QSettings objects have written, as the manager does not save through
    // this one.
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("toolBars")).toByteArray(), after);
}

void tst_ToolBarEditing::editIsUndoneByResetToDefaults()
{
    QVERIFY(openWindow());
    ToolBarEditing *edits = editing();
    // The element records where Gamma stands at this moment. It is kept on purpose and used a
    // second time after the move.
    const ToolBarEditing::Element gammaElement
        = edits->elementAt(edit, elementWidget(edit, QStringLiteral("Gamma"))->geometry().center());
    edits->move(gammaElement, empty, 0);
    QCOMPARE(layouts(),
        QStringLiteral(
            "File[Alpha,|,Beta] Edit[Widget] Side[Alpha,Delta] Empty[Gamma] Foreign[Epsilon]"));
    // Found before the edit: it no longer stands there, so it changes nothing.
    edits->remove(gammaElement);
    QCOMPARE(layouts(),
        QStringLiteral(
            "File[Alpha,|,Beta] Edit[Widget] Side[Alpha,Delta] Empty[Gamma] Foreign[Epsilon]"));
    // The reset goes back to the default toolbars. Empty is a custom one, so it is missing from
    // the expected layout instead of being listed as empty.
    manager->resetToDefaults();
    QCOMPARE(layouts(),
        QStringLiteral("File[Alpha,|,Beta] Edit[Gamma,Widget] Side[Alpha,Delta] Foreign[Epsilon]"));
}

void tst_ToolBarEditing::requiredActionKept_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    // Beta stands on File alone, so dropping it off would leave the required action on no toolbar,
    // and the drop must change nothing.
    QTest::newRow("last occurrence dropped on the central widget") << "Beta"
                                                                   << "central" << Initial;
    QTest::newRow("last occurrence dropped outside the window") << "Beta"
                                                                << "outside" << Initial;
    // A move keeps the action on some toolbar, so a required action may still leave the one it is
    // on.
    QTest::newRow("last occurrence moved to another toolbar")
        << "Beta"
        << "edit"
        << "File[Alpha,|] Edit[Beta,Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
    // Side still shows Alpha after the drop, so this occurrence may go even though the action is
    // required.
    QTest::newRow("an occurrence another toolbar keeps dropped off")
        << "Alpha"
        << "central"
        << "File[|,Beta] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] Foreign[Epsilon]";
}

// Required actions: Alpha (on File and Side) and Beta (on File only).
void tst_ToolBarEditing::requiredActionKept()
{
    QFETCH(QString, element);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    manager->setRequiredActions({ alpha, beta });
    QVERIFY(openWindow());
    QCOMPARE(layouts(), Initial);
    QWidget *fromWidget = elementWidget(file, element);
    QVERIFY(fromWidget);
    QToolBar *to = toolBar(target);
    // Edit is the one toolbar among the targets, so Gamma is a valid element to aim at whenever a
    // toolbar is found.
    const QPoint dropGlobal = to
        ? to->mapToGlobal(spotIn(to, QStringLiteral("Gamma"), Spot::FirstHalf))
        : target == QLatin1String("central")
        ? central->mapToGlobal(central->rect().center())
        : window->frameGeometry().bottomRight() + QPoint(100, 100);
    if (realDrags()) {
        QVERIFY(drag(fromWidget, fromWidget->rect().center(), dropGlobal));
    } else {
        ToolBarEditing *edits = editing();
        const ToolBarEditing::Element dragged
            = edits->elementAt(file, fromWidget->geometry().center());
        QVERIFY(dragged.isValid());
        if (to)
            edits->move(dragged, to, edits->dropSpot(to, to->mapFromGlobal(dropGlobal)).index);
        else
            edits->remove(dragged);
    }
    QCOMPARE(layouts(), expected);
}

void tst_ToolBarEditing::requiredActionNotRemovedByMenu()
{
    manager->setRequiredActions({ alpha, beta });
    QVERIFY(openWindow());
    manager->setContextMenuEnabled(true);
    ToolBarContextMenu *menus = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    // Beta comes first because its entry must change nothing, which leaves the initial layout for
    // Alpha. In the other order the expected layout for Beta would differ.
    for (const QString &text : { QStringLiteral("Beta"), QStringLiteral("Alpha") }) {
        QTRY_VERIFY(elementWidget(file, text) && elementWidget(file, text)->isVisible());
        const std::unique_ptr<QMenu> menu(
            menus->createMenu(file, elementWidget(file, text)->geometry().center()));
        auto *remove = menu->findChild<QAction *>(QStringLiteral("removeFromToolBarAction"));
        QVERIFY(remove);
        const bool last = text == QLatin1String("Beta");
        // The entry stays in the menu but is disabled for the last occurrence; Alpha is also on
        // Side and can be removed.
        QCOMPARE(remove->isEnabled(), !last);
        // QAction::trigger() does nothing on a disabled action, so the same call serves both cases
        // and only the expected layout differs.
        remove->trigger();
        QCOMPARE(layouts(),
            last ? Initial
                 : QStringLiteral("File[|,Beta] Edit[Gamma,Widget] Side[Alpha,Delta] Empty[] "
                                  "Foreign[Epsilon]"));
    }
}

void tst_ToolBarEditing::lockedToolBarKept_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("target");
    QTest::newRow("moved from the locked toolbar") << "file"
                                                   << "Beta"
                                                   << "edit";
    QTest::newRow("dropped off the locked toolbar") << "file"
                                                    << "Beta"
                                                    << "central";
    QTest::newRow("moved onto the locked toolbar") << "edit"
                                                   << "Gamma"
                                                   << "file";
}

// File locked: nothing leaves it, nothing joins it, and a press with Alt on it starts no edit.
void tst_ToolBarEditing::lockedToolBarKept()
{
    QFETCH(QString, source);
    QFETCH(QString, element);
    QFETCH(QString, target);
    // Locks the contents of one toolbar. This differs from the locked positions in suspended(),
    // which switch the editing off for all toolbars.
    manager->setLockedToolBars({ file });
    QVERIFY(openWindow());
    QToolBar *from = toolBar(source);
    QWidget *fromWidget = elementWidget(from, element);
    QVERIFY(fromWidget);
    QToolBar *to = toolBar(target);
    const QPoint dropGlobal = to
        ? to->mapToGlobal(spotIn(to, QStringLiteral("Alpha"), Spot::SecondHalf))
        : central->mapToGlobal(central->rect().center());
    ToolBarEditing *edits = editing();
    const ToolBarEditing::Element dragged = edits->elementAt(from, fromWidget->geometry().center());
    // An element on a locked toolbar can still be found. The lock takes effect later, when the
    // press, the move or the removal is handled.
    QVERIFY(dragged.isValid());
    // Edit is not locked, so the drag from it does start, and it is the drop on File that must
    // have no effect.
    if (to == file.data()) {
        if (realDrags())
            QVERIFY(drag(fromWidget, fromWidget->rect().center(), dropGlobal));
        else
            edits->move(dragged, to, edits->dropSpot(to, to->mapFromGlobal(dropGlobal)).index);
    } else {
        // The press goes to the button as without editing.
        auto *button = qobject_cast<QToolButton *>(fromWidget);
        QVERIFY(button);
        QTest::mousePress(button, Qt::LeftButton, Qt::AltModifier, button->rect().center());
        // The button shows as pressed only if the press reached it, so the editing did not take
        // the press for itself.
        QVERIFY(button->isDown());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::AltModifier, button->rect().center());
        // Calls the edits directly, past the press, to show that they refuse a locked toolbar
        // themselves and do not depend on the drag never starting.
        if (to)
            edits->move(dragged, to, edits->dropSpot(to, to->mapFromGlobal(dropGlobal)).index);
        else
            edits->remove(dragged);
    }
    QCOMPARE(layouts(), Initial);
}

void tst_ToolBarEditing::lockedToolBarOffersNoEdits()
{
    manager->setLockedToolBars({ file });
    QVERIFY(openWindow());
    manager->setContextMenuEnabled(true);
    ToolBarContextMenu *menus = QtToolBarManagerPrivate::get(manager)->contextMenu.get();
    QTRY_VERIFY(elementWidget(file, QStringLiteral("Alpha"))
        && elementWidget(file, QStringLiteral("Alpha"))->isVisible());
    const std::unique_ptr<QMenu> menu(
        menus->createMenu(file, elementWidget(file, QStringLiteral("Alpha"))->geometry().center()));
    // Here the entries are missing altogether, unlike the disabled remove entry for a required
    // action.
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("removeFromToolBarAction")));
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("insertSeparatorAction")));
    // The toolbar beside it offers them.
    const std::unique_ptr<QMenu> other(
        menus->createMenu(edit, elementWidget(edit, QStringLiteral("Gamma"))->geometry().center()));
    // Shows that the lock applies to File alone and that the editing as a whole is still active.
    QVERIFY(other->findChild<QAction *>(QStringLiteral("removeFromToolBarAction")));
}

// Supplies main() with a QApplication, which the widgets need. The include that follows brings in
// the moc output, necessary because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(tst_ToolBarEditing)
#include "tst_toolbarediting.moc"
