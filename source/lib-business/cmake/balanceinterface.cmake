# The balance interface: the provider and the subscriptions.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balanceinterface/UI_InterfaceProvider.cpp
)
# The main-system update through the firmware-update client with the bundle's fields,
# and the weighing-module update thread.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balanceinterface/IMP_BundleFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balanceinterface/IMP_MaintenanceUpdateSom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balanceinterface/IMP_UpdateSubmodule.cpp
)
target_link_libraries(business PRIVATE zent-firmware-update)
