// Wrapper of the rich edit control, version 2 or later (Riched20.dll, class RICHEDIT_CLASSA).
#pragma once
#include <afxwin.h>
#include <richedit.h>

// Loads Riched20.dll once per process; FALSE when it cannot be loaded. Create calls it.
AFX_CORE_API BOOL AFXAPI AfxInitRichEdit2();

// The inline methods are thin wrappers that send one message to m_hWnd and keep no state in the
// object, so the control must have been created or attached before they are used.
class AFX_CORE_CLASS CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    // Builds only the C++ object; the window comes later from Create or CreateEx.
    CRichEditCtrl() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Attributes
    BOOL CanUndo() const { return (BOOL)::SendMessage(m_hWnd, EM_CANUNDO, 0, 0); }
    BOOL CanRedo() const { return (BOOL)::SendMessage(m_hWnd, EM_CANREDO, 0, 0); }
    int GetLineCount() const { return (int)::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0); }
    BOOL GetModify() const { return (BOOL)::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0); }
    void SetModify(BOOL bModified = TRUE) { ::SendMessage(m_hWnd, EM_SETMODIFY, bModified, 0); }
    void GetRect(LPRECT lpRect) const { ::SendMessage(m_hWnd, EM_GETRECT, 0, (LPARAM)lpRect); }
    // A null rectangle restores the default formatting area.
    void SetRect(LPCRECT lpRect) { ::SendMessage(m_hWnd, EM_SETRECT, 0, (LPARAM)lpRect); }
    CPoint GetCharPos(long lChar) const { return PosFromChar((UINT)lChar); }
    // Rich edit takes a POINTL here, unlike the plain edit control.
    CPoint PosFromChar(UINT nChar) const
    {
        POINTL pt = { 0, 0 };
        ::SendMessage(m_hWnd, EM_POSFROMCHAR, (WPARAM)&pt, nChar);
        return CPoint(pt.x, pt.y);
    }
    int CharFromPos(CPoint pt) const
    {
        // The returned value is a whole character index. A plain edit control packs a line number
        // into the high word instead, so code shared between the two must not split this result.
        POINTL ptl = { pt.x, pt.y };
        return (int)::SendMessage(m_hWnd, EM_CHARFROMPOS, 0, (LPARAM)&ptl);
    }
    UINT GetOptions() const { return (UINT)::SendMessage(m_hWnd, EM_GETOPTIONS, 0, 0); }
    // wOp says how dwFlags combines with the current options: ECOOP_SET replaces them, while
    // ECOOP_OR, ECOOP_AND and ECOOP_XOR modify them.
    void SetOptions(WORD wOp, DWORD dwFlags) { ::SendMessage(m_hWnd, EM_SETOPTIONS, wOp, dwFlags); }
    // EM_AUTOURLDETECT answers zero on success, so the comparison turns that into TRUE.
    BOOL SetAutoURLDetect(BOOL bEnable = TRUE)
    { return ::SendMessage(m_hWnd, EM_AUTOURLDETECT, bEnable, 0) == 0; }

    // The first WORD of lpszBuffer holds the buffer size in characters, as EM_GETLINE expects.
    int GetLine(int nIndex, LPTSTR lpszBuffer) const
    { return (int)::SendMessage(m_hWnd, EM_GETLINE, nIndex, (LPARAM)lpszBuffer); }
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    BOOL CanPaste(UINT nFormat = 0) const { return (BOOL)::SendMessage(m_hWnd, EM_CANPASTE, nFormat, 0); }
    // Both values are equal when there is only a caret. EM_EXGETSEL is used because it carries
    // full 32-bit positions, which long documents need.
    void GetSel(long& nStartChar, long& nEndChar) const
    {
        CHARRANGE cr = { 0, 0 };
        ::SendMessage(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&cr);
        nStartChar = cr.cpMin;
        nEndChar = cr.cpMax;
    }
    void GetSel(CHARRANGE& cr) const { ::SendMessage(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&cr); }
    // Zero does not mean unlimited: the control then falls back to its default limit of 64K
    // characters.
    void LimitText(long nChars = 0) { ::SendMessage(m_hWnd, EM_EXLIMITTEXT, 0, nChars); }
    long GetLimitText() const { return (long)::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0); }
    // Passing -1 asks for the line that holds the caret or the start of the selection.
    long LineFromChar(long nIndex) const { return (long)::SendMessage(m_hWnd, EM_EXLINEFROMCHAR, 0, nIndex); }
    int LineIndex(int nLine = -1) const { return (int)::SendMessage(m_hWnd, EM_LINEINDEX, nLine, 0); }
    int LineLength(int nLine = -1) const { return (int)::SendMessage(m_hWnd, EM_LINELENGTH, nLine, 0); }
    // The arguments swap places: EM_LINESCROLL takes the horizontal amount in WPARAM and the
    // vertical one in LPARAM.
    void LineScroll(int nLines, int nChars = 0) { ::SendMessage(m_hWnd, EM_LINESCROLL, nChars, nLines); }
    // SetSel(0, -1) selects everything, and equal values just place the caret.
    void SetSel(long nStartChar, long nEndChar)
    {
        CHARRANGE cr = { nStartChar, nEndChar };
        ::SendMessage(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&cr);
    }
    void SetSel(CHARRANGE& cr) { ::SendMessage(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&cr); }
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    // CHARFORMAT2 derives from CHARFORMAT in C++, so without this overload such an argument would
    // silently bind to the base version and be treated as the smaller structure.
    DWORD GetDefaultCharFormat(CHARFORMAT2& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT2& cf) const;
    DWORD GetEventMask() const { return (DWORD)::SendMessage(m_hWnd, EM_GETEVENTMASK, 0, 0); }
    // Replaces the whole mask and returns the old one, so combine new flags with GetEventMask. The
    // mask starts out empty, and EN_CHANGE, for one, is not sent until ENM_CHANGE is set.
    DWORD SetEventMask(DWORD dwEventMask) { return (DWORD)::SendMessage(m_hWnd, EM_SETEVENTMASK, 0, dwEventMask); }
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    DWORD GetParaFormat(PARAFORMAT2& pf) const;
    BOOL SetParaFormat(PARAFORMAT& pf);
    BOOL SetParaFormat(PARAFORMAT2& pf);
    // Text of [nFirst, nLast); nLast -1 means up to the end. Returns the length copied.
    int GetTextRange(int nFirst, int nLast, CString& refString) const;
    CString GetSelText() const;
    // The message carries no buffer size, so the caller must provide room for the whole selection
    // plus the terminating null.
    long GetSelText(LPSTR lpBuf) const { return (long)::SendMessage(m_hWnd, EM_GETSELTEXT, 0, (LPARAM)lpBuf); }
    WORD GetSelectionType() const { return (WORD)::SendMessage(m_hWnd, EM_SELECTIONTYPE, 0, 0); }
    // A nonzero bSysColor selects the system window colour and cr is ignored. The previous colour
    // is returned.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr)
    { return (COLORREF)::SendMessage(m_hWnd, EM_SETBKGNDCOLOR, bSysColor, cr); }
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetDefaultCharFormat(CHARFORMAT2& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT2& cf);
    BOOL SetWordCharFormat(CHARFORMAT& cf);
    BOOL SetWordCharFormat(CHARFORMAT2& cf);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return (BOOL)::SendMessage(m_hWnd, EM_SETREADONLY, bReadOnly, 0); }
    // A null device with width 0 wraps text to the window.
    BOOL SetTargetDevice(HDC hDC, long lLineWidth)
    { return (BOOL)::SendMessage(m_hWnd, EM_SETTARGETDEVICE, (WPARAM)hDC, lLineWidth); }
    BOOL SetTargetDevice(CDC& dc, long lLineWidth) { return SetTargetDevice(dc.GetSafeHdc(), lLineWidth); }
    long GetTextLength() const { return (long)::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0); }
    long GetTextLengthEx(DWORD dwFlags, UINT uCodePage = (UINT)-1) const;
    int GetFirstVisibleLine() const { return (int)::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0); }
    // Returns the limit actually set, which can be lower than requested when memory is short; 0
    // turns undo off.
    UINT SetUndoLimit(UINT nLimit) { return (UINT)::SendMessage(m_hWnd, EM_SETUNDOLIMIT, nLimit, 0); }

    // Operations
    void EmptyUndoBuffer() { ::SendMessage(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }
    // Ends the current typing group, so the next characters typed become a separate undo step.
    void StopGroupTyping() { ::SendMessage(m_hWnd, EM_STOPGROUPTYPING, 0, 0); }
    void HideSelection(BOOL bHide, BOOL bPerm);
    void PasteSpecial(UINT nClipFormat, DWORD dvAspect = 0, HMETAFILE hMF = 0);
    // The replacement cannot be undone unless bCanUndo is TRUE. With nothing selected, the text is
    // inserted at the caret.
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE)
    { ::SendMessage(m_hWnd, EM_REPLACESEL, bCanUndo, (LPARAM)lpszNewText); }
    void RequestResize() { ::SendMessage(m_hWnd, EM_REQUESTRESIZE, 0, 0); }
    // Searches the range in chrg and returns the match position or -1; on a match, chrgText
    // receives its start and end.
    long FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const
    { return (long)::SendMessage(m_hWnd, EM_FINDTEXTEX, dwFlags, (LPARAM)pFindText); }
    // Returns the index after the last character that fitted, which is the cpMin for the next
    // page. After the last page, call it with a null pointer to free the formatting data the
    // control has cached.
    long FormatRange(FORMATRANGE* pfr, BOOL bDisplay = TRUE)
    { return (long)::SendMessage(m_hWnd, EM_FORMATRANGE, bDisplay, (LPARAM)pfr); }
    // Draws what a previous FormatRange call laid out, so that call must come first, with bDisplay
    // FALSE.
    BOOL DisplayBand(LPRECT pDisplayRect)
    { return (BOOL)::SendMessage(m_hWnd, EM_DISPLAYBAND, 0, (LPARAM)pDisplayRect); }
    // The control pulls data through the callback in es until it reports zero bytes. Check
    // es.dwError afterwards, since the return value is only a character count.
    long StreamIn(int nFormat, EDITSTREAM& es)
    { return (long)::SendMessage(m_hWnd, EM_STREAMIN, nFormat, (LPARAM)&es); }
    long StreamOut(int nFormat, EDITSTREAM& es)
    { return (long)::SendMessage(m_hWnd, EM_STREAMOUT, nFormat, (LPARAM)&es); }

    BOOL Undo() { return (BOOL)::SendMessage(m_hWnd, EM_UNDO, 0, 0); }
    BOOL Redo() { return (BOOL)::SendMessage(m_hWnd, EM_REDO, 0, 0); }
    void Clear() { ::SendMessage(m_hWnd, WM_CLEAR, 0, 0); }
    void Copy() { ::SendMessage(m_hWnd, WM_COPY, 0, 0); }
    void Cut() { ::SendMessage(m_hWnd, WM_CUT, 0, 0); }
    void Paste() { ::SendMessage(m_hWnd, WM_PASTE, 0, 0); }
};
