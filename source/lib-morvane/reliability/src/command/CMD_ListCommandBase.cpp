#include "command/CMD_ListCommandBase.h"

#include <cstring>

#include "command/CMD_CommandEntry.h"
#include "command/CMD_Helpers.h"

namespace SecurityCore {
namespace {

constexpr size_t kMaxIndexLength = 12;
// The index of a whole-range query is formatted into 4 bytes: 1000 and above give
// the empty text, which the index parse refuses.
constexpr size_t kRangeIndexCapacity = 4;

bool sameName(const char (&field)[8], const char* name) {
  const size_t length = strnlen(field, sizeof field);
  return std::strlen(name) == length && std::memcmp(field, name, length) == 0;
}

}  // namespace

CMD_ListCommandBase_C::CMD_ListCommandBase_C() : CMD_CommandBase_C("") {}
CMD_ListCommandBase_C::~CMD_ListCommandBase_C() = default;

int CMD_ListCommandBase_C::WriteData() {
  const char* parameters = m_parameters ? m_parameters : "";
  if (*parameters == '\0') return CMD_REPLY_L;
  char indexText[kMaxIndexLength + 1];
  size_t length = 0;
  while (parameters[length] != '\0' && parameters[length] != ' ') {
    if (length == kMaxIndexLength) return CMD_REPLY_NONE;  // dropped without a reply
    indexText[length] = parameters[length];
    ++length;
  }
  indexText[length] = '\0';
  const char* value = parameters + length;
  while (*value == ' ') ++value;
  if (*value != '\0' && !m_writesAsQueries) return DispatchWriteRequest(indexText, value);
  return DispatchQueryRequest(indexText, true);
}

int CMD_ListCommandBase_C::QueryData() {
  char indexText[kRangeIndexCapacity];
  for (int index = m_firstIndex; index < m_lastIndex; ++index) {
    (void)detail::FormatLong(indexText, index, sizeof indexText);  // a failure leaves the empty text, refused below
    const int code = DispatchQueryRequest(indexText, false);
    if (code != CMD_REPLY_NONE) return code;
  }
  (void)detail::FormatLong(indexText, m_lastIndex, sizeof indexText);
  return DispatchQueryRequest(indexText, true);
}

int CMD_ListCommandBase_C::DispatchQueryRequest(char* indexText, bool isLast) {
  uint32_t index = 0;
  if (!detail::ParseIndex(indexText, index)) return CMD_REPLY_L;
  if (static_cast<int64_t>(index) < m_firstIndex || static_cast<int64_t>(index) > m_lastIndex) return CMD_REPLY_L;
  return Query_SubCommand_Data(index, isLast);
}

int CMD_ListCommandBase_C::DispatchWriteRequest(char* indexText, const char* value) {
  uint32_t index = 0;
  if (!detail::ParseIndex(indexText, index)) return CMD_REPLY_L;
  return Write_SubCommand_Data(index, value);
}

int CMD_ListCommandBase_C::Query_SubCommand_Data(unsigned int, bool) { return CMD_REPLY_L; }
int CMD_ListCommandBase_C::Write_SubCommand_Data(unsigned int, const char*) { return CMD_REPLY_L; }

bool CMD_ListCommandBase_C::GetTagByNum(const char* tags, unsigned int number, BOARDINFO_tTag* tag) {
  if (tag == nullptr) return false;
  tag->rest = tags;
  const char* cursor = tags;
  for (unsigned int count = 0; cursor != nullptr && *cursor != '\0'; ++count) {
    BOARDINFO_tTag parsed{};
    if (!detail::ParseTag(cursor, parsed)) return false;
    if (count == number) {
      *tag = parsed;
      return true;
    }
    cursor = parsed.rest;
  }
  // Fewer tags than asked for: report it rather than hand out the last one.
  return false;
}

uint16_t CMD_ListCommandBase_C::GetTagCount(const char* tags) {
  if (tags == nullptr) return 0;
  uint16_t count = 0;
  const char* cursor = tags;
  while (count < UINT16_MAX && cursor != nullptr) {
    BOARDINFO_tTag scratch{};
    if (!detail::ParseTag(cursor, scratch)) break;
    ++count;
    cursor = scratch.rest;
  }
  return count;
}

bool CMD_ListCommandBase_C::SearchTagByName(const char* tags, const char* name, BOARDINFO_tTag* tag) {
  if (name == nullptr || tag == nullptr) return false;
  unsigned int count = GetTagCount(tags);
  if (count == 0) count = 1;
  for (unsigned int i = 0; i < count; ++i) {
    BOARDINFO_tTag scratch{};
    if (GetTagByNum(tags, i, &scratch) && sameName(scratch.name, name)) {
      *tag = scratch;
      return true;
    }
  }
  return false;
}

}  // namespace SecurityCore
