# Runs the program once and checks both what it says and how it ends: a clean start and stop
# prints "Quillon stopped" and exits with 0. Called by the QuillonStarts test with
# -DPROGRAM=<path of Quillon>; -DLAUNCHER=<command> runs it through another program (a virtual
# display), -DARGS=<list> gives it arguments (default: --headless), -DEXPECT=<line> is a further
# line it must say.
#
# The program's data folder (QUILLON_HOME) is a fresh one in a folder of this run's own under
# -DOUT=<folder>, so that two test sessions at once share none; @RUN@ in ARGS stands for that
# folder. A check that passes removes it, one that fails leaves it for a look.
if(NOT PROGRAM)
  message(FATAL_ERROR "PROGRAM is not set")
endif()
if(NOT OUT)
  message(FATAL_ERROR "OUT is not set")
endif()
if(NOT DEFINED ARGS)
  set(ARGS --headless)
endif()
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND mktemp -d "${OUT}/run-XXXXXX" OUTPUT_VARIABLE run OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE made)
if(NOT made STREQUAL "0" OR NOT IS_DIRECTORY "${run}")
  message(FATAL_ERROR "no folder of its own could be made under ${OUT}")
endif()
set(ENV{QUILLON_HOME} "${run}/home")
string(REPLACE "@RUN@" "${run}" ARGS "${ARGS}")
separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
execute_process(COMMAND ${launcher} "${PROGRAM}" ${ARGS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 50)
set(files "\nthe check's files: ${run}")
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "Quillon ended with \"${result}\"\nstdout:\n${output}\nstderr:\n${errors}${files}")
endif()
if(NOT output MATCHES "Quillon started\n" OR NOT output MATCHES "Quillon stopped\n")
  message(FATAL_ERROR "Quillon did not say it started and stopped\nstdout:\n${output}\nstderr:\n${errors}${files}")
endif()
if(DEFINED EXPECT AND NOT output MATCHES "${EXPECT}\n")
  message(FATAL_ERROR "Quillon did not say \"${EXPECT}\"\nstdout:\n${output}\nstderr:\n${errors}${files}")
endif()
file(REMOVE_RECURSE "${run}")
message(STATUS "Quillon started and stopped with exit code 0")
