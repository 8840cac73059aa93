# Words-pot lists: made during the build from Debian's word-list packages (scripts/packages.txt)
# into <build>/words/<Language>.words (sorted and front-coded, level/FrontCodedWords), and installed
# to share/tilefall/words (engine/DataFolders: an installed game reads only those).
add_executable(tilefall_wordlist ${CMAKE_SOURCE_DIR}/scripts/BuildWordList.cpp)
target_link_libraries(tilefall_wordlist PRIVATE tilefall_game)
target_compile_options(tilefall_wordlist PRIVATE ${TILEFALL_WARNINGS})

set(TILEFALL_WORDS_DIR ${CMAKE_BINARY_DIR}/words)
set(wordlist_script ${CMAKE_SOURCE_DIR}/scripts/build-wordlist)
file(MAKE_DIRECTORY ${TILEFALL_WORDS_DIR})

set(wordlists)
foreach(language English Persian Turkish Arabic Spanish Russian)
  execute_process(COMMAND ${wordlist_script} --sources ${language}
                  OUTPUT_VARIABLE sources OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" sources "${sources}")
  set(present)
  foreach(source IN LISTS sources)
    if(EXISTS ${source})
      list(APPEND present ${source})
    else()
      message(WARNING "${source} is missing (scripts/deps installs it): the ${language} words pot is empty")
    endif()
  endforeach()
  set(list_file ${TILEFALL_WORDS_DIR}/${language}.words)
  add_custom_command(
    OUTPUT ${list_file}
    COMMAND ${wordlist_script} ${language} $<TARGET_FILE:tilefall_wordlist>
            ${CMAKE_SOURCE_DIR}/content/alphabets ${list_file}
    DEPENDS tilefall_wordlist ${wordlist_script} ${CMAKE_SOURCE_DIR}/content/alphabets/${language}.txt ${present}
    COMMENT "Words-pot list ${language}"
    VERBATIM)
  list(APPEND wordlists ${list_file})
endforeach()
add_custom_target(tilefall_dictionaries ALL DEPENDS ${wordlists})

set_property(SOURCE ${CMAKE_SOURCE_DIR}/level/WordsPotDictionary.cpp TARGET_DIRECTORY tilefall_game
             APPEND PROPERTY COMPILE_DEFINITIONS TILEFALL_WORDS_DIR="${TILEFALL_WORDS_DIR}")
install(FILES ${wordlists} DESTINATION share/tilefall/words)
