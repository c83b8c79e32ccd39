#!/bin/sh
# Two programs write the same bytes, CR LF aside on Windows, on the
# arguments of arguments.sh, and each of them ends with status 0 and
# nothing on standard error: a program built for a target against the
# native one, or the program against the reference lines (lines.cpp).
# usage: samebytes.sh [--both] WANT GOT [emulator [argument ...]]
# GOT runs under the emulator, if any; with --both, WANT does too.
both=no
if [ "$1" = --both ]; then both=yes; shift; fi
want=$1 got=$2
shift 2
emulator=$*
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0

# One argument a line; a Windows command line holds 32,767 characters, so
# they go in batches of 200.
sh "$(dirname "$0")/arguments.sh" >"$tmp/args" || exit 1

# runs NAME PROGRAM ARG...: runs PROGRAM, under the emulator where it is
# GOT or both run under it, into $tmp/NAME without the CRs of a Windows
# program, and counts a failure for a status other than 0, for anything
# on standard error, or for a Windows line without its CR.
runs() {
	name=$1 program=$2
	shift 2
	wrapper=
	if [ "$name" = got ] || [ "$both" = yes ]; then wrapper=$emulator; fi
	$wrapper "$program" "$@" >"$tmp/$name.raw" 2>"$tmp/$name.err"
	status=$?
	# Once, in a CI run on two cores, a run under wine ended with status 1
	# and wrote nothing to either stream, which neither program here does
	# (each says on standard error why it fails), and the same run passed
	# again at once: a run under an emulator that ends so is made once
	# more, and said.
	if [ "$status" -ne 0 ] && [ -n "$wrapper" ] && [ ! -s "$tmp/$name.raw" ] &&
		[ ! -s "$tmp/$name.err" ]; then
		echo "note: $program gave status $status and no output under $wrapper; run again"
		$wrapper "$program" "$@" >"$tmp/$name.raw" 2>"$tmp/$name.err"
		status=$?
	fi
	if [ "$status" -ne 0 ] || [ -s "$tmp/$name.err" ]; then
		echo "FAIL: $program ends with status $status on arguments $start to $((start + 199))"
		head -n 20 "$tmp/$name.err"
		failures=$((failures + 1))
	fi
	case $program in
	*.exe)
		if grep -qv "$(printf '\r')\$" "$tmp/$name.raw"; then
			echo "FAIL: a Windows line without CR LF from $program"
			failures=$((failures + 1))
		fi
		tr -d '\r' <"$tmp/$name.raw" >"$tmp/$name"
		;;
	*) mv "$tmp/$name.raw" "$tmp/$name" ;;
	esac
}

total=$(wc -l <"$tmp/args")
start=1
while [ "$start" -le "$total" ]; do
	sed -n "$start,$((start + 199))p" "$tmp/args" >"$tmp/batch"
	# Each line of the batch becomes one argument, blanks and all.
	set --
	while IFS= read -r arg; do set -- "$@" "$arg"; done <"$tmp/batch"
	runs want "$want" "$@"
	runs got "$got" "$@"
	if ! cmp -s "$tmp/want" "$tmp/got"; then
		echo "FAIL: the lines for arguments $start to $((start + 199)) differ"
		diff "$tmp/want" "$tmp/got" | head -n 10
		failures=$((failures + 1))
	fi
	start=$((start + 200))
done
echo "$failures failed, $total arguments"
[ "$failures" -eq 0 ]
