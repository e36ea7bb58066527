set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # g++ 12 raises it falsely inside std::string
endif()
add_link_options(-Wl,--as-needed)

set(TUMBO_SANITIZERS "" CACHE STRING "What to pass to -fsanitize, such as address,undefined or thread")
if(TUMBO_SANITIZERS)
  add_compile_options(-fsanitize=${TUMBO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TUMBO_SANITIZERS})
endif()

option(TUMBO_FUZZ "Build the fuzz targets for libFuzzer, which takes clang, and all code with its coverage probes" OFF)
if(TUMBO_FUZZ)
  # clang 14 fails on some functions that carry both the coverage probes and the check of indirect calls' types.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(LLD ld.lld)
if(LLD)
  add_link_options(-fuse-ld=lld)
endif()
