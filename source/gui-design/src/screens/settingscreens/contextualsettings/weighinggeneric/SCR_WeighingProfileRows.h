#pragma once
// The rows of the weighing profile pages built from stored profile records (user data
// 60032), which the host's profile commands may have filled with anything: every text
// is read within its field, a profile number is used as an index only when it is 0, 1
// or 2. On Qt Core alone, so that the fuzzer drives the same code as the pages.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "system/SYS_Clock.h"

namespace HMI::ProfileRows {

using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;
inline constexpr int kSlots = 3;
// The name field runs up to the weighing mode byte.
inline constexpr size_t kNameWidth = Profile::kWeighingMode - Profile::kName;

// The record's profile number when it is 0 to 2; -1 otherwise.
int Number(const Profile& profile);
bool Active(const Profile& profile);
// The name as shown: the factory's own name of a slot in the user's language, any other name
// (one a user or a host gave) as stored.
QString Name(const Profile& profile);
QString ShownName(int slot, const QString& stored);
// The name to store for one a user confirmed on a slot: the factory's own as stored when the
// user kept its translation.
QString StoredName(int slot, const QString& confirmed, const QString& stored);
// The tag name as shown: at most 12 characters, empty while the tag is off.
QString TagText(const Profile& profile);
int32_t TagColour(const Profile& profile);

QString TagIconName(int32_t colour, bool tagOn);
QString SmallestIconName(bool on);

struct ListRow {
  int number;
  QString tagIcon;
  QString name;
  QString smallestIcon;
  bool selected;
  QString tagText;
  int32_t colour;
};
struct List {
  std::vector<ListRow> rows;
  // A slot held no record: the list ends with the not-defined item.
  bool undefined{false};
};
// records: the records in slot order, null for a slot without one.
List BuildList(const std::array<const Profile*, kSlots>& records, int selected);

// What the details need from the balance: dates, unit names and resolutions as texts.
class Texts_I {
 public:
  virtual ~Texts_I() = default;
  virtual QString date(const Utilities::SYS_Date_ST& date) = 0;
  virtual QString unit(uint32_t unit) = 0;
  // The readability's resolution in gram, as the balance writes it.
  virtual QString resolution(uint16_t readability) = 0;
};

struct PanelRow {
  int index;
  QString label;
  QString value;
};
std::vector<PanelRow> BuildDetails(const Profile& profile, bool hostCertificate, Texts_I& texts);

QString TagColourText(int colour);
QString AutoZeroText(uint8_t on);
QString WeighingModeText(uint8_t mode);
QString EnvironmentText(uint8_t environment);
QString ValueReleaseText(uint8_t release);
QString ReadabilityText(uint16_t readability, Texts_I& texts);

// The stepper over the active records (active[n] for profile number n): the position
// 1..count of number among them, and the neighbour a step moves to (-1: none).
int StepperPosition(const std::array<bool, kSlots>& active, int number);
int NextActive(const std::array<bool, kSlots>& active, int number);
int PreviousActive(const std::array<bool, kSlots>& active, int number);

}  // namespace HMI::ProfileRows
