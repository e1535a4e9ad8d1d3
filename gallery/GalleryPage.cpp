/*
 * Gives gallery pages their window, buffered painting and labels, and keeps the ordered list they
 * register in at start-up. CreatePage makes the window and the label font before it calls the
 * derived CreateControls; later each paint runs from OnPaint into DrawPage. Children go in two
 * steps: OnDestroy destroys their windows and the destructor deletes the objects, so a page's
 * window is to be destroyed before the page is deleted.
 */
#include "stdafx.h"
#include "GalleryPage.h"
#include <algorithm>

BOOL CreateGalleryFont(CFont& font, int nHeight, int nWeight)
{
    return font.CreateFont(nHeight, 0, 0, 0, nWeight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
}

BEGIN_MESSAGE_MAP(CGalleryPage, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CGalleryPage::CGalleryPage()
{
}

CGalleryPage::~CGalleryPage()
{
    for (size_t i = 0; i < m_children.size(); ++i)
        delete m_children[i];
}

BOOL CGalleryPage::CreatePage(CWnd* pParent, const CRect& rect)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(0, cls, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, 1))
        return FALSE;
    CreateGalleryFont(m_fontLabel, -14, FW_BOLD);
    CreateControls();
    return TRUE;
}

void CGalleryPage::DrawPage(CDC*, const CRect&)
{
}

void CGalleryPage::DrawLabel(CDC* pDC, int x, int y, LPCTSTR lpszText, COLORREF clr)
{
    CFont* pOld = pDC->SelectObject(&m_fontLabel);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clr);
    pDC->TextOut(x, y, lpszText, (int)strlen(lpszText));
    pDC->SelectObject(pOld);
}

// Reports the background as done, because OnPaint covers the whole client area; erasing here as
// well would bring flicker back.
BOOL CGalleryPage::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CGalleryPage::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    // Buffered so that a page with many swatches does not flicker.
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height());
    CBitmap* pOld = mem.SelectObject(&bmp);
    mem.FillSolidRect(&rc, RGB(250, 250, 250));
    DrawPage(&mem, rc);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &mem, 0, 0, SRCCOPY);
    // bmp is destructed before mem, so it must not still be selected at that point.
    mem.SelectObject(pOld);
}

void CGalleryPage::OnDestroy()
{
    // Destroying a panel also destroys the buttons on it, so children later in the list may have
    // lost their windows already.
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->GetSafeHwnd() != NULL)
            m_children[i]->DestroyWindow();
    CWnd::OnDestroy();
}

CLabelPanel::CLabelPanel(int nFontHeight, int nFontWeight, COLORREF clrText) : m_clrText(clrText)
{
    CreateGalleryFont(m_font, nFontHeight, nFontWeight);
}

void CLabelPanel::AddLabel(int x, int y, LPCTSTR lpszText)
{
    // The label keeps its own copy of the text, so callers may pass a string that is about to go
    // out of scope.
    Label label = { CPoint(x, y), lpszText };
    m_labels.push_back(label);
}

void CLabelPanel::DrawLabels(CDC* pDC)
{
    CFont* pOld = pDC->SelectObject(&m_font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrText);
    for (size_t i = 0; i < m_labels.size(); ++i)
        pDC->TextOut(m_labels[i].pt.x, m_labels[i].pt.y, m_labels[i].text);
    pDC->SelectObject(pOld);
}

std::vector<GalleryPageInfo>& GalleryPages()
{
    // Created on the first call, so registrars in other source files can use it whatever order
    // their static objects are constructed in.
    static std::vector<GalleryPageInfo> pages;
    return pages;
}

GalleryPageRegistrar::GalleryPageRegistrar(const char* name, const char* title, int order,
                                           PFN_NEW_GALLERY_PAGE pfnNew)
{
    GalleryPageInfo info = { name, title, order, pfnNew };
    std::vector<GalleryPageInfo>& pages = GalleryPages();
    // Keeps the list sorted by order, with equal values in the order they were registered: 20 goes
    // between 10 and 40, a second 40 after the first.
    pages.insert(std::upper_bound(pages.begin(), pages.end(), info,
                                  [](const GalleryPageInfo& a, const GalleryPageInfo& b) { return a.order < b.order; }),
                 info);
}
