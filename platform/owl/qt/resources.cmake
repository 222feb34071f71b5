# The Qt backend finds the program's images in Qt's resource system: rc-tables lists them in a
# resource collection, rcc compiles it, and every program that links the target holds the
# result, which registers the images as the program starts.
find_package(Qt6 REQUIRED COMPONENTS Core)
set(image_collection ${CMAKE_CURRENT_BINARY_DIR}/images.qrc)

function(zarvik_embed_images target)
  set(image_sources ${CMAKE_CURRENT_BINARY_DIR}/images_qrc.cpp)
  add_custom_command(OUTPUT ${image_sources}
    COMMAND Qt6::rcc --name images --output ${image_sources} ${image_collection}
    DEPENDS ${image_collection} ${images}
    COMMENT "Images of zarvik.rc")
  add_library(${target}_images OBJECT ${image_sources})
  target_link_libraries(${target}_images PRIVATE Qt6::Core)
  target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_images>)
endfunction()
