// Numbers of the resources compiled into Dranwick.exe. Shared by the .rc
// script and the C++ code, so plain #defines only.
#pragma once

// The window icon (32 x 32, 16 colours): window, tray, and the panel's Image5.
#define IDI_DRANWICK 1
// The small title-strip icon of the same motif (18 x 18), Image6.
#define IDI_TITLE_SMALL 2

// Picture buttons, title-bar spots and themes (24-bit bitmaps).
#define IDB_MINIMIZE_NORMAL 104
#define IDB_APPLY_NORMAL 105
#define IDB_CLOSE_NORMAL 106
#define IDB_HELP_NORMAL 107
#define IDB_APPLY_HOVER 108
#define IDB_CLOSE_HOVER 109
#define IDB_HELP_HOVER 110
#define IDB_CLOSE_PRESSED 111
#define IDB_APPLY_PRESSED 112
#define IDB_HELP_PRESSED 113
#define IDB_OK_NORMAL 114
#define IDB_OK_PRESSED 116
#define IDB_OK_HOVER 117
#define IDB_BLUE_HEADER 121
#define IDB_BLUE_FOOTER 122
#define IDB_BLUE_TITLE 123
#define IDB_BLACK_HEADER 124
#define IDB_BLACK_FOOTER 125
#define IDB_GREY_TITLE 126
#define IDB_WHITE_HEADER 127
#define IDB_WHITE_FOOTER 128
#define IDB_THEME_NORMAL 129
#define IDB_THEME_HOVER 130
#define IDB_THEME_PRESSED 131
#define IDB_CLOSE_SPOT_NORMAL 132
#define IDB_CLOSE_SPOT_HOVER 133
#define IDB_MINIMIZE_HOVER 134

// Pictures of the window design that no number above covers.
#define IDB_DESIGN_HELP_FACE 200    // 90 x 30, the Help button before its first change
#define IDB_DESIGN_HEADER 201       // 926 x 69, white header band
#define IDB_DESIGN_TITLE 202        // 860 x 27, grey gradient title strip
#define IDB_ABOUT_BANNER 203        // 433 x 92, the about box banner
#define IDB_TREE_IMAGES 204         // 54 pictures of 16 x 16 side by side, mask RGB(192,192,192)
