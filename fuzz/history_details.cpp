// Stored history entries as a restore or an import may give them (any kind, action,
// value and text, texts without terminators) through the decoders of the detail pages:
// no read outside the entry (each is copied into a buffer of exactly its size) and no
// text with a terminator inside it.
//
// Input: the first byte picks the history (bit 7 clear and even: an activity-log entry of
// 2828 bytes, odd: an adjustment-history entry, and whether the stored adjustment weight
// reads; bit 7 set: bits 2 and 3 pick an error-log, service, software-update or
// routine-test entry, bit 1 a balance of five decimals); the rest is the entry, zero-filled.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "QuietLog.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDetailRows.h"

using namespace BalanceBusiness;

namespace {

class Texts : public HMI::SCR_DetailTexts_I {
 public:
  QString clock(const Utilities::SYS_Clock_ST& c) override { return QString::number(c.date.year); }
  QString date(const Utilities::SYS_Date_ST& d) override { return QString::number(d.year); }
  QString time(const Utilities::SYS_Time_ST& t) override { return QString::number(t.hour); }
  QString dateFormat(int32_t f) override { return QString::number(f); }
  QString timeFormat(int32_t f) override { return QString::number(f); }
  QString language(int32_t l) override { return QString::number(l); }
  QString unit(uint32_t u) override { return QString::number(u); }
  QString weightClass(int32_t c) override { return QString::number(c); }
  QString limit(uint32_t u, const std::string& text) override { return QString::fromStdString(text) + unit(u); }
  QString nominal(const std::string& text, uint32_t u) override { return QString::fromStdString(text) + unit(u); }
  QString leadTime(int hours) override { return QString::number(hours); }
  QString stability(int32_t s) override { return QString::number(s); }
  QString resolution(uint16_t digits) override { return QString::number(digits); }
  QString weight(double value, uint32_t u) override { return QString::number(value) + unit(u); }
};

class Weight : public HMI::SCR_AdjustmentDetailDecoder_C::StoredWeight {
 public:
  explicit Weight(bool readable) : m_readable(readable) {}
  bool read(std::string& text, uint32_t& unit) override {
    text = "1.0";
    unit = 0;
    return m_readable;
  }

 private:
  bool m_readable;
};

void Check(const HMI::SCR_DetailRows& rows) {
  for (const auto& row : rows) {
    if (row.label.contains(QChar(0)) || row.value.contains(QChar(0))) __builtin_trap();
    for (const QString& value : row.values)
      if (value.contains(QChar(0))) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

// Copies the entry into a record of exactly its size, so that a read past it is caught.
template <class Record>
std::unique_ptr<Record> Entry(const uint8_t* input, size_t size) {
  auto entry = std::make_unique<Record>();
  std::memset(entry.get(), 0, sizeof *entry);
  std::memcpy(entry.get(), input + 1, std::min(size - 1, sizeof *entry));
  return entry;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 1) return 0;
  Texts texts;
  if ((input[0] & 0x80) != 0) {
    switch ((input[0] >> 2) & 3) {
      case 0: {
        const auto entry = Entry<CFG_ErrorLog_ST>(input, size);
        Check(HMI::SCR_ErrorLogDecoder_C::rows(*entry, texts));
        (void)HMI::SCR_ErrorLogDecoder_C::title(entry->category);
        break;
      }
      case 1:
        Check(HMI::SCR_ServiceDetailDecoder_C::rows(*Entry<CFG_ServiceHistory_ST>(input, size), texts));
        break;
      default:
        Check(HMI::SCR_SoftwareUpdateDecoder_C::rows(*Entry<CFG_SoftwareHistory_ST>(input, size), (input[0] & 2) != 0,
                                                     texts));
        break;
    }
    return 0;
  }
  if ((input[0] & 1) == 0) {
    const auto entry = Entry<CFG_Activitylog_ST>(input, size);
    Check(HMI::SCR_ActivityLogDecoder_C::rows(*entry, texts));
    (void)HMI::SCR_ActivityLogDecoder_C::title(entry->type, entry->action);
    (void)HMI::SCR_ActivityLogDecoder_C::preferredDay(entry->oldValue + (input[0] >> 1) * 5);
    return 0;
  }
  const auto entry = Entry<CFG_AdjustmentHistory_ST>(input, size);
  HMI::SCR_AdjustmentDetailDecoder_C decoder;
  Weight weight((input[0] & 2) != 0);
  (void)decoder.load(*entry, texts, weight);
  Check(decoder.rows());
  return 0;
}
