#pragma once
// The CSV row fixture (sandbox, store, histories, the piece unit, settings items) with
// what the PC software's result documents read: a balance of 0.001 g, its type, id and
// serial number, a fixed clock and user, adjustment history records, and the document
// built from an entry, read back as a canonical tree listing (names, attributes in
// order, texts; no white space between elements).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "CsvRowsFixture.h"
#include "WeighingFixture.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace BusinessTest {

// A tree as lines: "name a=\"v\" = \"text\"" indented by depth.
inline void CanonInto(const pugi::xml_node& node, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += node.name();
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    out += std::string(" ") + a.name() + "=\"" + a.value() + "\"";
  std::string text;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
  if (!text.empty()) out += " = \"" + text + "\"";
  out += "\n";
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) CanonInto(c, depth + 1, out);
}

// The document's declaration and tree; "<unparsable: ...>" when it does not parse.
inline std::string Canon(const std::string& xml) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration);
  if (!parsed) return std::string("<unparsable: ") + parsed.description() + ">";
  std::string out;
  for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_declaration) {
      out += "?xml";
      for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute())
        out += std::string(" ") + a.name() + "=\"" + a.value() + "\"";
      out += "\n";
    } else if (c.type() == pugi::node_element) {
      CanonInto(c, 0, out);
    }
  }
  return out;
}

// A node as such a listing.
inline std::string Listing(const pugi::xml_node& node) {
  std::string listing;
  CanonInto(node, 0, listing);
  return listing;
}

// A fixed text field of a record: the text, zeros after it.
template <size_t N>
void FillText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

class QtvFixture : public CsvRowsFixture {
 protected:
  using Network = BalanceBusiness::PUB_XmlFormatter_QTV_Network_C;

  void SetUp() override {
    CsvRowsFixture::SetUp();
    if (HasFatalFailure()) return;
    TestSupport::Balance balance;
    balance.definitionDP = 3;  // 0.001 g
    TestSupport::LoadBalance(balance);
    DefinePieces(0.25);  // the reset of the parameters took the custom unit
    BalanceBusiness::SYS_ClockSource_C::SetSource([] {
      Utilities::SYS_Clock_ST clock = ClockOf(2025, 3, 4, 14, 5);
      clock.time.second = 9;
      return clock;
    });
    BalanceBusiness::SYS_CurrentUser_C::SetCurrentUserName("Operator");
    SystemText(301, "s18", "BT-220");
    SystemText(304, "s12", "0012345678");
    BalanceId("Lab-1");
    if (SeedsInternalAdjustmentSettings()) {
      uint8_t internal[212] = {};
      CacheItem(61116, internal, sizeof internal);
    }
    SetDelimiter(1);  // 60240 with automatic transfer (byte 2) off
    Profile(false);
  }

  // False leaves the internal-adjustment settings (61116) as on a new balance: neither
  // stored nor read yet.
  virtual bool SeedsInternalAdjustmentSettings() const { return true; }

  static void SystemText(uint16_t id, const char* type, const std::string& text) {
    char buffer[32] = {};
    std::strncpy(buffer, text.c_str(), sizeof buffer - 1);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(id, buffer, 0, type), 0);
  }
  static void BalanceId(const std::string& text) {
    char buffer[24] = {};
    std::strncpy(buffer, text.c_str(), sizeof buffer);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(40001, buffer, 24, nullptr), 0);
  }
  // An adjustment history record with its own time stamp and result code.
  void StoreAdjustmentAt(uint32_t result, const Utilities::SYS_Clock_ST& clock) {
    auto record = std::make_unique<BalanceBusiness::CFG_AdjustmentHistory_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->category = 2;
    record->clock = clock;
    std::memcpy(reinterpret_cast<uint8_t*>(record.get()) + 120, &result, 4);
    ASSERT_EQ(History()->StoreAdjustmentHistory(*record), 1);
  }
  static Utilities::SYS_Clock_ST At(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute,
                                    uint8_t second) {
    Utilities::SYS_Clock_ST clock = ClockOf(year, month, day, hour, minute);
    clock.time.second = second;
    return clock;
  }

  struct Built {
    bool ok{false};
    std::string text;  // the serialised document
    std::string tree;  // Canon(text)
    std::shared_ptr<pugi::xml_document> doc;
  };
  // The document of one entry, as the channel builds and serialises it.
  static Built Build(uint32_t application, uint32_t publishType, const BalanceBusiness::PUB_FormatUnion& record,
                     const std::string& fileName = "") {
    auto entry = std::make_unique<BalanceBusiness::PUB_PUBLISHQUEUE_ST>();
    entry->type = publishType;
    entry->record = record;
    Utilities::UTL_XmlDoc_C doc;
    Built built;
    built.ok =
        Network::generate_QTV_xml_file_string(fileName, doc, entry->record.singleSample, application, entry.get());
    (void)doc.saveToContent(built.text, false);
    built.tree = Canon(built.text);
    built.doc = std::make_shared<pugi::xml_document>();
    (void)built.doc->load_string(built.text.c_str());
    return built;
  }
  static pugi::xml_node At(const Built& built, const char* path) { return built.doc->first_element_by_path(path); }
  // A node's attributes as "a=v b=w".
  static std::string Attributes(const pugi::xml_node& node) {
    std::string out;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
      out += std::string(out.empty() ? "" : " ") + a.name() + "=" + a.value();
    return out;
  }
  static std::string QtvGolden(const std::string& name) { return ReadFile(std::string(QTV_GOLDEN_DIR) + "/" + name); }

  // The sample of the canonical documents: 12.345 g untared, stable, level.
  static BalanceBusiness::PUB_FormatUnion SampleRecord(double net = 12.345, double tare = 0, uint32_t tareKind = 0) {
    BalanceBusiness::PUB_FormatUnion record;
    record.singleSample.weight = Weight(net, tare, tareKind);
    record.singleSample.levelState = 2;
    return record;
  }
  // Weighing profile 0 with the minimum weight on or off.
  static void Profile(bool minimumOn, const std::string& minimum = "", uint32_t unit = 0) {
    uint8_t entry[288] = {};
    entry[1] = 1;
    entry[3] = minimumOn ? 1 : 0;
    std::memcpy(entry + 4, minimum.data(), std::min<size_t>(minimum.size(), 19));
    std::memcpy(entry + 24, &unit, sizeof unit);
    BalanceBusiness::UTL_DataOwner_C::Instance()->CacheUserArrayData(BalanceBusiness::UTL_DataOwner_C::kProfiles, entry,
                                                                     sizeof entry, 0, 1);
  }
  // Basic weighing's settings as the canonical document has them: grams, information
  // unit mg, capture mode 0, target off, profile 0.
  void BasicSettings() {
    Put<uint16_t>(0, 0);
    Put<uint32_t>(kUnit, 0);
    Put<uint32_t>(100, 3);
    Put<uint32_t>(112, 0);
    CacheItem(61102, m_settings, sizeof m_settings);
  }
};

}  // namespace BusinessTest
