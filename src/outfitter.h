#ifndef OUTFITTER_H
#define OUTFITTER_H

#include <outfitter_export.h>
#include <outfitter_version.h>

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QByteArray;
class QHideEvent;
class QListWidgetItem;
class QMainWindow;
class QShowEvent;
class QToolBar;
class QTreeWidgetItem;

class QtToolBarManagerPrivate;
class OutfitterPrivate;

// Keeps the toolbar configuration of one main window: its actions filed under categories, the
// toolbars the application registered (default toolbars) and the ones the user made (custom
// toolbars). Calling order: setMainWindow(); addAction() and addToolBar() with filled toolbars;
// setAutoSaveSettings(), or restoreState() and later saveState() for applications that store the
// bytes themselves; hand the manager to an Outfitter dialog when the user asks (see
// Outfitter::createConfigureAction()); removeAction()/removeToolBar() before deleting what was
// registered. The manager
// never deletes the main window, the actions or the default toolbars; it owns custom toolbars.
class OUTFITTER_EXPORT QtToolBarManager : public QObject
{
    Q_OBJECT

public:
    // Creates an empty manager, owned by the parent as usual; it owns nothing of the
    // application's.
    explicit QtToolBarManager(QObject *parent = nullptr);
    // Leaves every toolbar as the manager last set it; custom toolbars stay in the main window,
    // now owned by it alone.
    ~QtToolBarManager() override;

    // Sets the main window that custom toolbars are created in. Call it first: without it,
    // neither restoreState() nor the dialog can create a custom toolbar.
    void setMainWindow(QMainWindow *mainWindow);
    // Returns the main window, or null when none is set or it has been destroyed.
    QMainWindow *mainWindow() const;

    // Registers an action under a category, so that the dialog offers it; it stands on no
    // toolbar yet. Null, separators and actions already registered are ignored (an action keeps
    // its first category). Give it a unique objectName: saved states name actions by it.
    void addAction(QAction *action, const QString &category);
    // Unregisters an action and takes it off every toolbar; call it before deleting the action.
    // Unregistered actions are ignored.
    void removeAction(QAction *action);

    // Registers a filled toolbar as a default toolbar: its current actions become its default
    // list ("Restore All") and are registered under the category. Null and managed toolbars are
    // ignored. The application keeps owning the toolbar.
    void addToolBar(QToolBar *toolBar, const QString &category);
    // Unregisters a default toolbar and its default actions, and gives it its default list back;
    // call it before deleting the toolbar. Other toolbars are ignored.
    void removeToolBar(QToolBar *toolBar);
    // Returns every managed toolbar, default and custom, in no meaningful order.
    QList<QToolBar *> toolBars() const;

    // Returns the toolbar configuration (each toolbar's action list, custom toolbars with their
    // names and titles) as bytes tagged with the version. Positions and visibility are not in it:
    // store QMainWindow::saveState() beside it.
    QByteArray saveState(int version = 0) const;
    // Restores bytes from saveState() once everything is registered, matching by name and
    // dropping names it cannot find. Returns true when all was read, else false: nothing changed,
    // unless only the custom section's marker was bad (the default toolbars are then set).
    bool restoreState(const QByteArray &state, int version = 0);
    // Off by default (setAutoSaveSettings() turns it on). When on, saveState() writes its usual
    // bytes followed by an extension block that readers of the plain format ignore. The block
    // records each default toolbar's default list, so that restoring after an update adds the
    // actions new to a default list where the user's list leaves room for them. restoreState()
    // honours a block whatever this says.
    void setExtendedStateEnabled(bool enabled);
    // Returns whether saveState() writes the extension block.
    bool isExtendedStateEnabled() const;

    // Turns on or off (the default, until setAutoSaveSettings()) a context menu on the managed
    // toolbars of the main window: the main window's own popup menu (createPopupMenu()), then the
    // text position and icon size of the toolbar under the pointer, "Lock Toolbar Positions" and
    // the configure action. A choice takes effect at once. Off, the main window behaves as it
    // does without the manager.
    void setContextMenuEnabled(bool enabled);
    // Returns whether the context menu is on.
    bool isContextMenuEnabled() const;
    // Sets the action the context menu ends with, typically the one that opens the dialog; null
    // for none. The manager does not own it; a destroyed action counts as none.
    void setConfigureAction(QAction *action);
    // Returns the configure action, or null.
    QAction *configureAction() const;
    // Gives every default toolbar its registered list back and deletes every custom toolbar.
    void resetToDefaults();

    // Keeps the toolbars, the main window's state and its geometry in QSettings() under the
    // group, with the size and place of the configure action's dialog, and turns the extended
    // state and the context menu on (turn them off after it if need be). Call it once everything
    // is registered: it restores the three at once (bytes it refuses leave the defaults), then
    // saves them after every Apply or OK of a dialog editing this manager (the window's state
    // once the event loop has run), whenever the main window closes and when the application
    // quits. Without a main window it only warns.
    void setAutoSaveSettings(const QString &group = QStringLiteral("Toolbars"), int version = 0);
    // Returns whether setAutoSaveSettings() took effect and its main window still exists.
    bool autoSaveSettings() const;
    // Saves at once what setAutoSaveSettings() keeps; does nothing while that is off.
    void saveSettings();

    // What a restore could not place, and what it added: the names of the actions and toolbars it
    // could not find (each once, in the order met) and of the new default actions the extended
    // state merged in.
    struct RestoreReport
    {
        // The names of the actions the restore could not find.
        QStringList missingActions;
        // The names of the default toolbars the restore could not find.
        QStringList missingToolBars;
        // The new default actions the extended state merged into restored lists.
        QStringList addedActions;
        // The required actions the restore lacked and put back on their default toolbars.
        QStringList restoredActions;
        // The names of the locked toolbars whose records the restore left unapplied.
        QStringList skippedToolBars;
        // The names of the hidden actions the restore would have put on toolbars.
        QStringList hiddenActions;

        // Returns whether the restore placed everything it named and added nothing.
        bool isEmpty() const
        {
            return missingActions.isEmpty() && missingToolBars.isEmpty() && addedActions.isEmpty()
                && restoredActions.isEmpty() && skippedToolBars.isEmpty()
                && hiddenActions.isEmpty();
        }
    };
    // Returns the report of the last restoreState(), importLayout(), loadLayout() or restore of
    // setAutoSaveSettings() that was not refused; empty before the first.
    RestoreReport lastRestoreReport() const;

    // Returns the configuration as an indented UTF-8 JSON document (format "outfitter-layout",
    // version 1): each toolbar's name, title, kind, actions and look, and the lock.
    QByteArray exportLayout() const;
    // Checks the whole document first; on the first fault returns false with a translated
    // one-line message and changes nothing. Otherwise applies it as restoreState() applies a state.
    bool importLayout(const QByteArray &document, QString *errorMessage = nullptr);

    // Named layouts, kept in the auto-save settings: each returns false (or no names) while
    // setAutoSaveSettings() is off. A name is 1 to 200 characters after trimming; saving an
    // existing name replaces it.
    bool saveLayout(const QString &name);
    // Applies the layout at once and saves it like any edit; false for a name not saved.
    bool loadLayout(const QString &name);
    // Forgets the layout; false for a name not saved.
    bool removeLayout(const QString &name);
    // Returns the names of the saved layouts, sorted for the user's locale.
    QStringList layoutNames() const;

    // Turns on or off (the default) editing on the managed toolbars: a button dragged with Alt
    // moves within or between them, or is removed when dropped elsewhere; the context menu adds
    // removal and a separator. Paused while a dialog edits this manager or every toolbar is locked.
    void setToolBarEditingEnabled(bool enabled);
    // Returns whether editing on the toolbars is on.
    bool isToolBarEditingEnabled() const;

    // Keeps each action on at least one managed toolbar: the dialog and editing on the toolbars
    // refuse to take its last occurrence off, and a restore that lacks it puts it back on its
    // default toolbar; one on no toolbar now goes there at once. Unregistered actions are ignored.
    void setRequiredActions(const QList<QAction *> &actions);
    // Returns the required actions still registered, in the order given.
    QList<QAction *> requiredActions() const;

    // Turns customization off (or back on): the configure actions disabled with a tool tip, the
    // context menu without its customizing entries, no editing on the toolbars, a dialog shown
    // read-only, and neither the auto-save nor loadLayout() restores the user's toolbars. Call it
    // before setAutoSaveSettings(). resetToDefaults(), restoreState() and importLayout() still work.
    void setCustomizationLocked(bool locked);
    // Returns whether customization is locked; false by default.
    bool isCustomizationLocked() const;

    // Keeps the toolbars' contents as they are: the dialog, editing on the toolbars, restores,
    // Restore All and resetToDefaults() neither change nor remove them. Unmanaged ones are ignored.
    void setLockedToolBars(const QList<QToolBar *> &toolBars);
    // Returns the locked toolbars still managed, in the order given.
    QList<QToolBar *> lockedToolBars() const;

    // Takes the actions off every managed toolbar now and keeps them off: the dialog does not
    // offer them, restores and resets leave them out. Unregistered actions are ignored.
    void setHiddenActions(const QList<QAction *> &actions);
    // Returns the hidden actions still registered, in the order given.
    QList<QAction *> hiddenActions() const;

private:
    std::unique_ptr<QtToolBarManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtToolBarManager)
    Q_DISABLE_COPY(QtToolBarManager)
};

// The "Customize Toolbars" dialog. It edits a working copy of a QtToolBarManager's configuration
// and writes it back on OK or Apply; Cancel drops it. The working copy is loaded each time the
// dialog is shown and dropped when it is hidden. Give it a parent (or own it), hand it the manager
// with setToolBarManager() and show it, modally or not; it does not notice changes the
// application makes to the manager while it is shown. Return means OK; shown by the program, the
// dialog opens over its parent unless the application placed it.
class OUTFITTER_EXPORT Outfitter : public QDialog
{
    Q_OBJECT

public:
    // Opt-in behaviour beyond the plain dialog; none is set on a dialog by default. A plain C++
    // enum on purpose: the dialog's meta-object stays as it is.
    enum Option {
        // Drag actions and the separator from the tree onto the current toolbar's list, within
        // that list, and back onto the tree to take them off.
        DragAndDrop = 0x1,
        // A field "actionFilter" above the tree: an action stays shown when each word typed occurs,
        // in any case, in its text or its category's name; the first match becomes current, Up
        // and Down move over the shown actions, Return puts the current one on the toolbar,
        // Escape clears the text (in an empty field it cancels); Ctrl+F (QKeySequence::Find)
        // anywhere in the dialog selects the field. The text is cleared whenever the working
        // copy is dropped.
        ActionFilter = 0x2,
        // Tab leaves a view; keys for the commands in the view that has focus (current toolbar's
        // list: Delete, Backspace, Ctrl+Up/Down; tree: Return, Enter, Insert; toolbar list:
        // Insert, Ctrl+N, F2, Delete), each only while its button is enabled; mnemonics on the
        // labels and push buttons. Return in a view never reaches the default button.
        KeyboardNavigation = 0x4,
        // Accessible names and tool tips for the icon-only buttons (with their keys under
        // KeyboardNavigation), names for the views from their labels, and each action's status
        // tip (else its tool tip) as the tool tip of its items.
        AccessibleLabels = 0x8,
        // Combo boxes "textPositionCombo" and "iconSizeCombo" under the current toolbar's list: its
        // text position and icon size in the working copy. Apply gives the toolbars whose choice
        // changed their new look, Restore All puts back the registered ones; while the option is
        // off, Apply leaves the toolbars' looks alone.
        ToolBarAppearance = 0x10,
        // A push button "layoutsButton" under the toolbar list with a menu: save the working copy
        // as a named layout, load one or delete one (named layouts need the manager's
        // setAutoSaveSettings()), import and export it as a JSON file. What is loaded or imported
        // is an edit of the working copy like any other.
        Layouts = 0x20,
        // Items "Space" (a gap as large as the icons) and "Flexible Space" (takes the room left,
        // so what follows goes to the toolbar's end) below the separator item, put on, moved and
        // taken off as the separator; offered only while the manager's extended state is on.
        Spacers = 0x40,
        // A context menu on the current toolbar's items (also the Menu key and Shift+F10): the
        // action's icon text, icon and "Show Text" (its priority), applied by Apply and OK and
        // kept in the extended state; offered only while the manager's extended state is on.
        ActionProperties = 0x80,
        // A context menu on the toolbar list: "Reset" puts a default toolbar's registered list and
        // look back into the working copy; "Rename" and "Remove" on the others.
        ResetToolBar = 0x100,
        // Ctrl+Z undoes each edit of the working copy, one step at a time, and Ctrl+Shift+Z and
        // Ctrl+Y redo it; the dialog's context menus name the steps. Loading or dropping the
        // working copy empties the history.
        UndoRedo = 0x200,
        // Apply is enabled only while the working copy differs from what the manager holds.
        TrackChanges = 0x400,
        // The tree lists categories as first registered and a category's actions in the order of
        // the toolbars, then of registration; the toolbar list follows the main window's order,
        // then custom toolbars in creation order, and opens on its first toolbar.
        ApplicationOrder = 0x800,
        // Every option above; the default of createConfigureAction(). Later options join it.
        AllOptions = DragAndDrop | ActionFilter | KeyboardNavigation | AccessibleLabels
            | ToolBarAppearance | Layouts | Spacers | ActionProperties | ResetToolBar | UndoRedo
            | TrackChanges | ApplicationOrder
    };
    Q_DECLARE_FLAGS(Options, Option)

    // Creates the dialog without a manager. Its texts are translated once, here: install the
    // application's translator before.
    explicit Outfitter(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Drops the working copy; edits not applied never reach the manager.
    ~Outfitter() override;

    // Chooses the manager to edit (null for none). The dialog does not own it; a destroyed
    // manager counts as none. While shown, another manager replaces the working copy unapplied;
    // giving the manager already held changes nothing.
    void setToolBarManager(QtToolBarManager *toolBarManager);

    // Turns one option on or off. It takes effect at once, shown or not, and leaves the working
    // copy as it is. Values that name no option are ignored.
    void setOption(Option option, bool on = true);
    // Returns whether the option is on.
    bool testOption(Option option) const;
    // Sets every option at once, as setOption() does for each.
    void setOptions(Options options);
    // Returns the options that are on.
    Options options() const;

    // Returns a new "Configure Toolbars…" action owned by the parent, and makes it the manager's
    // configure action when the manager has none. Triggering it opens a modal dialog for the
    // manager with the options (all by default; {} for the plain dialog); the one dialog is kept,
    // so it reopens as the user left it, where it was. The action disables itself when the
    // manager is destroyed, and is disabled for none.
    static QAction *createConfigureAction(
        QtToolBarManager *manager, QWidget *parent, Options options = AllOptions);
    // Loads the library's catalog for the locale's language and installs it on the application,
    // in place of one an earlier call installed. Returns false when there is none: English.
    static bool installTranslations(const QLocale &locale = QLocale());

protected:
    // Loads the working copy from the manager each time the program shows the dialog.
    void showEvent(QShowEvent *event) override;
    // Drops the working copy when the program hides the dialog (also after OK and Cancel).
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<OutfitterPrivate> d_ptr;
    Q_DECLARE_PRIVATE(Outfitter)
    Q_DISABLE_COPY(Outfitter)

    Q_PRIVATE_SLOT(d_func(), void newClicked())
    Q_PRIVATE_SLOT(d_func(), void removeClicked())
    Q_PRIVATE_SLOT(d_func(), void defaultClicked())
    Q_PRIVATE_SLOT(d_func(), void okClicked())
    Q_PRIVATE_SLOT(d_func(), void applyClicked())
    Q_PRIVATE_SLOT(d_func(), void cancelClicked())
    Q_PRIVATE_SLOT(d_func(), void upClicked())
    Q_PRIVATE_SLOT(d_func(), void downClicked())
    Q_PRIVATE_SLOT(d_func(), void leftClicked())
    Q_PRIVATE_SLOT(d_func(), void rightClicked())
    Q_PRIVATE_SLOT(d_func(), void renameClicked())
    Q_PRIVATE_SLOT(d_func(), void toolBarRenamed(QListWidgetItem *))
    Q_PRIVATE_SLOT(d_func(), void currentActionChanged(QTreeWidgetItem *))
    Q_PRIVATE_SLOT(d_func(), void currentToolBarChanged(QListWidgetItem *))
    Q_PRIVATE_SLOT(d_func(), void currentToolBarActionChanged(QListWidgetItem *))
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Outfitter::Options)

// Registers the dialog's icons. The shared library registers them when it is loaded and the
// dialog does so itself; an application linking the static library may call this early, for
// instance before it loads ":/outfitter/images/..." on its own.
inline void initOutfitterResources()
{
#ifdef OUTFITTER_STATIC_DEFINE
    Q_INIT_RESOURCE(outfitter);
#endif
}

#endif // OUTFITTER_H
