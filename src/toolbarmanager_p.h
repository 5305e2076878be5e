// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBARMANAGER_P_H
#define TOOLBARMANAGER_P_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include "actionproperties_p.h"
#include "outfitter.h"
#include "toolbarappearance_p.h"

#include <memory>
#include <utility>

// The layering: QtToolBarManager -> QtToolBarManagerPrivate -> QtFullToolBarManager ->
// QtFullToolBarManagerPrivate. The public class and its private record only forward, and hold what
// is built on top of the configuration: the context menu, the auto-save and the edits on the
// toolbars themselves. The internal QObject keeps the configuration and does the work, so that the
// dialog can reach it and its slots without widening the API; it calls nothing above it, and tells
// its listeners instead.

class QAction;
class QDataStream;
class QMainWindow;
class QToolBar;
class QtFullToolBarManager;
class QtFullToolBarManagerPrivate;
class ToolBarContextMenu;
class ToolBarEditing;
class ToolBarSettings;

// The state bytes and their records: toolbarstate_p.h.
struct QtToolBarDefaultRecordTargets;
struct QtToolBarExtension;
struct QtToolBarStateSection;
class QtActionNameIndex;
class QtToolBarNameIndex;

// Hears of the internal manager while registered with it. A shown dialog is one: its working copy
// must never reach an action that the application destroyed. The auto-save is another, for as long
// as it is on: it saves once a dialog has applied.
class QtFullToolBarManagerListener
{
public:
    virtual ~QtFullToolBarManagerListener() = default;
    // The application destroyed the action; the manager has dropped its own records of it.
    virtual void actionDestroyed(QAction *) { }
    // A dialog's Apply or OK, or an edit on the toolbars themselves, has changed the manager.
    virtual void configurationApplied() { }
    // The listener is a dialog holding a working copy of the manager, which edits on the
    // toolbars themselves must not overtake.
    virtual bool holdsWorkingCopy() const { return false; }
};

// The registry. Every map keyed by a pointer is a QMap on purpose: its order (the pointer values)
// is the order in which toolbars are saved, restored and listed, so a QHash would change bytes.
class QtFullToolBarManagerPrivate
{
    Q_DECLARE_PUBLIC(QtFullToolBarManager)

public:
    static QtFullToolBarManagerPrivate *get(QtFullToolBarManager *manager);
    static const QtFullToolBarManagerPrivate *get(const QtFullToolBarManager *manager);

    static constexpr qint32 StateMarker = 0xff;
    static constexpr quint8 DefaultSectionMarker = 0xfe;
    static constexpr quint8 CustomSectionMarker = 0xfd;
    // The extension block behind the custom section and its section tags.
    static constexpr quint8 ExtensionMarker = 0xfc;
    static constexpr quint8 DefaultsKnownTag = 1;
    static constexpr quint8 AppearanceTag = 2;
    static constexpr quint8 SpacersTag = 3;
    static constexpr quint8 ActionPropertiesTag = 4;
    static constexpr const char *WidgetActionClassName = "QToolBarWidgetAction";
    // What QToolBar::addWidget() wraps a widget in: one widget, so one toolbar as well.
    static constexpr const char *PlainWidgetActionClassName = "QWidgetAction";

    // Whether the action's own class (not a subclass) holds a single widget.
    static bool isWidgetActionClass(const QAction *action);

    // What forgetActions does besides dropping the records.
    enum class ForgetMode {
        TakeOffWidgets, // unregistered: the actions also leave the managed toolbar widgets
        RecordsOnly, // destroyed: the actions have already left every widget
    };

    QToolBar *widgetActionHolder(QAction *action) const;
    QToolBar *toolBarByName(const QString &name) const;
    void releaseWidgetActions(const QMap<QToolBar *, QList<QAction *>> &actions);
    void forgetActions(const QList<QAction *> &actions, ForgetMode mode);
    bool separatorShownElsewhere(QAction *separator, QToolBar *toolBar) const;

    // Saving and restoring, in toolbarstate.cpp; the bytes are described in toolbarstate_p.h.
    void saveState(QDataStream &stream) const;
    bool restoreState(const QByteArray &state, int version);
    QToolBar *findDefaultToolBar(const QString &name) const;
    QAction *findAction(const QString &name) const;
    // The registered actions by objectName, as findAction() looks them up first; built when
    // asked for after a change. A holder keeps the index it got after the next change.
    std::shared_ptr<const QtActionNameIndex> actionNameIndex() const;

    // The extension block, in stateextension.cpp. The reader takes the bytes behind a complete
    // custom section and returns the records of the sections that parsed.
    static const QList<QtToolBarStateSection> &stateSections();
    void saveExtension(QDataStream &stream) const;
    static QtToolBarExtension readExtension(const QByteArray &block);
    void applyExtension(
        const QtToolBarExtension &extension, const QtToolBarDefaultRecordTargets &targets);

    // The properties the user gave registered actions, in actionproperties.cpp. Setting them
    // emits the action's changed(), which runs the application's code.
    QtActionProperties actionProperties(QAction *action) const;
    // Gives the registered action the properties; empty ones give it its own values back.
    void setActionProperties(QAction *action, const QtActionProperties &properties);
    // Gives every action the user changed its own values back.
    void resetActionProperties();
    // Drops the records of actions that leave the registry, and returns those still alive
    // (unregistered) with their own values, for giveBackProperties() once the records are done.
    QList<std::pair<QPointer<QAction>, QtActionOriginal>> forgetActionProperties(
        const QSet<QAction *> &gone, ForgetMode mode);
    static void giveBackProperties(
        const QList<std::pair<QPointer<QAction>, QtActionOriginal>> &actions);

    // Spacers, in toolbarspacers.cpp. A marker of each kind stands for a spacer in the lists of
    // toolBarContents (and of the dialog's working copy), as null stands for a separator; in
    // toolBarContentsWithSeparators each position has a spacer of its own, which the manager
    // makes and deletes as it does separators. Markers are never registered; the plain state
    // leaves them out.
    enum class SpacerKind : quint8 {
        Fixed = 1, // as wide as the toolbar's icons (as high, on a vertical toolbar)
        Flexible = 2, // takes the room left, so what follows goes to the toolbar's end
    };
    // The marker of the kind, made on the first call and owned by the manager.
    QAction *spacerMarker(SpacerKind kind);
    bool isSpacerMarker(const QAction *action) const
    {
        return action && (action == fixedSpacer || action == flexibleSpacer);
    }
    // What stands for a separator or a spacer in a list, as opposed to an action.
    bool isStandIn(const QAction *action) const { return !action || isSpacerMarker(action); }
    // A new spacer of the marker's kind for one position, without a parent.
    QAction *makeSpacer(const QAction *marker) const;
    // The list without its spacers, as the plain state has it.
    QList<QAction *> withoutSpacers(const QList<QAction *> &actions) const;

    // The rules the application sets, in toolbarrules.cpp. A required action stays on at least
    // one managed toolbar: each change that would take its last occurrence off is refused, and
    // what a restore or an applied dialog leaves without it gets it back at its default place.
    bool isRequired(QAction *action) const { return action && requiredSet.contains(action); }
    void setRequiredActions(const QList<QAction *> &actions);
    // Puts every required action that stands on no managed toolbar back on its default toolbar
    // (the first default toolbar registered, at its end, for one that no default list holds),
    // and returns the names of those it put back, as saveState() names them.
    QStringList putBackRequired();
    // Where a required action goes back: its default toolbar (the first default toolbar
    // registered, for one that no default list holds), with its row in that default list or -1;
    // and its row in `contents`, the list that toolbar has now.
    QToolBar *requiredHome(QAction *action, int *defaultRow) const;
    int requiredRow(QToolBar *home, int defaultRow, const QList<QAction *> &contents) const;
    // Whether the lists, each replacing its toolbar's own, keep the rules.
    bool keepsRules(const QMap<QToolBar *, QList<QAction *>> &lists) const;
    // Lets go of actions that leave the registry.
    void forgetRuled(const QSet<QAction *> &gone);
    // A locked toolbar keeps its contents against everything but the application's own calls.
    bool isLocked(QToolBar *toolBar) const { return toolBar && lockedSet.contains(toolBar); }
    void setLockedToolBars(const QList<QToolBar *> &toolBars);
    // A hidden action stands on no managed toolbar and is offered nowhere.
    bool isHidden(QAction *action) const { return action && hiddenSet.contains(action); }
    void setHiddenActions(const QList<QAction *> &actions);
    // Takes every hidden action off the managed toolbars, and returns the names of those it took
    // off, as saveState() names them.
    QStringList takeOffHidden();

    // Objects destroyed behind the manager's back; each pointer is used as a key only.
    void watch(QObject *object);
    void unwatch(QObject *object);
    void actionDestroyed(QAction *action);
    void toolBarDestroyed(QToolBar *toolBar);
    void mainWindowDestroyed(QMainWindow *window);

    // A listener registers while it needs to hear of the manager; nothing is owned.
    void addListener(QtFullToolBarManagerListener *listener);
    void removeListener(QtFullToolBarManagerListener *listener);
    // Tells every listener registered now, and still registered when its turn comes.
    void tellListeners(const std::function<void(QtFullToolBarManagerListener *)> &tell);
    // A dialog reports here once its Apply or OK has written the working copy to this manager.
    void configurationApplied();
    // Whether a listener holds a working copy now (a dialog for this manager is shown).
    bool holdsWorkingCopy() const;
    // One edit made on the toolbars themselves: the lists, as setToolBars() takes them, then the
    // listeners hear of it as of an applied dialog.
    void editToolBars(const QMap<QToolBar *, QList<QAction *>> &lists);

    // The separators that stand in the lists with separators. One destroyed behind the manager's
    // back (the application's own, or one that another manager of the same toolbar deleted) is
    // forgotten: its position in the list with separators becomes null, its toolbar's content
    // keeps the separator entry, and the next rebuild of the toolbar makes a new one.
    void keepSeparator(QAction *separator, QToolBar *toolBar);
    void dropSeparator(QAction *separator, QToolBar *toolBar, bool dying);
    void separatorDestroyed(QAction *separator);
    // The action, registered or a kept separator, stands in the toolbar's list with separators.
    bool standsOn(QAction *action, QToolBar *toolBar) const;
    // Drops every record of a managed toolbar; the widget is not touched.
    void forgetToolBar(QToolBar *toolBar);
    // The managed toolbars or their names changed other than through the name index.
    void toolBarsChanged();

    // A rebuild of the toolbar started since the one numbered serial, or the toolbar is gone.
    bool rebuildSuperseded(QToolBar *toolBar, quint64 serial) const;

    // The manager putting an action on a managed toolbar. The toolbar makes the action's button
    // only after the event filters have seen the addition, so nothing may take that action off
    // the toolbar, put it on again, or delete the toolbar before: the toolbar would keep a
    // button for an action it no longer holds, or get the event after its death. Code that runs
    // from inside the addition (an event filter, a nested restore) keeps the records it changes;
    // what the manager would then do to the same toolbar's widget that could break the addition
    // waits in `pending` and runs, in order, as soon as the toolbar has the button.
    struct ToolBarDelivery
    {
        QPointer<QToolBar> toolBar;
        QAction *action = nullptr;
        QList<std::function<void()>> pending;
    };
    void insertIntoToolBar(QToolBar *toolBar, QAction *action);
    // The addition delivered to the toolbar right now, or null.
    ToolBarDelivery *deliveryTo(QToolBar *toolBar) const;
    // The addition of the action delivered to another toolbar than this one right now, or null: a
    // widget action whose addition elsewhere is still being delivered must not reach this toolbar
    // yet, for its one widget would be taken from under the other toolbar's button.
    ToolBarDelivery *deliveryElsewhere(QAction *action, QToolBar *toolBar) const;
    // Runs the work at once, or after the addition delivered to the toolbar, if there is one.
    void afterDelivery(QToolBar *toolBar, std::function<void()> work);
    // Takes the action off the toolbar's widget at once, or after its own addition is delivered.
    void removeFromToolBar(QToolBar *toolBar, QAction *action);

    QtFullToolBarManager *q_ptr = nullptr;
    // Category name to its actions in the order of registration; a category with none is dropped.
    QMap<QString, QList<QAction *>> categoryToActions;
    // The keys of categoryToActions in the order in which each got its first action.
    QStringList categoryOrder;
    // The inverse of categoryToActions: each registered action to its one category.
    QMap<QAction *, QString> actionToCategory;
    // Every registered action; never a separator.
    QSet<QAction *> allActions;
    // Every registered widget action to the toolbar recorded as holding it, or to null.
    QMap<QAction *, QToolBar *> widgetActions;
    // The inverse of the content lists: each action to the managed toolbars whose list holds it.
    QMap<QAction *, QList<QToolBar *>> actionToToolBars;
    // The managed toolbars (its keys) to their lists; a null entry stands for a separator.
    QMap<QToolBar *, QList<QAction *>> toolBarContents;
    // The same lists position by position, with the separator action standing in the widget for
    // each null entry. The separators belong to their toolbar widgets; the manager deletes them
    // when it replaces the toolbar's contents.
    QMap<QToolBar *, QList<QAction *>> toolBarContentsWithSeparators;
    // Each default toolbar to its list as registered (null = separator); unregistering an action
    // is the only later change.
    QMap<QToolBar *, QList<QAction *>> defaultToolBars;
    // Its keys in the order of registration.
    QList<QToolBar *> defaultToolBarOrder;
    // The toolbars the manager created and owns, in order of creation; disjoint from the defaults.
    QList<QToolBar *> customToolBars;
    // The application's; the main window, actions and default toolbars are never deleted here.
    QMainWindow *mainWindow = nullptr;
    // Actions whose destroyed() reaches the manager: one connection each, kept until it dies,
    // unregistered or not, so that a listener hears of every action it may still show.
    QSet<QAction *> watchedActions;
    // In order of registration. While tellListeners runs, one that leaves stands as null.
    QList<QtFullToolBarManagerListener *> listeners;
    int tellingListeners = 0;
    // Whether saveState() writes the extension block behind the plain state.
    bool extendedState = false;
    // Each managed toolbar's look when the manager met it (registration or creation).
    QHash<QToolBar *, ToolBarLook> firstLooks;
    // The registered actions the user gave properties, with them (never empty ones), and their
    // own values from before the change, kept while they have properties.
    // The spacer markers, children of the internal manager; null until first asked for.
    QAction *fixedSpacer = nullptr;
    QAction *flexibleSpacer = nullptr;
    QMap<QAction *, QtActionProperties> changedActions;
    QHash<QAction *, QtActionOriginal> actionOriginals;

    // Kept separator to every toolbar whose list with separators holds it.
    QMultiHash<QAction *, QToolBar *> separatorToToolBars;
    // The latest rebuild of each toolbar that setToolBar is filling, by number: code that runs
    // from inside a rebuild may rebuild the same toolbar again, and the latest one wins.
    QHash<QToolBar *, quint64> rebuilding;
    quint64 rebuildSerial = 0;
    // The additions in delivery, by toolbar; each lives on the stack of insertIntoToolBar.
    QHash<QToolBar *, ToolBarDelivery *> deliveries;
    // Counts the calls that took actions or default toolbars off the registry, so that a lookup
    // made before can tell whether what it found may be gone.
    quint64 registryShrinks = 0;
    // The index of actionNameIndex(), or null after any change of the registered actions or of
    // the name of an action the manager watches.
    mutable std::shared_ptr<const QtActionNameIndex> actionsByName;
    // The custom toolbar lookup of a restoreState call in progress, or null.
    QtToolBarNameIndex *toolBarIndex = nullptr;
    // The required actions, in the order the application gave them, and as a set.
    QList<QAction *> requiredActions;
    QSet<QAction *> requiredSet;
    // Customization is off: no dialog edits, no editing on the toolbars, no user state restored.
    bool customizationLocked = false;

    // The warnings for misuse, in toolbarwarnings.cpp, each given once per manager and cause.
    // Every internal manager alive, in order of construction.
    static QList<QtFullToolBarManagerPrivate *> &liveManagers();
    bool warnOnce(const QString &cause);
    // The toolbar about to be registered by the operation: managed by another manager, or in
    // another window than the main window.
    void checkToolBar(const char *operation, QToolBar *toolBar);
    // The category given to the operation is empty or blank.
    void checkCategory(const char *operation, const QString &category);
    // The action the operation has just registered has the object name of another one.
    void checkActionName(const char *operation, QAction *action);
    QSet<QString> warnedMisuses;
    // A registered action by each object name seen at registration; stale entries are harmless.
    QHash<QString, QAction *> actionsByFirstName;

    // The locked toolbars, in the order the application gave them, and as a set.
    QList<QToolBar *> lockedToolBars;
    QSet<QToolBar *> lockedSet;
    // The hidden actions, in the order the application gave them, and as a set.
    QList<QAction *> hiddenActions;
    QSet<QAction *> hiddenSet;
    // What the administrator's policy sets: every rule above keeps these whatever the application
    // asks (see toolbarpolicy.cpp).
    void applyPolicy(const QString &group);
    bool policyLocked = false;
    QList<QAction *> policyRequired;
    QList<QToolBar *> policyLockedToolBars;
    QList<QAction *> policyHidden;
    // What the last restore that was not refused could not find, and what it added.
    QtToolBarManager::RestoreReport restoreReport;

    // Observed by the tests only (tst_toolbarstate holds the name lookups of restoring and
    // createToolBar linear with it): the objects and generated toolbar names those lookups have
    // visited so far.
    mutable quint64 nameLookupVisits = 0;
};

// The managed toolbars by object name, for the custom records of one restoreState call: the
// answer of toolBarByName (the first match in key order of toolBarContents) and the names
// createToolBar must not generate, each at the cost of a hash lookup instead of a walk over every
// managed toolbar. While it exists the manager tells it of every toolbar it creates, and the
// restore of every name it gives; any other change of the managed toolbars (code that ran from
// inside the restore, a nested restore included) makes it stale, and the next lookup builds it
// again. A hit is checked against the toolbar's live name, so a rename made by the application
// from inside the restore cannot give a wrong toolbar.
class QtToolBarNameIndex
{
public:
    explicit QtToolBarNameIndex(QtFullToolBarManagerPrivate *manager);
    ~QtToolBarNameIndex();

    static QString customName(int number);

    QToolBar *find(const QString &name);
    QString freeCustomName();
    void added(QToolBar *toolBar);
    void renamed(QToolBar *toolBar, const QString &from);
    void invalidate() { stale = true; }

private:
    // Every managed toolbar of a name, counted, and the first of them in key order.
    struct Entry
    {
        QToolBar *first = nullptr;
        int count = 0;
    };

    void rebuild();
    void insert(const QString &name, QToolBar *toolBar);
    void remove(const QString &name, QToolBar *toolBar);

    QtFullToolBarManagerPrivate *d;
    QtToolBarNameIndex *outer;
    QHash<QString, Entry> byName;
    // No generated name below this number is free.
    int firstFreeNumber = 1;
    bool stale = true;

    Q_DISABLE_COPY(QtToolBarNameIndex)
};

class QtFullToolBarManager : public QObject
{
    Q_OBJECT

public:
    explicit QtFullToolBarManager(QObject *parent = nullptr);
    ~QtFullToolBarManager() override;

    void setMainWindow(QMainWindow *mainWindow);
    QMainWindow *mainWindow() const;

    QStringList categories() const;
    QList<QAction *> categoryActions(const QString &category) const;

    void addAction(QAction *action, const QString &category);
    void removeAction(QAction *action);
    bool isWidgetAction(QAction *action) const;

    void addDefaultToolBar(QToolBar *toolBar, const QString &category);
    void removeDefaultToolBar(QToolBar *toolBar);
    QMap<QToolBar *, QList<QAction *>> defaultToolBars() const;
    bool isDefaultToolBar(QToolBar *toolBar) const;
    QMap<QToolBar *, QList<QAction *>> toolBarsActions() const;

    QToolBar *createToolBar(const QString &toolBarName);
    void deleteToolBar(QToolBar *toolBar);
    void setToolBar(QToolBar *toolBar, const QList<QAction *> &actions);
    void setToolBars(const QMap<QToolBar *, QList<QAction *>> &toolBars);

    QByteArray saveState(int version) const;
    bool restoreState(const QByteArray &state, int version);
    void setExtendedStateEnabled(bool enabled);
    bool isExtendedStateEnabled() const;

public Q_SLOTS:
    void resetToolBar(QToolBar *toolBar);
    void resetAllToolBars();

Q_SIGNALS:
    // Never emitted, and kept: they are part of the class's fixed meta-object. The dialog reads
    // the manager afresh at each show instead of following its changes.
    void toolBarCreated(QToolBar *toolBar);
    void toolBarRemoved(QToolBar *toolBar);
    void toolBarChanged(QToolBar *toolBar, const QList<QAction *> &actions);

private:
    std::unique_ptr<QtFullToolBarManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtFullToolBarManager)
    Q_DISABLE_COPY(QtFullToolBarManager)
};

inline QtFullToolBarManagerPrivate *QtFullToolBarManagerPrivate::get(QtFullToolBarManager *manager)
{
    return manager ? manager->d_func() : nullptr;
}

inline const QtFullToolBarManagerPrivate *QtFullToolBarManagerPrivate::get(
    const QtFullToolBarManager *manager)
{
    return manager ? manager->d_func() : nullptr;
}

// The public manager's record: the internal manager, a child QObject of the public one.
class QtToolBarManagerPrivate
{
    Q_DECLARE_PUBLIC(QtToolBarManager)

public:
    static QtToolBarManagerPrivate *get(QtToolBarManager *manager)
    {
        return manager ? manager->d_func() : nullptr;
    }

    QtToolBarManager *q_ptr = nullptr;
    QtFullToolBarManager *manager = nullptr;
    // Present while the context menu is enabled.
    std::unique_ptr<ToolBarContextMenu> contextMenu;
    QPointer<QAction> configureAction;
    // Present once setAutoSaveSettings() has found a main window; a listener of the internal
    // manager.
    std::unique_ptr<ToolBarSettings> settings;
    // The named layouts' operations that have warned that the auto-save is off.
    mutable QSet<QByteArray> layoutWarnings;
    // Present while editing on the toolbars themselves is enabled.
    std::unique_ptr<ToolBarEditing> editing;
    // The actions Outfitter::createConfigureAction() made for this manager.
    QList<QPointer<QAction>> madeConfigureActions;
    // The configure actions the lock of customization disabled, with what to give them back.
    struct HeldAction
    {
        QPointer<QAction> action;
        bool enabled = true;
        QString toolTip;
    };
    QList<HeldAction> heldConfigureActions;
    // Disables the configure actions while customization is locked, and gives the others back.
    void holdConfigureActions();
};

#endif // TOOLBARMANAGER_P_H
