# Unity builds: a library's or test program's sources are compiled a few at a time as one translation
# unit (CMake's UNITY_BUILD). On two cores, compiling each file on its own spent most of the time
# instantiating the same templates (the standard library's, GoogleTest's) and emitting the same inline
# functions again in every file; a batch of files does it once.
#
# Batches of 24 files: on two cores, batches of 8 spent about a third more processor time than batches
# of 24 (each batch reads the game's headers and emits the same inline functions again); a change to
# one file recompiles its batch, a few tens of seconds.
set(OSTRA_UNITE_TAILLE 24 CACHE STRING "Files per unity batch")

# Files of one batch see one another's file-local names: helpers in an anonymous namespace or declared
# static must not share a name with another file's of the same target. A file that does is compiled on
# its own (listed below with its target) until its helpers are renamed.

# ostra_unite(CIBLE TAILLE [SEULS f1 f2 ...])
# Turns the unity build on for CIBLE, TAILLE files per batch; the files after SEULS (paths below the
# source folder) are compiled on their own.
function(ostra_unite CIBLE TAILLE)
  cmake_parse_arguments(U "" "" "SEULS" ${ARGN})
  if(NOT OSTRA_UNITE)
    return()
  endif()
  set_target_properties(${CIBLE} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TAILLE})
  # GCC takes every source of a batch but the batch's own file for a header, and warns of a class
  # there (a test fixture's test) whose base is in an unnamed namespace: within one source, as here,
  # that is sound.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${CIBLE} PRIVATE -Wno-subobject-linkage)
  endif()
  if(U_SEULS)
    list(TRANSFORM U_SEULS PREPEND ${CMAKE_SOURCE_DIR}/)
    set_source_files_properties(${U_SEULS} TARGET_DIRECTORY ${CIBLE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
