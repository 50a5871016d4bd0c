#pragma once
// The report document on A4 portrait pages, origin (20, 21.5) mm.

#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"

namespace BalanceBusiness {

class PDF_A4Document_C : public PDF_Element_I {
 public:
  PDF_A4Document_C();
  ~PDF_A4Document_C() override;

 protected:
  HPDF_Page createPage(HPDF_Doc& doc) override;
};

}  // namespace BalanceBusiness
