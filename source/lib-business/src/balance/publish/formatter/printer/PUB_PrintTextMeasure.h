#pragma once
// How wide a text prints in the pixel geometry of the RX-10 (East Asian languages):
// the measuring seam of the printout layout. The real measurer asks Qt's font
// metrics; tests install one with fixed glyph widths.

#include <string>

namespace BalanceBusiness {

class PUB_PrintTextMeasure_I {
 public:
  virtual ~PUB_PrintTextMeasure_I() = default;
  // Width in pixels of a UTF-8 text.
  virtual int PixelWidth(const std::string& text) = 0;
};

// The font of the pixel geometry (fixed-width system font, 12 pixels, no
// antialiasing), built once per thread and measured with QFontMetrics. Needs a
// QGuiApplication; without one it counts 6 pixels a narrow and 12 a wide character.
class PUB_QtTextMeasure_C : public PUB_PrintTextMeasure_I {
 public:
  int PixelWidth(const std::string& text) override;
};

}  // namespace BalanceBusiness
