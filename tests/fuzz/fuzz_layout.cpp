// libFuzzer target for the layout document reader: arbitrary bytes go to the one-pass reader of
// well-formed documents and to the full reader built on QJsonDocument. Whatever the fast reader
// accepts, the full reader must accept too and turn into the same state bytes; whatever the full
// reader refuses carries a message. Any disagreement aborts, so libFuzzer keeps the input.

#include "toolbarlayout_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "outfitter-fuzz-layout: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "outfitter-fuzz-layout";
    static char *argv[] = { name, nullptr };
    static QCoreApplication *application = new QCoreApplication(argc, argv);
    std::atexit([] { delete application; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QByteArray fastState;
    const bool fast = ToolBarLayout::readState(document, &fastState);
    ToolBarLayout::Layout layout;
    QString message;
    const bool full = ToolBarLayout::read(document, &layout, &message);
    if (fast && !full)
        fail("the fast reader accepted a document the full reader refuses");
    if (fast && ToolBarLayout::toState(layout) != fastState)
        fail("the fast reader wrote other state bytes than the full reader");
    if (!full && message.isEmpty())
        fail("a refused document has no message");
    if (full && !message.isEmpty())
        fail("an accepted document has a message");
    return 0;
}
