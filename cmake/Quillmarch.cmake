# Build helpers that keep the layer map of the source tree true.
#
# qm_library(<name> LEVEL <n> [WX] [DEPS <targets...>])
#   Defines the static library qm_<name> from the .cpp files of the current
#   folder and its sub-folders (src/<name>/). A library without WX is a model
#   library: it gets no wxWidgets include path, and qm_verify_layers() fails
#   the configure step when it links wxWidgets or a library of its own level
#   or above.

get_filename_component(QM_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. REALPATH)
set_property(GLOBAL PROPERTY QM_LIBRARIES "")

# Warnings are errors everywhere. Unused parameters stay allowed: they are the
# no-op overrides of tool and listener interfaces. Tests drop -Wshadow (the
# fixture macros rebind `node` in nested scopes on purpose) and GCC 12's false
# -Wrestrict on std::string.
set(QM_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wsuggest-override -Wold-style-cast
  -Wimplicit-fallthrough -Wno-unused-parameter -Werror)
set(QM_TEST_WARNINGS -Wno-shadow -Wno-restrict)
set(QM_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
# Window code runs the same sanitizers without the vptr check: GCC 12 reports
# the closure of a std::function handler capturing `this` in place of the
# window it points to (the window object is intact, a debugger shows the right
# pointer), which would fail every command handler of a window.
set(QM_WX_SANITIZE_FLAGS ${QM_SANITIZE_FLAGS} -fno-sanitize=vptr)
# The ThreadSanitizer build (QM_TSAN) of the suites that use threads takes
# the place of the other sanitizers, which cannot run with it.
if(QM_TSAN)
  set(QM_SANITIZE_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  set(QM_WX_SANITIZE_FLAGS ${QM_SANITIZE_FLAGS})
endif()
# The fuzz build (QM_FUZZ, ./fuzz.sh) is clang's: every library gets
# libFuzzer's coverage with the same sanitizers. It is no gate, so a warning
# that clang gives and GCC does not stays a warning there.
if(QM_FUZZ)
  set(QM_SANITIZE_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  list(REMOVE_ITEM QM_WARNINGS -Werror)
endif()

function(qm_common_options target)
  target_compile_options(${target} PRIVATE ${QM_WARNINGS})
  target_include_directories(${target} PUBLIC ${QM_SOURCE_ROOT}/src)
endfunction()

function(qm_library name)
  cmake_parse_arguments(ARG "WX" "LEVEL" "DEPS" ${ARGN})
  if(NOT DEFINED ARG_LEVEL)
    message(FATAL_ERROR "qm_library(${name}) needs a LEVEL")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT ARG_WX)
    file(GLOB_RECURSE files ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(file IN LISTS files)
      file(STRINGS ${file} wx_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]wx/")
      if(wx_includes)
        message(FATAL_ERROR "Model library qm_${name} includes a wxWidgets header in ${file}")
      endif()
    endforeach()
  endif()
  set(target qm_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    qm_common_options(${target})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(QM_SANITIZE AND ARG_WX)
      target_compile_options(${target} PRIVATE ${QM_WX_SANITIZE_FLAGS})
    elseif(QM_SANITIZE)
      target_compile_options(${target} PRIVATE ${QM_SANITIZE_FLAGS})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${QM_SOURCE_ROOT}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(QM_SANITIZE)
    target_link_options(${target} INTERFACE ${QM_SANITIZE_FLAGS})
  endif()
  if(ARG_WX)
    if(sources)
      set(scope PUBLIC)
    else()
      set(scope INTERFACE)
    endif()
    target_link_libraries(${target} ${scope} ${wxWidgets_LIBRARIES})
    target_include_directories(${target} SYSTEM ${scope} ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(${target} ${scope} ${wxWidgets_DEFINITIONS})
    target_compile_options(${target} ${scope} ${wxWidgets_CXX_FLAGS})
  endif()
  set_property(TARGET ${target} PROPERTY QM_LEVEL ${ARG_LEVEL})
  set_property(TARGET ${target} PROPERTY QM_WX ${ARG_WX})
  set_property(GLOBAL APPEND PROPERTY QM_LIBRARIES ${target})
endfunction()

# qm_test(<name> [GUI] [FIXTURES <ctest fixture>] DEPS <targets...>): one
# GoogleTest executable from the .cpp files of the current folder; with
# FIXTURES its tests run after that fixture's setup test. GUI tests get the label "gui" and run under
# an X server; every other test runs with DISPLAY unset so that it cannot
# depend on one. (One variable each: the test discovery splits lists.)
function(qm_test name)
  cmake_parse_arguments(ARG "GUI" "FIXTURES" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${name})
  add_executable(${target} ${sources})
  qm_common_options(${target})
  target_compile_options(${target} PRIVATE ${QM_TEST_WARNINGS})
  # Test headers are included from the repository root ("tests/...").
  target_include_directories(${target} PRIVATE ${QM_SOURCE_ROOT})
  target_compile_definitions(${target} PRIVATE
    QM_TEST_DATA_DIR="${QM_SOURCE_ROOT}/tests/data"
    QM_LANGUAGE_DIR="${CMAKE_BINARY_DIR}/language"
    QM_RUNTIME_DIR="${QM_SOURCE_ROOT}/runtime")
  if(QM_SANITIZE AND ARG_GUI)
    target_compile_options(${target} PRIVATE ${QM_WX_SANITIZE_FLAGS})
  elseif(QM_SANITIZE)
    target_compile_options(${target} PRIVATE ${QM_SANITIZE_FLAGS})
  endif()
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support qm_gui_test_main GTest::gtest GTest::gmock)
    set(env "ASAN_OPTIONS=detect_leaks=0")
    set(labels gui)
    # Window tests share one X server, its pointer and its focus, and some
    # wait on real pointer events and timers: each runs alone.
    set(lock RUN_SERIAL TRUE)
  else()
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support GTest::gtest_main GTest::gmock)
    set(env "DISPLAY=")
    set(labels model)
    set(lock "")
  endif()
  add_dependencies(${target} qm_language_libraries)
  set(fixtures "")
  if(ARG_FIXTURES)
    set(fixtures FIXTURES_REQUIRED ${ARG_FIXTURES})
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" ENVIRONMENT "${env}" TIMEOUT 600 ${lock} ${fixtures})
endfunction()

function(qm_collect_links target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  if(NOT links)
    set(links "")
  endif()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

function(qm_verify_layers)
  get_property(libs GLOBAL PROPERTY QM_LIBRARIES)
  foreach(lib IN LISTS libs)
    get_target_property(level ${lib} QM_LEVEL)
    get_target_property(wx ${lib} QM_WX)
    qm_collect_links(${lib} links)
    foreach(dep IN LISTS links)
      if(TARGET ${dep})
        get_target_property(dep_level ${dep} QM_LEVEL)
        if(dep_level AND NOT dep_level LESS level)
          message(FATAL_ERROR "${lib} (level ${level}) must not use ${dep} (level ${dep_level})")
        endif()
        get_target_property(dep_wx ${dep} QM_WX)
        if(dep_wx AND NOT wx)
          message(FATAL_ERROR "Model library ${lib} must not use the window library ${dep}")
        endif()
      endif()
      if(NOT wx AND dep MATCHES "wx")
        message(FATAL_ERROR "Model library ${lib} must not link wxWidgets (${dep})")
      endif()
    endforeach()
  endforeach()
endfunction()
