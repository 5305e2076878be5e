// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERUNDO_P_H
#define OUTFITTERUNDO_P_H

#include "outfitter_p.h"

#include <QObject>

#include <vector>

class QEvent;
class QKeyEvent;
class QMenu;

// The history of the edits of the working copy (Outfitter::UndoRedo): Ctrl+Z undoes the last
// step, Ctrl+Shift+Z and Ctrl+Y redo it, and the dialog's context menus offer both by name. The
// history starts empty whenever the working copy is loaded or dropped.
class OutfitterUndo : public QObject, public OutfitterComponent
{
    Q_OBJECT

public:
    explicit OutfitterUndo(OutfitterPrivate *dialog);
    ~OutfitterUndo() override;

    void workingCopyDropped() override;
    void workingCopyLoaded() override;
    // A step may put the action back; it is gone.
    void actionGone(QAction *action) override;
    void stepRecorded(const OutfitterStep &step) override;
    void contextMenuOpened(QMenu *menu) override;
    bool keepsSteps() const override { return true; }

    bool canUndo() const { return !done.empty(); }
    bool canRedo() const { return !undone.empty(); }
    // How many steps undo can take back.
    int depth() const { return static_cast<int>(done.size()); }
    QString undoName() const;
    QString redoName() const;
    void undo();
    void redo();
    void clear();

    // Whether the key event asks for undo or for redo.
    static bool isUndoKey(const QKeyEvent *event);
    static bool isRedoKey(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<OutfitterStep> done;
    std::vector<OutfitterStep> undone;
};

#endif // OUTFITTERUNDO_P_H
