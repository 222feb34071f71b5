# The Qt backend: Qt 6 Widgets for the framework, Qt's test library for typing keys in tests
# as the keyboard would, shortcuts included.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
target_link_libraries(zarvik_owl PUBLIC Qt6::Widgets)
target_link_libraries(zarvik_owl_testing PUBLIC Qt6::Test)
