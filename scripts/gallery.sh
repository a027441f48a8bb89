#!/usr/bin/env bash
# Renders every page family in both themes into one folder to look through.
#
# Builds the plain build (scripts/build.sh; run scripts/setup.sh once on a fresh machine), then
# runs the gallery tests (Gallery_*) of every test program with --gallery=<folder>: each page is
# checked against its golden pictures and written as <folder>/<Family>/<Page>_<light|dark>.png.
# Prints the folder at the end; a page that differs from its golden fails the script (after all
# pages were written).
#   bash scripts/gallery.sh [folder]        default folder: <build>/gallery
#   QUILLON_BUILD_DIR overrides the build folder; QUILLON_GALLERY_NO_BUILD=1 skips the build.
# A family joins by registering its pages (Source/YRKBaseFramework/YRKCommonFunc/testing/PageGallery.h).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUILLON_BUILD_DIR:-$root/build}"
out="${1:-$build/gallery}"
if [ -z "${QUILLON_GALLERY_NO_BUILD:-}" ]; then
  QUILLON_BUILD_DIR="$build" QUILLON_FLAVOUR=plain "$root/scripts/build.sh"
fi
mkdir -p "$out"
out="$(cd "$out" && pwd)"

status=0
while IFS= read -r exe; do
  # Only programs that have gallery pages.
  if "$exe" --gtest_list_tests --gtest_filter='Gallery_*' 2>/dev/null | grep -q '^  '; then
    echo "gallery: $(basename "$exe")"
    "$exe" --gtest_filter='Gallery_*' --gtest_brief=1 --gallery="$out" || status=1
  fi
done < <(find "$build" -type f -name '*_tests' -perm -u+x | sort)
echo "$out"
exit $status
