// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBAREDITING_P_H
#define TOOLBAREDITING_P_H

#include <QAction>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QToolBar>
#include <QWidget>

class QEvent;
class QMouseEvent;
class QtFullToolBarManager;

// Editing on the managed toolbars themselves: a press with Alt on an element of a managed toolbar
// and a move past the drag distance drag the element; a drop on a managed toolbar puts it there, a
// drop anywhere else takes it off its toolbar, and Escape cancels. Each completed drag is one edit
// of the manager. An event filter on the application while it exists; the managed toolbars accept
// drops only while one of its drags runs, so destroying it leaves every widget as it was.
class ToolBarEditing : public QObject
{
    Q_OBJECT

public:
    // What a drag carries; nothing outside this object reads it.
    static constexpr const char *MimeType = "application/x-outfitter-toolbar-element";

    // An element of a managed toolbar: its position in the toolbar's list and the action that
    // stands there, the separator action for a separator entry.
    struct Element
    {
        QPointer<QToolBar> toolBar;
        int index = -1;
        QPointer<QAction> action;
        bool separator = false;

        bool isValid() const { return toolBar && index >= 0; }
    };

    // Where a drop at a point of a managed toolbar lands: the position in its list, and the line
    // that shows it, in the toolbar's coordinates.
    struct DropSpot
    {
        int index = -1;
        QRect line;
    };

    explicit ToolBarEditing(QtFullToolBarManager *fullManager);
    ~ToolBarEditing() override;

    // Whether an edit may start now: not while a dialog holds a working copy of this manager, nor
    // while every managed toolbar is fixed in place.
    bool isActive() const;
    // The managed toolbar the widget is, or stands in; null for any other.
    QToolBar *managedToolBarOf(QWidget *widget) const;
    // The element under the point of a managed toolbar (its own coordinates), or an invalid one.
    Element elementAt(QToolBar *toolBar, const QPoint &pos) const;
    // The element still stands where it was found.
    bool stillStands(const Element &element) const;
    DropSpot dropSpot(QToolBar *toolBar, const QPoint &pos) const;

    // Whether the application's rules let the element leave its toolbar (a required action's
    // last occurrence may not).
    bool mayTakeOff(const Element &element) const;

    // One edit of the manager each; an element that no longer stands where it was found, or a
    // target that is no longer managed, changes nothing.
    void remove(const Element &element);
    void insertSeparatorBefore(const Element &element);
    void move(const Element &element, QToolBar *target, int index);

    // The line shown over the toolbar under the pointer during a drag, or null.
    QWidget *dropLine() const { return line.data(); }
    // A drag of this object is running.
    bool isDragging() const { return dragging; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(ToolBarEditing)

    // The element's toolbar with its list less the element, as an edit takes it.
    QMap<QToolBar *, QList<QAction *>> withoutElement(const Element &element) const;
    bool mousePressed(QWidget *widget, QMouseEvent *event);
    void startDrag(QWidget *widget);
    bool dragEvent(QWidget *widget, QEvent *event);
    void showLine(QToolBar *toolBar, const QRect &rect);
    void hideLine();
    void endDrag();
    void edit(const QMap<QToolBar *, QList<QAction *>> &lists);

    QtFullToolBarManager *manager;
    // The press with Alt that becomes a drag once the pointer moves far enough.
    Element pressed;
    QPoint pressPosition;
    QPointer<QWidget> pressedWidget;
    // The drag running now.
    bool dragging = false;
    // Its event loop ran: a platform without drags returns at once, which takes nothing off.
    bool loopRan = false;
    bool cancelled = false;
    QPointer<QToolBar> dropToolBar;
    int dropIndex = -1;
    // The managed toolbar under the pointer; one destroyed there ends the drag without a change.
    QPointer<QToolBar> hoverToolBar;
    bool hovering = false;
    bool targetLost = false;
    // The drag is over a locked toolbar, or left one for no other target: a drop does nothing.
    bool overLocked = false;
    QPointer<QWidget> line;
    // The toolbars whose acceptDrops the drag turned on, to turn off again.
    QList<QPointer<QToolBar>> acceptingToolBars;
};

#endif // TOOLBAREDITING_P_H
