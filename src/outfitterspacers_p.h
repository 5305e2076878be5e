// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERSPACERS_P_H
#define OUTFITTERSPACERS_P_H

#include "outfitter_p.h"

class QTreeWidgetItem;

// The items "Space" and "Flexible Space" right below the separator item of the tree
// (Outfitter::Spacers). They go on, move and come off the current toolbar as the separator does,
// through the row operations, as the manager's spacer markers. Offered only while the manager
// writes the extended state, the one place that keeps spacers.
class OutfitterSpacers : public OutfitterComponent
{
public:
    explicit OutfitterSpacers(OutfitterPrivate *dialog);
    // Takes the items out of the tree; spacers on the toolbars' lists stay there.
    ~OutfitterSpacers() override;

    void workingCopyLoaded() override;
    void workingCopyDropped() override;

    // The tree's items, or null while none is offered.
    QTreeWidgetItem *spaceItem() const { return items[0]; }
    QTreeWidgetItem *flexibleSpaceItem() const { return items[1]; }

private:
    void addItems();

    QTreeWidgetItem *items[2] = { nullptr, nullptr };
};

#endif // OUTFITTERSPACERS_P_H
