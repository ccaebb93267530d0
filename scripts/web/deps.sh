#!/usr/bin/env bash
# Builds the libraries the browser build links, static, from Debian's source packages, into
# $1 (a prefix with include/ and lib/). Nothing here is downloaded from anywhere but the
# Debian archive: emscripten's own ports download, so none of them is used.
# $JOBS jobs (default: every core). Run by scripts/web.sh, which caches the result.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
prefix=$(realpath -m "$1")
jobs=${JOBS:-$(nproc)}
work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix/include" "$prefix/lib"
cd "$work/src"

source "$here/env.sh"
# Built for size, as bitcode: the game's link optimises across them and drops what it never calls.
export CFLAGS="-Oz -flto" CXXFLAGS="-Oz -flto"

step() { echo "web deps: $*" >&2; }

# Unpacks the upstream tarball of a Debian source package into ./<package>.
unpack() {
  local package=$1
  apt-get source --download-only -qq "$package" >/dev/null 2>"$package.log" ||
    { cat "$package.log" >&2; return 1; }
  mkdir "$package"
  tar -xf "$(ls "${package}"_*.orig.tar.* | grep -v -e '\.asc$' -e '-ft2' -e '-www' | head -1)" \
    -C "$package" --strip-components=1
}

cmake_build() {
  local src=$1
  shift
  emcmake cmake -S "$src" -B "$src/build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$src/build" -j"$jobs" >/dev/null
  cmake --install "$src/build" >/dev/null
}

# zlib: the stripped tarball's CMake does not configure; its C files build on their own.
step zlib
unpack zlib
(cd zlib && emcc $CFLAGS -DZ_HAVE_UNISTD_H -c adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c \
  gzwrite.c infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c &&
  emar rcs "$prefix/lib/libz.a" ./*.o && cp zlib.h zconf.h "$prefix/include/")

# libpng, for the headless backend's screenshots.
step libpng
unpack libpng1.6
cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

step SDL2
unpack libsdl2
# No joysticks, haptics, sensors or battery: the game reads none of them. SDL's own iconv, not
# the C library's, whose legacy CJK character set tables (some 150 KB compressed) nothing here uses.
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HIDAPI=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_SYSTEM_ICONV=OFF

step SDL2_image
unpack libsdl2-image
cmake_build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# FreeType with the zlib above: its private copy of zlib clashes with it at link time. Only
# the modules the shipped fonts need (TrueType and CFF outlines, the smooth rasteriser, the
# auto-hinter): the others are compiled but, named nowhere, left out of the link.
step FreeType
unpack freetype
cat >freetype/include/freetype/config/ftmodule.h <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
cmake_build freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include"

# HarfBuzz as its one-file build, with the FreeType glue SDL2_ttf calls.
step HarfBuzz
unpack harfbuzz
mkdir -p "$prefix/include/harfbuzz"
# HB_MINI: no Apple layout tables, no deprecated calls.
(cd harfbuzz/src && em++ $CXXFLAGS -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_MINI \
  -I"$prefix/include/freetype2" -c harfbuzz.cc -o harfbuzz.o &&
  emar rcs "$prefix/lib/libharfbuzz.a" harfbuzz.o && cp hb.h hb-*.h "$prefix/include/harfbuzz/")

# SDL2_ttf: Debian strips its bundled FreeType and HarfBuzz, so it is built on the two above.
step SDL2_ttf
unpack libsdl2-ttf
(cd libsdl2-ttf && emcc $CFLAGS -DTTF_USE_HARFBUZZ=1 -I"$prefix/include/SDL2" \
  -I"$prefix/include/freetype2" -I"$prefix/include/harfbuzz" -c SDL_ttf.c &&
  emar rcs "$prefix/lib/libSDL2_ttf.a" SDL_ttf.o && cp SDL_ttf.h "$prefix/include/SDL2/")

# SDL2_mixer: WAV and the bundled Ogg reader only.
step SDL2_mixer
unpack libsdl2-mixer
cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

# SQLite: the amalgamation is generated natively, then compiled for the browser without the
# parts a one-table key-value store never reaches. No write-ahead log: it needs shared memory
# the browser's file system lacks, and a database in one file is what the page persists.
step SQLite
unpack sqlite3
(cd sqlite3 && mkdir native && cd native && ../configure >/dev/null && make -j"$jobs" sqlite3.c >/dev/null &&
  emcc $CFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED \
    -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_UTF16 \
    -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_JSON -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 \
    -DSQLITE_OMIT_DATETIME_FUNCS -DSQLITE_OMIT_COMPILEOPTION_DIAGS -DSQLITE_OMIT_GET_TABLE \
    -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_TRACE \
    -DSQLITE_OMIT_DECLTYPE -DSQLITE_LIKE_DOESNT_MATCH_BLOBS \
    -c sqlite3.c && emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/")

# ICU: only the common library (uc); its configure knows no emscripten host, and a Linux one
# gives the same build. The data is cut to the break rules the game's line breaking and title
# casing use (no dictionaries, no sentence rules) and compiled in as a static table.
step ICU
unpack icu
(cd icu/source && mkdir wasm && cd wasm &&
  emconfigure ../configure --host=wasm32-unknown-linux --enable-static --disable-shared \
    --disable-tools --disable-extras --disable-tests --disable-samples --disable-icuio \
    --disable-layoutex --with-data-packaging=static >/dev/null &&
  mkdir -p lib && make -j"$jobs" -C common >/dev/null &&
  cp lib/libicuuc.a "$prefix/lib/" && mkdir -p "$prefix/include/unicode" &&
  cp ../common/unicode/*.h "$prefix/include/unicode/")
(cd icu/source/data/in && mkdir items cut &&
  icupkg -l icudt72l.dat | grep -E '^brkitr/.*\.(brk|res)$' | grep -v -E 'sent|POSIX|fi_sv|phrase' >keep.txt &&
  icupkg -x keep.txt -d items icudt72l.dat &&
  icupkg -tl --ignore-deps -a keep.txt -s items new cut/icudt72l.dat &&
  genccode -d cut cut/icudt72l.dat >/dev/null &&
  sed -i 's/icudt72l_dat/icudt72_dat/' cut/icudt72l_dat.c && # the name the library looks for
  emcc $CFLAGS -I"$prefix/include" -c cut/icudt72l_dat.c -o cut/icudata.o && emar rcs "$prefix/lib/libicudata.a" cut/icudata.o)

# Header-only libraries come from the Debian packages the desktop build uses.
cp -r /usr/include/glm /usr/include/CLI /usr/include/nlohmann "$prefix/include/"
rm -rf "$work"
step "done: $prefix"
