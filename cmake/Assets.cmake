# The target "assets": the application package, the bundles and the streaming assets, beside the host program.
set(package_file ${PROJECT_BINARY_DIR}/package.vantel3d)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
    OUTPUT ${package_file}
    COMMAND halcyra-pack ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}
    DEPENDS halcyra-pack ${asset_sources}
    COMMENT "Packing assets"
    VERBATIM)
add_custom_target(packed DEPENDS ${package_file})

# Filming takes some seconds, so it is done again only when the movie's own sources change.
set(intro_movie ${PROJECT_BINARY_DIR}/streaming/Movies/Intro.mp4)
file(GLOB intro_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shell/package/Movies/*)
add_custom_command(
    OUTPUT ${intro_movie}
    COMMAND halcyra-film ${package_file} Movies/Intro ${intro_movie}
    DEPENDS ${intro_sources}
    COMMENT "Filming the intro"
    VERBATIM)
add_custom_target(assets ALL DEPENDS ${intro_movie})
add_dependencies(assets packed)
