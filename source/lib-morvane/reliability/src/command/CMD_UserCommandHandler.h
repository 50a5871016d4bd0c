#pragma once
// The business layer's hooks into command processing; implemented by the business
// command manager. Called with the command manager's mutex held: it must not call
// ProcessCommand.

#include "RLB_Export.h"

namespace SecurityCore {

struct CMD_CommandEntry;

class RELIABILITY_EXPORT CMD_UserCommandHandler_I {
 public:
  virtual ~CMD_UserCommandHandler_I() = default;
  // Offered a line whose command word is not in the list; true means handled.
  virtual bool ProcessAfterCommand(int connection, const char* line) = 0;
  // Offered every line first; true means handled (it has replied itself).
  virtual bool ProcessBeforeCommand(int connection, const char* line) = 0;
  // Runs a business command (kinds 2 and 3); returns a reply code.
  virtual int ProcessCommand(int connection, const CMD_CommandEntry* entry, const char* parameters) = 0;
  virtual bool IsForceLevelingAndOutOfLevel() = 0;
};

}  // namespace SecurityCore
