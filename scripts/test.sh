#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Optional: build folder, then CMake arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir="${1:-build}"
shift || true
bash scripts/build.sh "$dir" "$@"
cd "$dir"
# Most tests spend their time waiting on the emulated devices' pauses, not on a core: three times as
# many run at once as there are cores.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(( $(nproc) * 3 ))"
