# Read by ctest as it starts: a test of `playtest prove` for each mission that `playtest missions` lists, so that the
# catalogue alone says which missions there are. `playtest` is set by the file that includes this one.
execute_process(COMMAND "${playtest}" missions OUTPUT_VARIABLE lines ERROR_VARIABLE log RESULT_VARIABLE failed)
if(failed)
    # Shown as a test that fails, with the reason, rather than as missions that are silently not proved.
    add_test(playtest.missions "${playtest}" missions)
    return()
endif()
string(REGEX REPLACE "\n$" "" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")
foreach(line IN LISTS lines)
    string(JSON mission GET "${line}" mission)
    add_test(playtest.prove-${mission} "${playtest}" prove ${mission})
    set_tests_properties(playtest.prove-${mission} PROPERTIES LABELS slow)
endforeach()
