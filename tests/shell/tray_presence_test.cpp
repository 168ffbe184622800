/*
 * Checks the decision that turns a snapshot of tray facts into a verdict: which kind of tray shows
 * the item, whether an X icon is offered, and whether the answer is settled. Each row starts from
 * one of two base desktops and changes only the fields it names, through with(), so the row's text
 * matches its difference from the base. A second test checks the protocol Qt's own tray picks from
 * the watcher and host facts alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "shell/core/TrayPresence.h"

namespace {
// A desktop whose watcher has a host and lists the item.
TrayFacts notifierTray() {
    TrayFacts facts;
    facts.wanted = true;
    // Every bus fact is known and positive, and no X tray is owned, so only the notifier route can
    // show the item.
    facts.watcherKnown = facts.watcherOnBus = true;
    facts.hostKnown = facts.hostRegistered = true;
    facts.itemListed = true;
    facts.qtTray = QtTrayProtocol::DBus;
    facts.xDisplay = true;
    return facts;
}

// An X desktop without a watcher whose tray has docked the icon.
TrayFacts xTray() {
    TrayFacts facts;
    facts.wanted = true;
    // The bus has answered, but without a watcher: watcherOnBus stays false.
    facts.watcherKnown = true;
    facts.qtTray = QtTrayProtocol::XEmbed;
    facts.xDisplay = facts.xTrayOwned = facts.xIconDocked = true;
    return facts;
}

// The name in what is streamed into each failed expectation, so a failure names its row.
struct Case {
    const char* what;
    std::function<TrayFacts()> facts;
    TrayKind shownBy;
    bool offerXIcon;
    bool settled;
};

const TrayKind kNone = TrayKind::None;
const TrayKind kNotifier = TrayKind::StatusNotifierItem;
const TrayKind kX = TrayKind::XEmbed;

// Each call of the returned function builds fresh facts from base and then applies change, so no
// two rows share or mutate one struct.
template <class F>
std::function<TrayFacts()> with(TrayFacts (*base)(), F change) {
    return [base, change] {
        TrayFacts facts = base();
        change(facts);
        return facts;
    };
}

const Case kCases[] = {
    {"a host shows the listed item", notifierTray, kNotifier, false, true},
    {"the registration is not answered yet",
     with(notifierTray,
          [](TrayFacts& f) {
              f.itemListed = false;
              // A registration still on the bus gives no shower and an unsettled verdict, so the
              // caller must wait for a later answer.
              f.awaitingBus = true;
          }),
     kNone, false, false},
    {"the watcher refused the registration",
     with(notifierTray,
          [](TrayFacts& f) {
              f.itemListed = false;
              // A refused registration is settled at once, and the next row shows it wins even
              // when itemListed is true.
              f.registrationFailed = true;
          }),
     kNone, false, true},
    {"refused, though listed",
     with(notifierTray, [](TrayFacts& f) { f.registrationFailed = true; }), kNone, false, true},
    {"the host went, its watcher stays",
     with(notifierTray, [](TrayFacts& f) { f.hostRegistered = false; }), kNone, false, true},
    {"the watcher went",
     with(notifierTray,
          [](TrayFacts& f) { f.watcherOnBus = f.hostRegistered = f.itemListed = false; }),
     kNone, false, true},
    {"taken out of the tray", with(notifierTray, [](TrayFacts& f) { f.wanted = false; }), kNone,
     false, true},
    {"Qt's icon is on D-Bus: an X tray gets nothing",
     with(notifierTray,
          [](TrayFacts& f) {
              f.hostRegistered = false;
              // With Qt's icon on D-Bus, a docked X icon still counts for nothing once the host is
              // gone.
              f.xTrayOwned = f.xIconDocked = true;
          }),
     kNone, false, true},

    {"an X tray docked the icon", xTray, kX, true, true},
    {"an X tray has not docked it yet", with(xTray, [](TrayFacts& f) { f.xIconDocked = false; }),
     kNone, true, false},
    {"no X tray", with(xTray, [](TrayFacts& f) { f.xTrayOwned = f.xIconDocked = false; }), kNone,
     true, true},
    {"the X tray went before its embedding did",
     with(xTray, [](TrayFacts& f) { f.xTrayOwned = false; }), kNone, true, true},
    {"taken out of the X tray", with(xTray, [](TrayFacts& f) { f.wanted = false; }), kNone, false,
     true},
    {"no X display", with(xTray, [](TrayFacts& f) { f.xDisplay = false; }), kNone, false, true},
    {"a watcher with a host came: the X icon stays until the item is listed",
     with(xTray,
          [](TrayFacts& f) {
              f.watcherOnBus = f.hostKnown = f.hostRegistered = true;
              // Unlike the notifier row, awaitingBus here stays settled: the docked X icon keeps
              // showing the item until the listing arrives.
              f.awaitingBus = true;
          }),
     kX, true, true},
    {"listed there, the X icon goes",
     with(xTray,
          [](TrayFacts& f) {
              f.watcherOnBus = f.hostKnown = f.hostRegistered = f.itemListed = true;
          }),
     kNotifier, false, true},
    {"a watcher without a host leaves the X tray the item",
     with(xTray, [](TrayFacts& f) { f.watcherOnBus = f.hostKnown = f.itemListed = true; }), kX,
     true, true},

    {"the watcher does not answer: Qt's icon waits",
     with(xTray,
          [](TrayFacts& f) {
              f.watcherOnBus = true;
              // Qt's protocol is undecided, so no X icon is offered and nothing is settled yet.
              f.qtTray = QtTrayProtocol::Undecided;
              f.awaitingBus = true;
          }),
     kNone, false, false},
};
}  // namespace

TEST(TrayPresence, ATrayCountsOnlyOnceItShowsTheItem) {
    for (const Case& c : kCases) {
        const TrayVerdict verdict = trayVerdict(c.facts());
        EXPECT_EQ(verdict.shownBy, c.shownBy) << c.what;
        EXPECT_EQ(verdict.offerXIcon, c.offerXIcon) << c.what;
        EXPECT_EQ(verdict.settled, c.settled) << c.what;
    }
}

TEST(TrayPresence, QtPicksDBusWhenTheWatcherSaysAHostIsThere) {
    struct ProtocolCase {
        const char* what;
        bool watcherKnown, watcherOnBus, hostKnown, hostRegistered;
        QtTrayProtocol protocol;
    };
    const ProtocolCase cases[] = {
        {"the bus has not answered", false, false, false, false, QtTrayProtocol::Undecided},
        {"no watcher", true, false, false, false, QtTrayProtocol::XEmbed},
        {"the watcher has not answered", true, true, false, false, QtTrayProtocol::Undecided},
        {"a watcher with a host", true, true, true, true, QtTrayProtocol::DBus},
        {"a watcher without a host", true, true, true, false, QtTrayProtocol::XEmbed},
    };
    // Only the four watcher and host fields are set; the rest keep their defaults.
    for (const ProtocolCase& c : cases) {
        TrayFacts facts;
        facts.watcherKnown = c.watcherKnown;
        facts.watcherOnBus = c.watcherOnBus;
        facts.hostKnown = c.hostKnown;
        facts.hostRegistered = c.hostRegistered;
        EXPECT_EQ(qtTrayProtocol(facts), c.protocol) << c.what;
    }
}
