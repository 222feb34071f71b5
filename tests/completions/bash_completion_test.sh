#!/usr/bin/env bash
# The bash completion of zarvik-cli offers its options, and the save-game suffixes of the game
# directory the command line leads to: plain save files only, names in any case.
#   bash_completion_test.sh COMPLETION_SCRIPT
set -uo pipefail
source "$1"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/game/SAVES" "$root/game/SAVES/DKSAVE9.SAV" "$root/other game/saves"
touch "$root/game/SAVES/DKSAVE3.SAV" "$root/game/SAVES/DKSAVE12.SAV" \
  "$root/game/SAVES/dksave7.sav" "$root/game/SAVES/DKSAVE0.BAK" "$root/game/SAVES/notes.txt" \
  "$root/other game/saves/DkSave5.Sav"
ln -s DKSAVE3.SAV "$root/game/SAVES/DKSAVE4.SAV"

# The words of a command line, the last one being completed: what the completion offers.
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _zarvik_cli
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

failures=0
expect() {
  local expected=$1 actual
  shift
  actual=$(cd "$root" && offers "$@")
  if [ "$actual" != "$expected" ]; then
    echo "completing '$*': expected '$expected', got '$actual'"
    failures=$((failures + 1))
  fi
}

expect '12 3 7 ' zarvik-cli -C game ''
expect '12 ' zarvik-cli -Cgame 1
expect '12 3 7 ' zarvik-cli --directory game ''
expect '5 ' zarvik-cli '--directory=other game' ''
expect '5 ' zarvik-cli -C game -C '../other game' ''
expect '' zarvik-cli ''
expect '--list ' zarvik-cli --l
expect '--version ' zarvik-cli --raw --v
expect '-- --directory= --dry-run --help --json --list --raw --sort --version ' zarvik-cli --
expect 'game other game ' zarvik-cli -C ''
(cd "$root/game" && [ "$(offers zarvik-cli --raw '')" = '12 3 7 ' ]) ||
  { echo "completing in the game directory itself"; failures=$((failures + 1)); }
exit $((failures > 0))
