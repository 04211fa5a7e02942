#!/bin/sh
# Installs what is missing, builds the program and the demo installation, and starts Zelmora.
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh
exec ./build/Zelmora/zelmora
