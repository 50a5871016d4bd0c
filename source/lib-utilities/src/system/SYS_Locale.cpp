#include "system/SYS_Locale.h"

#include <clocale>

namespace Utilities {

void SYS_FixNumericLocale() { (void)std::setlocale(LC_NUMERIC, "C"); }

}  // namespace Utilities
