# The browser build's libraries. Emscripten sees only its own system root, so
# the header-only libraries come in through a folder of links to their Debian
# headers (never /usr/include itself, whose libc headers are the host's), and
# Recast/Detour is compiled from the sources of Debian's source package,
# unpacked by scripts/setup_web.sh.
set(AISLE_WEB_HEADERS "${CMAKE_BINARY_DIR}/web_headers")
file(MAKE_DIRECTORY "${AISLE_WEB_HEADERS}")
foreach(dir glm nlohmann stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${AISLE_WEB_HEADERS}/${dir}" SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${AISLE_WEB_HEADERS}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${AISLE_WEB_HEADERS}")
add_library(PkgConfig::STB INTERFACE IMPORTED)
set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${AISLE_WEB_HEADERS}/stb")

# Recast/Detour: the Recast, Detour and DetourCrowd the native build links
# from librecast-dev, compiled from the unpacked source package with its own
# headers, which match its sources.
set(AISLE_WEB_RECAST_SOURCE "" CACHE PATH "Unpacked recastnavigation source package (scripts/setup_web.sh)")
add_library(RecastNavigation::RecastNavigation INTERFACE IMPORTED)
set(AISLE_WEB_HAS_NAVIGATION OFF)
if(AISLE_WEB_RECAST_SOURCE AND EXISTS "${AISLE_WEB_RECAST_SOURCE}/Recast/Source/Recast.cpp")
  set(recast_sources "")
  set(recast_headers "")
  foreach(part Recast Detour DetourCrowd)
    file(GLOB part_sources "${AISLE_WEB_RECAST_SOURCE}/${part}/Source/*.cpp")
    list(APPEND recast_sources ${part_sources})
    list(APPEND recast_headers "${AISLE_WEB_RECAST_SOURCE}/${part}/Include")
  endforeach()
  add_library(aisle_web_recast STATIC ${recast_sources})
  target_include_directories(aisle_web_recast SYSTEM PUBLIC ${recast_headers})
  target_compile_options(aisle_web_recast PRIVATE -w)
  set_property(TARGET RecastNavigation::RecastNavigation PROPERTY INTERFACE_LINK_LIBRARIES aisle_web_recast)
  set(AISLE_WEB_HAS_NAVIGATION ON)
else()
  # The native package's headers let the rest compile; the page then stops
  # at its first navigation call, which the browser names.
  if(NOT EXISTS "/usr/include/recastnavigation")
    message(FATAL_ERROR "/usr/include/recastnavigation is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK "/usr/include/recastnavigation" "${AISLE_WEB_HEADERS}/recastnavigation" SYMBOLIC)
  set_target_properties(RecastNavigation::RecastNavigation PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${AISLE_WEB_HEADERS}/recastnavigation")
  message(WARNING "No Recast/Detour sources (AISLE_WEB_RECAST_SOURCE='${AISLE_WEB_RECAST_SOURCE}'): "
    "this web build has no navigation: the page compiles but stops at boot, naming the missing call "
    "(scripts/setup_web.sh fetches the sources)")
endif()

# Float std::to_chars/from_chars, which the browser's libc++ lacks.
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/src/web/charconv_floats.h")
