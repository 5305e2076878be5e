// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERAPPEARANCE_P_H
#define OUTFITTERAPPEARANCE_P_H

#include "outfitter_p.h"
#include "toolbarappearance_p.h"

class QComboBox;
class QLabel;
class QWidget;
class ToolBarEntry;

// The dialog's text position and icon size choosers for the current toolbar, placed under its
// list of actions (Outfitter::ToolBarAppearance). The choices are kept in the working copy, one
// look per entry; destroying this takes the choosers off the form and leaves it as it was.
class OutfitterAppearance : public OutfitterComponent
{
public:
    explicit OutfitterAppearance(OutfitterPrivate *dialog);
    ~OutfitterAppearance() override;

    // Shows the current entry's look; disabled without a current toolbar or a manager.
    void buttonsUpdated() override;
    // Gives every toolbar of the working copy whose chosen look differs from its own that look.
    // False when the application's code, run by a toolbar's signals, deleted the dialog or
    // turned the option off meanwhile: then this object is gone too.
    bool applied() override;
    // Every default toolbar's look as registered, every other one the main window's.
    void restoredAll() override;
    // The default toolbar's registered look.
    void toolBarReset(ToolBarEntry *entry) override;

    ToolBarLook lookOf(ToolBarEntry *entry) const;

private:
    void choose(bool style, int index);
    // Gives the entry the look as one edit of the working copy, named for a history.
    static void setLook(OutfitterPrivate *dialog, ToolBarEntry *entry,
        const std::optional<ToolBarLook> &look, const QString &stepName);

    QWidget *panel = nullptr;
    QLabel *textPositionLabel = nullptr;
    QLabel *iconSizeLabel = nullptr;
    QComboBox *textPositionCombo = nullptr;
    QComboBox *iconSizeCombo = nullptr;
};

#endif // OUTFITTERAPPEARANCE_P_H
