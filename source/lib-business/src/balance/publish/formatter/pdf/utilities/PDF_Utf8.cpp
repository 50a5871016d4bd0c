/*
 * Checks UTF-8 by hand and builds cleaning, decoding and cutting on that check. SequenceLength is
 * the judge for the functions that take arbitrary bytes: they step over a good sequence by its
 * length and over a bad byte by one. The length, last-character and cut functions look only at
 * continuation bits, so their results are meaningful for text that is already valid.
 */
#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"

#include <cstdint>

namespace BalanceBusiness {

namespace {

// The length of the well-formed sequence at `at`, 0 when none starts there.
size_t SequenceLength(std::string_view text, size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  const unsigned lead = b[at];
  // NUL counts as malformed here, which is why PDF_ValidUtf8 turns it into "?".
  if (lead < 0x80) return lead == 0 ? 0 : 1;
  size_t length = 0;
  uint32_t code = 0;
  uint32_t least = 0;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so two-byte leads begin at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  size_t k = 1;
  // Stops at the end of the text or at the first byte that is no continuation; k then stays below
  // length and the sequence is refused.
  while (k < length && at + k < n && (b[at + k] & 0xC0) == 0x80) {
    code = (code << 6) | (b[at + k] & 0x3F);
    ++k;
  }
  // E0 80 80 decodes to 0, below its least value 0x800; ED A0 80 gives the surrogate 0xD800; F4 90
  // 80 80 gives 0x110000. All three are refused.
  if (k < length || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The code point of the well-formed sequence of `length` bytes at `at`.
uint32_t CodePoint(std::string_view text, size_t at, size_t length) {
  // Checks nothing itself: length must come from SequenceLength. E2 82 AC gives 0x2, 0x02 and
  // 0x2C, joined to 0x20AC.
  const auto* b = reinterpret_cast<const unsigned char*>(text.data()) + at;
  if (length == 1) return b[0];
  uint32_t code = b[0] & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < length; ++k) code = (code << 6) | (b[k] & 0x3F);
  return code;
}

bool IsEastAsian(uint32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||  // hangul jamo
         (c >= 0x2E80 && c <= 0xA4CF) ||  // radicals, punctuation, kana, bopomofo, ideographs, Yi
         (c >= 0xA960 && c <= 0xA97F) ||  // hangul jamo extended
         (c >= 0xAC00 && c <= 0xD7FF) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||  // half- and full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

}  // namespace

std::string PDF_ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) {
      out.push_back('?');
      // One byte only, so the lead E4 followed by "A" becomes "?A" and the letter survives.
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

bool PDF_IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

size_t PDF_Utf8CharLength(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  size_t k = 1;
  while (at + k < text.size() && k < 4 && IsContinuation(text[at + k])) ++k;
  return k;
}

size_t PDF_Utf8LastCharStart(std::string_view text) {
  if (text.empty()) return 0;
  size_t at = text.size() - 1;
  // At most three continuation bytes belong to one character.
  for (int k = 0; k < 3 && at > 0 && IsContinuation(text[at]); ++k) --at;
  return at;
}

std::string PDF_Utf8Cut(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  // text[end] is the first byte dropped. Cutting "a" plus a two-byte character at 2 finds a
  // continuation byte there, steps back to 1 and keeps "a".
  size_t end = bytes;
  // A continuation byte at the cut belongs to the character before it.
  for (int k = 0; k < 3 && end > 0 && IsContinuation(text[end]); ++k) --end;
  return std::string(text.substr(0, end));
}

std::u32string PDF_CodePoints(std::string_view text) {
  std::u32string points;
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) {
      ++i;
      continue;
    }
    points.push_back(CodePoint(text, i, length));
    i += length;
  }
  return points;
}

bool PDF_HasEastAsian(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) {
      ++i;
      continue;
    }
    // One-byte characters lie below every range in IsEastAsian, so they need no decoding.
    if (length > 1 && IsEastAsian(CodePoint(text, i, length))) return true;
    i += length;
  }
  return false;
}

}  // namespace BalanceBusiness
