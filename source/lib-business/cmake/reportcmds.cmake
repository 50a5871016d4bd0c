# The settings change report of the activity log.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_CmdI27.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_I27ValueTexts.cpp)
