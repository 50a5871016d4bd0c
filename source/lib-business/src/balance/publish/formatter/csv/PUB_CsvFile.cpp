/*
 * Gathers CSV bytes in memory, appends them to a file and reports whether all of it arrived.
 * Append fills a buffer that Flush empties at the chunk size, and Finish flushes the rest, syncs
 * and closes; one failure flag carries any error to the final return value. WriteSeries builds on
 * this to write a whole series, from a list in memory or sample by sample from storage, while its
 * two callbacks supply the cells.
 */
#include "balance/publish/formatter/csv/PUB_CsvFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/csv/PUB_CsvFormatApplication";

void Warn(int line, const char* format, const std::string& path) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, format, path);
}

}  // namespace

// O_APPEND puts each write at the current end of the file, so existing rows stay. A failed open
// leaves a negative descriptor, which IsOpen reports.
PUB_CsvFile_C::PUB_CsvFile_C(const std::string& path) : m_path(path) {
  m_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

// Closes only what Finish has not closed already; rows still in the buffer are dropped here, so a
// writer has to call Finish.
PUB_CsvFile_C::~PUB_CsvFile_C() {
  if (m_fd >= 0) ::close(m_fd);
}

void PUB_CsvFile_C::WarnNotOpen(const std::string& path) { Warn(__LINE__, "!csv_file.is_open(), file_name: %s", path); }

void PUB_CsvFile_C::Append(const std::string& bytes) {
  m_buffer += bytes;
  if (m_buffer.size() >= kChunk) Flush();
}

// Needs an open file and ends its use: the descriptor is -1 afterwards.
int PUB_CsvFile_C::Finish() {
  Flush();
  // EINVAL and EROFS mean the target does not support syncing, which is not a lost write. After a
  // failed write the sync is skipped, but the close still runs.
  if (m_ok && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) m_ok = false;
  if (::close(m_fd) != 0) m_ok = false;
  m_fd = -1;
  if (!m_ok) Warn(__LINE__, "csv_file write failed, file_name: %s", m_path);
  return m_ok ? 1 : 0;
}

void PUB_CsvFile_C::Flush() {
  const char* data = m_buffer.data();
  size_t left = m_buffer.size();
  // A write may take only part of the data: of 65536 bytes with 40000 taken, 25536 go into the
  // next round. An interrupted call repeats unchanged, while zero bytes counts as failure, so the
  // loop cannot spin.
  while (m_ok && left > 0) {
    const ssize_t n = ::write(m_fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      m_ok = false;
      break;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  m_buffer.clear();
}

// Adds no row end of its own, so the row callback has to append it to both title and value.
int PUB_CsvFile_C::WriteSeries(const std::string& path, const Series_ST& series, const Head& head, const Row& row) {
  using F = PUB_CsvFormatter_C;
  using App = PUB_CsvFormatApplication_C;
  const bool hasTitle = F::isIncludeTitle(path);
  PUB_CsvFile_C file(path);
  if (!file.IsOpen()) {
    WarnNotOpen(path);
    return 0;
  }
  F::UpdateApplicationConfigData();
  uint16_t count = 0;
  if (series.listed != nullptr) {
    count = std::min(series.listedCount, App::kMaxSamples);
  } else {
    auto state = std::make_unique<BALTypes>();
    uint32_t len = 0;
    // Byte 0 marks the state as usable and the count is the two bytes from offset 2. If the read
    // fails or the mark is zero, count stays 0 and the series is treated as empty.
    if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(series.stateItem, *state, len) && state->bytes[0] != 0) {
      std::memcpy(&count, state->bytes + 2, sizeof count);
      count = std::min(count, App::kMaxSamples);
    }
  }
  // The cells before the sample's own are the same for every row of one result: read
  // once, not once per row (the histories are files).
  std::string headTitle;
  std::string headValue;
  head(headTitle, headValue);
  auto stored = std::make_unique<ADP_ApplicationSamples_ST>();
  bool wroteRow = false;
  for (uint16_t i = 0; i < count; ++i) {
    const ADP_ApplicationSamples_ST* sample = nullptr;
    if (series.listed != nullptr) {
      sample = &series.listed[i];
    } else if (App::ReadStoredSample(series.sampleArray, i, *stored)) {
      sample = stored.get();
    } else {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "stored sample %d of the series not readable", static_cast<int>(i));
      break;
    }
    std::string title = headTitle;
    std::string value = headValue;
    row(*sample, i, title, value);
    if (i == 0 && !hasTitle) file.Append(F::ToUcs2Bytes(title));
    file.Append(F::ToUcs2Bytes(value));
    wroteRow = true;
  }
  // Also covers a series whose very first stored read was refused, not just a count of 0.
  if (!wroteRow && !hasTitle) {
    std::memset(static_cast<void*>(stored.get()), 0, sizeof *stored);
    std::string title = headTitle;
    std::string value = headValue;
    row(*stored, 0, title, value);
    file.Append(F::ToUcs2Bytes(title));
  }
  return file.Finish();
}

}  // namespace BalanceBusiness
