/*
 * Reads the application's stored series sample by sample, for results that bring no list of their
 * own. The state record gives the number of samples, and each one is then fetched by its index.
 * Formulation and density samples go through the CSV application class instead of the generic
 * read.
 */
#include "balance/publish/formatter/PUB_ResultSeries.h"

#include <cstring>
#include <vector>

#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/PUB_ResultSeries";
}  // namespace

uint16_t PUB_StoredSeriesCount(uint16_t state) {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  // An unreadable record and a closed series both count as zero samples.
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(state, *record, length) || record->bytes[0] == 0) return 0;
  uint16_t count = 0;
  std::memcpy(&count, record->bytes + 2, sizeof count);
  return count;
}

bool PUB_ReadStoredSeriesEntry(uint16_t entries, uint16_t index, void* entry, size_t size) {
  // The store copies a whole element, which may be larger than the record read from it.
  std::vector<uint8_t> buffer(std::max<size_t>(size, SYS_MemStorageMngr_C::GetNVUserDataSize(entries)), 0);
  // Cleared before the read, so a refused read leaves zeros and not the previous sample.
  std::memset(entry, 0, size);
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(entries, buffer.data(), index, 1) != 1) return false;
  // Of a 120-byte element read into a 100-byte record, the last 20 bytes stay in the buffer.
  std::memcpy(entry, buffer.data(), size);
  return true;
}

bool PUB_ReadSeriesEntry(uint16_t entries, uint16_t index, ADP_FormulationSamples_ST& entry) {
  (void)entries;  // the formulation array
  return PUB_CsvFormatApplication_C::ReadStoredFormulationSample(index, entry);
}

bool PUB_ReadSeriesEntry(uint16_t entries, uint16_t index, ADP_DensitySamples_ST& entry) {
  (void)entries;  // the density array
  return PUB_CsvFormatApplication_C::ReadStoredDensitySample(index, entry);
}

void PUB_WarnUnreadableSeriesEntry(uint16_t index) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "stored sample %d of the series not readable",
                               static_cast<int>(index));
}

}  // namespace BalanceBusiness
