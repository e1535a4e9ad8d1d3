#include "stdafx.h"
#include "core/VelaSkinApi.h"
#include "core/ProgressRendererHook.h"

static AFX_EXTENSION_MODULE VelaSkinDLL = { 0 };

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(VelaSkinDLL, hInstance))
            return FALSE;
        VelaSkinSetResourceHandle(hInstance);
        // Lets MFC's resource and run-time class searches include this library; MFC owns it.
        new CDynLinkLibrary(VelaSkinDLL);
    }
    else if (dwReason == DLL_PROCESS_DETACH)
    {
        VlDestroyProgressRenderer();
        AfxTermExtensionModule(VelaSkinDLL);
    }
    return TRUE;
}
