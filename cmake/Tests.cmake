# One test binary per folder under tests/, mirroring the sources. Folders whose tests drive whole
# scenes are labelled "integration"; the rest "unit". Benchmarks run in a short smoke mode ("bench").
include(GoogleTest)
# Shared test helpers (fixtures, temp folders, log capture helpers) live in tests/support.
file(GLOB_RECURSE support_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
list(FILTER support_srcs EXCLUDE REGEX "/HeldServer.cpp$")
add_library(tilefall_test_support STATIC ${support_srcs} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_include_directories(tilefall_test_support PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tilefall_test_support PUBLIC tilefall_app GTest::gtest GTest::gmock)
# The game reaches cpp-httplib and OpenSSL only through its network module; the tests that run a
# local server or sign push messages themselves link them directly, the rest do not.
add_library(tilefall_test_http STATIC ${CMAKE_SOURCE_DIR}/tests/support/HeldServer.cpp)
target_include_directories(tilefall_test_http PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tilefall_test_http PUBLIC PkgConfig::HTTPLIB OpenSSL::Crypto Threads::Threads)
set(TILEFALL_HTTP_TEST_DIRS core platform services)
set(TILEFALL_INTEGRATION_DIRS board play app shell frontend economy daily tournament services server)
file(GLOB test_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir IN LISTS test_dirs)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(area ${dir} NAME)
  if(area STREQUAL "support" OR area STREQUAL "fuzz")
    continue()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    continue()
  endif()
  if(area STREQUAL "frontend" AND NOT TILEFALL_WITH_SDL)
    continue()
  endif()
  set(target test_${area})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE tilefall_test_support tilefall_app GTest::gtest_main)
  if(area IN_LIST TILEFALL_HTTP_TEST_DIRS)
    target_link_libraries(${target} PRIVATE tilefall_test_http)
  endif()
  target_compile_options(${target} PRIVATE ${TILEFALL_WARNINGS})
  tilefall_precompile(${target} <gtest/gtest.h>)
  set(label unit)
  if(area IN_LIST TILEFALL_INTEGRATION_DIRS)
    set(label integration)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${area}."
                       PROPERTIES LABELS ${label} ENVIRONMENT "TILEFALL_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endforeach()

# The server's tests start it in-process.
if(TARGET test_server)
  target_link_libraries(test_server PRIVATE tilefall_server_core)
endif()

file(GLOB bench_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
# The benchmarks link only once their shared main (bench/BenchMain.cpp) is present.
if(bench_srcs AND EXISTS ${CMAKE_SOURCE_DIR}/bench/BenchMain.cpp)
  add_executable(tilefall_bench ${bench_srcs})
  target_link_libraries(tilefall_bench PRIVATE tilefall_app benchmark::benchmark)
  target_compile_options(tilefall_bench PRIVATE ${TILEFALL_WARNINGS})
  add_test(NAME bench.smoke COMMAND tilefall_bench --benchmark_min_time=0.01)
  set_tests_properties(bench.smoke PROPERTIES LABELS bench)
endif()

# The shipped content passes the content linter (every sheet of every language, and its boards).
add_test(NAME lint.content COMMAND tilefall lint --data ${CMAKE_SOURCE_DIR}/content)
set_tests_properties(lint.content PROPERTIES LABELS unit)

# No include runs upward through the layers written in docs/ARCHITECTURE.md.
add_test(NAME lint.layers COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers ${CMAKE_SOURCE_DIR})
set_tests_properties(lint.layers PROPERTIES LABELS unit)

# The game's commands launch on TILEFALL_REMOTE_CONFIG: a remote start balance shows in the first
# level line of autoplay (the built-in balance is 250), and no error line is logged on the way.
add_test(NAME app.autoplay_remote_config COMMAND tilefall autoplay --levels 1 --lang English)
set_tests_properties(app.autoplay_remote_config PROPERTIES LABELS integration
  ENVIRONMENT "TILEFALL_REMOTE_CONFIG=${CMAKE_SOURCE_DIR}/tests/app/data/RemoteStartBalance.json"
  PASS_REGULAR_EXPRESSION "\"coins\":777,"
  FAIL_REGULAR_EXPRESSION "error line|did not")

# Daily cycles through the real game: the levels up to the daily game's lock, then level, wheel and
# rest four times (the third rest skipped with coins); the tool fails when the coins do not add up.
add_test(NAME app.autoplay_daily COMMAND tilefall autoplay --daily 4 --lang English)
set_tests_properties(app.autoplay_daily PROPERTIES LABELS integration
  PASS_REGULAR_EXPRESSION "\\{\"daily\": 4, \"type\": \"Daily(OnePic)?\", \"number\": [0-9]+, \"prize\": \\{\"type\": \"[a-zA-Z]+\", \"count\": [0-9]+\\}, \"unlockedWithCoins\": true, "
  FAIL_REGULAR_EXPRESSION "error line|did not|do not add up")
# Progress is kept per language: English, then Persian, then English again on one data folder
# leave each language's "levelNum_last" under its own prefix.
add_test(NAME app.autoplay_two_languages
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/two-language-progress $<TARGET_FILE:tilefall>
          ${CMAKE_BINARY_DIR}/test-tmp/two-languages)
set_tests_properties(app.autoplay_two_languages PROPERTIES LABELS integration)
# Autoplay joins a tournament that runs (an hour since its start, of two) and every target word
# found brings one tournament point.
add_test(NAME app.autoplay_tournament
         COMMAND ${CMAKE_SOURCE_DIR}/tests/app/TournamentAutoplay.sh $<TARGET_FILE:tilefall> 2)
set_tests_properties(app.autoplay_tournament PROPERTIES LABELS integration)
# tilefall-server's command line: keygen, sign-push, serving /health and stopping on SIGTERM.
add_test(NAME server.command_line
         COMMAND ${CMAKE_SOURCE_DIR}/tests/server/ServerCommand.sh $<TARGET_FILE:tilefall-server>)
set_tests_properties(server.command_line PROPERTIES LABELS integration)
# A fresh autoplay sends one "appOpen_first" with its term text and a "Scene_GamePlay" per level;
# the next run on the same data folder sends "appOpen_again" with "_AO.2".
add_test(NAME app.autoplay_analytics
         COMMAND ${CMAKE_SOURCE_DIR}/tests/app/AnalyticsAutoplay.sh $<TARGET_FILE:tilefall> 3)
set_tests_properties(app.autoplay_analytics PROPERTIES LABELS integration)
add_test(NAME app.autoplay_shop
         COMMAND ${CMAKE_SOURCE_DIR}/tests/app/ShopAutoplay.sh $<TARGET_FILE:tilefall>)
set_tests_properties(app.autoplay_shop PROPERTIES LABELS integration)

# Without the network module the game's offline paths take over (tests of their own processes).
add_test(NAME services.without_net_module
         COMMAND ${CMAKE_SOURCE_DIR}/tests/services/WithoutNetModule.sh $<TARGET_FILE:test_core>
                 $<TARGET_FILE:test_services> ${CMAKE_BINARY_DIR}/test-tmp/without-net-module)
set_tests_properties(services.without_net_module PROPERTIES LABELS integration)
# The installed tree is self-contained: installed into a temporary folder, it plays a level and
# draws its menus from another working folder.
add_test(NAME app.installed_tree
         COMMAND ${CMAKE_SOURCE_DIR}/tests/app/InstalledTree.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_BINARY_DIR}/test-tmp/installed-tree)
set_tests_properties(app.installed_tree PROPERTIES LABELS integration)
