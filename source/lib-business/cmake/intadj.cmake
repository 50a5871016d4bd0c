# The internal adjustment with the built-in weight (type 41), the step engine the
# triggered adjustment builds on.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/adjustments/APP_InternalAdjustment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/adjustments/APP_AdjustmentPublish.cpp
)
