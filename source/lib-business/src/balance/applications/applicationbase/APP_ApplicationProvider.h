#pragma once
// Maps an application type to a new application object (suspended, not initialised).
// The table holds the classes built so far (1, piece counting; 41, the internal
// adjustment); a type without a class yet gives null, as do the triggered internal
// adjustment (33, created by its own trigger) and 55 (no application).

#include <functional>
#include <memory>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"

namespace BalanceBusiness {

class APP_UserApplBase_C;

class APP_ApplicationProvider_C {
 public:
  using Factory = std::function<std::shared_ptr<APP_UserApplBase_C>()>;

  [[nodiscard]] static std::shared_ptr<APP_UserApplBase_C> CreateApplication(APP_ApplicationType_E type);
  // false for a number outside the type table, for 33 and for 55; an empty factory
  // removes the class.
  static bool SetFactory(APP_ApplicationType_E type, Factory factory);
  // Every type back to the class built in for it, or to none (tests).
  static void ResetFactories();
};

}  // namespace BalanceBusiness
