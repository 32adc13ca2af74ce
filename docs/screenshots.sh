#!/usr/bin/env bash
# Opens every tab and dialog of the program under Xvfb on a screen of 1280x800, of
# 1920x1080 and of 1920x1080 at 200 % (QT_SCALE_FACTOR=2), saves a picture of each and
# fails when a text is clipped or elided where the widgets tell it. The main window is
# shown at its smallest size ("klein"), as wide at the designed height ("entworfen") and
# filling the screen ("gross"); the dialogs at the size they open with. The checks are those of tests/qt/screens_test.cpp, which CTest also
# runs on the offscreen platform.
#
#   docs/screenshots.sh [BUILD_FOLDER [PICTURE_FOLDER]]
#
# The build folder defaults to build/, the pictures go to BUILD_FOLDER/screenshots/ as
# SCREEN-SCALE-NAME.png ("1920x1080-200-Diagramm-gross.png").
set -euo pipefail

build=${1:-build}
pictures=${2:-$build/screenshots}
program=$build/tests/qt_screens_test
if [ ! -x "$program" ]; then
  echo "$program is missing: build with -DLOTTO_BUILD_QT=ON -DLOTTO_BUILD_TESTS=ON first" >&2
  exit 2
fi
mkdir -p "$pictures"

failed=0
for setup in "1280x800 1" "1920x1080 1" "1920x1080 2"; do
  read -r screen scale <<<"$setup"
  echo "== $screen at $((scale * 100)) %"
  if ! QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale KALKUAT_SCREENSHOTS=$pictures \
      xvfb-run -a -s "-screen 0 ${screen}x24" "$program"; then
    failed=1
  fi
done
echo "Pictures in $pictures"
exit $failed
