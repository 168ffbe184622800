#include "shell/core/Announcer.h"

#include "panel/core/Engine.h"
#include "platform/core/Date.h"

namespace {
constexpr int kTickPeriod = 10000;
constexpr int kSnoozePeriod = 300000;

Timer* namedTimer(const char* name, int period, QObject* parent) {
    auto* timer = new Timer(period, parent);
    timer->setObjectName(QLatin1String(name));
    return timer;
}
}  // namespace

Announcer::Announcer(QObject* parent)
    : QObject(parent),
      m_tick(namedTimer("NewMinute", kTickPeriod, this)),
      m_snooze(namedTimer("SnoozeTimer", kSnoozePeriod, this)) {
    connect(m_tick, &Timer::action, this, &Announcer::tick);
    connect(m_snooze, &Timer::action, this, &Announcer::snoozeEnded);
}

bool Announcer::onScreen() const {
    return m_announcement.waiting() && m_printDialogsOpen == 0;
}

void Announcer::start(ReminderList& rows) {
    m_rows = &rows;
    tick();
    // After the first tick, so that the engine runs even when that tick announced something.
    m_tick->setMode(Timer::Mode::Repeating);
}

void Announcer::tick() {
    // The Control Panel has closed: the run is ending.
    if (!m_rows) return;
    const EngineTick found = engineTick(*m_rows, Date());
    if (found.flagsChanged) emit flagsChanged();
    announce(found.announcement());
}

void Announcer::announce(const QString& lines) {
    if (lines.isEmpty()) return;
    m_announcement.add(lines);
    // No tick runs until the user has answered.
    m_tick->setMode(Timer::Mode::Off);
    present();
}

void Announcer::thank() {
    m_announcement.thank();
    tellWash();
    m_tick->setMode(Timer::Mode::Repeating);
}

bool Announcer::snooze() {
    const bool kept = m_announcement.snooze();
    tellWash();
    if (kept) m_snooze->setMode(Timer::Mode::Once);
    m_tick->setMode(Timer::Mode::Repeating);
    return kept;
}

// Leaves the tick timer alone: the snooze switched it on.
void Announcer::snoozeEnded() {
    if (m_announcement.snoozeEnded()) present();
}

void Announcer::printStarted() {
    ++m_printDialogsOpen;
    tellWash();
}

void Announcer::printEnded() {
    if (m_printDialogsOpen > 0) --m_printDialogsOpen;
    tellWash();
}

void Announcer::present() {
    emit lastSeenChanged(m_announcement.lastSeen());
    tellWash();
    emit alertSounded();
}

void Announcer::tellWash() {
    emit washChanged(m_announcement.text(), onScreen());
}
