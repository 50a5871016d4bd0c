#pragma once
// The weight commands of the KVEL set (S, SI, SIR, SU, SIU, SIRU, SNR, SNRU, SR, SRU,
// SXIR, SUM, SIUM, ST, UPD): the object parses the request and either answers at once
// or registers a weight request for its connection in the common command manager,
// which answers it from the weights and the repeat task. Nothing runs on the object
// after Process has returned.

#include "command/CMD_CommandBase.h"
#include "command/CMD_CommandEntry.h"

namespace PlatformCore {

class CMD_WeightRequest_C : public SecurityCore::CMD_CommandBase_C {
 public:
  explicit CMD_WeightRequest_C(const char* word) : CMD_CommandBase_C(word) {}
  bool CanProcessCommand() override;
  int QueryData() override;
  int WriteData() override;

 private:
  int ReplyImmediate(bool definitionUnit, bool sium);
  SecurityCore::CMD_CommandSet_E m_commandSet{SecurityCore::CMD_COMMANDSET_KVEL};
};

}  // namespace PlatformCore
