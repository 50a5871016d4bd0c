#pragma once
// The report builders on the business fixture with the history manager: the records
// of ReportRecords.h, the histories a report reads and a sandbox folder for reports.

#include <string>

#include "HistoryFixture.h"
#include "ReportRecords.h"

namespace PdfTest {

class ReportFixture : public BusinessTest::HistoryFixture, public ReportData {
 protected:
  void SetUp() override;
  void TearDown() override;

  void StoreAdjustment(int32_t result, const Utilities::SYS_Clock_ST& clock);
  void StoreRoutineTest(uint32_t kind, uint32_t result, const Utilities::SYS_Clock_ST& clock);
  // A sandbox path for a report.
  std::string ReportPath(const std::string& name) const;

  BlockLog m_blocks;
  CallLog m_calls;
};

}  // namespace PdfTest
