/*
 * Gives the weighing profile screens their common helpers: finding the edited profile, reaching
 * the weighing-options snapshot, converting texts, choosing icons and checking units. The helpers
 * keep no state of their own; the profile comes from the shared data handler and the readability
 * step from the balance on each call. Bad input is answered with a null pointer, a default icon or
 * false, so callers must test what Cast and UnitValid return.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileScreens.h"

#include <cstring>
#include <iterator>

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI::WeighingProfileScreens {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/weighingprofile/"
    "SCR_WeighingProfileScreens.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint32_t kMostUnit = 31;
constexpr uint32_t kGram = 0;
constexpr unsigned kResolutionLength = 20;

// The position is the colour number, so 0 is white and 4 is blue. Both tables must keep the same
// order, or a tag would change colour between list and tab.
constexpr const char* kListIcons[] = {"profile_tag_white_header", "profile_tag_yellow_header",
                                      "profile_tag_red_header",   "profile_tag_green_header",
                                      "profile_tag_blue_header",  "profile_tag_black_header"};
constexpr const char* kTabIcons[] = {"profile_tag_white_tab", "profile_tag_yellow_tab", "profile_tag_red_tab",
                                     "profile_tag_green_tab", "profile_tag_blue_tab",   "profile_tag_black_tab"};

template <size_t N>
const char* Pick(const char* const (&names)[N], int32_t colour) {
  // The sign is tested before the cast, since a negative number would become a huge index. With
  // six names, 5 gives black, while 6 and -1 give white.
  return colour >= 0 && static_cast<size_t>(colour) < N ? names[colour] : names[0];
}

}  // namespace

// Tabs 21, 22 and 23 give the profiles 0, 1 and 2.
int ProfileOfUpperTab() { return SCR_RegularScreenDataHandler_C::Instance()->tabIndexOfUpperScreen() - kFirstTab; }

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

QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string Utf8(const QString& text) { return text.toStdString(); }

QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

const char* TagListIcon(int32_t colour) { return Pick(kListIcons, colour); }

const char* TagTabIcon(int32_t colour) { return Pick(kTabIcons, colour); }

QString ReadabilityText(unsigned short readability) {
  char step[kResolutionLength] = {};
  if (auto* balance = GUI_ScreenUtility_C::getBalanceAccessInstance(); balance != nullptr)
    (void)balance->BuildResolutionString(readability, kGram, step, sizeof step);  // empty on failure
  // strnlen stops at the end of the buffer, so a text that fills all 20 bytes without a terminator
  // is not read beyond it.
  const QString gram = QString::fromUtf8(step, static_cast<qsizetype>(strnlen(step, sizeof step)));
  // With readability 5 and the step text 0.05 this gives "5d - 0.05 g".
  return QStringLiteral("%1d - %2 g").arg(readability).arg(gram);
}

bool UnitValid(uint32_t unit, const char* function) {
  // The unit is unsigned, so one upper test is enough: 31 passes, 32 is logged and refused.
  if (unit <= kMostUnit) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unit is invalid, fun: %s, unit: %d", function,
                    static_cast<int>(unit));
  return false;
}

}  // namespace HMI::WeighingProfileScreens
