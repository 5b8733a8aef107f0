#!/usr/bin/env python3
"""The browser build's figures, medians of several tries:
- download size of aisle.wasm + aisle.data + aisle.js, raw and gzip-compressed;
- page load to the first frame drawn, in headless Chromium;
- frames per second at 540x960 in headless Chromium's software WebGL
  (SwiftShader), the game running in real time in the first store once its
  dynamic quality has settled.

    bench/web/web_page_bench.py [--page build/web/page] [--loads 5] [--seconds 5]
"""
import argparse
import gzip
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from browser import Browser, PageServer, missing_tools  # noqa: E402

FILES = ("aisle.wasm", "aisle.data", "aisle.js")


def sizes(page):
    raw = packed = 0
    for name in FILES:
        with open(os.path.join(page, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
    return raw, packed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", default=os.path.join(ROOT, "build", "web", "page"))
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=5.0)
    # The game's dynamic quality steps down over its first seconds on a slow renderer.
    parser.add_argument("--settle", type=float, default=20.0)
    options = parser.parse_args()
    raw, packed = sizes(options.page)
    print("download  %.2f MB raw, %.2f MB gzip (wasm + data + js)" % (raw / 1e6, packed / 1e6))
    reason = missing_tools()
    if reason:
        print("browser figures skipped: " + reason)
        return 0
    first_frames, rates = [], []
    with PageServer(options.page) as server:
        for attempt in range(options.loads):
            # A new browser each time: nothing cached, no saves.
            with Browser(540, 960) as browser:
                browser.open(server.url("index.html?seed=1&screen=540x960"))
                first_frames.append(browser.wait_for("window.aisleFirstFrameMs", 120))
                time.sleep(options.settle)
                start_frames, start = browser.run("return [aisleFrames, performance.now()];")
                time.sleep(options.seconds)
                end_frames, end = browser.run("return [aisleFrames, performance.now()];")
                rates.append((end_frames - start_frames) / ((end - start) / 1000.0))
    print("first frame  median %.0f ms after the page's start (of %d loads: %s)"
          % (statistics.median(first_frames), len(first_frames), ", ".join("%.0f" % v for v in first_frames)))
    print("frame rate   median %.1f fps at 540x960 (%s)" % (statistics.median(rates), ", ".join("%.1f" % v for v in rates)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
