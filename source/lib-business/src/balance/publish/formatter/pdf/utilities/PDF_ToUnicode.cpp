#include "balance/publish/formatter/pdf/utilities/PDF_ToUnicode.h"

#include <hpdf_font.h>
#include <hpdf_objects.h>
#include <hpdf_streams.h>

#include <cstdio>
#include <vector>

namespace BalanceBusiness {

namespace {

// A bfrange line may not cross its last byte: one range per high byte. The surrogates
// (D800 to DFFF) are no characters, and libharu gives no code below 0x20 a glyph.
std::string MakeMap() {
  std::vector<unsigned> highs;
  for (unsigned high = 0; high < 0x100; ++high)
    if (high < 0xD8 || high > 0xDF) highs.push_back(high);
  std::string map =
      "/CIDInit /ProcSet findresource begin\n"
      "12 dict begin\n"
      "begincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n"
      "/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // At most 100 entries between a begin and its end.
  for (size_t first = 0; first < highs.size(); first += 100) {
    const size_t count = std::min<size_t>(100, highs.size() - first);
    map += std::to_string(count) + " beginbfrange\n";
    for (size_t i = first; i < first + count; ++i) {
      const unsigned from = highs[i] << 8 | (highs[i] == 0 ? 0x20 : 0x00);
      char line[32];
      std::snprintf(line, sizeof line, "<%04X> <%04X> <%04X>\n", from, highs[i] << 8 | 0xFF, from);
      map += line;
    }
    map += "endbfrange\n";
  }
  map +=
      "endcmap\n"
      "CMapName currentdict /CMap defineresource pop\n"
      "end\n"
      "end\n";
  return map;
}

}  // namespace

const std::string& PDF_IdentityToUnicodeMap() {
  static const std::string map = MakeMap();
  return map;
}

bool PDF_WriteIdentityToUnicode(HPDF_Font font) {
  if (font == nullptr) return false;
  auto* map = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT));
  if (map == nullptr || map->stream == nullptr) return false;
  // The encoding CMap's own entries do not belong to a ToUnicode stream.
  for (const char* key : {"Type", "CMapName", "CIDSystemInfo", "WMode"}) (void)HPDF_Dict_RemoveElement(map, key);
  HPDF_MemStream_FreeData(map->stream);
  const std::string& text = PDF_IdentityToUnicodeMap();
  return HPDF_Stream_Write(map->stream, reinterpret_cast<const HPDF_BYTE*>(text.data()),
                           static_cast<HPDF_UINT>(text.size())) == HPDF_OK;
}

}  // namespace BalanceBusiness
