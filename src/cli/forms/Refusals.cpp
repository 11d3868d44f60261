/*
 * Turns the outcome of a refused entry into a sentence for the user. RefusalMessage chooses by
 * outcome, hands over to CountRefusal when the rules name a day count, and falls back on the
 * general description of what an entry looks like. TooLongEntryMessage stands apart: it works from
 * the long text itself and has no outcome to go by.
 */
#include "cli/forms/Refusals.h"

#include "cli/forms/EntryText.h"
#include "cli/results/EscapedText.h"
#include "cli/results/ResultText.h"
#include "date/ConvertErrors.h"
#include "date/DecimalText.h"

namespace {

std::string NotAnEntryMessage(std::string_view entry, bool cut, bool jde)
{
    std::string message = Quoted(entry, cut);
    message += jde ? " is not a JD Edwards entry: 1 to 6 digits (CYYDDD) or a calendar date"
                     " (YYYYMMDD, YYYY-MM-DD, YYYY/MM/DD)"
                   : " is not an entry: 5 or 7 digits (YYDDD, YYYYDDD) or 6 or 8 digits (YYMMDD, YYYYMMDD),"
                     " or the same with / or - (YY-DDD, YYYY-DDD, YY-MM-DD, YYYY-MM-DD),"
                     " or an ISO 8601 date-time (YYYY-DDDThh:mm:ss, YYYY-MM-DDThh:mm:ss),"
                     " or a week date (YYYY-Www-D, YYYYWwwD)";
    return message;
}

// "1582-10-15", the first day a count of the kind names.
std::string FirstDayOf(const daycount::TDayCountKind& kind)
{
    // The returned string copies the characters, so this local buffer may end with the call.
    char text[ResultCapacity];
    const daynumber::TCalendarDate date = daynumber::CalendarDateOf(kind.FirstDayNumber);
    return {text, resulttext::PutCalendarDate(text, date, '-')};
}

// The default covers every outcome without a case here, so a new outcome for counts needs its own
// case, or the user is told that the entry is no count at all.
std::string CountRefusal(std::string_view entry, const TEntryResult& result, const daycount::TDayCountKind& kind)
{
    // A std::string, so that + can join it into the sentences below.
    const std::string name(kind.Name);
    switch (result.Outcome) {
    case TEntryOutcome::FractionOfADay:
        return Quoted(entry) + " holds a time of day, which vtdate does not: give the whole days";
    case TEntryOutcome::PhantomDay:
        return Quoted(entry) + " is 1900-02-29 in Excel's 1900 system, a day that never was"
                               " (Excel counts 1900 as a leap year)";
    case TEntryOutcome::BeforeFirstCount:
        return Quoted(entry) + " lies before the first " + name + " day, " +
               std::string(TDecimalText(daycount::FirstCountOf(kind)).View()) + " (" + FirstDayOf(kind) + ")";
    case TEntryOutcome::OutsideCalendar:
        return Quoted(entry) + " names no " + name + " day of 0001-01-01 to 9999-12-31";
    case TEntryOutcome::NoCountOfDay:
        return Quoted(entry) + " has no " + name + " count: it counts from " + FirstDayOf(kind);
    default:
        return Quoted(entry) + " is not a count of " + name +
               " days (digits, with - before one below 0) or a date with a four-digit year"
               " (YYYY-DDD, YYYY/DDD, YYYY-MM-DD, YYYY/MM/DD, YYYY-Www-D)";
    }
}

}  // namespace

std::string RefusalMessage(std::string_view entry, const TEntryResult& result, const TEntryRules& rules)
{
    const bool jde = rules.Jde;
    // A count takes precedence over Jde when both are set. NotADate goes on to the switch even
    // with a count, as its message is the same under all rules.
    if (rules.Count != nullptr && result.Outcome != TEntryOutcome::NotADate) {
        return CountRefusal(entry, result, *rules.Count);
    }
    switch (result.Outcome) {
    case TEntryOutcome::NotADate: {
        // This message does not pass through Quoted, so the entry's bytes are escaped here first.
        std::string escaped;
        AppendEscaped(escaped, entry);
        return NotADateMessage(escaped);
    }
    case TEntryOutcome::NeedsCurrentYear:
        return Quoted(entry) + " takes the current century, but today's date cannot be read from the clock";
    case TEntryOutcome::OutsideJdeYears:
        return Quoted(entry) + " has no JD Edwards date: CYYDDD holds the years 1900 to 2899";
    case TEntryOutcome::PastIsoYears:
        // The advice to leave out --iso is given only for targets other than week dates.
        if (rules.Target == TConversionTarget::Week) {
            return Quoted(entry) + " lies after 9999-12-31, and ISO 8601 writes no later week-year without a sign";
        }
        return Quoted(entry) + " lies after 9999-12-31, and ISO 8601 writes no later year without a sign"
                               " (without --iso: the day as the window writes it)";
    // Outcomes without a sentence of their own, NotAnEntry among them, leave the switch for the
    // general message, whose wording depends on jde.
    default:
        break;
    }
    return NotAnEntryMessage(entry, false, jde);
}

void PutRefusalMessage(std::string& message, std::string_view entry, const TEntryResult& result,
                       const TEntryRules& rules)
{
    // Assigned, not appended: whatever message held before is replaced.
    message = RefusalMessage(entry, result, rules);
}

std::string TooLongEntryMessage(const TLongText& text, const TEntryRules& rules)
{
    // Tells which limit was passed. If the value without its blanks would fit, the blanks made the
    // text too long, and the whole length is reported; otherwise the value's own length is.
    if (text.ValueLength() <= LongestEntryText) {
        return Quoted(text.Start()) + " stands in " + std::string(TDecimalText(static_cast<std::int64_t>(text.Length())).View()) +
               " bytes with the blanks around it, and at most " +
               std::string(TDecimalText(LongestPaddedText).View()) + " are read around an entry";
    }
    std::string what = "an entry";
    // Count is asked before Jde, the same precedence as in RefusalMessage. The comma after "or a
    // date" closes the aside, so that the sentence runs on into "takes at most".
    if (rules.Count != nullptr) what = "a count of " + std::string(rules.Count->Name) + " days, or a date,";
    else if (rules.Jde) what = "a JD Edwards entry";
    return Quoted(text.Start(), true) + " is " + std::string(TDecimalText(static_cast<std::int64_t>(text.ValueLength())).View()) +
           " bytes long: " + what + " takes at most " + std::string(TDecimalText(LongestEntryText).View()) +
           ", the blanks around it not counted";
}
