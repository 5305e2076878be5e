// The demo's icons, painted at run time so that the demo ships no image files.

#include "icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace Icons {

namespace {

// Side of the square canvas in pixels. The drawing code uses literal coordinates from 0 to 32 and
// does not derive them from this constant, so changing it alone would crop or pad the pictures
// instead of scaling them.
constexpr int Size = 32;

const QColor Ink(0x2e, 0x34, 0x40);
const QColor Paper(0xfa, 0xfa, 0xf5);
const QColor Accent(0x2a, 0x7a, 0xd5);
const QColor Warning(0xd0, 0x3a, 0x2f);

// Runs the drawing callback at once on a fresh canvas and does not keep it, so a callback may
// capture its caller's locals by reference. A new pixmap is painted on each call, with no cache,
// and as with other pixmaps the application object must exist first.
QIcon paint(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(Size, Size);
    // A new pixmap starts with undefined content, so it is cleared before anything is drawn; areas
    // the callback leaves alone stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Painting ends explicitly here because the painter would otherwise still be active on the
    // pixmap when the icon takes its copy.
    painter.end();
    return QIcon(pixmap);
}

QPen pen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves the thin ink pen and the paper brush set on the painter. Later drawing inherits them
// unless it sets its own; the clip of the Paste icon relies on that pen.
void page(QPainter &p, const QRectF &rect)
{
    p.setPen(pen(Ink, 1.5));
    p.setBrush(Paper);
    p.drawRoundedRect(rect, 2, 2);
}

// Draws one line per width, each 5 units below the last: top 7 with four widths gives lines at y
// 7, 12, 17 and 22. The round caps of the 2.5 wide pen reach 1.25 units past both ends. It
// replaces the painter's pen, so callers set theirs again before drawing more.
void textLines(QPainter &p, qreal left, qreal top, const QList<qreal> &widths)
{
    p.setPen(pen(Ink, 2.5));
    qreal y = top;
    for (qreal width : widths) {
        p.drawLine(QPointF(left, y), QPointF(left + width, y));
        y += 5;
    }
}

// The two directions are mirror images about x = 16: each x in one arc is 32 minus its counterpart
// in the other, as with 7 and 25 or 22 and 10. A change to one branch needs the same change,
// mirrored, in the other.
void curvedArrow(QPainter &p, bool clockwise)
{
    QPainterPath arc;
    if (clockwise) {
        arc.moveTo(7, 22);
        arc.cubicTo(7, 10, 22, 8, 25, 16);
    } else {
        arc.moveTo(25, 22);
        arc.cubicTo(25, 10, 10, 8, 7, 16);
    }
    p.setPen(pen(Accent, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const qreal tipX = clockwise ? 25 : 7;
    // The sign flips the head's offsets along with the arc. Clockwise gives x values 30, 24 and
    // 19, the other way 2, 8 and 13, and each pair adds up to 32.
    const qreal side = clockwise ? -1 : 1;
    QPolygonF head;
    head << QPointF(tipX - 5 * side, 20) << QPointF(tipX + 1 * side, 11)
         << QPointF(tipX + 6 * side, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawPolygon(head);
}

// The sign picks the strokes inside the lens: "+" draws both bars, "-" only the horizontal one and
// "1" only the vertical one. Other text, including an empty string, leaves the lens blank.
void magnifier(QPainter &p, const QString &sign)
{
    p.setPen(pen(Ink, 3));
    // The handle is drawn before the lens because it starts inside it: the circle crosses the
    // diagonal at about 19.4, so the filled ellipse hides the end at 19.
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
    p.setPen(pen(Ink, 2));
    p.setBrush(QColor(0xd8, 0xea, 0xfb));
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.setPen(pen(Accent, 2.5));
    if (sign == QLatin1String("+") || sign == QLatin1String("-"))
        p.drawLine(QPointF(9, 13), QPointF(17, 13));
    if (sign == QLatin1String("+"))
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
    if (sign == QLatin1String("1"))
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
}

// The triangle fills x 3 to 10, clear of the lines that start at 13. Its tip lies at y 16, level
// with the middle one of the five lines (6, 11, 16, 21, 26).
void indentArrow(QPainter &p, bool right)
{
    textLines(p, 13, 6, { 14, 14, 14, 14, 14 });
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    QPolygonF head;
    if (right)
        head << QPointF(3, 10) << QPointF(10, 16) << QPointF(3, 22);
    else
        head << QPointF(10, 10) << QPointF(3, 16) << QPointF(10, 22);
    p.drawPolygon(head);
}

} // namespace

QIcon icon(Shape shape)
{
    switch (shape) {
    case Shape::Undo:
        return paint([](QPainter &p) { curvedArrow(p, false); });
    case Shape::Redo:
        return paint([](QPainter &p) { curvedArrow(p, true); });
    case Shape::Cut:
        return paint([](QPainter &p) {
            p.setPen(pen(Ink, 2.5));
            p.drawLine(QPointF(10, 20), QPointF(22, 4));
            p.drawLine(QPointF(22, 20), QPointF(10, 4));
            p.setBrush(Qt::NoBrush);
            p.setPen(pen(Warning, 2.5));
            // The rings have radius 4.5 and the blades end about 4.1 from their centres, so the
            // strokes meet and the scissors look joined.
            p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
            p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
        });
    case Shape::Copy:
        return paint([](QPainter &p) {
            page(p, QRectF(4, 3, 16, 20));
            // The second sheet is opaque and drawn later, so it covers the corner of the first and
            // appears to lie in front.
            page(p, QRectF(12, 9, 16, 20));
            textLines(p, 15, 15, { 10, 10, 7 });
        });
    case Shape::Paste:
        return paint([](QPainter &p) {
            p.setPen(pen(Ink, 1.5));
            p.setBrush(QColor(0xb5, 0x83, 0x4f));
            p.drawRoundedRect(QRectF(5, 5, 22, 25), 3, 3);
            page(p, QRectF(9, 9, 14, 18));
            p.setBrush(QColor(0x9a, 0xa0, 0xa6));
            // The clip comes after the sheet so that it sits on top of the board's upper edge; its
            // outline uses the pen set by page().
            p.drawRoundedRect(QRectF(11, 2, 10, 6), 2, 2);
            textLines(p, 12, 15, { 8, 8, 6 });
        });
    case Shape::Delete:
        return paint([](QPainter &p) {
            p.setPen(pen(Warning, 4.5));
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
        });
    case Shape::SelectAll:
        return paint([](QPainter &p) {
            p.setBrush(QColor(0xd8, 0xea, 0xfb));
            QPen dashed = pen(Accent, 2);
            // The dashes go on a copy of the pen, and textLines() sets a solid pen of its own, so
            // only the frame is dashed.
            dashed.setStyle(Qt::DashLine);
            p.setPen(dashed);
            p.drawRect(QRectF(4, 4, 24, 24));
            textLines(p, 9, 10, { 14, 14, 14, 9 });
        });
    case Shape::Find:
        return paint([](QPainter &p) { magnifier(p, QString()); });
    case Shape::FindNext:
        return paint([](QPainter &p) {
            magnifier(p, QString());
            p.setPen(Qt::NoPen);
            p.setBrush(Warning);
            p.drawPolygon(QPolygonF() << QPointF(20, 24) << QPointF(30, 28) << QPointF(20, 32));
        });
    case Shape::Indent:
        return paint([](QPainter &p) { indentArrow(p, true); });
    case Shape::Unindent:
        return paint([](QPainter &p) { indentArrow(p, false); });
    case Shape::SortLines:
        return paint([](QPainter &p) {
            textLines(p, 4, 7, { 8, 12, 16, 20 });
            p.setPen(pen(Accent, 2.5));
            p.drawLine(QPointF(27, 5), QPointF(27, 25));
            p.drawLine(QPointF(23, 21), QPointF(27, 26));
            p.drawLine(QPointF(31, 21), QPointF(27, 26));
        });
    case Shape::DuplicateLine:
        return paint([](QPainter &p) {
            p.setPen(pen(Ink, 1.5));
            p.setBrush(Paper);
            p.drawRoundedRect(QRectF(3, 6, 26, 8), 2, 2);
            p.setBrush(QColor(0xd8, 0xea, 0xfb));
            p.drawRoundedRect(QRectF(3, 18, 26, 8), 2, 2);
            // A list of one width draws a single line, here at y 10, the middle of the box from 6
            // to 14; the next call does the same at 22 for the box from 18 to 26.
            textLines(p, 7, 10, { 17 });
            textLines(p, 7, 22, { 17 });
        });
    case Shape::Calendar:
        return paint([](QPainter &p) {
            page(p, QRectF(4, 5, 24, 23));
            p.setPen(Qt::NoPen);
            // The band has no outline and starts one unit inside the page, which keeps the page's
            // left and top border visible.
            p.setBrush(Warning);
            p.drawRect(QRectF(5, 6, 23, 6));
            QFont font;
            // A pixel size keeps the digits in proportion to the fixed canvas, where a point size
            // would vary with the screen's resolution.
            font.setPixelSize(13);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Ink);
            p.drawText(QRectF(4, 12, 24, 16), Qt::AlignCenter, QStringLiteral("31"));
        });
    case Shape::Clock:
        return paint([](QPainter &p) {
            p.setPen(pen(Ink, 2));
            p.setBrush(Paper);
            p.drawEllipse(QPointF(16, 16), 12, 12);
            p.setPen(pen(Accent, 2.5));
            p.drawLine(QPointF(16, 16), QPointF(16, 8));
            p.drawLine(QPointF(16, 16), QPointF(22, 19));
        });
    case Shape::Rule:
        return paint([](QPainter &p) {
            textLines(p, 5, 7, { 22 });
            p.setPen(pen(Accent, 3.5));
            p.drawLine(QPointF(3, 16), QPointF(29, 16));
            textLines(p, 5, 25, { 16 });
        });
    case Shape::ZoomIn:
        return paint([](QPainter &p) { magnifier(p, QStringLiteral("+")); });
    case Shape::ZoomOut:
        return paint([](QPainter &p) { magnifier(p, QStringLiteral("-")); });
    case Shape::ZoomReset:
        return paint([](QPainter &p) { magnifier(p, QStringLiteral("1")); });
    case Shape::WordWrap:
        return paint([](QPainter &p) {
            textLines(p, 4, 7, { 24 });
            textLines(p, 4, 25, { 10 });
            QPainterPath hook;
            hook.moveTo(4, 16);
            hook.lineTo(22, 16);
            // The curve bulges to x = 28 at its middle, which lines up with the right end of the
            // top line (4 + 24). It returns at y 25 and stops at x 18, clear of the short last
            // line that ends at 14.
            hook.cubicTo(30, 16, 30, 25, 22, 25);
            hook.lineTo(18, 25);
            p.setPen(pen(Accent, 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(hook);
            p.drawLine(QPointF(18, 25), QPointF(21, 22));
            p.drawLine(QPointF(18, 25), QPointF(21, 28));
        });
    case Shape::ConfigureToolBars:
        return paint([](QPainter &p) {
            p.setPen(pen(Ink, 1.5));
            p.setBrush(QColor(0xe4, 0xe6, 0xea));
            p.drawRoundedRect(QRectF(2, 9, 28, 14), 3, 3);
            const QColor colors[] = { Accent, Warning, QColor(0x3d, 0xa3, 0x5d) };
            // The three buttons start at 5, 13.5 and 22, leaving gaps of 1.5; the last ends at 29,
            // just inside the frame's right edge at 30.
            qreal x = 5;
            for (const QColor &color : colors) {
                p.setPen(Qt::NoPen);
                p.setBrush(color);
                p.drawRoundedRect(QRectF(x, 12, 7, 8), 1.5, 1.5);
                x += 8.5;
            }
        });
    }
    // Each enumerator returns from the switch, so only a value outside the enum gets here and
    // yields a null icon. Without a default label, compilers can warn when a new shape has no
    // drawing.
    return QIcon();
}

QIcon badge(const QString &label, const QColor &color)
{
    return paint([&label, &color](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
        QFont font;
        // Up to two characters are drawn at 15 pixels and longer labels at 11, so "Ab" gets the
        // large size and "Abc" the small one. There is no further step down, so labels need to
        // stay short.
        font.setPixelSize(label.size() > 2 ? 11 : 15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, label);
    });
}

} // namespace Icons
