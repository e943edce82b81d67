# Build types: Release to play, Check for the tests (with sanitizers), Dev for the quickest edit and run.
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Check or Dev" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEV "-Og -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_CHECK "-O1 -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined -fno-sanitize-recover=all")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The step counts of many game loops depend on plain float arithmetic, so nothing may be fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
option(FABLEFRAY_WERROR "Treat warnings as errors" OFF)
if(FABLEFRAY_WERROR)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness is what precompiled headers need. Paths are looked up relative to the checkout, so a release
    # build in a fresh clone elsewhere takes the results, precompiled headers too, that another checkout left; builds
    # with debug information also hash the build folder's place, which their objects hold.
    # A precompiled header remembers the exact text of its headers. So every compile is looked up by the text
    # of what it includes (the depend mode), never by its preprocessed output: that has no comments, and after a
    # comment changed in a header the old precompiled header came back, and the header was then included twice.
    # The namespace keeps these results apart from the ones that caches hold from the old way.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=true
        CCACHE_NAMESPACE=headers-by-text
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# All C++ sources below `folder`. A new file is picked up by the next build.
function(fablefray_sources result folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()
