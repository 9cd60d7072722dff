set(PELLORY_COMMON_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
  <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The sources below the given folders.
function(pellory_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library made of FOLDERS that stands ON lower floors and WRAPS outside libraries, which it keeps to itself.
function(pellory_floor name)
  cmake_parse_arguments(floor "" "" "FOLDERS;ON;WRAPS" ${ARGN})
  pellory_sources(sources ${floor_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${floor_ON})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${floor_ON} PRIVATE ${floor_WRAPS})
  if(name STREQUAL "engine")
    target_precompile_headers(${name} PRIVATE ${PELLORY_COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM engine)
  endif()
endfunction()
