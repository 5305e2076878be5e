// The policy an administrator writes for setAutoSaveSettings(): the group "<group>/Policy" of an
// INI file named by OUTFITTER_POLICY_FILE and of the application's system-scope settings, whose
// locks, hidden and required actions the application and its users cannot loosen.

#include "toolbarmanager_p.h"
#include "toolbarstate_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QToolBar>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The value of a list key: a single string is a list of one.
bool readNames(const QVariant &value, QStringList *names)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const int type = value.typeId();
#else
    const int type = static_cast<int>(value.type());
#endif
    if (type == QMetaType::QStringList) {
        *names = value.toStringList();
        return true;
    }
    if (type == QMetaType::QString) {
        const QString name = value.toString().trimmed();
        *names = name.isEmpty() ? QStringList() : QStringList(name);
        return true;
    }
    if (type == QMetaType::QVariantList) {
        const QVariantList items = value.toList();
        for (const QVariant &item : items) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            if (item.typeId() != QMetaType::QString)
#else
            if (static_cast<int>(item.type()) != QMetaType::QString)
#endif
                return false;
            names->append(item.toString());
        }
        return true;
    }
    return false;
}

bool readBool(const QVariant &value, bool *flag)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const int type = value.typeId();
#else
    const int type = static_cast<int>(value.type());
#endif
    if (type == QMetaType::Bool) {
        *flag = value.toBool();
        return true;
    }
    if (type != QMetaType::QString)
        return false;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        *flag = true;
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        *flag = false;
        return true;
    }
    return false;
}

} // namespace

void QtFullToolBarManagerPrivate::applyPolicy(const QString &group)
{
    std::vector<std::unique_ptr<QSettings>> sources;
    const QString path = qEnvironmentVariable("OUTFITTER_POLICY_FILE");
    // the file goes first: it wins over the system scope
    if (!path.isEmpty()) {
        sources.push_back(std::make_unique<QSettings>(path, QSettings::IniFormat));
        // An administrator who names a file means it to hold: say so when it cannot.
        const QFileInfo info(path);
        const bool readable
            = info.isFile() && info.isReadable() && sources.back()->status() == QSettings::NoError;
        if (!readable && warnOnce(QStringLiteral("policy file ") + path)) {
            qWarning("QtToolBarManager::setAutoSaveSettings(): the policy file '%s' named by "
                     "OUTFITTER_POLICY_FILE cannot be read; only the system settings apply",
                qUtf8Printable(path));
        }
    }
    sources.push_back(std::make_unique<QSettings>(QSettings::SystemScope,
        QCoreApplication::organizationName(), QCoreApplication::applicationName()));
    const QString prefix = group + QStringLiteral("/Policy/");

    // Reads the key from the first source whose value `accept` takes, naming the key and that
    // source's file for the warnings. A value of the wrong type is warned and passed over, so a
    // broken key in the file cannot lift what the system settings set.
    QByteArray key;
    QByteArray file;
    auto find = [&](const QString &name, const char *expected,
                    const std::function<bool(const QVariant &)> &accept) {
        const QString fullKey = prefix + name;
        for (const auto &source : sources) {
            if (!source->contains(fullKey))
                continue;
            key = fullKey.toUtf8();
            file = source->fileName().toUtf8();
            if (accept(source->value(fullKey)))
                return true;
            if (warnOnce(QStringLiteral("policy type ") + QString::fromUtf8(key + file))) {
                qWarning("QtToolBarManager::setAutoSaveSettings(): the policy key '%s' in '%s' "
                         "is not %s; it is ignored",
                    key.constData(), file.constData(), expected);
            }
        }
        return false;
    };

    bool locked = false;
    if (find(QStringLiteral("locked"), "true or false",
            [&locked](const QVariant &value) { return readBool(value, &locked); })
        && locked) {
        policyLocked = true; // never unlocks
    }

    auto names = [&](const char *name, QStringList *list) {
        return find(QString::fromLatin1(name), "a list of names", [list](const QVariant &value) {
            list->clear();
            return readNames(value, list);
        });
    };
    // Each unknown name is warned once; past the first few of one key, the rest are counted in one
    // warning, so that a huge list of stale names cannot flood the application's output.
    constexpr int namedUnknowns = 10;
    int unknowns = 0;
    auto unknown = [&](const char *kind, const QString &name) {
        if (++unknowns > namedUnknowns)
            return;
        if (warnOnce(QStringLiteral("policy name ") + name + QString::fromUtf8(key + file))) {
            qWarning("QtToolBarManager::setAutoSaveSettings(): the policy names no %s '%s' in "
                     "'%s' of '%s'; it is ignored",
                kind, qUtf8Printable(name), key.constData(), file.constData());
        }
    };
    auto countUnknowns = [&]() {
        if (unknowns > namedUnknowns
            && warnOnce(QStringLiteral("policy more ") + QString::fromUtf8(key + file))) {
            qWarning("QtToolBarManager::setAutoSaveSettings(): the policy names %d more unknown "
                     "entries in '%s' of '%s'; they are ignored",
                unknowns - namedUnknowns, key.constData(), file.constData());
        }
        unknowns = 0;
    };
    auto actions = [&](const char *name, QList<QAction *> *into) {
        QStringList list;
        if (!names(name, &list))
            return;
        QSet<QAction *> taken(into->cbegin(), into->cend());
        // matched by object name as a restore matches them
        const std::shared_ptr<const QtActionNameIndex> byName = actionNameIndex();
        for (const QString &entry : std::as_const(list)) {
            QAction *action = entry.isEmpty() ? nullptr : byName->value(entry);
            if (!action) {
                unknown("action", entry);
                continue;
            }
            if (!taken.contains(action)) {
                taken.insert(action);
                into->append(action);
            }
        }
        countUnknowns();
    };

    QStringList toolBarNames;
    if (names("lockedToolBars", &toolBarNames)) {
        // the first managed toolbar of each name, as a restore finds it
        QtToolBarNameIndex byName(this);
        QSet<QToolBar *> taken(policyLockedToolBars.cbegin(), policyLockedToolBars.cend());
        for (const QString &entry : std::as_const(toolBarNames)) {
            QToolBar *toolBar = entry.isEmpty() ? nullptr : byName.find(entry);
            if (!toolBar) {
                unknown("toolbar", entry);
                continue;
            }
            if (!taken.contains(toolBar)) {
                taken.insert(toolBar);
                policyLockedToolBars.append(toolBar);
            }
        }
        countUnknowns();
    }
    actions("hiddenActions", &policyHidden);
    actions("requiredActions", &policyRequired);

    // Each rule takes the policy's entries in beside what the application has set.
    setLockedToolBars(lockedToolBars);
    setHiddenActions(hiddenActions);
    setRequiredActions(requiredActions);
    customizationLocked = customizationLocked || policyLocked;
}
