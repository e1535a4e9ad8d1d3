// Resources of the skinned dialog page: the three pieces of a pictured title bar.
#pragma once
#define IDB_GALLERY_TITLE_LEFT      4101
#define IDB_GALLERY_TITLE_MIDDLE    4102
#define IDB_GALLERY_TITLE_RIGHT     4103
