#!/usr/bin/env bash
# Installs the Debian packages Quillon needs to build, test and run. Idempotent: installs only
# what is missing, and does nothing when everything is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libssl-dev libsqlite3-dev libicu-dev libplist-dev nlohmann-json3-dev
  libcurl4-openssl-dev libboost-dev uuid-dev libsecret-1-dev
  clang libclang-rt-14-dev lld
  libcairo2-dev libpango1.0-dev libpng-dev libjpeg-dev libgif-dev fonts-noto-cjk fonts-noto-color-emoji fonts-dejavu-core
  liblitehtml-dev libpoppler-glib-dev libwebkit2gtk-4.1-dev libzbar-dev libqrencode-dev
  libsdl2-dev xvfb xauth time
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# A package mirror that does not answer for a moment (seen on fresh machines) gets two more
# tries, a little later each time, before the set-up gives up.
attempt() {
  local try
  for try in 1 2 3; do
    "$@" && return 0
    [ "$try" -lt 3 ] || break
    echo "setup: '$*' failed (try $try of 3); trying again in $((try * 15)) s" >&2
    sleep $((try * 15))
  done
  return 1
}
attempt $sudo apt-get update -qq
attempt $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
