#!/usr/bin/env bash
# Set-up, build, test and run of Sprytne SUMORA.
#   ./dev.sh test       install what is missing, build, run every test
#   ./dev.sh run        install what is missing, build, start the game
#   ./dev.sh sanitize   the same test suite built with address + undefined sanitizers
#   ./dev.sh bench      build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

need_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  while read -r pkg; do
    case "$pkg" in ''|'#'*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < scripts/packages.txt
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    need_root apt-get update -qq
    need_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

configure() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir"
}

cmd=${1:-test}
case "$cmd" in
  test)
    install_missing
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ctest --test-dir build --output-on-failure
    ;;
  sanitize)
    install_missing
    configure build-asan -DCMAKE_BUILD_TYPE=Debug -DSUMORA_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure
    ;;
  bench)
    install_missing
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    shift || true
    ./build/bench/sumora-bench "$@"
    ;;
  run)
    install_missing
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: set DISPLAY or WAYLAND_DISPLAY (or run inside a desktop session) to start the game." >&2
      exit 1
    fi
    exec build/stage/sprytne-sumora "${@:2}"
    ;;
  *)
    echo "usage: ./dev.sh test|run|sanitize|bench" >&2
    exit 2
    ;;
esac
