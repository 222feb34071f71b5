#!/usr/bin/env bash
# zarvik-cli's completion in an interactive bash or zsh on a pseudo-terminal (a tmux pane): what
# one Tab makes of the command line and lists, for the directories of -C, the options, and the
# suffixes of the save games that zarvik-cli itself lists where the command line leads.
#   shell_completion_test.sh bash|zsh COMPLETIONS_DIR ZARVIK_CLI MAKE_DEMO_GAME
set -uo pipefail
shell=$1 completions=$(realpath "$2") cli=$(realpath "$3") make_demo_game=$4

root=$(mktemp -d)
tmux=(tmux -S "$root/tmux" -f /dev/null)
trap '"${tmux[@]}" kill-server 2>/dev/null; rm -rf "$root"' EXIT
source "$(dirname "$0")/completion_games.sh"
make_completion_games "$root" "$make_demo_game" || exit 1

# A key that writes the marker file: the shell takes it only after the Tab before it is done.
marker=$root/marker
prompt='zarvik-test$ '
case $shell in
bash)
  cat >"$root/rc" <<EOF
source '$completions/zarvik-cli.bash'
bind 'set show-all-if-ambiguous on'
bind 'set bell-style none'
bind -x '"\C-t": : > "$marker"'
PS1='$prompt'
EOF
  start=(bash --norc --noprofile -i)
  ;;
zsh)
  cat >"$root/rc" <<EOF
fpath=('$completions' \$fpath)
autoload -Uz compinit && compinit -u -D
_zarvik_test_mark() { : > '$marker' }
zle -N _zarvik_test_mark
bindkey '^T' _zarvik_test_mark
PROMPT='$prompt'
EOF
  start=(zsh -f -i)
  ;;
*)
  echo "no such shell: $shell"
  exit 1
  ;;
esac

# The screen after the keys, once the shell has taken them all and the pane shows what it wrote.
screen_after() {
  rm -f "$marker"
  "${tmux[@]}" send-keys -t test "$@" C-t
  local i previous screen
  for ((i = 0; i < 200; i++)); do
    [ -e "$marker" ] && break
    sleep 0.05
  done
  [ -e "$marker" ] || { echo "$shell took no keys: $*"; return 1; }
  screen=$("${tmux[@]}" capture-pane -p -N -t test)
  until [ "$screen" = "${previous-}" ]; do
    sleep 0.05
    previous=$screen
    screen=$("${tmux[@]}" capture-pane -p -N -t test)
  done
  printf '%s\n' "$screen"
}

"${tmux[@]}" new-session -d -s test -x 200 -y 40 -c "$root/work" \
  env -i HOME="$root/home" PATH="$(dirname "$cli"):/usr/bin:/bin" TERM=screen LANG=C.UTF-8 \
  "${start[@]}" || exit 1
screen_after ". '$root/rc'" Enter >/dev/null || exit 1

failures=0
# After typing LINE and one Tab: the command line without its quotes and backslashes, and the
# words listed below it, sorted.
expect() {
  local line=$1 expected_line=$2 expected_listed=$3 screen actual_line actual_listed
  screen=$(screen_after C-u C-l "$line" Tab) || { failures=$((failures + 1)); return; }
  actual_line=$(head -n 1 <<<"$screen" | tr -d "\"'\\\\")
  actual_line=${actual_line#"$prompt"}
  actual_listed=$(tail -n +2 <<<"$screen" | grep -vF "$prompt" | tr -s ' ' '\n' | grep . | sort |
    tr '\n' ' ')
  if [ "$actual_line" != "$expected_line" ] || [ "$actual_listed" != "$expected_listed" ]; then
    echo "$shell completing '$line': expected '$expected_line' listing '$expected_listed'," \
      "got '$actual_line' listing '$actual_listed'"
    failures=$((failures + 1))
  fi
}

# The game directory named in every way the program takes it.
expect 'zarvik-cli -C "GOG Games/Darklands" ' 'zarvik-cli -C GOG Games/Darklands ' '0 1 12 2 3 '
expect 'zarvik-cli --directory="GOG Games/Darklands" ' \
  'zarvik-cli --directory=GOG Games/Darklands ' '0 1 12 2 3 '
expect 'zarvik-cli --directory GOG\ Games/Darklands 1' \
  'zarvik-cli --directory GOG Games/Darklands 1' '1 12 '
expect "zarvik-cli --raw -C 'GOG Games' -CDarklands 3" \
  'zarvik-cli --raw -C GOG Games -CDarklands 3 ' ''
expect 'zarvik-cli -C ~/dosbox/DARKLAND ' 'zarvik-cli -C ~/dosbox/DARKLAND 7 ' ''
# Without -C, where zarvik-cli finds the game: here in the known place ~/dosbox.
expect 'zarvik-cli ' 'zarvik-cli 7 ' ''
expect 'zarvik-cli -C GOG\ Games ' 'zarvik-cli -C GOG Games ' ''
# The directories of -C, in each form.
expect 'zarvik-cli -C "GOG G' 'zarvik-cli -C GOG Games/' ''
expect 'zarvik-cli --directory=' 'zarvik-cli --directory=GOG Games/' ''
expect 'zarvik-cli --directory="GOG Games/D' 'zarvik-cli --directory=GOG Games/Darklands/' ''
expect 'zarvik-cli --directory ~/d' 'zarvik-cli --directory ~/dosbox/' ''
expect 'zarvik-cli --l' 'zarvik-cli --list ' ''
expect 'zarvik-cli --ch' 'zarvik-cli --changes ' ''
expect 'zarvik-cli --order ' 'zarvik-cli --order ' 'due game near '
expect 'zarvik-cli --order=n' 'zarvik-cli --order=near ' ''
expect 'zarvik-cli --raw --v' 'zarvik-cli --raw --version ' ''
expect 'zarvik-cli --map-a' 'zarvik-cli --map-all ' ''
expect 'zarvik-cli --map-scale ' 'zarvik-cli --map-scale ' '1 2 3 4 5 6 7 8 '
expect 'zarvik-cli --map "GOG G' 'zarvik-cli --map GOG Games/' ''
exit $((failures > 0))
