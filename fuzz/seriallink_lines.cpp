// Lines from the weighing module as the serial link handles them: RPC lines, the
// restart line, replies to a pending command and Sluvor frames and fragments. The
// first byte chooses the state the lines meet; the link has no port, so what it
// would send goes nowhere.

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandMngr.h"
#include "device/communication/DEV_HostChannelPath.h"
#include "device/communication/DEV_LoadCellDevice.h"

using namespace PlatformCore;

namespace {

class Nowhere : public DEV_HostChannelPath_I {
 public:
  bool SendDataAndEOL(int, const std::string&) override { return true; }
  bool SendRawData(int, const char* data, int length) override {
    if (length < 0 || length > 100 || (length > 0 && data == nullptr)) __builtin_trap();
    return true;
  }
};

class NoNode : public DEV_LoadCellNodeControl_I {
 public:
  bool Init() override { return true; }
  bool Start() override { return true; }
  bool Stop() override { return true; }
  void StopMainWeightStream() override {}
  void StartMainWeightStream(uint16_t) override {}
  int GetOperatingMode() override { return mode; }
  int mode{0};
};

DEV_LoadCellDevice_C* Link(NoNode& node) {
  static Nowhere nowhere;
  static DEV_LoadCellDevice_C* link = [&] {
    DEV_SetHostChannelPath(&nowhere);
    auto* manager = SecurityCore::CMD_CommandMngr_C::Instance();
    manager->AddOneCommandInList({0, SecurityCore::CMD_GROUP_XM, SecurityCore::CMD_KIND_MODULE, 1, "XM0001"});
    SecurityCore::CMD_EnableAccessRight(1);
    auto* l = DEV_LoadCellDevice_C::Instance();
    l->SetNodeControl(&node);
    return l;
  }();
  return link;
}

void Command(DEV_LoadCellDevice_C* link, const char* name, const char* line) {
  (void)link->SendCommand(3, name, line);
  link->ProcessCommand();
  link->WaitControlIdle();
  link->ProcessCommand();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  static NoNode node;
  DEV_LoadCellDevice_C* link = Link(node);
  if (size == 0) return 0;
  const uint8_t mode = input[0];
  node.mode = (mode & 0x08) ? 1 : 0;
  if ((mode & 0x01) && !link->IsSluvorMode()) Command(link, "XM0001", "XM0001 1");
  if ((mode & 0x02) && link->IsSluvorMode()) Command(link, "XM0001", "XM0001 0");
  if (mode & 0x04) Command(link, "S", "S");

  // Lines as the device hands them: no line ends, at most 254 characters.
  std::string line;
  for (size_t i = 1; i <= size; ++i) {
    const bool end = i == size || input[i] == '\n' || input[i] == '\r';
    if (!end) {
      if (line.size() < DEV_LoadCellDevice_C::kLineBufferSize - 2 && input[i] != 0) line += static_cast<char>(input[i]);
      continue;
    }
    if (!line.empty()) link->HandleLine(line.c_str());
    line.clear();
    link->ProcessCommand();
  }
  return 0;
}
