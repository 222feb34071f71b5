// The ids of the program's resources, each named once here for the code and the resource script.
// Plain macros, so that a resource compiler can read them as well as C++.
#pragma once

// Commands: one number for the menu item, its hint and, for 201 to 205, the tool-bar button
// and its bitmap.
#define CM_RELOAD 201
#define CM_OPEN 202
#define CM_SAVEAS 203
#define CM_SORT 204
#define CM_ABOUT 205
#define CM_COPY 206
#define CM_ZOOMIN 207
#define CM_ZOOMOUT 208
#define CM_ZOOMRESET 209
#define CM_GAMEDIR 210
#define CM_MAP 216
#define CM_ORDERGAME 217
#define CM_ORDERDUE 218
#define CM_ORDERNEAR 219
#define CM_CHANGES 220

// Dialogs and the one control the code addresses.
#define IDD_ABOUT 211
#define IDD_CHOOSER 212
#define IDC_SUMMARY_LIST 213
#define IDD_CHANGES 221
#define IDC_CHANGES_LIST 222

// Icon groups: large and small.
#define IDI_LARGE 214
#define IDI_SMALL 215
