#pragma once
// The business command factory: a new command object for a business command word,
// or null for a word without a class (the core then answers "ES").

#include <cstddef>
#include <memory>

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

class CHT_CommandProvider_C {
 public:
  CHT_CommandProvider_C() = default;
  virtual ~CHT_CommandProvider_C() = default;
  // Whole word, exact and case-sensitive.
  [[nodiscard]] virtual std::unique_ptr<SecurityCore::CMD_CommandBase_C> CreateCommand(const char* word) const;

  // The words the factory knows, in its table's order.
  [[nodiscard]] static size_t WordCount();
  [[nodiscard]] static const char* Word(size_t index);
};

}  // namespace BalanceBusiness
