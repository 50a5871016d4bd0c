// The identifications of samples and tasks: the stored settings per application, the
// values the next sample will carry, the automatic counter of the sample identification,
// the prompts, and the small acceptance-range check the applications share.
//
// Every text here is cut at its field: values at 800 bytes, labels at 100, so a stored
// item or an edited value can never run past its buffer.

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "common/UTL_Math.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/applicationbase/APP_UserApplIdentifications";
constexpr size_t kValueMax = 800;
constexpr size_t kLabelMax = 100;
// The counter may occupy at most this many trailing digits; digits further left count as fixed
// text.
constexpr size_t kCounterDigits = 6;
// Entries 0 to 2 are the tasks. In the sample entry timeStampDefault switches the automatic
// counter on; in a task with type 0 it asks for a time stamp.
constexpr int kSample = 3;  // the sample identification's entry
constexpr size_t kSeriesOn = 143;

void Info(int line, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, "%s", text);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length search stops at max, so a field without a terminator is never read past its end.
std::string Bounded(const char* text, size_t max) { return std::string(text, ::strnlen(text, max)); }

// The target must hold kValueMax + 1 bytes, because the terminator follows up to 800 characters.
void Store(char* out, const std::string& text) {
  const size_t n = std::min(text.size(), kValueMax);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

// Terminates label and value inside their fields, whatever the item held.
void Terminate(APP_AppIdentificationsData_ST& data) {
  for (auto& e : data.entries) {
    e.label[kLabelMax] = '\0';
    e.value[kValueMax] = '\0';
  }
}

// The counter starts again at 1 from the default value, keeping its width.
std::string Restart(const std::string& def, bool valueAllNines) {
  size_t start = def.size();
  while (start > 0 && IsDigit(def[start - 1])) --start;
  // A digit run longer than six is split so that only its last six digits count: 2024000007 keeps
  // 2024 and restarts as 2024000001. After a value made only of nines the last six characters are
  // taken, whether digits or not.
  if (def.size() - start > kCounterDigits || valueAllNines)
    start = def.size() > kCounterDigits ? def.size() - kCounterDigits : 0;
  const std::string counter = def.substr(start);
  size_t zeros = 0;
  while (zeros < counter.size() && counter[zeros] == '0') ++zeros;
  // With a counter of zeros only, one zero gives way to the 1, so AB000 becomes AB001 and not
  // AB0001.
  if (!counter.empty() && zeros > counter.size() - 1) zeros = counter.size() - 1;
  // Only the leading zeros of the counter survive in front of the 1: AB007 gives AB001, and AB12
  // gives AB1. An empty default gives plain 1.
  std::string result = def.substr(0, start) + std::string(zeros, '0') + "1";
  // Reached only when an 800 character default ends in a non-digit: the appended 1 would be
  // character 801, so it replaces the last character instead.
  if (result.size() > kValueMax) {
    result.resize(kValueMax);
    result.back() = '1';
  }
  return result;
}
}  // namespace

// Maps the application type to the number of its stored settings item. 0 means the type has no
// identifications, and InitIdentificationsData then leaves everything as it is.
uint16_t APP_UserApplBase_C::IdentificationItem(APP_ApplicationType_E type) {
  switch (static_cast<uint32_t>(type)) {
    case APP_TYPE_WEIGHING:
      return 61300;
    case APP_TYPE_CHECK_WEIGHING:
      return 61301;
    case APP_TYPE_PIECE_COUNTING:
      return 61302;
    case APP_TYPE_DENSITY:
      return 61303;
    case APP_TYPE_FORMULATION:
      return 61304;
    case APP_TYPE_DYNAMIC_WEIGHING:
      return 61305;
    case APP_TYPE_BACK_WEIGHING:
      return 61306;
    case APP_TYPE_TOTALING:
      return 61307;
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
      return 61308;
    default:
      return 0;
  }
}

// Totaling runs every sample in a series; its settings have no series switch.
bool APP_UserApplBase_C::IsSeriesOn() const {
  // The null test comes first, so without settings the answer is false even for totaling, and
  // SettingByte is not reached.
  return m_generalSetting != nullptr && (GetApplicationType() == APP_TYPE_TOTALING || SettingByte(kSeriesOn) != 0);
}

void APP_UserApplBase_C::RestoreIdentificationValues(const APP_AppIdentificationsData_ST& backup) {
  Entry entry(*this);
  // Labels and flags stay those of the settings; only the values come back.
  for (int i = 0; i < 4; ++i) {
    std::memcpy(m_nextIds.entries[i].value, backup.entries[i].value, sizeof backup.entries[i].value);
    m_nextIds.entries[i].value[800] = '\0';
  }
}

// Takes over changed settings without losing a running count. The count survives only if the
// automatic counter was on, is still on and its default text is unchanged; otherwise everything
// starts from the stored settings again.
void APP_UserApplBase_C::ReloadIdentifications(uint16_t item) {
  Entry entry(*this);
  const auto before = m_storedIds.entries[3];
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  // Zeroed first, so a failed read leaves the sample entry inactive and the code takes the full
  // initialisation below.
  APP_AppIdentificationsData_ST stored{};
  if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(item, *value, length))
    std::memcpy(&stored, value->bytes, sizeof stored);
  const auto& after = stored.entries[3];
  if (before.active != 0 && before.timeStampDefault != 0 && after.active != 0 && after.timeStampDefault != 0 &&
      std::strncmp(before.value, after.value, 800) == 0) {
    // The counter continues: only the tasks change.
    for (int i = 0; i < 3; ++i) m_nextIds.entries[i] = stored.entries[i];
    m_storedIds = stored;
    Terminate(m_storedIds);
    Terminate(m_nextIds);
  } else {
    InitIdentificationsData();
  }
}

// Loads the settings of the current application and derives the first values from them.
// m_storedIds keeps the defaults for later restarts and resets, while m_nextIds is the working
// copy that counting, prompts and edits change.
void APP_UserApplBase_C::InitIdentificationsData() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  const uint16_t item = IdentificationItem(GetApplicationType());
  if (item == 0) return;
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  // If the read fails, all entries stay inactive and empty instead of keeping those of an earlier
  // application.
  std::memset(&m_storedIds, 0, sizeof m_storedIds);
  if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(item, *value, length))
    std::memcpy(&m_storedIds, value->bytes, sizeof m_storedIds);
  Terminate(m_storedIds);
  m_nextIds = m_storedIds;
  // Taken before the counter is applied, so this holds the default exactly as stored, for example
  // AB and not AB1.
  std::memcpy(m_initialSampleId, m_storedIds.entries[kSample].value, sizeof m_initialSampleId);
  auto& sample = m_nextIds.entries[kSample];
  if (sample.active != 0 && sample.timeStampDefault != 0) {
    char text[801];
    addIDStringNum(text, sample.value);
    std::memcpy(sample.value, text, sizeof text);
  }
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_NextSampleIdDataChanged(m_nextIds);
}

void APP_UserApplBase_C::ChangeNextSampleIdData(const APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  Info(__LINE__, "ChangeNextSampleIdData");
  m_nextIds = data;
  // The caller's texts may lack a terminator, so they are closed before the notifier receives
  // them.
  Terminate(m_nextIds);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_NextSampleIdDataChanged(m_nextIds);
}

APP_AppIdentificationsData_ST APP_UserApplBase_C::GetSampleIdData() {
  Entry entry(*this);
  return m_nextIds;
}

APP_AppIdentificationsData_ST APP_UserApplBase_C::GetPublishSampleIdData() {
  Entry entry(*this);
  return m_publishIds;
}

APP_AppSampleIdNeedPrompt_ST APP_UserApplBase_C::GetNeedPrompt() {
  Entry entry(*this);
  return m_needPrompt;
}

// Decides which values must be asked for before a sample and leaves the answer in m_needPrompt,
// which setPromptInfo relies on; it must therefore run first. The notifier is called only if at
// least one entry needs a prompt.
bool APP_UserApplBase_C::checkIsNeedPrompt(uint16_t sampleCount) {
  Entry entry(*this);
  m_needPrompt = APP_AppSampleIdNeedPrompt_ST{};
  const auto& sample = m_nextIds.entries[kSample];
  bool any = false;
  if (sample.active != 0 && sample.prompt != 0) m_needPrompt.sample = 1, any = true;
  for (int i = 0; i < 3; ++i) {
    const auto& task = m_nextIds.entries[i];
    // A task with a nonzero type is asked for at every sample. One with type 0 is asked for only
    // at the start of a series: with sampleCount 0 it is prompted, with 2 it keeps its value.
    if (task.active != 0 && task.prompt != 0 && (task.type != 0 || (sampleCount == 0 && IsSeriesOn()))) {
      m_needPrompt.task[i] = 1;
      any = true;
    }
  }
  if (any) BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_SampleIdNeedPrompt(m_needPrompt);
  return any;
}

// Accepts input only for the entries flagged by the last checkIsNeedPrompt; the others keep their
// values, whatever data holds.
void APP_UserApplBase_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  Info(__LINE__, "setPromptInfo");
  if (m_needPrompt.sample != 0)
    Store(m_nextIds.entries[kSample].value, Bounded(data.entries[kSample].value, kValueMax));
  for (int i = 0; i < 3; ++i)
    if (m_needPrompt.task[i] != 0) Store(m_nextIds.entries[i].value, Bounded(data.entries[i].value, kValueMax));
}

void APP_UserApplBase_C::setIdentificationsInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  Info(__LINE__, "setIdentificationsInfo");
  auto& sample = m_nextIds.entries[kSample];
  const std::string value = Bounded(data.entries[kSample].value, kValueMax);
  // With the counter on, the text must end in a digit to be countable: AB is stored as AB1 and an
  // empty text as 1.
  if (sample.active != 0 && sample.timeStampDefault != 0) {
    addIDStringNum(sample.value, value.c_str());
  } else {
    Store(sample.value, value);
  }
  for (int i = 0; i < 3; ++i) Store(m_nextIds.entries[i].value, Bounded(data.entries[i].value, kValueMax));
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "setIdentificationsInfo, publish value = %s",
                               m_nextIds.entries[0].value);
}

void APP_UserApplBase_C::AutoIncreaseId() {
  Entry entry(*this);
  Info(__LINE__, "AutoIncreaseId");
  auto& sample = m_nextIds.entries[kSample];
  if (sample.active == 0 || sample.timeStampDefault == 0) return;
  char next[801] = {};  // copied whole into the stored record: no stack bytes behind the text
  // The stored default goes along because it fixes which leading part must survive and what the
  // counter restarts from.
  AutoIncreaseIDString(next, sample.value, m_storedIds.entries[kSample].value);
  std::memcpy(sample.value, next, sizeof next);
}

void APP_UserApplBase_C::resetInputPromptValue() {
  Entry entry(*this);
  Info(__LINE__, "resetInputPromptValue");
  auto& sample = m_nextIds.entries[kSample];
  const auto& storedSample = m_storedIds.entries[kSample];
  // A prompted sample returns to its default, and an empty default clears the value.
  if (sample.active != 0 && (sample.prompt != 0 || storedSample.value[0] == '\0'))
    std::memcpy(sample.value, storedSample.value, sizeof sample.value);
  const bool series = IsSeriesOn();
  for (int i = 0; i < 3; ++i) {
    auto& task = m_nextIds.entries[i];
    // Tasks with a nonzero type return to their default. A time-stamped task does so only outside
    // a series; within one it keeps its stamp.
    if (task.active != 0 && (task.type != 0 || (task.timeStampDefault != 0 && !series)))
      std::memcpy(task.value, m_storedIds.entries[i].value, sizeof task.value);
  }
}

std::string APP_UserApplBase_C::FormatTimeStamp(Utilities::SYS_Clock_ST& clock) {
  std::string date;
  std::string time;
  PUB_DateTimeFormat_C::FormatDateToString(date, clock.date, PUB_DateTimeFormat_C::SelectedDateFormat());
  PUB_DateTimeFormat_C::FormatTimeToString(time, clock.time, PUB_DateTimeFormat_C::SelectedTimeFormat(), true);
  return date + " - " + time;
}

void APP_UserApplBase_C::setTimeStamp(std::string text) {
  Entry entry(*this);
  for (auto& task : m_nextIds.entries) {
    // The sample entry must be left out: there the same flag means the counter, and the stamp
    // would overwrite the number.
    if (&task == &m_nextIds.entries[kSample]) break;
    if (task.active != 0 && task.type == 0 && task.timeStampDefault != 0) Store(task.value, text);
  }
}

// The sample value has precedence, then the first active task with a nonzero type. On false, out
// is left untouched; otherwise it needs room for 801 bytes.
bool APP_UserApplBase_C::setCurrentDefaultSample(char* out) {
  Entry entry(*this);
  const auto& sample = m_nextIds.entries[kSample];
  if (sample.active != 0) {
    Store(out, Bounded(sample.value, kValueMax));
    return true;
  }
  for (int i = 0; i < 3; ++i) {
    const auto& task = m_nextIds.entries[i];
    if (task.active != 0 && task.type != 0) {
      Store(out, Bounded(task.value, kValueMax));
      return true;
    }
  }
  return false;
}

bool APP_UserApplBase_C::checkStatisticIsOutOfRange(double value, double mean, float tolerance, int decimals) {
  const double hi = UTL_RoundDouble(decimals + 1, (1.0 + tolerance) * mean);
  const double lo = UTL_RoundDouble(decimals + 1, (1.0 - tolerance) * mean);
  // A negative mean swaps the limits: mean -100 with tolerance 0.1 gives hi -110 and lo -90, so
  // the second return tests them the other way round. With equal limits, values on either side are
  // out of range.
  if (UTL_CompGT(hi, lo)) return UTL_CompGT(value, hi) || UTL_CompLT(value, lo);
  return UTL_CompGT(value, lo) || UTL_CompLT(value, hi);
}

// --- the counter ---------------------------------------------------------------------------

void APP_UserApplBase_C::addIDStringNum(char* out, const char* in) {
  std::string text = Bounded(in, kValueMax);
  if (text.empty()) {
    text = "1";
  } else if (!IsDigit(text.back())) {
    if (text.size() == kValueMax) {
      text.back() = '1';
    } else {
      text += '1';
    }
  }
  Store(out, text);
}

// Returns the index of the last character the counter must leave alone, or -1 if there is none.
// AB007 gives 1; 20240001 also gives 1, since only its last six digits may count.
int APP_UserApplBase_C::getIdNoChangePosition(const char* defaultValue) {
  const int length = static_cast<int>(::strnlen(defaultValue, kValueMax));
  size_t digits = 0;
  for (int i = length - 1; i >= 0; --i) {
    if (!IsDigit(defaultValue[i])) return i;
    if (++digits == kCounterDigits) return i - 1;
  }
  return -1;
}

void APP_UserApplBase_C::AutoIncreaseIDString(char* out, const char* current, const char* defaultValue) {
  std::string v = Bounded(current, kValueMax);
  const std::string def = Bounded(defaultValue, kValueMax);
  const bool full = v.size() == kValueMax;
  if (v.empty()) {
    Store(out, "1");
    return;
  }
  if (!IsDigit(v.back())) {
    if (full) {
      v.back() = '1';
    } else {
      v += '1';
    }
    Store(out, v);
    return;
  }
  if (v.back() != '9') {
    ++v.back();
    Store(out, v);
    return;
  }
  size_t nines = 0;
  while (nines < v.size() && v[v.size() - 1 - nines] == '9') ++nines;
  // k is the character that would receive the carry: in AB199 it is the 1 at index 2. It is -1 if
  // the value has only nines.
  const int k = static_cast<int>(v.size() - nines) - 1;
  auto zeroNines = [&] {
    for (size_t i = static_cast<size_t>(k + 1); i < v.size(); ++i) v[i] = '0';
  };
  // Lengthens the counter by one digit, AB99 to AB100. It is used only below 800 characters, so
  // the result still fits.
  auto insertOne = [&] {
    zeroNines();
    v.insert(static_cast<size_t>(k + 1), 1, '1');
  };
  if (k < 0) {  // only nines
    if (full) {
      v = "1";
    } else if (nines <= 5) {
      // Five nines may still grow to six digits, 99999 to 100000; a longer run has used up the
      // counter width and restarts.
      v = "1" + std::string(nines, '0');
    } else {
      v = Restart(def, true);
    }
    Store(out, v);
    return;
  }
  const int p = getIdNoChangePosition(def.c_str());
  const bool digitAtK = IsDigit(v[static_cast<size_t>(k)]);
  // Away from the protected position a digit takes the carry, AB199 to AB200. A non-digit there
  // means the text differs from the default, so the counter grows behind it: LOT-99 becomes
  // LOT-100.
  if (k != p) {
    if (digitAtK) {
      if (nines <= 5) {
        ++v[static_cast<size_t>(k)];
        zeroNines();
      } else {
        v = Restart(def, false);
      }
    } else if (full) {
      v[static_cast<size_t>(k)] = '1';
      zeroNines();
    } else if (nines <= 5) {
      insertOne();
    } else {
      v = Restart(def, false);
    }
  } else if (nines <= 5 && !full) {
    insertOne();
  } else if (full && !digitAtK) {
    // No room to grow: the protected character gives way to the carry.
    v[static_cast<size_t>(k)] = '1';
    zeroNines();
  } else {
    // The counter is exhausted against its fixed part: with default AB001, AB999999 returns to
    // AB001.
    v = Restart(def, false);
  }
  Store(out, v);
}

}  // namespace BalanceBusiness
