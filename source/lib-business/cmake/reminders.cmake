# The reminder scheduler and its reminders.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/reminders/SYS_ReminderCalendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/reminders/SYS_Reminders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/reminders/SYS_ReminderScheduler.cpp
)
