// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTER_P_H
#define OUTFITTER_P_H

#include "outfitter.h"
#include "ui_outfitter.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QToolBar>

class QAction;
class QListWidgetItem;
class QTreeWidgetItem;
class QtFullToolBarManager;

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

    QToolBar *toolBar() const { return toolBar_; }
    void setToolBar(QToolBar *toolBar) { toolBar_ = toolBar; }
    QString name() const { return name_; }
    void setName(const QString &name) { name_ = name; }

private:
    Q_DISABLE_COPY(ToolBarEntry)

    // Guarded: a toolbar the application destroys while the dialog is shown reads as none.
    QPointer<QToolBar> toolBar_;
    QString name_;
};

class OutfitterPrivate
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

    ToolBarEntry *createEntry(QToolBar *toolBar);
    ToolBarEntry *createEntry(const QString &name);
    void deleteEntry(ToolBarEntry *entry);
    bool isDefaultEntry(ToolBarEntry *entry) const;
    void removeEntry(ToolBarEntry *entry);

    void clearAll();
    void fillAll();
    void updateButtons();
    void actionDestroyed(QAction *action);
    void dropWidgetAction(ToolBarEntry *entry, QAction *action);
    void freeWidgetActions(ToolBarEntry *entry);

    // Sets up or takes down what the options that changed bring; the working copy stays.
    void applyOptions(::Outfitter::Options changed);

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
    // Guarded: a manager destroyed behind the dialog's back reads as none.
    QPointer<QtFullToolBarManager> toolBarManager;
    QMap<ToolBarEntry *, QList<QAction *>> entryToActions;
    QMap<QToolBar *, ToolBarEntry *> toolBarToEntry;
    QSet<ToolBarEntry *> createdEntries;
    QSet<ToolBarEntry *> removedEntries;
    QSet<ToolBarEntry *> allEntries;
    QTreeWidgetItem *currentActionItem = nullptr;
    QMap<QAction *, QTreeWidgetItem *> actionToTreeItem;
    QMap<QTreeWidgetItem *, QAction *> treeItemToAction;
    ToolBarEntry *currentEntry = nullptr;
    QMap<ToolBarEntry *, QListWidgetItem *> entryToListItem;
    QMap<QListWidgetItem *, ToolBarEntry *> listItemToEntry;
    QMap<QAction *, QListWidgetItem *> actionToCurrentListItem;
    QMap<QListWidgetItem *, QAction *> currentListItemToAction;
    QMap<QAction *, ToolBarEntry *> widgetActionToEntry;
    QMap<ToolBarEntry *, QSet<QAction *>> entryToWidgetActions;
    QString separatorText;
    ::Outfitter::Options options;
    OutfitterForm ui;
};

#endif // OUTFITTER_P_H
