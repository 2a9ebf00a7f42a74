// The signature table's lookup by name, as the server does it for every call.
#include "operations.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace engine::protocol;
using namespace std::string_view_literals;

TEST(Operations, AreFoundByTheirWholeNameOnly)
{
    for (const Operation &row : kOperations) EXPECT_EQ(findOperation(row.name), &row) << row.name;
    const std::string_view unknown[] = {
        ""sv,
        "FPDF_LoadPag"sv,    // a prefix of a name
        "FPDF_LoadPageX"sv,  // a name with more after it
        "FPDF_LoadPage\0"sv, // a name with a zero byte after it
        "FPDF_Load\0Page"sv, // and within it
        "fpdf_loadpage"sv,   // case matters
        "FPDFText_FindStepsAndMore"sv,
    };
    for (std::string_view name : unknown) EXPECT_EQ(findOperation(name), nullptr) << name;
}

} // namespace
