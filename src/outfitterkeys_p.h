// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef OUTFITTERKEYS_P_H
#define OUTFITTERKEYS_P_H

#include "outfitter_p.h"

#include <QHash>
#include <QObject>
#include <QString>

class QEvent;
class QKeyEvent;
class QWidget;

// The keys of Outfitter::KeyboardNavigation in the three views, the mnemonics and the buddies.
class OutfitterKeys : public QObject, public OutfitterComponent
{
    Q_OBJECT

public:
    explicit OutfitterKeys(OutfitterPrivate *dialog);
    // Gives the labels and buttons their plain texts back and turns the views' tab keys on again.
    ~OutfitterKeys() override;

    // The text a label or button showed before it got its mnemonic.
    QString originalText(QWidget *widget) const override;
    QString keysOf(QWidget *button) const override;
    // The filter, say, came or went: the labels' mnemonics follow.
    void optionsChanged() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Command { None, Swallow, Left, Right, Up, Down, New, Rename, Remove };

    Command commandFor(QObject *view, const QKeyEvent *event) const;
    void run(Command command);
    void setBuddies();

    QHash<QWidget *, QString> plainTexts;
};

#endif // OUTFITTERKEYS_P_H
