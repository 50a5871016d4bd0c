// The login page (219) on the real user management model over user records of the
// sandbox's store and a recording balance access: the outcome of a login, the delay
// after failed attempts on an injected clock, and the completion of a login.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSignalSpy>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PasswordResetAnswer.h"
#include "UserRecords.h"
#include "UserScreensFixture.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"
#include "screens/settingscreens/usermanagement/SCR_UserLoginMorePresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserLoginPresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserResetPasswordPresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserTextEntryPresenter.h"
#include "system/SYS_Path.h"

namespace {

using Strings = std::vector<std::string>;
using Key = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E;
using SteadyTime = std::chrono::steady_clock::time_point;

// Built by a cast from the bare number 6, so the tests depend on the business side treating that
// value as the blocked state.
constexpr auto kBlocked = static_cast<BalanceBusiness::SYS_SystemState_E>(6);
// A byte offset into a group's record, not a field name; StoreUsers writes through it, so a change
// of the record's layout must be followed here.
constexpr size_t kQualityRight = 94;
constexpr const char* kBertPassword = "b3rt-Secret!";

HMI::SCR_UserManagerDataHandler_C* Data() { return HMI::SCR_UserManagerDataHandler_C::Instance(); }
// The title may still be there from an earlier message, so Login() asks isVisible() before it
// reads this.
QString MessageTitle() {
  return HMI::SCR_NotificationDataHandler_C::Instance()->levelProperty(1, "MessageContentTitleText").toString();
}

// Fixture for the login page. SetUp stores the users, the reset key and the user-management switch
// and then opens page 219. A test fills the fields with Type() and presses the button with
// Login(), which returns what happened as a list of strings. Time passes only when a test moves
// `now`.
class UserLogin : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the code below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    // The guard is a singleton and outlives the test; failures or grants left by an earlier test
    // would otherwise count in this one.
    guard.Reset();
    // The lambda captures this fixture, which dies before the guard does. TearDown therefore has
    // to replace the clock, or the guard would read `now` from a destroyed object.
    guard.SetClockForTest([this] { return now; });
    ASSERT_NO_FATAL_FAILURE(StoreUsers());
    // The user-management switch, byte 13 of the general settings.
    auto general = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60027, *general, length);  // defaults when new
    // Proves that byte 13 lies inside the stored record before it is written.
    ASSERT_GT(length, 13u);
    general->bytes[13] = 1;
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(60027, general.get()), 1);
    // Runs after the switch and the users are stored, so the model starts from a store that
    // already holds both.
    users->Init();
    // Sixteen distinct bytes, 0x30 to 0x3F. The same array is written to the key file and passed
    // to GuiTest::ResetAnswer, so both sides compute with one key.
    for (uint8_t i = 0; i < 16; ++i) key[i] = static_cast<uint8_t>(0x30 + i);
    // The length is given because the array has no terminating zero; a string built from the
    // pointer alone would read past its end.
    TestSupport::RegisterPasswordResetKey(std::string(reinterpret_cast<const char*>(key), 16));
    const std::string path = Utilities::root_path("/mnt/data/security/password-reset.key");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its mode is changed.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(key), 16);
    // Mode 0600 leaves reading and writing to the owner alone.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    manager->showScreen(219, true);
    Flush();
    // The cast yields null when another page is showing, so the assertion below also proves that
    // page 219 really opened.
    login = dynamic_cast<HMI::SCR_UserLoginPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(login, nullptr);
  }
  // GoogleTest calls this even after a fatal failure in SetUp, so nothing here may rely on `login`
  // being set. The guard and the data handler are singletons and are emptied by hand; the base
  // class comes last.
  void TearDown() override {
    guard.SetClockForTest({});
    guard.Reset();
    Data()->clearSecrets();
    Data()->set_userName(QString());
    Data()->set_passWord(QString());
    UserScreens::TearDown();
  }
  static void Flush() { GuiTest::Flush(); }
  // Bert (group 1) has a password, Carl (group 2) none; group 2 lacks the unblock right.
  void StoreUsers() {
    // The list is read, changed and written back, so the other slots, such as the administrator's,
    // keep their content. Slots 1 and 2 are overwritten on each call, which is why a test can call
    // this again to give Bert his password back.
    auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
    ASSERT_TRUE(users->getUserListData(*list));
    GuiTest::PutUser(*list, 1, true, "Bert", 1, GuiTest::Hash(kBertPassword));
    GuiTest::PutUser(*list, 2, true, "Carl", 2);
    ASSERT_TRUE(users->setUserListData(*list));
    auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
    ASSERT_TRUE(users->getGroupListData(*groups));
    // The right is reached as a raw byte of the group's record. Bert's group gets it and Carl's
    // does not, so the two users take different ways when the balance is blocked.
    reinterpret_cast<uint8_t*>(&groups->groups[1])[kQualityRight] = 1;
    reinterpret_cast<uint8_t*>(&groups->groups[2])[kQualityRight] = 0;
    ASSERT_TRUE(users->setGroupListData(*groups));
  }

  // Fills the fields directly, without the keyboard pages: the name, the real text and the masked
  // text. The mask has one bullet per byte of the password, 12 for kBertPassword, which equals the
  // number of characters as long as the text is ASCII.
  void Type(const char* name, const std::string& password) {
    Data()->set_userName(QString::fromUtf8(name));
    Data()->set_cryptographPassWord(QString::fromStdString(password));
    Data()->set_passWord(QString(static_cast<int>(password.size()), QChar(0x2022)));
  }
  // Login pressed: the business calls it made and the message it left.
  Strings Login() {
    // The recorded calls and the visible messages are cleared first, so the returned list belongs
    // to this press alone. An empty list means that no login, no unblocking and no message came of
    // it.
    calls.Clear();
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Press(Key::QML_KeyEvent_E_UserLoginLogin);
    // The trailing space in each prefix ties the match to the full call name followed by its
    // argument.
    Strings seen = calls.StartingWithAny({"LogIn ", "UnblockBalance "});
    // The message title is appended after the calls, so a login that both called the balance and
    // left a message would show as two entries and fail the comparison.
    if (HMI::SCR_MessagePresenter_C::Instance()->isVisible()) seen.push_back(MessageTitle().toStdString());
    return seen;
  }
  std::string Request(const char* name) {
    std::string text;
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns a string. On failure the caller goes on with whatever text holds.
    EXPECT_TRUE(users->getPasswordResetRequest(name, text));
    return text;
  }

  HMI::SCR_LoginGuard_C& guard = HMI::SCR_LoginGuard_C::Instance();
  // The test's own time. It stands still between statements, so waits can be checked to the exact
  // millisecond without sleeping.
  SteadyTime now{std::chrono::hours(1)};
  HMI::SCR_UserLoginPresenter_C* login{nullptr};
  uint8_t key[16]{};
};

TEST_F(UserLogin, EachLoginEndsOnceAndClearsTheBusyFlag) {
  struct Row {
    const char* name;
    const char* user;
    std::string typed;  // "answer": the answer to a request made just before
    bool blocked;
    Strings expected;
  };
  const std::vector<Row> rows = {
      {"the right password", "Bert", kBertPassword, false, {"LogIn Bert"}},
      {"a wrong password", "Bert", "b3rt-secret!", false, {"Authentication failed"}},
      {"an empty field for a password", "Bert", "", false, {"Authentication failed"}},
      {"no password and an empty field", "Carl", "", false, {"LogIn Carl"}},
      {"no password but text typed", "Carl", "x", false, {"Authentication failed"}},
      {"a name no user bears", "Dora", "x", false, {"Authentication failed"}},
      {"a reset answer", "Bert", "answer", false, {"LogIn Bert"}},
      {"blocked, with the unblock right", "Bert", kBertPassword, true, {"Unblock balance"}},
      {"blocked, without the unblock right", "Carl", "", true, {"The balance is blocked"}},
      {"blocked, a reset answer and the unblock right", "Bert", "answer", true, {"Unblock balance"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the failures counted by earlier rows; otherwise enough of them would lock the name
    // and a row would see a refusal instead of its own outcome.
    guard.Reset();
    doubles.balance.script.state = row.blocked ? kBlocked : BalanceBusiness::SYS_STATE_WORKING;
    // The word "answer" is a marker, not a password. The request is made here, for this row,
    // because an answer works once and only for the request it was computed from.
    const std::string typed = row.typed == "answer" ? GuiTest::ResetAnswer(key, Request(row.user)) : row.typed;
    Type(row.user, typed);
    EXPECT_EQ(Login(), row.expected);
    // Fails only if the button is still marked as clicked while a message is showing: an attempt
    // that ends in a message must leave the button ready for the next one.
    EXPECT_FALSE(Data()->userLoginButtonClicked() && HMI::SCR_MessagePresenter_C::Instance()->isVisible());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Rows that end in a login must have wiped the typed password from the data handler.
    if (row.expected.front().rfind("LogIn", 0) == 0) EXPECT_TRUE(Data()->cryptographPassWord().isEmpty());
    if (row.typed == "answer") {
      // The answer switched Bert's password off: an empty field now logs him in.
      EXPECT_TRUE(users->isEmptyPassword("Bert"));
      // The grant is what later lets pages 460 and 461 store a new password. It is present in the
      // blocked row too, where the login still waits for the unblock question.
      EXPECT_TRUE(guard.hasResetGrant("Bert"));
      // Puts Bert's password back. The row after "a reset answer" logs in with kBertPassword and
      // would fail against the password that has just been switched off.
      ASSERT_NO_FATAL_FAILURE(StoreUsers());
    }
  }
}

TEST_F(UserLogin, TheUnblockAnswerUnblocksAndLogsIn) {
  doubles.balance.script.state = kBlocked;
  Type("Bert", kBertPassword);
  // The first press only asks. No UnblockBalance call may appear in the list before the question
  // is answered.
  ASSERT_EQ(Login(), Strings{"Unblock balance"});
  // Drops the calls of the login press, so what is searched below was caused by the answer to the
  // message.
  calls.Clear();
  manager->onMessageScreenKeyPress(20);
  Flush();
  // One copy serves all the searches, so the iterators from find and end belong to the same
  // container. The searches do not check the order of the calls.
  const Strings seen = calls.All();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "UnblockBalance Bert"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "SCR_NotificationDataHandler_C::handleUnBlockBalanceDone"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "LogIn Bert"), seen.end());
}

TEST_F(UserLogin, AUsedAnswerFails) {
  const std::string answer = GuiTest::ResetAnswer(key, Request("Bert"));
  Type("Bert", answer);
  // This login uses up the answer and also switches Bert's password off.
  ASSERT_EQ(Login(), Strings{"LogIn Bert"});
  Type("Bert", answer);
  // The same text now fails in both roles: the answer is spent, and a user without a password is
  // refused when text is typed.
  EXPECT_EQ(Login(), Strings{"Authentication failed"});
}

TEST_F(UserLogin, AnAnswerForAnotherNameFails) {
  const std::string answer = GuiTest::ResetAnswer(key, Request("Bert"));
  Type("Carl", answer);
  // The answer belongs to Bert's request, and as a plain password it fails as well, because Carl
  // has none.
  EXPECT_EQ(Login(), Strings{"Authentication failed"});
  // A failed answer must leave no grant behind, neither for the name that was typed nor for the
  // name that asked.
  EXPECT_FALSE(guard.hasResetGrant("Carl"));
  EXPECT_FALSE(guard.hasResetGrant("Bert"));
}

TEST_F(UserLogin, FailuresDelayTheNextLoginOnTheClock) {
  // Types the name and password afresh each time, so a field cleared by the attempt before cannot
  // alter the next one. It holds only while Bert is not locked, since a locked attempt gives an
  // empty list.
  const auto failOnce = [&] {
    Type("Bert", "wrong");
    EXPECT_EQ(Login(), Strings{"Authentication failed"});
  };
  // Collects the log over all three failures, so the checks below cover the two free ones as well
  // as the one that locks.
  std::string log = BusinessTest::Captured([&] {
    failOnce();
    failOnce();
    EXPECT_FALSE(guard.locked("Bert"));
    EXPECT_EQ(Data()->loginWaitSeconds(), 0);
    failOnce();  // the third locks 1 s
  });
  EXPECT_TRUE(guard.locked("Bert"));
  EXPECT_EQ(Data()->loginWaitSeconds(), 1);
  EXPECT_NE(log.find("login refused for 1 s"), std::string::npos) << log;
  // The typed password must not reach the log, not even a wrong one.
  EXPECT_EQ(log.find("wrong"), std::string::npos);
  EXPECT_EQ(log.find("Bert"), std::string::npos) << "no name in the log";
  // The right password while locked is refused unchecked, with no message: the page
  // shows the wait.
  Type("Bert", kBertPassword);
  // An empty list rules out both a login and an "Authentication failed" message.
  EXPECT_EQ(Login(), Strings{});
  EXPECT_FALSE(Data()->userLoginButtonClicked());
  EXPECT_EQ(guard.currentDelay("Bert"), std::chrono::seconds(1));  // a refused try changes nothing
  now += std::chrono::milliseconds(400);
  // Moving the injected clock does not refresh the page by itself, so the test calls the update
  // that recomputes the shown seconds.
  login->updateLoginWait();
  // 600 ms of the 1 s remain, and they show as 1. Rounding down would show 0 while the login is
  // still refused.
  EXPECT_EQ(Data()->loginWaitSeconds(), 1) << "rounded up";
  // 400 ms and 600 ms make exactly the 1 s of the lock, so this also pins down that the wait is
  // over at its end and not a moment later.
  now += std::chrono::milliseconds(600);
  login->updateLoginWait();
  EXPECT_EQ(Data()->loginWaitSeconds(), 0);
  failOnce();  // the fourth locks 2 s
  EXPECT_EQ(Data()->loginWaitSeconds(), 2);
  now += std::chrono::seconds(1);
  // One of the two seconds has passed, so the name is still locked; the next step reaches the end
  // exactly.
  EXPECT_TRUE(guard.locked("Bert"));
  now += std::chrono::seconds(1);
  EXPECT_FALSE(guard.locked("Bert"));
  std::vector<int64_t> delays;
  // These are the fifth to the sixteenth failure in a row. The clock moves by the full delay at
  // the end of each pass; otherwise the next attempt would be refused unchecked and the delay
  // would not grow.
  for (int i = 0; i < 12; ++i) {
    log = BusinessTest::Captured(failOnce);
    EXPECT_NE(log.find("login refused for"), std::string::npos);
    delays.push_back(guard.currentDelay("Bert").count());
    // The page must show the same delay that the guard holds, with no time passed since the
    // failure.
    EXPECT_EQ(Data()->loginWaitSeconds(), delays.back());
    now += guard.currentDelay("Bert");
  }
  // The delay doubles from 4 s to 256 s at the eleventh failure. The twelfth would give 512 s and
  // is held at 300 s, as are the four after it.
  EXPECT_EQ(delays, (std::vector<int64_t>{4, 8, 16, 32, 64, 128, 256, 300, 300, 300, 300, 300}));
  // A success ends it: two failures are free again.
  Type("Bert", kBertPassword);
  // The last pass already moved the clock past its 300 s, so this password is checked and not
  // refused.
  EXPECT_EQ(Login(), Strings{"LogIn Bert"});
  EXPECT_EQ(guard.currentDelay("Bert"), std::chrono::seconds(0));
  failOnce();
  failOnce();
  EXPECT_FALSE(guard.locked("Bert"));
}

TEST_F(UserLogin, OneUsersFailuresLeaveTheOthersAlone) {
  // Five failures of Bert's, each after the wait of the one before.
  for (int i = 0; i < 5; ++i) {
    Type("Bert", "wrong");
    ASSERT_EQ(Login(), Strings{"Authentication failed"});
    // The delays after the five failures are 0, 0, 1, 2 and 4 s. The first four are waited out so
    // that the next attempt counts; the factor 0 leaves the last one running for the checks below.
    now += guard.currentDelay("Bert") * (i < 4 ? 1 : 0);
  }
  EXPECT_EQ(guard.currentDelay("Bert"), std::chrono::seconds(4));
  EXPECT_EQ(Data()->loginWaitSeconds(), 4);
  // Carl's and the administrator's logins are not held back, nor shown a wait.
  Type("Carl", "");
  // Changing the name is enough to change the shown wait; updateLoginWait() is not called here.
  EXPECT_EQ(Data()->loginWaitSeconds(), 0);
  EXPECT_EQ(Login(), Strings{"LogIn Carl"});
  EXPECT_FALSE(guard.locked("Administrator"));
  // Back on Bert's name the page shows what is left of his wait.
  now += std::chrono::milliseconds(1500);
  Type("Bert", kBertPassword);
  // 1.5 s of the 4 s have passed; the 2.5 s left show as 3.
  EXPECT_EQ(Data()->loginWaitSeconds(), 3);
  EXPECT_EQ(Login(), Strings{});
  now += std::chrono::milliseconds(2500);
  // Nothing is typed again before this press, so it also shows that the refused attempt above left
  // the name and the password in their fields.
  EXPECT_EQ(Login(), Strings{"LogIn Bert"});
}

TEST_F(UserLogin, NamesNoUserBearsShareOneCounter) {
  // Names are compared with case, so "bert" is not Bert but an unknown name. One failure under
  // each of the three names makes three on the shared counter, which is the first that locks.
  for (const char* name : {"Dora", "Eve", "bert"}) {
    Type(name, "x");
    ASSERT_EQ(Login(), Strings{"Authentication failed"});
  }
  // Zed has not been tried at all and is locked nevertheless, because the counter belongs to all
  // unknown names together.
  for (const char* name : {"Dora", "Eve", "Zed", "bert"}) EXPECT_TRUE(guard.locked(name)) << name;
  EXPECT_FALSE(guard.locked("Bert"));
  Type("Zed", "x");
  EXPECT_EQ(Data()->loginWaitSeconds(), 1);
  Type("Bert", kBertPassword);
  EXPECT_EQ(Data()->loginWaitSeconds(), 0);
  // Bert's own counter is untouched by the failures under "bert", so his login goes through at
  // once.
  EXPECT_EQ(Login(), Strings{"LogIn Bert"});
  EXPECT_TRUE(guard.locked("Dora")) << "a user's success leaves the shared counter";
}

TEST_F(UserLogin, AUserThatCannotBeMadeCurrentIsNotLoggedIn) {
  Data()->set_userName(QStringLiteral("Dora"));
  calls.Clear();
  // Calls the completion step directly, past the password check, with a name that has no user. The
  // step itself has to refuse.
  const std::string log = BusinessTest::Captured([&] { login->enterWorkScreen(); });
  EXPECT_NE(log.find("the user cannot be made current"), std::string::npos) << log;
  // None of the recorded calls may start with LogIn, so the balance is not told of a user the
  // model could not switch to.
  for (const std::string& call : calls.All()) EXPECT_NE(call.rfind("LogIn", 0), 0u) << call;
}

TEST_F(UserLogin, TheLoginButtonFollowsNameAndPassword) {
  // An unknown name gives the same button states as a user with a password; only a known user
  // without a password may log in with an empty field.
  const struct {
    const char* name;
    const char* user;
    const char* typed;
    bool enabled;
  } rows[] = {
      {"no name", "", "x", false},
      {"a user without password", "Carl", "", true},
      {"a user with password, nothing typed", "Bert", "", false},
      {"a user with password, text typed", "Bert", "x", true},
      {"an unknown name, nothing typed", "Dora", "", false},
      {"an unknown name, text typed", "Dora", "x", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Type(row.user, row.typed);
    // Type() writes to the data handler and not through the entry pages, so the state is
    // recomputed by hand.
    login->updateUserLoginButtonState();
    EXPECT_EQ(Data()->userLoginButtonState(), row.enabled);
  }
}

TEST_F(UserLogin, TheUserListIsWrittenOnlyWhenItChanges) {
  EXPECT_EQ(Data()->userList(), (QStringList{"Administrator", "Bert", "Carl"}));
  // The spy is attached after SetUp has opened the page, so the filling of the list at that time
  // is not counted. What remains is a second load of the same users, which must not emit the
  // signal.
  QSignalSpy changed(Data(), &HMI::SCR_UserManagerDataHandler_C::userListChanged);
  login->initializeData();
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(UserLogin, HomeIsIgnoredAndTheEntryRowsOpenTheirPages) {
  Press(Key::QML_KeyEvent_E_Home);
  EXPECT_EQ(manager->getCurrentScreenID(), 219);
  Press(Key::QML_KeyEvent_E_UserLoginMore);
  EXPECT_EQ(manager->getCurrentScreenID(), 220);
}

// ---------------------------------------------------------------- pages 223 and 224

HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }

// Adds the keyboard pages to the login fixture: each test opens an entry page from 219 by its key
// and types through the page's own handlers.
class LoginTextEntry : public UserLogin {
 protected:
  template <typename Page>
  Page* Open(Key key) {
    // Works from the page whose key is given, so 219 must be showing. If another presenter comes
    // up, the failure is recorded and null is returned; the caller must assert before using the
    // pointer.
    Press(key);
    auto* page = dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr);
    return page;
  }
  static void TypeKeys(HMI::SCR_UserTextEntryPresenter_C* page, const QString& text) {
    // Feeds one character at a time, so limits and hints are applied after each as with real key
    // presses.
    for (QChar c : text) page->alphaKeyHandle(c);
  }
};

TEST_F(LoginTextEntry, ThePasswordPageHandsTheTypedAndTheMaskedTextToTheLogin) {
  Data()->set_userName(QStringLiteral("Bert"));
  auto* page = Open<HMI::SCR_UserLoginPasswordPresenter_C>(Key::QML_KeyEvent_E_UserLoginPassword);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(manager->getCurrentScreenID(), 224);
  EXPECT_FALSE(Keys()->isUsernameKeyboard());
  TypeKeys(page, QStringLiteral("pw1"));
  // The keyboard shows one bullet for each of the three characters, and the plain input field
  // stays empty, so the typed text is not on display.
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString(3, QChar(0x2022)));
  EXPECT_TRUE(Keys()->alphaKeyboardInputHeadValue().isEmpty());
  Press(Key::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 219);
  // Confirm hands over two texts: the real one, which the login checks, and the mask, which page
  // 219 shows.
  EXPECT_EQ(Data()->cryptographPassWord(), QStringLiteral("pw1"));
  EXPECT_EQ(Data()->passWord(), QString(3, QChar(0x2022)));
  EXPECT_TRUE(Data()->userLoginButtonState());
  // Opened again, the page starts from the typed password.
  page = Open<HMI::SCR_UserLoginPasswordPresenter_C>(Key::QML_KeyEvent_E_UserLoginPassword);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->text(), QStringLiteral("pw1"));
}

TEST_F(LoginTextEntry, TheNamePageKeepsThePasswordAndAnEmptyNameDisablesLogin) {
  Data()->set_userName(QStringLiteral("Bert"));
  Data()->set_cryptographPassWord(QStringLiteral("kept"));
  Data()->set_passWord(QString(4, QChar(0x2022)));
  auto* page = Open<HMI::SCR_UserLoginUsernamePresenter_C>(Key::QML_KeyEvent_E_UserLoginUserName);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Keys()->isUsernameKeyboard());
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("Bert"));
  // Input bar key 2 empties the whole text. Without it the next character would be added to
  // "Bert"; with it the name becomes just "C".
  page->inputBarKeyHandle(2);
  page->alphaKeyHandle(u'C');
  Press(Key::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Data()->userName(), QStringLiteral("C"));
  EXPECT_EQ(Data()->cryptographPassWord(), QStringLiteral("kept"));
  page = Open<HMI::SCR_UserLoginUsernamePresenter_C>(Key::QML_KeyEvent_E_UserLoginUserName);
  ASSERT_NE(page, nullptr);
  // Input bar key 1 deletes one character, here the only one, so the text becomes empty and the
  // length hint appears.
  page->inputBarKeyHandle(1);
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters"));
  EXPECT_FALSE(Keys()->UsPsSaveButtonActive());
  // The key is sent although the save button is inactive. The empty name is still taken over, and
  // it is the login button that then stays disabled.
  Press(Key::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Data()->userName(), QString());
  EXPECT_FALSE(Data()->userLoginButtonState());
}

TEST_F(LoginTextEntry, The23rdCharacterIsRefusedAndDeletingDiffersByPage) {
  struct Row {
    const char* name;
    Key key;
    const char* hintAfterLastDelete;
    bool blinksAfterLastDelete;
  };
  const Row rows[] = {
      {"password page", Key::QML_KeyEvent_E_UserLoginPassword, "", false},
      {"name page", Key::QML_KeyEvent_E_UserLoginUserName, "1...22 characters", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The entry pages start from the stored texts, so name and password are emptied first;
    // otherwise the 22 characters would not all fit.
    Data()->set_userName(QString());
    Data()->clearSecrets();
    manager->showScreen(219, true);
    Flush();
    // Both pages are reached through their common base class, so one loop body serves the two
    // rows.
    auto* page = Open<HMI::SCR_UserTextEntryPresenter_C>(row.key);
    ASSERT_NE(page, nullptr);
    QSignalSpy blinking(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
    // The accented letter takes two bytes in UTF-8 but is one character here. All 22 are accepted
    // although they make 44 bytes, so the limit counts characters.
    TypeKeys(page, QString(22, QChar(u'é')));
    EXPECT_EQ(page->text().size(), 22);
    EXPECT_TRUE(Keys()->alphaKeyBoardInputSubValue().isEmpty());
    EXPECT_EQ(blinking.count(), 0);
    // The 23rd character leaves the text as it was, but marks the input as invalid, shows a hint
    // and starts the blinking.
    page->alphaKeyHandle(u'x');
    EXPECT_EQ(page->text().size(), 22);
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_FALSE(Keys()->alphaKeyBoardInputSubValue().isEmpty());
    ASSERT_EQ(blinking.count(), 1);
    // Taking the signal out of the spy leaves only those emitted by the deletions for the checks
    // below.
    EXPECT_TRUE(blinking.takeFirst().at(0).toBool());
    // Exactly as many deletions as characters, so the last one empties the text. There the pages
    // differ: the name page shows its length hint and blinks, while the password page shows
    // nothing.
    for (int i = 0; i < 22; ++i) page->inputBarKeyHandle(1);
    EXPECT_TRUE(page->text().isEmpty());
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QString::fromUtf8(row.hintAfterLastDelete));
    ASSERT_FALSE(blinking.isEmpty());
    EXPECT_EQ(blinking.last().at(0).toBool(), row.blinksAfterLastDelete);
    Press(Key::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(LoginTextEntry, HomeDoesNothingOnTheEntryPages) {
  for (Key key : {Key::QML_KeyEvent_E_UserLoginUserName, Key::QML_KeyEvent_E_UserLoginPassword}) {
    manager->showScreen(219, true);
    Flush();
    Press(key);
    // The two keys open different pages, so the number is read after opening and compared after
    // Home.
    const int shown = manager->getCurrentScreenID();
    Press(Key::QML_KeyEvent_E_Home);
    EXPECT_EQ(manager->getCurrentScreenID(), shown);
  }
}

// ---------------------------------------------------------------- pages 220 and 221

class ResetRequest : public UserLogin {
 protected:
  // Adds Eva and the user-management rights to the login fixture, then walks from 219 by 220 to
  // 221. The records are stored before the walk, so the request page opens on the final users.
  void SetUp() override {
    UserLogin::SetUp();
    if (HasFatalFailure()) return;
    // Bert's group may manage users; Eva has a password but a group without that right.
    auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
    ASSERT_TRUE(users->getUserListData(*list));
    GuiTest::PutUser(*list, 3, true, "Eva", 2, GuiTest::Hash("eva-Secret1"));
    ASSERT_TRUE(users->setUserListData(*list));
    auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
    ASSERT_TRUE(users->getGroupListData(*groups));
    // Bert's group gets the right. Carl and Eva share group 2, so clearing one byte takes it from
    // both.
    reinterpret_cast<uint8_t*>(&groups->groups[1])[kUserManagementRight] = 1;
    reinterpret_cast<uint8_t*>(&groups->groups[2])[kUserManagementRight] = 0;
    ASSERT_TRUE(users->setGroupListData(*groups));
    Press(Key::QML_KeyEvent_E_UserLoginMore);
    ASSERT_EQ(manager->getCurrentScreenID(), 220);
    auto* more = dynamic_cast<HMI::SCR_UserLoginMorePresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(more, nullptr);
    more->contentItemClicked(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1, 0);
    Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 221);
  }
  // Confirm on page 221 for the name: the message operations it called.
  Strings Confirm(const char* name) {
    Data()->set_userName(QString::fromUtf8(name));
    // Hiding comes before the clearing of the calls, so the returned list holds just the messages
    // shown by this Confirm, each with its arguments.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Press(Key::QML_KeyEvent_E_Regular_Confirm);
    return calls.Starting("SCR_MessagePresenter_C::show");
  }
  static constexpr size_t kUserManagementRight = 96;
};

TEST_F(ResetRequest, OnlyAUserWhoMayManageUsersAndHasAPasswordGetsACode) {
  const struct {
    const char* name;
    const char* user;
    Strings shown;
  } rows[] = {
      {"no such user", "Dora", {"SCR_MessagePresenter_C::showResetPasswordWarningScreen 1 0"}},
      {"no password", "Carl", {"SCR_MessagePresenter_C::showResetPasswordWarningScreen 0 1"}},
      {"no user-management right", "Eva", {"SCR_MessagePresenter_C::showResetPasswordWarningScreen 0 0"}},
  };
  // A known text stands in the code field beforehand; finding it unchanged proves that a refused
  // request writes no code.
  Data()->set_passwordServiceCode(QStringLiteral("kept"));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Confirm(row.user), row.shown);
    EXPECT_EQ(Data()->passwordServiceCode(), QStringLiteral("kept"));
  }
  std::string log;
  log = BusinessTest::Captured([&] {
    EXPECT_EQ(Confirm("Bert"), Strings{"SCR_MessagePresenter_C::showResetPasswordServiceCodeMessageScreen 220"});
  });
  const QString code = Data()->passwordServiceCode();
  EXPECT_EQ(code.size(), 13);
  // The logged code must be the one the page shows.
  EXPECT_NE(log.find("-----password reset request:" + code.toStdString()), std::string::npos) << log;
}

TEST_F(ResetRequest, OfTwoRequestsOnlyTheSecondIsAnswered) {
  (void)Confirm("Bert");
  // Copied at once, because the second request overwrites this field.
  const std::string first = Data()->passwordServiceCode().toStdString();
  (void)Confirm("Bert");
  const std::string second = Data()->passwordServiceCode().toStdString();
  // With two equal codes the rest of the test would prove nothing.
  ASSERT_NE(first, second);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  manager->showScreen(219, true);
  Flush();
  // The answer to the older request fails even though it was never used. This is one failure,
  // below the three that lock, so the next attempt is still checked.
  Type("Bert", GuiTest::ResetAnswer(key, first));
  EXPECT_EQ(Login(), Strings{"Authentication failed"});
  Type("Bert", GuiTest::ResetAnswer(key, second));
  EXPECT_EQ(Login(), Strings{"LogIn Bert"});
}

TEST_F(ResetRequest, CancelReturnsToMoreAndMoreReturnsToTheLogin) {
  Press(Key::QML_KeyEvent_E_Regular_Cancel);
  // The way back is step by step: 221 to 220, no move on Home, then 220 to 219.
  EXPECT_EQ(manager->getCurrentScreenID(), 220);
  Press(Key::QML_KeyEvent_E_Home);
  EXPECT_EQ(manager->getCurrentScreenID(), 220);
  Press(Key::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(manager->getCurrentScreenID(), 219);
}

// ---------------------------------------------------------------- pages 460 and 461

class ResetPassword : public UserLogin {
 protected:
  // Bert's stored record: the password switch and the hash.
  std::pair<bool, std::string> Stored(size_t slot = 1) {
    // Reads the raw record: byte 1 is the password switch and the hash starts at byte 269. strnlen
    // stops after 61 bytes, so a field without a terminating zero is not read past its end. The
    // texts are copied before the list is freed.
    auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
    EXPECT_TRUE(users->getUserListData(*list));
    const uint8_t* r = list->users[slot];
    return {r[1] != 0,
            std::string(reinterpret_cast<const char*>(r + 269), strnlen(reinterpret_cast<const char*>(r + 269), 61))};
  }
  template <typename Page>
  Page* Show(int page, const char* name) {
    // The name is set before the page is shown, so the presenter opens for that user. The result
    // is null if the page has another presenter type.
    Data()->set_userName(QString::fromUtf8(name));
    manager->showScreen(page, false);
    Flush();
    return dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
  }
  static void TypeKeys(HMI::SCR_UserTextEntryPresenter_C* page, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) page->alphaKeyHandle(QChar::fromLatin1(*c));
  }
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::show"); }
};

TEST_F(ResetPassword, WithoutTheGrantOrForAnUnknownNameNothingIsWritten) {
  const struct {
    const char* name;
    const char* user;
    const char* grant;
  } rows[] = {
      {"no grant", "Bert", ""},
      {"a grant for another user", "Bert", "Carl"},
      {"a name no user bears", "Dora", "Dora"},
  };
  // The switch and the hash are compared as a pair, so turning the password off would be noticed
  // as well as a new hash.
  const auto before = Stored();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    guard.Reset();
    // Reset() has dropped the grant of the row before; an empty text here means that none is
    // given. Dora does get one, which shows that a grant without a user record is not enough.
    if (*row.grant != '\0') guard.grantReset(row.grant);
    TestSupport::RegisterUserPassword("n3w-Pass");
    // Page 461 is opened directly, without passing 460, so each page has to check the grant
    // itself.
    for (int page : {460, 461}) {
      SCOPED_TRACE(page);
      auto* presenter = Show<HMI::SCR_UserResetPasswordBase_C>(page, row.user);
      ASSERT_NE(presenter, nullptr);
      // Sets the first entry as page 460 would have left it, so on 461 the two passwords agree and
      // the missing grant is the only reason to refuse.
      Data()->set_userPassword(QStringLiteral("n3w-Pass"));
      TypeKeys(presenter, "n3w-Pass");
      calls.Clear();
      const std::string log = BusinessTest::Captured([&] { Press(Key::QML_KeyEvent_E_Regular_Confirm); });
      EXPECT_NE(log.find("refused: no reset answer authenticated the user"), std::string::npos) << log;
      EXPECT_EQ(manager->getCurrentScreenID(), 219);
      EXPECT_EQ(Messages(), Strings{});
      EXPECT_EQ(Stored(), before);
      // The refused Confirm went back to 219, so the page is opened again for the second check.
      presenter = Show<HMI::SCR_UserResetPasswordBase_C>(page, row.user);
      ASSERT_NE(presenter, nullptr);
      calls.Clear();
      // The step that logs in is called directly and must refuse on its own, not rely on Confirm
      // having been stopped.
      presenter->enterWorkScreen();
      EXPECT_EQ(calls.Starting("LogIn "), Strings{});
    }
  }
  Data()->clearSecrets();
}

TEST_F(ResetPassword, WithTheGrantTheNewPasswordIsStoredHashedAndTheUserLoggedIn) {
  // Stands in for a login with a reset answer, which would give the same grant.
  guard.grantReset("Bert");
  auto* reset = Show<HMI::SCR_UserResetPasswordPresenter_C>(460, "Bert");
  ASSERT_NE(reset, nullptr);
  TestSupport::RegisterUserPassword("n3w-Pass");
  TypeKeys(reset, "n3w-Pass");
  Press(Key::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 461);
  auto* confirm = dynamic_cast<HMI::SCR_UserResetPasswordConfirmPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(confirm, nullptr);
  TypeKeys(confirm, "n3w-Pass");
  calls.Clear();
  Press(Key::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showUserResetPasswordConfirmMessage"});
  const auto [on, hash] = Stored();
  EXPECT_TRUE(on);
  EXPECT_EQ(hash.size(), 60u);
  // The text "$2" opens a bcrypt hash, and such a hash is 60 characters long, so the password was
  // not stored as typed.
  EXPECT_EQ(hash.rfind("$2", 0), 0u) << hash;
  EXPECT_TRUE(users->checkPassword("Bert", "n3w-Pass"));
  // Once stored, the plain password must be gone from the data handler.
  EXPECT_TRUE(Data()->userPassword().isEmpty());
  calls.Clear();
  // The login follows the answer to the message, not the storing; the calls are cleared just
  // before to keep the two apart.
  manager->onMessageScreenKeyPress(0);
  Flush();
  EXPECT_EQ(calls.Starting("LogIn "), Strings{"LogIn Bert"});
  // The grant is used up.
  EXPECT_FALSE(guard.hasResetGrant("Bert"));
}

TEST_F(ResetPassword, AConfirmationDifferingOnlyInCaseIsAMismatch) {
  guard.grantReset("Bert");
  // Taken before anything is typed, so the final comparison covers both pages.
  const auto before = Stored();
  auto* reset = Show<HMI::SCR_UserResetPasswordPresenter_C>(460, "Bert");
  ASSERT_NE(reset, nullptr);
  TestSupport::RegisterUserPassword("n3w-Pass");
  TestSupport::RegisterUserPassword("N3W-pASS");
  TypeKeys(reset, "n3w-Pass");
  Press(Key::QML_KeyEvent_E_Regular_Confirm);
  auto* confirm = dynamic_cast<HMI::SCR_UserResetPasswordConfirmPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(confirm, nullptr);
  TypeKeys(confirm, "N3W-pASS");
  // Set to false first, so that the true expected below can come only from this Confirm.
  Data()->set_passwordMismatched(false);
  calls.Clear();
  Press(Key::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showUserResetPasswordMismatchConfirmPassword"});
  EXPECT_TRUE(Data()->passwordMismatched());
  EXPECT_EQ(Stored(), before);
}

}  // namespace
