#pragma once
// The platform's command factory: a new command object for a platform command word,
// or null for a word it has no class for (the dispatcher then answers "ES").

#include <memory>

#include "command/CMD_CommandBase.h"

namespace PlatformCore {

class CMD_CommonCommandProvider_C {
 public:
  CMD_CommonCommandProvider_C() = default;
  virtual ~CMD_CommonCommandProvider_C() = default;
  // Whole word, exact and case-sensitive.
  [[nodiscard]] virtual std::unique_ptr<SecurityCore::CMD_CommandBase_C> CreateCommand(const char* word) const;
};

}  // namespace PlatformCore
