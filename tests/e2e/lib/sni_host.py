#!/usr/bin/python3
"""A StatusNotifierWatcher with a host registered, for the end-to-end tests, on the session bus
that DBUS_SESSION_BUS_ADDRESS names. It writes what happens to standard output, one line each:
    ready                        the watcher and the host are on the bus
    registered NAME              an item registered; then, once read:
    item ITEM_IS_MENU PIXMAPS    its ItemIsMenu property and how many icon pictures it has
    menu LABEL|LABEL|...         its menu's entries (com.canonical.dbusmenu GetLayout)
    gone NAME                    the item left the bus
and takes commands on standard input, one a line:
    activate X Y                 Activate(X, Y) on the item
    click LABEL                  the dbusmenu event "clicked" on the entry titled LABEL
    host off                     the host goes, the watcher stays (as when plasmashell ends)
    host on                      a host comes back
It ends when its input ends. Started with --refuse, the watcher answers every registration with
the error GNOME's AppIndicator extension gave once, and lists nothing.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"


def say(line):
    print(line, flush=True)


class Watcher(dbus.service.Object):
    def __init__(self, bus, refuse):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.bus = bus
        self.refuse = refuse
        self.host = True
        self.items = {}  # bus name -> object path
        self.entries = {}  # menu label -> entry id
        bus.add_signal_receiver(self.owner_changed, "NameOwnerChanged",
                                "org.freedesktop.DBus")

    @dbus.service.method(WATCHER, in_signature="s", out_signature="",
                         sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        if self.refuse:
            say("refused " + service)
            raise dbus.DBusException("Argument two may not be null",
                                     name="org.gnome.gjs.JSError.TypeError")
        name, path = (sender, service) if service.startswith("/") else (service,
                                                                         "/StatusNotifierItem")
        self.items[name] = path
        self.StatusNotifierItemRegistered(name + path)
        say("registered " + name)
        GLib.idle_add(self.read_item_once, name)

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostUnregistered(self):
        pass

    def properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(
                [n + p for n, p in self.items.items()], signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(self.host),
            "ProtocolVersion": dbus.Int32(0),
        }

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties()

    def owner_changed(self, name, old, new):
        if name in self.items and not new:
            del self.items[name]
            self.StatusNotifierItemUnregistered(name)
            say("gone " + name)

    def item(self):
        name, path = next(iter(self.items.items()))
        return self.bus.get_object(name, path, introspect=False)

    def read_item_once(self, name):
        try:
            self.read_item(name)
        except dbus.DBusException as error:  # the item left meanwhile
            say("error " + str(error))
        return False

    def read_item(self, name):
        item = self.bus.get_object(name, self.items[name], introspect=False)
        props = dbus.Interface(item, PROPERTIES)
        is_menu = bool(props.Get(ITEM, "ItemIsMenu"))
        pixmaps = props.Get(ITEM, "IconPixmap")
        say("item %s %d" % ("true" if is_menu else "false", len(pixmaps)))
        menu = self.bus.get_object(name, props.Get(ITEM, "Menu"), introspect=False)
        _, layout = dbus.Interface(menu, MENU).GetLayout(0, -1, dbus.Array([], signature="s"))
        labels = []
        for child in layout[2]:
            label = str(child[1].get("label", ""))
            self.entries[label.strip()] = int(child[0])
            labels.append(label)
        say("menu " + "|".join(labels))

    def command(self, line):
        words = line.split(None, 1)
        if words and words[0] == "host":
            self.host = words[1] == "on"
            if self.host:
                self.StatusNotifierHostRegistered()
            else:
                self.StatusNotifierHostUnregistered()
            say("host " + words[1])
            return
        if not words or not self.items:
            say("no item for: " + line)
            return
        if words[0] == "activate":
            x, y = words[1].split()
            dbus.Interface(self.item(), ITEM).Activate(int(x), int(y))
            say("activated")
        elif words[0] == "click":
            name = next(iter(self.items))
            props = dbus.Interface(self.item(), PROPERTIES)
            menu = self.bus.get_object(name, props.Get(ITEM, "Menu"), introspect=False)
            entry = self.entries[words[1].strip()]
            dbus.Interface(menu, MENU).Event(entry, "clicked", dbus.Int32(0, variant_level=1),
                                             dbus.UInt32(0))
            say("clicked")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus, "--refuse" in sys.argv[1:])
    keep = [dbus.service.BusName(WATCHER, bus, do_not_queue=True),
            dbus.service.BusName("org.kde.StatusNotifierHost-%d" % GLib.get_real_time(), bus)]
    watcher.StatusNotifierHostRegistered()
    loop = GLib.MainLoop()

    def on_input(source, condition):
        line = sys.stdin.readline()
        if not line:
            say("input ended")
            loop.quit()
            return False
        try:
            watcher.command(line.strip())
        except dbus.DBusException as error:
            say("error " + str(error))
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
    say("ready")
    loop.run()
    del keep


if __name__ == "__main__":
    main()
