// Saved states written byte by byte, independently of QDataStream, for the tests that check what
// restoreState() reads and what saveState() writes: the plain records (header, default section,
// custom section) and the extension block's tagged sections.

#ifndef STATEBYTES_H
#define STATEBYTES_H

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace StateBytes {

inline QByteArray be32(quint32 value)
{
    QByteArray bytes;
    bytes.append(char((value >> 24) & 0xff));
    bytes.append(char((value >> 16) & 0xff));
    bytes.append(char((value >> 8) & 0xff));
    bytes.append(char(value & 0xff));
    return bytes;
}

inline QByteArray i32(qint32 value)
{
    return be32(quint32(value));
}

inline QByteArray u8(quint8 value)
{
    return QByteArray(1, char(value));
}

// A QString as QDataStream writes it: its length in bytes, then UTF-16 big-endian; a null string
// as the length 0xffffffff.
inline QByteArray str(const QString &text)
{
    if (text.isNull())
        return be32(0xffffffffu);
    QByteArray bytes = be32(quint32(text.size() * 2));
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// Entry names written as words: "|" is a separator (a null string), "''" an empty string.
inline QStringList entryNames(const QString &words)
{
    QStringList names;
    const QStringList split = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : split) {
        if (word == QLatin1String("|"))
            names.append(QString());
        else if (word == QLatin1String("''"))
            names.append(QLatin1String(""));
        else
            names.append(word);
    }
    return names;
}

// A list of entries: the count, then each name.
inline QByteArray entries(const QString &words)
{
    const QStringList names = entryNames(words);
    QByteArray bytes = i32(qint32(names.size()));
    for (const QString &name : names)
        bytes += str(name);
    return bytes;
}

// One toolbar record of a default section: a name and its entries.
inline QByteArray toolBarEntry(const QString &name, const QString &words)
{
    return str(name) + entries(words);
}

struct Record
{
    QString name;
    QString title; // custom records only
    QString entries;
};

inline Record rec(const QString &name, const QString &words)
{
    return Record { name, QString(), words };
}

inline Record crec(const QString &name, const QString &title, const QString &words)
{
    return Record { name, title, words };
}

inline QByteArray header(qint32 version = 0)
{
    return be32(0xff) + i32(version);
}

inline QByteArray defaultSection(const QList<Record> &records)
{
    QByteArray bytes = u8(0xfe) + i32(qint32(records.size()));
    for (const Record &record : records)
        bytes += toolBarEntry(record.name, record.entries);
    return bytes;
}

inline QByteArray customSection(const QList<Record> &records)
{
    QByteArray bytes = u8(0xfd) + i32(qint32(records.size()));
    for (const Record &record : records)
        bytes += str(record.name) + str(record.title) + entries(record.entries);
    return bytes;
}

// The plain state: header, default section, custom section.
inline QByteArray state(
    const QList<Record> &defaults, const QList<Record> &customs, qint32 version = 0)
{
    return header(version) + defaultSection(defaults) + customSection(customs);
}

// A section of the extension block: its tag, the payload's length, the payload.
inline QByteArray section(quint8 tag, const QByteArray &payload)
{
    return u8(tag) + i32(qint32(payload.size())) + payload;
}

// The extension block: its marker, then the sections.
inline QByteArray block(const QByteArray &sections)
{
    return u8(0xfc) + sections;
}

} // namespace StateBytes

#endif // STATEBYTES_H
