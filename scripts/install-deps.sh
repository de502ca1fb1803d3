#!/usr/bin/env bash
# Installs, from Debian's packages, whatever building and running the program
# need and is not installed yet; with --tests, also what the test suite needs.
# Does nothing when everything is there. Only root installs: anyone else is told
# which packages are missing and what to run as root, and the script fails.
#   bash scripts/install-deps.sh           to build and run (scripts/run.sh)
#   bash scripts/install-deps.sh --tests   to build, run and test (scripts/test.sh)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-speech-dev qt6-speech-flite-plugin libgl-dev
  # Debian's CMake package for Qt TextToSpeech asks for Qt6QmlIntegration, which
  # only this package ships: without it, configuring fails.
  qt6-declarative-dev
  # The windows are laid out for DejaVu Sans, and the licence terms show colour
  # emoji; the tests measure and show the same fonts.
  fonts-dejavu-core fonts-noto-color-emoji
  # Help opens its documents through the desktop's URL handler, xdg-open: without
  # it, nothing opens and only a line on stderr says why.
  xdg-utils
)
test_packages=(
  poppler-utils               # pdftotext, pdfinfo and pdftoppm read printed PDFs back
  binutils-mingw-w64-x86-64   # its resource compiler checks the Windows version block
  fonts-urw-base35            # Nimbus Sans: the message boxes checked in another desktop font too
)

case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi
# Only root can install them; anyone else is told what to run.
if [ "$(id -u)" -ne 0 ]; then
  {
    echo "Missing packages: ${missing[*]}"
    echo "Install them as root, then run this again:"
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
  } >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
