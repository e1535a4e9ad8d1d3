// Resources of the button tests.
#pragma once
// Five 8 x 6 frames, 24-bit: the colours of kFrameColors.
#define IDB_TEST_STRIP5 3001
