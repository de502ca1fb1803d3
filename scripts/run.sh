#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the program in
# its own folder, build-run/ (the tests keep theirs), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_BUILD_TESTS=OFF >/dev/null
cmake --build build-run --target tavrel_bingo
exec "./build-run/Tavrel Bingo"
