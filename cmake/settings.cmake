# golazium_settings: the C++ standard and the warnings, linked by every target the project builds.
add_library(golazium_settings INTERFACE)
target_compile_features(golazium_settings INTERFACE cxx_std_20)
target_compile_options(golazium_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(GOLAZIUM_WERROR)
  target_compile_options(golazium_settings INTERFACE -Werror)
endif()

# Fails the configuration when a target that compiles code does not link golazium_settings:
# its warnings would go unseen.
function(golazium_check_settings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(libraries ${target} LINK_LIBRARIES)
      if(NOT "golazium_settings" IN_LIST libraries)
        message(FATAL_ERROR "${target} does not link golazium_settings")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    golazium_check_settings(${subdir})
  endforeach()
endfunction()
