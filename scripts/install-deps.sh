#!/usr/bin/env bash
# Installs the Debian packages Tuvalek needs to build, test and run.
# Idempotent: prints nothing and touches nothing when everything is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git python3 clang-format xdg-utils
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-declarative-dev qt6-declarative-dev-tools
  qt6-multimedia-dev qt6-positioning-dev qt6-sensors-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-qpa-plugins
  libqt6svg6 libqt6dbus6 libqt6sql6-sqlite
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtqml-workerscript qml6-module-qtquick-shapes qml6-module-qtqml
  qml6-module-qtmultimedia qml6-module-qtpositioning qml6-module-qtsensors
  qml6-module-qtcore qml6-module-qt-labs-settings qml6-module-qtqml-models
  libicu-dev libsqlite3-dev libsqlitecpp-dev libical-dev
  evolution-data-server libecal2.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  fonts-roboto fonts-noto-core tzdata
  xvfb xauth dbus dbus-x11 faketime desktop-file-utils fontconfig libfontconfig-dev
)

# One query for the whole list (it fails for a package it has never heard of, which is
# then simply missing): the packages installed; the rest are missing.
installed=" $( { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null || true; } \
  | awk '$1 == "ii" { print $2 }' | sed 's/:.*//' | tr '\n' ' ') "
missing=()
for p in "${PACKAGES[@]}"; do
  if [[ "$installed" != *" $p "* ]]; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
