#pragma once
// The terminal's side of the module-callback interface: each notice of the module
// goes on to the platform targets (RPC_Targets), the exception queue or the clock.
// The main weight record is converted, checked against the module's CRC and sealed
// here; the time stamp sets the clock.
//
// Runs on the node's dispatching thread, one call at a time; its state (the first
// time stamp flag and the weight log count) is that thread's alone.

#include "weighing/qz-rpc-client/WeighingVukoCallbackInterface.h"

namespace PlatformCore::weighingvukocallback {

class Server final : public ServerI {
 public:
  // Every 3000th main record is logged, the first one included.
  static constexpr int kWeightLogEvery = 3000;

  void OnWeightUpdate(const std::tuple<RawWeightValue, std::array<unsigned char, 7>, unsigned int>& args) override;
  void OnKORBStateChanged(const KORBStatus& args) override;
  void OnBalanceStateChanged(const BalanceStateResult& args) override;
  void SynchronizeSimpleWeighingParam(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, bool>& args) override;
  void SynchronizeOneDArrayWeighingParam(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, bool, unsigned char>& args) override;
  void SynchronizeTwoDArrayWeighingParam(const std::tuple<unsigned short, std::array<unsigned char, 100>, bool,
                                                          unsigned char, unsigned char>& args) override;
  void StartToSynchronizeWeighingParam() override;
  void SynchronizeWeighingParamDone() override;
  void SynchronizeTimestamp(const SensorTimestamp& args) override;
  void OnSignalPlantDataUpdate(const SignalPlantData& args) override;
  void LFTKeyPressed() override;
  void IsWaitingAutoTare(const bool& args) override;
  void LoadCellErrorInfo(const std::tuple<unsigned short, unsigned short>& args) override;
  void AuthenticationDone(const bool& args) override;
  void SynchronizeSimpleWeighingParamEx(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool>& args) override;
  void SynchronizeOneDArrayWeighingParamEx(const std::tuple<unsigned short, std::array<unsigned char, 100>,
                                                            unsigned char, bool, unsigned char>& args) override;
  void SynchronizeTwoDArrayWeighingParamEx(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool, unsigned char,
                       unsigned char>& args) override;
  void OnWeightDataUpdate(const std::tuple<std::array<unsigned char, 80>, unsigned char>& args) override;
  void OnImmediateWeightUpdate(const std::tuple<std::array<unsigned char, 40>, unsigned char>& args) override;

  // The command line that sets the system clock to a module time stamp, or empty
  // when a field is out of range (years 2010 to 2037, month 1 to 12, day 1 to 31,
  // hour 0 to 23, minute and second 0 to 59).
  [[nodiscard]] static std::string DateCommandLine(const SensorTimestamp& timestamp);

 private:
  void SendClockToModule();

  bool m_firstTimestamp{true};
  int m_weightLogCount{1};
};

}  // namespace PlatformCore::weighingvukocallback
