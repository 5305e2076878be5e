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

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QBoxLayout;
class QKeyEvent;
class QListWidgetItem;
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

    // Queries that let one option speak of what another brings, through the core.
    // The text a form widget showed before this component changed it; null if it left it alone.
    virtual QString originalText(QWidget *) const { return QString(); }
    // The keys this component binds to a button's command, as native text; null for none.
    virtual QString keysOf(QWidget *) const { return QString(); }
    // The widgets this component added to the form that want an accessible name.
    virtual QList<NamedWidget> namedWidgets() const { return QList<NamedWidget>(); }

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

    ToolBarEntry *createEntry(QToolBar *toolBar);
    ToolBarEntry *createEntry(const QString &name);
    void deleteEntry(ToolBarEntry *entry);
    bool isDefaultEntry(ToolBarEntry *entry) const;
    void removeEntry(ToolBarEntry *entry);

    void clearAll();
    void fillAll();
    void updateButtons();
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
    // A detached item of the current toolbar's list for the action (null: a separator), known to
    // the list's maps.
    QListWidgetItem *newListItem(QAction *action);
    void setCurrentRowAtOrBefore(QListWidget *list, int row);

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
    // Left's and Right's arrows for the dialog's layout direction.
    std::unique_ptr<OutfitterArrows> arrows;
};

#endif // OUTFITTER_P_H
