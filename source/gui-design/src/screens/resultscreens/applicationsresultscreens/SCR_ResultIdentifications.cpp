/*
 * Holds the shared logic behind identification editors: finding the sample IDs already used in a
 * series, applying keys to a text, and moving texts to and from fixed-size fields and the pending
 * settings. For a duplicate check, IsUsedSampleId picks a reader by application type, the reader
 * fetches the result record, Collect gathers the active IDs and IsUsedSampleIdIn compares them
 * with the typed text. TypeKey and InputBarKey work on the caller's text and duplicate flag and
 * report to the shared keyboard data handler. PendingValue and SetPendingValue must map each entry
 * to the same slot.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIdentifications.h"

#include <QByteArray>
#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_QMLDefinitions.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI::ResultIds {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_ResultIdentifications.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;

// Callers answer a missing access with an empty list, which the duplicate check reads as no ID in
// use.
bool AccessReady(BalanceInterface::UI_BalanceAccess_I* access, const char* function) {
  if (access != nullptr) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", function);
  return false;
}

// The active sample IDs of count records from list; a null list with samples is logged.
template <typename Sample, typename Skip>
QStringList Collect(const Sample* list, size_t count, const char* function, Skip skip) {
  QStringList used;
  // Tested before the pointer, so a record without samples may have a null list and is not logged
  // as a failure.
  if (count == 0) return used;
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", function);
    return used;
  }
  for (size_t i = 0; i < count; ++i) {
    const Sample& sample = list[i];
    if (skip(sample)) continue;
    const auto& entry = sample.ids.entries[kSample];
    // Inactive IDs are passed over: with "A" active, "B" inactive and "C" active the list is "A",
    // "C". Repeated values are kept, as the list is only searched.
    if (entry.active != 0) used << Text(entry.value);
  }
  return used;
}

template <typename Sample>
QStringList Collect(const Sample* list, size_t count, const char* function) {
  return Collect(list, count, function, [](const Sample&) { return false; });
}

}  // namespace

// Works on one UTF-16 unit, so a character made of a surrogate pair takes two calls. With a limit
// of 200 units, a high surrogate after 199 units gives a candidate of 200 and is refused, as its
// partner would be unit 201; after 198 units it is accepted.
bool SCR_IdentificationKeyboard_C::AddOneCharacter(QChar key, QString& shown) {
  const QString candidate = m_currentValue + key;
  // A pair is taken whole or not at all: a high surrogate only with room for its
  // partner, a low one only after its high one.
  const bool halfPair =
      (key.isHighSurrogate() && candidate.size() >= kMaxUnits) ||
      (key.isLowSurrogate() && (m_currentValue.isEmpty() || !m_currentValue.back().isHighSurrogate()));
  const bool accepted = !halfPair && checkSyntaxValid(candidate);
  if (accepted) m_currentValue = candidate;
  // Set in both cases, so after a refused key the caller gets back the text as it was.
  shown = m_currentValue;
  return accepted;
}

// Both limits must hold, because a text can be short in units and still too long in bytes: "ä" is
// one unit but two bytes in UTF-8.
bool SCR_IdentificationKeyboard_C::checkSyntaxValid(QString text) {
  return text.size() <= kMaxUnits && SCR_AlphaKeyboard_C::StoredBytes(text) <= static_cast<int>(kValueBytes);
}

// Takes the array by reference, so sizeof gives the size of the field and not of a pointer. A text
// that is too long is cut at a character boundary. Were the limit 4 bytes, "abcä" with its 5 bytes
// would be cut inside "ä"; the loop steps back from 4 to 3 and "abc" is stored.
void CopyValue(char (&field)[sizeof(APP_AppIdentification_ST::value)], const QString& text) {
  const QByteArray bytes = text.toUtf8();
  size_t length = static_cast<size_t>(bytes.size());
  if (length > kValueBytes) {
    length = kValueBytes;
    // Back to the first byte of the character the cut falls into.
    while (length > 0 && (static_cast<unsigned char>(bytes[static_cast<qsizetype>(length)]) & 0xC0) == 0x80) --length;
  }
  // Clears the whole field first, so nothing of a longer old value is left: "S100" replaced by
  // "S2" must not keep its last two digits.
  std::memset(field, 0, sizeof field);
  std::memcpy(field, bytes.constData(), length);
}

// Compares in UTF-8, the form in which the field stores its text.
bool DiffersFrom(const QString& text, const char (&field)[sizeof(APP_AppIdentification_ST::value)]) {
  return text.toUtf8() != Text(field).toUtf8();
}

// Makes the text end in a digit: "Batch" becomes "Batch1", "Batch7" stays and an empty text stays
// empty. Only the digits 0 to 9 count; a digit of another script still gets the "1".
QString CounterDefault(const QString& text) {
  if (text.isEmpty()) return text;
  const QChar last = text.back();
  if (last >= u'0' && last <= u'9') return text;
  return text + QStringLiteral("1");
}

uint16_t IdentificationSettingsItem(APP_ApplicationType_E type) {
  switch (type) {
    case APP_TYPE_WEIGHING:
      return 61300;
    case APP_TYPE_CHECK_WEIGHING:
      return 61301;
    case APP_TYPE_PIECE_COUNTING:
      return 61302;
    case APP_TYPE_DENSITY:
      return 61303;
    case APP_TYPE_DYNAMIC_WEIGHING:
      return 61305;
    case APP_TYPE_BACK_WEIGHING:
      return 61306;
    case APP_TYPE_TOTALING:
      return 61307;
    // Formulation and differential weighing, among others, end here, so a caller has to expect 0.
    default:
      return 0;
  }
}

QStringList UsedIds(BalanceInterface::UI_BalanceAccess_I* access, APP_ApplicationType_E type) {
  constexpr const char* kFunction = "getAlreadyUsedSampleIDvalue";
  if (!AccessReady(access, kFunction)) return {};
  // Zeroed because the outcome of the read is not tested: unless the call fills the record, the
  // count is 0 and the list comes out empty.
  BALApplicationResult result{};
  (void)access->GetApplicationResult(result, type);  // another type: an empty record
  return Collect(result.samples, result.sampleCount, kFunction);
}

// With 3 components and 2 tare entries five records are searched, so an ID given to a tare entry
// counts as used too.
QStringList FormulationUsedIds(BalanceInterface::UI_BalanceAccess_I* access) {
  constexpr const char* kFunction = "getFormulationAlreadyUsedSampleIDvalue";
  if (!AccessReady(access, kFunction)) return {};
  BALApplicationResult result{};
  (void)access->GetApplicationResult(result, APP_TYPE_FORMULATION);
  // The components, then the tare entries.
  return Collect(static_cast<const ADP_FormulationSamples_ST*>(result.sampleList),
                 static_cast<size_t>(result.sampleCount) + result.tareCount, kFunction);
}

QStringList DensityUsedIds(BalanceInterface::UI_BalanceAccess_I* access) {
  constexpr const char* kFunction = "getDensityAlreadyUsedSampleIDvalue";
  if (!AccessReady(access, kFunction)) return {};
  BALApplicationResult result{};
  (void)access->GetApplicationResult(result, APP_TYPE_DENSITY);
  // The cast relies on the type asked for in the read above; the two must be changed together. The
  // same holds for the other readers that cast sampleList.
  return Collect(static_cast<const ADP_DensitySamples_ST*>(result.sampleList), result.sampleCount, kFunction);
}

QStringList BackWeighingUsedIds(BalanceInterface::UI_BalanceAccess_I* access) {
  constexpr const char* kFunction = "getBackWeighingAlreadyUsedSampleIDvalue";
  if (!AccessReady(access, kFunction)) return {};
  BALApplicationResult result{};
  (void)access->GetApplicationResult(result, APP_TYPE_BACK_WEIGHING);
  return Collect(static_cast<const ADP_BackWeighingSamples_ST*>(result.sampleList), result.sampleCount, kFunction);
}

// Needs two reads, the series and the sample now being weighed, and gives an empty list if either
// fails. With samples 1 to 3 and number 2 being weighed, only the IDs of 1 and 3 are returned, so
// confirming the sample's own ID again is no duplicate.
QStringList DifferentialWeighingUsedIds(BalanceInterface::UI_BalanceAccess_I* access) {
  constexpr const char* kFunction = "getDifferentialWeighingAlreadyUsedSampleIDvalue";
  if (!AccessReady(access, kFunction)) return {};
  BALApplicationResult result{};
  if (!access->GetApplicationResult(result, APP_TYPE_DIFFERENTIAL_WEIGHING)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetApplicationResult failed, function: %s", kFunction);
    return {};
  }
  BALSingleSampleResult single{};
  if (!access->GetSingleSampleResult(single)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSingleSampleResult failed, function: %s", kFunction);
    return {};
  }
  ADP_DifferentialWeighingSample_ST weighed{};
  // Copied into a real object because the result arrives as raw bytes, which need not be aligned
  // for this type.
  std::memcpy(static_cast<void*>(&weighed), single.bytes, sizeof weighed);
  // The sample being weighed does not count against itself.
  return Collect(static_cast<const ADP_DifferentialWeighingSample_ST*>(result.sampleList), result.sampleCount,
                 kFunction,
                 [number = weighed.number](const ADP_DifferentialWeighingSample_ST& s) { return s.number == number; });
}

// Does the same for a number the caller already knows, which saves the second read. Its log
// messages carry the same function name as those of the reader above.
QStringList DifferentialWeighingUsedIdsBesides(BalanceInterface::UI_BalanceAccess_I* access, uint16_t number) {
  constexpr const char* kFunction = "getDifferentialWeighingAlreadyUsedSampleIDvalue";
  if (!AccessReady(access, kFunction)) return {};
  BALApplicationResult result{};
  if (!access->GetApplicationResult(result, APP_TYPE_DIFFERENTIAL_WEIGHING)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetApplicationResult failed, function: %s", kFunction);
    return {};
  }
  return Collect(static_cast<const ADP_DifferentialWeighingSample_ST*>(result.sampleList), result.sampleCount,
                 kFunction, [number](const ADP_DifferentialWeighingSample_ST& s) { return s.number == number; });
}

// Takes a function instead of a list, so the result record is read only if a series is running and
// the text is not empty. The duplicate argument is written only on a match.
bool IsUsedSampleIdIn(const std::function<QStringList()>& used, const QString& text, QString& duplicate) {
  if (!SCR_WorkScreenDataHandler_C::Instance()->isCurrentApplicationSeriesOn()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Series off, need not to check isSampleIDalreadyExists.");
    return false;
  }
  // Several samples may go without an ID, so an empty text is no duplicate.
  if (text.isEmpty()) return false;
  for (const QString& id : used()) {
    // Exact comparison: "a1" is free even if "A1" is used.
    if (QString::compare(id, text, Qt::CaseSensitive) == 0) {
      duplicate = id;
      return true;
    }
  }
  return false;
}

bool IsUsedSampleId(BalanceInterface::UI_BalanceAccess_I* access, APP_ApplicationType_E type, const QString& text,
                    QString& duplicate) {
  return IsUsedSampleIdIn(
      [access, type]() -> QStringList {
        switch (type) {
          case APP_TYPE_WEIGHING:
          case APP_TYPE_PIECE_COUNTING:
          case APP_TYPE_DYNAMIC_WEIGHING:
          case APP_TYPE_CHECK_WEIGHING:
          case APP_TYPE_TOTALING:
            return UsedIds(access, type);
          case APP_TYPE_FORMULATION:
            return FormulationUsedIds(access);
          case APP_TYPE_DENSITY:
            return DensityUsedIds(access);
          case APP_TYPE_DIFFERENTIAL_WEIGHING:
            return DifferentialWeighingUsedIds(access);
          case APP_TYPE_BACK_WEIGHING:
            return BackWeighingUsedIds(access);
          // A type without a reader has no used IDs, so its texts pass the check.
          default:
            return {};
        }
      },
      text, duplicate);
}

void TypeKey(SCR_IdentificationKeyboard_C& validator, QString& text, QChar key, const QString& refusedHint,
             bool& duplicate) {
  auto* keys = SCR_KeyboardDataHandler_C::Instance();
  // The validator outlives single keys, so it is brought up to the caller's text before each one.
  validator.setCurrentValue(text);
  if (validator.AddOneCharacter(key, text)) {
    keys->set_alphaKeyBoardInputValidationStatus(true);
    keys->set_alphaKeyboardInputHeadValue(text);
    keys->set_alphaKeyBoardInputSubValue(QString());
    // Cleared only for an accepted character; a refused one leaves the text, and with it a
    // duplicate already found, as it was.
    duplicate = false;
  } else {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(refusedHint);
    keys->setAlphaInputBlinking(true);
  }
}

void InputBarKey(SCR_IdentificationKeyboard_C& validator, QString& text, int key, bool& duplicate) {
  auto* keys = SCR_KeyboardDataHandler_C::Instance();
  validator.setCurrentValue(text);
  if (key == GUI_QMLDefinitions_C::QML_InputBarKey_E_Del) {
    (void)validator.DelOneCharacter(text);  // an empty text stays empty
  } else if (key == GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel) {
    validator.DelAllCharacters();
    // The validator empties its own value without handing the text back, so the caller's copy is
    // cleared separately.
    text.clear();
  } else {
    // Any other key leaves before the hint, the shown text and the duplicate flag are touched.
    return;
  }
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyboardInputHeadValue(text);
  duplicate = false;
}

QString PendingValue(int entry) {
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  switch (entry) {
    case kTask1:
      return context->tempTaskID1Value();
    case kTask2:
      return context->tempTaskID2Value();
    case kTask3:
      return context->tempTaskID3Value();
    // The sample ID has no case of its own, so it and any unknown entry number use this slot.
    default:
      return context->tempSampleIdValue();
  }
}

// The cases must mirror those of PendingValue; otherwise a text would be stored in one slot and
// read back from another.
void SetPendingValue(int entry, const QString& value) {
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  switch (entry) {
    case kTask1:
      context->set_tempTaskID1Value(value);
      break;
    case kTask2:
      context->set_tempTaskID2Value(value);
      break;
    case kTask3:
      context->set_tempTaskID3Value(value);
      break;
    default:
      context->set_tempSampleIdValue(value);
      break;
  }
}

}  // namespace HMI::ResultIds
