#pragma once
// The weighing parameters of a profile file of the weighing-module simulator ("ident [i0
// [i1]] hexvalue [valid]" a line, '#' a comment), taken into the terminal's copy of the
// module's parameters as the terminal takes them from the module's dump: each value
// sized as the terminal holds it (shorter ones zero-filled), its validity as given. A
// parameter the terminal does not hold is passed over, as the dump's would be.

#include <QString>

namespace Viewer {

// The module the run command's factory balance plays: its profile, written at build time.
inline const char* const kFactoryModuleProfile = BELSORA_MODULE_PROFILE;

// False and what is wrong, with its line, when the file does not read.
bool LoadModuleProfile(const QString& file, QString& error);

}  // namespace Viewer
