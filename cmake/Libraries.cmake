find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(FLATC flatc REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 egl freetype2 sqlite3 libcurl)
pkg_check_modules(numbers REQUIRED IMPORTED_TARGET gmpxx)
pkg_check_modules(text REQUIRED IMPORTED_TARGET libcrypto libpcre2-8)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Vectors start at zero, and rotations at the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
