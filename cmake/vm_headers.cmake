# vm_expose_headers(TARGET): the library TARGET's users include its headers, and only its headers,
# as "FOLDER/NAME.h", FOLDER being the library's folder under src/ ("chess", "camera_window").
#
# Each library gets an include folder of its own in the build (include/TARGET/FOLDER/), holding a
# link to each header of its source folder; the src/ root is never an include folder. A file can
# therefore include another folder's header only when its library links that folder's library,
# and a header included without that link is not found: the build refuses the leak.
function(vm_expose_headers target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Made afresh at every configure, so that a header removed from the folder is gone here too.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
