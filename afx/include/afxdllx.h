// Included by an extension DLL's entry-point source. Everything it needs
// (AfxInitExtensionModule, CDynLinkLibrary, AfxTermExtensionModule) is in afxwin.h.
#pragma once
#include <afxwin.h>
