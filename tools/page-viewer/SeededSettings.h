#pragma once
// The viewer's setting access when the command line seeds user data: the seeded items
// and array entries answer their bytes as given (the rest zero), every other read and
// every write is the real implementation's. Nothing is written to the store. Installed
// for the whole run; never destroyed, since the screens keep the pointer.

#include <QByteArray>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "balanceinterface/IMP_SettingAccess.h"

namespace Viewer {

class SeededSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  // Bytes at offset of item id; with an index, of that entry of the array item id.
  // False when they would not fit the record.
  [[nodiscard]] bool seed(uint16_t id, int index, size_t offset, const QByteArray& bytes);

  int GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) override;
  int GetSettingDataByOffset(unsigned short id, BalanceBusiness::BALArrayTypes* entries, unsigned short offset,
                             unsigned short count) override;
  // Byte 12 of a seeded general settings record (60027), else the real answer.
  bool IsCommunicationActive() override;
  // The levelling sensor's 7-byte tilt record, answered with a ready sensor.
  void seedLeveling(const QByteArray& record) { m_leveling = record.leftJustified(7, '\0', true); }
  bool GetLevelingData(unsigned char* buffer) override;
  uint32_t GetLevelingHardwareStatus() override;

 private:
  std::map<uint16_t, std::vector<uint8_t>> m_items;
  std::map<std::pair<uint16_t, uint16_t>, std::vector<uint8_t>> m_entries;
  QByteArray m_leveling;
};

}  // namespace Viewer
