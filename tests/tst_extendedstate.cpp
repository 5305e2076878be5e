// The extended state: the extension block behind the plain state bytes, its section "defaults
// known", and the merge of actions that a newer version of the application adds to a default
// toolbar.

#include "statebytes.h"
#include "testsupport.h"
#include "toolbarmanager_p.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

namespace {

// ---------------------------------------------------------------------------------------------
// Bytes written by hand

using namespace StateBytes;

// A plain state with one default record and no custom toolbar.
QByteArray plainState(const QString &toolBar, const QString &userList)
{
    // The bytes carry no explicit version here; the tests that use them restore with version 0.
    // The empty second list still writes a custom section with a count of zero, so 0xfd and four
    // zero bytes end the plain part.
    return state({ rec(toolBar, userList) }, {});
}

// Builds section 1: the number of toolbars, then for each its name and its default list at save
// time. Names are neither checked nor made unique, and the order is kept, so callers can write
// repeated or unknown toolbars on purpose.
QByteArray defaultsKnown(const QList<QPair<QString, QString>> &toolBars)
{
    // The count comes from the list itself, so it agrees with the records that follow. Rows that
    // need a wrong count put the payload together by hand instead.
    QByteArray payload = i32(qint32(toolBars.size()));
    for (const auto &toolBar : toolBars)
        payload += toolBarEntry(toolBar.first, toolBar.second);
    return section(1, payload);
}

// One default toolbar "tb" with the default list [a | b] and the user's list [b |], version 7.
QByteArray goldenPlain()
{
    // Strings are a byte length followed by UTF-16, so "tb" takes length 4 and "b" length 2. A
    // separator is the length ffffffff with no text, which is how a null string is streamed. The
    // byte fe opens the default toolbars and fd the custom ones, here none.
    return QByteArray::fromHex("000000ff"
                               "00000007"
                               "fe"
                               "00000001"
                               "00000004"
                               "00740062" // "tb"
                               "00000002"
                               "00000002"
                               "0062" // "b"
                               "ffffffff"
                               "fd"
                               "00000000");
}

// The block that follows goldenPlain() when the extended state is on. Unlike the plain part, it
// holds the default list [a | b] and not the user's list, which is what lets a later version tell
// an action taken off from a new one.
QByteArray goldenBlock()
{
    // The payload length adds up as 4 for the toolbar count, 4 + 4 for "tb", 4 for the entry
    // count, 4 + 2 for "a", 4 for the separator and 4 + 2 for "b": 32, or 0x20. The length leaves
    // out the section's own five header bytes, one for the tag and four for the length.
    return QByteArray::fromHex("fc"
                               "01"
                               "00000020" // 32 bytes of payload
                               "00000001"
                               "00000004"
                               "00740062" // "tb"
                               "00000003"
                               "00000002"
                               "0061" // "a"
                               "ffffffff"
                               "00000002"
                               "0062" // "b"
                               "02"
                               "00000005" // appearance: no toolbar changed its look, not locked
                               "00000000"
                               "00");
}

// ---------------------------------------------------------------------------------------------
// An application

class App
{
public:
    App()
    {
        // The public manager wraps a full manager. The tests need both it and its private data to
        // read lists and holders that the public class does not hand out.
        full = QtToolBarManagerPrivate::get(&manager)->manager;
        d = QtFullToolBarManagerPrivate::get(full);
        manager.setMainWindow(&window);
    }

    // Registers the actions named by the words that are not registered yet.
    void addActions(const QString &words)
    {
        for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A word used in several lists must stand for one and the same action, so a known name
            // is skipped. Since the lookup runs again for each word, a word repeated within one
            // call is also created only once.
            if (word == QLatin1String("|") || action(word))
                continue;
            auto *created = new QAction(word.toUpper(), &window);
            created->setObjectName(word);
            manager.addAction(created, QStringLiteral("Misc"));
        }
    }

    // Searches the registered actions by object name, the same name the state bytes use. Returns
    // null for an unknown name, which addActions() takes as the sign to create it.
    QAction *action(const QString &name) const
    {
        for (QAction *registered : d->allActions) {
            if (registered->objectName() == name)
                return registered;
        }
        return nullptr;
    }

    // Turns words into the manager's form of a list, where a null pointer is a separator. Missing
    // actions are registered first, so null never means "not found" here. A misspelt word
    // therefore gives a new action rather than an error.
    QList<QAction *> actions(const QString &words)
    {
        addActions(words);
        QList<QAction *> list;
        for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            list.append(word == QLatin1String("|") ? nullptr : action(word));
        return list;
    }

    // The toolbar is filled before it is registered, because the tests count on its content at
    // that moment becoming both its default list and its current list. A test that wants another
    // user list calls setList() afterwards or restores a state.
    QToolBar *addDefaultToolBar(const QString &name, const QString &words)
    {
        const QList<QAction *> content = actions(words);
        auto *toolBar = new QToolBar(name.toUpper(), &window);
        toolBar->setObjectName(name);
        // A null entry becomes a real separator action on the widget.
        for (QAction *entry : content) {
            if (entry)
                toolBar->addAction(entry);
            else
                toolBar->addSeparator();
        }
        window.addToolBar(toolBar);
        manager.addToolBar(toolBar, QStringLiteral("Main"));
        return toolBar;
    }

    // Finds default and custom toolbars alike by object name, so a test can look up a custom
    // toolbar that a restore has just created. Returns null when no managed toolbar has the name.
    QToolBar *toolBar(const QString &name) const
    {
        const QList<QToolBar *> toolBars = manager.toolBars();
        for (QToolBar *managed : toolBars) {
            if (managed->objectName() == name)
                return managed;
        }
        return nullptr;
    }

    // The toolbar's list as words, separators as "|".
    QString list(const QString &name) const
    {
        QStringList words;
        // Reads the manager's own record and not the widget's actions. A name without a toolbar
        // looks up a null key and gives an empty string, the same as an empty toolbar, so a
        // comparison with an empty string does not prove that the toolbar exists.
        const QList<QAction *> content = d->toolBarContents.value(toolBar(name));
        for (QAction *entry : content)
            words.append(entry ? entry->objectName() : QStringLiteral("|"));
        return words.join(QLatin1Char(' '));
    }

    // Plays the user's part: the whole list is replaced, and an empty string clears the toolbar.
    // The default list is left as it was.
    void setList(const QString &name, const QString &words)
    {
        full->setToolBar(toolBar(name), actions(words));
    }

    // The window is declared before the manager and so destroyed after it. The toolbars and
    // actions created here are children of the window and outlive the manager, which never sees
    // them deleted while it is being torn down.
    QMainWindow window;
    QtToolBarManager manager;
    QtFullToolBarManager *full = nullptr;
    QtFullToolBarManagerPrivate *d = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in "_data" supplies the rows for the
// test of that name. The tests share no fixture: each builds its own App, and where two versions
// of an application are played, only the saved bytes pass between them.
class tst_ExtendedState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Called by Qt Test before each test function and again for each data row.
    void init();

    void offByDefault();
    void offWritesThePlainBytes();
    void goldenBytes_data();
    void goldenBytes();
    void goldenBytesRestored();

    void merge_data();
    void merge();
    void workedExampleAcrossVersions();
    void takenOffAfterTheUpdateStaysOff();
    void newActionPlacedByTheUserElsewhere();
    void widgetActionHeldElsewhere();
    void toolBarRegisteredAfterTheSave();
    void newOnTwoToolBars();
    void honouredWhenDisabled();
    void repeatedRecord_data();
    void repeatedRecord();

    void badBlocks_data();
    void badBlocks();
    void wrongCustomMarkerIgnoresTheBlock();
};

void tst_ExtendedState::init()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    // The pattern matches any text, so a single warning fails the running test, even when all its
    // comparisons hold. Qt Test drops such patterns at the end of each test function, which is why
    // this stands in init() and not in a one-time setup.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#endif
}

void tst_ExtendedState::offByDefault()
{
    // The option is set on the public manager and also read through the full manager, which shows
    // that both report one setting.
    App app;
    QVERIFY(!app.manager.isExtendedStateEnabled());
    app.manager.setExtendedStateEnabled(true);
    QVERIFY(app.manager.isExtendedStateEnabled());
    QVERIFY(app.full->isExtendedStateEnabled());
    app.manager.setExtendedStateEnabled(false);
    QVERIFY(!app.manager.isExtendedStateEnabled());
}

// Turning the option on and off again leaves no trace in the bytes; on, they begin with the plain
// bytes and read back as the same configuration.
void tst_ExtendedState::offWritesThePlainBytes()
{
    App app;
    app.addDefaultToolBar(QStringLiteral("file"), QStringLiteral("a b | c"));
    app.addDefaultToolBar(QStringLiteral("edit"), QStringLiteral("d e"));
    // The user's list differs from the default one in order and content, and a custom toolbar is
    // added, so both sections of the plain state have something to record.
    app.setList(QStringLiteral("file"), QStringLiteral("c | a"));
    QToolBar *custom = app.full->createToolBar(QStringLiteral("Mine"));
    app.full->setToolBar(custom, app.actions(QStringLiteral("e | b")));

    const QByteArray plain = app.manager.saveState(3);
    // The plain bytes are restored before the extended ones are saved, so the two saves are also
    // compared across a round trip.
    QCOMPARE(app.manager.restoreState(plain, 3), true);
    app.manager.setExtendedStateEnabled(true);
    const QByteArray extended = app.manager.saveState(3);
    app.manager.setExtendedStateEnabled(false);
    // Comparing hex text makes a failure print readable bytes.
    QCOMPARE(app.manager.saveState(3).toHex(), plain.toHex());
    QVERIFY(extended.size() > plain.size());
    QCOMPARE(extended.left(plain.size()).toHex(), plain.toHex());
    // The byte right behind the plain part must be the block's marker. Together with the prefix
    // check above, this pins down where the block begins.
    QCOMPARE(quint8(extended.at(plain.size())), quint8(0xfc));

    // Without clearing the list first, the check after the restore would pass even if the restore
    // did nothing.
    app.setList(QStringLiteral("file"), QString());
    // The option is off at this point, so the block is read regardless of it. No default list has
    // changed since the save, so nothing is merged in.
    QCOMPARE(app.manager.restoreState(extended, 3), true);
    QCOMPARE(app.list(QStringLiteral("file")), QStringLiteral("c | a"));
    QCOMPARE(app.list(QStringLiteral("edit")), QStringLiteral("d e"));
    // Equal bytes also cover the custom toolbar, whose name and list are not compared one by one.
    QCOMPARE(app.manager.saveState(3).toHex(), plain.toHex());
}

// The extended row is the plain bytes with the block appended, so both rows describe the same
// configuration and differ only in the option.
void tst_ExtendedState::goldenBytes_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << false << goldenPlain();
    QTest::newRow("extended") << true << goldenPlain() + goldenBlock();
}

// Guards the format against change by writing it, while goldenBytesRestored() guards reading.
// Version 7 passed here is the 00000007 in the golden bytes.
void tst_ExtendedState::goldenBytes()
{
    QFETCH(bool, extended);
    QFETCH(QByteArray, bytes);
    App app;
    app.addDefaultToolBar(QStringLiteral("tb"), QStringLiteral("a | b"));
    app.setList(QStringLiteral("tb"), QStringLiteral("b |"));
    app.manager.setExtendedStateEnabled(extended);
    QCOMPARE(app.manager.saveState(7).toHex(), bytes.toHex());
}

// Read into an application whose "tb" now has the default list [a | b n]: the user's list comes
// back, and with the block n joins it after b.
void tst_ExtendedState::goldenBytesRestored()
{
    {
        App app;
        app.addDefaultToolBar(QStringLiteral("tb"), QStringLiteral("a | b n"));
        // Without a block nothing tells that n is new, so its absence from the user's list is left
        // as it is.
        QCOMPARE(app.manager.restoreState(goldenPlain(), 7), true);
        QCOMPARE(app.list(QStringLiteral("tb")), QStringLiteral("b |"));
    }
    {
        App app;
        app.addDefaultToolBar(QStringLiteral("tb"), QStringLiteral("a | b n"));
        // The block knows a, the separator and b, so only n is new. Its nearest predecessor b is
        // on the user's list, and n goes directly behind it, ahead of the separator. The action a
        // was known and is missing, so it counts as taken off.
        QCOMPARE(app.manager.restoreState(goldenPlain() + goldenBlock(), 7), true);
        QCOMPARE(app.list(QStringLiteral("tb")), QStringLiteral("b n |"));
    }
}

// An action is new when it is on today's default list but not on the saved one. The rows show
// where it goes: behind the nearest action before it on today's list that is on the toolbar, else
// in front of the nearest one after it, else at the end.
void tst_ExtendedState::merge_data()
{
    QTest::addColumn<QString>("savedDefaults"); // the default list when the state was saved
    QTest::addColumn<QString>("userList"); // the user's list in the state
    QTest::addColumn<QString>("todayDefaults"); // the default list of the running version
    QTest::addColumn<QString>("expected");

    // New are z, d and e. z has no predecessor, so it goes before a: [c z a]. d follows c: [c d z
    // a]. e follows d, which has just been placed: [c d e z a]. b was known and stays off.
    QTest::newRow("worked example") << "a b c"
                                    << "c a"
                                    << "z a b c d e"
                                    << "c d e z a";
    QTest::newRow("nothing new") << "a b c"
                                 << "c a"
                                 << "a b c"
                                 << "c a";
    QTest::newRow("taken off stays off") << "a b c"
                                         << "a"
                                         << "a b c"
                                         << "a";
    // The merge only adds. b has left the default list but is still registered, so the user keeps
    // it.
    QTest::newRow("removed from the defaults") << "a b c"
                                               << "c b a"
                                               << "a c"
                                               << "c b a";
    QTest::newRow("after its nearest predecessor") << "a b"
                                                   << "b a"
                                                   << "a n b"
                                                   << "b a n";
    // The first successor, a, is not on the user's list, so the search goes on to b.
    QTest::newRow("before its nearest successor when no predecessor is on the list") << "a b"
                                                                                     << "b"
                                                                                     << "n a b"
                                                                                     << "n b";
    QTest::newRow("at the end when no neighbour is on the list") << "a b"
                                                                 << ""
                                                                 << "a n b"
                                                                 << "n";
    // The entries x, the separator and y are not on today's default list and so give no anchor,
    // even though the toolbar is not empty.
    QTest::newRow("at the end of a list of other actions") << "a"
                                                           << "x | y"
                                                           << "a n"
                                                           << "x | y n";
    // n goes before a, then o finds n as its predecessor and goes behind it. Looking only for the
    // successor a would give the same order here, but p and q need the placed p as an anchor to
    // stay in order.
    QTest::newRow("a run of new actions keeps its order") << "a"
                                                          << "a"
                                                          << "n o a p q"
                                                          << "n o a p q";
    QTest::newRow("right after the predecessor, before a separator") << "a b"
                                                                     << "a | b"
                                                                     << "a n b"
                                                                     << "a n | b";
    // n goes behind a, and o then goes behind n. Anchoring o on a as well would turn the two
    // round: [b a o n].
    QTest::newRow("predecessor placed before it wins over an older one") << "a b"
                                                                         << "b a"
                                                                         << "a n o b"
                                                                         << "b a n o";
    // n is placed before a, but a stands nearer to o on today's list, so o goes behind a. Using
    // the last placed action as the anchor would wrongly give [b n o a].
    QTest::newRow("an original after a placed one anchors the next") << "a b"
                                                                     << "b a"
                                                                     << "n a o"
                                                                     << "b n a o";
    // Separators are passed over in the search for a neighbour: z looks past one and finds b.
    QTest::newRow("separators are never added") << "a b"
                                                << "b a"
                                                << "a | b | z"
                                                << "b z a";
    // n is new by the lists, but the user's list already holds it, so it is neither moved nor
    // added twice.
    QTest::newRow("already on the same toolbar") << "a b"
                                                 << "n a"
                                                 << "a b n"
                                                 << "n a";
    // A record with no entries is not the same as no record: the toolbar is known, and all its
    // default actions count as new. a finds no neighbour and goes to the end, then b follows a.
    QTest::newRow("empty saved defaults") << ""
                                          << "x"
                                          << "a b"
                                          << "x a b";
    QTest::newRow("emptied defaults") << "a b"
                                      << "b a"
                                      << ""
                                      << "b a";
}

// One default toolbar "main", registered with today's default list, restores a state that names
// it with the user's list and the defaults at save time. Actions "x" and "y" are registered but
// not on a default list.
void tst_ExtendedState::merge()
{
    QFETCH(QString, savedDefaults);
    QFETCH(QString, userList);
    QFETCH(QString, todayDefaults);
    QFETCH(QString, expected);

    App app;
    app.addDefaultToolBar(QStringLiteral("main"), todayDefaults);
    // Names in the bytes can only turn into actions that are registered, so words that today's
    // default list lacks are added here. Words already registered with the toolbar are skipped.
    app.addActions(QStringLiteral("x y ") + userList + QLatin1Char(' ') + savedDefaults);
    const QByteArray plain = plainState(QStringLiteral("main"), userList);
    const QByteArray bytes
        = plain + block(defaultsKnown({ { QStringLiteral("main"), savedDefaults } }));

    // The option is still off for this first restore; it is needed only for the save below.
    QCOMPARE(app.manager.restoreState(bytes, 0), true);
    QCOMPARE(app.list(QStringLiteral("main")), expected);

    // Saving after the merge records today's defaults: a second restore of the new bytes adds
    // nothing, and the user's later choices hold.
    app.manager.setExtendedStateEnabled(true);
    const QByteArray second = app.manager.saveState(0);
    QCOMPARE(app.manager.restoreState(second, 0), true);
    QCOMPARE(app.list(QStringLiteral("main")), expected);
    // Identical bytes show that the merge has settled and that repeated starts do not keep
    // changing the state.
    QCOMPARE(app.manager.saveState(0).toHex(), second.toHex());
}

// The application's version 1 saves; version 2 adds actions to the default toolbar and restores.
void tst_ExtendedState::workedExampleAcrossVersions()
{
    // Outlives the inner scope, so the first application is gone before the second one is built.
    QByteArray saved;
    {
        App version1;
        version1.addDefaultToolBar(QStringLiteral("tools"), QStringLiteral("a b c"));
        version1.manager.setExtendedStateEnabled(true);
        version1.setList(QStringLiteral("tools"), QStringLiteral("c a"));
        saved = version1.manager.saveState(1);
    }
    App version2;
    version2.addDefaultToolBar(QStringLiteral("tools"), QStringLiteral("z a b c d e"));
    version2.manager.setExtendedStateEnabled(true);
    // The same lists as the first row of merge_data(), but with bytes that a real save has written
    // and not the helpers.
    QCOMPARE(version2.manager.restoreState(saved, 1), true);
    QCOMPARE(version2.list(QStringLiteral("tools")), QStringLiteral("c d e z a"));
    // The widget is checked as well as the manager's record: all five actions must really be on
    // the toolbar.
    QCOMPARE(version2.toolBar(QStringLiteral("tools"))->actions().size(), 5);
}

// After the update the user takes a new action off again; the next start keeps it off.
void tst_ExtendedState::takenOffAfterTheUpdateStaysOff()
{
    QByteArray saved;
    {
        App version1;
        version1.addDefaultToolBar(QStringLiteral("tools"), QStringLiteral("a b"));
        version1.manager.setExtendedStateEnabled(true);
        version1.setList(QStringLiteral("tools"), QStringLiteral("b"));
        saved = version1.manager.saveState(1);
    }
    {
        App version2;
        version2.addDefaultToolBar(QStringLiteral("tools"), QStringLiteral("a b n"));
        version2.manager.setExtendedStateEnabled(true);
        // a was known and taken off, so it stays away; n is new and follows b.
        QCOMPARE(version2.manager.restoreState(saved, 1), true);
        QCOMPARE(version2.list(QStringLiteral("tools")), QStringLiteral("b n"));
        version2.setList(QStringLiteral("tools"), QStringLiteral("b"));
        // This save must record [a b n] as known. Had it carried over the older [a b], n would
        // count as new at the next start and come back against the user's wish.
        saved = version2.manager.saveState(1);
    }
    App nextStart;
    nextStart.addDefaultToolBar(QStringLiteral("tools"), QStringLiteral("a b n"));
    // The option is left off here, as reading the block does not depend on it.
    QCOMPARE(nextStart.manager.restoreState(saved, 1), true);
    QCOMPARE(nextStart.list(QStringLiteral("tools")), QStringLiteral("b"));
}

// The user put a new action on a custom toolbar (or another default toolbar) already.
void tst_ExtendedState::newActionPlacedByTheUserElsewhere()
{
    App app;
    app.addDefaultToolBar(QStringLiteral("main"), QStringLiteral("a b n"));
    app.addDefaultToolBar(QStringLiteral("side"), QStringLiteral("s"));
    // Written by hand because plainState() has room for one toolbar only. The order is fixed:
    // marker, version, default toolbars behind 0xfe, then custom toolbars behind 0xfd, each with
    // object name, title and entries.
    const QByteArray bytes = be32(0xff) + i32(0) + u8(0xfe) + i32(2)
        + toolBarEntry(QStringLiteral("main"), QStringLiteral("b a"))
        + toolBarEntry(QStringLiteral("side"), QStringLiteral("s m")) + u8(0xfd) + i32(1)
        + str(QStringLiteral("_Custom_Toolbar_1")) + str(QStringLiteral("Mine"))
        + entries(QStringLiteral("n"))
        + block(defaultsKnown({ { QStringLiteral("main"), QStringLiteral("a b") },
            { QStringLiteral("side"), QStringLiteral("s") } }));
    app.addActions(QStringLiteral("m"));
    // "m" is new to nothing: it was never on a default list, so the user's choice stands.
    QCOMPARE(app.manager.restoreState(bytes, 0), true);
    // By the lists alone n is new on "main", which knew only [a b]. It is not added because the
    // custom toolbar in the same state holds it, so the merge has to look at the other toolbars
    // too.
    QCOMPARE(app.list(QStringLiteral("main")), QStringLiteral("b a"));
    QCOMPARE(app.list(QStringLiteral("side")), QStringLiteral("s m"));
    QCOMPARE(app.list(QStringLiteral("_Custom_Toolbar_1")), QStringLiteral("n"));
}

// A new widget action that another toolbar holds stays there.
void tst_ExtendedState::widgetActionHeldElsewhere()
{
    App app;
    auto *zoom = new QToolBarWidgetAction(&app.window);
    zoom->setObjectName(QStringLiteral("zoom"));
    // The widget action takes ownership of the line edit. A default widget can be shown in one
    // place only, which is why such an action has a single holder.
    zoom->setDefaultWidget(new QLineEdit);
    // Today "zoom" is on the default lists of both toolbars; "side", registered last, holds it.
    auto *main = new QToolBar(QStringLiteral("Main"), &app.window);
    main->setObjectName(QStringLiteral("main"));
    main->addActions(app.actions(QStringLiteral("a")));
    main->addAction(zoom);
    auto *side = new QToolBar(QStringLiteral("Side"), &app.window);
    side->setObjectName(QStringLiteral("side"));
    side->addActions(app.actions(QStringLiteral("s")));
    side->addAction(zoom);
    // The order of these two calls matters: the toolbar registered last takes the widget action
    // over, and the check below relies on that being "side".
    app.manager.addToolBar(main, QStringLiteral("Main"));
    app.manager.addToolBar(side, QStringLiteral("Main"));
    QCOMPARE(app.d->widgetActionHolder(zoom), side);
    QCOMPARE(app.list(QStringLiteral("side")), QStringLiteral("s zoom"));

    // Saved when neither default list had it.
    const QByteArray bytes = be32(0xff) + i32(0) + u8(0xfe) + i32(2)
        + toolBarEntry(QStringLiteral("main"), QStringLiteral("a"))
        + toolBarEntry(QStringLiteral("side"), QStringLiteral("s zoom")) + u8(0xfd) + i32(0)
        + block(defaultsKnown({ { QStringLiteral("main"), QStringLiteral("a") },
            { QStringLiteral("side"), QStringLiteral("s") } }));
    // For "main", zoom is new, since its record knows only [a]. Adding it there would pull the
    // widget away from "side", where the user's list has it.
    QCOMPARE(app.manager.restoreState(bytes, 0), true);
    QCOMPARE(app.list(QStringLiteral("main")), QStringLiteral("a"));
    QCOMPARE(app.list(QStringLiteral("side")), QStringLiteral("s zoom"));
    QCOMPARE(app.d->widgetActionHolder(zoom), side);
    // The manager's record could be right while the widgets are not, so both toolbars are asked
    // directly.
    QVERIFY(!main->actions().contains(zoom));
    QVERIFY(side->actions().contains(zoom));
}

// A default toolbar that the state's "defaults known" does not name keeps the plain behaviour.
void tst_ExtendedState::toolBarRegisteredAfterTheSave()
{
    QByteArray saved;
    {
        App version1;
        version1.addDefaultToolBar(QStringLiteral("main"), QStringLiteral("a b"));
        version1.manager.setExtendedStateEnabled(true);
        version1.setList(QStringLiteral("main"), QStringLiteral("b"));
        saved = version1.manager.saveState(1);
    }
    App version2;
    version2.addDefaultToolBar(QStringLiteral("main"), QStringLiteral("a b n"));
    version2.addDefaultToolBar(QStringLiteral("later"), QStringLiteral("l m"));
    // "later" appears neither in the plain records nor in the block and keeps the list it was
    // registered with. "main" is still merged as usual, with n behind b.
    QCOMPARE(version2.manager.restoreState(saved, 1), true);
    QCOMPARE(version2.list(QStringLiteral("main")), QStringLiteral("b n"));
    QCOMPARE(version2.list(QStringLiteral("later")), QStringLiteral("l m"));
}

// An action new on two default toolbars lands on the first one merged only.
void tst_ExtendedState::newOnTwoToolBars()
{
    App app;
    app.addDefaultToolBar(QStringLiteral("one"), QStringLiteral("a"));
    app.addDefaultToolBar(QStringLiteral("two"), QStringLiteral("b"));
    app.addActions(QStringLiteral("n"));
    // The default lists are changed behind the manager's back, so that n is on both of them while
    // the current lists stay [a] and [b]. Registering the toolbars with n on them would have put
    // it on the toolbars at once.
    app.d->defaultToolBars[app.toolBar(QStringLiteral("one"))] = app.actions(QStringLiteral("a n"));
    app.d->defaultToolBars[app.toolBar(QStringLiteral("two"))] = app.actions(QStringLiteral("n b"));
    const QByteArray bytes = be32(0xff) + i32(0) + u8(0xfe) + i32(2)
        + toolBarEntry(QStringLiteral("two"), QStringLiteral("b"))
        + toolBarEntry(QStringLiteral("one"), QStringLiteral("a")) + u8(0xfd) + i32(0)
        + block(defaultsKnown({ { QStringLiteral("two"), QStringLiteral("b") },
            { QStringLiteral("one"), QStringLiteral("a") } }));
    QCOMPARE(app.manager.restoreState(bytes, 0), true);
    // "two" comes first in the bytes although "one" was registered first. n has no predecessor
    // there and goes before b. When "one" is merged, n already has a place, so it is not added
    // again.
    QCOMPARE(app.list(QStringLiteral("two")), QStringLiteral("n b"));
    QCOMPARE(app.list(QStringLiteral("one")), QStringLiteral("a"));
}

// The option decides what is written. A block found in the bytes is merged even when the option is
// off, and reading it does not switch the option on.
void tst_ExtendedState::honouredWhenDisabled()
{
    App app;
    app.addDefaultToolBar(QStringLiteral("main"), QStringLiteral("a n"));
    QVERIFY(!app.manager.isExtendedStateEnabled());
    QCOMPARE(app.manager.restoreState(plainState(QStringLiteral("main"), QStringLiteral("a"))
                     + block(defaultsKnown({ { QStringLiteral("main"), QStringLiteral("a") } })),
                 0),
        true);
    QCOMPARE(app.list(QStringLiteral("main")), QStringLiteral("a n"));
    QVERIFY(!app.manager.isExtendedStateEnabled());
}

void tst_ExtendedState::repeatedRecord_data()
{
    QTest::addColumn<QByteArray>("known"); // the section "defaults known"
    QTest::addColumn<QString>("expected"); // the list of "main" [a n o] after restoring [a]

    using Records = QList<QPair<QString, QString>>;
    // Knows a and n, so on [a n o] only o is new. If a later empty record replaced this one, n
    // would count as new as well and the list would become [a n o].
    const QPair<QString, QString> first(QStringLiteral("main"), QStringLiteral("a n"));
    const QPair<QString, QString> empty(QStringLiteral("main"), QString());
    // Placed behind the repeats in most rows, to show that they do not stop the records after them
    // from being read.
    const QPair<QString, QString> side(QStringLiteral("side"), QStringLiteral("s"));
    const QPair<QString, QString> unknown(QStringLiteral("elsewhere"), QString());
    Records many = { first };
    for (int r = 0; r < 200; ++r)
        many.append(empty);
    many.append(side);

    QTest::newRow("once") << defaultsKnown({ first, side }) << "a o";
    QTest::newRow("repeated with no entries") << defaultsKnown({ first, empty, side }) << "a o";
    QTest::newRow("repeated with other entries")
        << defaultsKnown({ first, { QStringLiteral("main"), QStringLiteral("a") }, side }) << "a o";
    QTest::newRow("repeated behind another toolbar")
        << defaultsKnown({ first, side, empty }) << "a o";
    QTest::newRow("repeated two hundred times") << defaultsKnown(many) << "a o";
    // The first record leaves nothing new. An "o" here would mean that the empty record had been
    // used after all.
    QTest::newRow("knowing everything, then repeated with no entries")
        << defaultsKnown({ { QStringLiteral("main"), QStringLiteral("a n o") }, empty, side })
        << "a";
    QTest::newRow("an unknown toolbar repeated before the first record")
        << defaultsKnown({ unknown, unknown, unknown, first, side }) << "a o";
}

// A writer gives each default toolbar one record of "defaults known". Bytes that repeat one are
// read by its first record alone: "n", known at save time and taken off by the user, stays off,
// and "o", new since, is added once.
void tst_ExtendedState::repeatedRecord()
{
    QFETCH(QByteArray, known);
    QFETCH(QString, expected);
    App app;
    app.addDefaultToolBar(QStringLiteral("main"), QStringLiteral("a n o"));
    app.addDefaultToolBar(QStringLiteral("side"), QStringLiteral("s t"));
    const QByteArray bytes = be32(0xff) + i32(0) + u8(0xfe) + i32(2)
        + toolBarEntry(QStringLiteral("main"), QStringLiteral("a"))
        + toolBarEntry(QStringLiteral("side"), QStringLiteral("s")) + u8(0xfd) + i32(0)
        + block(known);
    // Repeated records are not an error: the restore still reports success.
    QCOMPARE(app.manager.restoreState(bytes, 0), true);
    QCOMPARE(app.list(QStringLiteral("main")), expected);
    // "side" knows only s, so t is added in each row. This fails if a repeat makes the reader drop
    // the rest of the section.
    QCOMPARE(app.list(QStringLiteral("side")), QStringLiteral("s t"));
}

void tst_ExtendedState::badBlocks_data()
{
    QTest::addColumn<QByteArray>("tail"); // the bytes behind the custom section
    QTest::addColumn<QString>("expected"); // the list of "main" [a n] after restoring [a]

    // This section is 31 bytes long: a header of 5, then 4 for the toolbar count, 4 + 8 for
    // "main", 4 for the entry count and 4 + 2 for "a". The rows below use mid(5) to take the
    // payload of 26 without its header.
    const QByteArray known = defaultsKnown({ { QStringLiteral("main"), QStringLiteral("a") } });
    const QByteArray wrongName
        = defaultsKnown({ { QStringLiteral("elsewhere"), QStringLiteral("a") } });

    // Valid
    QTest::newRow("no block") << QByteArray() << "a";
    QTest::newRow("defaults known") << block(known) << "a n";
    QTest::newRow("empty block") << block(QByteArray()) << "a";
    // An unknown section is passed over by its length, so sections from a newer writer do not hide
    // the ones known here.
    QTest::newRow("unknown section before") << block(section(0x7f, "xyz") + known) << "a n";
    QTest::newRow("unknown empty section after")
        << block(known + section(0x42, QByteArray())) << "a n";
    QTest::newRow("names another toolbar") << block(wrongName) << "a";

    // Truncated
    QTest::newRow("truncated in a section header")
        << block(known + u8(0x01) + i32(4).left(2)) << "a n";
    QTest::newRow("only a tag") << block(u8(0x01)) << "a";
    // The header still claims 26 bytes while 25 are left, so the section is dropped as a whole and
    // n is not added.
    QTest::newRow("truncated payload") << block(known.left(known.size() - 1)) << "a";
    // Seven bytes are the header and "ab", though the length says four. The other two are taken
    // from the start of the known section, so reading goes on in the wrong place and meets a
    // length far beyond the data.
    QTest::newRow("unknown section truncated before")
        << block(section(9, "abcd").left(7) + known) << "a";

    // Corrupt
    QTest::newRow("unknown marker") << u8(0xfb) + known << "a";
    QTest::newRow("marker of a custom section") << u8(0xfd) + known << "a";
    // Claims 27 bytes where 26 follow.
    QTest::newRow("length overruns the data")
        << block(u8(0x01) + i32(known.size() - 5 + 1) + known.mid(5)) << "a";
    QTest::newRow("negative length") << block(u8(0x01) + i32(-1) + known.mid(5)) << "a";
    // The broken section comes last, so what was read before it still counts and n is added.
    QTest::newRow("overrun behind a good section")
        << block(known + u8(0x09) + i32(100) + "ab") << "a n";
    // Claims 28 bytes and has them, so the section is well framed, but its one record ends after
    // 26. A payload that is not used up exactly is refused.
    QTest::newRow("bytes left over in the payload")
        << block(u8(0x01) + i32(known.size() - 5 + 2) + known.mid(5) + "xx") << "a";
    QTest::newRow("toolbar count beyond the payload")
        << block(section(1, i32(2) + toolBarEntry(QStringLiteral("main"), QStringLiteral("a"))))
        << "a";
    // The count must be checked against the bytes that are left, not taken as a number of entries
    // to expect.
    QTest::newRow("entry count beyond the payload")
        << block(section(1, i32(1) + str(QStringLiteral("main")) + i32(1000000))) << "a";
    QTest::newRow("huge counts") << block(
        section(1, i32(0x7fffffff) + str(QStringLiteral("main")) + i32(0x7fffffff)))
                                 << "a";
    QTest::newRow("negative toolbar count") << block(section(1, i32(-1))) << "a";
    // Three bytes cannot be UTF-16 text, as each unit takes two.
    QTest::newRow("odd string length")
        << block(section(1, i32(1) + be32(3) + QByteArray("abc") + i32(0))) << "a";
    // The length is even, so it passes the test for odd lengths and has to fail on the size of the
    // payload.
    QTest::newRow("string beyond the payload")
        << block(section(1, i32(1) + be32(0x7ffffffe) + i32(0))) << "a";
    // The repeated section must not add n a second time.
    QTest::newRow("defaults known twice") << block(known + known) << "a n";
    // Shows that the first section stands: if the second replaced it, "main" would have no record
    // and n would not be added.
    QTest::newRow("defaults known twice, the second naming nothing")
        << block(known + wrongName) << "a n";
}

// Whatever the block holds, the plain part is applied and the result is the plain part's.
void tst_ExtendedState::badBlocks()
{
    QFETCH(QByteArray, tail);
    QFETCH(QString, expected);
    App app;
    app.addDefaultToolBar(QStringLiteral("main"), QStringLiteral("a n"));
    QToolBar *custom = app.full->createToolBar(QStringLiteral("Old"));
    // The restore deletes the custom toolbar, which would leave the plain pointer dangling. The
    // guarded pointer turns null instead and can be tested.
    QPointer<QToolBar> guard(custom);
    // A damaged block does not make the restore fail: the result is true in each row, and only the
    // merge is left out.
    QCOMPARE(
        app.manager.restoreState(plainState(QStringLiteral("main"), QStringLiteral("a")) + tail, 0),
        true);
    QCOMPARE(app.list(QStringLiteral("main")), expected);
    QVERIFY(guard.isNull()); // the plain custom section, empty, removed it
}

// A state the plain reader stops at before its end has no block to honour.
void tst_ExtendedState::wrongCustomMarkerIgnoresTheBlock()
{
    App app;
    app.addDefaultToolBar(QStringLiteral("main"), QStringLiteral("a n"));
    QByteArray bytes = plainState(QStringLiteral("main"), QStringLiteral("a"))
        + block(defaultsKnown({ { QStringLiteral("main"), QStringLiteral("a") } }));
    // With no custom toolbars the plain state ends in the marker byte and a four-byte count of
    // zero, so the marker is five bytes from the end.
    const int customMarker
        = static_cast<int>(plainState(QStringLiteral("main"), QStringLiteral("a")).size()) - 5;
    // Makes sure that the byte about to be changed really is the marker, in case the layout of the
    // helper's bytes changes.
    QCOMPARE(quint8(bytes.at(customMarker)), quint8(0xfd));
    // The new value is the block's own marker, so this also shows that a block is not looked for
    // in the place of the custom section.
    bytes[customMarker] = char(0xfc);
    QCOMPARE(app.manager.restoreState(bytes, 0), false);
    // The default toolbars come before the bad marker and have been applied although the restore
    // returns false. n stays off because the block behind the bad marker is not read.
    QCOMPARE(app.list(QStringLiteral("main")), QStringLiteral("a"));
}

// Supplies main() with the application object that widgets need. The include below brings in the
// meta-object code, which a Q_OBJECT class defined in a source file needs in that same file.
QTEST_MAIN(tst_ExtendedState)

#include "tst_extendedstate.moc"
