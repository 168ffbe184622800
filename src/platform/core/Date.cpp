#include "platform/core/Date.h"

#include <QLocale>
#include <cmath>

namespace {
std::function<QDateTime()>& clockSource() {
    static std::function<QDateTime()> source;
    return source;
}

const QDate kEpoch(1904, 1, 1);

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
}  // namespace

namespace wallclock {
QDateTime now() {
    const auto& source = clockSource();
    return source ? source() : QDateTime::currentDateTime();
}
void set(std::function<QDateTime()> source) { clockSource() = std::move(source); }
void setFixed(const QDateTime& moment) {
    clockSource() = [moment] { return moment; };
}
void reset() { clockSource() = nullptr; }
}  // namespace wallclock

Date::Date() : Date(wallclock::now()) {}

Date::Date(const QDateTime& local) {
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
    return QDate(m_year, m_month, m_day).dayOfWeek() % 7 + 1;
}

void Date::setYear(int v) { m_year = v; normalise(); }
void Date::setMonth(int v) { m_month = v; normalise(); }
void Date::setDay(int v) { m_day = v; normalise(); }
void Date::setHour(int v) { m_hour = v; normalise(); }
void Date::setMinute(int v) { m_minute = v; normalise(); }
void Date::setSecond(int v) { m_second = v; normalise(); }

void Date::normalise() {
    // Months first, then carry days and the time of day through the calendar.
    long long monthIndex = static_cast<long long>(m_year) * 12 + (m_month - 1);
    const int year = static_cast<int>(floorDiv(monthIndex, 12));
    const int month = static_cast<int>(monthIndex - static_cast<long long>(year) * 12) + 1;
    long long secs = static_cast<long long>(m_hour) * 3600 + static_cast<long long>(m_minute) * 60 +
                     m_second;
    const long long dayCarry = floorDiv(secs, 86400);
    secs -= dayCarry * 86400;
    const QDate date = QDate(year, month, 1).addDays(m_day - 1 + dayCarry);
    m_year = date.year();
    m_month = date.month();
    m_day = date.day();
    m_hour = static_cast<int>(secs / 3600);
    m_minute = static_cast<int>(secs % 3600 / 60);
    m_second = static_cast<int>(secs % 60);
}

double Date::totalSeconds() const {
    const long long days = kEpoch.daysTo(QDate(m_year, m_month, m_day));
    return static_cast<double>(days * 86400 + m_hour * 3600 + m_minute * 60 + m_second);
}

void Date::setTotalSeconds(double seconds) {
    const long long total = static_cast<long long>(std::floor(seconds));
    const long long days = floorDiv(total, 86400);
    const long long rest = total - days * 86400;
    const QDate date = kEpoch.addDays(days);
    m_year = date.year();
    m_month = date.month();
    m_day = date.day();
    m_hour = static_cast<int>(rest / 3600);
    m_minute = static_cast<int>(rest % 3600 / 60);
    m_second = static_cast<int>(rest % 60);
}

QString Date::shortDate() const {
    return QLocale::system().toString(QDate(m_year, m_month, m_day), QLocale::ShortFormat);
}

QString Date::shortTime() const {
    return QLocale::system().toString(QTime(m_hour, m_minute, m_second), QLocale::ShortFormat);
}

QDateTime Date::toDateTime() const {
    return QDateTime(QDate(m_year, m_month, m_day), QTime(m_hour, m_minute, m_second));
}
