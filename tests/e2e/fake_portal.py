"""A desktop portal of our own with the GlobalShortcuts interface, on the session bus that
DBUS_SESSION_BUS_ADDRESS names. It follows xdg-desktop-portal's documented protocol: every
call returns a request handle whose Response signal carries the result.

It prints one JSON line per call it takes ("ready" once it owns its name) and reads commands
from its input, one a line: "activate <shortcut id>" raises Activated on the bound session.
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.portal.Desktop"
OBJECT = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
REQUEST = "org.freedesktop.portal.Request"
SESSION = "org.freedesktop.portal.Session"


def report(**event):
    print(json.dumps(event), flush=True)


def sender_part(sender):
    return sender[1:].replace(".", "_")


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass


class Session(dbus.service.Object):
    def __init__(self, bus, path, portal):
        super().__init__(bus, path)
        self.path = path
        self.portal = portal

    @dbus.service.method(SESSION, in_signature="", out_signature="")
    def Close(self):
        report(call="Close", session=self.path)
        self.portal.sessions.discard(self.path)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, OBJECT)
        self.bus = bus
        self.sessions = set()
        self.bound = {}  # shortcut id -> session path

    def respond(self, sender, token, results):
        """The request's handle, whose Response follows once the call has returned."""
        path = "%s/request/%s/%s" % (OBJECT, sender_part(sender), token)
        request = Request(self.bus, path)

        def answer():
            request.Response(dbus.UInt32(0), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False

        GLib.idle_add(answer)
        return dbus.ObjectPath(path)

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender):
        report(call="CreateSession", options=sorted(options))
        session = "%s/session/%s/%s" % (OBJECT, sender_part(sender),
                                        options["session_handle_token"])
        Session(self.bus, session, self)
        self.sessions.add(session)
        return self.respond(sender, options["handle_token"],
                            {"session_handle": dbus.String(session)})

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender):
        bound = {str(id): {str(key): str(value) for key, value in properties.items()}
                 for id, properties in shortcuts}
        report(call="BindShortcuts", known_session=str(session) in self.sessions,
               shortcuts=bound)
        for id in bound:
            self.bound[id] = str(session)
        results = [dbus.Struct((id, {"description": properties["description"],
                                     "trigger_description": properties["preferred_trigger"]}),
                               signature="sa{sv}") for id, properties in bound.items()]
        return self.respond(sender, options["handle_token"],
                            {"shortcuts": dbus.Array(results, signature="(sa{sv})")})

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Deactivated(self, session_handle, shortcut_id, timestamp, options):
        pass

    def press(self, shortcut_id):
        session = dbus.ObjectPath(self.bound[shortcut_id])
        stamp = dbus.UInt64(GLib.get_monotonic_time() // 1000)
        self.Activated(session, shortcut_id, stamp, dbus.Dictionary({}, signature="sv"))
        self.Deactivated(session, shortcut_id, stamp, dbus.Dictionary({}, signature="sv"))
        report(call="pressed", id=shortcut_id)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus)
    name = dbus.service.BusName(NAME, bus)
    loop = GLib.MainLoop()

    def command(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        verb, _, argument = line.strip().partition(" ")
        if verb == "activate":
            portal.press(argument)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
    report(call="ready", name=name.get_name())
    loop.run()


if __name__ == "__main__":
    main()
