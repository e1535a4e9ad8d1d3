// Resources of the skinned dialog frame tests.
#pragma once
#define IDD_TEST_SKIN           3201
#define IDD_TEST_SKIN_CAPTION   3202
#define IDC_TEST_SKIN_LABEL     3203
#define IDB_TEST_TITLE_LEFT     3210
#define IDB_TEST_TITLE_MIDDLE   3211
#define IDB_TEST_TITLE_RIGHT    3212
