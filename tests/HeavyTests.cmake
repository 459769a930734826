# Read by ctest after it has listed the tests of the main test program (their names are in
# tuvalek_tests_TESTS): what the heavy ones among them take of the machine, so that `make
# test` does not start many of them at once (see the Makefile). Each one counts for two of
# ctest's -j slots and two of the load it leaves room for.
#
# The longest a drawing test may run before ctest ends it as hung (the others have the
# limit scripts/run-tests.sh gives every test that names none): about twice the slowest run
# seen, 925 s of DropDownMenuBorderTest under the sanitizers beside other work (load 5 to 45
# on 8 cores), where it takes 33 s in a plain build at a load of 10 to 30.
set(drawing_test_timeout 1800)
foreach(test IN LISTS tuvalek_tests_TESTS)
  if(test MATCHES "^(Starts/|QuitSignalTest\\.|WindowQuitTest\\.|ConsoleTest\\.|EdsEndToEndTest\\.)")
    # The application or its companion started as a process of its own, or a private
    # session bus with a calendar server: each start loads the QML, the fonts and the
    # settings file, and on a loaded machine one took over ten seconds, its main thread
    # waiting for the font cache's lock.
    set_tests_properties("${test}" PROPERTIES PROCESSORS 2)
  elseif(test MATCHES "^(HairLineScaleTest\\.(NothingOfALine|UprightLines)|DropDownMenuBorderTest\\.|DialEdgesTest\\.|BackTapBoxTest\\.EveryPixel)")
    # An X server of its own and a child process for each scale and renderer, drawing with
    # OpenGL on Mesa's software rasterizer, which spreads each frame over threads of its
    # own: one such test at a time.
    set_tests_properties("${test}" PROPERTIES PROCESSORS 2 RESOURCE_LOCK opengl_on_xvfb TIMEOUT ${drawing_test_timeout})
  endif()
endforeach()
