// Wrappers of the common controls (comctl32): progress bar, header, list view, tree view and
// tool tip. Each member is a direct message to the control.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

// Drives the comctl32 controls through C++ objects that keep no copy of a control's state: the
// inline methods pack their arguments into WPARAM and LPARAM, send them synchronously to m_hWnd
// and cast the result back. The control must therefore exist before a method can do useful work.
// Window and image list handles that come back pass through FromHandle, so callers get object
// pointers. Calls that need only one field of an item go through a wider overload whose mask tells
// the control which arguments count. CToolTipCtrl is declared ahead because the list and tree
// classes name it before its definition.
class CToolTipCtrl;

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CProgressCtrl : public CWnd
{
    // This macro gives the class run-time information for IsKindOf and the downcast macros but
    // declares no CreateObject, unlike DECLARE_DYNCREATE. It also ends in a public section.
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    // Construction makes no window. Create or CreateEx has to succeed, or an existing control be
    // attached, before the messages below have a receiver.
    CProgressCtrl() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Both limits share one LPARAM as 16-bit halves, which is why the parameters are short. An
    // upper limit of 100000 would be narrowed to -31072 before it is sent; use SetRange32 for such
    // values.
    void SetRange(short nLower, short nUpper) { ::SendMessage(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
    // The limits travel in separate message parameters, so the full int range is kept.
    void SetRange32(int nLower, int nUpper) { ::SendMessage(m_hWnd, PBM_SETRANGE32, nLower, nUpper); }
    void GetRange(int& nLower, int& nUpper) const
    {
        // PBM_GETRANGE returns just one limit as its result, so both are taken from this
        // structure. The zeros are what the caller gets if the message fills nothing in.
        PBRANGE range = { 0, 0 };
        ::SendMessage(m_hWnd, PBM_GETRANGE, FALSE, (LPARAM)&range);
        nLower = range.iLow;
        nUpper = range.iHigh;
    }
    int GetPos() const { return (int)::SendMessage(m_hWnd, PBM_GETPOS, 0, 0); }
    // Moves relative to the current position and returns the position before the move, as SetPos
    // and StepIt do.
    int OffsetPos(int nPos) { return (int)::SendMessage(m_hWnd, PBM_DELTAPOS, nPos, 0); }
    int SetStep(int nStep) { return (int)::SendMessage(m_hWnd, PBM_SETSTEP, nStep, 0); }
    int GetStep() const { return (int)::SendMessage(m_hWnd, PBM_GETSTEP, 0, 0); }
    int SetPos(int nPos) { return (int)::SendMessage(m_hWnd, PBM_SETPOS, nPos, 0); }
    // Advances by the SetStep increment. Passing the upper limit makes the bar start over from the
    // lower one, so a loop with too many steps wraps instead of staying full.
    int StepIt() { return (int)::SendMessage(m_hWnd, PBM_STEPIT, 0, 0); }
    // Returns the previous colour, or CLR_DEFAULT when the bar was using the system's own. Passing
    // CLR_DEFAULT goes back to that.
    COLORREF SetBarColor(COLORREF clrBar) { return (COLORREF)::SendMessage(m_hWnd, PBM_SETBARCOLOR, 0, clrBar); }
    COLORREF SetBkColor(COLORREF clrNew) { return (COLORREF)::SendMessage(m_hWnd, PBM_SETBKCOLOR, 0, clrNew); }
    COLORREF GetBarColor() const { return (COLORREF)::SendMessage(m_hWnd, PBM_GETBARCOLOR, 0, 0); }
    COLORREF GetBkColor() const { return (COLORREF)::SendMessage(m_hWnd, PBM_GETBKCOLOR, 0, 0); }
    // Marquee and state need the version 6 progress bar.
    BOOL SetMarquee(BOOL fMarqueeMode, int nInterval)
    { return (BOOL)::SendMessage(m_hWnd, PBM_SETMARQUEE, fMarqueeMode, nInterval); }
    int GetState() const { return (int)::SendMessage(m_hWnd, PBM_GETSTATE, 0, 0); }
    int SetState(int iState) { return (int)::SendMessage(m_hWnd, PBM_SETSTATE, iState, 0); }
};

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    CHeaderCtrl() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const { return (int)::SendMessage(m_hWnd, HDM_GETITEMCOUNT, 0, 0); }
    // The caller sets the mask in pHeaderItem first, since it selects the fields the control fills
    // in. For text, pszText and cchTextMax must also describe a buffer.
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const
    { return (BOOL)::SendMessage(m_hWnd, HDM_GETITEM, nPos, (LPARAM)pHeaderItem); }
    BOOL SetItem(int nPos, HDITEM* pHeaderItem)
    { return (BOOL)::SendMessage(m_hWnd, HDM_SETITEM, nPos, (LPARAM)pHeaderItem); }
    CImageList* GetImageList() const
    { return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, HDM_GETIMAGELIST, 0, 0)); }
    CImageList* SetImageList(CImageList* pImageList)
    {
        // A NULL pImageList is sent as a NULL handle, which removes the current list. The result
        // stands for the list that was set before, or NULL when there was none.
        return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, HDM_SETIMAGELIST, 0,
            (LPARAM)(pImageList != NULL ? pImageList->GetSafeHandle() : NULL)));
    }
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const
    { return (BOOL)::SendMessage(m_hWnd, HDM_GETITEMRECT, nIndex, (LPARAM)lpRect); }
    BOOL GetOrderArray(LPINT piArray, int iCount = -1);
    // Element k of piArray is the index of the item shown at place k from the left, and iCount
    // should equal GetItemCount(). With three items, {2, 0, 1} shows item 2 first.
    BOOL SetOrderArray(int iCount, LPINT piArray)
    { return (BOOL)::SendMessage(m_hWnd, HDM_SETORDERARRAY, iCount, (LPARAM)piArray); }
    // Translates a place on screen into an item index: after the order {2, 0, 1}, place 0 gives 2.
    int OrderToIndex(int nOrder) const { return (int)::SendMessage(m_hWnd, HDM_ORDERTOINDEX, nOrder, 0); }
    // TRUE tells the control that LPARAM is a packed client point. The overload below sends FALSE,
    // which makes LPARAM a divider index.
    int SetHotDivider(CPoint pt) { return (int)::SendMessage(m_hWnd, HDM_SETHOTDIVIDER, TRUE, MAKELPARAM(pt.x, pt.y)); }
    int SetHotDivider(int nIndex) { return (int)::SendMessage(m_hWnd, HDM_SETHOTDIVIDER, FALSE, nIndex); }
    int GetBitmapMargin() const { return (int)::SendMessage(m_hWnd, HDM_GETBITMAPMARGIN, 0, 0); }
    int SetBitmapMargin(int nWidth) { return (int)::SendMessage(m_hWnd, HDM_SETBITMAPMARGIN, nWidth, 0); }

    // Returns the index the item received, or -1 on failure. An nPos at or beyond the item count
    // appends the item.
    int InsertItem(int nPos, HDITEM* phdi)
    { return (int)::SendMessage(m_hWnd, HDM_INSERTITEM, nPos, (LPARAM)phdi); }
    BOOL DeleteItem(int nPos) { return (BOOL)::SendMessage(m_hWnd, HDM_DELETEITEM, nPos, 0); }
    // Moves nothing by itself. The control reads the available rectangle from the structure,
    // writes the header's proposed size and position to its WINDOWPOS and shrinks the rectangle by
    // the header's height; the caller then applies the position.
    BOOL Layout(HDLAYOUT* pHeaderLayout) { return (BOOL)::SendMessage(m_hWnd, HDM_LAYOUT, 0, (LPARAM)pHeaderLayout); }
    // The caller fills in the point in client coordinates. The control writes the flags and the
    // item, and the result is the item index or -1.
    int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo)
    { return (int)::SendMessage(m_hWnd, HDM_HITTEST, 0, (LPARAM)pHeaderHitTestInfo); }
    // The caller owns the returned image list and deletes it.
    CImageList* CreateDragImage(int nIndex);

    // Items with HDF_OWNERDRAW paint here when the parent reflects WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Attributes
    COLORREF GetBkColor() const { return (COLORREF)::SendMessage(m_hWnd, LVM_GETBKCOLOR, 0, 0); }
    // Returns success, not the old colour, unlike CTreeCtrl::SetBkColor. Call GetBkColor first
    // when the old value has to be restored. CLR_NONE means no background colour.
    BOOL SetBkColor(COLORREF cr) { return (BOOL)::SendMessage(m_hWnd, LVM_SETBKCOLOR, 0, cr); }
    CImageList* GetImageList(int nImageList) const
    { return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, LVM_GETIMAGELIST, nImageList, 0)); }
    CImageList* SetImageList(CImageList* pImageList, int nImageListType)
    {
        // The result is the list formerly set for this type. A list view destroys its image lists
        // along with itself unless it has the LVS_SHAREIMAGELISTS style, so a list used elsewhere
        // needs that style.
        return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, LVM_SETIMAGELIST, nImageListType,
            (LPARAM)(pImageList != NULL ? pImageList->GetSafeHandle() : NULL)));
    }
    int GetItemCount() const { return (int)::SendMessage(m_hWnd, LVM_GETITEMCOUNT, 0, 0); }
    // The caller sets mask, iItem and iSubItem, plus pszText and cchTextMax when asking for text.
    // Read the text through pszText afterwards, because the control may point it at its own string
    // instead of filling the buffer.
    BOOL GetItem(LVITEM* pItem) const { return (BOOL)::SendMessage(m_hWnd, LVM_GETITEM, 0, (LPARAM)pItem); }
    // The item and subitem are named inside the structure, so WPARAM is 0. The cast drops const
    // only because message parameters are plain integers.
    BOOL SetItem(const LVITEM* pItem) { return (BOOL)::SendMessage(m_hWnd, LVM_SETITEM, 0, (LPARAM)pItem); }
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                 UINT nStateMask, LPARAM lParam, int nIndent);
    UINT GetCallbackMask() const { return (UINT)::SendMessage(m_hWnd, LVM_GETCALLBACKMASK, 0, 0); }
    // The mask names the state bits the application stores itself. The control then asks the
    // parent for them instead of keeping them.
    BOOL SetCallbackMask(UINT nMask) { return (BOOL)::SendMessage(m_hWnd, LVM_SETCALLBACKMASK, nMask, 0); }
    // The search starts after nItem, so nItem itself is not examined and -1 begins with the first
    // item. The result is -1 when no item matches.
    int GetNextItem(int nItem, int nFlags) const
    { return (int)::SendMessage(m_hWnd, LVM_GETNEXTITEM, nItem, MAKELPARAM(nFlags, 0)); }
    // The position is the selected index plus one, so that NULL ends the walk.
    POSITION GetFirstSelectedItemPosition() const
    { return (POSITION)(INT_PTR)(1 + GetNextItem(-1, LVNI_SELECTED)); }
    // Returns the item pos stands for and moves pos to the next selected one. With items 3 and 7
    // selected, the walk starts at 4; the first call returns 3 and sets pos to 8, the second
    // returns 7 and sets pos to NULL. Callers must stop at NULL, which would decode to -1 and
    // start the search again. pos holds an index, so deleting items during the walk shifts what it
    // refers to.
    int GetNextSelectedItem(POSITION& pos) const
    {
        int nItem = (int)(INT_PTR)pos - 1;
        pos = (POSITION)(INT_PTR)(1 + GetNextItem(nItem, LVNI_SELECTED));
        return nItem;
    }
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
    {
        // The rectangle is written to before the message is sent, so NULL has to be turned away
        // here.
        if (lpRect == NULL)
            return FALSE;
        // LVM_GETITEMRECT takes its LVIR_ code from the left member on entry and then overwrites
        // the whole rectangle. The code must therefore be stored before the call.
        lpRect->left = (LONG)nCode;
        return (BOOL)::SendMessage(m_hWnd, LVM_GETITEMRECT, nItem, (LPARAM)lpRect);
    }
    // Passes the point by address, which keeps full 32-bit coordinates. The address of the
    // by-value parameter suffices because SendMessage returns only after the control has handled
    // it.
    BOOL SetItemPosition(int nItem, POINT pt)
    { return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMPOSITION32, nItem, (LPARAM)&pt); }
    BOOL GetItemPosition(int nItem, LPPOINT lpPoint) const
    { return (BOOL)::SendMessage(m_hWnd, LVM_GETITEMPOSITION, nItem, (LPARAM)lpPoint); }
    // Gives the bare text width in pixels, without column padding. A column set to exactly this
    // width cuts the text off.
    int GetStringWidth(LPCTSTR lpsz) const
    { return (int)::SendMessage(m_hWnd, LVM_GETSTRINGWIDTH, 0, (LPARAM)lpsz); }
    // The cast changes only the static type and checks no run-time class. The control has an edit
    // window only while a label is being edited.
    CEdit* GetEditControl() const
    { return (CEdit*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, LVM_GETEDITCONTROL, 0, 0)); }
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const
    { return (BOOL)::SendMessage(m_hWnd, LVM_GETCOLUMN, nCol, (LPARAM)pColumn); }
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn)
    { return (BOOL)::SendMessage(m_hWnd, LVM_SETCOLUMN, nCol, (LPARAM)pColumn); }
    int GetColumnWidth(int nCol) const { return (int)::SendMessage(m_hWnd, LVM_GETCOLUMNWIDTH, nCol, 0); }
    // Only the low word carries the width. LVSCW_AUTOSIZE and LVSCW_AUTOSIZE_USEHEADER may be
    // given instead of a pixel count.
    BOOL SetColumnWidth(int nCol, int cx)
    { return (BOOL)::SendMessage(m_hWnd, LVM_SETCOLUMNWIDTH, nCol, MAKELPARAM(cx, 0)); }
    BOOL GetViewRect(LPRECT lpRect) const { return (BOOL)::SendMessage(m_hWnd, LVM_GETVIEWRECT, 0, (LPARAM)lpRect); }
    COLORREF GetTextColor() const { return (COLORREF)::SendMessage(m_hWnd, LVM_GETTEXTCOLOR, 0, 0); }
    BOOL SetTextColor(COLORREF cr) { return (BOOL)::SendMessage(m_hWnd, LVM_SETTEXTCOLOR, 0, cr); }
    COLORREF GetTextBkColor() const { return (COLORREF)::SendMessage(m_hWnd, LVM_GETTEXTBKCOLOR, 0, 0); }
    BOOL SetTextBkColor(COLORREF cr) { return (BOOL)::SendMessage(m_hWnd, LVM_SETTEXTBKCOLOR, 0, cr); }
    int GetTopIndex() const { return (int)::SendMessage(m_hWnd, LVM_GETTOPINDEX, 0, 0); }
    // Counts the rows that fit completely in list or report view. In the icon views the result is
    // the total number of items.
    int GetCountPerPage() const { return (int)::SendMessage(m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0); }
    BOOL GetOrigin(LPPOINT lpPoint) const { return (BOOL)::SendMessage(m_hWnd, LVM_GETORIGIN, 0, (LPARAM)lpPoint); }
    // Only state and stateMask of the structure are used. An nItem of -1 applies the change to all
    // items.
    BOOL SetItemState(int nItem, LVITEM* pItem)
    { return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMSTATE, nItem, (LPARAM)pItem); }
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const
    { return (UINT)::SendMessage(m_hWnd, LVM_GETITEMSTATE, nItem, nMask); }
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    // In an ordinary list this merely reserves room for the items. In an LVS_OWNERDATA list it
    // sets the number of items the control shows and requests from its parent.
    void SetItemCount(int nItems) { ::SendMessage(m_hWnd, LVM_SETITEMCOUNT, nItems, 0); }
    // The LVSICF_ flags apply to LVS_OWNERDATA lists. The default avoids a repaint unless affected
    // items are in view, whereas SetItemCount passes no flags.
    BOOL SetItemCountEx(int iCount, DWORD dwFlags = LVSICF_NOINVALIDATEALL)
    { return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMCOUNT, iCount, dwFlags); }
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    UINT GetSelectedCount() const { return (UINT)::SendMessage(m_hWnd, LVM_GETSELECTEDCOUNT, 0, 0); }
    BOOL GetColumnOrderArray(LPINT piArray, int iCount = -1);
    BOOL SetColumnOrderArray(int iCount, LPINT piArray)
    { return (BOOL)::SendMessage(m_hWnd, LVM_SETCOLUMNORDERARRAY, iCount, (LPARAM)piArray); }
    CSize SetIconSpacing(int cx, int cy)
    {
        // The result packs the previous spacing, horizontal in the low word and vertical in the
        // high word. Sending -1 for both values restores the default spacing.
        DWORD dw = (DWORD)::SendMessage(m_hWnd, LVM_SETICONSPACING, 0, MAKELPARAM(cx, cy));
        return CSize(LOWORD(dw), HIWORD(dw));
    }
    CSize SetIconSpacing(CSize size) { return SetIconSpacing(size.cx, size.cy); }
    CHeaderCtrl* GetHeaderCtrl() const
    { return (CHeaderCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0)); }
    HCURSOR GetHotCursor() const { return (HCURSOR)::SendMessage(m_hWnd, LVM_GETHOTCURSOR, 0, 0); }
    HCURSOR SetHotCursor(HCURSOR hc) { return (HCURSOR)::SendMessage(m_hWnd, LVM_SETHOTCURSOR, 0, (LPARAM)hc); }
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    int GetHotItem() const { return (int)::SendMessage(m_hWnd, LVM_GETHOTITEM, 0, 0); }
    int SetHotItem(int iIndex) { return (int)::SendMessage(m_hWnd, LVM_SETHOTITEM, iIndex, 0); }
    int GetSelectionMark() const { return (int)::SendMessage(m_hWnd, LVM_GETSELECTIONMARK, 0, 0); }
    // The mark is the item from which a multiple selection extends. Setting it selects nothing,
    // and -1 removes it.
    int SetSelectionMark(int iIndex) { return (int)::SendMessage(m_hWnd, LVM_SETSELECTIONMARK, 0, iIndex); }
    DWORD GetExtendedStyle() const { return (DWORD)::SendMessage(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0); }
    // The zero WPARAM mask makes the new value replace the whole set of extended styles. To add
    // one, pass GetExtendedStyle() combined with the new bit. The result is the previous set.
    DWORD SetExtendedStyle(DWORD dwNewStyle)
    { return (DWORD)::SendMessage(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle); }
    int SubItemHitTest(LPLVHITTESTINFO pInfo)
    { return (int)::SendMessage(m_hWnd, LVM_SUBITEMHITTEST, 0, (LPARAM)pInfo); }
    DWORD GetHoverTime() const { return (DWORD)::SendMessage(m_hWnd, LVM_GETHOVERTIME, 0, 0); }
    // The default of -1 puts the system's hover time back.
    DWORD SetHoverTime(DWORD dwHoverTime = (DWORD)-1)
    { return (DWORD)::SendMessage(m_hWnd, LVM_SETHOVERTIME, 0, dwHoverTime); }
    // A size member of -1 stands for the control's current dimension and an iCount of -1 for its
    // current number of items. The estimate comes back packed into two 16-bit halves.
    CSize ApproximateViewRect(CSize sz = CSize(-1, -1), int iCount = -1) const
    {
        DWORD dw = (DWORD)::SendMessage(m_hWnd, LVM_APPROXIMATEVIEWRECT, iCount, MAKELPARAM(sz.cx, sz.cy));
        return CSize(LOWORD(dw), HIWORD(dw));
    }
    // The check box of LVS_EX_CHECKBOXES is state image 1 (clear) or 2 (checked).
    BOOL GetCheck(int nItem) const
    { return ((GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }
    // State images sit in bits 12 to 15. Checking writes 0x2000 under the mask 0xF000, and
    // GetCheck computes (0x2000 >> 12) - 1 = 1. Clearing writes 0x1000, which gives 0. An item
    // without a state image wraps to the largest UINT and so also reads as unchecked.
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE)
    { return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK); }
    CToolTipCtrl* GetToolTips() const;
    CToolTipCtrl* SetToolTips(CToolTipCtrl* pWndTip);

    // Operations
    int InsertItem(const LVITEM* pItem) { return (int)::SendMessage(m_hWnd, LVM_INSERTITEM, 0, (LPARAM)pItem); }
    // The mask makes the control ignore the zeros passed for state, image and data. Use the
    // returned index rather than nItem afterwards, since a sorted list may place the item
    // elsewhere; -1 means failure.
    int InsertItem(int nItem, LPCTSTR lpszItem)
    { return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0); }
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
    { return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0); }
    int InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    // Later items move down by one index. To remove items 2 and 5, delete 5 first.
    BOOL DeleteItem(int nItem) { return (BOOL)::SendMessage(m_hWnd, LVM_DELETEITEM, nItem, 0); }
    BOOL DeleteAllItems() { return (BOOL)::SendMessage(m_hWnd, LVM_DELETEALLITEMS, 0, 0); }
    // The search begins after nStart, so continuing from a match does not find it again, and -1
    // covers the list from the first item. The result is -1 when nothing matches.
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const
    { return (int)::SendMessage(m_hWnd, LVM_FINDITEM, nStart, (LPARAM)pFindInfo); }
    int HitTest(LVHITTESTINFO* pHitTestInfo) const
    { return (int)::SendMessage(m_hWnd, LVM_HITTEST, 0, (LPARAM)pHitTestInfo); }
    int HitTest(CPoint pt, UINT* pFlags = NULL) const;
    // With bPartialOK TRUE an item that is already partly visible causes no scrolling.
    BOOL EnsureVisible(int nItem, BOOL bPartialOK)
    { return (BOOL)::SendMessage(m_hWnd, LVM_ENSUREVISIBLE, nItem, MAKELPARAM(bPartialOK, 0)); }
    BOOL Scroll(CSize size) { return (BOOL)::SendMessage(m_hWnd, LVM_SCROLL, size.cx, size.cy); }
    // Only marks the rows for repainting. They are drawn at the next paint message, or at once if
    // UpdateWindow follows.
    BOOL RedrawItems(int nFirst, int nLast) { return (BOOL)::SendMessage(m_hWnd, LVM_REDRAWITEMS, nFirst, nLast); }
    BOOL Arrange(UINT nCode) { return (BOOL)::SendMessage(m_hWnd, LVM_ARRANGE, nCode, 0); }
    // The control needs the focus before this is sent. The edit window is destroyed when editing
    // ends, so the returned pointer should not be kept.
    CEdit* EditLabel(int nItem)
    { return (CEdit*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, LVM_EDITLABEL, nItem, 0)); }
    int InsertColumn(int nCol, const LVCOLUMN* pColumn)
    { return (int)::SendMessage(m_hWnd, LVM_INSERTCOLUMN, nCol, (LPARAM)pColumn); }
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol) { return (BOOL)::SendMessage(m_hWnd, LVM_DELETECOLUMN, nCol, 0); }
    // The caller owns the returned image list and deletes it.
    CImageList* CreateDragImage(int nItem, LPPOINT lpPoint);
    BOOL Update(int nItem) { return (BOOL)::SendMessage(m_hWnd, LVM_UPDATE, nItem, 0); }
    // pfnCompare receives the items' data (LVM_SORTITEMS) or their indexes (LVM_SORTITEMSEX).
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
    { return (BOOL)::SendMessage(m_hWnd, LVM_SORTITEMS, dwData, (LPARAM)pfnCompare); }
    // The comparison function may read items with GetItem, because it is given indexes. Under
    // SortItems it should send the list no messages at all, as the contents are unstable during
    // the sort.
    BOOL SortItemsEx(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
    { return (BOOL)::SendMessage(m_hWnd, LVM_SORTITEMSEX, dwData, (LPARAM)pfnCompare); }

    // LVS_OWNERDRAWFIXED report views paint their rows here when the parent reflects WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// ---------------------------------------------------------------------------------------------
class AFX_CORE_CLASS CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl() {}
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Attributes
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    UINT GetCount() const { return (UINT)::SendMessage(m_hWnd, TVM_GETCOUNT, 0, 0); }
    UINT GetIndent() const { return (UINT)::SendMessage(m_hWnd, TVM_GETINDENT, 0, 0); }
    void SetIndent(UINT nIndent) { ::SendMessage(m_hWnd, TVM_SETINDENT, nIndent, 0); }
    CImageList* GetImageList(int nImageList) const
    { return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, TVM_GETIMAGELIST, nImageList, 0)); }
    CImageList* SetImageList(CImageList* pImageList, int nImageListType)
    {
        // A tree view does not destroy its image lists, unlike a list view by default. The list
        // must outlive its use here, and its owner still has to free it.
        return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, TVM_SETIMAGELIST, nImageListType,
            (LPARAM)(pImageList != NULL ? pImageList->GetSafeHandle() : NULL)));
    }
    // Base of the navigation helpers below: nCode picks the relation and hItem the starting item.
    // Codes such as TVGN_ROOT and TVGN_CARET need no start, so those helpers pass NULL. The result
    // is NULL when there is no such item.
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const
    { return (HTREEITEM)::SendMessage(m_hWnd, TVM_GETNEXTITEM, nCode, (LPARAM)hItem); }
    // To visit the direct children, start here and call GetNextSiblingItem until it returns NULL.
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(NULL, TVGN_FIRSTVISIBLE); }
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
    // Finds the last item reachable through expanded parents, which may be scrolled far below the
    // window's lower edge.
    HTREEITEM GetLastVisibleItem() const { return GetNextItem(NULL, TVGN_LASTVISIBLE); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(NULL, TVGN_CARET); }
    HTREEITEM GetDropHilightItem() const { return GetNextItem(NULL, TVGN_DROPHILITE); }
    HTREEITEM GetRootItem() const { return GetNextItem(NULL, TVGN_ROOT); }
    BOOL GetItem(TVITEM* pItem) const { return (BOOL)::SendMessage(m_hWnd, TVM_GETITEM, 0, (LPARAM)pItem); }
    CString GetItemText(HTREEITEM hItem) const;
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const
    { return (UINT)::SendMessage(m_hWnd, TVM_GETITEMSTATE, (WPARAM)hItem, nStateMask); }
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItem(TVITEM* pItem) { return (BOOL)::SendMessage(m_hWnd, TVM_SETITEM, 0, (LPARAM)pItem); }
    BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage,
                 UINT nState, UINT nStateMask, LPARAM lParam);
    // This and the three setters below share the long SetItem overload. The mask names the one
    // kind of value being set, so the zeros and NULL for the rest leave the item's other values
    // alone.
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
    { return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0); }
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
    { return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, NULL, nImage, nSelectedImage, 0, 0, 0); }
    // Only the bits in nStateMask change. A bit set in nState but absent from the mask has no
    // effect.
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
    { return SetItem(hItem, TVIF_STATE, NULL, 0, 0, nState, nStateMask, 0); }
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
    { return SetItem(hItem, TVIF_PARAM, NULL, 0, 0, 0, 0, (LPARAM)dwData); }
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    CEdit* GetEditControl() const
    { return (CEdit*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TVM_GETEDITCONTROL, 0, 0)); }
    // Tells how many items fit completely in the window, which may be more than the tree contains.
    UINT GetVisibleCount() const { return (UINT)::SendMessage(m_hWnd, TVM_GETVISIBLECOUNT, 0, 0); }
    CToolTipCtrl* GetToolTips() const;
    CToolTipCtrl* SetToolTips(CToolTipCtrl* pWndTip);
    COLORREF GetBkColor() const { return (COLORREF)::SendMessage(m_hWnd, TVM_GETBKCOLOR, 0, 0); }
    // Returns the previous colour, where -1 means the system colour was in use. Passing -1 returns
    // to it.
    COLORREF SetBkColor(COLORREF clr) { return (COLORREF)::SendMessage(m_hWnd, TVM_SETBKCOLOR, 0, clr); }
    SHORT GetItemHeight() const { return (SHORT)::SendMessage(m_hWnd, TVM_GETITEMHEIGHT, 0, 0); }
    // A height of -1 restores the default. An odd height is rounded down to even unless the tree
    // has TVS_NONEVENHEIGHT.
    SHORT SetItemHeight(SHORT cyHeight) { return (SHORT)::SendMessage(m_hWnd, TVM_SETITEMHEIGHT, cyHeight, 0); }
    COLORREF GetTextColor() const { return (COLORREF)::SendMessage(m_hWnd, TVM_GETTEXTCOLOR, 0, 0); }
    COLORREF SetTextColor(COLORREF clr) { return (COLORREF)::SendMessage(m_hWnd, TVM_SETTEXTCOLOR, 0, clr); }
    // A NULL hItem removes the insertion mark, which a drag operation needs to do when it ends.
    BOOL SetInsertMark(HTREEITEM hItem, BOOL fAfter = TRUE)
    { return (BOOL)::SendMessage(m_hWnd, TVM_SETINSERTMARK, fAfter, (LPARAM)hItem); }
    COLORREF GetInsertMarkColor() const { return (COLORREF)::SendMessage(m_hWnd, TVM_GETINSERTMARKCOLOR, 0, 0); }
    COLORREF SetInsertMarkColor(COLORREF clrNew)
    { return (COLORREF)::SendMessage(m_hWnd, TVM_SETINSERTMARKCOLOR, 0, clrNew); }
    // The check box of TVS_CHECKBOXES is state image 1 (clear) or 2 (checked).
    BOOL GetCheck(HTREEITEM hItem) const
    { return ((GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }
    // The value passes through SetItemState to SetItem with TVIF_STATE. The state mask confines
    // the change to the check box image, so selection and expansion survive.
    BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE)
    { return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK); }
    UINT GetScrollTime() const { return (UINT)::SendMessage(m_hWnd, TVM_GETSCROLLTIME, 0, 0); }
    UINT SetScrollTime(UINT uScrollTime) { return (UINT)::SendMessage(m_hWnd, TVM_SETSCROLLTIME, uScrollTime, 0); }
    COLORREF GetLineColor() const { return (COLORREF)::SendMessage(m_hWnd, TVM_GETLINECOLOR, 0, 0); }
    COLORREF SetLineColor(COLORREF clrNew = CLR_DEFAULT)
    { return (COLORREF)::SendMessage(m_hWnd, TVM_SETLINECOLOR, 0, clrNew); }

    // Operations
    HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
    { return (HTREEITEM)::SendMessage(m_hWnd, TVM_INSERTITEM, 0, (LPARAM)lpInsertStruct); }
    HTREEITEM InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                         UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST)
    { return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter); }
    // Both images matter, as the control switches to nSelectedImage while the item is selected;
    // pass the same index twice for a constant picture. Two literal zeros after the text choose
    // this overload, because int is a better match than a null handle.
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST)
    {
        return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage,
                          0, 0, 0, hParent, hInsertAfter);
    }
    // The item's whole subtree goes with it, so handles to its descendants become invalid too.
    BOOL DeleteItem(HTREEITEM hItem) { return (BOOL)::SendMessage(m_hWnd, TVM_DELETEITEM, 0, (LPARAM)hItem); }
    BOOL DeleteAllItems() { return (BOOL)::SendMessage(m_hWnd, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT); }
    // TVE_COLLAPSERESET must be combined with TVE_COLLAPSE and also removes the children. Once an
    // item has been expanded, this message sends no expand notifications for it until such a
    // reset.
    BOOL Expand(HTREEITEM hItem, UINT nCode) { return (BOOL)::SendMessage(m_hWnd, TVM_EXPAND, nCode, (LPARAM)hItem); }
    // Despite the name, nCode decides whether the selection, the drop highlight or the scroll
    // position changes, as the three helpers below show.
    BOOL Select(HTREEITEM hItem, UINT nCode) { return (BOOL)::SendMessage(m_hWnd, TVM_SELECTITEM, nCode, (LPARAM)hItem); }
    BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
    // Highlights the item without changing the selection. NULL takes the highlight away after a
    // drag.
    BOOL SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
    BOOL SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
    CEdit* EditLabel(HTREEITEM hItem)
    { return (CEdit*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TVM_EDITLABEL, 0, (LPARAM)hItem)); }
    // TRUE discards the text typed so far, while FALSE ends editing with the text kept for the
    // parent to accept.
    BOOL EndEditLabelNow(BOOL fCancelWithoutSave)
    { return (BOOL)::SendMessage(m_hWnd, TVM_ENDEDITLABELNOW, fCancelWithoutSave, 0); }
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = NULL) const;
    HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const
    { return (HTREEITEM)::SendMessage(m_hWnd, TVM_HITTEST, 0, (LPARAM)pHitTestInfo); }
    // The caller owns the returned image list and deletes it.
    CImageList* CreateDragImage(HTREEITEM hItem);
    // Sorts the direct children of hItem by their text; deeper levels keep their order.
    BOOL SortChildren(HTREEITEM hItem) { return (BOOL)::SendMessage(m_hWnd, TVM_SORTCHILDREN, 0, (LPARAM)hItem); }
    // May expand parent items as well as scroll. Zero is not a sign of failure: nonzero is
    // returned only when the control scrolled and expanded nothing.
    BOOL EnsureVisible(HTREEITEM hItem) { return (BOOL)::SendMessage(m_hWnd, TVM_ENSUREVISIBLE, 0, (LPARAM)hItem); }
    // The structure names the parent, the comparison function and a value for it. The function
    // receives the items' data values, not their handles, so the data must be enough to order
    // them.
    BOOL SortChildrenCB(LPTVSORTCB pSort) { return (BOOL)::SendMessage(m_hWnd, TVM_SORTCHILDRENCB, 0, (LPARAM)pSort); }
};

// ---------------------------------------------------------------------------------------------
// A TOOLINFO with room for the text the tool tip copies back.
class CToolInfo : public TOOLINFO
{
public:
    // Holds 255 characters and the terminator. If lpszText points here, a copy of the object still
    // points at the buffer of the original, so reset the pointer after copying.
    TCHAR szText[256];
};

// A tool is identified by its window together with nIDTool. The pair given to AddTool must be
// repeated in later calls about that tool.
class AFX_CORE_CLASS CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    CToolTipCtrl() {}
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwStyle = 0, DWORD dwStyleEx = 0);

    // Attributes
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    BOOL GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    // The caller sets cbSize, and hwnd and uId must match a registered tool. The control finds the
    // tool by these two values and replaces its other settings.
    void SetToolInfo(LPTOOLINFO lpToolInfo) { ::SendMessage(m_hWnd, TTM_SETTOOLINFO, 0, (LPARAM)lpToolInfo); }
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    int GetToolCount() const { return (int)::SendMessage(m_hWnd, TTM_GETTOOLCOUNT, 0, 0); }
    int GetDelayTime(DWORD dwDuration) const
    { return (int)::SendMessage(m_hWnd, TTM_GETDELAYTIME, dwDuration, 0); }
    // The time is in milliseconds in the low word, read as a signed 16-bit number, so 32767 is the
    // longest delay. An iTime of -1 restores the default for that duration.
    void SetDelayTime(DWORD dwDuration, int iTime)
    { ::SendMessage(m_hWnd, TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0)); }
    // Sets all three delays in proportion: nDelay before the first tip, ten times that for showing
    // it and a fifth for moving between tools. A value of 500 gives 500, 5000 and 100 ms.
    void SetDelayTime(UINT nDelay) { ::SendMessage(m_hWnd, TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(nDelay, 0)); }
    void GetMargin(LPRECT lprc) const { ::SendMessage(m_hWnd, TTM_GETMARGIN, 0, (LPARAM)lprc); }
    void SetMargin(LPRECT lprc) { ::SendMessage(m_hWnd, TTM_SETMARGIN, 0, (LPARAM)lprc); }
    int GetMaxTipWidth() const { return (int)::SendMessage(m_hWnd, TTM_GETMAXTIPWIDTH, 0, 0); }
    // Setting a width also enables line breaks in the tip text. The value -1 allows any width, and
    // the result is the previous setting.
    int SetMaxTipWidth(int iWidth) { return (int)::SendMessage(m_hWnd, TTM_SETMAXTIPWIDTH, 0, iWidth); }
    COLORREF GetTipBkColor() const { return (COLORREF)::SendMessage(m_hWnd, TTM_GETTIPBKCOLOR, 0, 0); }
    // The tool tip messages take the colour in WPARAM, whereas the list and tree messages take it
    // in LPARAM.
    void SetTipBkColor(COLORREF clr) { ::SendMessage(m_hWnd, TTM_SETTIPBKCOLOR, clr, 0); }
    COLORREF GetTipTextColor() const { return (COLORREF)::SendMessage(m_hWnd, TTM_GETTIPTEXTCOLOR, 0, 0); }
    void SetTipTextColor(COLORREF clr) { ::SendMessage(m_hWnd, TTM_SETTIPTEXTCOLOR, clr, 0); }
    BOOL GetCurrentTool(LPTOOLINFO lpToolInfo) const
    { return (BOOL)::SendMessage(m_hWnd, TTM_GETCURRENTTOOL, 0, (LPARAM)lpToolInfo); }
    CSize GetBubbleSize(LPTOOLINFO lpToolInfo) const
    {
        DWORD dw = (DWORD)::SendMessage(m_hWnd, TTM_GETBUBBLESIZE, 0, (LPARAM)lpToolInfo);
        return CSize(LOWORD(dw), HIWORD(dw));
    }
    // The title may have at most 99 characters plus the terminator. uIcon takes one of the TTI_
    // values.
    BOOL SetTitle(UINT uIcon, LPCTSTR lpstrTitle)
    { return (BOOL)::SendMessage(m_hWnd, TTM_SETTITLE, uIcon, (LPARAM)lpstrTitle); }

    // Operations
    void Activate(BOOL bActivate) { ::SendMessage(m_hWnd, TTM_ACTIVATE, bActivate, 0); }
    // nIDTool 0: the tool is pWnd's whole window. Otherwise it is lpRectTool in pWnd's client
    // coordinates, or all of pWnd's client area when lpRectTool is NULL.
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = NULL, UINT_PTR nIDTool = 0);
    // With the default text the control asks for the string by notification when the tip is about
    // to show, so the text can change between showings. AddTool(pWnd) alone selects this overload,
    // since the other one needs a resource number.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = NULL,
                 UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    BOOL HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const;
    // Tools registered without TTF_SUBCLASS show no tips unless their mouse messages are passed
    // here, normally from the message loop before dispatch.
    void RelayEvent(LPMSG lpMsg) { ::SendMessage(m_hWnd, TTM_RELAYEVENT, 0, (LPARAM)lpMsg); }
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void Update() { ::SendMessage(m_hWnd, TTM_UPDATE, 0, 0); }
    void Pop() { ::SendMessage(m_hWnd, TTM_POP, 0, 0); }
    void Popup() { ::SendMessage(m_hWnd, TTM_POPUP, 0, 0); }
    // With bLarger TRUE, lprc goes in as the text rectangle and comes out as the window rectangle
    // that surrounds it. FALSE converts the other way.
    BOOL AdjustRect(LPRECT lprc, BOOL bLarger = TRUE)
    { return (BOOL)::SendMessage(m_hWnd, TTM_ADJUSTRECT, bLarger, (LPARAM)lprc); }
    // iTool counts from 0 to GetToolCount() - 1 and is not a tool identifier. Set cbSize in the
    // structure first.
    BOOL EnumTools(UINT_PTR iTool, LPTOOLINFO lpToolInfo) const
    { return (BOOL)::SendMessage(m_hWnd, TTM_ENUMTOOLS, iTool, (LPARAM)lpToolInfo); }
    // Applies to tools added with TTF_TRACK, which the application shows, moves and hides itself.
    // The window and identifier in lpToolInfo pick the tool.
    void TrackActivate(BOOL bActivate, LPTOOLINFO lpToolInfo)
    { ::SendMessage(m_hWnd, TTM_TRACKACTIVATE, bActivate, (LPARAM)lpToolInfo); }
    // Takes screen coordinates, packed into 16 bits each. Setting them before TrackActivate keeps
    // the tip from first appearing at an old place.
    void TrackPosition(int xPos, int yPos) { ::SendMessage(m_hWnd, TTM_TRACKPOSITION, 0, MAKELPARAM(xPos, yPos)); }

    // Fills ti for the tool nIDTool of pWnd, or for pWnd itself (TTF_IDISHWND) when nIDTool is 0.
    void FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};

#include <afxrich.h>
