# The PDF reports: the drawing primitives, the A4 document with its fonts, page
# furniture, report lines and blocks, the builder bases, the application reports, the
# report texts and the report entry, on libharu. Debian's libharu has no pkg-config
# file; it stays private to the business layer.
find_path(HPDF_INCLUDE_DIR hpdf.h REQUIRED)
find_library(HPDF_LIBRARY hpdf REQUIRED)
if(NOT TARGET belsora::hpdf)
  add_library(belsora::hpdf UNKNOWN IMPORTED GLOBAL)
  set_target_properties(belsora::hpdf PROPERTIES IMPORTED_LOCATION ${HPDF_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${HPDF_INCLUDE_DIR})
endif()
target_link_libraries(business PRIVATE belsora::hpdf)
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/PUB_PdfFormatApplication.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/base/PDF_BuilderBase.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_BackWeighing_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_CheckWeighing_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_Counting_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_Density_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_DifferentialWeighing_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_DynamicWeighing_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_Formulation_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/applications/PDF_Totaling_Builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/PDF_Utf8.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/PDF_GlyphComponents.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/PDF_ToUnicode.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/FMT_PDFTextArea.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/FMT_PDFUtils.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/PDF_Element.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/PDF_ElementLines.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/PDF_ElementBlocks.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/pdf/utilities/PDF_A4Document.cpp)
