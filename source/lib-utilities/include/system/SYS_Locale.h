#pragma once
// The process's number rules. Qt's application object takes the C library's locale
// from the environment; the program's fixed-format texts (host replies, weight texts,
// records, settings and export files) must keep the "C" decimal point whatever the
// machine's language, so every program entry that creates a Qt application object
// calls this right after it.

namespace Utilities {

// Sets LC_NUMERIC back to "C"; the other categories stay as they are.
void SYS_FixNumericLocale();

}  // namespace Utilities
