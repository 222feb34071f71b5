# The game directories of the completion tests, below ROOT: the demo game, whose saves are 0, 1,
# 2, 3 and 12, in ROOT/work/GOG Games/Darklands, and in the known place ROOT/home/dosbox one
# whose only save is 7, in lower case.
#   make_completion_games ROOT MAKE_DEMO_GAME
make_completion_games() {
  local root=$1 make_demo_game=$2 saves=$1/home/dosbox/DARKLAND/SAVES
  mkdir -p "$root/home/dosbox" "$root/work" &&
    "$make_demo_game" "$root/work/GOG Games/Darklands" &&
    "$make_demo_game" "$root/home/dosbox/DARKLAND" &&
    rm "$saves/DKSAVE0.SAV" "$saves/DKSAVE1.SAV" "$saves/DKSAVE12.SAV" "$saves/DKSAVE2.SAV" &&
    mv "$saves/DKSAVE3.SAV" "$saves/dksave7.sav"
}
