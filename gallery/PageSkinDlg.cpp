// The skinned dialog frame in the current theme: a plain one with every caption button and a
// bottom bar, a maximised one, one with a pictured title bar and a small resizable one, all live
// child windows of the page; and a button that opens a real skinned dialog to drag, resize,
// maximise and close.
#include "stdafx.h"
#include <vector>
#include "GalleryPage.h"
#include "PageSkinDlg_res.h"
#include "dialogs/SkinDlgBase.h"
#include "controls/buttons/SkinButton.h"

namespace
{

// Shows live skinned dialogs inside a gallery page, and one real modal dialog on request.
// CGallerySkinDlg builds its window from a template in memory, as a child through CreateChild or
// as a popup through RunModal, and adds a note and an optional picture button to what the base
// class draws. Its options have to be set before either call, because OnInitDialog runs while the
// window is being created. The page creates four such children and opens the modal one from a
// button.
const UINT IDC_OPEN_DIALOG = 100;
const UINT IDC_DEMO_REFRESH = 200;
const DWORD kAllButtons = VLSKIN_DLG_BTN_CLOSE | VLSKIN_DLG_BTN_MAX | VLSKIN_DLG_BTN_MIN | VLSKIN_DLG_BTN_HELP;

// A dialog template without controls, menu, class or title, in the classic layout.
class CBlankTemplate
{
public:
    // The words follow the DLGTEMPLATE layout: style with its low word first, extended style, a
    // control count of 0, then x, y, width 100 and height 60. The last three zeros mean no menu,
    // the default dialog class and an empty title. The size is in dialog units and is replaced in
    // pixels once the window exists.
    explicit CBlankTemplate(DWORD dwStyle)
    {
        const WORD words[] = { LOWORD(dwStyle), HIWORD(dwStyle), 0, 0, 0, 0, 0, 100, 60, 0, 0, 0 };
        m_words.assign(words, words + sizeof(words) / sizeof(words[0]));
    }
    // The pointer leads into the vector, so it is valid only while this object lives.
    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(&m_words[0]); }

private:
    std::vector<WORD> m_words;
};

// A skinned dialog that writes a note into its content area and, as a child of the page, can be
// maximised into a slot of the page instead of over the whole screen.
class CGallerySkinDlg : public CSkinDlgBase
{
public:
    // nMinSize is passed twice, as the minimum width and height. Both templates are built here,
    // and the later call to CreateChild or RunModal picks one. WS_CLIPCHILDREN keeps the dialog's
    // own painting off the picture button.
    CGallerySkinDlg(const CString& strTitle, int nMinSize, int nBottomBar, DWORD dwButtons,
                    const CString& strNote)
        : CSkinDlgBase((UINT)0, NULL, strTitle, nMinSize, nMinSize, nBottomBar, dwButtons),
          m_strNote(strNote), m_template(WS_CHILD | WS_CLIPCHILDREN), m_modalTemplate(WS_POPUP | WS_CLIPCHILDREN),
          m_bWithRefresh(false)
    {
        m_fontNote.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL);
    }
    // Destroying the window here, while this class and its members are still whole, lets the
    // messages sent during destruction reach its handlers. After a modal run the handle is already
    // NULL and nothing happens.
    ~CGallerySkinDlg()
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

    BOOL CreateChild(CWnd* pPage, const CRect& rect)
    {
        if (!CreateIndirect(m_template.Get(), pPage))
            return FALSE;
        // Replaces the template's size with the pixel rectangle in the parent's client area. It
        // also shows the window, since the template has no WS_VISIBLE.
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        return TRUE;
    }
    INT_PTR RunModal(CWnd* pOwner, CSize size)
    {
        // Both values are stored first because OnInitDialog reads them from inside DoModal. The
        // template is a member for a similar reason: InitModalIndirect keeps just the pointer,
        // which DoModal uses later.
        m_sizeModal = size;
        m_bModal = true;
        if (!InitModalIndirect(m_modalTemplate.Get(), pOwner))
            return -1;
        return DoModal();
    }
    // Maximised as a child, the dialog fills this rectangle of its parent.
    void SetMaximiseSlot(const CRect& rect) { m_rcMaxSlot = rect; }
    // Sets a flag that OnInitDialog reads once, so a call after the window is created adds no
    // button.
    void AddRefreshButton() { m_bWithRefresh = true; }

protected:
    virtual BOOL OnInitDialog()
    {
        CSkinDlgBase::OnInitDialog();
        if (m_bModal)
        {
            // The size has to be set before CenterWindow, which works out the position from the
            // current size.
            SetWindowPos(NULL, 0, 0, m_sizeModal.cx, m_sizeModal.cy, SWP_NOZORDER | SWP_NOMOVE);
            CenterWindow();
        }
        if (m_bWithRefresh && m_refresh.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 0, 0), this, IDC_DEMO_REFRESH))
        {
            // A picture button that shows the dialog's background behind its transparent edges.
            m_refresh.LoadVlSkinBtnPic(VLSKIN_SKBTN_REFRESH);
            m_refresh.SetToolTipText("刷新");
            PlaceRefresh();
        }
        return TRUE;
    }
    // PlaceRefresh returns at once when the button has no window, so this may run before
    // OnInitDialog has made it.
    virtual void AdjustTitleBarBtns()
    {
        CSkinDlgBase::AdjustTitleBarBtns();
        PlaceRefresh();
    }
    virtual void OnDrawBkgnd(CDC* pDC, const CRect& rect)
    {
        // The base class paints the theme first; the note goes on top with a transparent
        // background so that the theme shows between the letters.
        CSkinDlgBase::OnDrawBkgnd(pDC, rect);
        if (m_strNote.IsEmpty())
            return;
        CRect rcNote = m_rcContent;
        // The bottom margin includes the bar, so the note stays clear of it: with a 44 px bar it
        // is 14 + 44 = 58.
        rcNote.DeflateRect(16, 14, 16, 14 + (int)m_nBottomBarHeight);
        // Makes room for the picture button at x = 14 by moving the text a further 30 px to the
        // right.
        if (m_bWithRefresh)
            rcNote.left += 30;
        CFont* pOld = pDC->SelectObject(&m_fontNote);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(RGB(0x44, 0x44, 0x44));
        pDC->DrawText(m_strNote, &rcNote, DT_WORDBREAK | DT_NOPREFIX);
        pDC->SelectObject(pOld);
    }

    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI)
    {
        // The base class fills in its limits first, and the maximise values alone are then
        // replaced. For a child window the position is relative to the parent: the slot (500, 40,
        // 940, 300) gives position (500, 40) and size 440 x 260.
        CSkinDlgBase::OnGetMinMaxInfo(lpMMI);
        if (m_rcMaxSlot.IsRectEmpty())
            return;
        lpMMI->ptMaxPosition = m_rcMaxSlot.TopLeft();
        lpMMI->ptMaxSize = CPoint(m_rcMaxSlot.Width(), m_rcMaxSlot.Height());
        lpMMI->ptMaxTrackSize = lpMMI->ptMaxSize;
    }
    DECLARE_MESSAGE_MAP()

private:
    void PlaceRefresh()
    {
        if (m_refresh.GetSafeHwnd() == NULL)
            return;
        // SWP_NOSIZE makes the two zeros irrelevant: this moves the button and leaves its size as
        // it is.
        m_refresh.SetWindowPos(NULL, 14, (int)m_nTitleHeight + 12, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    CString m_strNote;
    CFont m_fontNote;
    CBlankTemplate m_template;
    CBlankTemplate m_modalTemplate;
    // Holds a value only for a modal run: RunModal sets it, and OnInitDialog reads it when
    // m_bModal is true.
    CSize m_sizeModal;
    // An empty rectangle means no slot, and OnGetMinMaxInfo then leaves the base class's values
    // alone.
    CRect m_rcMaxSlot;
    CSkinButton m_refresh;
    bool m_bWithRefresh;
    bool m_bModal = false;
};

BEGIN_MESSAGE_MAP(CGallerySkinDlg, CSkinDlgBase)
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

class CPageSkinDlg : public CGalleryPage
{
protected:
    virtual void CreateControls()
    {
        CGallerySkinDlg* pPlain = Own(new CGallerySkinDlg(
            "换肤对话框 Skinned dialog", 0, 44, kAllButtons,
            "Title bar, content and bottom bar come from the theme; help, minimise, maximise and "
            "close sit at the top right. Drag the title bar to move this window inside the page."));
        pPlain->AddRefreshButton();
        pPlain->CreateChild(this, CRect(20, 40, 460, 300));

        CGallerySkinDlg* pMax = Own(new CGallerySkinDlg(
            "最大化 Maximised", 0, 44, VLSKIN_DLG_BTN_CLOSE | VLSKIN_DLG_BTN_MAX | VLSKIN_DLG_BTN_MIN,
            "Maximised: square corners, no frame line, and the restore glyph in place of maximise. "
            "Double-click the title to restore."));
        const CRect rcMaxSlot(500, 40, 940, 300);
        // The slot must be known before MaxWindow, since Windows asks for the maximised position
        // and size at that moment. The smaller rectangle passed to CreateChild is the one a
        // restore returns to.
        pMax->SetMaximiseSlot(rcMaxSlot);
        if (pMax->CreateChild(this, CRect(520, 60, 900, 260)))
            pMax->MaxWindow();

        CGallerySkinDlg* pPictured = Own(new CGallerySkinDlg(
            "", 0, 0, VLSKIN_DLG_BTN_CLOSE | VLSKIN_DLG_BTN_MIN,
            "The title bar is made of three pictures: a left piece, a tiled middle and a right piece."));
        // The three pictures are looked up in the running program's own module, under the ids from
        // PageSkinDlg_res.h.
        pPictured->SetShowTitleBarPic(::GetModuleHandle(NULL), IDB_GALLERY_TITLE_LEFT, IDB_GALLERY_TITLE_MIDDLE,
                                      IDB_GALLERY_TITLE_RIGHT, "PNG");
        pPictured->CreateChild(this, CRect(20, 360, 460, 560));

        // The 160 is the minimum for both directions, so this dialog, which starts at 440 x 200,
        // can shrink to 160 x 160.
        CGallerySkinDlg* pResizable = Own(new CGallerySkinDlg(
            "可调整大小 Resizable", 160, 0, VLSKIN_DLG_BTN_CLOSE,
            "Close button only, no bottom bar. Drag an edge or a corner to resize it."));
        pResizable->CreateChild(this, CRect(500, 360, 940, 560));

        m_open.Create("Open a skinned dialog...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 610, 260, 642),
                      this, IDC_OPEN_DIALOG);
        m_open.SetFont(&m_fontLabel);
    }

    virtual void DrawPage(CDC* pDC, const CRect&)
    {
        DrawLabel(pDC, 20, 14, "Normal, with every caption button and a bottom bar");
        DrawLabel(pDC, 500, 14, "Maximised");
        DrawLabel(pDC, 20, 334, "Pictured title bar");
        DrawLabel(pDC, 500, 334, "Resizable, close button only");
        DrawLabel(pDC, 280, 618, "drag, resize, maximise and close a real one", RGB(110, 110, 110));
    }

    afx_msg void OnOpenDialog()
    {
        // The dialog can live on the stack because RunModal does not return until it is closed. It
        // has no maximise slot, so the base class decides where it maximises.
        CGallerySkinDlg dlg("一个真正的换肤对话框 A real skinned dialog", 320, 44, kAllButtons,
                            "Drag the title bar to move this dialog. Drag any edge or corner to resize "
                            "it. Double-click the title or use the caption buttons to maximise, "
                            "restore and minimise. Escape or the close button closes it; Enter does not.");
        dlg.AddRefreshButton();
        dlg.RunModal(this, CSize(540, 360));
    }
    DECLARE_MESSAGE_MAP()

    CButton m_open;
};

BEGIN_MESSAGE_MAP(CPageSkinDlg, CGalleryPage)
    ON_BN_CLICKED(IDC_OPEN_DIALOG, &CPageSkinDlg::OnOpenDialog)
END_MESSAGE_MAP()

} // namespace

GALLERY_PAGE(CPageSkinDlg, "skindlg", "Skinned dialog", 50);
