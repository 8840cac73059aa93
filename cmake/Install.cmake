# `cmake --install <build> --prefix DIR` makes the game's self-contained tree, the download:
# DIR/bin/tilefall with its video module DIR/bin/tilefall-video.so and network module
# DIR/bin/tilefall-net.so, and under DIR/share/tilefall
# the content, the synthesised sounds (content/sounds), the words-pot lists (words/, from
# cmake/Dictionaries.cmake) and the four fonts the game loads (fonts/, with their licence). The game
# finds that folder from its executable's path (engine/DataFolders), so it runs from any working
# folder. scripts/download-size measures it.
install(TARGETS tilefall RUNTIME DESTINATION bin)
# The video module sits beside the executable, where platform/VideoDecoder looks for it.
install(TARGETS tilefall_video_module LIBRARY DESTINATION bin)
# So does the network module, where platform/NetModule looks for it.
install(TARGETS tilefall_net_module LIBRARY DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION share/tilefall/content
        PATTERN README.md EXCLUDE)
if(TILEFALL_WITH_SDL AND TILEFALL_SOX)
  install(DIRECTORY ${TILEFALL_SOUNDS_DIR}/ DESTINATION share/tilefall/content/sounds
          FILES_MATCHING PATTERN "*.ogg")
endif()
if(TILEFALL_WITH_SDL)
  # The faces frontend/FontFiles looks for, from Debian's fonts-noto-core. Noto Sans is cut down to
  # the scripts the game writes (Latin, Cyrillic, punctuation and a few symbols) with every layout
  # feature kept, by fonttools' pyftsubset when it is there; Noto Sans Arabic ships whole.
  find_program(TILEFALL_PYFTSUBSET pyftsubset)
  set(font_dirs /usr/share/fonts/truetype/noto /usr/share/fonts/noto /usr/share/fonts/opentype/noto)
  set(TILEFALL_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)
  set(latin_ranges "U+0020-007E,U+00A0-017F,U+0300-036F,U+0400-04FF,U+2000-206F,U+20A0-20CF,U+2100-22FF,U+25A0-27BF,U+FEFF,U+FFFD")
  set(fonts)
  foreach(face NotoSans-Regular NotoSans-Bold NotoSansArabic-Regular NotoSansArabic-Bold)
    find_file(TILEFALL_FONT_${face} ${face}.ttf PATHS ${font_dirs} NO_DEFAULT_PATH)
    if(NOT TILEFALL_FONT_${face})
      message(WARNING "${face}.ttf not found (apt-get install fonts-noto-core): the installed game "
                      "falls back to the system's fonts")
    elseif(TILEFALL_PYFTSUBSET AND face MATCHES "^NotoSans-")
      add_custom_command(
        OUTPUT ${TILEFALL_FONTS_DIR}/${face}.ttf
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TILEFALL_FONTS_DIR}
        COMMAND ${TILEFALL_PYFTSUBSET} ${TILEFALL_FONT_${face}} --unicodes=${latin_ranges}
                --layout-features=* --name-IDs=* --name-languages=* --notdef-outline
                --output-file=${TILEFALL_FONTS_DIR}/${face}.ttf
        DEPENDS ${TILEFALL_FONT_${face}}
        COMMENT "Font ${face} for the game's scripts"
        VERBATIM)
      list(APPEND fonts ${TILEFALL_FONTS_DIR}/${face}.ttf)
    else()
      list(APPEND fonts ${TILEFALL_FONT_${face}})
    endif()
  endforeach()
  add_custom_target(tilefall_fonts ALL DEPENDS ${fonts})
  install(FILES ${fonts} DESTINATION share/tilefall/fonts)
  if(EXISTS /usr/share/doc/fonts-noto-core/copyright)
    install(FILES /usr/share/doc/fonts-noto-core/copyright DESTINATION share/tilefall/fonts
            RENAME COPYRIGHT)
  endif()
endif()
