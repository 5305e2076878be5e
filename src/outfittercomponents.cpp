// The dialog's options: the table of the component each option makes, and the walk that makes
// and destroys them as the options change. A new option is one more row here.

#include "outfitter_p.h"
#include "outfitteraccessibility_p.h"
#include "outfitteractionproperties_p.h"
#include "outfitterappearance_p.h"
#include "outfitterchanges_p.h"
#include "outfitterdrag_p.h"
#include "outfitterfilter_p.h"
#include "outfitterkeys_p.h"
#include "outfitterspacers_p.h"
#include "outfitterorder_p.h"
#include "outfittertoolbarmenu_p.h"
#include "outfitterundo_p.h"
#include "outfitterlayouts_p.h"

#include <iterator>

namespace {

template<class T> std::unique_ptr<OutfitterComponent> make(OutfitterPrivate *dialog)
{
    return std::make_unique<T>(dialog);
}

// In the order in which the components are made, and destroyed when several options change at
// once or the dialog goes.
const struct
{
    Outfitter::Option option;
    std::unique_ptr<OutfitterComponent> (*make)(OutfitterPrivate *dialog);
} Components[] = {
    { Outfitter::ToolBarAppearance, make<OutfitterAppearance> },
    { Outfitter::DragAndDrop, make<OutfitterDragAndDrop> },
    { Outfitter::ActionFilter, make<OutfitterActionFilter> },
    { Outfitter::KeyboardNavigation, make<OutfitterKeys> },
    { Outfitter::AccessibleLabels, make<OutfitterAccessibility> },
    { Outfitter::ActionProperties, make<OutfitterActionProperties> },
    { Outfitter::Spacers, make<OutfitterSpacers> },
    { Outfitter::ResetToolBar, make<OutfitterToolBarMenu> },
    { Outfitter::UndoRedo, make<OutfitterUndo> },
    { Outfitter::TrackChanges, make<OutfitterChanges> },
    { Outfitter::ApplicationOrder, make<OutfitterOrder> },
    { Outfitter::Layouts, make<OutfitterLayouts> },
};

} // namespace

Outfitter::Options OutfitterPrivate::knownOptions()
{
    ::Outfitter::Options known;
    for (const auto &row : Components)
        known |= row.option;
    return known;
}

void OutfitterPrivate::applyOptions(::Outfitter::Options changed)
{
    components.resize(std::size(Components));
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto &row = Components[i];
        if (!changed.testFlag(row.option))
            continue;
        if (!options.testFlag(row.option))
            components[i].reset();
        else if (!components[i])
            components[i] = row.make(this);
    }
    forEachComponent([](OutfitterComponent &c) { c.optionsChanged(); });
}
