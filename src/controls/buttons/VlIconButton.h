// Icon button: draws one icon centred in the button, with a light square behind it while the
// mouse is over it, and no caption.
#pragma once
#include "controls/buttons/SkinButton.h"

class AFX_EXT_CLASS CVlIconButton : public CSkinButton
{
    DECLARE_DYNAMIC(CVlIconButton)
public:
    CVlIconButton();
    virtual ~CVlIconButton();

    // Loads an icon resource and attaches it; 0 (and the current icon kept) when it is missing.
    BOOL LoadIconA(HINSTANCE hInst, UINT id);
    // Destroys the current icon and takes ownership of icon (may be null).
    void AttachIcon(HICON icon);
    // Gives the icon up without destroying it.
    HICON DetachIcon();
    HICON GetIco() const { return m_hIcon; }
    CSize GetIconSize() const { return m_szIcon; }

    virtual void OnDrawPicture(CDC* pDC, const CRect& rect, BUTTON_STATE state);
    // No caption.
    virtual void OnDrawText(CDC* pDC, const CRect& rect, BUTTON_STATE state);

protected:
    // The host chooses the size; no lock to a picture frame.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    HICON m_hIcon;
    CSize m_szIcon;
};
