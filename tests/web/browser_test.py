#!/usr/bin/python3
"""The served page in headless Chromium, played by touch through the DevTools protocol: the
sound starts with the first touch, the first level is won, the won screen looks like the
desktop build's, after a reload the level select still shows the level won, the browser's
back gesture takes the game one screen back, the page starts again with its server gone, a
Japanese browser gets the Japanese menu, a link opens in a new tab, and a page whose second
part of the game's code never comes says so and stops.

    browser_test.py SITE_DIR NODE_JS NATIVE_BINARY [--shots DIR]

Where to touch comes from the same game: the node build answers `where` for each step at the
browser's window size. The pictures to compare with come from the desktop build on SDL's
offscreen driver, at the same size. Everything is served on 127.0.0.1 only, and the browser
starts on a fresh profile with its background traffic off.
"""
import base64
import io
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket
from PIL import Image, ImageChops, ImageStat

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts" / "web"))
from serve import Server  # noqa: E402  the site served as scripts/web.sh --serve serves it
WIDTH, HEIGHT = 1280, 720

# The player's way to the first level's win is the desktop end-to-end script's, up to its result
# screen; then, after a reload, the way to the level select. Each step is a script line: `press`
# and `cell` steps are touches in the browser, `wait` and `frames` real time.
def winning_steps():
    steps = []
    for line in (ROOT / "tests" / "e2e" / "scripts" / "win_first_level.txt").read_text().splitlines():
        line = line.split("#")[0].strip()
        if line.startswith("press LevelsButton"):
            break
        if line and line != "state":
            steps.append(line)
    return steps + ["wait 1"]


TO_PACK_SELECT = ["frames 3", "press PlayButton", "wait 1"]
TO_LEVEL_SELECT = TO_PACK_SELECT + ["press PackButton0", "wait 1"]
# The privacy policy's "read online" button opens its page, which the site itself serves.
READ_THE_POLICY = ["frames 3", "press PrivacyButton", "frames 30", "press OkButton", "wait 1"]
POLICY_PAGE = "privacy.html"
# A menu needs a moment to come in: a browser's frames are not the script's exact ones.
SHORTEST_PAUSE = 0.25


def run_game(command, lines, data, size=(WIDTH, HEIGHT)):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write("\n".join(lines) + "\n")
    try:
        run = subprocess.run(command + ["--script", script.name, "--content", str(ROOT / "content"),
                                        "--data-dir", str(data), "--window", f"{size[0]}x{size[1]}"],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300,
                             env=dict(os.environ, SDL_VIDEODRIVER="offscreen",
                                      SDL_AUDIODRIVER="dummy"))
    finally:
        os.unlink(script.name)
    if run.returncode != 0:
        raise RuntimeError(f"{command[0]} failed on its script:\n{run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def touch_points(node_js, steps, data, size=(WIDTH, HEIGHT), arguments=()):
    """Each touch step of `steps` with the screen point the game gives for it, in the page's
    pixels at `size`."""
    lines = []
    for step in steps:
        if step.split()[0] in ("press", "cell"):
            lines.append("where " + step)
        lines.append(step)
    answers = iter(run_game(["node", "--no-experimental-fetch", node_js, "--headless", *arguments],
                            lines, data, size))
    plan = []
    for step in steps:
        verb, *args = step.split()
        if verb in ("press", "cell"):
            where = next(answers)
            plan.append(("touch", step, where["x"], where["y"]))
        elif verb == "wait":
            plan.append(("sleep", step, float(args[0]), 0))
        else:
            plan.append(("sleep", step, max(SHORTEST_PAUSE, int(args[0]) / 60), 0))
    return plan


def reference(native, steps, data, name, arguments=()):
    shot = pathlib.Path(data) / f"{name}.png"
    run_game([native, *arguments], steps + [f"screenshot {shot}"], data)
    return Image.open(shot).convert("RGB")


def distance(a, b, where):
    """Mean difference per channel on the pixels of the mask `where`, 0 (the same) to 255."""
    return sum(ImageStat.Stat(ImageChops.difference(a, b), where).mean) / 3


class Browser:
    """Debian's chromium, headless, and one page of it driven over the DevTools protocol."""

    def __init__(self, width=WIDTH, height=HEIGHT, pixel_ratio=1, phone=False, language="en-US"):
        self.profile = tempfile.mkdtemp(prefix="saguaro-chromium-")
        flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={self.profile}",
                 "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
                 f"--window-size={width},{height}", f"--lang={language}",
                 f"--accept-lang={language}",
                 # No name resolves but the test's own server: nothing leaves the machine.
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # the sandbox refuses to run as root
        self.process = subprocess.Popen(["/usr/bin/chromium", *flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = pathlib.Path(self.profile) / "DevToolsActivePort"
        for _ in range(300):
            if port_file.exists() and port_file.read_text().count("\n") >= 1:
                break
            time.sleep(0.1)
        port = port_file.read_text().split("\n")[0]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            page = next(t for t in json.load(answer) if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                              suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=pixel_ratio, mobile=phone)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        self.call("Target.setDiscoverTargets", discover=True)

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def wait_for_log(self, text, timeout=30):
        """Seconds from now until the page logs a line holding `text`."""
        start = time.time()
        self.ws.settimeout(1)
        try:
            while time.time() - start < timeout:
                for event in self.events:
                    if event.get("method") == "Runtime.consoleAPICalled" and any(
                            text in str(a.get("value", "")) for a in event["params"]["args"]):
                        self.events.remove(event)
                        return event["params"]["timestamp"] / 1000 - start
                try:
                    self.events.append(json.loads(self.ws.recv()))
                except websocket.WebSocketTimeoutException:
                    pass
        finally:
            self.ws.settimeout(60)
        raise RuntimeError(f"the page never logged \"{text}\"")

    def logged(self, text, within):
        """Whether the page has logged, or logs within that many seconds, a line holding `text`."""
        try:
            self.wait_for_log(text, within)
            return True
        except RuntimeError:
            return False

    def open(self, url, reload=False):
        start = time.time()
        if reload:
            self.call("Page.reload")
        else:
            self.call("Page.navigate", url=url)
        return start + self.wait_for_log("First frame shown") - start

    def touch(self, x, y):
        point = [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(0.1)  # a player's tap lasts a few frames
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def play(self, plan, tap=None):
        """The plan's touches (by finger, or by `tap(x, y)`) and waits, in turn."""
        for kind, _, a, b in plan:
            if kind == "touch":
                (tap or self.touch)(a, b)
                time.sleep(0.1)
            else:
                time.sleep(a)

    def opened(self):
        """The addresses of the tabs the page opened."""
        self.call("Runtime.evaluate", expression="0")  # collects the events so far
        return [e["params"]["targetInfo"]["url"] for e in self.events
                if e.get("method") in ("Target.targetCreated", "Target.targetInfoChanged")
                and e["params"]["targetInfo"].get("openerId")]

    def sound(self):
        """The state of the game's audio context ("suspended", "running"), None without one."""
        answer = self.call("Runtime.evaluate", returnByValue=True, expression=(
            "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null"))
        return answer["result"].get("value")

    def kept_pictures(self):
        """The names of the renderings the page keeps in IndexedDB for the next visit."""
        answer = self.call("Runtime.evaluate", awaitPromise=True, returnByValue=True, expression=(
            "new Promise(function (done) {"
            " var open = indexedDB.open('saguaro-pictures', 1);"
            " open.onsuccess = function () {"
            "  var names = open.result.transaction('files').objectStore('files').getAllKeys();"
            "  names.onsuccess = function () { open.result.close(); done(names.result); }; };"
            " open.onerror = function () { done([]); }; })"))
        return answer["result"].get("value") or []

    def picture_folder(self):
        """The files in the game's picture cache folder."""
        answer = self.call("Runtime.evaluate", returnByValue=True,
                           expression="FS.readdir('/saguaro-pictures')")
        return [n for n in answer["result"].get("value") or [] if n not in (".", "..")]

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def close(self):
        try:
            self.ws.close()
        finally:
            self.process.terminate()
            self.process.wait(timeout=30)
            shutil.rmtree(self.profile, ignore_errors=True)


# The line goes right after the first frame, before the rest of the game's code has come: when
# the game reaches that code the page says what happened and stops, once, instead of asking
# for it again at every call. The language list is far from any path the split profiles.
TO_THE_LANGUAGES = ["frames 30", "press SettingsButton", "frames 30", "press LanguageButton",
                    "frames 30"]
NEEDED_EARLY = "was needed before it came"


def without_the_rest_of_the_code(site, node_js, work):
    cut = work / "cut-site"
    shutil.copytree(site, cut, ignore=shutil.ignore_patterns("saguaro.deferred.wasm*"))
    (work / "node-cut").mkdir()
    plan = touch_points(node_js, TO_THE_LANGUAGES, work / "node-cut")
    server = Server(cut)
    browser = Browser()
    try:
        browser.open(server.url)
        # The main menu and a new player's store wait for nothing of the rest.
        if browser.logged(NEEDED_EARLY, 3):
            raise AssertionError("the main menu reached the rest of the code before it came")
        browser.play(plan)
        browser.wait_for_log(NEEDED_EARLY, 10)
        # The page tries once more at once before it gives up: on a busy machine that takes a
        # while.
        deadline = time.time() + 20
        while True:
            status = browser.call("Runtime.evaluate", returnByValue=True, expression=(
                "[document.getElementById('loading').style.display,"
                " document.getElementById('status').textContent]"))["result"]["value"]
            if status[1].startswith("The game stopped") or time.time() > deadline:
                break
            time.sleep(0.2)
        if status[0] == "none" or not status[1].startswith("The game stopped") or \
                "reload" not in status[1]:
            raise AssertionError(f"without the rest of the code the page shows {status}")
        # A package that comes in afterwards reports its progress: the message stays.
        browser.call("Runtime.evaluate", expression="Module.setStatus('Downloading (1/2)')")
        later = browser.call("Runtime.evaluate", returnByValue=True, expression=(
            "document.getElementById('status').textContent"))["result"]["value"]
        if later != status[1]:
            raise AssertionError(f"a package's progress replaced the message with {later!r}")
        browser.play(plan)
        if browser.logged(NEEDED_EARLY, 2):
            raise AssertionError("the page asked for the rest of the code again after it stopped")
        return status[1]
    finally:
        browser.close()
        server.stop()


def expect_like(what, shot, like, unlike):
    """`shot` is the desktop's `like` and not its `unlike`, judged on the pixels where those two
    differ (the stars and locks of a level select, the words of a menu: a few small places)."""
    shot = shot.resize(like.size)
    where = ImageChops.difference(like, unlike).convert("L").point(lambda v: 255 if v > 24 else 0)
    near, far = distance(shot, like, where), distance(shot, unlike, where)
    print(f"{what}: {near:.1f} from the desktop's picture, {far:.1f} from the wrong one")
    if not (near < 12 and near * 3 < far):
        raise AssertionError(f"{what} does not look like the desktop build's")


def main():
    site, node_js, native = sys.argv[1:4]
    shots = pathlib.Path(sys.argv[5]) if len(sys.argv) > 5 and sys.argv[4] == "--shots" else None
    with tempfile.TemporaryDirectory(prefix="saguaro-browser-") as work:
        work = pathlib.Path(work)
        for name in ("node", "won", "fresh"):
            (work / name).mkdir()
        # Where to touch: the first run plays on (its progress leads to the second's points).
        win = winning_steps()
        plan_win = touch_points(node_js, win, work / "node")
        plan_back = touch_points(node_js, TO_LEVEL_SELECT, work / "node")
        won_screen = reference(native, win, work / "won", "won")
        playing = reference(native, win[:win.index("wait 1") + 1], work / "fresh", "playing")
        won_select = reference(native, TO_LEVEL_SELECT, work / "won", "won-select")
        fresh_select = reference(native, TO_LEVEL_SELECT, work / "fresh", "fresh-select")
        won_packs = reference(native, TO_PACK_SELECT, work / "won", "won-packs")
        for name in ("ja", "en"):
            (work / name).mkdir()
        main_ja = reference(native, ["frames 30"], work / "ja", "main-ja", ["--language", "ja"])
        main_en = reference(native, ["frames 30"], work / "en", "main-en", ["--language", "en"])
        (work / "node-ja").mkdir()
        plan_link = touch_points(node_js, READ_THE_POLICY, work / "node-ja",
                                 arguments=["--language", "ja"])

        server = Server(site)
        browser = Browser()
        try:
            first = browser.open(server.url)
            print(f"first frame {first * 1000:.0f} ms after navigation")
            # The browser holds the sound back until the player touches the page. The game
            # opens its sound device with the frame after the first, once the clips, which
            # come after the first frame, are in.
            deadline = time.time() + 20
            while browser.sound() is None and time.time() < deadline:
                time.sleep(0.1)
            if browser.sound() != "suspended":
                raise AssertionError(f"the sound is {browser.sound()} before any touch")
            browser.play(plan_win)
            if browser.sound() != "running":
                raise AssertionError(f"the sound is {browser.sound()} after the touches")
            shot = browser.screenshot()
            if shots:
                shot.save(shots / "won.png")
            expect_like("the won screen", shot, won_screen, playing)

            # The win is in IndexedDB: a reload starts the game again and the level select shows it.
            # The renderings are kept too, apart from it, and come back for the reload to draw.
            kept = browser.kept_pictures()
            if not kept:
                raise AssertionError("no rendered picture was kept for the next visit")
            again = browser.open(server.url, reload=True)
            print(f"first frame {again * 1000:.0f} ms after the reload, {len(kept)} pictures kept")
            # A returning player's start reads the progress with the rest of the code, which the
            # page takes before the game starts instead of fetching it at once where it is met.
            if browser.logged(NEEDED_EARLY, 0.5):
                raise AssertionError("a returning player's start fetched the rest of the code at once")
            back = browser.picture_folder()
            if not set(kept) <= set(back):
                raise AssertionError(f"the reload found {sorted(back)} of the kept {sorted(kept)}")
            browser.play(plan_back)
            shot = browser.screenshot()
            if shots:
                shot.save(shots / "after-reload.png")
            expect_like("the level select after the reload", shot, won_select, fresh_select)

            # The browser's back gesture is the game's back key: one step back, to the packs.
            browser.call("Runtime.evaluate", expression="history.back()")
            time.sleep(1)
            expect_like("the screen after the browser's back", browser.screenshot(), won_packs,
                        won_select)

            # Offline: with the server gone, the service worker's copy starts the game.
            server.stop()
            offline = browser.open(server.url, reload=True)
            print(f"first frame {offline * 1000:.0f} ms after a reload with the server gone")
        finally:
            browser.close()

        # The browser's language is the game's: a Japanese browser shows the Japanese menu,
        # drawn with the shipped fonts.
        server = Server(site)
        browser = Browser(language="ja")
        try:
            browser.open(server.url)
            time.sleep(0.5)
            expect_like("the main menu in a Japanese browser", browser.screenshot(), main_ja,
                        main_en)
            # A link opens in a new tab.
            browser.play(plan_link)
            policy = server.url.rsplit("/", 1)[0] + "/" + POLICY_PAGE
            if policy not in browser.opened():
                raise AssertionError(f"no tab opened on {policy}: {browser.opened()}")
            with urllib.request.urlopen(policy) as page:
                if "privacy" not in page.read().decode("utf-8", "replace").lower():
                    raise AssertionError(f"{policy} is not the privacy policy")
        finally:
            browser.close()
            server.stop()
        print("without the rest of the code:", without_the_rest_of_the_code(site, node_js, work))
    print("ok: won by touch in Chromium, kept across a reload and offline, in the browser's "
          "language, links in a new tab, a lost line said")
    return 0


if __name__ == "__main__":
    sys.exit(main())
