#!/usr/bin/env bash
# The web build: installs Emscripten and its tools (packages-web.txt, as root or through sudo), builds
# the desktop's library versions from their Debian sources with Emscripten into build/web/deps/prefix,
# then the game (preset web). A library is rebuilt only when its version, its flags or a library it
# builds against change, so a second run costs seconds. --deps-only stops after the libraries;
# ZOOMTOWN_WEB_BUILD builds elsewhere than build/web; JOBS sets the parallel jobs (all cores).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build_dir=${ZOOMTOWN_WEB_BUILD:-$source_dir/build/web}
deps=$build_dir/deps
prefix=$deps/prefix
jobs=${JOBS:-$(nproc)}
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# Emscripten runs on Debian's python3 and node modules (node-acorn), whatever else is first on PATH.
export EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs
# Single-threaded (no -pthread): the page must run from any static server, without cross-origin
# isolation. The game's exceptions may pass through Box2D's callbacks.
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_CXX_FLAGS=-fexceptions)

sdl2_options=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF)
# PNG through SDL_image's built-in stb_image and SVG through its nanosvg; nothing else is loaded.
sdl2_image_options=(-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF)
freetype_options=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
  -DFT_DISABLE_BROTLI=ON)
# The desktop's SDL_ttf shapes text with HarfBuzz (kerning, CJK forms), so the page's does too.
harfbuzz_options=(-DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF
  -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_HAVE_INTROSPECTION=OFF)
sdl2_ttf_options=(-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON)
# Its thread support stays on (2.9.14 does not compile without it) and, without -pthread, runs on
# Emscripten's single-threaded stubs.
libxml2_options=(-DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_LZMA=OFF
  -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF
  -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF)
box2d_options=(-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF)

install_packages() {
  # The desktop's packages too: their versions are the ones built here, and the fonts come from them.
  bash "$here/setup.sh"
  bash "$here/setup.sh" "$here/packages-web.txt"
  # apt-get source needs deb-src entries: the binary sources again, as source.
  grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ && return
  local binary=/etc/apt/sources.list.d/debian.sources
  if [ -f "$binary" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$binary" |
      "${as_root[@]}" tee /etc/apt/sources.list.d/zoomtown-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/zoomtown-src.list >/dev/null
  fi
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update
}

# The source version of the desktop's development package, so the web build uses the same library.
desktop_version() { dpkg-query -W -f='${source:Version}' "$1"; }

fetch_source() {  # PACKAGE VERSION FOLDER
  local fetch
  fetch=$(mktemp -d "$deps/src/fetch.XXXXXX")
  # apt fetches as its own user, into a folder it may write.
  [ "$(id -u)" -ne 0 ] || chown _apt "$fetch"
  (cd "$fetch" && apt-get source -qq --only-source "$1=$2" >/dev/null)
  mv "$(find "$fetch" -mindepth 1 -maxdepth 1 -type d)" "$3"
  rm -rf "$fetch"
}

# build NAME SOURCE_PACKAGE DESKTOP_PACKAGE JOBS "LIBRARIES IT BUILDS AGAINST" CMAKE_OPTIONS...
build() {
  local name=$1 source_package=$2 version started=$SECONDS build_jobs=$4 against=$5 upstream='' library
  version=$(desktop_version "$3")
  shift 5
  for library in $against; do upstream+=" [$(cat "$deps/stamps/$library")]"; done
  local stamp
  stamp="$source_package $version emscripten $(desktop_version emscripten) ${cmake_common[*]} $*$upstream"
  if [ "$(cat "$deps/stamps/$name" 2>/dev/null)" = "$stamp" ]; then
    echo "$name: $source_package $version, up to date"
    return
  fi
  local unpacked=$deps/src/$name-$version folder=$deps/build/$name log=$deps/build/$name.log
  [ -d "$unpacked" ] || fetch_source "$source_package" "$version" "$unpacked"
  rm -rf "$folder" "$deps/stamps/$name"
  if ! { emcmake cmake -S "$unpacked" -B "$folder" "${cmake_common[@]}" "$@" &&
    cmake --build "$folder" -j"$build_jobs" && cmake --install "$folder"; } >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$name: the build failed; its log is $log" >&2
    return 1
  fi
  # The installed library is all a later run needs: the cache stays small.
  rm -rf "$unpacked" "$folder"
  echo "$stamp" >"$deps/stamps/$name"
  echo "$name: built $source_package $version in $((SECONDS - started)) s"
}

build_libraries() {
  mkdir -p "$deps/src" "$deps/build" "$deps/stamps" "$prefix"
  # Three chains side by side: their configure checks run one at a time, each a compile and a link.
  local chain_jobs=$(((jobs + 2) / 3)) chains=() chain failed=0
  (build sdl2 libsdl2 libsdl2-dev "$chain_jobs" "" "${sdl2_options[@]}" &&
    build sdl2-image libsdl2-image libsdl2-image-dev "$chain_jobs" "sdl2" "${sdl2_image_options[@]}") &
  chains+=($!)
  (build freetype freetype libfreetype-dev "$chain_jobs" "" "${freetype_options[@]}" &&
    build harfbuzz harfbuzz libharfbuzz-dev "$chain_jobs" "freetype" "${harfbuzz_options[@]}") &
  chains+=($!)
  (build libxml2 libxml2 libxml2-dev "$chain_jobs" "" "${libxml2_options[@]}" &&
    build box2d box2d libbox2d-dev "$chain_jobs" "" "${box2d_options[@]}") &
  chains+=($!)
  for chain in "${chains[@]}"; do wait "$chain" || failed=1; done
  [ "$failed" -eq 0 ] || exit 1
  build sdl2-ttf libsdl2-ttf libsdl2-ttf-dev "$jobs" "sdl2 freetype harfbuzz" "${sdl2_ttf_options[@]}"

  # Header-only: the desktop's installed headers and CMake package, as they are.
  local json_stamp
  json_stamp="nlohmann-json3-dev $(desktop_version nlohmann-json3-dev)"
  if [ "$(cat "$deps/stamps/nlohmann-json" 2>/dev/null)" != "$json_stamp" ]; then
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    echo "$json_stamp" >"$deps/stamps/nlohmann-json"
  fi
  echo "libraries: $prefix"
}

# Whole functions, read before they run: the script may be edited while it builds.
main() {
  install_packages
  build_libraries
  [ "${1:-}" != --deps-only ] || return 0
  cd "$source_dir"
  cmake --preset web -B "$build_dir"
  cmake --build "$build_dir" -j"$jobs"
}

main "$@"; exit
