#pragma once
// The XML protocol documents of the file channels: one document per file, a root per
// protocol kind with its header and task, and the results appended to it by every
// later publication. The writers of PUB_XmlFormatApplication_C build a document with
// these operations and save it; the PC-software formatter frames its own files with
// BuildGeneralRoot and isFileExist.
//
// The document context (the kind's items, the report layout, the application's
// settings) is kept per building thread and refreshed from the writer's kind at every
// publication, also when an existing file is extended: the two file channels and the
// PC-software formatter never see each other's values, and no lock is held.
//
// This header names no published record layout: the writers, which read the publish
// record, pass the series identifications through an opaque pointer type.

#include <cstddef>
#include <cstdint>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Clock.h"
#include "weighing/qz-rpc-client/WP_Weight.h"
#include "xml/UTL_XmlDoc.h"
#include "xml/UTL_XmlNode.h"

namespace BalanceBusiness {

struct PUB_SeriesIdentifications_ST;
struct PUB_ApplicationResultData_ST;
struct PUB_FormulationResultData_ST;
struct PUB_DensityResultData_ST;
struct PUB_BackWeighingResultData_ST;

enum PUB_XmlType_E : uint32_t {
  PUB_XML_WEIGHING = 0,
  PUB_XML_COUNTING = 1,
  PUB_XML_PERCENT_WEIGHING = 2,
  PUB_XML_FORMULATION = 3,
  PUB_XML_DYNAMIC_WEIGHING = 4,
  PUB_XML_DENSITY = 5,
  PUB_XML_DIFFERENTIAL_WEIGHING = 6,
  PUB_XML_CHECK_WEIGHING = 8,
  PUB_XML_FACTOR_WEIGHING = 9,
  PUB_XML_TOTALING = 11,
  PUB_XML_BACK_WEIGHING = 12,
  PUB_XML_USER_EXT_CAL = 13,
  PUB_XML_USER_INT_CAL = 14,
  PUB_XML_SENSITIVITY_TEST = 15,
  PUB_XML_REPEATABILITY_TEST = 16,
  PUB_XML_ECCENTRICITY_TEST = 17,
};

// One building thread's document context.
struct PUB_XmlContext_ST {
  uint16_t m_appID{0};            // settings item of the kind, also the application's identity
  uint16_t m_appStateID{0};       // series state item
  uint16_t m_appSampleDataID{0};  // stored samples item
  APP_ReportsContextualData_ST m_reportData{};
  bool m_isAddResultNode{false};  // this publication extends an existing file
  BALTypes m_appSettingData{};    // the settings item m_appID, zeros when unread
  BALTypes m_presetTareData{};    // the application's preset tare item, zeros when none
  // The samples published with a series result, entries of the application's own
  // sample record; null: the stored series stands in.
  const void* m_listed{nullptr};
  uint16_t m_listedCount{0};
  template <typename Entry>
  const Entry* Listed() const {
    return static_cast<const Entry*>(m_listed);
  }
};

class PUB_XmlFormat_C {
 public:
  static constexpr uint16_t kMaxSamples = 999;

  // This thread's context.
  static PUB_XmlContext_ST& Context();
  // Sets the kind's three items and refreshes the report layout and the settings;
  // false for a kind without a root, the context then unchanged.
  static bool SetContext(PUB_XmlType_E kind);
  // The samples of the next series result come from this list (null: the store).
  static void SetListedSamples(const void* samples, uint16_t count);

  // --- the frame ---
  static bool BuildGeneralRoot(Utilities::UTL_XmlDoc_C& doc, Utilities::UTL_XmlNode_C& root, PUB_XmlType_E kind,
                               const std::string& version);
  static bool isFileExist(const std::string& path);
  static bool ReadResultsNode(const std::string& path, Utilities::UTL_XmlDoc_C& doc, Utilities::UTL_XmlNode_C& results);
  static bool createCommonNodes(const std::string& path, Utilities::UTL_XmlDoc_C& doc,
                                Utilities::UTL_XmlNode_C& results, PUB_XmlType_E kind);
  static bool createHeaderNode(Utilities::UTL_XmlNode_C& root);
  static bool createTaskNode(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& results);
  static bool createTaskIdentifiersNode(Utilities::UTL_XmlDoc_C& doc, const PUB_SeriesIdentifications_ST* series,
                                        const uint16_t& components);
  // Writes the document to a new file beside path (byte-order mark, the wrapper's
  // layout), syncs it and renames it over path: a cut save never destroys the file's
  // earlier results. 1 saved, 0 failed (path then as it was).
  static int SaveDocument(Utilities::UTL_XmlDoc_C& doc, const std::string& path);

  // --- the result nodes ---
  static bool createOneResultNode(const APP_AppIdentificationsData_ST& ids, Utilities::UTL_XmlNode_C& parent,
                                  const ADP_ApplicationSamples_ST& record, const Utilities::WP_WEIGHT_tWeight& weight,
                                  Utilities::SYS_Clock_ST clock, bool withSample, uint32_t sampleType);
  static bool createOneSeriesResultNode(Utilities::UTL_XmlNode_C& results);
  static bool CreateSampleIDInfo(const APP_AppIdentificationsData_ST& ids, Utilities::UTL_XmlNode_C& node);
  static bool CreateToleranceStateInfo(const ADP_ApplicationSamples_ST& record, Utilities::UTL_XmlNode_C& node);
  static bool CreateWeightTolStateInfo(const ADP_ApplicationSamples_ST& record, Utilities::UTL_XmlNode_C& node);
  static bool CreateAppInfoNode(const BALTypes& settings, Utilities::UTL_XmlNode_C& node);
  static bool CreateTargetTolAppInfo(const APP_TargetTolerancesData_ST& target, Utilities::UTL_XmlNode_C& node,
                                     uint32_t unit);
  static bool CreateCheckWeighingAppInfo(const BALTypes& settings, Utilities::UTL_XmlNode_C& node);
  static bool CreatePieceCountingAppInfo(const BALTypes& settings, Utilities::UTL_XmlNode_C& node);
  static bool CreateDynamicAppInfo(const BALTypes& settings, Utilities::UTL_XmlNode_C& node);
  static bool CreateDensityAppInfo(const BALTypes& settings, Utilities::UTL_XmlNode_C& node);
  static bool CreateBackweighingAppInfo(const BALTypes& settings, Utilities::UTL_XmlNode_C& node);
  static bool CreateDiffweighingAppInfo(const BALTypes& settings, Utilities::UTL_XmlNode_C& node);

  // --- the result nodes of formulation, density, differential weighing, back weighing
  // and totaling ---
  static bool createformulationResultNode(const PUB_FormulationResultData_ST& record,
                                          Utilities::UTL_XmlNode_C& results);
  static bool createOneSeriesformulationNode(Utilities::UTL_XmlNode_C& results);
  static bool createDensityResultNode(const PUB_DensityResultData_ST& record, Utilities::UTL_XmlNode_C& result);
  static bool CreateDensityMeasureInfo(Utilities::UTL_XmlNode_C& result, const PUB_DensityResultData_ST& record);
  static bool createOneSeriesDensityNode(Utilities::UTL_XmlNode_C& results);
  static bool createDifferentialResultNode(const ADP_DifferentialWeighingSample_ST& sample,
                                           Utilities::UTL_XmlNode_C& result);
  static bool createOneSeriesDifferentialWeighingNode(Utilities::UTL_XmlNode_C& results,
                                                      const PUB_ApplicationResultData_ST& record);
  static bool CreateBackweighingResultNode(const PUB_BackWeighingResultData_ST& record,
                                           Utilities::UTL_XmlNode_C& result);
  static bool createOneResultNodeForBackweighing(bool made, const APP_AppIdentificationsData_ST& ids,
                                                 Utilities::UTL_XmlNode_C& target,
                                                 const ADP_ApplicationSamples_ST& record,
                                                 const Utilities::WP_WEIGHT_tWeight& weight,
                                                 Utilities::SYS_Clock_ST clock, bool withSample);
  static bool createOneSeriesResultNodeForBackweighing(Utilities::UTL_XmlNode_C& results);
  static bool createOneSeriesResultNodeForTotaling(Utilities::UTL_XmlNode_C& results);

  // --- helpers of the builders ---
  // The text as valid UTF-8: every byte that starts no complete, shortest, non-surrogate
  // sequence becomes "?", so that a saved file always loads again.
  static std::string Utf8(const std::string& text);
  // A zero-terminated field, up to its terminator or its end, as valid UTF-8.
  static std::string Field(const char* field, size_t size);
  static bool ReportFlag(size_t field);
  // The series now published: open with this many samples (listed or stored).
  static bool SeriesCount(uint16_t& count);
  // The failure line of a builder: "<message>. file: ..., function: ..., line: ...".
  static void Fail(const char* message, const char* function, int line);
};

}  // namespace BalanceBusiness
