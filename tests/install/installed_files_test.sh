#!/usr/bin/env bash
# What an installation of Zarvik holds below its prefix: both programs, stripped and running,
# the desktop entry, the icons at every size, the manual pages, the completions, the metainfo,
# the copyright with the licence that the programs name, the README that zarvik(1) names.
#   installed_files_test.sh PREFIX
set -uo pipefail
prefix=$1
failures=0
fail() {
  echo "$prefix: $1"
  failures=$((failures + 1))
}

for program in zarvik zarvik-cli; do
  binary=$prefix/bin/$program
  [ -x "$binary" ] || { fail "no program bin/$program"; continue; }
  readelf -S --wide "$binary" | grep -qE '\.(symtab|debug_info) ' && fail "bin/$program is not stripped"
done
# Both print their name and version, then the same copyright and licence, as GNU programs do,
# naming the holder and the licence of the copyright file.
copyright=$prefix/share/doc/zarvik/copyright
holder=$(sed -n 's/^Copyright: //p' "$copyright" 2>/dev/null)
grep -qx 'License: GPL-3.0-or-later' "$copyright" 2>/dev/null &&
  grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" ||
  fail "share/doc/zarvik/copyright does not give the GPL version 3 or later"
notice="Copyright (C) $holder.
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>."
for program in zarvik zarvik-cli; do
  version=$("$prefix/bin/$program" --version) || fail "bin/$program --version failed"
  [ "$(head -n 1 <<<"$version")" = "$program @PROJECT_VERSION@" ] &&
    [ "$(sed -n 2,3p <<<"$version")" = "$notice" ] ||
    fail "bin/$program --version printed '$version'"
done
[ "$("$prefix/bin/zarvik" --version | tail -n +2)" = "$("$prefix/bin/zarvik-cli" --version | tail -n +2)" ] ||
  fail "bin/zarvik and bin/zarvik-cli print different licences"

[ -s "$prefix/share/applications/zarvik.desktop" ] || fail "no desktop entry"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' \
  "$prefix/share/metainfo/example.zarvik.Zarvik.metainfo.xml" 2>/dev/null ||
  fail "no metainfo with the licence"

# A PNG's width and height are the two big-endian words at byte 16.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for size in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/zarvik.png
  [ -s "$png" ] || { fail "no ${size}-pixel icon"; continue; }
  [ "$(png_size "$png")" = "${size}x${size}" ] || fail "the ${size}-pixel icon is $(png_size "$png")"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/zarvik.svg" 2>/dev/null ||
  fail "no scalable icon"

for page in zarvik zarvik-cli; do
  gzip -dc "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^\.TH ${page^^} 1 " ||
    fail "no manual page $page(1)"
done

readme=share/doc/zarvik/README.md.gz
gzip -dc "$prefix/$readme" 2>/dev/null | cmp -s - '@PROJECT_SOURCE_DIR@/README.md' ||
  fail "no README $readme"
gzip -dc "$prefix/share/man/man1/zarvik.1.gz" 2>/dev/null | grep -qF "/usr/$readme" ||
  fail "zarvik(1) does not name the README"

for completion in bash-completion/completions/zarvik-cli zsh/vendor-completions/_zarvik-cli \
  fish/vendor_completions.d/zarvik-cli.fish; do
  grep -q zarvik-cli "$prefix/share/$completion" 2>/dev/null || fail "no completion $completion"
done
exit $((failures > 0))
