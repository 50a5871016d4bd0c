#include "balance/publish/formatter/pdf/base/PDF_BuilderBase.h"

#include <cassert>

#include "balance/publish/formatter/pdf/utilities/PDF_A4Document.h"

namespace BalanceBusiness {

PDF_BuilderBase_C::PDF_BuilderBase_C(PaperSize_E paperSize) : m_paperSize(paperSize) {
  // The builders always pass A4; without assertions another value still gets a
  // document, never none.
  assert(paperSize == A4 && "DF_Builder_I::PDF_BuilderBase_C: wrong paper size!");
  m_pdfDoc = std::make_unique<PDF_A4Document_C>();
}

PDF_BuilderBase_C::~PDF_BuilderBase_C() = default;

}  // namespace BalanceBusiness
