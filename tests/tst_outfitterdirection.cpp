// The dialog laid out from right to left: the arrows of Left and Right turn with the form, so that
// each points at the view that its button moves an action to, at every pixel ratio.

#include "outfitter_p.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

namespace {

// The resource icon's drawing at the pixel ratio (1, or 2 for its "@2x" variant).
QImage drawing(const QString &name, int ratio, bool mirrored)
{
    const QString suffix = ratio == 2 ? QStringLiteral("@2x") : QString();
    QImage image(QStringLiteral(":/outfitter/images/%1%2.png").arg(name, suffix));
    if (mirrored)
        image = image.mirrored(true, false);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What the button's icon paints at the pixel ratio, in device pixels.
QImage painted(const QAbstractButton *button, int ratio)
{
    const QSize size(22, 22);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QPixmap pixmap = button->icon().pixmap(size, ratio);
#else
    const QPixmap pixmap = button->icon().pixmap(size * ratio);
#endif
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// An arrow's head stands taller than its shaft: the half of the image with the tallest column of
// ink (the shadow left out) is the side the arrow points to.
bool pointsRight(const QImage &image)
{
    int left = 0;
    int right = 0;
    for (int x = 0; x < image.width(); ++x) {
        int height = 0;
        for (int y = 0; y < image.height(); ++y)
            height += qAlpha(image.pixel(x, y)) > 192 ? 1 : 0;
        int &half = 2 * x < image.width() ? left : right;
        half = qMax(half, height);
    }
    return right > left;
}

int centreX(QWidget *widget, QWidget *window)
{
    return widget->mapTo(window, widget->rect().center()).x();
}

} // namespace

class tst_OutfitterDirection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void arrowsAtConstruction_data();
    void arrowsAtConstruction();
    void arrowsFollowChanges_data();
    void arrowsFollowChanges();
    void arrowsPointAtTheirViews_data();
    void arrowsPointAtTheirViews();

private:
    void verifyArrows(bool mirrored) const;

    Outfitter *dialog = nullptr;
};

void tst_OutfitterDirection::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_OutfitterDirection::cleanup()
{
    delete dialog;
    dialog = nullptr;
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Both buttons at both pixel ratios: the resource's drawing, or that drawing mirrored.
void tst_OutfitterDirection::verifyArrows(bool mirrored) const
{
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    const QList<QPair<QAbstractButton *, QString>> buttons
        = { { d->ui.leftButton, QStringLiteral("back") },
              { d->ui.rightButton, QStringLiteral("forward") } };
    for (const auto &button : buttons) {
        for (int ratio : { 1, 2 }) {
            const QImage shown = painted(button.first, ratio);
            QCOMPARE(shown.size(), QSize(22, 22) * ratio);
            QVERIFY2(shown == drawing(button.second, ratio, mirrored),
                qPrintable(QStringLiteral("%1 at ratio %2").arg(button.second).arg(ratio)));
        }
    }
}

void tst_OutfitterDirection::arrowsAtConstruction_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("left to right") << Qt::LeftToRight << false;
    QTest::newRow("right to left") << Qt::RightToLeft << true;
}

// The application's direction at the dialog's construction.
void tst_OutfitterDirection::arrowsAtConstruction()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, mirrored);
    QApplication::setLayoutDirection(direction);
    dialog = new Outfitter;
    QCOMPARE(dialog->layoutDirection(), direction);
    verifyArrows(mirrored);
}

void tst_OutfitterDirection::arrowsFollowChanges_data()
{
    QTest::addColumn<bool>("application");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the dialog's own direction") << false << false;
    QTest::newRow("the application's direction") << true << false;
    QTest::newRow("the dialog's own direction while shown") << false << true;
    QTest::newRow("the application's direction while shown") << true << true;
}

// Right to left and back, twice over, once the dialog exists.
void tst_OutfitterDirection::arrowsFollowChanges()
{
    QFETCH(bool, application);
    QFETCH(bool, shown);
    dialog = new Outfitter;
    if (shown)
        QVERIFY(showWindow(dialog));
    verifyArrows(false);
    if (QTest::currentTestFailed())
        return;
    for (Qt::LayoutDirection direction :
        { Qt::RightToLeft, Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight }) {
        if (application)
            QApplication::setLayoutDirection(direction);
        else
            dialog->setLayoutDirection(direction);
        QCOMPARE(dialog->layoutDirection(), direction);
        verifyArrows(direction == Qt::RightToLeft);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_OutfitterDirection::arrowsPointAtTheirViews_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// Right adds the tree's action to the toolbar's list and points there; Left points back at the
// tree, wherever the layout put the two views.
void tst_OutfitterDirection::arrowsPointAtTheirViews()
{
    QFETCH(Qt::LayoutDirection, direction);
    dialog = new Outfitter;
    dialog->setLayoutDirection(direction);
    QVERIFY(showWindow(dialog));
    OutfitterPrivate *d = OutfitterPrivate::get(dialog);
    const bool listOnTheRight
        = centreX(d->ui.currentToolBarList, dialog) > centreX(d->ui.actionTree, dialog);
    QCOMPARE(listOnTheRight, direction == Qt::LeftToRight);
    for (int ratio : { 1, 2 }) {
        QCOMPARE(pointsRight(painted(d->ui.rightButton, ratio)), listOnTheRight);
        QCOMPARE(pointsRight(painted(d->ui.leftButton, ratio)), !listOnTheRight);
    }
}

QTEST_MAIN(tst_OutfitterDirection)
#include "tst_outfitterdirection.moc"
