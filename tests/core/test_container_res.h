// Resources of the core tests.
#pragma once
#define IDD_TEST_CONTAINER 2001
#define IDC_TEST_EDIT      2002
