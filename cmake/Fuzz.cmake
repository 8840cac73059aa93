# libFuzzer targets: one executable per tests/fuzz/*Fuzz.cpp, built only with TILEFALL_FUZZ
# (the "fuzz" preset, clang). Seed inputs live in tests/fuzz/corpus/<target>/; scripts/fuzz runs
# every target for a while.
if(NOT TILEFALL_FUZZ)
  return()
endif()
file(GLOB fuzz_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*Fuzz.cpp)
set(fuzz_targets)
foreach(src IN LISTS fuzz_srcs)
  get_filename_component(name ${src} NAME_WE)
  set(target fuzz_${name})
  add_executable(${target} ${src})
  target_link_libraries(${target} PRIVATE tilefall_game)
  target_compile_options(${target} PRIVATE ${TILEFALL_WARNINGS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  list(APPEND fuzz_targets ${target})
endforeach()
add_custom_target(fuzz_all DEPENDS ${fuzz_targets})
