#pragma once
// Publish records for the XML writers, built in a file of their own: the test files
// read the CSV fixture, whose headers carry another layout of the same record names.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "system/SYS_Clock.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BusinessTest::XmlRecords {

enum class App { Basic, Pieces, Check, Dynamic };

struct Sample {
  Utilities::WP_WEIGHT_tWeight weight{};
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
  Utilities::SYS_Clock_ST clock{};
  uint32_t result{0};
  uint32_t level{0};
  uint32_t brevolt{0};
  uint32_t tolerance{0};
  std::string deviation;
  std::string deviationUnit;
};

struct SeriesId {
  bool present{false};
  std::string label;
  std::string value;
};

int PublishSample(App app, const Sample& sample, const std::string& path);
// listed null: the result is published without its copy of the series.
int PublishSeries(App app, const std::vector<BalanceBusiness::ADP_ApplicationSamples_ST>* listed,
                  const std::vector<SeriesId>& ids, const std::string& path);
// The frame of a formulation result (its series builders aside), saved as it stands.
int SaveFormulationFrame(uint16_t components, const std::vector<SeriesId>& ids, const std::string& path);

}  // namespace BusinessTest::XmlRecords
