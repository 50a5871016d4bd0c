#pragma once
// A text whose baseline starts at a point, in millimetres from the drawing origin.

#include <hpdf.h>

#include <string>

namespace BalanceBusiness {

class FMT_PDFTextArea_C {
 public:
  FMT_PDFTextArea_C() = default;
  // A null text is refused with std::logic_error, as a std::string refuses it.
  FMT_PDFTextArea_C(const HPDF_Point& position, const char* text);

  const HPDF_Point& getPosition() const { return m_position; }
  void setPosition(const HPDF_Point& position) { m_position = position; }
  const std::string& getText() const { return m_text; }
  void setText(const char* text);
  void setText(const std::string& text) { m_text = text; }

 private:
  HPDF_Point m_position{0.0f, 0.0f};
  std::string m_text;  // UTF-8
};

}  // namespace BalanceBusiness
