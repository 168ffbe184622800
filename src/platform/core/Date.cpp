/*
 * Keeps a date and time as six local calendar fields, normalised after every change. Arithmetic,
 * comparison and the 1904-based second count all convert through daycount's day numbers. The
 * current time comes through wallclock, a replaceable function shared by the whole process, so
 * tests can fix "now" before constructing a Date.
 */
#include "platform/core/Date.h"

#include <QLocale>
#include <cmath>

#include "platform/core/DayCount.h"

namespace {
// A function-local static is built on first call, so the clock works even when used during another
// file's static initialisation.
std::function<QDateTime()>& clockSource() {
    static std::function<QDateTime()> source;
    return source;
}

using daycount::floorDiv;

// TotalSeconds counts from 1904-01-01.
const long long kEpochDay = daycount::dayNumber(1904, 1, 1);
}  // namespace

namespace wallclock {
QDateTime now() {
    const auto& source = clockSource();
    return source ? source() : QDateTime::currentDateTime();
}
void set(std::function<QDateTime()> source) {
    clockSource() = std::move(source);
}
void setFixed(const QDateTime& moment) {
    clockSource() = [moment] { return moment; };
}
void reset() {
    clockSource() = nullptr;
}
}  // namespace wallclock

Date::Date() : Date(wallclock::now()) {}

Date::Date(const QDateTime& local) {
    // Converted to local time first, so a UTC moment yields local fields. Milliseconds are
    // dropped.
    const QDateTime t = local.toLocalTime();
    m_year = t.date().year();
    m_month = t.date().month();
    m_day = t.date().day();
    m_hour = t.time().hour();
    m_minute = t.time().minute();
    m_second = t.time().second();
}

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : m_year(year), m_month(month), m_day(day), m_hour(hour), m_minute(minute), m_second(second) {
    normalise();
}

int Date::dayOfWeek() const {
    return daycount::dayOfWeek(daycount::dayNumber(m_year, m_month, m_day));
}

void Date::setYear(int v) {
    m_year = v;
    normalise();
}
void Date::setMonth(int v) {
    m_month = v;
    normalise();
}
void Date::setDay(int v) {
    m_day = v;
    normalise();
}
void Date::setHour(int v) {
    m_hour = v;
    normalise();
}
void Date::setMinute(int v) {
    m_minute = v;
    normalise();
}
void Date::setSecond(int v) {
    m_second = v;
    normalise();
}

void Date::normalise() {
    // Carry the time of day into the days, and months and days through the calendar.
    const long long secs =
        static_cast<long long>(m_hour) * 3600 + static_cast<long long>(m_minute) * 60 + m_second;
    // For example, hour 25 and minute 30 give secs 91800: a carry of 1 day with 5400 seconds left,
    // so 01:30 on the next day. The raw month and day go to dayNumber as they are.
    const long long dayCarry = floorDiv(secs, 86400);
    setFields(daycount::dayNumber(m_year, m_month, m_day + dayCarry), secs - dayCarry * 86400);
}

void Date::setFields(long long dayNumber, long long secondOfDay) {
    const daycount::CivilDate date = daycount::civilDate(dayNumber);
    m_year = static_cast<int>(date.year);
    m_month = date.month;
    m_day = date.day;
    m_hour = static_cast<int>(secondOfDay / 3600);
    m_minute = static_cast<int>(secondOfDay % 3600 / 60);
    m_second = static_cast<int>(secondOfDay % 60);
}

double Date::totalSeconds() const {
    const long long days = daycount::dayNumber(m_year, m_month, m_day) - kEpochDay;
    return static_cast<double>(days * 86400 + m_hour * 3600 + m_minute * 60 + m_second);
}

void Date::setTotalSeconds(double seconds) {
    // Fractions are floored away: 90061.7 gives 01:01:01 on the day after the epoch day, one day
    // plus 3661 seconds.
    const long long total = static_cast<long long>(std::floor(seconds));
    const long long days = floorDiv(total, 86400);
    setFields(kEpochDay + days, total - days * 86400);
}

QString Date::shortDate() const {
    // Formatted in the system locale's short form, so the text differs between machines.
    return QLocale::system().toString(QDate(m_year, m_month, m_day), QLocale::ShortFormat);
}

QString Date::shortTime() const {
    return QLocale::system().toString(QTime(m_hour, m_minute, m_second), QLocale::ShortFormat);
}

QDateTime Date::toDateTime() const {
    return QDateTime(QDate(m_year, m_month, m_day), QTime(m_hour, m_minute, m_second));
}
