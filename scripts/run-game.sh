#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in build/, where its sound files lie.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build && exec ./flotix
