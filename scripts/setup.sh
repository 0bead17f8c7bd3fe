#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, test and run Kelvora.
# Sourced by run.sh and test.sh; a second run finds everything and installs nothing.

KELVORA_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool x11-utils imagemagick
  fonts-dejavu-core
  dpkg-dev file desktop-file-utils
)

kelvora_setup() {
  local missing=()
  local p
  for p in "${KELVORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

kelvora_jobs() {
  nproc 2>/dev/null || echo 2
}
