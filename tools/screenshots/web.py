#!/usr/bin/python3
"""The browser build's screenshots for docs/screenshots/web: the first level won in Chromium in
landscape, and played on an upright phone (360 x 640 CSS pixels at three device pixels each).

    tools/screenshots/web.py SITE_DIR NODE_JS

Played by touch the way tests/web/browser_test.py plays, on the same helpers.
"""
import pathlib
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "web"))
import browser_test as web  # noqa: E402

OUT = ROOT / "docs" / "screenshots" / "web"


def shoot(site, node_js, name, size, pixel_ratio, phone, steps):
    with tempfile.TemporaryDirectory(prefix="saguaro-shots-") as data:
        plan = web.touch_points(node_js, steps, data, size)
    server = web.Server(site)
    browser = web.Browser(size[0], size[1], pixel_ratio, phone)
    try:
        browser.open(server.url)
        browser.play(plan)
        browser.screenshot().save(OUT / f"{name}.png")
    finally:
        browser.close()


def main():
    site, node_js = sys.argv[1:3]
    OUT.mkdir(parents=True, exist_ok=True)
    win = web.winning_steps()
    level = win[:win.index("wait 1") + 1]
    shoot(site, node_js, "landscape_won", (1280, 720), 1, False, win)
    shoot(site, node_js, "phone_level", (360, 640), 3, True, level)
    shoot(site, node_js, "phone_won", (360, 640), 3, True, win)
    print(f"screenshots in {OUT}")


if __name__ == "__main__":
    main()
