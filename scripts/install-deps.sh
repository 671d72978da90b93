#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Usage: scripts/install-deps.sh [--tools | --fuzz]
#   --tools  also installs what tools/ needs to regenerate the assets and what the
#            window/audio checks use (espeak-ng, flite, festival with its HTS voice, sox, lame,
#            python3-numpy for tools/mix_report.py, Xvfb, ImageMagick, xdotool).
#   --fuzz   also installs clang and its libFuzzer runtime, for the fuzz targets under tests/fuzz/.
# Does nothing when everything is present. Must run as root (or with sudo available).
set -euo pipefail

packages=(
    build-essential clang cmake pkg-config clang-format git
    libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
    libmpg123-dev librsvg2-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    dpkg-dev file desktop-file-utils
)
if [[ "${1:-}" == "--tools" ]]; then
    packages+=(python3 python3-fonttools python3-numpy espeak-ng flite festival festvox-us-slt-hts sox libsox-fmt-mp3
        lame librsvg2-bin xvfb xauth imagemagick xdotool)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
    packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
