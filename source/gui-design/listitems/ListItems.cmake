# The list-item factory: the presenter's operations, the list container's functions and
# the test's cases generated from GUI_ListItemTable.txt; the row components are the
# hand-written QML files the table names. Included by the user interface's CMakeLists
# after the page table, so the container joins the generated QML pages.
set(GUI_LISTITEMS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/listitems)
set(GUI_LISTITEMS_OUT ${CMAKE_CURRENT_BINARY_DIR}/listitems)
set(GUI_LISTITEMS_CONTAINER regularscreen/components/ContentScrollContainer.qml)
set(GUI_LISTITEMS_INPUTS ${GUI_LISTITEMS_DIR}/GUI_ListItemTable.txt ${GUI_LISTITEMS_DIR}/ContentScrollContainer.qml.in
  ${GUI_LISTITEMS_DIR}/generate_listitems.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GUI_LISTITEMS_INPUTS})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${GUI_LISTITEMS_DIR}/generate_listitems.py --components
    ${GUI_LISTITEMS_DIR}/GUI_ListItemTable.txt
  OUTPUT_VARIABLE GUI_LISTITEM_COMPONENTS RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the list-item table does not read: ${status}")
endif()
string(REPLACE "\n" ";" GUI_LISTITEM_COMPONENTS "${GUI_LISTITEM_COMPONENTS}")
# Generated once at configure time as well, so that the QML module finds the container
# when it copies its files; the command below keeps the outputs current.
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${GUI_LISTITEMS_DIR}/generate_listitems.py ${GUI_LISTITEMS_DIR}/GUI_ListItemTable.txt
    ${GUI_LISTITEMS_DIR}/ContentScrollContainer.qml.in ${GUI_LISTITEMS_OUT} ${GUI_PAGES_OUT}/qml/${GUI_LISTITEMS_CONTAINER}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the list-item table does not generate: ${status}")
endif()
add_custom_command(
  OUTPUT ${GUI_LISTITEMS_OUT}/SCR_ListItemFactory.h ${GUI_LISTITEMS_OUT}/SCR_ListItemFactory.cpp
    ${GUI_LISTITEMS_OUT}/ListItemFactoryCases.inc ${GUI_LISTITEMS_OUT}/ListItemRecordingContainer.h
    ${GUI_PAGES_OUT}/qml/${GUI_LISTITEMS_CONTAINER}
  COMMAND ${Python3_EXECUTABLE} ${GUI_LISTITEMS_DIR}/generate_listitems.py ${GUI_LISTITEMS_DIR}/GUI_ListItemTable.txt
    ${GUI_LISTITEMS_DIR}/ContentScrollContainer.qml.in ${GUI_LISTITEMS_OUT} ${GUI_PAGES_OUT}/qml/${GUI_LISTITEMS_CONTAINER}
  DEPENDS ${GUI_LISTITEMS_INPUTS}
  COMMENT "Generating the list-item factory"
  VERBATIM)
# The container travels with the generated pages (resources, lint, tests).
list(APPEND GUI_PLACEHOLDER_PATHS ${GUI_LISTITEMS_CONTAINER})
list(APPEND GUI_PLACEHOLDER_FILES ${GUI_PAGES_OUT}/qml/${GUI_LISTITEMS_CONTAINER})
set(GUI_LISTITEMS_SOURCES ${GUI_LISTITEMS_OUT}/SCR_ListItemFactory.cpp)
set(GUI_LISTITEMS_CASES ${GUI_LISTITEMS_OUT}/ListItemFactoryCases.inc CACHE INTERNAL "the list-item test cases")
set(GUI_LISTITEMS_INCLUDE ${GUI_LISTITEMS_OUT} CACHE INTERNAL "the folder of the list-item test cases")
set(GUI_LISTITEMS_RECORDING_CONTAINER ${GUI_LISTITEMS_OUT}/ListItemRecordingContainer.h CACHE INTERNAL
  "the recording list container of the presenter tests")

# The hand-written QML of the list screens: the row components the table names, their
# parts, the list page and the pickers.
set(GUI_LISTITEM_QML_FILES)
foreach(component IN LISTS GUI_LISTITEM_COMPONENTS)
  list(APPEND GUI_LISTITEM_QML_FILES qml/regularscreen/components/${component}.qml)
endforeach()
list(APPEND GUI_LISTITEM_QML_FILES
  qml/regularscreen/components/ListRow.qml
  qml/regularscreen/components/RowCheckMark.qml
  qml/regularscreen/components/RowIcon.qml
  qml/regularscreen/components/RowOnOff.qml
  qml/regularscreen/components/RowRadioMark.qml
  qml/regularscreen/components/RowSelectAll.qml
  qml/regularscreen/components/RowTag.qml
  qml/regularscreen/RegularScreenSimple.qml
  qml/regularscreen/components/ActionBar.qml
  qml/regularscreen/components/ContentTitle.qml
  qml/regularscreen/components/TitleBar.qml
  qml/regularscreen/picker/DatePicker.qml
  qml/regularscreen/picker/PickerColumn.qml
  qml/regularscreen/picker/PickerSeparator.qml
  qml/regularscreen/picker/TimePicker.qml
)
# The pages that use the generated container.
set(GUI_LISTITEM_LINT_WITH_RESOURCES ${CMAKE_CURRENT_SOURCE_DIR}/qml/regularscreen/RegularScreenSimple.qml)
