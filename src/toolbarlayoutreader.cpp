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

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int MaxSkippedDepth = 64;

using ToolBarLayout::StyleCount;
using ToolBarLayout::StyleNames;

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

// State bytes being written: fields appended at the end, room made as they come, counts set in
// place once known.
class Buffer
{
public:
    char *room(qsizetype size)
    {
        if (used + size > bytes.size())
            bytes.resize(std::max<qsizetype>(2 * bytes.size(), used + size + 256));
        char *at = bytes.data() + used;
        used += size;
        return at;
    }
    void byte(quint8 value) { *room(1) = static_cast<char>(value); }
    void int32(qint32 value) { qToBigEndian<qint32>(value, room(4)); }
    void setInt32(qsizetype at, qint32 value) { qToBigEndian<qint32>(value, bytes.data() + at); }
    // A QString field: its byte count, then its UTF-16 big-endian.
    void string(const Token &token)
    {
        if (!token.wide) {
            char *out = room(4 + 2 * qsizetype(token.size));
            qToBigEndian<qint32>(2 * token.size, out);
            out += 4;
            for (int i = 0; i < token.size; ++i) {
                out[2 * i] = 0;
                out[2 * i + 1] = token.data[i];
            }
            return;
        }
        const QString text = QString::fromUtf8(token.data, token.size);
        char *out = room(4 + 2 * text.size());
        qToBigEndian<qint32>(static_cast<qint32>(2 * text.size()), out);
        qToBigEndian<quint16>(text.utf16(), text.size(), out + 4);
    }
    void append(const Buffer &other)
    {
        std::memcpy(room(other.used), other.bytes.constData(), static_cast<size_t>(other.used));
    }
    QByteArray take()
    {
        bytes.resize(used);
        return std::move(bytes);
    }

    QByteArray bytes;
    qsizetype used = 0;
};

class FastReader
{
public:
    explicit FastReader(const QByteArray &document)
        : at(document.constData())
        , end(document.constData() + document.size())
    {
    }

    bool read(QByteArray *state);

private:
    // What the appearance section needs of a toolbar once its record is written.
    struct Look
    {
        Token name;
        int style = -1;
        int extent = 0;
    };

    void space()
    {
        for (;;) {
            // Indentation first, eight spaces at a time.
            while (end - at >= 8 && std::memcmp(at, "        ", 8) == 0)
                at += 8;
            if (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) {
                ++at;
                continue;
            }
            return;
        }
    }
    bool take(char c)
    {
        space();
        if (at >= end || *at != c)
            return false;
        ++at;
        return true;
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
    bool toolBar();
    bool actions();

    const char *at;
    const char *end;
    Buffer state;
    // The entries of the toolbar being read, until its name and kind are known.
    Buffer entries;
    QList<Look> looks;
    QSet<QString> names;
    qsizetype defaultCountAt = 0;
    qsizetype customCountAt = -1;
    qint32 defaultCount = 0;
    qint32 customCount = 0;
    int entryCount = 0;
};

bool FastReader::string(Token *token)
{
    space();
    if (at >= end || *at != '"')
        return false;
    ++at;
    token->data = at;
    const auto *close
        = static_cast<const char *>(std::memchr(at, '"', static_cast<size_t>(end - at)));
    if (!close)
        return false;
    // One pass the compiler can vectorize: escapes and control characters are the full reader's
    // business, and any byte above ASCII makes a wide string.
    unsigned int refused = 0;
    unsigned int high = 0;
    for (const char *c = at; c < close; ++c) {
        const auto u = static_cast<unsigned char>(*c);
        refused |= static_cast<unsigned int>(u < 0x20) | static_cast<unsigned int>(u == '\\');
        high |= u & 0x80u;
    }
    if (refused)
        return false;
    token->wide = high != 0;
    token->size = static_cast<int>(close - at);
    at = close + 1;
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

bool FastReader::actions()
{
    if (!take('['))
        return false;
    entries.used = 0;
    entries.int32(0);
    qint32 count = 0;
    if (!take(']')) {
        for (;;) {
            space();
            if (at < end && *at == 'n' && literal("null")) {
                entries.int32(-1);
            } else {
                Token name;
                if (!string(&name))
                    return false;
                entries.string(name);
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
    entries.setInt32(0, count);
    return true;
}

// A toolbar's record goes into the state at once. The default records come before the custom
// ones in the bytes, as in the documents the library writes; a document that has them the other
// way round is left to the full reader.
bool FastReader::toolBar()
{
    enum Key { Name = 1, Title = 2, Custom = 4, Actions = 8, Position = 16, Size = 32 };
    int seen = 0;
    Look look;
    Token title;
    bool custom = false;
    if (!take('{') || take('}'))
        return false;
    for (;;) {
        Token key;
        if (!string(&key) || !take(':'))
            return false;
        int which = 0;
        bool ok = true;
        if (key.is("name")) {
            which = Name;
            ok = string(&look.name) && look.name.size > 0;
        } else if (key.is("title")) {
            which = Title;
            ok = string(&title);
        } else if (key.is("custom")) {
            which = Custom;
            ok = boolean(&custom);
        } else if (key.is("actions")) {
            which = Actions;
            ok = actions();
        } else if (key.is("textPosition")) {
            which = Position;
            Token position;
            ok = string(&position);
            for (int style = 0; ok && style < StyleCount; ++style) {
                if (position.is(StyleNames[style]))
                    look.style = style;
            }
            ok = ok && look.style >= 0;
        } else if (key.is("iconSize")) {
            which = Size;
            space();
            if (!literal("null")) {
                ok = wholeNumber(&look.extent) && look.extent >= 1
                    && look.extent <= ToolBarStyling::MaxExtent;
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
    if (seen != (Name | Title | Custom | Actions | Position | Size))
        return false;
    const QString name = QString::fromUtf8(look.name.data, look.name.size);
    if (names.contains(name))
        return false;
    names.insert(name);

    if (custom) {
        if (customCountAt < 0) {
            state.byte(QtFullToolBarManagerPrivate::CustomSectionMarker);
            customCountAt = state.used;
            state.int32(0);
        }
        ++customCount;
        state.string(look.name);
        state.string(title);
    } else {
        if (customCountAt >= 0)
            return false;
        ++defaultCount;
        state.string(look.name);
    }
    state.append(entries);
    looks.append(look);
    return looks.size() <= ToolBarLayout::MaxToolBars;
}

bool FastReader::read(QByteArray *result)
{
    enum Key { Format = 1, Version = 2, Application = 4, Locked = 8, ToolBars = 16 };
    int seen = 0;
    bool locked = false;
    state.int32(QtFullToolBarManagerPrivate::StateMarker);
    state.int32(ToolBarLayout::StateVersion);
    state.byte(QtFullToolBarManagerPrivate::DefaultSectionMarker);
    defaultCountAt = state.used;
    state.int32(0);
    if (!take('{') || take('}'))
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
            ok = string(&format) && format.is(ToolBarLayout::FormatName);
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
                    if (!toolBar())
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

    // As ToolBarLayout::toState() writes them.
    state.setInt32(defaultCountAt, defaultCount);
    if (customCountAt < 0) {
        state.byte(QtFullToolBarManagerPrivate::CustomSectionMarker);
        state.int32(0);
    } else {
        state.setInt32(customCountAt, customCount);
    }
    state.byte(QtFullToolBarManagerPrivate::ExtensionMarker);
    state.byte(QtFullToolBarManagerPrivate::AppearanceTag);
    const qsizetype lengthAt = state.used;
    state.int32(0);
    const qsizetype payloadAt = state.used;
    state.int32(static_cast<qint32>(looks.size()));
    for (const Look &look : std::as_const(looks)) {
        state.string(look.name);
        state.int32(look.style);
        state.int32(look.extent);
        state.int32(look.extent);
    }
    state.byte(locked ? 1 : 0);
    state.setInt32(lengthAt, static_cast<qint32>(state.used - payloadAt));
    *result = state.take();
    return true;
}

} // namespace

bool ToolBarLayout::readState(const QByteArray &document, QByteArray *state)
{
    if (document.size() > MaxDocumentSize)
        return false;
    return FastReader(document).read(state);
}
