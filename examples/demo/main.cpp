#include "editorwindow.h"
#include "screenshots.h"

#include <outfitter.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>

namespace {

// The build tree's catalogs, then those installed beside the program.
QStringList translationFolders()
{
    QStringList folders;
#ifdef OUTFITTER_DEMO_TRANSLATIONS_DIR
    folders << QStringLiteral(OUTFITTER_DEMO_TRANSLATIONS_DIR);
#endif
    const QString programFolder = QCoreApplication::applicationDirPath();
    folders << programFolder + QStringLiteral("/../share/outfitter/translations")
            << programFolder + QStringLiteral("/../../translations");
    return folders;
}

bool loadTranslation(QTranslator *translator, const QString &language)
{
    const QStringList folders = translationFolders();
    for (const QString &folder : folders) {
        // "de_DE" finds outfitter_de.qm too: load() drops "_" suffixes until a file matches.
        if (language.isEmpty() ? translator->load(
                QLocale(), QStringLiteral("outfitter"), QStringLiteral("_"), folder)
                               : translator->load(QStringLiteral("outfitter_") + language, folder))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Outfitter"));
    QApplication::setApplicationName(QStringLiteral("outfitter-demo"));
    QApplication::setApplicationVersion(QStringLiteral(OUTFITTER_VERSION_STRING));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "A small editor whose toolbars you arrange."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
        QCoreApplication::translate("main",
            "Render the window and the toolbar dialog to PNG files in "
            "<folder> and quit. Uses throw-away settings and English "
            "unless --language is given."),
        QStringLiteral("folder"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
        QCoreApplication::translate("main",
            "Show the toolbar dialog in <code> (de, es, fr, it, ja, "
            "zh_CN) instead of the system's language."),
        QStringLiteral("code"));
    parser.addOption(screenshotOption);
    parser.addOption(languageOption);
    parser.process(app);

    const bool screenshots = parser.isSet(screenshotOption);
    const QString language = parser.value(languageOption);

    // Three lines are all an application needs to show the dialog in the user's language; the
    // library itself never loads a catalog.
    QTranslator translator;
    if (!language.isEmpty() || !screenshots) {
        if (loadTranslation(&translator, language))
            QApplication::installTranslator(&translator);
        else if (!language.isEmpty())
            std::fprintf(stderr, "outfitter-demo: no catalog for '%s'; the dialog stays English\n",
                qPrintable(language));
    }

    if (screenshots) {
        // Keep the user's real settings out of it, so that runs are repeatable and hermetic.
        QTemporaryDir settingsFolder;
        if (!settingsFolder.isValid()) {
            std::fprintf(stderr, "outfitter-demo: cannot create a temporary folder\n");
            return 1;
        }
        QSettings settings(
            settingsFolder.filePath(QStringLiteral("outfitter-demo.ini")), QSettings::IniFormat);
        return takeScreenshots(parser.value(screenshotOption), &settings);
    }

    QSettings settings;
    EditorWindow window(&settings);
    window.show();
    return app.exec();
}
