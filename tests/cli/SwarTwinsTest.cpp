// Each SWAR trick on an 8-byte word held equal to its plain twin, a byte or
// a digit at a time: every byte value at every place, and every pair of
// bytes at the edges (where a borrow or a carry could pass from one byte
// to the next) at every two places. What is read lies alone on the heap at
// exactly its size, so that the sanitizers catch a byte read outside it.
#include <algorithm>
#include <initializer_list>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/forms/FixedDigits.h"
#include "cli/forms/CommonForms.h"
#include "cli/forms/TimeOfDay.h"
#include "cli/forms/WeekForms.h"
#include "cli/results/ResultText.h"
#include "date/DayNumber.h"

namespace {

// The bytes where a compare or a carry could go wrong: around the digits,
// the separators and marks, and at the top of the signed and unsigned
// ranges.
const std::vector<char> EdgeBytes = {'\0', '\x01', '\x2C', '-', '\x2E', '/', '0' - 1, '0', '5', '9', '9' + 1,
                                     ':', ';', '.', ',', 'Z', '[', '\x7F', '\x80', '\x81', '\x89', '\x8A',
                                     '\xAF', '\xBA', '\xC6', '\xCF', '\xD0', '\xDA', '\xFD', '\xFE', '\xFF'};

std::vector<char> EveryByte()
{
    std::vector<char> bytes;
    for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
    return bytes;
}

// text with every byte at every place, then every pair of edge bytes at
// every two places, each handed to visit alone on the heap at its size.
void ForEveryChange(std::string_view text, const std::function<void(const char*, const char*)>& check)
{
    const std::unique_ptr<char[]> alone(new char[std::max<std::size_t>(text.size(), 1)]);
    char* const bytes = alone.get();
    // The first text that fails ends the sweep: the rest would repeat it.
    bool failed = false;
    const auto visit = [&](const char* p, const char* end) {
        if (!failed) check(p, end);
        failed = ::testing::Test::HasFatalFailure();
    };
    const auto reset = [&] { std::copy(text.begin(), text.end(), bytes); };
    reset();
    visit(bytes, bytes + text.size());
    static const std::vector<char> everyByte = EveryByte();
    for (std::size_t place = 0; place < text.size(); ++place) {
        for (const char byte : everyByte) {
            bytes[place] = byte;
            visit(bytes, bytes + text.size());
        }
        reset();
    }
    for (std::size_t first = 0; first < text.size(); ++first) {
        for (std::size_t second = first + 1; second < text.size(); ++second) {
            for (const char a : EdgeBytes) {
                for (const char b : EdgeBytes) {
                    bytes[first] = a;
                    bytes[second] = b;
                    visit(bytes, bytes + text.size());
                }
            }
            reset();
        }
    }
}

std::uint64_t WordOf(const char* bytes)
{
    return fixeddigits::EightBytesAt(bytes);
}

TEST(SwarTwins, HasMoreThanFindsTheFirstByteMoreThanItsLimit)
{
    // Limits of 0x7F at most, as the trick asks; the values anything.
    for (const char* limits : {"\x09\x09\x09\x09\x09\x09\x09\x09", "\x17\x00\x00\x3B\x00\x00\x3C\x00",
                               "\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F", "\x00\x01\x7E\x39\x30\x2F\x0A\x40"}) {
        const std::uint64_t limitWord = WordOf(limits);
        int more = 0;
        ForEveryChange(std::string_view("\x00\x09\x17\x3B\x3C\x7F\x01\x05", 8), [&](const char* p, const char*) {
            const std::uint64_t values = WordOf(p);
            const std::uint64_t expected = fixeddigits::HasMoreThanPlain(values, limitWord);
            const std::uint64_t found = fixeddigits::HasMoreThan(values, limitWord);
            // A byte more than its limit may carry into the next and set
            // its bit too: the lowest is exact.
            ASSERT_EQ(found == 0, expected == 0) << std::hex << values << " against " << limitWord;
            if (expected != 0) {
                ASSERT_EQ(std::countr_zero(found), std::countr_zero(expected)) << std::hex << values;
            }
            more += expected != 0;
        });
        EXPECT_GT(more, 1000);
    }
}

TEST(SwarTwins, DigitPairsAreEachDigitTimesTenAndTheNext)
{
    for (std::size_t place = 0; place + 1 < 8; ++place) {
        for (int tens = 0; tens <= 9; ++tens) {
            for (int ones = 0; ones <= 9; ++ones) {
                std::uint64_t values = 0x0908070605040302;
                values &= ~(fixeddigits::ByteMask(static_cast<int>(place)) | fixeddigits::ByteMask(static_cast<int>(place + 1)));
                values |= std::uint64_t(tens) << (8 * place) | std::uint64_t(ones) << (8 * (place + 1));
                const std::uint64_t pairs = fixeddigits::DigitPairsPlain(values);
                ASSERT_EQ(fixeddigits::DigitPairsSwar(values), pairs) << std::hex << values;
                ASSERT_EQ(fixeddigits::ByteOf(pairs, static_cast<int>(place)), static_cast<std::uint32_t>(tens * 10 + ones));
            }
        }
    }
}

// YYYY-DDD read as the form says: four digits, '-' or '/', three digits.
bool IsOrdinalDateByTheForm(const char* date)
{
    for (std::size_t place = 0; place < commonforms::OrdinalDateLength; ++place) {
        const char byte = date[place];
        const bool wanted = place == commonforms::SeparatorPlace ? byte == '-' || byte == '/' : byte >= '0' && byte <= '9';
        if (!wanted) return false;
    }
    return true;
}

// An eight-byte reader's SWAR and plain twins over every byte and pair of
// edge bytes changed in each text: the same answer, and the one the form's
// own rule gives.
using TEightByteReader = fixeddigits::TEightDigits (*)(const char*);

void ExpectTwinsReadAlike(std::initializer_list<const char*> texts, TEightByteReader plainReader,
                          TEightByteReader swarReader, bool (*isOfTheForm)(const char*))
{
    int read = 0;
    int others = 0;
    for (const char* text : texts) {
        ForEveryChange(text, [&](const char* p, const char*) {
            const fixeddigits::TEightDigits plain = plainReader(p);
            const fixeddigits::TEightDigits swar = swarReader(p);
            ASSERT_EQ(plain.AllDigits, isOfTheForm(p)) << std::string_view(p, 8);
            ASSERT_EQ(swar.AllDigits, plain.AllDigits) << std::string_view(p, 8);
            if (plain.AllDigits) {
                ASSERT_EQ(swar.Values, plain.Values) << std::string_view(p, 8);
            }
            ++(plain.AllDigits ? read : others);
        });
    }
    EXPECT_GT(read, 100);
    EXPECT_GT(others, 10000);
}

bool IsEightDigits(const char* p)
{
    return std::all_of(p, p + 8, [](char c) { return c >= '0' && c <= '9'; });
}

TEST(SwarTwins, ReadOrdinalDigitsTellsEveryByteAndEveryPairAsThePlainReaderDoes)
{
    const auto swar = [](const char* p) { return commonforms::ReadOrdinalDigitsSwar(fixeddigits::EightBytesAt(p)); };
    ExpectTwinsReadAlike({"1234-678", "2026/253", "0000-000", "9999/999"}, commonforms::ReadOrdinalDigitsPlain, swar,
                         IsOrdinalDateByTheForm);
}

TEST(SwarTwins, ReadEightDigitsTellsEveryByteAndEveryPairAsThePlainReaderDoes)
{
    ExpectTwinsReadAlike({"12345678", "19991231", "00000000", "99999999"}, commonforms::ReadEightDigitsPlain,
                         commonforms::ReadEightDigitsSwar, IsEightDigits);
}

bool IsWeekWordByTheForm(const char* p)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return digit(p[0]) && digit(p[1]) && digit(p[2]) && digit(p[3]) && p[4] == '-' && p[5] == 'W' && digit(p[6]) &&
           digit(p[7]);
}

TEST(SwarTwins, ReadWeekWordTellsEveryByteAndEveryPairAsThePlainReaderDoes)
{
    ExpectTwinsReadAlike({"2026-W51", "0000-W00", "9999-W99", "1234-W56"}, weekforms::ReadWeekWordPlain,
                         weekforms::ReadWeekWordSwar, IsWeekWordByTheForm);
}

TEST(SwarTwins, LeapYearIndexOfTheDigitPairsAgreesWithTheCalendarOverEveryYear)
{
    for (std::int32_t year = 0; year <= daynumber::LastYear; ++year) {
        const auto centuries = static_cast<std::uint32_t>(year / 100);
        const auto yearOfCentury = static_cast<std::uint32_t>(year % 100);
        ASSERT_EQ(commonforms::LeapYearIndexOfPlain(centuries, yearOfCentury), daynumber::LeapYearIndex(year)) << year;
        ASSERT_EQ(commonforms::LeapYearIndexOfPairs(centuries, yearOfCentury), daynumber::LeapYearIndex(year)) << year;
    }
}

TEST(SwarTwins, WholeSecondsAreTheSameEveryValueOfEveryPart)
{
    const std::unique_ptr<char[]> alone(new char[timeofday::WholeSecondsLength]);
    char* const time = alone.get();
    int times = 0;
    for (int hours = 0; hours <= 99; ++hours) {
        for (int minutes = 0; minutes <= 99; ++minutes) {
            for (int seconds = 0; seconds <= 99; ++seconds) {
                for (const auto& [at, value] : {std::pair{0, hours}, std::pair{3, minutes}, std::pair{6, seconds}}) {
                    time[at] = static_cast<char>('0' + value / 10);
                    time[at + 1] = static_cast<char>('0' + value % 10);
                }
                time[2] = time[5] = ':';
                const bool plain = timeofday::IsWholeSecondsPlain(time);
                ASSERT_EQ(timeofday::WholeSecondsFaults(time) == 0, plain) << std::string_view(time, 8);
                times += plain;
            }
        }
    }
    EXPECT_EQ(times, 24 * 60 * 61);
}

TEST(SwarTwins, WholeSecondsTellEveryByteAndEveryPairAsThePlainReaderDoes)
{
    int times = 0;
    for (const char* time : {"00:00:00", "23:59:60", "19:09:59", "20:50:09"}) {
        ForEveryChange(time, [&](const char* p, const char*) {
            const bool plain = timeofday::IsWholeSecondsPlain(p);
            ASSERT_EQ(timeofday::WholeSecondsFaults(p) == 0, plain) << std::string_view(p, 8);
            times += plain;
        });
    }
    EXPECT_GT(times, 100);
}

TEST(SwarTwins, ZonedTimesAtOnceAreTheSameOfEverySize)
{
    int times = 0;
    int others = 0;
    for (const char* time : {"", "14:03", "14:03Z", "14:03:07", "14:03:07Z", "23:59:60.Z", "14:03:07.1Z",
                             "14:03:07,12Z", "14:03:07.123Z", "14:03:07.1234Z", "20:00:00.12345Z",
                             "23:59:60,123456Z", "14:03:07.1234567Z", "14:03:07.12345678Z", "14:03:07.123+01:00"}) {
        ForEveryChange(time, [&](const char* p, const char* end) {
            const bool plain = timeofday::IsZonedTimeAtOncePlain(p, end);
            ASSERT_EQ(timeofday::IsZonedTimeAtOnceSwar(p, end), plain) << std::string_view(p, end - p);
            if (plain) {
                ASSERT_TRUE(timeofday::IsTimeOfDay(p, end)) << std::string_view(p, end - p);
            }
            ++(plain ? times : others);
        });
    }
    EXPECT_GT(times, 1000);
    EXPECT_GT(others, 100000);
}

TEST(SwarTwins, MonthDayTextsAreWrittenAsThePlainWriterWritesThem)
{
    constexpr std::size_t written = 8;
    const std::unique_ptr<char[]> fast(new char[written]);
    const std::unique_ptr<char[]> plain(new char[written]);
    for (int leap = 0; leap < 2; ++leap) {
        for (std::int32_t day = 1; day <= 366; ++day) {
            const std::uint64_t text = resulttext::MonthDayTextOf(leap, day);
            if (text == 0) continue;  // day 366 of a common year
            for (const char separator : {'-', '/', '.', ' ', '\0', '\x80', '\xFF'}) {
                const resulttext::TMonthDaySeparators separators = resulttext::MonthDaySeparatorsOf(separator);
                std::fill_n(fast.get(), written, 'x');
                std::fill_n(plain.get(), written, 'y');
                const char* const fastEnd = resulttext::PutMonthDayTextSwar(fast.get(), text, separators);
                const char* const plainEnd = resulttext::PutMonthDayTextPlain(plain.get(), text, separators);
                ASSERT_EQ(fastEnd - fast.get(), plainEnd - plain.get());
                const std::string_view shown(plain.get(), resulttext::TMonthDayTexts::Size);
                ASSERT_EQ(std::string_view(fast.get(), resulttext::TMonthDayTexts::Size), shown) << day << (leap ? " leap" : "");
                ASSERT_EQ(shown[0], separator);
                ASSERT_EQ(shown[3], separator);
            }
        }
    }
}

}  // namespace
