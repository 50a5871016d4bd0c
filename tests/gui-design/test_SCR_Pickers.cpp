// The date and time pickers: the calendar steps at month and year ends, the columns,
// texts and separators of each date format, and the 12-hour clock.

#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <tuple>

#include "screens/picker/SCR_DatePicker.h"
#include "screens/picker/SCR_GenericPicker.h"
#include "screens/picker/SCR_TimePicker.h"

namespace {

using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_DatePicker_C;
using HMI::SCR_GenericPicker_C;
using HMI::SCR_TimePicker_C;
constexpr auto kUp = GUI_QMLDefinitions_C::QML_PickerKey_E_Increase;
constexpr auto kDown = GUI_QMLDefinitions_C::QML_PickerKey_E_Decrease;
// Columns are positions on the picker bar, not fields: column 1 is the day in format 2, the month
// in format 1 and the year in format 4.
constexpr auto kColumn1 = GUI_QMLDefinitions_C::QML_PickerIndex_E_1;
constexpr auto kColumn2 = GUI_QMLDefinitions_C::QML_PickerIndex_E_2;
constexpr auto kColumn3 = GUI_QMLDefinitions_C::QML_PickerIndex_E_3;

// Writes day, month and year without padding in this order, whatever the picker's format, so one
// expected text such as "28.2.2023" serves all formats.
std::string Date(const SCR_DatePicker_C& picker) {
  return std::to_string(picker.getDayValue()) + "." + std::to_string(picker.getMonthValue()) + "." +
         std::to_string(picker.getYearValue());
}

// The format is a plain int so that a case can pass 7, which has no columns. A refused date would
// leave the new picker at "0.0.0" and show up in the comparison.
SCR_DatePicker_C DatePicker(int format, int day, int month, int year) {
  SCR_DatePicker_C picker;
  picker.setDateFormat(static_cast<BalanceInterface::DateFormat_E>(format));
  picker.setDateValue(static_cast<unsigned char>(day), static_cast<unsigned char>(month),
                      static_cast<unsigned short>(year));
  return picker;
}

// A new picker holds 0, which lies outside its range of 1 to 3, and a value out of range is
// refused rather than clamped: 4 leaves the 0 in place. When wrapping, 3 steps up to 1 and 1 down
// to 3; otherwise both ends hold.
TEST(GenericPicker, StepsWithinItsRangeAndWrapsOnlyWhenAsked) {
  SCR_GenericPicker_C wrapping(1, 3, true);
  EXPECT_EQ(wrapping.getCurrentValue(), 0);
  wrapping.setValue(4);
  EXPECT_EQ(wrapping.getCurrentValue(), 0);
  wrapping.setValue(3);
  wrapping.increment();
  EXPECT_EQ(wrapping.getCurrentValue(), 1);
  wrapping.decrement();
  EXPECT_EQ(wrapping.getCurrentValue(), 3);
  SCR_GenericPicker_C bounded(1, 3, false);
  bounded.setValue(3);
  bounded.increment();
  EXPECT_EQ(bounded.getCurrentValue(), 3);
  bounded.setValue(1);
  bounded.decrement();
  EXPECT_EQ(bounded.getCurrentValue(), 1);
  // A range needs a minimum below its maximum. Both 5 to 5 and 7 to 2 are refused, and 1 to 3
  // stays in force.
  bounded.setRange(5, 5);
  EXPECT_EQ(bounded.minimum(), 1);
  EXPECT_EQ(bounded.maximum(), 3);
  bounded.setRange(7, 2);
  EXPECT_EQ(bounded.maximum(), 3);
}

TEST(DatePicker, CalendarSteps) {
  const struct {
    const char* name;
    int format;
    int day, month, year;
    GUI_QMLDefinitions_C::QML_PickerIndex_E column;
    GUI_QMLDefinitions_C::QML_PickerKey_E key;
    const char* after;
  } cases[] = {
      // Format 2 is D M Y, format 4 Y M D.
      {"31 January, month up", 2, 31, 1, 2023, kColumn2, kUp, "28.2.2023"},
      {"31 January of a leap year, month up", 2, 31, 1, 2024, kColumn2, kUp, "29.2.2024"},
      {"1 March, day down", 2, 1, 3, 2024, kColumn1, kDown, "29.2.2024"},
      {"1 March of a common year, day down", 2, 1, 3, 2023, kColumn1, kDown, "28.2.2023"},
      {"1 January 1970, day down", 2, 1, 1, 1970, kColumn1, kDown, "31.12.2037"},
      {"31 December 2037, day up", 2, 31, 12, 2037, kColumn1, kUp, "1.1.1970"},
      {"30 April, day up", 2, 30, 4, 2024, kColumn1, kUp, "1.5.2024"},
      {"29 February 2024, year up", 2, 29, 2, 2024, kColumn3, kUp, "28.2.2025"},
      {"December, month up", 2, 15, 12, 2037, kColumn2, kUp, "15.1.1970"},
      {"January, month down", 2, 15, 1, 1970, kColumn2, kDown, "15.12.2037"},
      {"31 March, month down", 2, 31, 3, 2024, kColumn2, kDown, "29.2.2024"},
      {"2037, year up", 2, 10, 6, 2037, kColumn3, kUp, "10.6.1970"},
      {"the day column of format 4 is the third", 4, 31, 12, 2037, kColumn3, kUp, "1.1.1970"},
      {"the year column of format 4 is the first", 4, 29, 2, 2024, kColumn1, kDown, "28.2.2023"},
      {"the month column of format 1 is the first", 1, 31, 1, 2024, kColumn1, kUp, "29.2.2024"},
      {"a format without columns takes no key", 7, 1, 1, 2024, kColumn1, kUp, "1.1.2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SCR_DatePicker_C picker = DatePicker(c.format, c.day, c.month, c.year);
    // The column is resolved through the format. Column 3 steps the day in format 4 but the year
    // in format 2; in format 7 no field answers and the date stays.
    picker.handlePickerChanged(c.column, c.key);
    EXPECT_EQ(Date(picker), c.after);
  }
}

// With the year column narrowed, a day or month step carried out of it keeps the year;
// the year column itself still wraps within it.
TEST(DatePicker, ACarryOutOfANarrowedYearColumnKeepsTheYear) {
  // With years from 2020 to 2037, 31.12.2037 with day up becomes 1.1.2037, where the full range
  // would give 1.1.1970. The last case shows that a carry staying inside the range still moves the
  // year, from 2030 to 2031.
  const struct {
    const char* name;
    int day, month, year;
    GUI_QMLDefinitions_C::QML_PickerIndex_E column;
    GUI_QMLDefinitions_C::QML_PickerKey_E key;
    const char* after;
  } cases[] = {
      {"31 December 2037, day up", 31, 12, 2037, kColumn1, kUp, "1.1.2037"},
      {"1 January 2020, day down", 1, 1, 2020, kColumn1, kDown, "31.12.2020"},
      {"December 2037, month up", 15, 12, 2037, kColumn2, kUp, "15.1.2037"},
      {"January 2020, month down", 15, 1, 2020, kColumn2, kDown, "15.12.2020"},
      {"2037, year up", 10, 6, 2037, kColumn3, kUp, "10.6.2020"},
      {"31 December 2030, day up", 31, 12, 2030, kColumn1, kUp, "1.1.2031"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SCR_DatePicker_C picker = DatePicker(2, c.day, c.month, c.year);
    // Narrowed after the date is set; each start date above already lies within 2020 to 2037.
    picker.setYearRange(2020, 2037);
    picker.handlePickerChanged(c.column, c.key);
    EXPECT_EQ(Date(picker), c.after);
  }
}

TEST(DatePicker, OnlyValidDatesAreTaken) {
  SCR_DatePicker_C picker;
  EXPECT_EQ(Date(picker), "0.0.0");
  picker.setDateValue(20, 4, 2020);
  // April has 30 days, so the date is refused as a whole and the previous one stays.
  picker.setDateValue(31, 4, 2020);
  EXPECT_EQ(Date(picker), "20.4.2020");
  // One case for each limit: day 0, month 0, the years just outside 1970 to 2037, and a day past
  // the end of February in a leap year and in a common year.
  for (const auto& [day, month, year] : {std::tuple{0, 1, 2020}, std::tuple{1, 0, 2020}, std::tuple{1, 1, 1969},
                                         std::tuple{1, 1, 2038}, std::tuple{30, 2, 2024}, std::tuple{29, 2, 2023}}) {
    EXPECT_FALSE(SCR_DatePicker_C::isDateValid(day, month, year)) << day << "." << month << "." << year;
  }
  EXPECT_TRUE(SCR_DatePicker_C::isDateValid(29, 2, 2024));
  // A month number that does not exist yields 30 instead of an error.
  EXPECT_EQ(SCR_DatePicker_C::getMonthLength(13, 2024), 30);
  // A valid day is not refused by the range a shorter month left behind.
  SCR_DatePicker_C february = DatePicker(2, 28, 2, 2023);
  // The step gives 27.2.2023, in a month of 28 days, so 31 can be accepted only if it is measured
  // against January.
  february.handlePickerChanged(kColumn1, kDown);
  february.setDateValue(31, 1, 2023);
  EXPECT_EQ(Date(february), "31.1.2023");
}

// Formats 0 and 1 name the month and leave the day unpadded ("5", "Mar"); formats 2 to 6 pad day
// and month to two digits. Formats 1 and 6 have no separator icon, and format 7 gives three empty
// texts but still the dot.
TEST(DatePicker, EachFormatsColumnsTextsAndSeparator) {
  const struct {
    int format;
    QStringList texts;
    const char* separator;
  } cases[] = {
      {0, {"5", "Mar", "2024"}, "dot_input_bar"},
      {1, {"Mar", "5", "2024"}, ""},
      {2, {"05", "03", "2024"}, "dot_input_bar"},
      {3, {"03", "05", "2024"}, "slash_input_bar"},
      {4, {"2024", "03", "05"}, "dash_en_input_bar"},
      {5, {"2024", "03", "05"}, "slash_input_bar"},
      {6, {"2024", "03", "05"}, ""},
      {7, {"", "", ""}, "dot_input_bar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const SCR_DatePicker_C picker = DatePicker(c.format, 5, 3, 2024);
    EXPECT_EQ(picker.getPickerBarValue(), c.texts);
    EXPECT_EQ(picker.getDotIcon().toStdString(), c.separator);
  }
  EXPECT_EQ(SCR_DatePicker_C::getMonthAbbr(12), QStringLiteral("Dec"));
  // Months outside 1 to 12 give an empty text.
  EXPECT_EQ(SCR_DatePicker_C::getMonthAbbr(0), QString());
  EXPECT_EQ(SCR_DatePicker_C::getMonthAbbr(13), QString());
}

// 15:07 tells the clocks apart: formats 1 and 3 show "03", "07" with PM, the others "15", "07"
// with no AM or PM text.
TEST(TimePicker, FormatsAndTheTwelveHourClock) {
  const struct {
    int format;
    bool twelveHour;
    const char* separator;
  } formats[] = {{0, false, "colon_input_bar"},
                 {1, true, "colon_input_bar"},
                 {2, false, "dot_input_bar"},
                 {3, true, "dot_input_bar"},
                 {4, false, "dot_input_bar"}};
  for (const auto& f : formats) {
    SCOPED_TRACE(f.format);
    SCR_TimePicker_C picker;
    picker.setTimeFormat(static_cast<BalanceInterface::TimeFormat_E>(f.format));
    picker.setTimeValue(15, 7);
    EXPECT_EQ(picker.is12Hour(), f.twelveHour);
    EXPECT_EQ(picker.getDotIcon().toStdString(), f.separator);
    EXPECT_EQ(picker.getPickerBarValue(), f.twelveHour ? (QStringList{"03", "07"}) : (QStringList{"15", "07"}));
    EXPECT_EQ(picker.getAMPMText(), f.twelveHour ? QStringLiteral("PM") : QString());
    // The stored hour stays on the 24-hour scale; the twelve-hour form affects the texts alone.
    EXPECT_EQ(picker.getHourValue(), 15);
  }
}

TEST(TimePicker, StepsOverNoonAndMidnight) {
  // Builds a picker in format 1, a twelve-hour one, while the time is still given in 24-hour
  // terms.
  const auto twelveHour = [](int hour, int minute) {
    SCR_TimePicker_C picker;
    picker.setTimeFormat(static_cast<BalanceInterface::TimeFormat_E>(1));
    picker.setTimeValue(static_cast<unsigned char>(hour), static_cast<unsigned char>(minute));
    return picker;
  };
  SCR_TimePicker_C late = twelveHour(23, 59);
  // The minute carries into the hour and the hour wraps past midnight: 23:59 becomes hour 0, shown
  // as "12", "00" and AM.
  late.handlePickerChanged(kColumn2, kUp);
  EXPECT_EQ(late.getPickerBarValue(), (QStringList{"12", "00"}));
  EXPECT_TRUE(late.isAM());
  EXPECT_EQ(late.getHourValue(), 0);

  // Hours 0 and 12 both show "12", so the AM or PM text is what separates them.
  SCR_TimePicker_C midnight = twelveHour(0, 0);
  EXPECT_EQ(midnight.getPickerBarValue().at(0), QStringLiteral("12"));
  EXPECT_EQ(midnight.getAMPMText(), QStringLiteral("AM"));
  SCR_TimePicker_C noon = twelveHour(12, 0);
  EXPECT_EQ(noon.getPickerBarValue().at(0), QStringLiteral("12"));
  EXPECT_EQ(noon.getAMPMText(), QStringLiteral("PM"));
  EXPECT_EQ(noon.getHourValue(), 12);
  // The same picker runs through all the steps below, so each check builds on the one before: 12
  // to 11, which turns to AM, then 12, then 13.
  noon.handlePickerChanged(kColumn1, kDown);
  EXPECT_EQ(noon.getAMPMText(), QStringLiteral("AM"));
  EXPECT_EQ(noon.getHourValue(), 11);
  noon.handlePickerChanged(kColumn1, kUp);
  EXPECT_EQ(noon.getHourValue(), 12);
  noon.handlePickerChanged(kColumn1, kUp);
  EXPECT_EQ(noon.getHourValue(), 13);
  // Minute 0 stepped down borrows from the hour: 13:00 becomes 12:59.
  noon.handlePickerChanged(kColumn2, kDown);
  EXPECT_EQ(noon.getPickerBarValue(), (QStringList{"12", "59"}));
  EXPECT_EQ(noon.getHourValue(), 12);
  // The time pickers have two columns, so a key on the third changes nothing.
  noon.handlePickerChanged(kColumn3, kUp);
  EXPECT_EQ(noon.getPickerBarValue(), (QStringList{"12", "59"}));

  // No format is set here, and the picker then shows 24-hour texts: 23:59 goes on to "00", "00".
  SCR_TimePicker_C day;
  day.setTimeValue(23, 59);
  day.handlePickerChanged(kColumn2, kUp);
  EXPECT_EQ(day.getPickerBarValue(), (QStringList{"00", "00"}));
  // Hour 24 and minute 60 are refused whole; 10:60 does not even set the hour to 10.
  day.setTimeValue(24, 0);
  day.setTimeValue(10, 60);
  EXPECT_EQ(day.getPickerBarValue(), (QStringList{"00", "00"}));
}

}  // namespace
