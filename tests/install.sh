#!/bin/sh
# cmake --install puts the program and its manual page where they belong,
# and man renders the page without a warning; on Windows the program sits
# at the top beside its text files, each with CR LF.
# usage: install.sh path/to/cmake build-directory [emulator [argument ...]]
cmake=$1 build=$2
shift 2
prefix=$(mktemp -d) || exit 1
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || exit 1
if [ -f "$prefix/elapso.exe" ]; then
	program=$prefix/elapso.exe
	for file in README.txt LICENSE.txt CHANGELOG.txt elapso.txt elapso.html; do
		[ -f "$prefix/$file" ] || fail "no $file beside elapso.exe"
		# Every line ends with CR LF, and the text is ASCII.
		if tr -d '\r' <"$prefix/$file" | cmp -s - "$prefix/$file" ||
			[ "$(grep -c "$(printf '\r')\$" "$prefix/$file")" -ne "$(wc -l <"$prefix/$file")" ]; then
			fail "$file has a line without CR LF"
		fi
		LC_ALL=C grep -q '[^[:print:][:space:]]' "$prefix/$file" && fail "$file is not plain ASCII"
	done
	grep -q 'useage' "$prefix/elapso.txt" || fail "elapso.txt is not the manual"
	grep -q 'useage' "$prefix/elapso.html" || fail "elapso.html is not the manual"
	[ -z "$(find "$prefix" -mindepth 1 -type d)" ] || fail "folders beside elapso.exe"
else
	program=$prefix/bin/elapso
	[ -x "$program" ] || fail "no bin/elapso"
fi
"$@" "$program" 61.5 | tr -d '\r' | grep -x '              61.500 = 001:00:01:01.500' >/dev/null ||
	fail "the installed program"
[ -f "$prefix/elapso.exe" ] && { echo "ok   installed program and its Windows files"; exit 0; }

page=$prefix/share/man/man1/elapso.1
[ -f "$page" ] || fail "no share/man/man1/elapso.1"
if ! command -v man >/dev/null; then
	fail "man is needed to check the manual page (Debian: man-db)"
fi
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
	echo "FAIL: man warns about the page:"
	echo "$warnings"
	exit 1
fi
echo "ok   installed program and manual page"
