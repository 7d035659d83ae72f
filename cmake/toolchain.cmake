# Compiler, linker and cache settings, and the layout of the build tree, which is that of an installation.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# -fPIC for programs too, so that one precompiled header serves every target.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror
                    -fno-semantic-interposition)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(KORVA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(KORVA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-unused-command-line-argument)
endif()

find_program(MOLD mold)
if(MOLD AND NOT KORVA_FUZZ)
    add_link_options(-fuse-ld=mold)
endif()

# With paths taken relative to the project's root, all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(KORVA_LIBRARY_DIR lib/korva)
set(KORVA_DATA_DIR share/korva)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${KORVA_LIBRARY_DIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN" "$ORIGIN/../${KORVA_LIBRARY_DIR}")
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)

# Qt would compile each test's absolute directory into it, which nothing reads and no cache can share.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
