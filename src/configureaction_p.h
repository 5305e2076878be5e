// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef CONFIGUREACTION_P_H
#define CONFIGUREACTION_P_H

#include "outfitter.h"

#include <QObject>
#include <QPointer>

class QAction;

// Opens the dialog of a "Configure Toolbars…" action. A child of the action: it goes with it,
// and takes the dialog it made along.
class ConfigureActionHandler : public QObject
{
    Q_OBJECT

public:
    ConfigureActionHandler(QAction *action, QtToolBarManager *manager, Outfitter::Options options);
    ~ConfigureActionHandler() override;

    void open();
    Outfitter *dialog() const { return openedDialog.data(); }

private:
    Q_DISABLE_COPY(ConfigureActionHandler)

    QAction *configureAction;
    QPointer<QtToolBarManager> toolBarManager;
    QPointer<Outfitter> openedDialog;
    Outfitter::Options dialogOptions;
};

#endif // CONFIGUREACTION_P_H
