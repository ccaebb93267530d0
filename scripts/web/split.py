#!/usr/bin/python3
"""Splits the game's wasm in two for the page: split.py BUILD_DIR SITE_DIR.

    SITE/saguaro.wasm            what runs up to the first frame and the main menu's entrance
    SITE/saguaro.deferred.wasm   the rest, which the page fetches right after the first frame

Which functions run is not guessed: the build's counting wasm (app/saguaro.wasm, linked with
-sSPLIT_MODULE) is played in Debian's headless Chromium, on a copy of the site, in the ways a
first visit and a return look (a phone held upright and a wide window; a left-to-right, an
Arabic and a Japanese browser; a first touch of the page, on empty sand and then on Play; a
reload, which reads what the first visit stored, once on a fresh store and once after a level
won), and each run's profile is taken 3 s after its first frame or, after a touch, once the
pack select has come in. A function the runs did not reach still works when a player reaches
it early: the page then fetches the rest at once and waits for it
(platform/web/page/index.html).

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

# (browser language, CSS width, height, device pixel ratio, what the visit does). A first tap
# can come before the rest of the code on a slow line, and a returning player's start reads
# stored progress, so both are in the first part.
VISITS = [("en-US", 360, 640, 3, "touch"), ("en-US", 360, 640, 3, "play, reload"),
          ("en-US", 1280, 720, 1, "touch"), ("ar", 360, 640, 3, "touch"),
          ("ja", 1280, 720, 1, "reload")]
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
    from browser_test import touch_points, winning_steps

    with tempfile.TemporaryDirectory(prefix="saguaro-split-where-") as data:
        touch = {size: touch_points(node_js, ["frames 3", *TOUCH], data, size)
                 for size in SAND}
    with tempfile.TemporaryDirectory(prefix="saguaro-split-where-") as data:
        play = touch_points(node_js, winning_steps(), data, (360, 640))
    return touch, play


def tap(browser, x, y, phone):
    """A finger on a phone, a mouse button in a wide window."""
    if phone:
        browser.touch(x, y)
        return
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                     clickCount=0 if kind == "mouseMoved" else 1)
        time.sleep(0.05)


def play(browser, plan, phone):
    for kind, _, a, b in plan:
        if kind == "touch":
            tap(browser, a, b, phone)
            time.sleep(0.1)
        else:
            time.sleep(a)


def profile(site, node_js, out):
    """One profile per visit of the counting site, written into the folder `out`."""
    from browser_test import Browser
    from serve import Server

    touch, winning = plans(node_js)
    server = Server(site)
    profiles = []
    try:
        for number, (language, width, height, ratio, way) in enumerate(VISITS):
            phone = width < height
            browser = Browser(width, height, pixel_ratio=ratio, phone=phone, language=language)
            try:
                browser.open(server.url)
                if way == "play, reload":
                    play(browser, winning, phone)
                else:
                    time.sleep(AFTER_FIRST_FRAME_S)
                if way.endswith("reload"):
                    browser.open(server.url, reload=True)
                    time.sleep(AFTER_FIRST_FRAME_S)
                if way == "touch":
                    tap(browser, *SAND[width, height], phone)
                    time.sleep(0.5)
                    play(browser, touch[width, height], phone)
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
        # code that opens the sound device need not come first.
        shutil.copytree(site, copy, ignore=shutil.ignore_patterns("saguaro.wasm*", "sounds.*"))
        shutil.copy(counting, copy / "saguaro.wasm")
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
