#pragma once
// The keyboard output channel: types each published sample into the PC it is plugged
// into as a USB keyboard. Its own queue and worker; the worker takes an entry out under
// the queue lock and types it without the lock (a character can take 70 ms), so a
// publisher never waits for the typing. Entries wait while the keyboard is not
// connected, which the channel reports as error 6.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "balance/publish/PUB_BaseProxy.h"
#include "balance/publish/PUB_PublishQueue.h"
#include "balance/publish/transfer/PUB_DropToCursorFormatApplication.h"
#include "balance/publish/transfer/PUB_TransferSettings.h"

namespace BalanceBusiness {

class PUB_DropToCursorProxy_C final : public PUB_BaseProxy_C {
 public:
  // Types one text on the connection; the device manager unless replaced.
  using Sender = std::function<bool(int connection, const std::string& text)>;

  explicit PUB_DropToCursorProxy_C(Sender sender = {}, PUB_PublishQueue_C::Done done = {});
  ~PUB_DropToCursorProxy_C() override;

  void Init() override;
  void On_NVDataChange(uint16_t id) override;
  [[nodiscard]] PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override {
    return PlatformCore::QZ_DEVICE_LOGICAL_DROP_TO_CURSOR;
  }
  void EmptyQueue() override;
  void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ProxyConnected() override;
  void On_ProxyDestroyed() override;
  bool CanPublish() override { return true; }
  bool IsPublishing() override { return true; }
  bool IsValidProxy() override { return GetState() == PUB_ProxyState_E_Connected; }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override;
  bool CleanErrorCode() override;
  using PUB_BaseProxy_C::PublishData;
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override;
  void UpdateBehavior() override;
  void Release() override;

  bool SendData(const std::string& text);
  void StartTask();
  void StopTask();
  // Whether the keyboard types requests of this type.
  [[nodiscard]] static bool IsTyped(PUB_PublishType_E type);

 private:
  void Write(const PUB_PublishQueue_C::Entry& entry);
  // Drops what waits; true when something was dropped (exception 15/1 posted).
  bool DropWaiting();

  Sender m_sender;
  std::atomic<bool> m_enabled{false};
  std::mutex m_settingsMutex;  // guards m_settings only; nothing is called under it
  PUB_TransferSettings_ST m_settings;
  PUB_PublishQueue_C m_queue;
};

}  // namespace BalanceBusiness
