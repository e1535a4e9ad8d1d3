// Rich edit control wrapper: loading Riched20.dll, creation, formats and text ranges.
#include <afxwin.h>
#include <afxrich.h>
#include "afxctrlimpl_.h"

// Wraps a rich edit window. Creation first makes sure that the control's library is loaded; the
// format, text and selection methods then send messages to m_hWnd, so the window must exist before
// they are called. Formats pass through one helper that fills in the structure size. Text is
// fetched by sizing a CString buffer from a count of characters, letting the control write into it
// and then releasing it, which sets the string's length.
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL AFXAPI AfxInitRichEdit2()
{
    // Kept loaded for the life of the process: rich edit windows may exist until the end.
    static HMODULE s_hRichEdit = ::LoadLibraryA("RICHED20.DLL");
    // The load is tried once; after a failure later calls return FALSE without another attempt.
    return s_hRichEdit != NULL;
}

// Every character of an ANSI text range may take several bytes in a multi-byte code page, and
// the control trusts the buffer to be large enough.
static int AnsiBufferSize(int nChars)
{
    // Three characters reserve 3 * 4 + 4 = 16 bytes, which leaves room for the terminator.
    return nChars * 4 + 4;
}

// The format structures carry their size, which tells the control which version it was given.
template<class TFormat>
static LRESULT SendFormat(HWND hWnd, UINT nMsg, WPARAM wParam, TFormat& format)
{
    // The size comes from the static type of the argument, so a CHARFORMAT2 passed as a CHARFORMAT
    // reference would be announced as the shorter version. This is why each format method has two
    // overloads.
    format.cbSize = sizeof(format);
    return ::SendMessage(hWnd, nMsg, wParam, (LPARAM)&format);
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CRichEditCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Loading the library registers the window class named below; without it the creation would
    // fail.
    if (!AfxInitRichEdit2())
        return FALSE;
    return CWnd::CreateEx(dwExStyle, RICHEDIT_CLASSA, NULL, dwStyle, rect, pParentWnd, nID);
}

int CRichEditCtrl::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    return AfxGetEditLine_(m_hWnd, nIndex, lpszBuffer, nMaxLength);
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const
{
    return (DWORD)SendFormat(m_hWnd, EM_GETCHARFORMAT, SCF_DEFAULT, cf);
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2& cf) const
{
    return (DWORD)SendFormat(m_hWnd, EM_GETCHARFORMAT, SCF_DEFAULT, cf);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const
{
    // Where the selection mixes formats, the mask that comes back covers the attributes that are
    // the same throughout.
    return (DWORD)SendFormat(m_hWnd, EM_GETCHARFORMAT, SCF_SELECTION, cf);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& cf) const
{
    return (DWORD)SendFormat(m_hWnd, EM_GETCHARFORMAT, SCF_SELECTION, cf);
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const
{
    return (DWORD)SendFormat(m_hWnd, EM_GETPARAFORMAT, 0, pf);
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT2& pf) const
{
    return (DWORD)SendFormat(m_hWnd, EM_GETPARAFORMAT, 0, pf);
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf)
{
    return (BOOL)SendFormat(m_hWnd, EM_SETPARAFORMAT, 0, pf);
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT2& pf)
{
    return (BOOL)SendFormat(m_hWnd, EM_SETPARAFORMAT, 0, pf);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf)
{
    return (BOOL)SendFormat(m_hWnd, EM_SETCHARFORMAT, SCF_DEFAULT, cf);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& cf)
{
    return (BOOL)SendFormat(m_hWnd, EM_SETCHARFORMAT, SCF_DEFAULT, cf);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf)
{
    return (BOOL)SendFormat(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION, cf);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& cf)
{
    return (BOOL)SendFormat(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION, cf);
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT& cf)
{
    // With SCF_WORD added, an empty selection inside a word formats that word.
    return (BOOL)SendFormat(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, cf);
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT2& cf)
{
    return (BOOL)SendFormat(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, cf);
}

long CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT uCodePage) const
{
    // A code page of -1 stands for the ANSI code page.
    GETTEXTLENGTHEX gtl = { dwFlags, uCodePage == (UINT)-1 ? (UINT)CP_ACP : uCodePage };
    return (long)::SendMessage(m_hWnd, EM_GETTEXTLENGTHEX, (WPARAM)&gtl, 0);
}

int CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const
{
    refString.Empty();
    // Character positions, clamped to the text so that the buffer below always suffices.
    long nChars = GetTextLengthEx(GTL_NUMCHARS | GTL_PRECISE, 1200);
    if (nFirst < 0 || nChars <= 0)
        return 0;
    // A negative nLast means the end of the text: with 10 characters, 4 to -1 becomes 4 to 10,
    // which reserves 6 * 4 + 4 = 28 bytes.
    if (nLast < 0 || nLast > nChars)
        nLast = nChars;
    if (nLast <= nFirst)
        return 0;
    TEXTRANGE tr;
    tr.chrg.cpMin = nFirst;
    tr.chrg.cpMax = nLast;
    tr.lpstrText = refString.GetBuffer(AnsiBufferSize(nLast - nFirst));
    // ReleaseBuffer looks for the terminator, so the string stays empty if the control writes
    // nothing.
    tr.lpstrText[0] = 0;
    int nLen = (int)::SendMessage(m_hWnd, EM_GETTEXTRANGE, 0, (LPARAM)&tr);
    refString.ReleaseBuffer();
    return nLen;
}

CString CRichEditCtrl::GetSelText() const
{
    CString str;
    CHARRANGE cr = { 0, 0 };
    ::SendMessage(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&cr);
    // An end of -1 means that the selection reaches the end of the text. The real count is needed
    // to size the buffer.
    if (cr.cpMax == -1)
        cr.cpMax = GetTextLengthEx(GTL_NUMCHARS | GTL_PRECISE, 1200);
    if (cr.cpMax <= cr.cpMin)
        return str;
    LPSTR pBuf = str.GetBuffer(AnsiBufferSize(cr.cpMax - cr.cpMin));
    pBuf[0] = 0;
    ::SendMessage(m_hWnd, EM_GETSELTEXT, 0, (LPARAM)pBuf);
    str.ReleaseBuffer();
    return str;
}

void CRichEditCtrl::HideSelection(BOOL bHide, BOOL bPerm)
{
    ::SendMessage(m_hWnd, EM_HIDESELECTION, bHide, bPerm);
}

void CRichEditCtrl::PasteSpecial(UINT nClipFormat, DWORD dvAspect, HMETAFILE hMF)
{
    REPASTESPECIAL reps = { dvAspect, (DWORD_PTR)hMF };
    ::SendMessage(m_hWnd, EM_PASTESPECIAL, nClipFormat, (LPARAM)&reps);
}
