// vtdate's options by name, and sets of them: what a command line gave, and
// what each mode takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Ties each option to a bit position and a spelling. The parser matches arguments against the
// table and adds each option found to a set; the mode rules hold sets of the same type, so a
// conflict check is a bit test. An enumerator's value is its shift count, so values must be
// distinct and below 32.
enum class TOption : std::uint8_t {
    Year,
    NoY2K,
    Iso,
    Strict,
    Jde,
    To,
    Count,
    InText,
    Field,
    Delimiter,
    Header,
    Countdown,
    Help,
    Version,
};

// Every option with its name on the command line, in the order --help
// lists them.
struct TOptionName {
    TOption Option;
    std::string_view Name;
    // When true, "--year=1999" matches as well as "--year 1999"; when false, "--iso=1" matches no
    // row and is an unknown option.
    bool TakesValue;
};

// ConflictOf walks this order too, so the first row that the mode refuses decides the message.
inline constexpr TOptionName OptionNames[] = {
    {TOption::Year, "--year", true},         {TOption::NoY2K, "--no-y2k", false},
    {TOption::Iso, "--iso", false},          {TOption::Strict, "--strict", false},
    {TOption::Jde, "--jde", false},          {TOption::To, "--to", true},
    {TOption::Count, "--count", true},       {TOption::InText, "--in-text", false},
    {TOption::Field, "--field", true},
    {TOption::Delimiter, "--delimiter", true}, {TOption::Header, "--header", false},
    {TOption::Countdown, "--countdown", false}, {TOption::Help, "--help", false},
    {TOption::Version, "--version", false},
};

constexpr std::string_view NameOf(TOption option) noexcept
{
    for (const TOptionName& name : OptionNames) {
        if (name.Option == option) return name.Name;
    }
    // Reached only by an option without a row, whose name would be blank in messages.
    return {};
}

class TOptionSet {
public:
    constexpr TOptionSet() noexcept = default;
    constexpr TOptionSet(std::initializer_list<TOption> options) noexcept
    {
        for (const TOption option : options) Add(option);
    }

    constexpr void Add(TOption option) noexcept { FBits |= BitOf(option); }
    constexpr bool Has(TOption option) const noexcept { return (FBits & BitOf(option)) != 0; }
    // Neither operand changes; an option in both counts once.
    constexpr TOptionSet With(TOptionSet other) const noexcept { return FromBits(FBits | other.FBits); }

private:
    // Year is 0 and Iso is 2, so a set of both holds 1 | 4 = 5.
    static constexpr std::uint32_t BitOf(TOption option) noexcept { return std::uint32_t{1} << static_cast<unsigned>(option); }
    static constexpr TOptionSet FromBits(std::uint32_t bits) noexcept
    {
        TOptionSet set;
        set.FBits = bits;
        return set;
    }

    std::uint32_t FBits = 0;
};
