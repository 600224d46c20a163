#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game in build/, where its sound files lie.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build && exec ./flotix
