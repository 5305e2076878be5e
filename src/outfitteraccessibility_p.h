// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERACCESSIBILITY_P_H
#define OUTFITTERACCESSIBILITY_P_H

#include "outfitter_p.h"

#include <QString>

class QAction;
class QListWidgetItem;
class QTreeWidgetItem;

// The accessible names and tool tips of Outfitter::AccessibleLabels: the buttons that show only
// an icon are named (with their keys in the tool tip while the keyboard option binds them), the
// views after their labels, and the action items show the action's status or tool tip.
class OutfitterAccessibility : public OutfitterComponent
{
public:
    explicit OutfitterAccessibility(OutfitterPrivate *dialog);
    // Takes the names and tool tips away again.
    ~OutfitterAccessibility() override;

    void treeItemMade(QTreeWidgetItem *item, QAction *action) override;
    void listItemMade(QListWidgetItem *item, QAction *action) override;
    // The other options bring their widgets and keys, or take them away.
    void optionsChanged() override;

    // What an action item shows as its tool tip.
    static QString actionToolTip(const QAction *action);

private:
    // Names the buttons, views and added widgets, or takes their names away.
    void setLabels(bool on);
    // Gives the loaded action items their tool tips, or takes them away.
    void setItemTips(bool on);
};

#endif // OUTFITTERACCESSIBILITY_P_H
