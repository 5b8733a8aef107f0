"""A headless Chromium driven over WebDriver (chromedriver), with the
standard library only, and a local server for the browser build's page.

    with PageServer("build/web/page") as server, Browser() as browser:
        browser.open(server.url("index.html?seed=1"))
        answer = browser.run("return aisleDriver('frames 10');")
"""
import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def missing_tools():
    """Why the browser tests cannot run here, or None."""
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not os.access(tool, os.X_OK):
            return tool + " is not installed (scripts/setup_web.sh installs chromium and chromium-driver)"
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class PageServer:
    """Serves a folder on 127.0.0.1 (a secure context, as the service worker needs)."""

    def __init__(self, root):
        self.root = root
        handler = functools.partial(QuietHandler, directory=root)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.httpd.server_address[1], path)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    def __init__(self, width=540, height=960):
        self.port = free_port()
        self.profile = tempfile.mkdtemp(prefix="aisle-chromium-")
        self.driver = subprocess.Popen([CHROMEDRIVER, "--port=%d" % self.port], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + self.profile,
                "--window-size=%d,%d" % (width, height), "--force-device-scale-factor=1",
                "--autoplay-policy=no-user-gesture-required"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        self._wait_for_driver()
        capabilities = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": CHROMIUM, "args": args}}}}
        self.session = self._call("POST", "/session", capabilities)["sessionId"]
        # The window's size holds the browser's own frame too: the page's
        # viewport is set to the phone's screen itself.
        self._call("POST", self._path("/goog/cdp/execute"), {"cmd": "Emulation.setDeviceMetricsOverride", "params": {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False}})
        # A long driver call (the bot's three runs) holds the page for minutes.
        self._call("POST", self._path("/timeouts"), {"script": 900000, "pageLoad": 120000})

    def _wait_for_driver(self):
        for _ in range(200):
            try:
                self._call("GET", "/status")
                return
            except (urllib.error.URLError, ConnectionError):
                time.sleep(0.05)
        raise RuntimeError("chromedriver did not start")

    def _path(self, suffix):
        return "/session/%s%s" % (self.session, suffix)

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=1000) as response:
                return json.loads(response.read()).get("value")
        except urllib.error.HTTPError as error:
            raise RuntimeError("WebDriver %s %s: %s" % (method, path, error.read().decode(errors="replace")))

    def open(self, url):
        self._call("POST", self._path("/url"), {"url": url})

    def run(self, script, *args):
        """Runs a function body in the page and gives what it returns."""
        return self._call("POST", self._path("/execute/sync"), {"script": script, "args": list(args)})

    def wait_for(self, expression, seconds=60.0):
        """Waits until a page expression is neither null nor false and gives its value."""
        deadline = time.monotonic() + seconds
        while True:
            value = self.run("return (%s);" % expression)
            if value not in (None, False):
                return value
            if time.monotonic() > deadline:
                log = self.run("return (window.aisleLog || []).slice(-20);")
                raise AssertionError("the page never had %s; its log ends: %s" % (expression, log))
            time.sleep(0.1)

    def screenshot(self):
        return base64.b64decode(self._call("GET", self._path("/screenshot")))

    def close(self):
        try:
            self._call("DELETE", self._path(""))
        except Exception:
            pass
        self.driver.terminate()
        try:
            self.driver.wait(10)
        except subprocess.TimeoutExpired:
            self.driver.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
