// The rich edit wrapper against the real Riched20 control: text ranges in the ANSI code page,
// character formats, streams and lines.
#include "testpch.h"
#include <afxrich.h>
#include <algorithm>
#include <string>

namespace {

// Gives each test a fresh multiline control as a child of the host window.
class RichEditTest : public HostWindowTest
{
protected:
    CSize HostSize() const override { return CSize(400, 300); }
    void SetUp() override
    {
        // The base set-up has to run first, because the control is created as a child of m_host.
        HostWindowTest::SetUp();
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 300, 150),
                                  &m_host, 1));
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the child goes before the base class tears down its side.
        m_edit.DestroyWindow();
        HostWindowTest::TearDown();
    }
    CRichEditCtrl m_edit;
};

// Travels through the control as the cookie of an EDITSTREAM. FeedIn takes from text at readPos,
// and CollectOut appends to text and leaves readPos alone.
struct StreamBuffer
{
    std::string text;
    size_t readPos = 0;
};

// The control may deliver the text in several pieces, so each is appended. Reporting the full
// count in pcb and returning 0 lets the stream go on.
DWORD CALLBACK CollectOut(DWORD_PTR cookie, LPBYTE pb, LONG cb, LONG* pcb)
{
    ((StreamBuffer*)cookie)->text.append((const char*)pb, cb);
    *pcb = cb;
    return 0;
}

DWORD CALLBACK FeedIn(DWORD_PTR cookie, LPBYTE pb, LONG cb, LONG* pcb)
{
    StreamBuffer* p = (StreamBuffer*)cookie;
    // Never hands out more than is left. Once everything is read this gives 0, and a count of 0
    // tells the control that the input has ended.
    LONG n = (LONG)std::min<size_t>(cb, p->text.size() - p->readPos);
    memcpy(pb, p->text.data() + p->readPos, n);
    p->readPos += n;
    *pcb = n;
    return 0;
}

} // namespace

TEST_F(RichEditTest, IsARichEditWindow)
{
    char cls[32] = {};
    ::GetClassName(m_edit.m_hWnd, cls, sizeof(cls));
    EXPECT_STREQ(RICHEDIT_CLASSA, cls);
    EXPECT_STREQ("CRichEditCtrl", m_edit.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(AfxInitRichEdit2());
}

TEST_F(RichEditTest, SelectionAndTextRangesInTheAnsiCodePage)
{
    m_edit.SetWindowText(_T("Hello world"));
    EXPECT_EQ(11, m_edit.GetTextLength());
    // The end position is exclusive: 6 to 11 covers the five letters of the second word.
    m_edit.SetSel(6, 11);
    long nStart = -1, nEnd = -1;
    m_edit.GetSel(nStart, nEnd);
    EXPECT_EQ(6, nStart);
    EXPECT_EQ(11, nEnd);
    EXPECT_STREQ("world", (LPCTSTR)m_edit.GetSelText());

    m_edit.ReplaceSel(_T("中文"));
    // Counts characters, not bytes: 6 are left from the start of the text and 2 Chinese ones
    // replace the word, although those take 4 bytes in code page 936.
    EXPECT_EQ(8, m_edit.GetTextLengthEx(GTL_NUMCHARS));
    CString s;
    // An end of -1 means up to the end of the text.
    EXPECT_GT(m_edit.GetTextRange(6, -1, s), 0);
    EXPECT_STREQ("中文", (LPCTSTR)s);
    m_edit.GetTextRange(0, 5, s);
    EXPECT_STREQ("Hello", (LPCTSTR)s);
    m_edit.SetSel(6, 8);
    EXPECT_STREQ("中文", (LPCTSTR)m_edit.GetSelText());

    // Empty, reversed and out-of-range ranges give nothing.
    EXPECT_EQ(0, m_edit.GetTextRange(5, 2, s));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(0, m_edit.GetTextRange(-3, 2, s));
    EXPECT_EQ(0, m_edit.GetTextRange(50, 60, s));
    m_edit.SetSel(3, 3);
    EXPECT_TRUE(m_edit.GetSelText().IsEmpty());
}

TEST_F(RichEditTest, CharacterFormats)
{
    m_edit.SetWindowText(_T("Hello world"));
    CHARFORMAT cf = {};
    // The mask names the members that count, so the others in the zeroed structure change nothing.
    cf.dwMask = CFM_BOLD | CFM_COLOR;
    cf.dwEffects = CFE_BOLD;
    cf.crTextColor = RGB(200, 0, 0);
    m_edit.SetSel(0, 5);
    EXPECT_TRUE(m_edit.SetSelectionCharFormat(cf));
    CHARFORMAT got = {};
    m_edit.GetSelectionCharFormat(got);
    EXPECT_TRUE(got.dwEffects & CFE_BOLD);
    EXPECT_EQ(RGB(200, 0, 0), got.crTextColor);
    m_edit.SetSel(6, 11);
    m_edit.GetSelectionCharFormat(got);
    // The second word lay outside the selection that was coloured, so it must not report that
    // colour.
    EXPECT_NE(RGB(200, 0, 0), got.crTextColor);

    CHARFORMAT2 cf2 = {};
    cf2.dwMask = CFM_SIZE;
    // The height is in twips, 20 to a point, so 240 is 12 points.
    cf2.yHeight = 240;
    EXPECT_TRUE(m_edit.SetDefaultCharFormat(cf2));
    CHARFORMAT2 got2 = {};
    m_edit.GetDefaultCharFormat(got2);
    EXPECT_EQ(240, got2.yHeight);

    PARAFORMAT pf = {};
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = PFA_CENTER;
    EXPECT_TRUE(m_edit.SetParaFormat(pf));
    PARAFORMAT gotPf = {};
    m_edit.GetParaFormat(gotPf);
    EXPECT_EQ(PFA_CENTER, gotPf.wAlignment);

    m_edit.SetBackgroundColor(FALSE, RGB(1, 2, 3));
    // The call returns the previous colour, which is how the value set on the line before is read
    // back.
    EXPECT_EQ(RGB(1, 2, 3), m_edit.SetBackgroundColor(TRUE, 0));
}

TEST_F(RichEditTest, StreamsLinesAndOptions)
{
    StreamBuffer in;
    in.text = "line1\r\nline2\r\n第三行";
    EDITSTREAM es = { (DWORD_PTR)&in, 0, FeedIn };
    EXPECT_GT(m_edit.StreamIn(SF_TEXT, es), 0);
    EXPECT_EQ(3, m_edit.GetLineCount());
    // Rich edit keeps a paragraph end as one character.
    EXPECT_EQ(6, m_edit.LineIndex(1));
    EXPECT_EQ(1, m_edit.LineFromChar(7));
    EXPECT_EQ(5, m_edit.LineLength(6));
    TCHAR buf[16];
    int n = m_edit.GetLine(1, buf, 16);
    // The copied line may include its paragraph end and is not sure to be terminated, hence the
    // lower bound and the comparison of just 5 characters.
    EXPECT_GE(n, 5);
    EXPECT_EQ(0, strncmp(buf, "line2", 5));
    // EM_GETLINE takes the buffer size from a WORD at the start of the buffer. One byte cannot
    // hold that, so nothing is copied.
    EXPECT_EQ(0, m_edit.GetLine(0, buf, 1));

    StreamBuffer out;
    EDITSTREAM esOut = { (DWORD_PTR)&out, 0, CollectOut };
    EXPECT_GT(m_edit.StreamOut(SF_TEXT, esOut), 0);
    EXPECT_NE(std::string::npos, out.text.find("第三行"));
    EXPECT_EQ(0u, out.text.find("line1"));

    EXPECT_EQ(0, m_edit.GetFirstVisibleLine());
    CPoint pt = m_edit.PosFromChar(8);
    // The small offset moves the point from the corner of the character into its cell, so that the
    // hit test gives the same position back.
    EXPECT_EQ(8, m_edit.CharFromPos(CPoint(pt.x + 1, pt.y + 2)));

    m_edit.SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
    EXPECT_EQ((DWORD)(ENM_CHANGE | ENM_SELCHANGE), m_edit.GetEventMask());
    m_edit.LimitText(100);
    EXPECT_EQ(100, m_edit.GetLimitText());
    EXPECT_TRUE(m_edit.SetReadOnly());
    EXPECT_TRUE(m_edit.GetStyle() & ES_READONLY);
    m_edit.SetOptions(ECOOP_OR, ECO_SELECTIONBAR);
    EXPECT_TRUE(m_edit.GetOptions() & ECO_SELECTIONBAR);
    EXPECT_TRUE(m_edit.SetTargetDevice((HDC)NULL, 0));

    CRect rc(5, 6, 200, 100);
    m_edit.SetRect(&rc);
    CRect got;
    m_edit.GetRect(&got);
    EXPECT_EQ(5, got.left);
    EXPECT_EQ(6, got.top);
}
