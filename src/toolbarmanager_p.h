// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBARMANAGER_P_H
#define TOOLBARMANAGER_P_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "outfitter.h"

#include <memory>

class QAction;
class QDataStream;
class QMainWindow;
class QToolBar;
class QtFullToolBarManager;

class QtFullToolBarManagerPrivate
{
    Q_DECLARE_PUBLIC(QtFullToolBarManager)

public:
    static QtFullToolBarManagerPrivate *get(QtFullToolBarManager *manager);
    static const QtFullToolBarManagerPrivate *get(const QtFullToolBarManager *manager);

    static constexpr qint32 StateMarker = 0xff;
    static constexpr quint8 DefaultSectionMarker = 0xfe;
    static constexpr quint8 CustomSectionMarker = 0xfd;
    static constexpr const char *WidgetActionClassName = "QToolBarWidgetAction";

    QToolBar *widgetActionHolder(QAction *action) const;
    QToolBar *toolBarByName(const QString &name) const;
    void releaseWidgetActions(const QMap<QToolBar *, QList<QAction *>> &actions);
    void removeActions(const QList<QAction *> &actions);
    bool separatorShownElsewhere(QAction *separator, QToolBar *toolBar) const;

    // Saving and restoring, in toolbarstate.cpp.
    void saveState(QDataStream &stream) const;
    bool restoreState(QDataStream &stream);
    QToolBar *findDefaultToolBar(const QString &name) const;
    QAction *findAction(const QString &name) const;

    // Objects destroyed behind the manager's back; each pointer is used as a key only.
    void watch(QObject *object);
    void unwatch(QObject *object);
    void actionDestroyed(QAction *action);
    void toolBarDestroyed(QToolBar *toolBar);
    void mainWindowDestroyed(QMainWindow *window);

    QtFullToolBarManager *q_ptr = nullptr;
    QMap<QString, QList<QAction *>> categoryToActions;
    QMap<QAction *, QString> actionToCategory;
    QSet<QAction *> allActions;
    QMap<QAction *, QToolBar *> widgetActions;
    QMap<QAction *, QList<QToolBar *>> actionToToolBars;
    QMap<QToolBar *, QList<QAction *>> toolBarContents;
    QMap<QToolBar *, QList<QAction *>> toolBarContentsWithSeparators;
    QMap<QToolBar *, QList<QAction *>> defaultToolBars;
    QList<QToolBar *> customToolBars;
    QMainWindow *mainWindow = nullptr;
};

class QtFullToolBarManager : public QObject
{
    Q_OBJECT

public:
    explicit QtFullToolBarManager(QObject *parent = nullptr);
    ~QtFullToolBarManager() override;

    void setMainWindow(QMainWindow *mainWindow);
    QMainWindow *mainWindow() const;

    QStringList categories() const;
    QList<QAction *> categoryActions(const QString &category) const;

    void addAction(QAction *action, const QString &category);
    void removeAction(QAction *action);
    bool isWidgetAction(QAction *action) const;

    void addDefaultToolBar(QToolBar *toolBar, const QString &category);
    void removeDefaultToolBar(QToolBar *toolBar);
    QMap<QToolBar *, QList<QAction *>> defaultToolBars() const;
    bool isDefaultToolBar(QToolBar *toolBar) const;
    QMap<QToolBar *, QList<QAction *>> toolBarsActions() const;

    QToolBar *createToolBar(const QString &toolBarName);
    void deleteToolBar(QToolBar *toolBar);
    void setToolBar(QToolBar *toolBar, const QList<QAction *> &actions);
    void setToolBars(const QMap<QToolBar *, QList<QAction *>> &toolBars);

    QByteArray saveState(int version) const;
    bool restoreState(const QByteArray &state, int version);

public Q_SLOTS:
    void resetToolBar(QToolBar *toolBar);
    void resetAllToolBars();

Q_SIGNALS:
    void toolBarCreated(QToolBar *toolBar);
    void toolBarRemoved(QToolBar *toolBar);
    void toolBarChanged(QToolBar *toolBar, const QList<QAction *> &actions);

private:
    std::unique_ptr<QtFullToolBarManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtFullToolBarManager)
    Q_DISABLE_COPY(QtFullToolBarManager)
};

inline QtFullToolBarManagerPrivate *QtFullToolBarManagerPrivate::get(QtFullToolBarManager *manager)
{
    return manager ? manager->d_func() : nullptr;
}

inline const QtFullToolBarManagerPrivate *QtFullToolBarManagerPrivate::get(
    const QtFullToolBarManager *manager)
{
    return manager ? manager->d_func() : nullptr;
}

class QtToolBarManagerPrivate
{
    Q_DECLARE_PUBLIC(QtToolBarManager)

public:
    static QtToolBarManagerPrivate *get(QtToolBarManager *manager)
    {
        return manager ? manager->d_func() : nullptr;
    }

    QtToolBarManager *q_ptr = nullptr;
    QtFullToolBarManager *manager = nullptr;
};

#endif // TOOLBARMANAGER_P_H
