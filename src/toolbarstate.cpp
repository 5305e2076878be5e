#include "toolbarmanager_p.h"

#include <QDataStream>

QByteArray QtFullToolBarManager::saveState(int version) const
{
    Q_UNUSED(version);
    return QByteArray();
}

bool QtFullToolBarManager::restoreState(const QByteArray &state, int version)
{
    Q_UNUSED(state);
    Q_UNUSED(version);
    return false;
}

void QtFullToolBarManagerPrivate::saveState(QDataStream &stream) const
{
    Q_UNUSED(stream);
}

bool QtFullToolBarManagerPrivate::restoreState(QDataStream &stream)
{
    Q_UNUSED(stream);
    return false;
}

QToolBar *QtFullToolBarManagerPrivate::findDefaultToolBar(const QString &name) const
{
    Q_UNUSED(name);
    return nullptr;
}

QAction *QtFullToolBarManagerPrivate::findAction(const QString &name) const
{
    Q_UNUSED(name);
    return nullptr;
}
