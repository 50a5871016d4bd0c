// The application object's event filter: the terminal bar's keys with the power key's
// real timers, double clicks, the test automation's key presses, and the characters of
// a USB keyboard or a barcode reader on the text-entry pages.

#include "KeyInputFixture.h"

namespace {

using namespace GuiKeys;

// ---------------------------------------------------------------- front keys

using FrontKeys = KeyInput;

TEST_F(FrontKeys, APowerPressShorterThanTheStandbyTimeOnlyBeeps) {
  Show(24);
  // The spy is made after the page is shown, so it holds just the keys of this press.
  QSignalSpy keys(Application(), &GUI_QtApplication_C::terminalBarKeyPressed);
  EXPECT_TRUE(Press(Qt::Key_F10));
  // QThread::msleep runs no event loop, so no timer of the press can fire during these 100 ms. The
  // Flush after the release gives late work its chance before the key list is checked to be empty.
  QThread::msleep(100);
  EXPECT_TRUE(Release(Qt::Key_F10));
  GuiTest::Flush();
  EXPECT_EQ(Keys(keys), std::vector<int>{});
  EXPECT_EQ(m_log.Calls("BeepOnKey"), Strings{"BeepOnKey"});
  EXPECT_EQ(m_log.Calls("enterSleepMode"), Strings{});
}

TEST_F(FrontKeys, APowerPressOfASecondGivesThePowerKeyOnReleaseWhereStandbyIsAllowed) {
  const struct {
    int page;
    // The press is the same on the three pages and so are its beep and stand-by log line. Page 24
    // lets the key through, while 20 and 385 log a refusal and give no key.
    bool allowed;
  } cases[] = {{24, true}, {20, false}, {385, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The same m_log serves the whole loop, and each round expects exactly one beep. The calls of
    // the round before must therefore be gone by the time the power key is pressed.
    Show(c.page);
    QSignalSpy keys(Application(), &GUI_QtApplication_C::terminalBarKeyPressed);
    const std::string log = BusinessTest::Captured([&] {
      HoldPower(1000);
      EXPECT_EQ(Keys(keys), std::vector<int>{});  // nothing while held
      EXPECT_TRUE(Release(Qt::Key_F10));
      GuiTest::Flush();
    });
    EXPECT_EQ(Count(log, "Power key pressed, stand by."), 1u) << log;
    EXPECT_EQ(Count(log, "Power key pressed, power save."), 0u) << log;
    // The two flags show how far the hold came: a second passes the stand-by time (1) but not the
    // power-save time (0). The three-second press of the next test ends with 1 and 1.
    EXPECT_EQ(Count(log, "m_longPressed_StandBy: 1, m_powerLongPressed_PowerSave: 0"), 1u) << log;
    EXPECT_EQ(m_log.Calls("BeepOnKey"), Strings{"BeepOnKey"});
    if (c.allowed) {
      EXPECT_EQ(Keys(keys), std::vector<int>{kPower});
      EXPECT_EQ(m_log.Calls("enterSleepMode"), Strings{"enterSleepMode"});  // through the key routing
      EXPECT_EQ(Count(log, "cannot do standby."), 0u) << log;
    } else {
      EXPECT_EQ(Keys(keys), std::vector<int>{});
      EXPECT_EQ(Count(log, "cannot do standby."), 1u) << log;
    }
  }
}

TEST_F(FrontKeys, AThreeSecondPowerPressGivesTheLongPressWhileHeldAndNothingOnRelease) {
  Show(24);
  QSignalSpy keys(Application(), &GUI_QtApplication_C::terminalBarKeyPressed);
  const std::string log = BusinessTest::Captured([&] {
    EXPECT_TRUE(Press(Qt::Key_F10));
    // Held, the key repeats as X11 sends it: a release and a press, both marked.
    QElapsedTimer held;
    held.start();
    // QTest::qWait processes events, so the real timers can fire while the key is held, which a
    // plain sleep would prevent. The marked releases in between must not end the hold, or the long
    // press would never come.
    while (held.elapsed() < 3000) {
      QTest::qWait(100);
      EXPECT_TRUE(Release(Qt::Key_F10, {}, true));
      EXPECT_TRUE(Press(Qt::Key_F10, {}, true));
    }
    EXPECT_EQ(Keys(keys), std::vector<int>{kLongPress});
    EXPECT_TRUE(Release(Qt::Key_F10));
    GuiTest::Flush();
  });
  // The list is the same as before the release: a hold that has already given its long press adds
  // no kPower when it ends.
  EXPECT_EQ(Keys(keys), std::vector<int>{kLongPress});
  // The repeats started no timer and did not beep.
  EXPECT_EQ(Count(log, "Power key long pressed!"), 2u) << log;
  // The hold passed the stand-by time on its way to the power-save time, so both flags are set
  // when the release logs them.
  EXPECT_EQ(Count(log, "m_longPressed_StandBy: 1, m_powerLongPressed_PowerSave: 1"), 1u) << log;
  EXPECT_EQ(m_log.Calls("BeepOnKey"), Strings{"BeepOnKey"});
  EXPECT_EQ(m_log.Calls("enterPowerSaveModeByKey"), Strings{"enterPowerSaveModeByKey"});

  // The next press starts from the beginning.
  HoldPower(1000);
  EXPECT_TRUE(Release(Qt::Key_F10));
  GuiTest::Flush();
  // The spy still holds the long press of the first hold, so the new key comes second. If the
  // state of that hold survived its release, this one would be swallowed too and kPower would be
  // missing.
  EXPECT_EQ(Keys(keys), (std::vector<int>{kLongPress, kPower}));
  EXPECT_EQ(m_log.Calls("BeepOnKey").size(), 2u);
}

TEST_F(FrontKeys, HomeTareAndZeroBeepAndGiveTheirKeyOnEveryPress) {
  Show(24);
  QSignalSpy keys(Application(), &GUI_QtApplication_C::terminalBarKeyPressed);
  EXPECT_TRUE(Press(Qt::Key_Home));
  EXPECT_TRUE(Press(Qt::Key_F11));
  EXPECT_TRUE(Press(Qt::Key_F11, {}, true));  // repeats are not told apart
  EXPECT_TRUE(Press(Qt::Key_F12));
  EXPECT_FALSE(Release(Qt::Key_F11));  // releases pass on
  GuiTest::Flush();
  // The keys come in the order of the presses: Home gives 10, F11 gives 11 for the press and again
  // for its marked repeat, and F12 gives 12.
  EXPECT_EQ(Keys(keys), (std::vector<int>{10, 11, 11, 12}));
  EXPECT_EQ(m_log.Calls("BeepOnKey").size(), 4u);
  // Home starts no processing, so four keys lead to three calls: 23 for each of the two tare
  // presses and 24 for zero.
  EXPECT_EQ(m_log.Calls("ExecuteProcessing"),
            (Strings{"ExecuteProcessing 23", "ExecuteProcessing 23", "ExecuteProcessing 24"}));
}

TEST_F(FrontKeys, ADoubleClickIsSwallowedWhileItsFirstClickCountsAsAnInteraction) {
  Show(24);
  // Sends one mouse event and tells whether it got past the application's event filter. The filter
  // sees an event before its target does, so a swallowed one is missing from the target's list;
  // the list is emptied first to leave earlier events out of the answer.
  auto mouse = [&](QEvent::Type type) {
    target.seen.clear();
    // A release names the left button as its cause but no longer as held down, as Qt reports it.
    QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
    return target.Saw(type);
  };
  EXPECT_TRUE(mouse(QEvent::MouseButtonPress));
  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease));
  EXPECT_FALSE(mouse(QEvent::MouseButtonDblClick));
  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease));
  // Four events were sent, and one interaction is recorded. The double click and the releases add
  // none, so a double click does not count twice.
  EXPECT_EQ(m_log.Calls("SetInteractionDone"), Strings{"SetInteractionDone"});
}

TEST_F(FrontKeys, TheTestAutomationsKeysArePressesOfTheFrontKeys) {
  Show(24);
  QSignalSpy keys(Application(), &GUI_QtApplication_C::terminalBarKeyPressed);
  auto* models = HMI::GUI_ModelManager_C::Instance();
  // The messages are pushed in another order than the key numbers, so the expected 11, 12, 10
  // shows that their order is kept.
  models->PushMessage(HMI::UpdateMessage_E_SquishTare);
  models->PushMessage(HMI::UpdateMessage_E_SquishZero);
  models->PushMessage(HMI::UpdateMessage_E_SquishHome);
  GuiTest::Flush();
  EXPECT_EQ(Keys(keys), (std::vector<int>{11, 12, 10}));
  EXPECT_EQ(m_log.Calls("ExecuteProcessing"), (Strings{"ExecuteProcessing 23", "ExecuteProcessing 24"}));
  // The power key's release never comes: the long press follows after 2 s.
  models->PushMessage(HMI::UpdateMessage_E_SquishPower);
  // The wait returns as soon as a key is signalled. The 10 s are an upper bound for a slow
  // machine, not the expected time.
  ASSERT_TRUE(keys.wait(10000));
  EXPECT_EQ(Keys(keys), (std::vector<int>{11, 12, 10, kLongPress}));
  // The message began a hold like a real press, so a real release ends it and is consumed.
  EXPECT_TRUE(Release(Qt::Key_F10));
}

// ---------------------------------------------------------------- character input

using CharacterInput = KeyInput;

// A held key types once for each repeat and once more for its release. Here one repeat and one
// release give two letters, and a short tap gives one. The first press is passed on and types
// nothing.
TEST_F(CharacterInput, AKeyboardTypesOnReleaseAndOnEachRepeatButNotOnTheFirstPress) {
  doubles.devices.readerName = "USB Keyboard";
  Show(91);
  EXPECT_FALSE(Press(Qt::Key_A, QStringLiteral("a")));
  EXPECT_EQ(Typed(), Strings{});
  EXPECT_TRUE(Press(Qt::Key_A, QStringLiteral("a"), true));
  EXPECT_TRUE(Release(Qt::Key_A, QStringLiteral("a")));
  EXPECT_EQ(Typed(), (Strings{"alphaKeyHandle a", "alphaKeyHandle a"}));
}

TEST_F(CharacterInput, WhatAKeyboardKeyTypes) {
  doubles.devices.readerName = "keyboard";
  // Being consumed and typing something are separate results. The grave accent is consumed
  // although nothing is typed, while an empty text is neither typed nor consumed. In the
  // confirming rows the handler's first number is the page: 91 for return on page 91, 95 for enter
  // on page 95.
  const struct {
    const char* name;
    int page;
    int key;
    const char* text;
    bool consumed;
    Strings typed;
  } cases[] = {
      {"a letter", 91, Qt::Key_A, "a", true, {"alphaKeyHandle a"}},
      {"its text, not its code", 91, Qt::Key_A, "A", true, {"alphaKeyHandle A"}},
      {"a character above the ASCII codes", 223, 0xE4, "\xc3\xa4", true, {"alphaKeyHandle \xc3\xa4"}},
      {"space", 91, Qt::Key_Space, " ", true, {"alphaKeyHandle  "}},
      {"the grave accent is never typed", 91, Qt::Key_QuoteLeft, "`", true, {}},
      {"an empty text types nothing", 91, Qt::Key_A, "", false, {}},
      {"backspace deletes", 91, Qt::Key_Backspace, "", true, {"inputBarKeyHandle 1"}},
      {"delete deletes", 91, Qt::Key_Delete, "", true, {"inputBarKeyHandle 1"}},
      {"return confirms", 91, Qt::Key_Return, "\r", true, {"handleKeyEvent 91 28"}},
      {"enter confirms", 95, Qt::Key_Enter, "\r", true, {"handleKeyEvent 95 28"}},
      {"a code below the space", 91, 0x1b, "\x1b", false, {}},
      {"another key", 91, Qt::Key_Tab, "\t", false, {}},
      {"a page without text entry", 24, Qt::Key_A, "a", false, {}},
      {"the search page", 525, Qt::Key_A, "a", true, {"alphaKeyHandle a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.page);
    // A release alone is enough here, since a keyboard types on release. The text goes through
    // fromUtf8 because one row holds a character of two bytes.
    EXPECT_EQ(Release(c.key, QString::fromUtf8(c.text)), c.consumed);
    EXPECT_EQ(Typed(), c.typed);
  }
}

TEST_F(CharacterInput, ABarcodeIsTypedWhenItsReturnComes) {
  doubles.devices.readerName = "Scanner 3000";
  Show(91);
  // The five characters are consumed and held back, the grave accent too, though it is missing
  // from what is typed later.
  for (const char* character : {"A", "b", "`", "1", "-"})
    EXPECT_TRUE(Press(KeyOf(character[0]), QString::fromLatin1(character)));
  EXPECT_FALSE(Release(Qt::Key_A, QStringLiteral("A")));  // releases pass on
  EXPECT_EQ(Typed(), Strings{});
  // A tab neither enters the code nor ends it: it passes on, and the characters buffered before it
  // stay.
  EXPECT_FALSE(Press(Qt::Key_Tab, QStringLiteral("\t")));
  EXPECT_TRUE(Press(Qt::Key_Return, QStringLiteral("\r")));
  // The return works in a fixed order: the input bar's call first, then the buffered characters
  // one by one, and the confirmation last, so that the whole text is in place when it is
  // confirmed.
  EXPECT_EQ(Typed(), (Strings{"inputBarKeyHandle 2", "alphaKeyHandle A", "alphaKeyHandle b", "alphaKeyHandle 1",
                              "alphaKeyHandle -", "handleKeyEvent 91 28"}));
  // The buffer must be empty after the return, or the next code would begin with this one.
  EXPECT_EQ(Application()->barcodeInputLength(), 0);
}

TEST_F(CharacterInput, AReaderNamedKeyboardInAnyCaseIsAKeyboard) {
  const struct {
    // The word may stand anywhere in the name, as in "HID KeyBoard". An empty name counts as a
    // reader.
    const char* name;
    bool keyboard;
  } cases[] = {{"HID KeyBoard", true}, {"KEYBOARD", true}, {"Scanner", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doubles.devices.readerName = c.name;
    Show(91);
    // A keyboard's first press passes on; a reader's is buffered.
    EXPECT_EQ(Press(Qt::Key_A, QStringLiteral("a")), !c.keyboard);
    // The two kinds answer in opposite ways: a keyboard passes the press on and consumes the
    // release, a reader consumes the press and passes the release on.
    EXPECT_EQ(Release(Qt::Key_A, QStringLiteral("a")), c.keyboard);
    (void)Press(Qt::Key_Return, QStringLiteral("\r"));  // a reader's code ends
  }
}

// A name that fills the record to its end without a terminator.
TEST_F(CharacterInput, AReaderNameIsReadNoFurtherThanItsRecord) {
  doubles.devices.readerName = std::string(64, 'x') + "KEYBOARD";
  // The name has 64 + 8 = 72 characters, and the assertion ties that to the size of the record. It
  // fails when the record changes size, because the name would then no longer end exactly where
  // the record does.
  ASSERT_EQ(doubles.devices.readerName.size(), sizeof(BalanceBusiness::CFG_DeviceInfo_ST) - 176);
  Show(91);
  // The word sits in the last eight bytes. Passing the press on, as for a keyboard, proves that
  // the name was read up to its very end.
  EXPECT_FALSE(Press(Qt::Key_A, QStringLiteral("a")));
  EXPECT_TRUE(Release(Qt::Key_A, QStringLiteral("a")));
  EXPECT_EQ(Typed(), Strings{"alphaKeyHandle a"});
}

TEST_F(CharacterInput, TheCommunicationSwitchBlocksKeyboardsAndReaders) {
  doubles.settings.items[60027][12] = 0;
  Show(91);
  for (const char* reader : {"keyboard", "scanner"}) {
    SCOPED_TRACE(reader);
    doubles.devices.readerName = reader;
    const std::string log = BusinessTest::Captured([&] {
      // The press is marked as a repeat because a keyboard's first press passes on anyway. A
      // repeat would be consumed without the block, so its refusal tells something.
      EXPECT_FALSE(Press(Qt::Key_A, QStringLiteral("a"), true));
      EXPECT_FALSE(Release(Qt::Key_A, QStringLiteral("a")));
      EXPECT_FALSE(Press(Qt::Key_Return, QStringLiteral("\r")));
    });
    // Three events are refused, but the number of log lines is only checked from below.
    EXPECT_GE(Count(log, "Balance communication blocked."), 2u) << log;
    EXPECT_EQ(Typed(), Strings{});
  }
  // The front keys are not affected.
  QSignalSpy keys(Application(), &GUI_QtApplication_C::terminalBarKeyPressed);
  EXPECT_TRUE(Press(Qt::Key_F11));
  EXPECT_EQ(keys.count(), 1);
}

TEST_F(CharacterInput, TenThousandCharactersWithoutAReturnStopAtTheBound) {
  doubles.devices.readerName = "scanner";
  Show(91);
  const std::string log = BusinessTest::Captured([&] {
    // An ASSERT in a lambda leaves the lambda, not the test. Presses beyond the limit are still
    // consumed, so the lost characters do not reach the page as ordinary keys.
    for (int i = 0; i < 10000; ++i) ASSERT_TRUE(Press(Qt::Key_X, QStringLiteral("x")));
  });
  EXPECT_EQ(Application()->barcodeInputLength(), GUI_QtApplication_C::kBarcodeInputLimit);
  // 10000 - 256 = 9744 characters are dropped, yet the warning is logged once for the code and not
  // for each of them.
  EXPECT_EQ(Count(log, "barcode input longer than 256 characters"), 1u);
  m_log.Clear();
  EXPECT_TRUE(Press(Qt::Key_Return, QStringLiteral("\r")));
  // The shortened code is typed, not thrown away: its first 256 characters reach the presenter.
  EXPECT_EQ(m_log.Calls("SCR_StubPresenter_C::alphaKeyHandle").size(), 256u);
  EXPECT_EQ(Application()->barcodeInputLength(), 0);
  // The next code starts again, with a warning of its own when it is too long.
  const std::string next = BusinessTest::Captured([&] {
    // 300 characters exceed the limit by 44, enough to show that the return reset both the buffer
    // and the warning.
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(Press(Qt::Key_Y, QStringLiteral("y")));
  });
  EXPECT_EQ(Application()->barcodeInputLength(), GUI_QtApplication_C::kBarcodeInputLimit);
  EXPECT_EQ(Count(next, "barcode input longer than 256 characters"), 1u);
}

// ---------------------------------------------------------------- the page sets

TEST(TextEntryPages, AreAlphanumericKeyboardPagesOfThePageTable) {
  const auto table = HMI::GUI_PageTable();
  // Gives an empty path for a page that the table does not have, which then fails both checks
  // below.
  auto path = [&](int page) -> std::string {
    for (const auto& entry : table)
      if (entry.page == page) return entry.path;
    return {};
  };
  for (const int page : HMI::kTextEntryPages) {
    SCOPED_TRACE(page);
    const std::string source = path(page);
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix.
    EXPECT_EQ(source.rfind("settingscreens/keyboard/", 0), 0u) << source;
    EXPECT_NE(source.find("AlphaKeyBoardScreen.qml"), std::string::npos) << source;
  }
  EXPECT_TRUE(std::is_sorted(HMI::kTextEntryPages.begin(), HMI::kTextEntryPages.end()));
  std::vector<int> typing;
  for (const int page : HMI::kTextEntryPages)
    if (page != 95 && page != 430 && page != 431 && page != 525) typing.push_back(page);
  // The typing pages are the text-entry pages without 95, 430, 431 and 525, in the same order. A
  // page added to one list has to be added to the other, or excepted here.
  EXPECT_EQ(typing, std::vector<int>(HMI::kTypingPages.begin(), HMI::kTypingPages.end()));
}

}  // namespace
