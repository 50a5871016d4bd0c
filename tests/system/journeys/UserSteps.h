#pragma once
// Steps of the journeys with users and groups, shared by the programs that log users in
// and out, and the small steps they are made of: typing on a page's own keyboard, the
// marks of list rows, the settings menu; user management switched on, a group's right
// cleared, a user added, logging out and in.

#include <QString>

#include "JourneyHarness.h"

namespace Journeys {

// Types on the page's own keyboard, a key at a time; the capitals, digits and letters
// keys switch layers on the way.
testing::AssertionResult TypeByTouch(Screen& screen, const QString& text);

// A list dragged up a little at a time, as a finger does, until the row shows.
testing::AssertionResult DragUpTo(Screen& screen, const QString& row);

// The radio mark or the check box of the row that shows that text.
bool Marked(const Screen& screen, const QString& row);
bool Ticked(const Screen& screen, const QString& row);

// The settings of the balance (page 172) from the work page, through the balance menu.
void OpenSettings(Screen& screen);

// The general settings switch user management on, which logs the administrator in; back
// on the work page.
void SwitchUserManagementOn(Screen& screen);

// The user management menu (page 218) from the work page.
void OpenUserManagement(Screen& screen);

// On the user management menu: the group's right (its row's text) cleared where it is
// shown and the group saved; back on the menu.
void ClearGroupRight(Screen& screen, const QString& group, const QString& right);

// On the user management menu: a user added step by step with that group and, unless it
// is empty, that password; back on the menu, which lists the user.
void AddUser(Screen& screen, const QString& name, const QString& group, const QString& password);

// Logged out through the activity area that flies in over the work page; the login page
// (219) shows.
void LogOut(Screen& screen);

// A user's tile on the login page, the password (unless empty) typed on its page, Login;
// the work page shows.
void LogIn(Screen& screen, const QString& user, const QString& password);

}  // namespace Journeys
