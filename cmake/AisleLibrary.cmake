# aisle_library(NAME <name> DIRS <folder>... [DEPENDS <name>...] [PUBLIC_DIRS <folder>...] [ENGINE_INTERNALS])
#
# One static library, aisle_<name>, from the sources of its folders under src/
# (a subfolder that is another library's stays out), linked to the libraries
# it depends on. The dependency list is the library graph: the library may
# include its own folders and the public folders of everything it depends on,
# directly or through others, and nothing else. A build step checks that
# (tools/check_includes.py) before the library's objects compile and fails
# naming file:line and the include. docs/architecture.md draws the graph.
#
# PUBLIC_DIRS are the folders dependents may include (default: DIRS); the
# engine offers only platform/. ENGINE_INTERNALS lets a backend include every
# folder of the libraries it depends on, the engine's runtime included.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(AISLE_INCLUDE_CHECKER "${PROJECT_SOURCE_DIR}/tools/check_includes.py")

function(aisle_library)
  cmake_parse_arguments(PARSE_ARGV 0 arg "ENGINE_INTERNALS" "NAME" "DIRS;DEPENDS;PUBLIC_DIRS")
  if(NOT arg_NAME OR NOT arg_DIRS)
    message(FATAL_ERROR "aisle_library needs NAME and DIRS")
  endif()
  set(target aisle_${arg_NAME})
  set(src "${PROJECT_SOURCE_DIR}/src")

  # Sources and headers of the library's folders, less those of libraries
  # declared before it inside them (ui/bridge within ui).
  get_property(taken GLOBAL PROPERTY AISLE_LIBRARY_DIRS)
  set(sources "")
  set(checked "")
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${src}/${dir}/*.cpp" "${src}/${dir}/*.h")
    foreach(other IN LISTS taken)
      string(FIND "${other}/" "${dir}/" at)
      if(at EQUAL 0)
        list(FILTER found EXCLUDE REGEX "^${src}/${other}/")
      endif()
    endforeach()
    list(APPEND checked ${found})
    list(FILTER found INCLUDE REGEX "\\.cpp$")
    list(APPEND sources ${found})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY AISLE_LIBRARY_DIRS ${arg_DIRS})

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${src}")

  # What the library may include: its own folders, then the public folders of
  # its dependencies and of theirs.
  set(allowed ${arg_DIRS})
  set(closure "")
  foreach(dep IN LISTS arg_DEPENDS)
    if(NOT TARGET aisle_${dep})
      message(FATAL_ERROR "aisle_library(${arg_NAME}): ${dep} must be declared before it")
    endif()
    target_link_libraries(${target} PUBLIC aisle_${dep})
    get_property(reach TARGET aisle_${dep} PROPERTY AISLE_REACH)
    list(APPEND closure ${dep} ${reach})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  foreach(dep IN LISTS closure)
    if(arg_ENGINE_INTERNALS)
      get_property(dirs TARGET aisle_${dep} PROPERTY AISLE_DIRS)
    else()
      get_property(dirs TARGET aisle_${dep} PROPERTY AISLE_PUBLIC_DIRS)
    endif()
    list(APPEND allowed ${dirs})
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  if(NOT arg_PUBLIC_DIRS)
    set(arg_PUBLIC_DIRS ${arg_DIRS})
  endif()
  set_target_properties(${target} PROPERTIES
    AISLE_DIRS "${arg_DIRS}"
    AISLE_PUBLIC_DIRS "${arg_PUBLIC_DIRS}"
    AISLE_REACH "${closure}")

  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.includes")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND Python3::Interpreter "${AISLE_INCLUDE_CHECKER}" --library ${arg_NAME} --root "${src}"
            --allowed ${allowed} --stamp "${stamp}" ${checked}
    DEPENDS ${checked} "${AISLE_INCLUDE_CHECKER}"
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_includes)
endfunction()
