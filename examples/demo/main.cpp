// The demo's entry point: the command line (--screenshot, --language), the dialog's language,
// and the editor window or the unattended screenshot run.

#include "editorwindow.h"
#include "screenshots.h"

#include <outfitter.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The dialog in the language asked for, or else in the user's.
void installTranslations(const QString &language)
{
    // An empty code means the user's locale, and a missing catalog is then passed over silently.
    // Only a language that was asked for by name earns a message, and even then the program
    // carries on.
    if (!Outfitter::installTranslations(language.isEmpty() ? QLocale() : QLocale(language))
        && !language.isEmpty())
        std::fprintf(stderr, "outfitter-demo: no catalog for '%s'; the dialog stays English\n",
            qPrintable(language));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // These names decide where a default-constructed QSettings keeps its data, so they are set
    // before any window exists. The parser's version output uses the name and version too.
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
            "Show the toolbar dialog in <code> (a shipped language, such "
            "as de, fr, ja or zh_CN) instead of the system's language."),
        QStringLiteral("code"));
    parser.addOption(screenshotOption);
    parser.addOption(languageOption);
    // Ends the process itself for --help, --version and unknown options, so the code below sees
    // only a valid command line.
    parser.process(app);

    const bool screenshots = parser.isSet(screenshotOption);
    const QString language = parser.value(languageOption);

    if (screenshots) {
        // Keep the user's real settings out of it, so that runs are repeatable and hermetic.
        QTemporaryDir settingsFolder;
        if (!settingsFolder.isValid()) {
            std::fprintf(stderr, "outfitter-demo: cannot create a temporary folder\n");
            return 1;
        }
        // Both calls must come before the first QSettings object is created, since existing
        // objects keep the format and path they started with.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        // No fallback to the system's language here: without --language nothing is installed, so
        // the pictures do not depend on the machine's locale.
        if (!language.isEmpty())
            installTranslations(language);
        // The run finishes before the temporary folder goes out of scope, which then deletes the
        // settings written during it. Its result becomes the exit code.
        return takeScreenshots(parser.value(screenshotOption));
    }

    // Installed before the window is built, so that texts translated during its construction can
    // already find the catalog.
    installTranslations(language);
    EditorWindow window;
    window.show();
    return app.exec();
}
