#!/usr/bin/env bash
# zarvik-cli's completion in fish, asked through fish's own `complete -C`: the directories of
# -C, and the suffixes of the save games that zarvik-cli itself lists where the command line
# leads.
#   fish_completion_test.sh COMPLETION_SCRIPT ZARVIK_CLI MAKE_DEMO_GAME
set -uo pipefail
completion=$(realpath "$1") cli=$(realpath "$2") make_demo_game=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
source "$(dirname "$0")/completion_games.sh"
make_completion_games "$root" "$make_demo_game" || exit 1

failures=0
# What fish offers for the last word of LINE, without the descriptions, sorted.
expect() {
  local line=$1 expected=$2 actual
  actual=$(cd "$root/work" && env -i HOME="$root/home" PATH="$(dirname "$cli"):/usr/bin:/bin" \
    LANG=C.UTF-8 fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$completion" "$line" |
    cut -f 1 | sort | tr '\n' ' ')
  if [ "$actual" != "$expected" ]; then
    echo "completing '$line': expected '$expected', got '$actual'"
    failures=$((failures + 1))
  fi
}

expect 'zarvik-cli -C "GOG Games/Darklands" ' '0 1 12 2 3 '
expect 'zarvik-cli --directory=GOG\ Games/Darklands 1' '1 12 '
expect "zarvik-cli -C 'GOG Games' -CDarklands " '0 1 12 2 3 '
expect 'zarvik-cli -C ~/dosbox/DARKLAND ' '7 '
expect 'zarvik-cli ' '7 '
expect 'zarvik-cli -C "GOG Games" ' ''
expect 'zarvik-cli -C "GOG G' 'GOG Games/ '
expect 'zarvik-cli --directory=' '--directory=GOG Games/ '
expect 'zarvik-cli -CGOG' '-CGOG Games/ '
expect 'zarvik-cli --order ' 'due game near '
expect 'zarvik-cli --ch' '--changes '
expect 'zarvik-cli --map-scale ' '1 2 3 4 5 6 7 8 '
expect 'zarvik-cli --map "GOG G' 'GOG Games/ '
exit $((failures > 0))
