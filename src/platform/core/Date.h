#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

// A local date and time whose fields can be set one by one. Every setter normalises at
// once, as a calendar would: day 31 of a 30-day month becomes the 1st of the next month,
// month 13 becomes January of the next year, minute 60 the next hour.
class Date {
public:
    // The current local date and time, from the replaceable clock, to the second.
    Date();
    explicit Date(const QDateTime& local);
    Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }
    int second() const { return m_second; }
    // 1 = Sunday ... 7 = Saturday.
    int dayOfWeek() const;

    void setYear(int v);
    void setMonth(int v);
    void setDay(int v);
    void setHour(int v);
    void setMinute(int v);
    void setSecond(int v);

    // Seconds since 1904-01-01 00:00 counted on the local calendar (no time zone jumps),
    // so that two dates compare by their fields.
    double totalSeconds() const;
    void setTotalSeconds(double seconds);

    QString shortDate() const;
    QString shortTime() const;
    QDateTime toDateTime() const;

    friend bool operator==(const Date& a, const Date& b) {
        return a.totalSeconds() == b.totalSeconds();
    }
    friend bool operator!=(const Date& a, const Date& b) { return !(a == b); }
    friend bool operator<(const Date& a, const Date& b) {
        return a.totalSeconds() < b.totalSeconds();
    }

private:
    void normalise();
    void setFields(long long dayNumber, long long secondOfDay);
    int m_year = 1904, m_month = 1, m_day = 1, m_hour = 0, m_minute = 0, m_second = 0;
};

// Where "now" comes from. Production reads the system clock; tests set a fixed moment.
namespace wallclock {
QDateTime now();
void set(std::function<QDateTime()> source);
void setFixed(const QDateTime& moment);
void reset();
}  // namespace wallclock
