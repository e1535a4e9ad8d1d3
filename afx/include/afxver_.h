// Export/import macros of the platform layer and of extension DLLs built on it.
#pragma once

#ifndef WINVER
#define WINVER 0x0601
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef _WIN32_IE
#define _WIN32_IE 0x0800
#endif
#ifndef STRICT
#define STRICT
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

// The platform layer is one DLL (VlAfx.dll); its sources are built with _AFX_CORE_BUILD.
#ifdef _AFX_CORE_BUILD
#define AFX_CORE_CLASS __declspec(dllexport)
#define AFX_CORE_API __declspec(dllexport)
#define AFX_CORE_DATA __declspec(dllexport)
#else
#define AFX_CORE_CLASS __declspec(dllimport)
#define AFX_CORE_API __declspec(dllimport)
#define AFX_CORE_DATA __declspec(dllimport)
#endif

// Extension DLLs (VelaSkin.dll) define _AFXEXT while building; hosts import.
#ifdef _AFXEXT
#define AFX_EXT_CLASS __declspec(dllexport)
#define AFX_EXT_API __declspec(dllexport)
#define AFX_EXT_DATA __declspec(dllexport)
#else
#define AFX_EXT_CLASS __declspec(dllimport)
#define AFX_EXT_API __declspec(dllimport)
#define AFX_EXT_DATA __declspec(dllimport)
#endif

#define AFXAPI __stdcall
#define AFX_CDECL __cdecl
#define AFX_MSG_CALL
#define afx_msg

// MFC lets GetSafeHandle/GetSafeHdc/GetSafeHwnd be called through a null pointer. The
// compiler assumes `this` is never null, so the test goes through an opaque copy of it.
inline bool AfxIsNullThis(const void* pThis)
{
    __asm__("" : "+r"(pThis));
    return pThis == 0;
}
