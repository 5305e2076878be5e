// What every dialog does whether the application opts into anything or not: Return means OK, the
// dialog opens over its parent, and a widget from QToolBar::addWidget() follows its action from
// one toolbar to another.

#include "dialogfixture.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

class tst_OutfitterWithoutOptions : public QObject, private DialogFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void returnMeansOk_data();
    void returnMeansOk();
    void opensOverParent();
    void keepsPlacedPosition();
    void addWidgetMovesOnApply_data();
    void addWidgetMovesOnApply();

private:
    QStringList managedNames(QToolBar *toolBar) const;

    QAction *alpha = nullptr;
    QAction *gamma = nullptr;
    QComboBox *zoom = nullptr;
    QAction *zoomAction = nullptr;
    QToolBar *fileBar = nullptr;
    QToolBar *editBar = nullptr;
};

// File [Alpha, Zoom] and Edit [Gamma] as default toolbars; Zoom is a combo box put on File with
// QToolBar::addWidget(). The dialog is the main window's child, not shown yet.
void tst_OutfitterWithoutOptions::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    makeMainWindow();
    alpha = addAction("alpha", QStringLiteral("Alpha"));
    gamma = addAction("gamma", QStringLiteral("Gamma"));

    fileBar = addToolBar("fileBar", QStringLiteral("File"), { alpha });
    zoom = new QComboBox;
    zoom->addItems({ QStringLiteral("100%"), QStringLiteral("200%") });
    zoomAction = fileBar->addWidget(zoom);
    zoomAction->setObjectName(QStringLiteral("zoom"));
    zoomAction->setText(QStringLiteral("Zoom"));
    editBar = addToolBar("editBar", QStringLiteral("Edit"), { gamma });

    makeManager();
    manager->addToolBar(fileBar, QStringLiteral("Main"));
    manager->addToolBar(editBar, QStringLiteral("Tools"));

    makeDialog(mainWindow);
}

void tst_OutfitterWithoutOptions::cleanup()
{
    destroy();
}

QStringList tst_OutfitterWithoutOptions::managedNames(QToolBar *toolBar) const
{
    QStringList names;
    const QList<QAction *> actions = fullManager()->toolBarsActions().value(toolBar);
    for (QAction *action : actions)
        names.append(action ? action->objectName() : QStringLiteral("|"));
    return names;
}

void tst_OutfitterWithoutOptions::returnMeansOk_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("in the tree of actions") << QStringLiteral("actionTree");
    QTest::newRow("in the list of toolbars") << QStringLiteral("toolBarList");
    QTest::newRow("in the current toolbar's list") << QStringLiteral("currentToolBarList");
}

// One Return in a view applies the edits and closes, as OK; Restore All would have undone them.
void tst_OutfitterWithoutOptions::returnMeansOk()
{
    QFETCH(QString, view);
    QVERIFY(showWindow(mainWindow));
    QVERIFY(showWindow(dialog));
    QVERIFY(toolBarList() && currentToolBarList() && leftButton());

    // Take Alpha off File.
    toolBarList()->setCurrentItem(toolBarItem(QStringLiteral("File")));
    currentToolBarList()->setCurrentRow(0);
    QCOMPARE(currentToolBarList()->currentItem()->text(), QStringLiteral("Alpha"));
    QTest::mouseClick(leftButton(), Qt::LeftButton);
    QCOMPARE(
        managedNames(fileBar), QStringList({ QStringLiteral("alpha"), QStringLiteral("zoom") }));

    auto *target = dialog->findChild<QAbstractItemView *>(view);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(managedNames(fileBar), QStringList({ QStringLiteral("zoom") }));
}

// Shown by the program, the dialog stands over the middle of its parent, not in a screen corner.
void tst_OutfitterWithoutOptions::opensOverParent()
{
    mainWindow->setGeometry(300, 200, 400, 300);
    QVERIFY(showWindow(mainWindow));
    QVERIFY(showWindow(dialog));
    const QPoint parentCentre = mainWindow->frameGeometry().center();
    const QPoint centre = dialog->frameGeometry().center();
    QVERIFY2((centre - parentCentre).manhattanLength() <= 4,
        qPrintable(QStringLiteral("dialog centred at %1,%2, parent at %3,%4")
                       .arg(centre.x())
                       .arg(centre.y())
                       .arg(parentCentre.x())
                       .arg(parentCentre.y())));

    // Shown again, the working copy is loaded again as before.
    dialog->hide();
    QVERIFY(showWindow(dialog));
    QCOMPARE(toolBarList()->count(), 2);
}

// A position the application chose is kept.
void tst_OutfitterWithoutOptions::keepsPlacedPosition()
{
    mainWindow->setGeometry(300, 200, 400, 300);
    QVERIFY(showWindow(mainWindow));
    dialog->move(40, 30);
    QVERIFY(showWindow(dialog));
    QCOMPARE(dialog->pos(), QPoint(40, 30));
}

void tst_OutfitterWithoutOptions::addWidgetMovesOnApply_data()
{
    QTest::addColumn<bool>("fromFile");
    // Apply visits the toolbars in pointer order; the two directions meet both orders.
    QTest::newRow("from File to Edit") << true;
    QTest::newRow("from Edit to File") << false;
}

// Moved with Right and Apply, the combo box leaves the old toolbar at once and shows on the new
// one.
void tst_OutfitterWithoutOptions::addWidgetMovesOnApply()
{
    QFETCH(bool, fromFile);
    QtFullToolBarManager *full = fullManager();
    QToolBar *source = fromFile ? fileBar : editBar;
    QToolBar *target = fromFile ? editBar : fileBar;
    if (!fromFile) {
        full->setToolBar(editBar, { gamma, zoomAction });
        QCOMPARE(zoom->parentWidget(), editBar);
    }
    QVERIFY(full->isWidgetAction(zoomAction));
    QVERIFY(showWindow(mainWindow));
    QVERIFY(showWindow(dialog));

    QVERIFY(
        actionTree() && toolBarList() && currentToolBarList() && rightButton() && applyButton());

    QTreeWidgetItem *zoomItem = treeItem(QStringLiteral("Zoom"));
    QVERIFY(zoomItem);
    QCOMPARE(textColor(zoomItem->data(0, Qt::ForegroundRole)), QColor(Qt::blue));

    toolBarList()->setCurrentItem(toolBarItem(target->windowTitle()));
    actionTree()->setCurrentItem(zoomItem);
    QTest::mouseClick(rightButton(), Qt::LeftButton);
    QListWidgetItem *added = currentToolBarList()->currentItem();
    QVERIFY(added);
    QCOMPARE(added->text(), QStringLiteral("Zoom"));
    QCOMPARE(textColor(added->data(Qt::ForegroundRole)), QColor(Qt::blue));
    // Still in the working copy only.
    QCOMPARE(zoom->parentWidget(), source);

    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(zoom->parentWidget(), target);
    QVERIFY(target->actions().contains(zoomAction));
    QVERIFY(!source->actions().contains(zoomAction));
    QVERIFY(!managedNames(source).contains(QStringLiteral("zoom")));
    QCOMPARE(managedNames(target).count(QStringLiteral("zoom")), 1);
    // No dead button stands in for it anywhere.
    for (QToolBar *toolBar : { source, target }) {
        const auto buttons = toolBar->findChildren<QToolButton *>();
        for (const QToolButton *button : buttons)
            QVERIFY(button->defaultAction() != zoomAction);
    }
    // The toolbar lays it out on its next layout pass.
    QTRY_VERIFY(zoom->isVisibleTo(mainWindow));
}

QTEST_MAIN(tst_OutfitterWithoutOptions)
#include "tst_outfitterwithoutoptions.moc"
