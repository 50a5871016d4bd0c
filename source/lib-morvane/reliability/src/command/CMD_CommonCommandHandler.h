#pragma once
// Runs the common (kind 0) commands; implemented by the common command manager.
// Called with the command manager's mutex held: it must not call ProcessCommand.

#include "RLB_Export.h"

namespace SecurityCore {

class RELIABILITY_EXPORT CMD_CommonCommandHandler_I {
 public:
  virtual ~CMD_CommonCommandHandler_I() = default;
  // Returns a reply code (CMD_ReplyCode_E).
  virtual int ProcessCommandEvent(int connection, const char* commandName, const char* parameters) = 0;
  // Chooses "EL" instead of "ES" for a closed command.
  virtual bool IsStandbyMode() = 0;
};

}  // namespace SecurityCore
