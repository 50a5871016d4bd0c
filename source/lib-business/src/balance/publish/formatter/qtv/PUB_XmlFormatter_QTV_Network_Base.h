#pragma once
// The PC software's result documents: one XML document per published sample or result,
// built in memory and handed to the PC link as text. The base builds the frame that every
// document shares (root, Header with the user, the time stamp and the balance block, Task
// with its identifiers and the target and tolerances); one builder per application adds
// its own elements. The document is a file format of the PC software: element names and
// order, attribute order and value texts are fixed.
//
// A builder lives for one document on the PC-software channel's worker and reads the
// settings of its application type when it is made. That type comes from the publish
// entry, not from the application current at build time, so a switch while the entry
// waits in the queue cannot wrap a sample of one application in another's document.
// Texts lose what XML 1.0 cannot carry (C0 controls but TAB, LF and CR; U+FFFE, U+FFFF;
// bytes that are no UTF-8). Failures are logged where they happen and return false.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/xml/PUB_XmlFormat.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "xml/UTL_XmlDoc.h"
#include "xml/UTL_XmlNode.h"

namespace BalanceInterface {
class UI_SettingAccess_I;
}

namespace BalanceBusiness {

class PUB_QtvSeriesReader_I;

class PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  // The XML type of an application type without a root element.
  static constexpr PUB_XmlType_E kNoXmlType = static_cast<PUB_XmlType_E>(20);

  explicit PUB_XmlFormatter_QTV_Network_Base_C(uint32_t applicationType);
  virtual ~PUB_XmlFormatter_QTV_Network_Base_C();
  PUB_XmlFormatter_QTV_Network_Base_C(const PUB_XmlFormatter_QTV_Network_Base_C&) = delete;
  PUB_XmlFormatter_QTV_Network_Base_C& operator=(const PUB_XmlFormatter_QTV_Network_Base_C&) = delete;

  // The entry being formatted and where a series document reads the saved series
  // (null: the store now); both must outlive the builder. Once, before createCommonNodes.
  void Init(const PUB_PUBLISHQUEUE_ST* entry, const PUB_QtvSeriesReader_I* reader = nullptr);
  // The whole document into doc; true when every element was built. A file of that
  // name is only deleted (a stale file of older software), never written.
  [[nodiscard]] virtual bool createCommonNodes(const std::string& fileName, Utilities::UTL_XmlDoc_C& doc,
                                               const PUB_SingleSample_ST& sample);
  [[nodiscard]] virtual bool createHeaderNode(Utilities::UTL_XmlNode_C& root);
  [[nodiscard]] virtual bool createTaskNode(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& task);
  [[nodiscard]] virtual bool createTaskIdentifiersNode(Utilities::UTL_XmlNode_C& task);
  [[nodiscard]] virtual bool createTargetAndTolerancesNode(Utilities::UTL_XmlNode_C& task);
  // Nothing in the base.
  [[nodiscard]] virtual bool createResultsNode(Utilities::UTL_XmlNode_C& task);
  [[nodiscard]] virtual bool createBalanceNode(Utilities::UTL_XmlNode_C& header, Utilities::UTL_XmlNode_C& balance);

  // "Weighing", "Counting", ...; empty (with a warning) for a type without a name.
  static std::string GetAppliactionName(uint32_t applicationType);
  // kNoXmlType (with a warning) for a type without a root element.
  static PUB_XmlType_E GetXmlType(uint32_t applicationType);

  // The value texts, for the builders and the tests.
  // The scale interval step x resolution x factor with (decimals - floor(log10 step))
  // places, not below 0; a step of 0 counts as 1.
  static std::string ScaleIntervalText(uint16_t step, double resolution, double factor, int32_t decimals);
  // "Excluded" without the fully automatic adjustment, else "NotOK" while one is due.
  static std::string KorbStatusText(bool automatic, bool due);
  // A number in "%g" form with 6 significant digits, "." whatever the locale.
  static std::string ShortestText(double value);
  // The text as XML 1.0 carries it.
  static std::string XmlText(const std::string& text);
  // A zero-terminated field (or its whole width) as XML text.
  static std::string FieldText(const char* field, size_t size);
  static std::string Trimmed(std::string text);
  // The text of a business unit; pieces and percent are the business layer's own.
  static std::string UnitText(uint32_t unit);
  // Fixed-point text with that many decimals, "." whatever the locale.
  static std::string FixedText(double value, int32_t decimals);

  // A value-and-unit text split at blanks.
  struct ValueAndUnit {
    bool present{false};
    std::string value;
    std::string unit;
  };
  // Exactly two pieces: value and unit.
  static ValueAndUnit PairOf(const std::string& text);
  // Two pieces or more: the second-last and the last (a state prefix such as "D " goes).
  static ValueAndUnit LastValueAndUnit(const std::string& text);
  // The value piece of a value-and-unit text; a text of one piece is its value.
  static std::string ValuePiece(const std::string& text);

  // "<message>. file: <file>, function: <function>, line: <line>" at FAIL; false.
  static bool Failed(const char* file, const char* message, const char* function, int line);
  // The same with "Create <element> node failed.".
  static bool CreateFailed(const char* file, const std::string& element, const char* function, int line);

  // Element builders with the texts made XML-safe; false when the element could not be made.
  static bool Element(Utilities::UTL_XmlNode_C& parent, Utilities::UTL_XmlNode_C& child, const char* name);
  static bool Text(Utilities::UTL_XmlNode_C& parent, const char* name, const std::string& text);
  static bool TextWithAttribute(Utilities::UTL_XmlNode_C& parent, const char* name, const std::string& text,
                                const char* attribute, const std::string& value);
  static bool TextWithAttributes(Utilities::UTL_XmlNode_C& parent, const char* name, const std::string& text,
                                 std::vector<Utilities::UTL_Attribute_ST> attributes);
  // Task with its ApplicationName.
  static bool TaskElement(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& task, const std::string& name);

  // A weight value of a record: net 1, tare 0, gross 2, converted into the business
  // unit and written into width - 1 characters with hidden digits blanked.
  static std::string WeightText(const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unit, uint32_t selection,
                                unsigned width);
  static std::string LevelText(bool level) { return level ? "In level" : "Out of level"; }
  static const char* TrueFalse(bool value) { return value ? "true" : "false"; }
  // One TaskIdentifier: text and description, or both empty.
  static bool TaskIdentifier(Utilities::UTL_XmlNode_C& identifiers, bool present, const std::string& text,
                             const std::string& description);
  // The three TaskIdentifier elements of an identification block (entries 0 to 2): an
  // entry in use that belongs to the sample gives its trimmed value.
  static bool BlockTaskIdentifiers(Utilities::UTL_XmlNode_C& task, const PUB_IdentificationBlock_ST& block);
  // LevelStatus from the levelling now.
  static bool LiveLevelStatus(Utilities::UTL_XmlNode_C& task, const char* file);
  // Weighing with its processStep under item and, when weighed, the net, tare and gross
  // texts of the record in the unit (untrimmed, 25 wide), Stable and Pretared.
  static bool StepWeighing(Utilities::UTL_XmlNode_C& item, const char* step, const Utilities::WP_WEIGHT_tWeight& weight,
                           uint32_t unit, const char* file, bool weighed = true);
  // The differences of a final weighing, each a value and unit text.
  struct DifferenceTexts {
    std::string difference;
    std::string percentage;
    std::string absolutePercentage;
    std::string atroAM;
    std::string atroAD;
  };
  // Differences under item: Difference, then the forms the switches select (bit 1
  // percentage, 2 absolute percentage, 3 AtroAM, 4 AtroAD); each only when its text is
  // a value and a unit.
  static bool Differences(Utilities::UTL_XmlNode_C& item, const DifferenceTexts& texts, uint8_t switches,
                          const char* file);

 protected:
  const uint8_t* Settings() const { return m_contextualSettings.bytes; }
  uint32_t SettingsWord(size_t at) const;
  uint16_t SettingsHalf(size_t at) const;
  double SettingsDouble(size_t at) const;
  bool SampleIdentificationOn() const;
  const PUB_SingleSample_ST& Sample() const { return m_sample; }
  uint32_t PublishType() const { return m_entry != nullptr ? m_entry->type : 0; }
  const PUB_FormatUnion* Record() const { return m_entry != nullptr ? &m_entry->record : nullptr; }
  const uint8_t* BrevoltEntry() const { return m_brevolt; }
  bool BrevoltOn() const { return m_brevolt[kBrevoltOn] != 0; }
  bool ReportToleranceState() const;

  // Steps 1 and 2 of a document.
  void DeleteStaleFile(const std::string& fileName);
  void CopySample(const PUB_SingleSample_ST& sample) { m_sample = sample; }
  const PUB_QtvSeriesReader_I& Reader() const;

  const uint32_t m_applicationType;
  BalanceInterface::UI_SettingAccess_I* m_settingAccess{nullptr};
  // Null when the application type has no contextual record (or the reader failed).
  const uint8_t* m_pContextualData{nullptr};
  const APP_TargetTolerancesData_ST* m_targetTolerances{nullptr};  // into the contextual record
  uint32_t m_unit{25};                                             // the display unit, a business unit

 private:
  static constexpr size_t kBrevoltSize = 288;
  static constexpr size_t kBrevoltOn = 3;

  void InitializeData();
  void initContextualSettingData();
  void initIDsSettingData();
  static uint16_t IdentificationSettingsId(uint32_t applicationType);
  static uint16_t ContextualSettingsId(uint32_t applicationType);

  BALTypes m_identificationSettings{};
  BALTypes m_contextualSettings{};
  uint8_t m_brevolt[kBrevoltSize]{};
  APP_ReportsContextualData_ST m_report{};
  PUB_SingleSample_ST m_sample{};
  const PUB_PUBLISHQUEUE_ST* m_entry{nullptr};
  const PUB_QtvSeriesReader_I* m_reader{nullptr};
};

}  // namespace BalanceBusiness
