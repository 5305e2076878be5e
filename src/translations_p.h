// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef TRANSLATIONS_P_H
#define TRANSLATIONS_P_H

#include <QLocale>
#include <QString>
#include <QStringList>

// Picks, among catalogs named after locales ("pt_BR", "zh_TW"), the one closest to the locale:
// one of its language and script before one of its language only; among several, the one of the
// default territory (QLocale(language, script), then QLocale(language)), then the first by name.
// Returns an empty string when no catalog is of the locale's language.
QString closestCatalogName(const QLocale &locale, const QStringList &names);

#endif // TRANSLATIONS_P_H
