# halcyra_layer(FOLDER [USES FOLDER...] [LIBRARIES TARGET...])
#
# Makes one target of every source file in FOLDER but a main.cpp; "backends/curl" gives the target "curl_backend".
# It is an object library: a scene names its components by text, so a linker must not drop what no code refers to.
function(halcyra_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
    string(REGEX REPLACE "backends/([a-z]+)" "\\1_backend" target "${folder}")
    string(REGEX REPLACE "backends/([a-z]+)" "\\1_backend" used "${arg_USES}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${used} PRIVATE ${arg_LIBRARIES})
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}>)

    list(JOIN arg_USES "," allowed)
    set_property(GLOBAL APPEND PROPERTY HALCYRA_LAYERS "${folder}=${allowed}")
endfunction()

# halcyra_program(NAME MAIN USES TARGET...)
function(halcyra_program name main)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# Fails the build when a file includes what its layer may not use.
function(halcyra_check_layers)
    get_property(layers GLOBAL PROPERTY HALCYRA_LAYERS)
    add_custom_target(layering ALL
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers ${layers}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the layering"
        VERBATIM)
endfunction()
