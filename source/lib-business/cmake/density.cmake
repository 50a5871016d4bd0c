# Density determination: the application (on the shared series).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/density/APP_DensityAppl.cpp
)
