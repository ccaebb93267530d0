#!/usr/bin/python3
"""Serves a built site (scripts/web.sh) on 127.0.0.1 the way a host should: each file's `.br`
or `.gz` twin when the browser accepts that encoding, with `Content-Encoding` and `Vary` set,
`.wasm` as `application/wasm`, and caching that makes a browser ask again (the names carry no
version; the service worker keeps the copy for offline play).

    serve.py SITE_DIR [PORT]     (PORT 0: any free port, printed)

Also used by the browser tests and the browser benchmark (`Server`).
"""
import functools
import http.server
import os
import sys
import threading

# Best first: what the browser accepts is taken in this order.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}


def accepted(header):
    """The encodings an Accept-Encoding header allows (those with a q of 0 refused)."""
    allowed = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and float(q[2:] or 0) == 0:
            continue
        allowed.add(name.strip().lower())
    return allowed


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # one connection for all the files, as a real host keeps
    quiet = True

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        encoding, served = None, path
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(path + suffix):
                encoding, served = name, path + suffix
                break
        stat = os.stat(served)
        modified = self.date_time_string(int(stat.st_mtime))
        tag = f'"{int(stat.st_mtime_ns):x}-{stat.st_size:x}"'
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_common(tag, modified, encoding)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_common(tag, modified, encoding)
        self.end_headers()
        return open(served, "rb")

    def send_common(self, tag, modified, encoding):
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.send_header("Cache-Control", "no-cache")

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)


class Server:
    """The site served on 127.0.0.1 from a thread; `url` is its address."""

    def __init__(self, folder, port=0, quiet=True):
        handler = functools.partial(type("SiteHandler", (Handler,), {"quiet": quiet}),
                                    directory=str(folder))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    server = Server(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 8080, quiet=False)
    print(f"web: serving on {server.url} (Ctrl-C stops)", flush=True)
    try:
        server.thread.join()
    except KeyboardInterrupt:
        server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
