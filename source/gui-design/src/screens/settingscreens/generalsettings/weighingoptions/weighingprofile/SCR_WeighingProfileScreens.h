#pragma once
// What the weighing profile screens share: the profile a value screen edits (the tab of
// the editor that opened it), the cast to the weighing-options snapshot with its log
// lines, the icons of a tag colour and the readability text. GUI thread only.

#include <QString>
#include <cstdint>
#include <string>

namespace HMI {

class SCR_BasicSnapshot_C;
class SCR_WeighingOptionsSettingSnapshot_C;

namespace WeighingProfileScreens {

using Snapshot = SCR_WeighingOptionsSettingSnapshot_C;

inline constexpr int kFirstTab = 21;
inline constexpr int kProfiles = 3;
inline constexpr int kEditorPage = 306;

// RegularScreenData tabIndexOfUpperScreen minus 21: the profile the editor showed.
int ProfileOfUpperTab();
// The weighing-options snapshot; null, logged with function, when there is none or it
// is another one.
Snapshot* Cast(SCR_BasicSnapshot_C* snapshot, const char* function);
QString Text(const std::string& text);
std::string Utf8(const QString& text);
// The resource path of a named icon; the empty name gives the empty text.
QString Icon(const char* name);
// The tag's icons of a colour number; any other number gives the white ones.
const char* TagListIcon(int32_t colour);
const char* TagTabIcon(int32_t colour);
// "%dd - %s g": the multiple and its step in grams as the balance writes it.
QString ReadabilityText(unsigned short readability);
// False, logged with function, for a unit above 31.
bool UnitValid(uint32_t unit, const char* function);

}  // namespace WeighingProfileScreens
}  // namespace HMI
