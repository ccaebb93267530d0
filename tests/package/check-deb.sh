#!/usr/bin/env bash
# Checks a built package as a user would meet it, without installing it: unpacks it into a
# temporary folder, plays a scripted level with the unpacked game from an unrelated working
# folder, makes sure a missing content folder is reported with where the game looked, runs its
# maintainer scripts into the unpacked tree, and runs lintian, appstreamcli and
# desktop-file-validate on it.
# Usage: tests/package/check-deb.sh build-release/saguaro_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
script=$here/../e2e/scripts/win_first_level.txt
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "check-deb: $*" >&2; exit 1; }

bytes=$(stat -c %s "$deb")
[ "$bytes" -le $((4 * 1024 * 1024)) ] || fail "the package is $bytes bytes, more than 4 MiB"

dpkg-deb -x "$deb" "$root/unpacked"
game=$root/unpacked/usr/games/saguaro
share=$root/unpacked/usr/share

# One version everywhere: the program, the package, the changelog, the newest release.
version=$(dpkg-deb -f "$deb" Version)
[ "$("$game" --version)" = "saguaro $version" ] || fail "saguaro --version is not $version"
zcat "$share/doc/saguaro/changelog.gz" | head -1 | grep -qF "saguaro ($version)" ||
  fail "the changelog's newest entry is not $version"
grep -m1 '<release ' "$share/metainfo/io.github.saguaro.Saguaro.metainfo.xml" |
  grep -qF "version=\"$version\"" || fail "the metainfo's newest release is not $version"

# Only the content beside the binary can be found: the data folders point nowhere.
export HOME=$root/home XDG_DATA_HOME=$root/none XDG_DATA_DIRS=$root/none
export SDL_AUDIODRIVER=dummy
cd /
"$game" --headless --ads off --language de --data-dir "$root/data" --script "$script" \
  >"$root/states" 2>"$root/log" || { cat "$root/log" >&2; fail "the scripted level did not run"; }
grep -q '"languageFile":"_de".*"menu":"EndWon".*"pipesConnected":true' "$root/states" ||
  fail "the scripted level was not won in German"
"$root/unpacked/usr/games/saguaro-levels" check "$share/saguaro/content/Levels" >/dev/null ||
  fail "the packaged levels do not check"

mv "$share/saguaro/content" "$root/moved"
if "$game" --headless --ads off --data-dir "$root/data" --script "$script" >/dev/null 2>"$root/log"; then
  fail "the game ran without its content"
fi
grep -qF "$share/saguaro/content" "$root/log" && grep -qF "$root/none/saguaro/content" "$root/log" ||
  { cat "$root/log" >&2; fail "the missing content is not reported with the folders tried"; }
mv "$root/moved" "$share/saguaro/content"

# The installation renders the first screen's pictures (postinst) and removal takes them away
# (postrm), both into the unpacked tree through DPKG_ROOT; a fresh start that reads them
# renders nothing of its own, so they are the game's own keys.
dpkg-deb -e "$deb" "$root/control"
DPKG_ROOT=$root/unpacked "$root/control/postinst" configure
made=$root/unpacked/var/cache/saguaro/pictures
ls "$made"/*.pixels >/dev/null 2>&1 || fail "the postinst made no pictures in $made"
mv "$made" "$share/saguaro/pictures"
printf 'frames 3\nquit\n' >"$root/first.txt"
SDL_VIDEODRIVER=offscreen "$game" --ads off --window 1280x720 --data-dir "$root/fresh" \
  --script "$root/first.txt" >/dev/null 2>"$root/log" || { cat "$root/log" >&2; fail "the first screen did not start"; }
! ls "$root/fresh/cache/pictures/"*.pixels >/dev/null 2>&1 ||
  fail "a fresh start rendered pictures the installation made: $(ls "$root/fresh/cache/pictures")"
mv "$share/saguaro/pictures" "$made"
DPKG_ROOT=$root/unpacked "$root/control/postrm" purge
[ ! -e "$root/unpacked/var/cache/saguaro" ] || fail "the postrm left $root/unpacked/var/cache/saguaro"

for size in 48 64 128 256; do
  file "$share/icons/hicolor/${size}x${size}/apps/saguaro.png" | grep -qF "$size x $size" ||
    fail "the $size px icon is not $size x $size"
done
desktop-file-validate "$share/applications/io.github.saguaro.Saguaro.desktop"
appstreamcli validate --no-net --strict "$share/metainfo/io.github.saguaro.Saguaro.metainfo.xml" >"$root/appstream" ||
  { cat "$root/appstream" >&2; fail "the metainfo does not validate"; }
lintian --fail-on error,warning "$deb"
echo "check-deb: $(basename "$deb") ($bytes bytes) passes"
