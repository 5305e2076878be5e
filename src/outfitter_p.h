// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTER_P_H
#define OUTFITTER_P_H

#include "outfitter.h"
#include "outfitterappearance_p.h"
#include "outfitterdrag_p.h"
#include "outfitteroptions_p.h"
#include "toolbarappearance_p.h"
#include "toolbarmanager_p.h"
#include "ui_outfitter.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QToolBar>

#include <memory>
#include <optional>

class QAction;
class QEvent;
class QListWidgetItem;
class QTreeWidgetItem;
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
    QToolBar *toolBar() const { return qobject_cast<QToolBar *>(toolBar_.data()); }
    void setToolBar(QToolBar *toolBar) { toolBar_ = toolBar; }
    QString name() const { return name_; }
    void setName(const QString &name) { name_ = name; }
    // The look chosen in the working copy; none until one is chosen (the toolbar's own, or the
    // main window's for a toolbar made with New, stands for it).
    std::optional<ToolBarLook> look() const { return look_; }
    void setLook(const std::optional<ToolBarLook> &look) { look_ = look; }

private:
    Q_DISABLE_COPY(ToolBarEntry)

    // Guarded: a toolbar the application destroys while the dialog is shown reads as none.
    QPointer<QObject> toolBar_;
    QString name_;
    std::optional<ToolBarLook> look_;
};

// Keeps the arrows of Left and Right pointing at the view that each moves an action to: mirrored
// while the dialog lays out from right to left, which puts the tree on the right and the toolbar's
// list on the left. It watches the dialog for changes of its direction.
class OutfitterArrows : public QObject
{
public:
    // Gives the buttons the arrows of the dialog's direction now and at each change of it; the
    // dialog must outlive this object.
    explicit OutfitterArrows(OutfitterPrivate *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(OutfitterArrows)

    void update();

    OutfitterPrivate *d;
    // The direction the buttons show arrows for; none before the first update.
    std::optional<Qt::LayoutDirection> shown;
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
    void dropWidgetAction(ToolBarEntry *entry, QAction *action);
    void freeWidgetActions(ToolBarEntry *entry);
    void takeWidgetAction(QAction *action, ToolBarEntry *entry);
    void moveCurrentAction(int offset);
    // Moves the item of the current toolbar's list in the row `from`, with its action, to the
    // row `target` (both valid), and makes it current.
    void moveListRow(int from, int target);
    void setCurrentRowAtOrBefore(QListWidget *list, int row);

    // Sets up or takes down what the options that changed bring; the working copy stays.
    void applyOptions(::Outfitter::Options changed);
    void applyToolBarAppearanceOption();
    // One function per option, in outfitteroptions.cpp.
    void applyActionFilter();
    void applyKeyboardNavigation();
    void applyAccessibleLabels();
    void updateAccessibleLabels();
    // What an action item shows as its tool tip under AccessibleLabels.
    static QString actionToolTip(const QAction *action);
    // Forgets what the options keep about the working copy that is being dropped.
    void dropOptionState();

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
    // The helpers of the options that are on; null while their option is off.
    QPointer<OutfitterActionFilter> actionFilter;
    QPointer<OutfitterKeys> keys;
    OutfitterForm ui;
    // The text position and icon size choosers, while ToolBarAppearance is on.
    std::unique_ptr<OutfitterAppearance> appearance;
    // Left's and Right's arrows for the dialog's layout direction.
    std::unique_ptr<OutfitterArrows> arrows;
    // Drag and drop while its option is on; it goes first, while the views still exist.
    std::unique_ptr<OutfitterDragAndDrop> dragAndDrop;
};

#endif // OUTFITTER_P_H
