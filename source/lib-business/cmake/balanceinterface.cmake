# The balance interface: the provider and the subscriptions.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balanceinterface/UI_InterfaceProvider.cpp
)
