#!/usr/bin/env python3
"""The browser build played in headless Chromium (SwiftShader's WebGL2):
the page boots and draws, the store looks as it does in the desktop window,
the driver plays the page exactly as it plays headless, progress survives a
reload, the page starts without its server once loaded, and the bot wins
three runs in the page.

    web_page_test.py --page build/web/page --desktop build/default/src/app/aisle

Exits 77 (skipped, saying why) when the page has not been built, when
Chromium or chromedriver is missing, or when the page was built without
Recast/Detour and so cannot boot.
"""
import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, PageServer, missing_tools  # noqa: E402
from png import colour_count, mean_difference, read_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKIPPED = 77
# The store the boot opens for a new player, its first message sent: the
# README's picture (scripts/screenshot_store.txt) without its file and quit.
STORE_SCRIPT = [line for line in open(os.path.join(ROOT, "scripts", "screenshot_store.txt")).read().splitlines()
                if not line.startswith(("screenshot", "quit"))]
# The guided first run: the swipe into the aisle and into the first line.
TUTORIAL_SCRIPT = [line for line in open(os.path.join(ROOT, "scripts", "screenshot_tutorial.txt")).read().splitlines()
                   if not line.startswith(("screenshot", "quit"))] + ["dump"]
# Per channel, of 255: SwiftShader and Mesa round, filter and blend a little differently.
PICTURE_TOLERANCE = 6.0

args = None


def play_desktop(script, headless, picture=None):
    """The desktop build's answers to `script` as a new player with seed 1, and its picture if asked."""
    with tempfile.TemporaryDirectory() as data:
        lines = list(script) + (["screenshot " + picture] if picture else []) + ["quit"]
        command = [args.desktop, "--data-dir", data, "--seed", "1", "--screen", "540x960", "--script", "-"]
        if headless:
            command.insert(1, "--headless")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        done = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True, env=env,
                              timeout=300)
        return done.returncode, done.stdout.splitlines()


class WebPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(args.page).__enter__()
        cls.browser = Browser(540, 960)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.__exit__(None, None, None)

    def open(self, player, query=""):
        """Opens the page as `player` (a save folder of its own in the browser) and waits for its first frame."""
        url = "index.html?seed=1&screen=540x960&data-dir=/save/" + player + ("&" + query if query else "")
        self.browser.open(self.server.url(url))
        self.browser.wait_for("window.aisleFirstFrameMs || window.aisleLog.some(l => l.startsWith('Aborted'))")
        log = self.browser.run("return aisleLog;")
        self.assertFalse([line for line in log if line.startswith("Aborted")], "the page stopped: %s" % log[-10:])

    def drive(self, lines):
        return self.browser.run("return aisleDriver(arguments[0]);", "\n".join(lines)).split("\n")

    def dump(self):
        return json.loads(self.drive(["dump"])[-1])

    def test_page_boots_into_the_first_store(self):
        self.open("boot")
        self.assertEqual(self.drive(["wait scene Level6 10"]), ["ok"])
        width, height = self.browser.run("const c = document.getElementById('canvas'); return [c.width, c.height];")
        self.assertEqual((width, height), (540, 960))

    def test_store_looks_as_in_the_desktop_window(self):
        self.open("store")
        answers = self.drive(STORE_SCRIPT + ["screenshot /tmp/store.png"])
        self.assertEqual(answers, ["ok"] * len(answers), answers)
        width, height, web = read_png(base64.b64decode(self.browser.run("return aisleReadFile('/tmp/store.png');")))
        self.assertEqual((width, height), (540, 960))
        # A real picture: the store's many colours, not a cleared or half-drawn screen.
        self.assertGreater(colour_count(web), 200)
        if not args.desktop:
            self.skipTest("no desktop build to compare with (--desktop)")
        with tempfile.TemporaryDirectory() as folder:
            picture = os.path.join(folder, "store.png")
            status, _ = play_desktop(STORE_SCRIPT, headless=False, picture=picture)
            if status != 0 or not os.path.exists(picture):
                self.skipTest("the desktop window cannot open here (no GL ES 3 driver)")
            with open(picture, "rb") as f:
                _, _, desktop = read_png(f.read())
        self.assertLess(mean_difference(web, desktop), PICTURE_TOLERANCE)

    def test_driver_plays_the_page_as_headless(self):
        if not args.desktop:
            self.skipTest("no desktop build to compare with (--desktop)")
        self.open("tutorial", "script=driver")
        web = self.drive(TUTORIAL_SCRIPT)
        status, headless = play_desktop(TUTORIAL_SCRIPT, headless=True)
        self.assertEqual(status, 0)
        self.assertEqual(web, headless[:len(web)])

    def test_reload_keeps_wallet_and_level(self):
        # Two won runs: the guided first one and one from the map.
        self.open("reload", "autoplay=2")
        self.assertEqual(self.browser.wait_for("window.aisleAutoplayStatus != null && [window.aisleAutoplayStatus]",
                                               900), [0])
        before = self.dump()["GamePlay"]
        self.assertGreater(before["level"], 2)
        self.open("reload")
        after = self.dump()["GamePlay"]
        self.assertEqual((after["level"], after["globalMoney"]), (before["level"], before["globalMoney"]))

    def test_starts_offline_once_loaded(self):
        with PageServer(args.page) as server:
            url = server.url("index.html?seed=1&screen=540x960&data-dir=/save/offline")
            self.browser.open(url)
            self.browser.wait_for("window.aisleFirstFrameMs")
            self.assertTrue(self.browser.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", 60))
        # The server is gone: the service worker's cache alone starts the page.
        self.browser.open(url)
        self.browser.wait_for("window.aisleFirstFrameMs")
        self.assertTrue(self.browser.run("return !!navigator.serviceWorker.controller;"))

    def test_autoplay_wins_three_runs(self):
        self.open("autoplay", "autoplay=3")
        status = self.browser.wait_for("window.aisleAutoplayStatus != null && [window.aisleAutoplayStatus]", 1200)
        output = self.browser.run("return aisleOutput;")
        self.assertEqual(status, [0], output[-5:])
        runs = [line for line in output if line.startswith("run ")]
        self.assertEqual(len(runs), 3, output[-5:])
        for line in runs:
            self.assertNotIn("NOT WON", line)


def main():
    global args
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", default=os.path.join(ROOT, "build", "web", "page"))
    parser.add_argument("--desktop", default="", help="the desktop aisle to compare with")
    args, rest = parser.parse_known_args()
    reason = missing_tools()
    build_file = os.path.join(args.page, "build.json")
    if not reason and not os.path.exists(build_file):
        reason = "the browser build is not built (scripts/web.sh builds it into %s)" % args.page
    if not reason and not json.load(open(build_file)).get("navigation"):
        reason = ("the browser build has no Recast/Detour (scripts/setup_web.sh unpacks its Debian sources where "
                  "the archive serves them, then scripts/web.sh builds them in), so the page cannot boot")
    if reason:
        print("SKIPPED: " + reason)
        return SKIPPED
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
