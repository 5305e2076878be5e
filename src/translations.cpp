// The shipped catalogs of the library's texts: where they are looked for, the closest one for a
// locale, and Outfitter::installTranslations(), the one place that loads a translator.

#include "translations_p.h"

#include "outfitter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTranslator>

#include <limits>
#include <utility>

namespace {

// Where the catalogs are looked for: the build tree's first, so that a development build never
// picks up an older installed copy, then the installed ones.
QStringList catalogFolders()
{
    QStringList folders;
#ifdef OUTFITTER_TRANSLATIONS_BUILD_DIR
    folders << QStringLiteral(OUTFITTER_TRANSLATIONS_BUILD_DIR);
#endif
#ifdef OUTFITTER_TRANSLATIONS_INSTALL_DIR
    folders << QStringLiteral(OUTFITTER_TRANSLATIONS_INSTALL_DIR);
#endif
    return folders;
}

// The catalog file of a locale name: "outfitter_zh_TW" (QTranslator adds ".qm").
QString catalogFileName(const QString &name)
{
    return QStringLiteral("outfitter_") + name;
}

// The locale names of the catalogs in the folder: "zh_TW" for outfitter_zh_TW.qm.
QStringList catalogNames(const QString &folder)
{
    const auto prefixLength = catalogFileName(QString()).size();
    QStringList names;
    const QStringList files
        = QDir(folder).entryList({ QStringLiteral("outfitter_*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        names << QFileInfo(file).completeBaseName().mid(prefixLength);
    return names;
}

// The catalog the last call installed; the application owns it, as a child.
QPointer<QTranslator> &installedCatalog()
{
    static QPointer<QTranslator> catalog;
    return catalog;
}

} // namespace

QString closestCatalogName(const QLocale &locale, const QStringList &names)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QLocale scriptDefault(locale.language(), locale.script(), QLocale::AnyTerritory);
#else
    const QLocale scriptDefault(locale.language(), locale.script(), QLocale::AnyCountry);
#endif
    const QLocale languageDefault(locale.language());
    QStringList sorted = names;
    sorted.sort();
    QString closest;
    int closestRank = std::numeric_limits<int>::max();
    for (const QString &name : std::as_const(sorted)) {
        const QLocale catalog(name);
        if (catalog.language() != locale.language())
            continue;
        int rank = 0;
        if (catalog.script() == locale.script())
            rank = catalog == scriptDefault ? 0 : 1;
        else
            rank = catalog == languageDefault ? 2 : 3;
        if (rank < closestRank) {
            closest = name;
            closestRank = rank;
        }
    }
    return closest;
}

bool Outfitter::installTranslations(const QLocale &locale)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    QPointer<QTranslator> &installed = installedCatalog();
    if (installed) {
        QCoreApplication::removeTranslator(installed.data());
        delete installed.data();
    }

    auto *catalog = new QTranslator(application);
    const QStringList folders = catalogFolders();
    for (const QString &folder : folders) {
        // "de_DE" finds outfitter_de.qm as well.
        bool loaded
            = catalog->load(locale, QStringLiteral("outfitter"), QStringLiteral("_"), folder);
        if (!loaded) {
            // Hong Kong reads Taiwan's Traditional Chinese sooner than English, and Portugal
            // Brazil's Portuguese.
            const QString name = closestCatalogName(locale, catalogNames(folder));
            loaded = !name.isEmpty() && catalog->load(catalogFileName(name), folder);
        }
        if (loaded) {
            QCoreApplication::installTranslator(catalog);
            installed = catalog;
            return true;
        }
    }
    delete catalog;
    return false;
}
