#pragma once
// What the test-weight screens share: the two page sets (320 to 339 from the weighing
// options, 340 to 358 as the shortcut) with the one table that gives a screen the page
// of its own set, the cast to the weighing-options snapshot with its log lines, a copy
// of the catalogue for the list rules, the texts of a row and the class rule.
// GUI thread only.

#include <QList>
#include <QString>
#include <string>
#include <vector>

#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_TestWeightList.h"

namespace HMI {

class SCR_BasicSnapshot_C;
class SCR_RegularBasePresenter_C;
class SCR_WeighingOptionsSettingSnapshot_C;

namespace TestWeightScreens {

using Snapshot = SCR_WeighingOptionsSettingSnapshot_C;
using TestWeight = TestWeightList::TestWeight;

inline constexpr int kListPage = 320;
inline constexpr int kShortcutListPage = 340;
inline constexpr int kNoSlot = TestWeightList::kCount;
inline constexpr int kNameLength = 22;

// True for the shortcut set, 340 to 358.
bool InShortcutSet(int page);
// The page of page's set that stands for target, a page of the first set.
int PageOfSet(int page, int target);
// The list of page's set.
int ListPage(int page);

// The weighing-options snapshot; null, logged with function, when there is none or it
// is another one.
Snapshot* Cast(SCR_BasicSnapshot_C* snapshot, const char* function);
TestWeightList::List Catalogue(const Snapshot& snapshot);

QString Text(const std::string& text);
// The unit's text; false, logged with function, for a unit above 31.
bool UnitValid(uint32_t unit, const char* function);
// The nominal weight (single or combined), a blank and its unit's text.
QString ValueText(const TestWeight& entry);
std::string ValueTextUtf8(const TestWeight& entry);
// The weight text in grams as a number; false when it is empty, its unit does not
// convert or it is not a number.
bool Grams(uint32_t unit, const std::string& text, double& grams);
// Whether the text, in unit, lies between lower and upper grams, both included.
bool WithinRange(uint32_t unit, const std::string& text, double lower, double upper);
// The text without one closing decimal point.
QString WithoutClosingPoint(const QString& text);
// Whether weightClass is at least as good as minimum.
bool Satisfies(int32_t minimum, int32_t weightClass);
// Whether member counts in combined, by combined's minimum class.
bool EligibleFor(const TestWeight& combined, const TestWeight& member);
QList<TestWeight_ST> MessageRows(const std::vector<TestWeightList::MessageRow_ST>& rows);

// The class items of the class screens: items 0 to 16 are classes 1 to 17, item 17 is 0.
int32_t ClassOfItem(int item);
int ItemOfClass(int32_t weightClass);
inline constexpr int kClassItems = 18;

// The row of a weight, its item index the slot (plus first): name, value text and, for
// a single weight with one, its set ID as a sub-line; at the right a check box (ticked
// as given) or, without one, the drill-down icon.
enum class RowEnd { DrillDown, Unticked, Ticked };
void CreateWeightRow(SCR_RegularBasePresenter_C& screen, QObject* container, int item, const TestWeight& entry,
                     RowEnd end);
// The rows of the used single or combined weights in the sorted order; a weight whose
// unit is invalid is left out, logged with function.
void CreateWeightRows(SCR_RegularBasePresenter_C& screen, QObject* container, const Snapshot& snapshot, bool single,
                      const char* function, RowEnd end);

// The title bar of RegularScreenData: the icon and the empty icon below it.
void SetTitleBar(const char* topIcon);

// The nominal weights of the combined weights holding slot, each with its unit text
// and no blank between, ordered by name: what the in-use messages list.
struct Holder_ST {
  int slot;
  QString name;
  QString nominal;
};
std::vector<Holder_ST> Holders(const Snapshot& snapshot, int slot);

}  // namespace TestWeightScreens
}  // namespace HMI
