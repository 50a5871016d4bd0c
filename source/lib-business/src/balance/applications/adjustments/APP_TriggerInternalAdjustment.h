#pragma once
// Stand-in for the triggered internal adjustment until the adjustment applications
// are built: it keeps the operations the automatic trigger and the host commands call
// and hands each call to the call recorder ("TriggeredAdjustment::Init 7"). A host
// command start asks the trigger first, as the adjustment itself will.

#include <cstdint>
#include <string>

namespace BalanceBusiness {

class APP_TriggerInternalAdjustment_C {
 public:
  virtual ~APP_TriggerInternalAdjustment_C() = default;
  // 6 temperature, 7 time schedule, 8 start-up series, 9 after levelling, 10 host
  // command; false when a host command start is refused.
  virtual bool Init(uint32_t startMode);
  virtual void setCommandId(int connection, const std::string& word);
  virtual bool PrintResults();
  virtual void ExecuteProcessingEvent(uint32_t event);
  // The host's reset cancels it as the user would.
  virtual void setCancelManual(bool manual);
};

}  // namespace BalanceBusiness
