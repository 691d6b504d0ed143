#!/usr/bin/env python3
"""desktop_layout.py SOCKET WxH+X+Y ...

Asks a TigerVNC Xvnc, over its private unix socket (security type None), for a desktop made of
the given screens with the RFB message SetDesktopSize. Xvnc then gives each screen a RandR output
of its own, which is how Wine learns of several monitors. Coordinates are X root coordinates
(0 or more). Exits 0 once the server has accepted the layout."""
import re
import socket
import struct
import sys

EXTENDED_DESKTOP_SIZE = -308


def receive(connection, count):
    data = b""
    while len(data) < count:
        chunk = connection.recv(count - len(data))
        if not chunk:
            sys.exit("the VNC server closed the connection")
        data += chunk
    return data


def main():
    screens = []
    for geometry in sys.argv[2:]:
        match = re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", geometry)
        if not match:
            sys.exit(f"not a geometry WxH+X+Y: {geometry}")
        screens.append(tuple(map(int, match.groups())))
    width = max(x + w for w, h, x, y in screens)
    height = max(y + h for w, h, x, y in screens)

    connection = socket.socket(socket.AF_UNIX)
    connection.settimeout(10)
    connection.connect(sys.argv[1])
    receive(connection, 12)  # the server's protocol version
    connection.sendall(b"RFB 003.008\n")
    security_types = receive(connection, receive(connection, 1)[0])
    if 1 not in security_types:
        sys.exit("the VNC server asks for a password")
    connection.sendall(b"\x01")
    if struct.unpack(">I", receive(connection, 4))[0] != 0:
        sys.exit("the VNC server refused the connection")
    connection.sendall(b"\x01")  # share the desktop
    receive(connection, 20)  # frame buffer size and pixel format
    receive(connection, struct.unpack(">I", receive(connection, 4))[0])  # desktop name

    connection.sendall(struct.pack(">BxHi", 2, 1, EXTENDED_DESKTOP_SIZE))  # SetEncodings
    layout = b"".join(struct.pack(">IHHHHI", number + 1, x, y, w, h, 0)
                      for number, (w, h, x, y) in enumerate(screens))
    connection.sendall(struct.pack(">BxHHBx", 251, width, height, len(screens)) + layout)
    connection.sendall(struct.pack(">BBHHHH", 3, 1, 0, 0, 1, 1))  # an update carries the answer

    while True:
        if receive(connection, 1)[0] != 0:
            sys.exit("unexpected message from the VNC server")
        receive(connection, 1)
        for _ in range(struct.unpack(">H", receive(connection, 2))[0]):
            x, y, w, h, encoding = struct.unpack(">HHHHi", receive(connection, 12))
            if encoding != EXTENDED_DESKTOP_SIZE:
                sys.exit(f"unexpected encoding {encoding}")
            screen_count = receive(connection, 4)[0]
            receive(connection, 16 * screen_count)
            if x == 1:  # the answer to this client's request; y is its status
                sys.exit(0 if y == 0 else f"the VNC server refused the layout (status {y})")


main()
