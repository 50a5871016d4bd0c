/*
 * Picks the builder class for an application type and runs it once for one document. The builder's
 * constructor already loads the settings of its application; the queue entry and the reader are
 * handed over afterwards, and only then does the build start. The builder is destroyed on return,
 * so the pointers it was lent are not kept beyond the call. The two switches over the application
 * type have to list the same types.
 */
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network.h"

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_BackWeighing.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Density.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_DifferentialWeighing.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Formulation.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Samples.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network";
}

// Each call constructs a new object that the caller owns. Constructing it reads settings, so a
// builder reflects the settings of the moment it was made.
std::unique_ptr<PUB_XmlFormatter_QTV_Network_Base_C> PUB_XmlFormatter_QTV_Network_C::MakeBuilder(
    uint32_t applicationType) {
  switch (applicationType) {
    case APP_TYPE_WEIGHING:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_BasicWeighing_C>();
    case APP_TYPE_PIECE_COUNTING:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_PieceCounting_C>();
    case APP_TYPE_DYNAMIC_WEIGHING:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_Dynamic_C>();
    case APP_TYPE_CHECK_WEIGHING:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_CheckWeighing_C>();
    case APP_TYPE_FORMULATION:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_Formulation_C>();
    case APP_TYPE_DENSITY:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_Density_C>();
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C>();
    case APP_TYPE_TOTALING:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_Totaling_C>();
    case APP_TYPE_BACK_WEIGHING:
      return std::make_unique<PUB_XmlFormatter_QTV_Network_BackWeighing_C>();
    default:
      return nullptr;
  }
}

// Answers without constructing a builder, which would read settings. Extend it together with
// MakeBuilder, or the two give different answers for a new type.
bool PUB_XmlFormatter_QTV_Network_C::HasBuilder(uint32_t applicationType) {
  switch (applicationType) {
    case APP_TYPE_WEIGHING:
    case APP_TYPE_PIECE_COUNTING:
    case APP_TYPE_DYNAMIC_WEIGHING:
    case APP_TYPE_CHECK_WEIGHING:
    case APP_TYPE_FORMULATION:
    case APP_TYPE_DENSITY:
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
    case APP_TYPE_TOTALING:
    case APP_TYPE_BACK_WEIGHING:
      return true;
    default:
      return false;
  }
}

bool PUB_XmlFormatter_QTV_Network_C::generate_QTV_xml_file_string(
    const std::string& fileName, Utilities::UTL_XmlDoc_C& doc, const PUB_SingleSample_ST& sample,
    uint32_t applicationType, const PUB_PUBLISHQUEUE_ST* entry, const PUB_QtvSeriesReader_I* reader) {
  std::unique_ptr<PUB_XmlFormatter_QTV_Network_Base_C> builder = MakeBuilder(applicationType);
  // An unknown type is refused before doc is touched.
  if (!builder) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unknow app type: %d, function: %s",
                                 static_cast<int>(applicationType), "generate_QTV_xml_file_string");
    return false;
  }
  // Has to come before the build, which reaches the record and the saved series through these two
  // pointers.
  builder->Init(entry, reader);
  return builder->createCommonNodes(fileName, doc, sample);
}

}  // namespace BalanceBusiness
