# How libraries, programs and tests are declared. Sources are always globbed, so adding a file edits no list.

function(glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(apply_common_options target hot)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    if(hot)
        target_compile_options(${target} PRIVATE ${TIDELARK_HOT_OPTIONS})
    else()
        target_compile_options(${target} PRIVATE ${TIDELARK_PLAIN_OPTIONS})
    endif()
endfunction()

# tidelark_library(name [HOT] [LAYER] FOLDERS folder... [FEATURES folder [SHARED subfolder...]] [USES library...]
#                  [WRAPS third-party library...])
# Its objects are linked whole, so that types which register themselves are never dropped. HOT code is optimised in
# the test build too. The headers of what it WRAPS are not visible to its users. The files of a LAYER may include only
# from its own folders and those of the layers it USES, however deep; layer-check fails the build otherwise. The
# subfolders of a FEATURES folder include one another only through a header that says it is their interface, but
# any of them the SHARED ones.
function(tidelark_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT;LAYER" "FEATURES" "FOLDERS;USES;WRAPS;SHARED")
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
    apply_common_options(${name}-objects ${arg_HOT})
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

# tidelark_program(name main.cpp... USES library...)
function(tidelark_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    apply_common_options(${name} FALSE)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(${name} layer-check template-check statics-check)
endfunction()

# tidelark_tests(name FOLDERS folder... USES library...) makes the program test-<name>.
function(tidelark_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    glob_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        return()
    endif()
    tidelark_program(test-${name} ${sources} USES ${arg_USES} GTest::gmock_main)
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

    # Each test is labelled with the folder of its source below tests/, as a journey is with its own, so that
    # `ctest -L` picks the tests of one feature. Read from the program, as the tests are, after they are listed.
    set(program $<TARGET_FILE:test-${name}>)
    set(labels ${CMAKE_CURRENT_BINARY_DIR}/test-${name}_labels.cmake)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/test-${name}_label.cmake CONTENT "if(EXISTS \"${program}\")
  if(NOT EXISTS \"${labels}\" OR NOT \"${labels}\" IS_NEWER_THAN \"${program}\")
    execute_process(COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/scripts/test_labels.py \"${program}\" \"${labels}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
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
