#pragma once
// The application bench for basic weighing: writes of the settings the tests change
// (read-modify-write, then the store's write-behind flushed so no subscriber sees them
// late), a probe application that opens the base's identification and sample
// operations to the tests, and builders of identification data.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "AppBench.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"

namespace BasicWeighTest {

// Changes some bytes of a user-data item and waits for the write-behind.
inline void EditItem(uint16_t id, const std::function<void(uint8_t*)>& edit) {
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  edit(value->bytes);
  ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  (void)BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush();
}

// Changes some bytes of one weighing profile (element of 60032) and waits for the
// write-behind.
inline void EditProfile(uint16_t index, const std::function<void(uint8_t*)>& edit) {
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  BalanceBusiness::BALArrayTypes element{};
  uint32_t length = 0;
  ASSERT_EQ(store->GetUserDataByOffset(60032, &element, length, index, 1), 1);
  edit(element.bytes);
  ASSERT_EQ(store->UpdateArrayUserData(60032, index, &element), 1);
  (void)BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush();
}

template <typename T>
inline void PutAt(uint8_t* bytes, size_t offset, const T& value) {
  std::memcpy(bytes + offset, &value, sizeof value);
}

// One identification entry.
inline void SetEntry(BalanceBusiness::APP_AppIdentificationsData_ST& data, int entry, const char* label,
                     const char* value, bool active, bool automatic, bool prompt, uint8_t type) {
  auto& e = data.entries[entry];
  std::memset(&e, 0, sizeof e);
  std::strncpy(e.label, label, 100);
  std::strncpy(e.value, value, 800);
  e.active = active ? 1 : 0;
  e.timeStampDefault = automatic ? 1 : 0;
  e.prompt = prompt ? 1 : 0;
  e.type = type;
}

inline void StoreIdentifications(const BalanceBusiness::APP_AppIdentificationsData_ST& data, uint16_t id = 61300) {
  EditItem(id, [&](uint8_t* bytes) { std::memcpy(bytes, &data, sizeof data); });
}

// The base's operations on a weighing-type application, with its own contextual
// settings (user data 61102) loaded on resume.
class ProbeApplication : public BalanceBusiness::APP_UserApplBase_C {
 public:
  BalanceBusiness::APP_ApplicationType_E GetApplicationType() const override {
    return BalanceBusiness::APP_TYPE_WEIGHING;
  }
  void Init(BalanceBusiness::APP_StartMode_E mode) override { APP_UserApplBase_C::Init(mode); }
  void DropTargetTolerance() {
    Entry entry(*this);
    m_targetToleranceSetting = nullptr;
  }
  void SetMinimumWeight(bool on) {
    Entry entry(*this);
    m_minWeightOn = on;
  }
  void SetPublishIds(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
    Entry entry(*this);
    m_publishIds = ids;
  }
  BalanceBusiness::APP_TargetTolerancesData_ST* TargetTolerance() { return m_targetToleranceSetting; }
};

}  // namespace BasicWeighTest
