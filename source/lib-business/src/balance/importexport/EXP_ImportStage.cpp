#include "balance/importexport/EXP_ImportStage.h"

#include <algorithm>
#include <memory>

#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportStage";

// Whole single items only: the arrays are stored entry by entry.
uint32_t ItemSize(uint16_t id) {
  const uint32_t size = SYS_MemStorageMngr_C::GetNVUserDataSize(id);
  if (size == 0 || size > BALTypes::kSize || SYS_MemStorageMngr_C::IsArrayItem(id)) return 0;
  return size;
}
}  // namespace

bool EXP_ImportStage_C::Read(uint16_t id, std::vector<uint8_t>& bytes) const {
  const uint32_t size = ItemSize(id);
  if (size == 0) return false;
  const auto staged = std::find_if(m_items.begin(), m_items.end(), [id](const Item& item) { return item.id == id; });
  if (staged != m_items.end()) {
    bytes = staged->bytes;
    return true;
  }
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  // A length tells a stored value or its default from a refused read.
  if (length == 0) return false;
  bytes.assign(value->bytes, value->bytes + size);
  return true;
}

bool EXP_ImportStage_C::GetUserData(uint16_t id, BALTypes& value) const {
  std::memset(value.bytes, 0, sizeof value.bytes);
  std::vector<uint8_t> bytes;
  if (!Read(id, bytes)) return false;
  std::memcpy(value.bytes, bytes.data(), bytes.size());
  return true;
}

bool EXP_ImportStage_C::GetDefaultUserData(uint16_t id, BALTypes& value) {
  std::memset(value.bytes, 0, sizeof value.bytes);
  return ItemSize(id) != 0 && SYS_MemStorageMngr_C::GetDefaultNVUserData(id, &value) != 0;
}

bool EXP_ImportStage_C::SetUserData(uint16_t id, const BALTypes& value) { return Stage(id, value.bytes); }

bool EXP_ImportStage_C::Stage(uint16_t id, const uint8_t* bytes) {
  const uint32_t size = ItemSize(id);
  if (size == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "item %u cannot be staged",
                                 static_cast<unsigned>(id));
    return false;
  }
  auto staged = std::find_if(m_items.begin(), m_items.end(), [id](const Item& item) { return item.id == id; });
  if (staged == m_items.end()) staged = m_items.insert(m_items.end(), Item{id, {}});
  staged->bytes.assign(bytes, bytes + size);
  return true;
}

bool EXP_ImportStage_C::IsStaged(uint16_t id) const {
  return std::any_of(m_items.begin(), m_items.end(), [id](const Item& item) { return item.id == id; });
}

std::vector<uint16_t> EXP_ImportStage_C::GetStagedItems() const {
  std::vector<uint16_t> ids;
  ids.reserve(m_items.size());
  for (const Item& item : m_items) ids.push_back(item.id);
  return ids;
}

bool EXP_ImportStage_C::Commit() {
  bool all = true;
  auto value = std::make_unique<BALTypes>();
  for (const Item& item : m_items) {
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, item.bytes.data(), item.bytes.size());
    if (UTL_DataOwner_C::Instance()->SetUserData(item.id, value.get()) != 1) all = false;
  }
  m_items.clear();
  return all;
}

}  // namespace BalanceBusiness
