#!/usr/bin/env bash
# Makes the Debian packages of this source tree and checks them with lintian.
#   make_packages.sh WORK_DIR DIST_DIR
#       builds the game from a copy of the source tree in WORK_DIR, as a Debian build does
#   make_packages.sh --from-build BUILD_DIR WORK_DIR DIST_DIR
#       packs BUILD_DIR, a tree the project's own build has built, with the build profile
#       pkg.nonaria.prebuilt: the tests check the packaging this way without compiling twice
# The .deb files are linked into DIST_DIR; WORK_DIR keeps them too, beside the build's log and the
# .changes that lintian reads.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
from_build=""
if [ "${1:-}" = --from-build ]; then
  from_build=$(cd "$2" && pwd)
  shift 2
fi
[ $# -eq 2 ] || { echo "usage: $0 [--from-build BUILD_DIR] WORK_DIR DIST_DIR" >&2; exit 2; }
rm -rf "$1"
mkdir -p "$1" "$2"
work=$(cd "$1" && pwd)
dist=$(cd "$2" && pwd)

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$work/nonaria-$version
mkdir "$tree"
build_args=(-b -us -uc -j"$(nproc)")
if [ -n "$from_build" ]; then
  # Nothing is configured or compiled: debian/ is all the build reads (the copyright link followed).
  cp -rL "$source_dir/debian" "$tree/"
  build_args+=(-Ppkg.nonaria.prebuilt)
  export NONARIA_BUILD_DIR=$from_build
  # No package of debugging symbols: the checks install the game's two packages alone.
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }noddebs"
else
  # dpkg-buildpackage writes into debian/ and beside the tree: a copy keeps the checkout clean.
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
     tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$tree"
  # debhelper gives the build a HOME of its own: the compiler cache is named here to be found.
  if command -v ccache >/dev/null; then
    export CCACHE_DIR=$(ccache -k cache_dir) CCACHE_BASEDIR=$(ccache -k base_dir)
    [ "$(ccache -k hash_dir)" = true ] || export CCACHE_NOHASHDIR=1
  fi
fi

echo "Building the packages of nonaria $version (log: $work/build.log)"
if ! (cd "$tree" && dpkg-buildpackage "${build_args[@]}") 2>&1 |
       while IFS= read -r line; do printf '%(%T)T %s\n' -1 "$line"; done >"$work/build.log"; then
  tail -n 40 "$work/build.log" >&2
  exit 1
fi
rm -f "$dist"/nonaria*.deb "$dist"/nonaria*.ddeb
# The detached debugging symbols (.ddeb), when debhelper made them, go beside the packages.
for f in "$work"/*.deb "$work"/*.ddeb; do
  if [ -e "$f" ]; then ln -f "$f" "$dist"/ 2>/dev/null || cp "$f" "$dist"/; fi
done
ls -l "$dist"
