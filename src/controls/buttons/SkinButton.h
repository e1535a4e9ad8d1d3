// Image push button: an owner-drawn button whose look is one picture holding a horizontal strip
// of equally wide state frames (normal, hover, pressed, focused, disabled), plus an optional
// centred caption. It locks its size to one frame, tracks hover, shows an optional tool tip and
// paints flicker-free over its parent's background.
#pragma once
#include <functional>
#include <afxwin.h>
#include <afxcmn.h>
#include <atlimage.h>
#include "core/SkinTypes.h"
#include "core/SkinImages.h"

class AFX_EXT_CLASS CSkinButton : public CButton
{
    DECLARE_DYNAMIC(CSkinButton)
public:
    // The state handed to every drawing step; for picture strips also the frame index.
    typedef ::BUTTON_STATE BUTTON_STATE;

    CSkinButton();
    virtual ~CSkinButton();

    // Picture strips of count equal frames; each returns nonzero on success. Every load first
    // releases the current strip, so a failed load leaves the button without a picture. A count
    // of 0 or less is refused and changes nothing. type "Bitmap" loads a bitmap resource, any
    // other type a picture resource of that type decoded through GDI+.
    BOOL SetButtonBitmaps(HINSTANCE hInst, UINT id, CString type, int count);
    // From a picture file; a failure is written to the log.
    BOOL SetButtonBitmaps(const CString& path, int count);
    // As SetButtonBitmaps, then the 32-bit strip is pre-multiplied for alpha blending.
    BOOL SetPngPictures(HINSTANCE hInst, UINT id, CString type, int count);
    BOOL SetPngPictures(const CString& path, int count);
    // A built-in strip (VLSKIN_SKBTN_REFRESH); 0 for any value that names none.
    BOOL LoadVlSkinBtnPic(VLSKIN_SKBTN_PIC pic);

    // Caption shown instead of the window text; a caption too wide for the button becomes the
    // tool-tip text. Redraws at once.
    void SetButtonText(CString text);
    // Creates the tool tip on first use; the text shows from the next hover on.
    void SetToolTipText(CString text);
    // The following store only; they take effect at the next paint.
    void SetTextColor(DWORD normal, DWORD disabled);
    // 0xFFFFFFFF paints the parent's background behind the picture.
    void SetBackgroundColor(DWORD color);
    // The cursor stays the caller's.
    void SetCursor(HICON cursor);
    void SetFont(CString face, int height);

    // Resizes the button to one frame of the strip, keeping its top-left corner.
    virtual void AdjustButtonSize();
    virtual void OnDrawPicture(CDC* pDC, const CRect& rect, BUTTON_STATE state);
    virtual void OnDrawText(CDC* pDC, const CRect& rect, BUTTON_STATE state);

    virtual void PreSubclassWindow();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    // The state of an owner-draw request: disabled, pressed, hover, focused, else normal.
    BUTTON_STATE ChooseState(UINT itemState) const;
    // The caption: the button text once SetButtonText was called, else the window text.
    CString GetCaption() const;
    // Releases the strip (bitmap, picture, bitmap object).
    void ReleasePicture();
    // Takes the strip's sizes after a successful load and locks the button to one frame.
    void OnPictureLoaded(int count, BOOL bPreMultiply);
    // The fill behind the picture: the background colour over rect, or the parent's background.
    void DrawBackground(CDC* pDC, const CRect& rect);
    // The same over the whole client area.
    void DrawBackground(CDC* pDC);
    // Frame nFrame of the strip stretched into rect; a frame the strip lacks shows the first.
    void DrawFrame(CDC* pDC, const CRect& rect, int nFrame);
    // The caption in rect with the DrawText format nFormat, transparent, in the text colour of
    // state; the caller has selected the font.
    void DrawCaption(CDC* pDC, const CString& caption, const CRect& rect, UINT nFormat, BUTTON_STATE state);
    // Answers an owner-draw request with draw. Outside WM_PAINT the drawing is composed
    // off-screen, over the background first when bFillBackground.
    void ComposeDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct, BOOL bFillBackground,
                         const std::function<void(CDC*, const CRect&, BUTTON_STATE)>& draw);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()

    CGdiObject* m_pBitmap;          // wrapper of the strip's bitmap; null: no picture
    CImage m_image;                 // the state strip
    COLORREF m_clrBackground;       // 0xFFFFFFFF: the parent's background
    int m_nStripWidth;
    int m_nStripHeight;             // also the height of a frame
    int m_nFrameWidth;
    CToolTipCtrl m_toolTip;         // created by the first SetToolTipText
    CString m_strToolTip;
    BOOL m_bUseButtonText;
    CString m_strButtonText;
    COLORREF m_clrText;
    COLORREF m_clrDisabledText;
    CFont m_font;
    BOOL m_bCustomCursor;
    HICON m_hCursor;                // not owned
    BOOL m_bTracking;               // a hover/leave request is pending
    BOOL m_bHover;
    int m_nAdjustedWidth;
    int m_nAdjustedHeight;
    // The memory DC of the paint in progress. The system also draws an owner-drawn button
    // outside WM_PAINT (state and focus changes, WM_PRINTCLIENT); those draws are composed
    // off-screen over the background so that a frame never lands on the previous one.
    HDC m_hPaintDC;

private:
    CSkinButton(const CSkinButton&);
    CSkinButton& operator=(const CSkinButton&);
};
