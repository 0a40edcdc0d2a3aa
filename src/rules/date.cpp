/*
 * Does the calendar arithmetic through std::chrono: a date becomes a year_month_day, then a count
 * of days, and plusDays turns the result back into a Date. Only isValid checks ranges; the other
 * methods take the date as it stands.
 */
#include "rules/date.h"

#include <chrono>

namespace quarvel::rules {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day toCalendar(const Date& date) {
    return chrono::year{date.year} / date.month / date.day;
}

chrono::sys_days toDays(const Date& date) {
    return toCalendar(date);
}

} // namespace

bool Date::isValid() const {
    // The calendar types are narrow and would wrap larger numbers into range.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth();
}

int Date::weekday() const {
    return static_cast<int>(chrono::weekday{toDays(*this)}.c_encoding()) + 1;
}

int Date::dayOfYear() const {
    // The start date names only the year and so falls on 1 January: 1 February gives 31 + 1 = 32.
    return static_cast<int>((toDays(*this) - toDays({.year = year})).count()) + 1;
}

int Date::daysInMonth() const {
    return static_cast<int>(unsigned{(chrono::year{year} / month / chrono::last).day()});
}

Date Date::plusDays(int days) const {
    const chrono::year_month_day moved{toDays(*this) + chrono::days{days}};
    return {.year = int{moved.year()},
            .month = static_cast<int>(unsigned{moved.month()}),
            .day = static_cast<int>(unsigned{moved.day()})};
}

} // namespace quarvel::rules
