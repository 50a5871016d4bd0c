#pragma once
// Steps on the settings pages, shared by the journeys that take them: the page's own
// keyboard and number keypad, lists a finger drags, the marks of a row, the settings from
// the work page, the activity area, user management switched on, groups and users, a user logged out and in.

#include <gtest/gtest.h>

#include <QString>

#include "JourneyHarness.h"

namespace Journeys {

// Types on the page's own keyboard, a key at a time; the capitals, digits and letters
// keys switch layers on the way.
testing::AssertionResult TypeByTouch(Screen& screen, const QString& text);
// A number typed on a settings keypad over what it held.
testing::AssertionResult KeyIn(Screen& screen, const QString& digits);
// A list dragged up a little at a time, as a finger does, until the row shows.
testing::AssertionResult DragUpTo(Screen& screen, const QString& row);
// The radio button's dot and the check box's tick drawn in a row, as a person sees them.
bool Marked(const Screen& screen, const QString& row);
bool Ticked(const Screen& screen, const QString& row);

// The activity area opened by the page's fly-in handle, on the tab of that object name
// (tab21 to tab23) when one is given.
testing::AssertionResult OpenTheArea(Screen& screen, const QString& tab = QString());
// The area closed again by its handle.
testing::AssertionResult CloseTheArea(Screen& screen);

// The settings of the balance from the work page, through the balance menu.
void OpenSettings(Screen& screen);
// The general settings switch user management on and log the administrator in.
void SwitchUserManagementOn(Screen& screen);
// The user management menu from the work page.
void OpenUserManagement(Screen& screen);
// A group's settings page from the user management menu's Groups tab.
void OpenGroup(Screen& screen, const QString& group);
// A right ticked in its row, cleared by a tap on it.
void ClearRight(Screen& screen, const QString& row);
// The first page of a new user from the user management menu's Users tab.
void StartNewUser(Screen& screen);
// On the user management menu: the group's right (its row's text) cleared where it is
// shown and the group saved; back on the menu.
void ClearGroupRight(Screen& screen, const QString& group, const QString& right);
// On the user management menu: a user added step by step with that group and, unless it
// is empty, that password; back on the menu, which lists the user.
void AddUser(Screen& screen, const QString& name, const QString& group, const QString& password);
// Logged out through the activity area that flies in over the work page.
void LogOut(Screen& screen);
// A user's tile on the login page, the password typed on its page (none when empty),
// Login.
void LogIn(Screen& screen, const QString& user, const QString& password);

}  // namespace Journeys
