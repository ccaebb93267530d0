#!/usr/bin/python3
"""Splits the game's wasm in two for the page: split.py BUILD_DIR SITE_DIR.

    SITE/saguaro.wasm            what runs up to the first frame and the main menu's entrance
    SITE/saguaro.deferred.wasm   the rest, which the page fetches right after the first frame

Which functions run is not guessed: the build's counting wasm (app/saguaro.wasm, linked with
-sSPLIT_MODULE) is played in Debian's headless Chromium, on a copy of the site, in the ways a
first visit looks (a phone held upright and a wide window; a left-to-right, an Arabic and a
Japanese browser; a first touch of the page, on empty sand and then on Play), and each run's
profile is taken 3 s after its first frame or, after a touch, once the pack select has come
in. A returning player's start, which reads the stored progress, takes both parts before the
game starts (platform/web/page/persist.js), so it needs no profile of its own. A function the
runs did not reach still works when a player reaches it early: the page then fetches the rest
at once and waits for it (platform/web/page/index.html).

Without Chromium, or when a run fails, the site keeps the whole wasm (app/saguaro.wasm.orig)
and the build says so: slower to a first frame, nothing else lost.
"""
import base64
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts" / "web"))
sys.path.insert(0, str(ROOT / "tests" / "web"))

# (browser language, CSS width, height, device pixel ratio). Each visit touches the page: a
# first tap can come before the rest of the code on a slow line, so it is in the first part. A
# new player's store waits for the rest (platform/desktop/CodeArrival.h): the database is not.
VISITS = [("en-US", 360, 640, 3), ("en-US", 1280, 720, 1), ("ar", 360, 640, 3),
          ("ja", 1280, 720, 1)]
AFTER_FIRST_FRAME_S = 3  # the main menu's entrance
# A tap on empty sand (the middle of the screen, which an Arabic menu's mirrored buttons leave
# empty too: between the phone menu's Play and Endless, below the wide menu's), then Play and
# the pack select's entrance.
SAND = {(360, 640): (180, 470), (1280, 720): (640, 700)}
TOUCH = ["press PlayButton", "wait 1.5"]
FEATURES = ["--enable-mutable-globals"]

# Asks the counting wasm for its profile and hands it back as base64.
READ_PROFILE = """(function () {
  var size = 1 << 22, at = Module._malloc(size), length = Module.asm.__write_profile(at, size);
  var text = '';
  for (var i = 0; i < length; i += 8192)
    text += String.fromCharCode.apply(null, HEAPU8.subarray(at + i, at + Math.min(length, i + 8192)));
  Module._free(at);
  return btoa(text);
})()"""


def plans(node_js):
    """Where each visit touches, from the node build's answers at the visit's size."""
    from browser_test import touch_points

    with tempfile.TemporaryDirectory(prefix="saguaro-split-where-") as data:
        return {size: touch_points(node_js, ["frames 3", *TOUCH], data, size) for size in SAND}


def tap(browser, x, y, phone):
    """A finger on a phone, a mouse button in a wide window."""
    if phone:
        browser.touch(x, y)
        return
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                     clickCount=0 if kind == "mouseMoved" else 1)
        time.sleep(0.05)


def profile(site, node_js, out):
    """One profile per visit of the counting site, written into the folder `out`."""
    from browser_test import Browser
    from serve import Server

    touch = plans(node_js)
    server = Server(site)
    profiles = []
    try:
        for number, (language, width, height, ratio) in enumerate(VISITS):
            phone = width < height
            browser = Browser(width, height, pixel_ratio=ratio, phone=phone, language=language)
            try:
                browser.open(server.url)
                time.sleep(AFTER_FIRST_FRAME_S)
                tap(browser, *SAND[width, height], phone)
                time.sleep(0.5)
                browser.play(touch[width, height], lambda x, y: tap(browser, x, y, phone))
                answer = browser.call("Runtime.evaluate", expression=READ_PROFILE, returnByValue=True)
                path = out / f"visit{number}.profile"
                path.write_bytes(base64.b64decode(answer["result"]["value"]))
                profiles.append(path)
            finally:
                browser.close()
    finally:
        server.stop()
    return profiles


def wasm_split(*args):
    subprocess.run(["wasm-split", *FEATURES, *map(str, args)], check=True,
                   stdout=subprocess.DEVNULL)


def main():
    build, site = (pathlib.Path(a).resolve() for a in sys.argv[1:3])
    whole, counting = build / "app/saguaro.wasm.orig", build / "app/saguaro.wasm"
    if not whole.exists():
        raise SystemExit(f"split.py: no {whole}: the game was not linked with -sSPLIT_MODULE")
    with tempfile.TemporaryDirectory(prefix="saguaro-split-") as work:
        work = pathlib.Path(work)
        copy = work / "site"
        # Without the sound clips: the page fetches them after the rest of the code, so the
        # code that opens the sound device need not come first. Without the compressed twins,
        # which the server would send in place of the page changed below.
        shutil.copytree(site, copy, ignore=shutil.ignore_patterns("saguaro.wasm*", "sounds.*",
                                                                  "*.br", "*.gz"))
        shutil.copy(counting, copy / "saguaro.wasm")
        # The page of a split site, whose rest of the code is still to come all through each
        # visit: what waits for it (a new player's store) stays out of the first part.
        page = copy / "index.html"
        text = page.read_text()
        if "deferred: 0," not in text:
            raise SystemExit("split.py: the page does not say the size of the rest of the code")
        page.write_text(text.replace("deferred: 0,", "deferred: 1,", 1))
        try:
            profiles = profile(copy, build / "saguaro-node.js", work)
        except Exception as error:  # noqa: BLE001  any failure leaves the site whole, not broken
            print(f"split.py: no profile ({error}); the site keeps the whole wasm", file=sys.stderr)
            shutil.copy(whole, site / "saguaro.wasm")
            return 0
        merged = work / "merged.profile"
        wasm_split("--merge-profiles", *profiles, "-o", merged)
        wasm_split("--split", whole, "--profile", merged, "-o1", site / "saguaro.wasm",
                   "-o2", site / "saguaro.deferred.wasm")
    return 0


if __name__ == "__main__":
    sys.exit(main())
