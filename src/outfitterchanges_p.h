// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERCHANGES_P_H
#define OUTFITTERCHANGES_P_H

#include "outfitter_p.h"

#include <QSet>

// Apply enabled only while the working copy differs from what the manager holds
// (Outfitter::TrackChanges). Each edit tells which entries or parts it touched, and only those are
// compared again; the sets below hold the ones that differ now.
class OutfitterChanges : public OutfitterComponent
{
public:
    explicit OutfitterChanges(OutfitterPrivate *dialog);
    // Apply is enabled again, as the dialog has it without the option.
    ~OutfitterChanges() override;

    void workingCopyDropped() override;
    void workingCopyLoaded() override;
    void applyFinished() override;
    void optionsChanged() override;
    void entryEdited(ToolBarEntry *entry) override;
    void partEdited(const void *key) override;

    bool differs() const { return !differingEntries.isEmpty() || !differingParts.isEmpty(); }

private:
    // Compares everything afresh: when the working copy was loaded, applied, or the options
    // changed what takes part in it.
    void compareAll();
    void update();

    QSet<ToolBarEntry *> differingEntries;
    QSet<const void *> differingParts;
};

#endif // OUTFITTERCHANGES_P_H
