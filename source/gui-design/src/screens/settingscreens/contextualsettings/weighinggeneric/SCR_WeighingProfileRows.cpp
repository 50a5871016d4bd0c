/*
 * Turns stored weighing profile records into the texts, icon names and rows that the profile pages
 * show. Small readers at the top take a field out of the record's raw bytes within a given width,
 * and the text functions map stored codes to translated words. BuildList joins these into one row
 * per active record for the selection pages, and BuildDetails into the numbered label and value
 * rows of a single profile. The stepper functions at the end work only on a table of active flags.
 * Nothing is kept between calls, and what needs the balance's own formatting comes through the
 * Texts_I passed in.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.h"

#include <QCoreApplication>
#include <cstring>
#include <iterator>

#include "balance/system/core/SYS_UserDataDefaults.h"
#include "system/SYS_Debug.h"

namespace HMI::ProfileRows {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.cpp";
// Must stay equal to the context written out in the QT_TRANSLATE_NOOP marks below: the marks put
// the texts in the catalogue, and this constant looks them up at run time. With a different
// context the lookup would miss and the English source would show.
constexpr const char* kContext = "HMI::SCR_WeighingProfileDetailsPresenter_C";
// The factory's names of the profiles, shown wherever a profile is named.
constexpr const char* kNamesContext = "HMI::ProfileRows";
// These limits count characters of the decoded text, while the field widths count bytes. Cutting
// after decoding keeps a multi-byte UTF-8 character from being split.
constexpr int kNameLength = 99;
constexpr int kTagNameLength = 12;
constexpr int kCertificateLength = 128;
constexpr uint32_t kGram = 0;

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// A text field of a record, which need not be terminated.
QString Field(const Profile& profile, size_t at, size_t width) {
  // strnlen stops at the field's width, so a field filled to its last byte is read whole and never
  // runs on into the next one.
  const char* field = reinterpret_cast<const char*>(profile.bytes + at);
  return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, width)));
}

// Copies the bytes out instead of casting the pointer, because a field's offset need not suit the
// alignment of T. T has to be trivially copyable.
template <typename T>
T Value(const Profile& profile, size_t at) {
  T value{};
  std::memcpy(&value, profile.bytes + at, sizeof value);
  return value;
}

// The table's size comes from its type, so adding a text extends the accepted range by itself. A
// code is the position in the table, which makes the order of each table part of the record
// format; a code outside it gives an empty text.
template <size_t N>
QString Pick(const char* const (&texts)[N], int code) {
  return code >= 0 && static_cast<size_t>(code) < N ? Tr(texts[code]) : QString();
}

bool On(const Profile& profile, size_t at) { return profile.bytes[at] != 0; }

}  // namespace

// The first byte of the record holds its number. A byte of 2 gives 2, a byte of 7 gives -1, so
// callers can index with the result once they have ruled out the negative.
int Number(const Profile& profile) {
  const int number = profile.bytes[0];
  return number < kSlots ? number : -1;
}

bool Active(const Profile& profile) { return On(profile, Profile::kActive); }

// Translates only when the stored text equals the factory name of that very slot; the same text in
// another slot stays as stored. A negative slot, as Number returns for a bad record, has no
// factory name and also leaves the text alone.
QString ShownName(int slot, const QString& stored) {
  // The catalogues' rows of the names the business layer gives the slots.
  [[maybe_unused]] static const char* const kFactoryNames[] = {QT_TRANSLATE_NOOP("HMI::ProfileRows", "General"),
                                                               QT_TRANSLATE_NOOP("HMI::ProfileRows", "Profile 2"),
                                                               QT_TRANSLATE_NOOP("HMI::ProfileRows", "Profile 3")};
  const char* factory =
      slot >= 0 ? BalanceBusiness::SYS_UserDataDefaults::ProfileName(static_cast<uint16_t>(slot)) : nullptr;
  if (factory == nullptr || stored != QLatin1String(factory)) return stored;
  return QCoreApplication::translate(kNamesContext, factory);
}

// Compares with the name as shown, not as stored. If "General" was shown translated and confirmed
// unchanged, "General" is stored again and still follows a later change of language; storing the
// translation would freeze it in one language.
QString StoredName(int slot, const QString& confirmed, const QString& stored) {
  return ShownName(slot, stored) == confirmed ? stored : confirmed;
}

QString Name(const Profile& profile) {
  return ShownName(Number(profile), Field(profile, Profile::kName, kNameWidth).left(kNameLength));
}

QString TagText(const Profile& profile) {
  if (!On(profile, Profile::kTagOn)) return {};
  return Field(profile, Profile::kTagName, Profile::kTagNameField).left(kTagNameLength);
}

int32_t TagColour(const Profile& profile) { return Value<int32_t>(profile, Profile::kTagColor); }

// A tag that is off wins over its colour. With the tag on, colour 2 gives the red icon, and a
// colour outside 0 to 5, -1 included, falls back to the white one so that there is always an icon
// to show.
QString TagIconName(int32_t colour, bool tagOn) {
  static const char* const kIcons[] = {"profile_tag_white_header", "profile_tag_yellow_header",
                                       "profile_tag_red_header",   "profile_tag_green_header",
                                       "profile_tag_blue_header",  "profile_tag_black_header"};
  if (!tagOn) return QStringLiteral("profile_tag_outline_dot_header");
  const bool known = colour >= 0 && static_cast<size_t>(colour) < std::size(kIcons);
  return QString::fromLatin1(kIcons[known ? colour : 0]);
}

QString SmallestIconName(bool on) { return on ? QStringLiteral("brevolt_header") : QString(); }

// Rows follow the order of the records but carry the number stored in each, and the selection is
// matched against that number, not the position. With records 0 and 2 active and 2 selected, the
// list has two rows and the second is marked.
List BuildList(const std::array<const Profile*, kSlots>& records, int selected) {
  List list;
  for (const Profile* profile : records) {
    if (profile == nullptr) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                   "The XM1071 command information is empty, must be configured to use!!!");
      // Rows gathered before the empty slot stay in the list; the records after it are not looked
      // at.
      list.undefined = true;
      return list;
    }
    if (!Active(*profile)) continue;
    const int number = Number(*profile);
    // An unusable number costs only its own row; the records after it are still listed.
    if (number < 0) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "profile number is invalid, fun: %s, profile: %d", "BuildList", profile->bytes[0]);
      continue;
    }
    const int32_t colour = TagColour(*profile);
    list.rows.push_back({number, TagIconName(colour, On(*profile, Profile::kTagOn)), Name(*profile),
                         SmallestIconName(On(*profile, Profile::kSmallestNetWeightOn)), number == selected,
                         TagText(*profile), colour});
  }
  return list;
}

// -1 is a valid colour with its own word, so it is handled before the table, where Pick would turn
// it into an empty text.
QString TagColourText(int colour) {
  if (colour == -1) return Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Neutral"));
  // The tables hold source texts, not translations, so each call translates anew and follows the
  // current language although the table is static.
  static const char* const kTexts[] = {QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "White"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Yellow"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Red"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Green"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Blue"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Black")};
  return Pick(kTexts, colour);
}

QString AutoZeroText(uint8_t on) {
  return on != 0 ? Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Active"))
                 : Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Inactive"));
}

QString WeighingModeText(uint8_t mode) {
  static const char* const kTexts[] = {QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Universal"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Dosing"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Sensor mode")};
  return Pick(kTexts, mode);
}

QString EnvironmentText(uint8_t environment) {
  static const char* const kTexts[] = {QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Very stable"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Stable"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Standard"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Unstable"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Very unstable"),
                                       QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Automatic")};
  return Pick(kTexts, environment);
}

QString ValueReleaseText(uint8_t release) {
  static const char* const kTexts[] = {
      QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Very fast"),
      QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Fast"),
      QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Fast and reliable"),
      QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Reliable"),
      QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Very reliable")};
  return Pick(kTexts, release);
}

// A readability of 10 reads as "10d - ", then the resolution text, a space and the gram unit.
QString ReadabilityText(uint16_t readability, Texts_I& texts) {
  return QString::number(readability) + QStringLiteral("d - ") + texts.resolution(readability) + QLatin1Char(' ') +
         texts.unit(kGram);
}

// The indexes run without gaps in row order, but those after the indicator depend on the
// calibration branch: with a certificate there are 11 rows, 0 to 10, without one 9 rows, 0 to 8.
// Environment is thus row 5 or row 3, so a row cannot be found by a fixed index.
std::vector<PanelRow> BuildDetails(const Profile& profile, bool hostCertificate, Texts_I& texts) {
  std::vector<PanelRow> rows;
  rows.push_back({0, Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Name")), Name(profile)});
  // A red tag reads as "Red - " and the tag name. AutoZeroText(0) serves here and below simply as
  // the translated "Inactive".
  const QString indicator = On(profile, Profile::kTagOn)
                                ? TagColourText(TagColour(profile)) + QStringLiteral(" - ") + TagText(profile)
                                : AutoZeroText(0);
  rows.push_back({1, Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Indicator")), indicator});
  int index = 2;
  // The host's certificate flag brings up the calibration rows even when the profile's own flag is
  // off; the values still come from the profile record.
  if (hostCertificate || On(profile, Profile::kCalibrationOn)) {
    rows.push_back({index++,
                    Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Calibration certificate ID")),
                    Field(profile, Profile::kCalibrationId, Profile::kCalibrationIdField).left(kCertificateLength)});
    rows.push_back({index++, Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Calibration date")),
                    texts.date(Value<Utilities::SYS_Date_ST>(profile, Profile::kCalibrationDate))});
    rows.push_back({index++,
                    Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Next calibration date")),
                    texts.date(Value<Utilities::SYS_Date_ST>(profile, Profile::kNextCalibrationDate))});
  } else {
    rows.push_back({index++,
                    Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Calibration certificate")),
                    AutoZeroText(0)});
  }
  rows.push_back({index++, Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Environment")),
                  EnvironmentText(profile.bytes[Profile::kEnvironmentMode])});
  rows.push_back({index++, Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Weighing mode")),
                  WeighingModeText(profile.bytes[Profile::kWeighingMode])});
  rows.push_back({index++, Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Value release")),
                  ValueReleaseText(profile.bytes[Profile::kValueReleaseMode])});
  rows.push_back({index++, Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Readability")),
                  ReadabilityText(Value<uint16_t>(profile, Profile::kReadability), texts)});
  rows.push_back({index++,
                  Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Zero drift compensation")),
                  AutoZeroText(profile.bytes[Profile::kZeroDriftOn])});
  // The weight is stored as text and shown as it stands; only its unit is a code that needs a
  // lookup. The host certificate overrides the profile's flag here as well.
  const QString smallest = hostCertificate || On(profile, Profile::kSmallestNetWeightOn)
                               ? Field(profile, Profile::kSmallestNetWeight, Profile::kSmallestNetWeightField) +
                                     QLatin1Char(' ') +
                                     texts.unit(Value<uint32_t>(profile, Profile::kSmallestNetWeightUnit))
                               : AutoZeroText(0);
  rows.push_back(
      {index, Tr(QT_TRANSLATE_NOOP("HMI::SCR_WeighingProfileDetailsPresenter_C", "Smallest net weight")), smallest});
  return rows;
}

// Counts the active profiles up to and including number. With 0 and 2 active, number 2 is at
// position 2; an inactive number 1 gets position 1, that of the active one before it, and a
// negative number gives 0.
int StepperPosition(const std::array<bool, kSlots>& active, int number) {
  int position = 0;
  for (int n = 0; n < kSlots && n <= number; ++n) position += active[static_cast<size_t>(n)] ? 1 : 0;
  return position;
}

// The search does not wrap round: after the last active profile it returns -1. Starting from -1
// finds the first active one, and the check on n keeps lower numbers from indexing the array.
int NextActive(const std::array<bool, kSlots>& active, int number) {
  for (int n = number + 1; n < kSlots; ++n)
    if (n >= 0 && active[static_cast<size_t>(n)]) return n;
  return -1;
}

// A number past the end is first brought down to kSlots, so the search begins at the last slot at
// most and stays within the array.
int PreviousActive(const std::array<bool, kSlots>& active, int number) {
  for (int n = std::min(number, kSlots) - 1; n >= 0; --n)
    if (active[static_cast<size_t>(n)]) return n;
  return -1;
}

}  // namespace HMI::ProfileRows
