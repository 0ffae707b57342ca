# Everything the game loads lies under share/orvane: art, pictures and sounds.
set(ORVANE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/orvane)
file(MAKE_DIRECTORY ${ORVANE_SHARE_DIR})
# Installed where Debian puts a game: the programs in games/, what they load in share/games/orvane.
include(GNUInstallDirs)
set(ORVANE_PROGRAM_DIR games)
set(ORVANE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/orvane)

# The two slow kinds. A build that borrows them from another leaves these targets empty.
add_custom_target(pictures ALL)
add_custom_target(sounds ALL)
foreach(kind pictures sounds)
    if(ORVANE_BAKED_DIR)
        file(CREATE_LINK ${ORVANE_BAKED_DIR}/${kind} ${ORVANE_SHARE_DIR}/${kind} SYMBOLIC)
    else()
        file(MAKE_DIRECTORY ${ORVANE_SHARE_DIR}/${kind})
    endif()
endforeach()

add_custom_target(assets)
add_dependencies(assets drawings pictures sounds)
