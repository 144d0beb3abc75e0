# add_window_test(name source LINK library...): a Qt Test binary of the window layer, run
# on the offscreen platform.
function(add_window_test name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINK")
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${arg_LINK} test_support Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
