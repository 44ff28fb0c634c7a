# The side windows: borrowing and paying back, the payoff chart and the manual's help window.
target_sources(dialogs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewer.h
  ${CMAKE_CURRENT_LIST_DIR}/TBorrowC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TBorrowC.h
  ${CMAKE_CURRENT_LIST_DIR}/TBorrowCPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TBorrowCPictures.h
  ${CMAKE_CURRENT_LIST_DIR}/TPaychart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPaychart.h
)

# The built-in payoff chart is drawn at build time by assets/chart.
set_source_files_properties(${ZORVANI_CHART_FILE} PROPERTIES GENERATED TRUE)
qt_add_resources(dialogs "builtin_chart" PREFIX "/chart" BASE ${ZORVANI_CHART_DIR}
                 FILES ${ZORVANI_CHART_FILE} OUTPUT_TARGETS chart_resource_targets)
# The chart is made in another folder: every target that reads it waits for it.
foreach(target dialogs ${chart_resource_targets})
  add_dependencies(${target} zorvani_chart)
endforeach()
