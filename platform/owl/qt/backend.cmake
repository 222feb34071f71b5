# The Qt backend: Qt 6 Widgets for the framework, Qt SVG for drawings rendered at the screen's
# scale, Qt's test library for typing keys in tests as the keyboard would, shortcuts included.
find_package(Qt6 REQUIRED COMPONENTS Widgets Svg Test)
target_link_libraries(zarvik_owl PUBLIC Qt6::Widgets PRIVATE Qt6::Svg)
target_link_libraries(zarvik_owl_testing PUBLIC Qt6::Test)
