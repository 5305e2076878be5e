// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTEROPTIONS_P_H
#define OUTFITTEROPTIONS_P_H

#include <QHash>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QVector>

class QEvent;
class QKeyEvent;
class QTreeWidgetItem;
class QWidget;
class OutfitterPrivate;

// The filter field over the tree of actions (Outfitter::ActionFilter). It stands with the tree in
// a column of its own and hides the action items that do not match its words.
class OutfitterActionFilter : public QObject
{
    Q_OBJECT

public:
    explicit OutfitterActionFilter(OutfitterPrivate *dialog);
    // Gives the tree its place in the grid back and shows every item again.
    ~OutfitterActionFilter() override;

    QLineEdit *field() const { return edit.data(); }
    // Empties the field without filtering: the working copy, and with it the tree, is gone.
    void clear();
    // Shows the action items whose text or category holds every word of the text.
    void filter(const QString &text);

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

    // The text as matching compares it: composed (NFC) and case folded, the same on both sides.
    static QString folded(const QString &text);
    void collect();
    void moveCurrent(bool down);
    // After an item left the tree (its action was destroyed) while a text filters it.
    void removed(const QModelIndex &parent);

    OutfitterPrivate *d;
    QPointer<QLineEdit> edit;
    QPointer<QVBoxLayout> column;
    QVector<Entry> entries;
    QVector<Category> categories;
    // The words of the last text filtered, folded.
    QStringList lastWords;
    // The tree changed since the entries were collected.
    bool stale = true;
};

// The keys of Outfitter::KeyboardNavigation in the three views, the mnemonics and the buddies.
class OutfitterKeys : public QObject
{
    Q_OBJECT

public:
    explicit OutfitterKeys(OutfitterPrivate *dialog);
    // Gives the labels and buttons their plain texts back and turns the views' tab keys on again.
    ~OutfitterKeys() override;

    // The text a label or button showed before it got its mnemonic.
    QString plainText(QWidget *widget) const { return plainTexts.value(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Command { None, Swallow, Left, Right, Up, Down, New, Rename, Remove };

    Command commandFor(QObject *view, const QKeyEvent *event) const;
    void run(Command command);

    OutfitterPrivate *d;
    QHash<QWidget *, QString> plainTexts;
};

#endif // OUTFITTEROPTIONS_P_H
