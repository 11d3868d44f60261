#include "cli/forms/Refusals.h"

#include "cli/forms/EntryText.h"
#include "cli/results/EscapedText.h"
#include "date/ConvertErrors.h"

namespace {

std::string NotAnEntryMessage(std::string_view entry, bool cut, bool jde)
{
    std::string message = Quoted(entry, cut);
    message += jde ? " is not a JD Edwards entry: 1 to 6 digits (CYYDDD) or a calendar date"
                     " (YYYYMMDD, YYYY-MM-DD, YYYY/MM/DD)"
                   : " is not an entry: 5 or 7 digits (YYDDD, YYYYDDD) or 6 or 8 digits (YYMMDD, YYYYMMDD),"
                     " or the same with / or - (YY-DDD, YYYY-DDD, YY-MM-DD, YYYY-MM-DD),"
                     " or an ISO 8601 date-time (YYYY-DDDThh:mm:ss, YYYY-MM-DDThh:mm:ss)";
    return message;
}

}  // namespace

std::string RefusalMessage(std::string_view entry, const TEntryResult& result, const char* out, bool jde)
{
    switch (result.Outcome) {
    case TEntryOutcome::NotADate:
        return NotADateMessage({out, result.Size});
    case TEntryOutcome::NeedsCurrentYear:
        return Quoted(entry) + " takes the current century, but today's date cannot be read from the clock";
    case TEntryOutcome::OutsideJdeYears:
        return Quoted({out, result.Size}) + " has no JD Edwards date: CYYDDD holds the years 1900 to 2899";
    case TEntryOutcome::PastIsoYears:
        return Quoted(entry) + " lies after 9999-12-31, and ISO 8601 writes no later year without a sign"
                               " (without --iso: the day as the window writes it)";
    case TEntryOutcome::NotAnEntry:
    case TEntryOutcome::Converted:
    case TEntryOutcome::Kept:
        break;
    }
    return NotAnEntryMessage(entry, false, jde);
}

std::string TooLongEntryMessage(std::string_view start, bool jde)
{
    while (!start.empty() && IsEntryBlank(start.front())) start.remove_prefix(1);
    return NotAnEntryMessage(start, true, jde);
}
