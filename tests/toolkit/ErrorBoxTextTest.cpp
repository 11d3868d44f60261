// The error box appends "." to a message whose last character sorts after ".".
#include <gtest/gtest.h>

#include "toolkit/ErrorBox.h"

namespace {

// Both members point at string literals, so the copies the parameter generator makes stay valid.
struct Case {
    const char* message;
    const char* shown;
};

class ErrorBoxTextRule : public ::testing::TestWithParam<Case> {};

TEST_P(ErrorBoxTextRule, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    // An empty message has no last character to compare and must come back empty.
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The cases close in on 0x2E from both sides: an ending of 0x2D stays as it is, 0x2F gains a stop,
// and the stop itself is not doubled. In UTF-8 "é" is 0xC3 0xA9, and 0xA9 is negative where char
// is signed, so a plain char comparison with 0x2E would leave its stop out.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextRule,
    ::testing::Values(Case{"Invalid value", "Invalid value."},                 // letter
                      Case{"Code 42", "Code 42."},                             // digit
                      Case{"'99/02/30' は日付ではありません", "'99/02/30' は日付ではありません."},  // multi-byte
                      Case{"C:\\Tools\\VelmoTarvin.ini に書き込めません", "C:\\Tools\\VelmoTarvin.ini に書き込めません."},
                      Case{"Done.", "Done."},                                  // already there
                      Case{"Stop!", "Stop!"},                                  // 0x21
                      Case{"(see above)", "(see above)"},                      // 0x29
                      Case{"trailing blank ", "trailing blank "},              // 0x20
                      Case{"list,", "list,"},                                  // 0x2C
                      Case{"dash-", "dash-"},                                  // 0x2D
                      Case{"path/", "path/."},                                 // 0x2F
                      Case{"label:", "label:."},                               // 0x3A
                      Case{"", ""},
                      Case{"é", "é."},                                         // two-byte character
                      Case{"😀", "😀."}));                                     // four-byte character

} // namespace
