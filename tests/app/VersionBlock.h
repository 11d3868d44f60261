// Reads the raw version record as Windows stores it: a tree of nodes, each
// with its length, its value's length, its type, a key and its children,
// aligned to 4 bytes. Reading it raw shows the order of the strings, which
// VerQueryValueW hides.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace vt::test {

struct TVersionNode
{
    std::wstring Key;
    unsigned ValueLength = 0;  // in bytes for binary values, in characters for texts
    unsigned Type = 0;         // 1: text, 0: binary
    std::span<const std::byte> Value;
    std::vector<TVersionNode> Children;

    // The value as text, without its terminating zero.
    std::wstring Text() const;
    const TVersionNode* Child(std::wstring_view key) const;
};

// Throws std::runtime_error if the block is not well formed.
TVersionNode ParseVersionBlock(std::span<const std::byte> block);

}  // namespace vt::test
