// Each SSE2 search held equal to its plain twin, a byte at a time, at every
// start offset and every length up to several of its 32- and 64-byte steps
// past, as the memchr crate and simdjson test their kernels. Every buffer
// is allocated at exactly its size, so that the sanitizers catch a load
// past its end. The bytes around what is sought are those where a compare
// could go wrong: the sought bytes' neighbours in one bit, 0x00, 0x80,
// 0xFF, the bytes next to the digits, and the separators.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/scan/ByteSearch.h"
#include "cli/modes/FieldScanner.h"

namespace {

#if defined(__SSE2__)

// The longest range searched: five 64-byte words, and some bytes over.
constexpr std::size_t LongestRange = 5 * 64 + 17;
// The start offsets at which the sought byte is placed at every distance:
// every place in a 16-byte load and then some. Past them, the range holds
// the sought byte at its last place or nowhere.
constexpr std::size_t StartsWithEveryDistance = 17;

const std::vector<char> EdgeBytes = {
    '\0', '\x01', '\x7F', '\x80', '\x81', '\xFE', '\xFF', '0' - 1, '0', '9', '9' + 1, '\n', '\x0B', '\r', '\t',
    ',', ';', '|', '"', '-', '/', '.', ',', '\x2C', '\x2E', '\xAD', '\xAF', 'T', 'Z', ' ', '\x8A', '\xA2'};

// A buffer of exactly size bytes on the heap.
class TExactBuffer {
public:
    explicit TExactBuffer(std::size_t size) : FBytes(new char[size == 0 ? 1 : size]), FSize(size) {}

    char* Begin() const { return FBytes.get(); }
    char* End() const { return FBytes.get() + FSize; }

private:
    std::unique_ptr<char[]> FBytes;
    std::size_t FSize;
};

// The edge bytes that are none of sought, in turn from a shift, so that each
// of them stands at every place over the offsets.
std::vector<char> BackgroundFor(const std::string& sought)
{
    std::vector<char> background;
    for (const char byte : EdgeBytes) {
        if (sought.find(byte) == std::string::npos) background.push_back(byte);
    }
    return background;
}

void Fill(const TExactBuffer& buffer, const std::vector<char>& background, std::size_t shift)
{
    std::size_t i = shift;
    for (char* p = buffer.Begin(); p != buffer.End(); ++p) *p = background[i++ % background.size()];
}

// Every range [start, length) of a buffer of length bytes, with no sought
// byte, one at every distance from the start (for the first starts), or
// one at the last place; place() puts one there and visit() compares.
template <class TVisit>
void ForEveryRange(const std::string& sought, TVisit visit)
{
    const std::vector<char> background = BackgroundFor(sought);
    for (std::size_t length = 0; length <= LongestRange && !::testing::Test::HasFatalFailure(); ++length) {
        const TExactBuffer buffer(length);
        for (std::size_t start = 0; start <= length && !::testing::Test::HasFatalFailure(); ++start) {
            Fill(buffer, background, length + start);
            visit(buffer.Begin() + start, buffer.End());
            const std::size_t lastPlace = start < StartsWithEveryDistance ? start : (length == 0 ? 0 : length - 1);
            for (std::size_t place = std::max(start, lastPlace); place < length; ++place) {
                const char saved = buffer.Begin()[place];
                buffer.Begin()[place] = sought[place % sought.size()];
                visit(buffer.Begin() + start, buffer.End());
                buffer.Begin()[place] = saved;
            }
        }
    }
}

struct TSoughtTriple {
    char A, B, C;
};

TEST(ByteSearchTwins, FindFirstOfFindsWhatTheByteLoopFinds)
{
    for (const TSoughtTriple sought : {TSoughtTriple{'\n', '\n', '\n'}, TSoughtTriple{'"', '\n', ','},
                                       TSoughtTriple{'"', '\n', '\t'}, TSoughtTriple{'\0', '\x80', '\xFF'}}) {
        std::size_t found = 0;
        ForEveryRange({sought.A, sought.B, sought.C}, [&](const char* p, const char* end) {
            const char* const plain = FindFirstOfPlain(p, end, sought.A, sought.B, sought.C);
            ASSERT_EQ(FindFirstOfSse2(p, end, sought.A, sought.B, sought.C) - p, plain - p)
                << "length " << end - p << ", sought " << int{sought.A};
            found += plain != end;
        });
        EXPECT_GT(found, 10000U);
    }
}

template <char A, char B>
void ExpectPairSearchesAgree()
{
    std::size_t found = 0;
    ForEveryRange({A, B}, [&](const char* p, const char* end) {
        const char* const plain = FindFirstOfPairPlain<A, B>(p, end);
        ASSERT_EQ((FindFirstOfPairSse2<A, B>(p, end) - p), plain - p) << "length " << end - p;
        found += plain != end;
    });
    EXPECT_GT(found, 10000U);
}

TEST(ByteSearchTwins, FindFirstOfPairFindsWhatTheByteLoopFinds)
{
    ExpectPairSearchesAgree<'-', '/'>();
    ExpectPairSearchesAgree<'a', 'A'>();
}

// The 32-byte masks, at every place of a buffer that ends with the window,
// over fills that put every edge byte at every place of it.
TEST(ByteSearchTwins, LoadMasksAreTheByteLoopsMasks)
{
    constexpr std::size_t windowsBefore = 3;
    const TExactBuffer buffer(LoadSize * windowsBefore);
    for (const char sought : EdgeBytes) {
        const std::vector<char> background = EdgeBytes;  // sought among the rest
        const TSse2SoughtByte fast(sought);
        const TPlainSoughtByte plain(sought);
        std::uint32_t seen = 0;
        for (std::size_t shift = 0; shift < background.size(); ++shift) {
            Fill(buffer, background, shift);
            for (const char* p = buffer.Begin(); p + LoadSize <= buffer.End(); ++p) {
                const std::uint32_t expected = TPlainByteLoad(p).MaskOf(plain);
                ASSERT_EQ(TSse2ByteLoad(p).MaskOf(fast), expected) << "sought " << int{sought};
                seen |= expected;
            }
        }
        EXPECT_EQ(seen, ~std::uint32_t{0}) << "sought " << int{sought} << " at every place";
    }
}

TEST(ByteSearchTwins, PairMasksAreTheByteLoopsMasks)
{
    const TExactBuffer buffer(LoadSize * 3);
    std::uint32_t seen = 0;
    for (std::size_t shift = 0; shift < EdgeBytes.size(); ++shift) {
        Fill(buffer, EdgeBytes, shift);
        for (const char* p = buffer.Begin(); p + LoadSize <= buffer.End(); ++p) {
            const std::uint32_t expected = PairMask32Plain<'-', '/'>(p);
            ASSERT_EQ((PairMask32Sse2<'-', '/'>(p)), expected);
            seen |= expected;
        }
    }
    EXPECT_EQ(seen, ~std::uint32_t{0});
}

#else

TEST(ByteSearchTwins, NoSse2OnThisTarget)
{
    GTEST_SKIP() << "the plain searches are the only ones here, and the whole suite runs over them";
}

#endif

}  // namespace
