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
function(quillon_register_suites target exe source_dir unit shards cost apart)
  set(props TIMEOUT 600 ENVIRONMENT "QUILLON_SOURCE_DIR=${source_dir}")
  if(unit STREQUAL "program")
    if(NOT shards OR shards LESS 2)
      add_test("${target}" "${exe}" --gtest_brief=1)
      set_tests_properties("${target}" PROPERTIES TIMEOUT 1800 ENVIRONMENT "QUILLON_SOURCE_DIR=${source_dir}")
      if(cost)
        set_tests_properties("${target}" PROPERTIES COST ${cost})
      endif()
      return()
    endif()
    list(LENGTH apart count)
    foreach(test IN LISTS apart)
      string(REGEX REPLACE "^.*\\." "" short "${test}")
      add_test("${target}/${short}" "${exe}" "--gtest_filter=${test}" --gtest_brief=1)
      set_tests_properties("${target}/${short}" PROPERTIES TIMEOUT 1800 LABELS long
        ENVIRONMENT "QUILLON_SOURCE_DIR=${source_dir}")
      if(cost)
        math(EXPR share "${cost} / ${count}")
        set_tests_properties("${target}/${short}" PROPERTIES COST ${share})
      endif()
    endforeach()
    set(others)
    if(apart)
      list(JOIN apart ":" others)
      set(others "--gtest_filter=-${others}")
    endif()
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
      set(name "${target}/shard${i}of${shards}")
      add_test("${name}" "${exe}" ${others} --gtest_brief=1)
      set_tests_properties("${name}" PROPERTIES TIMEOUT 1800
        ENVIRONMENT "QUILLON_SOURCE_DIR=${source_dir};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
      if(cost)
        math(EXPR share "${cost} / (${shards} + ${count})")
        set_tests_properties("${name}" PROPERTIES COST ${share})
      endif()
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
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column and end with a dot; a typed suite adds a comment.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      add_test("${target}/${suite}" "${exe}" "--gtest_filter=${suite}.*" --gtest_brief=1)
      set_tests_properties("${target}/${suite}" PROPERTIES ${props})
    endif()
  endforeach()
endfunction()
