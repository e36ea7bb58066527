# tracks/<group>/<id>.txt and tracks/tutorial.txt become the index and the piece files under data/.
file(GLOB pieces CONFIGURE_DEPENDS ${SOURCES}/tracks/*/*.txt)
file(GLOB track_scripts ${CMAKE_CURRENT_LIST_DIR}/*.py)
list(TRANSFORM pieces REPLACE "^.*/([^/]+)\\.txt$" "${BAKED}/data/map/\\1" OUTPUT_VARIABLE piece_files)
# Two pieces of one id are the bake's to refuse with their names. As two outputs of one name they would stop Ninja
# from reading its rules at all, and so from noticing a rename that mends them.
list(REMOVE_DUPLICATES piece_files)
bake(
  OUTPUT ${BAKED}/data/tracks ${BAKED}/data/tutorialInfo ${BAKED}/data/tutorialTrack ${piece_files}
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/bake_tracks.py ${BAKED}/data ${SOURCES}/tracks/tutorial.txt ${pieces}
  DEPENDS ${track_scripts} ${SOURCES}/tracks/tutorial.txt ${pieces})
