# What the browser build needs of the system, in place of the desktop's packages: Debian's
# header-only JSON library, seen through a folder that holds it alone (the system include folder
# would shadow the toolchain's own C library), and exceptions, the engine's error path, as wasm
# exceptions. No SDL, no fontconfig, no threads.
set(INLAY_SYSTEM_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${INLAY_SYSTEM_HEADERS})
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev")
endif()
file(CREATE_LINK /usr/include/nlohmann ${INLAY_SYSTEM_HEADERS}/nlohmann SYMBOLIC)
add_library(inlay_json INTERFACE)
target_include_directories(inlay_json SYSTEM INTERFACE ${INLAY_SYSTEM_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS inlay_json)

add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# Test programs run under node; Debian's node 18 loads the output only without its fetch.
find_program(INLAY_NODE NAMES nodejs node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${INLAY_NODE} --no-experimental-fetch)
