// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERFILTER_P_H
#define OUTFITTERFILTER_P_H

#include "outfitter_p.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QEvent;
class QModelIndex;
class QTreeWidgetItem;

// The filter field over the tree of actions (Outfitter::ActionFilter). It stands with the tree in
// a column of its own and hides the action items that do not match its words.
class OutfitterActionFilter : public QObject, public OutfitterComponent
{
    Q_OBJECT

public:
    explicit OutfitterActionFilter(OutfitterPrivate *dialog);
    // Gives the tree its place in the grid back and shows every item again.
    ~OutfitterActionFilter() override;

    QLineEdit *field() const { return edit.data(); }
    // Shows the action items whose text or category holds every word of the text.
    void filter(const QString &text);

    // Empties the field without filtering: the working copy, and with it the tree, is gone.
    void workingCopyDropped() override;
    QList<NamedWidget> namedWidgets() const override;
    // The field, over the tree: typing narrows the tree, the arrows move in it.
    QWidget *focusTarget(QWidget *view) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One action item, with its text and its category's name folded for matching.
    struct Entry
    {
        QTreeWidgetItem *item;
        QString haystack;
        bool hidden;
    };
    struct Category
    {
        QTreeWidgetItem *item;
        int first;
        int end;
        bool hidden;
    };

    // Ctrl+F anywhere in the dialog: the field, its text selected.
    bool findKey(QEvent *event);
    void collect();
    void moveCurrent(bool down);
    // After an item left the tree (its action was destroyed) while a text filters it.
    void removed(const QModelIndex &parent);

    QPointer<QLineEdit> edit;
    QVector<Entry> entries;
    QVector<Category> categories;
    // The words of the last text filtered, folded.
    QStringList lastWords;
    // The tree changed since the entries were collected.
    bool stale = true;
};

#endif // OUTFITTERFILTER_P_H
