# Models, materials and shaders are read as they are written.
ship(models/*.json materials/*.json shaders/*.json)
