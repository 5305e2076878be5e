// Apply enabled only while the working copy differs from the manager (the TrackChanges option).

#include "outfitterchanges_p.h"

#include <QPushButton>

// Two sets remember which entries and parts differ; an edit retests just its own key, while
// loading, applying and option changes rebuild both, and each of these ends by setting Apply from
// whether either set holds anything.
OutfitterChanges::OutfitterChanges(OutfitterPrivate *dialog)
    : OutfitterComponent(dialog)
{
    compareAll();
}

OutfitterChanges::~OutfitterChanges()
{
    d->ui.applyButton->setEnabled(true);
}

void OutfitterChanges::workingCopyDropped()
{
    // Emptied without comparing, so no pointer into the dropped copy is kept.
    differingEntries.clear();
    differingParts.clear();
    update();
}

void OutfitterChanges::workingCopyLoaded()
{
    compareAll();
}

void OutfitterChanges::applyFinished()
{
    compareAll();
}

void OutfitterChanges::optionsChanged()
{
    compareAll();
}

void OutfitterChanges::entryEdited(ToolBarEntry *entry)
{
    // Editing back to the manager's state removes the entry: if it was the sole difference, Apply
    // goes off.
    if (d->entryDiffers(entry))
        differingEntries.insert(entry);
    else
        differingEntries.remove(entry);
    update();
}

void OutfitterChanges::partEdited(const void *key)
{
    if (d->partDiffers(key))
        differingParts.insert(key);
    else
        differingParts.remove(key);
    update();
}

void OutfitterChanges::compareAll()
{
    const QList<ToolBarEntry *> entries = d->differingEntries();
    // Replaced, not merged, so keys that no longer differ drop out.
    differingEntries = QSet<ToolBarEntry *>(entries.cbegin(), entries.cend());
    const QList<const void *> parts = d->differingParts();
    differingParts = QSet<const void *>(parts.cbegin(), parts.cend());
    update();
}

void OutfitterChanges::update()
{
    d->ui.applyButton->setEnabled(differs());
}
