#!/usr/bin/env python3
"""Checks that the include graph points one way: a file includes headers of its own part or of
parts below it, never above (docs/architecture.md draws the layers). Tests, tools, benchmarks
and fuzzers sit on top and may include anything. Also checks that every source of platform/sdl
calls SDL: what needs no SDL belongs below the backends. Prints each fault; fails if any."""
import pathlib
import re
import subprocess
import sys

# The facility interfaces and plain records beside the object model: they include only the
# core and the standard library, so the core may use them.
INTERFACES = {"AdProvider.h", "AudioDevice.h", "Backend.h", "Device.h", "DrawList.h",
              "FrameDriver.h", "ImageCodec.h", "Input.h", "SpriteAsset.h", "TextStyle.h",
              "Video.h"}

RANK = {
    "platform/core": 0, "platform:interfaces": 0,
    "platform/ui": 1, "platform/storage": 1, "platform/text": 1,
    "platform": 2,
    # What the backends share that needs no SDL: drawing helpers, then the machine's folders and
    # devices (their data folder, a GPU, a sound card, the desktop's address opener).
    "platform/render": 3, "platform/desktop": 4,
    "presentation": 10, "localization": 10,
    "board": 11,
    "levels": 12,
    "audio": 13,
    "uikit": 14,
    "popups": 15, "services": 15,
    "flow": 16,
    "scene": 17,
    "app": 18,
}
# The backends: only the app and each other (the SDL backend falls back to headless parts,
# the web parts complete the SDL backend) may include them.
BACKENDS = {"platform/headless": 1, "platform/sdl": 2, "platform/web": 3}
BELOW_BACKENDS = RANK["platform/desktop"]
ON_TOP = ("tests/", "tools/", "bench/", "fuzz/")


def part(path):
    p = pathlib.PurePosixPath(path)
    if p.parts[0] != "platform":
        return p.parts[0]
    if len(p.parts) > 2:
        return "platform/" + p.parts[1]
    if p.name in INTERFACES:
        return "platform:interfaces"
    return "platform"


# Parts that form one layer and may include each other.
ONE_LAYER = {"platform/core": "core", "platform:interfaces": "core"}


def allowed(source, target):
    if source == target or ONE_LAYER.get(source, source) == ONE_LAYER.get(target, target):
        return True
    if target in BACKENDS:
        return source == "app" or (source in BACKENDS and BACKENDS[source] > BACKENDS[target])
    if source in BACKENDS:
        return RANK.get(target, 99) <= BELOW_BACKENDS
    return RANK.get(target, 99) < RANK.get(source, -1)


def without_sdl(files):
    """The sources of platform/sdl that reach no SDL header, neither themselves nor through the
    platform/sdl headers they include."""
    own = {f: pathlib.Path(f).read_text() for f in files if f.startswith("platform/sdl/")}

    def reaches(f, seen):
        if f in seen or f not in own:
            return False
        seen.add(f)
        return re.search(r"^\s*#include <SDL", own[f], re.M) is not None or any(
            reaches(i, seen) for i in re.findall(r'#include "(platform/sdl/[^"]+)"', own[f]))

    return [f"{f}: calls no SDL; its place is platform/render or platform/desktop"
            for f in sorted(own) if f.endswith(".cpp") and not reaches(f, set())]


def main():
    files = subprocess.run(["git", "ls-files", "*.h", "*.cpp"], capture_output=True, text=True,
                           check=True).stdout.split()
    wrong = []
    for f in files:
        if f.startswith(ON_TOP):
            continue
        source = part(f)
        for line_no, line in enumerate(pathlib.Path(f).read_text().splitlines(), 1):
            m = re.match(r'\s*#include "([^"]+/[^"]+)"', line)
            if m and not allowed(source, part(m.group(1))):
                wrong.append(f"{f}:{line_no}: {source} includes {m.group(1)} ({part(m.group(1))})")
    wrong += without_sdl(files)
    for w in wrong:
        print(w, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
