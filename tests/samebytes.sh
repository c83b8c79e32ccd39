#!/bin/sh
# A cross-built program writes the same bytes as the native one, CR LF
# aside on Windows, for generated counts of every magnitude and every text
# form of an argument.
# usage: samebytes.sh path/to/native/elapso path/to/target/elapso [emulator [argument ...]]
native=$1 target=$2
shift 2
emulator=$*
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

# One argument a line: the forms first, then generated counts. A Windows
# command line holds 32,767 characters, so they go in batches of 200.
{
	printf '%s\n' abc '' 12abc 2e2 2E+2 1e 1e+ -5 +7 '  42' '	-3' 0x1p4 0X10 -0x.8p1 0x 0xg \
		inf -INF Infinity infx nan -nan 'nan(1)' 1e400 -1e400 1e-400 -0 -. . .5 5. \
		4.9e-324 2.4703282292062328e-324 2.4703282292062327e-324 1.7976931348623157e308 \
		86400 86399.9995 86399.9996 31535999.9996 9007199254740993 18446744073709551616 \
		-h --help --version --
	awk 'BEGIN {
		srand(2026)
		for (i = 0; i < 3000; i++) {
			e = int(rand() * 640) - 330
			printf "%.17g\n", rand() * 10 ^ (e % 308)
			printf "%.3f\n", int(rand() * 31536000000) / 1000
			printf "%.*f\n", int(rand() * 8), rand() * 10 ^ int(rand() * 20)
			printf "%de%d\n", int(rand() * 100000), int(rand() * 700) - 350
			printf "-%.6f\n", rand() * 100
			printf "%.0f.%d\n", int(rand() * 2 ^ 31) * 86400, int(rand() * 10000)
		}
	}'
} >"$tmp/args"

failures=0
total=$(wc -l <"$tmp/args")
start=1
while [ "$start" -le "$total" ]; do
	sed -n "$start,$((start + 199))p" "$tmp/args" >"$tmp/batch"
	# Each line of the batch becomes one argument, blanks and all.
	set --
	while IFS= read -r arg; do set -- "$@" "$arg"; done <"$tmp/batch"
	"$native" "$@" >"$tmp/native"
	$emulator "$target" "$@" >"$tmp/target"
	case $target in
	*.exe)
		if grep -qv "$(printf '\r')\$" "$tmp/target"; then
			echo "FAIL: a Windows line without CR LF"
			failures=$((failures + 1))
		fi
		tr -d '\r' <"$tmp/target" >"$tmp/plain"
		;;
	*) cp "$tmp/target" "$tmp/plain" ;;
	esac
	if ! cmp -s "$tmp/native" "$tmp/plain"; then
		echo "FAIL: the lines for arguments $start to $((start + 199)) differ"
		diff "$tmp/native" "$tmp/plain" | head -n 10
		failures=$((failures + 1))
	fi
	start=$((start + 200))
done
echo "$failures failed, $total arguments"
[ "$failures" -eq 0 ]
