// Helpers of the window-layer tests.
#pragma once
#include <vector>

// While alive, answers every message box of the calling thread (a #32770 window without a
// C++ object) with nButton as soon as it is activated, and keeps the boxes' texts.
class CMessageBoxCloser
{
public:
    explicit CMessageBoxCloser(int nButton = IDOK);
    ~CMessageBoxCloser();
    CMessageBoxCloser(const CMessageBoxCloser&) = delete;
    CMessageBoxCloser& operator=(const CMessageBoxCloser&) = delete;

    std::vector<CString> m_texts;

private:
    static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
    static CMessageBoxCloser* s_pActive;
    HHOOK m_hHook;
    int m_nButton;
};

// Temporary CWnd wrappers currently held by the calling thread's window map.
size_t TempWndCount();
