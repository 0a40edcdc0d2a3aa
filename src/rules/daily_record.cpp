#include "rules/daily_record.h"

#include "rules/json_fields.h"
#include "rules/text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace quarvel::rules {
namespace {

constexpr std::array winsThatAward{1, 3, 10, 24};
constexpr std::array winsThatAdvance{2, 9, 23};
constexpr int yearsOfBrowsing = 3;

template <typename List>
bool contains(const List& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int gemBlock(int gem) {
    return (gem - 1) / gemsPerMonth;
}

/// The first gem of the block after the gem's.
int firstGemOfNextBlock(int gem) {
    return (gemBlock(gem) + 1) * gemsPerMonth % gemCount + 1;
}

bool holdsGemOfBlock(const DailyMonth& month, int gem) {
    return std::any_of(month.gems.begin(), month.gems.end(),
                       [&](int held) { return gemBlock(held) == gemBlock(gem); });
}

/// How many wins a month has had at least, as its gems tell, which counts when its list of days was damaged.
int winsProven(const DailyMonth& month) {
    if (month.gems.empty())
        return 0;
    return winsThatAward.at(std::min(month.gems.size(), winsThatAward.size()) - 1);
}

/// Which win of its month this one is: a gem that has been awarded is not awarded again.
int winNumber(const DailyMonth& month) {
    const auto days = static_cast<int>(month.days.size());
    return month.gems.empty() ? days : std::max(days, winsProven(month) + 1);
}

std::string keyOf(char letter, int number) {
    return letter + std::to_string(number);
}

/// The entries of a list that are whole numbers from 1 to `highest`.
std::vector<int> readNumbers(const Json& list, int highest) {
    std::vector<int> numbers;
    if (!list.is_array())
        return numbers;
    for (const Json& entry : list) {
        if (const auto number = asInt(entry); number && *number >= 1 && *number <= highest)
            numbers.push_back(*number);
    }
    return numbers;
}

/// Nothing for a month that has not been played. One whose list of days is damaged or lost has been: the
/// first win of a month writes both lists.
std::optional<DailyMonth> readMonth(const Json& year, const Date& first) {
    const std::string daysKey = keyOf('m', first.month);
    const std::string gemsKey = keyOf('g', first.month);
    if (!year.contains(daysKey) && !year.contains(gemsKey))
        return std::nullopt;
    DailyMonth month{.gems = readNumbers(field(year, gemsKey.c_str()), gemCount)};
    month.gems.resize(std::min<std::size_t>(month.gems.size(), gemsPerMonth));
    for (const int day : readNumbers(field(year, daysKey.c_str()), first.daysInMonth())) {
        if (!contains(month.days, day))
            month.days.push_back(day);
    }
    return month;
}

} // namespace

DailyRecord DailyRecord::fromJson(std::string_view json) {
    DailyRecord record;
    const Json years = parseJson(json);
    if (!years.is_object())
        return record;
    for (auto entry = years.begin(); entry != years.end(); ++entry) {
        const std::string& key = entry.key();
        const int year = key.starts_with('y') ? parseInt(key.substr(1)).value_or(0) : 0;
        if (!entry->is_object() || entry->empty()) {
            if (Date{.year = year}.isValid() && !record.hasMonthsIn(year))
                record.lostYears_.insert(year);
            continue;
        }
        for (Date first{.year = year}; first.isValid(); ++first.month) {
            if (std::optional<DailyMonth> month = readMonth(entry.value(), first)) {
                record.months_[{year, first.month}] = *std::move(month);
                record.lostYears_.erase(year);
            }
        }
    }
    return record;
}

bool DailyRecord::isWellFormed(std::string_view json) {
    const auto isTableOf = [](const Json& table, auto isEntry) {
        const bool isTable = table.is_object() || (table.is_array() && table.empty());
        return isTable && std::all_of(table.begin(), table.end(), isEntry);
    };
    const auto isList = [](const Json& list) {
        return list.is_array() || (list.is_object() && list.empty());
    };
    return isTableOf(parseJson(json), [&](const Json& year) { return isTableOf(year, isList); });
}

std::string DailyRecord::toJson() const {
    Json years = Json::object();
    for (const auto& [when, month] : months_) {
        Json& year = years[keyOf('y', when.first)];
        year[keyOf('m', when.second)] = month.days;
        if (!month.gems.empty())
            year[keyOf('g', when.second)] = month.gems;
    }
    for (const int year : lostYears_)
        years[keyOf('y', year)] = Json::object();
    return years.dump();
}

const DailyMonth& DailyRecord::month(int year, int month) const {
    static const DailyMonth noWins;
    const auto found = months_.find({year, month});
    return found == months_.end() ? noWins : found->second;
}

bool DailyRecord::isSolved(const Date& date) const {
    return contains(month(date.year, date.month).days, date.day);
}

bool DailyRecord::hasMonthsIn(int year) const {
    return months_.lower_bound({year, 1}) != months_.lower_bound({year + 1, 1});
}

bool DailyRecord::hasLostYearBefore(int year) const {
    return !lostYears_.empty() && *lostYears_.begin() < year;
}

bool DailyRecord::hasWinsBefore(int year, int month) const {
    // A month whose list of days was damaged has no win to show.
    return std::any_of(months_.lower_bound({year - yearsOfBrowsing, 1}), months_.lower_bound({year, month}),
                       [](const auto& played) { return !played.second.days.empty(); });
}

DailyWin DailyRecord::addWin(const Date& date, int gemIndex) {
    if (isSolved(date))
        return {.gemIndex = gemIndex};
    gemIndex = gemForWin(date, gemIndex);
    markSolved(date);

    DailyMonth& month = months_[{date.year, date.month}];
    const int win = winNumber(month);
    if (contains(winsThatAdvance, win))
        return {.gemIndex = gemIndex % gemCount + 1, .huboIncremento = true};
    if (contains(winsThatAward, win) && month.gems.size() < gemsPerMonth)
        month.gems.push_back(gemIndex);
    return {.gemIndex = gemIndex};
}

void DailyRecord::markSolved(const Date& date) {
    if (!isSolved(date))
        months_[{date.year, date.month}].days.push_back(date.day);
    lostYears_.erase(date.year);
}

bool DailyRecord::isBlockUsed(int gemIndex) const {
    if (gemSlot(gemIndex) > 1)
        return true;
    // A month holds a gem of the block from this round of the series, unless the months after it in the
    // calendar hold all the other blocks: then the series has gone round since. Any month may be the one
    // played last, as a clock that was behind or ahead puts a month before or after the others.
    std::set<int> blocksSince;
    for (auto played = months_.rbegin(); played != months_.rend(); ++played) {
        if (holdsGemOfBlock(played->second, gemIndex))
            return true;
        for (const int gem : played->second.gems)
            blocksSince.insert(gemBlock(gem));
        if (static_cast<int>(blocksSince.size()) == gemCount / gemsPerMonth - 1)
            return false;
    }
    return false;
}

int DailyRecord::gemAfterMonthChange(const Date& today, int gemIndex, bool hasBoardOfToday) const {
    // A damaged year may hold today's month; one after today holds nothing back, as no month after it does.
    if (hasBoardOfToday || lostYears_.contains(today.year))
        return gemIndex;
    const auto later = months_.upper_bound({today.year, today.month});
    // Nothing played up to today: the record is empty, or the clock is behind all of it, and then the first
    // win moves the series on; or the months played before are in a damaged year, which today's month
    // follows as it follows any month played.
    if (later == months_.begin()) {
        const bool followsLostYear = hasLostYearBefore(today.year);
        return followsLostYear && isBlockUsed(gemIndex) ? firstGemOfNextBlock(gemIndex) : gemIndex;
    }
    const auto lastPlayed = std::prev(later);
    if (lastPlayed->first == YearMonth{today.year, today.month})
        return gemIndex;
    return isBlockUsed(gemIndex) ? firstGemOfNextBlock(gemIndex) : gemIndex;
}

int DailyRecord::gemForWin(const Date& date, int gemIndex) const {
    const bool isBeforeAll = !months_.empty() && YearMonth{date.year, date.month} < months_.begin()->first &&
                             !hasLostYearBefore(date.year);
    return isBeforeAll && isBlockUsed(gemIndex) ? firstGemOfNextBlock(gemIndex) : gemIndex;
}

std::optional<int> DailyRecord::gemIndexAfterLastMonth() const {
    const auto last = std::find_if(months_.rbegin(), months_.rend(),
                                   [](const auto& played) { return !played.second.gems.empty(); });
    if (last == months_.rend())
        return std::nullopt;
    const int wins = std::max(static_cast<int>(last->second.days.size()), winsProven(last->second));
    const auto advances = std::count_if(winsThatAdvance.begin(), winsThatAdvance.end(),
                                        [&](int advancing) { return advancing <= wins; });
    return (last->second.gems.front() - 1 + static_cast<int>(advances)) % gemCount + 1;
}

} // namespace quarvel::rules
