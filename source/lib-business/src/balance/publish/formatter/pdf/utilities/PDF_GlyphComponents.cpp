/*
 * Looks up the glyph of each code point, reads that glyph's record from the font file and sets a
 * flag for each component it names in libharu's glyph table. Nothing happens before attach
 * succeeds: it stores the font definition last, once the file is open, and mark returns while that
 * pointer is null. The descriptor stays open for later mark calls and is closed by the destructor.
 */
#include "balance/publish/formatter/pdf/utilities/PDF_GlyphComponents.h"

#include <fcntl.h>
#include <hpdf_font.h>
#include <hpdf_fontdef.h>
#include <unistd.h>

#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"

namespace BalanceBusiness {

namespace {
// Composite glyph flags (TrueType 'glyf').
constexpr uint16_t kArgsAreWords = 0x0001;
constexpr uint16_t kScale = 0x0008;
constexpr uint16_t kMoreComponents = 0x0020;
constexpr uint16_t kXYScale = 0x0040;
constexpr uint16_t kTwoByTwo = 0x0080;
// A glyph header: contour count and bounding box.
constexpr size_t kGlyphHeader = 10;
// At most this many components are read from one glyph (stored data is outside input).
constexpr int kMaxComponents = 64;

// TrueType data is big-endian: the bytes 0x01 0x20 give 0x0120.
uint16_t Big16(const uint8_t* b) { return static_cast<uint16_t>(b[0] << 8 | b[1]); }

HPDF_TTFontDefAttr Attr(HPDF_FontDef fontdef) { return static_cast<HPDF_TTFontDefAttr>(fontdef->attr); }
}  // namespace

PDF_GlyphComponents_C::~PDF_GlyphComponents_C() {
  if (m_file >= 0) ::close(m_file);
}

bool PDF_GlyphComponents_C::attach(HPDF_Font font, const std::string& file) {
  if (font == nullptr || font->attr == nullptr) return false;
  HPDF_FontDef fontdef = static_cast<HPDF_FontAttr>(font->attr)->fontdef;
  if (fontdef == nullptr || fontdef->type != HPDF_FONTDEF_TYPE_TRUETYPE || fontdef->attr == nullptr) return false;
  const HPDF_TTFontDefAttr attr = Attr(fontdef);
  if (!attr->embedding || attr->glyph_tbl.offsets == nullptr || attr->glyph_tbl.flgs == nullptr) return false;
  m_file = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (m_file < 0) return false;
  m_fontdef = fontdef;
  return true;
}

void PDF_GlyphComponents_C::mark(std::string_view text) {
  if (m_fontdef == nullptr) return;
  for (const char32_t point : PDF_CodePoints(text)) {
    // libharu maps the basic plane only.
    if (point > 0xFFFF) continue;
    markGlyph(HPDF_TTFontDef_GetGlyphid(m_fontdef, static_cast<HPDF_UINT16>(point)));
  }
}

void PDF_GlyphComponents_C::markGlyph(uint16_t gid) {
  const HPDF_TTFontDefAttr attr = Attr(m_fontdef);
  // Glyph 0 is the missing glyph. The insert comes before the read, so a glyph is looked at once,
  // even if its read fails.
  if (gid == 0 || gid >= attr->num_glyphs || !m_checked.insert(gid).second) return;
  // The short index format stores half the byte offset: a stored 150 means byte 300.
  const uint64_t unit = attr->header.index_to_loc_format == 0 ? 2 : 1;
  const uint64_t start = attr->glyph_tbl.offsets[gid] * unit;
  // The offset table has one entry more than there are glyphs, so gid + 1 also holds for the last
  // one.
  const uint64_t end = attr->glyph_tbl.offsets[gid + 1] * unit;
  // An empty glyph, such as a space, has equal offsets and no record to read.
  if (end <= start + kGlyphHeader) return;
  uint64_t at = attr->glyph_tbl.base_offset + start;
  uint8_t head[2];
  if (!read(at, head, sizeof head) || static_cast<int16_t>(Big16(head)) != -1) return;  // a simple glyph
  at += kGlyphHeader;
  const uint64_t stop = attr->glyph_tbl.base_offset + end;
  for (int n = 0; n < kMaxComponents && at + 4 <= stop; ++n) {
    uint8_t entry[4];
    if (!read(at, entry, sizeof entry)) return;
    const uint16_t flags = Big16(entry);
    const uint16_t component = Big16(entry + 2);
    if (component < attr->num_glyphs) attr->glyph_tbl.flgs[component] = 1;
    // Flags and index take 4 bytes, then come the arguments and an optional scale. Flags 0x0029
    // advance by 4 + 4 + 2 = 10 bytes.
    at += 4 + ((flags & kArgsAreWords) != 0 ? 4 : 2);
    if ((flags & kScale) != 0) {
      at += 2;
    } else if ((flags & kXYScale) != 0) {
      at += 4;
    } else if ((flags & kTwoByTwo) != 0) {
      at += 8;
    }
    if ((flags & kMoreComponents) == 0) return;
  }
}

bool PDF_GlyphComponents_C::read(uint64_t offset, void* buffer, size_t size) const {
  // A short read counts as a failure, so callers never use a half-filled buffer.
  return ::pread(m_file, buffer, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

}  // namespace BalanceBusiness
