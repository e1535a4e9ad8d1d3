// The outside effects of opening a link (the shell, starting a browser process, the error message
// box), replaceable so that tests can record them instead of starting a browser or blocking on a
// modal box. Internal to the library; not installed.
#pragma once
#include <afxwin.h>

struct HYPERLINK_SEAM
{
    // ShellExecute's signature and result.
    HINSTANCE (*pfnShellExecute)(HWND hWnd, LPCSTR lpOperation, LPCSTR lpFile,
                                 LPCSTR lpParameters, LPCSTR lpDirectory, INT nShowCmd);
    // Starts lpApplication with lpCommandLine (which begins with the program itself) shown
    // with nShowCmd; TRUE when the process was started.
    BOOL (*pfnStartProcess)(LPCSTR lpApplication, LPCSTR lpCommandLine, int nShowCmd);
    // A modal message box with lpText and the MB_ flags nType; the button chosen.
    int (*pfnMessageBox)(LPCSTR lpText, UINT nType);
};

// Replaces the functions; a null pointer (or a null member) restores the system's.
AFX_EXT_API void HyperLinkSeam_Set(const HYPERLINK_SEAM* pSeam);
// The functions in use now.
AFX_EXT_API HYPERLINK_SEAM HyperLinkSeam_Get();
