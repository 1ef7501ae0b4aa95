#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every fuzz target with clang, ASan and UBSan in a build folder of its own and runs each
# for FUZZ_SECONDS (60 by default), one after another. Corpora grow in <build>/fuzz/corpus/<name>,
# crashes land in <build>/fuzz/crashes/<name>/. FUZZ_TARGETS picks targets (names without fuzz_).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=${FUZZ_TARGETS:-"scriptfile navigator htmlrecognizer settingsini settingsstream blockcodec usertreefile commandline pagelines"}

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNOTARION_BUILD_UI=OFF -DNOTARION_FUZZ=ON "${launcher[@]}" >/dev/null || exit 1
cmake --build "$build" --target fuzz_all -j "${JOBS:-$(nproc)}" || exit 1

# Read-only seed folders besides the growing corpus.
seeds() {
  case $1 in
    scriptfile|navigator|pagelines) echo "$root/fuzz/seeds/$1 $root/tests/document/fixtures" ;;
    htmlrecognizer) echo "$root/fuzz/seeds/$1 $root/tests/highlight/fixtures" ;;
    settingsini|commandline) echo "$root/fuzz/seeds/$1" ;;
  esac
}

failed=()
for name in $targets; do
  corpus=$build/fuzz/corpus/$name
  crashes=$build/fuzz/crashes/$name
  mkdir -p "$corpus" "$crashes"
  echo "== fuzz_$name for ${seconds} s"
  # shellcheck disable=SC2046
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
       -artifact_prefix="$crashes/" "$corpus" $(seeds "$name"); then
    failed+=("$name")
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $build/fuzz/crashes/)"
  exit 1
fi
