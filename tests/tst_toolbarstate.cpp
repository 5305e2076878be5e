// Toolbar state persistence: the byte format of saveState() and restoreState(),
// their warnings, and the safe reading of states that end early.

#include "invariants.h"
#include "statebytes.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QDataStream>
#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QToolBar>
#include <QtTest>

#include <climits>
#include <memory>
#include <utility>

namespace {

// ---------------------------------------------------------------------------------------------
// Messages

// Collects every message while it lives; warnings as their text, other kinds tagged, so that a
// comparison with the expected warnings also catches anything else.
class MessageCatcher
{
public:
    // The list is a function-local static shared by all catchers, so it is emptied before the
    // handler goes in; otherwise messages left by an earlier catcher would show up in the first
    // take(). It also means that two catchers alive together share one list and that starting the
    // second one drops what the first had collected.
    MessageCatcher()
    {
        messages().clear();
        m_previous = qInstallMessageHandler(&MessageCatcher::handler);
    }
    // Puts back the handler that was active before. A failing QCOMPARE or QVERIFY leaves the test
    // function early, and this destructor is what restores the handler on that path too. Catchers
    // that overlap must end in the reverse order of their creation, or an outdated handler stays
    // installed.
    ~MessageCatcher() { qInstallMessageHandler(m_previous); }
    // A copy would carry the same m_previous and install it a second time when destroyed, possibly
    // while the first catcher is still meant to be collecting.
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    // Copies the list and empties it, so a later call returns just the messages that arrived in
    // between. Tests therefore compare after the step they are interested in, and call take()
    // without using the result to discard messages they expect but do not check.
    QStringList take()
    {
        QStringList taken = messages();
        messages().clear();
        return taken;
    }

private:
    // The message handler is a plain function pointer without a user argument, so it cannot reach
    // a particular catcher. Keeping the list static is what lets handler() and take() meet.
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // A warning is stored as its bare text so that it can equal an expected string. Other
        // kinds get a prefix: a qDebug of "x" has type 0 and is stored as "[message of type 0] x",
        // which no expected warning equals. The message is substituted last, so a "%1" inside it
        // stays as it is.
        if (type == QtWarningMsg)
            messages().append(message);
        else
            messages().append(
                QStringLiteral("[message of type %1] %2").arg(int(type)).arg(message));
    }

    QtMessageHandler m_previous = nullptr;
};

// The restore warnings, written out once. A code is "A1 name", "A2 name" (findAction's first and
// second warning), "T1 name" or "T2 name" (findDefaultToolBar's).
QString restoreWarning(const QString &code)
{
    // The first two characters choose the text, and the name starts at index 3, behind the space:
    // "T1 Two" splits into "T1" and "Two". Further spaces belong to the name, so names of several
    // words work.
    const QString kind = code.left(2);
    const QString name = code.mid(3);
    if (kind == QLatin1String("A1"))
        return QStringLiteral("QtToolBarManager::restoreState(): cannot find a QAction named '%1', "
                              "trying to match using 'text' instead.")
            .arg(name);
    if (kind == QLatin1String("A2"))
        return QStringLiteral("QtToolBarManager::restoreState(): cannot find a QAction with "
                              "matching 'text' (looking for '%1').")
            .arg(name);
    if (kind == QLatin1String("T1"))
        return QStringLiteral("QtToolBarManager::restoreState(): cannot find a QToolBar named "
                              "'%1', trying to match using 'windowTitle' instead.")
            .arg(name);
    if (kind == QLatin1String("T2"))
        return QStringLiteral("QtToolBarManager::restoreState(): cannot find a QToolBar with "
                              "matching 'windowTitle' (looking for '%1').")
            .arg(name);
    // An unknown code yields a text that matches none of the four warnings, so a typing error in a
    // data row fails the comparison and shows the code that caused it.
    return QStringLiteral("bad warning code ") + code;
}

// Keeps the order of the codes. The tests compare whole lists, so a warning that is right but
// comes at the wrong moment fails as well.
QStringList restoreWarnings(const QStringList &codes)
{
    QStringList warnings;
    for (const QString &code : codes)
        warnings.append(restoreWarning(code));
    return warnings;
}

// The address as qWarning's printf-style formatting prints it.
QString address(const void *pointer)
{
    return QString::asprintf("%p", pointer);
}

// Both values go into one call of arg(), which replaces the two places in a single pass; a title
// that itself contains "%1" would not be expanded. The text holds the object's address, so it has
// to be built while the toolbar exists and still has the title it is saved with.
QString saveToolBarWarning(const QToolBar *toolBar)
{
    return QStringLiteral("QtToolBarManager::saveState(): 'objectName' not set for QToolBar %1 "
                          "'%2', using 'windowTitle' instead")
        .arg(address(toolBar), toolBar->windowTitle());
}

QString saveActionWarning(const QAction *action)
{
    return QStringLiteral("QtToolBarManager::saveState(): 'objectName' not set for QAction %1 "
                          "'%2', using 'text' instead")
        .arg(address(action), action->text());
}

using namespace StateBytes;

// ---------------------------------------------------------------------------------------------
// A main window with a manager

class Fixture
{
public:
    // Reaches through the private class of the public manager to the full manager behind it, and
    // from there to its private data, so that tests can read lists the public interface does not
    // give. With false the window member still exists and still owns actions and toolbars, but the
    // manager is not told about it.
    explicit Fixture(bool withMainWindow = true)
    {
        full = QtToolBarManagerPrivate::get(&manager)->manager;
        d = QtFullToolBarManagerPrivate::get(full);
        if (withMainWindow)
            manager.setMainWindow(&window);
    }

    // The window is the parent, so it deletes the action whether or not the manager knows it. With
    // registered set to false the action exists but is missing from allActions, which is how a
    // state can name an action that restoreState must not find.
    QAction *newAction(const QString &objectName, const QString &text, bool registered = true)
    {
        auto *action = new QAction(text, &window);
        action->setObjectName(objectName);
        if (registered)
            manager.addAction(action, QStringLiteral("Misc"));
        return action;
    }

    // Fills the widget first and registers it afterwards: the manager receives nothing but the
    // toolbar and a category, so the widget's own actions are the source of its default content. A
    // null entry in the list becomes a separator, as it does in the lists the manager returns.
    QToolBar *newDefaultToolBar(
        const QString &objectName, const QString &title, const QList<QAction *> &content)
    {
        auto *toolBar = new QToolBar(title, &window);
        toolBar->setObjectName(objectName);
        for (QAction *action : content) {
            if (action)
                toolBar->addAction(action);
            else
                toolBar->addSeparator();
        }
        window.addToolBar(toolBar);
        manager.addToolBar(toolBar, QStringLiteral("Main"));
        return toolBar;
    }

    // The object name comes from createToolBar and is not set here; the first toolbar of a fresh
    // fixture is _Custom_Toolbar_1, the next _Custom_Toolbar_2. The order of the calls therefore
    // decides which generated name belongs to which title.
    QToolBar *newCustomToolBar(const QString &title, const QList<QAction *> &content)
    {
        QToolBar *toolBar = full->createToolBar(title);
        full->setToolBar(toolBar, content);
        return toolBar;
    }

    // The registered action with the object name, or the one whose text is "<text>".
    QAction *action(const QString &name) const
    {
        // The first match in the order of allActions is returned. The form in angle brackets
        // compares the text and works for named actions too, so "<Tee>" still finds the action
        // after a test has given it an object name.
        for (QAction *action : d->allActions) {
            if (action->objectName() == name
                || (name.startsWith(QLatin1Char('<'))
                    && QString(QLatin1Char('<') + action->text() + QLatin1Char('>')) == name))
                return action;
        }
        return nullptr;
    }

    // Turns a short notation into a list for setToolBar, one entry per word: "| a | | tee b |"
    // gives seven entries, four of them null for separators. A word that names no registered
    // action gives null as well and then counts as a separator, so names must be spelled exactly
    // as registered.
    QList<QAction *> actions(const QString &words) const
    {
        QList<QAction *> list;
        for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            list.append(word == QLatin1String("|") ? nullptr : action(word));
        return list;
    }

    // The standard registry used by most tests:
    //   actions a "Alpha", b "Beta", c "Gamma", an action without object name "Tee", and the
    //   unregistered action ghost "Ghost";
    //   default toolbars one "One" [a | b] and an unnamed one "Two" [c];
    //   custom toolbars _Custom_Toolbar_1 "Mine" [b] and _Custom_Toolbar_2 "Spare" [| a].
    void setUpStandard()
    {
        // Tests refer to these objects by name and by position, for example customToolBars.at(0)
        // for "Mine". Changing a name, a list or the order of the calls here means changing
        // standardConfiguration(), standardCustoms() and the expected lines in the data functions
        // with it.
        QAction *a = newAction(QStringLiteral("a"), QStringLiteral("Alpha"));
        QAction *b = newAction(QStringLiteral("b"), QStringLiteral("Beta"));
        QAction *c = newAction(QStringLiteral("c"), QStringLiteral("Gamma"));
        // This action is registered but stands in none of the toolbars, so saving the standard
        // setup does not warn about it. The unnamed toolbar "Two" below does cause a warning
        // unless a test names it first.
        newAction(QString(), QStringLiteral("Tee"));
        newAction(QStringLiteral("ghost"), QStringLiteral("Ghost"), false);
        newDefaultToolBar(QStringLiteral("one"), QStringLiteral("One"), { a, nullptr, b });
        newDefaultToolBar(QString(), QStringLiteral("Two"), { c });
        newCustomToolBar(QStringLiteral("Mine"), { b });
        newCustomToolBar(QStringLiteral("Spare"), { nullptr, a });
    }

    // Members are destroyed in reverse order: the manager goes first, while the toolbars and
    // actions it refers to still exist, and then the window deletes those as its children.
    // Swapping these two declarations would leave the manager holding pointers to deleted objects.
    QMainWindow window;
    QtToolBarManager manager;
    // Shortcuts into the manager member, filled by the constructor. They are borrowed, valid as
    // long as the manager is, and must not be deleted.
    QtFullToolBarManager *full = nullptr;
    QtFullToolBarManagerPrivate *d = nullptr;
};

// Writes the notation that Fixture::actions() reads: "|" for a null entry, "<text>" for an action
// without object name, otherwise the object name. Expected lines and input lists can so be written
// in the same way.
QString actionName(const QAction *action)
{
    if (!action)
        return QStringLiteral("|");
    if (action->objectName().isEmpty())
        return QLatin1Char('<') + action->text() + QLatin1Char('>');
    return action->objectName();
}

// The configuration by names, one line per managed toolbar, sorted:
// "D name 'title': entries" for a default toolbar, "C ..." for a custom one.
QStringList describe(const Fixture &f)
{
    QStringList lines;
    // The map is keyed by toolbar pointers, so its order depends on where the objects happen to
    // lie in memory. The lines are sorted at the end to make the result the same from run to run.
    const auto contents = f.full->toolBarsActions();
    for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
        QToolBar *toolBar = it.key();
        // An empty object name leaves two spaces in a row, as in "D  'Two': c". Expected lines and
        // the prefixes used in restoreRecords_data rely on this. An empty toolbar ends right after
        // the colon.
        QString line
            = (f.full->isDefaultToolBar(toolBar) ? QStringLiteral("D ") : QStringLiteral("C "))
            + toolBar->objectName() + QStringLiteral(" '") + toolBar->windowTitle()
            + QStringLiteral("':");
        for (QAction *action : it.value())
            line += QLatin1Char(' ') + actionName(action);
        lines.append(line);
    }
    lines.sort();
    return lines;
}

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

const QStringList &standardConfiguration()
{
    // The description of the fixture after setUpStandard(), built once and shared. It must be
    // passed through sorted(), since describe() returns its lines in sorted order and the
    // comparison is by position.
    static const QStringList lines = sorted({
        QStringLiteral("D one 'One': a | b"),
        QStringLiteral("D  'Two': c"),
        QStringLiteral("C _Custom_Toolbar_1 'Mine': b"),
        QStringLiteral("C _Custom_Toolbar_2 'Spare': | a"),
    });
    return lines;
}

// The custom section that keeps the standard custom toolbars as they are.
QList<Record> standardCustoms()
{
    // restoreState deletes custom toolbars that the state does not name. A test that is about
    // default toolbars passes these records along, so that the custom ones come out unchanged and
    // do not disturb the expected lines.
    return { crec(QStringLiteral("_Custom_Toolbar_1"), QStringLiteral("Mine"), QStringLiteral("b")),
        crec(QStringLiteral("_Custom_Toolbar_2"), QStringLiteral("Spare"), QStringLiteral("| a")) };
}

QString pointers(const QList<QAction *> &actions)
{
    QStringList items;
    for (QAction *action : actions)
        items.append(address(action));
    return items.join(QLatin1Char(' '));
}

// Everything restoreState may change, down to the object identities: toolbars, their names and
// titles, the manager's lists (with the separator objects) and the widgets' actions, the custom
// toolbars in order, and the toolbars of the main window.
struct Snapshot
{
    // One line per managed toolbar, then a "custom:" line and a "window:" line. The last two are
    // always at the end, which lets wrongMarkers() compare them apart from the toolbar lines.
    QStringList lines;
    // Guards what the address text cannot show: a toolbar deleted and replaced by a new one at the
    // same address could give the same line, but its QPointer would have turned null.
    QList<QPointer<QToolBar>> toolBars;

    static Snapshot take(const Fixture &f)
    {
        Snapshot s;
        for (auto it = f.d->toolBarContents.cbegin(); it != f.d->toolBarContents.cend(); ++it) {
            QToolBar *toolBar = it.key();
            s.toolBars.append(toolBar);
            // Seven values go in with one call of arg(), so a title containing a percent sign is
            // not expanded again. The separate "D" or "C" behind the address marks the kind of
            // toolbar, and wrongMarkers() searches for " C ". The list with separators and the
            // widget's actions contain the addresses of the separator objects, so separators that
            // were merely rebuilt already count as a change.
            s.lines.append(
                QStringLiteral("%1 %2 '%3' '%4' [%5] [%6] [%7]")
                    .arg(address(toolBar),
                        f.d->defaultToolBars.contains(toolBar) ? QStringLiteral("D")
                                                               : QStringLiteral("C"),
                        toolBar->objectName(), toolBar->windowTitle(), pointers(it.value()),
                        pointers(f.d->toolBarContentsWithSeparators.value(toolBar)),
                        pointers(toolBar->actions())));
        }
        // Kept in list order on purpose: the order of the custom toolbars is part of what a
        // refused restore must leave alone.
        QStringList custom;
        for (QToolBar *toolBar : f.d->customToolBars)
            custom.append(address(toolBar));
        s.lines.append(QStringLiteral("custom: ") + custom.join(QLatin1Char(' ')));
        QStringList windowToolBars;
        const QList<QToolBar *> children = f.window.findChildren<QToolBar *>();
        for (QToolBar *toolBar : children)
            windowToolBars.append(address(toolBar));
        // Here just the set of toolbars in the window matters, not their order among its children,
        // so the addresses are sorted.
        windowToolBars.sort();
        s.lines.append(QStringLiteral("window: ") + windowToolBars.join(QLatin1Char(' ')));
        return s;
    }

    // Meaningful for a snapshot taken before the call under test: it tells whether the toolbars
    // recorded then still exist. Comparing the lines alone does not prove that.
    bool allAlive() const
    {
        for (const QPointer<QToolBar> &toolBar : toolBars) {
            if (!toolBar)
                return false;
        }
        return true;
    }
};

// What restoreState must do with bytes, read independently of the implementation: refuse them
// with nothing changed, apply the default section only and answer false (a wrong custom section
// marker behind a complete default section), or apply everything and answer true.
enum class Outcome { Refused, DefaultsOnly, Complete };

Outcome expectedOutcome(const QByteArray &bytes, int version)
{
    QDataStream in(bytes);
    // A QDataStream keeps its first error: later reads give zero or an empty string and do not set
    // the status back to Ok. That is why several values may be read in a row and checked once.
    const auto ok = [&in]() { return in.status() == QDataStream::Ok; };
    // Reads one section and reports whether the data sufficed. Both loops test the status before
    // each pass, so a count of INT_MAX over a few bytes stops at the first failed read instead of
    // running two billion times. A negative count makes no pass at all and so reads as zero
    // records or entries.
    const auto section = [&](bool custom) {
        qint32 records = 0;
        in >> records;
        for (qint32 r = 0; ok() && r < records; ++r) {
            QString name;
            in >> name;
            // A custom record has a second string, the title, between its name and its entry
            // count. The content does not matter here, only that the right number of bytes is
            // consumed, so one variable takes every string.
            if (custom)
                in >> name;
            qint32 count = 0;
            in >> count;
            for (qint32 e = 0; ok() && e < count; ++e)
                in >> name;
        }
        return ok();
    };
    qint32 marker = 0;
    qint32 stored = 0;
    in >> marker >> stored;
    // The marker is compared as a full 32-bit number, so a change in its high bytes counts too. A
    // wrong version refuses the bytes before any section is looked at.
    if (!ok() || marker != 0xff || stored != version)
        return Outcome::Refused;
    quint8 sectionMarker = 0;
    in >> sectionMarker;
    if (!ok() || sectionMarker != 0xfe || !section(false))
        return Outcome::Refused;
    in >> sectionMarker;
    // The order of this check and the next is essential. A read past the end leaves sectionMarker
    // at 0, which also differs from 0xfd; without the status check first, a state that stops
    // before this byte would count as DefaultsOnly although it has to be refused.
    if (!ok())
        return Outcome::Refused;
    if (sectionMarker != 0xfd)
        return Outcome::DefaultsOnly;
    // The custom section has to be read to its end before the answer is known. If it breaks off,
    // even a complete default section must not have been applied.
    return section(true) ? Outcome::Complete : Outcome::Refused;
}

// A worked example of the format, 100 bytes: one default and one custom toolbar.
QByteArray workedExample()
{
    // Strings carry their length in bytes, not characters: the 17 characters of _Custom_Toolbar_1
    // give 34, written as 00000022. The separator between x and y is a null string, which
    // QDataStream writes as the length ffffffff with nothing after it.
    return QByteArray::fromHex(
        "000000ff"
        "00000000"
        "fe"
        "00000001"
        "00000004"
        "00610062"
        "00000003"
        "00000002"
        "0078"
        "ffffffff"
        "00000002"
        "0079"
        "fd"
        "00000001"
        "00000022"
        "005f0043007500730074006f006d005f0054006f006f006c006200610072005f0031"
        "00000002"
        "0043"
        "00000001"
        "00000002"
        "0078");
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with a partner
// ending in _data once for each row of that partner's table. The tests keep their fixtures in
// local variables, so rows do not influence each other and can be run alone.
class tst_ToolBarState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentPFormatting();

    void workedExampleSaved();
    void workedExampleRestored_data();
    void workedExampleRestored();
    void emptyManagerState_data();
    void emptyManagerState();
    void emptyStateDeletesCustomToolBars();
    void stringEncoding_data();
    void stringEncoding();
    void publicDefaultVersion();

    void roundTripSameManager();
    void roundTripIntoAnotherManager();
    void versionMismatch_data();
    void versionMismatch();
    void wrongMarkers_data();
    void wrongMarkers();

    void restoreRecords_data();
    void restoreRecords();
    void duplicateNames_data();
    void duplicateNames();
    void saveWarnings();
    void unnamedCustomToolBar();
    void actionWithoutNameAndText();
    void customRecordWithoutMainWindow();
    void textFallbackSeesNewTitles();

    void truncatedStates_data();
    void truncatedStates();
    void countsBeyondTheData_data();
    void countsBeyondTheData();
    void randomBytes();
    void readmeNameTable_data();
    void readmeNameTable();
    void customRecordsAreLinear_data();
    void customRecordsAreLinear();
    void restoreIsLinear_data();
    void restoreIsLinear();
};

// The tests compute the expected %p with QString::asprintf; qWarning's printf-style form must
// format it the same way.
void tst_ToolBarState::percentPFormatting()
{
    QObject object;
    MessageCatcher catcher;
    // The cast gives the variadic call the pointer type that %p requires. If this test fails, the
    // save warnings compared elsewhere fail with it, because address() builds their expected text.
    qWarning("%p", static_cast<const void *>(&object));
    QCOMPARE(catcher.take(), QStringList { address(&object) });
    QVERIFY(address(&object).startsWith(QLatin1String("0x")));
}

void tst_ToolBarState::workedExampleSaved()
{
    Fixture f;
    QAction *x = f.newAction(QStringLiteral("x"), QStringLiteral("X"));
    QAction *y = f.newAction(QStringLiteral("y"), QStringLiteral("Y"));
    f.newDefaultToolBar(QStringLiteral("ab"), QStringLiteral("Ab"), { x, nullptr, y });
    QToolBar *custom = f.newCustomToolBar(QStringLiteral("C"), { x });
    // The generated name is part of the 100 expected bytes, so it is checked first; otherwise a
    // different numbering would show up just as a long difference in hex.
    QCOMPARE(custom->objectName(), QStringLiteral("_Custom_Toolbar_1"));

    MessageCatcher catcher;
    const QByteArray saved = f.manager.saveState(0);
    QCOMPARE(catcher.take(), QStringList());
    QCOMPARE(saved.size(), 100);
    QCOMPARE(saved.toHex(), workedExample().toHex());
    // The public manager and the full manager behind it must write the same bytes. Comparing the
    // hex text rather than the raw arrays makes a failure readable.
    QCOMPARE(f.full->saveState(0).toHex(), workedExample().toHex());
}

void tst_ToolBarState::workedExampleRestored_data()
{
    QTest::addColumn<QString>("existingCustom"); // object name of a custom toolbar, or none
    QTest::addColumn<bool>("sameObject");

    // A null string stands for no custom toolbar, and the test asks isNull(), not isEmpty(). The
    // three rows cover the ways a custom record can meet the existing toolbars: nothing there, a
    // toolbar with the saved name, and a toolbar with another name.
    QTest::newRow("no custom toolbar: created") << QString() << false;
    QTest::newRow("_Custom_Toolbar_1 exists: kept") << QStringLiteral("_Custom_Toolbar_1") << true;
    QTest::newRow("another custom toolbar: deleted, one created")
        << QStringLiteral("other") << false;
}

void tst_ToolBarState::workedExampleRestored()
{
    QFETCH(QString, existingCustom);
    QFETCH(bool, sameObject);

    Fixture f;
    f.newAction(QStringLiteral("x"), QStringLiteral("X"));
    QAction *y = f.newAction(QStringLiteral("y"), QStringLiteral("Y"));
    QToolBar *ab = f.newDefaultToolBar(QStringLiteral("ab"), QStringLiteral("Ab"), { y });
    QPointer<QToolBar> existing;
    if (!existingCustom.isNull()) {
        // Starts with a title and a list that differ from the bytes, so that keeping the object
        // while failing to update it would be noticed. The rename after it changes nothing in the
        // row that uses the generated name.
        existing = f.newCustomToolBar(QStringLiteral("Old"), { y, nullptr });
        existing->setObjectName(existingCustom);
    }

    MessageCatcher catcher;
    QVERIFY(f.manager.restoreState(workedExample(), 0));
    QCOMPARE(catcher.take(), QStringList());
    QCOMPARE(describe(f),
        sorted(
            { QStringLiteral("D ab 'Ab': x | y"), QStringLiteral("C _Custom_Toolbar_1 'C': x") }));
    QCOMPARE(f.d->toolBarContents.value(ab).size(), 3);
    QCOMPARE(f.d->customToolBars.size(), 1);
    // Without a toolbar before the call, or with one that the call deleted, existing.data() is
    // null and the comparison is false. It is true when the record was applied to the toolbar that
    // was already there.
    QCOMPARE(f.d->customToolBars.first() == existing.data(), sameObject);
    if (!existingCustom.isNull() && !sameObject)
        QVERIFY(existing.isNull());
    QCOMPARE(f.d->customToolBars.first()->parent(), &f.window);
    QCOMPARE(toolBarManagerInvariantViolations(f.full), QStringList());

    // Saved again, the same 100 bytes.
    QCOMPARE(f.manager.saveState().toHex(), workedExample().toHex());
}

void tst_ToolBarState::emptyManagerState_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("expected");

    // The smallest complete state has 18 bytes: 4 for the marker, 4 for the version, then twice a
    // section marker of 1 byte and a count of 4. The rows vary the version, a signed number stored
    // in two's complement, so -1 becomes ffffffff and INT_MIN becomes 80000000.
    QTest::newRow("0") << 0 << QByteArray::fromHex("000000ff00000000fe00000000fd00000000");
    QTest::newRow("1") << 1 << QByteArray::fromHex("000000ff00000001fe00000000fd00000000");
    QTest::newRow("-1") << -1
                        << QByteArray::fromHex("000000ffffffffff"
                                               "fe00000000fd00000000");
    QTest::newRow("INT_MAX") << INT_MAX
                             << QByteArray::fromHex("000000ff7ffffffffe00000000fd00000000");
    QTest::newRow("INT_MIN") << INT_MIN
                             << QByteArray::fromHex("000000ff80000000fe00000000fd00000000");
}

void tst_ToolBarState::emptyManagerState()
{
    QFETCH(int, version);
    QFETCH(QByteArray, expected);

    Fixture f;
    f.newAction(QStringLiteral("loose"), QStringLiteral("Loose")); // actions are not saved
    const QByteArray saved = f.manager.saveState(version);
    QCOMPARE(saved.size(), 18);
    QCOMPARE(saved.toHex(), expected.toHex());
    QVERIFY(f.manager.restoreState(expected, version));
    // Flipping the lowest bit gives a different version for every int without overflow; version +
    // 1 would overflow for INT_MAX. The save after it shows that the refused call changed nothing.
    QVERIFY(!f.manager.restoreState(expected, version ^ 1));
    QCOMPARE(f.manager.saveState(version).toHex(), expected.toHex());
}

void tst_ToolBarState::emptyStateDeletesCustomToolBars()
{
    Fixture f;
    f.setUpStandard();
    // Tracking pointers are taken before the call, because the list they come from will be empty
    // afterwards.
    const QList<QPointer<QToolBar>> custom { f.d->customToolBars.at(0), f.d->customToolBars.at(1) };

    MessageCatcher catcher;
    QVERIFY(f.manager.restoreState(QByteArray::fromHex("000000ff00000000fe00000000fd00000000")));
    QCOMPARE(catcher.take(), QStringList());
    // No event loop runs between the call and this check, so the toolbars must be gone when
    // restoreState returns; a deletion merely scheduled for later would fail here. Default
    // toolbars absent from the state, in contrast, stay and keep their lists.
    QVERIFY(custom.at(0).isNull());
    QVERIFY(custom.at(1).isNull());
    QVERIFY(f.d->customToolBars.isEmpty());
    QCOMPARE(describe(f),
        sorted({ QStringLiteral("D one 'One': a | b"), QStringLiteral("D  'Two': c") }));
    QCOMPARE(toolBarManagerInvariantViolations(f.full), QStringList());
}

// QString fields: byte length, then UTF-16 code units big-endian; surrogate pairs as two units.
void tst_ToolBarState::stringEncoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("ab") << QStringLiteral("ab") << QByteArray::fromHex("0000000400610062");
    QTest::newRow("Latin-1") << QString(QChar(0xe9)) << QByteArray::fromHex("0000000200e9");
    QTest::newRow("BMP") << QString(QChar(0x5de5)) << QByteArray::fromHex("000000025de5");
    // U+1F600 lies outside the 16-bit range and is stored as the units d83d and de00, so the
    // length is 4 bytes for one visible character. A writer that counted characters would put 2
    // here.
    QTest::newRow("surrogate pair")
        << QString::fromUcs4(U"\U0001F600") << QByteArray::fromHex("00000004d83dde00");
}

void tst_ToolBarState::stringEncoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);

    Fixture f;
    QAction *action = f.newAction(name, QStringLiteral("text"));
    // Toolbar and action share the name, so one expected byte string can be looked up in both
    // places.
    QToolBar *toolBar = f.newDefaultToolBar(name, QStringLiteral("title"), { action });
    const QByteArray saved = f.manager.saveState();
    // The first name starts at byte 13, behind the header of 8, the marker of 1 and the record
    // count of 4. The action's name follows after the toolbar's name and the entry count of 4: for
    // "ab", whose field takes 8 bytes, that is 13 + 8 + 4 = 25.
    QCOMPARE(saved.mid(13, expected.size()).toHex(), expected.toHex());
    QCOMPARE(saved.mid(13 + expected.size() + 4, expected.size()).toHex(), expected.toHex());
    QCOMPARE(saved.toHex(),
        (header() + u8(0xfe) + i32(1) + expected + i32(1) + expected + u8(0xfd) + i32(0)).toHex());

    // Empties the toolbar first, so the action can come back only if its name was decoded and
    // found again.
    f.full->setToolBar(toolBar, {});
    QVERIFY(f.manager.restoreState(saved));
    QCOMPARE(f.full->toolBarsActions().value(toolBar).size(), 1);
    QCOMPARE(f.full->toolBarsActions().value(toolBar).first(), action);
}

void tst_ToolBarState::publicDefaultVersion()
{
    Fixture f;
    f.setUpStandard();
    // The standard setup contains a toolbar without object name, so saving and restoring warn
    // here. Those texts are not the subject, so the catcher just keeps them out of the output.
    MessageCatcher catcher;
    const QByteArray saved = f.manager.saveState();
    QCOMPARE(saved.toHex(), f.manager.saveState(0).toHex());
    QCOMPARE(saved.toHex(), f.full->saveState(0).toHex());
    QCOMPARE(saved.mid(4, 4).toHex(), QByteArray("00000000"));
    QVERIFY(f.manager.restoreState(saved));
    QVERIFY(!f.manager.restoreState(saved, 1));
    // Without an explicit version both calls use 0. A state written with 5 is therefore accepted
    // when 5 is given and refused, on the line after, when nothing is given.
    QVERIFY(f.manager.restoreState(f.manager.saveState(5), 5));
    QVERIFY(!f.manager.restoreState(f.manager.saveState(5)));
    catcher.take();
}

// Unique names everywhere: no warning, every list with its separators, custom toolbars kept,
// missing ones created, unnamed ones deleted.
void tst_ToolBarState::roundTripSameManager()
{
    Fixture f;
    f.setUpStandard();
    // Naming the unnamed action and, below, the unnamed toolbar removes the two reasons for a
    // warning, so the empty warning lists checked later are meaningful.
    f.action(QStringLiteral("<Tee>"))->setObjectName(QStringLiteral("tee"));
    QToolBar *one = f.d->toolBarByName(QStringLiteral("one"));
    QToolBar *two = f.d->toolBarByName(QString());
    two->setObjectName(QStringLiteral("two"));
    // Separators at the start, doubled and at the end, and for the other toolbar nothing but
    // separators: these are the places where a list might get tidied up. All seven entries have to
    // survive, which the size check further down confirms.
    f.full->setToolBar(one, f.actions(QStringLiteral("| a | | tee b |")));
    f.full->setToolBar(two, f.actions(QStringLiteral("| |")));
    QPointer<QToolBar> first = f.d->customToolBars.at(0);
    QPointer<QToolBar> second = f.d->customToolBars.at(1);
    f.full->setToolBar(second, f.actions(QStringLiteral("c | a | tee")));
    const QStringList configuration = describe(f);

    MessageCatcher catcher;
    const QByteArray saved = f.manager.saveState(3);
    QCOMPARE(catcher.take(), QStringList());

    // Change everything the state holds.
    f.full->setToolBar(one, f.actions(QStringLiteral("c")));
    f.full->setToolBar(two, {});
    first->setWindowTitle(QStringLiteral("Changed"));
    f.full->setToolBar(first, {});
    // Deleting this toolbar while the saved bytes still name it forces the restore to create it
    // anew. It also frees its generated name, which the next created toolbar takes.
    f.full->deleteToolBar(second);
    QVERIFY(second.isNull());
    QPointer<QToolBar> extra
        = f.newCustomToolBar(QStringLiteral("Extra"), f.actions(QStringLiteral("a")));
    // It got the free generated name _Custom_Toolbar_2, which the state names; rename it so that
    // the state names it not.
    QCOMPARE(extra->objectName(), QStringLiteral("_Custom_Toolbar_2"));
    extra->setObjectName(QStringLiteral("extra"));
    QVERIFY(describe(f) != configuration);

    QVERIFY(f.manager.restoreState(saved, 3));
    QCOMPARE(catcher.take(), QStringList());
    QCOMPARE(describe(f), configuration);
    QVERIFY(!first.isNull());
    QVERIFY(extra.isNull());
    QCOMPARE(f.d->customToolBars.size(), 2);
    QCOMPARE(f.d->customToolBars.at(0), first.data()); // survivors first, then the new ones
    QToolBar *recreated = f.d->customToolBars.at(1);
    QCOMPARE(recreated->objectName(), QStringLiteral("_Custom_Toolbar_2"));
    QCOMPARE(recreated->windowTitle(), QStringLiteral("Spare"));
    QCOMPARE(recreated->parent(), &f.window);
    QCOMPARE(f.d->toolBarContents.value(one).size(), 7);
    QCOMPARE(toolBarManagerInvariantViolations(f.full), QStringList());

    // Restoring the same state again keeps every object, separators included.
    const Snapshot before = Snapshot::take(f);
    QVERIFY(f.manager.restoreState(saved, 3));
    QCOMPARE(Snapshot::take(f).lines, before.lines);
    QCOMPARE(catcher.take(), QStringList());
}

void tst_ToolBarState::roundTripIntoAnotherManager()
{
    // The two managers have no object in common, so names are all that connects them. The source
    // is named completely first, because fallbacks would cause warnings.
    Fixture source;
    source.setUpStandard();
    source.action(QStringLiteral("<Tee>"))->setObjectName(QStringLiteral("tee"));
    source.d->toolBarByName(QString())->setObjectName(QStringLiteral("two"));
    source.full->setToolBar(
        source.d->customToolBars.at(0), source.actions(QStringLiteral("tee | | c")));
    MessageCatcher catcher;
    const QByteArray saved = source.manager.saveState();

    // The same names, created in another order, different objects; no custom toolbar yet.
    Fixture target;
    // The order of creation and the toolbar contents differ on purpose: a restore that relied on
    // positions instead of names would put the actions in the wrong places.
    QAction *tee = target.newAction(QStringLiteral("tee"), QStringLiteral("Tee"));
    QAction *c = target.newAction(QStringLiteral("c"), QStringLiteral("Gamma"));
    QAction *b = target.newAction(QStringLiteral("b"), QStringLiteral("Beta"));
    QAction *a = target.newAction(QStringLiteral("a"), QStringLiteral("Alpha"));
    target.newDefaultToolBar(QStringLiteral("two"), QStringLiteral("Two"), { tee });
    target.newDefaultToolBar(QStringLiteral("one"), QStringLiteral("One"), { b, a, c });

    QVERIFY(target.manager.restoreState(saved));
    // This is the first take() since the catcher started, so it covers the save in the source as
    // well as the restore in the target.
    QCOMPARE(catcher.take(), QStringList());
    QCOMPARE(describe(target), describe(source));
    QCOMPARE(toolBarManagerInvariantViolations(target.full), QStringList());
}

void tst_ToolBarState::versionMismatch_data()
{
    QTest::addColumn<int>("savedWith");
    QTest::addColumn<int>("restoredWith");
    QTest::addColumn<bool>("expected");

    QTest::newRow("1, 1") << 1 << 1 << true;
    QTest::newRow("1, 2") << 1 << 2 << false;
    QTest::newRow("0, 1") << 0 << 1 << false;
    QTest::newRow("-1, -1") << -1 << -1 << true;
    // The lowest byte of -1 is 0xff, the same as that of 255. A comparison that looked at one byte
    // of the version would accept this pair.
    QTest::newRow("-1, 255") << -1 << 255 << false;
    QTest::newRow("INT_MIN, INT_MAX") << INT_MIN << INT_MAX << false;
}

void tst_ToolBarState::versionMismatch()
{
    QFETCH(int, savedWith);
    QFETCH(int, restoredWith);
    QFETCH(bool, expected);

    Fixture f;
    f.setUpStandard();
    f.d->toolBarByName(QString())->setObjectName(QStringLiteral("two"));
    f.action(QStringLiteral("<Tee>"))->setObjectName(QStringLiteral("tee"));
    const QByteArray saved = f.manager.saveState(savedWith);
    QCOMPARE(saved.mid(4, 4).toHex(), i32(savedWith).toHex());
    const QStringList configuration = describe(f);

    // Change the manager, then restore.
    f.full->setToolBar(f.d->toolBarByName(QStringLiteral("one")), {});
    f.full->deleteToolBar(f.d->customToolBars.at(0));
    const Snapshot before = Snapshot::take(f);

    MessageCatcher catcher;
    QCOMPARE(f.manager.restoreState(saved, restoredWith), expected);
    QCOMPARE(catcher.take(), QStringList());
    if (expected) {
        QCOMPARE(describe(f), configuration);
    } else {
        QCOMPARE(Snapshot::take(f).lines, before.lines);
        // Equal lines alone could hide a toolbar that was deleted and made again at the same
        // address.
        QVERIFY(before.allAlive());
    }
}

// One byte of a valid state altered. The state: one [b a c], Two [| c], custom
// _Custom_Toolbar_1 renamed, a new custom toolbar, _Custom_Toolbar_2 not named (deleted).
void tst_ToolBarState::wrongMarkers_data()
{
    QTest::addColumn<int>("offset"); // negative: from the custom section marker
    QTest::addColumn<char>("value");
    QTest::addColumn<bool>("defaultsApplied");

    QTest::newRow("state marker 0xfe") << 3 << char(0xfe) << false;
    QTest::newRow("state marker 0") << 3 << char(0) << false;
    // Turns 000000ff into 010000ff. The last byte is still right, so the row passes only if the
    // whole 32-bit marker is compared.
    QTest::newRow("state marker high byte") << 0 << char(1) << false;
    QTest::newRow("version") << 7 << char(1) << false;
    QTest::newRow("default section marker 0xfd") << 8 << char(0xfd) << false;
    QTest::newRow("default section marker 0xff") << 8 << char(0xff) << false;
    QTest::newRow("custom section marker 0xfe") << -1 << char(0xfe) << true;
    QTest::newRow("custom section marker 0") << -1 << char(0) << true;
}

void tst_ToolBarState::wrongMarkers()
{
    QFETCH(int, offset);
    QFETCH(char, value);
    QFETCH(bool, defaultsApplied);

    Fixture f;
    f.setUpStandard();
    // Kept apart from the custom section because its size is needed: the byte at index
    // defaults.size() is the custom section marker, whose position depends on the names in the
    // records.
    const QByteArray defaults = header()
        + defaultSection({ rec(QStringLiteral("one"), QStringLiteral("b a c")),
            rec(QStringLiteral("Two"), QStringLiteral("| c")) });
    QByteArray bytes = defaults
        + customSection({ crec(QStringLiteral("_Custom_Toolbar_1"), QStringLiteral("Renamed"),
                              QStringLiteral("a")),
            crec(QStringLiteral("fresh"), QStringLiteral("Fresh"), QStringLiteral("c")) });
    bytes[offset < 0 ? defaults.size() : offset] = value;

    const Snapshot before = Snapshot::take(f);
    MessageCatcher catcher;
    QVERIFY(!f.manager.restoreState(bytes));
    // A wrong custom marker is found behind a complete default section, which therefore takes
    // effect although the call answers false. The one warning comes from "Two", found by its
    // title. The custom records would rename and delete toolbars, so the untouched custom lines
    // show that they were not applied.
    if (defaultsApplied) {
        QCOMPARE(catcher.take(), restoreWarnings({ QStringLiteral("T1 Two") }));
        QCOMPARE(describe(f),
            sorted({ QStringLiteral("D one 'One': b a c"), QStringLiteral("D  'Two': | c"),
                QStringLiteral("C _Custom_Toolbar_1 'Mine': b"),
                QStringLiteral("C _Custom_Toolbar_2 'Spare': | a") }));
        // The custom toolbars are untouched: the same objects, lists and separators.
        const Snapshot after = Snapshot::take(f);
        QVERIFY(before.allAlive());
        // The default toolbars' lines have changed, so the snapshots cannot be compared as a
        // whole. Instead each line of a custom toolbar from before must be found again, with the
        // same addresses and separators.
        QCOMPARE(after.lines.size(), before.lines.size());
        for (int i = 0; i < before.lines.size(); ++i) {
            if (before.lines.at(i).contains(QLatin1String(" C ")))
                QVERIFY(after.lines.contains(before.lines.at(i)));
        }
        // The last two lines hold the order of the custom toolbars and the set of toolbars in the
        // window.
        QCOMPARE(
            after.lines.mid(after.lines.size() - 2), before.lines.mid(before.lines.size() - 2));
    } else {
        QCOMPARE(catcher.take(), QStringList());
        QCOMPARE(Snapshot::take(f).lines, before.lines);
        QVERIFY(before.allAlive());
    }
    QCOMPARE(toolBarManagerInvariantViolations(f.full), QStringList());
}

// Hand-made states applied to the standard registry: lookups, fallbacks with their warnings in
// order, unregistered actions, unknown toolbars, custom records, negative counts.
void tst_ToolBarState::restoreRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QStringList>("configuration");
    QTest::addColumn<QStringList>("warnings");

    const QString tb1 = QStringLiteral("_Custom_Toolbar_1");
    const QString tb2 = QStringLiteral("_Custom_Toolbar_2");
    const QStringList standard = standardConfiguration();
    // Builds an expected configuration from the standard one: lines starting with one of the given
    // prefixes are left out and the new ones added. Passing a prefix without a replacement line
    // expresses a deleted toolbar.
    const auto withLines = [&standard](const QStringList &replaced, const QStringList &added) {
        QStringList lines;
        for (const QString &line : standard) {
            bool keep = true;
            for (const QString &prefix : replaced)
                keep = keep && !line.startsWith(prefix);
            if (keep)
                lines.append(line);
        }
        return sorted(lines + added);
    };
    const QString one = QStringLiteral("D one ");
    // Two spaces, since the object name between them is empty. The space that ends each prefix
    // keeps a name from also matching longer names that begin with it.
    const QString two = QStringLiteral("D  ");
    const QString custom1 = QStringLiteral("C _Custom_Toolbar_1 ");
    const QString custom2 = QStringLiteral("C _Custom_Toolbar_2 ");

    QTest::newRow("unchanged") << state({}, standardCustoms()) << true << standard << QStringList();
    QTest::newRow("by object names")
        << state({ rec(QStringLiteral("one"), QStringLiteral("c | | a")) }, standardCustoms())
        << true << withLines({ one }, { QStringLiteral("D one 'One': c | | a") }) << QStringList();
    QTest::newRow("toolbar by window title")
        << state({ rec(QStringLiteral("Two"), QStringLiteral("a b")) }, standardCustoms()) << true
        << withLines({ two }, { QStringLiteral("D  'Two': a b") })
        << QStringList { QStringLiteral("T1 Two") };
    QTest::newRow("action by text")
        << state({ rec(QStringLiteral("one"), QStringLiteral("Tee | Beta")) }, standardCustoms())
        << true << withLines({ one }, { QStringLiteral("D one 'One': <Tee> | b") })
        << QStringList { QStringLiteral("A1 Tee"), QStringLiteral("A1 Beta") };
    // The dropped action leaves its two neighbouring separators behind, so "a | zzz | b" becomes
    // "a | | b"; they are not merged.
    QTest::newRow("unknown action dropped, separators stay")
        << state({ rec(QStringLiteral("one"), QStringLiteral("a | zzz | b")) }, standardCustoms())
        << true << withLines({ one }, { QStringLiteral("D one 'One': a | | b") })
        << QStringList { QStringLiteral("A1 zzz"), QStringLiteral("A2 zzz") };
    QTest::newRow("unregistered action")
        << state({ rec(QStringLiteral("one"), QStringLiteral("ghost Ghost a")) }, standardCustoms())
        << true << withLines({ one }, { QStringLiteral("D one 'One': a") })
        << QStringList { QStringLiteral("A1 ghost"), QStringLiteral("A2 ghost"),
               QStringLiteral("A1 Ghost"), QStringLiteral("A2 Ghost") };
    QTest::newRow("names are case-sensitive")
        << state({ rec(QStringLiteral("ONE"), QStringLiteral("A alpha")),
                     rec(QStringLiteral("two"), QStringLiteral("c")) },
               standardCustoms())
        << true << standard
        << QStringList { QStringLiteral("A1 A"), QStringLiteral("A2 A"), QStringLiteral("A1 alpha"),
               QStringLiteral("A2 alpha"), QStringLiteral("T1 ONE"), QStringLiteral("T2 ONE"),
               QStringLiteral("T1 two"), QStringLiteral("T2 two") };
    // The action warnings of the skipped record still appear, and before the toolbar's own: the
    // entries are looked up before it is known that the toolbar does not exist.
    QTest::newRow("unknown toolbar skipped, later records applied")
        << state({ rec(QStringLiteral("nope"), QStringLiteral("a zzz")),
                     rec(QStringLiteral("one"), QStringLiteral("b")) },
               standardCustoms())
        << true << withLines({ one }, { QStringLiteral("D one 'One': b") })
        << QStringList { QStringLiteral("A1 zzz"), QStringLiteral("A2 zzz"),
               QStringLiteral("T1 nope"), QStringLiteral("T2 nope") };
    QTest::newRow("a record's action warnings come before its toolbar's")
        << state({ rec(QStringLiteral("Two"), QStringLiteral("Alpha zzz")),
                     rec(QStringLiteral("One"), QStringLiteral("Gamma")) },
               standardCustoms())
        << true
        << withLines(
               { one, two }, { QStringLiteral("D  'Two': a"), QStringLiteral("D one 'One': c") })
        << QStringList { QStringLiteral("A1 Alpha"), QStringLiteral("A1 zzz"),
               QStringLiteral("A2 zzz"), QStringLiteral("T1 Two"), QStringLiteral("A1 Gamma"),
               QStringLiteral("T1 One") };
    QTest::newRow("empty names are separators")
        << state({ rec(QStringLiteral("one"), QStringLiteral("'' a ''")) }, standardCustoms())
        << true << withLines({ one }, { QStringLiteral("D one 'One': | a |") }) << QStringList();
    // The first occurrence counts, so "a a b a" becomes "a b". Separators are not subject to this
    // rule, as the row with "c | | a" shows.
    QTest::newRow("repeated actions once")
        << state({ rec(QStringLiteral("one"), QStringLiteral("a a b a")) }, standardCustoms())
        << true << withLines({ one }, { QStringLiteral("D one 'One': a b") }) << QStringList();
    QTest::newRow("two records for one toolbar: the last wins")
        << state({ rec(QStringLiteral("one"), QStringLiteral("a")),
                     rec(QStringLiteral("one"), QStringLiteral("c")) },
               standardCustoms())
        << true << withLines({ one }, { QStringLiteral("D one 'One': c") }) << QStringList();
    // The two standard custom toolbars take different paths: the second is named by the state, so
    // it is retitled and refilled, and the first is not named and is deleted. The record "mine"
    // matches nothing and is created.
    QTest::newRow("custom toolbar retitled, new one created, unnamed one deleted")
        << state({},
               { crec(tb2, QStringLiteral("Spare2"), QStringLiteral("c")),
                   crec(
                       QStringLiteral("mine"), QStringLiteral("My own"), QStringLiteral("| Tee")) })
        << true
        << withLines({ custom1, custom2 },
               { QStringLiteral("C _Custom_Toolbar_2 'Spare2': c"),
                   QStringLiteral("C mine 'My own': | <Tee>") })
        << QStringList { QStringLiteral("A1 Tee") };
    // A custom record finds a default toolbar by its object name too. The toolbar gets the
    // record's title and list and remains a default one, which the "D" in the expected line
    // states.
    QTest::newRow("custom record naming a default toolbar")
        << state({},
               standardCustoms()
                   + QList<Record> { crec(
                       QStringLiteral("one"), QStringLiteral("Renamed"), QStringLiteral("c")) })
        << true << withLines({ one }, { QStringLiteral("D one 'Renamed': c") }) << QStringList();
    QTest::newRow("custom record with an empty name finds the unnamed default toolbar")
        << state({},
               standardCustoms()
                   + QList<Record> { crec(QString(), QStringLiteral("Deux"), QStringLiteral("a")) })
        << true << withLines({ two }, { QStringLiteral("D  'Deux': a") }) << QStringList();
    // The first record creates the toolbar and the second finds it under its name, so there is one
    // toolbar in the end, with the second title and list.
    QTest::newRow("two custom records with one name")
        << state({},
               { crec(QStringLiteral("twice"), QStringLiteral("First"), QStringLiteral("a")),
                   crec(QStringLiteral("twice"), QStringLiteral("Second"), QStringLiteral("b")) })
        << true << withLines({ custom1, custom2 }, { QStringLiteral("C twice 'Second': b") })
        << QStringList();
    QTest::newRow("new custom toolbar first, then an existing one")
        << state({},
               { crec(QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("a")),
                   crec(tb1, QStringLiteral("Mine"), QStringLiteral("b")) })
        << true << withLines({ custom2 }, { QStringLiteral("C x 'X': a") }) << QStringList();
    QTest::newRow("default and custom sections together")
        << state({ rec(QStringLiteral("Two"), QStringLiteral("b")),
                     rec(QStringLiteral("one"), QStringLiteral("Tee c")) },
               { crec(tb1, QStringLiteral("Mine"), QStringLiteral("zzz | a")) })
        << true
        << sorted({ QStringLiteral("D one 'One': <Tee> c"), QStringLiteral("D  'Two': b"),
               QStringLiteral("C _Custom_Toolbar_1 'Mine': | a") })
        << QStringList { QStringLiteral("T1 Two"), QStringLiteral("A1 Tee"),
               QStringLiteral("A1 zzz"), QStringLiteral("A2 zzz") };

    // Negative counts read as none.
    QTest::newRow("negative default count")
        << QByteArray(header() + u8(0xfe) + i32(-1) + customSection(standardCustoms())) << true
        << standard << QStringList();
    QTest::newRow("INT_MIN default count")
        << QByteArray(header() + u8(0xfe) + i32(INT_MIN) + customSection(standardCustoms())) << true
        << standard << QStringList();
    // The record still applies to its toolbar, with no entries, so the toolbar ends up empty
    // rather than unchanged.
    QTest::newRow("negative entry count")
        << QByteArray(header() + u8(0xfe) + i32(1) + str(QStringLiteral("one")) + i32(-3)
               + customSection(standardCustoms()))
        << true << withLines({ one }, { QStringLiteral("D one 'One':") }) << QStringList();
    QTest::newRow("negative custom count deletes every custom toolbar")
        << QByteArray(header() + defaultSection({}) + u8(0xfd) + i32(-5)) << true
        << withLines({ custom1, custom2 }, {}) << QStringList();
    QTest::newRow("negative entry count in a custom record")
        << QByteArray(header() + defaultSection({}) + u8(0xfd) + i32(1) + str(tb1)
               + str(QStringLiteral("T")) + i32(-1))
        << true << withLines({ custom1, custom2 }, { QStringLiteral("C _Custom_Toolbar_1 'T':") })
        << QStringList();
    QTest::newRow("bytes behind a complete state are ignored")
        << QByteArray(state({}, standardCustoms()) + QByteArray::fromHex("fd00000001ffff")) << true
        << standard << QStringList();
}

void tst_ToolBarState::restoreRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, expected);
    QFETCH(QStringList, configuration);
    QFETCH(QStringList, warnings);

    Fixture f;
    f.setUpStandard();
    QPointer<QToolBar> custom1 = f.d->customToolBars.at(0);
    QPointer<QToolBar> custom2 = f.d->customToolBars.at(1);
    // Remembered before the call so that the set can be compared afterwards: the size check alone
    // would miss one toolbar replaced by another.
    const QList<QToolBar *> defaults = f.d->defaultToolBars.keys();

    MessageCatcher catcher;
    QCOMPARE(f.manager.restoreState(bytes), expected);
    QCOMPARE(catcher.take(), restoreWarnings(warnings));
    QCOMPARE(describe(f), sorted(configuration));
    QCOMPARE(toolBarManagerInvariantViolations(f.full), QStringList());

    // The set of default toolbars never changes; custom toolbars named by the state survive.
    QCOMPARE(f.d->defaultToolBars.keys().size(), defaults.size());
    for (QToolBar *toolBar : defaults)
        QVERIFY(f.d->defaultToolBars.contains(toolBar));
    for (const QPointer<QToolBar> &toolBar : { custom1, custom2 }) {
        // Ties two facts together: a toolbar that still exists must also still be in the manager's
        // list. For a deleted one both sides are false.
        QCOMPARE(!toolBar.isNull(), bool(toolBar && f.d->customToolBars.contains(toolBar)));
        if (toolBar) {
            // A survivor keeps its place ahead of the new ones.
            QVERIFY(f.d->customToolBars.indexOf(toolBar) <= 1);
        }
    }
    // Every managed toolbar lives in the main window.
    for (QToolBar *toolBar : f.d->customToolBars)
        QCOMPARE(toolBar->parent(), &f.window);
}

// With names shared by several objects the result is that of a plain scan: for default toolbars the
// first in key order (by objectName, then by windowTitle), for actions the first that a scan of
// allActions meets (by objectName, then by text).
void tst_ToolBarState::duplicateNames_data()
{
    QTest::addColumn<bool>("byTitle");
    QTest::newRow("object names") << false;
    QTest::newRow("titles and texts") << true;
}

void tst_ToolBarState::duplicateNames()
{
    QFETCH(bool, byTitle);

    Fixture f;
    const QString name = QStringLiteral("dup");
    QList<QAction *> actions;
    // In one row the eight actions share the object name and differ in text, in the other it is
    // the reverse. The toolbars are made in the same way, so the same code covers the first lookup
    // and the fallback.
    for (int i = 0; i < 8; ++i)
        actions.append(f.newAction(byTitle ? QStringLiteral("a%1").arg(i) : name,
            byTitle ? name : QStringLiteral("A%1").arg(i)));
    QList<QToolBar *> toolBars;
    for (int i = 0; i < 8; ++i)
        toolBars.append(f.newDefaultToolBar(byTitle ? QStringLiteral("t%1").arg(i) : name,
            byTitle ? name : QStringLiteral("T%1").arg(i), {}));

    QAction *expectedAction = nullptr;
    // The expected action is determined by a scan of the same container instead of by creation
    // order, because the rule is defined by the order in which allActions is walked.
    for (QAction *action : f.d->allActions) {
        if ((byTitle ? action->text() : action->objectName()) == name) {
            expectedAction = action;
            break;
        }
    }
    // All eight toolbars match, so the first in key order is simply the first key. It need not be
    // the toolbar that was created first.
    QToolBar *expectedToolBar = f.d->defaultToolBars.firstKey();

    MessageCatcher catcher;
    QVERIFY(f.manager.restoreState(state({ rec(name, name) }, {})));
    QCOMPARE(catcher.take(),
        byTitle ? restoreWarnings({ QStringLiteral("A1 dup"), QStringLiteral("T1 dup") })
                : QStringList());
    const auto contents = f.full->toolBarsActions();
    for (QToolBar *toolBar : std::as_const(toolBars)) {
        const QList<QAction *> list = contents.value(toolBar);
        if (toolBar == expectedToolBar) {
            QCOMPARE(list.size(), 1);
            QCOMPARE(list.first(), expectedAction);
        } else {
            QVERIFY(list.isEmpty());
        }
    }
    // The single lookups must agree with the choice the restore made. In the fallback row they
    // warn again, and those messages are discarded afterwards.
    QCOMPARE(f.d->findDefaultToolBar(name), expectedToolBar);
    QCOMPARE(f.d->findAction(name), expectedAction);
    catcher.take();
}

void tst_ToolBarState::saveWarnings()
{
    Fixture f;
    f.setUpStandard();
    QAction *tee = f.action(QStringLiteral("<Tee>"));
    QToolBar *two = f.d->toolBarByName(QString());
    QToolBar *one = f.d->toolBarByName(QStringLiteral("one"));
    QToolBar *custom1 = f.d->customToolBars.at(0);
    // The unnamed action now stands in three lists. Its warning is repeated for each of them, so
    // the expected list contains it three times.
    f.full->setToolBar(one, f.actions(QStringLiteral("<Tee> | a")));
    f.full->setToolBar(two, f.actions(QStringLiteral("<Tee>")));
    f.full->setToolBar(custom1, f.actions(QStringLiteral("b <Tee>")));

    // The expected warnings in the writer's order: default toolbars in key order (each
    // toolbar's own warning before its entries'), then the custom toolbars in key order.
    QStringList expected;
    // Which default toolbar is written first depends on its address, so the expected list is built
    // by walking the same map instead of being written down in a fixed order.
    const auto defaults = f.full->defaultToolBars();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (it.key() == two)
            expected << saveToolBarWarning(two) << saveActionWarning(tee);
        else
            expected << saveActionWarning(tee);
    }
    expected << saveActionWarning(tee);

    MessageCatcher catcher;
    const QByteArray saved = f.manager.saveState();
    QCOMPARE(catcher.take(), expected);

    // Restoring finds the unnamed toolbar by its title and the unnamed action by its text.
    const QStringList configuration = describe(f);
    f.full->setToolBar(one, {});
    f.full->setToolBar(two, {});
    QVERIFY(f.manager.restoreState(saved));
    // Saving warns about the toolbar before its entries; restoring does it the other way round, so
    // for "Two" the action's warning comes first here.
    QStringList restoreExpected;
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (it.key() == two)
            restoreExpected << restoreWarning(QStringLiteral("A1 Tee"))
                            << restoreWarning(QStringLiteral("T1 Two"));
        else
            restoreExpected << restoreWarning(QStringLiteral("A1 Tee"));
    }
    restoreExpected << restoreWarning(QStringLiteral("A1 Tee"));
    QCOMPARE(catcher.take(), restoreExpected);
    QCOMPARE(describe(f), configuration);
}

// A custom toolbar's object name is written as it is, empty too, without a warning.
void tst_ToolBarState::unnamedCustomToolBar()
{
    Fixture f;
    QAction *a = f.newAction(QStringLiteral("a"), QStringLiteral("Alpha"));
    QToolBar *custom = f.newCustomToolBar(QStringLiteral("Mine"), { a });
    custom->setObjectName(QString());

    MessageCatcher catcher;
    const QByteArray saved = f.manager.saveState();
    QCOMPARE(catcher.take(), QStringList());
    QCOMPARE(saved.toHex(),
        state({}, { crec(QString(), QStringLiteral("Mine"), QStringLiteral("a")) }).toHex());
    custom->setWindowTitle(QStringLiteral("Other"));
    QVERIFY(f.manager.restoreState(saved));
    QCOMPARE(catcher.take(), QStringList());
    // The empty name in the state matches the toolbar whose name is empty, so the same object
    // stays and gets its old title back; it is neither deleted nor created again.
    QCOMPARE(f.d->customToolBars, QList<QToolBar *> { custom });
    QCOMPARE(custom->windowTitle(), QStringLiteral("Mine"));
}

// Without object name and text, an action is written as an empty name and reads back as a
// separator.
void tst_ToolBarState::actionWithoutNameAndText()
{
    Fixture f;
    QAction *a = f.newAction(QStringLiteral("a"), QStringLiteral("Alpha"));
    QAction *blank = f.newAction(QString(), QString());
    QToolBar *toolBar
        = f.newDefaultToolBar(QStringLiteral("one"), QStringLiteral("One"), { a, blank });

    MessageCatcher catcher;
    const QByteArray saved = f.manager.saveState();
    QCOMPARE(catcher.take(), QStringList { saveActionWarning(blank) });
    // The blank entry starts at byte 33: 13 for the header, marker and count, 10 for the name
    // "one", 4 for the entry count and 6 for the entry "a".
    const QByteArray entryBytes = saved.mid(33, 4);
    // An empty string is written with length 0 and a null one with ffffffff. Both are accepted
    // here, since either reads back as an empty name.
    QVERIFY2(
        entryBytes == be32(0) || entryBytes == be32(0xffffffffu), entryBytes.toHex().constData());

    QVERIFY(f.manager.restoreState(saved));
    QCOMPARE(catcher.take(), QStringList());
    const QList<QAction *> list = f.full->toolBarsActions().value(toolBar);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0), a);
    QVERIFY(!list.at(1));
}

void tst_ToolBarState::customRecordWithoutMainWindow()
{
    // The manager knows no main window, so there is nothing a new custom toolbar could be put
    // into. The custom record is passed over without a warning, the default record is applied, and
    // the call still answers true.
    Fixture f(false);
    QAction *a = f.newAction(QStringLiteral("a"), QStringLiteral("Alpha"));
    f.newDefaultToolBar(QStringLiteral("one"), QStringLiteral("One"), { a });
    MessageCatcher catcher;
    QVERIFY(f.manager.restoreState(state({ rec(QStringLiteral("one"), QStringLiteral("| a")) },
        { crec(QStringLiteral("new"), QStringLiteral("New"), QStringLiteral("a")) })));
    QCOMPARE(catcher.take(), QStringList());
    QCOMPARE(describe(f), QStringList { QStringLiteral("D one 'One': | a") });
    // The window member exists all the same, and the one toolbar in it is the default toolbar that
    // the fixture placed there.
    QVERIFY(f.window.findChildren<QToolBar *>().size() == 1);
}

// Every prefix of a valid state is refused and changes nothing, warns about nothing.
// A custom record's title renames its toolbar's toggle action as well; an application that
// registered that action finds it by the new text in the records that follow.
void tst_ToolBarState::textFallbackSeesNewTitles()
{
    Fixture f;
    QAction *a = f.newAction(QStringLiteral("a"), QStringLiteral("Alpha"));
    QToolBar *one = f.newDefaultToolBar(QStringLiteral("one"), QStringLiteral("One"), { a });
    QToolBar *custom = f.newCustomToolBar(QStringLiteral("Old"), {});
    // In Qt the text of this action follows the window title of its toolbar. It has no object
    // name, so a state can reach it only through the fallback by text.
    QAction *toggle = custom->toggleViewAction();
    f.manager.addAction(toggle, QStringLiteral("View"));

    // The order of the records matters. The default record looks for "Old" while the toolbar still
    // has that title; the first custom record then changes it to "New", and the second one looks
    // for "New". A text index built once and never refreshed would miss the last lookup.
    const QByteArray bytes = state({ rec(QStringLiteral("one"), QStringLiteral("a Old")) },
        { crec(custom->objectName(), QStringLiteral("New"), QString()),
            crec(QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("New")) });
    MessageCatcher catcher;
    QVERIFY(f.manager.restoreState(bytes, 0));
    QCOMPARE(catcher.take(),
        QStringList({ QStringLiteral("QtToolBarManager::restoreState(): cannot find a QAction "
                                     "named 'Old', trying to match using 'text' instead."),
            QStringLiteral("QtToolBarManager::restoreState(): cannot find a QAction named 'New', "
                           "trying to match using 'text' instead.") }));
    QCOMPARE(custom->windowTitle(), QStringLiteral("New"));
    QCOMPARE(f.full->toolBarsActions().value(one), QList<QAction *>({ a, toggle }));
    QToolBar *other = f.d->toolBarByName(QStringLiteral("other"));
    QVERIFY(other);
    QCOMPARE(f.full->toolBarsActions().value(other), QList<QAction *>({ toggle }));
}

void tst_ToolBarState::truncatedStates_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("markerEnd"); // length from which a wrong custom marker applies, or -1

    QTest::newRow("empty manager state")
        << QByteArray::fromHex("000000ff00000000fe00000000fd00000000") << -1;
    // Combines the cases with different handling: names found directly, by text and not at all, an
    // unknown toolbar, and custom records for an existing, a new, a default and an unnamed
    // toolbar. Cutting it at each length ends the data inside each kind of field.
    QTest::newRow("full state with fallbacks")
        << state({ rec(QStringLiteral("one"), QStringLiteral("b | zzz Tee a")),
                     rec(QStringLiteral("Two"), QStringLiteral("| c |")),
                     rec(QStringLiteral("nope"), QStringLiteral("a")) },
               { crec(QStringLiteral("_Custom_Toolbar_1"), QStringLiteral("Renamed"),
                     QStringLiteral("a b")),
                   crec(QStringLiteral("newbie"), QStringLiteral("New"), QStringLiteral("Tee |")),
                   crec(QStringLiteral("one"), QStringLiteral("One again"), QStringLiteral("c")),
                   crec(QString(), QLatin1String(""), QStringLiteral("''")) })
        << -1;
    QTest::newRow("long names") << state(
        { rec(QString(300, QLatin1Char('n')), QString(200, QLatin1Char('e'))) },
        { crec(
            QString(100, QLatin1Char('m')), QString(100, QLatin1Char('t')), QStringLiteral("a")) })
                                << -1;
    const QByteArray defaults = header()
        + defaultSection({ rec(QStringLiteral("one"), QStringLiteral("c b")),
            rec(QStringLiteral("Two"), QStringLiteral("zzz")) });
    // The wrong marker is the byte at index defaults.size(), so it is present from length
    // defaults.size() + 1 on. Shorter prefixes miss the byte and are refused; the count behind it
    // is not needed.
    QTest::newRow("wrong custom marker")
        << QByteArray(defaults + u8(0xfc) + i32(3)) << int(defaults.size() + 1);
}

void tst_ToolBarState::truncatedStates()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, markerEnd);

    Fixture f;
    f.setUpStandard();
    const Snapshot before = Snapshot::take(f);
    MessageCatcher catcher;
    // The loop below stops before this length. For a valid state that leaves out the complete
    // bytes, which are restored separately afterwards.
    const int refusedBelow = markerEnd < 0 ? int(bytes.size()) : markerEnd;
    for (int length = 0; length < refusedBelow; ++length) {
        const QByteArray prefix = bytes.left(length);
        // The prefix length is given as the message, since the line number alone would not tell
        // which pass of the loop failed.
        QVERIFY2(!f.manager.restoreState(prefix), qPrintable(QString::number(length)));
        QVERIFY2(catcher.take().isEmpty(), qPrintable(QString::number(length)));
        QVERIFY(before.allAlive());
        const Snapshot after = Snapshot::take(f);
        QVERIFY2(after.lines == before.lines, qPrintable(QString::number(length)));
        // Checks the independent reading against the same prefixes, so that randomBytes() can rely
        // on it.
        QCOMPARE(expectedOutcome(prefix, 0), Outcome::Refused);
    }
    QCOMPARE(toolBarManagerInvariantViolations(f.full), QStringList());

    if (markerEnd < 0) {
        QVERIFY(f.manager.restoreState(bytes));
        QCOMPARE(expectedOutcome(bytes, 0), Outcome::Complete);
    } else {
        // From the wrong marker on, the default section takes effect and the answer is false.
        for (int length = markerEnd; length <= bytes.size(); ++length) {
            QVERIFY(!f.manager.restoreState(bytes.left(length)));
            QCOMPARE(expectedOutcome(bytes.left(length), 0), Outcome::DefaultsOnly);
            QCOMPARE(catcher.take(),
                restoreWarnings({ QStringLiteral("A1 zzz"), QStringLiteral("A2 zzz"),
                    QStringLiteral("T1 Two") }));
        }
        QCOMPARE(describe(f),
            sorted({ QStringLiteral("D one 'One': c b"), QStringLiteral("D  'Two':"),
                QStringLiteral("C _Custom_Toolbar_1 'Mine': b"),
                QStringLiteral("C _Custom_Toolbar_2 'Spare': | a") }));
    }
    catcher.take();
    QCOMPARE(toolBarManagerInvariantViolations(f.full), QStringList());
}

// Counts and lengths promising more than the bytes hold; corrupt string lengths.
void tst_ToolBarState::countsBeyondTheData_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A record that is valid by itself. The rows using it are refused because of the promised
    // number, not because of the record.
    const QByteArray oneRecord = str(QStringLiteral("one")) + entries(QStringLiteral("a"));
    const QByteArray customs = customSection(standardCustoms());
    QTest::newRow("default count 2, one record")
        << QByteArray(header() + u8(0xfe) + i32(2) + oneRecord + customs);
    QTest::newRow("default count INT_MAX") << QByteArray(header() + u8(0xfe) + i32(INT_MAX));
    QTest::newRow("default count INT_MAX, records follow")
        << QByteArray(header() + u8(0xfe) + i32(INT_MAX) + oneRecord + oneRecord);
    QTest::newRow("entry count 5, three names")
        << QByteArray(header() + u8(0xfe) + i32(1) + str(QStringLiteral("one")) + i32(5)
               + str(QStringLiteral("a")) + str(QString()) + str(QStringLiteral("b")));
    QTest::newRow("entry count INT_MAX")
        << QByteArray(header() + u8(0xfe) + i32(1) + str(QStringLiteral("one")) + i32(INT_MAX)
               + str(QStringLiteral("a")) + str(QString()) + str(QStringLiteral("b")));
    // mid(5) skips the section marker of 1 byte and the count of 4, which leaves the two records
    // so that a different count can be put in front of them.
    QTest::newRow("custom count 3, two records")
        << QByteArray(header() + defaultSection({ rec(QStringLiteral("one"), QStringLiteral("c")) })
               + u8(0xfd) + i32(3) + customs.mid(5));
    QTest::newRow("custom count INT_MAX")
        << QByteArray(header() + defaultSection({}) + u8(0xfd) + i32(INT_MAX) + customs.mid(5));
    QTest::newRow("string longer than the data")
        << QByteArray(header() + u8(0xfe) + i32(1) + be32(100) + QByteArray(8, 'x'));
    // The largest even length, one below the ffffffff that stands for a null string. It must be
    // refused because the data ends, like the length of 100 above.
    QTest::newRow("huge even string length")
        << QByteArray(header() + u8(0xfe) + i32(1) + be32(0xfffffffeu) + QByteArray(8, 'x'));
    // Strings consist of units of two bytes, so QDataStream reports an odd length as corrupt data.
    // The bytes themselves are all there; the end of the data is not the reason for refusing this
    // row.
    QTest::newRow("odd string length") << QByteArray(
        header() + u8(0xfe) + i32(1) + be32(3) + QByteArray(3, 'x') + i32(0) + customs);
    // The default section before the bad string is complete and would change a toolbar. It must
    // have no effect, so the bytes have to be read to the end before the first change is made.
    QTest::newRow("odd string length in a custom record") << QByteArray(header()
        + defaultSection({ rec(QStringLiteral("one"), QStringLiteral("c")) }) + u8(0xfd) + i32(1)
        + str(QStringLiteral("_Custom_Toolbar_1")) + be32(1) + QByteArray(1, 'x') + i32(0));
    // Together with the wrong marker of wrongMarkers() this fixes the difference: a missing marker
    // byte refuses the state, while a byte with another value lets the default section apply.
    QTest::newRow("custom marker missing") << QByteArray(
        header() + defaultSection({ rec(QStringLiteral("one"), QStringLiteral("c")) }));
    QTest::newRow("custom count missing") << QByteArray(
        header() + defaultSection({ rec(QStringLiteral("one"), QStringLiteral("c")) }) + u8(0xfd));
    QTest::newRow("custom count cut")
        << QByteArray(header() + defaultSection({}) + u8(0xfd) + QByteArray::fromHex("000000"));
}

void tst_ToolBarState::countsBeyondTheData()
{
    QFETCH(QByteArray, bytes);

    Fixture f;
    f.setUpStandard();
    const Snapshot before = Snapshot::take(f);
    QCOMPARE(expectedOutcome(bytes, 0), Outcome::Refused);
    MessageCatcher catcher;
    QVERIFY(!f.manager.restoreState(bytes));
    QCOMPARE(catcher.take(), QStringList());
    QVERIFY(before.allAlive());
    QCOMPARE(Snapshot::take(f).lines, before.lines);
}

// Seeded random byte strings: no crash, no hang, no leak (under the sanitizers), and the answer
// and the effect that the independent reading above predicts.
void tst_ToolBarState::randomBytes()
{
    // The fixed seed gives the same sequence in each run, so the iteration number and the hex text
    // in a failure message are enough to repeat a case.
    QRandomGenerator random(20261222);
    const QList<QByteArray> seeds {
        workedExample(),
        state({ rec(QStringLiteral("one"), QStringLiteral("b | zzz Tee a")),
                  rec(QStringLiteral("Two"), QStringLiteral("| c |")) },
            { crec(QStringLiteral("_Custom_Toolbar_1"), QStringLiteral("R"), QStringLiteral("a b")),
                crec(QStringLiteral("n"), QStringLiteral("N"), QStringLiteral("Tee |")),
                crec(QStringLiteral("one"), QStringLiteral("O"), QStringLiteral("c")) }),
        header() + defaultSection({}) + customSection({}),
    };
    // Values with a meaning in the format, such as section markers and small lengths. Purely
    // uniform bytes would hit them too seldom to get past the first checks.
    const char special[]
        = { '\x00', '\x01', '\x02', '\x04', '\x7f', '\x80', '\xfd', '\xfe', '\xff', 'a', 'b' };
    // Half of the bytes are uniform and half come from the eleven special values. The marker 0xfe
    // thus appears in about 1/512 + 1/22, or nearly 5 percent, of the draws instead of 0.4
    // percent.
    const auto randomByte = [&]() {
        return random.bounded(2) ? char(random.bounded(256))
                                 : special[random.bounded(int(sizeof(special)))];
    };

    int complete = 0;
    int defaultsOnly = 0;
    int refused = 0;
    auto catcher = std::make_unique<MessageCatcher>();
    for (int iteration = 0; iteration < 4000; ++iteration) {
        QByteArray bytes;
        switch (iteration % 4) {
        case 0: // anything
            for (int n = random.bounded(48); n > 0; --n)
                bytes.append(randomByte());
            break;
        case 1: // a valid header and default marker, then anything
            bytes = header() + u8(0xfe);
            for (int n = random.bounded(80); n > 0; --n)
                bytes.append(randomByte());
            break;
        case 2: // a valid state with one byte changed
            bytes = seeds.at(random.bounded(int(seeds.size())));
            // The new byte may equal the old one or fall inside a title, so some of these states
            // remain complete.
            bytes[random.bounded(int(bytes.size()))] = randomByte();
            break;
        default: // a valid state, mutated
            bytes = seeds.at(random.bounded(int(seeds.size())));
            for (int n = 1 + random.bounded(4); n > 0; --n) {
                // One more than the size is allowed, so that an insertion can happen at the end.
                // It also keeps the argument of bounded() positive after earlier steps have
                // removed every byte. The case that writes to a position needs its own check,
                // because there the end is not a valid index.
                const int at = random.bounded(int(bytes.size()) + 1);
                switch (random.bounded(4)) {
                case 0:
                    if (at < bytes.size())
                        bytes[at] = randomByte();
                    break;
                case 1:
                    bytes.insert(at, randomByte());
                    break;
                case 2:
                    bytes.remove(at, 1 + random.bounded(4));
                    break;
                default:
                    bytes.truncate(at);
                    break;
                }
            }
            break;
        }

        // A fresh fixture for each byte string: the expected outcome assumes the standard setup,
        // which an earlier restore may have changed.
        Fixture f;
        f.setUpStandard();
        const Snapshot before = Snapshot::take(f);
        const QList<QPointer<QToolBar>> custom { f.d->customToolBars.at(0),
            f.d->customToolBars.at(1) };
        // Computed from the bytes alone, without looking at the manager, so both sides of the next
        // check come from separate code.
        const Outcome outcome = expectedOutcome(bytes, 0);
        const bool result = f.manager.restoreState(bytes);
        const QString context
            = QString::number(iteration) + QLatin1Char(' ') + QString::fromLatin1(bytes.toHex());
        QVERIFY2(result == (outcome == Outcome::Complete), qPrintable(context));
        const QStringList violations = toolBarManagerInvariantViolations(f.full);
        QVERIFY2(violations.isEmpty(),
            qPrintable(context + QLatin1Char(' ') + violations.join(QStringLiteral("; "))));
        switch (outcome) {
        case Outcome::Refused:
            ++refused;
            QVERIFY2(catcher->take().isEmpty(), qPrintable(context));
            QVERIFY2(before.allAlive(), qPrintable(context));
            QVERIFY2(Snapshot::take(f).lines == before.lines, qPrintable(context));
            break;
        case Outcome::DefaultsOnly:
            ++defaultsOnly;
            // Only default toolbars' lists may change: no toolbar created or deleted.
            QVERIFY2(before.allAlive(), qPrintable(context));
            QVERIFY2(f.d->customToolBars.size() == 2 && f.d->customToolBars.at(0) == custom.at(0)
                    && f.d->customToolBars.at(1) == custom.at(1),
                qPrintable(context));
            // The two default and the two custom toolbars of the standard setup; a fifth one would
            // mean that a custom record was applied.
            QVERIFY2(f.window.findChildren<QToolBar *>().size() == 4, qPrintable(context));
            break;
        // The exact result of a complete state is not predicted here; the return value and the
        // invariants have been checked above, and the effect of known records is the subject of
        // restoreRecords().
        case Outcome::Complete:
            ++complete;
            break;
        }
        catcher->take();
    }
    catcher.reset();
    // These limits watch over the generator: if a change to the mix made one outcome rare, the
    // checks in its branch would hardly run and the test would pass without showing much.
    QVERIFY(complete > 200);
    QVERIFY(defaultsOnly > 100);
    QVERIFY(refused > 1000);
}

// The lookups are indexed once per call: a restore of many names among many actions, each name
// found by its text only, visits every action a bounded number of times. A scan per name would
// visit count * count of them.
// The README's table of what restoreState does with names changed since saving, row by row as
// written there. The fallback compares the saved name with today's texts (titles), so it finds
// what was saved by its text (title) because it had no objectName then, and nothing else.
void tst_ToolBarState::readmeNameTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("warnings");
    // An action stands in two saved lists: its warnings come twice.
    QTest::newRow("nothing") << 0 << 0;
    // The text fallback succeeds after the first warning, so it is one warning in each of two
    // lists. When the fallback fails as well, as in the next row, a second warning follows in each
    // list, which makes four.
    QTest::newRow("an action had no objectName when saved") << 1 << 2;
    QTest::newRow("an action's objectName changed, its text did not") << 2 << 4;
    QTest::newRow("an action is no longer registered") << 3 << 4;
    QTest::newRow("an action saved by its text has another text now") << 4 << 4;
    QTest::newRow("a default toolbar had no objectName when saved") << 5 << 1;
    QTest::newRow("a default toolbar's objectName changed") << 6 << 2;
    QTest::newRow("a default toolbar is no longer registered") << 7 << 2;
    QTest::newRow("a default toolbar is not in the bytes") << 8 << 0;
    // Custom toolbars are looked up by object name alone and without a warning, so the rows about
    // them expect none.
    QTest::newRow("a custom toolbar in the bytes does not exist") << 9 << 0;
    QTest::newRow("a custom toolbar's objectName changed") << 10 << 0;
    QTest::newRow("a custom toolbar exists but is not in the bytes") << 11 << 0;
}

void tst_ToolBarState::readmeNameTable()
{
    QFETCH(int, row);
    QFETCH(int, warnings);
    Fixture f;
    QAction *open = f.newAction(QStringLiteral("open"), QStringLiteral("&Open"));
    QAction *save = f.newAction(QStringLiteral("save"), QStringLiteral("&Save"));
    QToolBar *file = f.newDefaultToolBar(
        QStringLiteral("file"), QStringLiteral("File"), { open, nullptr, save });
    QToolBar *mine = f.newCustomToolBar(QStringLiteral("Mine"), { save, open });
    const QString mineName = mine->objectName();
    // The name is removed before saving, so the bytes hold the action's text "&Open". Row 1 later
    // gives it a name and keeps the text, and the fallback finds it; row 4 changes the text, and
    // nothing matches any more.
    if (row == 1 || row == 4)
        open->setObjectName(QString()); // saved by its text
    if (row == 5)
        file->setObjectName(QString()); // saved by its title
    // Saved the other way round, so that a record that applies shows.
    f.full->setToolBar(file, { save, nullptr, open });
    QByteArray bytes;
    {
        // Lives in its own block so that it ends before the next catcher is created; the two would
        // otherwise share one list.
        MessageCatcher saving; // the save warnings of the nameless rows
        bytes = f.manager.saveState();
    }
    // Brings the toolbars into a state that differs from the saved one. After the restore, a list
    // in saved order proves that the record applied, and a list in this order proves that it did
    // not.
    f.full->setToolBar(file, { open, nullptr, save });
    f.full->setToolBar(mine, { open });

    // Some rows delete the toolbar, either here or through the restore, so the later checks go
    // through a tracking pointer instead of the plain one.
    QPointer<QToolBar> mineAlive(mine);
    QPointer<QToolBar> laterAlive;
    QToolBar *later = nullptr;
    switch (row) {
    case 1:
    case 2:
        open->setObjectName(QStringLiteral("openFile"));
        break;
    case 3:
        f.manager.removeAction(open);
        break;
    case 4:
        open->setText(QStringLiteral("&Open File"));
        break;
    case 5:
    case 6:
        file->setObjectName(QStringLiteral("fileBar"));
        break;
    case 7:
        f.manager.removeToolBar(file);
        // removeToolBar unregistered the toolbar's actions too; they come back on their own.
        f.manager.addAction(open, QStringLiteral("Misc"));
        f.manager.addAction(save, QStringLiteral("Misc"));
        // With its action unregistered for a moment, this toolbar's list has to be set again; the
        // row is about the removed default toolbar and needs the other one to start as in the
        // remaining rows.
        f.full->setToolBar(mine, { open });
        break;
    case 8:
        later = f.newDefaultToolBar(QStringLiteral("later"), QStringLiteral("Later"), { save });
        break;
    case 9:
        f.full->deleteToolBar(mine);
        break;
    case 10:
        mine->setObjectName(QStringLiteral("renamed"));
        break;
    case 11:
        later = f.newCustomToolBar(QStringLiteral("Later"), { save });
        break;
    default:
        break;
    }
    laterAlive = later;

    auto catcher = std::make_unique<MessageCatcher>();
    QVERIFY(f.manager.restoreState(bytes));
    const QStringList seen = catcher->take();
    catcher.reset();
    QCOMPARE(seen.size(), warnings);

    // For a toolbar the manager does not know, value() returns an empty list. Where that could be
    // mistaken for an emptied toolbar, the test asks contains() instead.
    const auto listOf
        = [&f](QToolBar *toolBar) { return f.full->toolBarsActions().value(toolBar); };
    switch (row) {
    case 0:
    case 1: // found by its text: the list comes back as saved
        QCOMPARE(listOf(file), QList<QAction *>({ save, nullptr, open }));
        QCOMPARE(listOf(mineAlive), QList<QAction *>({ save, open }));
        break;
    case 2: // the old objectName matches no text: left out; the separator stays
    case 3:
    case 4:
        // Just the entry that cannot be found is missing; the separator in front of it remains at
        // the end of the list.
        QCOMPARE(listOf(file), QList<QAction *>({ save, nullptr }));
        QCOMPARE(listOf(mineAlive), QList<QAction *>({ save }));
        break;
    case 5: // found by its title
        QCOMPARE(listOf(file), QList<QAction *>({ save, nullptr, open }));
        break;
    case 6: // the record is skipped, the toolbar keeps its current list; the rest is applied
        QCOMPARE(listOf(file), QList<QAction *>({ open, nullptr, save }));
        QCOMPARE(listOf(mineAlive), QList<QAction *>({ save, open }));
        break;
    case 7:
        QVERIFY(!f.full->toolBarsActions().contains(file));
        QCOMPARE(listOf(mineAlive), QList<QAction *>({ save, open }));
        break;
    case 8:
        QCOMPARE(listOf(later), QList<QAction *>({ save }));
        QCOMPARE(listOf(file), QList<QAction *>({ save, nullptr, open }));
        break;
    case 9:
    case 10: {
        // Made anew under its saved name, title and list; a renamed one is deleted.
        QVERIFY(!mineAlive);
        QCOMPARE(f.d->customToolBars.size(), 1);
        QToolBar *made = f.d->customToolBars.first();
        QCOMPARE(made->objectName(), mineName);
        QCOMPARE(made->windowTitle(), QStringLiteral("Mine"));
        QCOMPARE(listOf(made), QList<QAction *>({ save, open }));
        break;
    }
    case 11:
        QVERIFY(!laterAlive);
        QCOMPARE(f.d->customToolBars, QList<QToolBar *>({ mine }));
        break;
    default:
        break;
    }
}

// Custom records find their toolbars through one index per restore, and the toolbars they
// create draw their generated names from one set of taken names: a restore of many custom records
// visits every managed toolbar a bounded number of times, whether the toolbars exist already,
// are new, or are new under the very names createToolBar would generate. A lookup per record
// would visit count * count of them.
void tst_ToolBarState::customRecordsAreLinear_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("prefix");
    const QString generated = QStringLiteral("_Custom_Toolbar_");
    const QString own = QStringLiteral("mine ");
    // The names count from 1, so these records carry the same names createToolBar would generate
    // by itself. A name drawn for a new toolbar can then meet one that a record is about to use.
    QTest::newRow("300 new toolbars, generated names") << 300 << false << generated;
    QTest::newRow("300 new toolbars, names of their own") << 300 << false << own;
    QTest::newRow("300 existing toolbars retitled") << 300 << true << generated;
}

void tst_ToolBarState::customRecordsAreLinear()
{
    QFETCH(int, count);
    QFETCH(bool, existing);
    QFETCH(QString, prefix);
    Fixture f;
    QAction *a = f.newAction(QStringLiteral("a"), QStringLiteral("A"));
    f.newDefaultToolBar(QStringLiteral("one"), QStringLiteral("One"), { a });
    if (existing) {
        for (int i = 0; i < count; ++i)
            f.newCustomToolBar(QStringLiteral("Old %1").arg(i), { a });
    }
    QList<Record> records;
    for (int i = 0; i < count; ++i)
        records.append(crec(
            prefix + QString::number(i + 1), QStringLiteral("T%1").arg(i), QStringLiteral("a")));
    const QByteArray bytes = state({}, records);

    // The counter keeps growing over the life of the manager, and building the fixture may have
    // moved it already, so the difference across the call is what counts.
    const quint64 visitsBefore = f.d->nameLookupVisits;
    QVERIFY(f.manager.restoreState(bytes));
    const quint64 visits = f.d->nameLookupVisits - visitsBefore;
    // Same result as a walk per record: every record has its toolbar, named and titled as saved.
    QCOMPARE(f.d->customToolBars.size(), count);
    // Position i belongs to record i: new toolbars are appended in record order, and existing ones
    // were created in that same order.
    for (int i = 0; i < count; ++i) {
        QToolBar *toolBar = f.d->customToolBars.at(i);
        QCOMPARE(toolBar->objectName(), prefix + QString::number(i + 1));
        QCOMPARE(toolBar->windowTitle(), QStringLiteral("T%1").arg(i));
        QCOMPARE(f.full->toolBarsActions().value(toolBar), QList<QAction *>({ a }));
    }
    const quint64 toolBars = f.d->toolBarContents.size();
    // For 300 records and 301 toolbars the limit is 4 * (301 + 300 + 1) = 2408 visits, while one
    // walk per record would come to roughly 90000. Counting visits instead of time keeps the
    // result independent of the machine.
    QVERIFY2(visits <= 4 * (toolBars + static_cast<quint64>(count) + 1),
        qPrintable(QStringLiteral("%1 visits for %2 records among %3 toolbars")
                       .arg(visits)
                       .arg(count)
                       .arg(toolBars)));
}

void tst_ToolBarState::restoreIsLinear_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("100 names among 100 actions") << 100;
    QTest::newRow("3000 names among 3000 actions") << 3000;
}

void tst_ToolBarState::restoreIsLinear()
{
    QFETCH(int, count);
    Fixture f;
    QAction *first = nullptr;
    QAction *last = nullptr;
    for (int i = 0; i < count; ++i) {
        QAction *action = f.newAction(QStringLiteral("a%1").arg(i), QStringLiteral("T%1").arg(i));
        if (!first)
            first = action;
        last = action;
    }
    QAction *a = f.action(QStringLiteral("a0"));
    QToolBar *one = f.newDefaultToolBar(QStringLiteral("one"), QStringLiteral("One"), { a });

    // Two default records. The first belongs to an unknown toolbar and lists every action by its
    // text, in reverse order, so each name fails the lookup by object name and needs the fallback.
    // The second reaches one action by text and one by object name.
    QByteArray bytes = header() + u8(0xfe) + i32(2) + str(QStringLiteral("nope")) + i32(count);
    for (int i = 0; i < count; ++i)
        bytes += str(QStringLiteral("T%1").arg(count - 1 - i));
    bytes += str(QStringLiteral("one")) + i32(2) + str(QStringLiteral("T%1").arg(count - 1))
        + str(QStringLiteral("a0"));
    bytes += customSection({});

    auto catcher = std::make_unique<MessageCatcher>();
    const quint64 visitsBefore = f.d->nameLookupVisits;
    QVERIFY(f.manager.restoreState(bytes));
    const quint64 visits = f.d->nameLookupVisits - visitsBefore;
    const QStringList warnings = catcher->take();
    catcher.reset();
    // For 100 actions that is 103 warnings: 100 for the names in the first record, 2 for its
    // unknown toolbar and 1 for the text in the second record. The entry "a0" is found directly
    // and adds none.
    QCOMPARE(warnings.size(), count + 2 + 1);
    QCOMPARE(warnings.first(), restoreWarning(QStringLiteral("A1 T%1").arg(count - 1)));
    QCOMPARE(warnings.at(count), restoreWarning(QStringLiteral("T1 nope")));
    QCOMPARE(warnings.last(), restoreWarning(QStringLiteral("A1 T%1").arg(count - 1)));
    const QList<QAction *> list = f.full->toolBarsActions().value(one);
    QCOMPARE(list.size(), 2);
    // The text of the last action and the object name of the first both have to lead to the right
    // object, so the two indexes are checked by result and not just by cost.
    QCOMPARE(list.at(0), last);
    QCOMPARE(list.at(1), first);
    // One pass for the name index and one for the text index over the actions, and one each
    // over the single default toolbar: the same for any number of names.
    const quint64 actions = f.d->allActions.size();
    const quint64 toolBars = f.d->defaultToolBars.size();
    // With 3000 actions and one default toolbar the limit is 2 * (3000 + 1) = 6002, against about
    // nine million for a scan per name. The smaller row shows that the same formula holds at
    // another size.
    QVERIFY2(visits <= 2 * (actions + toolBars),
        qPrintable(QStringLiteral("%1 visits for %2 names among %3 actions")
                       .arg(visits)
                       .arg(count + 2)
                       .arg(actions)));
}

// Toolbars and actions need an application object before they are created; the main function
// generated here sets it up and then runs the slots. The moc output is included below because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_ToolBarState)
#include "tst_toolbarstate.moc"
