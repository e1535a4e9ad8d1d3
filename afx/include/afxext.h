// Extension-DLL support of the platform layer: module state, AFX_EXTENSION_MODULE and
// CDynLinkLibrary are declared in afxwin.h.
#pragma once
#include <afxwin.h>
