// The text of vtdate --help.
#include "cli/Options.h"

std::string_view HelpText() noexcept
{
    return R"(Usage: vtdate [options] [ENTRY...]
Converts ordinal dates (a year and the day of the year) to calendar dates and
back, by the rules of the Velmo Tarvin window.

  5 or 7 digits, YYDDD or YYYYDDD:     the calendar date    vtdate 1999365   -> 1999/12/31
  6 or 8 digits, YYMMDD or YYYYMMDD:   the day of the year  vtdate 19991231  -> 365

The same with / or - between the fields, as logs and ISO 8601 write them:
YYYY-DDD, YYYY/DDD, YY-DDD (the calendar date), YYYY-MM-DD, YYYY/MM/DD,
YY-MM-DD (the day of the year). A four-digit year written with a separator is
the year as written: vtdate 2026/253 -> 2026/09/10, vtdate 0099-001 -> 0099/01/01.

Day 000 is the last day of the year before, and days past the end of the year
run on into the next: vtdate 1999366 -> 2000/01/01.

With no ENTRY, reads standard input: one entry per line (at most 64 bytes
before its LF or CR LF), one output line per input line. A refused line gives
an empty output line and a message "vtdate: line N: ..." on standard error, so
the lines stay aligned.

Options:
  --year YYYY   the current year for two-digit years (default: this year)
                  vtdate --year 2024 99001               -> 2099/01/01
  --no-y2k      two-digit years 00-50 take the current year's century
                instead of 2000-2050 ("00-50 is Y2K" off)
                  vtdate --no-y2k --year 1999 00001      -> 1900/01/01
  --iso         ISO 8601 results: YYYY-MM-DD, and YYYY-DDD for days of the year
                  vtdate --iso 19991231                  -> 1999-365
  --strict      refuse day 000 and days past the end of the year
                  vtdate --strict 1999366                -> refused, exit code 1
  --jde         JD Edwards dates: CYYDDD (1 to 6 digits, C the centuries after
                1900) to the calendar date, a calendar date to its CYYDDD; 0 is
                the blank date and gives an empty line; no roll-over
                  vtdate --jde 126351                    -> 2026/12/17
                  vtdate --jde 1999-12-31                -> 99365
  --field N     convert field N (from 1) of each input line and write the rest
                of the line as it was; empty fields stay empty, a field in
                double quotes is read inside them (RFC 4180)
                  vtdate --field 3 < report.tsv
  --delimiter C the byte between fields, with --field (default: TAB)
                  vtdate --delimiter , --field 2 --iso < orders.csv
  --header      with --field: the first line passes through unchanged
                  vtdate --header --field 2 --delimiter , < orders.csv
  --countdown   print the count of days to 2000/01/01 for today
                  vtdate --countdown                     -> 9132 days before (on 2025/01/01)
  --help        print this text                          vtdate --help
  --version     print the version                        vtdate --version

Exit codes: 0 when every entry converted, 1 when any was refused,
2 for a usage error (an unknown option, a bad value, or options that do not
go together: --jde with --year or --no-y2k, --field with entries).
)";
}
