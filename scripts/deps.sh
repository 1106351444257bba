#!/usr/bin/env bash
# Installs what Tovrelin needs to build, run and test, from Debian 12 packages. Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools libqt6svg6
  qcoro-qt6-dev libserialport-dev libxcb1-dev libxau-dev zlib1g-dev
  libgtest-dev libgmock-dev
  fonts-noto-cjk fonts-material-design-icons-iconfont
  xvfb avrdude dfu-util valgrind
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
