// Picture-and-caption button: a two-frame picture (normal, disabled) and the caption side by
// side, centred as one block, over a rounded gradient background while hovered or pressed. It
// keeps the size the host gives it.
#pragma once
#include "controls/buttons/SkinButton.h"

class AFX_EXT_CLASS CVlIconButtonV2 : public CSkinButton
{
public:
    CVlIconButtonV2();
    virtual ~CVlIconButtonV2();

    // The strip holds two frames, normal then disabled (count 2).
    BOOL SetIconPictures(HINSTANCE hInst, UINT id, CString type, int count);
    BOOL SetIconPictures(const CString& path, int count);
    // Gradient ends of the hover and pressed backgrounds; stored only.
    void SetHoverBackgroundColor(DWORD from, DWORD to);
    void SetClickedBackgroundColor(DWORD from, DWORD to);
    // Frame line of the hover and pressed backgrounds; stored only (themes set it).
    void SetBorderColor(DWORD color);

    // Keeps the host's size.
    virtual void AdjustButtonSize();
    virtual void PreSubclassWindow();
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void OnDrawBtn(CDC* pDC, const CRect& rect, BUTTON_STATE state);
    virtual void OnDrawBtnBackground(CDC* pDC, const CRect& rect, BUTTON_STATE state);

protected:
    DECLARE_MESSAGE_MAP()

    COLORREF m_clrBorder;
    COLORREF m_clrHoverFrom;
    COLORREF m_clrHoverTo;
    COLORREF m_clrClickedFrom;
    COLORREF m_clrClickedTo;
};
