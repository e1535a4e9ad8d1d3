// Common control wrappers: creation (registering the comctl32 classes first), the members that
// need more than one message, and the owner-draw virtuals reached through reflection.
#include <afxwin.h>
#include <afxcmn.h>
#include "afxctrlimpl_.h"
#include <string.h>

// Wraps five comctl32 controls as window classes: calls become window messages, and the answers
// come back as C++ values. Creation passes through InitCommonClasses, whose record of registered
// classes is shared by all five controls and is the one piece of state kept here. Everything else
// lives in the control behind m_hWnd, so the window has to be created before the other members are
// of use. Item calls fill a zeroed structure and send it, tool tip calls build the tool's identity
// in FillInToolInfo, and drag images come back through NewImageList. Owner-draw messages reflected
// by the parent enter at OnChildNotify and end in DrawItem.
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

// The comctl32 window classes exist only after InitCommonControlsEx registered them.
static BOOL InitCommonClasses(DWORD dwICC)
{
    // Holds the ICC_ bits registered so far in this process. The test wants every requested bit:
    // with ICC_LISTVIEW_CLASSES (0x01) recorded, a request for ICC_WIN95_CLASSES (0xFF) gives
    // 0x01, not 0xFF, and registers. After that a progress bar (0x20) finds its bit set and
    // returns at once.
    static DWORD s_dwDone = 0;
    if ((s_dwDone & dwICC) == dwICC)
        return TRUE;
    INITCOMMONCONTROLSEX icc = { sizeof(icc), dwICC };
    if (!::InitCommonControlsEx(&icc))
        return FALSE;
    // Recorded after success alone, so a failed registration is tried again at the next creation.
    s_dwDone |= dwICC;
    return TRUE;
}

// Registers first, because window creation fails for a class name that is not known yet. Taking
// the control as a CWnd matters: the controls declare their own CreateEx, which hides the base
// overload called here.
static BOOL CreateCommonControl(CWnd* pWnd, DWORD dwICC, LPCTSTR lpszClass, DWORD dwExStyle,
                                DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!InitCommonClasses(dwICC))
        return FALSE;
    return pWnd->CreateEx(dwExStyle, lpszClass, NULL, dwStyle, rect, pParentWnd, nID);
}

// Wraps an image list the control made for the caller, who deletes the wrapper (and the list).
static CImageList* NewImageList(HIMAGELIST hImageList)
{
    // A NULL handle means the control made no image, and the caller gets NULL rather than an empty
    // wrapper.
    if (hImageList == NULL)
        return NULL;
    CImageList* pImageList = new CImageList;
    if (!pImageList->Attach(hImageList))
    {
        // This function owns the list from the moment it is called. When the wrapper cannot take
        // it over, nobody else holds the handle, so it is destroyed here or it would leak.
        ImageList_Destroy(hImageList);
        delete pImageList;
        return NULL;
    }
    return pImageList;
}

// ---------------------------------------------------------------------------------------------
BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CProgressCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateCommonControl(this, ICC_PROGRESS_CLASS, PROGRESS_CLASS, dwExStyle, dwStyle, rect,
                               pParentWnd, nID);
}

// ---------------------------------------------------------------------------------------------
BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CHeaderCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The list view group of comctl32 also registers the header class, so there is no separate
    // flag for headers.
    return CreateCommonControl(this, ICC_LISTVIEW_CLASSES, WC_HEADER, dwExStyle, dwStyle, rect,
                               pParentWnd, nID);
}

// Fills piArray with column indexes in their left-to-right order. An iCount of -1 means all
// columns, and then the array must have room for GetItemCount() entries, since nothing here can
// check its size.
BOOL CHeaderCtrl::GetOrderArray(LPINT piArray, int iCount)
{
    if (iCount == -1)
        iCount = GetItemCount();
    // Tested after -1 has been replaced, so a header without columns also ends here with FALSE.
    if (piArray == NULL || iCount <= 0)
        return FALSE;
    return (BOOL)::SendMessage(m_hWnd, HDM_GETORDERARRAY, iCount, (LPARAM)piArray);
}

// The returned wrapper is the caller's to delete; NULL means no image was made.
CImageList* CHeaderCtrl::CreateDragImage(int nIndex)
{
    return NewImageList((HIMAGELIST)::SendMessage(m_hWnd, HDM_CREATEDRAGIMAGE, nIndex, 0));
}

void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT)
{
    // Headers with owner-drawn items override this; the plain wrapper has nothing to paint.
}

// The parent receives WM_DRAWITEM and reflects it here. DispatchDrawItem takes that message when
// lParam is not zero, calls the DrawItem override and sets *pResult to TRUE; any other message
// goes on to CWnd.
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (DispatchDrawItem(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---------------------------------------------------------------------------------------------
BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CListCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateCommonControl(this, ICC_LISTVIEW_CLASSES, WC_LISTVIEW, dwExStyle, dwStyle, rect,
                               pParentWnd, nID);
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage,
                        UINT nState, UINT nStateMask, LPARAM lParam)
{
    // The indent is read only under LVIF_INDENT, which a caller of this form does not pass.
    return SetItem(nItem, nSubItem, nMask & ~LVIF_INDENT, lpszItem, nImage, nState, nStateMask, lParam, 0);
}

// nMask decides which of the other arguments count: a value whose LVIF_ bit is missing is ignored
// by the control, so callers may pass 0 or NULL for it.
BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage,
                        UINT nState, UINT nStateMask, LPARAM lParam, int nIndent)
{
    LVITEM lvi = {};
    lvi.mask = nMask;
    lvi.iItem = nItem;
    lvi.iSubItem = nSubItem;
    lvi.state = nState;
    lvi.stateMask = nStateMask;
    // The structure serves reading and writing alike and so has a non-const pointer; LVM_SETITEM
    // just reads the text, which makes the cast harmless to the caller's string.
    lvi.pszText = (LPTSTR)lpszItem;
    lvi.iImage = nImage;
    lvi.lParam = lParam;
    lvi.iIndent = nIndent;
    return (BOOL)::SendMessage(m_hWnd, LVM_SETITEM, 0, (LPARAM)&lvi);
}

// Bits outside nMask keep their value. To clear a state, pass its bit in nMask and leave it out of
// nState. An nItem of -1 applies the change to all items.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM lvi = {};
    lvi.state = nState;
    lvi.stateMask = nMask;
    return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMSTATE, nItem, (LPARAM)&lvi);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // Some list views neither terminate a cut text nor answer its true length, so the end is
    // set here and a buffer filled to its last character is taken as cut: grow and retry.
    // One byte short of that counts as cut too: a double-byte character may not have fit.
    CString str;
    LVITEM lvi = {};
    lvi.iSubItem = nSubItem;
    // Sizes run 256, 512 and so on up to 1048576. With 256, a text of 253 characters is accepted,
    // while 254 or 255 leads to another pass with 512. At the last size the text is returned as it
    // is, even if cut.
    for (int nSize = 256; nSize <= (1 << 20); nSize *= 2)
    {
        lvi.cchTextMax = nSize;
        // Fetched again on each pass, because growing the string may move its buffer.
        lvi.pszText = str.GetBuffer(nSize);
        // Clears one more than the size told to the control, so a text that fills all 256 places
        // still meets a zero at index 256. ReleaseBuffer takes the length from that zero.
        memset(lvi.pszText, 0, nSize + 1);
        ::SendMessage(m_hWnd, LVM_GETITEMTEXT, nItem, (LPARAM)&lvi);
        str.ReleaseBuffer();
        if (str.GetLength() < nSize - 2)
            break;
    }
    return str;
}

// Returns the number of characters copied, without the terminator. With nLen 4 and a text of "ab"
// followed by a double-byte character, nCopy reaches 2, the next step would make 4, which is more
// than 3, and the result is "ab" and 2.
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    // Without room for even a terminator the buffer is left untouched.
    if (lpszText == NULL || nLen <= 0)
        return 0;
    // Through the full text, so that the caller's buffer gets a terminated text cut on a
    // character boundary whatever the control does with a short buffer.
    CString str = GetItemText(nItem, nSubItem);
    // Points into str, which must stay alive and unchanged until the copy below is done.
    LPCTSTR psz = str;
    int nCopy = 0;
    while (psz[nCopy] != 0)
    {
        // A lead byte counts as 2 together with its trail byte. One that stands last before the
        // terminator counts as 1, otherwise the loop would step over the zero and read past the
        // text.
        int nStep = ::IsDBCSLeadByte((BYTE)psz[nCopy]) && psz[nCopy + 1] != 0 ? 2 : 1;
        if (nCopy + nStep > nLen - 1)
            break;
        nCopy += nStep;
    }
    memcpy(lpszText, psz, nCopy * sizeof(TCHAR));
    lpszText[nCopy] = 0;
    return nCopy;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM lvi = {};
    lvi.iSubItem = nSubItem;
    lvi.pszText = (LPTSTR)lpszText;
    return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMTEXT, nItem, (LPARAM)&lvi);
}

// The value belongs to the whole item, hence subitem 0. With LVIF_PARAM as the sole mask bit, the
// zeros passed for text, image and state change nothing.
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    return SetItem(nItem, 0, LVIF_PARAM, NULL, 0, 0, 0, (LPARAM)dwData);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM lvi = {};
    lvi.mask = LVIF_PARAM;
    lvi.iItem = nItem;
    // A failed read gives 0, which a caller cannot tell from a stored 0.
    if (!GetItem(&lvi))
        return 0;
    return (DWORD_PTR)lvi.lParam;
}

BOOL CListCtrl::GetColumnOrderArray(LPINT piArray, int iCount)
{
    if (iCount == -1)
    {
        // The column count is the header's item count. A list view without a header gives 0 and so
        // FALSE below.
        HWND hHeader = (HWND)::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0);
        iCount = hHeader != NULL ? (int)::SendMessage(hHeader, HDM_GETITEMCOUNT, 0, 0) : 0;
    }
    if (piArray == NULL || iCount <= 0)
        return FALSE;
    return (BOOL)::SendMessage(m_hWnd, LVM_GETCOLUMNORDERARRAY, iCount, (LPARAM)piArray);
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
{
    // The rectangle carries the question in and the answer out: LVM_GETSUBITEMRECT reads the area
    // code from left and the one-based subitem index from top before writing the result. On
    // failure ref keeps its old value.
    RECT rc = { nArea, iSubItem, 0, 0 };
    if (!::SendMessage(m_hWnd, LVM_GETSUBITEMRECT, iItem, (LPARAM)&rc))
        return FALSE;
    ref = rc;
    return TRUE;
}

CToolTipCtrl* CListCtrl::GetToolTips() const
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, LVM_GETTOOLTIPS, 0, 0));
}

// Returns the wrapper of the tool tip that was set before, not of the new one.
CToolTipCtrl* CListCtrl::SetToolTips(CToolTipCtrl* pWndTip)
{
    // The handle goes in both parameters: some list views read it from wParam (the desktop
    // documentation), others from lParam (the Windows CE documentation).
    HWND hWndTip = pWndTip->GetSafeHwnd();
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, LVM_SETTOOLTIPS,
                                                               (WPARAM)hWndTip, (LPARAM)hWndTip));
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask,
                          int nImage, LPARAM lParam)
{
    // iSubItem stays 0 from the initializer, as inserting an item requires; subitem texts are set
    // afterwards with SetItemText.
    LVITEM lvi = {};
    lvi.mask = nMask;
    lvi.iItem = nItem;
    lvi.state = nState;
    lvi.stateMask = nStateMask;
    lvi.pszText = (LPTSTR)lpszItem;
    lvi.iImage = nImage;
    lvi.lParam = lParam;
    // The result is the index the item really got, or -1. In a sorted list view it can differ from
    // nItem, so later calls should use the returned index.
    return InsertItem(&lvi);
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO hti = {};
    hti.pt = pt;
    // The control returns the item index, or -1 when no item is hit, and writes the flags into
    // hti. They can therefore be copied out only after the message. The point is in client
    // coordinates.
    int nItem = (int)::SendMessage(m_hWnd, LVM_HITTEST, 0, (LPARAM)&hti);
    if (pFlags != NULL)
        *pFlags = hti.flags;
    return nItem;
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN col = {};
    col.mask = LVCF_FMT | LVCF_TEXT;
    col.fmt = nFormat;
    col.pszText = (LPTSTR)lpszColumnHeading;
    // -1 means "not given" for width and subitem. The mask bit is then left out so that the
    // control uses its own default instead of reading -1 as a value: a width of 100 with subitem
    // -1 sends LVCF_FMT, LVCF_TEXT and LVCF_WIDTH.
    if (nWidth != -1)
    {
        col.mask |= LVCF_WIDTH;
        col.cx = nWidth;
    }
    if (nSubItem != -1)
    {
        col.mask |= LVCF_SUBITEM;
        col.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &col);
}

CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint)
{
    // The control writes the image's upper-left corner, so it always gets somewhere to write.
    POINT pt = { 0, 0 };
    HIMAGELIST hList = (HIMAGELIST)::SendMessage(m_hWnd, LVM_CREATEDRAGIMAGE, nItem,
                                                 (LPARAM)(lpPoint != NULL ? lpPoint : &pt));
    return NewImageList(hList);
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT)
{
    // Owner-drawn report views override this; the plain wrapper has nothing to paint.
}

// Same path as in CHeaderCtrl: a reflected WM_DRAWITEM reaches the DrawItem override, the rest
// goes to CWnd.
BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (DispatchDrawItem(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---------------------------------------------------------------------------------------------
BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CTreeCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateCommonControl(this, ICC_TREEVIEW_CLASSES, WC_TREEVIEW, dwExStyle, dwStyle, rect,
                               pParentWnd, nID);
}

// Answers FALSE for an item that is not visible, such as one under a collapsed parent. lpRect then
// may still hold the bytes of the handle, so its contents count only after TRUE.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    if (lpRect == NULL || hItem == NULL)
        return FALSE;
    // TVM_GETITEMRECT takes the item in the first bytes of the rectangle it fills.
    memcpy(lpRect, &hItem, sizeof(hItem));
    return (BOOL)::SendMessage(m_hWnd, TVM_GETITEMRECT, bTextOnly, (LPARAM)lpRect);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    // TVM_GETITEM tells no length and may leave a cut text unterminated: the end is set here
    // and a buffer filled to its last character is taken as cut, so grow and retry.
    // One byte short of that counts as cut too: a double-byte character may not have fit.
    CString str;
    if (hItem == NULL)
        return str;
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_TEXT;
    for (int nSize = 256; nSize <= (1 << 20); nSize *= 2)
    {
        item.cchTextMax = nSize;
        item.pszText = str.GetBuffer(nSize);
        memset(item.pszText, 0, nSize + 1);
        BOOL bOk = GetItem(&item);
        // On failure the buffer is made an empty string before ReleaseBuffer measures it, and the
        // loop ends, since a larger buffer would not help.
        if (!bOk)
            item.pszText[0] = 0;
        str.ReleaseBuffer();
        if (!bOk || str.GetLength() < nSize - 2)
            break;
    }
    return str;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The null test comes first and keeps the message from being sent. On either failure both
    // references keep their old values.
    if (hItem == NULL || !GetItem(&item))
        return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_PARAM;
    // As with the list view, 0 stands both for failure and for a stored 0.
    if (hItem == NULL || !GetItem(&item))
        return 0;
    return (DWORD_PTR)item.lParam;
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage,
                        UINT nState, UINT nStateMask, LPARAM lParam)
{
    // Refused here because TVM_SETITEM needs an existing item; nMask then selects which of the
    // remaining arguments are applied.
    if (hItem == NULL)
        return FALSE;
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = nMask;
    item.pszText = (LPTSTR)lpszItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_CHILDREN;
    if (hItem == NULL || !GetItem(&item))
        return FALSE;
    // Reports the item's cChildren value, which a program may set itself to show an expand button
    // before any child has been inserted.
    return item.cChildren != 0;
}

CToolTipCtrl* CTreeCtrl::GetToolTips() const
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TVM_GETTOOLTIPS, 0, 0));
}

// The result wraps the tool tip used before this call.
CToolTipCtrl* CTreeCtrl::SetToolTips(CToolTipCtrl* pWndTip)
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TVM_SETTOOLTIPS,
                                                               (WPARAM)pWndTip->GetSafeHwnd(), 0));
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // The item goes in below hParent and after hInsertAfter, which may also be one of the TVI_
    // constants such as TVI_LAST or TVI_SORT. As in SetItem, fields without their nMask bit are
    // ignored. NULL comes back on failure.
    TVINSERTSTRUCT tvis = {};
    tvis.hParent = hParent;
    tvis.hInsertAfter = hInsertAfter;
    tvis.item.mask = nMask;
    tvis.item.pszText = (LPTSTR)lpszItem;
    tvis.item.iImage = nImage;
    tvis.item.iSelectedImage = nSelectedImage;
    tvis.item.state = nState;
    tvis.item.stateMask = nStateMask;
    tvis.item.lParam = lParam;
    return InsertItem(&tvis);
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO hti = {};
    hti.pt = pt;
    // Returns NULL when no item lies at the point; the flags then still tell where it fell.
    HTREEITEM hItem = (HTREEITEM)::SendMessage(m_hWnd, TVM_HITTEST, 0, (LPARAM)&hti);
    if (pFlags != NULL)
        *pFlags = hti.flags;
    return hItem;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    if (hItem == NULL)
        return NULL;
    // The tree draws the drag image from its own image list, so a tree without one yields NULL.
    // The caller deletes the returned wrapper.
    return NewImageList((HIMAGELIST)::SendMessage(m_hWnd, TVM_CREATEDRAGIMAGE, 0, (LPARAM)hItem));
}

// ---------------------------------------------------------------------------------------------
BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    return CreateEx(pParentWnd, dwStyle, 0);
}

BOOL CToolTipCtrl::CreateEx(CWnd* pParentWnd, DWORD dwStyle, DWORD dwStyleEx)
{
    // Tool tips are part of the general ICC_WIN95_CLASSES set, which also covers the other
    // controls here; creating a tool tip first spares them their registration.
    if (!InitCommonClasses(ICC_WIN95_CLASSES))
        return FALSE;
    // A tool tip is a pop-up owned by pParentWnd; it sizes and places itself.
    return CWnd::CreateEx(dwStyleEx, TOOLTIPS_CLASS, NULL, WS_POPUP | dwStyle, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(),
                          NULL, NULL);
}

// Builds the pair hwnd and uId by which the control recognizes a tool. Adding, changing, querying
// and deleting all come through here, so the same pWnd and nIDTool lead to the same tool. The
// flags contain no TTF_SUBCLASS, so the tool tip does not watch the mouse itself and mouse
// messages have to be relayed to it.
void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // Clears the TOOLINFO part and nothing beyond it. A CToolInfo's szText lies outside, which is
    // why GetText and GetToolInfo clear that separately.
    memset(&ti, 0, sizeof(ti));
    // The version 2 size is the one every comctl32 version accepts.
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    HWND hWnd = pWnd->GetSafeHwnd();
    // ID 0 makes the whole window the tool: uId is its handle and hwnd its parent, or the window
    // itself when it has none. The parent is part of the identity, so it must be the same when the
    // tool is added and when it is looked up. Any other ID names a rectangle inside pWnd.
    if (nIDTool == 0)
    {
        HWND hParent = ::GetParent(hWnd);
        ti.hwnd = hParent != NULL ? hParent : hWnd;
        ti.uFlags = TTF_IDISHWND;
        ti.uId = (UINT_PTR)hWnd;
    }
    else
    {
        ti.hwnd = hWnd;
        ti.uId = nIDTool;
    }
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // Emptied first, so a missing window gives an empty string and not the caller's old text.
    str.Empty();
    if (pWnd == NULL)
        return;
    CToolInfo ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // Some tool tips copy a cut text without its terminator.
    memset(ti.szText, 0, sizeof(ti.szText));
    ti.lpszText = ti.szText;
    ::SendMessage(m_hWnd, TTM_GETTEXT, sizeof(ti.szText) / sizeof(TCHAR), (LPARAM)&ti);
    // The last place is forced to zero because the control may have filled the whole buffer, and
    // the assignment below reads up to a terminator.
    ti.szText[sizeof(ti.szText) / sizeof(TCHAR) - 1] = 0;
    str = ti.szText;
}

BOOL CToolTipCtrl::GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    if (pWnd == NULL)
        return FALSE;
    FillInToolInfo(ToolInfo, pWnd, nIDTool);
    memset(ToolInfo.szText, 0, sizeof(ToolInfo.szText));
    // The control writes the text through this pointer, so it must lead to the structure's own
    // buffer before the message is sent.
    ToolInfo.lpszText = ToolInfo.szText;
    BOOL bOk = (BOOL)::SendMessage(m_hWnd, TTM_GETTOOLINFO, 0, (LPARAM)&ToolInfo);
    ToolInfo.szText[sizeof(ToolInfo.szText) / sizeof(TCHAR) - 1] = 0;
    return bOk;
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    if (pWnd == NULL || lpRect == NULL)
        return;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // The rectangle is in client coordinates of pWnd and matters for tools added with a nonzero
    // ID; a whole-window tool follows its window's bounds.
    ti.rect = *lpRect;
    ::SendMessage(m_hWnd, TTM_NEWTOOLRECT, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    // A string ID of 0 would turn into a NULL text pointer in MAKEINTRESOURCE, so it is refused.
    if (pWnd == NULL || nIDText == 0)
        return FALSE;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // A tool with an ID needs an area: the given rectangle, or else the client area as it is now.
    // That is a snapshot, so after a resize the owner has to call SetToolRect. With ID 0,
    // lpRectTool is ignored.
    if (nIDTool != 0)
    {
        if (lpRectTool != NULL)
            ti.rect = *lpRectTool;
        else
            ::GetClientRect(pWnd->m_hWnd, &ti.rect);
    }
    // The tool tip loads the string itself from the resource module.
    ti.hinst = AfxGetResourceHandle();
    // A resource ID travels in the pointer field, and the control looks it up in hinst; the two
    // must be set together.
    ti.lpszText = MAKEINTRESOURCE(nIDText);
    return (BOOL)::SendMessage(m_hWnd, TTM_ADDTOOL, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (pWnd == NULL)
        return FALSE;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (nIDTool != 0)
    {
        if (lpRectTool != NULL)
            ti.rect = *lpRectTool;
        else
            ::GetClientRect(pWnd->m_hWnd, &ti.rect);
    }
    // hinst stays NULL here, since the text is a real pointer. LPSTR_TEXTCALLBACK may be passed as
    // well, and the tool tip then asks the tool's hwnd for the text when it is needed.
    ti.lpszText = (LPTSTR)lpszText;
    return (BOOL)::SendMessage(m_hWnd, TTM_ADDTOOL, 0, (LPARAM)&ti);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    if (pWnd == NULL)
        return;
    TOOLINFO ti;
    // hwnd and uId are enough to find the tool; the text and rectangle are not compared.
    FillInToolInfo(ti, pWnd, nIDTool);
    ::SendMessage(m_hWnd, TTM_DELTOOL, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const
{
    if (pWnd == NULL || lpToolInfo == NULL)
        return FALSE;
    TTHITTESTINFO hti = {};
    // The point is taken in client coordinates of this window.
    hti.hwnd = pWnd->m_hWnd;
    hti.pt = pt;
    hti.ti.cbSize = TTTOOLINFOA_V2_SIZE;
    if (!::SendMessage(m_hWnd, TTM_HITTEST, 0, (LPARAM)&hti))
        return FALSE;
    // Copies the version 2 size that was asked for, so the caller's structure must be at least
    // that large and any later member keeps its value. Without a hit nothing is written.
    memcpy(lpToolInfo, &hti.ti, TTTOOLINFOA_V2_SIZE);
    return TRUE;
}

// Changes the text of an existing tool, found by the same pWnd and nIDTool as at AddTool; its
// rectangle stays as it was.
void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    if (pWnd == NULL)
        return;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = (LPTSTR)lpszText;
    ::SendMessage(m_hWnd, TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool)
{
    // Refuses ID 0 for the same reason as AddTool: it would become a NULL text.
    if (pWnd == NULL || nIDText == 0)
        return;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.hinst = AfxGetResourceHandle();
    ti.lpszText = MAKEINTRESOURCE(nIDText);
    ::SendMessage(m_hWnd, TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}
