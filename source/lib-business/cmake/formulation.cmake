# Formulation: components weighed into one vessel, with running net, tare and gross totals.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/formulation/APP_FormulationAppl.cpp
)
