// String resources of the platform-layer tests.
#pragma once
#define IDS_TEST_HELLO 1001
#define IDS_TEST_CHINESE 1002
#define IDS_TEST_LONG 1003
#define IDS_TEST_FORMAT 1004
#define IDS_TEST_LONG_CHINESE 1005
#define IDS_TEST_MISSING 1999
