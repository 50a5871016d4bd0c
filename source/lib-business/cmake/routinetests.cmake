# The routine tests on their common base: the sensitivity test (type 29).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/tests/APP_RoutineTestWeights.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/tests/APP_RoutineTestBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/tests/APP_SensitivityTest.cpp
)
