// CString: reference-counted buffers with copy-on-write, double-byte aware text walking.
#include <afx.h>
#include <limits.h>
#include <oleauto.h>
#include <vector>

namespace
{
// The shared empty string: every empty CString points here, and nothing writes to it.
struct NilString
{
    // The terminator must follow the header directly, as the text follows the header in an
    // allocated buffer. That lets GetData() lead from NilChars() back to NilData().
    CStringData header;
    char terminator[8];
};
const NilString g_nil = { { 1, 0, 0, 0 }, { 0 } };

inline CStringData* NilData()
{
    // The cast only makes the types fit. Code that changes a header or text compares with
    // NilData() first, so the count in this header stays as it is however many strings point here.
    return const_cast<CStringData*>(&g_nil.header);
}
inline char* NilChars()
{
    return const_cast<char*>(g_nil.terminator);
}

CStringData* AllocData(int nAllocLength)
{
    // Header, text and terminator together have to stay within INT_MAX. The cast to size_t comes
    // after the test for a negative length, which would otherwise turn into a huge number.
    if (nAllocLength < 0 || (size_t)nAllocLength > (size_t)INT_MAX - sizeof(CStringData) - 1)
        AfxThrowMemoryException();
    // nAllocLength does not include the terminator; the extra byte is added here. Writing the
    // terminator at index nAllocLength is therefore within the buffer.
    CStringData* pData = static_cast<CStringData*>(malloc(sizeof(CStringData) + nAllocLength + 1));
    if (pData == NULL)
        AfxThrowMemoryException();
    pData->nRefs = 1;
    pData->nDataLength = 0;
    pData->nAllocLength = nAllocLength;
    pData->nReserved = 0;
    pData->data()[0] = '\0';
    return pData;
}

// Lead bytes of double-byte characters in the ANSI code page.
struct LeadByteTable
{
    bool lead[256];
    LeadByteTable()
    {
        for (int i = 0; i < 256; ++i)
            lead[i] = ::IsDBCSLeadByte((BYTE)i) != FALSE;
    }
};

inline bool IsLead(unsigned char ch)
{
    // Built on the first call, so strings created by constructors of other globals can use it. The
    // ANSI code page is asked once for each of the 256 byte values.
    static const LeadByteTable table;
    return table.lead[ch];
}

// Bytes of the character at p: 2 for a lead byte followed by a trail byte before end.
inline int CharSize(const char* p, const char* end)
{
    // A lead byte at the very end counts as one byte, so a walk that adds this size cannot step
    // past end.
    return (IsLead((unsigned char)*p) && p + 1 < end && p[1] != '\0') ? 2 : 1;
}

// Same for a terminated string.
inline int CharSize(const char* p)
{
    // A lead byte right before the terminator counts as one byte, which keeps the walk from
    // jumping over the terminator.
    return (IsLead((unsigned char)*p) && p[1] != '\0') ? 2 : 1;
}

// TRUE when the nSize-byte character at p is one of the characters of the set.
bool InSet(const char* p, int nSize, LPCSTR lpszSet)
{
    for (const char* q = lpszSet; *q != '\0';)
    {
        int nSetSize = CharSize(q);
        // The sizes must agree too: a single-byte character does not match half of a double-byte
        // character in the set, nor the other way round.
        if (nSetSize == nSize && q[0] == p[0] && (nSize == 1 || q[1] == p[1]))
            return true;
        q += nSetSize;
    }
    return false;
}

inline bool IsSpace(const char* p, int nSize)
{
    // Covers the blank and the codes 9 to 13, tab to carriage return. A double-byte character is
    // not a space, whatever its bytes are.
    return nSize == 1 && (*p == ' ' || (*p >= '\t' && *p <= '\r'));
}

inline unsigned char FoldLower(unsigned char ch)
{
    // Folds the ASCII letters alone and does not depend on the locale: 'A' (65) becomes 'a' (97),
    // while accented letters stay as they are.
    return (ch >= 'A' && ch <= 'Z') ? (unsigned char)(ch + ('a' - 'A')) : ch;
}

// Bytes at the start of [p, end) whose characters are all in the set (bInSet) or all outside it.
int SpanBytes(const char* p, const char* end, LPCSTR lpszSet, bool bInSet)
{
    // Stops at a character boundary: for "aab" and the set "a" the result is 2 with bInSet true
    // and 0 with it false.
    const char* q = p;
    while (q < end)
    {
        int nSize = CharSize(q, end);
        if (InSet(q, nSize, lpszSet) != bInSet)
            break;
        q += nSize;
    }
    return (int)(q - p);
}

// Moves the single-byte letters chFirst..chLast by nShift; double-byte characters stay as they
// are, since a trail byte may look like a letter.
void ShiftLetters(char* p, const char* end, char chFirst, char chLast, int nShift)
{
    while (p < end)
    {
        int nSize = CharSize(p, end);
        // For upper case the range is 'a' to 'z' and the shift -32, so 'b' (98) becomes 'B' (66).
        if (nSize == 1 && *p >= chFirst && *p <= chLast)
            *p = (char)(*p + nShift);
        p += nSize;
    }
}
}

// ---------------------------------------------------------------------------------------
// Buffer management

void CString::AssignEmpty()
{
    m_pszData = NilChars();
}

// Gives up this string's hold on its buffer and leaves the string empty, so a second call does
// nothing. The buffer is freed by whichever string takes the count to zero. The shared empty
// string is left out, as it was not allocated.
void CString::Release()
{
    CStringData* pData = GetData();
    if (pData == NilData())
        return;
    // A locked buffer (-1) is owned by this string alone.
    if (pData->nRefs < 0 || ::InterlockedDecrement(&pData->nRefs) == 0)
        free(pData);
    AssignEmpty();
}

// Makes the buffer private with room for nLength bytes, keeping up to nKeep bytes of the old text.
// An nRefs of 1 means a private buffer, more than 1 a shared one and -1 a locked one. Methods that
// change the text go through here before they write. The length is not set to nLength: the caller
// writes its text and then calls SetLengthUnchecked.
char* CString::PrepareWrite(int nLength, int nKeep)
{
    if (nLength < 0)
        AfxThrowInvalidArgException();
    CStringData* pOld = GetData();
    // The shared empty string counts as shared, so even a request for 0 bytes returns a newly
    // allocated, writable buffer.
    bool bShared = pOld == NilData() || pOld->nRefs > 1;
    if (!bShared && pOld->nAllocLength >= nLength)
        return m_pszData;

    int nNewAlloc = nLength;
    if (!bShared && pOld->nAllocLength < INT_MAX / 2)
    {
        // Growing a string of our own: leave room for more, so appends stay cheap.
        int nGrown = pOld->nAllocLength + pOld->nAllocLength / 2;
        // With room for 10 bytes, a request for 11 allocates 15, while a request for 40 allocates
        // exactly 40.
        if (nGrown > nNewAlloc)
            nNewAlloc = nGrown;
    }
    CStringData* pNew = AllocData(nNewAlloc);
    int nCopy = pOld->nDataLength;
    if (nCopy > nKeep)
        nCopy = nKeep;
    // The new buffer may be smaller than the old text, as when GetBufferSetLength shortens a
    // shared string.
    if (nCopy > nNewAlloc)
        nCopy = nNewAlloc;
    if (nCopy < 0)
        nCopy = 0;
    memcpy(pNew->data(), m_pszData, nCopy);
    pNew->data()[nCopy] = '\0';
    pNew->nDataLength = nCopy;
    // A locked string stays locked when it moves to a larger buffer.
    if (!bShared && pOld->nRefs < 0)
        pNew->nRefs = -1;
    // Only now may the old buffer go: the text has been copied, and an exception from the
    // allocation above would have left the string untouched.
    Release();
    m_pszData = pNew->data();
    return m_pszData;
}

// The caller guarantees a private buffer with at least nLength bytes; neither is tested here. The
// shared empty string is skipped because it must not be written.
void CString::SetLengthUnchecked(int nLength)
{
    CStringData* pData = GetData();
    if (pData == NilData())
        return;
    pData->nDataLength = nLength;
    m_pszData[nLength] = '\0';
}

// ---------------------------------------------------------------------------------------
// Construction

CString::CString()
{
    AssignEmpty();
}

CString::CString(const CString& stringSrc)
{
    CStringData* pSrc = stringSrc.GetData();
    if (pSrc == NilData())
    {
        AssignEmpty();
    }
    else if (pSrc->nRefs < 0)
    {
        // A locked buffer belongs to one string, so the copy gets a buffer of its own with the
        // same text, including any zero bytes inside it.
        AssignEmpty();
        SetString(stringSrc.m_pszData, pSrc->nDataLength);
    }
    else
    {
        ::InterlockedIncrement(&pSrc->nRefs);
        // An ordinary copy shares the buffer and copies no text; the first change to either string
        // separates them through PrepareWrite.
        m_pszData = stringSrc.m_pszData;
    }
}

CString::CString(CString&& stringSrc) noexcept
{
    // Takes over the buffer without touching its count. The source must then be set to empty, or
    // both destructors would release the same reference.
    m_pszData = stringSrc.m_pszData;
    stringSrc.AssignEmpty();
}

CString::CString(LPCSTR lpsz)
{
    AssignEmpty();
    // A pointer value that fits in 16 bits is a resource number made with MAKEINTRESOURCE, not an
    // address. NULL would pass that test too, so it is sorted out first.
    if (lpsz != NULL && IS_INTRESOURCE(lpsz))
        LoadFromResourceId(lpsz);
    else
        SetString(lpsz);
}

CString::CString(LPCSTR lpch, int nLength)
{
    AssignEmpty();
    SetString(lpch, nLength);
}

CString::CString(const unsigned char* psz)
{
    AssignEmpty();
    SetString(reinterpret_cast<LPCSTR>(psz));
}

CString::CString(LPCWSTR lpsz)
{
    AssignEmpty();
    AssignWide(lpsz, -1);
}

CString::CString(LPCWSTR lpch, int nLength)
{
    AssignEmpty();
    // Has to be refused here, because AssignWide takes a negative length as a request to measure
    // the text itself.
    if (nLength < 0)
        AfxThrowInvalidArgException();
    AssignWide(lpch, nLength);
}

CString::CString(char ch, int nRepeat)
{
    AssignEmpty();
    if (nRepeat > 0)
    {
        // nKeep is 0 as there is no old text. A repeat count of zero or less leaves the string
        // empty.
        char* p = PrepareWrite(nRepeat, 0);
        memset(p, ch, nRepeat);
        SetLengthUnchecked(nRepeat);
    }
}

CString::~CString()
{
    Release();
}

void CString::LoadFromResourceId(LPCSTR lpsz)
{
    LoadString(LOWORD(reinterpret_cast<UINT_PTR>(lpsz)));
}

// Replaces the text with lpsz converted to the ANSI code page. A negative nLength means up to the
// terminator. NULL, empty text and a failed size query leave the string empty.
void CString::AssignWide(LPCWSTR lpsz, int nLength)
{
    if (lpsz == NULL || nLength == 0)
    {
        Empty();
        return;
    }
    if (nLength < 0)
        nLength = (int)wcslen(lpsz);
    if (nLength == 0)
    {
        Empty();
        return;
    }
    // Asks for the size first, since the number of bytes may differ from the number of wide
    // characters. With an explicit length no terminator is counted; SetLengthUnchecked adds it.
    int nBytes = ::WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, NULL, 0, NULL, NULL);
    if (nBytes <= 0)
    {
        Empty();
        return;
    }
    CString result;
    char* p = result.PrepareWrite(nBytes, 0);
    nBytes = ::WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, p, nBytes, NULL, NULL);
    result.SetLengthUnchecked(nBytes > 0 ? nBytes : 0);
    *this = std::move(result);
}

// ---------------------------------------------------------------------------------------
// Access

void CString::Empty()
{
    Release();
}

char CString::GetAt(int nIndex) const
{
    // The index may equal the length and then yields the terminator. SetAt refuses that index,
    // since writing there would destroy the terminator.
    if (nIndex < 0 || nIndex > GetLength())
        AfxThrowInvalidArgException();
    return m_pszData[nIndex];
}

void CString::SetAt(int nIndex, char ch)
{
    int nLength = GetLength();
    if (nIndex < 0 || nIndex >= nLength)
        AfxThrowInvalidArgException();
    PrepareWrite(nLength, nLength)[nIndex] = ch;
}

// ---------------------------------------------------------------------------------------
// Assignment and concatenation

CString& CString::operator=(const CString& stringSrc)
{
    // Equal pointers mean the same buffer, which covers self-assignment and two empty strings.
    if (m_pszData != stringSrc.m_pszData)
    {
        // The copy is made before anything of this string changes. After the swap its destructor
        // releases the old buffer.
        CString copy(stringSrc);
        std::swap(m_pszData, copy.m_pszData);
    }
    return *this;
}

CString& CString::operator=(CString&& stringSrc) noexcept
{
    if (this != &stringSrc)
    {
        Release();
        m_pszData = stringSrc.m_pszData;
        stringSrc.AssignEmpty();
    }
    return *this;
}

CString& CString::operator=(LPCSTR lpsz)
{
    SetString(lpsz);
    return *this;
}

CString& CString::operator=(const unsigned char* psz)
{
    SetString(reinterpret_cast<LPCSTR>(psz));
    return *this;
}

CString& CString::operator=(LPCWSTR lpsz)
{
    AssignWide(lpsz, -1);
    return *this;
}

CString& CString::operator=(char ch)
{
    // A zero character gives an empty string, not a string of length 1.
    if (ch == '\0')
        Empty();
    else
        SetString(&ch, 1);
    return *this;
}

CString& CString::operator+=(const CString& string)
{
    Append(string);
    return *this;
}

CString& CString::operator+=(LPCSTR lpsz)
{
    Append(lpsz);
    return *this;
}

CString& CString::operator+=(char ch)
{
    AppendChar(ch);
    return *this;
}

void CString::SetString(LPCSTR psz)
{
    SetString(psz, StringLength(psz));
}

void CString::SetString(LPCSTR psz, int nLength)
{
    if (nLength < 0 || (psz == NULL && nLength > 0))
        AfxThrowInvalidArgException();
    if (nLength == 0)
    {
        Empty();
        return;
    }
    CStringData* pData = GetData();
    // Reuses the buffer when no other string shares it and the text fits. A locked buffer (-1)
    // qualifies, so its address stays the same.
    if (pData != NilData() && pData->nRefs <= 1 && pData->nAllocLength >= nLength)
    {
        // psz may point into this very buffer.
        memmove(m_pszData, psz, nLength);
        SetLengthUnchecked(nLength);
        return;
    }
    CStringData* pNew = AllocData(nLength);
    memcpy(pNew->data(), psz, nLength);
    pNew->data()[nLength] = '\0';
    pNew->nDataLength = nLength;
    // Released after the copy, because psz may point into the old buffer here as well.
    Release();
    m_pszData = pNew->data();
}

void CString::Append(const CString& strSrc)
{
    // An empty string can simply share the source's buffer, unless that one is locked.
    if (GetData() == NilData())
        *this = strSrc;
    else
        Append(strSrc.m_pszData, strSrc.GetLength());
}

void CString::Append(LPCSTR psz)
{
    Append(psz, StringLength(psz));
}

void CString::Append(LPCSTR psz, int nLength)
{
    if (nLength < 0 || (psz == NULL && nLength > 0))
        AfxThrowInvalidArgException();
    if (nLength == 0)
        return;
    int nOldLength = GetLength();
    // Written as a subtraction, since the sum of the two lengths could overflow before it was
    // compared.
    if (nLength > INT_MAX - nOldLength)
        AfxThrowMemoryException();
    // Covers appending a string to itself: for "ab" the text is copied out first, then the copy is
    // appended to give "abab". The second call sees a pointer outside this buffer and goes
    // straight on.
    if (psz >= m_pszData && psz <= m_pszData + GetAllocLength())
    {
        // Growing may free the buffer psz points into.
        CString copy(psz, nLength);
        Append(copy.m_pszData, nLength);
        return;
    }
    char* p = PrepareWrite(nOldLength + nLength, nOldLength);
    memcpy(p + nOldLength, psz, nLength);
    SetLengthUnchecked(nOldLength + nLength);
}

void CString::AppendChar(char ch)
{
    Append(&ch, 1);
}

AFX_CORE_API CString AFXAPI operator+(const CString& string1, const CString& string2)
{
    CString result(string1);
    result.Append(string2);
    return result;
}

AFX_CORE_API CString AFXAPI operator+(const CString& string, char ch)
{
    CString result(string);
    result.AppendChar(ch);
    return result;
}

AFX_CORE_API CString AFXAPI operator+(char ch, const CString& string)
{
    CString result(ch, 1);
    result.Append(string);
    return result;
}

AFX_CORE_API CString AFXAPI operator+(const CString& string, LPCSTR lpsz)
{
    CString result(string);
    result.Append(lpsz);
    return result;
}

AFX_CORE_API CString AFXAPI operator+(LPCSTR lpsz, const CString& string)
{
    CString result;
    int nLength = CString::StringLength(lpsz);
    // Reserves the full length once, so the two appends below do not allocate again.
    result.Preallocate(nLength + string.GetLength());
    result.Append(lpsz, nLength);
    result.Append(string.GetString(), string.GetLength());
    return result;
}

// ---------------------------------------------------------------------------------------
// Comparison

int CString::Compare(LPCSTR lpsz) const
{
    return strcmp(m_pszData, lpsz != NULL ? lpsz : "");
}

int CString::CompareNoCase(LPCSTR lpsz) const
{
    // Unsigned, so that bytes above 127 sort after ASCII instead of turning negative.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_pszData);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(lpsz != NULL ? lpsz : "");
    for (;;)
    {
        unsigned char ca = *a, cb = *b;
        if (IsLead(ca) && a[1] != '\0')
        {
            // Double-byte characters compare byte by byte, unfolded.
            if (ca != cb)
                return ca < cb ? -1 : 1;
            // If the other text ends after its lead byte, its second byte is the terminator and
            // differs here, so the step by two cannot pass its end.
            if (a[1] != b[1])
                return a[1] < b[1] ? -1 : 1;
            a += 2;
            b += 2;
            continue;
        }
        ca = FoldLower(ca);
        cb = FoldLower(cb);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both bytes are equal at this point, so one zero means that both texts end here.
        if (ca == '\0')
            return 0;
        ++a;
        ++b;
    }
}

int CString::Collate(LPCSTR lpsz) const
{
    return strcoll(m_pszData, lpsz != NULL ? lpsz : "");
}

int CString::CollateNoCase(LPCSTR lpsz) const
{
    return _stricoll(m_pszData, lpsz != NULL ? lpsz : "");
}

// ---------------------------------------------------------------------------------------
// Extraction

CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nFirst > nLength)
        nFirst = nLength;
    if (nCount < 0)
        nCount = 0;
    // Compared with what is left rather than by adding nFirst and nCount, which could overflow.
    // For "abcdef", Mid(4, 10) is cut to 2 bytes and gives "ef". Positions and counts are bytes,
    // so a cut can fall inside a double-byte character.
    if (nCount > nLength - nFirst)
        nCount = nLength - nFirst;
    // The whole text is returned by the copy constructor, which can share the buffer.
    if (nFirst == 0 && nCount == nLength)
        return *this;
    return CString(m_pszData + nFirst, nCount);
}

CString CString::Mid(int nFirst) const
{
    // The count is larger than needed for nFirst above zero; the other overload cuts it to the
    // rest of the text.
    return Mid(nFirst, GetLength());
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    int nLength = GetLength();
    if (nCount < 0)
        nCount = 0;
    if (nCount >= nLength)
        return *this;
    return CString(m_pszData + nLength - nCount, nCount);
}

CString CString::SpanIncluding(LPCSTR lpszCharSet) const
{
    // Without a set nothing can be included, so the result is empty; SpanExcluding returns the
    // whole text for the same reason.
    if (lpszCharSet == NULL)
        return CString();
    return Left(SpanBytes(m_pszData, m_pszData + GetLength(), lpszCharSet, true));
}

CString CString::SpanExcluding(LPCSTR lpszCharSet) const
{
    if (lpszCharSet == NULL)
        return *this;
    return Left(SpanBytes(m_pszData, m_pszData + GetLength(), lpszCharSet, false));
}

// ---------------------------------------------------------------------------------------
// In-place changes

CString& CString::MakeUpper()
{
    int nLength = GetLength();
    if (nLength == 0)
        return *this;
    // The text may be shared with other strings and has to be private before it is changed in
    // place.
    char* p = PrepareWrite(nLength, nLength);
    ShiftLetters(p, p + nLength, 'a', 'z', 'A' - 'a');
    return *this;
}

CString& CString::MakeLower()
{
    int nLength = GetLength();
    if (nLength == 0)
        return *this;
    char* p = PrepareWrite(nLength, nLength);
    ShiftLetters(p, p + nLength, 'A', 'Z', 'a' - 'A');
    return *this;
}

CString& CString::MakeReverse()
{
    int nLength = GetLength();
    if (nLength < 2)
        return *this;
    // Characters change places; the two bytes of a double-byte character keep their order.
    CString result;
    // Filled from the back while the source is read from the front. "abc" puts 'a' at index 2, 'b'
    // at 1 and 'c' at 0.
    char* dest = result.PrepareWrite(nLength, 0) + nLength;
    const char* end = m_pszData + nLength;
    for (const char* p = m_pszData; p < end;)
    {
        int nSize = CharSize(p, end);
        dest -= nSize;
        memcpy(dest, p, nSize);
        p += nSize;
    }
    result.SetLengthUnchecked(nLength);
    *this = std::move(result);
    return *this;
}

int CString::Replace(char chOld, char chNew)
{
    int nLength = GetLength();
    const char* end = m_pszData + nLength;
    int nCount = 0;
    // Counts first, so a string without a match keeps sharing its buffer.
    for (const char* p = m_pszData; p < end;)
    {
        int nSize = CharSize(p, end);
        if (nSize == 1 && *p == chOld)
            ++nCount;
        p += nSize;
    }
    if (nCount == 0 || chOld == chNew)
        return nCount;
    char* p = PrepareWrite(nLength, nLength);
    // PrepareWrite may have moved the text, so the end computed from the old buffer no longer
    // applies.
    end = p + nLength;
    while (p < end)
    {
        // The size is taken before the byte changes, so the walk follows the old text.
        int nSize = CharSize(p, end);
        if (nSize == 1 && *p == chOld)
            *p = chNew;
        p += nSize;
    }
    return nCount;
}

int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew)
{
    int nOldLength = StringLength(lpszOld);
    if (nOldLength == 0)
        return 0;
    // Copies, since either text may lie inside this string.
    CString strOld(lpszOld, nOldLength);
    CString strNew(lpszNew, StringLength(lpszNew));
    int nNewLength = strNew.GetLength();

    int nLength = GetLength();
    const char* end = m_pszData + nLength;
    CString result;
    int nCount = 0;
    const char* pCopied = m_pszData;
    for (const char* p = m_pszData; p < end;)
    {
        // Tried only at character starts, so a match cannot begin at a trail byte. The search goes
        // on behind the match and the inserted text is not searched again: replacing "a" by "aa"
        // in "aba" gives "aabaa" and returns 2.
        if (end - p >= nOldLength && memcmp(p, strOld.m_pszData, nOldLength) == 0)
        {
            // Copies the unchanged text since the last match in one piece; pCopied marks the end
            // of what has already been handled.
            result.Append(pCopied, (int)(p - pCopied));
            result.Append(strNew.m_pszData, nNewLength);
            p += nOldLength;
            pCopied = p;
            ++nCount;
        }
        else
        {
            p += CharSize(p, end);
        }
    }
    if (nCount > 0)
    {
        // Adds what follows the last match. Without a match the string keeps its buffer and result
        // is dropped.
        result.Append(pCopied, (int)(end - pCopied));
        *this = std::move(result);
    }
    return nCount;
}

int CString::Remove(char chRemove)
{
    int nLength = GetLength();
    // Leaves before PrepareWrite when there is nothing to remove, so a shared buffer is not copied
    // for nothing.
    if (Find(chRemove) < 0)
        return 0;
    char* p = PrepareWrite(nLength, nLength);
    const char* end = p + nLength;
    char* dest = p;
    int nCount = 0;
    while (p < end)
    {
        int nSize = CharSize(p, end);
        if (nSize == 1 && *p == chRemove)
        {
            ++nCount;
        }
        else
        {
            // dest is never ahead of p, so unread text is not overwritten. The two places can
            // overlap when a double-byte character moves by one byte, hence memmove.
            memmove(dest, p, nSize);
            dest += nSize;
        }
        p += nSize;
    }
    SetLengthUnchecked(nLength - nCount);
    return nCount;
}

int CString::Insert(int nIndex, char ch)
{
    return Insert(nIndex, CString(ch, 1));
}

int CString::Insert(int nIndex, LPCSTR pstr)
{
    int nLength = GetLength();
    int nInsert = StringLength(pstr);
    if (nInsert == 0)
        return nLength;
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > nLength)
        nIndex = nLength;
    if (nInsert > INT_MAX - nLength)
        AfxThrowMemoryException();
    // pstr may lie in this string, whose buffer can be freed by PrepareWrite or shifted by the
    // memmove below.
    CString copy(pstr, nInsert);
    char* p = PrepareWrite(nLength + nInsert, nLength);
    // Opens the gap from the old tail: "cd" into "abef" at 2 moves "ef" from index 2 to 4 and then
    // fills 2 and 3, giving "abcdef" and the result 6.
    memmove(p + nIndex + nInsert, p + nIndex, nLength - nIndex);
    memcpy(p + nIndex, copy.m_pszData, nInsert);
    SetLengthUnchecked(nLength + nInsert);
    return nLength + nInsert;
}

int CString::Delete(int nIndex, int nCount)
{
    int nLength = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    // Returns before PrepareWrite, so the trim methods can pass a count of 0 without causing a
    // copy.
    if (nIndex >= nLength || nCount <= 0)
        return nLength;
    if (nCount > nLength - nIndex)
        nCount = nLength - nIndex;
    char* p = PrepareWrite(nLength, nLength);
    // Closes the gap: Delete(2, 3) on "abcdef" moves one byte from index 5 to 2, leaving "abf" and
    // returning 3.
    memmove(p + nIndex, p + nIndex + nCount, nLength - nIndex - nCount);
    SetLengthUnchecked(nLength - nCount);
    return nLength - nCount;
}

namespace
{
// Byte counts of the leading and trailing runs of characters accepted by match(p, size).
template<class Match>
int LeadingRun(const char* s, int nLength, Match match)
{
    const char* end = s + nLength;
    const char* p = s;
    while (p < end)
    {
        int nSize = CharSize(p, end);
        if (!match(p, nSize))
            break;
        p += nSize;
    }
    return (int)(p - s);
}

template<class Match>
int KeptBeforeTrailingRun(const char* s, int nLength, Match match)
{
    // Walks from the start: a trail byte must never be mistaken for a character.
    const char* end = s + nLength;
    const char* pKeepEnd = s;
    for (const char* p = s; p < end;)
    {
        int nSize = CharSize(p, end);
        p += nSize;
        // Each rejected character moves the end of the kept part behind itself, so accepted ones
        // in the middle survive: "a b " with spaces gives 3, and a text made only of spaces gives
        // 0.
        if (!match(p - nSize, nSize))
            pKeepEnd = p;
    }
    return (int)(pKeepEnd - s);
}
}

CString& CString::Trim()
{
    // The right end goes first, so TrimLeft has fewer bytes to move.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

CString& CString::Trim(LPCSTR lpszTargets)
{
    return TrimRight(lpszTargets).TrimLeft(lpszTargets);
}

CString& CString::TrimLeft()
{
    Delete(0, LeadingRun(m_pszData, GetLength(), IsSpace));
    return *this;
}

CString& CString::TrimLeft(char chTarget)
{
    Delete(0, LeadingRun(m_pszData, GetLength(),
                         [chTarget](const char* p, int nSize) { return nSize == 1 && *p == chTarget; }));
    return *this;
}

CString& CString::TrimLeft(LPCSTR lpszTargets)
{
    // Without targets no character can match, so the walk is skipped.
    if (lpszTargets == NULL || *lpszTargets == '\0')
        return *this;
    Delete(0, LeadingRun(m_pszData, GetLength(), [lpszTargets](const char* p, int nSize) {
               return InSet(p, nSize, lpszTargets);
           }));
    return *this;
}

CString& CString::TrimRight()
{
    Truncate(KeptBeforeTrailingRun(m_pszData, GetLength(), IsSpace));
    return *this;
}

CString& CString::TrimRight(char chTarget)
{
    Truncate(KeptBeforeTrailingRun(m_pszData, GetLength(), [chTarget](const char* p, int nSize) {
        return nSize == 1 && *p == chTarget;
    }));
    return *this;
}

CString& CString::TrimRight(LPCSTR lpszTargets)
{
    if (lpszTargets == NULL || *lpszTargets == '\0')
        return *this;
    Truncate(KeptBeforeTrailingRun(m_pszData, GetLength(), [lpszTargets](const char* p, int nSize) {
        return InSet(p, nSize, lpszTargets);
    }));
    return *this;
}

// Shortens only; a length at or above the current one changes nothing. A length of 0 also gives up
// the buffer, while Delete keeps it after removing all the text.
void CString::Truncate(int nNewLength)
{
    int nLength = GetLength();
    if (nNewLength < 0)
        nNewLength = 0;
    if (nNewLength >= nLength)
        return;
    if (nNewLength == 0)
    {
        Empty();
        return;
    }
    // Only the part that stays is copied if the buffer turns out to be shared.
    PrepareWrite(nLength, nNewLength);
    SetLengthUnchecked(nNewLength);
}

// ---------------------------------------------------------------------------------------
// Searching

int CString::Find(char ch, int nStart) const
{
    int nLength = GetLength();
    if (nStart < 0 || nStart >= nLength)
        return -1;
    const char* end = m_pszData + nLength;
    // nStart should lie at the start of a character. From the middle of a double-byte character,
    // the trail byte would be read as a character of its own.
    for (const char* p = m_pszData + nStart; p < end;)
    {
        int nSize = CharSize(p, end);
        if (nSize == 1 && *p == ch)
            return (int)(p - m_pszData);
        p += nSize;
    }
    return -1;
}

int CString::Find(LPCSTR lpszSub, int nStart) const
{
    int nLength = GetLength();
    if (lpszSub == NULL || nStart < 0 || nStart > nLength)
        return -1;
    int nSub = (int)strlen(lpszSub);
    const char* end = m_pszData + nLength;
    // An empty lpszSub matches at once at nStart, even when nStart equals the length. A longer one
    // stops as soon as fewer than nSub bytes are left.
    for (const char* p = m_pszData + nStart; p + nSub <= end;)
    {
        if (memcmp(p, lpszSub, nSub) == 0)
            return (int)(p - m_pszData);
        p += CharSize(p, end);
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    const char* end = m_pszData + GetLength();
    int nFound = -1;
    // Walks forward and remembers the last match, because going backward it could not tell a trail
    // byte from a character.
    for (const char* p = m_pszData; p < end;)
    {
        int nSize = CharSize(p, end);
        if (nSize == 1 && *p == ch)
            nFound = (int)(p - m_pszData);
        p += nSize;
    }
    return nFound;
}

int CString::FindOneOf(LPCSTR lpszCharSet) const
{
    if (lpszCharSet == NULL)
        return -1;
    const char* end = m_pszData + GetLength();
    for (const char* p = m_pszData; p < end;)
    {
        int nSize = CharSize(p, end);
        if (InSet(p, nSize, lpszCharSet))
            return (int)(p - m_pszData);
        p += nSize;
    }
    return -1;
}

// Returns the next token and moves iStart behind the delimiter that ended it. For "a,b" and ",",
// starting at 0, the calls give "a" with iStart 2, "b" with iStart 3, then an empty string with
// iStart -1. Start with iStart 0 and stop at -1.
CString CString::Tokenize(LPCSTR pszTokens, int& iStart) const
{
    int nLength = GetLength();
    if (iStart < 0 || iStart >= nLength)
    {
        iStart = -1;
        return CString();
    }
    if (pszTokens == NULL || *pszTokens == '\0')
    {
        // No delimiters: the rest is one token, and the next call ends the walk.
        CString token = Mid(iStart);
        iStart = nLength;
        return token;
    }
    const char* end = m_pszData + nLength;
    const char* p = m_pszData + iStart;
    // Skips all delimiters in front, so adjacent ones yield no empty tokens: ",,a" gives "a"
    // straight away.
    while (p < end)
    {
        int nSize = CharSize(p, end);
        if (!InSet(p, nSize, pszTokens))
            break;
        p += nSize;
    }
    if (p >= end)
    {
        iStart = -1;
        return CString();
    }
    const char* pToken = p;
    while (p < end)
    {
        int nSize = CharSize(p, end);
        if (InSet(p, nSize, pszTokens))
            break;
        p += nSize;
    }
    CString token(pToken, (int)(p - pToken));
    // Steps over one delimiter, which may take two bytes. At the end of the text nothing is added,
    // and the next call reports the end.
    iStart = (int)(p - m_pszData) + (p < end ? CharSize(p, end) : 0);
    return token;
}

// ---------------------------------------------------------------------------------------
// Formatting

void CString::FormatV(LPCSTR lpszFormat, va_list argList)
{
    if (lpszFormat == NULL)
        AfxThrowInvalidArgException();
    va_list argCount;
    // The measuring pass uses up its argument list, so it works on a copy and the original stays
    // fresh for the second pass.
    va_copy(argCount, argList);
    int nLength = vsnprintf(NULL, 0, lpszFormat, argCount);
    va_end(argCount);
    // Takes in a negative result, which reports a formatting error, as well as empty output.
    if (nLength <= 0)
    {
        Empty();
        return;
    }
    // Into a new buffer: the arguments may point into this string.
    CString result;
    char* p = result.PrepareWrite(nLength, 0);
    // The size includes the terminator, for which AllocData reserves the extra byte.
    vsnprintf(p, (size_t)nLength + 1, lpszFormat, argList);
    result.SetLengthUnchecked(nLength);
    *this = std::move(result);
}

void CString::AppendFormatV(LPCSTR lpszFormat, va_list argList)
{
    // Formatted apart from this string, since an argument may point to its present text.
    CString result;
    result.FormatV(lpszFormat, argList);
    Append(result);
}

void AFX_CDECL CString::FormatArgs(LPCSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    FormatV(lpszFormat, argList);
    va_end(argList);
}

void AFX_CDECL CString::FormatArgsFromID(UINT nFormatID, ...)
{
    CString strFormat;
    if (!strFormat.LoadString(nFormatID))
    {
        Empty();
        return;
    }
    va_list argList;
    va_start(argList, nFormatID);
    FormatV(strFormat, argList);
    va_end(argList);
}

void AFX_CDECL CString::AppendFormatArgs(LPCSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    AppendFormatV(lpszFormat, argList);
    va_end(argList);
}

void AFX_CDECL CString::AppendFormatArgsFromID(UINT nFormatID, ...)
{
    CString strFormat;
    // If the resource is missing the text stays unchanged, whereas FormatArgsFromID empties it.
    if (!strFormat.LoadString(nFormatID))
        return;
    va_list argList;
    va_start(argList, nFormatID);
    AppendFormatV(strFormat, argList);
    va_end(argList);
}

// Uses the numbered inserts of FormatMessage, such as %1 and %2, instead of printf formats. A
// failure leaves the string empty.
void CString::FormatMessageV(LPCSTR lpszFormat, va_list* pArgList)
{
    if (lpszFormat == NULL)
        AfxThrowInvalidArgException();
    LPSTR pBuffer = NULL;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function stores the address of a buffer of its own
    // in pBuffer, hence the cast of &pBuffer. That buffer has to be freed with LocalFree.
    DWORD nLength = ::FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, lpszFormat,
                                     0, 0, reinterpret_cast<LPSTR>(&pBuffer), 0, pArgList);
    if (nLength == 0 || pBuffer == NULL)
        Empty();
    else
        SetString(pBuffer, (int)nLength);
    if (pBuffer != NULL)
        ::LocalFree(pBuffer);
}

void AFX_CDECL CString::FormatMessageArgs(LPCSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    FormatMessageV(lpszFormat, &argList);
    va_end(argList);
}

void AFX_CDECL CString::FormatMessageArgsFromID(UINT nFormatID, ...)
{
    CString strFormat;
    if (!strFormat.LoadString(nFormatID))
    {
        Empty();
        return;
    }
    va_list argList;
    va_start(argList, nFormatID);
    FormatMessageV(strFormat, &argList);
    va_end(argList);
}

// ---------------------------------------------------------------------------------------
// Resources

BOOL CString::LoadString(UINT nID)
{
    return LoadString(AfxGetResourceHandle(), nID);
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID)
{
    // Converted from the resource's own UTF-16 text: LoadStringA into a fixed buffer cuts the
    // text before a double-byte character that does not fit, and that cut looks like a
    // complete string.
    LPCWSTR pszResource = NULL;
    // A buffer size of 0 makes LoadStringW return a pointer into the resource itself. That text is
    // read-only and need not be terminated, so nChars has to go along with it.
    int nChars = ::LoadStringW(hInstance, nID, reinterpret_cast<LPWSTR>(&pszResource), 0);
    if (nChars <= 0 || pszResource == NULL)
    {
        Empty();
        return FALSE;
    }
    int nLength = ::WideCharToMultiByte(CP_ACP, 0, pszResource, nChars, NULL, 0, NULL, NULL);
    if (nLength <= 0)
    {
        // A failed load discards the previous text too.
        Empty();
        return FALSE;
    }
    CString result;
    char* p = result.PrepareWrite(nLength, 0);
    ::WideCharToMultiByte(CP_ACP, 0, pszResource, nChars, p, nLength, NULL, NULL);
    result.SetLengthUnchecked(nLength);
    *this = std::move(result);
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Raw buffer access

LPSTR CString::GetBuffer()
{
    int nLength = GetLength();
    // Even an empty string gets a writable buffer here. After changing the length of the text
    // through the pointer, the caller must call ReleaseBuffer, since the stored length is not
    // updated until then.
    return PrepareWrite(nLength, nLength);
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength < 0)
        AfxThrowInvalidArgException();
    int nLength = GetLength();
    // A request below the current length still gets room for the whole text, so nothing is cut.
    return PrepareWrite(nMinBufLength > nLength ? nMinBufLength : nLength, nLength);
}

LPSTR CString::GetBufferSetLength(int nNewLength)
{
    if (nNewLength < 0)
        AfxThrowInvalidArgException();
    // When the string grows, the bytes between the old text and nNewLength are not initialised;
    // the caller has to fill them.
    char* p = PrepareWrite(nNewLength, nNewLength);
    SetLengthUnchecked(nNewLength);
    return p;
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < -1)
        AfxThrowInvalidArgException();
    CStringData* pData = GetData();
    if (pData == NilData())
        return;
    if (pData->nRefs > 1)
    {
        // Not taken with GetBuffer: nothing was written, but the length may still change.
        PrepareWrite(pData->nDataLength, pData->nDataLength);
        // PrepareWrite has moved the text to a new buffer, so the old header must not be used any
        // more.
        pData = GetData();
    }
    int nAlloc = pData->nAllocLength;
    // The search is bounded by the allocation: if no terminator is found, the length becomes
    // nAlloc and the terminator goes into the extra byte behind it.
    if (nNewLength == -1)
        nNewLength = (int)strnlen(m_pszData, nAlloc);
    else if (nNewLength > nAlloc)
        nNewLength = nAlloc;
    SetLengthUnchecked(nNewLength);
}

void CString::ReleaseBufferSetLength(int nNewLength)
{
    if (nNewLength < 0)
        AfxThrowInvalidArgException();
    ReleaseBuffer(nNewLength);
}

void CString::Preallocate(int nLength)
{
    int nOldLength = GetLength();
    // Only the room grows; text and length stay the same.
    if (nLength > nOldLength)
        PrepareWrite(nLength, nOldLength);
}

void CString::FreeExtra()
{
    CStringData* pData = GetData();
    // A shared buffer is left alone, since a smaller copy would add memory while the other strings
    // still hold the large one.
    if (pData == NilData() || pData->nRefs > 1 || pData->nAllocLength == pData->nDataLength)
        return;
    int nLength = pData->nDataLength;
    if (nLength == 0)
    {
        Empty();
        return;
    }
    CStringData* pNew = AllocData(nLength);
    memcpy(pNew->data(), m_pszData, nLength + 1);
    pNew->nDataLength = nLength;
    // A locked string stays locked, although its text now has a different address.
    pNew->nRefs = pData->nRefs < 0 ? -1 : 1;
    Release();
    m_pszData = pNew->data();
}

LPSTR CString::LockBuffer()
{
    // GetBuffer has to run first: it makes the buffer private, and -1 must not overwrite the count
    // of a buffer that other strings use. From then on a copy of this string receives its own
    // text.
    char* p = GetBuffer();
    GetData()->nRefs = -1;
    return p;
}

void CString::UnlockBuffer()
{
    CStringData* pData = GetData();
    if (pData != NilData() && pData->nRefs < 0)
        pData->nRefs = 1;
}

// ---------------------------------------------------------------------------------------
// Conversions

BSTR CString::AllocSysString() const
{
    int nLength = GetLength();
    int nWide = nLength > 0 ? ::MultiByteToWideChar(CP_ACP, 0, m_pszData, nLength, NULL, 0) : 0;
    // Allocates nWide characters and a terminator, uninitialised; the conversion below fills them.
    // The caller owns the result and frees it with SysFreeString.
    BSTR bstr = ::SysAllocStringLen(NULL, nWide);
    if (bstr == NULL)
        AfxThrowMemoryException();
    if (nWide > 0)
        ::MultiByteToWideChar(CP_ACP, 0, m_pszData, nLength, bstr, nWide);
    return bstr;
}

BSTR CString::SetSysString(BSTR* pbstr) const
{
    if (pbstr == NULL)
        AfxThrowInvalidArgException();
    int nLength = GetLength();
    int nWide = nLength > 0 ? ::MultiByteToWideChar(CP_ACP, 0, m_pszData, nLength, NULL, 0) : 0;
    // Replaces the string in *pbstr, so the caller's earlier pointer to it is no longer valid
    // afterwards.
    if (!::SysReAllocStringLen(pbstr, NULL, nWide))
        AfxThrowMemoryException();
    if (nWide > 0)
        ::MultiByteToWideChar(CP_ACP, 0, m_pszData, nLength, *pbstr, nWide);
    return *pbstr;
}

BOOL CString::GetEnvironmentVariable(LPCSTR pszVar)
{
    Empty();
    if (pszVar == NULL || *pszVar == '\0')
        return FALSE;
    // Through the wide form: the ANSI one of some systems cuts values with double-byte
    // characters short.
    int nName = ::MultiByteToWideChar(CP_ACP, 0, pszVar, -1, NULL, 0);
    if (nName <= 0)
        return FALSE;
    std::vector<WCHAR> name(nName);
    ::MultiByteToWideChar(CP_ACP, 0, pszVar, -1, name.data(), nName);
    std::vector<WCHAR> value;
    // With no buffer the call returns the size including the terminator, or 0 if the variable does
    // not exist.
    DWORD nSize = ::GetEnvironmentVariableW(name.data(), NULL, 0);
    // The variable may change between calls; retry while it keeps growing.
    for (int nTries = 0; nSize != 0 && nTries < 4; ++nTries)
    {
        value.resize(nSize + 1);
        DWORD nGot = ::GetEnvironmentVariableW(name.data(), value.data(), (DWORD)value.size());
        if (nGot == 0)
            return FALSE;
        // On success the count excludes the terminator and is below the buffer size; otherwise it
        // is the size now needed. For "abc" the sizes are 4, then a buffer of 5 and a result of 3.
        // If the value has grown to 7 characters, the result is 8 and the next buffer has 9.
        if (nGot < value.size())
        {
            AssignWide(value.data(), (int)nGot);
            return TRUE;
        }
        nSize = nGot;
    }
    return FALSE;
}

bool CString::AnsiToOem()
{
    int nLength = GetLength();
    if (nLength == 0)
        return true;
    char* p = PrepareWrite(nLength, nLength);
    // Source and target may be the same buffer in this ANSI form. The length is passed explicitly,
    // so zero bytes inside the text do not end the conversion.
    return ::CharToOemBuffA(p, p, (DWORD)nLength) != FALSE;
}

bool CString::OemToAnsi()
{
    int nLength = GetLength();
    if (nLength == 0)
        return true;
    char* p = PrepareWrite(nLength, nLength);
    return ::OemToCharBuffA(p, p, (DWORD)nLength) != FALSE;
}
