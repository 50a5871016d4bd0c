#pragma once
// The single entry point of publishing: producers hand it a filled publish record and
// a publish type, the business message thread settings and history printouts, the user
// interface asks for the state, cancels and retries. It offers every request to its
// channel proxies in a fixed order, keeps the proxies still working on the current
// request, raises the publishing events (132 started, 133 over, 134 a problem),
// reports the publish function to key control and tells the application when
// publishing has ended. It formats nothing and writes to no device.
//
// Locks: the list lock guards the in-publishing and error lists, the last request and
// the publish info. No proxy, event, beep, key report or application call runs while
// it is held. The proxy list is built by Init and only read until Release.

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "balance/publish/PUB_BaseProxy.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/device/SYS_ConnectionMngr.h"

namespace BalanceBusiness {

enum BAL_PublishExportStorage_E : int32_t { BAL_EXPORT_STORAGE_USB = 0, BAL_EXPORT_STORAGE_FILE_SHARE = 1 };
enum BAL_PublishTransferServiceType_E : int32_t {
  BAL_TRANSFER_DROP_TO_CURSOR = 0,
  BAL_TRANSFER_HOST_COMMAND = 1,
  BAL_TRANSFER_PC_SOFTWARE = 2,
};

// What the manager tells parts outside publishing: the key-control report of the
// publish function (function 3, key 5), the feedback beep and the end of publishing
// to the current application. Tests install a recording one.
class PUB_PublishSinks_I {
 public:
  virtual ~PUB_PublishSinks_I() = default;
  virtual void KeyReport(int32_t process) = 0;
  virtual void Beep() = 0;
  virtual void PublishFinish() = 0;
};

class PUB_PublishManage_C final : public SYS_DeviceConnectionObserver_I {
 public:
  using ProxyPtr = std::shared_ptr<PUB_BaseProxy_C>;
  // Makes the proxy of one logical type (1 to 6). Installed by the channels' owner and
  // by tests; empty: a stand-in that refuses everything for each channel not built.
  using ProxyFactory = std::function<ProxyPtr(PlatformCore::QZ_DEVICE_LogicalType_E)>;

  static constexpr uint32_t kEventStarted = 132;
  static constexpr uint32_t kEventOver = 133;
  static constexpr uint32_t kEventProblem = 134;

  static PUB_PublishManage_C* Instance();
  static void SetProxyFactory(ProxyFactory factory);
  // nullptr: key control, the peripheral manager and the application port. The sinks
  // must outlive every call that may reach them.
  static void SetSinks(PUB_PublishSinks_I* sinks);

  // Once by the business start-up: subscribes to the connection manager and makes the
  // six proxies (printer, USB storage, drop to cursor, host command channel, file
  // share, PC software), each initialised, in the order requests are offered.
  void Init();
  // Unsubscribes, stops every proxy's worker, then drops the proxies.
  void Release();

  // Samples and results. owner keeps alive what the record's sample or component list
  // points into; a list without owner is refused.
  void PublishFormatResultData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner = {});
  void PublishSettingData(PUB_PublishType_E type);
  void PublishHistoryData(PUB_PublishType_E type, const CFG_HistoryFilter_ST* filter);
  // From a proxy's worker once its queue has run empty after it published.
  void pulishIsDone(PlatformCore::QZ_DEVICE_LogicalType_E type);
  void CancelPublish();
  void CancelPublishByLogicalType(PlatformCore::QZ_DEVICE_LogicalType_E type);
  bool RetryTriggerPublishProblemEvent(PlatformCore::QZ_DEVICE_LogicalType_E type);
  void RetryPublishData(PUB_PublishType_E type, PlatformCore::QZ_DEVICE_LogicalType_E logicalType);

  bool CheckErrorCode(PlatformCore::QZ_DEVICE_LogicalType_E& type, PlatformCore::QZ_Publish_ErrorCode_E& code);
  bool CleanError(PlatformCore::QZ_DEVICE_LogicalType_E& type);
  bool TriggerPublishProblemEvent();
  bool CheckPrintError();
  bool IsInPublishing();
  bool IsChannelBusy(PlatformCore::QZ_DEVICE_Type_E type);
  bool IsCommunicationValid();
  bool HasValidPrintChannel();
  void GetPublishInfo(BalanceInterface::PublishInfo_ST& info);
  bool isAvailable(PlatformCore::QZ_DEVICE_LogicalType_E type);
  bool isPrinterAvailable();
  bool isStorageAvailable(BAL_PublishExportStorage_E storage);
  bool isServiceAvailable(BAL_PublishTransferServiceType_E service);
  bool isExist(PlatformCore::QZ_DEVICE_LogicalType_E type);
  bool isPrinterExist();
  bool isStorageExist(BAL_PublishExportStorage_E storage);
  bool isServiceExist(BAL_PublishTransferServiceType_E service);
  static std::string getDeviceTypeName(PlatformCore::QZ_DEVICE_LogicalType_E type);
  void doEnableAllProxyTimer(bool enable);

  void On_ConnectionCreated(int id, PlatformCore::QZ_DEVICE_LogicalType_E logicalType,
                            PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ConnectionConnected(int id, PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ConnectionDestroyed(int id, PlatformCore::QZ_DEVICE_LogicalType_E logicalType,
                              PlatformCore::QZ_DEVICE_Type_E type) override;

 private:
  PUB_PublishManage_C() = default;

  // One cycle's offers: a proxy is in the in-publishing list before it is offered, so
  // a worker done at once finds it; a refusal takes it out again. While offering, a
  // done that empties the list leaves the end to the offerer.
  void BeginOffers();
  bool Offer(const ProxyPtr& proxy, PUB_PublishType_E type, const PUB_FormatUnion& record, const PUB_RecordOwner& owner,
             bool track);
  // Ends the offers; true when every accepting proxy reported done meanwhile.
  bool EndOffers();
  // 132 with the publish info when accepted, then ends the offers; else 133, PublishFinish and
  // report 2.
  void AfterOffers(bool accepted, PUB_PublishType_E type, const PUB_FormatUnion& record, bool resultNumbers);
  // 133, beep, 134 with errors, PublishFinish, report 1.
  void EndCycle(bool errors);
  ProxyPtr FirstOfType(PlatformCore::QZ_DEVICE_LogicalType_E type) const;
  static BalanceInterface::PublishInfo_ST InfoOf(PUB_PublishType_E type, const PUB_FormatUnion& record,
                                                 bool resultNumbers);
  static void Event(uint32_t event);
  static void Report(int32_t process);
  static void Beep();
  static void Finish();
  static bool CommunicationOn();
  static bool ContinuousOutputStarted();

  std::mutex m_listMutex;
  PUB_PublishType_E m_lastType{};
  PUB_FormatUnion m_lastRecord;
  PUB_RecordOwner m_lastOwner;
  std::vector<ProxyPtr> m_proxies;  // fixed between Init and Release
  std::list<ProxyPtr> m_inPublishing;
  std::list<ProxyPtr> m_errors;
  BalanceInterface::PublishInfo_ST m_info;
  bool m_offering{false};
  bool m_endedWhileOffering{false};
  bool m_subscribed{false};
};

}  // namespace BalanceBusiness
