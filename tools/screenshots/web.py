#!/usr/bin/python3
"""The browser build's screenshots for docs/screenshots/web, in a German browser (a long
language): the first level won in Chromium in landscape, and on an upright phone (360 x 640 CSS
pixels at three device pixels each) the main menu, the settings' language list, the level on
its turned board and the level won.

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


LANGUAGE = "de"


def shoot(site, node_js, name, size, pixel_ratio, phone, steps):
    with tempfile.TemporaryDirectory(prefix="saguaro-shots-") as data:
        plan = web.touch_points(node_js, steps, data, size, ["--language", LANGUAGE])
    server = web.Server(site)
    browser = web.Browser(size[0], size[1], pixel_ratio, phone, language=LANGUAGE)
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
    phone = (360, 640)
    shoot(site, node_js, "landscape_won", (1280, 720), 1, False, win)
    shoot(site, node_js, "phone_main_menu", phone, 3, True, ["frames 30", "wait 1"])
    shoot(site, node_js, "phone_languages", phone, 3, True,
          ["frames 30", "press SettingsButton", "wait 1", "press LanguageButton", "wait 1"])
    shoot(site, node_js, "phone_level", phone, 3, True, level)
    shoot(site, node_js, "phone_won", phone, 3, True, win)
    print(f"screenshots in {OUT}")


if __name__ == "__main__":
    main()
