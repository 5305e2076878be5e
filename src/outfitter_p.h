// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTER_P_H
#define OUTFITTER_P_H

#include "outfitter.h"

class QListWidgetItem;
class QTreeWidgetItem;

class OutfitterPrivate
{
    Q_DECLARE_PUBLIC(Outfitter)

public:
    void newClicked() { }
    void removeClicked() { }
    void defaultClicked() { }
    void okClicked() { }
    void applyClicked() { }
    void cancelClicked() { }
    void upClicked() { }
    void downClicked() { }
    void leftClicked() { }
    void rightClicked() { }
    void renameClicked() { }
    void toolBarRenamed(QListWidgetItem *) { }
    void currentActionChanged(QTreeWidgetItem *) { }
    void currentToolBarChanged(QListWidgetItem *) { }
    void currentToolBarActionChanged(QListWidgetItem *) { }

    Outfitter *q_ptr = nullptr;
};

#endif // OUTFITTER_P_H
