# Helpers shared by every folder of the tree.
#
# A library folder holds its sources and, beside them, its tests as *_test.cpp, benchmarks as
# *_bench.cpp and fuzz targets as *_fuzz.cpp. New files are picked up by the glob, so adding a
# source needs no edit here.

set(QUILLON_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# g++ takes a .cpp included into a unity batch for a header, and then warns of every class of it
# that holds a type of its anonymous namespace; both stay in the one batch, so nothing can clash.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND QUILLON_UNITY)
  list(APPEND QUILLON_WARNINGS -Wno-subobject-linkage)
endif()

# The tests that need a display run under QUILLON_XVFB "<Xvfb arguments>" COMMAND...: the command
# on a virtual display of its own (scripts/with-xvfb.sh), which tests run at the same moment never
# share. QUILLON_XVFB_TEXT is the same command as one text, for a launcher given as a string. Both
# are empty where there is no Xvfb, and those tests are left out.
find_program(XVFB_PROGRAM Xvfb)
if(XVFB_PROGRAM)
  set(QUILLON_XVFB sh ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh)
  set(QUILLON_XVFB_TEXT "sh '${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh'")
endif()

if(QUILLON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Stack use after return is looked for only when ASAN_OPTIONS asks (detect_stack_use_after_return),
  # and no run of ours asks (scripts/test.sh turns it off); without it clang still gives every
  # function with locals the code of the fake stack, which costs compile time and every call.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize-address-use-after-return=never)
  endif()
  add_link_options(-fsanitize=address,undefined)
  # The runtime options every program starts with (SanitizerDefaults.cpp says why), linked into
  # each program of the tree.
  add_library(quillon_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
  target_compile_options(quillon_sanitizer_defaults PRIVATE ${QUILLON_WARNINGS})
  target_compile_definitions(quillon_sanitizer_defaults PRIVATE
                             QUILLON_UBSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/ubsan-suppressions.txt")
  link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:quillon_sanitizer_defaults>)
endif()

# Fuzzing: the libraries of the two lowest layers (the platform and the base framework, where most
# fuzz targets live) carry libFuzzer's coverage hooks, so one build serves the test programs (linked
# normally) and the fuzz programs (linked with libFuzzer's main). A library above them carries hooks
# only in the sources its own fuzz targets read (quillon_fuzz_instrument below); hooks all over it
# would only slow its tests and fill its programs with tables.
if(QUILLON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUILLON_FUZZ needs clang (CXX=clang++)")
  endif()
endif()

# Precompiled headers: the standard headers nearly every file includes; test programs add
# GoogleTest. They are built once for the whole tree, not once a target: a few host targets
# (quillon_pch_<kind>) each precompile them with the flags of one kind of target, and every
# library, test program and benchmark of that kind reuses its host's header (REUSE_FROM). The
# kinds differ only where the compiler refuses a header built otherwise: position-independent
# code of libraries (-fPIC) or of programs (-fPIE), and the fuzzing hooks of the lowest layers.
# Clang leaves the time stamp out, and is handed the header with the driver's plain
# -include (it picks up the .pch beside it) rather than CMake's -Xclang form.
set(QUILLON_PCH_HEADERS <string> <vector> <cstdint> <memory> <algorithm> <optional> <string_view>
    <cmath> <functional> <mutex> <map> <atomic> <chrono>)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()
# _quillon_pch_host(KIND): the host of KIND (library, library-fuzz, program, test; a library kind
# with "-optimised" for the libraries optimised in the CI build), made on first use.
function(_quillon_pch_host kind)
  set(host quillon_pch_${kind})
  if(TARGET ${host})
    return()
  endif()
  set(dir "${CMAKE_BINARY_DIR}/pch")
  if(kind MATCHES "^library")
    file(CONFIGURE OUTPUT "${dir}/${host}.cpp" CONTENT "// The precompiled headers' host.\n")
    add_library(${host} OBJECT "${dir}/${host}.cpp")
  else()
    file(CONFIGURE OUTPUT "${dir}/${host}.cpp" CONTENT "// The precompiled headers' host.\nint main() { return 0; }\n")
    add_executable(${host} "${dir}/${host}.cpp")
  endif()
  set(headers ${QUILLON_PCH_HEADERS})
  target_compile_options(${host} PRIVATE -pthread)
  if(kind STREQUAL "test")
    list(APPEND headers <gtest/gtest.h>)
    target_link_libraries(${host} PRIVATE GTest::gtest)
  endif()
  target_precompile_headers(${host} PRIVATE ${headers})
  target_compile_options(${host} PRIVATE ${QUILLON_WARNINGS})
  if(kind MATCHES "^library-fuzz")
    target_compile_options(${host} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(kind MATCHES "-optimised$")
    target_compile_options(${host} PRIVATE ${QUILLON_CI_OPTIMISED})
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${host} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()
# quillon_pch(TARGET KIND): TARGET reuses the precompiled headers of its kind (see above).
function(quillon_pch target kind)
  if(NOT QUILLON_PCH)
    return()
  endif()
  _quillon_pch_host(${kind})
  target_precompile_headers(${target} REUSE_FROM quillon_pch_${kind})
  # A header built with threads (-pthread) serves only files compiled with them; nearly every
  # target has them already, from the system libraries the platform links.
  target_compile_options(${target} PRIVATE -pthread)
  # A file with options of its own (optimised, or with fuzzing hooks) does without it: the header
  # fits only files compiled like its host.
  get_target_property(sources ${target} SOURCES)
  foreach(f IN LISTS sources)
    get_source_file_property(options "${f}" COMPILE_OPTIONS)
    if(options)
      set_source_files_properties("${f}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# quillon_unity_sources(OUT NAME <source>...): the sources in batches of at most
# QUILLON_UNITY_BATCH, as even as the count allows (33 files in batches of 16 make three of 11, not
# 16, 16 and 1, so no batch holds up a build much longer than its neighbours), each batch one
# generated file that includes its sources. CMake's own unity files include the sources
# by absolute path, so a checkout in another folder would miss the compiler cache; these include
# them by a path relative to the batch file, the same in every checkout. Sources with compile
# definitions of their own, or marked SKIP_UNITY_BUILD_INCLUSION, are compiled alone (set those
# properties before the library is declared).
function(quillon_unity_sources out name)
  set(alone)
  set(batched)
  foreach(f IN LISTS ARGN)
    get_source_file_property(skip "${f}" SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(defs "${f}" COMPILE_DEFINITIONS)
    if(skip OR defs)
      list(APPEND alone "${f}")
    else()
      list(APPEND batched "${f}")
    endif()
  endforeach()
  list(SORT batched)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/unity")
  set(result ${alone})
  set(content "")
  set(count 0)
  set(index 0)
  list(LENGTH batched total)
  math(EXPR batches "(${total} + ${QUILLON_UNITY_BATCH} - 1) / ${QUILLON_UNITY_BATCH}")
  set(seen 0)
  foreach(f IN LISTS batched)
    cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH rel "${dir}" "${f}")
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR seen "${seen} + 1")
    # Batch k holds the files i (from 0) with i * batches / total == k.
    math(EXPR next "(${seen} * ${batches}) / ${total}")
    if(next GREATER index OR seen EQUAL total)
      set(batch "${dir}/${name}_${index}.cpp")
      file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}")
      list(APPEND result "${batch}")
      set(content "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# quillon_library(NAME DIRS <dir>... [DEPS <lib>...] [PUBLIC_INCLUDE <dir>...] [UNITY_BATCH n]
#                 [OPTIMISED])
# Collects *.cpp of the given folders (not recursing), minus tests, benchmarks and fuzz targets.
# UNITY_BATCH gives a library of heavy sources smaller batches than QUILLON_UNITY_BATCH.
# OPTIMISED compiles the library with QUILLON_CI_OPTIMISED in the CI build type (see there).
function(quillon_library name)
  cmake_parse_arguments(Q "OPTIMISED" "UNITY_BATCH" "DIRS;DEPS;PRIVATE_DEPS;INCLUDE" ${ARGN})
  if(Q_UNITY_BATCH)
    set(QUILLON_UNITY_BATCH ${Q_UNITY_BATCH})
  endif()
  if(NOT Q_DIRS)
    set(Q_DIRS .)
  endif()
  set(srcs)
  set(tests)
  set(benches)
  set(fuzzers)
  foreach(d IN LISTS Q_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    foreach(f IN LISTS found)
      if(f MATCHES "/main_[^/]*\\.cpp$")
        # A program's entry beside the library (main_<program>.cpp) is built by its own target.
      elseif(f MATCHES "_test\\.cpp$")
        list(APPEND tests ${f})
      elseif(f MATCHES "_bench\\.cpp$")
        list(APPEND benches ${f})
      elseif(f MATCHES "_fuzz\\.cpp$")
        list(APPEND fuzzers ${f})
      else()
        list(APPEND srcs ${f})
      endif()
    endforeach()
  endforeach()
  if(QUILLON_UNITY)
    quillon_unity_sources(srcs ${name} ${srcs})
  endif()
  if(QUILLON_SHARED)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_compile_options(${name} PRIVATE ${QUILLON_WARNINGS})
  if(QUILLON_FUZZ)
    quillon_layer_of("${CMAKE_CURRENT_SOURCE_DIR}" layer)
    if(layer STREQUAL "0" OR layer STREQUAL "1")
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endif()
  set(pch_kind library)
  if(QUILLON_FUZZ AND (layer STREQUAL "0" OR layer STREQUAL "1"))
    set(pch_kind library-fuzz)
  endif()
  if(Q_OPTIMISED AND CMAKE_BUILD_TYPE STREQUAL "Ci")
    target_compile_options(${name} PRIVATE ${QUILLON_CI_OPTIMISED})
    set(pch_kind ${pch_kind}-optimised)
  endif()
  quillon_pch(${name} ${pch_kind})
  if(Q_INCLUDE)
    target_include_directories(${name} PUBLIC ${Q_INCLUDE})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${Q_DEPS} PRIVATE ${Q_PRIVATE_DEPS})
  # A library's own tests may call what it links privately; a static library hands those on to
  # whoever links it, a shared one does not.
  set_property(TARGET ${name} PROPERTY QUILLON_PRIVATE_DEPS ${Q_PRIVATE_DEPS})
  set_property(GLOBAL APPEND PROPERTY QUILLON_LIBRARIES ${name})
  # The folders whose files are the library's (the layer check reads them, with their testing/).
  set(folders)
  foreach(d IN LISTS Q_DIRS)
    cmake_path(ABSOLUTE_PATH d BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE folder)
    string(REGEX REPLACE "/$" "" folder "${folder}")
    list(APPEND folders "${folder}")
  endforeach()
  set_property(TARGET ${name} PROPERTY QUILLON_FOLDERS ${folders})
  set(${name}_TESTS ${tests} PARENT_SCOPE)
  set(${name}_BENCHES ${benches} PARENT_SCOPE)
  set(${name}_FUZZERS ${fuzzers} PARENT_SCOPE)
endfunction()

# quillon_tests(LIB [PROGRAM name] [DEPS <lib>...] [SOURCES extra...] [UNITY_BATCH n])
# One GoogleTest executable per library from the *_test.cpp files found by quillon_library; with
# PROGRAM, another program of the library's tests named by SOURCES only. UNITY_BATCH as for
# quillon_library.
function(quillon_tests lib)
  cmake_parse_arguments(Q "" "PROGRAM;UNITY_BATCH" "DEPS;SOURCES" ${ARGN})
  if(Q_UNITY_BATCH)
    set(QUILLON_UNITY_BATCH ${Q_UNITY_BATCH})
  endif()
  set(tests ${${lib}_TESTS} ${Q_SOURCES})
  set(program ${lib}_tests)
  if(Q_PROGRAM)
    set(tests ${Q_SOURCES})
    set(program ${Q_PROGRAM})
  endif()
  if(NOT tests)
    return()
  endif()
  # Test files keep their helpers in a namespace named after the file, like every other source, so
  # they batch as the libraries do.
  if(QUILLON_UNITY)
    quillon_unity_sources(tests ${program} ${tests})
  endif()
  add_executable(${program} ${tests})
  set_property(TARGET ${program} PROPERTY QUILLON_TESTS_OF ${lib})
  target_compile_options(${program} PRIVATE ${QUILLON_WARNINGS})
  get_target_property(private ${lib} QUILLON_PRIVATE_DEPS)
  if(NOT private)
    set(private)
  endif()
  target_link_libraries(${program} PRIVATE ${lib} ${private} ${Q_DEPS} quillon_testmain)
  quillon_pch(${program} test)
  quillon_test_suites(${program})
endfunction()

# quillon_test_suites(TARGET): when CTest starts, lists the program's tests and registers one CTest
# test per GoogleTest suite ("<target>/<Suite>"), so suites run in parallel on every core and a
# hang or a time-out names one suite. A program that cannot list its tests is registered whole,
# so its failure shows. With QUILLON_TEST_UNIT "program" (the CI flavour) every program is one
# test: no listing, one start per program, and a shuffled order mixes the suites of a program;
# a program split by quillon_test_split is as many tests as it has shards.
function(quillon_test_suites target)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"include(\"${PROJECT_SOURCE_DIR}/cmake/QuillonTestSuites.cmake\")
quillon_register_suites(\"${target}\" \"$<TARGET_FILE:${target}>\" \"${PROJECT_SOURCE_DIR}\" \"${QUILLON_TEST_UNIT}\"
  \"$<TARGET_PROPERTY:${target},QUILLON_TEST_SHARDS>\" \"$<TARGET_PROPERTY:${target},QUILLON_TEST_COST>\"
  \"$<TARGET_PROPERTY:${target},QUILLON_TEST_APART>\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# quillon_test_split(TARGET SHARDS n COST seconds): a test program whose whole run takes long is n
# CTest tests where every program is one (QUILLON_TEST_UNIT "program"): each a GoogleTest shard
# of it (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), in a process of its own with its tests in the
# run's shuffled order, so two cores can share the program. COST is about the seconds the whole
# program takes in the CI build; CTest starts the costliest tests first, which keeps the long ones
# from starting last on a fresh checkout that has no timings of an earlier run. Either may be
# given alone. APART names tests ("Suite.Test") that each take about as long as the rest of the
# program: each is a CTest test of its own ("<target>/<Test>", labelled "long", which
# scripts/test.sh starts first and ahead of the rest), and the shards run the others.
function(quillon_test_split target)
  cmake_parse_arguments(Q "" "SHARDS;COST" "APART" ${ARGN})
  if(Q_APART)
    set_property(TARGET ${target} PROPERTY QUILLON_TEST_APART "${Q_APART}")
  endif()
  if(Q_SHARDS)
    set_property(TARGET ${target} PROPERTY QUILLON_TEST_SHARDS ${Q_SHARDS})
  endif()
  if(Q_COST)
    set_property(TARGET ${target} PROPERTY QUILLON_TEST_COST ${Q_COST})
  endif()
endfunction()

# quillon_benchmarks(LIB [DEPS ...]): one Google Benchmark program from the *_bench.cpp files.
function(quillon_benchmarks lib)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  if(NOT QUILLON_BENCHMARKS OR NOT ${lib}_BENCHES)
    return()
  endif()
  add_executable(${lib}_bench ${${lib}_BENCHES})
  set_property(TARGET ${lib}_bench PROPERTY QUILLON_TESTS_OF ${lib})
  target_link_libraries(${lib}_bench PRIVATE ${lib} ${Q_DEPS} benchmark::benchmark_main)
  quillon_pch(${lib}_bench program)
endfunction()

# quillon_fuzz_instrument(<source>...): sources of a library above the two lowest layers that a
# fuzz target of that library reads (a parser, a guard) carry the coverage hooks as well; they
# are compiled alone, outside the unity batches, and the rest of the library stays without
# hooks. Call it before the library is declared.
function(quillon_fuzz_instrument)
  if(NOT QUILLON_FUZZ)
    return()
  endif()
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
endfunction()

# quillon_fuzzers(LIB [DEPS ...]): one libFuzzer program per *_fuzz.cpp (clang only; the sanitizers
# come from QUILLON_SANITIZE like every other program's).
function(quillon_fuzzers lib)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  if(NOT QUILLON_FUZZ)
    return()
  endif()
  foreach(f IN LISTS ${lib}_FUZZERS)
    get_filename_component(n ${f} NAME_WE)
    add_executable(${n} ${f})
    set_property(TARGET ${n} PROPERTY QUILLON_TESTS_OF ${lib})
    target_compile_options(${n} PRIVATE -fsanitize=fuzzer-no-link)
    target_link_options(${n} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${n} PRIVATE ${lib} ${Q_DEPS})
  endforeach()
endfunction()

# quillon_module(NAME ...): library + its tests, benchmarks and fuzzers in one call. TEST_SOURCES
# are support files of the test program that hold no tests of their own (kept in a testing/
# folder, which the library's glob does not enter).
macro(quillon_module name)
  cmake_parse_arguments(QM "OPTIMISED" "" "DIRS;DEPS;PRIVATE_DEPS;TEST_DEPS;TEST_SOURCES;INCLUDE" ${ARGN})
  set(_qm_args)
  if(QM_OPTIMISED)
    list(APPEND _qm_args OPTIMISED)
  endif()
  if(QM_DIRS)
    list(APPEND _qm_args DIRS ${QM_DIRS})
  endif()
  if(QM_INCLUDE)
    list(APPEND _qm_args INCLUDE ${QM_INCLUDE})
  endif()
  quillon_library(${name} ${_qm_args} DEPS ${QM_DEPS} PRIVATE_DEPS ${QM_PRIVATE_DEPS})
  quillon_tests(${name} DEPS ${QM_TEST_DEPS} SOURCES ${QM_TEST_SOURCES})
  # Benchmarks and fuzz targets share the tests' support libraries (peers, fixtures), not GTest.
  set(_qm_support ${QM_TEST_DEPS})
  list(FILTER _qm_support EXCLUDE REGEX "^GTest::")
  quillon_benchmarks(${name} DEPS ${_qm_support})
  quillon_fuzzers(${name} DEPS ${_qm_support})
endmacro()

# ---- layers ----
# Platform < Base framework < Common < Drawable < Models < Views < Navigation < Controllers <
# Composition root < App; the loopback peers stand apart. The application shell is two rooms: its
# navigation services below the pages, which call them, and its composition root, which names
# the pages of every module, above them. A library's layer is told by its folder:
#   Platform/                                  Platform
#   Source/YRKBaseFramework/                    Base framework
#   Source/Common/                             Common
#   Source/Drawable/                           Drawable
#   Source/Module/<module>/Models/ and Common/ Models (a module's own common folder serves its
#                                              models, views and controllers alike)
#   Source/Module/<module>/Views/ and View/    Views
#   Source/Navigation/                         Navigation (page jumps, web page and browser
#                                              services, URL scheme, the project context)
#   Source/Module/<module>/Controllers/        Controllers (the shell's own pages among them)
#   Source/Root/                               Composition root (application delegate, root tab
#                                              bar, left menu, page registration)
#   App/, Widget/                              App
#   Tools/                                     peers
# Two checks hold a library to its own layer or lower and to the libraries it states (its links):
#   - links, at configure time (quillon_check_layers below);
#   - includes, by the CTest test LayerIncludes: quillon-layer-check (Tools/LayerCheck) reads
#     the manifest the configuration writes (build/quillon_layers.manifest: every library's and
#     program's layer, folders, include folders and links) and resolves each `#include "..."`, and
#     each `#include <...>` that names a header of the tree, of every library's files, tests,
#     benchmarks and fuzz targets as the compiler would. A library
#     reaches what it links and, through those, their public links (the closure whose include
#     folders the compiler sees); its tests reach what their programs link. It fails on a header
#     of a higher layer, of a library not reached, on test support (testing/ and TestSupport/
#     folders such as Platform/TestSupport, *TestSupport.h) or a peer's header in product code, and on a folder of another layer
#     compiled into a library. Tests may include lower layers' test support and the peers.
#     Run it alone: cmake --build build --target quillon-layer-check && ctest --test-dir build -R '^LayerIncludes$'
set(QUILLON_LAYER_NAMES Platform "Base framework" Common Drawable Models Views Navigation Controllers
                        "Composition root" App)

# quillon_layer_of(DIR OUT): the layer number (index into QUILLON_LAYER_NAMES) of a library
# declared in DIR, "peers" for the peers, or "" for a folder outside every layer.
function(quillon_layer_of dir out)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${dir}")
  set(layer "")
  if(rel MATCHES "^Platform(/|$)")
    set(layer 0)
  elseif(rel MATCHES "^Source/YRKBaseFramework(/|$)")
    set(layer 1)
  elseif(rel MATCHES "^Source/Common(/|$)")
    set(layer 2)
  elseif(rel MATCHES "^Source/Drawable(/|$)")
    set(layer 3)
  elseif(rel MATCHES "^Source/Module/[^/]+/(Models|Common)(/|$)")
    set(layer 4)
  elseif(rel MATCHES "^Source/Module/[^/]+/(Views|View)(/|$)")
    set(layer 5)
  elseif(rel MATCHES "^Source/Navigation(/|$)")
    set(layer 6)
  elseif(rel MATCHES "^Source/Module/[^/]+/Controllers(/|$)")
    set(layer 7)
  elseif(rel MATCHES "^Source/Root(/|$)")
    set(layer 8)
  elseif(rel MATCHES "^(App|Widget)(/|$)")
    set(layer 9)
  elseif(rel MATCHES "^Tools(/|$)")
    set(layer peers)
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# quillon_check_layers(): fails the configuration when a library links one of a higher layer,
# when a peer links anything but the platform, or when product code links a peer. Every library
# made by quillon_library is checked against the libraries it links directly (public and private);
# a library outside every layer fails too. Call it once, after every folder was added.
function(quillon_check_layers)
  set(manifest "${CMAKE_BINARY_DIR}/quillon_layers.manifest")
  quillon_layer_manifest("${manifest}")
  if(TARGET quillon-layer-check)
    add_test(NAME LayerIncludes COMMAND quillon-layer-check "${manifest}")
  endif()
  get_property(libs GLOBAL PROPERTY QUILLON_LIBRARIES)
  set(problems "")
  foreach(lib IN LISTS libs)
    get_target_property(dir ${lib} SOURCE_DIR)
    quillon_layer_of("${dir}" layer)
    if(layer STREQUAL "")
      string(APPEND problems "\n  ${lib} (${dir}) belongs to no layer")
      continue()
    endif()
    get_target_property(links ${lib} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(dep IN LISTS links)
      if(NOT dep IN_LIST libs)
        continue()
      endif()
      get_target_property(depDir ${dep} SOURCE_DIR)
      quillon_layer_of("${depDir}" depLayer)
      if(depLayer STREQUAL "")
        continue()  # reported as its own problem
      endif()
      if(layer STREQUAL "peers")
        if(NOT depLayer STREQUAL "peers" AND NOT depLayer EQUAL 0)
          list(GET QUILLON_LAYER_NAMES ${depLayer} name)
          string(APPEND problems "\n  the peer library ${lib} links ${dep} (${name}); peers link only the platform")
        endif()
      elseif(depLayer STREQUAL "peers")
        string(APPEND problems "\n  ${lib} links the peer library ${dep}; only tests may")
      elseif(depLayer GREATER layer)
        list(GET QUILLON_LAYER_NAMES ${layer} name)
        list(GET QUILLON_LAYER_NAMES ${depLayer} depName)
        string(APPEND problems "\n  ${lib} (${name}) links ${dep} (${depName})")
      endif()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN QUILLON_LAYER_NAMES " < " order)
    message(FATAL_ERROR "Libraries link upward through the layers (${order}; peers apart):${problems}")
  endif()
endfunction()

# ---- the include check's manifest ----
# quillon_layer_manifest(FILE): writes what the include check (Tools/LayerCheck) reads, one
# "key value" a line: for every library and program of the tree its kind (library, program, or
# test for the test, benchmark and fuzz programs and any program on the test main), its layer,
# the folders of its files, its own include folders and those it hands on, each with the layer of
# the folder, and the libraries of the tree it links and hands on. The checker takes the closure
# of the links from there.
function(_quillon_targets_under dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _quillon_targets_under("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Appends "<key> <layer> <path>" to OUT for each path inside the checkout and outside the build
# folder (relative ones taken from BASE); paths with generator expressions are left out.
function(_quillon_manifest_paths out key base)
  set(text "${${out}}")
  foreach(p IN LISTS ARGN)
    if(p MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH p BASE_DIRECTORY "${base}" NORMALIZE OUTPUT_VARIABLE abs)
    string(REGEX REPLACE "(.)/$" "\\1" abs "${abs}")
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${abs}" NORMALIZE inTree)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${abs}" NORMALIZE inBuild)
    if(NOT inTree OR inBuild)
      continue()
    endif()
    quillon_layer_of("${abs}" layer)
    if(layer STREQUAL "")
      set(layer none)
    endif()
    string(APPEND text "${key} ${layer} ${abs}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(quillon_layer_manifest file)
  _quillon_targets_under("${PROJECT_SOURCE_DIR}" targets)
  set(text "# The layers of the tree's libraries and programs, for the include check (Tools/LayerCheck).\n")
  string(APPEND text "root ${PROJECT_SOURCE_DIR}\n")
  set(i 0)
  foreach(name IN LISTS QUILLON_LAYER_NAMES)
    string(APPEND text "layer-name ${i} ${name}\n")
    math(EXPR i "${i} + 1")
  endforeach()
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set(kind program)
    elseif(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT|INTERFACE)_LIBRARY$")
      set(kind library)
    else()
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(testsOf ${t} QUILLON_TESTS_OF)
    get_target_property(links ${t} LINK_LIBRARIES)
    get_target_property(interfaceLinks ${t} INTERFACE_LINK_LIBRARIES)
    if(NOT links)
      set(links)
    endif()
    if(NOT interfaceLinks)
      set(interfaceLinks)
    endif()
    if(kind STREQUAL "program" AND (testsOf OR "quillon_testmain" IN_LIST links))
      set(kind test)
    endif()
    quillon_layer_of("${dir}" layer)
    if(layer STREQUAL "")
      set(layer none)
    endif()
    string(APPEND text "target ${t}\nkind ${kind}\nlayer ${layer}\n")
    if(testsOf)
      string(APPEND text "tests-of ${testsOf}\n")
    endif()
    if(kind STREQUAL "library")
      get_target_property(folders ${t} QUILLON_FOLDERS)
      if(NOT folders AND NOT type STREQUAL "INTERFACE_LIBRARY")
        # A library made by hand: the folders of its sources.
        get_target_property(sources ${t} SOURCES)
        set(folders)
        foreach(s IN LISTS sources)
          if(NOT s MATCHES "\\$<")
            cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY "${dir}" NORMALIZE OUTPUT_VARIABLE abs)
            cmake_path(GET abs PARENT_PATH parent)
            list(APPEND folders "${parent}")
          endif()
        endforeach()
        list(REMOVE_DUPLICATES folders)
      endif()
      if(folders)
        _quillon_manifest_paths(text folder "${dir}" ${folders})
      endif()
    elseif(NOT testsOf)
      # A program of its own (an entry, an end-to-end test): its sources are checked as its files.
      get_target_property(sources ${t} SOURCES)
      _quillon_manifest_paths(text source "${dir}" ${sources})
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(includes ${t} INCLUDE_DIRECTORIES)
      if(includes)
        _quillon_manifest_paths(text include "${dir}" ${includes})
      endif()
    endif()
    get_target_property(interfaceIncludes ${t} INTERFACE_INCLUDE_DIRECTORIES)
    if(interfaceIncludes)
      _quillon_manifest_paths(text interface-include "${dir}" ${interfaceIncludes})
    endif()
    foreach(dep IN LISTS links)
      if(dep IN_LIST targets)
        string(APPEND text "link ${dep}\n")
      endif()
    endforeach()
    # $<LINK_ONLY:...> entries (a static library's private links) carry no include folders and
    # are left out with every other generator expression.
    foreach(dep IN LISTS interfaceLinks)
      if(dep IN_LIST targets)
        string(APPEND text "interface-link ${dep}\n")
      endif()
    endforeach()
  endforeach()
  file(GENERATE OUTPUT "${file}" CONTENT "${text}")
endfunction()
