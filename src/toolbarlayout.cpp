// The layout document: exportLayout() writes the configuration as JSON, importLayout() checks a
// document and applies it through restoreState()'s own reader. The document is described in
// toolbarlayout_p.h.

#include "toolbarlayout_p.h"

#include "toolbarmanager_p.h"
#include "toolbarstate_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMainWindow>
#include <QSet>
#include <QToolBar>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using ToolBarLayout::FormatName;
using ToolBarLayout::StyleCount;
using ToolBarLayout::StyleNames;

// One step of the way to a value: a key of an object, or (index at 0 or more) an entry of a list.
struct Step
{
    // Read only while index is negative; a list step leaves it empty.
    QString key;
    int index = -1;
};
using Path = QList<Step>;

// The line of a value in a document that parsed: the value at the end of the path, or the last
// one on the way that the document has, so that a missing key points at its object. Only a
// refused document is read this way.
class LineFinder
{
public:
    // Only pointers into the document are kept, so the bytes must outlive the finder. The cursor
    // and the line count move forward only, so one finder answers one lineOf() call; fail() builds
    // a new one each time.
    explicit LineFinder(const QByteArray &document)
        : at(document.constData())
        , end(document.constData() + document.size())
    {
    }

    int lineOf(const Path &path)
    {
        skipSpace();
        int found = line;
        descend(path, 0, &found);
        return found;
    }

private:
    // Records the line of the value the cursor stands on before looking further, so whatever stops
    // the search below leaves the deepest value reached as the answer. Callers must have skipped
    // the space before the value, or the line would be that of the text before it.
    void descend(const Path &path, int depth, int *found)
    {
        *found = line;
        if (depth == path.size() || at >= end)
            return;
        const Step &step = path.at(depth);
        const char open = step.index < 0 ? '{' : '[';
        const char close = step.index < 0 ? '}' : ']';
        // A value of another kind than the step asks for has nothing to enter, so its own line
        // stands.
        if (*at != open)
            return;
        ++at;
        int index = 0;
        for (;;) {
            skipSpace();
            // The end of the object or list without a match: found still holds the line of the
            // container.
            if (at >= end || *at == close)
                return;
            // The comma alone moves the index on, so it counts the entries passed: 0 before the
            // first comma, 1 after it. For an object the count is not used.
            if (*at == ',') {
                ++at;
                ++index;
                continue;
            }
            if (step.index < 0) {
                const QString key = readString();
                skipSpace();
                if (at < end && *at == ':')
                    ++at;
                skipSpace();
                if (key == step.key) {
                    // Returns straight after the recursion, since the cursor now stands somewhere
                    // inside the matching value and the loop could not go on from there.
                    descend(path, depth + 1, found);
                    return;
                }
            } else if (index == step.index) {
                descend(path, depth + 1, found);
                return;
            }
            // Not the value looked for: it is passed over whole, nested lists and objects
            // included, so that their keys are never compared with this step's key.
            skipValue();
        }
    }

    void skipSpace()
    {
        while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) {
            // Line breaks are counted here and in skipValue(); every other way of moving the
            // cursor has to leave them to these two, or the reported line falls behind.
            if (*at == '\n')
                ++line;
            ++at;
        }
    }

    // At the opening quote; leaves the closing one behind.
    QString readString()
    {
        QString text;
        if (at >= end || *at != '"')
            return text;
        ++at;
        // Start of the bytes not yet copied. They are decoded as one run up to the next escape or
        // the closing quote; going byte by byte would split characters that take several bytes in
        // UTF-8.
        const char *run = at;
        while (at < end && *at != '"') {
            if (*at != '\\') {
                ++at;
                continue;
            }
            text += QString::fromUtf8(run, static_cast<int>(at - run));
            ++at;
            if (at >= end)
                break;
            const char escaped = *at++;
            switch (escaped) {
            case 'n':
                text += QLatin1Char('\n');
                break;
            case 't':
                text += QLatin1Char('\t');
                break;
            case 'r':
                text += QLatin1Char('\r');
                break;
            case 'b':
                text += QLatin1Char('\b');
                break;
            case 'f':
                text += QLatin1Char('\f');
                break;
            case 'u':
                if (end - at >= 4) {
                    // Four hex digits make one UTF-16 unit. A character outside the basic plane is
                    // written as two such escapes, and the two units appended in turn form its
                    // surrogate pair in the QString.
                    text += QChar(static_cast<ushort>(QByteArray(at, 4).toUShort(nullptr, 16)));
                    at += 4;
                }
                break;
            default:
                // The escaped quote, backslash and slash stand for themselves.
                text += QLatin1Char(escaped);
            }
            // The next run starts behind the escape, whose own bytes must not be copied as text.
            run = at;
        }
        text += QString::fromUtf8(run, static_cast<int>(at - run));
        if (at < end)
            ++at;
        return text;
    }

    void skipValue()
    {
        if (at >= end)
            return;
        if (*at == '"') {
            readString();
            return;
        }
        if (*at != '{' && *at != '[') {
            // A number, true, false or null ends at the first separator, bracket or space. That
            // byte is left in place, because descend() has to see the comma or the closing bracket
            // itself.
            while (at < end && *at != ',' && *at != '}' && *at != ']' && *at != ' ' && *at != '\t'
                && *at != '\n' && *at != '\r')
                ++at;
            return;
        }
        // Counts open brackets of both kinds together, which is enough in a document that parsed.
        // The first byte is a bracket, so the depth is 1 before it is first tested and 0 only
        // behind the matching close.
        int depth = 0;
        while (at < end) {
            const char c = *at;
            if (c == '"') {
                // Strings go through readString(), so a bracket inside a name does not change the
                // depth.
                readString();
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']')
                --depth;
            else if (c == '\n')
                ++line;
            ++at;
            if (depth == 0)
                return;
        }
    }

    const char *at;
    const char *end;
    int line = 1;
};

QString translated(const char *text)
{
    // QT_TRANSLATE_NOOP only marks a text and hands it back unchanged; the lookup happens here.
    // The context must be the same as in those marks, or no translation is found.
    return QCoreApplication::translate("QtToolBarManager", text);
}

// Checks a parsed document field by field and writes the state bytes on the way; stops at the
// first fault with its message.
class LayoutReader
{
public:
    // The bytes are held by reference for the line lookup in fail(), so they must stay alive and
    // unchanged as long as the reader.
    explicit LayoutReader(const QByteArray &bytes)
        : document(bytes)
    {
    }

    // On false, message is set and the layout may already hold the toolbars read before the fault,
    // so the caller must discard it.
    bool read(const QJsonObject &root, ToolBarLayout::Layout *layout);
    QString message;

private:
    using ToolBar = ToolBarLayout::ToolBar;

    // Always returns false, so a check can end with return fail(...). The document is scanned
    // again from its start to find the line, which happens once at most, as the first fault stops
    // the reading.
    bool fail(const Path &path, const char *text, const QString &argument = QString())
    {
        const int line = LineFinder(document).lineOf(path);
        // The line goes in before the argument. The argument may be a toolbar name from the
        // document, and a name containing %1 would otherwise have the line number put into it.
        message = translated(text).arg(line);
        if (!argument.isNull())
            message = message.arg(argument);
        return false;
    }
    // Fails at the object's line when it lacks one of the keys: every key of the shape is required.
    bool lacksKey(
        const QJsonObject &object, const Path &path, std::initializer_list<const char *> keys)
    {
        for (const char *key : keys) {
            if (!object.contains(QLatin1String(key))) {
                fail(path, QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' is missing"),
                    QLatin1String(key));
                return true;
            }
        }
        return false;
    }
    bool readToolBar(const QJsonValue &value, const Path &path, ToolBar *toolBar);
    bool readActions(const QJsonValue &value, const Path &path, QStringList *entries);

    // JSON has one number type, so 3 and 3.0 both pass while 3.5 does not. The int range is
    // checked too: 2147483648 is whole but refused, and callers may use toInt() without a fallback
    // once this returns true.
    static bool isWholeNumber(const QJsonValue &value)
    {
        if (!value.isDouble())
            return false;
        const double number = value.toDouble();
        return std::floor(number) == number && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max();
    }

    const QByteArray &document;
    // The names of the toolbars read so far, default and custom together: one name may not serve
    // both kinds.
    QSet<QString> names;
    // Entries read so far over all toolbars, since the limit holds for the whole layout and not
    // for each list.
    int entryCount = 0;
};

// Format and version come first, so that a foreign or newer document is refused for what it is and
// not for some field that differs in it. Each key is checked for presence before its value is
// looked at, which keeps a missing key apart from one of the wrong type.
bool LayoutReader::read(const QJsonObject &root, ToolBarLayout::Layout *layout)
{
    if (lacksKey(root, {}, { "format" }))
        return false;
    const QJsonValue format = root.value(QLatin1String("format"));
    if (!format.isString() || format.toString() != QLatin1String(FormatName))
        return fail({ { QStringLiteral("format") } },
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: 'format' must be \"%2\""),
            QLatin1String(FormatName));
    if (lacksKey(root, {}, { "version" }))
        return false;
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!isWholeNumber(version))
        return fail({ { QStringLiteral("version") } },
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' must be a whole number"),
            QStringLiteral("version"));
    if (version.toInt() < 1 || version.toInt() > ToolBarLayout::Version)
        return fail({ { QStringLiteral("version") } },
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: version %2 is not supported"),
            QString::number(version.toInt()));
    if (lacksKey(root, {}, { "application" }))
        return false;
    // Must be present and text, but the value is not compared with the running application, nor
    // kept in the layout.
    if (!root.value(QLatin1String("application")).isString())
        return fail({ { QStringLiteral("application") } },
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' must be text"),
            QStringLiteral("application"));
    if (lacksKey(root, {}, { "locked" }))
        return false;
    const QJsonValue locked = root.value(QLatin1String("locked"));
    if (!locked.isBool())
        return fail({ { QStringLiteral("locked") } },
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' must be true or false"),
            QStringLiteral("locked"));
    if (lacksKey(root, {}, { "toolbars" }))
        return false;
    const QJsonValue toolBarsValue = root.value(QLatin1String("toolbars"));
    if (!toolBarsValue.isArray())
        return fail({ { QStringLiteral("toolbars") } },
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' must be a list"),
            QStringLiteral("toolbars"));
    const QJsonArray toolBarValues = toolBarsValue.toArray();
    // Checked before the loop, so an overlong list is refused without reading its entries.
    if (toolBarValues.size() > ToolBarLayout::MaxToolBars)
        return fail({ { QStringLiteral("toolbars") } },
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: a layout holds at most %2 toolbars"),
            QString::number(ToolBarLayout::MaxToolBars));

    for (int i = 0; i < static_cast<int>(toolBarValues.size()); ++i) {
        ToolBar toolBar;
        // The path grows along with the reading: the list's key, then the entry's index with an
        // empty key. Without the index a fault in the third toolbar would be reported at the line
        // of the list.
        if (!readToolBar(toolBarValues.at(i), { { QStringLiteral("toolbars") }, { QString(), i } },
                &toolBar))
            return false;
        layout->toolBars.append(std::move(toolBar));
    }
    layout->locked = locked.toBool();
    return true;
}

// Fills one toolbar in a fixed order of keys, so with several faults in an entry the first in this
// order is reported, not the first in the text.
bool LayoutReader::readToolBar(const QJsonValue &value, const Path &path, ToolBar *toolBar)
{
    if (!value.isObject())
        return fail(path,
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: each entry of '%2' must be an object"),
            QStringLiteral("toolbars"));
    const QJsonObject object = value.toObject();
    // The path of one of this toolbar's keys, made only when a fault or the actions list needs it.
    auto at = [&path](const char *key) {
        Path keyPath = path;
        keyPath.append({ QLatin1String(key) });
        return keyPath;
    };

    if (lacksKey(object, path, { "name" }))
        return false;
    const QJsonValue name = object.value(QLatin1String("name"));
    if (!name.isString())
        return fail(at("name"), QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' must be text"),
            QStringLiteral("name"));
    toolBar->name = name.toString();
    if (toolBar->name.isEmpty())
        return fail(at("name"),
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: a toolbar name must not be empty"));
    // The comparison is exact, so names differing in case count as two.
    if (names.contains(toolBar->name))
        return fail(at("name"),
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: the toolbar name '%2' appears twice"),
            toolBar->name);
    names.insert(toolBar->name);

    if (lacksKey(object, path, { "title" }))
        return false;
    const QJsonValue title = object.value(QLatin1String("title"));
    if (!title.isString())
        return fail(at("title"),
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' must be text"),
            QStringLiteral("title"));
    // May be empty, unlike the name. It is required of default toolbars as well, though toState()
    // passes it on for custom ones only.
    toolBar->title = title.toString();
    if (lacksKey(object, path, { "custom" }))
        return false;
    const QJsonValue custom = object.value(QLatin1String("custom"));
    if (!custom.isBool())
        return fail(at("custom"),
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' must be true or false"),
            QStringLiteral("custom"));
    toolBar->custom = custom.toBool();
    if (lacksKey(object, path, { "actions" }))
        return false;
    if (!readActions(object.value(QLatin1String("actions")), at("actions"), &toolBar->entries))
        return false;

    if (lacksKey(object, path, { "textPosition" }))
        return false;
    const QJsonValue position = object.value(QLatin1String("textPosition"));
    // Stays -1 for an unknown name and for a value that is not text, so both get the same message.
    // Otherwise it is the index in StyleNames, which is also the numeric value of the
    // Qt::ToolButtonStyle it is cast to below.
    int chosen = -1;
    if (position.isString()) {
        const QString text = position.toString();
        for (int style = 0; style < StyleCount; ++style) {
            if (text == QLatin1String(StyleNames[style]))
                chosen = style;
        }
    }
    if (chosen < 0)
        return fail(at("textPosition"),
            QT_TRANSLATE_NOOP("QtToolBarManager",
                "Line %1: 'textPosition' must be one of IconOnly, TextOnly, TextBesideIcon, "
                "TextUnderIcon and FollowStyle"));
    if (lacksKey(object, path, { "iconSize" }))
        return false;
    const QJsonValue iconSize = object.value(QLatin1String("iconSize"));
    // Null means no size of its own: the look keeps the size it was created with. A missing key is
    // refused above, so leaving the size out has to be said explicitly.
    if (!iconSize.isNull()) {
        if (!isWholeNumber(iconSize) || iconSize.toInt() < 1
            || iconSize.toInt() > ToolBarStyling::MaxExtent)
            return fail(at("iconSize"),
                QT_TRANSLATE_NOOP("QtToolBarManager",
                    "Line %1: 'iconSize' must be a whole number from 1 to %2, or null"),
                QString::number(ToolBarStyling::MaxExtent));
        // One number describes a square: 24 becomes 24 by 24.
        toolBar->look.iconSize = QSize(iconSize.toInt(), iconSize.toInt());
    }
    toolBar->look.style = static_cast<Qt::ToolButtonStyle>(chosen);
    return true;
}

bool LayoutReader::readActions(const QJsonValue &value, const Path &path, QStringList *entries)
{
    if (!value.isArray())
        return fail(path, QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: '%2' must be a list"),
            QStringLiteral("actions"));
    const QJsonArray actions = value.toArray();
    // Compares with what is left of the total. If the limit were 100 and earlier toolbars had used
    // 90, a list of 10 would pass and one of 11 would be refused.
    if (actions.size() > ToolBarLayout::MaxEntries - entryCount)
        return fail(path,
            QT_TRANSLATE_NOOP(
                "QtToolBarManager", "Line %1: a layout holds at most %2 entries in all"),
            QString::number(ToolBarLayout::MaxEntries));
    entryCount += static_cast<int>(actions.size());
    entries->reserve(static_cast<int>(actions.size()));
    for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
        const QJsonValue entry = actions.at(i);
        if (entry.isNull()) {
            // A null QString, not merely an empty one: toolBarObject() tells the two apart with
            // isNull(), and QDataStream writes them differently, so the distinction survives in
            // toState().
            entries->append(QString());
        } else if (entry.isString()) {
            entries->append(entry.toString());
        } else {
            Path entryPath = path;
            entryPath.append({ QString(), i });
            return fail(entryPath,
                QT_TRANSLATE_NOOP(
                    "QtToolBarManager", "Line %1: each entry of '%2' must be a name or null"),
                QStringLiteral("actions"));
        }
    }
    return true;
}

// The counterpart of readToolBar(): a key added or renamed in one has to follow in the other, as
// the reader requires every key it knows.
QJsonObject toolBarObject(const ToolBarLayout::ToolBar &toolBar)
{
    QJsonObject object;
    object.insert(QLatin1String("name"), toolBar.name);
    object.insert(QLatin1String("title"), toolBar.title);
    object.insert(QLatin1String("custom"), toolBar.custom);
    QJsonArray actions;
    for (const QString &entry : toolBar.entries) {
        if (entry.isNull())
            actions.append(QJsonValue(QJsonValue::Null));
        else
            actions.append(entry);
    }
    object.insert(QLatin1String("actions"), actions);
    const int style = static_cast<int>(toolBar.look.style);
    // A style outside the table is written as its first name, so the lookup cannot run past the
    // array.
    object.insert(QLatin1String("textPosition"),
        QLatin1String(StyleNames[style >= 0 && style < StyleCount ? style : 0]));
    // An invalid size goes out as null, which readToolBar() takes as no size; for a valid one the
    // width stands for the square.
    if (toolBar.look.iconSize.isValid())
        object.insert(QLatin1String("iconSize"), toolBar.look.iconSize.width());
    else
        object.insert(QLatin1String("iconSize"), QJsonValue(QJsonValue::Null));
    return object;
}

ToolBarLayout::ToolBar toolBarOf(
    const QtFullToolBarManagerPrivate *d, QToolBar *toolBar, bool custom)
{
    ToolBarLayout::ToolBar written;
    // A custom toolbar is identified by its object name as it is, a default one by the name
    // savedToolBarName() gives.
    written.name = custom ? toolBar->objectName() : savedToolBarName(toolBar);
    written.title = toolBar->windowTitle();
    written.custom = custom;
    // A toolbar without an entry in the contents yields an empty list here, and so an empty
    // actions list in the document.
    const QList<QAction *> list = d->toolBarContents.value(toolBar);
    for (QAction *action : list)
        written.entries.append(action ? savedActionName(action) : QString());
    written.look = ToolBarStyling::lookOf(toolBar);
    return written;
}

} // namespace

// Default toolbars come first, then custom ones. Those found directly under the main window are
// taken in child order; a pass over defaultToolBars alone would follow pointer keys, whose order
// can change from run to run.
ToolBarLayout::Layout ToolBarLayout::layoutOf(const QtFullToolBarManagerPrivate *d)
{
    QList<QToolBar *> defaults;
    QSet<QToolBar *> placed;
    if (d->mainWindow) {
        const QList<QToolBar *> children
            = d->mainWindow->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
        for (QToolBar *toolBar : children) {
            if (d->defaultToolBars.contains(toolBar) && !placed.contains(toolBar)) {
                placed.insert(toolBar);
                defaults.append(toolBar);
            }
        }
    }
    // Picks up the default toolbars that are not direct children of the main window, or all of
    // them when there is no main window, so none is lost from the layout.
    for (auto it = d->defaultToolBars.cbegin(); it != d->defaultToolBars.cend(); ++it) {
        if (!placed.contains(it.key()))
            defaults.append(it.key());
    }
    Layout layout;
    for (QToolBar *toolBar : std::as_const(defaults))
        layout.toolBars.append(toolBarOf(d, toolBar, false));
    for (QToolBar *toolBar : d->customToolBars)
        layout.toolBars.append(toolBarOf(d, toolBar, true));
    layout.locked = ToolBarStyling::isLocked(d->toolBarContents.keys());
    return layout;
}

QByteArray ToolBarLayout::write(const Layout &layout)
{
    QJsonArray toolBars;
    for (const ToolBar &toolBar : layout.toolBars)
        toolBars.append(toolBarObject(toolBar));
    // QJsonObject keeps its keys sorted, so the order of these inserts does not show in the text:
    // application comes first and version last.
    QJsonObject root;
    root.insert(QLatin1String("format"), QLatin1String(FormatName));
    root.insert(QLatin1String("version"), Version);
    root.insert(QLatin1String("application"), QCoreApplication::applicationName());
    root.insert(QLatin1String("toolbars"), toolBars);
    root.insert(QLatin1String("locked"), layout.locked);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The caller's layout is written only on success. errorMessage may be null; the result is then the
// only sign of a refusal.
bool ToolBarLayout::read(const QByteArray &document, Layout *layout, QString *errorMessage)
{
    auto refuse = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    // Comes before parsing, so an oversized document costs no more than this comparison.
    if (document.size() > MaxDocumentSize)
        return refuse(
            translated(QT_TRANSLATE_NOOP("QtToolBarManager", "The document is larger than %1 MiB"))
                .arg(MaxDocumentSize / (1024 * 1024)));
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = 1 + static_cast<int>(document.left(error.offset).count('\n'));
        return refuse(translated(QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: %2"))
                          .arg(line)
                          .arg(error.errorString()));
    }
    // Reached by valid JSON whose top level is a list, for example. The empty path makes lineOf()
    // return the line where that value starts, behind any blank lines.
    if (!json.isObject())
        return refuse(translated(
            QT_TRANSLATE_NOOP("QtToolBarManager", "Line %1: the document must be a JSON object"))
                          .arg(LineFinder(document).lineOf(Path())));
    LayoutReader reader(document);
    // A local layout takes the partial result of a failed read, so the caller's stays as it was.
    Layout read;
    if (!reader.read(json.object(), &read))
        return refuse(reader.message);
    *layout = std::move(read);
    return true;
}

// The order and width of each value written here are the format itself. Changing a type or
// swapping two writes shifts everything a reader takes after it.
QByteArray ToolBarLayout::toState(const Layout &layout)
{
    // The bytes saveState() writes for this configuration, with an "appearance" section.
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << qint32(QtFullToolBarManagerPrivate::StateMarker) << qint32(StateVersion);
    // Two passes over the same list, default toolbars first, because each kind has its own
    // section. Both sections are written even when empty, with a count of 0.
    for (const bool custom : { false, true }) {
        qint32 count = 0;
        // The count stands ahead of the toolbars in the section, so it has to be known before the
        // first is written. It must use the same test as the loop below.
        for (const ToolBar &toolBar : layout.toolBars)
            count += toolBar.custom == custom ? 1 : 0;
        stream << quint8(custom ? QtFullToolBarManagerPrivate::CustomSectionMarker
                                : QtFullToolBarManagerPrivate::DefaultSectionMarker)
               << count;
        for (const ToolBar &toolBar : layout.toolBars) {
            if (toolBar.custom != custom)
                continue;
            stream << toolBar.name;
            // Only the custom section has a title behind the name; writing it for a default
            // toolbar would put the title where the entry count belongs.
            if (custom)
                stream << toolBar.title;
            stream << qint32(toolBar.entries.size());
            for (const QString &entry : toolBar.entries)
                stream << entry;
        }
    }
    // Built in a buffer of its own because its length is written ahead of it. The inner block ends
    // the writing stream before that length is taken.
    QByteArray payload;
    {
        QDataStream looks(&payload, QIODevice::WriteOnly);
        // Unlike the sections above, this covers both kinds in one list, so each look carries the
        // name of its toolbar.
        looks << qint32(layout.toolBars.size());
        for (const ToolBar &toolBar : layout.toolBars) {
            const QSize size = toolBar.look.iconSize;
            looks << toolBar.name << qint32(toolBar.look.style)
                  << qint32(size.isValid() ? size.width() : 0)
                  << qint32(size.isValid() ? size.height() : 0);
        }
        looks << quint8(layout.locked ? 1 : 0);
    }
    stream << quint8(QtFullToolBarManagerPrivate::ExtensionMarker)
           << quint8(QtFullToolBarManagerPrivate::AppearanceTag) << qint32(payload.size());
    // Raw, because streaming the QByteArray with the operator would put a second length in front
    // of the bytes.
    stream.writeRawData(payload.constData(), static_cast<int>(payload.size()));
    return state;
}

QByteArray QtToolBarManager::exportLayout() const
{
    Q_D(const QtToolBarManager);
    return ToolBarLayout::write(
        ToolBarLayout::layoutOf(QtFullToolBarManagerPrivate::get(d->manager)));
}

bool QtToolBarManager::importLayout(const QByteArray &document, QString *errorMessage)
{
    Q_D(QtToolBarManager);
    QByteArray state;
    // When readState() succeeds, its bytes go straight to restoreState() and the document is not
    // read as JSON. Otherwise it must pass read() in full, so a faulty layout is refused before
    // the manager is touched.
    if (!ToolBarLayout::readState(document, &state)) {
        ToolBarLayout::Layout layout;
        if (!ToolBarLayout::read(document, &layout, errorMessage))
            return false;
        state = ToolBarLayout::toState(layout);
    }
    // Must be the version toState() writes into the bytes. Only read() fills errorMessage; the
    // result of restoreState() is returned as it is.
    return d->manager->restoreState(state, ToolBarLayout::StateVersion);
}

QtToolBarManager::RestoreReport QtToolBarManager::lastRestoreReport() const
{
    Q_D(const QtToolBarManager);
    // Taken from the same full manager that importLayout() restores through, and handed out by
    // value.
    return QtFullToolBarManagerPrivate::get(d->manager)->restoreReport;
}
