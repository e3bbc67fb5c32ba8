#!/usr/bin/env python3
"""A local FTP server for the upload tests.

Serves --root for one user on 127.0.0.1 at a free port and prints that port
as the first line on stdout. With --proxy-log it also runs an HTTP proxy
that only tunnels (CONNECT) to 127.0.0.1, logs each request line there, and
prints its port after the server's on the same line. With --tls-dir it makes a self-signed
certificate for 127.0.0.1 there (cert.pem) and requires TLS on the control
and data connections. With --log it appends the name of every command it
receives to that file. It stops when stdin closes or after --lifetime
seconds, whichever comes first.
"""

import argparse
import logging
import os
import selectors
import socket
import sys
import threading
import time
import warnings

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(folder):
    warnings.simplefilter("ignore", DeprecationWarning)
    from OpenSSL import crypto

    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.set_version(2)
    cert.set_serial_number(int(time.time()))
    cert.get_subject().CN = "127.0.0.1"
    cert.set_issuer(cert.get_subject())
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
    ])
    cert.sign(key, "sha256")
    cert_path = os.path.join(folder, "cert.pem")
    key_path = os.path.join(folder, "key.pem")
    with open(cert_path, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    with open(key_path, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    return cert_path, key_path


def pump(client, upstream):
    with selectors.DefaultSelector() as selector:
        selector.register(client, selectors.EVENT_READ, upstream)
        selector.register(upstream, selectors.EVENT_READ, client)
        while True:
            events = selector.select(timeout=60)
            if not events:
                return
            for key, _ in events:
                data = key.fileobj.recv(65536)
                if not data:
                    return
                key.data.sendall(data)


def tunnel(client, log_path):
    with client:
        client.settimeout(30)
        request = b""
        while b"\r\n\r\n" not in request:
            chunk = client.recv(4096)
            if not chunk:
                return
            request += chunk
        line = request.split(b"\r\n")[0].decode("latin-1")
        with open(log_path, "a") as f:
            f.write(line + "\n")
        parts = line.split(" ")
        host, _, port = parts[1].rpartition(":") if len(parts) == 3 else ("", "", "")
        if parts[0] != "CONNECT" or host != "127.0.0.1" or not port.isdigit():
            client.sendall(b"HTTP/1.1 403 Forbidden\r\n\r\n")
            return
        with socket.create_connection((host, int(port)), timeout=30) as upstream:
            client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
            pump(client, upstream)


def serve_proxy(listener, log_path, stop):
    listener.settimeout(0.2)
    while not stop.is_set():
        try:
            client, _ = listener.accept()
        except socket.timeout:
            continue
        threading.Thread(target=tunnel, args=(client, log_path), daemon=True).start()


def handler_class(args):
    base = FTPHandler
    if args.tls_dir:
        cert_path, key_path = make_certificate(args.tls_dir)

        class SecureData(TLS_DTPHandler):
            # A client may start the TLS handshake of a data connection
            # before it sends the transfer command; the stock handler would
            # take that early data for a closed connection.
            def readable(self):
                return self._ssl_accepting or super().readable()

        class Secure(TLS_FTPHandler):
            dtp_handler = SecureData
            certfile = cert_path
            keyfile = key_path
            tls_control_required = True
            tls_data_required = True

        base = Secure

    log_path = args.log

    class Handler(base):
        auth_failed_timeout = 0
        timeout = 60

        def pre_process_command(self, line, cmd, arg):
            if log_path:
                with open(log_path, "a") as f:
                    f.write(cmd + "\n")
            return super().pre_process_command(line, cmd, arg)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    Handler.authorizer = authorizer
    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--tls-dir")
    parser.add_argument("--log")
    parser.add_argument("--proxy-log")
    parser.add_argument("--lifetime", type=float, default=300)
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), handler_class(args))
    stop = threading.Event()
    ports = [server.address[1]]
    if args.proxy_log:
        listener = socket.create_server(("127.0.0.1", 0))
        ports.append(listener.getsockname()[1])
        threading.Thread(target=serve_proxy, args=(listener, args.proxy_log, stop), daemon=True).start()
    print(" ".join(str(port) for port in ports), flush=True)

    def wait_for_stdin():
        sys.stdin.read()
        stop.set()

    threading.Thread(target=wait_for_stdin, daemon=True).start()
    deadline = time.monotonic() + args.lifetime
    while not stop.is_set() and time.monotonic() < deadline:
        server.serve_forever(timeout=0.1, blocking=False, handle_exit=False)
    server.close_all()


if __name__ == "__main__":
    main()
