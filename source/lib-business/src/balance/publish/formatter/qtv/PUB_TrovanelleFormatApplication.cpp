/*
 * Turns one publish queue entry into output for the PC channel, either as an XML document for the
 * network link or as printout lines. In network mode the publish type is mapped to a file name and
 * an application type, the document is built in memory, serialised into the caller's text and
 * handed to the network manager. The line path does not use that mapping: it goes by the
 * application that is running, not by the type of an entry. Nothing is kept between calls.
 */
#include "balance/publish/formatter/qtv/PUB_TrovanelleFormatApplication.h"

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/formatter/qtv/PUB_PrinterFormatter_QTV.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "xml/UTL_XmlDoc.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/qtv/PUB_TrovanelleFormatApplication";
constexpr uint32_t kRoutineTest = 17;
constexpr uint32_t kDisplayUnit = 1;

// The setting is read again on each call, so a change takes effect with the next entry. Without a
// setting access interface the answer is false, and the network path then sends nothing and still
// reports success.
bool SingleWeighingOutput() {
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  return access != nullptr && access->isSingleWeighingPublishEnable();
}

}  // namespace

// Both outputs are written only when the result is true; on false they keep what the caller had in
// them. For example, an adjustment result with kind 2 gives the adjustment file name and the
// external adjustment type, while kind 3 is logged and refused.
bool PUB_TrovanelleFormatApplication_C::DocumentOf(uint32_t publishType, uint32_t adjustmentKind, std::string& fileName,
                                                   uint32_t& applicationType) {
  const char* name = nullptr;
  switch (publishType) {
    case PUB_TYPE_BASIC_SAMPLE:
      name = "QTV_Result_Weight.xml", applicationType = APP_TYPE_WEIGHING;
      break;
    case PUB_TYPE_PIECE_SAMPLE:
      name = "QTV_Result_PieceCounting.xml", applicationType = APP_TYPE_PIECE_COUNTING;
      break;
    case PUB_TYPE_CHECK_SAMPLE:
      name = "QTV_Result_CheckWeighing.xml", applicationType = APP_TYPE_CHECK_WEIGHING;
      break;
    case PUB_TYPE_DENSITY_SAMPLE:
      name = "QTV_Result_Density.xml", applicationType = APP_TYPE_DENSITY;
      break;
    // Both dynamic publish types end in the same document and application type.
    case PUB_TYPE_DYNAMIC_TRANSFER_SAMPLE:
    case PUB_TYPE_DYNAMIC_SAMPLE:
      name = "QTV_Result_Dynamic.xml", applicationType = APP_TYPE_DYNAMIC_WEIGHING;
      break;
    case PUB_TYPE_BACK_WEIGHING_SAMPLE:
      name = "QTV_Result_BackWeighing.xml", applicationType = APP_TYPE_BACK_WEIGHING;
      break;
    case PUB_TYPE_ROUTINE_TEST_RESULT:
      name = "QTV_Result_RoutineTest.xml", applicationType = kRoutineTest;
      break;
    case PUB_TYPE_ADJUSTMENT_RESULT: {
      const uint32_t kind = adjustmentKind;
      // The kind is checked before anything is assigned, so a refused record leaves
      // applicationType alone too.
      if (kind != 1 && kind != 2) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s. file: %s, function: %s, line: %d",
                                     "Adjustment result type is not user internal and user external.", kSrc,
                                     "PrintingNormalWeight_Network", __LINE__);
        return false;
      }
      name = "QTV_Result_AdjustmentResult.xml";
      applicationType = kind == 1 ? APP_TYPE_INTERNAL_ADJUSTMENT : APP_TYPE_EXTERNAL_ADJUSTMENT;
      break;
    }
    case PUB_TYPE_FORMULATION_RESULT:
      name = "QTV_Result_Formulation.xml", applicationType = APP_TYPE_FORMULATION;
      break;
    case PUB_TYPE_TOTALING_RESULT:
      name = "QTV_Result_Totaling.xml", applicationType = APP_TYPE_TOTALING;
      break;
    case PUB_TYPE_DIFFERENTIAL_RESULT:
      name = "QTV_Result_DiffWeighing.xml", applicationType = APP_TYPE_DIFFERENTIAL_WEIGHING;
      break;
    default:
      return false;
  }
  // A case that leaves the switch by break has set name, so it cannot be null here, which the
  // string concatenation relies on.
  fileName = Utilities::root_path(std::string("/mnt/data/app-data/") + name);
  return true;
}

bool PUB_TrovanelleFormatApplication_C::PrintingNormalWeight_Network(const PUB_SingleSample_ST& sample,
                                                                     std::string& text,
                                                                     const PUB_PUBLISHQUEUE_ST& entry,
                                                                     const PUB_QtvSeriesReader_I* reader) {
  // Cleared first, so that a return before serialising leaves an empty text and not the document
  // of an earlier entry. After a failed send the text still holds the document.
  text.clear();
  if (!SingleWeighingOutput()) return true;
  std::string fileName;
  uint32_t applicationType = 0;
  // The adjustment part of the record is read only when the type says that it is there. The other
  // types pass 0, which DocumentOf does not look at for them.
  const uint32_t kind = entry.type == PUB_TYPE_ADJUSTMENT_RESULT ? entry.record.adjustmentResult.kind : 0;
  if (!DocumentOf(entry.type, kind, fileName, applicationType)) return true;
  Utilities::UTL_XmlDoc_C doc;
  if (!PUB_XmlFormatter_QTV_Network_C::generate_QTV_xml_file_string(fileName, doc, sample, applicationType, &entry,
                                                                    reader))
    return false;
  (void)doc.saveToContent(text, false);  // in memory: it cannot fail
  return SYS_TrovanelleNetMngr_C::Instance()->SendXMLResultData(applicationType, text);
}

void PUB_TrovanelleFormatApplication_C::PrintingNormalWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  uint32_t type = 0;
  // Types 0, 1 and 2 go on; with type 3, or with no running application, lines is left untouched.
  if (!SYS_BusinessPorts::RunningApplication(type) || type > 2) return;
  PUB_PrinterFormatter_QTV_C::FormatQTVReportHeader_QTV(lines, sample);
  PUB_PrinterFormatter_C::UpdateReportConfigurationData();
  PUB_PrinterFormatter_C::GetPrintWeightString_QTV(lines, sample.weight, kDisplayUnit);
  PUB_PrinterFormatter_QTV_C::FormatQTVReportFooter_QTV(lines);
}

}  // namespace BalanceBusiness
