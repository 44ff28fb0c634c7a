# Tests of the sponsor window, its cartridge table, the default printer and the web links.
list(APPEND dialog_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/CartridgeTableTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPrinterFormTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebLinksTest.cpp
)
