#pragma once
// The base of the application report builders. So far it holds the series switch the
// report texts read; the build sequence comes with the application builders.

#include "balance/publish/formatter/pdf/base/PDF_BuilderBase.h"

namespace BalanceBusiness {

class PDF_ApplicationBuilder_C : public PDF_BuilderBase_C {
 public:
  PDF_ApplicationBuilder_C();
  ~PDF_ApplicationBuilder_C() override;

  // The application settings' measurement-series switch: a series report.
  bool IsSeriesOn() const { return m_bSeriesOn; }

 protected:
  bool m_bSeriesOn{false};
};

}  // namespace BalanceBusiness
