#pragma once
// The components of composite glyphs in an embedded TrueType face. libharu 2.3 keeps in
// the face it embeds only the glyphs a text used, and reads the glyph index of a
// composite glyph's component as a signed 16-bit number: every component above 32767 is
// left out, and a glyph made of such components draws empty. In the East Asian face,
// nearly every ideograph and hangul syllable is such a glyph. This marks the components
// of the glyphs a text uses on libharu's own glyph table, read from the face's file.
//
// Belongs to the one document the face is loaded into (one thread).

#include <hpdf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace BalanceBusiness {

class PDF_GlyphComponents_C {
 public:
  PDF_GlyphComponents_C() = default;
  ~PDF_GlyphComponents_C();
  PDF_GlyphComponents_C(const PDF_GlyphComponents_C&) = delete;
  PDF_GlyphComponents_C& operator=(const PDF_GlyphComponents_C&) = delete;

  // The face (a libharu TrueType face, embedded) and its file; false, and nothing marked
  // later, when the face is not one or the file cannot be opened.
  bool attach(HPDF_Font font, const std::string& file);
  // Marks the components of the glyphs of a valid UTF-8 text as used.
  void mark(std::string_view text);

 private:
  // The glyph's components (one level: composite components are not nested in the faces
  // this serves), each marked; a glyph whose data cannot be read marks nothing.
  void markGlyph(uint16_t gid);
  bool read(uint64_t offset, void* buffer, size_t size) const;

  HPDF_FontDef m_fontdef{nullptr};  // libharu's
  int m_file{-1};
  std::unordered_set<uint16_t> m_checked;  // glyphs whose components are marked
};

}  // namespace BalanceBusiness
