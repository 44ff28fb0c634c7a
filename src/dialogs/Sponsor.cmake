# The sponsor's advertisement window, its cartridge table, the default printer (through CUPS)
# and the web links shared with the main window.
target_sources(dialogs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CartridgeTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CartridgeTable.h
  ${CMAKE_CURRENT_LIST_DIR}/DefaultPrinter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultPrinter.h
  ${CMAKE_CURRENT_LIST_DIR}/TPrinterForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPrinterForm.h
  ${CMAKE_CURRENT_LIST_DIR}/WebLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebLinks.h
)
find_package(Cups REQUIRED)
find_package(Threads REQUIRED)
target_link_libraries(dialogs PRIVATE Cups::Cups Threads::Threads)

# The banner and the cartridge pictures are drawn at build time by assets/sponsor.
zorvani_embed_generated(TARGET dialogs NAME "sponsor_pictures" PREFIX "/sponsor"
                        BASE ${ZORVANI_SPONSOR_DIR} FILES ${ZORVANI_SPONSOR_FILES}
                        GENERATOR zorvani_sponsor_art)
