# Tests of the borrow window, the payoff chart and the help window with the manual.
list(APPEND dialog_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/TBorrowCTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPaychartTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewerTest.cpp
)
# The help window's tests read the manual from the source tree.
get_filename_component(_manual_source ${CMAKE_CURRENT_LIST_DIR}/../../assets/manual/zorvani.html
                       ABSOLUTE)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/HelpViewerTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "ZORVANI_MANUAL_SOURCE=\"${_manual_source}\"")
