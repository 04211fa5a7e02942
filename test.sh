#!/bin/sh
# The same set-up as run.sh, then every test on Qt's offscreen platform.
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --timeout 300
