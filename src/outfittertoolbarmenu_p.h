// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERTOOLBARMENU_P_H
#define OUTFITTERTOOLBARMENU_P_H

#include "outfitter_p.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

class QEvent;
class QListWidgetItem;
class QPoint;

// The context menu on the items of the toolbar list (Outfitter::ResetToolBar): "Reset" on a
// default toolbar, which puts its registered list and look back into the working copy, and
// "Rename" and "Remove" on any other one, each enabled where its button would be. It opens on a
// right click, on the Menu key and on Shift+F10.
class OutfitterToolBarMenu : public QObject, public OutfitterComponent
{
    Q_OBJECT

public:
    explicit OutfitterToolBarMenu(OutfitterPrivate *dialog);
    // Closes an open menu and gives the list its own context menu policy back.
    ~OutfitterToolBarMenu() override;

    void workingCopyDropped() override;

    // Opens the menu for the item at the global position; null without an item of the working
    // copy. The menu deletes itself when it closes.
    QMenu *openMenu(QListWidgetItem *item, const QPoint &globalPos);
    // The open menu, or null.
    QMenu *menu() const { return openedMenu.data(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void requested(const QPoint &pos);
    void openForCurrent();

    Qt::ContextMenuPolicy previousPolicy;
    QPointer<QMenu> openedMenu;
};

#endif // OUTFITTERTOOLBARMENU_P_H
