#pragma once
// The ToUnicode map of a face on libharu's "UTF-8" encoder. libharu 2.3 gives such a face
// its encoding's own CMap as the ToUnicode map: "begincidrange" ranges, which a ToUnicode
// map may not hold, so readers warn about every face on every page and guess the text.
// The encoder writes each character as its code point in the Basic Multilingual Plane
// (Identity-H), so the text maps to itself: this writes that identity in "beginbfrange"
// ranges into the same stream, through libharu's own stream objects, before the document
// is saved.
//
// Belongs to the one document the face is loaded into (one thread).

#include <hpdf.h>

#include <string>

namespace BalanceBusiness {

// The identity map's stream content.
const std::string& PDF_IdentityToUnicodeMap();
// False, leaving libharu's map, when the face has no ToUnicode stream.
[[nodiscard]] bool PDF_WriteIdentityToUnicode(HPDF_Font font);

}  // namespace BalanceBusiness
