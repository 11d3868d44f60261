/*
 * Turns the bytes of a version resource into a tree by recursive descent. ParseVersionBlock starts
 * ParseNode at offset 0; each call reads one node's lengths, type, key and value, then calls
 * itself for the children until the node's length is used up. Values are not copied: they are
 * spans into the block, which must outlive the tree.
 */
#include "VersionBlock.h"

#include <cstring>
#include <stdexcept>

namespace vt::test {

namespace {

// The next multiple of 4, or the offset itself if it is one: 6 gives 8, and 8 stays 8.
size_t AlignUp(size_t offset) { return (offset + 3) & ~size_t{3}; }

// Low byte first. The range check also ends the search for a key's terminating zero when there is
// none.
unsigned Word(std::span<const std::byte> block, size_t offset)
{
    if (offset + 2 > block.size())
        throw std::runtime_error("version block cut short");
    unsigned char bytes[2];
    std::memcpy(bytes, block.data() + offset, 2);
    return bytes[0] | (bytes[1] << 8);
}

// Offsets count from the start of the whole resource: alignment is relative
// to it, and every node starts aligned.
TVersionNode ParseNode(std::span<const std::byte> block, size_t start, size_t& end)
{
    TVersionNode node;
    const size_t length = Word(block, start);
    node.ValueLength = Word(block, start + 2);
    node.Type = Word(block, start + 4);
    end = start + length;
    if (length < 6 || end > block.size())
        throw std::runtime_error("version node length out of range");

    size_t offset = start + 6;
    for (unsigned c; (c = Word(block, offset)) != 0; offset += 2)
        node.Key.push_back(static_cast<wchar_t>(c));
    offset = AlignUp(offset + 2);

    // A text's length counts 16-bit characters, so 5 of them take 10 bytes.
    const size_t valueBytes = node.Type == 1 ? node.ValueLength * 2 : node.ValueLength;
    if (offset + valueBytes > end)
        throw std::runtime_error("version value runs past its node");
    node.Value = block.subspan(offset, valueBytes);
    offset = AlignUp(offset + valueBytes);

    // A child's length leaves out the padding after it: if one ends at 50, the next starts at 52.
    while (offset < end) {
        size_t childEnd = 0;
        node.Children.push_back(ParseNode(block, offset, childEnd));
        offset = AlignUp(childEnd);
    }
    return node;
}

}  // namespace

std::wstring TVersionNode::Text() const
{
    std::wstring text;
    // Stops at the first zero, and the bound leaves out an odd last byte.
    for (size_t i = 0; i + 1 < Value.size(); i += 2) {
        const auto c = static_cast<wchar_t>(std::to_integer<unsigned>(Value[i])
                                            | std::to_integer<unsigned>(Value[i + 1]) << 8);
        if (c == L'\0')
            break;
        text.push_back(c);
    }
    return text;
}

const TVersionNode* TVersionNode::Child(std::wstring_view key) const
{
    for (const auto& child : Children)
        if (child.Key == key)
            return &child;
    return nullptr;
}

TVersionNode ParseVersionBlock(std::span<const std::byte> block)
{
    size_t end = 0;
    return ParseNode(block, 0, end);
}

}  // namespace vt::test
