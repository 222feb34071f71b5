#!/usr/bin/env bash
# make-demo-game's command line: --help prints the usage and an unknown option or a second DIR is
# refused, each writing nothing; after -- a DIR may begin with a hyphen.
#   make_demo_game_test.sh MAKE_DEMO_GAME
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
# STATUS, the start of what the call prints (standard output and error), then the arguments;
# nothing may be left in the folder.
expect() {
  local status=$1 start=$2 output actual
  shift 2
  output=$("$program" "$@" 2>&1)
  actual=$?
  if [ "$actual" != "$status" ] || [ "${output#"$start"}" = "$output" ] || [ -n "$(ls -A)" ]; then
    echo "make-demo-game $*: expected status $status and '$start', got status $actual," \
      "'$output' and the files '$(ls -A)'"
    failures=$((failures + 1))
  fi
  rm -rf -- ./* ./.??*
}

usage='Usage: make-demo-game DIR'
expect 0 "$usage" --help
expect 0 "$usage" -h
expect 0 "$usage" game --help
expect 2 "make-demo-game: unknown option '--frob'"$'\n'"Try 'make-demo-game --help'." --frob
expect 2 "make-demo-game: unknown option '-x'" -x game
expect 2 "make-demo-game: only one DIR, not also 'b'" a b
expect 2 "$usage"

"$program" -- -game && [ -f -game/darkland.lst ] && [ -d -game/SAVES ] ||
  { echo "make-demo-game -- -game wrote no game into -game"; failures=$((failures + 1)); }
exit $((failures > 0))
