/*
 * Gives the identification pages their icon names and the number being edited, with an empty name
 * or -1 when there is nothing to show or edit.
 */
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IdentificationFormat.h"

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

QString SCR_IdentificationIconName(int number, bool sampleToo) {
  // Zero is handled first because SCR_DescriptionEntry rejects it; without sampleToo, 0 therefore
  // gives an empty name.
  if (number == 0 && sampleToo) return QStringLiteral("generic_ID_header_dark");
  if (SCR_DescriptionEntry(number) < 0) return QString();
  return QStringLiteral("number_%1_header_dark").arg(number);
}

int SCR_EditedDescription(const char* source, int line, const char* function) {
  const int number = SCR_ContextualSettingDataHandler_C::Instance()->editDescriptionIndex();
  if (SCR_DescriptionEntry(number) >= 0) return number;
  Utilities::SYS_DEBUG_Message(source, line, Utilities::SYS_DEBUG_FAIL,
                               "description index is invalid, function: %s, index: %d", function, number);
  return -1;
}

}  // namespace HMI
