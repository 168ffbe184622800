#include "panel/core/Engine.h"

#include "platform/core/Text.h"

namespace {
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kAm = QStringLiteral("AM");
const QString kLineEnd = QStringLiteral("\n");

// A yearly event is listed again once a tick falls this long after its last occurrence.
constexpr double kRearmSeconds = 2678400.0;  // 31 days
// Only "False" counts as clear; anything else, the empty text included, counts as set.
bool isClear(const QString& flag) {
    return text::equal(flag, kFalse);
}

bool isAm(const Reminder& r) {
    return text::equal(r[kAmPm], kAm);
}

// The appointment's moment, carrying now's seconds so that the due test compares minutes.
Date appointmentDate(const Reminder& r, const Date& now) {
    return Date(2000 + cellNumber(r[kYear]), cellNumber(r[kMonth]), cellNumber(r[kDay]),
                hour24OtherTextAsPm(r), cellNumber(r[kMinute]), now.second());
}

bool sameDay(const Date& a, const Date& b) {
    return a.year() == b.year() && a.month() == b.month() && a.day() == b.day();
}

class FlagWriter {
public:
    explicit FlagWriter(ReminderList& rows) : m_rows(rows) {}
    void set(int row, int column, const QString& value) {
        if (m_rows.cell(row, column) == value) return;
        m_rows.setCell(row, column, value);
        changed = true;
    }
    bool changed = false;

private:
    ReminderList& m_rows;
};
}  // namespace

QString EngineTick::announcement() const {
    return schedule.isEmpty() ? alerts.join(kLineEnd) : schedule;
}

EngineTick engineTick(ReminderList& rows, const Date& now) {
    EngineTick tick;
    if (rows.count() == 0) return tick;
    tick.hadRows = true;
    FlagWriter flags(rows);
    const double nowSeconds = now.totalSeconds();
    QString lines;

    // Yearly events: listed on their day, re-armed a month after it.
    for (int i = 0; i < rows.count(); ++i) {
        const Reminder& r = rows.row(i);
        if (!isYearlyEvent(r)) continue;
        const int month = cellNumber(r[kMonth]);
        const int day = cellNumber(r[kDay]);
        const Date thisYear(now.year(), month, day, now.hour(), now.minute(), now.second());
        if (thisYear.month() == now.month() && thisYear.day() == now.day() &&
            isClear(r[kAnnounced])) {
            lines += r[kWhat] + kLineEnd;
            flags.set(i, kAnnounced, kTrue);
        }
        // Measured from the last occurrence, not this year's date, so that an event late in
        // the year is re-armed in the next one.
        double last = thisYear.totalSeconds();
        if (last > nowSeconds)
            last = Date(now.year() - 1, month, day, now.hour(), now.minute(), now.second())
                       .totalSeconds();
        if (nowSeconds - last > kRearmSeconds) {
            flags.set(i, kAnnounced, kFalse);
            flags.set(i, kAlerted, kFalse);
        }
    }

    // Today's appointments not listed yet.
    for (int i = 0; i < rows.count(); ++i) {
        const Reminder& r = rows.row(i);
        if (isYearlyEvent(r) || !isClear(r[kAnnounced])) continue;
        if (!sameDay(appointmentDate(r, now), now)) continue;
        lines += r[kWhat] + QStringLiteral(" - ") + r[kHour] + QStringLiteral(":") + r[kMinute] +
                 QStringLiteral(" ") + r[kAmPm] + kLineEnd;
        flags.set(i, kAnnounced, kTrue);
    }

    if (!lines.isEmpty()) {
        // The schedule is announced alone; due appointments wait for the next tick.
        tick.schedule = QStringLiteral("Schedule for Today") + kLineEnd + lines;
        tick.flagsChanged = flags.changed;
        return tick;
    }

    // Appointments due: from Prompt minutes before their time on, however late.
    for (int i = 0; i < rows.count(); ++i) {
        const Reminder& r = rows.row(i);
        if (isYearlyEvent(r) || !isClear(r[kAlerted])) continue;
        const double warning = 60.0 * cellNumber(r[kPrompt]);
        if (nowSeconds < appointmentDate(r, now).totalSeconds() - warning) continue;
        tick.alerts << QStringLiteral("Reminder - You have an appointment - ") + r[kNote] +
                           QStringLiteral("   ") + r[kWhat] + QStringLiteral(" at ") + r[kHour] +
                           QStringLiteral(":") + r[kMinute] + QStringLiteral(" ") +
                           (isAm(r) ? kAm : QStringLiteral("PM"));
        flags.set(i, kAlerted, kTrue);
    }
    tick.flagsChanged = flags.changed;
    return tick;
}
