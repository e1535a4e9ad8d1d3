/*
 * Checks where a tag pattern matches in a text and that it reports the right start and end
 * offsets. A table drives most of it: each row names a kind of pattern, Build turns the row into
 * that pattern, and the search result is compared with the row. Two further tests pass raw buffers
 * with an explicit length, to cover bounds, embedded zero bytes and very long input.
 */
#include "testpch.h"
#include <string>
#include "text/TagMatcher.h"

using NS_UI_CUSTOM_TAG::TagPattern;

namespace
{
enum Shape
{
    OCCURRENCE,
    OPENING,
    CLOSING,
    ATTRIBUTE
};

struct MatchCase
{
    Shape shape;
    const char* a;      // opening tag, closing tag or attribute name
    const char* b;      // closing tag of an occurrence
    const char* text;
    // The search begins at this offset, but start and end still count from the beginning of text,
    // and end is one past the last matched byte. From 3 in "xx<hl>A</hl>yy<hl>B</hl>", the match
    // is 14 to 24.
    int from;
    int start;          // -1: no match
    int end;
};

TagPattern Build(const MatchCase& c)
{
    switch (c.shape)
    {
    case OCCURRENCE:
        return TagPattern::Occurrence(c.a, c.b);
    case OPENING:
        return TagPattern::Opening(c.a);
    case CLOSING:
        return TagPattern::Closing(c.a);
    default:
        return TagPattern::Attribute(c.a);
    }
}

// Names match as plain prefixes or substrings: "<text>" also finds "<texts>", and "color" is found
// at 7 inside "lcolor". In size="" weight="700" the value needs one byte, so the second quote is
// taken as that byte and the match runs on to the quote at 21, ending at 22.
const MatchCase kCases[] = {
    // Whole occurrences: leftmost start, first ">" after the name, first closing tag after it.
    { OCCURRENCE, "<hl>", "</hl>", "<hl>A</hl>", 0, 0, 10 },
    { OCCURRENCE, "<hl>", "</hl>", "xx<hl>A</hl>yy<hl>B</hl>", 0, 2, 12 },
    { OCCURRENCE, "<hl>", "</hl>", "xx<hl>A</hl>yy<hl>B</hl>", 3, 14, 24 },
    { OCCURRENCE, "<hl>", "</hl>", "<hl>A</hl>B</hl>", 0, 0, 10 },
    { OCCURRENCE, "<text>", "</text>", "<texts>A</text>", 0, 0, 15 },
    { OCCURRENCE, "<text>", "</text>", "<text size=\"1\">A\r\nB</text>", 0, 0, 26 },
    { OCCURRENCE, "<text>", "</text>", "<text\n>A</text>", 0, 0, 15 },
    { OCCURRENCE, "<text>", "</text>", "<TEXT>A</TEXT>", 0, -1, 0 },
    { OCCURRENCE, "<hl>", "</hl>", "<hl>A", 0, -1, 0 },
    { OCCURRENCE, "<hl>", "</hl>", "<hl A</hl>", 0, -1, 0 },
    { OCCURRENCE, "<hl>", "</hl>", "<hl><hl>A</hl>", 0, 0, 14 },
    { OCCURRENCE, "<hl>", "</hl>", "", 0, -1, 0 },
    // The opening part ends at the first ">" after the name.
    { OPENING, "<text>", "", "<text a=\"1\">b>c</text>", 0, 0, 12 },
    { OPENING, "<text>", "", "ab<textual>", 0, 2, 11 },
    { CLOSING, "</hl>", "", "<hl>A</hl>B</hl>", 0, 5, 10 },
    // Attributes: name, "=", a double quote, at least one byte, the next double quote.
    { ATTRIBUTE, "size", "", "<text size=\"16\">", 0, 6, 15 },
    { ATTRIBUTE, "color", "", "<text lcolor=\"#00FF00\" color=\"#FF0000\">", 0, 7, 22 },
    { ATTRIBUTE, "size", "", "<text size=\"\" weight=\"700\">", 0, 6, 22 },
    { ATTRIBUTE, "size", "", "<text size=\"\">", 0, -1, 0 },
    { ATTRIBUTE, "size", "", "<text size=16>", 0, -1, 0 },
    { ATTRIBUTE, "size", "", "<text size=\"1\n2\">", 0, 6, 16 },
    { ATTRIBUTE, "Size", "", "<text size=\"16\">", 0, -1, 0 },
};
}

TEST(TagPattern, SearchTable)
{
    for (const MatchCase& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << "pattern of '" << c.a << "' in '" << c.text << "' from " << c.from);
        // No row expects -7, so a search that reports a match without setting the offsets fails.
        int start = -7;
        int end = -7;
        BOOL found = Build(c).Search(CString(c.text), c.from, start, end);
        if (c.start < 0)
        {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(c.start, start);
        EXPECT_EQ(c.end, end);
    }
}

TEST(TagPattern, BoundsAndEmbeddedZeroBytes)
{
    // The array has no terminator, and its zero byte sits in the middle, so the length must come
    // from sizeof.
    const char text[] = { '<', 'h', 'l', '>', 0, 'A', '<', '/', 'h', 'l', '>' };
    TagPattern pattern = TagPattern::Occurrence("<hl>", "</hl>");
    int start = 0;
    int end = 0;
    ASSERT_TRUE(pattern.Search(text, sizeof(text), 0, start, end));
    EXPECT_EQ(0, start);
    EXPECT_EQ((int)sizeof(text), end);
    // The search never looks past the given length, nor before or beyond the text.
    EXPECT_FALSE(pattern.Search(text, (int)sizeof(text) - 1, 0, start, end));
    EXPECT_FALSE(pattern.Search(text, sizeof(text), -1, start, end));
    EXPECT_FALSE(pattern.Search(text, sizeof(text), (int)sizeof(text) + 1, start, end));
    EXPECT_FALSE(pattern.Search(NULL, 0, 0, start, end));
}

TEST(TagPattern, LongTextsWithoutMatch)
{
    // Long runs of near-misses neither recurse nor take long.
    std::string text;
    // Builds 1,000,000 bytes with 200,000 possible starts and no ">" at all. Scanning to the end
    // again from each start would take quadratic time.
    for (int i = 0; i < 200000; ++i)
        text += "<hl x";
    int start = 0;
    int end = 0;
    EXPECT_FALSE(TagPattern::Occurrence("<hl>", "</hl>").Search(text.c_str(), (int)text.size(), 0, start, end));
    text += "></hl>";
    ASSERT_TRUE(TagPattern::Occurrence("<hl>", "</hl>").Search(text.c_str(), (int)text.size(), 0, start, end));
    // With the tail added, the first "<hl" finds its ">" at offset 1,000,000, so the match spans
    // the whole text.
    EXPECT_EQ(0, start);
    EXPECT_EQ((int)text.size(), end);
}
