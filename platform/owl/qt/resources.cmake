# The Qt backend finds the program's images in Qt's resource system: rc-tables lists them in a
# resource collection, rcc compiles it, and every program that links the target holds the
# result, which registers the images as the program starts.
# Beside them go the drawings of res/images/ (a bitmap's SVG of the same name), which the
# backend renders on screens that scale, so a 20-pixel glyph stays sharp at 200 %.
find_package(Qt6 REQUIRED COMPONENTS Core)
set(image_collection ${CMAKE_CURRENT_BINARY_DIR}/images.qrc)

function(zarvik_embed_images target)
  file(GLOB drawings CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/images/*.svg)
  set(drawing_collection ${CMAKE_CURRENT_BINARY_DIR}/drawings.qrc)
  set(listed "")
  foreach(drawing ${drawings})
    get_filename_component(name ${drawing} NAME)
    string(APPEND listed "    <file alias=\"${name}\">${drawing}</file>\n")
  endforeach()
  file(WRITE ${drawing_collection}
       "<RCC>\n  <qresource prefix=\"/zarvik\">\n${listed}  </qresource>\n</RCC>\n")
  set(image_sources ${CMAKE_CURRENT_BINARY_DIR}/images_qrc.cpp)
  set(drawing_sources ${CMAKE_CURRENT_BINARY_DIR}/drawings_qrc.cpp)
  add_custom_command(OUTPUT ${image_sources}
    COMMAND Qt6::rcc --name images --output ${image_sources} ${image_collection}
    DEPENDS ${image_collection} ${images}
    COMMENT "Images of zarvik.rc")
  add_custom_command(OUTPUT ${drawing_sources}
    COMMAND Qt6::rcc --name drawings --output ${drawing_sources} ${drawing_collection}
    DEPENDS ${drawing_collection} ${drawings}
    COMMENT "Drawings of the images of zarvik.rc")
  add_library(${target}_images OBJECT ${image_sources} ${drawing_sources})
  target_link_libraries(${target}_images PRIVATE Qt6::Core)
  target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_images>)
endfunction()
