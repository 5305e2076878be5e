// The shipped catalogs of the library's texts: where they are looked for, and
// Outfitter::installTranslations(), the one place that loads a translator.

#include "outfitter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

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

// The catalog the last call installed; the application owns it, as a child.
QPointer<QTranslator> &installedCatalog()
{
    static QPointer<QTranslator> catalog;
    return catalog;
}

} // namespace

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
        if (catalog->load(locale, QStringLiteral("outfitter"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(catalog);
            installed = catalog;
            return true;
        }
    }
    delete catalog;
    return false;
}
