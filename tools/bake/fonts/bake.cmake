# Fonts are described in assets/fonts/. Their typefaces are the only assets that come from packages.
ship(fonts/*.json)
foreach(typeface Mplus2-Regular.otf wqy-microhei.ttc)
  find_file(typeface_${typeface} ${typeface} PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus truetype/wqy REQUIRED)
  set(source ${typeface_${typeface}})
  bake(OUTPUT ${BAKED}/fonts/${typeface} COMMAND cp ${source} ${BAKED}/fonts/${typeface} DEPENDS ${source})
endforeach()
