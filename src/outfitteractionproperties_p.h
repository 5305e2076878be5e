// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERACTIONPROPERTIES_P_H
#define OUTFITTERACTIONPROPERTIES_P_H

#include "actionproperties_p.h"
#include "outfitter_p.h"

#include <QDialog>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QAction;
class QEvent;
class QListWidgetItem;
class QPoint;

// The context menu on the items of the current toolbar's list (Outfitter::ActionProperties):
// an action's icon text, icon and "Show Text" (its priority), kept in the working copy and given
// to the actions by Apply. Offered only while the manager writes the extended state, the one
// place that keeps them.
class OutfitterActionProperties : public QObject, public OutfitterComponent
{
    Q_OBJECT

public:
    explicit OutfitterActionProperties(OutfitterPrivate *dialog);
    // Closes the menu and the dialogs it opened; the items keep what they show.
    ~OutfitterActionProperties() override;

    void workingCopyDropped() override;
    void treeItemMade(QTreeWidgetItem *item, QAction *action) override;
    void listItemMade(QListWidgetItem *item, QAction *action) override;
    // Gives the manager the properties chosen since the working copy was loaded. False when the
    // application's code, run by an action's changed(), deleted the dialog or this component.
    bool applied() override;
    // Every action its own properties back, in the working copy.
    void restoredAll() override;
    // The parts are the actions edited since the working copy was loaded.
    std::optional<bool> partDiffers(const void *key) const override;
    QList<const void *> differingParts() const override;

    // Whether the menu is offered: a manager whose extended state is on.
    bool isOffered() const;
    // The action's properties in the working copy.
    QtActionProperties propertiesOf(QAction *action) const;
    // The one edit of the working copy: gives the action the properties, shows them on its items
    // and returns the ones it had, as one step of the history. Unregistered actions are ignored
    // (the result is empty).
    QtActionProperties setProperties(QAction *action, const QtActionProperties &properties);

    // The menu open now and the dialogs it opened, or null.
    QMenu *menu() const { return contextMenu.data(); }
    QInputDialog *textDialog() const { return textInput.data(); }
    QDialog *iconPicker() const { return picker.data(); }
    QFileDialog *fileDialog() const { return iconFile.data(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openMenu(QAction *action, const QPoint &globalPos);
    void changeText(QAction *action);
    void changeIcon(QAction *action);
    void chooseFile(QAction *action);
    void setShowsText(QAction *action, bool shows);
    void resetTextAndIcon(QAction *action);
    void closeAll();
    void forgetChosen();
    // Keeps the properties for the action and shows them, recording nothing.
    void keep(QAction *action, const QtActionProperties &properties);
    // Whether the properties differ from the ones the manager gives the action.
    bool differs(QAction *action, const QtActionProperties &properties) const;
    void showOnItems(QAction *action);
    // What the action shows when the working copy leaves it alone.
    QtActionOriginal ownProperties(QAction *action) const;
    QString shownIconText(QAction *action) const;

    // The actions edited since the working copy was loaded, with their properties there; the
    // others have what the manager gave them.
    QHash<QAction *, QtActionProperties> chosen;
    // Each action in `chosen` is watched, so that one the application destroys leaves it.
    QHash<QAction *, QMetaObject::Connection> destroyWatches;
    QPointer<QMenu> contextMenu;
    QPointer<QInputDialog> textInput;
    QPointer<QDialog> picker;
    QPointer<QFileDialog> iconFile;
};

#endif // OUTFITTERACTIONPROPERTIES_P_H
