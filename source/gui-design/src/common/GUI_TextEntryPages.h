#pragma once
// The alphanumeric keyboard pages that take characters typed outside the screen: from
// a USB keyboard or a barcode reader through the application object, and the text the
// Dazudorez-compatible command set types through the GUI manager (the same pages
// without 95, 430, 431 and 525).

#include <algorithm>
#include <array>

namespace HMI {

inline constexpr std::array kTextEntryPages{78,  86,  88,  89,  91,  92,  93,  94,  95,  96,  97,  98,  223, 229, 230,
                                            234, 237, 241, 245, 252, 283, 307, 309, 316, 317, 325, 331, 332, 339, 345,
                                            351, 352, 358, 430, 431, 462, 463, 464, 465, 525, 538, 539, 540, 541};
inline constexpr std::array kTypingPages{78,  86,  88,  89,  91,  92,  93,  94,  96,  97,  98,  223, 229, 230,
                                         234, 237, 241, 245, 252, 283, 307, 309, 316, 317, 325, 331, 332, 339,
                                         345, 351, 352, 358, 462, 463, 464, 465, 538, 539, 540, 541};
static_assert(kTextEntryPages.size() == 44 && kTypingPages.size() == 40);

constexpr bool GUI_IsTextEntryPage(int page) {
  return std::find(kTextEntryPages.begin(), kTextEntryPages.end(), page) != kTextEntryPages.end();
}

constexpr bool GUI_IsTypingPage(int page) {
  return std::find(kTypingPages.begin(), kTypingPages.end(), page) != kTypingPages.end();
}

}  // namespace HMI
