# Compiler flags, the compiler cache and the precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tidelark needs Clang 19: GCC 12 miscompiles temporaries in co_await expressions. "
                        "Run ./play or ./test, or configure with a preset.")
endif()

option(TIDELARK_CHECKED "Build with the sanitizers and with warnings as errors" OFF)
option(TIDELARK_FUZZ "Also build the fuzz targets of tests/fuzz, which need clang's libFuzzer" OFF)
# Long random runs need the same checks, sooner: the soak preset optimises all code as the hot libraries are.
set(TIDELARK_CHECKED_LEVEL -O0 CACHE STRING "How far code that is not hot is optimised under the sanitizers")

# No fused multiply-add: scores are computed in 32-bit floats and must equal the server's.
set(base_flags -std=c++20 -pthread -fPIE -ffp-contract=off -DFMT_SHARED -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED)
if(TIDELARK_CHECKED)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function,alignment,pointer-overflow
                   -fno-sanitize-recover=all)
    list(APPEND base_flags ${sanitizers} -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_compile_options(-Werror)
    # Instrumented code is several times larger; calls in place of inline checks keep the everyday build quick to
    # compile. Optimised builds are for long runs, where inline checks pay back their compile time many times over, as
    # they do in the hot libraries, which every journey runs in every frame.
    if(TIDELARK_CHECKED_LEVEL STREQUAL "-O0")
        add_compile_options(-fsanitize-address-outline-instrumentation)
        set(hot_instrumentation -fno-sanitize-address-outline-instrumentation)
    endif()
    add_link_options(${sanitizers})
    set(plain_level ${TIDELARK_CHECKED_LEVEL})
    set(hot_level -O1)
    if(TIDELARK_FUZZ)
        list(APPEND base_flags -fsanitize=fuzzer-no-link)
        add_link_options(-fsanitize=fuzzer-no-link)
    endif()
elseif(TIDELARK_FUZZ)
    message(FATAL_ERROR "TIDELARK_FUZZ needs TIDELARK_CHECKED: use the fuzz preset")
else()
    set(plain_level -O2)
    set(hot_level -O2)
endif()
# A task or promise that is dropped is an error in every build: its failure would go unseen (see docs/style.md).
add_compile_options(${base_flags} -Wall -Wextra -Wno-missing-field-initializers -Wno-unused-parameter
                    -Werror=unused-result)
add_link_options(-pthread -fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
    set(TIDELARK_CACHE_DIR $ENV{XDG_CACHE_HOME}/tidelark)
elseif(DEFINED ENV{HOME})
    set(TIDELARK_CACHE_DIR $ENV{HOME}/.cache/tidelark)
else()
    set(TIDELARK_CACHE_DIR ${PROJECT_BINARY_DIR}/cache)
endif()

# Sets `result` to the options that compile at `level` with the precompiled header made of the given headers, one
# after the other. The header lies at one path per compiler, flag set and text, outside the build folder, because only
# then does ccache share objects between checkouts.
function(precompile_header level result)
    set(text "")
    foreach(header IN LISTS ARGN)
        set(source ${PROJECT_SOURCE_DIR}/cmake/${header})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(READ ${source} part)
        string(APPEND text "${part}")
    endforeach()
    string(MD5 key "${CMAKE_CXX_COMPILER_VERSION} ${base_flags} ${level} ${text}")
    set(folder ${TIDELARK_CACHE_DIR}/pch/${key})
    set(compile ${CMAKE_CXX_COMPILER} ${base_flags} ${level})

    file(MAKE_DIRECTORY ${folder})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    execute_process(COMMAND ${compile} -include-pch ${folder}/precompiled.pch -fsyntax-only -x c++ /dev/null
                    RESULT_VARIABLE missing_or_stale OUTPUT_QUIET ERROR_QUIET)
    if(missing_or_stale)
        file(WRITE ${folder}/precompiled.h "${text}")
        execute_process(COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header
                                ${folder}/precompiled.h -o ${folder}/precompiled.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(${result} ${level} "SHELL:-include-pch ${folder}/precompiled.pch" PARENT_SCOPE)
endfunction()

precompile_header(${plain_level} TIDELARK_PLAIN_OPTIONS precompiled.h)
precompile_header(${hot_level} TIDELARK_HOT_OPTIONS precompiled.h)
list(APPEND TIDELARK_HOT_OPTIONS ${hot_instrumentation})
# Every test includes the test framework; its headers, precompiled, take a quarter off the test programs' compile time.
precompile_header(${plain_level} TIDELARK_TEST_OPTIONS precompiled.h precompiled_tests.h)
