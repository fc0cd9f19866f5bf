#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, SDL2_mixer, FreeType, zlib, pugixml) with emscripten from
# Debian's own source packages, once per machine; prints the folder they are installed in.
#
# emscripten's ports download their sources at build time and its packaged cache is frozen, so the page's
# libraries come from the same Debian sources as the desktop's. The sources are fetched through a private
# apt configuration that adds deb-src lines for the system's own Debian suites, leaving the system's sources
# untouched. A stamp named after this script's contents and the compiler's version skips the work when it is
# done.
set -euo pipefail

jobs=${JOBS:-4}
here=$(cd "$(dirname "$0")" && pwd)
key=$( (cat "$0"; emcc --version | sed -n 1p) | sha256sum | cut -c1-16)
root=${PLUMVALE_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/plumvale/web-deps}
prefix=$root/$key
stamp=$prefix/.built

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

work=$root/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
exec 3>&1 1>"$work/build.log" 2>&1
trap 'echo "building the web libraries failed; see $work/build.log" >&3; tail -20 "$work/build.log" >&3' ERR

# The system's Debian suites, as deb-src entries of a sources file of our own.
. /etc/os-release
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
python3 - "$VERSION_CODENAME" "$apt_dir/sources.list.d/debian-src.sources" <<'EOF'
import glob, re, sys
codename, out = sys.argv[1], sys.argv[2]
ours = re.compile(r"^%s(-updates|-security)?$" % re.escape(codename))
entries = []
# One-line entries of sources.list and *.list files.
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        words = re.sub(r"\[[^]]*\]", "", line.split("#")[0]).split()
        if len(words) >= 4 and words[0] == "deb" and ours.match(words[2]):
            entries.append((words[1], [words[2]], words[3:], ""))
# deb822 stanzas of *.sources files.
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in open(path).read().split("\n\n"):
        fields = {}
        for line in stanza.splitlines():
            if ":" in line and not line.startswith((" ", "#")):
                name, value = line.split(":", 1)
                fields[name.strip()] = value.strip()
        suites = [s for s in fields.get("Suites", "").split() if ours.match(s)]
        if "deb" in fields.get("Types", "").split() and suites and fields.get("Enabled", "yes") != "no":
            for uri in fields.get("URIs", "").split():
                entries.append((uri, suites, fields.get("Components", "main").split(),
                                fields.get("Signed-By", "")))
if not entries:
    sys.exit("no Debian suite of this system to take sources from")
with open(out, "w") as f:
    for uri, suites, components, signed in entries:
        f.write("Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n" % (uri, " ".join(suites), " ".join(components)))
        if signed:
            f.write("Signed-By: %s\n" % signed)
        f.write("\n")
EOF
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
EOF
touch "$apt_dir/sources.list"
export APT_CONFIG=$apt_dir/apt.conf
apt-get update -qq
cd "$work"
for source in zlib freetype pugixml libsdl2 libsdl2-mixer; do
  apt-get source --download-only -qq "$source"
done
for dsc in *.dsc; do
  dpkg-source --no-check -x "$dsc" "src-${dsc%%_*}"
done

export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
cmake_build() {  # source folder, then its options
  local source=$1
  shift
  emcmake cmake -S "$source" -B "$source/build-web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$source/build-web" -j "$jobs"
  cmake --install "$source/build-web"
}

# zlib's CMake build wants a file that Debian's tarball lacks; its own configure script is complete.
(cd src-zlib && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
  emmake make install)

# FreeType would otherwise compile its own copy of zlib, which clashes with the one above at link time.
cmake_build src-freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

cmake_build src-pugixml -DPUGIXML_BUILD_TESTS=OFF

cmake_build src-libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

# The game's sounds are MP3 and WAV: the MP3 decoder bundled with the library, and no other format.
cmake_build src-libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"

# Header-only libraries from the system's -dev packages. nlohmann's headers are copied: the page must never
# see /usr/include, whose C library headers would shadow emscripten's. stb's own folder is safe to use as it
# is, and the build takes it from there.
cp -r /usr/include/nlohmann "$prefix/include/"

rm -rf "$work"
touch "$stamp"
echo "$prefix" >&3
