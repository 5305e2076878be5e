// The fixture that the dialog's suites share: a main window, its actions and toolbars, a manager
// and a dialog, built in the order a suite's init() asks for them, and the form's widgets found
// by their object names.

#ifndef DIALOGFIXTURE_H
#define DIALOGFIXTURE_H

#include "outfitter.h"

#include <QColor>
#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QTreeWidget>

class QAction;
class QMainWindow;
class QToolBar;
class QVariant;
class QtFullToolBarManager;

// The colour that an item's foreground role gives its text; an invalid colour where it gives none.
QColor textColor(const QVariant &value);

// A suite derives from it beside QObject, calls the make steps from init() and destroy() from
// cleanup(). Every accessor of the form finds its widget anew, so it answers for whatever dialog
// `dialog` holds at the time.
class DialogFixture
{
public:
    // The main window: the suite's own subclass, or a plain one.
    void makeMainWindow(QMainWindow *window = nullptr);
    // An action of the main window with the object name.
    QAction *addAction(const char *name, const QString &text);
    // A toolbar of the main window with the object name, the title (none for a null one) and the
    // actions, a null entry standing for a separator.
    QToolBar *addToolBar(const char *name, const QString &title, const QList<QAction *> &actions);
    // The manager of the main window, with nothing registered yet.
    void makeManager();
    // The dialog on the manager, not shown.
    void makeDialog(QWidget *parent = nullptr);
    // The dialog, the manager and the main window, in that order.
    void destroy();

    QtFullToolBarManager *fullManager() const;
    bool showDialog();

    // The dialog's child of the type with the object name, or null.
    template<typename T> T *child(const char *name) const
    {
        return dialog ? dialog->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    QTreeWidget *actionTree() const;
    QListWidget *toolBarList() const;
    QListWidget *currentToolBarList() const;
    QToolButton *newButton() const;
    QToolButton *removeButton() const;
    QToolButton *renameButton() const;
    QToolButton *upButton() const;
    QToolButton *downButton() const;
    QToolButton *leftButton() const;
    QToolButton *rightButton() const;
    QPushButton *defaultButton() const;
    QPushButton *okButton() const;
    QPushButton *applyButton() const;
    QPushButton *cancelButton() const;

    // The items of the form's views by their texts (the first that matches), or null.
    QListWidgetItem *toolBarItem(const QString &title) const;
    QTreeWidgetItem *treeItem(const QString &text) const;
    QListWidgetItem *listItem(const QString &text) const;
    // Makes the toolbar with the title current in the list of toolbars; fails the test without it.
    void chooseToolBar(const QString &title);

    QMainWindow *mainWindow = nullptr;
    QtToolBarManager *manager = nullptr;
    QPointer<Outfitter> dialog;
};

// The main window that the command and the drag suites edit: File [Alpha, separator, Beta] and
// Edit [Gamma, Widget] as default toolbars, registered in the categories Main and Tools, and Delta
// registered in More on no toolbar. The suite names the widget action's class.
class EditingFixture : public DialogFixture
{
public:
    // The main window, the actions, the toolbars and the manager; no dialog yet.
    void makeEditingWindow(QAction *(*makeWidgetAction)(QObject *parent));

    QAction *alpha = nullptr;
    QAction *beta = nullptr;
    QAction *gamma = nullptr;
    QAction *delta = nullptr;
    QAction *widgetAction = nullptr;
    QToolBar *fileBar = nullptr;
    QToolBar *editBar = nullptr;
};

#endif // DIALOGFIXTURE_H
