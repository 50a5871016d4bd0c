/*
 * Takes a settings round trip through the item store and works out what it has to leave behind.
 * Put writes items, a file is exported, edited as an XML tree and imported, and Expected builds
 * the items to compare with from two snapshots: those at export and those just before the import.
 * Bytes the file carries come from the first snapshot, the others from the second. The store, the
 * weighing manager and the C locale outlive a single helper call, so the order of seeding,
 * exporting and scrambling decides the result.
 */
#pragma once
// The application-settings group under test: the store's items of the nine
// applications seeded, changed, scrambled and compared, settings files exported, edited
// (pugixml) and imported, and the bytes an import is expected to leave.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ApplicationSettingsRecords.h"
#include "ImportExportFixture.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_StaticTables.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BusinessTest {

using BalanceBusiness::APP_AppIdentificationsData_ST;
using BalanceBusiness::APP_BasicWeighingData_ST;
using BalanceBusiness::APP_CheckWeighingData_ST;
using BalanceBusiness::APP_GeneralSetting_PresetTare_ST;
using BalanceBusiness::APP_PieceCountingData_ST;
using BalanceBusiness::APP_ReportsContextualData_ST;
using Items = std::map<uint16_t, Bytes>;
using Edit = std::function<void(pugi::xml_node group)>;

constexpr const char* kInRangeBasic = "inRangeXXXXXXXXXXXXXXXXXXX";
constexpr const char* kInRangeCounting = "inRangeYYYYYYYYYYYYYYYYYYYYYY";

// Matches do not overlap, because the search goes on behind each one: "aa" is found twice in
// "aaaa", at 0 and at 2. The part must not be empty, or the position would not advance.
inline size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Where two items differ, for the failure message.
inline std::string DifferentBytes(const Bytes& a, const Bytes& b) {
  std::string at = ", bytes differ at";
  // Only the common length is compared, so a difference in size has to be checked separately. {1,
  // 2, 3} against {1, 5, 4} gives ", bytes differ at 1 2".
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) at += " " + std::to_string(i);
  return at;
}

// The value an import writes for a text of grams: six significant digits.
inline std::string Canonical(const std::string& text) {
  char buffer[32];
  // An empty text becomes "0", "2.50" becomes "2.5" and "1234567" becomes "1.23457e+06". Both
  // calls follow the current C locale, so a locale with a decimal comma changes the result.
  // std::stod throws on a text that does not start with a number.
  std::snprintf(buffer, sizeof buffer, "%g", text.empty() ? 0.0 : std::stod(text));
  return buffer;
}

// Helpers with an ASSERT return void, as gtest requires, and a failed ASSERT leaves only that
// helper: the calling test runs on unless it looks for the failure itself.
class ApplicationSettingsGroup : public ImportExportFixture {
 protected:
  void TearDown() override {
    // The mode sits in a singleton and the locale belongs to the process, so both would reach the
    // next test if they were not put back here.
    SetApproved(false);
    std::setlocale(LC_ALL, "C");
    ImportExportFixture::TearDown();
  }

  // The legal-for-trade mode as the weighing module reports it: 2 is an approved one.
  static void SetApproved(bool approved) {
    // The state word is 258 for an approved balance and 256 otherwise; bit 8 is set in both cases.
    PlatformCore::WP_BalanceMngr_C::Instance()->BalanceStateHandler(
        static_cast<uint16_t>((1 << 8) | (approved ? 2 : 0)));
  }
  // SetUserData gets a pointer without a length, so the bytes go into a full BALTypes first. The
  // item must not be larger than that buffer. A result other than 1 fails the test and names the
  // item.
  static void Put(uint16_t id, const Bytes& bytes) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    std::memcpy(value->bytes, bytes.data(), bytes.size());
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1) << id;
  }
  template <typename T>
  static void PutRecord(uint16_t id, const T& record) {
    Put(id, AsBytes(record));
  }
  template <typename T>
  static T Get(uint16_t id) {
    return FromBytes<T>(Item(id));
  }
  // Reads, changes and writes back. T has to be the whole record of the item: only sizeof(T) bytes
  // are read and put back, so a T that covers just the front would not preserve the rest.
  template <typename T>
  static void Change(uint16_t id, const std::function<void(T&)>& change) {
    T record = Get<T>(id);
    change(record);
    PutRecord(id, record);
  }
  // The pause item is left out, so Of, All and Scramble do not touch the series state. Density and
  // formulation have no preset tare and give three ids, the other applications four.
  static std::vector<uint16_t> Ids(const ApplicationItems& a) {
    std::vector<uint16_t> ids = {a.settings, a.reports, a.identifications};
    if (a.presetTare != 0) ids.push_back(a.presetTare);
    return ids;
  }
  // Seven applications with four items and two with three make 34 ids, the same items that
  // SeededApplicationItems fills.
  static std::vector<uint16_t> AllIds() {
    std::vector<uint16_t> ids;
    for (const ApplicationItems& a : kAllApplications) {
      const std::vector<uint16_t> own = Ids(a);
      ids.insert(ids.end(), own.begin(), own.end());
    }
    return ids;
  }
  static Items Of(const ApplicationItems& a) {
    Items items;
    for (uint16_t id : Ids(a)) items[id] = Item(id);
    return items;
  }
  static Items All() {
    Items items;
    for (uint16_t id : AllIds()) items[id] = Item(id);
    return items;
  }
  static void Seed() {
    for (const auto& [id, bytes] : SeededApplicationItems()) Put(id, bytes);
  }
  // Every byte of every item another than before.
  static Items Scramble() {
    Items items = All();
    // The bytes are changed by reference inside the map, so the items returned are the ones just
    // written and can go to Expected as its scrambled snapshot.
    for (auto& [id, bytes] : items) {
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(bytes[i] ^ (0x5A + i * 7 + id));
      Put(id, bytes);
    }
    return items;
  }
  static void SetUserManagement(bool on) {
    Bytes general = Item(kGeneral);
    general.at(13) = on ? 1 : 0;
    Put(kGeneral, general);
  }
  // Only the first byte changes; the rest of the stored series state is written back as it was
  // read.
  static void SetPaused(const ApplicationItems& application, bool paused) {
    Bytes state = Item(application.pause);
    state.at(0) = paused ? 1 : 0;
    Put(application.pause, state);
  }
  // Whether the first display unit may be set to this unit's name.
  static bool Offered(uint32_t unit) {
    // The list is asked for anew at each call. Number and text must both match, and an empty list
    // gives false, which makes Expected leave the main unit out.
    std::vector<BalanceInterface::WeightUnits_ST> units;
    (void)SettingAccess()->GetSelectableWeightUnits(units, 2);
    for (const auto& u : units)
      if (u.unit == unit && u.text == BalanceBusiness::UTL_StaticTables::UnitName(unit)) return true;
    return false;
  }
  static std::string Title(uint16_t reports) {
    const auto record = Get<APP_ReportsContextualData_ST>(reports);
    const char* title = reinterpret_cast<const char*>(record.bytes);
    // The title field has 97 bytes. The limit keeps the read inside it even when scrambled bytes
    // hold no terminating zero.
    return std::string(title, strnlen(title, 97));
  }
  static BalanceInterface::UI_SettingAccess_I* SettingAccess() {
    return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  }

  std::string ExportGroup() { return Export("applications.vke", false, false, true, false); }
  void Import(const std::string& path, bool users = false) {
    // Events from before the import are taken off first, so that the last event checked below
    // belongs to this import.
    m_events.Take();
    ASSERT_FALSE(IE::importSettings(kUsb, false, users, true, false, path));
    ASSERT_EQ(m_events.Take().back(), 94u);
    Flush();
  }
  // The edit gets the ApplicationSettings element, so its paths are relative to that element. The
  // change is made in place in the exported file.
  static void EditFile(const std::string& path, const Edit& edit) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    pugi::xml_node group = doc.child("Export").child("ApplicationSettings");
    ASSERT_TRUE(group);
    edit(group);
    ASSERT_TRUE(doc.save_file(path.c_str()));
    // The platform's own document class loads and saves the file last, so the import reads a file
    // in the form that class writes and not the one pugixml saved.
    Utilities::UTL_XmlDoc_C checked;
    ASSERT_TRUE(checked.loadFile(path, false));
    ASSERT_TRUE(checked.saveFile(path, true));
  }
  // Export, edit, import; the import's log.
  std::string RoundTrip(const Edit& edit, const std::function<void()>& between = {}) {
    const std::string path = ExportGroup();
    EditFile(path, edit);
    // At this point the file is finished and the import has not begun. A change of the store or of
    // the mode made here does not reach the file, but the import meets it.
    if (between) between();
    // The capture spans the import alone; what the export logs is not in the result.
    return Captured([&] { Import(path); });
  }
  static pugi::xml_node Node(pugi::xml_node group, const std::string& path) {
    // A missing path fails the test but does not stop it, since EXPECT is used in a function with
    // a return value. The null node returned is harmless to the callers: pugixml ignores changes
    // on it.
    pugi::xml_node node = group.first_element_by_path(path.c_str());
    EXPECT_TRUE(node) << path;
    return node;
  }
  static void Set(pugi::xml_node group, const std::string& path, const std::string& text) {
    (void)Node(group, path).text().set(text.c_str());
  }
  // Attributes are picked by their place, counted from 0, so position 1 is the second one. Running
  // past the last gives a null attribute and fails the ASSERT.
  static void Attribute(pugi::xml_node group, const std::string& path, size_t position, const std::string& value) {
    pugi::xml_attribute a = Node(group, path).first_attribute();
    for (size_t i = 0; i < position && a; ++i) a = a.next_attribute();
    ASSERT_TRUE(a) << path << " " << position;
    (void)a.set_value(value.c_str());
  }
  static void Remove(pugi::xml_node group, const std::string& path) {
    pugi::xml_node node = Node(group, path);
    (void)node.parent().remove_child(node);
  }
  static void Add(pugi::xml_node group, const std::string& parent, const std::string& name, const std::string& text) {
    (void)Node(group, parent).append_child(name.c_str()).text().set(text.c_str());
  }
  // The node returned points into doc, so the caller owns the document and keeps it alive while
  // using the node. A missing path is no failure here, which is what lets Has answer false.
  static pugi::xml_node Load(pugi::xml_document& doc, const std::string& file, const std::string& path) {
    EXPECT_TRUE(doc.load_file(file.c_str()));
    return doc.first_element_by_path(("Export/ApplicationSettings/" + path).c_str());
  }
  // Element names in document order, repeated ones included; text and comments between them are
  // skipped.
  static std::vector<std::string> Names(const std::string& file, const std::string& path) {
    pugi::xml_document doc;
    std::vector<std::string> names;
    for (pugi::xml_node child : Load(doc, file, path).children())
      if (child.type() == pugi::node_element) names.emplace_back(child.name());
    return names;
  }
  static bool Has(const std::string& file, const std::string& path) {
    pugi::xml_document doc;
    return static_cast<bool>(Load(doc, file, path));
  }
  // Gives an empty string for a missing element as well as for an empty one; Has tells the two
  // apart.
  static std::string Text(const std::string& file, const std::string& path) {
    pugi::xml_document doc;
    return Load(doc, file, path).text().get();
  }
  // Written as name=value in document order, the same order that Attribute counts its position in.
  static std::vector<std::string> Attributes(const std::string& file, const std::string& path) {
    pugi::xml_document doc;
    std::vector<std::string> names;
    for (pugi::xml_attribute a : Load(doc, file, path).attributes())
      names.emplace_back(std::string(a.name()) + "=" + a.value());
    return names;
  }
  // The expected items after an import of source into scrambled: the carried bytes of
  // every application that passes its check.
  static Items Expected(const Items& source, const Items& scrambled, bool approved, bool userManagement) {
    // Starting from the scrambled items means that a byte nobody copies below is expected to
    // survive the import.
    Items expected = scrambled;
    for (const ApplicationItems& a : kAllApplications) {
      // Piece counting is singled out twice: an empty piece weight skips all four of its items,
      // and its main unit is left out even when the unit is offered.
      const bool counting = a.settings == kCounting.settings;
      const auto general = FromBytes<BalanceBusiness::APP_GeneralSetting_ST>(source.at(a.settings));
      if (counting) {
        const auto record = FromBytes<APP_PieceCountingData_ST>(source.at(a.settings));
        // An empty piece weight counts nothing: the check fails.
        if (record.reference.pieceWeight[0] == 0) continue;
      }
      auto CopyAll = [&](uint16_t id, const std::vector<Carried>& carried) {
        CopyCarried(expected.at(id), source.at(id), carried);
      };
      std::vector<Carried> settings = GeneralBytes(general, approved, Offered(general.mainUnit) && !counting, a.shape);
      // The source decides here as well, since some own fields are carried only for certain
      // values.
      const std::vector<Carried> own = OwnBytes(a, source.at(a.settings));
      settings.insert(settings.end(), own.begin(), own.end());
      if (std::any_of(std::begin(kTargetApplications), std::end(kTargetApplications),
                      [&](const ApplicationItems& t) { return t.settings == a.settings; })) {
        const std::vector<Carried> targets = TargetBytes();
        settings.insert(settings.end(), targets.begin(), targets.end());
      }
      // Each range is copied from the source at its own offset, so the order in which the ranges
      // were collected does not matter.
      CopyAll(a.settings, settings);
      CopyAll(a.reports,
              ReportBytes(FromBytes<APP_ReportsContextualData_ST>(source.at(a.reports)), userManagement, a.shape));
      CopyAll(a.identifications,
              IdentificationBytes(FromBytes<APP_AppIdentificationsData_ST>(source.at(a.identifications)),
                                  FromBytes<APP_AppIdentificationsData_ST>(scrambled.at(a.identifications))));
      if (a.presetTare != 0) {
        CopyAll(a.presetTare, PresetTareBytes());
        // The values come back in their general notation.
        auto preset = FromBytes<APP_GeneralSetting_PresetTare_ST>(expected.at(a.presetTare));
        // This has to follow the copy above, which brings the text as the source wrote it. "1.50"
        // becomes "1.5", and SetText also clears the bytes behind it.
        SetText(preset.value, Canonical(TextOf(preset.value)));
        expected.at(a.presetTare) = AsBytes(preset);
      }
      // The same condition under which GeneralBytes carries the value. On an approved balance the
      // scrambled text stays and must not be rewritten.
      if (a.shape.automaticZero && !approved) {
        Bytes& s = expected.at(a.settings);
        auto g = FromBytes<BalanceBusiness::APP_GeneralSetting_ST>(s);
        SetText(g.automaticZeroValue, Canonical(TextOf(general.automaticZeroValue)));
        // The general settings lie at the start of the settings item, so only the first sizeof g
        // bytes are replaced and the application's own fields behind them stay.
        std::memcpy(s.data(), &g, sizeof g);
      }
    }
    return expected;
  }
};

}  // namespace BusinessTest
