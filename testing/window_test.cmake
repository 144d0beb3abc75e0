# add_window_test(name source LINK library...): a Qt Test binary of the window layer, with
# the window tests' helpers (window_test_support), run on the offscreen platform with a
# screen as large as the virtual X display's, and no settings file of the kinds.
# offscreen_platform(variable width height): the QT_QPA_PLATFORM value of the offscreen
# platform with one screen of width by height pixels.
function(offscreen_platform variable width height)
    set(file ${CMAKE_BINARY_DIR}/testing/offscreen_${width}x${height}.json)
    file(WRITE ${file} "{\"screens\": [{\"name\": \"${width}x${height}\", \"x\": 0, \"y\": 0, \"width\": ${width}, "
                       "\"height\": ${height}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
    set(${variable} "offscreen:configfile=${file}" PARENT_SCOPE)
endfunction()

function(add_window_test name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINK")
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${arg_LINK} window_test_support)
    add_test(NAME ${name} COMMAND ${name})
    offscreen_platform(platform 1280 1024)
    # The kinds' names and colours of whoever runs the tests stay out of them.
    set_tests_properties(${name} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=${platform};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testing/no-settings"
                         TIMEOUT 120)
endfunction()
