# Shared by scripts/test and scripts/run: install what is missing, configure, build.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(cmake ninja-build g++ pkg-config libsqlite3-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libqt6opengl6-dev qt6-charts-dev libgl-dev libvulkan-dev
          libboost-math-dev libnlopt-dev libnlopt-cxx-dev clang-format clang-tidy
          xvfb openbox x11-utils libxcb1-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "Missing packages (${missing[*]}) and not root: install them as root and run again." >&2
      exit 1
    fi
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# How many compilers and tests run at once: all cores unless RAINMERE_JOBS says fewer
# (several builds sharing one machine).
JOBS="${RAINMERE_JOBS:-$(nproc)}"

# configure_and_build BUILD_DIR [extra cmake args...]
# BUILD_TARGETS (names, blank-separated) limits the build to those targets and what they need.
configure_and_build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  # shellcheck disable=SC2086
  cmake --build "$dir" -j "$JOBS" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

# check_format: every tracked C++ file must be as clang-format leaves it.
check_format() {
  local bad
  bad=$(cd "$ROOT" && git ls-files -z '*.cpp' '*.h' |
        xargs -0 -r -P "$(nproc)" -n 16 clang-format --dry-run --Werror 2>&1 |
        sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u || true)
  if [ -n "$bad" ]; then
    echo "These files are not formatted (run scripts/format, or clang-format -i FILE):" >&2
    echo "$bad" | sed 's/^/  /' >&2
    return 1
  fi
}

# run_tidy BUILD_DIR: clang-tidy over every tracked .cpp file with the build's compile commands.
# GCC-only options are dropped from a copy of the commands, since clang does not know them.
run_tidy() {
  local build="$1" db="$1/tidy"
  mkdir -p "$db"
  sed -e 's/ -ftree-loop-vectorize//g' -e 's/ -fvect-cost-model=[a-z]*//g' \
      "$build/compile_commands.json" >"$db/compile_commands.json"
  local out="$db/findings.txt"
  (cd "$ROOT" && git ls-files -z '*.cpp' |
     xargs -0 -r -P "$(nproc)" -n 8 clang-tidy -p "$db" --quiet 2>/dev/null) >"$out" || true
  # A leak the analyser places inside Qt's own headers is Qt taking ownership of what its
  # inline templates allocate (the slot object of a timer's or a connection's functor):
  # the analyser cannot follow that into the library, and no NOLINT reaches a Qt header.
  local findings
  findings=$(grep ': warning:\|: error:' "$out" |
             grep -v '^/usr/include/[^:]*/qt6/[^:]*:[0-9:]* warning: .*\[clang-analyzer-cplusplus\.NewDeleteLeaks\]$' |
             sort -u || true)
  if [ -n "$findings" ]; then
    echo "$findings" >&2
    echo "clang-tidy findings above (all of them with notes in $out)." >&2
    return 1
  fi
  echo "clang-tidy: no findings."
}
