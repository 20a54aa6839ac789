#!/usr/bin/env bash
# Set-up, build, test and run of Sprytne SUMORA.
#   ./dev.sh test       install what is missing, build, run every test
#   ./dev.sh run        install what is missing, build, start the game
#   ./dev.sh sanitize   the same test suite built with address + undefined sanitizers
#   ./dev.sh bench      build and run the benchmarks
#   ./dev.sh fuzz [s]   build the fuzz programs with clang and run each for s seconds (5)
#   ./dev.sh flows [s]  build the flow model test and run fresh random sequences for s seconds (60)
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
  fuzz)
    install_missing
    secs=${2:-5}
    configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMORA_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
    # Each program starts from its seeds and the inputs that once failed; what it finds
    # new goes to a scratch folder, and a failing input is kept in build-fuzz/wyniki.
    mkdir -p build-fuzz/wyniki build-fuzz/tmp
    for program in build-fuzz/tests/fuzz/fuzz_*; do
      name=${program##*/fuzz_}
      scratch=build-fuzz/korpus/$name
      mkdir -p "$scratch"
      dirs=("$scratch")
      for d in tests/fuzz/korpus/"$name" tests/fuzz/regresja/"$name"; do [ -d "$d" ] && dirs+=("$d"); done
      log=build-fuzz/wyniki/$name.log
      echo "== $name: ${secs} s"
      if ! TMPDIR="$PWD/build-fuzz/tmp" ASAN_OPTIONS=detect_leaks=1 \
           UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
           "$program" -max_total_time="$secs" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
           -artifact_prefix=build-fuzz/wyniki/"$name"- \
           "${dirs[@]}" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "fuzz: $name failed; the input is in build-fuzz/wyniki, the log in $log" >&2
        exit 1
      fi
      grep -E '^stat::number_of_executed_units|^#[0-9]+ +DONE' "$log" || true
    done
    ;;
  flows)
    install_missing
    secs=${2:-60}
    if [ ! -f build/build.ninja ]; then
      cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build build --target przeplywy_test
    QT_QPA_PLATFORM=offscreen ./build/tests/flows/przeplywy_test --sekundy="$secs"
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
    echo "usage: ./dev.sh test|run|sanitize|bench|fuzz [seconds]|flows [seconds]" >&2
    exit 2
    ;;
esac
