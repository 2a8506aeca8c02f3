# The build settings. They fill one struct, Platform::BuildSettings, through src/app/ConfiguredSettings.cpp.in.
# The server that runs alone takes only the key text, through src/localserver/ConfiguredApiKey.cpp.in.

set(SKARVEL_SERVER_ADDRESS "" CACHE STRING "The game server's base address, ending in /; empty starts the local server")
set(SKARVEL_CA_FILE "" CACHE FILEPATH "The certificates that vouch for that server; empty takes the system's")
set(SKARVEL_API_KEY "0123456789abcdef" CACHE STRING "The key text that game and server share")
set(SKARVEL_LOGIN_KEY "qwmrtzpn" CACHE STRING "The login key before the server has issued one")
set(SKARVEL_OS_TYPE "Android" CACHE STRING "The operating system that the platform reports itself as")
set(SKARVEL_COLLECTOR_ADDRESS "" CACHE STRING "The log collector's base address; empty forwards nothing")
set(SKARVEL_STORE_LINK "" CACHE STRING "The game's store page")
set(SKARVEL_HELP_DESK_LINK "" CACHE STRING "The help desk's base address")
set(SKARVEL_ADS_APP_ID "" CACHE STRING "The game's identifier at the video service")
set(SKARVEL_ADS_UNIT_ID "" CACHE STRING "The rewarded video's identifier")
set(SKARVEL_ADS_TEST_DEVICES "" CACHE STRING "The devices that get test videos from the test server's builds, as a,b")
set(SKARVEL_GAMES_SERVICE_IDS "" CACHE STRING "Leaderboard and achievement identifiers, as key=id;key=id")

list(TRANSFORM SKARVEL_GAMES_SERVICE_IDS REPLACE "^([^=]*)=(.*)$" "{\"\\1\", \"\\2\"}" OUTPUT_VARIABLE pairs)
list(JOIN pairs ", " SKARVEL_GAMES_SERVICE_PAIRS)
configure_file(${PROJECT_SOURCE_DIR}/src/app/ConfiguredSettings.cpp.in generated/ConfiguredSettings.cpp @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/localserver/ConfiguredApiKey.cpp.in generated/ConfiguredApiKey.cpp @ONLY)
