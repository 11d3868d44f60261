// The text of vtdate --help.
#include "cli/Options.h"

// Returns a view of a string literal, which lives as long as the program: nothing is allocated,
// nothing can fail, and the caller may keep the view. The text is fixed and does not follow the
// code: a change to an option, a default, an entry form, a limit or an exit code needs the same
// change here. Examples that hang on the current year name it, so they hold in any year: with
// --year 2024, 99001 takes the century 2000 and gives 2099/01/01. The --countdown example names
// its day too: 25 * 365 days and 7 leap days make 9132.
std::string_view HelpText() noexcept
{
    // In a raw literal, line breaks, quotes and backslashes are printed as typed, and the
    // indentation here is that on the screen. The text starts right after the opening parenthesis,
    // so no blank line comes first. A closing parenthesis followed at once by a double quote would
    // end the literal early; text with that pair needs a delimiter around the parentheses. Two
    // examples worked out: --jde 126351 is the year 1900 + 100 + 26 = 2026 and day 351, less the
    // 334 days before December, the 17th; Excel's 59 is 31 + 28, and counts from 61 on include the
    // skipped 60.
    return R"(Usage: vtdate [options] [ENTRY...]
Converts ordinal dates (a year and the day of the year) to calendar dates and
back, by the rules of the Velmo Tarvin window.

  5 or 7 digits, YYDDD or YYYYDDD:     the calendar date    vtdate 1999365   -> 1999/12/31
  6 or 8 digits, YYMMDD or YYYYMMDD:   the day of the year  vtdate 19991231  -> 365

The same with / or - between the fields, as logs and ISO 8601 write them:
YYYY-DDD, YYYY/DDD, YY-DDD (the calendar date), YYYY-MM-DD, YYYY/MM/DD,
YY-MM-DD (the day of the year). A four-digit year written with a separator is
the year as written: vtdate 2026/253 -> 2026/09/10, vtdate 0099-001 -> 0099/01/01.
Written with a separator, a day must lie within its year, as in ISO 8601:
vtdate 2011-366 is refused.

ISO 8601 week dates, YYYY-Www-D or YYYYWwwD (a capital W; week 01 to 52, or 53
in a year that has one; day 1, Monday, to 7, Sunday), give the calendar date:
vtdate 2026-W51-4 -> 2026/12/17, vtdate 2025-W01-1 -> 2024/12/30. A week alone
(YYYY-Www or YYYYWww) gives its Monday: vtdate 2026-W51 -> 2026/12/14.

An ISO 8601 date-time, YYYY-DDD, YYYY-MM-DD or YYYY-Www-D then T and the time,
gives the other ISO form (a week date its calendar date) with its time as it
came:
  vtdate 2026-253T14:03:07Z              -> 2026-09-10T14:03:07Z
  vtdate 2026-W51-4T14:03:07Z            -> 2026-12-17T14:03:07Z
The time is hh:mm or hh:mm:ss (hours 00-23, minutes 00-59, seconds 00-60 for
a leap second), the seconds with a fraction of 1 to 9 digits after . or , if
any, then Z, +hh:mm, -hh:mm (-00:00 too) or nothing: 2026-253T23:59:60.5-00:00.

Bare digits keep the window's roll-over: day 000 is the last day of the year
before, and days past the end of the year run on into the next:
vtdate 1999366 -> 2000/01/01.

With no ENTRY, reads standard input: one entry per line, one output line per
input line. An entry takes at most 64 bytes, the blanks around it not counted
(and 4096 with them); a blank line gives a blank line. A refused line gives
an empty output line and a message "vtdate: line N: ..." on standard error, so
the lines stay aligned. A UTF-8 byte order mark at the start of the input (as
Excel's "CSV UTF-8" writes) is written as it came and is no part of the first
line, in every mode.

Options:
  --year YYYY   the current year for two-digit years (default: this year)
                  vtdate --year 2024 99001               -> 2099/01/01
  --no-y2k      two-digit years 00-50 take the current year's century
                instead of 2000-2050 ("00-50 is Y2K" off)
                  vtdate --no-y2k --year 1999 00001      -> 1900/01/01
  --iso         ISO 8601 results: YYYY-MM-DD, and YYYY-DDD for days of the year
                  vtdate --iso 19991231                  -> 1999-365
  --strict      refuse day 000 and days past the end of the year in bare digits
                  vtdate --strict 1999366                -> refused, exit code 1
  --jde         JD Edwards dates: CYYDDD (1 to 6 digits, C the centuries after
                1900) to the calendar date, a calendar date to its CYYDDD; 0 is
                the blank date and gives an empty line; no roll-over
                  vtdate --jde 126351                    -> 2026/12/17
                  vtdate --jde 1999-12-31                -> 99365
  --to KIND     convert only to KIND, calendar, ordinal or week: entries already
                of KIND are written as they stand (a mixed column made one kind);
                week writes YYYY-Www-D, with --iso too, and ordinal writes a
                week date's day with its year, YYYY/DDD (YYYY-DDD with --iso)
                  vtdate --to calendar 2026-253 2026-09-10 -> 2026/09/10 2026-09-10
                  vtdate --to week 2024-12-30            -> 2025-W01-1
                  vtdate --to ordinal 2026-W53-5         -> 2027/001
                With --count: the form of the dates written (ordinal: YYYY/DDD,
                week: YYYY-Www-D)
  --count KIND  digits are a count of days of KIND, and give its date; a date
                with a four-digit year, or a week date, gives its count. KIND is
                one of
                  jdn        Julian Day Number: 2451545 is 2000-01-01
                  mjd        Modified Julian Date: 0 is 1858-11-17, 51544 is 2000-01-01
                  lilian     1 is 1582-10-15 (IBM CEEDAYS)
                  ansi       1 is 1601-01-01 (COBOL's INTEGER-OF-DATE)
                  excel      the 1900 system: 1 is 1900-01-01, 59 is 1900-02-28,
                             61 is 1900-03-01 (60, the 1900-02-29 that never was,
                             is refused), 45658 is 2025-01-01
                  excel1904  the 1904 system: 0 is 1904-01-01
                  unix       days since 1970-01-01: -1 is 1969-12-31
                  rata-die   1 is 0001-01-01, 730120 is 2000-01-01
                  vtdate --count excel 45658             -> 2025/01/01
                  vtdate --count unix -- -1              -> 1969/12/31 (-- before a count below 0)
  --in-text     convert the ordinal and week dates that stand in each line of
                standard input where they stand (YYYY-DDD, YYYY/DDD, YYYY-Www-D,
                four-digit years, the - forms with an optional T and time) and
                keep every other byte; with --to ordinal, YYYY-MM-DD, YYYY/MM/DD
                and week dates instead (a week date gives YYYY-DDD); with --to
                week, ordinal and calendar dates, written YYYY-Www-D. A week
                alone (2026-W51) names the week, and stays. A date is
                one where no letter or digit touches it and it is no part of a
                longer chain of numbers joined by - or /; date-shaped text that
                names no day (2026-400) stays as it is. A date's time is read
                as far as it is one, and what follows stays as it was
                (2026-253T14:03:07.Z: the date and T14:03:07 convert, .Z
                stays); a T with no time after it touches the date, which stays
                  vtdate --in-text < app.log             2026/253 12:00 up -> 2026/09/10 12:00 up
  --field N     convert field N (from 1) of each input line and write the rest
                of the line as it was; empty fields and blank lines stay as they
                are, a field in double quotes is read inside them (RFC 4180)
                  vtdate --field 3 < report.tsv
  --delimiter C the byte between fields, with --field (default: TAB); not a
                byte that results hold: a digit, nor the separator of the
                dates written (/, or - with --iso) unless --to ordinal writes
                none, nor - or W with --to week, whose dates are all YYYY-Www-D.
                With --to ordinal and /, a week date is refused in its field
                (its YYYY/DDD would hold the /)
                  vtdate --delimiter , --field 2 --iso < orders.csv
  --header      with --field: the first line passes through unchanged
                  vtdate --header --field 2 --delimiter , < orders.csv
  --countdown   print the count of days to 2000/01/01 for today, and nothing else
                  vtdate --countdown                     -> 9132 days before (on 2025/01/01)
  --help        print this text                          vtdate --help
  --version     print the version                        vtdate --version

Exit codes: 0 when every entry converted (--in-text: unless reading or writing
failed), 1 when any was refused, 2 for a usage error (an unknown option, a bad
value, or options that mean nothing together or for the mode: --jde with
--year, --no-y2k or --to week, --field or --in-text with entries, --countdown
with any other option, --count with --jde, --year, --no-y2k or --strict).
)";
}
