# add_script_test(name script [CASES case...] [ARGS argument...] [TIMEOUT seconds]
#                 [SESSION_BUS] [WHOLE_ADDRESS_SPACE])
# A bash script of the calling folder as a test, ended after TIMEOUT seconds (60 unless
# told). With CASES, one test a case, named name followed by the case's label: a case is
# "label", which the script gets as its first argument, or "label|argument|...", whose
# arguments it gets instead (an empty one stays). ARGS follow those. SESSION_BUS runs the
# script in a D-Bus session of its own. WHOLE_ADDRESS_SPACE marks a test that limits the
# program's address space: the address sanitizer reserves terabytes of it, so its build
# runs none of them.
function(add_script_test name script)
    cmake_parse_arguments(PARSE_ARGV 2 arg "SESSION_BUS;WHOLE_ADDRESS_SPACE" "TIMEOUT" "CASES;ARGS")
    if(NOT DEFINED arg_TIMEOUT)
        set(arg_TIMEOUT 60)
    endif()
    set(command bash ${CMAKE_CURRENT_SOURCE_DIR}/${script})
    if(arg_SESSION_BUS)
        list(PREPEND command dbus-run-session --)
    endif()
    if(NOT DEFINED arg_CASES)
        set(tests ${name})
        add_test(NAME ${name} COMMAND ${command} ${arg_ARGS})
    endif()
    foreach(case IN LISTS arg_CASES)
        string(REPLACE "|" ";" fields "${case}")
        list(POP_FRONT fields label)
        if(NOT case MATCHES "[|]")
            set(fields "${label}")
        endif()
        # An empty argument would vanish from the command; an expression for nothing stays.
        set(arguments)
        foreach(field IN LISTS fields)
            if(field STREQUAL "")
                set(field "$<0:>")
            endif()
            list(APPEND arguments "${field}")
        endforeach()
        list(APPEND tests ${name}${label})
        add_test(NAME ${name}${label} COMMAND ${command} ${arguments} ${arg_ARGS})
    endforeach()
    set_tests_properties(${tests} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    if(arg_WHOLE_ADDRESS_SPACE)
        disable_under_address_sanitizer(${tests})
    endif()
endfunction()

# disable_under_address_sanitizer(test...): the tests that limit a program's address space,
# which the address sanitizer's build cannot run.
function(disable_under_address_sanitizer)
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
        set_tests_properties(${ARGN} PROPERTIES DISABLED TRUE)
    endif()
endfunction()
