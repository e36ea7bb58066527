# sounds/*/NAME.json, a recipe played on the instruments of sounds/instruments.json, becomes sounds/NAME.wav.
set(instruments ${SOURCES}/sounds/instruments.json)
file(GLOB recipes CONFIGURE_DEPENDS ${SOURCES}/sounds/*/*.json)
foreach(recipe ${recipes})
  cmake_path(GET recipe STEM name)
  set(wave ${BAKED}/sounds/${name}.wav)
  bake(OUTPUT ${wave} COMMAND bake_sounds ${instruments} ${recipe} ${wave} DEPENDS bake_sounds ${instruments} ${recipe})
endforeach()
