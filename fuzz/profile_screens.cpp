// Stored weighing profiles (user data 60032) and host-certificate flags (40063) as the
// host's profile commands may leave them (any number, switch and code, texts without
// terminators) through the list and details builders of the profile pages: no read
// outside a record (each is copied into a heap record of exactly its size), no text
// with a terminator inside it or longer than its field, no row for a number outside
// 0 to 2, and a stepper that stays on the active profiles.
//
// Input: three records of 288 bytes, zero-filled; then the six flag bytes, the selected
// and the current profile number, and a byte whose bits 0 to 2 mark slots without a
// record.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "QuietLog.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.h"

namespace {

using namespace HMI::ProfileRows;

class Texts : public Texts_I {
 public:
  QString date(const Utilities::SYS_Date_ST& d) override { return QString::number(d.year); }
  QString unit(uint32_t u) override { return QString::number(u); }
  QString resolution(uint16_t r) override { return QString::number(r); }
};

void Check(const QString& text, qsizetype longest) {
  if (text.contains(QChar(0)) || text.size() > longest) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  constexpr size_t kRecords = kSlots * Profile::kSize;
  std::array<uint8_t, kRecords + 9> bytes{};
  std::memcpy(bytes.data(), input, std::min(size, bytes.size()));
  const uint8_t* flags = bytes.data() + kRecords;
  const int selected = bytes[kRecords + 6];
  const int current = bytes[kRecords + 7];
  const uint8_t missing = bytes[kRecords + 8];

  std::array<std::unique_ptr<Profile>, kSlots> records;
  std::array<const Profile*, kSlots> present{};
  std::array<bool, kSlots> active{};
  for (int k = 0; k < kSlots; ++k) {
    records[k] = std::make_unique<Profile>();
    std::memcpy(records[k]->bytes, bytes.data() + k * Profile::kSize, Profile::kSize);
    if ((missing & (1 << k)) == 0) present[k] = records[k].get();
    active[k] = Active(*records[k]);
  }

  const List list = BuildList(present, selected);
  std::array<bool, kSlots> listed{};
  for (const ListRow& row : list.rows) {
    if (row.number < 0 || row.number >= kSlots) __builtin_trap();
    if (row.selected != (row.number == selected)) __builtin_trap();
    listed[row.number] = true;
    Check(row.name, kNameWidth);
    Check(row.tagText, 12);
  }

  Texts texts;
  for (int k = 0; k < kSlots; ++k) {
    const bool host = flags[2 * k + 1] != 0;
    for (const PanelRow& row : BuildDetails(*records[k], host, texts)) {
      Check(row.label, 64);
      // The longest values: the certificate ID and the smallest net weight with its unit.
      Check(row.value, 160);
    }
  }

  const int position = StepperPosition(active, current);
  if (position < 0 || position > kSlots) __builtin_trap();
  for (const int next : {NextActive(active, current), PreviousActive(active, current)}) {
    if (next != -1 && (next < 0 || next >= kSlots || !active[next])) __builtin_trap();
  }
  return 0;
}
