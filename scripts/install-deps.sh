#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Notarion need.
# Idempotent: the package lists are refreshed only when something is missing.
set -euo pipefail

packages=(
  cmake make g++ pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  qt6-webengine-dev libqt6webenginecore6-bin qt6-webengine-dev-tools
  libqt6opengl6-dev libgl1-mesa-dev
  qt6-translations-l10n
  libglib2.0-bin xdg-utils
  fonts-dejavu-core fonts-liberation
  xvfb xauth
  desktop-file-utils
  appstream
  man-db
  dpkg-dev patch debian-archive-keyring   # QScintilla's Debian source package (cmake/QScintilla.cmake)
  file
  poppler-utils
  clang
  libclang-rt-dev
  libjs-jquery
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
