#include "system/UTL_Process_I.h"

#include <cstdio>

#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"

namespace Utilities {
namespace {
constexpr const char* kSrc = "source/lib-utilities/src/common/UTL_Process_I";
}

bool UTL_Process_I::execute(const std::string& program, const std::string& arguments) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "UTL_Process:execute:: arguments: %s",
                    mask_command_secrets(arguments));
  std::string commandLine = program;
  if (!arguments.empty()) {
    commandLine.push_back(' ');
    commandLine.append(arguments);
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "UTL_Process:execute:: command_line: %s",
                    mask_command_secrets(commandLine));
  return processExecute(commandLine);
}

bool UTL_Process_I::processExecute(const std::string& commandLine) {
  FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (pipe == nullptr) return true;
  char piece[1024];
  while (std::fgets(piece, sizeof piece, pipe) != nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "UTL_Process:processExecute:: %s", piece);
  }
  return ::pclose(pipe) != 0;
}

}  // namespace Utilities
