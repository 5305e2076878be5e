// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERAPPEARANCE_P_H
#define OUTFITTERAPPEARANCE_P_H

#include "toolbarappearance_p.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QWidget;
class OutfitterPrivate;
class ToolBarEntry;

// The dialog's text position and icon size choosers for the current toolbar, placed under its
// list of actions. The choices are kept in the working copy, one look per entry; destroying this
// takes the choosers off the form and leaves it as it was.
class OutfitterAppearance
{
public:
    explicit OutfitterAppearance(OutfitterPrivate *dialog);
    ~OutfitterAppearance();

    // Shows the current entry's look; disabled without a current toolbar or a manager.
    void update();
    // Gives every toolbar of the working copy whose chosen look differs from its own that look.
    // False when the application's code, run by a toolbar's signals, deleted the dialog or
    // turned the option off meanwhile: then this object is gone too.
    bool apply();
    // Every default toolbar's look as registered, every other one the main window's.
    void restoreAll();

    ToolBarLook lookOf(ToolBarEntry *entry) const;

private:
    Q_DISABLE_COPY(OutfitterAppearance)

    void choose(bool style, int index);

    OutfitterPrivate *d;
    QWidget *panel = nullptr;
    QLabel *textPositionLabel = nullptr;
    QLabel *iconSizeLabel = nullptr;
    QComboBox *textPositionCombo = nullptr;
    QComboBox *iconSizeCombo = nullptr;
    // The column made to hold the list and the panel in the list's grid cell, if one was made.
    QBoxLayout *column = nullptr;
};

#endif // OUTFITTERAPPEARANCE_P_H
