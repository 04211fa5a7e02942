#!/bin/sh
# Shared by run.sh and test.sh: installs from Debian's archive whatever of the build and run
# dependencies is missing (nothing when all is there, so a second run is fast), then
# configures and builds the program, its tools, its tests and the demo installation.
set -eu
cd "$(dirname "$0")/.."

PACKAGES="
    g++ cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-private-dev qt6-multimedia-dev libgl-dev qt6-translations-l10n
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    libxml2-dev poppler-utils
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
    fonts-liberation2 fonts-dejavu-core
    espeak-ng
    libgtest-dev libbenchmark-dev
"

missing=""
for package in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $package" ;;
    esac
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -ne 0 ]; then
        SUDO=sudo
    else
        SUDO=
    fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build
