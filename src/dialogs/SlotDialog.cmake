# The game slot dialog ("&Save Game" and "&Open Game").
target_sources(dialogs PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TLoadSave.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/TLoadSave.h)
