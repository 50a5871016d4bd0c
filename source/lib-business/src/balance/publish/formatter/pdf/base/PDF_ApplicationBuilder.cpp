#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

PDF_ApplicationBuilder_C::PDF_ApplicationBuilder_C() : PDF_BuilderBase_C(A4) {}

PDF_ApplicationBuilder_C::~PDF_ApplicationBuilder_C() = default;

}  // namespace BalanceBusiness
