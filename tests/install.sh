#!/bin/sh
# cmake --install puts the program and its manual page where they belong,
# and man renders the page without a warning.
# usage: install.sh path/to/cmake build-directory [emulator [argument ...]]
cmake=$1 build=$2
shift 2
prefix=$(mktemp -d) || exit 1
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || exit 1
program=$prefix/bin/elapso
[ -f "$program.exe" ] && program=$program.exe
[ -x "$program" ] || { echo "FAIL: no bin/elapso"; exit 1; }
"$@" "$program" 61.5 | tr -d '\r' | grep -qx '              61.500 = 001:00:01:01.500' ||
	{ echo "FAIL: the installed program"; exit 1; }

page=$prefix/share/man/man1/elapso.1
[ -f "$page" ] || { echo "FAIL: no share/man/man1/elapso.1"; exit 1; }
if ! command -v man >/dev/null; then
	echo "FAIL: man is needed to check the manual page (Debian: man-db)"
	exit 1
fi
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
	echo "FAIL: man warns about the page:"
	echo "$warnings"
	exit 1
fi
echo "ok   installed program and manual page"
