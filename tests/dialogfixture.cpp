// The dialog suites' shared fixture: building and destroying the main window, the manager and the
// dialog, and reaching the form's widgets through the dialog's children.

#include "dialogfixture.h"

#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QBrush>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariant>

// Builds the objects a dialog test works on and finds widgets and items in the form for it. The
// main window comes first, since actions take it as parent; the manager is then attached to it,
// and the dialog to the manager. The three pointers are shared state: each make step fills one,
// later steps read it, and destroy() clears them all. Widget accessors go through child(), so they
// give null without a dialog, while the item lookups dereference the view they get and need a
// dialog holding it.
QColor textColor(const QVariant &value)
{
    // A brush is unwrapped by hand to get its colour whatever its pattern; an empty variant falls
    // through and yields an invalid QColor.
    if (value.userType() == qMetaTypeId<QBrush>())
        return value.value<QBrush>().color();
    return value.value<QColor>();
}

void DialogFixture::makeMainWindow(QMainWindow *window)
{
    // The fixture owns the window either way, because destroy() deletes it, so a suite must pass
    // one allocated with new.
    mainWindow = window ? window : new QMainWindow;
    failOnMisuseWarnings();
}

QAction *DialogFixture::addAction(const char *name, const QString &text)
{
    auto *action = new QAction(text, mainWindow);
    action->setObjectName(QLatin1String(name));
    return action;
}

QToolBar *DialogFixture::addToolBar(
    const char *name, const QString &title, const QList<QAction *> &actions)
{
    return addFilledToolBar(mainWindow, QLatin1String(name), title, actions);
}

void DialogFixture::makeManager()
{
    manager = new QtToolBarManager;
    manager->setMainWindow(mainWindow);
}

void DialogFixture::makeDialog(QWidget *parent)
{
    dialog = new Outfitter(parent);
    dialog->setToolBarManager(manager);
}

void DialogFixture::destroy()
{
    // Deleting null does nothing, so this also works after a partial setup, or when a parent has
    // already deleted the dialog and the QPointer has become null.
    delete dialog;
    dialog = nullptr;
    delete manager;
    manager = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
}

QtFullToolBarManager *DialogFixture::fullManager() const
{
    return QtToolBarManagerPrivate::get(manager)->manager;
}

bool DialogFixture::showDialog()
{
    return showWindow(dialog);
}

QTreeWidget *DialogFixture::actionTree() const
{
    return child<QTreeWidget>("actionTree");
}

QListWidget *DialogFixture::toolBarList() const
{
    return child<QListWidget>("toolBarList");
}

QListWidget *DialogFixture::currentToolBarList() const
{
    return child<QListWidget>("currentToolBarList");
}

QToolButton *DialogFixture::newButton() const
{
    return child<QToolButton>("newButton");
}

QToolButton *DialogFixture::removeButton() const
{
    return child<QToolButton>("removeButton");
}

QToolButton *DialogFixture::renameButton() const
{
    return child<QToolButton>("renameButton");
}

QToolButton *DialogFixture::upButton() const
{
    return child<QToolButton>("upButton");
}

QToolButton *DialogFixture::downButton() const
{
    return child<QToolButton>("downButton");
}

QToolButton *DialogFixture::leftButton() const
{
    return child<QToolButton>("leftButton");
}

QToolButton *DialogFixture::rightButton() const
{
    return child<QToolButton>("rightButton");
}

QPushButton *DialogFixture::defaultButton() const
{
    return child<QPushButton>("defaultButton");
}

QPushButton *DialogFixture::okButton() const
{
    return child<QPushButton>("okButton");
}

QPushButton *DialogFixture::applyButton() const
{
    return child<QPushButton>("applyButton");
}

QPushButton *DialogFixture::cancelButton() const
{
    return child<QPushButton>("cancelButton");
}

QListWidgetItem *DialogFixture::toolBarItem(const QString &title) const
{
    return toolBarList()->findItems(title, Qt::MatchExactly).value(0);
}

QTreeWidgetItem *DialogFixture::treeItem(const QString &text) const
{
    // Without the recursive flag only top-level items would be searched, and items nested below
    // them would be missed.
    return actionTree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

QListWidgetItem *DialogFixture::listItem(const QString &text) const
{
    return currentToolBarList()->findItems(text, Qt::MatchExactly).value(0);
}

void DialogFixture::chooseToolBar(const QString &title)
{
    QListWidgetItem *item = toolBarItem(title);
    // On failure this returns from the helper only; the calling test function runs on, with the
    // current item unchanged.
    QVERIFY2(item, qPrintable(title));
    toolBarList()->setCurrentItem(item);
}

void EditingFixture::makeEditingWindow(QAction *(*makeWidgetAction)(QObject *parent))
{
    makeMainWindow();
    alpha = addAction("alpha", QStringLiteral("&Alpha"));
    beta = addAction("beta", QStringLiteral("Beta"));
    gamma = addAction("gamma", QStringLiteral("Gamma"));
    delta = addAction("delta", QStringLiteral("Delta"));
    // The callback must return an action, as the result is used at once; text and name are set
    // here so that they are the same for every class.
    widgetAction = makeWidgetAction(mainWindow);
    widgetAction->setText(QStringLiteral("Widget"));
    widgetAction->setObjectName(QStringLiteral("widget"));

    fileBar = addToolBar("fileBar", QStringLiteral("File"), { alpha, nullptr, beta });
    editBar = addToolBar("editBar", QStringLiteral("Edit"), { gamma, widgetAction });

    makeManager();
    manager->addToolBar(fileBar, QStringLiteral("Main"));
    manager->addToolBar(editBar, QStringLiteral("Tools"));
    manager->addAction(delta, QStringLiteral("More"));
}
