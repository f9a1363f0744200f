#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Served from a web server, the page keeps itself for use with the network off.

Usage: served_offline_test.py PAGE

The page's folder (kelvasto.html, manifest.json, service_worker.js) is served over
HTTP on this machine. After the first visit the service worker controls the page and
the manifest is linked; with the server stopped and the network off, the page opens
again and converts. Opened from file://, it links no manifest and registers no worker.
"""
import http.server
import os
import socketserver
import sys
import threading

from browser import Page, Tally


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def main(arguments):
    page_file = os.path.abspath(arguments[0])
    folder = os.path.dirname(page_file)
    tally = Tally()
    handler = lambda *a, **k: Quiet(*a, directory=folder, **k)  # noqa: E731
    server = socketserver.TCPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/{os.path.basename(page_file)}"
    page = Page(page_file, open_now=False)
    try:
        page.url = url
        page.open()
        page.wait_for("return navigator.serviceWorker.controller !== null || "
                      "(navigator.serviceWorker.ready.then(() => location.reload()), false)", 30)
        page.wait_for("return document.body.dataset.ready === 'true'", 30)
        manifest = page.driver.execute_script("const l = document.querySelector('link[rel=manifest]');"
                                              "return l && l.href;")
        tally.check(manifest and manifest.endswith("/manifest.json"), lambda: f"manifest link {manifest}")
        server.shutdown()
        server.server_close()
        page.driver.execute_cdp_cmd("Network.enable", {})
        page.driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                                    {"offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        page.open()
        shown = page.type_and_press("0.3")
        tally.check(shown[0] == "report" and len(shown[1]) > 3, lambda: f"offline, 0.3 gave {shown}")
    finally:
        page.close()
    local = Page(page_file)
    try:
        found = local.driver.execute_script(
            "return [document.querySelector('link[rel=manifest]') !== null, navigator.serviceWorker !== undefined &&"
            " navigator.serviceWorker.controller !== null];")
        tally.check(found == [False, False], lambda: f"from file://: manifest, worker {found}")
    finally:
        local.close()
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
