#ifndef DEMO_ICONS_H
#define DEMO_ICONS_H

#include <QColor>
#include <QIcon>
#include <QString>

// Icons the demo paints itself, so that it ships no image files.
namespace Icons {

enum class Shape {
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    Find,
    FindNext,
    Indent,
    Unindent,
    SortLines,
    DuplicateLine,
    Calendar,
    Clock,
    Rule,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    WordWrap,
    ConfigureToolBars,
};

// A drawing of the shape.
QIcon icon(Shape shape);
// A rounded badge in the colour with a short label, for commands that have no obvious picture.
QIcon badge(const QString &label, const QColor &color);

} // namespace Icons

#endif // DEMO_ICONS_H
