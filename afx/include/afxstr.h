// CString: a reference-counted, copy-on-write string of char in the ANSI code page.
// Searching, trimming and case changes step over double-byte characters as whole
// characters, so a trail byte never matches a single-byte character.
// Included by afx.h.
#pragma once

#include "afx.h"
#include <functional>

typedef WCHAR OLECHAR;
typedef OLECHAR* BSTR;

// Header in front of the characters of every non-empty CString.
struct CStringData
{
    volatile LONG nRefs;  // > 0: shared count; -1: locked (never shared)
    int nDataLength;      // characters, not counting the terminator
    int nAllocLength;     // room for characters, not counting the terminator
    int nReserved;
    char* data() { return reinterpret_cast<char*>(this + 1); }
};

class CString;

// Arguments of Format and AppendFormat pass through here: a CString goes on as its
// characters (a class object cannot travel through "..." in this compiler's ABI), every
// other argument as it is.
namespace AfxFormat
{
template<class T>
inline const T& Arg(const T& value) { return value; }
inline LPCSTR Arg(const CString& value);
}

class AFX_CORE_CLASS CString
{
public:
    typedef char XCHAR;
    typedef char* PXSTR;
    typedef const char* PCXSTR;
    typedef char YCHAR;

    CString();
    CString(const CString& stringSrc);
    CString(CString&& stringSrc) noexcept;
    // A value made with MAKEINTRESOURCE loads that string resource instead.
    CString(LPCSTR lpsz);
    CString(LPCSTR lpch, int nLength);
    CString(const unsigned char* psz);
    CString(LPCWSTR lpsz);
    CString(LPCWSTR lpch, int nLength);
    explicit CString(char ch, int nRepeat = 1);
    ~CString();

    // Size
    int GetLength() const { return GetData()->nDataLength; }
    int GetAllocLength() const { return GetData()->nAllocLength; }
    BOOL IsEmpty() const { return GetData()->nDataLength == 0; }
    void Empty();

    // Characters. GetAt and operator[] accept 0..GetLength() (the terminator at the end);
    // SetAt accepts 0..GetLength()-1; other indexes throw CInvalidArgException*.
    char GetAt(int nIndex) const;
    char operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, char ch);
    operator LPCSTR() const { return m_pszData; }
    LPCSTR GetString() const { return m_pszData; }

    // Assignment and concatenation
    CString& operator=(const CString& stringSrc);
    CString& operator=(CString&& stringSrc) noexcept;
    CString& operator=(LPCSTR lpsz);
    CString& operator=(const unsigned char* psz);
    CString& operator=(LPCWSTR lpsz);
    CString& operator=(char ch);
    CString& operator+=(const CString& string);
    CString& operator+=(LPCSTR lpsz);
    CString& operator+=(char ch);
    void SetString(LPCSTR psz);
    void SetString(LPCSTR psz, int nLength);
    void Append(const CString& strSrc);
    void Append(LPCSTR psz);
    void Append(LPCSTR psz, int nLength);
    void AppendChar(char ch);

    friend AFX_CORE_API CString AFXAPI operator+(const CString& string1, const CString& string2);
    friend AFX_CORE_API CString AFXAPI operator+(const CString& string, char ch);
    friend AFX_CORE_API CString AFXAPI operator+(char ch, const CString& string);
    friend AFX_CORE_API CString AFXAPI operator+(const CString& string, LPCSTR lpsz);
    friend AFX_CORE_API CString AFXAPI operator+(LPCSTR lpsz, const CString& string);

    // Comparison: Compare and CompareNoCase give <0, 0, >0; NoCase folds single-byte
    // letters only. Collate and CollateNoCase follow the run-time library's locale.
    int Compare(LPCSTR lpsz) const;
    int CompareNoCase(LPCSTR lpsz) const;
    int Collate(LPCSTR lpsz) const;
    int CollateNoCase(LPCSTR lpsz) const;

    // Extraction. Counts and positions are clamped to the string.
    CString Mid(int nFirst, int nCount) const;
    CString Mid(int nFirst) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    // The leading characters that are (not) in the set.
    CString SpanIncluding(LPCSTR lpszCharSet) const;
    CString SpanExcluding(LPCSTR lpszCharSet) const;

    // In-place changes
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(char chOld, char chNew);
    int Replace(LPCSTR lpszOld, LPCSTR lpszNew);
    int Remove(char chRemove);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, LPCSTR pstr);
    int Delete(int nIndex, int nCount = 1);
    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(LPCSTR lpszTargets);
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(LPCSTR lpszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(LPCSTR lpszTargets);
    void Truncate(int nNewLength);

    // Searching: byte index of the first match at or after nStart, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(LPCSTR lpszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR lpszCharSet) const;
    // The next token at or after iStart, delimited by characters of pszTokens; iStart moves
    // past it, or becomes -1 (and the result is empty) when no token is left.
    CString Tokenize(LPCSTR pszTokens, int& iStart) const;

    // Formatting (printf syntax). A CString argument may be given for %s.
    template<class... Args>
    void Format(LPCSTR lpszFormat, const Args&... args)
    {
        FormatArgs(lpszFormat, AfxFormat::Arg(args)...);
    }
    template<class... Args>
    void Format(UINT nFormatID, const Args&... args)
    {
        FormatArgsFromID(nFormatID, AfxFormat::Arg(args)...);
    }
    template<class... Args>
    void AppendFormat(LPCSTR lpszFormat, const Args&... args)
    {
        AppendFormatArgs(lpszFormat, AfxFormat::Arg(args)...);
    }
    template<class... Args>
    void AppendFormat(UINT nFormatID, const Args&... args)
    {
        AppendFormatArgsFromID(nFormatID, AfxFormat::Arg(args)...);
    }
    void FormatV(LPCSTR lpszFormat, va_list argList);
    void AppendFormatV(LPCSTR lpszFormat, va_list argList);
    // FormatMessage syntax (%1, %2!d!, ...).
    template<class... Args>
    void FormatMessage(LPCSTR lpszFormat, const Args&... args)
    {
        FormatMessageArgs(lpszFormat, AfxFormat::Arg(args)...);
    }
    template<class... Args>
    void FormatMessage(UINT nFormatID, const Args&... args)
    {
        FormatMessageArgsFromID(nFormatID, AfxFormat::Arg(args)...);
    }
    void FormatMessageV(LPCSTR lpszFormat, va_list* pArgList);

    // Resources: FALSE (and an empty string) when the string resource does not exist.
    BOOL LoadString(UINT nID);
    BOOL LoadString(HINSTANCE hInstance, UINT nID);

    // Raw buffer access. GetBuffer gives room for at least nMinBufLength characters plus
    // the terminator; ReleaseBuffer(-1) takes the length up to the first terminator
    // within the buffer.
    LPSTR GetBuffer();
    LPSTR GetBuffer(int nMinBufLength);
    LPSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void ReleaseBufferSetLength(int nNewLength);
    void Preallocate(int nLength);
    void FreeExtra();
    // A locked buffer is never shared with copies until UnlockBuffer.
    LPSTR LockBuffer();
    void UnlockBuffer();

    // OLE strings, converted through the ANSI code page; the caller frees the result.
    BSTR AllocSysString() const;
    BSTR SetSysString(BSTR* pbstr) const;

    BOOL GetEnvironmentVariable(LPCSTR pszVar);
    bool AnsiToOem();
    bool OemToAnsi();

    static int PASCAL StringLength(LPCSTR psz) { return psz != NULL ? (int)strlen(psz) : 0; }

private:
    char* m_pszData;  // the characters; a CStringData header precedes them

    CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pszData) - 1; }
    void AssignEmpty();
    void Release();
    // Makes the buffer unshared with room for nLength characters, keeping the first
    // min(nKeep, GetLength()) characters.
    char* PrepareWrite(int nLength, int nKeep);
    void SetLengthUnchecked(int nLength);
    void LoadFromResourceId(LPCSTR lpsz);
    void AssignWide(LPCWSTR lpsz, int nLength);

    void AFX_CDECL FormatArgs(LPCSTR lpszFormat, ...);
    void AFX_CDECL FormatArgsFromID(UINT nFormatID, ...);
    void AFX_CDECL AppendFormatArgs(LPCSTR lpszFormat, ...);
    void AFX_CDECL AppendFormatArgsFromID(UINT nFormatID, ...);
    void AFX_CDECL FormatMessageArgs(LPCSTR lpszFormat, ...);
    void AFX_CDECL FormatMessageArgsFromID(UINT nFormatID, ...);
};

typedef CString CStringA;

namespace AfxFormat
{
inline LPCSTR Arg(const CString& value) { return value.GetString(); }
}

inline bool operator==(const CString& s1, const CString& s2)
{
    return s1.GetLength() == s2.GetLength() && s1.Compare(s2) == 0;
}
inline bool operator==(const CString& s1, LPCSTR s2) { return s1.Compare(s2) == 0; }
inline bool operator==(LPCSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
inline bool operator!=(const CString& s1, const CString& s2) { return !(s1 == s2); }
inline bool operator!=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
inline bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
inline bool operator<(const CString& s1, LPCSTR s2) { return s1.Compare(s2) < 0; }
inline bool operator<(LPCSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
inline bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
inline bool operator>(const CString& s1, LPCSTR s2) { return s1.Compare(s2) > 0; }
inline bool operator>(LPCSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
inline bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
inline bool operator<=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) <= 0; }
inline bool operator<=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
inline bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
inline bool operator>=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) >= 0; }
inline bool operator>=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }

namespace std
{
template<>
struct hash<CString>
{
    size_t operator()(const CString& s) const noexcept
    {
        // FNV-1a over the bytes.
        size_t h = (size_t)14695981039346656037ULL;
        for (LPCSTR p = s.GetString(); *p != '\0'; ++p)
            h = (h ^ (unsigned char)*p) * (size_t)1099511628211ULL;
        return h;
    }
};
}

// TRACE in debug builds: formats like CString::Format and writes to the debugger.
template<class... Args>
inline void AfxTrace(LPCSTR lpszFormat, const Args&... args)
{
    AfxTraceArgs(lpszFormat, AfxFormat::Arg(args)...);
}
