# Only one file knows the revision, so that a new commit recompiles nothing else.
execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
    string(REPEAT 0 40 revision)
endif()
set_source_files_properties(src/connection/config/build_info.cpp PROPERTIES
                            COMPILE_DEFINITIONS TIDELARK_REVISION="${revision}")
