# The PC software's result documents (the frame and one builder per application) and
# the printout lines of its serial connection.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Samples.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_QtvSeriesReader.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Density.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_BackWeighing.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Formulation.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_DifferentialWeighing.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_PrinterFormatter_QTV.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/qtv/PUB_TrovanelleFormatApplication.cpp
)
