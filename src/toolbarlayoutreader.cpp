// The fast reader of layout documents: one pass over the UTF-8 text of a document that is
// plainly well formed, writing the state bytes of toolbarlayout_p.h's ToolBarLayout::toState()
// as it goes, without building a JSON tree. It accepts only what the full reader accepts, and
// gives up on anything it is not sure of (escapes, numbers other than plain whole ones, a
// repeated key, any fault): the full reader then reads the document again and names the fault.

#include "toolbarlayout_p.h"

#include "toolbarmanager_p.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <utility>

namespace {

constexpr int MaxSkippedDepth = 64;

const char *const StyleNames[]
    = { "IconOnly", "TextOnly", "TextBesideIcon", "TextUnderIcon", "FollowStyle" };
constexpr int StyleCount = 5;

// A string token of the document, without its quotes; plain ASCII unless `wide`.
struct Token
{
    const char *data = nullptr;
    int size = 0;
    bool wide = false;

    bool is(const char *text) const
    {
        const auto length = static_cast<int>(std::strlen(text));
        return !wide && size == length && std::memcmp(data, text, static_cast<size_t>(size)) == 0;
    }
};

// Appends a QString field of the state bytes: its byte count, then its UTF-16 big-endian.
void appendString(QByteArray *bytes, const Token &token)
{
    char field[4];
    if (!token.wide) {
        qToBigEndian<quint32>(static_cast<quint32>(2 * token.size), field);
        bytes->append(field, 4);
        const qsizetype at = bytes->size();
        bytes->resize(at + 2 * token.size);
        char *out = bytes->data() + at;
        for (int i = 0; i < token.size; ++i) {
            out[2 * i] = 0;
            out[2 * i + 1] = token.data[i];
        }
        return;
    }
    const QString text = QString::fromUtf8(token.data, token.size);
    qToBigEndian<quint32>(static_cast<quint32>(2 * text.size()), field);
    bytes->append(field, 4);
    const qsizetype at = bytes->size();
    bytes->resize(at + 2 * text.size());
    qToBigEndian<quint16>(text.utf16(), text.size(), bytes->data() + at);
}

void appendInt(QByteArray *bytes, qint32 value)
{
    char field[4];
    qToBigEndian<qint32>(value, field);
    bytes->append(field, 4);
}

class FastReader
{
public:
    FastReader(const QByteArray &document)
        : at(document.constData())
        , end(document.constData() + document.size())
    {
    }

    bool read(QByteArray *state);

private:
    struct ToolBar
    {
        Token name;
        Token title;
        bool custom = false;
        QByteArray entries;
        int style = -1;
        int extent = 0;
    };

    void space()
    {
        while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
            ++at;
    }
    bool take(char c)
    {
        space();
        if (at >= end || *at != c)
            return false;
        ++at;
        return true;
    }
    bool peek(char c)
    {
        space();
        return at < end && *at == c;
    }
    bool string(Token *token);
    bool literal(const char *text)
    {
        const auto length = static_cast<qsizetype>(std::strlen(text));
        if (end - at < length || std::memcmp(at, text, static_cast<size_t>(length)) != 0)
            return false;
        at += length;
        return true;
    }
    bool boolean(bool *value)
    {
        space();
        if (literal("true")) {
            *value = true;
            return true;
        }
        if (literal("false")) {
            *value = false;
            return true;
        }
        return false;
    }
    bool wholeNumber(int *value);
    bool skipValue(int depth);
    bool toolBar(ToolBar *toolBar);
    bool actions(QByteArray *entries);

    const char *at;
    const char *end;
    int entryCount = 0;
};

bool FastReader::string(Token *token)
{
    space();
    if (at >= end || *at != '"')
        return false;
    ++at;
    token->data = at;
    token->wide = false;
    while (at < end && *at != '"') {
        const auto c = static_cast<unsigned char>(*at);
        if (c < 0x20 || c == '\\')
            return false; // escapes and control characters: the full reader's business
        if (c >= 0x80)
            token->wide = true;
        ++at;
    }
    if (at >= end)
        return false;
    token->size = static_cast<int>(at - token->data);
    ++at;
    if (token->wide) {
        // Only well-formed UTF-8 comes back as the same bytes.
        const QByteArray bytes = QByteArray::fromRawData(token->data, token->size);
        if (QString::fromUtf8(bytes).toUtf8() != bytes)
            return false;
    }
    return true;
}

bool FastReader::wholeNumber(int *value)
{
    space();
    const char *start = at;
    qint64 number = 0;
    while (at < end && *at >= '0' && *at <= '9') {
        number = 10 * number + (*at - '0');
        if (number > 1000000)
            return false;
        ++at;
    }
    const auto digits = at - start;
    if (digits == 0 || (digits > 1 && *start == '0'))
        return false;
    if (at < end && (*at == '.' || *at == 'e' || *at == 'E'))
        return false;
    *value = static_cast<int>(number);
    return true;
}

// Any JSON value, checked as strictly as a parser checks it, with plain numbers only.
bool FastReader::skipValue(int depth)
{
    if (depth > MaxSkippedDepth)
        return false;
    space();
    if (at >= end)
        return false;
    if (*at == '"') {
        Token token;
        return string(&token);
    }
    if (*at == '{' || *at == '[') {
        const bool object = *at == '{';
        const char close = object ? '}' : ']';
        ++at;
        if (take(close))
            return true;
        for (;;) {
            if (object) {
                Token key;
                if (!string(&key) || !take(':'))
                    return false;
            }
            if (!skipValue(depth + 1))
                return false;
            if (take(close))
                return true;
            if (!take(','))
                return false;
        }
    }
    if (*at == '-' || (*at >= '0' && *at <= '9')) {
        if (*at == '-')
            ++at;
        int number = 0;
        return wholeNumber(&number);
    }
    return literal("true") || literal("false") || literal("null");
}

bool FastReader::actions(QByteArray *entries)
{
    if (!take('['))
        return false;
    QByteArray list;
    qint32 count = 0;
    if (!take(']')) {
        for (;;) {
            space();
            if (literal("null")) {
                appendInt(&list, -1);
            } else {
                Token name;
                if (!string(&name))
                    return false;
                appendString(&list, name);
            }
            ++count;
            if (++entryCount > ToolBarLayout::MaxEntries)
                return false;
            if (take(']'))
                break;
            if (!take(','))
                return false;
        }
    }
    appendInt(entries, count);
    entries->append(list);
    return true;
}

bool FastReader::toolBar(ToolBar *toolBar)
{
    enum Key { Name = 1, Title = 2, Custom = 4, Actions = 8, Position = 16, Size = 32 };
    int seen = 0;
    if (!take('{'))
        return false;
    if (take('}'))
        return false;
    for (;;) {
        Token key;
        if (!string(&key) || !take(':'))
            return false;
        int which = 0;
        bool ok = true;
        if (key.is("name")) {
            which = Name;
            ok = string(&toolBar->name) && toolBar->name.size > 0;
        } else if (key.is("title")) {
            which = Title;
            ok = string(&toolBar->title);
        } else if (key.is("custom")) {
            which = Custom;
            ok = boolean(&toolBar->custom);
        } else if (key.is("actions")) {
            which = Actions;
            ok = actions(&toolBar->entries);
        } else if (key.is("textPosition")) {
            which = Position;
            Token position;
            ok = string(&position);
            for (int style = 0; ok && style < StyleCount; ++style) {
                if (position.is(StyleNames[style]))
                    toolBar->style = style;
            }
            ok = ok && toolBar->style >= 0;
        } else if (key.is("iconSize")) {
            which = Size;
            space();
            if (!literal("null")) {
                ok = wholeNumber(&toolBar->extent) && toolBar->extent >= 1
                    && toolBar->extent <= ToolBarStyling::MaxExtent;
            }
        } else {
            ok = skipValue(0);
        }
        if (!ok || (seen & which))
            return false; // a repeated key: which one counts is the full reader's choice
        seen |= which;
        if (take('}'))
            break;
        if (!take(','))
            return false;
    }
    return seen == (Name | Title | Custom | Actions | Position | Size);
}

bool FastReader::read(QByteArray *state)
{
    enum Key { Format = 1, Version = 2, Application = 4, Locked = 8, ToolBars = 16 };
    int seen = 0;
    bool locked = false;
    QList<ToolBar> toolBars;
    if (!take('{'))
        return false;
    if (take('}'))
        return false;
    for (;;) {
        Token key;
        if (!string(&key) || !take(':'))
            return false;
        int which = 0;
        bool ok = true;
        if (key.is("format")) {
            which = Format;
            Token format;
            ok = string(&format) && format.is("outfitter-layout");
        } else if (key.is("version")) {
            which = Version;
            int version = 0;
            ok = wholeNumber(&version) && version >= 1 && version <= ToolBarLayout::Version;
        } else if (key.is("application")) {
            which = Application;
            Token application;
            ok = string(&application);
        } else if (key.is("locked")) {
            which = Locked;
            ok = boolean(&locked);
        } else if (key.is("toolbars")) {
            which = ToolBars;
            ok = take('[');
            if (ok && !take(']')) {
                for (;;) {
                    ToolBar toolBar;
                    if (!this->toolBar(&toolBar))
                        return false;
                    toolBars.append(std::move(toolBar));
                    if (toolBars.size() > ToolBarLayout::MaxToolBars)
                        return false;
                    if (take(']'))
                        break;
                    if (!take(','))
                        return false;
                }
            }
        } else {
            ok = skipValue(0);
        }
        if (!ok || (seen & which))
            return false;
        seen |= which;
        if (take('}'))
            break;
        if (!take(','))
            return false;
    }
    space();
    if (at != end || seen != (Format | Version | Application | Locked | ToolBars))
        return false;

    QSet<QString> names;
    for (const ToolBar &toolBar : std::as_const(toolBars)) {
        const QString name = QString::fromUtf8(toolBar.name.data, toolBar.name.size);
        if (names.contains(name))
            return false;
        names.insert(name);
    }

    // As ToolBarLayout::toState() writes them.
    QByteArray bytes;
    appendInt(&bytes, QtFullToolBarManagerPrivate::StateMarker);
    appendInt(&bytes, ToolBarLayout::StateVersion);
    for (const bool custom : { false, true }) {
        qint32 count = 0;
        for (const ToolBar &toolBar : std::as_const(toolBars))
            count += toolBar.custom == custom ? 1 : 0;
        bytes.append(static_cast<char>(custom ? QtFullToolBarManagerPrivate::CustomSectionMarker
                                              : QtFullToolBarManagerPrivate::DefaultSectionMarker));
        appendInt(&bytes, count);
        for (const ToolBar &toolBar : std::as_const(toolBars)) {
            if (toolBar.custom != custom)
                continue;
            appendString(&bytes, toolBar.name);
            if (custom)
                appendString(&bytes, toolBar.title);
            bytes.append(toolBar.entries);
        }
    }
    QByteArray payload;
    appendInt(&payload, static_cast<qint32>(toolBars.size()));
    for (const ToolBar &toolBar : std::as_const(toolBars)) {
        appendString(&payload, toolBar.name);
        appendInt(&payload, toolBar.style);
        appendInt(&payload, toolBar.extent);
        appendInt(&payload, toolBar.extent);
    }
    payload.append(static_cast<char>(locked ? 1 : 0));
    bytes.append(static_cast<char>(QtFullToolBarManagerPrivate::ExtensionMarker));
    bytes.append(static_cast<char>(QtFullToolBarManagerPrivate::AppearanceTag));
    appendInt(&bytes, static_cast<qint32>(payload.size()));
    bytes.append(payload);
    *state = std::move(bytes);
    return true;
}

} // namespace

bool ToolBarLayout::readState(const QByteArray &document, QByteArray *state)
{
    if (document.size() > MaxDocumentSize)
        return false;
    return FastReader(document).read(state);
}
