#pragma once
// The base of commands that address numbered sub-entries: the first word of the
// parameters is an index, an optional value follows. Without parameters the whole
// index range is queried, first to last, both included.

#include <cstdint>

#include "RLB_Export.h"
#include "command/CMD_CommandBase.h"

namespace SecurityCore {

// One tag of a board-information text, read with the type string "S{a8;m;s64;*}".
// The texts carry a NUL only when shorter than their field.
struct BOARDINFO_tTag {
  char name[8];
  uint32_t number;
  char text[64];
  const char* rest;  // just after this tag in the tag text
};

class RELIABILITY_EXPORT CMD_ListCommandBase_C : public CMD_CommandBase_C {
 public:
  CMD_ListCommandBase_C();
  ~CMD_ListCommandBase_C() override;

  int QueryData() override;
  int WriteData() override;
  // Parse the index (unsigned decimal); a bad index gives 8. The query also checks
  // the range, the write leaves that to Write_SubCommand_Data.
  virtual int DispatchQueryRequest(char* indexText, bool isLast);
  virtual int DispatchWriteRequest(char* indexText, const char* value);
  virtual int Query_SubCommand_Data(unsigned int index, bool isLast);
  virtual int Write_SubCommand_Data(unsigned int index, const char* value);
  // Tag number `number` (from 0) of the text; false when the text has no such tag.
  [[nodiscard]] virtual bool GetTagByNum(const char* tags, unsigned int number, BOARDINFO_tTag* tag);
  [[nodiscard]] virtual uint16_t GetTagCount(const char* tags);
  [[nodiscard]] virtual bool SearchTagByName(const char* tags, const char* name, BOARDINFO_tTag* tag);

 protected:
  int m_lastIndex{1};
  int m_firstIndex{0};
  bool m_writesAsQueries{false};  // a value after the index is answered as a query of it
};

}  // namespace SecurityCore
