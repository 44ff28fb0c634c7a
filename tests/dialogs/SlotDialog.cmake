# The game slot dialog's tests.
list(APPEND dialog_test_sources ${CMAKE_CURRENT_LIST_DIR}/TLoadSaveTest.cpp)
