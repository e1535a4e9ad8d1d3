// Library-wide free functions: configuration of the library by the host, main-window discovery
// and the registration of the private window classes.
#pragma once
#include <afxwin.h>

// Does nothing: all set-up happens when the library loads.
AFX_EXT_API void VelaSkinInit();
// Destroys the progress-bar renderer now; safe to call repeatedly.
AFX_EXT_API void VelaSkinCleanup();
// The module every embedded picture, icon, GIF, bitmap and dialog template is loaded from.
AFX_EXT_API void VelaSkinSetResourceHandle(HINSTANCE hResource);
AFX_EXT_API HINSTANCE VelaSkinGetResourceHandle();
AFX_EXT_API void VelaSkinSetCurrentProcessMainWnd(HWND hWnd);
// Does nothing; kept for hosts that call it.
AFX_EXT_API void VelaSkinSetSafeOwnerParent(CWnd* pParent);

// The host's main window: the MFC application's, else the remembered one while it is a window,
// else the last visible, unowned, non-popup top-level window of this process. Null if none.
AFX_EXT_API CWnd* FindProcessMainWnd();

// Registers (once per name) a window class "prefix:instance:style:cursor:brush" with
// CS_DBLCLKS, DefWindowProc, the arrow cursor and COLOR_BTNFACE + 1, and returns its name.
// Throws CResourceException when the class cannot be registered.
AFX_EXT_API CString RegisterSkinWndClass(const char* prefix);
