// The demo without a user (--screenshot): drives the dialog as a user would and saves the window,
// the dialog, a toolbar and its context menu as PNG files, then checks the restored toolbars.

#include "screenshots.h"

#include "editorwindow.h"

#include <outfitter.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

namespace {

void settle()
{
    // Layouts, deferred shows of new toolbars and editor closing all travel as posted events.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

bool fail(const char *message)
{
    std::fprintf(stderr, "outfitter-demo: %s\n", message);
    return false;
}

template<typename T> T *part(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

void type(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// The dialog lists actions by their text without mnemonic ampersands.
bool placeAction(QWidget *dialog, const QString &text)
{
    auto *tree = part<QTreeWidget>(dialog, "actionTree");
    auto *rightButton = part<QToolButton>(dialog, "rightButton");
    if (!tree || !rightButton)
        return fail("the dialog's form is incomplete");
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    const QList<QTreeWidgetItem *> items
        = tree->findItems(plain, Qt::MatchExactly | Qt::MatchRecursive);
    if (items.isEmpty())
        return fail("an action is missing from the dialog's tree");
    tree->setCurrentItem(items.first());
    rightButton->click();
    return true;
}

// Does what a user would: New, type a name, move actions across with "->", Apply.
bool makeCustomToolBar(Outfitter *dialog, EditorWindow *window, const QString &name)
{
    auto *toolBarList = part<QListWidget>(dialog, "toolBarList");
    auto *newButton = part<QToolButton>(dialog, "newButton");
    auto *applyButton = part<QPushButton>(dialog, "applyButton");
    if (!toolBarList || !newButton || !applyButton)
        return fail("the dialog's form is incomplete");
    newButton->click();
    settle();
    auto *nameEditor = toolBarList->findChild<QLineEdit *>();
    if (!nameEditor)
        return fail("New did not open the name editor");
    nameEditor->clear();
    type(nameEditor, name);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(nameEditor, &enter);
    settle();

    const char *const actions[] = { "viewZoomIn", "viewZoomOut", nullptr, "viewWordWrap",
        "insertDate", "options_configure_toolbars" };
    for (const char *objectName : actions) {
        QString text = QCoreApplication::translate("Outfitter", "< S E P A R A T O R >");
        if (objectName) {
            auto *action = window->findChild<QAction *>(QLatin1String(objectName));
            if (!action)
                return fail("the demo lost one of its actions");
            text = action->text();
        }
        if (!placeAction(dialog, text))
            return false;
    }
    applyButton->click();
    settle();
    return true;
}

// Chooses a toolbar in the dialog, then one of its actions, and takes it off with "<-" and Apply.
bool takeOffAction(Outfitter *dialog, const QString &toolBarTitle, const QString &actionText)
{
    auto *toolBarList = part<QListWidget>(dialog, "toolBarList");
    auto *currentToolBarList = part<QListWidget>(dialog, "currentToolBarList");
    auto *leftButton = part<QToolButton>(dialog, "leftButton");
    auto *applyButton = part<QPushButton>(dialog, "applyButton");
    if (!toolBarList || !currentToolBarList || !leftButton || !applyButton)
        return fail("the dialog's form is incomplete");
    const QList<QListWidgetItem *> toolBars
        = toolBarList->findItems(toolBarTitle, Qt::MatchExactly);
    if (toolBars.isEmpty())
        return fail("a default toolbar is missing from the dialog");
    toolBarList->setCurrentItem(toolBars.first());
    QString plain = actionText;
    plain.remove(QLatin1Char('&'));
    const QList<QListWidgetItem *> actions = currentToolBarList->findItems(plain, Qt::MatchExactly);
    if (actions.isEmpty())
        return fail("an action is missing from the chosen toolbar");
    currentToolBarList->setCurrentItem(actions.first());
    leftButton->click();
    applyButton->click();
    settle();
    return true;
}

// The toolbar's actions by objectName, separators as "|".
QString contents(const QToolBar *toolBar)
{
    QStringList names;
    const QList<QAction *> actions = toolBar->actions();
    for (const QAction *action : actions)
        names.append(action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return names.join(QLatin1Char(' '));
}

QToolBar *toolBarTitled(EditorWindow *window, const QString &title)
{
    const QList<QToolBar *> toolBars = window->toolBarManager()->toolBars();
    for (QToolBar *toolBar : toolBars) {
        if (toolBar->windowTitle() == title)
            return toolBar;
    }
    return nullptr;
}

bool save(const QPixmap &pixmap, const QString &path)
{
    if (pixmap.isNull() || !pixmap.save(path, "PNG"))
        return fail("cannot write a screenshot");
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

bool save(QWidget *widget, const QString &path)
{
    return save(widget->grab(), path);
}

// Chooses the text position in the dialog for the toolbar of that title, as a user would, and
// applies it.
bool showTextUnderIcons(Outfitter *dialog, const QString &title)
{
    auto *toolBarList = part<QListWidget>(dialog, "toolBarList");
    auto *textPosition = part<QComboBox>(dialog, "textPositionCombo");
    auto *applyButton = part<QPushButton>(dialog, "applyButton");
    if (!toolBarList || !textPosition || !applyButton)
        return fail("the dialog has no text position chooser");
    const QList<QListWidgetItem *> items = toolBarList->findItems(title, Qt::MatchExactly);
    if (items.isEmpty())
        return fail("the dialog does not list the custom toolbar");
    toolBarList->setCurrentItem(items.first());
    const int under = textPosition->findData(static_cast<int>(Qt::ToolButtonTextUnderIcon));
    if (under < 0)
        return fail("the text position chooser lacks \"text under icons\"");
    textPosition->setCurrentIndex(under);
    applyButton->click();
    settle();
    return true;
}

// A right click on the toolbar, with the text position submenu opened, drawn over the window.
bool saveContextMenu(EditorWindow *window, QToolBar *toolBar, const QString &path)
{
    // Just past the last button.
    const QPoint pos(
        std::min(toolBar->width() - 4, toolBar->sizeHint().width() + 16), toolBar->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, toolBar->mapToGlobal(pos));
    QCoreApplication::sendEvent(toolBar, &event);
    settle();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return fail("a right click on a toolbar opened no menu");
    auto *textMenu = menu->findChild<QMenu *>(QStringLiteral("textPositionMenu"));
    if (!textMenu)
        return fail("the toolbar's menu has no text position entry");
    const QRect entry = menu->actionGeometry(textMenu->menuAction());
    menu->setActiveAction(textMenu->menuAction());
    textMenu->popup(menu->mapToGlobal(entry.topRight()));
    settle();

    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    QRect area(origin, window->size());
    area |= menu->geometry();
    area |= textMenu->geometry();
    QPixmap picture(area.size());
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawPixmap(origin - area.topLeft(), window->grab());
        painter.drawPixmap(menu->pos() - area.topLeft(), menu->grab());
        painter.drawPixmap(textMenu->pos() - area.topLeft(), textMenu->grab());
    }
    textMenu->close();
    menu->close();
    settle();
    return save(picture, path);
}

// The dialog in Russian, one of the longest of its languages, at its first size: every text
// shows whole.
bool dialogInALongLanguage(const QDir &dir)
{
    if (!Outfitter::installTranslations(QLocale(QLocale::Russian, QLocale::Russia)))
        return fail("there is no Russian catalog");
    // As on a first run: no size or place kept from the dialogs above.
    QSettings().remove(QStringLiteral("Toolbars/dialogGeometry"));
    EditorWindow window;
    window.resize(900, 420);
    window.show();
    settle();
    auto *configure = window.findChild<QAction *>(QStringLiteral("options_configure_toolbars"));
    if (!configure)
        return fail("the demo has no configure action");
    configure->trigger();
    settle();
    auto *dialog = window.findChild<Outfitter *>();
    if (!dialog || !dialog->isVisible())
        return fail("the configure action did not open the dialog");
    const bool saved = save(dialog, dir.filePath(QStringLiteral("dialog-ru.png")));
    dialog->close();
    window.close();
    return saved;
}

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons)
{
    QMouseEvent event(
        type, widget->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::AltModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The first button of the toolbar dragged with Alt onto the second half of the third, pictured
// from the screen inside the drag (the button under the pointer, the drop line after the third),
// then Escape: nothing changes. Only where the platform runs drags (X11); offscreen ends every
// drag at once, and the picture is left out.
bool saveLiveDrag(EditorWindow *window, QToolBar *toolBar, const QString &path)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "outfitter-demo: no drags on this platform; %s left out\n",
            qPrintable(QDir::toNativeSeparators(path)));
        return true;
    }
    const QList<QAction *> actions = toolBar->actions();
    QWidget *from = actions.size() > 2 ? toolBar->widgetForAction(actions.at(0)) : nullptr;
    QWidget *over = from ? toolBar->widgetForAction(actions.at(2)) : nullptr;
    if (!over)
        return fail("the File toolbar has too few buttons to drag one");
    const QPoint drop = over->mapToGlobal(QPoint(over->width() * 3 / 4, over->height() / 2));
    bool saved = false;
    bool ran = false;
    QTimer::singleShot(100, window, [&] {
        ran = true;
        for (int i = 0; i < 5; ++i) {
            sendMouse(window, QEvent::MouseMove, drop, Qt::LeftButton);
            pause(30);
        }
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        // The menu bar and the toolbar's row.
        const int height = toolBar->mapTo(window, QPoint(0, toolBar->height())).y() + 2;
        const QPixmap screen
            = window->screen()->grabWindow(0, origin.x(), origin.y(), window->width(), height);
        saved = save(screen, path);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &escape);
    });
    const QPoint start = from->mapToGlobal(from->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, from->rect().center(), start, Qt::LeftButton,
        Qt::LeftButton, Qt::AltModifier);
    QCoreApplication::sendEvent(from, &press);
    QPoint position = start;
    for (int i = 0; i < 10 && !ran; ++i) {
        position += QPoint(3, 2);
        sendMouse(from, QEvent::MouseMove, position, Qt::LeftButton);
    }
    while (!ran)
        pause(20);
    sendMouse(from, QEvent::MouseButtonRelease, position, Qt::NoButton);
    settle();
    return saved;
}

} // namespace

int takeScreenshots(const QString &directory)
{
    QDir dir(directory);
    if (!dir.mkpath(QStringLiteral("."))) {
        fail("cannot create the screenshot folder");
        return 1;
    }

    const QString name = QCoreApplication::translate("Screenshots", "My Tools");
    int customActions = 0;
    {
        EditorWindow window;
        window.resize(900, 420);
        window.show();
        QTextCursor cursor = window.textEdit()->textCursor();
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 3);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        window.textEdit()->setTextCursor(cursor);
        settle();

        // Settings > Configure Toolbars…, as a user opens the dialog.
        auto *configure = window.findChild<QAction *>(QStringLiteral("options_configure_toolbars"));
        if (!configure) {
            fail("the demo has no configure action");
            return 1;
        }
        configure->trigger();
        settle();
        auto *dialog = window.findChild<Outfitter *>();
        if (!dialog || !dialog->isVisible()) {
            fail("the configure action did not open the dialog");
            return 1;
        }
        if (!makeCustomToolBar(dialog, &window, name))
            return 1;
        // The filter in use: a word narrows the tree to the zoom actions.
        auto *filter = part<QLineEdit>(dialog, "actionFilter");
        if (!filter) {
            fail("the dialog has no action filter");
            return 1;
        }
        type(filter, QCoreApplication::translate("Screenshots", "zoom"));
        settle();
        QToolBar *custom = toolBarTitled(&window, name);
        if (!custom) {
            fail("Apply did not create the custom toolbar");
            return 1;
        }
        customActions = static_cast<int>(custom->actions().size());

        if (!save(&window, dir.filePath(QStringLiteral("demo.png")))
            || !save(dialog, dir.filePath(QStringLiteral("dialog.png"))))
            return 1;

        // A row of its own, so that the picture shows the whole toolbar.
        window.insertToolBarBreak(custom);
        if (!showTextUnderIcons(dialog, name)
            || !save(custom->grab(QRect(QPoint(0, 0),
                         QSize(std::min(custom->width(), custom->sizeHint().width()),
                             custom->height()))),
                dir.filePath(QStringLiteral("toolbar.png"))))
            return 1;
        dialog->close();
        settle();
        if (!saveContextMenu(&window, custom, dir.filePath(QStringLiteral("menu.png"))))
            return 1;
        auto *fileToolBar = window.findChild<QToolBar *>(QStringLiteral("fileToolBar"));
        if (!fileToolBar
            || !saveLiveDrag(&window, fileToolBar, dir.filePath(QStringLiteral("drag.png"))))
            return 1;
        // Quitting stores the toolbars, as it does for a user.
        window.close();
    }

    // A new run of the editor brings the custom toolbar back from the stored bytes.
    EditorWindow restored;
    QToolBar *custom = toolBarTitled(&restored, name);
    if (!custom || custom->actions().size() != customActions
        || custom->toolButtonStyle() != Qt::ToolButtonTextUnderIcon) {
        fail("the stored toolbar configuration did not come back");
        return 1;
    }
    std::printf("restored %d toolbars from the stored configuration\n",
        static_cast<int>(restored.toolBarManager()->toolBars().size()));

    // The user takes "Open" off the File toolbar; the next release adds "Save As" to that
    // toolbar's defaults. Its first start places "Save As" right after "Save", the nearest
    // action before it in the new defaults that the user's toolbar still shows.
    const QString fileTitle = QCoreApplication::translate("EditorWindow", "File");
    QAction *openAction = restored.findChild<QAction *>(QStringLiteral("fileOpen"));
    if (!openAction) {
        fail("the demo lost one of its actions");
        return 1;
    }
    {
        Outfitter dialog(&restored);
        dialog.setToolBarManager(restored.toolBarManager());
        dialog.show();
        settle();
        if (!takeOffAction(&dialog, fileTitle, openAction->text()))
            return 1;
        dialog.close();
    }
    restored.close();
    EditorWindow nextRelease(EditorWindow::NextRelease);
    QToolBar *file = toolBarTitled(&nextRelease, fileTitle);
    const QString expected = QStringLiteral("fileNew fileSave fileSaveAs | fileRevert");
    if (!file || contents(file) != expected) {
        std::fprintf(stderr,
            "outfitter-demo: the File toolbar of the next release shows %s, not %s\n",
            file ? qPrintable(contents(file)) : "nothing", qPrintable(expected));
        return 1;
    }
    std::printf("the next release added Save As to the customized File toolbar: %s\n",
        qPrintable(expected));
    nextRelease.close();
    return dialogInALongLanguage(dir) ? 0 : 1;
}
