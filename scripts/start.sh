#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Only the program and its two libraries
# are built, in the folder the test command builds everything in (scripts/test.sh), which then
# builds only the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh --target tovrelin build
exec ./build/tovrelin "$@"
