/*
 * Checks how a container lends its background to its children, hands on size changes and, as a
 * dialog, treats keys. The fixture puts a patterned container with one child into a host window.
 * Erasing the container makes it keep its background; a test then has that drawn into a magenta
 * bitmap and compares pixels. The request helper only copies a background already kept and answers
 * 1 or 0, while DrawParentBackground can fall back to a fresh erase. That is why most tests run in
 * the order create, erase, request.
 */
#include "testpch.h"
#include <thread>
#include "core/ContainerWnd.h"
#include "core/ContainerDialog.h"
#include "core/GdiToolBox.h"
#include "test_container_res.h"

namespace
{

const COLORREF kMagenta = RGB(255, 0, 255);

// Distinct for x and y up to 127, where 2 * 127 = 254 still fits a colour byte; the 120 x 80
// container stays below that. The fixed blue of 77 keeps the pattern apart from magenta, whose
// blue is 255.
COLORREF PatternAt(int x, int y)
{
    return RGB(2 * x, 2 * y, 77);
}

// Paints a pattern that tells every pixel apart and records the layouts it is given.
class CPatternContainer : public ContainerWnd
{
public:
    virtual void OnEraseBkgndImp(CDC* pDC, CRect rect)
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                pDC->SetPixelV(x, y, PatternAt(x, y));
        ++m_nErased;
    }
    virtual void AdjustLayout(const CRect& rcClient)
    {
        m_rcLayout = rcClient;
        ++m_nLayouts;
    }
    int m_nErased = 0;
    int m_nLayouts = 0;
    CRect m_rcLayout;
};

// m_child is declared after m_container, so it is destroyed first, while its parent still exists.
class ContainerTest : public HostWindowTest
{
protected:
    // A container at (5,5) in the host, 120 x 80, with a child at (10,20) of 30 x 15.
    void CreateContainer(DWORD dwStyle = WS_CHILD | WS_VISIBLE)
    {
        ASSERT_TRUE(m_container.Create(&m_host, CRect(5, 5, 125, 85), 100, dwStyle));
        ASSERT_TRUE(m_child.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 40, 35), &m_container, 101));
    }
    void EraseContainer()
    {
        // The two NOW flags make the erase and paint happen inside this call, so the counters and
        // the kept background are ready when it returns.
        m_container.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_UPDATENOW);
    }
    ::testing::AssertionResult ShowsPatternBehindChild(const CDibCapture& cap)
    {
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 30; ++x)
            {
                ::testing::AssertionResult r = cap.PixelIs(x, y, PatternAt(x + 10, y + 20));
                // Child pixel (x, y) lies at (x + 10, y + 20) in the container: the child's (0, 0)
                // must be RGB(20, 40, 77), its last pixel (29, 14) must be PatternAt(39, 34),
                // RGB(78, 68, 77). The first mismatch is returned with its own message.
                if (!r)
                    return r;
            }
        return ::testing::AssertionSuccess();
    }

    CPatternContainer m_container;
    CWnd m_child;
};

} // namespace

TEST_F(ContainerTest, ChildReceivesTheBackgroundBehindIt)
{
    CreateContainer();
    EraseContainer();
    ASSERT_GT(m_container.m_nErased, 0);
    // Magenta does not occur in the pattern, so a pixel left undrawn shows up as a mismatch.
    CDibCapture cap(30, 15, kMagenta);
    BOOL answer = FALSE;
    cap.Draw([&](CDC* pDC) { answer = CGdiToolBox::DrawParentBackground(&m_child, pDC); });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(ShowsPatternBehindChild(cap));
}

TEST_F(ContainerTest, RequestAnswersOneWithTheCopiedPart)
{
    CreateContainer();
    EraseContainer();
    CDibCapture cap(30, 15, kMagenta);
    // The rectangle is in container coordinates, but the copy lands at (0, 0) of the target, as
    // the comparison below expects.
    CRect rect(10, 20, 40, 35);
    EXPECT_EQ(1, CGdiToolBox::SendChildBackgroundRequest(&m_container, cap.GetDC(), &rect));
    EXPECT_TRUE(ShowsPatternBehindChild(cap));
}

TEST_F(ContainerTest, BeforeTheFirstEraseTheChildFallsBackToErase)
{
    // Hidden: never painted, so no background is kept yet.
    CreateContainer(WS_CHILD);
    // Larger than the 30 x 15 child, so that drawing outside its client area would be seen.
    CDibCapture cap(50, 30, kMagenta);
    CRect rect(10, 20, 40, 35);
    // A request without a kept background answers 0 and does not start an erase itself.
    EXPECT_EQ(0, CGdiToolBox::SendChildBackgroundRequest(&m_container, cap.GetDC(), &rect));
    EXPECT_EQ(0, m_container.m_nErased);

    CDC* pDC = cap.GetDC();
    // This clip differs from both the child's 30 x 15 and the bitmap's 50 x 30, so finding it
    // again afterwards proves that it was restored and not merely reset.
    pDC->IntersectClipRect(0, 0, 45, 28);
    EXPECT_TRUE(CGdiToolBox::DrawParentBackground(&m_child, pDC));
    // Exactly one erase: the fallback ran, and ran once.
    EXPECT_EQ(1, m_container.m_nErased);
    EXPECT_TRUE(ShowsPatternBehindChild(cap));
    // Clipped to the child's client area; the caller's clip and origin are put back.
    EXPECT_TRUE(cap.RectIs(CRect(30, 0, 50, 30), kMagenta));
    EXPECT_TRUE(cap.RectIs(CRect(0, 15, 50, 30), kMagenta));
    CRect rcClip;
    pDC->GetClipBox(&rcClip);
    EXPECT_EQ(CRect(0, 0, 45, 28), rcClip);
    EXPECT_EQ(CPoint(0, 0), pDC->GetWindowOrg());
    // Drops the test's own clip, so that the next request starts with an unrestricted DC.
    pDC->SelectClipRgn(NULL);

    // The erase kept the background: now the request itself answers.
    EXPECT_EQ(1, CGdiToolBox::SendChildBackgroundRequest(&m_container, cap.GetDC(), &rect));
}

TEST_F(ContainerTest, RefusesRequestsItCannotTrust)
{
    CreateContainer();
    EraseContainer();
    CDibCapture cap(30, 15, kMagenta);
    CRect rect(10, 20, 40, 35);
    HWND hContainer = m_container.GetSafeHwnd();
    CDC* pDC = cap.GetDC();

    EXPECT_EQ(0, CGdiToolBox::SendChildBackgroundRequest(&m_container, NULL, &rect));
    EXPECT_EQ(0, CGdiToolBox::SendChildBackgroundRequest(&m_container, pDC, NULL));
    // A CDC object with no device context attached, a different case from a NULL pointer.
    CDC noHandle;
    EXPECT_EQ(0, CGdiToolBox::SendChildBackgroundRequest(&m_container, &noHandle, &rect));

    // Numbers that did not come from a request of this thread are never dereferenced: a
    // plain message with valid pointers, a posted one, and one sent from another thread.
    EXPECT_EQ(0, ::SendMessage(hContainer, WM_VLSKIN_CHILDBKGND, (WPARAM)pDC, (LPARAM)&rect));
    ::PostMessage(hContainer, WM_VLSKIN_CHILDBKGND, (WPARAM)pDC, (LPARAM)&rect);
    // Delivers the posted message now, while pDC and rect are still alive and before the bitmap is
    // checked.
    PumpMessages();
    // Starting at -1 shows that the zeros checked below were really returned by the calls.
    LRESULT fromThread = -1, helperFromThread = -1;
    bool done = false;
    // A message sent from another thread is handled only when the window's own thread takes
    // messages. This thread must therefore pump until both calls are back; joining first would
    // leave the two threads waiting for each other.
    std::thread other([&] {
        fromThread = ::SendMessage(hContainer, WM_VLSKIN_CHILDBKGND, (WPARAM)pDC, (LPARAM)&rect);
        helperFromThread = CGdiToolBox::SendChildBackgroundRequest(&m_container, pDC, &rect);
        done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return done; }));
    other.join();
    EXPECT_EQ(0, fromThread);
    EXPECT_EQ(0, helperFromThread);
    // All 450 pixels are still magenta, so none of the refused requests drew anything.
    EXPECT_EQ(30 * 15, cap.CountColor(CRect(0, 0, 30, 15), kMagenta));
}

TEST_F(ContainerTest, WindowWithoutParentPaintsNothing)
{
    CDibCapture cap(10, 10, kMagenta);
    EXPECT_FALSE(CGdiToolBox::DrawParentBackground(&m_host, cap.GetDC()));
    EXPECT_FALSE(CGdiToolBox::DrawParentBackground(NULL, cap.GetDC()));
    // Gives m_child a parent, which leaves the NULL DC as the only reason for the refusal.
    CreateContainer();
    EXPECT_FALSE(CGdiToolBox::DrawParentBackground(&m_child, NULL));
    EXPECT_EQ(100, cap.CountColor(CRect(0, 0, 10, 10), kMagenta));
}

TEST_F(ContainerTest, SizeChangesReachAdjustLayout)
{
    CreateContainer();
    // Creating the window may already cause layouts, so only the growth of the count is tested.
    int before = m_container.m_nLayouts;
    // SWP_NOMOVE makes the two zeros meaningless. The container has no frame, so its client area
    // is the full 60 x 40.
    m_container.SetWindowPos(NULL, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GT(m_container.m_nLayouts, before);
    EXPECT_EQ(CRect(0, 0, 60, 40), m_container.m_rcLayout);
}

TEST_F(ContainerTest, PlainContainerFillsItsDefaultColour)
{
    ContainerWnd plain;
    // The value read before anything has been set; the dialog test expects the same.
    EXPECT_EQ(0xFFFFFFFF, plain.GetCustomData());
    plain.SetCustomData(42);
    EXPECT_EQ(42u, plain.GetCustomData());
    ASSERT_TRUE(plain.Create(&m_host, CRect(0, 0, 50, 40), 102));
    CWnd child;
    ASSERT_TRUE(child.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 15, 15), &plain, 103));
    plain.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_UPDATENOW);
    CDibCapture cap(10, 10, kMagenta);
    EXPECT_TRUE(CGdiToolBox::DrawParentBackground(&child, cap.GetDC()));
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 10, 10), RGB(0xF0, 0xF0, 0xF0)));
}

// ---------------------------------------------------------------------------------------------
// ContainerDialog

namespace
{

// Counts the dialog's own ends; TBase is ContainerDialog or, to compare, the plain dialog base.
template<class TBase>
class CCountingDialog : public TBase
{
public:
    CCountingDialog() : TBase(IDD_TEST_CONTAINER, NULL) {}
    // Neither override calls its base, so a key is counted without ending the dialog, which lives
    // until DestroyWindow.
    virtual void OnOK() { ++m_nOK; }
    virtual void OnCancel() { ++m_nCancel; }
    int m_nOK = 0;
    int m_nCancel = 0;
};

// Like the application's pump: every message is offered to PreTranslateMessage first.
void PumpThroughPreTranslate()
{
    MSG msg;
    // PeekMessage does not wait: the loop ends once the queue is empty, so messages must be posted
    // before the call.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
    {
        // The walk goes from the message's target up through its parents, which is how the dialog
        // gets to see keys meant for its edit. A true result means the message is used up and must
        // not be dispatched.
        if (!CWnd::WalkPreTranslateTree(NULL, &msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
}

template<class TDialog>
void PressKeysInEdit(TDialog& dlg)
{
    CWnd* pEdit = dlg.GetDlgItem(IDC_TEST_EDIT);
    ASSERT_TRUE(pEdit != NULL);
    pEdit->SetFocus();
    // Posted and not sent, because a sent message goes straight to the window procedure and skips
    // PreTranslateMessage, the step under test.
    for (UINT key : { VK_ESCAPE, VK_RETURN })
    {
        ::PostMessage(pEdit->m_hWnd, WM_KEYDOWN, key, 1);
        ::PostMessage(pEdit->m_hWnd, WM_KEYUP, key, 0xC0000001);
    }
    PumpThroughPreTranslate();
}

} // namespace

TEST_F(ContainerTest, DialogSwallowsEscapeAndEnter)
{
    CCountingDialog<ContainerDialog> dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTAINER, &m_host));
    PressKeysInEdit(dlg);
    EXPECT_EQ(0, dlg.m_nCancel);
    EXPECT_EQ(0, dlg.m_nOK);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));

    // The same keys close a dialog that is not a container.
    CCountingDialog<CVlDlgBase> plain;
    // Without this comparison the zeros above could also mean that the keys had been lost on their
    // way.
    ASSERT_TRUE(plain.Create(IDD_TEST_CONTAINER, &m_host));
    PressKeysInEdit(plain);
    EXPECT_EQ(1, plain.m_nCancel);
    plain.DestroyWindow();
    dlg.DestroyWindow();
}

TEST_F(ContainerTest, DialogServesItsChildren)
{
    ContainerDialog dlg(IDD_TEST_CONTAINER, &m_host);
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTAINER, &m_host));
    EXPECT_EQ(0xFFFFFFFF, dlg.GetCustomData());
    CWnd* pEdit = dlg.GetDlgItem(IDC_TEST_EDIT);
    ASSERT_TRUE(pEdit != NULL);
    CRect rect;
    pEdit->GetClientRect(&rect);
    // The request expects the dialog's coordinates, while GetClientRect gives the edit's own,
    // starting at (0, 0). Mapping moves the rectangle and keeps the size used for the bitmap.
    pEdit->MapWindowPoints(&dlg, &rect);
    CDibCapture cap(rect.Width(), rect.Height(), kMagenta);
    dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_UPDATENOW);
    EXPECT_EQ(1, CGdiToolBox::SendChildBackgroundRequest(&dlg, cap.GetDC(), &rect));
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, rect.Width(), rect.Height()), RGB(0xF0, 0xF0, 0xF0)));
    dlg.DestroyWindow();
}

TEST_F(ContainerTest, DialogSizeChangesReachAdjustLayout)
{
    struct CLayoutDialog : ContainerDialog
    {
        CLayoutDialog() : ContainerDialog(IDD_TEST_CONTAINER, NULL) {}
        virtual void AdjustLayout(const CRect& rcClient)
        {
            m_rcLayout = rcClient;
            ++m_nLayouts;
        }
        int m_nLayouts = 0;
        CRect m_rcLayout;
    } dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTAINER, &m_host));
    const int before = dlg.m_nLayouts;
    dlg.SetWindowPos(NULL, 0, 0, 150, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GT(dlg.m_nLayouts, before);
    CRect rcClient;
    // The dialog template may give a frame or caption, so the client area is measured and not
    // taken to be 150 x 90.
    dlg.GetClientRect(&rcClient);
    EXPECT_EQ(rcClient, dlg.m_rcLayout);
    dlg.DestroyWindow();
}
