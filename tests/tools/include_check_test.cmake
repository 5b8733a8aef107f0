# The include check itself (tools/check_includes.py): on a fixture whose floor
# header includes a menu and the engine's runtime it must fail and name both
# lines; on a clean header it must pass and write its stamp.
#   cmake -DPYTHON=... -DCHECKER=... -DFIXTURE=... -DSTAMP=... -P include_check_test.cmake
set(root "${FIXTURE}/src")
set(allowed --allowed store/floor core platform)

execute_process(
  COMMAND "${PYTHON}" "${CHECKER}" --library store_floor --root "${root}" ${allowed}
          --stamp "${STAMP}" "${root}/store/floor/checkout.h"
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a header that includes against the graph")
endif()
if(EXISTS "${STAMP}")
  message(FATAL_ERROR "a failed check wrote its stamp")
endif()
set(allowed_text "(allowed: store/floor/, core/, platform/)")
foreach(expected
    "src/store/floor/checkout.h:5: store_floor may not include \"ui/master_ui.h\" ${allowed_text}"
    "src/store/floor/checkout.h:6: store_floor may not include \"engine/runtime.h\" ${allowed_text}")
  string(FIND "${errors}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing: ${expected}\ngot:\n${errors}")
  endif()
endforeach()
string(REGEX MATCHALL "may not include" offences "${errors}")
list(LENGTH offences count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected 2 offences, got ${count}:\n${errors}")
endif()

execute_process(
  COMMAND "${PYTHON}" "${CHECKER}" --library store_floor --root "${root}" ${allowed}
          --stamp "${STAMP}" "${root}/core/ok.h"
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${STAMP}")
  message(FATAL_ERROR "the check refused a clean header (status ${result}):\n${errors}")
endif()
file(REMOVE "${STAMP}")
