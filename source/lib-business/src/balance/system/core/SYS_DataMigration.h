#pragma once
// Converts the stored data of an earlier release after a software update: items that
// changed identifier or size move to their current identifiers, the application
// sample stores are emptied and the current database version is recorded. Called by
// the maintenance services before the business layer reads its data.

#include <cstdint>
#include <string>

namespace BalanceBusiness {

class SYS_DataMigration_C {
 public:
  static constexpr const char* kCurrentVersion = "1.1";

  static SYS_DataMigration_C* Instance();

  bool checkIsNeedDataMigration();
  int dataMigrationProcess();
  void deleteApplicationSamples();
  void modifyContextual(uint16_t earlier, uint16_t current);

  // Each returns the storage status of its last write (0 done); it does nothing
  // (status 1) unless called with exactly its own pair.
  uint16_t basicWeighingUpgrade(uint16_t earlier, uint16_t current);
  uint16_t routineTestHistoryUpgrade(uint16_t earlier, uint16_t current);
  uint16_t publishTransferDataUpgrade(uint16_t earlier, uint16_t current);
  uint16_t fileServerUpgrade(uint16_t earlier, uint16_t current);
  uint16_t weighingProfileXM1111Upgrade(uint16_t earlier, uint16_t current);
  uint16_t xm1110Upgrade(uint16_t earlier, uint16_t current);
  uint16_t xm1111Upgrade(uint16_t earlier, uint16_t current);

 private:
  SYS_DataMigration_C() = default;
  uint16_t EntriesUpgrade(uint16_t earlier, uint16_t current, uint16_t size, const char* function);
};

}  // namespace BalanceBusiness
