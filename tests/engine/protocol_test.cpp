// The signature table's lookup by name, as the server does it for every call.
#include "operations.h"
#include "wire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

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

// Replies to requests sent together arrive back to back; they are read whole, however
// the reads cut them, and nothing may follow the last.
TEST(Messages, SeveralAreReadWholeBackToBack)
{
    auto message = [](uint32_t size, uint8_t fill) {
        std::vector<uint8_t> m(size, fill);
        std::memcpy(m.data(), &size, sizeof size);
        return m;
    };
    // The first read takes at most 256 bytes: a 300-byte message is read in two pieces,
    // and after 16 + 238 bytes the next size word is cut in two.
    struct {
        const char *name;
        std::vector<uint32_t> sizes; // the messages sent, in one write
        size_t count;                // the messages asked for
        int result;
    } cases[] = {
        {"one", {16}, 1, 0},
        {"one read in two pieces", {16, 300, 24}, 3, 0},
        {"a size word read in two pieces", {16, 238, 40}, 3, 0},
        {"more than asked for", {16, 16}, 1, EPROTO},
        {"shorter than a reply header", {16, 8}, 2, EPROTO},
    };
    for (const auto &c : cases) {
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
        std::vector<uint8_t> sent;
        uint8_t fill = 1;
        for (uint32_t size : c.sizes) {
            std::vector<uint8_t> m = message(size, fill++);
            sent.insert(sent.end(), m.begin(), m.end());
        }
        ASSERT_EQ(write(pair[0], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
        std::vector<uint8_t> got;
        EXPECT_EQ(receiveMessages(pair[1], got, c.count, sizeof(ReplyHeader), nullptr), c.result) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(got, sent) << c.name;
        }
        close(pair[0]);
        close(pair[1]);
    }
}

} // namespace
