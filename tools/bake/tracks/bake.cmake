# tracks/<group>/<id>.txt and tracks/tutorial.txt become the index and the piece files under data/.
file(GLOB pieces CONFIGURE_DEPENDS ${SOURCES}/tracks/*/*.txt)
file(GLOB track_scripts ${CMAKE_CURRENT_LIST_DIR}/*.py)
list(TRANSFORM pieces REPLACE "^.*/([^/]+)\\.txt$" "${BAKED}/data/map/\\1" OUTPUT_VARIABLE piece_files)
bake(
  OUTPUT ${BAKED}/data/tracks ${BAKED}/data/tutorialInfo ${BAKED}/data/tutorialTrack ${piece_files}
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/bake_tracks.py ${BAKED}/data ${SOURCES}/tracks/tutorial.txt ${pieces}
  DEPENDS ${track_scripts} ${SOURCES}/tracks/tutorial.txt ${pieces})
