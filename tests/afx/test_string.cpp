// CString: construction, sharing, comparison, double-byte aware searching and editing,
// formatting, raw buffers and resources. Chinese literals are code page 936 bytes.
#include <afx.h>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <unordered_map>
#include <vector>

#include "afx_test_res.h"
#include "AfxExceptionTestUtil.h"

namespace
{
// Trail bytes that look like ASCII: 乗 = 81 5C ('\\'), 乤 = 81 61 ('a'), 丄 = 81 41 ('A'),
// 亅 = 81 7C ('|').
const char* const kBackslashTrail = "乗";
// Differs from kUpperATrail in the trail byte alone, 61 against 41. Changing case byte by byte
// would turn one character into the other.
const char* const kLowerATrail = "乤";
const char* const kUpperATrail = "丄";

// Plays the part of a caller's own variadic function, which can pass on its arguments only as a
// va_list, the form FormatV takes.
CString FormatThroughVarArgs(LPCSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    CString s;
    s.FormatV(lpszFormat, args);
    va_end(args);
    return s;
}
}

TEST(CStringTest, CodePageIs936)
{
    // The byte positions and lengths in the tests below hold in code page 936 only, so a different
    // system code page should show up here first.
    ASSERT_EQ(936u, ::GetACP());
    // Checks the compiled literal as well: the character would take 3 bytes in UTF-8.
    ASSERT_EQ(2u, strlen(kBackslashTrail));
    EXPECT_EQ('\\', kBackslashTrail[1]);
    EXPECT_EQ('a', kLowerATrail[1]);
    EXPECT_TRUE(::IsDBCSLeadByte((BYTE)kBackslashTrail[0]));
}

TEST(CStringTest, Construction)
{
    // A count given with a wide string is in wide characters, so 1 yields one Chinese character of
    // 2 bytes. A NULL string and a repeat count of zero or less give an empty string.
    struct Case
    {
        CString value;
        const char* expected;
    } cases[] = {
        { CString(), "" },
        { CString("abc"), "abc" },
        { CString((LPCSTR)NULL), "" },
        { CString("abcdef", 3), "abc" },
        { CString("abc", 0), "" },
        { CString('x', 3), "xxx" },
        { CString('x', 0), "" },
        { CString('x', -2), "" },
        { CString(L"中文abc"), "中文abc" },
        { CString(L"中文abc", 1), "中" },
        { CString((const unsigned char*)"uc"), "uc" },
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.expected, c.value) << "expected " << c.expected;
        // The length is in bytes: two Chinese characters and three letters make 7.
        EXPECT_EQ((int)strlen(c.expected), c.value.GetLength()) << c.expected;
        EXPECT_EQ(c.value.GetLength() == 0, c.value.IsEmpty() != FALSE);
    }
    EXPECT_TRUE(ThrowsInvalidArg([] { CString s("abc", -1); }));
    // NULL is accepted as an empty string when no length is given, but not together with a length
    // that would have to be read from it.
    EXPECT_TRUE(ThrowsInvalidArg([] { CString s((LPCSTR)NULL, 3); }));
    // The object must be no larger than a pointer, so that it can be passed through a variable
    // argument list where %s expects one. The Format test depends on this.
    EXPECT_EQ(sizeof(char*), sizeof(CString));
}

TEST(CStringTest, CopiesShareUntilWritten)
{
    CString a("shared text");
    CString b(a);
    // Equal addresses show that the copy took no buffer of its own.
    EXPECT_EQ(a.GetString(), b.GetString());
    // The write has to give b its own buffer first, or a would change with it.
    b.SetAt(0, 'S');
    EXPECT_STREQ("shared text", a);
    EXPECT_STREQ("Shared text", b);
    EXPECT_NE(a.GetString(), b.GetString());

    CString c = a;
    c += "!";
    EXPECT_STREQ("shared text", a);
    EXPECT_STREQ("shared text!", c);

    CString moved(std::move(c));
    EXPECT_STREQ("shared text!", moved);
    // The moved-from string must be left empty and usable.
    EXPECT_TRUE(c.IsEmpty());

    // A locked buffer is never shared, so writes through it reach this string only.
    char* p = a.LockBuffer();
    CString d(a);
    EXPECT_NE(p, d.GetString());
    p[0] = 'X';
    EXPECT_STREQ("Xhared text", a);
    EXPECT_STREQ("shared text", d);
    a.UnlockBuffer();
    CString e(a);
    // After unlocking, a copy shares the buffer again.
    EXPECT_EQ(a.GetString(), e.GetString());
}

// Four threads keep taking and dropping references to one buffer. A count that is not updated
// atomically could free the text while another thread still reads it.
TEST(CStringTest, SeparateCopiesOnThreads)
{
    CString source("a text shared by every thread");
    std::vector<std::thread> threads;
    // One slot for each thread, so the counters need no lock. They are read after the joins.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&source, &failures, t] {
            CString mine(source);
            for (int i = 0; i < 20000; ++i)
            {
                CString copy(mine);
                CString other = copy;
                // Every seventh round writes to one of two strings that share a buffer, starting
                // with round 0. The write must detach other and leave copy as it was.
                if (i % 7 == 0)
                    other += "x";
                if (copy != "a text shared by every thread")
                    ++failures[t];
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (int f : failures)
        EXPECT_EQ(0, f);
    EXPECT_STREQ("a text shared by every thread", source);
}

TEST(CStringTest, AccessOutOfRangeThrows)
{
    CString s("abc");
    EXPECT_EQ('c', s.GetAt(2));
    // The index equal to the length reads the terminator, so 0 to 3 are readable here. Writing
    // stops at 2, because overwriting the terminator would leave the text without an end.
    EXPECT_EQ('\0', s[3]);
    EXPECT_EQ('b', s[(size_t)1]);
    EXPECT_TRUE(ThrowsInvalidArg([&] { s.GetAt(4); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { s.GetAt(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { s.SetAt(3, 'x'); }));
    // The refused calls must not have changed the text.
    EXPECT_STREQ("abc", s);
}

TEST(CStringTest, Comparison)
{
    // compare and noCase hold the sign of the result, not its size.
    struct Case
    {
        const char* a;
        const char* b;
        int compare;
        int noCase;
    } cases[] = {
        { "abc", "abc", 0, 0 },
        { "abc", "abd", -1, -1 },
        { "abc", "ABC", 1, 0 },
        { "abc", "ab", 1, 1 },
        { "", "", 0, 0 },
        { "中文", "中文", 0, 0 },
        { "a中", "A中", 1, 0 },
        // 丄 and 乤 differ only in a trail byte that looks like 'A' / 'a': never folded.
        { kUpperATrail, kLowerATrail, -1, -1 },
        { "ABC", "abd", -1, -1 },
    };
    for (const Case& c : cases)
    {
        CString a(c.a);
        int compare = a.Compare(c.b);
        int noCase = a.CompareNoCase(c.b);
        // Reduces any positive or negative result to 1 or -1, since a comparison promises just the
        // sign: a result of 32 gives 1 - 0 = 1.
        EXPECT_EQ(c.compare, (compare > 0) - (compare < 0)) << c.a << " vs " << c.b;
        EXPECT_EQ(c.noCase, (noCase > 0) - (noCase < 0)) << c.a << " vs " << c.b;
        EXPECT_EQ(c.compare == 0, a == c.b);
        // With the plain string on the left the operands are swapped, so the ordering check of
        // this kind further down expects the opposite sign.
        EXPECT_EQ(c.compare == 0, c.b == a);
        EXPECT_EQ(c.compare != 0, a != CString(c.b));
        EXPECT_EQ(c.compare < 0, a < c.b);
        EXPECT_EQ(c.compare > 0, c.b < a);
        EXPECT_EQ(c.compare <= 0, a <= CString(c.b));
        EXPECT_EQ(c.compare >= 0, a >= c.b);
        EXPECT_EQ(c.compare > 0, a > c.b);
    }
    EXPECT_EQ(0, CString("abc").Collate("abc"));
    EXPECT_EQ(0, CString("abc").CollateNoCase("ABC"));
    EXPECT_TRUE(CString("x") == CString("x"));
    EXPECT_FALSE(CString("x") == CString("xy"));
}

TEST(CStringTest, Concatenation)
{
    CString s("ab");
    EXPECT_STREQ("abcd", s + "cd");
    EXPECT_STREQ("cdab", "cd" + s);
    EXPECT_STREQ("abx", s + 'x');
    EXPECT_STREQ("xab", 'x' + s);
    EXPECT_STREQ("abab", s + s);
    s += 'c';
    s += CString("d");
    s += "中";
    // Takes just the first character of the two, so the f must not appear in the result.
    s.Append("ef", 1);
    s.AppendChar('!');
    EXPECT_STREQ("abcd中e!", s);

    // Appending a string to itself, or a part of itself.
    CString self("xyz");
    // Source and target are the same buffer here, and growing may move it, so the text must not be
    // read through the old address after that.
    self += self;
    EXPECT_STREQ("xyzxyz", self);
    // The source is the second half of the string itself: offset 3 of 6 characters gives three
    // more, 9 in all.
    self.Append(self.GetString() + 3);
    EXPECT_STREQ("xyzxyzxyz", self);
    // The source lies inside the buffer being overwritten or released. Offset 6 of 9 leaves the
    // last three characters.
    self = self.GetString() + 6;
    EXPECT_STREQ("xyz", self);

    // Growth keeps everything appended, one character at a time.
    CString grown;
    for (int i = 0; i < 1000; ++i)
        grown.AppendChar((char)('a' + i % 26));
    ASSERT_EQ(1000, grown.GetLength());
    // 999 % 26 is 11, so the last character is an l.
    EXPECT_EQ('a' + 999 % 26, grown[999]);
    EXPECT_EQ('\0', grown.GetString()[1000]);
}

TEST(CStringTest, Extraction)
{
    CString s("abcdef");
    // Positions and counts are cut to the string instead of throwing. Mid(-3, 2) moves the start
    // to 0 and keeps the count, which gives two characters, and a negative count gives none.
    struct Case
    {
        CString got;
        const char* expected;
    } cases[] = {
        { s.Mid(2), "cdef" },
        { s.Mid(2, 2), "cd" },
        { s.Mid(-3, 2), "ab" },
        { s.Mid(4, 100), "ef" },
        { s.Mid(6), "" },
        { s.Mid(100, 2), "" },
        { s.Mid(1, -1), "" },
        { s.Left(2), "ab" },
        { s.Left(-1), "" },
        { s.Left(100), "abcdef" },
        { s.Right(2), "ef" },
        { s.Right(0), "" },
        { s.Right(100), "abcdef" },
        { CString("中文abc").SpanIncluding("文中"), "中文" },
        { CString("abc中").SpanIncluding("abc"), "abc" },
        { CString("abc").SpanIncluding(""), "" },
        { CString("ab,cd").SpanExcluding(",;"), "ab" },
        // The trail byte of 乗 is not the backslash of the set.
        { (CString(kBackslashTrail) + "x\\y").SpanExcluding("\\"), "乗x" },
        { CString("abc").SpanExcluding(""), "abc" },
    };
    // The span rows match whole characters. With an empty set SpanIncluding gives nothing, while
    // SpanExcluding gives the whole string.
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, c.got);
}

TEST(CStringTest, FindSkipsTrailBytes)
{
    // The double-byte characters take bytes 0-1 and 3-4, the real backslashes are at 2 and 5. A
    // plain byte search would stop at 1.
    CString backslashes = CString(kBackslashTrail) + "\\" + kBackslashTrail + "\\";  // 乗\乗\ .
    CString letters = CString(kLowerATrail) + "a";                                       // 乤a
    // The row for the halved character looks for two bytes that straddle the border between two
    // characters. They do occur at offset 1, but not at a character start, so the answer is -1. An
    // empty substring is found at the start position itself.
    struct Case
    {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        { "backslash after 乗", backslashes.Find('\\'), 2 },
        { "backslash from 3", backslashes.Find('\\', 3), 5 },
        { "last backslash", backslashes.ReverseFind('\\'), 5 },
        { "a after 乤", letters.Find('a'), 2 },
        { "\"a\" after 乤", letters.Find("a"), 2 },
        { "one of a\\", letters.FindOneOf("\\a"), 2 },
        { "double-byte in set", letters.FindOneOf(kLowerATrail), 0 },
        { "Chinese substring", CString("abc中文def").Find("文d"), 5 },
        { "Chinese char not halved", CString("中文").Find("\xD0\xCE"), -1 },
        { "char from start", CString("abcabc").Find('b', 2), 4 },
        { "substring from start", CString("abcabc").Find("bc", 2), 4 },
        { "start beyond end", CString("abc").Find('a', 3), -1 },
        { "negative start", CString("abc").Find('a', -1), -1 },
        { "missing", CString("abc").Find("x"), -1 },
        { "empty substring", CString("abc").Find("", 1), 1 },
        { "reverse missing", CString("abc").ReverseFind('x'), -1 },
        { "one of none", CString("abc").FindOneOf("xyz"), -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.got) << c.what;
}

TEST(CStringTest, CaseChangesKeepDoubleByteCharacters)
{
    CString upper = CString("abc") + kLowerATrail + "z中";
    upper.MakeUpper();
    EXPECT_STREQ((CString("ABC") + kLowerATrail + "Z中").GetString(), upper);

    // The trail byte 41 looks like a capital A. If it were lowered to 61, the result would hold a
    // different Chinese character.
    CString lower = CString("ABC") + kUpperATrail + "Z";
    lower.MakeLower();
    EXPECT_STREQ((CString("abc") + kUpperATrail + "z").GetString(), lower);

    CString shared("abc");
    CString copy(shared);
    // Changes the text in place, so the shared buffer must be separated first.
    copy.MakeUpper();
    EXPECT_STREQ("abc", shared);
    EXPECT_STREQ("ABC", copy);

    // Reverses by character. Swapping single bytes would put trail bytes in front of lead bytes
    // and destroy both Chinese characters.
    CString reversed("ab中文c");
    reversed.MakeReverse();
    EXPECT_STREQ("c文中ba", reversed);
}

TEST(CStringTest, TrimKeepsTrailBytes)
{
    // The functions take the string by value, so trimming works on a copy and the input in the
    // table stays as it is.
    struct Case
    {
        const char* what;
        CString (*trim)(CString s);
        CString input;
        CString expected;
    } cases[] = {
        { "Trim", [](CString s) { return s.Trim(); }, " \t中文 \r\n", "中文" },
        { "TrimLeft", [](CString s) { return s.TrimLeft(); }, "  ab ", "ab " },
        { "TrimRight", [](CString s) { return s.TrimRight(); }, "  ab \n", "  ab" },
        { "all blank", [](CString s) { return s.Trim(); }, " \t ", "" },
        { "TrimRight backslash", [](CString s) { return s.TrimRight('\\'); },
          CString(kBackslashTrail) + "\\\\", kBackslashTrail },
        { "TrimRight backslash only trail", [](CString s) { return s.TrimRight('\\'); },
          kBackslashTrail, kBackslashTrail },
        { "TrimRight set", [](CString s) { return s.TrimRight("|\\"); }, "亅乗|\\", "亅乗" },
        { "TrimLeft a", [](CString s) { return s.TrimLeft('a'); }, CString("aa") + kLowerATrail,
          kLowerATrail },
        { "TrimLeft double-byte set", [](CString s) { return s.TrimLeft("中"); }, "中中文", "文" },
        { "Trim char", [](CString s) { return s.Trim('x'); }, "xxaxx", "a" },
        { "Trim set", [](CString s) { return s.Trim("-="); }, "-=a-b=-", "a-b" },
        { "Trim empty set", [](CString s) { return s.Trim(""); }, " a ", " a " },
    };
    // In the backslash row the text ends in three bytes 5C, of which the first is a trail byte.
    // Looking backwards alone cannot tell them apart, and exactly two may go.
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, c.trim(c.input)) << c.what;
}

TEST(CStringTest, ReplaceRemoveInsertDelete)
{
    CString path = CString(kBackslashTrail) + "\\dir\\" + kBackslashTrail;
    // Four bytes have the value of a backslash, but two of them are trail bytes, hence 2
    // replacements.
    EXPECT_EQ(2, path.Replace('\\', '/'));
    EXPECT_STREQ((CString(kBackslashTrail) + "/dir/" + kBackslashTrail).GetString(), path);

    CString letters = CString("a") + kLowerATrail + "aa";
    // The new text is longer than the old one, so the string has to grow. The three real letters
    // count, not the trail byte between them.
    EXPECT_EQ(3, letters.Replace("a", "bb"));
    EXPECT_STREQ((CString("bb") + kLowerATrail + "bbbb").GetString(), letters);

    CString s("one two one");
    EXPECT_EQ(2, s.Replace("one", "1"));
    EXPECT_STREQ("1 two 1", s);
    EXPECT_EQ(1, s.Replace("two", ""));
    EXPECT_STREQ("1  1", s);
    // An empty search text matches nothing, so the call ends with 0 and leaves the string alone.
    EXPECT_EQ(0, s.Replace("", "x"));
    EXPECT_EQ(0, s.Replace("zzz", "x"));
    CString same("aaa");
    // The search text is the buffer of the string being changed, so it has to stay readable until
    // the replacement is done.
    EXPECT_EQ(1, same.Replace(same.GetString(), "b"));
    EXPECT_STREQ("b", same);

    CString removed = CString("a") + kLowerATrail + "a";
    EXPECT_EQ(2, removed.Remove('a'));
    EXPECT_STREQ(kLowerATrail, removed);
    EXPECT_EQ(0, removed.Remove('z'));

    struct Case
    {
        int got;
        CString value;
        const char* expected;
    };
    // Each row needs its own string because the calls modify it. Inside the braces the call is
    // evaluated before the value is copied, so the copy shows the state after the change.
    CString i1("abc"), i2("abc"), i3("abc"), i4("abc"), d1("abcdef"), d2("abcdef"), d3("abcdef"), d4("abc");
    Case cases[] = {
        { i1.Insert(1, 'x'), i1, "axbc" },
        { i2.Insert(-5, "中"), i2, "中abc" },
        { i3.Insert(100, "yz"), i3, "abcyz" },
        { i4.Insert(1, i4.GetString() + 1), i4, "abcbc" },
        { d1.Delete(1, 2), d1, "adef" },
        { d2.Delete(4, 100), d2, "abcd" },
        { d3.Delete(-1), d3, "bcdef" },
        { d4.Delete(5, 1), d4, "abc" },
    };
    // Indexes are cut to the string: Insert(-5) works at the front, Insert(100) at the end, and
    // Delete(-1) removes the first character. In the row that inserts i4 into itself, "bc" is read
    // from the buffer being changed.
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.expected, c.value);
        // Insert and Delete return the new length in bytes.
        EXPECT_EQ((int)strlen(c.expected), c.got) << c.expected;
    }
}

TEST(CStringTest, Tokenize)
{
    // Runs of delimiters count as one and those at either end give no empty tokens, so "a,b,,c"
    // has three tokens. An empty delimiter set returns the text whole.
    struct Case
    {
        const char* text;
        const char* delimiters;
        std::vector<CString> tokens;
    } cases[] = {
        { "a,b,,c", ",", { "a", "b", "c" } },
        { ",,lead;trail;;", ",;", { "lead", "trail" } },
        { "", ",", {} },
        { ",,,", ",", {} },
        { "中a中b文", "中", { "a", "b文" } },
        // The trail byte of 乗 is no delimiter.
        { "乗\\x", "\\", { "乗", "x" } },
        { "whole", "", { "whole" } },
    };
    for (const Case& c : cases)
    {
        CString text(c.text);
        std::vector<CString> tokens;
        int pos = 0;
        // The bound ends the loop should pos never become -1. No row has anywhere near 20 tokens.
        for (int guard = 0; guard < 20; ++guard)
        {
            CString token = text.Tokenize(c.delimiters, pos);
            // -1 comes with the call after the last token, not with the last token itself, so
            // testing before the push loses nothing.
            if (pos == -1)
            {
                EXPECT_TRUE(token.IsEmpty());
                break;
            }
            tokens.push_back(token);
        }
        EXPECT_EQ(-1, pos) << c.text;
        ASSERT_EQ(c.tokens.size(), tokens.size()) << c.text;
        for (size_t i = 0; i < tokens.size(); ++i)
            EXPECT_STREQ(c.tokens[i], tokens[i]) << c.text;
    }
}

TEST(CStringTest, Format)
{
    CString name("中文名");
    CString s;
    // The CString goes through the variable arguments as it is, without a cast, and %s reads its
    // pointer.
    s.Format("%s=%d", name, 42);
    EXPECT_STREQ("中文名=42", s);

    s.Format("[%5s|%-4s|%c]", CString("ab"), "cd", 'e');
    EXPECT_STREQ("[   ab|cd  |e]", s);

    // The first value does not fit 32 bits. Reading too few bytes for it would also shift the
    // arguments after it.
    s.Format("%I64d %lld %u %x %.2f", (LONGLONG)-5000000000LL, 7LL, 3u, 255, 1.5);
    EXPECT_STREQ("-5000000000 7 3 ff 1.50", s);

    // The argument may be the string being formatted.
    s = "self";
    // The old text must stay alive until the new one is complete, because the argument points into
    // it.
    s.Format("<%s>", s);
    EXPECT_STREQ("<self>", s);

    s.AppendFormat(" %s %d", CString("more"), 1);
    EXPECT_STREQ("<self> more 1", s);

    CString big;
    big.Format("%s%s", CString('x', 3000), "end");
    EXPECT_EQ(3003, big.GetLength());
    EXPECT_STREQ("end", big.Right(3));

    s.Format("");
    EXPECT_TRUE(s.IsEmpty());

    EXPECT_STREQ("7-abc", FormatThroughVarArgs("%d-%s", 7, "abc"));

    // The system's message syntax: %1 is a string by default, and a number needs its format
    // between exclamation marks.
    s.FormatMessage("%1 and %2!d!", "first", 2);
    EXPECT_STREQ("first and 2", s);
}

TEST(CStringTest, Buffers)
{
    CString s;
    char* p = s.GetBuffer(16);
    strcpy(p, "中文buffer");
    // Without a length the call looks for the terminator that strcpy wrote: 4 bytes of Chinese
    // plus 6 letters give 10.
    s.ReleaseBuffer();
    EXPECT_STREQ("中文buffer", s);
    EXPECT_EQ(10, s.GetLength());

    // Asking for less than the present length keeps the text, so putting a terminator at offset 2
    // leaves exactly the first Chinese character.
    p = s.GetBuffer(4);
    p[2] = '\0';
    s.ReleaseBuffer();
    EXPECT_STREQ("中", s);

    s = "abcdef";
    s.GetBuffer();
    // A given length cuts the text there, with no terminator written by the caller.
    s.ReleaseBuffer(3);
    EXPECT_STREQ("abc", s);

    // A buffer taken from a copy leaves the original alone.
    CString original("original");
    CString copy(original);
    // Taking a writable buffer has to separate the copy first, since the write below goes straight
    // to memory.
    p = copy.GetBuffer(20);
    p[0] = 'O';
    copy.ReleaseBuffer();
    EXPECT_STREQ("original", original);
    EXPECT_STREQ("Original", copy);

    // Sets the length at once, before the five bytes are filled in, and the release then shortens
    // the text to 4.
    p = s.GetBufferSetLength(5);
    EXPECT_EQ(5, s.GetLength());
    memcpy(p, "12345", 5);
    s.ReleaseBufferSetLength(4);
    EXPECT_STREQ("1234", s);

    // No terminator written: the length stops at the end of the buffer, never past it.
    CString unterminated;
    p = unterminated.GetBuffer(8);
    int nAlloc = unterminated.GetAllocLength();
    // Fills the whole allocation, including the extra byte for the terminator that GetAllocLength
    // does not count. A search for the terminator without a limit would run past the end.
    memset(p, 'z', nAlloc + 1);
    unterminated.ReleaseBuffer();
    EXPECT_EQ(nAlloc, unterminated.GetLength());

    // A length past the buffer is cut to the buffer.
    CString tooLong;
    tooLong.GetBuffer(4);
    tooLong.ReleaseBuffer(1000);
    EXPECT_EQ(tooLong.GetAllocLength(), tooLong.GetLength());

    CString spare;
    spare.Preallocate(100);
    EXPECT_GE(spare.GetAllocLength(), 100);
    spare = "x";
    // Gives back unused room, and the text must survive that.
    spare.FreeExtra();
    EXPECT_STREQ("x", spare);

    EXPECT_TRUE(ThrowsInvalidArg([] { CString t; t.GetBuffer(-1); }));
}

TEST(CStringTest, StandardContainerKeys)
{
    std::map<CString, int> ordered;
    ordered[CString("b")] = 2;
    ordered["a"] = 1;
    ordered["中"] = 3;
    // The key exists already, so this replaces the value, and the map keeps three entries.
    ordered[CString("b")] = 20;
    ASSERT_EQ(3u, ordered.size());
    std::vector<CString> keys;
    for (const auto& entry : ordered)
        keys.push_back(entry.first);
    EXPECT_STREQ("a", keys[0]);
    EXPECT_STREQ("b", keys[1]);
    // The lead byte is above the ASCII range, so the Chinese key sorts last if bytes are compared
    // as unsigned.
    EXPECT_STREQ("中", keys[2]);
    EXPECT_EQ(20, ordered["b"]);
    EXPECT_EQ(1u, ordered.count(CString("中")));

    std::unordered_map<CString, int> hashed;
    hashed["x"] = 1;
    // A second string with equal text must reach the same entry, so the hash depends on the
    // content and not on the address: 1 + 1 gives 2.
    hashed[CString("x")] += 1;
    hashed["中文"] = 5;
    EXPECT_EQ(2u, hashed.size());
    EXPECT_EQ(2, hashed["x"]);
}

TEST(CStringTest, LoadString)
{
    HINSTANCE hExe = ::GetModuleHandle(NULL);
    CString s;
    EXPECT_TRUE(s.LoadString(hExe, IDS_TEST_HELLO));
    EXPECT_STREQ("Hello", s);
    EXPECT_TRUE(s.LoadString(hExe, IDS_TEST_CHINESE));
    EXPECT_STREQ("你好，世界", s);
    EXPECT_TRUE(s.LoadString(hExe, IDS_TEST_LONG));
    ASSERT_EQ(600, s.GetLength());
    // 599 % 26 is 1, so the last of the 600 characters is a b. This checks that the tail of a long
    // string is loaded too.
    EXPECT_EQ('a' + 599 % 26, s[599]);
    // 401 bytes: a double-byte character that does not fit the first buffer must not end
    // the text early.
    EXPECT_TRUE(s.LoadString(hExe, IDS_TEST_LONG_CHINESE));
    ASSERT_EQ(401, s.GetLength());
    EXPECT_STREQ("中", s.Right(2));
    EXPECT_FALSE(s.LoadString(hExe, IDS_TEST_MISSING));
    // A failed load clears the string instead of leaving the previous text in it.
    EXPECT_TRUE(s.IsEmpty());

    // Through the resource module of the window layer, which is the program here.
    ASSERT_EQ(hExe, AfxGetResourceHandle());
    EXPECT_TRUE(s.LoadString(IDS_TEST_HELLO));
    EXPECT_STREQ("Hello", s);
    // The resource number is packed into a pointer value, and the constructor must recognise it as
    // a number and load the string instead of reading from that address.
    CString fromId((LPCSTR)MAKEINTRESOURCE(IDS_TEST_CHINESE));
    EXPECT_STREQ("你好，世界", fromId);
    s.Format(IDS_TEST_FORMAT, CString("key"), 9);
    EXPECT_STREQ("key=9", s);
    // Without a format text the result is empty, and the "key=9" from before is gone.
    s.Format(IDS_TEST_MISSING, 1);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringTest, Conversions)
{
    BSTR bstr = CString("中文ab").AllocSysString();
    ASSERT_NE(nullptr, bstr);
    // Counts wide characters, 4 here, where the CString holds 6 bytes.
    EXPECT_EQ(4u, ::SysStringLen(bstr));
    EXPECT_EQ(0, wcscmp(L"中文ab", bstr));
    // Takes the address because the BSTR is replaced by a new one. The caller still owns a single
    // string and frees it once.
    CString("x").SetSysString(&bstr);
    EXPECT_EQ(0, wcscmp(L"x", bstr));
    ::SysFreeString(bstr);

    BSTR empty = CString().AllocSysString();
    // An empty string gives an allocated BSTR of length 0, not NULL, and it has to be freed as
    // well.
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0u, ::SysStringLen(empty));
    ::SysFreeString(empty);

    CString w;
    w = L"宽字符";
    EXPECT_STREQ("宽字符", w);

    ::SetEnvironmentVariableA("VELA_AFX_TEST_VAR", "value 中");
    CString env;
    EXPECT_TRUE(env.GetEnvironmentVariable("VELA_AFX_TEST_VAR"));
    EXPECT_STREQ("value 中", env);
    EXPECT_FALSE(env.GetEnvironmentVariable("VELA_AFX_TEST_NO_SUCH_VAR"));
    // A variable that does not exist gives FALSE and clears the value read before.
    EXPECT_TRUE(env.IsEmpty());
}
