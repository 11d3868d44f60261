// The running test's name, fit for file names (screenshots, test folders).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace vt::e2e {

inline std::string TestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.')
            c = '-';
    return name;
}

}  // namespace vt::e2e
