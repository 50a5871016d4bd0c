#pragma once
// The business fixture with a balance of a chosen readability, its approval selection
// and weight records as the module reports them.

#include <cstdint>
#include <cstring>
#include <memory>

#include "BusinessFixture.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BusinessTest {

class TransferFixture : public BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    LoadBalance(3);
  }
  void TearDown() override {
    SetApproval(0);
    BusinessFixture::TearDown();
  }
  // Writes part of a user-data record and waits until the store has it.
  static void SetBytes(uint16_t item, size_t offset, const void* bytes, size_t size) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(item, *record, length);
    std::memcpy(record->bytes + offset, bytes, size);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(item, record.get()), 1);
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  }
  template <typename T>
  static void Set(uint16_t item, size_t offset, T value) {
    SetBytes(item, offset, &value, sizeof value);
  }
  static void LoadBalance(int32_t places) {
    TestSupport::Balance balance;
    balance.definitionDP = places;
    TestSupport::LoadBalance(balance);
  }
  // Selection 2 is legal-for-trade mode 5, 3 mode 8, 4 mode 11, 5 mode 14; 0 not approved.
  static void SetApproval(uint16_t selection) {
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    PlatformCore::WP_BalanceMngr_C::Destroy();  // the mode is only ever raised by a selection
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
  static void SetUnit(const char* text) {
    const auto unit = PlatformCore::WP_WeighingUnit_I::ParseUnit(text);
    (void)PlatformCore::WP_WeighingUnit_I::SetActivateUnit(1, unit);
    ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::GetActiveUnit(1), unit) << text;
  }
  // A net weight with tare kind 0 (no tare) to 2 (preset), status 5 unless given.
  static Utilities::WP_WEIGHT_tWeight Weight(double net, bool stable = true, uint32_t status = 5,
                                             uint32_t tareKind = 0) {
    Utilities::WP_WEIGHT_tWeight weight{};
    weight.netWeight = net;
    weight.grossWeight = net;
    weight.tareMode = tareKind;
    weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    weight.stable = stable ? 1 : 0;
    Utilities::WP_WEIGHT_Seal(weight);
    return weight;
  }
};

}  // namespace BusinessTest
