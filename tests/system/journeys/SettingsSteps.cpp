/*
 * Walks the settings, user management and login pages by taps, judging each result by what Screen
 * reports as drawn. The small steps return an AssertionResult for the caller to assert on; the
 * void ones use gtest's fatal assertions, which leave only the function they stand in. The steps
 * share no state but the window, so they chain by page number: SwitchUserManagementOn ends on 24,
 * where OpenUserManagement begins; that ends on 218, where ClearGroupRight and AddUser begin and
 * end. LogOut ends on 219, where LogIn begins, and LogIn ends on 24.
 */
#include "SettingsSteps.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QPointF>
#include <initializer_list>

namespace Journeys {

namespace {
// What a person sees of a chosen row: the dot in its radio button, the tick in its box.
const QString kRadioDot = QStringLiteral("radioDot");
const QString kCheckTick = QStringLiteral("checkTick");
}  // namespace

testing::AssertionResult TypeByTouch(Screen& screen, const QString& text) {
  for (const QChar c : text) {
    // The space key is found by the face it shows, the open box sign, so a space in the text is
    // looked up as that.
    const QString key = c == QLatin1Char(' ') ? QStringLiteral("\u2423") : QString(c);
    // Shift comes twice because a capital can be two layers away. For "A" after "1", with no shift
    // key among the digits, the first entry is skipped, "abc" brings the small letters and the
    // last shift the capitals.
    for (const QString& layer :
         {QStringLiteral("\u21e7"), QStringLiteral("123"), QStringLiteral("abc"), QStringLiteral("\u21e7")}) {
      if (screen.CanPress(key)) break;
      // CanPress answers at once, while Press on a layer key that is not there would wait out its
      // 30 s.
      if (!screen.CanPress(layer)) continue;
      (void)screen.Press(layer);
      // The keys take their new faces.
      (void)WaitUntil([&] { return screen.CanPress(key); }, 1s);
    }
    if (!screen.Press(key)) return testing::AssertionFailure() << "no key " << key.toStdString();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult KeyIn(Screen& screen, const QString& digits) {
  // Without such an item the property is invalid and reads as an empty string, the same as an
  // empty field.
  const auto shown = [&] { return screen.Property(QStringLiteral("inputText"), "text").toString(); };
  // Empties the field first, as new digits would otherwise join the old ones. The bound of 12 ends
  // the loop if the field never empties; the comparison below then fails.
  for (int i = 0; i < 12 && !shown().isEmpty(); ++i)
    if (!screen.Press(QStringLiteral("deleteKey"))) return testing::AssertionFailure() << "no delete key";
  for (const QChar c : digits)
    if (!screen.Press(QString(c))) return testing::AssertionFailure() << "no key " << QString(c).toStdString();
  if (shown() != digits) return testing::AssertionFailure() << screen.Where(QStringLiteral("typing ") + digits);
  return testing::AssertionSuccess();
}

// Each drag moves 80 up, so eight cover at most 640. The pulls are short so that a row is not
// carried past the visible part, and they go one way only: a row above the visible part is not
// reached.
testing::AssertionResult DragUpTo(Screen& screen, const QString& row) {
  for (int drag = 0; drag < 8 && !screen.CanPress(row); ++drag) (void)screen.Drag(QPointF(300, 400), QPointF(300, 320));
  if (screen.CanPress(row)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << screen.Where(QStringLiteral("dragging up to ") + row);
}

// False also when the row itself is out of sight, so a missing mark means something only while the
// row shows.
bool Marked(const Screen& screen, const QString& row) { return screen.DrawnBeside(row, kRadioDot); }

bool Ticked(const Screen& screen, const QString& row) { return screen.DrawnBeside(row, kCheckTick); }

testing::AssertionResult OpenTheArea(Screen& screen, const QString& tab) {
  if (!screen.Press(QStringLiteral("flyInHandle"))) return testing::AssertionFailure() << "no handle to press";
  if (!screen.WaitForText(QStringLiteral("Applications")))
    return testing::AssertionFailure() << "the area did not open";
  // An empty tab name leaves the area on the tab it opened with.
  if (!tab.isEmpty() && !screen.Press(tab)) return testing::AssertionFailure() << "no tab " << tab.toStdString();
  return testing::AssertionSuccess();
}

testing::AssertionResult CloseTheArea(Screen& screen) {
  if (!screen.Press(QStringLiteral("flyInHandle"))) return testing::AssertionFailure() << "no handle to press";
  // The area counts as closed once its tab21 can no longer be pressed, which is polled because the
  // handle's tap returns before that is certain.
  if (!WaitUntil([&] { return !screen.CanPress(QStringLiteral("tab21")); }, 10s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the area closed"));
  return testing::AssertionSuccess();
}

void OpenSettings(Screen& screen) {
  ASSERT_TRUE(screen.WaitForPage(24, 120s));
  ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
  ASSERT_TRUE(screen.WaitForPage(171));
  ASSERT_TRUE(screen.Press(QStringLiteral("Settings")));
  ASSERT_TRUE(screen.WaitForPage(172));
}

void SwitchUserManagementOn(Screen& screen) {
  // A fatal failure inside OpenSettings returns only from there; without this wrapper the presses
  // below would go on from the wrong page.
  ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
  ASSERT_TRUE(screen.Press(QStringLiteral("General")));
  ASSERT_TRUE(screen.WaitForPage(282));
  ASSERT_TRUE(screen.Press(QStringLiteral("User management")));
  ASSERT_TRUE(screen.WaitForPage(289));
  // User management has to be off at the start: a second run with it already on stops here.
  ASSERT_TRUE(Marked(screen, QStringLiteral("Inactive"))) << screen.Where(QStringLiteral("the switch as it is"));
  ASSERT_TRUE(screen.Press(QStringLiteral("Active")));
  EXPECT_TRUE(Marked(screen, QStringLiteral("Active")) && !Marked(screen, QStringLiteral("Inactive")))
      << screen.Where(QStringLiteral("the mark on Active"));
  // This OK only takes the choice back to page 282; the message that it is active is awaited after
  // Save, and the next OK leaves that message.
  ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
  ASSERT_TRUE(screen.WaitForPage(282));
  ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("User management active")));
  ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
  ASSERT_TRUE(screen.WaitForPage(172));
  screen.Key(Qt::Key_Home);
  ASSERT_TRUE(screen.WaitForPage(24));
}

void OpenUserManagement(Screen& screen) {
  ASSERT_TRUE(screen.WaitForPage(24));
  ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
  ASSERT_TRUE(screen.WaitForPage(171));
  ASSERT_TRUE(screen.Press(QStringLiteral("User management")));
  ASSERT_TRUE(screen.WaitForPage(218));
}

void OpenGroup(Screen& screen, const QString& group) {
  ASSERT_TRUE(screen.Press(QStringLiteral("Groups")));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("User management - Groups")));
  ASSERT_TRUE(screen.Press(group));
  ASSERT_TRUE(screen.WaitForPage(240));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("Group name")));
}

void ClearRight(Screen& screen, const QString& row) {
  // Checked before the tap, since tapping a clear box would not show a right being taken away. The
  // row must already be in view, as Ticked does not scroll.
  ASSERT_TRUE(Ticked(screen, row)) << screen.Where(QStringLiteral("the right as it is"));
  ASSERT_TRUE(screen.Press(row));
  EXPECT_TRUE(WaitUntil([&] { return !Ticked(screen, row); }, 5s))
      << screen.Where(QStringLiteral("the right's box cleared"));
}

void StartNewUser(Screen& screen) {
  ASSERT_TRUE(screen.Press(QStringLiteral("Users")));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("User management - Users")));
  ASSERT_TRUE(screen.Press(QStringLiteral("centerButton2")));  // the "+"
  ASSERT_TRUE(screen.WaitForPage(234));
}

void ClearGroupRight(Screen& screen, const QString& group, const QString& right) {
  ASSERT_TRUE(screen.WaitForPage(218));
  ASSERT_NO_FATAL_FAILURE(OpenGroup(screen, group));
  // Brings the row into view for the Ticked check in ClearRight.
  ASSERT_TRUE(DragUpTo(screen, right));
  ASSERT_NO_FATAL_FAILURE(ClearRight(screen, right));
  ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
  ASSERT_TRUE(screen.WaitForPage(218));
}

void AddUser(Screen& screen, const QString& name, const QString& group, const QString& password) {
  ASSERT_TRUE(screen.WaitForPage(218));
  ASSERT_NO_FATAL_FAILURE(StartNewUser(screen));
  EXPECT_TRUE(screen.Sees(QStringLiteral("1 / 3")));
  ASSERT_TRUE(TypeByTouch(screen, name));
  ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
  ASSERT_TRUE(screen.WaitForPage(235));
  EXPECT_TRUE(screen.Sees(QStringLiteral("2 / 3")));
  ASSERT_TRUE(screen.Press(group));
  // The mark moves from the first group to the one tapped.
  const QString first = QStringLiteral("Administrator");
  // For "Administrator" only its own mark is checked, as asking for the first group's mark to be
  // gone would contradict it; for any other group both halves count.
  EXPECT_TRUE(Marked(screen, group) && (group == first || !Marked(screen, first)))
      << screen.Where(QStringLiteral("the mark on ") + group);
  ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
  ASSERT_TRUE(screen.WaitForPage(236));
  EXPECT_TRUE(screen.Sees(QStringLiteral("3 / 3")));
  EXPECT_TRUE(screen.Sees(group));
  if (!password.isEmpty()) {
    ASSERT_TRUE(screen.Press(QStringLiteral("Password")));
    ASSERT_TRUE(screen.WaitForPage(238));
    ASSERT_TRUE(screen.Press(QStringLiteral("passwordSwitch")));
    // The password is typed twice, here and again on page 239, and "Password defined" is awaited
    // only after the second OK.
    ASSERT_TRUE(TypeByTouch(screen, password));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(239));
    ASSERT_TRUE(TypeByTouch(screen, password));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Password defined")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(236));
    // Back where it was left: the password row, which now reads "Active".
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Assigned group")));
    ASSERT_TRUE(DragUpTo(screen, QStringLiteral("Password")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Active")));
  }
  ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
  ASSERT_TRUE(screen.WaitForPage(218));
  // WaitForText does not scroll, so the new name has to be drawn in the visible part of the list.
  EXPECT_TRUE(screen.WaitForText(name));
}

void LogOut(Screen& screen) {
  screen.Key(Qt::Key_Home);
  ASSERT_TRUE(screen.WaitForPage(24));
  ASSERT_TRUE(screen.Press(QStringLiteral("flyInHandle")));
  // Press waits for the button to become pressable, which covers the time the area needs to fly
  // in.
  ASSERT_TRUE(screen.Press(QStringLiteral("logoutButton")));
  ASSERT_TRUE(screen.WaitForPage(219));
}

void LogIn(Screen& screen, const QString& user, const QString& password) {
  ASSERT_TRUE(screen.WaitForPage(219));
  ASSERT_TRUE(screen.Press(user));
  // With an empty password page 224 is never opened, so this suits a user added without one.
  if (!password.isEmpty()) {
    ASSERT_TRUE(screen.Press(QStringLiteral("Password")));
    ASSERT_TRUE(screen.WaitForPage(224));
    ASSERT_TRUE(TypeByTouch(screen, password));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(219));
  }
  ASSERT_TRUE(screen.Press(QStringLiteral("loginButton")));  // not the page title of that text
  ASSERT_TRUE(screen.WaitForPage(24, 60s));
}

}  // namespace Journeys
