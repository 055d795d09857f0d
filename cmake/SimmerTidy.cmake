# `cmake --build --preset release --target tidy` runs clang-tidy's chosen checks over the sources.
find_program(RUN_CLANG_TIDY NAMES run-clang-tidy-19 run-clang-tidy)
find_program(CLANG_TIDY NAMES clang-tidy-19 clang-tidy)
if(RUN_CLANG_TIDY AND CLANG_TIDY)
    add_custom_target(tidy
        COMMAND ${RUN_CLANG_TIDY} -quiet -clang-tidy-binary ${CLANG_TIDY}
                -p ${CMAKE_BINARY_DIR} -j 8 "/(src|tools)/.*[.]cpp$"
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "clang-tidy"
        USES_TERMINAL
        VERBATIM)
endif()
