// Which of its two implementations each of vtdate's fast paths takes. Every
// trick (SSE2 compare and movemask over 16 bytes, SWAR over 8-byte words)
// stands beside a plain twin that reads one byte or digit at a time and is
// compiled in every build; a test holds each trick equal to its twin. Each
// kernel makes its choice in one place, from these two values.
//
// VT_PLAIN_TWINS (the CMake option of that name) makes every kernel take
// its plain twin, so that the whole suite can run over the plain code too;
// a target without SSE2 takes the plain twins of the SSE2 kernels anyway.
#pragma once

#if defined(VT_PLAIN_TWINS)
#define VT_SSE2_PATHS 0
#elif defined(__SSE2__)
#define VT_SSE2_PATHS 1
#else
#define VT_SSE2_PATHS 0
#endif

namespace fastpaths {

// Whether the SWAR kernels, which any target can run, are taken.
#if defined(VT_PLAIN_TWINS)
inline constexpr bool SwarPaths = false;
#else
inline constexpr bool SwarPaths = true;
#endif

}  // namespace fastpaths
