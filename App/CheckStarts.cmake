# Runs the program once and checks both what it says and how it ends: a clean start and stop
# prints "Quillon stopped" and exits with 0. Called by the QuillonStarts test with
# -DPROGRAM=<path of Quillon>; -DLAUNCHER=<command> runs it through another program (a virtual
# display), -DARGS=<list> gives it arguments (default: --headless), -DEXPECT=<line> is a further
# line it must say.
if(NOT PROGRAM)
  message(FATAL_ERROR "PROGRAM is not set")
endif()
if(NOT DEFINED ARGS)
  set(ARGS --headless)
endif()
separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
execute_process(COMMAND ${launcher} "${PROGRAM}" ${ARGS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 50)
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "Quillon ended with \"${result}\"\nstdout:\n${output}\nstderr:\n${errors}")
endif()
if(NOT output MATCHES "Quillon started\n" OR NOT output MATCHES "Quillon stopped\n")
  message(FATAL_ERROR "Quillon did not say it started and stopped\nstdout:\n${output}\nstderr:\n${errors}")
endif()
if(DEFINED EXPECT AND NOT output MATCHES "${EXPECT}\n")
  message(FATAL_ERROR "Quillon did not say \"${EXPECT}\"\nstdout:\n${output}\nstderr:\n${errors}")
endif()
message(STATUS "Quillon started and stopped with exit code 0")
