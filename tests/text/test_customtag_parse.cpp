/*
 * Checks how marked-up text is turned into elements, and which style, colour and address they get.
 * The tables hold input text and expected result; structure is compared as short descriptions such
 * as "w:a" for a plain character, "hl:A" for a highlighted one, "a:go" for a link and "br" for a
 * line break. A processor is reused for all cases of a table, but each case has its own list,
 * because parsing adds to the list it is given. Many cases fix how odd input is read, so a change
 * to the parser has to keep those results as well.
 */
#include "testpch.h"
#include <string>
#include <vector>
#include "CustomTagTestUtil.h"

using namespace tagtest;

namespace
{
// A text and the descriptions of its elements in order; an empty vector means that the text yields
// no elements.
struct ParseCase
{
    const char* text;
    std::vector<std::string> expected;
};

// Describes text that should stay plain, one entry per byte: "A<" gives "w:A", "w:<". It splits
// double-byte characters, so use it for single-byte text only.
std::vector<std::string> Words(const std::string& s)
{
    std::vector<std::string> out;
    for (char c : s)
        out.push_back(std::string("w:") + c);
    return out;
}

// Puts expected lists together where a text is part tag and part plain characters.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Plain text, line breaks, double-byte characters and tag recognition.
const ParseCase kStructureCases[] = {
    { "ab\r\ncd", { "w:a", "w:b", "br", "w:c", "w:d" } },
    { "ab\ncd", { "w:a", "w:b", "br", "w:c", "w:d" } },
    { "ab\rcd", { "w:a", "w:b", "w:c", "w:d" } },
    { "\r", {} },
    { "\r\r\n\n", { "br", "br" } },
    { "", {} },
    { "中文a", { "w:中", "w:文", "w:a" } },
    { "a\x81", { "w:a", "w:\x81" } },
    { "\x81\n", { "w:\x81\n" } },
    { "<hl>AB</hl>", { "hl:A", "hl:B" } },
    { "x<hl>中</hl>y", { "w:x", "hl:中", "w:y" } },
    { "<hl>A</hl><hl>B</hl>", { "hl:A", "hl:B" } },
    { "<hl></hl>", {} },
    { "<hl>A\r\nB</hl>", { "hl:A", "hl:\r", "hl:\n", "hl:B" } },
    { "<hyperlink url=\"x\">click here</hyperlink>", { "a:click here" } },
    { "<hyperlink></hyperlink>", { "a:" } },
    { "<hyperlink>a\nb</hyperlink>c", { "a:a\nb", "w:c" } },
    { "<texts>A</text>", { "w:A" } },
    { "<text\n>A</text>", { "w:A" } },
    // Case-sensitive names: fourteen plain characters.
    { "<TEXT>A</TEXT>", Words("<TEXT>A</TEXT>") },
    // Unclosed tags and a stray closing tag are text.
    { "<hl>AB", Words("<hl>AB") },
    { "A</hl>", Words("A</hl>") },
    // The first closing tag ends the occurrence.
    { "<hl>A</hl>B</hl>", Join({ "hl:A" }, Words("B</hl>")) },
    // The closing tag comes before the end of the opening part: the occurrence yields nothing.
    { "<text a=\"</text>\">x</text>y", { "w:y" } },
    // An occurrence inside another one is no tag; later tags are still recognised.
    { "<text><hl>A</hl></text>B<hl>C</hl>", Join(Join(Words("<hl>A</hl>"), { "w:B" }), { "hl:C" }) },
    { "<hl>A<text>B</hl>C</text>D",
      Join({ "hl:A", "hl:<", "hl:t", "hl:e", "hl:x", "hl:t", "hl:>", "hl:B" }, Words("C</text>D")) },
    // An occurrence that starts on the second byte of a character is no tag either.
    { "\x81<hl>A</hl>", Join({ "w:\x81<" }, Words("hl>A</hl>")) },
};
}

// In plain text "\r" is dropped and "\n" makes the break, so "\r\r\n\n" gives two breaks, while
// inside a highlight both are kept as characters. The byte 0x81 starts a double-byte character: it
// takes a following "\n" with it, so no break appears, and stands alone at the end of the text.
TEST(CustomTagParse, StructureTable)
{
    ProbeProcessor processor;
    for (const ParseCase& c : kStructureCases)
    {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "'");
        ItemList list;
        processor.ParseTagText(c.text, list.items);
        EXPECT_EQ(c.expected, DescribeAll(list));
    }
}

// Elements are counted in characters, not bytes: two letters, a space, three double-byte
// characters and "x" make seven.
TEST(CustomTagParse, PlainTextOfNCharactersGivesNElements)
{
    ProbeProcessor processor;
    ItemList list;
    processor.ParseTagText("ab 中文，x", list.items);
    ASSERT_EQ(7u, list.size());
    for (DEBase* p : list.items)
        EXPECT_EQ(DE_TYPE_SINGLEWORD, p->GetType());
}

// A caller that wants to replace the content has to clear the list before parsing.
TEST(CustomTagParse, ParsingAppends)
{
    ProbeProcessor processor;
    ItemList list;
    processor.ParseTagText("a", list.items);
    processor.ParseTagText("b", list.items);
    EXPECT_EQ((std::vector<std::string>{ "w:a", "w:b" }), DescribeAll(list));
}

namespace
{
// The expected style of the elements made from one text; with count above one, each of them must
// match.
struct StyleCase
{
    const char* text;       // one element expected, or all alike
    size_t count;
    int type;
    int size;
    int weight;
    // A COLORREF keeps red in the lowest byte, so the markup value "#FF0000" is 0x0000FF here.
    COLORREF color;
    // The markup attribute for this is spelled "voffest", and the parser looks for that spelling.
    int voffset;
};

const COLORREF kNormal = 0x444444;

// Attributes and defaults of "<text>" and "<hl>", with the search quirks.
const StyleCase kStyleCases[] = {
    { "<text size=\"16\" color=\"#FF0000\">AB</text>", 2, DE_TYPE_SINGLEWORD, 16, 400, 0x0000FF, 0 },
    { "<text>A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, kNormal, 0 },
    { "<text weight=\"700\" voffest=\"3\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 700, kNormal, 3 },
    { "<text voffest=\"-2\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, kNormal, -2 },
    // "color" is found inside "lcolor".
    { "<text lcolor=\"#00FF00\" color=\"#FF0000\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, 0x00FF00, 0 },
    // An empty value runs to the next double quote: size becomes atoi("\" weight=") = 0.
    { "<text size=\"\" weight=\"700\">A</text>", 1, DE_TYPE_SINGLEWORD, 0, 700, kNormal, 0 },
    // Attributes are found anywhere in the occurrence, content included.
    { "<text>size=\"16\"</text>", 9, DE_TYPE_SINGLEWORD, 16, 400, kNormal, 0 },
    { "<text size=16>A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, kNormal, 0 },
    { "<text size=\"abc\">A</text>", 1, DE_TYPE_SINGLEWORD, 0, 400, kNormal, 0 },
    { "<text size=\"14px\">A</text>", 1, DE_TYPE_SINGLEWORD, 14, 400, kNormal, 0 },
    // Colours: every "#" removed, then exactly six characters, two per component.
    { "<text color=\"ff8000\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, RGB(0xFF, 0x80, 0x00), 0 },
    { "<text color=\"##12#3456\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, RGB(0x12, 0x34, 0x56), 0 },
    { "<text color=\"#FFF\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, kNormal, 0 },
    { "<text color=\"#FF00001\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, kNormal, 0 },
    { "<text color=\"12GG34\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, RGB(0x12, 0, 0x34), 0 },
    { "<text color=\"0red00\">A</text>", 1, DE_TYPE_SINGLEWORD, 12, 400, RGB(0, 0xED, 0), 0 },
    // Highlights take no attributes.
    { "<hl>AB</hl>", 2, DE_TYPE_HL, 12, 700, 0x0000DC, 0 },
    { "<hl size=\"20\" color=\"#00FF00\">A</hl>", 1, DE_TYPE_HL, 12, 700, 0x0000DC, 0 },
};
}

// Numbers are read up to the first character that does not belong to them: "14px" is 14 and "abc"
// is 0, whereas size=16 without quotes is not recognised and leaves 12. Colour components work
// alike: "0red00" splits into "0r", "ed" and "00", giving 0, 0xED and 0. A colour with the wrong
// number of characters leaves the normal colour.
TEST(CustomTagParse, StyleTable)
{
    ProbeProcessor processor;
    for (const StyleCase& c : kStyleCases)
    {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "'");
        ItemList list;
        processor.ParseTagText(c.text, list.items);
        // Fatal, since with an empty list the loop below would check nothing and the case would
        // pass.
        ASSERT_EQ(c.count, list.size());
        for (DEBase* p : list.items)
        {
            ASSERT_EQ(c.type, p->GetType());
            // Highlights must pass this cast too: they are single words with another type and a
            // style of their own.
            DESingleWord* w = dynamic_cast<DESingleWord*>(p);
            ASSERT_TRUE(w != NULL);
            EXPECT_EQ(c.size, w->GetStyle().nSize);
            EXPECT_EQ(c.weight, w->GetStyle().nWeight);
            EXPECT_EQ(0, w->GetStyle().bItalic);
            EXPECT_EQ(0, w->GetStyle().bUnderline);
            EXPECT_STREQ("", w->GetStyle().strFace);
            EXPECT_EQ(c.color, w->GetColor());
            EXPECT_EQ(c.voffset, w->GetVOffset());
            // Elements point back to the processor that made them, so it has to outlive them.
            EXPECT_EQ(&processor, w->GetProcessor());
        }
    }
}

// Plain text takes over the whole normal style. "<text>" takes size, weight and colour but not
// italic, underline or face; a link takes size and weight; a highlight takes none of it.
TEST(CustomTagParse, NormalStyleReachesPlainTextWholeAndStyledTextInPart)
{
    ProbeProcessor processor;
    // Each value differs from its default, so an inherited value cannot be confused with one that
    // was merely left alone.
    processor.SetNormalStyle(DTFontStyle(15, 600, 1, 1, "Arial"), RGB(1, 2, 3));
    ItemList list;
    processor.ParseTagText("a<text>b</text><hl>c</hl><hyperlink>d</hyperlink>", list.items);
    ASSERT_EQ(4u, list.size());

    DESingleWord* plain = static_cast<DESingleWord*>(list[0]);
    EXPECT_EQ(15, plain->GetStyle().nSize);
    EXPECT_EQ(600, plain->GetStyle().nWeight);
    EXPECT_EQ(1, plain->GetStyle().bItalic);
    EXPECT_EQ(1, plain->GetStyle().bUnderline);
    EXPECT_STREQ("Arial", plain->GetStyle().strFace);
    EXPECT_EQ(RGB(1, 2, 3), plain->GetColor());

    DESingleWord* styled = static_cast<DESingleWord*>(list[1]);
    EXPECT_EQ(15, styled->GetStyle().nSize);
    EXPECT_EQ(600, styled->GetStyle().nWeight);
    EXPECT_EQ(0, styled->GetStyle().bItalic);
    EXPECT_EQ(0, styled->GetStyle().bUnderline);
    EXPECT_STREQ("", styled->GetStyle().strFace);
    EXPECT_EQ(RGB(1, 2, 3), styled->GetColor());

    DESingleWord* hl = static_cast<DESingleWord*>(list[2]);
    EXPECT_EQ(12, hl->GetStyle().nSize);
    EXPECT_EQ(700, hl->GetStyle().nWeight);
    EXPECT_STREQ("", hl->GetStyle().strFace);
    EXPECT_EQ(0x0000DCu, hl->GetColor());

    DEHyperlink* link = static_cast<DEHyperlink*>(list[3]);
    EXPECT_EQ(15, link->GetStyle().nSize);
    EXPECT_EQ(600, link->GetStyle().nWeight);
    EXPECT_STREQ("", link->GetStyle().strFace);

    // Elements made before the change keep their style.
    processor.SetNormalStyle(DTFontStyle(), 0);
    EXPECT_EQ(15, plain->GetStyle().nSize);
}

namespace
{
// Everything a link takes from its markup. Cases without attributes show the defaults.
struct LinkCase
{
    const char* text;
    const char* content;
    const char* url;
    int size;
    int weight;
    COLORREF link;
    COLORREF hover;     // CLR_INVALID: the system highlight colour
    COLORREF visited;
    BOOL initUnderline;
};

// The default colours are COLORREF values: 0xEE0000 is "#0000EE" in markup and 0x8B1A55 is
// "#551A8B". The underline is switched off by the exact value "false"; "FALSE" and "no" leave it
// on.
const LinkCase kLinkCases[] = {
    { "<hyperlink>go</hyperlink>", "go", "", 12, 400, 0xEE0000, CLR_INVALID, 0x8B1A55, TRUE },
    { "<hyperlink url=\"http://a.example/?q=1\" size=\"14\" weight=\"700\" lcolor=\"#010203\" "
      "hcolor=\"#040506\" vcolor=\"#070809\" initunderline=\"false\">go</hyperlink>",
      "go", "http://a.example/?q=1", 14, 700, RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), FALSE },
    { "<hyperlink initunderline=\"FALSE\">go</hyperlink>", "go", "", 12, 400, 0xEE0000, CLR_INVALID, 0x8B1A55, TRUE },
    { "<hyperlink initunderline=\"no\">go</hyperlink>", "go", "", 12, 400, 0xEE0000, CLR_INVALID, 0x8B1A55, TRUE },
    // "color" is accepted and not used.
    { "<hyperlink color=\"#00FF00\">go</hyperlink>", "go", "", 12, 400, 0xEE0000, CLR_INVALID, 0x8B1A55, TRUE },
    // An empty url runs to the next double quote.
    { "<hyperlink url=\"\" size=\"14\">go</hyperlink>", "go", "\" size=", 14, 400, 0xEE0000, CLR_INVALID, 0x8B1A55, TRUE },
    { "<hyperlink url=\"中文\">链接</hyperlink>", "链接", "中文", 12, 400, 0xEE0000, CLR_INVALID, 0x8B1A55, TRUE },
};
}

TEST(CustomTagParse, HyperlinkTable)
{
    // No window is created for it; the test just compares its address with what the link returns.
    CWnd owner;
    ProbeProcessor processor(&owner);
    for (const LinkCase& c : kLinkCases)
    {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "'");
        ItemList list;
        processor.ParseTagText(c.text, list.items);
        ASSERT_EQ(1u, list.size());
        ASSERT_EQ(DE_TYPE_HYPERLINK, list[0]->GetType());
        DEHyperlink* link = dynamic_cast<DEHyperlink*>(list[0]);
        ASSERT_TRUE(link != NULL);
        EXPECT_STREQ(c.content, link->GetText());
        EXPECT_STREQ(c.url, link->GetURL());
        EXPECT_EQ(c.size, link->GetStyle().nSize);
        EXPECT_EQ(c.weight, link->GetStyle().nWeight);
        // The style is underlined right after parsing, even in the case with
        // initunderline="false". That setting is kept separately and shows up in the style once
        // the link has been painted.
        EXPECT_EQ(1, link->GetStyle().bUnderline);
        EXPECT_EQ(c.link, link->GetLinkColor());
        // The system highlight colour depends on the machine, so it is looked up when the test
        // runs and not written into the table.
        EXPECT_EQ(c.hover == CLR_INVALID ? ::GetSysColor(COLOR_HIGHLIGHT) : c.hover, link->GetHoverColor());
        EXPECT_EQ(c.visited, link->GetVisitedColor());
        EXPECT_EQ(c.initUnderline, link->GetInitUnderline());
        EXPECT_FALSE(link->GetVisited());
        EXPECT_FALSE(link->GetHovering());
        EXPECT_EQ(0, link->GetState());
        EXPECT_EQ(&owner, link->GetOwner());
    }
}

TEST(CustomTagParse, TagTableAndElementDefaults)
{
    ProbeProcessor processor;
    const std::map<CString, TagInfo>& tags = processor.GetTagTable();
    ASSERT_EQ(3u, tags.size());
    std::vector<std::string> order;
    // A std::map is walked in key order: "<hl>" comes before "<hyperlink>" because "l" sorts
    // before "y".
    for (const auto& entry : tags)
        order.push_back(std::string(entry.first));
    EXPECT_EQ((std::vector<std::string>{ "<hl>", "<hyperlink>", "<text>" }), order);
    EXPECT_EQ(1, tags.at("<hl>").nType);
    EXPECT_STREQ("</hl>", tags.at("<hl>").strEndTag);
    EXPECT_TRUE(tags.at("<hl>").vecAttributes.empty());
    EXPECT_EQ(2, tags.at("<text>").nType);
    EXPECT_EQ(4u, tags.at("<text>").vecAttributes.size());
    // Positions in the attribute lists are checked as well as names, so adding or reordering
    // attributes has to be reflected here.
    EXPECT_STREQ("voffest", tags.at("<text>").vecAttributes[3]);
    EXPECT_EQ(3, tags.at("<hyperlink>").nType);
    EXPECT_EQ(8u, tags.at("<hyperlink>").vecAttributes.size());
    EXPECT_STREQ("initunderline", tags.at("<hyperlink>").vecAttributes[7]);

    EXPECT_EQ(18, processor.GetRowHeight());
    EXPECT_EQ(12, processor.GetNormalStyle().nSize);
    EXPECT_EQ(400, processor.GetNormalStyle().nWeight);
    EXPECT_EQ(0x444444u, processor.GetNormalColor());
    EXPECT_TRUE(processor.GetOwner() == NULL);

    // Built directly, without the parser: the word still starts with the processor's normal style
    // and colour, and has null rectangles until it is painted.
    DESingleWord word(&processor, "a");
    EXPECT_EQ(DE_TYPE_SINGLEWORD, word.GetType());
    EXPECT_EQ(12, word.GetStyle().nSize);
    EXPECT_EQ(0x444444u, word.GetColor());
    EXPECT_TRUE(word.GetCellRect().IsRectNull());
    EXPECT_TRUE(word.GetTextRect().IsRectNull());
    EXPECT_TRUE(word.GetOwner() == NULL);
    DELineBreak br(&processor);
    // A break has a size of zero and can be asked for it without a device context.
    EXPECT_EQ(CSize(0, 0), br.GetSize(NULL));
}

// Searching to the end of the text from each of the 20000 openings would take over a billion
// steps, as the text is about 80000 bytes long.
TEST(CustomTagParse, LongMarkupParsesInOnePass)
{
    // Many unclosed openings and a long tag: every byte is accounted for once.
    CString text;
    // None of these openings has a ">", so each gives three plain characters, 60000 in all.
    for (int i = 0; i < 20000; ++i)
        text += "<hl";
    text += "<text>";
    for (int i = 0; i < 20000; ++i)
        text += "x";
    text += "</text>";
    ProbeProcessor processor;
    ItemList list;
    processor.ParseTagText(text, list.items);
    ASSERT_EQ(60000u + 20000u, list.size());
    EXPECT_EQ("w:<", Describe(list[0]));
    // Index 60000 is the first character after the openings, so "x" there means that the tag
    // itself left no elements behind.
    EXPECT_EQ("w:x", Describe(list[60000]));
    EXPECT_EQ(12, static_cast<DESingleWord*>(list[60000])->GetStyle().nSize);
}
