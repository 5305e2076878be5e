// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.
//
// How the dialog's options are built
// ----------------------------------
// The dialog's core (outfitter.cpp) is the plain dialog: the form, the working copy and its
// commands. Each option of Outfitter::Option is one component beside it: a class deriving from
// OutfitterComponent, in a file pair of its own (outfitterfilter.cpp and outfitterfilter_p.h, and
// so on). The dialog makes the component, with its private record, when the option turns on, and
// destroys it when the option turns off or the dialog goes; its slot in
// OutfitterPrivate::components is its one owner. The constructor sets up what the option brings
// (widgets, event filters, texts) and the destructor leaves the form as the constructor found it.
//
// To add an option:
// - write the class in src/outfitter<name>_p.h and src/outfitter<name>.cpp, and add both to
//   OUTFITTER_SOURCES in src/CMakeLists.txt; a component that is a QObject (an event filter, a
//   parent of connections) carries Q_OBJECT and its header goes into the moc list there;
// - add a row with its option bit to the table in outfittercomponents.cpp; the rows' order is the
//   order in which components are made and taken down;
// - override the hooks of OutfitterComponent it needs. The core calls a component only through
//   them. A component reaches the working copy through this record: its maps, the row operations
//   (insertIntoCurrent(), takeFromCurrent(), moveListRow()), the private slots and helpers such as
//   cellColumn(); it never reaches into another component. Where two options meet, a query hook
//   carries it through the core (the accessible labels name the keys the keyboard option binds
//   through keysOf()). A hook for a new point in the core is declared in OutfitterComponent, once,
//   with a default that does nothing.
//
// Edits of the working copy
// -------------------------
// Every edit tells the components what it touched and records how to take it back, so that a
// history (UndoRedo) and the comparison with the manager (TrackChanges) follow every edit without
// naming any. The row operations, New, Rename, Remove, Restore All and resetEntry() do both
// themselves, so an option whose edits go through them has nothing more to do. An option that
// edits a part of its own (a look, an action's text) does, in this order:
// - open a StepScope named for the user (its texts translated) before it changes anything, so
//   that the step puts the current items back as they were;
// - change the part, then call noteEntryEdited() for an entry it changed, or notePartEdited()
//   with a key of its own for anything else;
// - recordStep() with an undo and a redo that set the part to what it was and to what it became,
//   call the same note functions, and capture the dialog's record, never the component;
// - answer entryDiffers(), or partDiffers() and differingParts() for its own keys, with whether
//   what it keeps differs from what the manager holds.

#ifndef OUTFITTER_P_H
#define OUTFITTER_P_H

#include "outfitter.h"
#include "outfitterarrows_p.h"
#include "toolbarappearance_p.h"
#include "toolbarmanager_p.h"
#include "ui_outfitter.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QToolBar>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QBoxLayout;
class QKeyEvent;
class QListWidgetItem;
class QMenu;
class QTreeWidgetItem;
class QWidget;
class QtFullToolBarManager;
class OutfitterPrivate;

// The dialog's form; uic names it after the form's class, which also sets its translation context.
class OutfitterForm : public Ui::Outfitter
{
};

// One toolbar of the dialog's working copy: a toolbar the manager has, or one made with New that
// has no toolbar until Apply creates it.
class ToolBarEntry
{
public:
    explicit ToolBarEntry(const QString &name);
    ToolBarEntry(QToolBar *toolBar, const QString &name);

    // None also while the toolbar is being destroyed (its QWidget part deletes its children).
    QToolBar *toolBar() const { return qobject_cast<QToolBar *>(guardedToolBar.data()); }
    void setToolBar(QToolBar *toolBar) { guardedToolBar = toolBar; }
    QString name() const { return title; }
    void setName(const QString &name) { title = name; }
    // The look chosen in the working copy; none until one is chosen (the toolbar's own, or the
    // main window's for a toolbar made with New, stands for it).
    std::optional<ToolBarLook> look() const { return chosenLook; }
    void setLook(const std::optional<ToolBarLook> &look) { chosenLook = look; }

private:
    Q_DISABLE_COPY(ToolBarEntry)

    // Guarded: a toolbar the application destroys while the dialog is shown reads as none.
    QPointer<QObject> guardedToolBar;
    QString title;
    std::optional<ToolBarLook> chosenLook;
};

// One edit of the working copy, as a history keeps it: its name (what "Undo %1" shows) and what
// takes it back and does it again. Undo runs with the working copy exactly as the edit left it,
// redo with it exactly as the edit found it; what they call records nothing. They reach the
// working copy through the dialog's record only, never through a component, which may be gone by
// the time they run.
struct OutfitterStep
{
    QString name;
    std::function<void()> undo;
    std::function<void()> redo;
};

// The current items of the three views, as a step finds and leaves them.
struct OutfitterCurrentItems
{
    ToolBarEntry *entry = nullptr;
    int row = -1;
    QTreeWidgetItem *treeItem = nullptr;
};

// What an option adds to the dialog (see the note at the top of this file). The core calls the
// hooks on every component that exists, in the order of the table; each does nothing by default.
class OutfitterComponent
{
public:
    // A widget a component added to the form, and the accessible name it has under
    // Outfitter::AccessibleLabels.
    struct NamedWidget
    {
        QWidget *widget;
        QString name;
    };

    explicit OutfitterComponent(OutfitterPrivate *dialog)
        : d(dialog)
    {
    }
    virtual ~OutfitterComponent() = default;

    // The working copy is about to be dropped (the dialog hides, or its manager changes or goes).
    virtual void workingCopyDropped() { }
    // An item for the action was made, detached, for the tree or the current toolbar's list.
    virtual void treeItemMade(QTreeWidgetItem *, QAction *) { }
    virtual void listItemMade(QListWidgetItem *, QAction *) { }
    // The buttons were updated after a change of the current items or of the working copy.
    virtual void buttonsUpdated() { }
    // Apply wrote the working copy's toolbars; the component applies what it keeps. False when
    // the application's code, run meanwhile, deleted the dialog or this component: Apply stops.
    virtual bool applied() { return true; }
    // Restore All put the default toolbars back into the working copy.
    virtual void restoredAll() { }
    // Options were turned on or off: their components are made or gone.
    virtual void optionsChanged() { }
    // The working copy was loaded from the manager and the views filled.
    virtual void workingCopyLoaded() { }
    // Apply has written the whole working copy, the components' parts included.
    virtual void applyFinished() { }
    // The application destroyed the action; the working copy has let go of it.
    virtual void actionGone(QAction *) { }
    // The entry, a default toolbar, was put back to its registered list; the component puts back
    // what it keeps of it.
    virtual void toolBarReset(ToolBarEntry *) { }
    // An edit changed the entry: its list, name, look or place in the working copy. Also for an
    // entry that leaves the working copy or is about to be destroyed.
    virtual void entryEdited(ToolBarEntry *) { }
    // An edit changed a part of the working copy that a component keeps under a key of its own
    // choosing (an action whose text it keeps, say).
    virtual void partEdited(const void *) { }
    // An edit of the working copy ended, with everything it did, as one step.
    virtual void stepRecorded(const OutfitterStep &) { }
    // A context menu of the dialog is about to open; the component adds its entries at the end.
    virtual void contextMenuOpened(QMenu *) { }

    // Queries that let one option speak of what another brings, through the core.
    // The text a form widget showed before this component changed it; null if it left it alone.
    virtual QString originalText(QWidget *) const { return QString(); }
    // The keys this component binds to a button's command, as native text; null for none.
    virtual QString keysOf(QWidget *) const { return QString(); }
    // The widgets this component added to the form that want an accessible name.
    virtual QList<NamedWidget> namedWidgets() const { return QList<NamedWidget>(); }
    // Whether the component keeps the steps of the edits; while one does, entries that leave the
    // working copy stay alive until it is dropped, so that a step can bring them back.
    virtual bool keepsSteps() const { return false; }
    // Whether what the component keeps of the entry differs from what the manager holds.
    virtual bool entryDiffers(ToolBarEntry *) const { return false; }
    // Whether the part under the component's own key differs from what the manager holds; none
    // for a key that is not the component's.
    virtual std::optional<bool> partDiffers(const void *) const { return std::nullopt; }
    // The keys of the component's parts that differ from what the manager holds.
    virtual QList<const void *> differingParts() const { return QList<const void *>(); }
    // Whether the component puts the items of the toolbar list into an order of its own: the
    // core then leaves them unsorted, and New appends.
    virtual bool ordersToolBarList() const { return false; }
    // The widget that takes the focus for the form view's label (its mnemonic); null when this
    // component leaves that to the view.
    virtual QWidget *focusTarget(QWidget *) const { return nullptr; }

protected:
    OutfitterPrivate *const d;

private:
    Q_DISABLE_COPY(OutfitterComponent)
};

// The dialog's working copy. The maps keyed by pointers are QMaps like the manager's, so that their
// walks (Apply's order of setToolBar calls, the list of toolbars) follow the pointer values.
// While shown, the dialog listens to its manager for destroyed actions.
class OutfitterPrivate : public QtFullToolBarManagerListener
{
    Q_DECLARE_PUBLIC(Outfitter)

public:
    static OutfitterPrivate *get(::Outfitter *dialog)
    {
        return dialog ? dialog->d_func() : nullptr;
    }

    // Alignment of action items: left, vertically centred, mnemonics shown.
    static constexpr int ActionItemAlignment = static_cast<int>(Qt::AlignLeft)
        | static_cast<int>(Qt::AlignVCenter) | static_cast<int>(Qt::TextShowMnemonic);
    // The text colour of widget actions, in the tree and in the toolbar's list.
    static constexpr Qt::GlobalColor WidgetActionColor = Qt::blue;
    // The text colour of default toolbars in the list of toolbars.
    static constexpr Qt::GlobalColor DefaultToolBarColor = Qt::darkGreen;
    // What an item shows of an action's or a category's text: the text without its mnemonic marks.
    static QString withoutAmpersands(QString text);
    // Whether two lists hold the same elements in the same order (QList's operator== on an empty
    // list trips a sanitizer report inside Qt 6.4's headers).
    static bool sameActions(const QList<QAction *> &a, const QList<QAction *> &b);

    ToolBarEntry *createEntry(QToolBar *toolBar);
    ToolBarEntry *createEntry(const QString &name);
    void deleteEntry(ToolBarEntry *entry);
    bool isDefaultEntry(ToolBarEntry *entry) const;
    // Null (a separator) or another element that stands for a kind, not for an action.
    bool isStandIn(const QAction *action) const;
    void removeEntry(ToolBarEntry *entry);
    // The inverse of removeEntry(): puts the entry, alive, back into the working copy with the
    // list, its item at the row of the toolbar list. Without a toolbar it is made on Apply.
    void reinstateEntry(ToolBarEntry *entry, int row, const QList<QAction *> &actions);
    // Puts the entry of a default toolbar back to its registered list, through the row
    // operations, and lets the components put back what they keep of it.
    void resetEntry(ToolBarEntry *entry);
    // Makes the entry's item the current one of the toolbar list.
    void showEntry(ToolBarEntry *entry);
    // The entries of the toolbar list in its order, and the list put into an order again (the
    // entries it names that the list holds, in that order, then the others); current items stay.
    QList<ToolBarEntry *> toolBarListOrder() const;
    void arrangeToolBarList(const QList<ToolBarEntry *> &order);
    void setEntryName(ToolBarEntry *entry, const QString &name);

    // The manager's rules, which every command, key and drop obeys: whether the element at the
    // row may leave the current toolbar, and whether the entry may leave the working copy (a
    // required action's last occurrence may not).
    bool mayTakeFromCurrent(int row) const;
    bool mayRemoveEntry(ToolBarEntry *entry) const;
    // Puts each required action that no entry of the working copy holds back on its default
    // toolbar's entry, as the manager puts it back on the toolbar; a part of the open step.
    void keepRequired();
    // Whether the entry's contents may change at all (a locked toolbar's may not).
    bool mayChangeEntry(ToolBarEntry *entry) const;
    // Gives the button the reason it is refused as its tool tip while it is, and its own back
    // after.
    void showRefusal(QWidget *button, const QString &reason);

    void clearAll();
    void fillAll();
    // Grows the dialog, at its first show, until its texts have the room they ask for.
    void fitFirstSize();
    void updateButtons();
    // In outfitterreadonly.cpp: disables every widget but Cancel while the dialog is read-only,
    // and gives them back once the working copy is dropped.
    void holdReadOnly();
    void releaseReadOnly();
    void actionDestroyed(QAction *action) override;
    bool holdsWorkingCopy() const override { return true; }
    void dropWidgetAction(ToolBarEntry *entry, QAction *action);
    void freeWidgetActions(ToolBarEntry *entry);
    void takeWidgetAction(QAction *action, ToolBarEntry *entry);
    void moveCurrentAction(int offset);
    // The row operations on the current toolbar's list, which every command and drop edits
    // through; each keeps the list, its maps and the working list of the current entry alike.
    // Puts the action (null: a new separator) on the current toolbar before the element at the
    // row (0 to the count); an action the list holds already moves there instead. The element
    // becomes current.
    void insertIntoCurrent(int row, QAction *action);
    // Takes the element at the row (valid) off the current toolbar; the one that follows it, or
    // else the last one, becomes current.
    void takeFromCurrent(int row);
    // Moves the item of the current toolbar's list in the row `from`, with its action, to the
    // row `target` (both valid), and makes it current.
    void moveListRow(int from, int target);
    // Gives the entry a whole new working list (null entries: separators), its widget actions
    // taken from the entries holding them; the caller redraws the current toolbar's list.
    void setWorkingList(ToolBarEntry *entry, const QList<QAction *> &actions);
    // A new entry with the name, as New makes one but left as it is: it does not become current.
    ToolBarEntry *addEntry(const QString &name);
    // A detached item of the current toolbar's list for the action (null: a separator), known to
    // the list's maps. An element that stands for a kind (the manager's isStandIn()) may stand
    // any number of times on a toolbar, as the separator does, so it is not in
    // actionToCurrentListItem.
    QListWidgetItem *newListItem(QAction *action);
    void setCurrentRowAtOrBefore(QListWidget *list, int row);

    // Edits and their steps. Every edit of the working copy tells the components what it touched
    // (noteEntryEdited(), notePartEdited()), and records what undoes and redoes it (recordStep()),
    // inside a StepScope: the steps recorded while scopes are open join the outermost one, which
    // becomes one step with its name and puts the current items back as they were.
    void noteEntryEdited(ToolBarEntry *entry);
    void notePartEdited(const void *key);
    // Whether a component keeps steps and none is being undone or redone right now.
    bool recordsSteps() const;
    void recordStep(OutfitterStep step);
    // Runs a step's undo or redo; what it edits records nothing.
    void replayStep(const std::function<void()> &work);
    OutfitterCurrentItems currentItems() const;
    void setCurrentItems(const OutfitterCurrentItems &items);
    // Whether the entry differs from what the manager holds: its presence, list, name or look,
    // or what a component keeps of it.
    bool entryDiffers(ToolBarEntry *entry) const;
    // Whether the part differs from what the manager holds, as the component that keeps it says.
    bool partDiffers(const void *key) const;
    // The entries and the components' parts that differ from what the manager holds.
    QList<ToolBarEntry *> differingEntries() const;
    QList<const void *> differingParts() const;
    // Lets every component add its entries to a context menu about to open.
    void extendContextMenu(QMenu *menu);
    // Whether a component puts the toolbar list into an order of its own.
    bool componentOrdersToolBarList() const;

    class StepScope
    {
    public:
        StepScope(OutfitterPrivate *dialog, const QString &name);
        ~StepScope();

    private:
        Q_DISABLE_COPY(StepScope)
        OutfitterPrivate *d;
    };

    // The options and their components, in outfittercomponents.cpp.
    // Every option a component stands for.
    static ::Outfitter::Options knownOptions();
    // Makes or destroys the components of the options that changed, in the table's order, as
    // `options` says; the working copy stays.
    void applyOptions(::Outfitter::Options changed);

    // The component of the given class while its option is on; null otherwise.
    template<class T> T *component() const
    {
        for (const auto &slot : components) {
            if (auto *found = dynamic_cast<T *>(slot.get()))
                return found;
        }
        return nullptr;
    }
    bool hasComponent(const OutfitterComponent *component) const;
    // Calls a hook on every component there is, in the table's order.
    template<class Hook> void forEachComponent(Hook hook) const
    {
        for (const auto &slot : components) {
            if (slot)
                hook(*slot);
        }
    }

    // Helpers the components share.
    // A column in the form's grid cell of the widget, holding it, for components that put their
    // widgets above or below it; made on the first call, the same one after that.
    QBoxLayout *cellColumn(QWidget *formWidget);
    // Gives the widget its grid cell back once its column holds nothing else.
    void leaveCellColumn(QWidget *formWidget);
    // The text the label showed before any component changed it.
    QString originalText(QWidget *label) const;
    // The keys a component binds to the button's command; null for none.
    QString keysOf(QWidget *button) const;
    // The widgets the components added that want an accessible name.
    QList<OutfitterComponent::NamedWidget> namedWidgets() const;
    // The widget that takes the focus for the form view's label: the view, unless a component
    // stands in for it.
    QWidget *focusTarget(QWidget *view) const;
    // Return or Enter, on the main keys or the keypad.
    static bool isEnter(const QKeyEvent *event);
    // No modifier but the keypad's, which Enter carries.
    static bool isPlain(const QKeyEvent *event);
    // Control and no other modifier but the keypad's.
    static bool isWithControl(const QKeyEvent *event);

    void newClicked();
    void removeClicked();
    void defaultClicked();
    void okClicked();
    void applyClicked();
    void cancelClicked();
    void upClicked();
    void downClicked();
    void leftClicked();
    void rightClicked();
    void renameClicked();
    void toolBarRenamed(QListWidgetItem *item);
    void currentActionChanged(QTreeWidgetItem *current);
    void currentToolBarChanged(QListWidgetItem *current);
    void currentToolBarActionChanged(QListWidgetItem *current);

    ::Outfitter *q_ptr = nullptr;
    // Guarded: a manager destroyed behind the dialog's back reads as none. Not owned.
    QPointer<QtFullToolBarManager> toolBarManager;
    // The working list of each entry in the working copy (its keys); a null entry is a separator,
    // whose list item stands alone: no separator action exists until Apply.
    QMap<ToolBarEntry *, QList<QAction *>> entryToActions;
    // The entry made for each toolbar that the last fill loaded; read by Restore All only.
    QMap<QToolBar *, ToolBarEntry *> toolBarToEntry;
    // Entries made with New that Apply has not created yet (their toolbar is null).
    QSet<ToolBarEntry *> createdEntries;
    // Entries of the manager's toolbars that the user removed; Apply deletes those toolbars.
    QSet<ToolBarEntry *> removedEntries;
    // Every entry in existence: this set owns them.
    QSet<ToolBarEntry *> allEntries;
    // Entries that left the working copy while a component kept steps that may bring them back;
    // owned here, destroyed with the working copy.
    QSet<ToolBarEntry *> retainedEntries;
    // The current tree item when it stands for an action or the separator; null otherwise.
    QTreeWidgetItem *currentActionItem = nullptr;
    // Inverse pair: tree item of each action (the null action: the separator item), and back.
    QMap<QAction *, QTreeWidgetItem *> actionToTreeItem;
    QMap<QTreeWidgetItem *, QAction *> treeItemToAction;
    // The entry of the current item of the toolbar list, null when there is none.
    ToolBarEntry *currentEntry = nullptr;
    // Inverse pair: the toolbar list's item of each entry in the working copy, and back.
    QMap<ToolBarEntry *, QListWidgetItem *> entryToListItem;
    QMap<QListWidgetItem *, ToolBarEntry *> listItemToEntry;
    // The current entry's items: each action to its item (separators left out), each item to its
    // action (null for a separator). The items themselves belong to the list widget.
    QMap<QAction *, QListWidgetItem *> actionToCurrentListItem;
    QMap<QListWidgetItem *, QAction *> currentListItemToAction;
    // Inverse pair over widget actions: each one to the entry holding it (or null), and each entry
    // to the widget actions its list holds; one holder at most.
    QMap<QAction *, ToolBarEntry *> widgetActionToEntry;
    QMap<ToolBarEntry *, QSet<QAction *>> entryToWidgetActions;
    QString separatorText;
    ::Outfitter::Options options;
    OutfitterForm ui;
    // The columns cellColumn() made, by the form widget whose cell each fills; the grid owns them.
    QHash<QWidget *, QBoxLayout *> cellColumns;
    // One slot per row of the options' table, in its order: the component of that option while
    // it is on, null while it is off. Each slot is its component's one owner; the dialog's
    // destructor empties them while the form is whole.
    std::vector<std::unique_ptr<OutfitterComponent>> components;
    // The step being gathered while StepScopes are open, and how deep they are nested.
    struct OpenStep
    {
        QString name;
        OutfitterCurrentItems before;
        QList<OutfitterStep> parts;
    };
    OpenStep openStep;
    int openScopes = 0;
    // How many undos and redos are running right now.
    int replaying = 0;
    // Left's and Right's arrows for the dialog's layout direction.
    std::unique_ptr<OutfitterArrows> arrows;
    // The tool tips of the buttons showing a refusal, as they were before it.
    QHash<QWidget *, QString> toolTipsBeforeRefusal;
    // The first show sized the dialog to its texts; later shows keep the size the user left.
    bool sizedToTexts = false;
    // Run once, at the first show, after the dialog has its first size: whoever made the dialog
    // places it there (the configure action beside its main window).
    std::function<void()> placeAtFirstShow;
    // The working copy was loaded while the manager's customization was locked: nothing may
    // change it, and Apply writes nothing.
    bool readOnly = false;
    // The widgets the read-only dialog disabled, to enable again when the working copy goes.
    QList<QPointer<QWidget>> disabledForReadOnly;
};

#endif // OUTFITTER_P_H
