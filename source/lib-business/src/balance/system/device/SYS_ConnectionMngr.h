#pragma once
// The business layer's table of open channels: one record per channel registered with
// the platform device manager, and the created / connected / destroyed events its
// subscribers (the publish manager) build their output channels from.
//
// The list has a lock of its own, held only while the list is read or changed, never
// across the platform calls or the events. Each event travels as the trigger's data,
// so events raised on several threads at once each reach the subscribers intact.

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "balance/system/device/SYS_DeviceTypes.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_DeviceBase.h"

namespace BalanceBusiness {

class SYS_DeviceConnectionObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  virtual void On_ConnectionCreated(int id, PlatformCore::QZ_DEVICE_LogicalType_E logicalType,
                                    PlatformCore::QZ_DEVICE_Type_E type) = 0;
  virtual void On_ConnectionConnected(int id, PlatformCore::QZ_DEVICE_Type_E type) = 0;
  virtual void On_ConnectionDestroyed(int id, PlatformCore::QZ_DEVICE_LogicalType_E logicalType,
                                      PlatformCore::QZ_DEVICE_Type_E type) = 0;
};

// The platform device manager as the connection manager calls it; tests put a fake here.
class SYS_ConnectionPlatform_I {
 public:
  virtual ~SYS_ConnectionPlatform_I() = default;
  virtual int AddDevice(PlatformCore::QZ_DEVICE_Type_E type, const std::string& nodeName,
                        const std::shared_ptr<PlatformCore::DEV_DeviceBase_C>& device) = 0;
  virtual bool openDevice(int id, PlatformCore::QZ_DEVICE_EOL_E eol, SecurityCore::CMD_CommandSet_E commandSet) = 0;
  virtual bool closeDevice(int id) = 0;
};

class SYS_ConnectionMngr_C : public Utilities::UTL_ObserverManager_C {
 public:
  struct SYS_ConnectionInfo {
    PlatformCore::QZ_DEVICE_Type_E deviceType{PlatformCore::QZ_DEVICE_TYPE_SERIAL};
    PlatformCore::QZ_DEVICE_LogicalType_E logicalType{PlatformCore::QZ_DEVICE_LOGICAL_NONE};
    int32_t connectionId{-1};
    // The host service behind the channel: the KVEL service and the service tool share
    // logical type 4, only the KVEL service's channel carries publishing.
    CFG_ServiceType_E service{CFG_SERVICE_NONE};
  };
  enum SYS_ConnectionEvent_E : int32_t {
    SYS_CONNECTION_CREATED = 1,
    SYS_CONNECTION_CONNECTED = 2,
    SYS_CONNECTION_DESTROYED = 3,
  };
  // What one trigger carries.
  struct SYS_ConnectionEvent_ST {
    SYS_ConnectionEvent_E event{SYS_CONNECTION_CREATED};
    PlatformCore::QZ_DEVICE_Type_E deviceType{PlatformCore::QZ_DEVICE_TYPE_SERIAL};
    PlatformCore::QZ_DEVICE_LogicalType_E logicalType{PlatformCore::QZ_DEVICE_LOGICAL_NONE};
    int32_t connectionId{-1};
  };

  static SYS_ConnectionMngr_C* Instance();
  // Deletes the singleton (business-layer tear-down); the channels stay as they are.
  static void DestroyInstance();
  ~SYS_ConnectionMngr_C() override;

  void Init() override;
  void Release() override;
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer, const Utilities::UTL_ObserverPropsBase_C* props,
                             const void* data) override;

  void StartUp();
  void ShutDown();
  bool IsCommunicationBlocked() const { return m_communicationBlocked; }
  bool IsStarted() const;

  int createConnection(PlatformCore::QZ_DEVICE_Type_E type, const std::string& nodeName,
                       PlatformCore::QZ_DEVICE_LogicalType_E logicalType,
                       const std::shared_ptr<PlatformCore::DEV_DeviceBase_C>& device,
                       CFG_ServiceType_E service = CFG_SERVICE_NONE);
  bool connectConnection(int id, PlatformCore::QZ_DEVICE_EOL_E eol, SecurityCore::CMD_CommandSet_E commandSet);
  void destroyConnection(int id);
  void DisconnectAllChannels();
  bool findConnection(int id);
  PlatformCore::QZ_DEVICE_LogicalType_E getLogicTypeByConnectionId(int id);
  // The service the record names; none for a device or an unknown id.
  CFG_ServiceType_E getServiceByConnectionId(int id);

  void Subscribe(SYS_DeviceConnectionObserver_I* observer);
  void Unsubscribe(SYS_DeviceConnectionObserver_I* observer);
  void RaiseConnectionEvent(SYS_ConnectionEvent_E event, PlatformCore::QZ_DEVICE_Type_E type,
                            PlatformCore::QZ_DEVICE_LogicalType_E logicalType, int id);

  // nullptr: the platform's own device manager.
  void SetPlatform(SYS_ConnectionPlatform_I* platform);

 private:
  SYS_ConnectionMngr_C() = default;
  SYS_ConnectionPlatform_I& Platform();

  std::list<SYS_ConnectionInfo> m_connectionList;  // newest first
  mutable std::mutex m_listMutex;
  const bool m_communicationBlocked{false};
  bool m_started{false};
  std::atomic<SYS_ConnectionPlatform_I*> m_platform{nullptr};
};

}  // namespace BalanceBusiness
