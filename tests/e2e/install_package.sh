#!/usr/bin/env bash
# End to end: the Debian package, as a player gets it. Packs this build with CPack (what
# scripts/package does for the release build), unpacks it into a temporary root, checks that it
# would show up as a desktop application (entry, icons, metainfo) and holds no build path, then
# runs the unpacked game under Xvfb - nothing points it at the build's assets - and checks its
# first frame shows the main menu and its saves land in the per-user data folder.
#   install_package.sh BUILD/skyward [OUT]
set -euo pipefail
game="$1"
build="$(cd "$(dirname "$game")" && pwd)"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
source "$(dirname "$0")/session.bash"

cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack failed"; }
deb="$(ls "$work/pkg"/*.deb)"
# Captured first: grep -q closing the pipe early would kill dpkg-deb and fail a good package.
control="$(dpkg-deb -I "$deb")"
grep -q "Depends:.*libsdl2-2.0-0" <<<"$control" || fail "the package does not depend on SDL"
root="$work/root"
dpkg-deb -x "$deb" "$root"
# The build's install layout (cache settings): where the program and its data folder go.
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
bindir="$(setting SKYWARD_INSTALL_BINDIR)"
datadir="$(setting SKYWARD_INSTALL_DATADIR)"
[ -n "$bindir" ] && [ -n "$datadir" ] || fail "no install layout in $build/CMakeCache.txt"
if [ "$(setting SKYWARD_BUNDLE_FONTS)" = OFF ]; then
  grep -q "Depends:.*fonts-dejavu-core" <<<"$control" || fail "the package neither carries nor depends on its fonts"
  fonts="$(setting SKYWARD_FONT_DIR)"
else
  fonts="$root/usr/$datadir/fonts"
fi

id=org.skyward.Skyward
desktop="$root/usr/share/applications/$id.desktop"
[ -x "$root/usr/$bindir/skyward" ] || fail "no usr/$bindir/skyward in the package"
doc="$root/usr/share/doc/skyward"
[ -f "$doc/copyright" ] && grep -q "^License: Expat" "$doc/copyright" || fail "no copyright file with our licence"
[ "$(gzip -dc "$doc/changelog.gz" | sed -n 1p)" = "$(sed -n 1p "$(dirname "$0")/../../packaging/changelog")" ] ||
  fail "the package's changelog is not packaging/changelog"
gzip -dc "$root/usr/share/man/man6/skyward.6.gz" >"$work/skyward.6" || fail "no manual page"
grep -q '^\.TH SKYWARD 6 ' "$work/skyward.6" || fail "the manual page has no title"
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx "Exec=skyward" "$desktop" && grep -qx "Icon=$id" "$desktop" && grep -qx "Type=Application" "$desktop" ||
  fail "the desktop entry does not launch skyward with its icon"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128 256 512; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$metainfo" >"$out/appstream.log" || fail "metainfo: $(cat "$out/appstream.log")"; fi
[ -f "$root/usr/$datadir/sprites/rocket.svg" ] && [ -f "$root/usr/$datadir/icon.svg" ] &&
  [ -f "$fonts/DejaVuSans-Bold.ttf" ] || fail "the assets are not under usr/$datadir (fonts: $fonts)"
grep -q "<release version=\"$(sed -n '1s/^skyward (\([^)]*\)).*/\1/p' "$(dirname "$0")/../../packaging/changelog")\"" "$metainfo" &&
  grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo has no licence or not this release"
if grep -qa "$build" "$root/usr/$bindir/skyward"; then fail "the installed program holds the build path $build"; fi

start_display
scratch_home
unset SKYWARD_ASSET_DIR
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$root/usr/$bindir/skyward") >"$out/installed.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 150); do grep -q "first frame shown" "$out/installed.log" && break; sleep 0.1; done
grep -q "first frame shown" "$out/installed.log" || { cat "$out/installed.log"; fail "the installed game showed no frame"; }
if grep -q "sprite .*: file not found" "$out/installed.log"; then fail "the installed game misses sprites"; fi
wid="$(game_window)"
[ -n "$wid" ] || fail "the installed game has no window"
sleep 0.5
import -window "$wid" "$out/installed-menu.png"
[ "$(count_colour "$out/installed-menu.png" '#F4A261')" -ge 500 ] || fail "the first frame shows no start button"
[ "$(count_colour "$out/installed-menu.png" '#C5E9E9')" -ge 20000 ] || fail "the first frame shows no sky"
saves="$XDG_DATA_HOME/Skyward/Skyward"
for _ in $(seq 1 30); do [ -f "$saves/options.sav" ] && break; sleep 0.1; done
[ -f "$saves/options.sav" ] || fail "no options.sav in the per-user data folder ($(ls -R "$HOME"))"

python3 "$(dirname "$0")/close_window.py" "$wid"
for _ in $(seq 1 50); do kill -0 "${pids[1]}" 2>/dev/null || break; sleep 0.1; done
kill -0 "${pids[1]}" 2>/dev/null && fail "the installed game did not quit on window close"
wait "${pids[1]}" || { cat "$out/installed.log"; fail "the installed game exited with an error"; }
echo "e2e: the package installs, shows up as a desktop application, runs and saves per user"
