# The art pipeline. tools/bake is a program of the build, never shipped: it
# renders content/art/<atlas>/*.svg with librsvg and packs each folder into
# baked/art/<atlas>.png and <atlas>.yaml (the render module's atlas format).
# Each atlas re-bakes only when one of its SVG files or the tool changes.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(CLI11 REQUIRED)

# The baker's parts, shared by the program and its tests. tools/bake/sound* is
# the sound baking's, not this program's.
file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
list(FILTER bake_sources EXCLUDE REGEX "/(sound[^/]*|main)\\.cpp$")
add_library(simmer_bake STATIC ${bake_sources})
target_include_directories(simmer_bake PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(simmer_bake PUBLIC simmer_options fmt::fmt PkgConfig::CAIRO
    PRIVATE PkgConfig::RSVG PkgConfig::FONTCONFIG PkgConfig::STB)

add_executable(bake ${PROJECT_SOURCE_DIR}/tools/bake/main.cpp)
target_link_libraries(bake PRIVATE simmer_bake CLI11::CLI11)
target_compile_definitions(bake PRIVATE SIMMER_ART_DIR="${PROJECT_SOURCE_DIR}/content/art")
simmer_program(bake)

set(SIMMER_ART_SOURCE ${PROJECT_SOURCE_DIR}/content/art)
set(SIMMER_ART_BAKED ${CMAKE_BINARY_DIR}/baked/art)
file(GLOB art_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${SIMMER_ART_SOURCE}/*)
set(art_outputs)
set(art_atlases)
foreach(entry IN LISTS art_entries)
    if(NOT IS_DIRECTORY ${entry})
        continue()
    endif()
    get_filename_component(atlas ${entry} NAME)
    # Globbed at every build, so that a new or removed SVG re-bakes its atlas:
    # the file list is part of the command.
    file(GLOB svgs CONFIGURE_DEPENDS ${entry}/*.svg)
    list(SORT svgs)
    set(outputs ${SIMMER_ART_BAKED}/${atlas}.png ${SIMMER_ART_BAKED}/${atlas}.yaml)
    add_custom_command(OUTPUT ${outputs}
        COMMAND bake --atlas ${atlas} --out ${SIMMER_ART_BAKED} ${svgs}
        DEPENDS bake ${svgs}
        COMMENT "Baking the ${atlas} atlas"
        VERBATIM)
    list(APPEND art_outputs ${outputs})
    list(APPEND art_atlases ${atlas})
endforeach()
add_custom_target(art ALL DEPENDS ${art_outputs})

# An atlas whose folder is gone must not linger among the baked ones.
file(GLOB baked_descriptions ${SIMMER_ART_BAKED}/*.yaml)
foreach(description IN LISTS baked_descriptions)
    get_filename_component(atlas ${description} NAME_WE)
    if(NOT atlas IN_LIST art_atlases)
        file(REMOVE ${description} ${SIMMER_ART_BAKED}/${atlas}.png)
    endif()
endforeach()
