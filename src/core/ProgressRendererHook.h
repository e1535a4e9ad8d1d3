// Library-internal: destroys the progress-bar renderer manager and its drawers (at unload and
// from VelaSkinCleanup). Does nothing when the manager does not exist; the next drawing of a
// progress bar creates it again.
#pragma once

void VlDestroyProgressRenderer();
