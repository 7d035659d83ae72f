# One target a folder. Each function takes the folder's own .cpp and .h files as the sources, and
#   LINK ...      what the folder's headers need: whoever links the folder may use these too
#   PRIVATE ...   what only its sources need
# A folder's headers are included by their path from the project's root, and can be included only by
# targets that link it.

# What ./run.sh needs: the programs, their libraries and their data.
add_custom_target(programs)

# Adds those of the named folders (all subfolders when none is named) that have a CMakeLists.txt.
function(korva_add_folders)
    set(patterns ${ARGN})
    if(NOT patterns)
        set(patterns *)
    endif()
    list(TRANSFORM patterns APPEND /CMakeLists.txt)
    foreach(pattern IN LISTS patterns)
        file(GLOB lists CONFIGURE_DEPENDS ${pattern})
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# An include directory through which the current folder, and no other, can be reached.
function(_korva_expose_folder target scope)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# Parsing Qt's headers is most of the compile time, so each of these sets is parsed only once.
function(_korva_precompile target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;HEADERS")
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers <algorithm> <functional> <memory> <optional> <span> <vector> <QDateTime> <QDir> <QEvent> <QHash>
                 <QObject> <QPointer> <QStringList> <QTimer>)
set(widget_headers ${core_headers} <QApplication> <QBoxLayout> <QDialog> <QLabel> <QLineEdit> <QListWidget>
                   <QMdiSubWindow> <QPainter> <QPushButton> <QtGui/qevent.h>)
_korva_precompile(pch_core LINK Qt6::Core HEADERS ${core_headers})
_korva_precompile(pch_widgets LINK Qt6::Widgets HEADERS ${widget_headers})
_korva_precompile(pch_tests LINK Qt6::Widgets GTest::gmock HEADERS ${widget_headers} <gmock/gmock.h> <gtest/gtest.h>)

function(_korva_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH" "LINK;PRIVATE")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC korva_include ${arg_LINK} PRIVATE ${arg_PRIVATE})
    _korva_expose_folder(${target} PUBLIC)

    # Mostly empty, and then quicker without the precompiled header.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    set(linked ${arg_LINK} ${arg_PRIVATE})
    if(arg_PCH)
        target_precompile_headers(${target} REUSE_FROM ${arg_PCH})
    elseif(Qt6::Widgets IN_LIST linked)
        target_precompile_headers(${target} REUSE_FROM pch_widgets)
    elseif(Qt6::Core IN_LIST linked OR korva_platform IN_LIST linked)
        target_precompile_headers(${target} REUSE_FROM pch_core)
    endif()
endfunction()

# A static library: a folder of a program, or code that several modules carry.
function(korva_library target)
    add_library(${target} STATIC)
    _korva_folder(${target} ${ARGN})
endfunction()

# A shared library in lib/korva with a C++ interface.
function(korva_shared_library target)
    add_library(${target} SHARED)
    _korva_folder(${target} ${ARGN})
    add_dependencies(programs ${target})
    install(TARGETS ${target} LIBRARY DESTINATION ${KORVA_LIBRARY_DIR})
endfunction()

# lib/korva/lib<name>.so, which exports only what is declared KORVA_EXPORT. Tests of its inner classes
# link <name>_objects.
function(korva_module name)
    korva_library(${name}_objects ${ARGN})
    set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
    file(CONFIGURE OUTPUT ${name}_module.cpp CONTENT "")
    add_library(${name} SHARED ${CMAKE_CURRENT_BINARY_DIR}/${name}_module.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF LINK_DEPENDS ${exports})
    target_link_libraries(${name} PUBLIC korva_include PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_objects>)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
    add_dependencies(programs ${name})
    install(TARGETS ${name} LIBRARY DESTINATION ${KORVA_LIBRARY_DIR})
endfunction()

function(_korva_executable target)
    add_executable(${target})
    _korva_folder(${target} ${ARGN})
    if(KORVA_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
        target_link_options(${target} PRIVATE -rdynamic)
    endif()
endfunction()

# An installed program in bin.
function(korva_program target)
    _korva_executable(${target} ${ARGN})
    add_dependencies(programs ${target})
    install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# A program for developers, in the named directory of the build tree.
function(korva_developer_program target directory)
    _korva_executable(${target} ${ARGN})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${directory})
endfunction()

# The tests of one folder. Each test runs in a process of its own. NEEDS names the modules and programs
# that they load or start.
function(korva_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NEEDS;LINK")
    korva_developer_program(${target} tests PCH pch_tests LINK test_support ${arg_LINK})
    add_dependencies(${target} korupgrd korva_data ${arg_NEEDS})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 300)
endfunction()

# The benchmarks of one folder; bench/run.sh builds and runs them all.
function(korva_benchmark target)
    korva_developer_program(${target} bench LINK bench_support ${ARGN})
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_dependencies(${target} programs)
    add_dependencies(benchmarks ${target})
endfunction()

# A fuzz target: a folder with LLVMFuzzerTestOneInput and a corpus/ of seeds and past finds. Outside the
# fuzz preset it becomes a test that replays the corpus.
function(korva_fuzzer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NEEDS;LINK")
    korva_developer_program(${target} fuzz LINK fuzz_support ${arg_LINK})
    add_dependencies(${target} korupgrd korva_data ${arg_NEEDS})
    add_dependencies(fuzzers ${target})
    if(KORVA_FUZZ)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${target} PRIVATE fuzz_replay)
        add_test(NAME Replay.${target} COMMAND ${target} ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    endif()
endfunction()
