// The ready-made "Configure Toolbars…" action (Outfitter::createConfigureAction()) and its
// handler, which opens one dialog for the action and brings it back on the next trigger: the
// first time beside the main window, later where the user left it, across runs with auto-save.

#include "configureaction_p.h"

#include "outfitter_p.h"
#include "toolbarmanager_p.h"
#include "toolbarsettings_p.h"

#include <QAction>
#include <QDataStream>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

ConfigureActionHandler::ConfigureActionHandler(
    QAction *action, QtToolBarManager *manager, Outfitter::Options options)
    : QObject(action)
    , configureAction(action)
    , toolBarManager(manager)
    , dialogOptions(options)
{
    connect(action, &QAction::triggered, this, &ConfigureActionHandler::open);
    if (!manager) {
        action->setEnabled(false);
        return;
    }
    connect(manager, &QObject::destroyed, this, [this]() {
        configureAction->setEnabled(false);
        // Nothing is left to edit.
        if (openedDialog)
            openedDialog->reject();
    });
}

ConfigureActionHandler::~ConfigureActionHandler()
{
    // A dialog parented to the action's widget would otherwise outlive the action.
    delete openedDialog.data();
}

void ConfigureActionHandler::open()
{
    if (!toolBarManager)
        return;
    if (!openedDialog) {
        openedDialog = new Outfitter(qobject_cast<QWidget *>(configureAction->parent()));
        // The dialog does not follow changes made to the manager while it is shown.
        openedDialog->setWindowModality(Qt::ApplicationModal);
        openedDialog->installEventFilter(this);
        watchedDialog = openedDialog.data();
        if (!restoreGeometry()) {
            OutfitterPrivate::get(openedDialog)->placeAtFirstShow
                = [this]() { placeBesideMainWindow(); };
        }
    }
    openedDialog->setToolBarManager(toolBarManager.data());
    openedDialog->setOptions(dialogOptions);
    if (openedDialog->isVisible()) {
        openedDialog->raise();
        openedDialog->activateWindow();
        return;
    }
    openedDialog->show();
}

ToolBarSettings *ConfigureActionHandler::settings() const
{
    QtToolBarManagerPrivate *manager = QtToolBarManagerPrivate::get(toolBarManager.data());
    if (!manager || !manager->settings || !manager->settings->window())
        return nullptr;
    return manager->settings.get();
}

bool ConfigureActionHandler::isOnAScreen(const QByteArray &geometry)
{
    // The leading fields of QWidget::saveGeometry(): a marker, the format's version and the
    // window's frame.
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 marker = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    stream >> marker >> major >> minor >> frame;
    if (stream.status() != QDataStream::Ok || marker != 0x1D9D0CB || !frame.isValid())
        return false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
        [&frame](const QScreen *screen) { return screen->availableGeometry().intersects(frame); });
}

bool ConfigureActionHandler::restoreGeometry()
{
    ToolBarSettings *saved = settings();
    if (!saved)
        return false;
    const QByteArray geometry = saved->dialogGeometry();
    if (!isOnAScreen(geometry) || !openedDialog->restoreGeometry(geometry))
        return false;
    // The user's size, whatever the texts asked for at the first run.
    OutfitterPrivate::get(openedDialog)->sizedToTexts = true;
    return true;
}

void ConfigureActionHandler::placeBesideMainWindow()
{
    QtToolBarManagerPrivate *manager = QtToolBarManagerPrivate::get(toolBarManager.data());
    QMainWindow *window = manager ? manager->manager->mainWindow() : nullptr;
    Outfitter *dialog = openedDialog.data();
    if (!window || !dialog || !window->isVisible() || window->isMinimized())
        return;
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect windowFrame = window->frameGeometry();
    // The dialog's frame is not known before it is shown: the main window's stands for it.
    const QRect inner = window->geometry();
    const QSize frameSize = dialog->size()
        + QSize(windowFrame.width() - inner.width(), windowFrame.height() - inner.height());
    if (frameSize.width() > room.width() || frameSize.height() > room.height())
        return;
    const int top = std::clamp(
        windowFrame.top(), room.top(), room.top() + room.height() - frameSize.height());
    QPoint place;
    if (windowFrame.right() + 1 + frameSize.width() <= room.right() + 1) {
        place = QPoint(windowFrame.right() + 1, top);
    } else if (windowFrame.left() - frameSize.width() >= room.left()) {
        place = QPoint(windowFrame.left() - frameSize.width(), top);
    } else {
        // Below the toolbars at the top (or the menu bar), which then stay in view.
        int bottom = 0;
        if (QWidget *menuBar = window->menuWidget(); menuBar && menuBar->isVisible())
            bottom = menuBar->geometry().bottom() + 1;
        const QList<QToolBar *> toolBars
            = window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
        for (QToolBar *toolBar : toolBars) {
            if (toolBar->isVisible() && !toolBar->isFloating()
                && window->toolBarArea(toolBar) == Qt::TopToolBarArea)
                bottom = std::max(bottom, toolBar->geometry().bottom() + 1);
        }
        const int below = window->mapToGlobal(QPoint(0, bottom)).y();
        if (below + frameSize.height() > room.top() + room.height())
            return; // centred over the window, as any dialog
        const int left = std::clamp(windowFrame.center().x() - frameSize.width() / 2, room.left(),
            room.left() + room.width() - frameSize.width());
        place = QPoint(left, below);
    }
    dialog->move(place);
}

bool ConfigureActionHandler::eventFilter(QObject *watched, QEvent *event)
{
    // Kept at every close: the next run opens the dialog as the user left it.
    // The type first, and no cast but a checked one: events still arrive while the dialog is
    // being destroyed.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == watchedDialog) {
        auto *dialog = qobject_cast<Outfitter *>(watched);
        ToolBarSettings *saved = settings();
        if (dialog && saved)
            saved->saveDialogGeometry(dialog->saveGeometry());
    }
    return QObject::eventFilter(watched, event);
}

QAction *Outfitter::createConfigureAction(
    QtToolBarManager *manager, QWidget *parent, Options options)
{
    auto *action = new QAction(tr("&Configure Toolbars…"), parent);
    action->setObjectName(QStringLiteral("options_configure_toolbars"));
    const QString iconName = QStringLiteral("configure-toolbars");
    if (QIcon::hasThemeIcon(iconName))
        action->setIcon(QIcon::fromTheme(iconName));
    // Text heuristics would move an action named "Configure…" into the application menu.
    action->setMenuRole(QAction::NoRole);
    new ConfigureActionHandler(action, manager, options);
    if (manager) {
        QtToolBarManagerPrivate *d = QtToolBarManagerPrivate::get(manager);
        d->madeConfigureActions.append(action);
        // The short form gives the toolbars' context menu its entry as well; either way the
        // action is held while customization is off.
        if (!manager->configureAction())
            manager->setConfigureAction(action);
        else
            d->holdConfigureActions();
    }
    return action;
}
