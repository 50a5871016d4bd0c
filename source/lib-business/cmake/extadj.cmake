# The external adjustment with a test weight (type 40).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/adjustments/APP_ExternalAdjustment.cpp
)
