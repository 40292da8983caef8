#!/usr/bin/env bash
# Installs the package that build-deb.sh made, with the Debian packages it
# needs. As root it runs apt-get directly; any other user needs sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PRISM_DEB_BUILD_DIR:-build-deb}
package=$(ls -t "$build"/prismatika_*.deb 2>/dev/null | head -n 1 || true)
if [[ -z $package ]]; then
  echo "No package in $build/; build it first: bash packaging/build-deb.sh" >&2
  exit 1
fi
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Installing needs root: run this as root, or install sudo." >&2
    exit 1
  fi
  sudo=(sudo)
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "./$package"
