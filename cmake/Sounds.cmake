# Sound effects and music are synthesised during the build by scripts/make-sounds (sox) into
# <build>/content/sounds, beside the executables; nothing is downloaded or committed.
if(NOT TILEFALL_WITH_SDL)
  return()
endif()
find_program(TILEFALL_SOX sox)
set(TILEFALL_SOUNDS_DIR ${CMAKE_BINARY_DIR}/content/sounds)
if(TILEFALL_SOX)
  add_custom_command(
    OUTPUT ${TILEFALL_SOUNDS_DIR}/.complete
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-sounds ${TILEFALL_SOUNDS_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-sounds
    COMMENT "Synthesising sounds with sox"
    VERBATIM)
  add_custom_target(tilefall_sounds ALL DEPENDS ${TILEFALL_SOUNDS_DIR}/.complete)
else()
  message(WARNING "sox not found (apt-get install sox): the game will run without sounds")
endif()
