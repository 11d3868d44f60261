// vtdate's refusals as a test expects them, after the quoted entry.
#pragma once

#include <string>

// Ends of expected refusal messages: each begins with the quote that closes the entry, so a test
// puts the line prefix and the entry in front and adds the newline itself.
inline const std::string NotAnEntryTail =
    "' is not an entry: 5 or 7 digits (YYDDD, YYYYDDD) or 6 or 8 digits (YYMMDD, YYYYMMDD),"
    " or the same with / or - (YY-DDD, YYYY-DDD, YY-MM-DD, YYYY-MM-DD),"
    " or an ISO 8601 date-time (YYYY-DDDThh:mm:ss, YYYY-MM-DDThh:mm:ss),"
    " or a week date (YYYY-Www-D, YYYYWwwD)";
inline const std::string NotAJdeEntryTail =
    "' is not a JD Edwards entry: 1 to 6 digits (CYYDDD) or a calendar date (YYYYMMDD, YYYY-MM-DD, YYYY/MM/DD)";
inline const std::string NotADateTail = "' は日付ではありません";
