#pragma once
// An RGB colour of the PDF reports and the palette all report code draws with. The
// palette is constant data: nothing depends on the order in which the program starts.

#include <cstdint>

namespace BalanceBusiness {

class PDFColor_C {
 public:
  constexpr PDFColor_C() = default;  // black
  constexpr PDFColor_C(uint8_t red, uint8_t green, uint8_t blue)
      : m_r(static_cast<float>(red / 255.0)),
        m_g(static_cast<float>(green / 255.0)),
        m_b(static_cast<float>(blue / 255.0)) {}

  constexpr float getR() const { return m_r; }
  constexpr float getG() const { return m_g; }
  constexpr float getB() const { return m_b; }
  constexpr bool operator==(const PDFColor_C&) const = default;

 private:
  float m_r{0.0f};
  float m_g{0.0f};
  float m_b{0.0f};
};

inline constexpr PDFColor_C PDFColor_Blue{0, 68, 148};      // the left page bars
inline constexpr PDFColor_C PDFColor_White{255, 255, 255};  // the maker's name in the first-page bar
inline constexpr PDFColor_C PDFColor_Black{0, 0, 0};        // ordinary text and rules
inline constexpr PDFColor_C PDFColor_Grey{115, 115, 115};   // secondary rules, excluded samples
inline constexpr PDFColor_C PDFColor_Green{38, 153, 15};    // the text colour table only
inline constexpr PDFColor_C PDFColor_Red{230, 34, 58};      // the text colour table only
inline constexpr PDFColor_C PDFColor_Yellow{255, 207, 51};  // the text colour table only

}  // namespace BalanceBusiness
