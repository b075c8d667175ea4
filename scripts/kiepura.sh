#!/usr/bin/env bash
# Kiepura 2001 on Debian 12: installs what is missing, builds, and plays or tests.
#   bash scripts/kiepura.sh play   install, build and start the game
#   bash scripts/kiepura.sh test   install, build (normal and with ASan+UBSan) and run every test
#   bash scripts/kiepura.sh deb    install, build and make the Debian package kiepura_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev
          libqt6svg6 libgl-dev libgtest-dev fonts-liberation2 libvoikko-dev voikko-fi)

# Only for the fuzz targets of the tests: clang and its libFuzzer runtime.
fuzz_tools=(clang libclang-rt-14-dev)

# Only for making the Debian package: dpkg-shlibdeps reads the dependencies off the binaries.
package_tools=(dpkg-dev file)

install_missing() { # install_missing <package...>
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Asennetaan: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() { # build <dir> <cmake options...>
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

case "${1:-}" in
play)
  install_missing "${packages[@]}"
  build build -DCMAKE_BUILD_TYPE=Release -DKIEPURA_TESTS=OFF -DKIEPURA_BENCHMARKS=OFF
  exec build/kiepura
  ;;
test)
  install_missing "${packages[@]}" "${fuzz_tools[@]}"
  export QT_QPA_PLATFORM=offscreen
  build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIEPURA_WERROR=ON
  ctest --test-dir build --output-on-failure -j"$(nproc)"
  build build-asan -DCMAKE_BUILD_TYPE=Debug -DKIEPURA_SANITIZE=ON -DKIEPURA_BENCHMARKS=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
  # The fuzz targets, each run once over its seed corpus; tools/fuzz.sh runs them for longer.
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKIEPURA_FUZZ=ON -DKIEPURA_TESTS=OFF -DKIEPURA_BENCHMARKS=OFF >/dev/null
  cmake --build build-fuzz --target kiepura_fuzz
  ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"
  ;;
deb)
  # Debian keeps games in /usr/games; the program finds its data and sound module relative to itself.
  # Debian's own compiler and linker flags, hardening included.
  install_missing "${packages[@]}" "${package_tools[@]}"
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  ldflags=$(dpkg-buildflags --get LDFLAGS)
  build build-deb -DCMAKE_BUILD_TYPE=Release -DKIEPURA_TESTS=OFF -DKIEPURA_BENCHMARKS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
  (cd build-deb && cpack -G DEB)
  ;;
*)
  echo "käyttö: bash scripts/kiepura.sh play|test|deb" >&2
  exit 2
  ;;
esac
