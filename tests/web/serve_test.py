#!/usr/bin/python3
"""The site server (scripts/web/serve.py) sends the compressed twin the browser accepts, with
the headers that let the browser undo it, and the file itself to one that accepts none.

    serve_test.py
"""
import brotli
import gzip
import pathlib
import sys
import tempfile
import urllib.error
import urllib.request

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts" / "web"))
from serve import Server  # noqa: E402

WASM = b"\0asm" + bytes(range(256)) * 64
PAGE = b"<!doctype html><title>t</title>" * 40

# path, Accept-Encoding, the encoding expected, its Content-Type
CASES = [
    ("game.wasm", "gzip, deflate, br", "br", "application/wasm"),
    ("game.wasm", "gzip, deflate", "gzip", "application/wasm"),
    ("game.wasm", "br;q=0, gzip", "gzip", "application/wasm"),
    ("game.wasm", None, None, "application/wasm"),
    ("", "gzip", "gzip", "text/html; charset=utf-8"),  # the folder's index.html
    ("icon.png", "gzip, br", None, "image/png"),  # no twin: sent as it is
]
DECODE = {"br": brotli.decompress, "gzip": gzip.decompress, None: lambda body: body}


def fetch(url, encoding=None, tag=None):
    request = urllib.request.Request(url)
    if encoding:
        request.add_header("Accept-Encoding", encoding)
    if tag:
        request.add_header("If-None-Match", tag)
    try:
        with urllib.request.urlopen(request) as answer:
            return answer.status, answer.headers, answer.read()
    except urllib.error.HTTPError as error:
        return error.code, error.headers, b""


def main():
    failures = []
    with tempfile.TemporaryDirectory() as site:
        site = pathlib.Path(site)
        originals = {"game.wasm": WASM, "": PAGE, "icon.png": b"\x89PNG fake"}
        (site / "game.wasm").write_bytes(WASM)
        (site / "game.wasm.br").write_bytes(brotli.compress(WASM))
        (site / "game.wasm.gz").write_bytes(gzip.compress(WASM))
        (site / "index.html").write_bytes(PAGE)
        (site / "index.html.gz").write_bytes(gzip.compress(PAGE))
        (site / "icon.png").write_bytes(originals["icon.png"])
        server = Server(site)
        try:
            for path, accept, encoding, kind in CASES:
                status, headers, body = fetch(server.url + path, accept)
                got = (status, headers.get("Content-Encoding"), headers.get("Content-Type"))
                if got != (200, encoding, kind):
                    failures.append(f"{path or '/'} with {accept}: {got}")
                elif DECODE[encoding](body) != originals[path]:
                    failures.append(f"{path or '/'} with {accept}: the body is not the file")
                if "Accept-Encoding" not in (headers.get("Vary") or ""):
                    failures.append(f"{path or '/'}: no Vary: Accept-Encoding")
            # A browser that has the file asks again and is told it is unchanged; the Brotli and
            # the gzip copy are told apart.
            _, headers, _ = fetch(server.url + "game.wasm", "br")
            if fetch(server.url + "game.wasm", "br", headers["ETag"])[0] != 304:
                failures.append("the same tag again is not answered 304")
            if fetch(server.url + "game.wasm", "gzip", headers["ETag"])[0] != 200:
                failures.append("the Brotli copy's tag is taken for the gzip copy")
            if fetch(server.url + "missing.js", "br")[0] != 404:
                failures.append("a missing file is not a 404")
        finally:
            server.stop()
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print(f"ok: {len(CASES)} requests served with the right encoding, revalidation, 404")
    return 0


if __name__ == "__main__":
    sys.exit(main())
