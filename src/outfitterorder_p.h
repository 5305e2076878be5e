// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERORDER_P_H
#define OUTFITTERORDER_P_H

#include "outfitter_p.h"

// The application's order in the tree and the toolbar list (Outfitter::ApplicationOrder):
// categories as first registered, a category's actions in the order of the toolbars and then of
// registration; default toolbars in the main window's order (area, then position), then custom
// toolbars in creation order, the first one current when the working copy is loaded.
class OutfitterOrder : public OutfitterComponent
{
public:
    explicit OutfitterOrder(OutfitterPrivate *dialog);

    void workingCopyLoaded() override;
    bool ordersToolBarList() const override { return true; }

    // The manager's toolbars in the order the toolbar list shows them.
    QList<QToolBar *> toolBarOrder() const;

private:
    void orderTree();
    void orderToolBarList();
};

#endif // OUTFITTERORDER_P_H
