# Compiler flags shared by every target, and a helper that makes one static library from folders.
set(TILEFALL_WARNINGS -Wall -Wextra)
if(TILEFALL_WERROR)
  list(APPEND TILEFALL_WARNINGS -Werror)
endif()
if(TILEFALL_TSAN)
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()
if(TILEFALL_FUZZ)
  # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(TILEFALL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14's indirect-call check cannot lay out some coroutines ("Cannot represent a
    # difference across sections"); the other undefined-behaviour checks stay.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

# The release build is the download: optimised for size (the frame's cost lies in the renderer, not
# in the game's code), with unused functions and data left out at link time.
add_compile_options($<$<CONFIG:Release>:-Os> $<$<CONFIG:Release>:-ffunction-sections>
                    $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections>)

# tilefall_library(name dir... [EXCLUDE file...]): every .cpp below the folders goes into the library.
function(tilefall_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  add_library(${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TILEFALL_WARNINGS})
  tilefall_precompile(${name})
endfunction()

# Heavy header-only libraries are parsed once per target instead of once per source file;
# on a 2-core machine this roughly halves the build.
function(tilefall_precompile target)
  target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <string> <vector> <memory>
                            <functional> <unordered_map> <algorithm> ${ARGN})
endfunction()
