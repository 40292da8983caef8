#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need,
# asking apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  qt6-tools-dev qt6-l10n-tools
  libjpeg62-turbo-dev libpng-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libxcb1-dev openbox
  dbus at-spi2-core python3-pyatspi xdotool orca speech-dispatcher
  fonts-liberation fonts-dejavu-core
  desktop-file-utils appstream man-db file dpkg-dev
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
