#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks an X window to close, as its title bar's close button would: a
WM_DELETE_WINDOW message through WM_PROTOCOLS. Ends once the X server has
acted on the request: a client that hangs up straight after writing it can
lose it on a busy server, and the window then never hears of the close."""
import sys

from Xlib import X, display, protocol

screen = display.Display()
refused = []
screen.set_error_handler(lambda error, request: refused.append(error))
window = screen.create_resource_object("window", int(sys.argv[1], 0))
protocols = screen.intern_atom("WM_PROTOCOLS")
delete = screen.intern_atom("WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(
    window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
screen.sync()
if refused:
    sys.exit(f"close window: the X server refused the close: {refused[0]}")
