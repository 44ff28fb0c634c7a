# zorvani_add_skin: a skin's pictures, payoff chart, sound effects and music, made by the one
# pipeline from the skin's own sources.
#
#   zorvani_add_skin(<name> PREFIX <prefix> ART_STYLE <library> SOUNDS <effects.py>
#                    TUNES <tunes.py> {SETTINGS <Testing.ini> | BUILT_IN})
#
# ART_STYLE is a static library that draws the skin: it defines art::StylePictures (ArtStyle.h),
# the reel symbols (art::DrawSymbol), the chart's kChartTheme, and carries its vector sources as
# Qt resources under /svg. SOUNDS is a module of sound-effect functions, TUNES one of lead sheets
# (TUNES, FIRST_SEED); both build on the synthesis kit in sound/.
#
# A shipped skin becomes the folder ${ZORVANI_SKINS_DIR}/<name>, made by the target
# zorvani_skin_<name> with its tools <name>art and <name>chart, and installed under
# ${ZORVANI_INSTALL_SKINSDIR}; SETTINGS is its title and prefix (SoundRoot), copied into it.
# The BUILT_IN skin is the program's own: artgen's pictures (zorvani_art) and chartgen's chart
# (zorvani_chart) are embedded by the display and dialogs layers, and the sounds and music
# (zorvani_sounds) lie beside the program.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ZORVANI_ART_DIR ${CMAKE_BINARY_DIR}/art CACHE INTERNAL "")
set(ZORVANI_CHART_DIR ${CMAKE_BINARY_DIR}/chart CACHE INTERNAL "")
set(ZORVANI_CHART_FILE ${ZORVANI_CHART_DIR}/paychart.jpg CACHE INTERNAL "")
# <build>/share/zorvani/skins: the program in <build>/bin finds a skin there as it finds an
# installed one in ../share/zorvani.
set(ZORVANI_SKINS_DIR ${CMAKE_BINARY_DIR}/share/zorvani/skins CACHE INTERNAL "")

function(zorvani_add_skin name)
  set(pipeline ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  cmake_parse_arguments(PARSE_ARGV 1 SKIN "BUILT_IN" "PREFIX;ART_STYLE;SOUNDS;TUNES;SETTINGS" "")
  foreach(required PREFIX ART_STYLE SOUNDS TUNES)
    if(NOT SKIN_${required})
      message(FATAL_ERROR "zorvani_add_skin(${name}): no ${required}")
    endif()
  endforeach()
  set(prefix ${SKIN_PREFIX})

  # Pictures as PICTURE=FILE, PICTURE a name of the art style's. The program embeds its own under
  # names of its own; a skin folder has the names the game looks for in one, with the symbol sheet
  # also pre-scaled for the common screen widths (by cell size, <prefix><cell>.jpg).
  if(SKIN_BUILT_IN)
    set(pictures background=background.jpg blur=blur.jpg bonus-blur=bonusblur.jpg
        symbols=symbols.jpg button-bet-max=bet5but.jpg button-spin=spinbut.jpg
        button-stop=stopbut.jpg button-bet-one=bet1but.jpg digits-red=digits_red.bmp
        digits-green=digits_green.bmp bonus-icons=bonusimg.bmp logo=logo.bmp
        logo-mask=logomask.bmp)
    set(art_tool artgen)
    set(chart_tool chartgen)
    set(art_dir ${ZORVANI_ART_DIR})
    set(chart_file ${ZORVANI_CHART_FILE})
    set(sound_dir ${ZORVANI_BIN_DIR})
  else()
    set(pictures background=tester.jpg blur=motionx.jpg button-bet-max=Bet5But.jpg
        button-spin=SpinBut.jpg button-stop=StopBut.jpg button-bet-one=Bet1But.jpg
        symbols=${prefix}.jpg)
    foreach(cell 152 122 110 98 61)
      list(APPEND pictures symbols:${cell}=${prefix}${cell}.jpg)
    endforeach()
    set(art_tool ${name}art)
    set(chart_tool ${name}chart)
    set(art_dir ${ZORVANI_SKINS_DIR}/${name})
    set(chart_file ${art_dir}/Paychart.jpg)
    set(sound_dir ${art_dir})
  endif()
  # The sound effects by file suffix (<prefix><suffix>.wav), each a function of SOUNDS; the
  # music's track numbers (<prefix><number>.mid), one a tune of TUNES.
  set(effects 0=reel_stop 1=coin_clink 3=count_tick 7=start_chime Win=win_fanfare)
  set(tracks 0 1 2 3)

  # ---- Pictures ----
  add_executable(${art_tool} ${pipeline}/art/tool/ArtToolMain.cpp)
  target_link_libraries(${art_tool} PRIVATE ${SKIN_ART_STYLE} zorvani_warnings)
  set(picture_files)
  foreach(request ${pictures})
    string(REGEX REPLACE "^[^=]*=" "" file ${request})
    list(APPEND picture_files ${art_dir}/${file})
  endforeach()
  add_custom_command(
    OUTPUT ${picture_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${art_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${art_tool}> ${art_dir}
            ${pictures}
    DEPENDS ${art_tool}
    COMMENT "Drawing the pictures of the skin ${name}"
    VERBATIM)

  # ---- Payoff chart: the built-in chart's layout in the art style's symbols and colours ----
  add_executable(${chart_tool} ${pipeline}/chart/PayoffChart.cpp)
  # The engine is a later folder of the build; its target is resolved when the build is generated.
  target_link_libraries(${chart_tool} PRIVATE ${SKIN_ART_STYLE} engine zorvani_warnings)
  get_filename_component(chart_dir ${chart_file} DIRECTORY)
  add_custom_command(
    OUTPUT ${chart_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${chart_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${chart_tool}>
            ${chart_file}
    DEPENDS ${chart_tool}
    COMMENT "Drawing the payoff chart of the skin ${name}"
    VERBATIM)

  # ---- Sounds and music (-B: no bytecode caches in the source tree) ----
  set(sound_files)
  set(effect_requests)
  foreach(effect ${effects})
    string(REPLACE "=" ";" effect ${effect})
    list(GET effect 0 suffix)
    list(GET effect 1 function)
    list(APPEND sound_files ${sound_dir}/${prefix}${suffix}.wav)
    list(APPEND effect_requests ${function}=${prefix}${suffix}.wav)
  endforeach()
  set(sound_kit ${pipeline}/sound)
  add_custom_command(
    OUTPUT ${sound_files}
    COMMAND Python3::Interpreter -B ${sound_kit}/make_sounds.py ${SKIN_SOUNDS} ${sound_dir}
            ${effect_requests}
    DEPENDS ${SKIN_SOUNDS} ${sound_kit}/make_sounds.py ${sound_kit}/skinmodule.py
            ${sound_kit}/voices.py ${sound_kit}/wavsynth.py
    COMMENT "Synthesising the sound effects of the skin ${name}"
    VERBATIM)
  set(track_names)
  foreach(number ${tracks})
    list(APPEND track_names ${prefix}${number}.mid)
  endforeach()
  list(TRANSFORM track_names PREPEND ${sound_dir}/ OUTPUT_VARIABLE music_files)
  add_custom_command(
    OUTPUT ${music_files}
    COMMAND Python3::Interpreter -B ${sound_kit}/make_music.py ${SKIN_TUNES} ${sound_dir}
            ${track_names}
    DEPENDS ${SKIN_TUNES} ${sound_kit}/make_music.py ${sound_kit}/skinmodule.py
            ${sound_kit}/feels.py ${sound_kit}/lounge.py ${sound_kit}/smf.py
    COMMENT "Writing the music of the skin ${name}"
    VERBATIM)

  if(SKIN_BUILT_IN)
    add_custom_target(zorvani_art ALL DEPENDS ${picture_files})
    add_custom_target(zorvani_chart ALL DEPENDS ${chart_file})
    add_custom_target(zorvani_sounds ALL DEPENDS ${sound_files} ${music_files})
    set(ZORVANI_ART_FILES ${picture_files} CACHE INTERNAL "")
    install(FILES ${sound_files} ${music_files} DESTINATION ${ZORVANI_INSTALL_DATADIR})
    return()
  endif()

  # ---- Title and prefix ----
  if(NOT SKIN_SETTINGS)
    message(FATAL_ERROR "zorvani_add_skin(${name}): no SETTINGS")
  endif()
  file(STRINGS ${SKIN_SETTINGS} sound_root REGEX "^SoundRoot=")
  if(NOT sound_root MATCHES "^SoundRoot=${prefix}\r?$")
    message(FATAL_ERROR "${SKIN_SETTINGS} does not name the prefix ${prefix} as its SoundRoot")
  endif()
  set(settings ${art_dir}/Testing.ini)
  add_custom_command(
    OUTPUT ${settings}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${art_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${SKIN_SETTINGS} ${settings}
    DEPENDS ${SKIN_SETTINGS}
    VERBATIM)

  add_custom_target(zorvani_skin_${name} ALL DEPENDS ${picture_files} ${chart_file} ${sound_files}
                                                   ${music_files} ${settings})
  install(DIRECTORY ${art_dir}/ DESTINATION ${ZORVANI_INSTALL_SKINSDIR}/${name})
endfunction()
