#pragma once
// The module's fixed paths below the sandbox root. It links nothing of the main
// program, so it carries these few lines of its own.
#include <string>

namespace Glimtap {

// `devicePath` below the folder named by BELSORA_ROOT; unset, empty or "/" leave it as is.
std::string rootPath(const char* devicePath);

}  // namespace Glimtap
