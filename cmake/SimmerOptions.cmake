# Compile options shared by every target of the project.

add_library(simmer_options INTERFACE)
target_compile_options(simmer_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    -Wimplicit-fallthrough -Wdouble-promotion -Wnull-dereference
    -Wno-c++20-extensions
    # Keeps precompiled headers reusable from the compiler cache.
    -Xclang -fno-pch-timestamp
    # Damage, prices and timers are single precision and must round the same
    # on every machine: no fused multiply-add, no fast-math.
    -ffp-contract=off -fno-fast-math
)
target_compile_definitions(simmer_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

if(SIMMER_SANITIZE)
    target_compile_options(simmer_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(simmer_options INTERFACE -fsanitize=address,undefined)
    target_compile_definitions(simmer_options INTERFACE SIMMER_SANITIZE=1)
endif()
if(SIMMER_FUZZ)
    # Coverage for libFuzzer in every library; the fuzz targets link its main.
    target_compile_options(simmer_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Every layer is one static library; the build enforces that a layer only
# includes what lies below it. EXCLUDE leaves out a folder that is a layer of its own.
function(simmer_layer name)
    cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${ARG_EXCLUDE}/")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC simmer_options ${ARG_DEPENDS})
    target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)
endfunction()

# Every program of the project: under the sanitizers it keeps the GL driver's
# libraries loaded, so that leak reports can name what they found.
function(simmer_program name)
    target_link_libraries(${name} PRIVATE simmer_options)
    if(SIMMER_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_support.cpp)
    endif()
endfunction()
