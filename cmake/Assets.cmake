# Packs assets/ into the application package and the bundles, beside the host program.
if(NOT TARGET halcyra-pack)
    return()
endif()
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/package.vantel3d
    COMMAND halcyra-pack ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}
    DEPENDS halcyra-pack ${asset_sources}
    COMMENT "Packing assets"
    VERBATIM)
add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/package.vantel3d)
