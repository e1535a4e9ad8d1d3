// Resources of the dialog tests.
#pragma once
#define IDD_TEST_PLAIN          3001
#define IDD_TEST_CENTER         3002
#define IDD_TEST_AT_X           3003
#define IDD_TEST_EX_PLAIN       3004
#define IDD_TEST_EX_CENTER      3005
#define IDD_TEST_EX_CENTERMOUSE 3006
#define IDD_TEST_EX_ABSALIGN    3007
#define IDD_TEST_EX_AT_Y        3008
#define IDD_TEST_EX_NOIDLE      3009
// The executable's own template under the id of the library's message box.
#define IDD_TEST_SHADOW_MSGBOX  50090
#define IDC_TEST_SHADOW_LABEL   3100
