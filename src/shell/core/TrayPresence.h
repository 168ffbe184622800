#pragma once

// Whether a tray shows the "▼" item, decided from what the item has heard of the trays: a
// StatusNotifierWatcher on the session bus with its hosts, and an X tray (XEmbed). A tray counts
// only once it shows the item: the watcher lists it and a host is there, or the X tray has
// embedded its icon.

// The protocol Qt's own tray icon speaks. Qt picks it once, when the first one is made, by
// asking the watcher whether a host is registered; asked while the watcher does not answer, Qt
// would wait for it, so the icon is made only once the watcher has answered us.
enum class QtTrayProtocol { Undecided, DBus, XEmbed };

struct TrayFacts {
    // The item is put into the tray and not taken out.
    bool wanted = false;

    // StatusNotifierItem: the bus told whether org.kde.StatusNotifierWatcher has an owner.
    bool watcherKnown = false;
    bool watcherOnBus = false;
    // The watcher answered whether a host is registered (IsStatusNotifierHostRegistered).
    bool hostKnown = false;
    bool hostRegistered = false;
    // Its RegisteredStatusNotifierItems holds the item.
    bool itemListed = false;
    // It answered the item's registration with an error.
    bool registrationFailed = false;
    // A question to the bus or the watcher still waits for its answer.
    bool awaitingBus = false;

    QtTrayProtocol qtTray = QtTrayProtocol::Undecided;
    // An X display, where an X tray may dock the icon of Qt's tray icon.
    bool xDisplay = false;
    // _NET_SYSTEM_TRAY_S<n> has an owner.
    bool xTrayOwned = false;
    // The X tray has embedded the icon's window.
    bool xIconDocked = false;
};

enum class TrayKind { None, StatusNotifierItem, XEmbed };

struct TrayVerdict {
    // The tray that shows the item, if any.
    TrayKind shownBy = TrayKind::None;
    // Qt's tray icon is to be shown, for an X tray to dock; never beside a StatusNotifierItem
    // that a host shows, so that no tray gets two.
    bool offerXIcon = false;
    // Everything asked has been answered, so the verdict holds until a tray comes or goes.
    bool settled = false;

    bool operator==(const TrayVerdict& other) const {
        return shownBy == other.shownBy && offerXIcon == other.offerXIcon &&
               settled == other.settled;
    }
};

TrayVerdict trayVerdict(const TrayFacts& facts);

// The protocol Qt 6.4 picks for its tray icon from what the watcher answered: D-Bus when it has
// a host. Undecided until the bus and the watcher have answered.
QtTrayProtocol qtTrayProtocol(const TrayFacts& facts);
