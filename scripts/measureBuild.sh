#!/usr/bin/env bash
# Times a fresh clone of a commit on two cores with the compiler cache off, as CI sees it.
#   bash scripts/measureBuild.sh [release|sanitizer|ci] [commit] [--units]
#   release    the release build alone (scripts/build.sh)                      (the default)
#   sanitizer  the sanitizer build alone, as .ci/run makes it
#   ci         the whole of .ci/run: both builds and the whole suite in each
#   --units    also the most expensive compiles and each target's compiles
# The commit defaults to HEAD; changes that are not committed are not measured. A run that fails
# keeps its folder (the clone, its build folders and the whole log) and names it. Wall time depends
# on whatever else the machine runs at the same time; user+sys CPU time much less, so both are
# shown, for the whole command and for the compiles and links of each build folder.
# TOVRELIN_MEASURE_CORES chooses other cores (default 0,1).
set -euo pipefail

# Every compile and link goes through this wrapper, which appends its user and system CPU seconds,
# its build folder and its output file to the log; the compiler's own messages go where they would.
write_timing_wrapper() {
  cat > "$1" <<'EOF'
#!/usr/bin/env bash
out="?"; prev=""
for a in "$@"; do [ "$prev" = "-o" ] && out="$a"; prev="$a"; done
TIMEFORMAT="%U %S ${PWD##*/} $out"
{ time "$@" 2>&3; } 3>&2 2>> "$TOVRELIN_UNIT_LOG"
EOF
  chmod +x "$1"
}

# Per build folder: its wall time from the first to the last step, and the CPU of its compiles,
# precompiled headers and links.
report_folders() {
  local folder
  for folder in $(awk '{ print $3 }' "$TOVRELIN_UNIT_LOG" | sort -u); do
    [ -f "$work/src/$folder/.ninja_log" ] || continue  # a check of the configure step
    awk -v folder="$folder" '$3 == folder {
           kind = $4 ~ /\.gch$/ ? "precompiled headers" : $4 ~ /\.o$/ ? "compiles" : "links"
           cpu[kind] += $1 + $2; count[kind]++; all += $1 + $2 }
         END { printf "  %s: compiles and links %.1f s CPU (", folder, all
               sep = ""; for (k in cpu) { printf "%s%d %s %.1f s", sep, count[k], k, cpu[k]; sep = ", " }
               print ")" }' "$TOVRELIN_UNIT_LOG"
    awk 'NR > 1 { if (first == "" || $1 < first) first = $1; if ($2 > last) last = $2 }
         END { printf "    its build steps took %.1f s of wall time\n", (last - first) / 1000 }' \
      "$work/src/$folder/.ninja_log"
  done
}

# The most expensive compiles, and the compiles of each target.
report_units() {
  awk '$3 !~ /^TryCompile/ { printf "%.1f %s/%s\n", $1 + $2, $3, $4 }' "$TOVRELIN_UNIT_LOG" |
    sort -rn > "$work/units.txt"
  echo "  compiles by target (CPU s):"
  awk 'match($2, /[^\/]+\.dir\//) { cpu[substr($2, 1, index($2, "/")) substr($2, RSTART, RLENGTH - 5)] += $1 }
       END { for (t in cpu) printf "%8.1f %s\n", cpu[t], t }' "$work/units.txt" | sort -rn |
    sed 's/^/  /'
  echo "  most expensive steps (CPU s):"
  head -n 25 "$work/units.txt" | sed 's/^/  /'
}

# The whole script is read before it starts, so editing it during a measurement is harmless.
main() {
  local mode=release rev=HEAD units=no arg
  local positional=()
  for arg in "$@"; do
    if [ "$arg" = --units ]; then units=yes; else positional+=("$arg"); fi
  done
  mode="${positional[0]:-release}"
  rev="${positional[1]:-HEAD}"
  case "$mode" in release | sanitizer | ci) ;; *) echo "unknown mode: $mode" >&2; exit 2 ;; esac
  local root cores
  root="$(cd "$(dirname "$0")/.." && pwd)"
  rev="$(git -C "$root" rev-parse --verify "$rev^{commit}")"
  cores="${TOVRELIN_MEASURE_CORES:-0,1}"

  work="$(mktemp -d /tmp/tovrelin-measure.XXXXXX)"
  trap 'rm -rf "$work"' EXIT
  git clone -q --no-checkout "$root" "$work/src"
  git -C "$work/src" checkout -q --detach "$rev"
  cd "$work/src"
  export CCACHE_DISABLE=1
  export TOVRELIN_UNIT_LOG="$work/units.log"
  write_timing_wrapper "$work/timed"
  # CMake takes these as the default launchers of every build folder it configures.
  export CMAKE_CXX_COMPILER_LAUNCHER="$work/timed" CMAKE_CXX_LINKER_LAUNCHER="$work/timed"
  : > "$TOVRELIN_UNIT_LOG"

  local command=(bash scripts/build.sh build)
  case "$mode" in
    sanitizer)
      command=(bash scripts/build.sh build-asan -DTOVRELIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
               -DTOVRELIN_TOOLS=OFF) ;;
    ci) command=(bash .ci/run) ;;
  esac

  local figures wall user sys
  TIMEFORMAT='%R %U %S'
  if ! figures=$( { time taskset -c "$cores" "${command[@]}" > "$work/output.log" 2>&1; } 2>&1 ); then
    # A failed run is kept whole for the look that follows: the clone, its build folders and the log.
    trap - EXIT
    tail -n 30 "$work/output.log"
    echo "failed: ${command[*]}" >&2
    echo "kept: the clone in $work/src, the whole output in $work/output.log" >&2
    exit 1
  fi
  read -r wall user sys <<< "$figures"
  echo "$mode, commit ${rev:0:7}, cores $cores, compiler cache off:"
  echo "  all of it: wall $wall s; CPU user $user s + sys $sys s = $(awk "BEGIN { print $user + $sys }") s"
  report_folders
  if [ "$units" = yes ]; then
    report_units
  fi
}

main "$@"
