# ks_add_script_test(NAME SCRIPT [ARGS ...] [HOST_ARGS ...] [WILL_FAIL] [FAIL_REGEX re] [PASS_REGEX re]
#                    [DESKTOP [A11Y]])
# Runs SCRIPT with the stand-in host from the build's bin folder. The host exits non-zero
# on an uncaught script error and on memory still held at exit, so both fail the test.
# Tests run headless (KESTRUNE_HEADLESS), even where a display is at hand; a DESKTOP test
# runs on a virtual X server of its own instead (tests/desktop/xsession.sh; skipped where
# that server cannot start). A DESKTOP test with A11Y runs there on a session bus of its own with the
# desktop's accessibility bus enabled (tests/desktop/a11y_session.sh; skipped where that bus is missing).
# A developer's look scale (KESTRUNE_SCALE) stays out of every test: the scale tests set their own.
set(KS_HEADLESS_ENV "KESTRUNE_HEADLESS=1;KESTRUNE_SCALE=")
function(ks_add_script_test name script)
  cmake_parse_arguments(T "WILL_FAIL;DESKTOP;A11Y" "PASS_REGEX;FAIL_REGEX" "ARGS;HOST_ARGS" ${ARGN})
  set(launcher "")
  set(display ";${KS_HEADLESS_ENV}")
  if(T_DESKTOP)
    set(launcher ${CMAKE_SOURCE_DIR}/tests/desktop/xsession.sh)
    if(T_A11Y)
      list(APPEND launcher ${CMAKE_SOURCE_DIR}/tests/desktop/a11y_session.sh)
    endif()
    set(display ";KESTRUNE_SCALE=")
  endif()
  add_test(NAME ${name}
    COMMAND ${launcher} ${KS_BIN_DIR}/kestrune ${T_HOST_ARGS} ${script} ${T_ARGS}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "KS_TEST_DATA=${CMAKE_CURRENT_BINARY_DIR};KS_TESTLIB=${CMAKE_SOURCE_DIR}/tests/lib/testing.lua;KS_HOST=${KS_BIN_DIR}/kestrune;KS_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/run-${name}${display}")
  if(T_DESKTOP)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  endif()
  if(T_WILL_FAIL)
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
  endif()
  if(T_PASS_REGEX)
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${T_PASS_REGEX}")
  endif()
  if(T_FAIL_REGEX)
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${T_FAIL_REGEX}")
  endif()
endfunction()
