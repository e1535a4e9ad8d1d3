// The dialog templates of the page bars and message boxes: parsed from the resource, and
// created by the dialog manager.
#include <gtest/gtest.h>
#include "ResTestUtil.h"
#include "res/resource.h"
#include <string>
#include <vector>

using namespace restest;

namespace
{
// One control of a template. Its position and size are read past and not kept.
struct ParsedItem
{
    DWORD style;
    DWORD id;
    std::string cls;   // lower case
    std::string text;  // code page 936
};

// A template without a font leaves points at 0 and face empty.
struct ParsedDialog
{
    DWORD style;
    int cx, cy;
    int points;
    std::string face;
    std::vector<ParsedItem> items;
};

// Bounds-checked reader of DLGTEMPLATE and DLGTEMPLATEEX.
class TemplateReader
{
public:
    // Borrows the bytes; p must stay valid for size bytes while parsing runs.
    TemplateReader(const BYTE* p, DWORD size) : m_p(p), m_size(size), m_pos(0), m_ok(true) {}

    // Reads the fields strictly in stream order, because strings of varying length leave no fixed
    // offsets. A read past the end clears m_ok for good and yields zeros, so the fields of d mean
    // something only when the result is true. Items are appended, so d should start out empty.
    bool Parse(ParsedDialog* d)
    {
        // The extended layout opens with the words 1 and 0xFFFF, where the classic one has its
        // style. The size test comes first because Word does no bounds check.
        const bool ex = m_size >= 4 && Word(0) == 1 && Word(2) == 0xFFFF;
        DWORD count;
        if (ex)
        {
            // Skips version, signature and help id: 2 + 2 + 4 bytes.
            m_pos = 8;
            ReadDword();  // extended style
            d->style = ReadDword();
            count = ReadWord();
        }
        else
        {
            d->style = ReadDword();
            ReadDword();
            count = ReadWord();
        }
        ReadWord();
        ReadWord();
        // The cast through short keeps the sign of these 16-bit fields.
        d->cx = (short)ReadWord();
        d->cy = (short)ReadWord();
        // These three are discarded but must be consumed, since their lengths decide where the
        // font and the items begin.
        ReadSzOrOrd();  // menu
        ReadSzOrOrd();  // class
        ReadSzOrOrd();  // title
        d->points = 0;
        if (d->style & (DS_SETFONT | DS_SHELLFONT))
        {
            d->points = ReadWord();
            if (ex)
            {
                // The weight, which the classic layout does not have.
                ReadWord();
                ReadWord();  // italic and charset bytes
            }
            d->face = ReadSzOrOrd();
        }
        for (DWORD i = 0; i < count && m_ok; ++i)
        {
            // Each item starts on a DWORD boundary counted from the start of the template:
            // position 26 becomes 28, while 28 stays.
            m_pos = (m_pos + 3) & ~3u;
            ParsedItem item;
            if (ex)
            {
                // Help id and extended style come before the style here; in the classic layout the
                // style comes first and the extended style follows.
                ReadDword();
                ReadDword();
                item.style = ReadDword();
            }
            else
            {
                item.style = ReadDword();
                ReadDword();
            }
            for (int k = 0; k < 4; ++k)
                ReadWord();
            // The id is 32 bits wide in the extended layout and 16 in the classic one. Reading the
            // wrong width would shift every later field.
            item.id = ex ? ReadDword() : ReadWord();
            item.cls = ReadSzOrOrd(true);
            item.text = ReadSzOrOrd();
            // A byte count for creation data ends the item, and that many bytes are skipped
            // unread. This may carry m_pos past the end, which the next read or the final check
            // detects.
            m_pos += ReadWord();
            d->items.push_back(item);
        }
        return m_ok && m_pos <= m_size;
    }

private:
    // Little-endian and unchecked: the caller must know that at + 1 is inside the data.
    WORD Word(DWORD at) const { return (WORD)(m_p[at] | (m_p[at + 1] << 8)); }
    WORD ReadWord()
    {
        if (m_pos + 2 > m_size)
        {
            // The position stays put, so later word reads fail too, and the zero returned ends a
            // string being read.
            m_ok = false;
            return 0;
        }
        WORD w = Word(m_pos);
        m_pos += 2;
        return w;
    }
    DWORD ReadDword()
    {
        // The low word gets its own statement because the operands of | have no fixed order of
        // evaluation.
        DWORD lo = ReadWord();
        return lo | ((DWORD)ReadWord() << 16);
    }
    // A string (converted to code page 936) or an ordinal; class ordinals become their names.
    std::string ReadSzOrOrd(bool isClass = false)
    {
        // 0xFFFF announces an ordinal and 0 is an empty string. The words 0xFFFF, 0x0080 give
        // "button" for a class and "#128" elsewhere.
        WORD first = ReadWord();
        if (first == 0xFFFF)
        {
            WORD ord = ReadWord();
            static const char* names[] = { "button", "edit", "static", "listbox", "scrollbar", "combobox" };
            if (isClass && ord >= 0x80 && ord <= 0x85)
                return names[ord - 0x80];
            return "#" + std::to_string(ord);
        }
        std::wstring w;
        for (WORD c = first; c != 0 && m_ok; c = ReadWord())
            w += (wchar_t)c;
        // With an explicit length the conversion writes no terminator; the zero fill and the byte
        // held back supply it.
        char buf[512] = { 0 };
        ::WideCharToMultiByte(936, 0, w.c_str(), (int)w.size(), buf, sizeof(buf) - 1, NULL, NULL);
        std::string s(buf);
        // Lower case makes a class stored by name compare equal to one stored as an ordinal. The
        // unsigned cast keeps bytes above 0x7F valid for tolower.
        if (isClass)
            for (char& ch : s)
                ch = (char)tolower((unsigned char)ch);
        return s;
    }

    const BYTE* m_p;
    DWORD m_size, m_pos;
    bool m_ok;
};

// The text is compared byte for byte with code page 936 output, so the Chinese literals must be
// compiled to that encoding.
struct ItemCase
{
    DWORD id;
    const char* cls;
    const char* text;
    bool visible;
};

// Style bits named in neither mask are not checked. An empty item list demands a dialog without
// controls.
struct DialogCase
{
    UINT id;
    int cx, cy;
    DWORD styleSet;    // bits that must be set
    DWORD styleClear;  // bits that must be clear
    std::vector<ItemCase> items;
};

const std::vector<DialogCase>& Cases()
{
    static const std::vector<DialogCase> cases = {
        { IDD_PAGE_OPTION_DLG, 345, 24, WS_CHILD | WS_VISIBLE, WS_POPUP,
          { { IDC_PAGE_FIRST, "button", "首页", true }, { IDC_PAGE_PREV, "button", "上页", true },
            { IDC_PAGE_NEXT, "button", "下页", true }, { IDC_PAGE_LAST, "button", "末页", true },
            { IDC_PAGE_GOTO_LABEL, "static", "跳转至第", true }, { IDC_PAGE_LIST, "static", "", false },
            { IDC_PAGE_UNIT_LABEL, "static", "页", true }, { IDC_PAGE_COUNTER, "static", "第0/0页", true } } },
        { IDD_PAGE_OPTION_DLG_V2, 345, 24, WS_CHILD, WS_POPUP | WS_VISIBLE,
          { { IDC_PAGE_FIRST, "button", "首页", true }, { IDC_PAGE_PREV, "button", "上页", true },
            { IDC_PAGE_NEXT, "button", "下页", true }, { IDC_PAGE_LAST, "button", "末页", true },
            { IDC_PAGE_GOTO_LABEL, "static", "跳转至第", true }, { IDC_PAGE_EDIT, "static", "", false },
            { IDC_PAGE_UNIT_LABEL, "static", "页", true }, { IDC_PAGE_COUNTER, "static", "共0页", true } } },
        { IDD_PAGE_OPTION_DLG_V3, 365, 24, WS_CHILD, WS_POPUP | WS_VISIBLE,
          { { IDC_PAGE_FIRST, "button", "首页", true }, { IDC_PAGE_PREV, "button", "上一页", true },
            { IDC_PAGE_NEXT, "button", "下一页", true }, { IDC_PAGE_LAST, "button", "末页", true },
            { IDC_PAGE_GOTO_LABEL, "static", "跳转至第", true }, { IDC_PAGE_LIST, "static", "", false },
            { IDC_PAGE_UNIT_LABEL, "static", "页", true } } },
        { IDD_PAGE_OPTION_DLG_V4, 367, 24, WS_CHILD, WS_POPUP | WS_VISIBLE,
          { { IDC_PAGE_FIRST, "button", "首页", true }, { IDC_PAGE_PREV, "button", "上一页", true },
            { IDC_PAGE_NEXT, "button", "下一页", true }, { IDC_PAGE_LAST, "button", "末页", true },
            { IDC_PAGE_GOTO_LABEL, "static", "跳转至第", true }, { IDC_PAGE_EDIT, "static", "", false },
            { IDC_PAGE_UNIT_LABEL, "static", "页", true }, { IDC_PAGE_COUNTER, "static", "共0页", true } } },
        { IDD_VL_MSGBOX, 219, 89, WS_POPUP | WS_SYSMENU, WS_CHILD | DS_SYSMODAL,
          { { IDOK, "button", "确定", true }, { IDCANCEL, "button", "取消", true },
            { IDC_MSGBOX_TEXT, "static", "", true }, { IDC_MSGBOX_ICON, "static", "", true } } },
        { IDD_VL_MSGBOX_TOPMOST, 219, 89, WS_POPUP | WS_SYSMENU | DS_SYSMODAL, WS_CHILD,
          { { IDOK, "button", "确定", true }, { IDCANCEL, "button", "取消", true },
            { IDC_MSGBOX_TEXT, "static", "", true }, { IDC_MSGBOX_ICON, "static", "", true } } },
        { IDD_MESSAGE_BOX, 186, 94, WS_POPUP, WS_CHILD | DS_SYSMODAL, {} },
        { IDD_MESSAGE_BOX_TOPMOST, 186, 94, WS_POPUP | DS_SYSMODAL, WS_CHILD, {} },
    };
    return cases;
}

// The parameter is an index into Cases(), not the case itself.
class DialogTable : public ::testing::TestWithParam<size_t>
{
};

TEST_P(DialogTable, TemplateHasItsSizeStyleFontAndControls)
{
    const DialogCase& c = Cases()[GetParam()];
    DWORD size = 0;
    const BYTE* data = ResourceBytes(c.id, (LPCSTR)RT_DIALOG, &size);
    ASSERT_TRUE(data != NULL) << c.id;
    ParsedDialog d;
    ASSERT_TRUE(TemplateReader(data, size).Parse(&d)) << c.id;
    EXPECT_EQ(c.cx, d.cx) << c.id;
    EXPECT_EQ(c.cy, d.cy) << c.id;
    EXPECT_EQ(c.styleSet, d.style & c.styleSet) << c.id;
    EXPECT_EQ(0u, d.style & c.styleClear) << c.id;
    EXPECT_EQ(8, d.points) << c.id;
    EXPECT_EQ("MS Shell Dlg", d.face) << c.id;
    // Fatal on a mismatch because the loop indexes both lists. Items are compared by position, so
    // their order in the template matters as well.
    ASSERT_EQ(c.items.size(), d.items.size()) << c.id;
    for (size_t i = 0; i < c.items.size(); ++i)
    {
        EXPECT_EQ(c.items[i].id, d.items[i].id) << c.id << " item " << i;
        EXPECT_EQ(c.items[i].cls, d.items[i].cls) << c.id << " item " << i;
        EXPECT_EQ(c.items[i].text, d.items[i].text) << c.id << " item " << i;
        // Tests the control's own style bit, which does not depend on whether the dialog is
        // visible.
        EXPECT_EQ(c.items[i].visible, (d.items[i].style & WS_VISIBLE) != 0) << c.id << " item " << i;
    }
}

// TRUE for WM_INITDIALOG leaves the initial focus to the dialog manager; FALSE for the rest asks
// for default handling.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

TEST_P(DialogTable, DialogManagerCreatesIt)
{
    const DialogCase& c = Cases()[GetParam()];
    const bool child = (c.styleSet & WS_CHILD) != 0;
    // A WS_CHILD dialog needs a parent, so those cases get a popup that is never shown. The popup
    // templates are created without an owner.
    HWND hHost = NULL;
    if (child)
        hHost = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 100, NULL, NULL, NULL, NULL);
    HWND hDlg = ::CreateDialogParamA(VelaSkinGetResourceHandle(), MAKEINTRESOURCEA(c.id), hHost, QuietDialogProc, 0);
    ASSERT_TRUE(hDlg != NULL) << c.id;
    EXPECT_EQ(child, (::GetWindowLongA(hDlg, GWL_STYLE) & WS_CHILD) != 0) << c.id;
    for (const ItemCase& item : c.items)
    {
        HWND hItem = ::GetDlgItem(hDlg, item.id);
        ASSERT_TRUE(hItem != NULL) << c.id << " item " << item.id;
        char text[64] = { 0 };
        ::GetWindowTextA(hItem, text, sizeof(text));
        // This text comes through the ANSI API and so through the active code page, unlike the
        // parser's fixed 936.
        EXPECT_STREQ(item.text, text) << c.id << " item " << item.id;
    }
    ::DestroyWindow(hDlg);
    if (hHost != NULL)
        ::DestroyWindow(hHost);
}

// The range must match the eight entries of Cases(): a new entry is not tested until the end is
// raised, and a larger end would index past the vector.
INSTANTIATE_TEST_SUITE_P(Res, DialogTable, ::testing::Range<size_t>(0, 8));
}
