/*
 * Supplies the helpers that the test-weight screens build on: page translation, snapshot access,
 * text and unit handling, class rules, row creation and the search for combined weights that hold
 * a given slot. The functions keep no state of their own; they work on the snapshot, entry or
 * screen passed in, and SetTitleBar writes to the shared screen data. Row creation runs from the
 * sorted list through the use, kind and unit checks to CreateWeightRow, which picks the row
 * layout. The class, unit and page rules sit here once so that the screens cannot differ in them.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightScreens.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "common/UTL_WeightString.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace HMI::TestWeightScreens {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/testweights/"
    "SCR_TestWeightScreens.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// Each page of the first set with its twin of the shortcut set; page 338 has none.
constexpr std::pair<int, int> kTwins[] = {{320, 340}, {321, 341}, {322, 342}, {323, 343}, {324, 344},
                                          {325, 345}, {326, 346}, {327, 347}, {328, 348}, {329, 349},
                                          {330, 350}, {331, 351}, {332, 352}, {333, 353}, {334, 354},
                                          {335, 355}, {336, 356}, {337, 357}, {339, 358}};

// The highest unit number UnitValid accepts, itself included.
constexpr uint32_t kMostUnit = 31;

}  // namespace

bool InShortcutSet(int page) { return page >= 340 && page <= 358; }

// The table is needed because the sets are not a constant 20 apart: from page 345 the target 333
// gives 353, but 339 gives 358. A target without a twin, such as 338, is returned unchanged, and
// so is any target when page lies outside the shortcut set.
int PageOfSet(int page, int target) {
  if (!InShortcutSet(page)) return target;
  const auto* twin = std::find_if(std::begin(kTwins), std::end(kTwins),
                                  [target](const std::pair<int, int>& pair) { return pair.first == target; });
  return twin != std::end(kTwins) ? twin->second : target;
}

int ListPage(int page) { return PageOfSet(page, kListPage); }

// Null and a snapshot of another type are logged with different texts, so the log tells them
// apart. The logged line number is the one in here, which is why callers pass their function name.
Snapshot* Cast(SCR_BasicSnapshot_C* snapshot, const char* function) {
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* options = dynamic_cast<Snapshot*>(snapshot);
  if (options == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return options;
}

TestWeightList::List Catalogue(const Snapshot& snapshot) {
  TestWeightList::List list{};
  for (int i = 0; i < TestWeightList::kCount; ++i) {
    // The list index is the slot. A missing entry stays value-initialised in its place, so later
    // entries do not move up.
    if (const TestWeight* entry = snapshot.getTestWeightData(i)) list[i] = *entry;
  }
  return list;
}

// The length is passed along, so the text is not cut at an embedded null character.
QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool UnitValid(uint32_t unit, const char* function) {
  if (unit <= kMostUnit) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unit is invalid, fun: %s, unit: %d", function,
                    static_cast<int>(unit));
  return false;
}

QString ValueText(const TestWeight& entry) {
  return Text(TestWeightList::NominalText(entry)) + QLatin1Char(' ') +
         GUI_ScreenUtility_C::getWeightUnitString(TestWeightList::NominalUnit(entry));
}

std::string ValueTextUtf8(const TestWeight& entry) { return ValueText(entry).toStdString(); }

// Unit 0 is taken as grams already and skips the conversion. The parser must stop at the end of
// the text: 12.5 passes, while 12.5x leaves the cursor on the x and fails. Callers should use
// grams only after a true result.
bool Grams(uint32_t unit, const std::string& text, double& grams) {
  if (text.empty()) return false;
  std::string converted = text;
  if (unit != 0 && Utilities::UTL_ConvertWeightString(unit, text, 0, converted) == 0) return false;
  const char* cursor = converted.c_str();
  return Utilities::UTL_PARSE_Double(&cursor, &grams) != 0 && *cursor == '\0';
}

bool WithinRange(uint32_t unit, const std::string& text, double lower, double upper) {
  double grams = 0;
  // The order matters: the limits are compared only once the text has given a number.
  return Grams(unit, text, grams) && Utilities::UTL_CompGE(grams, lower) && Utilities::UTL_CompLE(grams, upper);
}

QString WithoutClosingPoint(const QString& text) {
  // Removes a single point at the end: 100. becomes 100, while 100.5 stays as it is.
  return text.endsWith(QLatin1Char('.')) ? text.left(text.size() - 1) : text;
}

// The minimum goes in first and the class under test second; the result depends on that order.
bool Satisfies(int32_t minimum, int32_t weightClass) {
  return GUI_ScreenUtility_C::compareWeightClassIsBetter(static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(minimum),
                                                         static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(weightClass));
}

// Has the form HolderSums takes as its rule, with the minimum read from the combined weight itself
// and not from a screen.
bool EligibleFor(const TestWeight& combined, const TestWeight& member) {
  return Satisfies(combined.combinedWeightClass, member.weightClass);
}

QList<TestWeight_ST> MessageRows(const std::vector<TestWeightList::MessageRow_ST>& rows) {
  QList<TestWeight_ST> list;
  list.reserve(static_cast<qsizetype>(rows.size()));
  for (const auto& row : rows) list.append(TestWeight_ST{Text(row.name), Text(row.value)});
  return list;
}

// Items 0 and 16 give classes 1 and 17. The last item, 17, gives 0, and so does an item outside
// the list.
int32_t ClassOfItem(int item) { return item >= 0 && item < kClassItems - 1 ? item + 1 : 0; }

// The inverse of ClassOfItem: class 17 gives item 16, and class 0 or an unknown class falls to the
// last item, 17.
int ItemOfClass(int32_t weightClass) {
  return weightClass >= 1 && weightClass < kClassItems ? weightClass - 1 : kClassItems - 1;
}

void CreateWeightRow(SCR_RegularBasePresenter_C& screen, QObject* container, int item, const TestWeight& entry,
                     RowEnd end) {
  constexpr auto kState = GUI_QMLDefinitions_C::State_AE;
  const bool single = TestWeightList::IsSingle(entry);
  const char* icon = single ? "weight_generic_header" : "weight_combined_header";
  const QString name = Text(TestWeightList::Name(entry));
  const QString value = ValueText(entry);
  // Left empty for a combined weight, which thereby gets the layout without a sub-line.
  const QString setId = single ? Text(TestWeightList::FieldText(entry.setNumber, sizeof entry.setNumber)) : QString();
  const bool ticked = end == RowEnd::Ticked;
  // Two choices give four layouts: drill-down icon or check box, each with or without the set ID.
  // The ticked value matters for the check box layouts alone.
  if (end == RowEnd::DrillDown) {
    if (!setId.isEmpty()) {
      screen.createLeftIconLabelAndMainlineSublineRightIconNewItem(container, item, icon, name, value, setId,
                                                                   "drill_down_header", kState);
    } else {
      screen.createLeftIconLabelValueRightIconNewItem(container, item, icon, name, value, "drill_down_header", kState);
    }
  } else if (!setId.isEmpty()) {
    screen.createLeftIconLabelAndMainlineSublineCheckboxNewItem(container, item, icon, name, value, setId, ticked,
                                                                kState);
  } else {
    screen.createLeftIconLabelValueCheckboxIconNewItem(container, item, icon, name, value, ticked, kState);
  }
}

void CreateWeightRows(SCR_RegularBasePresenter_C& screen, QObject* container, const Snapshot& snapshot, bool single,
                      const char* function, RowEnd end) {
  std::vector<TestWeightWithIndex_ST> sorted;
  snapshot.getSortedTestWeightList(sorted);
  for (const auto& item : sorted) {
    // Unused entries and those of the other kind are passed over without a log line; just an
    // invalid unit is reported, and the loop then goes on with the next weight.
    if (!TestWeightList::InUse(item.weight) || TestWeightList::IsSingle(item.weight) != single) continue;
    if (!UnitValid(TestWeightList::NominalUnit(item.weight), function)) continue;
    // The item number is the bare slot, with no offset for rows above, unlike the member rows of a
    // combined weight.
    CreateWeightRow(screen, container, item.index, item.weight, end);
  }
}

void SetTitleBar(const char* topIcon) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(topIcon)));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// The slot is used as a shift count, so it must be a valid slot number; a negative one would be
// undefined behaviour.
std::vector<Holder_ST> Holders(const Snapshot& snapshot, int slot) {
  std::vector<Holder_ST> holders;
  const auto list = Catalogue(snapshot);
  for (int j = 0; j < TestWeightList::kCount; ++j) {
    const TestWeight& holder = list[j];
    if (!TestWeightList::InUse(holder) || TestWeightList::IsSingle(holder)) continue;
    // Bit n of memberMask marks slot n as a member: a mask of 6 holds slots 1 and 2.
    if ((holder.memberMask & (1u << slot)) == 0) continue;
    // A null unit text is replaced by an empty one, so the weight is then listed without a unit.
    const char* unit = PlatformCore::WP_WeighingUnit_I::GetUnitText(holder.combinedNominalUnit);
    holders.push_back({j, Text(TestWeightList::Name(holder)),
                       Text(TestWeightList::NominalText(holder)) + QString::fromUtf8(unit != nullptr ? unit : "")});
  }
  // Names are compared by their UTF-8 bytes and not by language rules, so Z sorts before a. The
  // stable sort leaves equal names in slot order.
  std::stable_sort(holders.begin(), holders.end(),
                   [](const Holder_ST& a, const Holder_ST& b) { return a.name.toUtf8() < b.name.toUtf8(); });
  return holders;
}

}  // namespace HMI::TestWeightScreens
