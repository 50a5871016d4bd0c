/*
 * Both entry points that take a C string pass it through one null check before m_text is touched,
 * so a refused setText leaves the previous text in place.
 */
#include "balance/publish/formatter/pdf/utilities/FMT_PDFTextArea.h"

#include <stdexcept>

namespace BalanceBusiness {

namespace {
const char* Checked(const char* text) {
  if (text == nullptr) throw std::logic_error("basic_string: construction from null is not valid");
  return text;
}
}  // namespace

FMT_PDFTextArea_C::FMT_PDFTextArea_C(const HPDF_Point& position, const char* text)
    : m_position(position), m_text(Checked(text)) {}

void FMT_PDFTextArea_C::setText(const char* text) { m_text = Checked(text); }

}  // namespace BalanceBusiness
