// The nine-grid renderer of the animated progress bar: pieces cut from the built-in progress
// pictures, one drawer per style, and the process-wide manager holding the drawers.
#pragma once
#include <afxwin.h>
#include <map>
#include "core/SingletonTemplate.h"

// Describes one piece: which picture, its cell and how it is cut.
class AFX_EXT_CLASS PBControlRendererParams
{
public:
    PBControlRendererParams();
    virtual ~PBControlRendererParams();

    int m_nResourceID;
    HINSTANCE m_hInstance;
    CString m_strName;
    RECT m_rcSource;         // its size is the cell size
    RECT m_rcSizingMargins;  // left/top/right/bottom widths of the nine-grid border
    RECT m_rcContentMargins; // the same for the centre; all zero means the sizing margins
    RECT m_rcCentre;         // centre source rectangle; empty means inside the sizing margins
    DWORD m_clrTransparent;  // 0xFF000000: none
    int m_nPreMultiplied;
    int m_nCellCount;        // -1: from the picture width
    int m_nReserved;
};

// Alignments of PBImages::DrawPart.
enum PB_ALIGN
{
    PB_ALIGN_NEAR = 0,    // left or top
    PB_ALIGN_CENTRE = 1,
    PB_ALIGN_FAR = 2,     // right or bottom
    PB_ALIGN_STRETCH = 3
};

// A pre-multiplied 32-bit picture cut into cells.
class AFX_EXT_CLASS PBImages
{
public:
    PBImages();
    virtual ~PBImages();

    // Takes ownership of hBitmap (any earlier bitmap is deleted). FALSE for a null bitmap or an
    // empty cell, which leaves the object empty.
    BOOL Attach(HBITMAP hBitmap, const SIZE& cell);
    void Clear();
    BOOL IsEmpty() const { return m_hBitmap == NULL; }

    // Blends the part pSource of the cell of nState (the whole cell when null) into rcDest
    // aligned by nHAlign/nVAlign (PB_ALIGN). Aligned pieces keep their size and are cut to
    // rcDest. Cells run left to right; a picture one cell wide stacks them top to bottom.
    void DrawPart(CDC* pDC, const CRect& rcDest, int nHAlign, int nVAlign, int nState, BYTE alpha,
                  const CRect* pSource = NULL) const;

    SIZE m_sizeCell;
    HBITMAP m_hBitmap;
    int m_nCount;           // cells per row: bitmap width / cell width

private:
    PBImages(const PBImages&);
    PBImages& operator=(const PBImages&);

    SIZE m_sizeBitmap;
    int m_nBitsPixel;
};

// One piece drawn as a nine-grid: stretched edges and centre, unscaled corners.
class AFX_EXT_CLASS PBControlImageEx
{
public:
    PBControlImageEx();
    virtual ~PBControlImageEx();

    // Loads the piece's PNG; FALSE (and nothing drawn later) when it cannot be loaded.
    virtual BOOL Init(const PBControlRendererParams& params);
    // The stretched centre inside the content margins, then the border over rect.
    virtual void Draw(CDC* pDC, const CRect& rect, int nState = 0, BYTE alpha = 255);
    virtual void DrawBorders(CDC* pDC, const CRect& rect, int nState = 0, BYTE alpha = 255);
    virtual void DrawCentre(CDC* pDC, const CRect& rect, int nHAlign, int nVAlign, int nState = 0,
                            BYTE alpha = 255);
    virtual void DrawCentreStretched(CDC* pDC, const CRect& rect, int nState = 0, BYTE alpha = 255);

    const PBControlRendererParams& GetParams() const { return m_params; }
    const PBImages& GetImages() const { return m_images; }
    // Nonzero swaps the left and right source pieces.
    void SetMirror(int nMirror) { m_nMirror = nMirror; }
    int GetMirror() const { return m_nMirror; }

protected:
    PBImages m_images;
    PBControlRendererParams m_params;
    int m_nMirror;

private:
    PBControlImageEx(const PBControlImageEx&);
    PBControlImageEx& operator=(const PBControlImageEx&);
};

// The progress bar of one style: frame, sliding fill, head after the fill's end, and the
// highlight animation (loaded, not drawn).
class AFX_EXT_CLASS PBDrawer
{
public:
    enum { PIECE_FRAME, PIECE_FILL, PIECE_HEAD, PIECE_ANIMATION, PIECE_COUNT };

    PBDrawer();
    virtual ~PBDrawer();
    virtual void Draw(CDC* pDC, const CRect& rcFrame, CRect& rcProgress);

    // Loads the pieces of nStyle (VL_SKIN_THEME_BIGRED: the red set, else the green one) from
    // hResource. TRUE when every piece loaded.
    BOOL Create(int nStyle, HINSTANCE hResource);
    const PBControlImageEx& GetPiece(int nPiece) const { return m_pieces[nPiece]; }

protected:
    PBControlImageEx m_pieces[PIECE_COUNT];

private:
    PBDrawer(const PBDrawer&);
    PBDrawer& operator=(const PBDrawer&);
};

VL_DECLARE_SINGLETON(PBRendererManager);

// Holds one drawer per style, created on first use; destroyed with the library (and by
// VelaSkinCleanup), after which the next use creates it again.
class AFX_EXT_CLASS PBRendererManager : public SingletonTemplate<PBRendererManager>
{
public:
    // The drawer of nStyle, built from the library's resource module when absent.
    PBDrawer* GetDrawer(int nStyle);
    // GetDrawer(nStyle)->Draw(pDC, rcFrame, rcProgress).
    void Draw(CDC* pDC, const CRect& rcFrame, CRect& rcProgress, int nStyle);
    int GetDrawerCount() const { return (int)m_drawers.size(); }

protected:
    PBRendererManager();
    virtual ~PBRendererManager();
    friend class SingletonTemplate<PBRendererManager>;

private:
    std::map<int, PBDrawer*> m_drawers;
};
