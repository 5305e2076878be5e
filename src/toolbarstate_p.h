// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TOOLBARSTATE_P_H
#define TOOLBARSTATE_P_H

// The state bytes of QtToolBarManager::saveState() and restoreState(), in one place.
//
// Every field is in QDataStream's encoding with its default settings: integers big-endian, a
// QString as a quint32 byte count (0xffffffff for a null string) and that many bytes of UTF-16,
// big-endian. The marker values are the constants of QtFullToolBarManagerPrivate.
//
//   state          qint32 StateMarker (0xff), qint32 version,
//                  quint8 DefaultSectionMarker (0xfe), qint32 count, count default records,
//                  quint8 CustomSectionMarker (0xfd), qint32 count, count custom records,
//                  then, optionally, the extension block
//   default record QString name (the toolbar's objectName, or its windowTitle when that is
//                  empty), entries
//   custom record  QString objectName, QString windowTitle, entries
//   entries        qint32 count, count QString: an action's objectName, or its text when that is
//                  empty; a null string for a separator
//
//   extension      quint8 ExtensionMarker (0xfc), then sections up to the end of the data
//   section        quint8 tag, qint32 length, length bytes of payload
//   tag 1          "defaults known" (DefaultsKnownTag), stateextension.cpp:
//                  qint32 count, count times { QString default record name,
//                  qint32 count, count QString: the toolbar's default list, named as entries are }
//   tag 2          "appearance" (AppearanceTag), stateappearance.cpp:
//                  qint32 count, count times { QString objectName, qint32 tool button style
//                  (0 to 4), qint32 icon width, qint32 icon height (both 0: the main window's
//                  size) }, then quint8 locked (1: every managed toolbar fixed in place, else 0)
//   tag 3          "spacers" (SpacersTag), statespacers.cpp, written only when there is a
//                  record: qint32 count, count times { QString the toolbar's objectName,
//                  qint32 count, count times { qint32 position in the toolbar's list with its
//                  spacers (0 or more, increasing), quint8 kind (1 fixed, 2 flexible) } }
//   tag 4          "action properties" (ActionPropertiesTag), stateactionproperties.cpp,
//                  written only when there is a record:
//                  qint32 count, count times { QString objectName, quint8 fields (bit 0: icon
//                  text, bit 1: icon by theme name, bit 2: icon as image, bit 3: priority; no
//                  other bit, and not both bits 1 and 2), then the fields the bits name, in this
//                  order: QString icon text, QString theme name (not empty), QByteArray PNG (an
//                  image of 1 to 64 pixels on each side), qint32 priority (0 low, 128 normal,
//                  256 high) }
//
// Reading: the header and version are checked first, then the whole state is read into the
// records below, testing the stream's status after every field; only then are the records
// applied, in stream order: default records, custom records, then the sections of the block in
// block order. A state that ends early, or whose counts promise more than its bytes hold, is
// refused (false) with nothing changed and no warning; every loop stops at the first field that
// fails to read, and nothing is reserved by a count from the bytes. The names of the lists stay in
// the bytes (QtStateName) and are looked up there; the bytes outlive the records. One exception is
// kept: a wrong custom section marker behind a complete default section applies that section and
// returns false. Bytes behind the custom section that are not an extension block are ignored.
//
// In the block, unknown tags are skipped, so that older and newer versions read each other's
// states. A section header that ends early, a length that is negative or overruns the data, a
// known tag seen a second time, or a payload that does not parse completely (a field that fails
// to read, a value out of range, bytes left over) ends the block: the sections before it are
// applied, it and everything behind it are not. The block never changes the result.
//
// To add a section: reserve a tag in QtFullToolBarManagerPrivate, describe its payload above,
// give it its records in QtToolBarExtension, write its three functions in its own source file,
// declare them below and add its row to QtFullToolBarManagerPrivate::stateSections().

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include "actionproperties_p.h"
#include "outfitter.h"
#include "toolbarappearance_p.h"

#include <utility>
#include <vector>

class QAction;
class QDataStream;
class QToolBar;
class QtFullToolBarManagerPrivate;

// A QString field of the bytes being read, left where it stands: its UTF-16 big-endian bytes
// inside those bytes, which must outlive it. The lists of names are read this way, so that a
// restore builds no string per entry.
// Held in a QVector: a QList of Qt 5 would allocate each one on its own.
struct QtStateName
{
    const char *data = nullptr;
    // In bytes, even; -1 for a null string.
    qint32 size = -1;

    bool isEmpty() const { return size <= 0; }
    // The string QDataStream would have read.
    QString toString() const;
    // Whether the string equals the text, compared in place.
    bool equals(const QString &text) const;
};

// Reads count QString fields in a row from a stream over the bytes that start at base, as views
// into them, and moves the stream behind them. Their lengths are taken where they stand, with one
// skip of the stream for the whole list: a QDataStream call per field costs more than all the
// rest of restoring an unchanged state. False, with the stream's status set as reading the
// strings would set it, as soon as a field fails; the names before it are appended.
bool readStateNames(
    QDataStream &stream, const char *base, qint32 count, QVector<QtStateName> *names);

// The registered actions by objectName, the first one of each name, keyed by the bytes the state
// gives the name, so that a name read from the state is found where it stands.
class QtActionNameIndex
{
public:
    void reserve(qsizetype count);
    // False, changing nothing, when the name is taken already.
    bool insert(const QString &name, QAction *action);
    void clear();
    QAction *value(const QtStateName &name) const;
    QAction *value(const QString &name) const;

private:
    struct Entry
    {
        size_t hash;
        qsizetype offset;
        qint32 size;
        QAction *action;
    };
    // The slot of the name: its entry's, or the empty one where it would go.
    qsizetype slotOf(const char *data, qint32 size, size_t hash) const;
    void grow(qsizetype slots);

    // Every name's bytes, one after the other.
    QByteArray names;
    std::vector<Entry> entries;
    // Open addressing over the entries (-1: empty); a power of two, at least twice their number.
    std::vector<qint32> table;
};

// A default or custom record as read; the title is empty for default records.
struct QtToolBarStateRecord
{
    QString name;
    QString title;
    QVector<QtStateName> entries;
};

// A record of "defaults known": a default record's name and that toolbar's default list.
struct QtToolBarDefaultsKnownRecord
{
    QString name;
    QVector<QtStateName> entries;
};

// A record of "appearance": a managed toolbar's objectName and its look.
struct QtToolBarAppearanceRecord
{
    QString name;
    ToolBarLook look;
};

// A record of "spacers": a managed toolbar's objectName and its spacers' positions and kinds.
struct QtToolBarSpacersRecord
{
    QString name;
    QList<std::pair<qint32, quint8>> spacers;
};

// A record of "action properties": an action's objectName and the properties the user gave it.
struct QtActionPropertiesRecord
{
    enum Field : quint8 {
        TextField = 0x1,
        ThemeIconField = 0x2,
        ImageIconField = 0x4,
        PriorityField = 0x8,
        AllFields = 0xf,
    };

    QString name;
    QtActionProperties properties;
};

// The sections of an extension block that parsed, with their records. A known tag appears once.
struct QtToolBarExtension
{
    // The tags of the sections to apply, in block order.
    QList<quint8> sections;
    QList<QtToolBarDefaultsKnownRecord> defaultsKnown;
    QList<QtToolBarAppearanceRecord> looks;
    bool locked = false;
    QList<QtToolBarSpacersRecord> spacers;
    QList<QtActionPropertiesRecord> actionProperties;
};

// The report of the restore being applied (QtToolBarManager::lastRestoreReport()): each name
// once, in the order the restore meets it.
class QtRestoreReportBuilder
{
public:
    void missingAction(const QString &name) { add(name, &missingActions, &report.missingActions); }
    void missingToolBar(const QString &name)
    {
        add(name, &missingToolBars, &report.missingToolBars);
    }
    void addedAction(const QString &name) { add(name, &addedActions, &report.addedActions); }
    void skippedToolBar(const QString &name)
    {
        add(name, &skippedToolBars, &report.skippedToolBars);
    }

    QtToolBarManager::RestoreReport report;

private:
    static void add(const QString &name, QSet<QString> *seen, QStringList *names)
    {
        if (seen->contains(name))
            return;
        seen->insert(name);
        names->append(name);
    }

    QSet<QString> missingActions;
    QSet<QString> missingToolBars;
    QSet<QString> addedActions;
    QSet<QString> skippedToolBars;
};

// What the default records set, for the sections to build on: the toolbar each default record
// set, by the record's name. A name that found no toolbar is absent. The sections add what they
// merge in to the report.
struct QtToolBarDefaultRecordTargets
{
    QHash<QString, QToolBar *> toolBars;
    QtRestoreReportBuilder *report = nullptr;
};

// The names saveState() gives an action and a default toolbar: the objectName, or, with the
// fallback warning of saveState(), the text or the windowTitle.
QString savedActionName(const QAction *action);
QString savedToolBarName(const QToolBar *toolBar);

// A section of the extension block; the rows are in QtFullToolBarManagerPrivate::stateSections().
struct QtToolBarStateSection
{
    quint8 tag;
    // Writes the payload into a stream of its own. Returns false to leave the section out.
    bool (*write)(const QtFullToolBarManagerPrivate *d, QDataStream &payload);
    // Reads a whole payload into the section's records, touching nothing else; the records may
    // point into the payload's bytes. False when it does not parse completely; the records are
    // then not used.
    bool (*read)(const QByteArray &payload, QtToolBarExtension *extension);
    // Applies the records after the plain records, through the manager's editing operations.
    void (*apply)(QtFullToolBarManagerPrivate *d, const QtToolBarExtension &extension,
        const QtToolBarDefaultRecordTargets &targets);
};

// The section "defaults known", in stateextension.cpp.
bool writeDefaultsKnownSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload);
bool readDefaultsKnownSection(const QByteArray &payload, QtToolBarExtension *extension);
void applyDefaultsKnownSection(QtFullToolBarManagerPrivate *d, const QtToolBarExtension &extension,
    const QtToolBarDefaultRecordTargets &targets);

// The section "appearance", in stateappearance.cpp.
bool writeAppearanceSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload);
bool readAppearanceSection(const QByteArray &payload, QtToolBarExtension *extension);
void applyAppearanceSection(QtFullToolBarManagerPrivate *d, const QtToolBarExtension &extension,
    const QtToolBarDefaultRecordTargets &targets);

// The section "spacers", in statespacers.cpp.
bool writeSpacersSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload);
bool readSpacersSection(const QByteArray &payload, QtToolBarExtension *extension);
void applySpacersSection(QtFullToolBarManagerPrivate *d, const QtToolBarExtension &extension,
    const QtToolBarDefaultRecordTargets &targets);

// The section "action properties", in stateactionproperties.cpp.
bool writeActionPropertiesSection(const QtFullToolBarManagerPrivate *d, QDataStream &payload);
bool readActionPropertiesSection(const QByteArray &payload, QtToolBarExtension *extension);
void applyActionPropertiesSection(QtFullToolBarManagerPrivate *d,
    const QtToolBarExtension &extension, const QtToolBarDefaultRecordTargets &targets);

#endif // TOOLBARSTATE_P_H
