# Finds Recast (navigation-mesh building), Detour (queries) and DetourCrowd
# (agents). Debian's librecast-dev ships neither a CMake config nor a
# pkg-config file, so the headers and libraries are looked up by name.
#
# Defines RecastNavigation_FOUND and the imported targets
#   RecastNavigation::Recast, RecastNavigation::Detour, RecastNavigation::DetourCrowd
# and RecastNavigation::RecastNavigation, which brings all three.
include(FindPackageHandleStandardArgs)

find_path(RecastNavigation_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
find_library(RecastNavigation_Recast_LIBRARY NAMES Recast)
find_library(RecastNavigation_Detour_LIBRARY NAMES Detour)
find_library(RecastNavigation_DetourCrowd_LIBRARY NAMES DetourCrowd)

find_package_handle_standard_args(RecastNavigation
  REQUIRED_VARS RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY
                RecastNavigation_Detour_LIBRARY RecastNavigation_DetourCrowd_LIBRARY)

if(RecastNavigation_FOUND AND NOT TARGET RecastNavigation::RecastNavigation)
  foreach(part Recast Detour DetourCrowd)
    add_library(RecastNavigation::${part} UNKNOWN IMPORTED)
    set_target_properties(RecastNavigation::${part} PROPERTIES
      IMPORTED_LOCATION "${RecastNavigation_${part}_LIBRARY}"
      INTERFACE_INCLUDE_DIRECTORIES "${RecastNavigation_INCLUDE_DIR}")
  endforeach()
  # The crowd plans with Detour's queries.
  set_property(TARGET RecastNavigation::DetourCrowd PROPERTY INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)
  add_library(RecastNavigation::RecastNavigation INTERFACE IMPORTED)
  set_property(TARGET RecastNavigation::RecastNavigation PROPERTY INTERFACE_LINK_LIBRARIES
    RecastNavigation::Recast RecastNavigation::Detour RecastNavigation::DetourCrowd)
endif()

mark_as_advanced(RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY
  RecastNavigation_Detour_LIBRARY RecastNavigation_DetourCrowd_LIBRARY)
