// Collections: CArray, CList, CMap, the classic collections and the typed-pointer wrappers.
#include <afx.h>
#include <afxtempl.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "AfxExceptionTestUtil.h"

namespace
{
// Builds a comma-separated decimal string so that a whole array can be compared in one assertion.
// The separator goes before every element but the first, so an empty array gives "". Elements must
// be types that std::to_string accepts.
template<class ARRAY>
std::string Join(const ARRAY& a)
{
    std::string s;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
    {
        if (i)
            s += ",";
        s += std::to_string(a[i]);
    }
    return s;
}

// Counterpart of Join for CString elements, for which std::to_string has no overload. GetString
// passes the plain characters to std::string.
std::string JoinStrings(const CArray<CString>& a)
{
    std::string s;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        s += std::string(i ? "," : "") + a[i].GetString();
    return s;
}

// Walks the list from head to tail, or from tail to head when bBackward is set. GetNext and
// GetPrev return the element at pos and also move pos, so the loop needs no step of its own and
// ends when pos becomes NULL.
template<class LIST>
std::string JoinList(const LIST& list, bool bBackward = false)
{
    std::string s;
    POSITION pos = bBackward ? list.GetTailPosition() : list.GetHeadPosition();
    while (pos != NULL)
    {
        if (!s.empty())
            s += ",";
        s += std::to_string(bBackward ? list.GetPrev(pos) : list.GetNext(pos));
    }
    return s;
}

// Counts live instances, to see that arrays construct and destroy exactly what they hold.
struct Counted
{
    // Shared by all instances, so a test must set it to zero before it starts counting.
    static int s_nLive;
    int value;
    Counted() : value(0) { ++s_nLive; }
    // A copy is one more live object and must be counted, because its destructor will decrement.
    // Assignment creates no object, so the defaulted operator leaves the count alone.
    Counted(const Counted& o) : value(o.value) { ++s_nLive; }
    Counted& operator=(const Counted& o) = default;
    ~Counted() { --s_nLive; }
};
int Counted::s_nLive = 0;

// Derives from CObject so that its pointers fit the CObArray, CObList and CMapStringToOb bases
// used below. The number tells which object came back.
struct CItem : public CObject
{
    explicit CItem(int n) : m_n(n) {}
    int m_n;
};
}

TEST(CArrayTest, EditingOperations)
{
    // Every row edits a fresh array holding 1,2,3. The lambdas convert to plain function pointers,
    // so they cannot capture anything from the test.
    struct Case
    {
        const char* what;
        void (*edit)(CArray<int, int>& a);
        const char* expected;
    } cases[] = {
        { "Add", [](CArray<int, int>& a) { a.Add(4); }, "1,2,3,4" },
        { "InsertAt front", [](CArray<int, int>& a) { a.InsertAt(0, 9); }, "9,1,2,3" },
        { "InsertAt middle twice", [](CArray<int, int>& a) { a.InsertAt(1, 7, 2); }, "1,7,7,2,3" },
        { "InsertAt past end", [](CArray<int, int>& a) { a.InsertAt(5, 8); }, "1,2,3,0,0,8" },
        { "InsertAt count 0", [](CArray<int, int>& a) { a.InsertAt(1, 8, 0); }, "1,2,3" },
        { "RemoveAt", [](CArray<int, int>& a) { a.RemoveAt(1); }, "1,3" },
        { "RemoveAt range", [](CArray<int, int>& a) { a.RemoveAt(0, 3); }, "" },
        { "SetAt", [](CArray<int, int>& a) { a.SetAt(2, 5); }, "1,2,5" },
        { "ElementAt", [](CArray<int, int>& a) { a.ElementAt(0) = 6; }, "6,2,3" },
        { "operator[]", [](CArray<int, int>& a) { a[1] += 10; }, "1,12,3" },
        { "SetAtGrow", [](CArray<int, int>& a) { a.SetAtGrow(4, 5); }, "1,2,3,0,5" },
        { "SetSize grow", [](CArray<int, int>& a) { a.SetSize(5); }, "1,2,3,0,0" },
        { "SetSize shrink", [](CArray<int, int>& a) { a.SetSize(1); }, "1" },
        { "RemoveAll", [](CArray<int, int>& a) { a.RemoveAll(); }, "" },
        { "Append self", [](CArray<int, int>& a) { EXPECT_EQ(3, a.Append(a)); }, "1,2,3,1,2,3" },
        { "InsertAt self", [](CArray<int, int>& a) { a.InsertAt(1, &a); }, "1,1,2,3,2,3" },
        { "Copy", [](CArray<int, int>& a) { CArray<int, int> b; b.Add(8); a.Copy(b); }, "8" },
        { "FreeExtra", [](CArray<int, int>& a) { a.SetSize(100); a.SetSize(2); a.FreeExtra(); }, "1,2" },
    };
    for (const Case& c : cases)
    {
        CArray<int, int> a;
        a.Add(1);
        a.Add(2);
        a.Add(3);
        // Growing past the end fills the gap with zeros: InsertAt(5, 8) on three elements zeroes
        // indexes 3 and 4 and gives 1,2,3,0,0,8. Append returns the old size, hence 3 for the
        // self-append. Inserting the array into itself at 1 must use its old contents, giving 1,
        // then 1,2,3, then 2,3.
        c.edit(a);
        EXPECT_EQ(c.expected, Join(a)) << c.what;
        // For the rows that end empty, the upper bound has to be -1.
        EXPECT_EQ(a.GetSize() - 1, a.GetUpperBound()) << c.what;
    }
}

TEST(CArrayTest, InvalidIndexesThrow)
{
    CArray<int, int> a;
    a.Add(1);
    // The const reference selects the const overload of operator[], which has to check its index
    // as well.
    const CArray<int, int>& constA = a;
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.GetAt(1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { constA[-1]; }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetAt(5, 0); }));
    // The start index is valid here; it is the count of 2 that runs past the single element.
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.RemoveAt(0, 2); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.RemoveAt(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.InsertAt(-1, 0); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetSize(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetAtGrow(-1, 0); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.InsertAt(0, (CArray<int, int>*)NULL); }));
    // The rejected calls must leave the array as it was, so arguments have to be checked before
    // anything is moved or resized.
    EXPECT_EQ("1", Join(a));
}

TEST(CArrayTest, ObjectElements)
{
    CArray<CString> strings;
    strings.Add("a");
    strings.Add(CString("中文"));
    // Elements of the array itself as arguments, also while the array grows.
    for (int i = 0; i < 40; ++i)
        strings.Add(strings[i % 2]);
    // Two initial strings plus 40 copies make 42. The last pass has i = 39, and 39 % 2 = 1, so
    // index 41 holds a copy of the second string.
    EXPECT_EQ(42, strings.GetCount());
    EXPECT_STREQ("中文", strings[41]);
    strings.SetSize(3);
    // The argument refers to an element that the insertion itself shifts, so its value must be
    // taken before the move. Starting from a,中文,a, the new front element must be 中文.
    strings.InsertAt(0, strings[1]);
    EXPECT_EQ("中文,a,中文,a", JoinStrings(strings));
    strings.RemoveAt(1, 2);
    EXPECT_EQ("中文,a", JoinStrings(strings));

    Counted::s_nLive = 0;
    {
        CArray<Counted> counted;
        counted.SetSize(10);
        // SetSize has to construct real objects: 10 are live here. Removing 3 leaves 7, and
        // inserting 4 copies gives 11. The temporary passed to InsertAt is destroyed at the end of
        // its statement and does not show in the count.
        EXPECT_EQ(10, Counted::s_nLive);
        counted.RemoveAt(2, 3);
        EXPECT_EQ(7, Counted::s_nLive);
        counted.InsertAt(1, Counted(), 4);
        EXPECT_EQ(11, Counted::s_nLive);
        // Releasing spare capacity may move the elements, but must not change how many are alive.
        counted.FreeExtra();
        EXPECT_EQ(11, Counted::s_nLive);
    }
    // Checked after the scope closes, when the array's destructor has destroyed the remaining 11.
    EXPECT_EQ(0, Counted::s_nLive);
}

TEST(CArrayTest, ClassicArrays)
{
    CDWordArray dwords;
    dwords.SetSize(3);
    EXPECT_EQ(0u, dwords[2]);
    dwords[1] = 0xFFFFFFFF;
    // GetData exposes the array's own storage, so the value written through operator[] is visible
    // there.
    EXPECT_EQ(0xFFFFFFFFu, dwords.GetData()[1]);

    CByteArray bytes;
    bytes.Add(0x41);
    CWordArray words;
    words.Add(65535);
    CUIntArray uints;
    uints.Add(7u);
    EXPECT_EQ(0x41, bytes[0]);
    EXPECT_EQ(65535, words[0]);
    EXPECT_EQ(7u, uints[0]);

    CStringArray strings;
    strings.Add("x");
    strings.Add(CString("y"));
    EXPECT_EQ(2, strings.GetSize());
    EXPECT_STREQ("y", strings.GetAt(1));
    EXPECT_TRUE(strings.IsKindOf(RUNTIME_CLASS(CStringArray)));

    CTypedPtrArray<CObArray, CItem*> items;
    items.Add(new CItem(1));
    items.Add(new CItem(2));
    // Inserting 0 in front of 1 and 2 makes every item's number equal to its index, which the loop
    // below relies on.
    items.InsertAt(0, new CItem(0));
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        EXPECT_EQ(i, items[i]->m_n);
    // ElementAt yields a reference to the stored slot, already typed as CItem* with no cast by the
    // caller.
    CItem*& ref = items.ElementAt(2);
    EXPECT_EQ(2, ref->m_n);
    // The array holds only pointers and does not delete the objects, so the test has to.
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        delete items.GetAt(i);

    CTypedPtrArray<CPtrArray, int*> ints;
    int n = 5;
    ints.Add(&n);
    EXPECT_EQ(&n, ints[0]);
}

TEST(CListTest, EditingAndWalking)
{
    CList<int, int> list;
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(2);
    list.AddTail(3);
    // The position returned by AddHead stays valid while other nodes are inserted around it, and
    // is reused below.
    POSITION posOne = list.AddHead(1);
    EXPECT_EQ("1,2,3", JoinList(list));
    EXPECT_EQ("3,2,1", JoinList(list, true));

    list.InsertAfter(posOne, 15);
    list.InsertBefore(posOne, 0);
    // A NULL position means the end of the list on that side: InsertBefore adds at the head and
    // InsertAfter adds at the tail.
    list.InsertBefore(NULL, -1);
    list.InsertAfter(NULL, 4);
    EXPECT_EQ("-1,0,1,15,2,3,4", JoinList(list));
    EXPECT_EQ(7, list.GetCount());

    POSITION pos15 = list.Find(15);
    ASSERT_NE(nullptr, pos15);
    EXPECT_EQ(15, list.GetAt(pos15));
    list.SetAt(pos15, 16);
    list.RemoveAt(list.Find(-1));
    EXPECT_EQ("0,1,16,2,3,4", JoinList(list));
    EXPECT_EQ(nullptr, list.Find(99));
    // The search begins after the given position, so the 0 stored at the head itself is not found.
    EXPECT_EQ(nullptr, list.Find(0, list.GetHeadPosition()));

    EXPECT_EQ(16, list.GetAt(list.FindIndex(2)));
    // Six elements remain, so 5 is the last valid index. Bad indexes give NULL here instead of
    // throwing.
    EXPECT_EQ(nullptr, list.FindIndex(6));
    EXPECT_EQ(nullptr, list.FindIndex(-1));

    EXPECT_EQ(0, list.RemoveHead());
    EXPECT_EQ(4, list.RemoveTail());
    EXPECT_EQ(1, list.GetHead());
    EXPECT_EQ(3, list.GetTail());
    // GetHead returns a reference on a non-const list, so the assignment changes the stored
    // element.
    list.GetHead() = 10;
    EXPECT_EQ("10,16,2,3", JoinList(list));

    CList<int, int> other;
    other.AddTail(7);
    list.AddHead(&other);
    // Appending the list to itself must stop after the five elements it held at the start;
    // following the growing tail would not end.
    list.AddTail(&list);
    EXPECT_EQ("7,10,16,2,3,7,10,16,2,3", JoinList(list));

    list.RemoveAll();
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
    // Unlike the failed searches above, reading from an empty list or using a NULL position
    // throws.
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveHead(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetTail(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { POSITION pos = NULL; list.GetNext(pos); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveAt(NULL); }));
}

TEST(CListTest, ClassicAndTypedLists)
{
    CStringList strings;
    strings.AddTail("b");
    strings.AddHead(CString("a"));
    strings.AddTail("中文");
    POSITION pos = strings.Find("中文");
    ASSERT_NE(nullptr, pos);
    EXPECT_STREQ("中文", strings.GetAt(pos));
    EXPECT_EQ(nullptr, strings.Find("c"));
    EXPECT_STREQ("a", strings.GetHead());

    CTypedPtrList<CObList, CItem*> items;
    items.AddTail(new CItem(1));
    items.AddHead(new CItem(0));
    pos = items.GetHeadPosition();
    // The item numbers follow list order, because 0 was added in front of 1.
    int expected = 0;
    while (pos != NULL)
        EXPECT_EQ(expected++, items.GetNext(pos)->m_n);
    // RemoveHead hands back the pointer as it drops the node, so the object can be deleted without
    // leaving a stale entry in the list.
    while (!items.IsEmpty())
        delete items.RemoveHead();

    CTypedPtrList<CPtrList, int*> ptrs;
    int a = 1, b = 2;
    ptrs.AddTail(&a);
    ptrs.AddTail(&b);
    EXPECT_EQ(&b, ptrs.GetTail());
    EXPECT_NE(nullptr, ptrs.Find(&a));
}

TEST(CMapTest, ManyKeysStayReachable)
{
    CMap<int, int, int, int> map;
    for (int i = 0; i < 2000; ++i)
        map[i * 7] = i;
    EXPECT_EQ(2000, map.GetCount());
    // InitHashTable has not been called yet, so the table must have grown by itself during the
    // inserts.
    EXPECT_GT(map.GetHashTableSize(), 17u);
    for (int i = 0; i < 2000; ++i)
    {
        int value = -1;
        ASSERT_TRUE(map.Lookup(i * 7, value)) << i;
        EXPECT_EQ(i, value);
    }
    // 3 is not a multiple of 7 and so is no key. A failed lookup must leave the output variable
    // untouched, which the preset 123 shows.
    int value = 123;
    EXPECT_FALSE(map.Lookup(3, value));
    EXPECT_EQ(123, value);

    // Removes the entries with even i, that is keys 0, 14, 28 and so on, leaving 1000 with odd i.
    // Key 0 is gone after this, so removing it again fails.
    for (int i = 0; i < 2000; i += 2)
        EXPECT_TRUE(map.RemoveKey(i * 7));
    EXPECT_FALSE(map.RemoveKey(0));
    EXPECT_EQ(1000, map.GetCount());

    // Iteration visits every remaining key exactly once.
    std::set<int> seen;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL)
    {
        int key, v;
        map.GetNextAssoc(pos, key, v);
        EXPECT_EQ(key, v * 7);
        EXPECT_TRUE(seen.insert(key).second);
    }
    EXPECT_EQ(1000u, seen.size());

    // Resizing a filled map must keep its entries. Key 7 (i = 1) is still found, while 14 (i = 2)
    // was removed earlier.
    map.InitHashTable(101);
    EXPECT_EQ(101u, map.GetHashTableSize());
    EXPECT_EQ(1000, map.GetCount());
    EXPECT_NE(nullptr, map.PLookup(7));
    EXPECT_EQ(nullptr, map.PLookup(14));

    int nPairs = 0;
    for (const CMap<int, int, int, int>::CPair* p = map.PGetFirstAssoc(); p != NULL; p = map.PGetNextAssoc(p))
        ++nPairs;
    EXPECT_EQ(1000, nPairs);

    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(nullptr, map.GetStartPosition());
    EXPECT_TRUE(ThrowsInvalidArg([&] { POSITION p = NULL; int k, v; map.GetNextAssoc(p, k, v); }));
}

TEST(CMapTest, StringKeysCompareByContent)
{
    // The same text at another address than the literal. A hash or comparison of the pointers
    // would miss it.
    char szKey[8];
    strcpy(szKey, "key");
    EXPECT_EQ(HashKey<LPCSTR>("key"), HashKey<LPCSTR>(szKey));
    // Both key types must hash alike, so that an entry can be found with either a plain string or
    // a CString.
    EXPECT_EQ(HashKey<LPCSTR>("key"), HashKey<const CString&>(CString("key")));

    CMapStringToPtr map;
    int a = 1;
    map.SetAt("key", &a);
    map["中文"] = NULL;
    void* p = NULL;
    EXPECT_TRUE(map.Lookup(szKey, p));
    EXPECT_EQ(&a, p);
    EXPECT_TRUE(map.Lookup(CString("中文"), p));
    // A stored NULL is a valid value: p held &a before and is now overwritten. Only the return
    // value tells whether the key exists.
    EXPECT_EQ(nullptr, p);
    EXPECT_FALSE(map.Lookup("KEY", p));

    CMapStringToString strings;
    strings["name"] = "值";
    strings.SetAt("other", "x");
    // operator[] returns the existing value by reference, so this appends in place and the count
    // stays at 2.
    strings["name"] += "!";
    CString value;
    EXPECT_TRUE(strings.Lookup("name", value));
    EXPECT_STREQ("值!", value);
    EXPECT_EQ(2, strings.GetCount());
    POSITION pos = strings.GetStartPosition();
    int n = 0;
    while (pos != NULL)
    {
        CString k, v;
        strings.GetNextAssoc(pos, k, v);
        // Iteration order of a hash map is not fixed, so either pair is accepted on each pass and
        // n checks that there were two.
        EXPECT_TRUE((k == "name" && v == "值!") || (k == "other" && v == "x")) << k.GetString();
        ++n;
    }
    EXPECT_EQ(2, n);

    CMap<CString, const CString&, int, int> byString;
    byString[CString("a")] = 1;
    // A second temporary with equal content must reach the first entry, so 1 + 1 gives 2.
    byString[CString("a")] += 1;
    int count = 0;
    EXPECT_TRUE(byString.Lookup(CString("a"), count));
    EXPECT_EQ(2, count);
}

TEST(CMapTest, ClassicAndTypedMaps)
{
    CMapWordToPtr words;
    words[7] = &words;
    void* p = NULL;
    EXPECT_TRUE(words.Lookup(7, p));
    EXPECT_EQ(&words, p);

    CMapPtrToPtr ptrs;
    int a = 0, b = 0;
    ptrs[&a] = &b;
    EXPECT_TRUE(ptrs.Lookup(&a, p));
    EXPECT_EQ(&b, p);
    // &b was stored as a value, not as a key.
    EXPECT_FALSE(ptrs.Lookup(&b, p));

    CTypedPtrMap<CMapStringToOb, CString, CItem*> items;
    items["one"] = new CItem(1);
    items.SetAt("two", new CItem(2));
    CItem* pItem = NULL;
    ASSERT_TRUE(items.Lookup("two", pItem));
    EXPECT_EQ(2, pItem->m_n);
    // Remembers the pointer to show that a failed typed lookup does not overwrite its output.
    CItem* pUnchanged = pItem;
    EXPECT_FALSE(items.Lookup("three", pItem));
    EXPECT_EQ(pUnchanged, pItem);
    POSITION pos = items.GetStartPosition();
    int nSum = 0;
    while (pos != NULL)
    {
        CString key;
        items.GetNextAssoc(pos, key, pItem);
        nSum += pItem->m_n;
        // This frees the object while the map still holds its pointer. The entries must not be
        // dereferenced again; RemoveAll then drops only the pointers.
        delete pItem;
    }
    EXPECT_EQ(3, nSum);
    items.RemoveAll();

    CTypedPtrMap<CMapPtrToPtr, HWND, int*> handles;
    // The handle serves purely as a key value and is not used as a window.
    handles[(HWND)0x1234] = &a;
    int* pInt = NULL;
    EXPECT_TRUE(handles.Lookup((HWND)0x1234, pInt));
    EXPECT_EQ(&a, pInt);
    EXPECT_TRUE(handles.RemoveKey((HWND)0x1234));
    EXPECT_TRUE(handles.IsEmpty());
}
