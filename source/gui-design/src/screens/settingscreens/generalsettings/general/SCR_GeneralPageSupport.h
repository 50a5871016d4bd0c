#pragma once
// What the general settings pages (282 to 289) share: the general snapshot of the
// current level, their title bar and the two rights that gate them. GUI thread only.

namespace HMI {

class SCR_BasicSnapshot_C;
class SCR_GeneralSnapshot_C;

namespace GeneralPages {

// The snapshot as the general copy; null, with the FAIL line naming function, when it
// is missing or of another area.
SCR_GeneralSnapshot_C* Snapshot(SCR_BasicSnapshot_C* snapshot, const char* function);
// The title bar of RegularScreenData that every general page shows.
void SetTitleBar();
// Balance ID, standby, power saving and communication need the general-settings right.
bool MayEditGeneral();
// The user-management switch: refused only while user management is on and the user
// lacks the user-management right.
bool MaySwitchUserManagement();
// The right checked again before an action; a refusal logs one line naming function.
bool Granted(bool granted, const char* function);

}  // namespace GeneralPages

}  // namespace HMI
