# Piece counting: the counting reference and the application (on the shared series).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/piececounting/APP_PieceReference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/piececounting/APP_PieceCountingAppl.cpp
)
