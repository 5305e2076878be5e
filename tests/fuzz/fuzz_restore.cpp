// libFuzzer target: feeds arbitrary bytes to QtFullToolBarManager::restoreState and checks,
// after every input, that the registry and the toolbar widgets are still consistent. Any broken
// check aborts, so libFuzzer keeps the input as a crash.
//
// The fixture is built once: a main window, two default toolbars, one custom toolbar and a
// dozen actions, among them actions without objectName, duplicate texts, a name that is another
// action's text, and one widget action. After each input a known-good state puts it back.

#include "invariants.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"
#include "toolbarstate_p.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidgetAction>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int StateVersion = 0;

struct CustomSnapshot
{
    QString objectName;
    QString title;
    QList<QAction *> actions;
};

// What the fixture must look like again after every reset.
struct Snapshot
{
    QMap<QToolBar *, QList<QAction *>> defaultContents;
    QStringList defaultTitles;
    QList<CustomSnapshot> custom;
    QMap<QAction *, QToolBar *> widgetActions;
    QStringList categories;
};

struct Fixture
{
    QMainWindow *mainWindow = nullptr;
    QtToolBarManager *publicManager = nullptr;
    QtFullToolBarManager *manager = nullptr;
    QList<QToolBar *> defaultToolBars;
    QMap<QToolBar *, QString> defaultTitles;
    QList<QAction *> actions;
    QAction *widgetAction = nullptr;
    QToolBar *widgetActionHome = nullptr;
    QByteArray goodState;
    Snapshot initial;
    QString registry;
};

Fixture *fixture = nullptr;
bool checkingMessages = false;
int libraryWarnings = 0;

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "fuzz_restore: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

QString describe(const QList<QAction *> &actions)
{
    return OutfitterInvariants::describeList(actions);
}

// Only the library's own fallback warnings may appear; anything else from Qt (an action
// inserted twice, a widget misused) means the manager did something wrong.
void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (!checkingMessages)
        return;
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("QtToolBarManager::restoreState(): "))
            || message.startsWith(QLatin1String("QtToolBarManager::saveState(): ")))) {
        ++libraryWarnings;
        return;
    }
    fail(QStringLiteral("unexpected message: ") + message);
}

QAction *makeAction(QObject *parent, const char *objectName, const char *text)
{
    auto *action = new QAction(QString::fromLatin1(text), parent);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

Snapshot takeSnapshot(const Fixture &f)
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(f.manager);
    Snapshot s;
    for (QToolBar *toolBar : f.defaultToolBars) {
        s.defaultContents.insert(toolBar, d->toolBarContents.value(toolBar));
        s.defaultTitles.append(toolBar->objectName() + QLatin1Char('/') + toolBar->windowTitle());
    }
    for (QToolBar *toolBar : d->customToolBars)
        s.custom.append(
            { toolBar->objectName(), toolBar->windowTitle(), d->toolBarContents.value(toolBar) });
    s.widgetActions = d->widgetActions;
    s.categories = f.manager->categories();
    return s;
}

QString snapshotDifference(const Snapshot &want, const Snapshot &have)
{
    for (auto it = want.defaultContents.cbegin(); it != want.defaultContents.cend(); ++it) {
        const QList<QAction *> list = have.defaultContents.value(it.key());
        if (!sameList(it.value(), list))
            return QStringLiteral("default toolbar %1 lists %2 instead of %3")
                .arg(it.key()->objectName(), describe(list), describe(it.value()));
    }
    if (want.custom.size() != have.custom.size())
        return QStringLiteral("%1 custom toolbars instead of %2")
            .arg(have.custom.size())
            .arg(want.custom.size());
    for (int i = 0; i < want.custom.size(); ++i) {
        const CustomSnapshot &w = want.custom.at(i);
        const CustomSnapshot &h = have.custom.at(i);
        if (w.objectName != h.objectName || w.title != h.title || !sameList(w.actions, h.actions))
            return QStringLiteral("custom toolbar \"%1\" \"%2\" %3 instead of \"%4\" \"%5\" %6")
                .arg(h.objectName, h.title, describe(h.actions), w.objectName, w.title,
                    describe(w.actions));
    }
    if (!sameList(want.defaultTitles, have.defaultTitles))
        return QStringLiteral("default toolbars renamed: ")
            + have.defaultTitles.join(QLatin1Char(' '));
    if (!sameList(want.widgetActions.keys(), have.widgetActions.keys())
        || !sameList(want.widgetActions.values(), have.widgetActions.values()))
        return QStringLiteral("widget action holders changed");
    if (!sameList(want.categories, have.categories))
        return QStringLiteral("categories changed");
    return QString();
}

// Restoring registers and unregisters nothing and never touches a default list.
QString registryPicture(const Fixture &f)
{
    QStringList picture;
    const QStringList categories = f.manager->categories();
    for (const QString &category : categories)
        picture.append(
            category + QLatin1Char(':') + describe(f.manager->categoryActions(category)));
    const QMap<QToolBar *, QList<QAction *>> defaults = f.manager->defaultToolBars();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        picture.append(it.key()->objectName() + QLatin1Char('=') + describe(it.value()));
    for (QAction *action : f.actions)
        picture.append(
            f.manager->isWidgetAction(action) ? QStringLiteral("w") : QStringLiteral("-"));
    return picture.join(QLatin1Char(' '));
}

// The toolbar widgets must show exactly what the manager lists. A widget action taken to another
// toolbar is the one exception: it stays behind in its old widget, which the manager no longer
// touches.
void checkWidgets(const Fixture &f, const char *when)
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(f.manager);
    for (auto it = d->toolBarContentsWithSeparators.cbegin();
         it != d->toolBarContentsWithSeparators.cend(); ++it) {
        const QSet<QAction *> listed(it.value().cbegin(), it.value().cend());
        QList<QAction *> shown;
        const QList<QAction *> widgetActions = it.key()->actions();
        for (QAction *action : widgetActions) {
            if (listed.contains(action) || !d->widgetActions.contains(action))
                shown.append(action);
        }
        if (!sameList(shown, it.value()))
            fail(QStringLiteral("%1: toolbar \"%2\" shows %3 but the manager lists %4")
                     .arg(QLatin1String(when), it.key()->objectName(), describe(shown),
                         describe(it.value())));
    }

    // Every toolbar of the main window is managed: a custom toolbar the manager forgot would
    // stay on the user's screen for good.
    QSet<QToolBar *> managed;
    for (auto it = d->toolBarContents.cbegin(); it != d->toolBarContents.cend(); ++it)
        managed.insert(it.key());
    const QList<QToolBar *> children
        = f.mainWindow->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (children.size() != managed.size())
        fail(QStringLiteral("%1: the main window has %2 toolbars, the manager %3")
                 .arg(QLatin1String(when))
                 .arg(children.size())
                 .arg(managed.size()));
    for (QToolBar *toolBar : children) {
        if (!managed.contains(toolBar))
            fail(QStringLiteral("%1: toolbar \"%2\" is not managed")
                     .arg(QLatin1String(when), toolBar->objectName()));
    }
    for (QToolBar *toolBar : f.defaultToolBars) {
        if (!f.manager->isDefaultToolBar(toolBar))
            fail(QStringLiteral("%1: default toolbar \"%2\" lost")
                     .arg(QLatin1String(when), toolBar->objectName()));
    }
}

void checkInvariants(const Fixture &f, const char *when)
{
    const QStringList violations = toolBarManagerInvariantViolations(f.manager);
    if (!violations.isEmpty())
        fail(QStringLiteral("%1: broken invariants:\n  ").arg(QLatin1String(when))
            + violations.join(QStringLiteral("\n  ")));
    checkWidgets(f, when);
}

void build(Fixture &f)
{
    f.mainWindow = new QMainWindow;
    f.mainWindow->setObjectName(QStringLiteral("mainWindow"));
    f.publicManager = new QtToolBarManager;
    f.manager = QtToolBarManagerPrivate::get(f.publicManager)->manager;
    f.publicManager->setMainWindow(f.mainWindow);
    // Saved states carry the extension block: restoring the manager's own state merges nothing.
    f.publicManager->setExtendedStateEnabled(true);

    QObject *owner = f.mainWindow;
    QAction *newAction = makeAction(owner, "actionNew", "&New");
    QAction *open = makeAction(owner, "actionOpen", "&Open");
    QAction *save = makeAction(owner, "actionSave", "&Save");
    QAction *cut = makeAction(owner, "", "Cut");
    QAction *copy = makeAction(owner, "", "Copy");
    QAction *copyAgain = makeAction(owner, "", "Copy");
    QAction *paste = makeAction(owner, "actionPaste", "Paste");
    QAction *undo = makeAction(owner, "actionUndo", "Undo");
    QAction *redo = makeAction(owner, "actionRedo", "Undo");
    QAction *find = makeAction(owner, "Cut", "Find");
    QAction *selectAll = makeAction(owner, "", "Select All");
    QAction *nameless = makeAction(owner, "", "");
    QAction *help = makeAction(owner, "actionHelp", "Help");
    auto *zoom = new QToolBarWidgetAction(owner);
    zoom->setObjectName(QStringLiteral("actionZoom"));
    zoom->setText(QStringLiteral("Zoom"));
    zoom->setDefaultWidget(new QLineEdit);
    f.widgetAction = zoom;
    f.actions = { newAction, open, save, cut, copy, copyAgain, paste, undo, redo, find, selectAll,
        nameless, help, zoom };

    auto *file = new QToolBar(QStringLiteral("File"), f.mainWindow);
    file->setObjectName(QStringLiteral("fileToolBar"));
    file->addAction(newAction);
    file->addAction(open);
    file->addSeparator();
    file->addAction(save);
    file->addAction(zoom);
    f.mainWindow->addToolBar(file);

    auto *edit = new QToolBar(QStringLiteral("Edit"), f.mainWindow);
    edit->setObjectName(QStringLiteral("editToolBar"));
    edit->addAction(paste);
    edit->addSeparator();
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addAction(selectAll);
    f.mainWindow->addToolBar(edit);

    f.defaultToolBars = { file, edit };
    f.defaultTitles.insert(file, file->windowTitle());
    f.defaultTitles.insert(edit, edit->windowTitle());
    f.widgetActionHome = file;

    f.publicManager->addToolBar(file, QStringLiteral("File"));
    f.publicManager->addToolBar(edit, QStringLiteral("Edit"));
    f.publicManager->addAction(cut, QStringLiteral("Edit"));
    f.publicManager->addAction(copy, QStringLiteral("Edit"));
    f.publicManager->addAction(copyAgain, QStringLiteral("Edit"));
    f.publicManager->addAction(find, QStringLiteral("Edit"));
    f.publicManager->addAction(nameless, QStringLiteral("Other"));
    f.publicManager->addAction(help, QStringLiteral("&Help"));

    QToolBar *custom = f.manager->createToolBar(QStringLiteral("Custom"));
    if (!custom)
        fail(QStringLiteral("the fixture's custom toolbar was not created"));
    f.manager->setToolBar(custom, { open, nullptr, paste, find });

    // Each action in the known-good lists has a name that leads back to it alone.
    f.goodState = f.manager->saveState(StateVersion);
    f.initial = takeSnapshot(f);
    f.registry = registryPicture(f);
    checkInvariants(f, "fixture");
}

// Puts the fixture back as build() left it.
void reset(Fixture &f)
{
    if (!f.manager->restoreState(f.goodState, StateVersion))
        fail(QStringLiteral("the known-good state was refused"));
    for (auto it = f.defaultTitles.cbegin(); it != f.defaultTitles.cend(); ++it)
        it.key()->setWindowTitle(it.value());
    // Only registration records a widget action's holder, so a moved widget action cannot be
    // given its first holder back through the manager's operations.
    QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(f.manager);
    if (d->toolBarContents.value(f.widgetActionHome).contains(f.widgetAction))
        d->widgetActions.insert(f.widgetAction, f.widgetActionHome);
    const QString difference = snapshotDifference(f.initial, takeSnapshot(f));
    if (!difference.isEmpty())
        fail(QStringLiteral("the known-good state did not restore the fixture: ") + difference);
}

// What the bytes are, read independently of the library: a refused header, data that ends
// early (or holds a string of odd length), a wrong custom section marker behind a complete
// default section, or a complete state.
enum class Shape { WrongHeader, Truncated, WrongCustomMarker, Complete };

class ShapeReader
{
public:
    explicit ShapeReader(const QByteArray &state)
        : data(state)
    {
    }

    Shape shape()
    {
        static const QByteArray header = QByteArray::fromHex("000000ff00000000fe");
        if (!data.startsWith(header))
            return Shape::WrongHeader;
        position = header.size();
        const qint32 defaultCount = int32();
        for (qint32 i = 0; ok && i < defaultCount; ++i) {
            const QString name = text();
            if (ok)
                defaultRecordNames.append(name);
            entries();
        }
        const quint8 marker = byte();
        if (!ok)
            return Shape::Truncated;
        if (marker != 0xfd)
            return Shape::WrongCustomMarker;
        const qint32 customCount = int32();
        for (qint32 i = 0; ok && i < customCount; ++i) {
            string();
            string();
            entries();
        }
        plainEnd = position;
        return ok ? Shape::Complete : Shape::Truncated;
    }

    // The names of the default records in stream order, and where a complete plain part ends.
    QStringList defaultRecordNames;
    qint64 plainEnd = 0;

private:
    bool take(qint64 count)
    {
        if (!ok || data.size() - position < count) {
            ok = false;
            return false;
        }
        position += count;
        return true;
    }

    quint32 uint32()
    {
        if (!take(4))
            return 0;
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + position - 4);
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
    }

    qint32 int32() { return static_cast<qint32>(uint32()); }

    quint8 byte() { return take(1) ? static_cast<quint8>(data.at(position - 1)) : 0; }

    void string()
    {
        const quint32 bytes = uint32();
        if (!ok || bytes == 0xffffffffu)
            return;
        if (bytes & 1u)
            ok = false;
        else
            take(bytes);
    }

    QString text()
    {
        const qint64 start = position;
        string();
        if (!ok)
            return QString();
        const quint32 bytes
            = static_cast<quint32>((uchar(data.at(start)) << 24) | (uchar(data.at(start + 1)) << 16)
                | (uchar(data.at(start + 2)) << 8) | uchar(data.at(start + 3)));
        if (bytes == 0xffffffffu)
            return QString();
        QString result;
        for (quint32 i = 0; i < bytes; i += 2)
            result.append(QChar(static_cast<ushort>(
                (uchar(data.at(start + 4 + i)) << 8) | uchar(data.at(start + 5 + i)))));
        return result;
    }

    void entries()
    {
        const qint32 count = int32();
        for (qint32 i = 0; ok && i < count; ++i)
            string();
    }

    const QByteArray &data;
    qint64 position = 0;
    bool ok = true;
};

// The extension block as the library must read it, modelled from its rules: the marker, then
// tagged sections up to the end; a short header, a length that is negative or overruns, a known
// tag seen again or a payload that does not parse ends it. "Defaults known" (tag 1) is modelled in
// full; whether another known section parses is left to that section's own reader.
struct DefaultsKnownEntry
{
    QString name;
    QStringList entries; // null strings for separators
};

class BlockModel
{
public:
    // The entries of the "defaults known" section that restoreState applies; false when it
    // applies none.
    static bool defaultsKnown(const QByteArray &block, QList<DefaultsKnownEntry> *known)
    {
        if (block.isEmpty() || uchar(block.at(0)) != 0xfc)
            return false;
        QSet<int> seen;
        qint64 position = 1;
        while (position < block.size()) {
            if (block.size() - position < 5)
                return false;
            const int tag = uchar(block.at(position));
            const qint64 length = static_cast<qint32>(be32(block, position + 1));
            position += 5;
            if (length < 0 || length > block.size() - position)
                return false;
            const QByteArray payload = block.mid(position, length);
            position += length;
            if (tag == 1) {
                if (seen.contains(tag))
                    return false;
                seen.insert(tag);
                return parse(payload, known);
            }
            const QtToolBarStateSection *section = nullptr;
            for (const QtToolBarStateSection &candidate :
                QtFullToolBarManagerPrivate::stateSections()) {
                if (candidate.tag == tag)
                    section = &candidate;
            }
            if (!section)
                continue;
            if (seen.contains(tag))
                return false;
            QtToolBarExtension records;
            if (!section->read(payload, &records))
                return false;
            seen.insert(tag);
        }
        return false;
    }

private:
    static quint32 be32(const QByteArray &bytes, qint64 at)
    {
        return (quint32(uchar(bytes.at(at))) << 24) | (quint32(uchar(bytes.at(at + 1))) << 16)
            | (quint32(uchar(bytes.at(at + 2))) << 8) | quint32(uchar(bytes.at(at + 3)));
    }

    static bool parse(const QByteArray &payload, QList<DefaultsKnownEntry> *known)
    {
        qint64 position = 0;
        bool ok = true;
        auto count = [&]() -> qint64 {
            if (!ok || payload.size() - position < 4) {
                ok = false;
                return 0;
            }
            const quint32 value = be32(payload, position);
            position += 4;
            if (value > 0x7fffffffu)
                ok = false;
            return ok ? qint64(value) : 0;
        };
        auto text = [&]() -> QString {
            if (!ok || payload.size() - position < 4) {
                ok = false;
                return QString();
            }
            const quint32 bytes = be32(payload, position);
            position += 4;
            if (bytes == 0xffffffffu)
                return QString();
            if ((bytes & 1u) || qint64(bytes) > payload.size() - position) {
                ok = false;
                return QString();
            }
            QString result;
            for (quint32 i = 0; i < bytes; i += 2)
                result.append(QChar(static_cast<ushort>(
                    (uchar(payload.at(position + i)) << 8) | uchar(payload.at(position + i + 1)))));
            position += bytes;
            return result.isNull() ? QString(QLatin1String("")) : result;
        };
        QList<DefaultsKnownEntry> entries;
        const qint64 toolBars = count();
        for (qint64 t = 0; ok && t < toolBars; ++t) {
            DefaultsKnownEntry entry;
            entry.name = text();
            const qint64 names = count();
            for (qint64 e = 0; ok && e < names; ++e)
                entry.entries.append(text());
            entries.append(entry);
        }
        if (!ok || position != payload.size())
            return false;
        *known = entries;
        return true;
    }
};

// Every managed toolbar's list and the widget action holders, as the plain part left them.
struct Lists
{
    QMap<QToolBar *, QList<QAction *>> defaults;
    QList<QList<QAction *>> customs; // in the order of customToolBars
    QMap<QAction *, QToolBar *> holders;
};

Lists takeLists(const Fixture &f)
{
    const QtFullToolBarManagerPrivate *d = QtFullToolBarManagerPrivate::get(f.manager);
    Lists lists;
    for (QToolBar *toolBar : f.defaultToolBars)
        lists.defaults.insert(toolBar, d->toolBarContents.value(toolBar));
    for (QToolBar *toolBar : d->customToolBars)
        lists.customs.append(d->toolBarContents.value(toolBar));
    lists.holders = d->widgetActions;
    return lists;
}

QString stateName(const QAction *action)
{
    return action->objectName().isEmpty() ? action->text() : action->objectName();
}

// The merge rule, written as plainly as it reads: for each toolbar that "defaults known" and a
// default record both name, by the first record of "defaults known" that finds it, each action of
// today's default list whose name the saved list lacks, in order, unless some toolbar shows it
// already or another toolbar holds it as a widget action, goes right after the nearest earlier
// default action on the list, else right before the nearest later one, else at the end.
Lists mergedLists(const Fixture &f, const QStringList &recordNames,
    const QList<DefaultsKnownEntry> &known, Lists lists)
{
    const QMap<QToolBar *, QList<QAction *>> defaultLists = f.manager->defaultToolBars();
    QMap<QString, QToolBar *> records;
    for (const QString &name : recordNames) {
        QToolBar *found = nullptr;
        for (auto it = defaultLists.cbegin(); !found && it != defaultLists.cend(); ++it) {
            if (it.key()->objectName() == name)
                found = it.key();
        }
        for (auto it = defaultLists.cbegin(); !found && it != defaultLists.cend(); ++it) {
            if (it.key()->windowTitle() == name)
                found = it.key();
        }
        if (found)
            records.insert(name, found);
    }
    auto shown = [&lists](QAction *action) {
        for (const QList<QAction *> &list : std::as_const(lists.defaults)) {
            if (list.contains(action))
                return true;
        }
        for (const QList<QAction *> &list : std::as_const(lists.customs)) {
            if (list.contains(action))
                return true;
        }
        return false;
    };
    QSet<QToolBar *> merged;
    for (const DefaultsKnownEntry &entry : known) {
        QToolBar *toolBar = records.value(entry.name);
        if (!toolBar || merged.contains(toolBar))
            continue;
        merged.insert(toolBar);
        const QList<QAction *> defaults = defaultLists.value(toolBar);
        QList<QAction *> &list = lists.defaults[toolBar];
        for (int i = 0; i < defaults.size(); ++i) {
            QAction *action = defaults.at(i);
            if (!action || stateName(action).isEmpty() || entry.entries.contains(stateName(action))
                || shown(action))
                continue;
            QToolBar *holder = lists.holders.value(action, nullptr);
            if (holder && holder != toolBar)
                continue;
            qsizetype at = -1;
            for (int j = i - 1; at < 0 && j >= 0; --j) {
                if (defaults.at(j) && list.contains(defaults.at(j)))
                    at = list.indexOf(defaults.at(j)) + 1;
            }
            for (int j = i + 1; at < 0 && j < defaults.size(); ++j) {
                if (defaults.at(j) && list.contains(defaults.at(j)))
                    at = list.indexOf(defaults.at(j));
            }
            if (at < 0)
                at = list.size();
            list.insert(at, action);
            if (lists.holders.contains(action))
                lists.holders.insert(action, toolBar);
        }
    }
    return lists;
}

QString listsDifference(const Lists &want, const Lists &have)
{
    for (auto it = want.defaults.cbegin(); it != want.defaults.cend(); ++it) {
        if (!sameList(it.value(), have.defaults.value(it.key())))
            return QStringLiteral("default toolbar %1 lists %2 instead of %3")
                .arg(it.key()->objectName(), describe(have.defaults.value(it.key())),
                    describe(it.value()));
    }
    if (want.customs.size() != have.customs.size())
        return QStringLiteral("%1 custom toolbars instead of %2")
            .arg(have.customs.size())
            .arg(want.customs.size());
    for (int i = 0; i < want.customs.size(); ++i) {
        if (!sameList(want.customs.at(i), have.customs.at(i)))
            return QStringLiteral("custom toolbar %1 lists %2 instead of %3")
                .arg(i)
                .arg(describe(have.customs.at(i)), describe(want.customs.at(i)));
    }
    return QString();
}

} // namespace

// Debian 12's fontconfig loses two blocks while it parses its configuration, once per process,
// whenever the first text is laid out. Nothing of ours is on those stacks.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "outfitter-fuzz-restore";
    static char *argv[] = { name, nullptr };
    static QApplication *application = new QApplication(argc, argv);
    qInstallMessageHandler(messageHandler);
    // libFuzzer ends with exit(); tear everything down before LeakSanitizer looks.
    std::atexit([] {
        checkingMessages = false;
        if (fixture) {
            delete fixture->publicManager;
            delete fixture->mainWindow;
        }
        delete fixture;
        fixture = nullptr;
        delete application;
        application = nullptr;
    });
    fixture = new Fixture;
    checkingMessages = true;
    build(*fixture);
    checkingMessages = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fixture &f = *fixture;
    const QByteArray state(reinterpret_cast<const char *>(data), static_cast<int>(size));
    checkingMessages = true;

    ShapeReader reader(state);
    const Shape shape = reader.shape();

    // A complete state is applied as its plain part alone would be, and then merged as the
    // "defaults known" section that the block applies says.
    Lists expected;
    if (shape == Shape::Complete) {
        if (!f.publicManager->restoreState(state.left(reader.plainEnd), StateVersion))
            fail(QStringLiteral("the plain part of a complete state was refused"));
        checkInvariants(f, "after the plain part");
        const Lists plain = takeLists(f);
        QList<DefaultsKnownEntry> known;
        expected = BlockModel::defaultsKnown(state.mid(reader.plainEnd), &known)
            ? mergedLists(f, reader.defaultRecordNames, known, plain)
            : plain;
        reset(f);
        checkInvariants(f, "after the reset");
    }

    const QList<QToolBar *> before = f.publicManager->toolBars();
    libraryWarnings = 0;
    const bool restored = f.publicManager->restoreState(state, StateVersion);
    checkInvariants(f, "after the input");
    if (registryPicture(f) != f.registry)
        fail(QStringLiteral("restoring changed the registry or a default list: ")
            + registryPicture(f));

    switch (shape) {
    case Shape::WrongHeader:
    case Shape::Truncated: {
        // Refused before anything is touched, and silently.
        if (restored)
            fail(QStringLiteral("a refused or incomplete state was accepted"));
        const QString difference = snapshotDifference(f.initial, takeSnapshot(f));
        if (!difference.isEmpty() || !sameList(f.publicManager->toolBars(), before))
            fail(
                QStringLiteral("a refused or incomplete state changed the manager: ") + difference);
        if (libraryWarnings != 0)
            fail(QStringLiteral("a refused or incomplete state gave warnings"));
        break;
    }
    case Shape::WrongCustomMarker:
        if (restored)
            fail(QStringLiteral("a state with a wrong custom section marker was accepted"));
        break;
    case Shape::Complete: {
        if (!restored)
            fail(QStringLiteral("a complete state was refused"));
        const QString difference = listsDifference(expected, takeLists(f));
        if (!difference.isEmpty())
            fail(QStringLiteral("the extension block was applied wrongly: ") + difference);
        break;
    }
    }

    // Whatever an accepted state did, saving it and restoring the bytes keeps every toolbar.
    // Duplicate names may map an action to its namesake once, so the second round must be exact.
    if (restored) {
        const QByteArray first = f.manager->saveState(StateVersion);
        const QList<QToolBar *> toolBars = f.publicManager->toolBars();
        if (!f.manager->restoreState(first, StateVersion))
            fail(QStringLiteral("the manager refused its own state"));
        checkInvariants(f, "after restoring the saved state");
        if (!sameList(f.publicManager->toolBars(), toolBars))
            fail(QStringLiteral("restoring the manager's own state created or deleted toolbars"));
        const QByteArray second = f.manager->saveState(StateVersion);
        if (!f.manager->restoreState(second, StateVersion))
            fail(QStringLiteral("the manager refused its own state"));
        const QByteArray third = f.manager->saveState(StateVersion);
        if (second != third)
            fail(QStringLiteral("a save/restore round trip changed the state:\n  %1\n  %2")
                     .arg(QString::fromLatin1(second.toHex()), QString::fromLatin1(third.toHex())));
        if (!sameList(f.publicManager->toolBars(), toolBars))
            fail(QStringLiteral("restoring the manager's own state created or deleted toolbars"));
    }

    reset(f);
    checkInvariants(f, "after the reset");
    // There is no event loop: deliver what the widgets posted (layout requests, deferred deletes),
    // as the application's loop would, before the queue grows with every input.
    QCoreApplication::sendPostedEvents();
    checkingMessages = false;
    return 0;
}
