// Resource ids of the GDI tests (test_gdi.rc).
#pragma once
#define IDB_GDI_TEST_STRIP 7301   // 16 x 8: red with a magenta 2 x 2 top-left corner, then blue
