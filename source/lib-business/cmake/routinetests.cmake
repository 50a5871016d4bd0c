# The routine tests on their common base: sensitivity (29), repeatability (30) and
# eccentricity (31).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/tests/APP_RoutineTestWeights.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/tests/APP_RoutineTestBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/tests/APP_SensitivityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/tests/APP_RepeatabilityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/tests/APP_EccentricityTest.cpp
)
