# How libraries, programs and tests are declared. Sources are always globbed, so adding a file edits no list.

function(glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kind: HOT, PLAIN or TEST, which picks the level and the precompiled header (see toolchain.cmake).
function(apply_common_options target kind)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${TIDELARK_${kind}_OPTIONS})
endfunction()

# tidelark_library(name [HOT | TESTS] [LAYER] FOLDERS folder... [FEATURES folder [SHARED subfolder...]] [USES library...]
#                  [WRAPS third-party library...])
# Its objects are linked whole, so that types which register themselves are never dropped. HOT code is optimised in
# the test build too; TESTS code is compiled with the test framework's headers precompiled. The headers of what it
# WRAPS are not visible to its users. The files of a LAYER may include only from its own folders and those of the
# layers it USES, however deep; layer-check fails the build otherwise. The subfolders of a FEATURES folder include one
# another only through a header that says it is their interface, but any of them the SHARED ones.
function(tidelark_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT;TESTS;LAYER" "FEATURES" "FOLDERS;USES;WRAPS;SHARED")
    if(arg_LAYER)
        declare_layer(${name} "${arg_FOLDERS}" "${arg_USES}")
    endif()
    if(arg_FEATURES)
        list(JOIN arg_SHARED "," shared)
        set_property(TARGET layer-check APPEND PROPERTY LAYERS "${arg_FEATURES}/*=${shared}")
    endif()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    glob_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name}-objects OBJECT ${sources})
    set(kind PLAIN)
    if(arg_HOT)
        set(kind HOT)
    elseif(arg_TESTS)
        set(kind TEST)
    endif()
    apply_common_options(${name}-objects ${kind})
    target_link_libraries(${name}-objects PRIVATE ${arg_WRAPS})
    list(TRANSFORM arg_WRAPS REPLACE ".+" "$<LINK_ONLY:\\0>")
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}-objects> ${arg_WRAPS})
    add_dependencies(${name} ${name}-objects)
endfunction()

# Hands cmake/check_layers.sh one argument a folder: "src/core=core,engine,platform", the folder and what its files
# may include.
function(declare_layer name folders uses)
    list(TRANSFORM folders REPLACE ".*/" "" OUTPUT_VARIABLE reach)
    foreach(used IN LISTS uses)
        get_property(below GLOBAL PROPERTY TIDELARK_REACH_${used})
        list(APPEND reach ${below})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set_property(GLOBAL PROPERTY TIDELARK_REACH_${name} ${reach})
    list(JOIN reach "," reach)
    foreach(folder IN LISTS folders)
        set_property(TARGET layer-check APPEND PROPERTY LAYERS "${folder}=${reach}")
    endforeach()
endfunction()

# tidelark_program(name [TESTS] main.cpp... USES library...)
function(tidelark_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "TESTS" "" "USES")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    if(arg_TESTS)
        apply_common_options(${name} TEST)
    else()
        apply_common_options(${name} PLAIN)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# tidelark_tests(name [COST seconds] FOLDERS folder... USES library...) makes the program test-<name>. A COST starts
# its tests before those without one when ctest has no timings of its own yet, as on a fresh machine.
function(tidelark_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "COST" "FOLDERS;USES")
    glob_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        return()
    endif()
    tidelark_program(test-${name} TESTS ${sources} USES ${arg_USES} GTest::gmock_main)
    # Listed as they are linked, beside the rest of the build, where ctest listed each changed program before the
    # first test, one after the other.
    set(cost)
    if(arg_COST)
        set(cost PROPERTIES COST ${arg_COST})
    endif()
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 60 ${cost})

    # Each test is labelled with the folder of its source below tests/, as a journey is with its own, so that
    # `ctest -L` picks the tests of one feature. Read from the program, as the tests are, when it is linked.
    set(labels ${CMAKE_CURRENT_BINARY_DIR}/test-${name}_labels.cmake)
    add_custom_command(TARGET test-${name} POST_BUILD
        COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/scripts/test_labels.py $<TARGET_FILE:test-${name}> ${labels}
        VERBATIM)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/test-${name}_label.cmake CONTENT "if(EXISTS \"${labels}\")
  include(\"${labels}\")
  foreach(test IN LISTS test-${name}_TESTS)
    string(REGEX REPLACE \"^${name}[.]([^.]+[.][^/]+).*\" \"\\\\1\" key \"\${test}\")
    if(DEFINED \"folder_of_\${key}\")
      set_tests_properties(\"\${test}\" PROPERTIES LABELS \"\${folder_of_\${key}}\")
    endif()
  endforeach()
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/test-${name}_label.cmake)
endfunction()
