// A short run of bytes copied as a fixed number of whole sixteen-byte
// pieces, whatever its length: no call, and no branch on a length that
// changes from line to line and so is mispredicted. The copy reads and
// writes past the run's end, up to the pieces' total; the caller has both
// that many bytes readable from the source and that much room at the
// destination, and what lands past the run is written over or never kept.
#pragma once

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline constexpr std::size_t WholePiece = 16;

// Copies Pieces * WholePiece bytes from from to out; the ranges do not
// overlap.
template <std::size_t Pieces>
[[gnu::always_inline]] inline void CopyWholePieces(char* const out, const char* const from) noexcept
{
    for (std::size_t i = 0; i < Pieces; ++i) {
#if defined(__SSE2__)
        const __m128i piece = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * WholePiece));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * WholePiece), piece);
#else
        std::memcpy(out + i * WholePiece, from + i * WholePiece, WholePiece);
#endif
    }
}
