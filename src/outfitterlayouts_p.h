// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERLAYOUTS_P_H
#define OUTFITTERLAYOUTS_P_H

#include "outfitter_p.h"
#include "toolbarlayout_p.h"

#include <QSet>
#include <QString>

#include <optional>

class QMenu;
class QPushButton;
class QtToolBarManager;
class ToolBarEntry;

// The dialog's "Layouts" button under the toolbar list and its menu (Outfitter::Layouts): save
// the working copy under a name, load a named layout into it, delete one, import a JSON file into
// it and export it as one. What is loaded or imported changes the working copy only, as Restore
// All does, and reaches the manager with Apply; destroying this takes the button off the form.
class OutfitterLayouts : public OutfitterComponent
{
public:
    explicit OutfitterLayouts(OutfitterPrivate *dialog);
    ~OutfitterLayouts() override;

    // Enabled while the dialog has a manager.
    void buttonsUpdated() override;
    void workingCopyDropped() override;
    // Gives the toolbars the looks and the lock of the layout last loaded or imported.
    bool applied() override;
    void restoredAll() override;

    // The working copy as a layout document.
    QByteArray workingDocument() const;
    // Puts a layout into the working copy: the default toolbars it names get its lists, custom
    // toolbars are matched by object name, made or taken out, as a restore would; one step of
    // the history with the name.
    void load(const ToolBarLayout::Layout &layout, const QString &stepName);

    QPushButton *button = nullptr;
    QMenu *menu = nullptr;

private:
    QtToolBarManager *publicManager() const;
    bool hasNamedLayouts() const;
    void fillMenu();
    void saveAs();
    void loadNamed(const QString &name);
    void removeNamed(const QString &name);
    void importFile();
    void exportFile();

    // The entries whose look and the lock a loaded layout chose, for Apply.
    QSet<ToolBarEntry *> styledEntries;
    std::optional<bool> chosenLock;
    // The name last saved or loaded, proposed by Save Layout As.
    QString currentName;
};

#endif // OUTFITTERLAYOUTS_P_H
