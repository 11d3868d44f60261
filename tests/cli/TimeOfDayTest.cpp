// The time of day after a date-time's 'T', checked from its length and last
// bytes, against a plain reading of the form one part after the other:
// every shape, every value at the edge of its range, and every time with
// one byte changed, dropped or added. Each time lies alone on the heap, so
// that the sanitizers catch a byte read outside it.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/forms/TimeOfDay.h"

namespace {

// The form read from the front, a part at a time, as ISO 8601 writes it:
// hh:mm, then :ss, then a mark and 1 to 9 digits, then Z or +hh:mm/-hh:mm.
bool IsTimeByTheForm(std::string_view time)
{
    const auto isDigit = [&](std::size_t at) { return at < time.size() && time[at] >= '0' && time[at] <= '9'; };
    const auto isNumberUpTo = [&](std::size_t at, int last) {
        return isDigit(at) && isDigit(at + 1) && (time[at] - '0') * 10 + (time[at + 1] - '0') <= last;
    };
    const auto isByte = [&](std::size_t at, char byte) { return at < time.size() && time[at] == byte; };
    if (!isNumberUpTo(0, 23) || !isByte(2, ':') || !isNumberUpTo(3, 59)) return false;
    std::size_t at = 5;
    if (isByte(at, ':')) {
        if (!isNumberUpTo(at + 1, 60)) return false;
        at += 3;
        if (isByte(at, '.') || isByte(at, ',')) {
            std::size_t digits = 0;
            for (++at; isDigit(at); ++at) ++digits;
            if (digits < 1 || digits > 9) return false;
        }
    }
    if (at == time.size()) return true;
    if (isByte(at, 'Z')) return at + 1 == time.size();
    if (isByte(at, '+') || isByte(at, '-')) {
        return at + 6 == time.size() && isNumberUpTo(at + 1, 23) && isByte(at + 3, ':') && isNumberUpTo(at + 4, 59);
    }
    return false;
}

// The check's answer for a time that has no readable byte around it.
struct TAnswers {
    bool IsTime = false;
    bool EndsAtItsEnd = false;  // EndOfTime, as text mode looks for a time
    bool ZonedAtOnce = false;   // the short route of the commonest date-times
};

TAnswers AnswersFor(std::string_view time)
{
    const std::unique_ptr<char[]> alone(new char[time.size()]);
    std::copy(time.begin(), time.end(), alone.get());
    const char* const end = alone.get() + time.size();
    return {timeofday::IsTimeOfDay(alone.get(), end),
            !time.empty() && timeofday::EndOfTime(alone.get(), end) == end,
            timeofday::IsZonedTimeAtOnce(alone.get(), end)};
}

// Every time checked, with how many of them are times, so that a test sees
// it has met both kinds.
struct TTally {
    int Times = 0;
    int Others = 0;
};

void ExpectAsTheForm(std::string_view time, TTally& tally)
{
    const bool expected = IsTimeByTheForm(time);
    const TAnswers answers = AnswersFor(time);
    EXPECT_EQ(answers.IsTime, expected) << "'" << time << "'";
    EXPECT_EQ(answers.EndsAtItsEnd, expected) << "'" << time << "' by EndOfTime";
    // The short route takes every time of hh:mm:ss, at most six digits of
    // fraction and Z, and nothing else.
    constexpr std::size_t wholeSecondsLength = 8;
    constexpr std::size_t mostFractionDigitsAtOnce = 6;
    const bool zonedWholeSeconds = time.size() > wholeSecondsLength && time[5] == ':' && time.back() == 'Z';
    const bool fewFractionDigits = time.size() <= wholeSecondsLength + 1 + mostFractionDigitsAtOnce + 1;
    EXPECT_EQ(answers.ZonedAtOnce, expected && zonedWholeSeconds && fewFractionDigits) << "'" << time << "' at once";
    ++(expected ? tally.Times : tally.Others);
}

// The times of every shape, built from the given parts, handed to visit.
void ForEveryShape(const std::vector<std::string>& hours, const std::vector<std::string>& minutes,
                   const std::vector<std::string>& seconds, const std::vector<std::string>& zones,
                   const std::function<void(const std::string&)>& visit)
{
    const std::string fractionDigits = "0123456789";
    for (const std::string& hour : hours) {
        for (const std::string& minute : minutes) {
            for (const std::string& zone : zones) {
                visit(hour + ":" + minute + zone);
                for (const std::string& second : seconds) {
                    const std::string whole = hour + ":" + minute + ":" + second;
                    visit(whole + zone);
                    for (const char mark : {'.', ','}) {
                        // One digit more than a fraction holds, too.
                        for (std::size_t digits = 0; digits <= timeofday::LongestFraction + 1; ++digits) {
                            visit(whole + mark + fractionDigits.substr(0, digits) + zone);
                        }
                    }
                }
            }
        }
    }
}

std::vector<std::string> EdgeZones()
{
    std::vector<std::string> zones = {"", "Z"};
    for (const char* sign : {"+", "-"}) {
        for (const char* hour : {"00", "14", "23", "24", "2x"}) {
            for (const char* minute : {"00", "30", "59", "60"}) zones.push_back(std::string(sign) + hour + ":" + minute);
        }
    }
    return zones;
}

TEST(TimeOfDay, TakesEveryShapeAndEveryValueAtTheEdgesAsTheFormDoes)
{
    TTally tally;
    ForEveryShape({"00", "09", "10", "19", "20", "23", "24", "29", "30", "99", "/0", ":0", "0/", "0:"},
                  {"00", "09", "59", "60", "99", "5:", "/9"}, {"00", "09", "59", "60", "61", "99", ":0", "0/"},
                  EdgeZones(), [&](const std::string& time) { ExpectAsTheForm(time, tally); });
    EXPECT_GT(tally.Times, 1000);
    EXPECT_GT(tally.Others, 1000);
}

// The bytes that a time is made of, the ones next to them, and the rest.
std::vector<char> EveryByte()
{
    std::vector<char> bytes;
    for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
    return bytes;
}

TEST(TimeOfDay, RefusesEveryTimeWithOneByteChangedDroppedOrAddedAsTheFormDoes)
{
    static const std::vector<char> everyByte = EveryByte();
    TTally tally;
    ForEveryShape({"14", "23"}, {"59"}, {"07", "60"}, {"", "Z", "+05:30", "-23:59"}, [&](const std::string& time) {
        for (std::size_t at = 0; at < time.size(); ++at) {
            std::string changed = time;
            for (const char byte : everyByte) {
                changed[at] = byte;
                ExpectAsTheForm(changed, tally);
            }
            ExpectAsTheForm(std::string(time).erase(at, 1), tally);
            ExpectAsTheForm(time.substr(0, at), tally);
        }
        for (std::size_t at = 0; at <= time.size(); ++at) {
            for (const char byte : {'0', '9', ':', '.', ',', 'Z', '+', '-', ' '}) {
                ExpectAsTheForm(std::string(time).insert(at, 1, byte), tally);
            }
        }
    });
    EXPECT_GT(tally.Times, 1000);
    EXPECT_GT(tally.Others, 100000);
}

TEST(TimeOfDay, TakesNothingLongerThanTheLongestTime)
{
    TTally tally;
    const std::string longest = "23:59:60.123456789+14:00";
    ASSERT_EQ(longest.size(), timeofday::LongestTime);
    ExpectAsTheForm(longest, tally);
    for (const char byte : {'0', 'Z', ':'}) ExpectAsTheForm(longest + byte, tally);
    ExpectAsTheForm(std::string(100, '0'), tally);
    ExpectAsTheForm("", tally);
    EXPECT_EQ(tally.Times, 1);
}

}  // namespace
