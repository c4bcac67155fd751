# Fails when a test of the build in BUILD_DIR carries none of the labels a contributor picks
# tests by, naming each. Run with -DCTEST=<ctest> -DBUILD_DIR=<build folder>.
set(labels "^(headless|ui|system|package|windows|web)$")
execute_process(COMMAND ${CTEST} -N -LE ${labels}
  WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ctest could not list the tests:\n${listing}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" unlabelled "${listing}")
if(unlabelled)
  list(JOIN unlabelled "\n  " named)
  message(FATAL_ERROR "tests with none of the labels headless, ui, system, package, windows, web:\n"
    "  ${named}")
endif()
if(NOT listing MATCHES "Total Tests: 0")
  message(FATAL_ERROR "unexpected listing from ctest:\n${listing}")
endif()
