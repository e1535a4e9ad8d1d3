// Wrappers of the standard user32 controls: static, button, edit, list box, combo box and
// scroll bar. Included at the end of afxwin.h; each member is a direct message to the control.
#pragma once
#include <afxwin.h>

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CStatic : public CWnd
{
    // Adds run-time class information only, so IsKindOf works but creation by name and
    // serialization do not. It needs a matching IMPLEMENT_DYNAMIC in one source file.
    DECLARE_DYNAMIC(CStatic)
public:
    // Construction makes only the C++ object. The inline members send to m_hWnd directly, so a
    // window must be created or attached before they are called.
    CStatic() {}
    // Statics created without an ID all share 0xffff; pass a distinct one when the control must be
    // looked up or told apart in notifications.
    virtual BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID = 0xffff);

    // Returns the icon that was shown before, or NULL if there was none, so that the caller can
    // release it. The control has to have the SS_ICON style.
    HICON SetIcon(HICON hIcon)
    { return (HICON)::SendMessage(m_hWnd, STM_SETICON, (WPARAM)hIcon, 0); }
    HICON GetIcon() const
    { return (HICON)::SendMessage(m_hWnd, STM_GETICON, 0, 0); }
    // The image type in wParam must agree with the control style, here SS_BITMAP. The previous
    // bitmap comes back; dropping that handle without deleting a bitmap the program owns leaks a
    // GDI object.
    HBITMAP SetBitmap(HBITMAP hBitmap)
    { return (HBITMAP)::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap); }
    HBITMAP GetBitmap() const
    { return (HBITMAP)::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0); }
    // Sets the picture shown by the control, not the mouse pointer. The name hides the global
    // function inside this class, so derived code must write ::SetCursor to change the pointer.
    HCURSOR SetCursor(HCURSOR hCursor)
    { return (HCURSOR)::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_CURSOR, (LPARAM)hCursor); }
    HCURSOR GetCursor()
    { return (HCURSOR)::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_CURSOR, 0); }
    // Works with SS_ENHMETAFILE statics and returns the previous metafile handle.
    HENHMETAFILE SetEnhMetaFile(HENHMETAFILE hMetaFile)
    { return (HENHMETAFILE)::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_ENHMETAFILE, (LPARAM)hMetaFile); }
    HENHMETAFILE GetEnhMetaFile() const
    { return (HENHMETAFILE)::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_ENHMETAFILE, 0); }

    // Owner-drawn statics (SS_OWNERDRAW) paint here when the parent reflects WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    // Entry point for messages the parent hands back to the control. A reply for the sender
    // travels through pResult, and the BOOL tells whether the message was handled here.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)
public:
    CButton() {}
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID);

    // The result is a set of bits, so test it with masks: the low two bits hold the check state,
    // BST_PUSHED the highlight and BST_FOCUS the focus. A checked button that has the focus gives
    // 0x0001 | 0x0008 = 0x0009.
    UINT GetState() const { return (UINT)::SendMessage(m_hWnd, BM_GETSTATE, 0, 0); }
    // Changes only the pressed look; the parent gets no BN_CLICKED.
    void SetState(BOOL bHighlight) { ::SendMessage(m_hWnd, BM_SETSTATE, bHighlight, 0); }
    int GetCheck() const { return (int)::SendMessage(m_hWnd, BM_GETCHECK, 0, 0); }
    // 0 is unchecked and 1 checked; 2, indeterminate, is meant for the three-state styles. Setting
    // one radio button this way does not clear the others in its group.
    void SetCheck(int nCheck) { ::SendMessage(m_hWnd, BM_SETCHECK, nCheck, 0); }
    // The button type lives in the low byte of the window style (BS_PUSHBUTTON ... BS_OWNERDRAW).
    UINT GetButtonStyle() const { return (UINT)::GetWindowLong(m_hWnd, GWL_STYLE) & 0xff; }
    // Takes BS_ values only. Pass FALSE for bRedraw when several changes follow and the button
    // will be repainted afterwards.
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE)
    { ::SendMessage(m_hWnd, BM_SETSTYLE, nStyle, (LPARAM)bRedraw); }

    // Buttons use one message for all image kinds, with the kind in wParam. The previous handle is
    // returned, and the caller remains responsible for releasing its own images.
    HICON SetIcon(HICON hIcon)
    { return (HICON)::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_ICON, (LPARAM)hIcon); }
    HICON GetIcon() const
    { return (HICON)::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_ICON, 0); }
    HBITMAP SetBitmap(HBITMAP hBitmap)
    { return (HBITMAP)::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap); }
    HBITMAP GetBitmap() const
    { return (HBITMAP)::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP, 0); }
    HCURSOR SetCursor(HCURSOR hCursor)
    { return (HCURSOR)::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_CURSOR, (LPARAM)hCursor); }
    HCURSOR GetCursor()
    { return (HCURSOR)::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_CURSOR, 0); }

    // Owner-drawn buttons (BS_OWNERDRAW) paint here when the parent reflects WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    // Owner-draw buttons are painted by their parent's WM_DRAWITEM, so DrawItem depends on the
    // parent passing that message back to this function.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    BOOL CanUndo() const { return (BOOL)::SendMessage(m_hWnd, EM_CANUNDO, 0, 0); }
    int GetLineCount() const { return (int)::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0); }
    BOOL GetModify() const { return (BOOL)::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0); }
    // The control sets this flag itself when the user edits the text. Clear it with FALSE after
    // loading or saving so that GetModify reports later edits only.
    void SetModify(BOOL bModified = TRUE) { ::SendMessage(m_hWnd, EM_SETMODIFY, bModified, 0); }
    void GetRect(LPRECT lpRect) const { ::SendMessage(m_hWnd, EM_GETRECT, 0, (LPARAM)lpRect); }
    // Start in the low word, end in the high word; use the int& form for long texts.
    DWORD GetSel() const { return (DWORD)::SendMessage(m_hWnd, EM_GETSEL, 0, 0); }
    // EM_GETSEL writes two 32-bit values through these pointers, which an int holds exactly, so
    // positions above 65535 survive. The end is the position after the last selected character;
    // equal values mean no selection.
    void GetSel(int& nStartChar, int& nEndChar) const
    { ::SendMessage(m_hWnd, EM_GETSEL, (WPARAM)&nStartChar, (LPARAM)&nEndChar); }
    // For multiline controls only. The memory belongs to the control; a caller that replaces it
    // frees this handle with LocalFree and then passes a new LocalAlloc block to SetHandle.
    HLOCAL GetHandle() const { return (HLOCAL)::SendMessage(m_hWnd, EM_GETHANDLE, 0, 0); }
    // Gives the control a new text buffer, and also clears its undo buffer and modify flag. The
    // old buffer is not freed by the message.
    void SetHandle(HLOCAL hBuffer) { ::SendMessage(m_hWnd, EM_SETHANDLE, (WPARAM)hBuffer, 0); }
    // Both flags are sent, so both margins change together. The widths are pixels packed left in
    // the low word and right in the high word: 4 and 6 become 0x00060004. GetMargins returns the
    // same packing.
    void SetMargins(UINT nLeft, UINT nRight)
    { ::SendMessage(m_hWnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight)); }
    DWORD GetMargins() const { return (DWORD)::SendMessage(m_hWnd, EM_GETMARGINS, 0, 0); }
    // Restricts what the user can type or paste; text already present or set by the program is not
    // cut. Zero selects the control's maximum.
    void SetLimitText(UINT nMax) { ::SendMessage(m_hWnd, EM_SETLIMITTEXT, nMax, 0); }
    UINT GetLimitText() const { return (UINT)::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0); }
    CPoint PosFromChar(UINT nChar) const
    {
        // The coordinates come back as two packed 16-bit values relative to the client area.
        DWORD dw = (DWORD)::SendMessage(m_hWnd, EM_POSFROMCHAR, nChar, 0);
        // The short casts restore the sign, since a character scrolled out of view lies at
        // negative coordinates: 0xFFF0 becomes -16 instead of 65520.
        return CPoint((short)LOWORD(dw), (short)HIWORD(dw));
    }
    // Character index in the low word, line in the high word.
    int CharFromPos(CPoint pt) const
    { return (int)::SendMessage(m_hWnd, EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y)); }

    // The first WORD of lpszBuffer holds the buffer size in characters, as EM_GETLINE expects.
    int GetLine(int nIndex, LPTSTR lpszBuffer) const
    { return (int)::SendMessage(m_hWnd, EM_GETLINE, nIndex, (LPARAM)lpszBuffer); }
    // Takes the buffer size as an argument, unlike the two-parameter form, where the caller must
    // store it in the buffer first.
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;

    void EmptyUndoBuffer() { ::SendMessage(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }
    // Switches the soft line breaks (CR CR LF) of word wrapping on or off in the text read back
    // from a multiline control. The display is unaffected, but the length of the retrieved text
    // changes.
    BOOL FmtLines(BOOL bAddEOL) { return (BOOL)::SendMessage(m_hWnd, EM_FMTLINES, bAddEOL, 0); }
    void LimitText(int nChars = 0) { ::SendMessage(m_hWnd, EM_LIMITTEXT, nChars, 0); }
    // Turns a character index into a zero-based line number. With -1 it gives the line of the
    // caret, or the line where the selection starts.
    int LineFromChar(int nIndex = -1) const
    { return (int)::SendMessage(m_hWnd, EM_LINEFROMCHAR, nIndex, 0); }
    // The reverse of LineFromChar: the index of the first character of a line, with -1 meaning the
    // caret's line. A line number past the end yields -1.
    int LineIndex(int nLine = -1) const
    { return (int)::SendMessage(m_hWnd, EM_LINEINDEX, nLine, 0); }
    int LineLength(int nLine = -1) const
    { return (int)::SendMessage(m_hWnd, EM_LINELENGTH, nLine, 0); }
    // The message wants characters in wParam and lines in lParam, the opposite of the parameter
    // order here. Negative values scroll back.
    void LineScroll(int nLines, int nChars = 0)
    { ::SendMessage(m_hWnd, EM_LINESCROLL, nChars, nLines); }
    // With no selection the text is inserted at the caret. By default the change cannot be undone.
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE)
    { ::SendMessage(m_hWnd, EM_REPLACESEL, bCanUndo, (LPARAM)lpszNewText); }
    // The BYTE cast sends just the low eight bits, so a signed char of -107 arrives as 149 and is
    // not sign-extended. Zero makes the control show the typed text.
    void SetPasswordChar(TCHAR ch) { ::SendMessage(m_hWnd, EM_SETPASSWORDCHAR, (BYTE)ch, 0); }
    TCHAR GetPasswordChar() const { return (TCHAR)::SendMessage(m_hWnd, EM_GETPASSWORDCHAR, 0, 0); }
    void SetRect(LPCRECT lpRect) { ::SendMessage(m_hWnd, EM_SETRECT, 0, (LPARAM)lpRect); }
    // Same as SetRect but without repainting, for callers that redraw the control themselves. Both
    // affect multiline controls only.
    void SetRectNP(LPCRECT lpRect) { ::SendMessage(m_hWnd, EM_SETRECTNP, 0, (LPARAM)lpRect); }
    // Takes the packed form returned by GetSel(). Each half is zero-extended, so positions stop at
    // 65535 and a half of 0xFFFF is not taken as -1; use the int form for longer texts or for
    // selecting everything.
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE)
    {
        ::SendMessage(m_hWnd, EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
        // EM_SETSEL does not scroll, so the caret may stay out of view unless this second message
        // follows.
        if (!bNoScroll)
            ::SendMessage(m_hWnd, EM_SCROLLCARET, 0, 0);
    }
    // 0 and -1 select the whole text; a start of -1 removes the selection.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE)
    {
        ::SendMessage(m_hWnd, EM_SETSEL, nStartChar, nEndChar);
        if (!bNoScroll)
            ::SendMessage(m_hWnd, EM_SCROLLCARET, 0, 0);
    }
    // Stops are in dialog units, not pixels. The control is not repainted, so call InvalidateRect
    // if text is already showing.
    BOOL SetTabStops(int nTabStops, LPINT rgTabStops)
    { return (BOOL)::SendMessage(m_hWnd, EM_SETTABSTOPS, nTabStops, (LPARAM)rgTabStops); }
    // A count of zero restores the default stops, one every 32 dialog units.
    void SetTabStops() { ::SendMessage(m_hWnd, EM_SETTABSTOPS, 0, 0); }
    // A count of one means equal spacing, with the address of the single distance in lParam.
    // SendMessage returns only after the message is processed, so a temporary bound to the
    // reference lives long enough.
    BOOL SetTabStops(const int& cxEachStop)
    { return (BOOL)::SendMessage(m_hWnd, EM_SETTABSTOPS, 1, (LPARAM)&cxEachStop); }
    BOOL Undo() { return (BOOL)::SendMessage(m_hWnd, EM_UNDO, 0, 0); }
    void Clear() { ::SendMessage(m_hWnd, WM_CLEAR, 0, 0); }
    void Copy() { ::SendMessage(m_hWnd, WM_COPY, 0, 0); }
    void Cut() { ::SendMessage(m_hWnd, WM_CUT, 0, 0); }
    void Paste() { ::SendMessage(m_hWnd, WM_PASTE, 0, 0); }
    // Nonzero means the style was changed. The program can still alter the text while the control
    // is read-only.
    BOOL SetReadOnly(BOOL bReadOnly = TRUE)
    { return (BOOL)::SendMessage(m_hWnd, EM_SETREADONLY, bReadOnly, 0); }
    // In a single-line control the result is the index of the first visible character instead of a
    // line.
    int GetFirstVisibleLine() const
    { return (int)::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0); }
};

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const { return (int)::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0); }
    int GetHorizontalExtent() const { return (int)::SendMessage(m_hWnd, LB_GETHORIZONTALEXTENT, 0, 0); }
    // Width in pixels that can be scrolled to. The list box does not work it out from its strings,
    // so update it when longer items are added; the bar also needs WS_HSCROLL.
    void SetHorizontalExtent(int cxExtent) { ::SendMessage(m_hWnd, LB_SETHORIZONTALEXTENT, cxExtent, 0); }
    int GetTopIndex() const { return (int)::SendMessage(m_hWnd, LB_GETTOPINDEX, 0, 0); }
    int SetTopIndex(int nIndex) { return (int)::SendMessage(m_hWnd, LB_SETTOPINDEX, nIndex, 0); }
    LCID GetLocale() const { return (LCID)::SendMessage(m_hWnd, LB_GETLOCALE, 0, 0); }
    LCID SetLocale(LCID nNewLocale) { return (LCID)::SendMessage(m_hWnd, LB_SETLOCALE, nNewLocale, 0); }
    // Reserves memory before a large batch of additions. nBytes is the total for all strings,
    // terminators included, not a size per item.
    int InitStorage(int nItems, UINT nBytes)
    { return (int)::SendMessage(m_hWnd, LB_INITSTORAGE, nItems, nBytes); }
    // LB_ITEMFROMPOINT: index in the low word, "outside the client area" in the high word.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const
    {
        // The point is in client coordinates. When it lies outside, the message still reports the
        // nearest item.
        DWORD dw = (DWORD)::SendMessage(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
        // Comparing with zero gives a plain TRUE or FALSE. Check this before using the index,
        // because a point below the last item also yields a valid one.
        bOutside = HIWORD(dw) != 0;
        return LOWORD(dw);
    }
    DWORD GetListBoxInfo() const { return (DWORD)::SendMessage(m_hWnd, LB_GETLISTBOXINFO, 0, 0); }

    // Single selection
    int GetCurSel() const { return (int)::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0); }
    // For single-selection boxes. Passing -1 clears the selection and returns LB_ERR even though
    // it worked.
    int SetCurSel(int nSelect) { return (int)::SendMessage(m_hWnd, LB_SETCURSEL, nSelect, 0); }

    // Multiple selection
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return (int)::SendMessage(m_hWnd, LB_SETSEL, bSelect, nIndex); }
    int GetCaretIndex() const { return (int)::SendMessage(m_hWnd, LB_GETCARETINDEX, 0, 0); }
    // TRUE lets the scrolling stop once the item is partly visible; FALSE scrolls until it is
    // fully visible.
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE)
    { return (int)::SendMessage(m_hWnd, LB_SETCARETINDEX, nIndex, MAKELPARAM(bScroll, 0)); }
    int GetSelCount() const { return (int)::SendMessage(m_hWnd, LB_GETSELCOUNT, 0, 0); }
    // Fills rgIndex with at most nMaxItems indices and returns how many were written. Size the
    // array from GetSelCount; both return LB_ERR for a single-selection box.
    int GetSelItems(int nMaxItems, LPINT rgIndex) const
    { return (int)::SendMessage(m_hWnd, LB_GETSELITEMS, nMaxItems, (LPARAM)rgIndex); }
    void SetAnchorIndex(int nIndex) { ::SendMessage(m_hWnd, LB_SETANCHORINDEX, nIndex, 0); }
    int GetAnchorIndex() const { return (int)::SendMessage(m_hWnd, LB_GETANCHORINDEX, 0, 0); }
    int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem)
    {
        // LB_SELITEMRANGEEX has no select flag: ascending bounds select and descending ones
        // deselect. With items 2 to 5, TRUE sends (2, 5) and FALSE sends (5, 2). The caller must
        // therefore pass nFirstItem below nLastItem, or the meaning is reversed.
        return bSelect ? (int)::SendMessage(m_hWnd, LB_SELITEMRANGEEX, nFirstItem, nLastItem)
                       : (int)::SendMessage(m_hWnd, LB_SELITEMRANGEEX, nLastItem, nFirstItem);
    }

    // Items
    int GetSel(int nIndex) const { return (int)::SendMessage(m_hWnd, LB_GETSEL, nIndex, 0); }
    DWORD_PTR GetItemData(int nIndex) const { return (DWORD_PTR)::SendMessage(m_hWnd, LB_GETITEMDATA, nIndex, 0); }
    // One pointer-sized value is kept per item and moves with it. A stored -1 cannot be told from
    // LB_ERR when read back.
    int SetItemData(int nIndex, DWORD_PTR dwItemData)
    { return (int)::SendMessage(m_hWnd, LB_SETITEMDATA, nIndex, (LPARAM)dwItemData); }
    // Only the pointer is kept in the item; the object it points to must outlive that use and be
    // released by its owner.
    void* GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }
    int SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }
    int GetItemRect(int nIndex, LPRECT lpRect) const
    { return (int)::SendMessage(m_hWnd, LB_GETITEMRECT, nIndex, (LPARAM)lpRect); }
    // No size is passed, so the buffer must hold GetTextLen(nIndex) + 1 characters. LB_ERR reports
    // a bad index.
    int GetText(int nIndex, LPTSTR lpszBuffer) const
    { return (int)::SendMessage(m_hWnd, LB_GETTEXT, nIndex, (LPARAM)lpszBuffer); }
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const { return (int)::SendMessage(m_hWnd, LB_GETTEXTLEN, nIndex, 0); }
    void SetColumnWidth(int cxWidth) { ::SendMessage(m_hWnd, LB_SETCOLUMNWIDTH, cxWidth, 0); }
    // Takes effect only in a list box with the LBS_USETABSTOPS style; distances are dialog units.
    BOOL SetTabStops(int nTabStops, LPINT rgTabStops)
    { return (BOOL)::SendMessage(m_hWnd, LB_SETTABSTOPS, nTabStops, (LPARAM)rgTabStops); }
    void SetTabStops() { ::SendMessage(m_hWnd, LB_SETTABSTOPS, 0, 0); }
    BOOL SetTabStops(const int& cxEachStop)
    { return (BOOL)::SendMessage(m_hWnd, LB_SETTABSTOPS, 1, (LPARAM)&cxEachStop); }
    // The height goes in the low word of lParam. Use index 0 unless the box is
    // LBS_OWNERDRAWVARIABLE, where items have separate heights.
    int SetItemHeight(int nIndex, UINT cyItemHeight)
    { return (int)::SendMessage(m_hWnd, LB_SETITEMHEIGHT, nIndex, MAKELONG(cyItemHeight, 0)); }
    int GetItemHeight(int nIndex) const { return (int)::SendMessage(m_hWnd, LB_GETITEMHEIGHT, nIndex, 0); }
    // Compares whole strings, ignoring case. The search starts after nIndexStart and wraps round
    // to it; -1 searches the whole list.
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
    { return (int)::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, nIndexStart, (LPARAM)lpszFind); }

    // String operations
    int AddString(LPCTSTR lpszItem) { return (int)::SendMessage(m_hWnd, LB_ADDSTRING, 0, (LPARAM)lpszItem); }
    // Returns the number of items left. Later items move down by one, so a loop that deletes
    // several should run from the highest index to the lowest.
    int DeleteString(UINT nIndex) { return (int)::SendMessage(m_hWnd, LB_DELETESTRING, nIndex, 0); }
    // Index -1 appends. Unlike AddString, this does not sort, even with LBS_SORT.
    int InsertString(int nIndex, LPCTSTR lpszItem)
    { return (int)::SendMessage(m_hWnd, LB_INSERTSTRING, nIndex, (LPARAM)lpszItem); }
    void ResetContent() { ::SendMessage(m_hWnd, LB_RESETCONTENT, 0, 0); }
    int Dir(UINT attr, LPCTSTR lpszWildCard)
    { return (int)::SendMessage(m_hWnd, LB_DIR, attr, (LPARAM)lpszWildCard); }
    // Matches a prefix, ignoring case, so "ab" finds "Abc". The search wraps as in
    // FindStringExact.
    int FindString(int nStartAfter, LPCTSTR lpszItem) const
    { return (int)::SendMessage(m_hWnd, LB_FINDSTRING, nStartAfter, (LPARAM)lpszItem); }
    int SelectString(int nStartAfter, LPCTSTR lpszItem)
    { return (int)::SendMessage(m_hWnd, LB_SELECTSTRING, nStartAfter, (LPARAM)lpszItem); }

    // Owner-draw steps, reached when the parent reflects the owner-draw messages.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // Asked for once in a fixed-height owner-draw box and per item in a variable-height one. The
    // implementation fills in the item height.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Called for sorted owner-draw boxes without LBS_HASSTRINGS. Return -1, 0 or 1 as item 1 sorts
    // before, equal to or after item 2.
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    // The place to free memory attached to an item through its item data.
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const { return (int)::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0); }
    int GetCurSel() const { return (int)::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0); }
    // Passing -1 clears the selection and the edit part, and returns CB_ERR even though it
    // succeeded.
    int SetCurSel(int nSelect) { return (int)::SendMessage(m_hWnd, CB_SETCURSEL, nSelect, 0); }
    LCID GetLocale() const { return (LCID)::SendMessage(m_hWnd, CB_GETLOCALE, 0, 0); }
    LCID SetLocale(LCID nNewLocale) { return (LCID)::SendMessage(m_hWnd, CB_SETLOCALE, nNewLocale, 0); }
    int GetTopIndex() const { return (int)::SendMessage(m_hWnd, CB_GETTOPINDEX, 0, 0); }
    int SetTopIndex(int nIndex) { return (int)::SendMessage(m_hWnd, CB_SETTOPINDEX, nIndex, 0); }
    int InitStorage(int nItems, UINT nBytes)
    { return (int)::SendMessage(m_hWnd, CB_INITSTORAGE, nItems, nBytes); }
    void SetHorizontalExtent(UINT nExtent) { ::SendMessage(m_hWnd, CB_SETHORIZONTALEXTENT, nExtent, 0); }
    UINT GetHorizontalExtent() const { return (UINT)::SendMessage(m_hWnd, CB_GETHORIZONTALEXTENT, 0, 0); }
    int SetDroppedWidth(UINT nWidth) { return (int)::SendMessage(m_hWnd, CB_SETDROPPEDWIDTH, nWidth, 0); }
    int GetDroppedWidth() const { return (int)::SendMessage(m_hWnd, CB_GETDROPPEDWIDTH, 0, 0); }
    // Calls the API function, not a message. The caller must set pcbi->cbSize first, since nothing
    // here does.
    BOOL GetComboBoxInfo(PCOMBOBOXINFO pcbi) const { return ::GetComboBoxInfo(m_hWnd, pcbi); }
    // Needs the version 6 combo box; earlier ones ignore the message and this returns FALSE.
    BOOL SetMinVisibleItems(int iMinVisible)
    { return (BOOL)::SendMessage(m_hWnd, CB_SETMINVISIBLE, iMinVisible, 0); }
    int GetMinVisible() const { return (int)::SendMessage(m_hWnd, CB_GETMINVISIBLE, 0, 0); }

    // Edit part; start in the low word, end in the high word.
    DWORD GetEditSel() const { return (DWORD)::SendMessage(m_hWnd, CB_GETEDITSEL, 0, 0); }
    BOOL LimitText(int nMaxChars) { return (BOOL)::SendMessage(m_hWnd, CB_LIMITTEXT, nMaxChars, 0); }
    // Both ends travel in lParam, 16 bits each. 0 and -1 pack to 0xFFFF0000, which selects all the
    // text; a start of -1 removes the selection.
    BOOL SetEditSel(int nStartChar, int nEndChar)
    { return (BOOL)::SendMessage(m_hWnd, CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar)); }

    DWORD_PTR GetItemData(int nIndex) const { return (DWORD_PTR)::SendMessage(m_hWnd, CB_GETITEMDATA, nIndex, 0); }
    int SetItemData(int nIndex, DWORD_PTR dwItemData)
    { return (int)::SendMessage(m_hWnd, CB_SETITEMDATA, nIndex, (LPARAM)dwItemData); }
    void* GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }
    int SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }
    // The buffer needs GetLBTextLen(nIndex) + 1 characters, as no size is sent.
    int GetLBText(int nIndex, LPTSTR lpszText) const
    { return (int)::SendMessage(m_hWnd, CB_GETLBTEXT, nIndex, (LPARAM)lpszText); }
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const { return (int)::SendMessage(m_hWnd, CB_GETLBTEXTLEN, nIndex, 0); }

    // Index -1 sets the height of the selection field and 0 that of the list items; other indices
    // apply to CBS_OWNERDRAWVARIABLE only.
    int SetItemHeight(int nIndex, UINT cyItemHeight)
    { return (int)::SendMessage(m_hWnd, CB_SETITEMHEIGHT, nIndex, MAKELONG(cyItemHeight, 0)); }
    int GetItemHeight(int nIndex) const { return (int)::SendMessage(m_hWnd, CB_GETITEMHEIGHT, nIndex, 0); }
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
    { return (int)::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, nIndexStart, (LPARAM)lpszFind); }
    // Returns CB_OKAY, which is zero, on success, so do not test the result as a BOOL.
    int SetExtendedUI(BOOL bExtended = TRUE) { return (int)::SendMessage(m_hWnd, CB_SETEXTENDEDUI, bExtended, 0); }
    BOOL GetExtendedUI() const { return (BOOL)::SendMessage(m_hWnd, CB_GETEXTENDEDUI, 0, 0); }
    // The rectangle is in screen coordinates; convert it before using it with client positions.
    void GetDroppedControlRect(LPRECT lprect) const
    { ::SendMessage(m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)lprect); }
    BOOL GetDroppedState() const { return (BOOL)::SendMessage(m_hWnd, CB_GETDROPPEDSTATE, 0, 0); }

    void ShowDropDown(BOOL bShowIt = TRUE) { ::SendMessage(m_hWnd, CB_SHOWDROPDOWN, bShowIt, 0); }
    int AddString(LPCTSTR lpszString) { return (int)::SendMessage(m_hWnd, CB_ADDSTRING, 0, (LPARAM)lpszString); }
    int DeleteString(UINT nIndex) { return (int)::SendMessage(m_hWnd, CB_DELETESTRING, nIndex, 0); }
    // Index -1 appends, and CBS_SORT is not applied.
    int InsertString(int nIndex, LPCTSTR lpszString)
    { return (int)::SendMessage(m_hWnd, CB_INSERTSTRING, nIndex, (LPARAM)lpszString); }
    // Empties the list and the edit part too.
    void ResetContent() { ::SendMessage(m_hWnd, CB_RESETCONTENT, 0, 0); }
    int Dir(UINT attr, LPCTSTR lpszWildCard)
    { return (int)::SendMessage(m_hWnd, CB_DIR, attr, (LPARAM)lpszWildCard); }
    int FindString(int nStartAfter, LPCTSTR lpszString) const
    { return (int)::SendMessage(m_hWnd, CB_FINDSTRING, nStartAfter, (LPARAM)lpszString); }
    // Prefix search like FindString, but a match also becomes the current selection and its text
    // is copied to the edit part.
    int SelectString(int nStartAfter, LPCTSTR lpszString)
    { return (int)::SendMessage(m_hWnd, CB_SELECTSTRING, nStartAfter, (LPARAM)lpszString); }

    // These four act on the edit part, so they have no effect on a CBS_DROPDOWNLIST combo box.
    void Clear() { ::SendMessage(m_hWnd, WM_CLEAR, 0, 0); }
    void Copy() { ::SendMessage(m_hWnd, WM_COPY, 0, 0); }
    void Cut() { ::SendMessage(m_hWnd, WM_CUT, 0, 0); }
    void Paste() { ::SendMessage(m_hWnd, WM_PASTE, 0, 0); }

    // Also called for the selection field, marked by ODS_COMBOBOXEDIT in itemState. An itemID of
    // -1 means there is no item to draw, so test it before reading item data.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // An itemID of -1 asks for the height of the selection field; other values ask for list items.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // SB_CTL says that m_hWnd is itself the scroll bar. The :: is needed because the member of the
    // same name hides the API function.
    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    // Returns the previous position. Pass FALSE for bRedraw when another call that repaints the
    // bar follows.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw); }
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const
    { ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos); }
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE)
    { ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw); }
    // Shows or hides the control itself.
    void ShowScrollBar(BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }
    // The flags name what to disable: ESB_ENABLE_BOTH enables both arrows and ESB_DISABLE_BOTH
    // disables them.
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH)
    { return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags); }
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    // Largest position the thumb can reach: the range maximum less the page beyond one unit.
    int GetScrollLimit();
    BOOL GetScrollBarInfo(PSCROLLBARINFO pScrollInfo) const
    {
        // The API function rejects a structure whose size is not set, so it is filled in here and
        // the caller need not do it. pScrollInfo must not be null.
        pScrollInfo->cbSize = sizeof(SCROLLBARINFO);
        // OBJID_CLIENT selects a scroll bar control; the other object IDs mean the standard bars
        // at a window's edges.
        return ::GetScrollBarInfo(m_hWnd, OBJID_CLIENT, pScrollInfo);
    }
};
