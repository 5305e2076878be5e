#ifndef OUTFITTER_H
#define OUTFITTER_H

#include <outfitter_export.h>
#include <outfitter_version.h>

#include <QDialog>
#include <QList>
#include <QObject>
#include <QString>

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
// toolbars). Calling order: setMainWindow(), addAction()/addToolBar() with filled toolbars, then
// restoreState(); removeAction()/removeToolBar() before the application deletes what it
// registered. The manager never deletes the main window, the actions or the default toolbars.
class OUTFITTER_EXPORT QtToolBarManager : public QObject
{
    Q_OBJECT

public:
    // Creates an empty manager; it owns nothing of the application's.
    explicit QtToolBarManager(QObject *parent = nullptr);
    // Leaves every toolbar as the manager last set it; custom toolbars stay in the main window.
    ~QtToolBarManager() override;

    // Sets the main window that custom toolbars are created in; call it before restoreState().
    void setMainWindow(QMainWindow *mainWindow);
    // Returns the main window, or null when none is set or it has been destroyed.
    QMainWindow *mainWindow() const;

    // Registers an action under a category. Null, separators and actions already registered are
    // ignored (an action keeps its first category).
    void addAction(QAction *action, const QString &category);
    // Unregisters an action and takes it off every toolbar; unregistered actions are ignored.
    void removeAction(QAction *action);

    // Registers a filled toolbar as a default toolbar: its current actions become its default
    // list and are registered under the category. Null and managed toolbars are ignored.
    void addToolBar(QToolBar *toolBar, const QString &category);
    // Unregisters a default toolbar and its default actions, and gives it its default layout
    // back. Other toolbars are ignored.
    void removeToolBar(QToolBar *toolBar);
    // Returns every managed toolbar, default and custom.
    QList<QToolBar *> toolBars() const;

    // Returns the toolbar configuration (each toolbar's action list, custom toolbars with their
    // names and titles) as bytes tagged with the version.
    QByteArray saveState(int version = 0) const;
    // Restores a configuration saved by saveState() with the same version, matching toolbars and
    // actions by name. Returns false, changing nothing, for bytes it does not recognise.
    bool restoreState(const QByteArray &state, int version = 0);

private:
    std::unique_ptr<QtToolBarManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtToolBarManager)
    Q_DISABLE_COPY(QtToolBarManager)
};

// The "Customize Toolbars" dialog. It edits a working copy of a QtToolBarManager's configuration
// and writes it back on OK or Apply; Cancel drops it. The working copy is loaded each time the
// dialog is shown and dropped when it is hidden.
class OUTFITTER_EXPORT Outfitter : public QDialog
{
    Q_OBJECT

public:
    // Creates the dialog without a manager; its texts are translated once, here.
    explicit Outfitter(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Outfitter() override;

    // Chooses the manager to edit (null for none). The dialog does not own it; a destroyed
    // manager counts as none. Giving the manager already held changes nothing.
    void setToolBarManager(QtToolBarManager *toolBarManager);

protected:
    void showEvent(QShowEvent *event) override;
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

// Registers the dialog's icons. The dialog does this itself; an application linking the static
// library may call it early, for instance before it looks up ":/outfitter/images/..." itself.
inline void initOutfitterResources()
{
    Q_INIT_RESOURCE(outfitter);
}

#endif // OUTFITTER_H
