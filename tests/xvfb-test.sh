#!/bin/sh
# Runs a test on the X11 platform, in an Xvfb server of its own on a display number that no
# other server uses, and ends that server by its process id. Without Xvfb the test is skipped
# (status 77), unless OUTFITTER_REQUIRE_XVFB is set: then that is a failure.
#
#   xvfb-test.sh TEST [ARGS...]
set -u

if ! command -v Xvfb >/dev/null 2>&1; then
    if [ -n "${OUTFITTER_REQUIRE_XVFB:-}" ]; then
        echo "xvfb-test: Xvfb is not installed" >&2
        exit 1
    fi
    echo "xvfb-test: Xvfb is not installed; skipped"
    exit 77
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/outfitter-xvfb.XXXXXX") || exit 1
pid=
finish() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    rm -rf "$dir"
}
trap 'finish; exit 1' HUP INT TERM

# Xvfb picks a free display itself and writes its number to descriptor 3 once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
pid=$!
tries=0
while ! grep -q '^[0-9]' "$dir/display" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "xvfb-test: Xvfb did not start:" >&2
        cat "$dir/log" >&2
        pid=
        finish
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done
display=$(head -n 1 "$dir/display")

# The server is the test's alone, and so is the rest of its session: a runtime directory of its
# own, no session bus and no OpenGL (the sanitizers report the bus's autolaunch through the
# display and Mesa's GLX set-up as leaking; the tests need neither). xkbcommon reads the server's
# keymap with strndup() over names that have no terminator, which AddressSanitizer's strict string
# checks count as an overflow: they stay on for the library's code everywhere else.
asan_options=${ASAN_OPTIONS:-}
if [ -n "$asan_options" ]; then
    asan_options="$asan_options:strict_string_checks=0"
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$dir" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus" ASAN_OPTIONS="$asan_options" "$@"
status=$?
finish
exit "$status"
