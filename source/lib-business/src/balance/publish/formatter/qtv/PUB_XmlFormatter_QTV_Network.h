#pragma once
// Makes the document builder of an application type, lets it build one document and
// drops it. The builder is a local of each call: documents of several threads never
// share one.

#include <cstdint>
#include <memory>
#include <string>

#include "balance/publish/PUB_FormatUnion.h"
#include "xml/UTL_XmlDoc.h"

namespace BalanceBusiness {

class PUB_XmlFormatter_QTV_Network_Base_C;
class PUB_QtvSeriesReader_I;

class PUB_XmlFormatter_QTV_Network_C {
 public:
  // The builder of an application type; null for a type without a document.
  static std::unique_ptr<PUB_XmlFormatter_QTV_Network_Base_C> MakeBuilder(uint32_t applicationType);
  static bool HasBuilder(uint32_t applicationType);
  // The document of one entry into doc; false when the type has no builder or building
  // failed. entry (and reader, where a series document reads the saved series; null:
  // the store now) must outlive the call.
  [[nodiscard]] static bool generate_QTV_xml_file_string(const std::string& fileName, Utilities::UTL_XmlDoc_C& doc,
                                                         const PUB_SingleSample_ST& sample, uint32_t applicationType,
                                                         const PUB_PUBLISHQUEUE_ST* entry,
                                                         const PUB_QtvSeriesReader_I* reader = nullptr);

  PUB_XmlFormatter_QTV_Network_C() = delete;
};

}  // namespace BalanceBusiness
