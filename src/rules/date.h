// A day of the local calendar, with no clock and no time zone.
#pragma once

namespace quarvel::rules {

struct Date {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31

    bool isValid() const;
    int weekday() const;   ///< 1 = Sunday to 7 = Saturday
    int dayOfYear() const; ///< 1 to 366
    int daysInMonth() const;

    /// The day `days` later, or earlier for a negative count.
    Date plusDays(int days) const;
    /// The Sunday that begins this day's week.
    Date weekStart() const { return plusDays(1 - weekday()); }

    bool operator==(const Date&) const = default;
};

} // namespace quarvel::rules
