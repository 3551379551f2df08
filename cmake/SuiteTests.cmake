# Read by ctest, not by cmake: registers the tests of one test program a suite at a time (see
# pandello_suite_tests in Pandello.cmake).
#
# pandello_add_suites(<program> <launcher> <label> <prefix> <list file> <timeout> <serial suites>
#                     <alone suites> <environment...>)
# Lists the program's tests (once per build of the program, kept in <list file>) and adds one
# ctest test "<prefix><Suite>" per suite, which runs the suite's tests in one process. A suite's
# COST is its number of tests, so that a run without a history of times starts the large suites
# first instead of leaving them for the end. The serial suites run while no other test runs; the
# tests of the alone suites run each in a process of its own, "<prefix><Suite>.<Test>".
function(pandello_add_suites program launcher label prefix list_file timeout serial alone)
  set(environment ${ARGN})
  if(NOT EXISTS "${program}")
    add_test("${prefix}NOT_BUILT" "${program}")
    return()
  endif()
  if(NOT EXISTS "${list_file}" OR "${program}" IS_NEWER_THAN "${list_file}")
    # With the program's values in its own environment only: ctest's, which every later listing
    # and every test without a value of its own inherits, stays as it is.
    execute_process(COMMAND env ${environment} ${launcher} "${program}" --gtest_list_tests
      OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
    if(NOT status EQUAL 0)
      message(WARNING "${program} could not list its tests (${status}):\n${errors}")
      add_test("${prefix}NOT_LISTED" "${program}" --gtest_list_tests)
      return()
    endif()
    file(WRITE "${list_file}" "${listing}")
  endif()
  file(STRINGS "${list_file}" lines)

  set(suites)
  set(suite)
  foreach(line IN LISTS lines)
    # "Suite." or "Instance/Suite.  # TypeParam = ..." opens a suite; "  Name" is one of its tests.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      if(suite MATCHES "^DISABLED_|/DISABLED_")
        set(suite)
      endif()
    elseif(suite AND line MATCHES "^  ([^ #]+)")
      set(test "${CMAKE_MATCH_1}")
      if(NOT test MATCHES "^DISABLED_")
        if(NOT DEFINED tests_${suite})
          list(APPEND suites "${suite}")
        endif()
        list(APPEND tests_${suite} "${test}")
      endif()
    endif()
  endforeach()

  foreach(suite IN LISTS suites)
    list(FIND alone "${suite}" at)
    if(at EQUAL -1)
      list(LENGTH tests_${suite} count)
      pandello_add_suite_test("${prefix}${suite}" "${suite}.*" ${count})
    else()
      foreach(test IN LISTS tests_${suite})
        pandello_add_suite_test("${prefix}${suite}.${test}" "${suite}.${test}" 1)
      endforeach()
    endif()
  endforeach()
endfunction()

# One ctest test of pandello_add_suites, with the caller's program, launcher, timeout, serial
# suites and environment.
macro(pandello_add_suite_test name filter cost)
  add_test("${name}" ${launcher} "${program}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES
    ENVIRONMENT "${environment}"
    LABELS ${label}
    TIMEOUT ${timeout}
    COST ${cost}
    # A filter that ran no test is a fault of the registration, not a pass.
    FAIL_REGULAR_EXPRESSION "Running 0 tests from")
  list(FIND serial "${suite}" serial_at)
  if(NOT serial_at EQUAL -1)
    set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endmacro()
