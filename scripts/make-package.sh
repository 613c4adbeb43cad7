#!/usr/bin/env bash
# Builds the Debian package from a build of the product alone (no tests, benchmarks
# or test-only tools): scripts/make-package.sh [BUILD_FOLDER [PACKAGE_FOLDER]].
# The package, vantor_<version>_<architecture>.deb, goes into PACKAGE_FOLDER
# (default: the build folder, itself by default build-package/).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$source_dir/build-package}")
package_dir=$(realpath -m "${2:-$build}")

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOR_BUILD_TESTS=OFF -DVANTOR_BUILD_BENCHMARKS=OFF -DVANTOR_BUILD_TEST_TOOLS=OFF >/dev/null
cmake --build "$build" --parallel "${VANTOR_BUILD_JOBS:-$(nproc)}"
cd "$build"
cpack -G DEB -B "$package_dir"
