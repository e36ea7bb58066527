# The localisation table is the sum of these files, so they are checked together.
ship(text/*.csv)
file(GLOB_RECURSE tables CONFIGURE_DEPENDS ${SOURCES}/text/*.csv)
set(stamp ${CMAKE_CURRENT_BINARY_DIR}/texts_checked)
add_custom_command(
  OUTPUT ${stamp}
  COMMAND check_texts ${tables}
  COMMAND touch ${stamp}
  DEPENDS check_texts ${tables}
  COMMENT "Checking the texts"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY baked_files ${stamp})
