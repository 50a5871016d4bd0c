#pragma once
// One export file within one writer call: opened for appending, written in large
// chunks, flushed, synced and closed before the call returns. The series writer of the
// applications with stored samples reads one sample at a time and writes its row
// before it reads the next.

#include <cstdint>
#include <functional>
#include <string>

#include "balance/publish/formatter/PUB_RecordViews.h"

namespace BalanceBusiness {

class PUB_CsvFile_C {
 public:
  explicit PUB_CsvFile_C(const std::string& path);
  PUB_CsvFile_C(const PUB_CsvFile_C&) = delete;
  PUB_CsvFile_C& operator=(const PUB_CsvFile_C&) = delete;
  ~PUB_CsvFile_C();

  bool IsOpen() const { return m_fd >= 0; }
  // Rows gather in memory and go to the file in large writes.
  void Append(const std::string& bytes);
  // Every failure of a write, the flush, the sync or the close makes the call fail:
  // the channel then reports the publication as failed instead of a file that
  // silently lacks rows. 1 written, 0 failed.
  int Finish();

  static void WarnNotOpen(const std::string& path);

  // Where the rows of a series come from: the samples published with the result,
  // else the application's stored series (state item, sample array).
  struct Series_ST {
    const ADP_ApplicationSamples_ST* listed{nullptr};
    uint16_t listedCount{0};
    uint16_t stateItem{0};
    uint16_t sampleArray{0};
  };
  using Head = std::function<void(std::string& title, std::string& value)>;
  using Row = std::function<void(const ADP_ApplicationSamples_ST& sample, uint16_t index, std::string& title,
                                 std::string& value)>;
  // Appends one value row per sample (at most 999), each the head's cells and the
  // row's; the title row before the first only when the file has none. An empty
  // series gives the title row alone, built by the same row from a zeroed sample, so
  // that it names the columns of every later row. The configuration is refreshed
  // after the file is open. 1 written, 0 when the file cannot be opened or written.
  static int WriteSeries(const std::string& path, const Series_ST& series, const Head& head, const Row& row);

 private:
  static constexpr size_t kChunk = 64 * 1024;
  void Flush();

  std::string m_path;
  std::string m_buffer;
  int m_fd{-1};
  bool m_ok{true};
};

}  // namespace BalanceBusiness
