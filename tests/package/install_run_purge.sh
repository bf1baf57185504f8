#!/usr/bin/env bash
# Installs the packages of WORK_DIR/dist as a player would, plays from the installed game, checks
# its desktop and AppStream files where they were installed, then purges the packages and checks
# that none of their files is left. Needs root: exits 77 (skipped) otherwise.
#   install_run_purge.sh WORK_DIR
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing and purging the packages needs root; run the tests as root to check them"
  exit 77
fi
cd "$1"
packages=(nonaria nonaria-data)
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -y -qq -o DPkg::Lock::Timeout=600)

# dpkg's state of a package: installed, config-files, ...; empty or not-installed once purged.
state() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true; }
gone() { [[ "$(state "$1")" =~ ^(not-installed)?$ ]]; }

# Two test runs on one machine take turns; a copy the machine already had is left alone.
exec 9>/var/lock/nonaria-package-test.lock
flock 9
for p in "${packages[@]}"; do
  if ! gone "$p"; then
    echo "SKIPPED: $p is on this machine ($(state "$p")), and this test would purge it"
    exit 77
  fi
done

scratch=$(mktemp -d)
purge() { "${apt[@]}" purge "${packages[@]}" >/dev/null 2>&1 || true; rm -rf "$scratch"; }
trap purge EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"${apt[@]}" install ./dist/*.deb >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt-get install"; }
dpkg-query -L "${packages[@]}" >"$scratch/files"

version=$(/usr/games/nonaria --version) || fail "nonaria --version exited with $?"
expected="nonaria $(dpkg-query -W -f='${Version}' nonaria)"
[ "$version" = "$expected" ] || fail "--version says \"$version\", the package is \"$expected\""

# From an empty folder, without --data-root: the game can only find its data under /usr/share.
[ ! -e /usr/games/data-root ] || fail "/usr/games/data-root exists: the data would not come from /usr/share"
mkdir "$scratch/start" "$scratch/home"
printf 'waitscreen mainMenu\nframes 10\n' >"$scratch/menu.script"
(cd "$scratch/start" &&
   SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$scratch/home" \
   /usr/games/nonaria --window-size 256x192 --script "$scratch/menu.script" --trace "$scratch/trace.jsonl" \
   >"$scratch/run.log" 2>&1) || { cat "$scratch/run.log"; fail "the installed game exited with $?"; }
grep -q '"event":"screen".*"name":"mainMenu"' "$scratch/trace.jsonl" || fail "the main menu never ran"
grep -q '"event":"quit"' "$scratch/trace.jsonl" || fail "the game did not quit by its own path"
! grep '"event":"message"' "$scratch/trace.jsonl" || fail "the installed game reported a problem"
[ -d "$scratch/home/Nonaria" ] || fail "the player's folder is not under XDG_DATA_HOME"
[ -z "$(ls -A "$scratch/start")" ] || fail "the game wrote into the folder it was started in"

desktop-file-validate /usr/share/applications/nonaria.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/io.github.nonaria.Nonaria.metainfo.xml ||
  fail "appstreamcli validate"

"${apt[@]}" purge "${packages[@]}" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt-get purge"; }
for p in "${packages[@]}"; do gone "$p" || fail "$p is $(state "$p") after the purge"; done
# Folders the packages shared with the system may stay; none of their files, nor the game's own folder.
left=$(while read -r path; do
         if [ -e "$path" ] && { [ ! -d "$path" ] || [[ $path == /usr/share/nonaria* ]]; }; then echo "$path"; fi
       done <"$scratch/files")
[ -z "$left" ] || fail "left after the purge: $left"
echo "installed, ran to the main menu from /usr/games, validated and purged without a trace"
