# The game model: characters, world, engine, AI, saves and the network protocol call one another as
# the game's classes do, so they are one library. Each keeps its own folder, one topic each; every
# .cpp of those folders belongs to it. It includes no GUI toolkit (tests/architecture checks).
set(OSTRA_MODELE_DOSSIERS engine/state world/state characters world engine engine/loop ai saves net)
set(OSTRA_MODELE_SOURCES)
foreach(_dossier IN LISTS OSTRA_MODELE_DOSSIERS)
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${_dossier}/*.cpp)
  list(APPEND OSTRA_MODELE_SOURCES ${_sources})
endforeach()
add_library(ostra_modele STATIC ${OSTRA_MODELE_SOURCES})
target_include_directories(ostra_modele PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(ostra_modele PUBLIC ostra_base ostra_config ostra_script ostra_network)

# The names the folders had as libraries of their own, kept for the programs that link them.
foreach(_nom characters world engine ai saves net commentaires)
  add_library(ostra_${_nom} ALIAS ostra_modele)
endforeach()
