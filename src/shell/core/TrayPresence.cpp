/*
 * Decides from the gathered TrayFacts which tray shows the item, whether Qt's icon is offered to
 * an X tray, and whether the answer can still change before a tray comes or goes. qtTrayProtocol
 * predicts the protocol Qt's icon will speak; trayVerdict reads that back from facts.qtTray.
 */
#include "shell/core/TrayPresence.h"

TrayVerdict trayVerdict(const TrayFacts& facts) {
    TrayVerdict verdict;
    // A failed registration counts even when the watcher lists the item anyway: nothing says
    // that a host will show it.
    const bool notifierShown = facts.wanted && facts.watcherOnBus && facts.itemListed &&
                               facts.hostRegistered && !facts.registrationFailed;
    verdict.offerXIcon =
        facts.wanted && facts.xDisplay && facts.qtTray == QtTrayProtocol::XEmbed && !notifierShown;
    const bool docked = verdict.offerXIcon && facts.xTrayOwned && facts.xIconDocked;
    verdict.shownBy = notifierShown ? TrayKind::StatusNotifierItem
                      : docked      ? TrayKind::XEmbed
                                    : TrayKind::None;
    const bool waitingForDock = verdict.offerXIcon && facts.xTrayOwned && !facts.xIconDocked;
    // Waiting counts as unsettled. For example, an owned X tray that has not yet embedded the
    // offered icon leaves the verdict open.
    verdict.settled =
        verdict.shownBy != TrayKind::None ||
        (!facts.awaitingBus && facts.qtTray != QtTrayProtocol::Undecided && !waitingForDock);
    return verdict;
}

QtTrayProtocol qtTrayProtocol(const TrayFacts& facts) {
    if (!facts.watcherKnown) return QtTrayProtocol::Undecided;
    if (!facts.watcherOnBus) return QtTrayProtocol::XEmbed;
    if (!facts.hostKnown) return QtTrayProtocol::Undecided;
    return facts.hostRegistered ? QtTrayProtocol::DBus : QtTrayProtocol::XEmbed;
}
