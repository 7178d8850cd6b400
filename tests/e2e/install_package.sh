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
# Captured first: under pipefail, grep -q leaving early would kill dpkg-deb with SIGPIPE.
info="$(dpkg-deb -I "$deb")"
grep -q "Depends:.*libsdl2-2.0-0" <<<"$info" || fail "the package does not depend on SDL"
root="$work/root"
dpkg-deb -x "$deb" "$root"

id=org.skyward.Skyward
desktop="$root/usr/share/applications/$id.desktop"
[ -x "$root/usr/bin/skyward" ] || fail "no usr/bin/skyward in the package"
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
[ -f "$root/usr/share/skyward/sprites/rocket.svg" ] && [ -f "$root/usr/share/skyward/fonts/DejaVuSans-Bold.ttf" ] ||
  fail "the assets are not under usr/share/skyward"
if grep -qa "$build" "$root/usr/bin/skyward"; then fail "the installed program holds the build path $build"; fi

start_display 141 190
scratch_home
unset SKYWARD_ASSET_DIR
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$root/usr/bin/skyward") >"$out/installed.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 150); do grep -q "first frame shown" "$out/installed.log" && break; sleep 0.1; done
grep -q "first frame shown" "$out/installed.log" || { cat "$out/installed.log"; fail "the installed game showed no frame"; }
if grep -q "sprite .*: file not found" "$out/installed.log"; then fail "the installed game misses sprites"; fi
wid="$(xdotool search --name '^Skyward$' 2>/dev/null | head -n1 || true)"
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
