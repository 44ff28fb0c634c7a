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
zorvani_embed_generated(TARGET dialogs NAME "builtin_chart" PREFIX "/chart"
                        BASE ${ZORVANI_CHART_DIR} FILES ${ZORVANI_CHART_FILE}
                        GENERATOR zorvani_chart)
