#!/bin/sh
# The program as a user meets it: each case runs elapso and compares its
# standard output, standard error and exit status with what is written here.
# usage: cli.sh path/to/elapso [emulator [argument ...]]
# A cross-built program runs under the emulator that follows it; a Windows
# one (elapso.exe) ends its lines with CR LF, as a console's text mode does.
elapso=$1
shift
emulator=$*
case $elapso in
*.exe) crlf=yes ;;
*) crlf=no ;;
esac
tmp=$(mktemp -d) || exit 1
trap 'umount "$tmp/small" 2>/dev/null; rm -rf "$tmp"' EXIT
failures=0
# Variables for the program's environment, as env takes them, if any.
environment=

# run ARG...: runs the program.
run() {
	env $environment $emulator "$elapso" "$@"
}

# lines FILE: FILE's lines as the target ends them.
lines() {
	if [ "$crlf" = yes ]; then sed 's/$/\r/' "$1"; else cat "$1"; fi
}

# expect NAME STATUS ERROR ARG...: runs elapso ARG... and wants the text on
# standard input as its output, ERROR as its standard error (empty for none)
# and STATUS as its exit status.
expect() {
	name=$1 status=$2 error=$3
	shift 3
	cat >"$tmp/text"
	lines "$tmp/text" >"$tmp/want"
	wanterror "$error"
	run "$@" >"$tmp/out" 2>"$tmp/err"
	check "$name" $? "$status"
}

# wanterror ERROR: the standard error wanted: ERROR as a line, or nothing.
wanterror() {
	if [ -n "$1" ]; then printf '%s\n' "$1" >"$tmp/text"; else : >"$tmp/text"; fi
	lines "$tmp/text" >"$tmp/wanterr"
}

# check NAME GOT WANT: compares a run's results already in $tmp.
check() {
	if [ "$2" -ne "$3" ]; then
		echo "FAIL $1: exit status $2, want $3"
		failures=$((failures + 1))
	elif ! cmp -s "$tmp/want" "$tmp/out"; then
		echo "FAIL $1: standard output"
		diff -u "$tmp/want" "$tmp/out"
		failures=$((failures + 1))
	elif ! cmp -s "$tmp/wanterr" "$tmp/err"; then
		echo "FAIL $1: standard error"
		diff -u "$tmp/wanterr" "$tmp/err"
		failures=$((failures + 1))
	else
		echo "ok   $1"
	fi
}

expect usage 0 '' <<'END'
elapso (total seconds) useage:
------------------------------
ttttttttt.ttt --> jjj:hh:mm:ss.sss
END

# There are no options: what looks like one is text that is no number.
expect 'no options' 0 '' -h --help --version -- <<'END'
               0.000 = 001:00:00:00.000
               0.000 = 001:00:00:00.000
               0.000 = 001:00:00:00.000
               0.000 = 001:00:00:00.000
END

expect 'lines in the order of the arguments' 0 '' 61.5 0 86400 90061.5 <<'END'
              61.500 = 001:00:01:01.500
               0.000 = 001:00:00:00.000
           86400.000 = 002:00:00:00.000
           90061.500 = 002:01:01:01.500
END

# What strtod takes, it takes; what it does not is zero seconds.
expect 'text forms of a count' 0 '' abc '' 12abc 2e2 -5 +7 '  42' 0x1p4 0x10 1.5e-1x <<'END'
               0.000 = 001:00:00:00.000
               0.000 = 001:00:00:00.000
              12.000 = 001:00:00:12.000
             200.000 = 001:00:03:20.000
              -5.000 = 001:00:00:-5.000
               7.000 = 001:00:00:07.000
              42.000 = 001:00:00:42.000
              16.000 = 001:00:00:16.000
              16.000 = 001:00:00:16.000
               0.150 = 001:00:00:00.150
END

expect 'non-finite counts and counts out of range' 0 '' nan -nan inf -Infinity 1e400 -1e400 1e-400 -0 <<'END'
                 nan = 001:00:00:   nan
                -nan = 001:00:00:  -nan
                 inf = 001:00:00:   inf
                -inf = 001:00:00:  -inf
                 inf = 001:00:00:   inf
                -inf = 001:00:00:  -inf
               0.000 = 001:00:00:00.000
              -0.000 = 001:00:00:-0.000
END

expect 'day numbers past 999 and past the 32-bit counter' 0 '' 86313600 185542587100800 1e20 <<'END'
        86313600.000 = 1000:00:00:00.000
 185542587100800.000 = 2147483648:00:00:00.000
100000000000000000000.000 = 1157407407407408:09:46:40.000
END

expect 'the largest double' 0 '' 1.7976931348623157e308 <<'END'
179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368.000 = 2080663350535087625168141478376207833311001938956539312487470796332838666435515494914231002694061089948384941591601648891600941283442872485746152160920573113264466557598973172178767246416543159074952181810823309517414157834528043381548710177455131345773122988473897258897432606260640044921879676228982927:14:26:08.000
END

# A locale with a decimal comma changes nothing: the program stays in the
# C locale, so "1,5" is 1 and "1.5" is 1.5 with a decimal point.
if localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" 2>/dev/null; then
	environment="LOCPATH=$tmp LC_ALL=de_DE.UTF-8"
	expect 'decimal point in a decimal-comma locale' 0 '' 1,5 1.5 <<'END'
               1.000 = 001:00:00:01.000
               1.500 = 001:00:00:01.500
END
	environment=
else
	echo "FAIL decimal point in a decimal-comma locale: localedef could not make de_DE.UTF-8 (Debian: locales)"
	failures=$((failures + 1))
fi

# failwrite NAME ERROR REDIRECT ARG...: runs elapso ARG... with standard
# output redirected as REDIRECT says and wants exit status 1 with ERROR.
failwrite() {
	name=$1 error=$2 redirect=$3
	shift 3
	: >"$tmp/want"
	: >"$tmp/out"
	wanterror "$error"
	case $redirect in
	full) run "$@" >/dev/full 2>"$tmp/err" ;;
	small) run "$@" >>"$tmp/small/out" 2>"$tmp/err" ;;
	closed) run "$@" >&- 2>"$tmp/err" ;;
	pipe)
		# The reader takes one line and goes; with SIGPIPE ignored, the
		# program's next write fails with EPIPE.
		(
			trap '' PIPE
			{ run "$@" 2>"$tmp/err"; echo $? >"$tmp/status"; } | head -n 1 >/dev/null
		)
		(exit "$(cat "$tmp/status")")
		;;
	esac
	check "$name" $? 1
}

full='elapso: write error: No space left on device'
closed='elapso: write error: Bad file descriptor'
failwrite 'usage to a full disk' "$full" full
failwrite 'lines to a full disk' "$full" full 1 2 3
failwrite 'usage to a closed output' "$closed" closed
failwrite 'lines to a closed output' "$closed" closed 61.5

# A close that fails, as some file systems report a lost write only at
# the close: the lines went out, but the status says they may not have.
# strace's fault injection reaches a static program too; a standard output
# that was closed before the start stays reported by the writes above.
# The close that fails is the program's own of standard output: a dynamic
# loader closes files before it (and a coverage build opens its counts on
# the freed descriptor after it), so a first run finds which close it is.
# LeakSanitizer cannot run under strace; the other sanitizers can.
# closefails NAME ARG...: wants the text on standard input as the output.
closefails() {
	name=$1
	shift
	environment="ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
	env $environment strace -qq -o "$tmp/closes" -e trace=close "$elapso" "$@" >/dev/null 2>&1
	at=$(grep -n '^close(1)' "$tmp/closes" | head -n 1 | cut -d: -f1)
	emulator="strace -qq -o /dev/null -e trace=close -e inject=close:error=EIO:when=${at:-1}"
	expect "$name" 1 'elapso: write error: Input/output error' "$@"
	emulator= environment=
}
if [ -z "$emulator" ] && command -v strace >/dev/null; then
	closefails 'lines to an output whose close fails' 61.5 <<'END'
              61.500 = 001:00:01:01.500
END
	closefails 'usage to an output whose close fails' <<'END'
elapso (total seconds) useage:
------------------------------
ttttttttt.ttt --> jjj:hh:mm:ss.sss
END
else
	echo "skip an output whose close fails: needs strace (Debian: strace), natively"
fi

# Far more lines than one buffer, or a pipe, holds: the write fails before
# the end. A Windows command line holds 32,767 characters, a few thousand
# counts; Linux takes far more.
if [ "$crlf" = yes ]; then many=4000; else many=20000; fi
set -- $(awk -v n=$many 'BEGIN { for (i = 1; i <= n; i++) print i }')
failwrite 'many lines to a full disk' "$full" full "$@"
failwrite 'many lines to a reader that leaves' 'elapso: write error: Broken pipe' pipe "$@"

# A disk that fills part-way through a block, where an 8 KiB one can be
# mounted (as root): inside the first block of 16 KiB, whose one write the
# system cuts short at 8 KiB, then after many blocks, and then the same
# disk, full already.
mkdir "$tmp/small"
if mount -t tmpfs -o size=8k tmpfs "$tmp/small" 2>/dev/null; then
	failwrite 'lines to a disk that fills inside the first block' "$full" small $(awk 'BEGIN { for (i = 1; i <= 1000; i++) print i }')
	umount "$tmp/small"
	mount -t tmpfs -o size=8k tmpfs "$tmp/small"
	failwrite 'many lines to a disk that fills part-way' "$full" small "$@"
	failwrite 'lines to a disk that is full already' "$full" small 1 2 3
	umount "$tmp/small"
else
	echo "skip many lines to a disk that fills part-way: no 8 KiB tmpfs can be mounted here"
fi

# ...and all of them arrive, in order, when the write succeeds.
run "$@" >"$tmp/many" 2>"$tmp/err"
status=$?
tr -d '\r' <"$tmp/many" | awk -v status=$status -v n=$many '
	{ if ($1 != NR ".000") bad = 1 }
	END { exit !(status == 0 && NR == n && !bad) }' && [ ! -s "$tmp/err" ]
if [ $? -eq 0 ]; then echo "ok   many lines in order"; else echo "FAIL many lines in order"; failures=$((failures + 1)); fi

echo "$failures failed"
[ "$failures" -eq 0 ]
