#!/usr/bin/python3
"""The end-to-end scripts played by the browser build under node give the same `state` lines
and exit status as the desktop build.

    node_e2e.py NATIVE_BINARY NODE_JS

Every headless script in tests/e2e/scripts is a case of its own, run in a fresh data folder;
the runs below add the ones that need more: a second run on the first one's progress, other
languages, the house adverts.
"""
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPTS = ROOT / "tests" / "e2e" / "scripts"
CONTENT = ROOT / "content"

# (scripts played one after another on one data folder, extra arguments)
RUNS = [
    (["win_first_level.txt", "progress_kept.txt"], ["--ads", "off"]),
    (["sound_off.txt", "main_menu.txt"], ["--ads", "off"]),
    (["main_menu.txt"], ["--ads", "off", "--language", "ja"]),
    (["main_menu.txt"], ["--ads", "off", "--language", "ar"]),
    (["house_advert.txt"], ["--ads", "house"]),
]


def headless_scripts():
    # The sdl_ scripts take screenshots, which only the SDL backend has; the layout_ ones measure
    # every text with the desktop's font stack, and the node build sets no text (it draws
    # nothing).
    return sorted(p.name for p in SCRIPTS.glob("*.txt")
                  if not p.name.startswith(("sdl_", "layout_")))


def play(command, script, data, arguments):
    run = subprocess.run(command + ["--headless", "--script", str(SCRIPTS / script), "--content",
                                    str(CONTENT), "--data-dir", str(data)] + arguments,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300)
    return run.returncode, [line for line in run.stdout.splitlines() if line.startswith("{")]


def main():
    native, node_js = sys.argv[1], sys.argv[2]
    programs = {"desktop": [native], "node": ["node", "--no-experimental-fetch", node_js]}
    runs = [([script], ["--ads", "off"]) for script in headless_scripts()] + RUNS
    failures = 0
    for scripts, arguments in runs:
        results = {}
        for name, command in programs.items():
            with tempfile.TemporaryDirectory(prefix="saguaro-web-e2e-") as data:
                results[name] = [play(command, s, data, arguments) for s in scripts]
        label = " then ".join(scripts) + " " + " ".join(arguments)
        if not any(states or code for code, states in results["desktop"]):
            print(f"FAIL {label}: the desktop build wrote no state line and did not fail")
            failures += 1
        elif results["desktop"] != results["node"]:
            print(f"FAIL {label}: the builds differ")
            for (code_a, a), (code_b, b) in zip(results["desktop"], results["node"]):
                print(f"  exit status {code_a} / {code_b}")
                for line_a, line_b in zip(a + [""] * len(b), b + [""] * len(a)):
                    if line_a != line_b:
                        print(f"  desktop: {line_a}\n  node:    {line_b}")
                        break
            failures += 1
        else:
            lines = sum(len(states) for _, states in results["node"])
            codes = [code for code, _ in results["node"]]
            print(f"ok   {label}: {lines} state lines and exit status {codes} agree")
    if failures:
        print(f"{failures} of {len(runs)} runs differ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
