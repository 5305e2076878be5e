// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBARLAYOUT_P_H
#define TOOLBARLAYOUT_P_H

// The layout document of QtToolBarManager::exportLayout() and importLayout(): UTF-8 JSON,
// written indented by Qt's JSON classes.
//
//   { "format": "outfitter-layout", "version": 1, "application": <text>,
//     "toolbars": [ toolbar, ... ], "locked": <bool: every managed toolbar is fixed in place> }
//   toolbar  { "name": <objectName, or the windowTitle of a default toolbar without one>,
//              "title": <windowTitle>, "custom": <bool>,
//              "actions": [ <objectName, or text when that is empty>, or null for a separator ],
//              "textPosition": "IconOnly" | "TextOnly" | "TextBesideIcon" | "TextUnderIcon"
//                              | "FollowStyle",
//              "iconSize": <1 to 1024, or null for the main window's size> }
//
// The default toolbars come first, in the order of the main window's children (the order they
// were added to it), then the custom toolbars in order of creation.
//
// Reading checks everything before anything is applied: the size, the JSON, every field named
// above (unknown keys are ignored), the limits on toolbars and entries, and that no two toolbars
// share a name. A document that passes becomes state bytes (toolbarstate_p.h): its default
// toolbars the default records, its custom ones the custom records, and its looks and lock an
// "appearance" section, so that it is applied exactly as restoreState() applies a state.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "toolbarappearance_p.h"

class QtFullToolBarManagerPrivate;
class QtToolBarManager;

namespace ToolBarLayout {

// The document's "format", and the names of the text positions in Qt::ToolButtonStyle's order;
// both readers and the writer take them from here.
inline constexpr const char *FormatName = "outfitter-layout";
inline constexpr const char *StyleNames[]
    = { "IconOnly", "TextOnly", "TextBesideIcon", "TextUnderIcon", "FollowStyle" };
inline constexpr int StyleCount = 5;

// A document's toolbar, as written or as read.
struct ToolBar
{
    QString name;
    QString title;
    bool custom = false;
    // The names of the entries; a null string for a separator.
    QStringList entries;
    ToolBarLook look;
};

// A whole document.
struct Layout
{
    QList<ToolBar> toolBars;
    bool locked = false;
};

constexpr int Version = 1;
constexpr qsizetype MaxDocumentSize = 16 * 1024 * 1024;
constexpr int MaxToolBars = 10000;
constexpr int MaxEntries = 100000;
// The version the state bytes of a document carry; restoreState() is called with the same.
constexpr int StateVersion = 0;

// The manager's configuration as a layout, and a layout as a document.
Layout layoutOf(const QtFullToolBarManagerPrivate *d);
QByteArray write(const Layout &layout);
// Checks the document; false, with the message naming its first fault, for one that does not
// pass.
bool read(const QByteArray &document, Layout *layout, QString *errorMessage);
// The state bytes restoreState() applies a layout from.
QByteArray toState(const Layout &layout);
// The same bytes in one pass over a plainly well-formed document, without a JSON tree
// (toolbarlayoutreader.cpp); false for anything else, which read() then reads and judges.
bool readState(const QByteArray &document, QByteArray *state);

// Named layouts in the manager's auto-save settings (toolbarlayouts.cpp), without the warning of
// the public members: false, or nothing, while the auto-save is off or for a name that is none.
bool store(QtToolBarManager *manager, const QString &name, const QByteArray &document);
QByteArray stored(QtToolBarManager *manager, const QString &name);
// The name as it is kept (trimmed), or null for text that is no layout name.
QString keptName(const QString &name);

} // namespace ToolBarLayout

#endif // TOOLBARLAYOUT_P_H
