#!/usr/bin/env bash
# Times a fresh clone of a commit on two cores with the compiler cache off, as CI sees it.
#   bash scripts/measureBuild.sh [release|sanitizer|ci|units|sanitizer-units] [commit]
#   release    the release build alone (scripts/build.sh)                      (the default)
#   sanitizer  the sanitizer build alone, as .ci/run makes it
#   ci         the whole of .ci/run: both builds and the whole suite in each
#   units, sanitizer-units  the release or sanitizer build, then the CPU time of each compile and
#              link, most expensive first, and of each target
# The commit defaults to HEAD; changes that are not committed are not measured. Wall time depends
# on whatever else the machine runs at the same time; user+sys CPU time much less, so both are
# shown. TOVRELIN_MEASURE_CORES chooses other cores (default 0,1).
set -euo pipefail

# Each compile and link of the units mode goes through this wrapper, which appends its user and
# system CPU seconds and its output file to the log; the compiler's own messages go where they would.
write_timing_wrapper() {
  cat > "$1" <<'EOF'
#!/usr/bin/env bash
out="?"; prev=""
for a in "$@"; do [ "$prev" = "-o" ] && out="$a"; prev="$a"; done
TIMEFORMAT="%U %S $out"
{ time "$@" 2>&3; } 3>&2 2>> "$TOVRELIN_UNIT_LOG"
EOF
  chmod +x "$1"
}

# Totals per kind of step, then the most expensive steps.
report_units() {
  awk '{ printf "%.1f %s\n", $1 + $2, $3 }' "$TOVRELIN_UNIT_LOG" |
    sed "s|$work/src/build/||" | sort -rn > "$work/units.txt"
  awk '{ kind = $2 ~ /\.gch$/ ? "precompiled headers" : $2 ~ /\.o$/ ? "objects" : "links"
         cpu[kind] += $1; count[kind]++; all += $1 }
       END { for (k in cpu) printf "  %-20s %4d  %7.1f s CPU\n", k, count[k], cpu[k]
             printf "  %-20s       %7.1f s CPU\n", "all of them", all }' "$work/units.txt"
  echo "  compiles by target (CPU s):"
  awk 'match($2, /[^\/]+\.dir\//) { cpu[substr($2, RSTART, RLENGTH - 5)] += $1 }
       END { for (t in cpu) printf "%8.1f %s\n", cpu[t], t }' "$work/units.txt" | sort -rn |
    sed 's/^/  /'
  echo "  most expensive (CPU s):"
  head -n 25 "$work/units.txt" | sed 's/^/    /'
}

# The whole script is read before it starts, so editing it during a measurement is harmless.
main() {
  local mode="${1:-release}"
  local root rev cores
  root="$(cd "$(dirname "$0")/.." && pwd)"
  rev="$(git -C "$root" rev-parse --verify "${2:-HEAD}^{commit}")"
  cores="${TOVRELIN_MEASURE_CORES:-0,1}"
  case "$mode" in release | sanitizer | ci | units | sanitizer-units) ;;
    *) echo "unknown mode: $mode" >&2; exit 2 ;;
  esac

  work="$(mktemp -d /tmp/tovrelin-measure.XXXXXX)"
  trap 'rm -rf "$work"' EXIT
  git clone -q --no-checkout "$root" "$work/src"
  git -C "$work/src" checkout -q --detach "$rev"
  cd "$work/src"
  export CCACHE_DISABLE=1

  local command=(bash scripts/build.sh build)
  case "$mode" in
    sanitizer*)
      command=(bash scripts/build.sh build -DTOVRELIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
               -DTOVRELIN_TOOLS=OFF) ;;
    ci) command=(bash .ci/run) ;;
  esac
  if [[ "$mode" == *units ]]; then
    export TOVRELIN_UNIT_LOG="$work/units.log"
    write_timing_wrapper "$work/timed"
    command+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$work/timed" -DCMAKE_CXX_LINKER_LAUNCHER="$work/timed")
  fi

  local figures wall user sys
  TIMEFORMAT='%R %U %S'
  if ! figures=$( { time taskset -c "$cores" "${command[@]}" > "$work/output.log" 2>&1; } 2>&1 ); then
    tail -n 30 "$work/output.log"
    echo "failed: ${command[*]}" >&2
    exit 1
  fi
  read -r wall user sys <<< "$figures"
  echo "$mode, commit ${rev:0:7}, cores $cores, compiler cache off:"
  echo "  wall $wall s; CPU user $user s + sys $sys s = $(awk "BEGIN { print $user + $sys }") s"
  if [[ "$mode" == *units ]]; then
    report_units
  fi
}

main "$@"
