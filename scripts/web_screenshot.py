#!/usr/bin/env python3
"""Photographs the browser build in headless Chromium for the README
(docs/web.png): a new player's first store, its first message sent
(scripts/screenshot_store.txt), as the browser shows the page.

    scripts/web_screenshot.py [--page build/web/page] [--out docs/web.png]
"""
import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from browser import Browser, PageServer, missing_tools  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", default=os.path.join(ROOT, "build", "web", "page"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "web.png"))
    options = parser.parse_args()
    reason = missing_tools()
    if reason:
        sys.exit("web_screenshot.py: " + reason)
    with open(os.path.join(ROOT, "scripts", "screenshot_store.txt")) as f:
        script = [line for line in f.read().splitlines() if not line.startswith(("screenshot", "quit"))]
    with PageServer(options.page) as server, Browser(540, 960) as browser:
        browser.open(server.url("index.html?seed=1&script=driver&data-dir=/save/picture"))
        browser.wait_for("window.aisleFirstFrameMs")
        answers = browser.run("return aisleDriver(arguments[0]);", "\n".join(script)).split("\n")
        if any(answer != "ok" for answer in answers):
            sys.exit("web_screenshot.py: the script failed: %s" % answers)
        browser.wait_for("window.aisleFrames > 0")
        browser.run("return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));")
        with open(options.out, "wb") as f:
            f.write(browser.screenshot())


if __name__ == "__main__":
    main()
