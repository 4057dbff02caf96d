#!/usr/bin/env python3
"""A local HTTPS server for the message tests, with its own certificate authority.

    https_test_server.py DIR

makes, in DIR, a test certificate authority (ca.pem) and the certificates below with openssl,
then listens on 127.0.0.1 only, on free ports:

  good       TLS, a certificate for 127.0.0.1 from the test authority
  badcert    TLS, a certificate for 127.0.0.1 from an authority nobody trusts
  wronghost  TLS, a certificate from the test authority for another host name
  silent     accepts TCP connections and never answers
  plain      plain HTTP (a redirect target that must never be reached)

and prints one line "READY {json of the port numbers}". The TLS ports serve DIR/www/<path>;
DIR/routes.json (read at every request) can give a path another behaviour:

  {"/doorsworth/x": {"status": 404}}            an HTTP status with a short body
  {"/doorsworth/x": {"redirect": "URL"}}        302 to URL
  {"/doorsworth/x": {"bytes": 10485760}}        that many bytes of "a"
  {"/doorsworth/x": {"slow": true}}             a 100-byte body, one byte a second

Every request is appended to DIR/requests.log as "<port name> <path>". The server stops when
its standard input closes (the test ends) or after five minutes, whichever comes first.
"""
import http.server
import json
import os
import socket
import ssl
import subprocess
import sys
import threading
import time

LIFETIME_SECONDS = 300


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_authority(name, cwd):
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-keyout", name + ".key", "-out", name + ".pem", "-days", "2",
            "-subj", "/CN=" + name, "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=cwd)


def make_certificate(name, authority, alt_name, cwd):
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name, cwd=cwd)
    with open(os.path.join(cwd, name + ".ext"), "w") as ext:
        ext.write("subjectAltName=" + alt_name + "\n"
                  "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", name + ".csr", "-CA", authority + ".pem",
            "-CAkey", authority + ".key", "-CAcreateserial", "-out", name + ".pem",
            "-days", "2", "-extfile", name + ".ext", cwd=cwd)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        folder = self.server.folder
        path = self.path
        with self.server.log_lock:
            with open(os.path.join(folder, "requests.log"), "a") as log:
                log.write(self.server.name + " " + path + "\n")
        routes = {}
        try:
            with open(os.path.join(folder, "routes.json")) as f:
                routes = json.load(f)
        except FileNotFoundError:
            pass
        route = routes.get(path, {})
        try:
            if "status" in route:
                self.answer(route["status"], b"no such message\n")
            elif "redirect" in route:
                self.send_response(302)
                self.send_header("Location", route["redirect"])
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif "bytes" in route:
                self.send_response(200)
                self.send_header("Content-Length", str(route["bytes"]))
                self.end_headers()
                left = route["bytes"]
                chunk = b"a" * 65536
                while left > 0:
                    self.wfile.write(chunk[:min(left, len(chunk))])
                    left -= len(chunk)
            elif route.get("slow"):
                self.send_response(200)
                self.send_header("Content-Length", "100")
                self.end_headers()
                for _ in range(100):
                    self.wfile.write(b"s")
                    self.wfile.flush()
                    time.sleep(1)
            else:
                file = os.path.normpath(os.path.join(folder, "www", path.lstrip("/")))
                if not file.startswith(os.path.join(folder, "www")) or not os.path.isfile(file):
                    self.answer(404, b"no such message\n")
                    return
                with open(file, "rb") as f:
                    self.answer(200, f.read())
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, name, folder, context):
        super().__init__(("127.0.0.1", 0), Handler)
        self.name = name
        self.folder = folder
        self.context = context
        self.log_lock = threading.Lock()

    # The handshake runs in the connection's own thread, so a client that stalls in it holds
    # up nobody else.
    def finish_request(self, request, client_address):
        if self.context is not None:
            request.settimeout(30)
            try:
                request = self.context.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError):
                return
        super().finish_request(request, client_address)


def tls(folder, name):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, name + ".pem"),
                            os.path.join(folder, name + ".key"))
    return context


def silent_listener():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    held = []

    def accept():
        while True:
            connection, _ = listener.accept()
            held.append(connection)  # kept open, never read from or written to

    threading.Thread(target=accept, daemon=True).start()
    return listener.getsockname()[1]


def main():
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(os.path.join(folder, "www"), exist_ok=True)
    make_authority("ca", folder)
    make_authority("rogue-ca", folder)
    make_certificate("good", "ca", "IP:127.0.0.1", folder)
    make_certificate("wronghost", "ca", "DNS:wrong-host.invalid", folder)
    make_certificate("badcert", "rogue-ca", "IP:127.0.0.1", folder)

    ports = {}
    for name, context in (("good", tls(folder, "good")), ("badcert", tls(folder, "badcert")),
                          ("wronghost", tls(folder, "wronghost")), ("plain", None)):
        server = Server(name, folder, context)
        ports[name] = server.server_address[1]
        threading.Thread(target=server.serve_forever, daemon=True).start()
    ports["silent"] = silent_listener()

    print("READY " + json.dumps(ports), flush=True)
    # Ends with the test: when its end of the pipe closes, or at the latest after the lifetime.
    watcher = threading.Thread(target=sys.stdin.read, daemon=True)
    watcher.start()
    watcher.join(LIFETIME_SECONDS)
    os._exit(0)


if __name__ == "__main__":
    main()
