/*
 * Turns one raw activity log entry into a title with an icon and into the list of rows that a
 * detail screen shows. rows() picks a function by the type of the entry; that function reads the
 * old and the new value area at fixed byte offsets and appends rows to a Builder, usually a head,
 * then a block for each field that differs, then a closing row. The meaning of an offset depends
 * on the type, so it holds only within the function that uses it. Texts for units, dates, limits
 * and languages come from the SCR_DetailTexts_I passed in, while fixed word lists are decoded by
 * the static functions at the end.
 */
#include <cstring>
#include <iterator>
#include <tuple>
#include <utility>

#include "screens/settingscreens/historyscreens/SCR_HistoryDetailRows.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/historyscreens/SCR_ActivityLogDecoder.cpp";
using D = SCR_ActivityLogDecoder_C;
using Entry = BalanceBusiness::CFG_Activitylog_ST;

// Taken from the old area, but the new one is read with the same offsets, so both need at least
// this size.
constexpr size_t kArea = sizeof(Entry::oldValue);
// Counted from the first byte of the whole entry and not from a value area; common() reads it
// through raw.
constexpr size_t kEntryUserName = 16;
constexpr size_t kEntryUserNameSize = 90;
constexpr size_t kNameSize = 89;

// Reads of an area at fixed offsets; every offset below lies inside the 1360 bytes.
struct Area {
  // Borrowed, not owned: an Area is valid only as long as the entry it points into.
  const uint8_t* bytes;

  uint8_t u8(size_t at) const { return bytes[at]; }
  // Copies instead of casting the pointer, since fields need not be aligned; the first start time
  // of the internal adjustment, for one, begins at byte 195. The bytes are taken in the order of
  // the machine.
  uint16_t u16(size_t at) const {
    uint16_t value = 0;
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
  }
  uint32_t u32(size_t at) const {
    uint32_t value = 0;
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
  }
  int32_t i32(size_t at) const { return static_cast<int32_t>(u32(at)); }
  // The text up to its terminator, at most size bytes.
  std::string text(size_t at, size_t size) const {
    const auto* start = reinterpret_cast<const char*>(bytes + at);
    // The search stops at size, so a field filled to its last byte without a terminator yields
    // exactly size characters and does not run into the next field.
    const void* end = std::memchr(start, '\0', size);
    return std::string(start, end != nullptr ? static_cast<const char*>(end) - start : size);
  }
  QString qtext(size_t at, size_t size) const { return QString::fromStdString(text(at, size)); }
  // Compares stored bytes and not their meaning, which lets dates and times be compared without
  // decoding them.
  bool sameBytes(const Area& other, size_t at, size_t size) const {
    return std::memcmp(bytes + at, other.bytes + at, size) == 0;
  }
  Utilities::SYS_Clock_ST clock(size_t at) const {
    Utilities::SYS_Clock_ST value{};
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
  }
  Utilities::SYS_Date_ST date(size_t at) const {
    Utilities::SYS_Date_ST value{};
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
  }
  Utilities::SYS_Time_ST time(size_t at) const {
    Utilities::SYS_Time_ST value{};
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
  }
};
// clock, date and time copy as many bytes as the struct has. If one of the structs grew, they
// would read into the neighbouring field, so a changed size stops the build here.
static_assert(sizeof(Utilities::SYS_Clock_ST) == 8 && sizeof(Utilities::SYS_Date_ST) == 4 &&
              sizeof(Utilities::SYS_Time_ST) == 4);

QString OrDashes(const QString& text) { return text.isEmpty() ? QStringLiteral("---") : text; }

// The rows of one entry as they are made.
class Builder {
 public:
  // Keeps references to both arguments and pointers into the entry, so a Builder must not outlive
  // them; rows() uses it for a single call.
  Builder(const Entry& entry, SCR_DetailTexts_I& texts)
      : texts(texts),
        entry(entry),
        old{entry.oldValue},
        now{entry.newValue},
        raw(reinterpret_cast<const uint8_t*>(&entry)) {}

  void top() { add(SCR_DetailRow_ST::Kind::Top); }
  void bottom() { add(SCR_DetailRow_ST::Kind::Bottom); }
  void value(const QString& label, const QString& value) {
    SCR_DetailRow_ST row;
    row.kind = SCR_DetailRow_ST::Kind::Value;
    row.label = label;
    row.value = value;
    rows.push_back(std::move(row));
  }
  void add(SCR_DetailRow_ST::Kind kind) {
    SCR_DetailRow_ST row;
    row.kind = kind;
    rows.push_back(std::move(row));
  }
  // Adds its four rows without looking at the values. Whether a field changed is for the caller to
  // test, often on the raw bytes rather than on the texts shown.
  void block(const QString& field, const QString& before, const QString& after) {
    add(SCR_DetailRow_ST::Kind::Divider);
    value(SCR_ActivityLogDecoder_C::tr("Field name"), field);
    value(SCR_ActivityLogDecoder_C::tr("Old value"), before);
    value(SCR_ActivityLogDecoder_C::tr("New value"), after);
  }
  // The change block of an on/off byte when it differs.
  void onOff(const QString& field, size_t at) {
    if (old.u8(at) != now.u8(at)) block(field, OnOff(old.u8(at)), OnOff(now.u8(at)));
  }
  // The head shared by all kinds except power-on, which has no user row and builds its own.
  void common() {
    top();
    const std::string user = Area{raw}.text(kEntryUserName, kEntryUserNameSize);
    value(SCR_ActivityLogDecoder_C::tr("User name"),
          user.empty() ? QStringLiteral("---") : QString::fromStdString(user));
    value(SCR_ActivityLogDecoder_C::tr("Date/Time"), texts.clock(entry.clock));
  }
  void actionNameKey(const QString& action, const QString& name, const QString& key) {
    value(SCR_ActivityLogDecoder_C::tr("Action"), action);
    value(SCR_ActivityLogDecoder_C::tr("Name"), name);
    value(SCR_ActivityLogDecoder_C::tr("Key"), key);
  }
  static QString OnOff(uint8_t byte) {
    return byte != 0 ? SCR_ActivityLogDecoder_C::tr("Active") : SCR_ActivityLogDecoder_C::tr("Inactive");
  }

  SCR_DetailTexts_I& texts;
  const Entry& entry;
  Area old;
  Area now;
  const uint8_t* raw;
  // Kept in display order. SCR_ActivityLogDecoder_C::rows moves the list out at the end, after
  // which the Builder is used up.
  SCR_DetailRows rows;
};

// ---- system and user entries ----

void LevelCenter(Builder& b) {
  // Action 9 reads as done, and any other action as undone.
  b.common();
  b.value(SCR_ActivityLogDecoder_C::tr("Action"), b.entry.action == 9
                                                      ? SCR_ActivityLogDecoder_C::tr("Level center adjustment done")
                                                      : SCR_ActivityLogDecoder_C::tr("Level center adjustment undone"));
  // This kind closes with a DividerTop row, where the others end with bottom().
  b.add(SCR_DetailRow_ST::Kind::DividerTop);
}

void PasswordChanged(Builder& b) {
  b.common();
  // The user name is at byte 2 of the old area, the same place where UserSettings finds it.
  b.actionNameKey(SCR_ActivityLogDecoder_C::tr("User password changed"), SCR_ActivityLogDecoder_C::tr("User"),
                  b.old.qtext(2, kNameSize));
  b.bottom();
}

// Kinds 12 and 21: the action's text is the entry's title; an action without one has no row.
void ActionWithoutObject(Builder& b) {
  b.common();
  // Uses the title table so that the row and the title of the screen cannot drift apart. title()
  // returns a null text for an action it does not know, hence the test before tr.
  const char* action = SCR_ActivityLogDecoder_C::title(b.entry.type, b.entry.action).text;
  if (action != nullptr) b.value(SCR_ActivityLogDecoder_C::tr("Action"), SCR_ActivityLogDecoder_C::tr(action));
  b.value(SCR_ActivityLogDecoder_C::tr("Name"), QStringLiteral("---"));
  b.value(SCR_ActivityLogDecoder_C::tr("Key"), QStringLiteral("---"));
  b.bottom();
}

void BalanceReset(Builder& b) {
  b.common();
  b.value(SCR_ActivityLogDecoder_C::tr("Action"), SCR_ActivityLogDecoder_C::tr("Balance reset"));
  b.bottom();
}

void DateTime(Builder& b) {
  b.common();
  b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Date/Time changed"), SCR_ActivityLogDecoder_C::tr("Date/Time"),
                  QStringLiteral("---"));
  // Added without a comparison, so the block is there even if both clocks are equal.
  b.block(SCR_ActivityLogDecoder_C::tr("Date/Time"), b.texts.clock(b.old.clock(0)), b.texts.clock(b.now.clock(0)));
  b.bottom();
}

void DateTimeFormat(Builder& b) {
  b.common();
  b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Date and time format changed"),
                  SCR_ActivityLogDecoder_C::tr("Date/Time format"), QStringLiteral("---"));
  // The date format is a 16-bit number at byte 0 and the time format one at byte 2. Both go into
  // one text, so a change of either shows the whole pair.
  auto text = [&b](const Area& area) {
    return b.texts.dateFormat(area.u16(0)) + QStringLiteral(" - ") + b.texts.timeFormat(area.u16(2));
  };
  b.block(SCR_ActivityLogDecoder_C::tr("Date/Time format"), text(b.old), text(b.now));
  b.bottom();
}

void PowerOn(Builder& b) {
  b.top();
  b.value(SCR_ActivityLogDecoder_C::tr("Date/Time"), b.texts.clock(b.entry.clock));
  b.value(SCR_ActivityLogDecoder_C::tr("Action"), SCR_ActivityLogDecoder_C::tr("Power-on"));
  b.bottom();
}

void UserSettings(Builder& b) {
  // The three names of the user lie end to end, each 89 bytes long: 2, then 2 + 89 = 91, then 91 +
  // 89 = 180. The group number and the group name are separate fields.
  constexpr size_t kUserName = 2, kFirstName = 91, kLastName = 180, kGroup = 332, kGroupName = 336, kLanguage = 428;
  b.common();
  // A created user is named from the new area and a deleted one from the old, and both stop after
  // the head. A changed user is named as before the change and goes on to the field comparisons.
  switch (b.entry.action) {
    case 2:
      b.actionNameKey(SCR_ActivityLogDecoder_C::tr("User created"), SCR_ActivityLogDecoder_C::tr("User"),
                      b.now.qtext(kUserName, kNameSize));
      b.bottom();
      return;
    case 4:
      b.actionNameKey(SCR_ActivityLogDecoder_C::tr("User deleted"), SCR_ActivityLogDecoder_C::tr("User"),
                      b.old.qtext(kUserName, kNameSize));
      b.bottom();
      return;
    case 3:
      b.actionNameKey(SCR_ActivityLogDecoder_C::tr("User changed"), SCR_ActivityLogDecoder_C::tr("User"),
                      b.old.qtext(kUserName, kNameSize));
      break;
    // An unknown action still gets its change blocks, only without the action, name and key rows.
    default:
      break;
  }
  if (b.old.u8(0) != b.now.u8(0)) {
    auto state = [](uint8_t byte) {
      return byte != 0 ? SCR_ActivityLogDecoder_C::tr("ON") : SCR_ActivityLogDecoder_C::tr("OFF");
    };
    b.block(SCR_ActivityLogDecoder_C::tr("Active"), state(b.old.u8(0)), state(b.now.u8(0)));
  }
  // The group number decides whether there is a block, and the names are only shown. A group that
  // was renamed but kept its number therefore gives none here.
  if (b.old.u32(kGroup) != b.now.u32(kGroup))
    b.block(SCR_ActivityLogDecoder_C::tr("Assigned group"), b.old.qtext(kGroupName, kNameSize),
            b.now.qtext(kGroupName, kNameSize));
  if (b.old.i32(kLanguage) != b.now.i32(kLanguage))
    b.block(SCR_ActivityLogDecoder_C::tr("User language"), b.texts.language(b.old.i32(kLanguage)),
            b.texts.language(b.now.i32(kLanguage)));
  // The names are compared up to their terminator, so bytes left behind it cause no block. A name
  // that was empty or was cleared shows as dashes. The labels are only marked for translation in
  // the list and looked up by tr in the loop.
  for (const auto& [at, label] :
       {std::pair{kFirstName, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "First name")},
        {kLastName, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Last name")}}) {
    const std::string before = b.old.text(at, kNameSize);
    const std::string after = b.now.text(at, kNameSize);
    if (before != after)
      b.block(SCR_ActivityLogDecoder_C::tr(label), OrDashes(QString::fromStdString(before)),
              OrDashes(QString::fromStdString(after)));
  }
  b.bottom();
}

// The rights of a group as the user management stores them: bytes 89 to 110; byte 111
// is the group's valid byte and byte 92 has no row.
struct Right {
  size_t offset;
  const char* name;
};
// The order is that of the display and not of the bytes: 97 and 98 come before 94, 96 and 95, and
// RoleSettings walks the table as it stands. The names are looked up for translation when a row is
// made.
constexpr Right kRights[] = {
    {89, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Run applications")},
    {90, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Run adjustments")},
    {91, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Run tests")},
    {93, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Configure applications")},
    {97, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Show history")},
    {98, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Cancel results")},
    {94, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Quality management")},
    {96, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "User management")},
    {95, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "General")},
    {99, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Back weighing")},
    {100, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Check weighing")},
    {106, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Counting")},
    {110, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Density")},
    {109, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Differential weighing")},
    {101, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Dynamic weighing")},
    {102, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Factor weighing")},
    {103, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Formulation")},
    {104, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Percent weighing")},
    {107, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Pipette check")},
    {105, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Totaling")},
    {108, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Weighing")},
};

void RoleSettings(Builder& b) {
  b.common();
  // The group goes by its name before the change; if the name itself changed, the block below
  // shows both.
  b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Group changed"), SCR_ActivityLogDecoder_C::tr("Group"),
                  b.old.qtext(0, kNameSize));
  const std::string before = b.old.text(0, kNameSize);
  const std::string after = b.now.text(0, kNameSize);
  if (before != after)
    b.block(SCR_ActivityLogDecoder_C::tr("Group name"), QString::fromStdString(before), QString::fromStdString(after));
  // Each right that differs gets its own block, so one entry can add up to 21 of them.
  for (const Right& right : kRights) b.onOff(SCR_ActivityLogDecoder_C::tr(right.name), right.offset);
  b.bottom();
}

// ---- adjustment settings ----

QString PercentLimit(Builder& b, const std::string& text) {
  if (text.empty()) return QStringLiteral("---");
  const double value = QString::fromStdString(text).toDouble();
  return b.texts.limit(27, QString::number(value, 'f', 3).toStdString());
}

void AdjustmentHead(Builder& b, const QString& key) {
  b.common();
  b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Adjustment changed"), SCR_ActivityLogDecoder_C::tr("Adjustment"), key);
}

// The weighing profile block of the setting records: number at 0, name at 4.
void ProfileBlock(Builder& b) {
  // The number decides and the names are only shown, so renaming a profile does not by itself show
  // up as a change of the setting.
  if (b.old.u32(0) != b.now.u32(0))
    b.block(SCR_ActivityLogDecoder_C::tr("Weighing profile"), b.old.qtext(4, kNameSize), b.now.qtext(4, kNameSize));
}

void AdjustmentStrategy(Builder& b) {
  AdjustmentHead(b, QStringLiteral("---"));
  // Byte 0 is an index into the texts of adjustmentStrategy: a change from 0 to 1 shows No
  // adjustment as the old value and Internal adjustment as the new one.
  if (b.old.u8(0) != b.now.u8(0))
    b.block(SCR_ActivityLogDecoder_C::tr("Adjustment strategy"), D::adjustmentStrategy(b.old.u8(0)),
            D::adjustmentStrategy(b.now.u8(0)));
  b.bottom();
}

void ExternalAdjustment(Builder& b) {
  AdjustmentHead(b, SCR_ActivityLogDecoder_C::tr("External adjustment"));
  ProfileBlock(b);
  b.bottom();
}

void InternalAdjustment(Builder& b) {
  AdjustmentHead(b, SCR_ActivityLogDecoder_C::tr("Internal adjustment"));
  ProfileBlock(b);
  b.onOff(SCR_ActivityLogDecoder_C::tr("'As found' test"), 152);
  b.onOff(SCR_ActivityLogDecoder_C::tr("'As left' test"), 153);
  b.onOff(SCR_ActivityLogDecoder_C::tr("Control limit state"), 154);
  // Both limits are 16-byte texts. The third member is the offset of the on/off byte to show just
  // before the limit; 0 means none, because the byte of the control limit, 154, was already
  // handled above. Byte 0 belongs to the profile number, so it cannot be mistaken for a real
  // switch.
  for (const auto& [at, field, state] :
       {std::tuple{size_t{172}, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Control limit"),
                   size_t{0}},
        std::tuple{size_t{156}, QT_TRANSLATE_NOOP("HMI::SCR_ActivityLogDetailsPresenter_C", "Warning limit"),
                   size_t{155}}}) {
    if (state != 0) b.onOff(SCR_ActivityLogDecoder_C::tr("Warning limit state"), state);
    const std::string before = b.old.text(at, 16);
    const std::string after = b.now.text(at, 16);
    if (before != after) b.block(SCR_ActivityLogDecoder_C::tr(field), PercentLimit(b, before), PercentLimit(b, after));
  }
  b.onOff(SCR_ActivityLogDecoder_C::tr("Error management"), 188);
  b.onOff(SCR_ActivityLogDecoder_C::tr("Planning"), 189);
  b.onOff(SCR_ActivityLogDecoder_C::tr("Start after temperature change"), 190);
  b.onOff(SCR_ActivityLogDecoder_C::tr("Start after leveling"), 191);
  b.onOff(SCR_ActivityLogDecoder_C::tr("Start after power-on"), 192);
  b.onOff(SCR_ActivityLogDecoder_C::tr("Planning schedule"), 193);
  for (size_t slot = 0; slot < 3; ++slot) {
    // A slot takes five bytes, one for the switch and four for the time. The slots start at 194,
    // 199 and 204 and their times at 195, 200 and 205; the last time ends at 208, right before the
    // weekdays at 209.
    const size_t at = 194 + 5 * slot;
    const QString number = QString::number(slot + 1);
    b.onOff(SCR_ActivityLogDecoder_C::tr("Start time") + QLatin1Char(' ') + number + QLatin1Char(' ') +
                SCR_ActivityLogDecoder_C::tr("state"),
            at);
    // Compared apart from the switch, so a new time is reported for a slot that is off as well.
    if (!b.old.sameBytes(b.now, at + 1, 4))
      b.block(SCR_ActivityLogDecoder_C::tr("Start time") + QLatin1Char(' ') + number, b.texts.time(b.old.time(at + 1)),
              b.texts.time(b.now.time(at + 1)));
  }
  if (b.old.u8(209) != b.now.u8(209))
    b.block(SCR_ActivityLogDecoder_C::tr("Preferred days"), D::weekdaysList(b.old.u8(209)),
            D::weekdaysList(b.now.u8(209)));
  b.bottom();
}

// ---- routine-test settings ----

QString TestLimit(Builder& b, const Area& area, size_t at, size_t unitAt) {
  // Text and unit come from the same area, so the old limit is shown in the old unit even when the
  // unit changed.
  const std::string text = area.text(at, 16);
  if (text.empty()) return QStringLiteral("---");
  return b.texts.limit(area.u32(unitAt), text);
}

// The blocks of the test point of 64 bytes at at.
void TestPoint(Builder& b, size_t at, const QString& prefix) {
  // Offsets within the point, to be added to at. This lets the sensitivity test use the function
  // twice: the control limit is at 152 + 42 = 194 for its first point and at 220 + 42 = 262 for
  // its second.
  constexpr size_t kNominal = 0, kUnit = 16, kClass = 20, kWarningOn = 25, kWarning = 26, kControl = 42,
                   kLimitUnit = 60;
  const Area& o = b.old;
  const Area& n = b.now;
  auto nominal = [&b](const Area& area, size_t point) {
    return QString::fromStdString(area.text(point + kNominal, 16)) + QLatin1Char(' ') +
           b.texts.unit(area.u32(point + kUnit));
  };
  // Control and warning limit share one unit. If only the unit changes, the stored numbers stay
  // equal but mean something else, so the comparisons of both limits have to take it into account.
  const bool unitsDiffer = o.u32(at + kLimitUnit) != n.u32(at + kLimitUnit);
  if (o.text(at + kNominal, 16) != n.text(at + kNominal, 16) || o.u32(at + kUnit) != n.u32(at + kUnit))
    b.block(prefix + SCR_ActivityLogDecoder_C::tr("Nominal weight"), nominal(o, at), nominal(n, at));
  if (o.i32(at + kClass) != n.i32(at + kClass))
    b.block(prefix + SCR_ActivityLogDecoder_C::tr("Weight class"), b.texts.weightClass(o.i32(at + kClass)),
            b.texts.weightClass(n.i32(at + kClass)));
  if (o.text(at + kControl, 16) != n.text(at + kControl, 16) || unitsDiffer)
    b.block(prefix + SCR_ActivityLogDecoder_C::tr("Control limit"), TestLimit(b, o, at + kControl, at + kLimitUnit),
            TestLimit(b, n, at + kControl, at + kLimitUnit));
  b.onOff(prefix + SCR_ActivityLogDecoder_C::tr("Warning limit state"), at + kWarningOn);
  const std::string before = o.text(at + kWarning, 16);
  const std::string after = n.text(at + kWarning, 16);
  // The tests for empty texts matter when only the unit changed: without them a warning limit that
  // was never set would get a block with dashes on both sides.
  if (before != after || (unitsDiffer && !before.empty() && !after.empty()))
    b.block(prefix + SCR_ActivityLogDecoder_C::tr("Warning limit"), TestLimit(b, o, at + kWarning, at + kLimitUnit),
            TestLimit(b, n, at + kWarning, at + kLimitUnit));
}

void ErrorManagement(Builder& b, size_t at) {
  // Two neighbouring bytes: the switch at at, and after it a value that is shown as a plain
  // number.
  b.onOff(SCR_ActivityLogDecoder_C::tr("Error management state"), at);
  if (b.old.u8(at + 1) != b.now.u8(at + 1))
    b.block(SCR_ActivityLogDecoder_C::tr("Error management"), QString::number(b.old.u8(at + 1)),
            QString::number(b.now.u8(at + 1)));
}

// The offsets count from the start of the schedule, since each routine test keeps it at another
// place: 288, 224 or 220. Besides the fields compared here, preferredDay reads its own from the
// same block.
void Schedule(Builder& b, size_t at) {
  const Area& o = b.old;
  const Area& n = b.now;
  b.onOff(SCR_ActivityLogDecoder_C::tr("Planning state"), at);
  if (o.u32(at + 4) != n.u32(at + 4))
    b.block(SCR_ActivityLogDecoder_C::tr("Planning type"), D::frequency(o.u32(at + 4)), D::frequency(n.u32(at + 4)));
  if (!o.sameBytes(n, at + 8, 4))
    b.block(SCR_ActivityLogDecoder_C::tr("Start time"), b.texts.time(o.time(at + 8)), b.texts.time(n.time(at + 8)));
  if (o.u16(at + 22) != n.u16(at + 22))
    b.block(SCR_ActivityLogDecoder_C::tr("Notification"), b.texts.leadTime(o.u16(at + 22)),
            b.texts.leadTime(n.u16(at + 22)));
  // Compared as finished texts, because the type of the schedule decides which field holds the
  // day. When a daily schedule becomes weekly with only Monday set, the old value is dashes and
  // the new one Monday, whatever the unused fields contain.
  const QString before = D::preferredDay(o.bytes + at);
  const QString after = D::preferredDay(n.bytes + at);
  if (before != after) b.block(SCR_ActivityLogDecoder_C::tr("Preferred day"), before, after);
  if (o.u32(at + 16) != n.u32(at + 16))
    b.block(SCR_ActivityLogDecoder_C::tr("Occurrence of day"), D::dayOccurrence(o.u32(at + 16)),
            D::dayOccurrence(n.u32(at + 16)));
}

void TestHead(Builder& b, const QString& key) {
  // The head and the profile block are the same for the three routine tests, whose own fields
  // start at byte 152.
  b.common();
  b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Routine test changed"), SCR_ActivityLogDecoder_C::tr("Routine test"),
                  key);
  ProfileBlock(b);
}

void SensitivityTest(Builder& b) {
  TestHead(b, SCR_ActivityLogDecoder_C::tr("Sensitivity test"));
  // The rows do not follow the bytes: the tare switch at 286 is shown first although it lies
  // behind both points. Point 1 fills 152 to 215, the switch of point 2 is at 216, point 2 fills
  // 220 to 283, and error management starts at 284.
  b.onOff(SCR_ActivityLogDecoder_C::tr("Tare container"), 286);
  TestPoint(b, 152, SCR_ActivityLogDecoder_C::tr("Test point 1 - "));
  b.onOff(SCR_ActivityLogDecoder_C::tr("Test point 2 state"), 216);
  TestPoint(b, 220, SCR_ActivityLogDecoder_C::tr("Test point 2 - "));
  ErrorManagement(b, 284);
  Schedule(b, 288);
  b.bottom();
}

void RepeatabilityTest(Builder& b) {
  TestHead(b, SCR_ActivityLogDecoder_C::tr("Repeatability test"));
  if (b.old.u8(152) != b.now.u8(152))
    b.block(SCR_ActivityLogDecoder_C::tr("Number of repetitions"), QString::number(b.old.u8(152)),
            QString::number(b.now.u8(152)));
  b.onOff(SCR_ActivityLogDecoder_C::tr("Tare container"), 153);
  // The only test point, hence no prefix. Its 64 bytes run from 156 to 219, and the error
  // management follows directly at 220.
  TestPoint(b, 156, QString());
  ErrorManagement(b, 220);
  Schedule(b, 224);
  b.bottom();
}

void EccentricityTest(Builder& b) {
  TestHead(b, SCR_ActivityLogDecoder_C::tr("Eccentricity test"));
  // The point fills 152 to 215, so error management and schedule lie four bytes earlier than in
  // the repeatability test.
  TestPoint(b, 152, QString());
  ErrorManagement(b, 216);
  Schedule(b, 220);
  b.bottom();
}

// ---- test weights and weighing profiles ----

QString DateOrDashes(Builder& b, const Area& area, size_t at) {
  const Utilities::SYS_Date_ST date = area.date(at);
  // A year of 0 marks a date that was not set.
  return date.year == 0 ? QStringLiteral("---") : b.texts.date(date);
}

// The catalogue record as the history copies it.
constexpr size_t kSingle = 2, kName = 4, kId = 93, kSet = 182, kNominal = 271, kNominalSize = 17, kNominalUnit = 288,
                 kClass = 292, kActual = 296, kActualSize = 16, kActualUnit = 312, kDate = 316, kDateOn = 320,
                 kCombinedName = 324, kCombinedNominal = 413, kCombinedNominalSize = 19, kCombinedUnit = 432,
                 kMinimumClass = 452, kMembers = 456, kMemberSlots = 458, kMemberSlot = 90;
// With an area of 1360 bytes this is (1360 - 458) / 90 = 10 slots, and the two bytes left over are
// not read.
constexpr size_t kMemberSlotCount = (kArea - kMemberSlots) / kMemberSlot;
static_assert(kMemberSlots + kMemberSlotCount * kMemberSlot <= kArea);

QString WeightName(const Area& area) {
  // Byte 2 tells which half of the record is in use: a single weight has its name at 4, a combined
  // one at 324.
  return area.u8(kSingle) != 0 ? area.qtext(kName, kNameSize) : area.qtext(kCombinedName, kNameSize);
}

QString MemberNames(const Area& area) {
  QStringList names;
  // The first byte of a slot is skipped and the other 89 hold the name. Empty slots are passed
  // over and the search ends at three names, so slots holding A, nothing, B, C and D give A, B, C.
  for (size_t slot = 0; slot < kMemberSlotCount && names.size() < 3; ++slot) {
    const QString name = area.qtext(kMemberSlots + slot * kMemberSlot + 1, kMemberSlot - 1);
    if (!name.isEmpty()) names << name;
  }
  return names.join(QStringLiteral(", "));
}

void TestWeight(Builder& b) {
  const Area& o = b.old;
  const Area& n = b.now;
  b.common();
  // The new area names a created weight and the old one a deleted weight, and neither gets change
  // blocks. An action outside 2 to 4 skips these rows but still reaches the comparisons.
  switch (b.entry.action) {
    case 2:
      b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Test weight created"), SCR_ActivityLogDecoder_C::tr("Test weight"),
                      WeightName(n));
      b.bottom();
      return;
    case 4:
      b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Test weight deleted"), SCR_ActivityLogDecoder_C::tr("Test weight"),
                      WeightName(o));
      b.bottom();
      return;
    case 3:
      b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Test weight changed"), SCR_ActivityLogDecoder_C::tr("Test weight"),
                      WeightName(o));
      break;
    default:
      break;
  }
  // dashes tells how an empty text is shown: optional fields such as the IDs pass true, names pass
  // false and stay blank.
  auto textBlock = [&b](const QString& field, size_t at, size_t size, bool dashes) {
    const std::string before = b.old.text(at, size);
    const std::string after = b.now.text(at, size);
    if (before == after) return;
    const QString x = QString::fromStdString(before), y = QString::fromStdString(after);
    b.block(field, dashes ? OrDashes(x) : x, dashes ? OrDashes(y) : y);
  };
  auto weight = [&b](const Area& area, size_t at, size_t size, size_t unitAt, bool dashes) {
    const std::string text = area.text(at, size);
    if (dashes && text.empty()) return QStringLiteral("---");
    return QString::fromStdString(text) + QLatin1Char(' ') + b.texts.unit(area.u32(unitAt));
  };
  auto weightBlock = [&](const QString& field, size_t at, size_t size, size_t unitAt, bool dashes) {
    // A changed unit counts as a change even when the number stays the same.
    if (o.text(at, size) != n.text(at, size) || o.u32(unitAt) != n.u32(unitAt))
      b.block(field, weight(o, at, size, unitAt, dashes), weight(n, at, size, unitAt, dashes));
  };
  // The old area picks the layout for both sides, so old and new are compared at the same offsets
  // and the fields of the other layout are left out.
  if (o.u8(kSingle) != 0) {
    textBlock(SCR_ActivityLogDecoder_C::tr("Test weight name"), kName, kNameSize, false);
    textBlock(SCR_ActivityLogDecoder_C::tr("Test weight ID"), kId, kNameSize, true);
    textBlock(SCR_ActivityLogDecoder_C::tr("Weight set ID"), kSet, kNameSize, true);
    weightBlock(SCR_ActivityLogDecoder_C::tr("Nominal weight"), kNominal, kNominalSize, kNominalUnit, false);
    weightBlock(SCR_ActivityLogDecoder_C::tr("Actual weight"), kActual, kActualSize, kActualUnit, true);
    if (o.i32(kClass) != n.i32(kClass))
      b.block(SCR_ActivityLogDecoder_C::tr("Weight class"), b.texts.weightClass(o.i32(kClass)),
              b.texts.weightClass(n.i32(kClass)));
    b.onOff(SCR_ActivityLogDecoder_C::tr("Next calibration date state"), kDateOn);
    if (!o.sameBytes(n, kDate, 4))
      b.block(SCR_ActivityLogDecoder_C::tr("Next calibration date"), DateOrDashes(b, o, kDate),
              DateOrDashes(b, n, kDate));
  } else {
    textBlock(SCR_ActivityLogDecoder_C::tr("Test weight name"), kCombinedName, kNameSize, false);
    weightBlock(SCR_ActivityLogDecoder_C::tr("Nominal weight"), kCombinedNominal, kCombinedNominalSize, kCombinedUnit,
                false);
    if (o.i32(kMinimumClass) != n.i32(kMinimumClass))
      b.block(SCR_ActivityLogDecoder_C::tr("Minimum weight class"), b.texts.weightClass(o.i32(kMinimumClass)),
              b.texts.weightClass(n.i32(kMinimumClass)));
    // The 16-bit value at 456 alone decides whether there is a block; the names are read for
    // display only.
    if (o.u16(kMembers) != n.u16(kMembers))
      b.block(SCR_ActivityLogDecoder_C::tr("Test weights"), MemberNames(o), MemberNames(n));
  }
  b.bottom();
}

void WeighingProfile(Builder& b) {
  const Area& o = b.old;
  const Area& n = b.now;
  // The key counts the profiles from 0 and the display from 1, so key 1 is shown as Weighing
  // profile 2.
  const QString number = QString::number(b.entry.key + 1);
  b.common();
  b.actionNameKey(SCR_ActivityLogDecoder_C::tr("Weighing profile changed"),
                  SCR_ActivityLogDecoder_C::tr("Weighing profile"),
                  SCR_ActivityLogDecoder_C::tr("Weighing profile") + QLatin1Char(' ') + number);
  b.onOff(SCR_ActivityLogDecoder_C::tr("Weighing profile %1 state").arg(number), 1);
  auto textBlock = [&b](const QString& field, size_t at, size_t size, bool dashes) {
    const std::string before = b.old.text(at, size);
    const std::string after = b.now.text(at, size);
    if (before == after) return;
    const QString x = QString::fromStdString(before), y = QString::fromStdString(after);
    b.block(field, dashes ? OrDashes(x) : x, dashes ? OrDashes(y) : y);
  };
  // Takes the decoder as a plain function pointer, so only static functions with a uint8_t
  // argument fit. tagColor takes a uint32_t, and the stability text needs b.texts, so those two
  // have blocks of their own.
  auto byteBlock = [&b](const QString& field, size_t at, QString (*text)(uint8_t)) {
    if (b.old.u8(at) != b.now.u8(at)) b.block(field, text(b.old.u8(at)), text(b.now.u8(at)));
  };
  textBlock(SCR_ActivityLogDecoder_C::tr("Profile name"), 28, kNameSize, false);
  b.onOff(SCR_ActivityLogDecoder_C::tr("Smallest net weight state"), 3);
  // The number is a text of up to 20 bytes with its unit right behind it at 24; a change of either
  // one shows both.
  if (o.text(4, 20) != n.text(4, 20) || o.u32(24) != n.u32(24)) {
    auto weight = [&b](const Area& area) {
      const std::string text = area.text(4, 20);
      return text.empty() ? QStringLiteral("---") : QString::fromStdString(text) + b.texts.unit(area.u32(24));
    };
    b.block(SCR_ActivityLogDecoder_C::tr("Smallest net weight"), weight(o), weight(n));
  }
  byteBlock(SCR_ActivityLogDecoder_C::tr("Weighing mode"), 118, &D::weighingMode);
  if (o.u8(119) != n.u8(119))
    b.block(SCR_ActivityLogDecoder_C::tr("Environment"), b.texts.stability(o.u8(119)), b.texts.stability(n.u8(119)));
  b.onOff(SCR_ActivityLogDecoder_C::tr("Zero drift compensation"), 120);
  byteBlock(SCR_ActivityLogDecoder_C::tr("Value release"), 121, &D::valueRelease);
  if (o.u16(122) != n.u16(122)) {
    auto readability = [&b](uint16_t digits) {
      // The first arg fills %1 and the second %2: for a stored 10 the text reads 10d, followed by
      // the weight that texts.resolution gives for 10.
      return QStringLiteral("%1d - %2 g").arg(digits).arg(b.texts.resolution(digits));
    };
    b.block(SCR_ActivityLogDecoder_C::tr("Display readability"), readability(o.u16(122)), readability(n.u16(122)));
  }
  b.onOff(SCR_ActivityLogDecoder_C::tr("Indicator state"), 286);
  textBlock(SCR_ActivityLogDecoder_C::tr("Indicator text"), 272, 13, true);
  if (o.u32(268) != n.u32(268))
    b.block(SCR_ActivityLogDecoder_C::tr("Indicator color"), D::tagColor(o.u32(268)), D::tagColor(n.u32(268)));
  b.onOff(SCR_ActivityLogDecoder_C::tr("Calibration certificate state"), 287);
  textBlock(SCR_ActivityLogDecoder_C::tr("Calibration certificate ID"), 125, 129, true);
  // Both dates are compared as raw bytes, and one with the year 0 shows as dashes, so setting a
  // date for the first time reads as dashes followed by the date.
  if (!o.sameBytes(n, 254, 4))
    b.block(SCR_ActivityLogDecoder_C::tr("Calibration date"), DateOrDashes(b, o, 254), DateOrDashes(b, n, 254));
  if (!o.sameBytes(n, 258, 4))
    b.block(SCR_ActivityLogDecoder_C::tr("Next calibration date"), DateOrDashes(b, o, 258), DateOrDashes(b, n, 258));
  b.bottom();
}

// The line number logged is the one of this function for all callers, so the text has to tell
// which decoder reported.
void Warn(const char* text) { Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", text); }

}  // namespace

// The texts are only marked for translation, and the caller has to pass them through tr. An
// unknown kind or action gives an empty Title, so the text needs a test before use. The kinds are
// the same numbers that rows() switches on, and a new one belongs in both.
SCR_ActivityLogDecoder_C::Title SCR_ActivityLogDecoder_C::title(uint32_t kind, uint32_t action) {
  constexpr const char* kSettings = "settings_header_dark";
  // Covers the kinds whose objects can be created, changed and deleted; UserSettings and
  // TestWeight switch on the same numbers 2, 3 and 4.
  auto byAction = [action](const char* created, const char* changed, const char* deleted) -> Title {
    switch (action) {
      case 2:
        return {created, "plus_header_dark"};
      case 3:
        return {changed, kSettings};
      case 4:
        return {deleted, "delete_header_dark"};
      default:
        return {};
    }
  };
  switch (kind) {
    case 0:
      return {QT_TR_NOOP("Weighing profile changed"), kSettings};
    case 1:
      return byAction(QT_TR_NOOP("Test weight created"), QT_TR_NOOP("Test weight changed"),
                      QT_TR_NOOP("Test weight deleted"));
    case 4:
      return {QT_TR_NOOP("Date and time changed"), kSettings};
    case 6:
      return {QT_TR_NOOP("Balance reset"), "reset_header_dark"};
    case 9:
      return {QT_TR_NOOP("User password changed"), "key_header_dark"};
    case 12:
      if (action == 0) return {QT_TR_NOOP("User management activated"), "user_group_header_dark"};
      if (action == 1) return {QT_TR_NOOP("User management deactivated"), "user_group_OFF_header_dark"};
      return {};
    case 13:
      return byAction(QT_TR_NOOP("User created"), QT_TR_NOOP("User changed"), QT_TR_NOOP("User deleted"));
    case 14:
      return {QT_TR_NOOP("Group changed"), kSettings};
    case 16:
    case 17:
    case 23:
      return {QT_TR_NOOP("Adjustment changed"), kSettings};
    case 18:
    case 19:
    case 20:
      return {QT_TR_NOOP("Routine test changed"), kSettings};
    case 21:
      switch (action) {
        case 6:
          return {QT_TR_NOOP("Balance blocked by routine test"), "block_header_dark"};
        case 7:
          return {QT_TR_NOOP("Balance blocked by adjustment"), "block_header_dark"};
        case 8:
          return {QT_TR_NOOP("Balance blocked by user"), "block_header_dark"};
        case 10:
          return {QT_TR_NOOP("Balance unblocked"), "unblock_header_dark"};
        default:
          // An unknown action keeps the icon but has no text, and ActionWithoutObject then leaves
          // out its action row.
          return {nullptr, "block_header_dark"};
      }
    case 22:
      return {QT_TR_NOOP("Level center adjustment"), "leveling_adjustment_header_dark"};
    case 24:
      return {QT_TR_NOOP("Balance power-on"), kSettings};
    case 25:
    case 26:
    case 27:
      return {QT_TR_NOOP("Date and time format changed"), kSettings};
    default:
      return {};
  }
}

// The type alone picks the function, which looks at the action itself where it matters. An unknown
// type gives an empty list without even a head.
SCR_DetailRows SCR_ActivityLogDecoder_C::rows(const BalanceBusiness::CFG_Activitylog_ST& entry,
                                              SCR_DetailTexts_I& texts) {
  Builder b(entry, texts);
  switch (entry.type) {
    case 0:
      WeighingProfile(b);
      break;
    case 1:
      TestWeight(b);
      break;
    case 4:
      DateTime(b);
      break;
    case 6:
      BalanceReset(b);
      break;
    case 9:
      PasswordChanged(b);
      break;
    case 12:
    case 21:
      ActionWithoutObject(b);
      break;
    case 13:
      UserSettings(b);
      break;
    case 14:
      RoleSettings(b);
      break;
    case 16:
      InternalAdjustment(b);
      break;
    case 17:
      ExternalAdjustment(b);
      break;
    case 18:
      SensitivityTest(b);
      break;
    case 19:
      RepeatabilityTest(b);
      break;
    case 20:
      EccentricityTest(b);
      break;
    case 22:
      LevelCenter(b);
      break;
    case 23:
      AdjustmentStrategy(b);
      break;
    case 24:
      PowerOn(b);
      break;
    case 25:
    case 26:
    case 27:
      DateTimeFormat(b);
      break;
    default:
      break;
  }
  // The list is a member of b and not a local variable, so it would be copied if the move were not
  // spelled out.
  return std::move(b.rows);
}

// Bit 0 is Monday and bit 6 Sunday; bit 7 is ignored.
QString SCR_ActivityLogDecoder_C::weekdaysList(uint8_t set) {
  static constexpr const char* kDays[] = {QT_TR_NOOP("Monday"),   QT_TR_NOOP("Tuesday"), QT_TR_NOOP("Wednesday"),
                                          QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),  QT_TR_NOOP("Saturday"),
                                          QT_TR_NOOP("Sunday")};
  QStringList names;
  int first = -1, last = -1;
  for (int bit = 0; bit < 7; ++bit) {
    if ((set & (1u << bit)) == 0) continue;
    names << tr(kDays[bit]);
    if (first < 0) first = bit;
    last = bit;
  }
  // Has to come before the range test, since front() and back() need at least one name.
  if (names.isEmpty()) return {};
  // More than two days without a gap become a range. 0x1F gives first 0, last 4 and five names,
  // and 4 - 0 + 1 = 5, so the text is Monday-Friday. 0x15 has three names against a span of 5 and
  // is listed as Monday, Wednesday, Friday. Two neighbouring days are listed too, and a run from
  // Sunday on to Monday does not count as one.
  if (names.size() > 2 && names.size() == last - first + 1) return names.front() + QLatin1Char('-') + names.back();
  return names.join(QStringLiteral(", "));
}

// Here Monday is 1, because 0 means no preference, while weekdaysList has Monday at bit 0; the two
// codings must not be mixed up. A number beyond 7 falls back to No preference.
QString SCR_ActivityLogDecoder_C::preferDay(uint32_t weekday) {
  static constexpr const char* kDays[] = {QT_TR_NOOP("No preference"), QT_TR_NOOP("Monday"),   QT_TR_NOOP("Tuesday"),
                                          QT_TR_NOOP("Wednesday"),     QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),
                                          QT_TR_NOOP("Saturday"),      QT_TR_NOOP("Sunday")};
  return tr(weekday < std::size(kDays) ? kDays[weekday] : kDays[0]);
}

QString SCR_ActivityLogDecoder_C::dayOccurrence(uint32_t occurrence) {
  static constexpr const char* kTexts[] = {QT_TR_NOOP("First"), QT_TR_NOOP("Second"), QT_TR_NOOP("Third"),
                                           QT_TR_NOOP("Fourth")};
  // The number counts from 0, so 2 reads Third; from 4 upwards the text falls back to First
  // without a warning.
  return tr(occurrence < std::size(kTexts) ? kTexts[occurrence] : kTexts[0]);
}

QString SCR_ActivityLogDecoder_C::frequency(uint32_t frequency) {
  // The position is the stored number, and preferredDay switches on the same numbers, so the table
  // and that switch have to change together.
  static constexpr const char* kTexts[] = {QT_TR_NOOP("Daily"),        QT_TR_NOOP("Weekly"),    QT_TR_NOOP("Biweekly"),
                                           QT_TR_NOOP("Monthly"),      QT_TR_NOOP("Bimonthly"), QT_TR_NOOP("Quarterly"),
                                           QT_TR_NOOP("Twice a year"), QT_TR_NOOP("Yearly")};
  if (frequency < std::size(kTexts)) return tr(kTexts[frequency]);
  Warn("###unknow frequency type error !!! ");
  return {};
}

// Expects the start of a schedule and not of an area, with at least 21 readable bytes. Weekly and
// biweekly (1, 2) take a set of weekdays from byte 20, monthly and bimonthly (3, 4) a single
// weekday number from byte 12, and the other known types have no preferred day.
QString SCR_ActivityLogDecoder_C::preferredDay(const uint8_t* schedule) {
  const Area area{schedule};
  switch (area.u32(4)) {
    case 0:
    case 5:
    case 6:
    case 7:
      return QStringLiteral("---");
    case 1:
    case 2:
      return weekdaysList(area.u8(20));
    case 3:
    case 4:
      return preferDay(area.u32(12));
    default:
      return {};
  }
}

QString SCR_ActivityLogDecoder_C::valueRelease(uint8_t release) {
  static constexpr const char* kTexts[] = {QT_TR_NOOP("Very fast"), QT_TR_NOOP("Fast"), QT_TR_NOOP("Fast and reliable"),
                                           QT_TR_NOOP("Reliable"), QT_TR_NOOP("Very reliable")};
  // A number beyond the table gives an empty text without a log message, as in adjustmentStrategy;
  // weighingMode, tagColor and frequency warn as well.
  return release < std::size(kTexts) ? tr(kTexts[release]) : QString();
}

QString SCR_ActivityLogDecoder_C::adjustmentStrategy(uint32_t strategy) {
  static constexpr const char* kTexts[] = {QT_TR_NOOP("No adjustment"), QT_TR_NOOP("Internal adjustment"),
                                           QT_TR_NOOP("External adjustment")};
  return strategy < std::size(kTexts) ? tr(kTexts[strategy]) : QString();
}

QString SCR_ActivityLogDecoder_C::weighingMode(uint8_t mode) {
  // Same texts in the same order as the options of SCR_WeighingProfileWeighingModePresenter_C,
  // because both read the number stored for the weighing mode.
  static constexpr const char* kTexts[] = {QT_TR_NOOP("Universal"), QT_TR_NOOP("Dosing"), QT_TR_NOOP("Sensor mode")};
  if (mode < std::size(kTexts)) return tr(kTexts[mode]);
  Warn("###unknow M01 name error !!! ");
  return {};
}

QString SCR_ActivityLogDecoder_C::tagColor(uint32_t color) {
  static constexpr const char* kTexts[] = {QT_TR_NOOP("White"), QT_TR_NOOP("Yellow"), QT_TR_NOOP("Red"),
                                           QT_TR_NOOP("Green"), QT_TR_NOOP("Blue"),   QT_TR_NOOP("Black")};
  if (color < std::size(kTexts)) return tr(kTexts[color]);
  Warn("###unknow tag color error !!! ");
  return {};
}

}  // namespace HMI
