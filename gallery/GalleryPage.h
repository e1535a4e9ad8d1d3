// A page of the gallery: a child window that shows one family of controls.
#pragma once
#include <vector>
#include "core/ContainerWnd.h"

// The gallery's fonts are all Tahoma; only the height (in pixels) and the weight differ.
BOOL CreateGalleryFont(CFont& font, int nHeight, int nWeight);

class CGalleryPage : public CWnd
{
public:
    CGalleryPage();
    virtual ~CGalleryPage();

    // Creates the page as a child of pParent filling rect; CreateControls then fills it.
    BOOL CreatePage(CWnd* pParent, const CRect& rect);

protected:
    // Builds the page's controls and windows; called once the page window exists.
    virtual void CreateControls() = 0;
    // Paints what the page shows that is not a control (labels, swatches); the background
    // has been filled already.
    virtual void DrawPage(CDC* pDC, const CRect& rcClient);

    // A heading at (x, y) in the page's own font.
    void DrawLabel(CDC* pDC, int x, int y, LPCTSTR lpszText, COLORREF clr = RGB(60, 60, 60));

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CFont m_fontLabel;
    // Child windows the page created with new; deleted with the page.
    std::vector<CWnd*> m_children;
    template<class T> T* Own(T* p) { m_children.push_back(p); return p; }
};

// A panel serving its background to the controls on it, with labels of its own written over
// that background in one font and colour. Derived panels paint the background in
// OnEraseBkgndImp and then call DrawLabels.
class CLabelPanel : public ContainerWnd
{
public:
    CLabelPanel(int nFontHeight, int nFontWeight, COLORREF clrText);

    void AddLabel(int x, int y, LPCTSTR lpszText);

protected:
    void DrawLabels(CDC* pDC);

private:
    struct Label
    {
        CPoint pt;
        CString text;
    };
    CFont m_font;
    COLORREF m_clrText;
    std::vector<Label> m_labels;
};

typedef CGalleryPage* (*PFN_NEW_GALLERY_PAGE)();

struct GalleryPageInfo
{
    const char* name;    // also the file name of its screenshots
    const char* title;
    int order;
    PFN_NEW_GALLERY_PAGE pfnNew;
};

// Every registered page, in display order.
std::vector<GalleryPageInfo>& GalleryPages();

struct GalleryPageRegistrar
{
    GalleryPageRegistrar(const char* name, const char* title, int order, PFN_NEW_GALLERY_PAGE pfnNew);
};

// Registers a page class at start-up: GALLERY_PAGE(CThemesPage, "themes", "Themes", 10).
#define GALLERY_PAGE(cls, name, title, order) \
    static CGalleryPage* New_##cls() { return new cls; } \
    static GalleryPageRegistrar s_register_##cls(name, title, order, &New_##cls)
