#!/usr/bin/env bash
# Builds the libraries the game links (the SDL2 family, FreeType, libpng,
# zlib, TinyXML-2, FlatBuffers) for the browser with Debian's emscripten,
# from Debian's own source packages, into a cache outside the checkout.
# They are built once: the cache folder is named after the source packages'
# versions, the emscripten version and this script, so a change of any of
# them builds a new set.
#   tools/web/build-libraries.sh        prints the folder of the built set
#   VELUNE_WEB_LIBS_CACHE=DIR           where sets are kept
#                                       (default ${XDG_CACHE_HOME:-~/.cache}/velune/web-libs)
#   VELUNE_JOBS=N                       build with N jobs
# Everything is static, without threads or dlopen.
set -euo pipefail
script="$(realpath "$0")"
jobs=${VELUNE_JOBS:-$(nproc)}
cache_root=${VELUNE_WEB_LIBS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velune/web-libs}
source_packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype libpng1.6 zlib tinyxml2 flatbuffers)

say() { echo "web libraries: $*" >&2; }

# ---- [SECTION] Source packages: a private apt setup with deb-src lines
# made from the machine's own Debian sources (same archive, suites and key),
# so that nothing of the system's apt configuration changes.
apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/parts/debian-src.sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  grep -q 'debian' "$f" || continue
  sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$apt_dir/parts/debian-src.sources"
  echo >>"$apt_dir/parts/debian-src.sources"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt_dir/parts/debian-src.list" || true
fi
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/parts"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "APT::Sandbox::User=root" -q)

# The newest version of a source package the archive offers.
source_version() {
  apt-cache "${apt_options[@]}" showsrc "$1" 2>/dev/null |
    awk '/^Version:/ {print $2}' | sort -V | tail -n 1 || true
}

versions=""
for p in "${source_packages[@]}"; do
  v=$(source_version "$p")
  versions+="$p=$v "
done
# Without index files (first run, or the archive moved on) fetch them once.
if [[ "$versions" == *"= "* ]]; then
  say "reading the archive's source index"
  apt-get "${apt_options[@]}" update >/dev/null
  versions=""
  for p in "${source_packages[@]}"; do
    v=$(source_version "$p")
    [ -n "$v" ] || { echo "web libraries: no source package $p in the archive" >&2; exit 1; }
    versions+="$p=$v "
  done
fi

emcc_version=$(emcc --version | head -n 1)
key=$( (echo "$versions"; echo "$emcc_version"; cat "$script") | sha256sum | cut -c1-16)
prefix="$cache_root/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

say "building $versions"
say "into $prefix"
work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
(
  cd "$work/src"
  for p in "${source_packages[@]}"; do
    v=$(source_version "$p")
    apt-get "${apt_options[@]}" source --download-only "$p=$v" >/dev/null 2>&1 ||
      apt-get "${apt_options[@]}" source --download-only "$p=$v"
  done
  for dsc in *.dsc; do
    dpkg-source --no-check -x "$dsc" >/dev/null
  done
)
src() { find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

export NODE_PATH=/usr/share/nodejs
export CFLAGS="-O2" CXXFLAGS="-O2"
cmake_build() { # name source-dir cmake-options...
  local name=$1 source=$2
  shift 2
  say "$name"
  emcmake cmake -S "$source" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log" >&2; exit 1; }
}

# ---- [SECTION] The libraries, each after what it needs
# zlib's CMake build fails on Debian's tarball; its own configure works.
say "zlib"
(
  cd "$(src zlib)"
  emconfigure ./configure --static --prefix="$prefix" >"$work/zlib.log" 2>&1
  emmake make -j "$jobs" libz.a >>"$work/zlib.log" 2>&1
  emmake make install >>"$work/zlib.log" 2>&1
) || { tail -n 40 "$work/zlib.log" >&2; exit 1; }

zlib_options=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
cmake_build libpng "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -Dld-version-script=OFF "${zlib_options[@]}"
# Its gzip support uses the zlib above, not a copy of its own.
cmake_build freetype "$(src freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON "${zlib_options[@]}"
cmake_build SDL2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_LOADSO=OFF
cmake_build SDL2_image "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF "${zlib_options[@]}" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a"
# The game uses glyph-level calls only, so no HarfBuzz.
cmake_build SDL2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_TESTS=OFF
cmake_build SDL2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_TESTS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
cmake_build tinyxml2 "$(src tinyxml2)" -Dtinyxml2_BUILD_TESTING=OFF
# The build machine's flatc (Debian's flatbuffers-compiler) writes the code.
cmake_build flatbuffers "$(src flatbuffers)" -DFLATBUFFERS_BUILD_FLATC=OFF -DFLATBUFFERS_BUILD_TESTS=OFF \
  -DFLATBUFFERS_BUILD_FLATHASH=OFF -DFLATBUFFERS_INSTALL=ON

echo "$versions" >"$prefix/versions.txt"
touch "$prefix/.complete"
rm -rf "$work"
say "done"
echo "$prefix"
