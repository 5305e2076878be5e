// The peak memory of the fixture alone, with the dialog open and with the floor's dialog, each
// measured in a process of its own.

#include "measurements.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace {

// Reads the peak resident size that Linux reports for this process. Where the file cannot be
// opened or has no such line, the result is -1.
qint64 peakKilobytes()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    qint64 peak = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (qstrncmp(line, "VmHWM:", 6) == 0) {
            // For "VmHWM:   5120 kB" the label's 6 characters are skipped, trimming leaves "5120
            // kB", and the part before the space gives 5120.
            peak = QByteArray(line + 6).trimmed().split(' ').first().toLongLong();
            break;
        }
    }
    std::fclose(status);
    return peak;
}

} // namespace

// A peak never falls again, so each mode needs a fresh process. Any mode other than the two named
// below measures the fixture alone.
int memoryChild(const QString &mode, int actionCount)
{
    const QList<QIcon> icons = makeIcons();
    Fixture fixture(actionCount, icons, false);
    // Declared after the fixture, so it is destroyed before the window and manager it was opened
    // on.
    std::unique_ptr<QDialog> dialog;
    if (mode == QLatin1String("dialog"))
        dialog.reset(openDialog(fixture));
    else if (mode == QLatin1String("floor"))
        dialog.reset(openFloorDialog(fixture));
    settle();
    out() << "peak " << peakKilobytes() << '\n';
    out().flush();
    return 0;
}

qint64 measureMemory(const QString &mode, int actionCount)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--memory-child"), mode, QStringLiteral("--sizes"),
            QString::number(actionCount) });
    // Waits at most 120000 ms, two minutes; a child that cannot start also ends up here.
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        note(QStringLiteral("the memory probe '%1' for N = %2 failed").arg(mode).arg(actionCount));
        return -1;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("peak "))
            return line.mid(5).toLongLong();
    }
    return -1;
}
