#!/usr/bin/python3
"""A phone's first visit to the browser build, in headless Chromium through its DevTools
protocol: a fresh profile each run, 360 x 640 CSS pixels at ratio 3, the network throttled to
1.6 Mbit/s down and 150 ms round trip, the processor 4 x slower, the service worker bypassed.
Served by the project's own server (scripts/web/serve.py, as `./scripts/web.sh --serve`).

    bench/web_first_frame.py [SITE_DIR] [RUNS]      (build-web/site, 3)

Per run: the time from navigation to the game's "First frame shown" line and the bytes that
came over the network before it (compressed, as sent); then a reload with the service worker
(installed by the first visit) answering, under the same throttling; then the share of the
page's main thread that an idle main menu takes over 10 s (processor unthrottled). Medians.
"""
import json
import re
import pathlib
import statistics
import sys
import time

import websocket

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "scripts" / "web"))
sys.path.insert(0, str(ROOT / "tests" / "web"))
from serve import Server  # noqa: E402
from browser_test import Browser  # noqa: E402

DOWN_BYTES_PER_S = 1.6e6 / 8
UP_BYTES_PER_S = 750e3 / 8
ROUND_TRIP_MS = 150
SLOWDOWN = 4
IDLE_SECONDS = 10


def throttle(browser, on):
    browser.network_conditions = dict(offline=False, latency=ROUND_TRIP_MS if on else 0,
                                      downloadThroughput=DOWN_BYTES_PER_S if on else -1,
                                      uploadThroughput=UP_BYTES_PER_S if on else -1)
    browser.call("Network.emulateNetworkConditions", **browser.network_conditions)
    browser.call("Emulation.setCPUThrottlingRate", rate=SLOWDOWN if on else 1)


def is_first_frame(event):
    return event.get("method") == "Runtime.consoleAPICalled" and any(
        "First frame shown" in str(a.get("value", "")) for a in event["params"]["args"])


def throttle_workers(browser, event):
    """A service worker the page starts (attached, paused, by auto-attach) fetches over the same
    throttled network as the page: a phone has one link."""
    if event.get("method") != "Target.attachedToTarget" or event.get("handled"):
        return
    event["handled"] = True
    session = event["params"]["sessionId"]
    for method, params in (("Network.enable", {}),
                           ("Network.emulateNetworkConditions", browser.network_conditions),
                           ("Runtime.runIfWaitingForDebugger", {})):
        browser.next_id += 1
        browser.ws.send(json.dumps({"id": browser.next_id, "sessionId": session,
                                    "method": method, "params": params}))


def read_events(browser, until, timeout):
    """Reads the page's events into browser.events until `until(event)` or `timeout` seconds."""
    deadline = time.time() + timeout
    browser.ws.settimeout(0.5)
    try:
        while time.time() < deadline:
            try:
                event = json.loads(browser.ws.recv())
            except websocket.WebSocketTimeoutException:
                continue
            browser.events.append(event)  # the worker's traffic too: it shares the link
            throttle_workers(browser, event)
            if until(event):
                return event
    finally:
        browser.ws.settimeout(60)
    return None


def first_frame(browser, go):
    """Seconds from the document's request to the first frame, and the bytes received before."""
    browser.events.clear()
    go()
    for event in list(browser.events):
        throttle_workers(browser, event)
    shown = next((e for e in browser.events if is_first_frame(e)), None) or read_events(
        browser, is_first_frame, 180)
    if shown is None:
        raise RuntimeError("the page showed no first frame in 180 s")
    read_events(browser, lambda e: False, 1)  # the network's last reports of that moment
    network = [e for e in browser.events if e.get("method", "").startswith("Network.")]
    document = next(e["params"] for e in network if e["method"] == "Network.requestWillBeSent"
                    and e["params"]["type"] == "Document")
    # Network events carry a monotonic clock, the console line the wall clock: the document's
    # request has both.
    shown_at = shown["params"]["timestamp"] / 1000 - (document["wallTime"] - document["timestamp"])
    # What came over the wire (headers and compressed bodies) by then: whole requests, and the
    # part received of those still coming.
    finished = {e["params"]["requestId"]: e["params"]["encodedDataLength"] for e in network
                if e["method"] == "Network.loadingFinished" and e["params"]["timestamp"] <= shown_at}
    partial = sum(e["params"]["encodedDataLength"] for e in network
                  if e["method"] == "Network.dataReceived" and e["params"]["timestamp"] <= shown_at
                  and e["params"]["requestId"] not in finished)
    # When the last of those requests ended: the rest up to the first frame is the page's own
    # work (compiling the wasm after its last byte, starting the game, drawing).
    network_end = max(e["params"]["timestamp"] for e in network
                      if e["method"] == "Network.loadingFinished" and e["params"]["timestamp"] <= shown_at)
    # The game's line says how long its main took to the first frame.
    line = " ".join(str(a.get("value", "")) for a in shown["params"]["args"])
    in_main = float(re.search(r"shown (\d+(?:\.\d+)?) ms", line).group(1)) / 1000
    return (shown_at - document["timestamp"], sum(finished.values()) + partial,
            network_end - document["timestamp"], in_main)


def wait_for_worker(browser, timeout=120):
    """Until the service worker the page registers after its first frame is active."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for event in list(browser.events):
            throttle_workers(browser, event)
        active = browser.call("Runtime.evaluate", awaitPromise=True, returnByValue=True, expression=(
            "navigator.serviceWorker.getRegistration().then(function (r) {"
            " return !!(r && r.active); })"))
        if active["result"].get("value"):
            return
        time.sleep(0.5)
    raise RuntimeError("no service worker became active")


def one_run(site):
    server = Server(site)
    browser = Browser(360, 640, pixel_ratio=3, phone=True)
    try:
        browser.call("Network.enable")
        browser.call("Performance.enable")
        browser.call("Network.setBypassServiceWorker", bypass=True)
        browser.call("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=True,
                     flatten=True)
        throttle(browser, True)
        first = first_frame(browser, lambda: browser.call("Page.navigate", url=server.url))
        # The returning player: the service worker the first visit installed answers.
        throttle(browser, False)
        wait_for_worker(browser)
        browser.call("Network.setBypassServiceWorker", bypass=False)
        throttle(browser, True)
        again = first_frame(browser, lambda: browser.call("Page.reload"))
        throttle(browser, False)
        time.sleep(3)  # the menu's entrance ends
        before = metrics(browser)
        time.sleep(IDLE_SECONDS)
        after = metrics(browser)
        busy = (after["TaskDuration"] - before["TaskDuration"]) / (after["Timestamp"] - before["Timestamp"])
        return first, again, busy
    finally:
        browser.close()
        server.stop()


def metrics(browser):
    return {m["name"]: m["value"] for m in browser.call("Performance.getMetrics")["metrics"]}


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build-web" / "site")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    results = []
    for run in range(runs):
        (first, first_bytes, network, main), (again, again_bytes, _, again_main), busy = one_run(site)
        print(f"run {run + 1}: first frame {first:.2f} s, {first_bytes / 1048576:.3f} MiB before it "
              f"(its last byte at {network:.2f} s, the game's main to its first frame {main:.2f} s); "
              f"reload {again:.2f} s (main {again_main:.2f} s), {again_bytes / 1024:.1f} KiB; idle main menu "
              f"{100 * busy:.2f} % of the main thread", flush=True)
        results.append((first, first_bytes, again, again_bytes, busy))
    first, first_bytes, again, again_bytes, busy = (statistics.median(c) for c in zip(*results))
    print(f"median of {runs}: first frame {first:.2f} s (goal <= 6), "
          f"{first_bytes / 1048576:.3f} MiB before it (goal <= 1); reload {again:.2f} s (goal <= 1), "
          f"{again_bytes / 1024:.1f} KiB; idle main menu {100 * busy:.2f} % of the main thread "
          f"(goal <= 1)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
