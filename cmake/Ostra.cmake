# Helpers shared by the folder CMakeLists files.

# ostra_test(NAME [UN_PROCESSUS_PAR_TEST] SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable, run headless. Its tests are registered with CTest one by one; with
# OSTRA_TESTS_EN_PARTS (a sanitizer tree's default) the program is registered as a few parts instead,
# unless UN_PROCESSUS_PAR_TEST says that its tests need a process each.
function(ostra_test NAME)
  cmake_parse_arguments(T "UN_PROCESSUS_PAR_TEST" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${T_SOURCES})
  target_link_libraries(${NAME} PRIVATE ostra_testsupport ostra_testhasard ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(OSTRA_TESTS_EN_PARTS AND NOT T_UN_PROCESSUS_PAR_TEST)
    # Under the sanitizers, starting a test program costs a quarter to two thirds of a second (the
    # sanitizers' set-up, the Qt libraries, the leak check at the end), often more than the test it
    # runs: one start per test was about half of that tree's test time. Each part runs its share of the
    # program's tests through GoogleTest's sharding (test i in part i mod N), one part per two source
    # files; every test still runs, and a failing one is named in its part's output.
    list(LENGTH T_SOURCES _sources)
    math(EXPR _parts "(${_sources} + 1) / 2")
    foreach(_partie RANGE 1 ${_parts})
      math(EXPR _indice "${_partie} - 1")
      add_test(NAME ${NAME}.partie${_partie}sur${_parts} COMMAND ${NAME} --gtest_color=no)
      set_tests_properties(${NAME}.partie${_partie}sur${_parts} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${_parts};GTEST_SHARD_INDEX=${_indice}"
        # The larger programs' parts first, so that the last ones to finish are short.
        COST ${_parts})
    endforeach()
  else()
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60)
  endif()
  # A few test sources compiled as one (cmake/Unite.cmake).
  ostra_unite(${NAME} ${OSTRA_UNITE_TAILLE})
  add_dependencies(${NAME} program_folder)
  # A test program's own sources are compiled without optimisation in every tree: optimising their
  # expanded assertions takes about half of an optimised build's time, and the code they test keeps
  # the tree's own flags.
  # -fPIC in every test program, as Qt asks of its users: they all share one precompiled header.
  target_compile_options(${NAME} PRIVATE -O0 -fPIC)
  # GoogleTest's header, read by every test source, is parsed once for all the test programs.
  target_precompile_headers(${NAME} REUSE_FROM ostra_pch_gtest)
endfunction()

# ostra_fuzzer(NAME SOURCES f.cpp LIBS lib1 CORPUS dir)
# A libFuzzer target, also run briefly by CTest: its whole seed corpus, then a second of mutations.
# That run is a check that the readers still take their corpora cleanly; searching for new faults is a
# longer run's work (CONTRIBUTING.md, "Fuzzing"). It gives no -max_len: libFuzzer then takes the
# largest of 4,096 bytes and the longest file of its corpus folders, so every seed runs whole (a
# smaller limit cuts the longer seeds before they run; fuzz/graines checks it).
function(ostra_fuzzer NAME)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${F_SOURCES} $<TARGET_OBJECTS:ostra_reglages_sanitizer>)
  target_link_libraries(${NAME} PRIVATE ${F_LIBS})
  # The headers most targets read, precompiled once for all (CMakeLists.txt).
  target_precompile_headers(${NAME} REUSE_FROM ostra_pch_fuzz)
  # The tests' support headers and the fuzz targets' own shared ones.
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_options(${NAME} PRIVATE -fsanitize=fuzzer)
  if(NOT OSTRA_FUZZ_COUVERTURE)
    # The libraries are built without coverage counters: the target's own code keeps them.
    target_compile_options(${NAME} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  set(_work ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_corpus)
  add_test(NAME fuzz.${NAME}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
            sh -c "mkdir -p ${_work} && exec $<TARGET_FILE:${NAME}> -runs=20000 -max_total_time=1 -timeout=10 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/ ${_work} ${F_CORPUS}")
  set_tests_properties(fuzz.${NAME} PROPERTIES TIMEOUT 300)
endfunction()

# ostra_copie_sans_couverture(NAME LIB SOURCES src/a.cpp ...)
# An object library NAME of copies of some of library LIB's sources (paths below the source folder),
# compiled as LIB compiles them but without coverage counters or comparison tracing, for a fuzz target
# to link before LIB: code the target calls but does not steer by. The sanitizers still check it. Whole
# files only: LIB's copies of them are then never linked into that target, since every symbol they
# define is already there (the linker says so loudly if one ever is).
function(ostra_copie_sans_couverture NAME LIB)
  cmake_parse_arguments(C "" "" "SOURCES" ${ARGN})
  list(TRANSFORM C_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
  add_library(${NAME} OBJECT ${C_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${LIB})
  # The library's own flags, so that its precompiled headers serve these copies too.
  get_target_property(_options ${LIB} COMPILE_OPTIONS)
  if(_options)
    target_compile_options(${NAME} PRIVATE ${_options})
  endif()
  get_target_property(_definitions ${LIB} COMPILE_DEFINITIONS)
  if(_definitions)
    target_compile_definitions(${NAME} PRIVATE ${_definitions})
  endif()
  if(OSTRA_FUZZ_COUVERTURE)
    target_compile_options(${NAME} PRIVATE -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/SansCouverture.txt)
  endif()
  # LIB compiles its own copies of these files on their own, not in a unity batch: a batch object
  # linked for one of its other files would bring a second copy of their symbols.
  set_source_files_properties(${C_SOURCES} TARGET_DIRECTORY ${LIB} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  get_target_property(_entetes ${LIB} PRECOMPILE_HEADERS)
  if(_entetes)
    target_precompile_headers(${NAME} REUSE_FROM ${LIB})
  endif()
endfunction()

# ostra_bench(NAME SOURCES b.cpp LIBS lib1)
function(ostra_bench NAME)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${B_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  # The benchmarks' own shared headers.
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
endfunction()

# Adds every immediate sub-folder of DIR that has a CMakeLists.txt, in name order.
function(ostra_add_subfolders DIR)
  file(GLOB _dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${DIR}/*)
  list(SORT _dirs)
  foreach(_d IN LISTS _dirs)
    if(IS_DIRECTORY ${_d} AND EXISTS ${_d}/CMakeLists.txt)
      add_subdirectory(${_d})
    endif()
  endforeach()
endfunction()
