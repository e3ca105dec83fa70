# How skipped tests show in CTest. A test that cannot run here (an integration test outside the
# private network namespace of scripts/netns) must show as skipped, never as passed, and a test
# that did run must not show as skipped.
# - GoogleTest: gtest_discover_tests registers every TEST as a CTest test of its own and marks
#   it skipped when its output carries GoogleTest's "[  SKIPPED ]", so GTEST_SKIP() shows
#   exactly for the tests that skipped.
# - Qt Test: one program is one CTest test, and CTest keeps one verdict per test. The program is
#   reported skipped when Qt's totals read "0 passed, 0 failed" with at least one skip, which is
#   what a QSKIP in initTestCase() gives: every function skipped, nothing ran. When some
#   functions passed and one skipped, the program is reported passed, because reporting the
#   whole program skipped would hide the checks that did run (its SKIP lines stay in the output,
#   ctest -V). So a function that needs what the others do not, such as the private namespace,
#   goes into a program of its own that skips in initTestCase(); tests/support/private_network.h
#   has the macro for it.
# - Failures win: a failed check or a crash leaves no "0 failed" totals, so it is never skipped.

# ADMIN_PORT marks tests that use UDP port 13364. A broadcast reaches every socket on that port
# in a namespace, so each such test runs in a private network namespace of its own
# (scripts/netns) and all of them can run at once.
set(VISTREL_OWN_NAMESPACE ${PROJECT_SOURCE_DIR}/scripts/netns)

# vistrel_add_gtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <label>] [ADMIN_PORT])
# Builds one GoogleTest program and registers its tests with CTest.
include(GoogleTest)

function(vistrel_add_gtest name)
    cmake_parse_arguments(ARG "ADMIN_PORT" "LABELS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vistrel_build_locations GTest::gtest
        GTest::gtest_main vistrel_options)
    if(ARG_ADMIN_PORT)
        # gtest_discover_tests starts the program, and each of its tests, through the emulator.
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${VISTREL_OWN_NAMESPACE})
    endif()
    # gtest_discover_tests passes properties on as a flat list: one label per program.
    set(properties LABELS ${ARG_LABELS})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES ${properties})
endfunction()

# vistrel_add_fuzz_target(<name> SOURCE <file> LIBS <targets...> CORPUS <dir>)
# With VISTREL_FUZZ the target is a libFuzzer program; otherwise it is a plain program
# that replays every file of its corpus, registered as a test so the corpus runs under CTest.
# Both fail for an input that takes longer than the time-out scripts/fuzz gives libFuzzer.
set(VISTREL_FUZZ_TIMEOUT_SECONDS 10)
function(vistrel_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCE})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vistrel_options)
    if(VISTREL_FUZZ)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
        add_test(NAME ${name}.corpus
            COMMAND ${name} -timeout=${VISTREL_FUZZ_TIMEOUT_SECONDS} ${ARG_CORPUS})
        set_tests_properties(${name}.corpus PROPERTIES LABELS fuzz)
    endif()
endfunction()

# vistrel_add_qtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <label>] [ADMIN_PORT]
#                  [WITHOUT_WIDGETS])
# Builds one Qt Test program for windows; it runs on the offscreen platform. WITHOUT_WIDGETS is
# for a program that tests code below the windows: it gets Qt Test and its LIBS alone.
function(vistrel_add_qtest name)
    cmake_parse_arguments(ARG "ADMIN_PORT;WITHOUT_WIDGETS" "LABELS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vistrel_build_locations Qt6::Test
        vistrel_options)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(NOT ARG_WITHOUT_WIDGETS)
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
    endif()
    if(ARG_ADMIN_PORT)
        add_test(NAME ${name} COMMAND ${VISTREL_OWN_NAMESPACE} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        SKIP_REGULAR_EXPRESSION "Totals: 0 passed, 0 failed, [1-9][0-9]* skipped")
endfunction()

# vistrel_add_finder_process_gtest(<name> SOURCE <file>)
# Builds one GoogleTest program that runs vistrel-finder as a process beside the test cameras
# (tests/support/finder_process.h); the caller registers its tests under the runner they need,
# such as scripts/lans.
function(vistrel_add_finder_process_gtest name)
    cmake_parse_arguments(ARG "" "SOURCE" "" ${ARGN})
    add_executable(${name} ${ARG_SOURCE})
    target_link_libraries(${name} PRIVATE vistrel_private_network vistrel_build_locations Qt6::Core
        GTest::gtest GTest::gtest_main vistrel_options)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_dependencies(${name} vistrel-finder vistrel-camsim)
endfunction()
