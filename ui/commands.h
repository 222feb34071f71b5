// The program's command numbers, shared by menu items, tool-bar buttons, bitmaps and hints.
#pragma once

constexpr unsigned CM_RELOAD = 201;
constexpr unsigned CM_OPEN = 202;
constexpr unsigned CM_SAVEAS = 203;
constexpr unsigned CM_SORT = 204;
constexpr unsigned CM_ABOUT = 205;
constexpr unsigned CM_COPY = 206;
constexpr unsigned CM_ZOOMIN = 207;
constexpr unsigned CM_ZOOMOUT = 208;
constexpr unsigned CM_ZOOMRESET = 209;
constexpr unsigned CM_GAMEDIR = 210;
