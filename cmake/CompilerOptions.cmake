set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Stored maps depend on exact floating-point results, which fused operations would change.
add_compile_options(-ffp-contract=off)
# A map file can be up to 4 GiB long, which the default file offsets of 32-bit devices do not reach.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  add_compile_definitions(_FILE_OFFSET_BITS=64)
endif()

set(OSTRID_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(OSTRID_SANITIZERS)
  # `char` is unsigned on the devices; the release build here covers the signed case.
  add_compile_options(-fsanitize=${OSTRID_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -funsigned-char)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${OSTRID_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
