#pragma once
// What the identification prompt, the ID overview and the ID editors share: the text
// checker of an identification value, the copy of a text into a record's value field,
// the sample-ID counter default, and the sample IDs a running series already carries
// with the uniqueness test over them. Plain helpers on the GUI thread; the collectors
// read one series snapshot each and walk it bounded by its own count.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace BalanceInterface {
class UI_BalanceAccess_I;
}

namespace HMI::ResultIds {

// The entries of an identification record.
constexpr int kTask1 = 0;
constexpr int kTask2 = 1;
constexpr int kTask3 = 2;
constexpr int kSample = 3;
// A typed value: at most 200 UTF-16 units, which always fit the 800 bytes of the field.
constexpr int kMaxUnits = 200;
constexpr size_t kValueBytes = sizeof(BalanceBusiness::APP_AppIdentification_ST::value) - 1;

// The checker of a typed identification value: a key is taken while the text stays
// within 200 UTF-16 units and its UTF-8 within the value field, so a typed value is
// never cut when it is stored.
class SCR_IdentificationKeyboard_C : public SCR_KeyboardBase_C {
 public:
  explicit SCR_IdentificationKeyboard_C(const QString& value = QString()) : SCR_KeyboardBase_C(value) {}
  bool AddOneCharacter(QChar key, QString& shown) override;
  bool checkSyntaxValid(QString text) override;
};

// A key typed on an identification keyboard: taken into the text and the keyboard's bar,
// or refused with the hint and the blink. A taken key ends the duplicate warning.
void TypeKey(SCR_IdentificationKeyboard_C& validator, QString& text, QChar key, const QString& refusedHint,
             bool& duplicate);
// The input bar's delete (one character) and fast delete (all); other keys change nothing.
void InputBarKey(SCR_IdentificationKeyboard_C& validator, QString& text, int key, bool& duplicate);

// The value an editor of entry (kTask1 to kTask3, else the sample ID) left for the next
// sample: the contextual data's pending identification texts.
QString PendingValue(int entry);
void SetPendingValue(int entry, const QString& value);

// The text as UTF-8 into the field, cut at a character boundary to the field's size
// less its terminator, the rest of the field zero.
void CopyValue(char (&field)[sizeof(BalanceBusiness::APP_AppIdentification_ST::value)], const QString& text);
// Whether the text, as UTF-8, differs from the field's terminated text.
bool DiffersFrom(const QString& text, const char (&field)[sizeof(BalanceBusiness::APP_AppIdentification_ST::value)]);
// A text field of a record, read within its size.
template <size_t N>
QString Text(const char (&field)[N]) {
  size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return QString::fromUtf8(field, static_cast<qsizetype>(length));
}

// The sample ID a counter reset gives: the text with "1" appended unless it is empty or
// already ends in a decimal digit ("Batch" -> "Batch1", "Batch7" stays).
QString CounterDefault(const QString& text);

// The identification settings record of an application type (the configured labels,
// defaults and flags); 0 for types whose overview shows nothing (formulation,
// differential weighing and the rest).
uint16_t IdentificationSettingsItem(BalanceBusiness::APP_ApplicationType_E type);

// The used sample IDs of a series, in list order: the active sample ID of every stored
// sample. Each logs its FAIL lines with the getter's name. The differential weighing
// collector leaves out the sample being weighed.
QStringList UsedIds(BalanceInterface::UI_BalanceAccess_I* access, BalanceBusiness::APP_ApplicationType_E type);
QStringList FormulationUsedIds(BalanceInterface::UI_BalanceAccess_I* access);
QStringList DensityUsedIds(BalanceInterface::UI_BalanceAccess_I* access);
QStringList BackWeighingUsedIds(BalanceInterface::UI_BalanceAccess_I* access);
QStringList DifferentialWeighingUsedIds(BalanceInterface::UI_BalanceAccess_I* access);
// The same for an editor of a stored sample: the edited sample (by its number) is left
// out instead of the sample being weighed.
QStringList DifferentialWeighingUsedIdsBesides(BalanceInterface::UI_BalanceAccess_I* access, uint16_t number);

// The uniqueness test of a sample ID typed for the running application: none with the
// application's series off (logged), none for an empty text; otherwise the first used
// ID equal to the text, exact and case-sensitive, becomes duplicate.
bool IsUsedSampleId(BalanceInterface::UI_BalanceAccess_I* access, BalanceBusiness::APP_ApplicationType_E type,
                    const QString& text, QString& duplicate);
// The same test over the IDs one collector gives (asked only when the test runs).
bool IsUsedSampleIdIn(const std::function<QStringList()>& used, const QString& text, QString& duplicate);

}  // namespace HMI::ResultIds
