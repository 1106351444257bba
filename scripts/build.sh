#!/usr/bin/env bash
# Configures and builds into the given folder (default: build); extra arguments go to CMake.
#   bash scripts/build.sh [--target NAME]... [folder] [cmake args]
# Each --target builds that target and what it needs, and nothing else; without one, everything
# (the program, the tests, the tools and the benchmarks) is built.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
while [ "${1:-}" = --target ]; do
  [ $# -ge 2 ] || { echo "--target needs a target's name" >&2; exit 2; }
  targets+=(--target "$2")
  shift 2
done
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$dir" --parallel "${targets[@]}"
