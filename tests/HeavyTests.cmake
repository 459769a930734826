# Read by ctest after it has listed the tests of the main test program (their names are in
# tuvalek_tests_TESTS): what the heavy ones among them take of the machine, so that `make
# test` does not start many of them at once (see the Makefile). Each one counts for two of
# ctest's -j slots and two of the load it leaves room for.
foreach(test IN LISTS tuvalek_tests_TESTS)
  if(test MATCHES "^(Starts/|QuitSignalTest\\.|ConsoleTest\\.|EdsEndToEndTest\\.)")
    # The application or its companion started as a process of its own, or a private
    # session bus with a calendar server: each start loads the QML, the fonts and the
    # settings file, and on a loaded machine one took over ten seconds, its main thread
    # waiting for the font cache's lock.
    set_tests_properties("${test}" PROPERTIES PROCESSORS 2)
  elseif(test MATCHES "^(HairLineScaleTest\\.(NothingOfALine|UprightLines)|DropDownMenuBorderTest\\.|DialEdgesTest\\.|BackTapBoxTest\\.EveryPixel)")
    # An X server of its own and a child process for each scale and renderer, drawing with
    # OpenGL on Mesa's software rasterizer, which spreads each frame over threads of its
    # own: one such test at a time.
    set_tests_properties("${test}" PROPERTIES PROCESSORS 2 RESOURCE_LOCK opengl_on_xvfb)
  endif()
endforeach()
