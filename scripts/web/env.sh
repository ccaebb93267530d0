# Sourced by the web scripts: emscripten with the system's Python, and node as its configure
# checks need it.
export EMSDK_PYTHON=/usr/bin/python3
# node's built-in fetch cannot load the .wasm of a program run from the disk.
export NODE_OPTIONS=--no-experimental-fetch
# Debian's node finds Debian's node modules (acorn, for emscripten) by itself; another node
# needs their folder named.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
