// Resource ids of the window-layer tests (dialog templates in test_afx.rc and
// afx_test_resdll.rc).
#pragma once
#define IDD_TEST_MODAL      7101   // at (0, 0), no centring style
#define IDD_TEST_CENTERED   7102   // DS_CENTER
#define IDD_TEST_PLACED     7103   // at (10, 10)
#define IDD_TEST_DLLONLY    7201   // only in afx_test_resdll.dll
#define IDS_TEST_DLLONLY    7202   // only in afx_test_resdll.dll
#define IDD_TEST_MISSING    7999   // nowhere

#define IDC_TEST_NAME       7111
#define IDC_TEST_NUMBER     7112
#define IDC_TEST_CHECK      7113
