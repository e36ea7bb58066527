# assets/sprites/**/NAME.svg            the sprite NAME, packed into textures/atlas.runs
# assets/sprites/backdrops/**/NAME.svg  the sprite NAME, with textures/backdrops/NAME.runs to itself
# assets/textures/PATH.svg              textures/PATH.png
# sprites.json says where each sprite is.

# Pixels to an interface unit, unless a picture has a data-resolution. A screen 2400 pixels high has 1.25; backdrops are
# soft, and their pixels cost start-up time and memory.
set(sprite_resolution 1.25)
set(backdrop_resolution 0.75)

function(render_svg svg png resolution)
  cmake_path(GET png PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  file(RELATIVE_PATH name ${SOURCES} ${svg})
  add_custom_command(OUTPUT ${png} COMMAND bake_sprites render ${svg} ${png} ${resolution} DEPENDS bake_sprites ${svg}
                     COMMENT "Rendering ${name}" VERBATIM)
endfunction()

file(GLOB_RECURSE textures CONFIGURE_DEPENDS RELATIVE ${SOURCES} ${SOURCES}/textures/*.svg)
foreach(texture ${textures})
  cmake_path(REPLACE_EXTENSION texture LAST_ONLY png OUTPUT_VARIABLE png)
  render_svg(${SOURCES}/${texture} ${BAKED}/${png} 1)
  set_property(GLOBAL APPEND PROPERTY baked_files ${BAKED}/${png})
endforeach()

file(GLOB_RECURSE sprites CONFIGURE_DEPENDS RELATIVE ${SOURCES} ${SOURCES}/sprites/*.svg)
set(rendered_sprites "")
set(pack_arguments "")
set(pages ${BAKED}/textures/atlas.runs)
foreach(sprite ${sprites})
  cmake_path(GET sprite STEM LAST_ONLY name)
  if(DEFINED source_of_sprite_${name})
    message(FATAL_ERROR "assets/${sprite}: assets/${source_of_sprite_${name}} has the same name; rename one.")
  endif()
  set(source_of_sprite_${name} ${sprite})
  set(png ${CMAKE_CURRENT_BINARY_DIR}/sprites/${name}.png)
  if(sprite MATCHES "^sprites/backdrops/")
    set(page backdrops/${name})
    list(APPEND pages ${BAKED}/textures/${page}.runs)
    render_svg(${SOURCES}/${sprite} ${png} ${backdrop_resolution})
  else()
    set(page atlas)
    render_svg(${SOURCES}/${sprite} ${png} ${sprite_resolution})
  endif()
  list(APPEND rendered_sprites ${png})
  list(APPEND pack_arguments ${SOURCES}/${sprite} ${png} ${page})
endforeach()

bake(OUTPUT ${BAKED}/sprites.json ${pages}
     COMMAND bake_sprites pack ${BAKED}/sprites.json ${BAKED}/textures ${pack_arguments}
     DEPENDS bake_sprites ${rendered_sprites})
