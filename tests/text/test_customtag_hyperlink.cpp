/*
 * Drives hyperlink elements through mouse handlers called directly by the tests, and checks their
 * state, the window's cursor, the repaints they ask for and what they pass to the shell. The
 * fixture installs the recording functions in SetUp, so a click is written down instead of opening
 * something. Show parses the markup, paints it once so that the link has a cell rectangle, and
 * throws away the repaints seen so far; m_paints then holds just what the test's own mouse calls
 * cause. Colours are read from a bitmap that changes when Paint is called, so a test paints again
 * before it looks at pixels.
 */
#include "testpch.h"
#include <memory>
#include <string>
#include <vector>
#include "CustomTagTestUtil.h"
#include "RichTextTestUtil.h"
#include "controls/statics/HyperLinkSeam.h"

using namespace tagtest;

namespace
{
// These three match lcolor, hcolor and vcolor in kLinkText; change both together or the pixel
// counts look for the wrong colour.
const COLORREF kLink = RGB(0, 0, 0xEE);
const COLORREF kHover = RGB(0, 0xA0, 0);
const COLORREF kVisited = RGB(0x55, 0x1A, 0x8B);

struct ShellCall
{
    std::string operation;
    std::string file;
    int show;
};

// Records what opening a link would do instead of doing it.
struct LinkRecorder
{
    // Static because the seam takes plain function pointers, which carry no object. The contents
    // therefore outlive a test and are cleared in SetUp.
    static std::vector<ShellCall> calls;
    static std::vector<std::string> boxes;
    // ShellExecute reports success with a value above 32, so 42 means opened and SE_ERR_FNF, which
    // is 2, means failed.
    static INT_PTR result;

    static HINSTANCE ShellExecute(HWND, LPCSTR op, LPCSTR file, LPCSTR, LPCSTR, INT show)
    {
        // A std::string must not be built from a null pointer, so null arguments are recorded as
        // empty strings.
        calls.push_back({ op ? op : "", file ? file : "", show });
        return (HINSTANCE)result;
    }
    // Reports failure and records nothing, so a failed shell call is not covered up by a process
    // start that works.
    static BOOL StartProcess(LPCSTR, LPCSTR, int) { return FALSE; }
    static int MessageBox(LPCSTR text, UINT)
    {
        boxes.push_back(text ? text : "");
        return IDOK;
    }
};
std::vector<ShellCall> LinkRecorder::calls;
std::vector<std::string> LinkRecorder::boxes;
INT_PTR LinkRecorder::result = 42;

class HyperlinkElementTest : public HostWindowTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because m_host is used further down.
        HostWindowTest::SetUp();
        LinkRecorder::calls.clear();
        LinkRecorder::boxes.clear();
        LinkRecorder::result = 42;
        HYPERLINK_SEAM seam = { &LinkRecorder::ShellExecute, &LinkRecorder::StartProcess, &LinkRecorder::MessageBox };
        HyperLinkSeam_Set(&seam);
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        m_host.m_onMessage = [this](UINT message, WPARAM, LPARAM, LRESULT*) {
            richtest::RecordPaint(m_host.m_hWnd, message, m_paints);
            return false;
        };
    }
    void TearDown() override
    {
        HyperLinkSeam_Set(NULL);
        m_host.m_onMessage = nullptr;
        ::SetClassLongPtr(m_host.m_hWnd, GCLP_HCURSOR, (LONG_PTR)::LoadCursor(NULL, IDC_ARROW));
        // Elements hold a pointer to their processor, so they go before it; the host window, which
        // may be the owner, goes last.
        m_list.Clear();
        m_processor.reset();
        HostWindowTest::TearDown();
    }

    // Parses text with the host as owner and paints it; the link is the element at index.
    DEHyperlink* Show(const char* text, size_t index, CWnd* pOwner)
    {
        // Replaces the previous processor, and parsing appends to m_list. A test that calls Show
        // twice must clear m_list first, or old elements point to a destroyed processor and index
        // counts from them.
        m_processor.reset(new ProbeProcessor(pOwner));
        m_processor->ParseTagText(text, m_list.items);
        // ASSERT_LT cannot be used in a function that returns a value, hence the explicit NULL,
        // which the tests assert on.
        EXPECT_LT(index, m_list.size());
        if (index >= m_list.size())
            return NULL;
        Paint();
        m_host.ValidateRect(NULL);
        m_paints.clear();
        return dynamic_cast<DEHyperlink*>(m_list[index]);
    }
    void Paint()
    {
        // Wipes the last paint; otherwise link-coloured pixels would still be counted after the
        // link has turned to its hover colour.
        m_cap.Fill(RGB(255, 255, 255));
        m_cap.Draw([&](CDC* pDC) { m_processor->DrawItems(pDC, CRect(0, 0, 320, 40), m_list.items); });
    }
    // The cursor belongs to the window class, not to one window, which is why TearDown puts the
    // arrow back.
    HCURSOR ClassCursor() const { return (HCURSOR)::GetClassLongPtr(m_host.m_hWnd, GCLP_HCURSOR); }

    std::unique_ptr<ProbeProcessor> m_processor;
    ItemList m_list;
    CDibCapture m_cap{ 320, 40 };
    std::vector<CRect> m_paints;
};

// "a" and "b" are one element each, so the link has index 2. The underline starts off so that
// hovering can be seen to turn it on.
const char kLinkText[] =
    "ab<hyperlink url=\"http://example.test/\" lcolor=\"#0000EE\" hcolor=\"#00A000\" vcolor=\"#551A8B\" "
    "initunderline=\"false\">MMMM</hyperlink>";
}

TEST_F(HyperlinkElementTest, HoverChangesColourUnderlineAndCursor)
{
    DEHyperlink* link = Show(kLinkText, 2, &m_host);
    ASSERT_TRUE(link != NULL);
    CRect cell = link->GetCellRect();
    ASSERT_FALSE(cell.IsRectEmpty());
    EXPECT_GT(CountTint(m_cap, cell, kLink), 0);
    EXPECT_EQ(0, link->GetStyle().bUnderline);

    link->OnMouseMove(cell.CenterPoint());
    EXPECT_TRUE(link->GetHovering());
    EXPECT_EQ(1, link->GetState());
    EXPECT_EQ(::LoadCursor(NULL, IDC_HAND), ClassCursor());
    // Fatal because the next line reads m_paints[0]. The repaint must cover the link's cell alone,
    // not the whole window.
    ASSERT_EQ(1u, m_paints.size());
    EXPECT_EQ(RectText(cell), RectText(m_paints[0]));
    Paint();
    EXPECT_EQ(1, link->GetStyle().bUnderline);
    EXPECT_GT(CountTint(m_cap, cell, kHover), 0) << m_cap.SavePng("hover");
    EXPECT_EQ(0, CountTint(m_cap, cell, kLink));

    // Moving on over the same link changes nothing.
    link->OnMouseMove(cell.CenterPoint());
    EXPECT_EQ(1u, m_paints.size());

    link->OnMouseLeave();
    EXPECT_FALSE(link->GetHovering());
    EXPECT_EQ(0, link->GetState());
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), ClassCursor());
    EXPECT_EQ(2u, m_paints.size());
    Paint();
    EXPECT_EQ(0, link->GetStyle().bUnderline);
    EXPECT_GT(CountTint(m_cap, cell, kLink), 0);
    EXPECT_EQ(0, CountTint(m_cap, cell, kHover));

    // A leave without a hover before it must not ask for another repaint.
    link->OnMouseLeave();
    EXPECT_EQ(2u, m_paints.size());
    EXPECT_TRUE(LinkRecorder::calls.empty());
}

TEST_F(HyperlinkElementTest, UnderlineFollowsTheInitialSetting)
{
    DEHyperlink* link = Show("<hyperlink lcolor=\"#0000EE\">MMMM</hyperlink><hyperlink lcolor=\"#0000EE\" "
                             "initunderline=\"false\">MMMM</hyperlink>",
                             0, &m_host);
    ASSERT_TRUE(link != NULL);
    EXPECT_EQ(1, static_cast<DESingleWord*>(m_list[0])->GetStyle().bUnderline);
    EXPECT_EQ(0, static_cast<DESingleWord*>(m_list[1])->GetStyle().bUnderline);
    // The same letters, one of them underlined: more link-coloured pixels.
    EXPECT_GT(CountTint(m_cap, m_list[0]->GetCellRect(), kLink),
              CountTint(m_cap, m_list[1]->GetCellRect(), kLink))
        << m_cap.SavePng("underline");
}

TEST_F(HyperlinkElementTest, ClickOpensTheLinkThroughTheShellAndMarksItVisited)
{
    DEHyperlink* link = Show(kLinkText, 2, &m_host);
    ASSERT_TRUE(link != NULL);
    CRect cell = link->GetCellRect();
    link->OnMouseMove(cell.CenterPoint());
    // Drops the repaint caused by the hover, so the single one expected below belongs to the
    // click.
    m_paints.clear();

    link->OnLButtonDown(cell.CenterPoint());
    EXPECT_TRUE(link->GetVisited());
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), ClassCursor());
    ASSERT_EQ(1u, m_paints.size());
    EXPECT_EQ(RectText(cell), RectText(m_paints[0]));
    ASSERT_EQ(1u, LinkRecorder::calls.size());
    EXPECT_EQ("open", LinkRecorder::calls[0].operation);
    EXPECT_EQ("http://example.test/", LinkRecorder::calls[0].file);
    EXPECT_EQ(SW_SHOW, LinkRecorder::calls[0].show);
    EXPECT_TRUE(LinkRecorder::boxes.empty());

    // Visited wins over hover.
    Paint();
    EXPECT_GT(CountTint(m_cap, cell, kVisited), 0) << m_cap.SavePng("visited");
    EXPECT_EQ(0, CountTint(m_cap, cell, kHover));
}

TEST_F(HyperlinkElementTest, FailureToOpenIsReported)
{
    // Set after SetUp has restored 42, and before the click that reads it.
    LinkRecorder::result = SE_ERR_FNF;
    DEHyperlink* link = Show(kLinkText, 2, &m_host);
    ASSERT_TRUE(link != NULL);
    link->OnLButtonDown(link->GetCellRect().CenterPoint());
    EXPECT_TRUE(link->GetVisited());
    ASSERT_FALSE(LinkRecorder::calls.empty());
    EXPECT_EQ("http://example.test/", LinkRecorder::calls[0].file);
    ASSERT_EQ(1u, LinkRecorder::boxes.size());
    // Position 0 means the message starts with this text; what follows it is left open.
    EXPECT_EQ(0u, LinkRecorder::boxes[0].find("Unable to open hyperlink:\n\n"));
}

TEST_F(HyperlinkElementTest, ClickWithoutUrlOpensNothing)
{
    DEHyperlink* link = Show("<hyperlink>MMMM</hyperlink>", 0, &m_host);
    ASSERT_TRUE(link != NULL);
    link->OnLButtonDown(link->GetCellRect().CenterPoint());
    EXPECT_TRUE(link->GetVisited());
    EXPECT_TRUE(LinkRecorder::calls.empty());
    EXPECT_TRUE(LinkRecorder::boxes.empty());
}

TEST_F(HyperlinkElementTest, WithoutOwnerWindowOnlyTheStateChanges)
{
    DEHyperlink* link = Show(kLinkText, 2, NULL);
    ASSERT_TRUE(link != NULL);
    HCURSOR before = ClassCursor();
    // The link begins after "ab", so this point is outside its cell, yet it starts hovering: the
    // handler does no hit test, and the caller must choose the element.
    link->OnMouseMove(CPoint(1, 1));
    EXPECT_TRUE(link->GetHovering());
    link->OnMouseLeave();
    EXPECT_FALSE(link->GetHovering());
    link->OnLButtonDown(CPoint(1, 1));
    EXPECT_TRUE(link->GetVisited());
    EXPECT_EQ(1u, LinkRecorder::calls.size());
    EXPECT_EQ(before, ClassCursor());
    EXPECT_TRUE(m_paints.empty());

    // Plain and highlighted elements ignore the mouse.
    DEBase* plain = m_list[0];
    plain->OnMouseMove(CPoint(1, 1));
    plain->OnLButtonDown(CPoint(1, 1));
    EXPECT_EQ(0, plain->GetState());
}

TEST_F(HyperlinkElementTest, OnlyWebAndMailAddressesAreOpened)
{
    struct UrlCase
    {
        const char* url;
        bool opened;
    };
    const UrlCase cases[] = {
        { "http://example.test/", true },
        { "HTTPS://example.test/a?b=1", true },
        { "mailto:someone@example.test", true },
        { "C:\\Windows\\notepad.exe", false },
        { "file:///C:/Windows/notepad.exe", false },
        { "notepad.exe", false },
        { "\\\\server\\share\\run.bat", false },
        { "http:", false },
        { " http://example.test/", false },
    };
    for (const UrlCase& c : cases)
    {
        SCOPED_TRACE(c.url);
        // SetUp runs once for the whole table, so the recorder is emptied for each case.
        LinkRecorder::calls.clear();
        m_list.Clear();
        CString text;
        text.Format("<hyperlink url=\"%s\">MMMM</hyperlink>", c.url);
        DEHyperlink* link = Show(text, 0, &m_host);
        ASSERT_TRUE(link != NULL);
        // Shows that the parser keeps the address unchanged, so a refusal below comes from the
        // click. "http:" is refused for having nothing after the scheme, and the last case for its
        // leading space.
        ASSERT_STREQ(c.url, link->GetURL());
        link->OnLButtonDown(link->GetCellRect().CenterPoint());
        EXPECT_TRUE(link->GetVisited());
        if (c.opened)
        {
            ASSERT_EQ(1u, LinkRecorder::calls.size());
            EXPECT_EQ(c.url, LinkRecorder::calls[0].file);
        }
        else
        {
            EXPECT_TRUE(LinkRecorder::calls.empty());
        }
        // A refused address still marks the link visited and is dropped without a message box.
        EXPECT_TRUE(LinkRecorder::boxes.empty());
    }
}
