#pragma once
// What the quick-settings screens share: their snapshot lookup with its FAIL lines and
// their title bar. GUI thread only.

namespace HMI {

class SCR_BasicSnapshot_C;
class SCR_QuickSettingSnapshot_C;

// The quick snapshot, or nullptr after FAIL "m_pCurrentSnapshot is null" or
// "dynamic_cast result is null" naming function.
SCR_QuickSettingSnapshot_C* QuickSnapshot(SCR_BasicSnapshot_C* current, const char* function);
// The title bar icons of every quick-settings screen.
void SetQuickSettingsTitleBar();

}  // namespace HMI
