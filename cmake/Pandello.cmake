# Shared compile settings and the helpers every folder uses.

add_library(pandello_options INTERFACE)
target_include_directories(pandello_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(pandello_options INTERFACE -Wall -Wextra)
target_compile_definitions(pandello_options INTERFACE QT_NO_CAST_FROM_BYTEARRAY)

# The linker: lld links a test program in about a third of the time GNU ld takes (test_app: 4 CPU
# seconds against 10.5 with the sanitizers, 1 against 3.5 in Release), and every build, one with
# every object in the compiler cache too, links all its programs again.
find_program(PANDELLO_LLD ld.lld)
if(PANDELLO_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(PANDELLO_SANITIZE)
  # vptr checks trip over Qt's own casts; everything else stays on and is fatal.
  set(_san -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(${_san})
  # Every test runs in a process of its own, some 2,700 starts a run: a program linked at a fixed
  # address starts without relocating itself first, a fifth less start-up for the large test
  # programs. The objects stay position-independent, as Qt requires.
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
endif()
if(PANDELLO_FUZZ_TARGETS)
  if(NOT PANDELLO_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PANDELLO_FUZZ_TARGETS needs PANDELLO_SANITIZE and clang")
  endif()
  # The libraries carry the fuzzers' coverage hooks (pandello_fuzz_hooks), so that one build
  # of them serves the tests and the fuzz targets; the tests' own sources stay without them.
  # Optimised as ASan advises: the fuzz runs then keep their pace, and the tests gain from it.
  set(_fuzz_hooks -fsanitize=fuzzer-no-link -O1)
endif()
# pandello_fuzz_hooks(<target>): a library of the program that fuzz targets may link.
function(pandello_fuzz_hooks target)
  if(PANDELLO_FUZZ_TARGETS)
    target_compile_options(${target} PRIVATE ${_fuzz_hooks})
  endif()
endfunction()
if(PANDELLO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(PANDELLO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if((PANDELLO_SANITIZE OR PANDELLO_FUZZ) AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # A sanitizer's report names each frame's function, file and line, which the line tables give
  # with what was inlined: the full debug information, for a debugger's variables and types, would
  # cost these builds an eighth of their compile time and a larger link.
  set(CMAKE_C_FLAGS_DEBUG "-gline-tables-only")
  set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
endif()
if(PANDELLO_SANITIZE OR PANDELLO_TSAN OR PANDELLO_FUZZ)
  # Every program of these builds holds its own copy of every library's debug sections and of the
  # sanitizers' relocated check data, some thirty copies in all: compressed (and packed, where GNU
  # ld links) they take about half the disk, which a build must find free before it can finish its
  # last link. lld 14 cannot pack; the test programs, linked at a fixed address, have little to pack.
  add_compile_options(-gz)
  add_link_options(-gz)
  if(NOT PANDELLO_LLD)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()

# pandello_precompile(<target> <library|test>): with clang, the target's sources begin with the
# common headers of cmake/pch/<kind>.h already parsed, once per target instead of in each source;
# in the test programs they take about as long as the tests themselves. GCC gains nothing from it
# in the optimised build, where its code generation outweighs the parsing, and its images are
# several times larger: it compiles without them.
function(pandello_precompile target kind)
  if(NOT PANDELLO_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${kind}.h)
  # A time stamp inside the header's image would make each image new to the compiler cache.
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  if(CCACHE_PROGRAM)
    # The cache's base folder would hand clang the image's source by a relative path, which clang
    # records resolved through the real folder of that checkout. The image, found in the cache by
    # another checkout through the same fixed link, would then name a file of a checkout perhaps
    # gone, and every source that loads it would fail. Without the rewriting it records the link's
    # own path, which every checkout run through that link has.
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR= ${CCACHE_PROGRAM})
  endif()
endfunction()

# pandello_test_program(<target>): what every test program and the test support share. In the
# optimised build the tests' own sources are optimised less than the code they test (the libraries,
# the tools and the program keep the build's level): they check the same things, and at -O1 they
# compile in about half the time.
#
function(pandello_test_program target)
  pandello_precompile(${target} test)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  pandello_unity(${target})
  if(PANDELLO_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC warns of a test fixture in an unnamed namespace whenever its file is not the one the
    # compiler was given, which in a batch none of them is.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# pandello_unity(<target>): with PANDELLO_UNITY (scripts/test sets it) the target's sources compile
# in batches of eight, each batch one unit: the headers are parsed and the common code generated
# once per batch, not once per source, which halves what a library or a test program costs to
# build (pandello_net with GCC: 50 CPU seconds one by one). A name defined at file scope must
# therefore be unique within the target, its subfolders included, since any two of its sources
# may share a batch. A source listed in PANDELLO_UNITY_ALONE (set in the folder's CMakeLists.txt
# before the target) compiles on its own: one that includes Xlib, whose macros (Bool, None,
# Status) would reach the sources after it, or a test file whose fakes share names with another's.
function(pandello_unity target)
  if(NOT PANDELLO_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  foreach(source IN LISTS PANDELLO_UNITY_ALONE)
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# Every library of the program; the driver, the program and the benchmarks link them all.
add_library(pandello_all INTERFACE)

# pandello_folder_sources(<var> <subfolders...>): the *.cpp/*.h/*.ui of the current folder and of the
# listed subfolders of it.
function(pandello_folder_sources var)
  set(globs)
  foreach(dir IN ITEMS "." ${ARGN})
    foreach(ext cpp h ui)
      list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.${ext})
    endforeach()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# pandello_library(<name> [SUBFOLDERS <folders>...] [DEPS <libs>...]): a static library from the
# *.cpp/*.h/*.ui of the current folder and of the listed subfolders, each holding one concern of it.
function(pandello_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES;SUBFOLDERS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    pandello_folder_sources(sources ${ARG_SUBFOLDERS})
  endif()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(NOT compiled)
    # A folder whose first sources are still on their way: its dependants link it already.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE pandello_options ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC pandello_options ${ARG_DEPS})
  target_link_libraries(pandello_all INTERFACE ${name})
  pandello_fuzz_hooks(${name})
  pandello_precompile(${name} library)
  pandello_unity(${name})
  pandello_moc_follows_headers(${name} ${sources})
endfunction()

# With Ninja, AUTOMOC re-runs only when a header it already read changes: a header added later (a
# merge, a pull) would stay without its meta-object code until the build folder is cleaned. When
# the target's list of headers changes, its AUTOMOC step is made to run again.
function(pandello_moc_follows_headers target)
  set(headers ${ARGN})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  string(SHA256 digest "${headers}")
  set(mark ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen.headers)
  if(EXISTS ${mark})
    file(READ ${mark} previous)
    if(NOT previous STREQUAL digest)
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
  endif()
  file(WRITE ${mark} ${digest})
endfunction()

# pandello_tests(<folder> [LIBS <libs>...] [GUI] [X11] [SUBFOLDERS <folders>...]): the tests of one
# folder, tests/<folder>/*.cpp and those of the listed subfolders, built into test_<folder> and
# registered with the prefix "<folder>.".
# X11 tests run on an Xvfb of their own per suite (see pandello_suite_tests); the others on the
# offscreen platform. Each test runs under a time limit that ends every program it started
# (tests/support/run-bounded).
function(pandello_tests folder)
  cmake_parse_arguments(ARG "X11;GUI" "" "LIBS;SERIAL;ALONE;SUBFOLDERS" ${ARGN})
  string(REPLACE "/" "_" flat ${folder})
  pandello_folder_sources(sources ${ARG_SUBFOLDERS})
  if(NOT sources)
    return()
  endif()
  if(ARG_GUI OR ARG_X11)
    add_executable(test_${flat} ${sources} $<TARGET_OBJECTS:pandello_testmain_gui>)
    target_link_libraries(test_${flat} PRIVATE pandello_testmain_gui)
  else()
    add_executable(test_${flat} ${sources} $<TARGET_OBJECTS:pandello_testmain>)
    target_link_libraries(test_${flat} PRIVATE pandello_testmain)
  endif()
  target_link_libraries(test_${flat} PRIVATE ${ARG_LIBS} pandello_options GTest::gtest GTest::gmock Threads::Threads)
  pandello_test_program(test_${flat})
  if(TARGET pandello_testsupport)
    target_link_libraries(test_${flat} PRIVATE pandello_testsupport)
  endif()
  if(ARG_X11)
    set(env "QT_QPA_PLATFORM=xcb;LC_ALL=C.UTF-8")
  else()
    set(env "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
  pandello_suite_tests(test_${flat} "${flat}." ${env} SERIAL ${ARG_SERIAL} ALONE ${ARG_ALONE}
    X11 ${ARG_X11})
endfunction()

# pandello_suite_tests(<target> <prefix> <environment...> [SERIAL <suites>...] [ALONE <suites>...]):
# the program's tests registered a suite
# at a time (cmake/SuiteTests.cmake, run by ctest once the program is built), each suite one
# process under run-bounded. Starting a sanitized test program costs more than most of its tests
# (its libraries mapped, the sanitizers' shadow and allocator set up, Qt started, the leak check
# at exit): a process per test spent most of a test pass on that. With X11 each suite's process
# gets an X server of its own (tests/support/run-on-own-xvfb), whose start costs about as much
# again: the suite's tests follow one another on it, never beside another test's grabs and input.
# A suite may take as long as several tests: its limit is three times a single test's. The SERIAL
# suites run while no other test runs: they hear sound played in real time, which a machine busy
# with a whole test pass cannot promise. The tests of the ALONE suites keep a process each: they
# share state of the program that one test's end does not wholly undo.
set(PANDELLO_SUITE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/SuiteTests.cmake)
function(pandello_suite_tests target prefix)
  cmake_parse_arguments(ARG "" "X11" "SERIAL;ALONE" ${ARGN})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.txt)
  if(ARG_X11)
    set(launcher ${CMAKE_SOURCE_DIR}/tests/support/run-on-own-xvfb)
    set(label x11)
  else()
    set(launcher ${CMAKE_SOURCE_DIR}/tests/support/run-bounded)
    set(label unit)
  endif()
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${launcher})
  set(environment ${ARG_UNPARSED_ARGUMENTS} PANDELLO_TEST_LIMIT=840)
  file(GENERATE OUTPUT ${include_file} CONTENT
"include(\"${PANDELLO_SUITE_SCRIPT}\")
pandello_add_suites(\"$<TARGET_FILE:${target}>\" \"${launcher}\" ${label} \"${prefix}\" \"${list_file}\" 900
  \"${ARG_SERIAL}\" \"${ARG_ALONE}\" ${environment})
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# pandello_audio_resources(<outvar> <name> <library target> <backend target>): the voice library
# and its sound backend of this build, without their debug sections, as the Qt resource set <name>
# stored uncompressed under ":/<name>/" ("libpvsdk.so" and "libpvsdk_sound.so"), registered with
# Q_INIT_RESOURCE(<name>). The set is compiled straight into an object (rcc's two passes), since a
# multi-megabyte library as C++ source would take long to compile; <outvar> gets that object, to
# be added to a target's sources.
function(pandello_audio_resources outvar name library backend)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(lib ${dir}/libpvsdk.so)
  set(sound ${dir}/libpvsdk_sound.so)
  add_custom_command(OUTPUT ${lib} ${sound}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_OBJCOPY} --strip-debug $<TARGET_FILE:${library}> ${lib}
    COMMAND ${CMAKE_OBJCOPY} --strip-debug $<TARGET_FILE:${backend}> ${sound}
    DEPENDS ${library} ${backend}
    VERBATIM)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc CONTENT
"<RCC>
  <qresource prefix=\"/${name}\">
    <file alias=\"libpvsdk.so\">${lib}</file>
    <file alias=\"libpvsdk_sound.so\">${sound}</file>
  </qresource>
</RCC>
")
  qt5_add_big_resources(objects ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc OPTIONS --no-compress)
  set(${outvar} ${objects} PARENT_SCOPE)
endfunction()

# pandello_with_tsan_qt_queue(<dir>): adds the thread checker's model of Qt's event queues to every
# program defined in <dir> and below.
function(pandello_with_tsan_qt_queue dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      # Its objects and its use of Qt: the voice programs link no Qt of their own.
      set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES pandello_tsan_qt_queue)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    pandello_with_tsan_qt_queue(${subdir})
  endforeach()
endfunction()
