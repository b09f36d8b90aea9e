# Helpers shared by every module's CMakeLists.
#
# quistra_core_library(NAME SOURCES... [DEPS targets...])
#   A static library of the toolkit-free core. It may link only other core
#   libraries and the C++ standard library; quistra_check_core_targets()
#   fails the configuration when one of them reaches Qt, directly or through
#   a dependency, so the core stays buildable and testable without a toolkit.
#
# quistra_qt_library(NAME SOURCES... [DEPS targets...])
#   A static library that may use Qt (back-ends, receiver server, ui).
#
# quistra_test(NAME SOURCES... [DEPS targets...] [QT])
#   A GoogleTest executable registered with CTest, run through
#   QUISTRA_ISOLATED_HOME so that it never touches the user's home folder.

set(QUISTRA_ISOLATED_HOME ${CMAKE_CURRENT_LIST_DIR}/../tests/support/isolated-home.sh)
cmake_path(NORMAL_PATH QUISTRA_ISOLATED_HOME)

function(quistra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUISTRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(quistra_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  quistra_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY QUISTRA_CORE_TARGETS ${name})
endfunction()

function(quistra_qt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quistra_warnings(${name})
endfunction()

function(quistra_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest)
  if(NOT ARG_QT)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    QUISTRA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  quistra_warnings(${name})
  # Every run, test discovery included, gets a home folder of its own.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${QUISTRA_ISOLATED_HOME})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Walks the link graph of every core library and refuses any Qt target.
function(_quistra_collect_links target out_var)
  set(seen ${${out_var}})
  if(target IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${target})
  if(TARGET ${target})
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(ilinks ${target} INTERFACE_LINK_LIBRARIES)
    foreach(dep IN LISTS links ilinks)
      if(dep AND NOT dep MATCHES "NOTFOUND$")
        _quistra_collect_links(${dep} seen)
      endif()
    endforeach()
  endif()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

function(quistra_check_core_targets)
  get_property(core GLOBAL PROPERTY QUISTRA_CORE_TARGETS)
  foreach(target IN LISTS core)
    set(all "")
    _quistra_collect_links(${target} all)
    foreach(dep IN LISTS all)
      if(dep MATCHES "^Qt[0-9]*::|^Qt[0-9]*[A-Z]|Qt6")
        message(FATAL_ERROR
          "Core library '${target}' links '${dep}': the core must build without Qt.")
      endif()
    endforeach()
    _quistra_check_includes(${target} "${all}")
  endforeach()
endfunction()

# Compiles the library and every static library of ours it links as
# position-independent code, so that it can be linked into a shared module.
function(quistra_position_independent target)
  set(all "")
  _quistra_collect_links(${target} all)
  foreach(dep IN LISTS all)
    if(TARGET ${dep})
      get_target_property(real ${dep} ALIASED_TARGET)
      if(NOT real)
        set(real ${dep})
      endif()
      get_target_property(type ${real} TYPE)
      get_target_property(imported ${real} IMPORTED)
      if(type STREQUAL "STATIC_LIBRARY" AND NOT imported)
        set_property(TARGET ${real} PROPERTY POSITION_INDEPENDENT_CODE ON)
      endif()
    endif()
  endforeach()
endfunction()

# The folder under src/ that holds a library ("pages", "pages/qt", ...).
function(_quistra_target_folder target out_var)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${dir})
  set(${out_var} ${rel} PARENT_SCOPE)
endfunction()

# The sources of a library and the headers beside them, as absolute paths;
# the include checks read these at configure time. Generated files (the
# translation tables, the version header) do not exist yet and include
# nothing of the project, so they are left out.
function(_quistra_source_files target out_var)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(files "")
  foreach(src IN LISTS sources)
    if(NOT IS_ABSOLUTE ${src})
      set(src ${dir}/${src})
    endif()
    if(NOT src MATCHES "\\.(cpp|h)$" OR NOT EXISTS ${src})
      continue()
    endif()
    list(APPEND files ${src})
    get_filename_component(stem ${src} NAME_WE)
    get_filename_component(srcdir ${src} DIRECTORY)
    if(EXISTS ${srcdir}/${stem}.h)
      list(APPEND files ${srcdir}/${stem}.h)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# A core library may include only headers of its own folder and of the
# libraries it links: an include of a higher layer compiles (every library
# sees all of src/) but leaves the library unable to link on its own. The
# library's sources and the headers beside them are read at configure time.
function(_quistra_check_includes target links)
  set(allowed "")
  foreach(dep IN LISTS links)
    if(dep MATCHES "^quistra_" AND TARGET ${dep})
      _quistra_target_folder(${dep} folder)
      list(APPEND allowed ${folder})
    endif()
  endforeach()
  _quistra_target_folder(${target} own)
  get_target_property(dir ${target} SOURCE_DIR)
  _quistra_source_files(${target} files)
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([a-z]+(/qt)?)/" _ "${line}")
      set(folder ${CMAKE_MATCH_1})
      if(NOT folder IN_LIST allowed)
        file(RELATIVE_PATH relf ${PROJECT_SOURCE_DIR} ${f})
        message(FATAL_ERROR "${relf} includes '${folder}/', but '${target}' does not "
          "link the library in src/${folder}: link it, or move the code to a layer that may.")
      endif()
    endforeach()
  endforeach()
endfunction()

# The window's rooms. src/ui is one library, but its folders keep the same
# discipline as the core's layers, checked here at configure time:
#   widgets/  the controls and helpers every room uses; includes no other room
#   document/ the current test as the window sees it; includes no other room
#   shell/    the application and the main window; may include every room
#   any other folder is a page (entry, readings, profile, preview, sync, ...):
#             it includes its own folder and widgets/ only. A page reaches the
#             main window only through what the window hands it, so that it can
#             be built and tested without it.
# SHELL_USERS lists page files that still include shell/ headers, by path
# under src/ui; the configuration fails for any other.
function(quistra_check_ui_rooms target)
  cmake_parse_arguments(ARG "" "" "SHELL_USERS" ${ARGN})
  get_target_property(dir ${target} SOURCE_DIR)
  _quistra_source_files(${target} files)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${dir} ${f})
    if(NOT rel MATCHES "^([a-z]+)/")
      message(FATAL_ERROR "src/ui/${rel}: every file of the window belongs to a room (a subfolder).")
    endif()
    set(room ${CMAKE_MATCH_1})
    if(room STREQUAL "shell")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"ui/")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"ui/([a-z]+)/" _ "${line}")
      set(other ${CMAKE_MATCH_1})
      if(other STREQUAL room OR other STREQUAL "widgets" OR other STREQUAL "document")
        continue()
      endif()
      if(other STREQUAL "shell" AND rel IN_LIST ARG_SHELL_USERS)
        continue()
      endif()
      if(room STREQUAL "widgets" OR room STREQUAL "document")
        set(why "${room}/ is shared by every room and includes none of them")
      elseif(other STREQUAL "shell")
        set(why "a page reaches the main window only through what the window hands it")
      else()
        set(why "a page does not include another page")
      endif()
      message(FATAL_ERROR "src/ui/${rel} includes 'ui/${other}/': ${why}.")
    endforeach()
  endforeach()
endfunction()
