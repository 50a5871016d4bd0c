/*
 * Fixes the shared report document to A4: the base receives the page origin and draws on pages
 * created here.
 */
#include "balance/publish/formatter/pdf/utilities/PDF_A4Document.h"

namespace BalanceBusiness {

PDF_A4Document_C::PDF_A4Document_C() : PDF_Element_I(HPDF_Point{20.0f, 21.5f}) {}

PDF_A4Document_C::~PDF_A4Document_C() = default;

HPDF_Page PDF_A4Document_C::createPage(HPDF_Doc& doc) { return m_pdfUtils.addA4Page(doc); }

}  // namespace BalanceBusiness
