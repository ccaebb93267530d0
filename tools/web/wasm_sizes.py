#!/usr/bin/python3
"""What a linked .wasm holds, by library: wasm_sizes.py WASM DEPS_LIB_DIR GAME_BUILD_DIR.

The wasm must keep its function names: the web build's app/saguaro.wasm.orig does (linked
with --profiling-funcs for the split, scripts/web/split.py). Each function body is given to the
archive or object that defines a symbol of its name (llvm-nm on the libraries' bitcode and the
game's objects; what none defines is the C and C++ libraries' and emscripten's); the data
section, constant tables and texts of every library, is one row. Prints a Markdown table:
part, KB, KB Brotli (each part compressed on its own, so the column sums to more than the
whole compressed at once).
"""
import brotli
import pathlib
import subprocess
import sys


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    at = 8
    while at < len(data):
        kind = data[at]
        size, at = leb(data, at + 1)
        yield kind, data[at:at + size]
        at += size


def name_of(payload, at):
    length, at = leb(payload, at)
    return payload[at:at + length].decode("utf-8", "replace"), at + length


def read_module(path):
    data = pathlib.Path(path).read_bytes()
    imported = 0
    bodies, names, data_segments = [], {}, []
    for kind, payload in sections(data):
        if kind == 2:  # imports: functions among them take the first indices
            count, at = leb(payload, 0)
            for _ in range(count):
                _, at = name_of(payload, at)
                _, at = name_of(payload, at)
                what = payload[at]
                at += 1
                if what == 0:
                    imported += 1
                    _, at = leb(payload, at)
                elif what == 1:
                    at += 1
                    flags, at = leb(payload, at)
                    _, at = leb(payload, at)
                    if flags & 1:
                        _, at = leb(payload, at)
                elif what == 2:
                    flags, at = leb(payload, at)
                    _, at = leb(payload, at)
                    if flags & 1:
                        _, at = leb(payload, at)
                else:
                    at += 2
        elif kind == 10:
            count, at = leb(payload, 0)
            for _ in range(count):
                size, at = leb(payload, at)
                bodies.append(payload[at:at + size])
                at += size
        elif kind == 11:
            count, at = leb(payload, 0)
            for _ in range(count):
                flags, at = leb(payload, at)
                if flags == 2:
                    _, at = leb(payload, at)
                if flags in (0, 2):  # the offset: i32.const or global.get, then end
                    _, at = leb(payload, at + 1)
                    at += 1
                size, at = leb(payload, at)
                data_segments.append(payload[at:at + size])
                at += size
        elif kind == 0:
            title, at = name_of(payload, 0)
            if title != "name":
                continue
            while at < len(payload):
                sub = payload[at]
                size, at = leb(payload, at + 1)
                end = at + size
                if sub == 1:
                    count, p = leb(payload, at)
                    for _ in range(count):
                        index, p = leb(payload, p)
                        names[index], p = name_of(payload, p)
                at = end
    return imported, bodies, names, data_segments


def defined_symbols(path):
    out = subprocess.run(["llvm-nm", "--defined-only", "--no-sort", "-C", str(path)],
                         capture_output=True, text=True).stdout
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] in "TtWw":
            yield parts[2]


def main():
    wasm, deps, game = sys.argv[1:4]
    owner = {}
    for archive in sorted(pathlib.Path(deps, "lib").glob("*.a")):
        part = archive.stem[3:]
        for symbol in defined_symbols(archive):
            owner.setdefault(symbol, part)
    for obj in pathlib.Path(game).rglob("*.o"):
        if "CMakeFiles" in obj.parts:
            for symbol in defined_symbols(obj):
                owner.setdefault(symbol, "the game")
    imported, bodies, names, segments = read_module(wasm)
    parts = {}
    for i, body in enumerate(bodies):
        name = names.get(imported + i, "")
        part = owner.get(name) or owner.get(name.split("(")[0]) or "C and C++ libraries, emscripten"
        parts.setdefault("code: " + part, []).append(body)
    parts["data section"] = segments
    print("| part | KB | KB Brotli |\n|---|---|---|")
    rows = [(k, sum(map(len, v)), len(brotli.compress(b"".join(v), quality=9))) for k, v in parts.items()]
    for name, size, packed in sorted(rows, key=lambda r: -r[2]):
        print(f"| {name} | {size / 1000:.0f} | {packed / 1000:.0f} |")
    print(f"| all | {sum(r[1] for r in rows) / 1000:.0f} | {sum(r[2] for r in rows) / 1000:.0f} |")


main()
