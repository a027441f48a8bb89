# Run by CTest when it starts (see quillon_test_suites in Quillon.cmake): registers one test per
# GoogleTest suite of a test program, or with UNIT "program" the whole program as one test (its
# suites then meet in one process, in the order GTEST_SHUFFLE and GTEST_RANDOM_SEED may shuffle).
# A long program (SHARDS above 1, quillon_test_split) is then SHARDS tests instead, each a
# GoogleTest shard of it in a process of its own ("<target>/shard<i>of<n>", GTEST_TOTAL_SHARDS
# and GTEST_SHARD_INDEX), so the cores share it; each shard still mixes suites and runs in the
# shuffled order. COST (seconds the whole program takes) lets CTest start the longest first when it
# has no timings of an earlier run. Each test named in APART ("Suite.Test") is a CTest test of its
# own ("<target>/<Test>", label "long"), left out of the shards; COST is divided among those tests,
# and each shard has the share of one more, so that they start first.

# One CTest test of a whole program or of a part of it (ARGN: its arguments), with the share of the
# program's `cost` that one of its `parts` has.
function(quillon_add_program_part name exe environment cost parts)
  add_test("${name}" "${exe}" ${ARGN} --gtest_brief=1)
  set_tests_properties("${name}" PROPERTIES TIMEOUT 1800 ENVIRONMENT "${environment}")
  if(cost)
    math(EXPR share "${cost} / ${parts}")
    set_tests_properties("${name}" PROPERTIES COST ${share})
  endif()
endfunction()

function(quillon_register_suites target exe source_dir unit shards cost apart)
  set(props TIMEOUT 600 ENVIRONMENT "QUILLON_SOURCE_DIR=${source_dir}")
  if(unit STREQUAL "program")
    if(NOT shards OR shards LESS 2)
      quillon_add_program_part("${target}" "${exe}" "QUILLON_SOURCE_DIR=${source_dir}" "${cost}" 1)
      return()
    endif()
    list(LENGTH apart count)
    foreach(test IN LISTS apart)
      string(REGEX REPLACE "^.*\\." "" short "${test}")
      quillon_add_program_part("${target}/${short}" "${exe}" "QUILLON_SOURCE_DIR=${source_dir}" "${cost}" ${count}
                               "--gtest_filter=${test}")
      set_tests_properties("${target}/${short}" PROPERTIES LABELS long)
    endforeach()
    set(others)
    if(apart)
      list(JOIN apart ":" others)
      set(others "--gtest_filter=-${others}")
    endif()
    math(EXPR parts "${shards} + ${count}")
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
      quillon_add_program_part("${target}/shard${i}of${shards}" "${exe}"
        "QUILLON_SOURCE_DIR=${source_dir};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}" "${cost}" ${parts} ${others})
    endforeach()
    return()
  endif()
  if(NOT EXISTS "${exe}")
    add_test("${target}" "${exe}")
    set_tests_properties("${target}" PROPERTIES ${props})
    return()
  endif()
  execute_process(COMMAND "${exe}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE rc ERROR_QUIET TIMEOUT 120)
  if(NOT rc EQUAL 0)
    add_test("${target}" "${exe}" --gtest_brief=1)
    set_tests_properties("${target}" PROPERTIES ${props})
    return()
  endif()
  # The tests named in APART stand apart here too: each is a CTest test of its own (label "long",
  # the program parts' time-out), left out of its suite's test, whose time-out is for short ones.
  foreach(test IN LISTS apart)
    string(REGEX REPLACE "^.*\\." "" short "${test}")
    quillon_add_program_part("${target}/${short}" "${exe}" "QUILLON_SOURCE_DIR=${source_dir}" "" 1
                             "--gtest_filter=${test}")
    set_tests_properties("${target}/${short}" PROPERTIES LABELS long)
  endforeach()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column and end with a dot; a typed suite adds a comment.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      set(filter "${suite}.*")
      set(left_out)
      foreach(test IN LISTS apart)
        if(test MATCHES "^([^.]*)\\." AND CMAKE_MATCH_1 STREQUAL suite)
          list(APPEND left_out "${test}")
        endif()
      endforeach()
      if(left_out)
        list(JOIN left_out ":" left_out)
        set(filter "${filter}-${left_out}")
      endif()
      add_test("${target}/${suite}" "${exe}" "--gtest_filter=${filter}" --gtest_brief=1)
      set_tests_properties("${target}/${suite}" PROPERTIES ${props})
    endif()
  endforeach()
endfunction()
