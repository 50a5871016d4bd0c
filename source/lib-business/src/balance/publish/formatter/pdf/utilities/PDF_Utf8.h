#pragma once
// Report texts on their way to libharu. They come from records (identifications a host
// or an operator typed, texts stored on old media), so they may hold any bytes: libharu
// is only ever given valid UTF-8, and a text is only ever cut between whole characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace BalanceBusiness {

// The text with every byte that starts no complete, shortest, non-surrogate sequence,
// and every NUL, replaced by "?" (one per byte: the next byte may start a good one), as
// in the other result files.
std::string PDF_ValidUtf8(std::string_view text);
// Whether PDF_ValidUtf8 would leave the text as it is.
bool PDF_IsValidUtf8(std::string_view text);
// The length in bytes of the character that starts at `at` of a valid text (1 for a
// byte that starts none, 0 at the end).
size_t PDF_Utf8CharLength(std::string_view text, size_t at);
// Where the last character of a valid text starts (0 for an empty text).
size_t PDF_Utf8LastCharStart(std::string_view text);
// The longest start of a valid text that holds at most `bytes` bytes and ends on a
// whole character.
std::string PDF_Utf8Cut(std::string_view text, size_t bytes);
// The code points of a text, a byte that starts no valid sequence left out.
std::u32string PDF_CodePoints(std::string_view text);
// Whether the text holds a Chinese, Japanese or Korean character (ideographs, kana,
// hangul, their punctuation and full-width forms), which the Latin faces lack.
bool PDF_HasEastAsian(std::string_view text);

}  // namespace BalanceBusiness
