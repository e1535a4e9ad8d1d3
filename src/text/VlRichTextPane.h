// A child window showing a marked-up text: the markup processor parses it into display
// elements, lays them out with wrapping and "..." and paints them over the parent's
// background; mouse events go to the element under the mouse (hyperlink hover and click).
#pragma once
#include <afxwin.h>
#include <vector>
#include "text/CustomTagProcessor.h"

class AFX_EXT_CLASS VlRichTextPane : public CWnd
{
    DECLARE_DYNAMIC(VlRichTextPane)
public:
    VlRichTextPane();
    virtual ~VlRichTextPane();

    // Replaces the shown text; the host invalidates or resizes the pane afterwards.
    void SetTagText(const CString& text);
    // Size the text needs when wrapped at maxWidth (margins excluded), margins included;
    // 0 x 0 without a window.
    CSize CalSize(int maxWidth);
    // Takes ownership of processor. The elements of the previous processor go with it, so
    // the text must be set again.
    void SetCustomTagProcessor(NS_UI_CUSTOM_TAG::ICustomTagProcessor* processor);
    NS_UI_CUSTOM_TAG::ICustomTagProcessor* GetCustomTagProcessor();
    // Style and colour of plain text parsed afterwards.
    void SetNormalText(const NS_UI_CUSTOM_TAG::DTFontStyle& style, DWORD color);
    // Only for the library's own processor.
    void SetRowHeight(int height);
    // Blank border inside the client area: cx left and right, cy top and bottom.
    void SetMargin(const CSize& margin);

protected:
    void ClearDEItems();
    // Index of the first element whose hit area contains pt, or -1.
    int HiTest(CPoint pt);
    bool IsValidIndex(int nIndex) const
    { return nIndex >= 0 && nIndex < (int)m_vecItems.size() && m_vecItems[nIndex] != NULL; }

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    NS_UI_CUSTOM_TAG::ICustomTagProcessor* m_pProcessor;
    std::vector<NS_UI_CUSTOM_TAG::DEBase*> m_vecItems;
    int m_nHotIndex;
    BOOL m_bTracking;
    CSize m_sizeMargin;

private:
    VlRichTextPane(const VlRichTextPane&);
    VlRichTextPane& operator=(const VlRichTextPane&);
};
