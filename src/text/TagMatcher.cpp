#include "stdafx.h"
#include "text/TagMatcher.h"
#include <string.h>

namespace NS_UI_CUSTOM_TAG
{

namespace
{
// First position >= nFrom where pNeedle occurs in pText[0, nLength), or -1.
int FindBytes(LPCSTR pText, int nLength, int nFrom, LPCSTR pNeedle, int nNeedle)
{
    if (nFrom < 0 || nFrom > nLength || nNeedle > nLength - nFrom)
        return -1;
    if (nNeedle == 0)
        return nFrom;
    const char* p = pText + nFrom;
    const char* pLast = pText + nLength - nNeedle;
    while (p <= pLast)
    {
        p = static_cast<const char*>(memchr(p, pNeedle[0], pLast - p + 1));
        if (p == NULL)
            return -1;
        if (memcmp(p, pNeedle, nNeedle) == 0)
            return static_cast<int>(p - pText);
        ++p;
    }
    return -1;
}

CString WithoutFinalBracket(const CString& strOpenTag)
{
    int n = strOpenTag.GetLength();
    if (n > 0 && strOpenTag[n - 1] == '>')
        return strOpenTag.Left(n - 1);
    return strOpenTag;
}
}

TagPattern::TagPattern()
    : m_nPendingGap(-1)
{
}

TagPattern& TagPattern::Literal(const CString& text)
{
    if (m_nPendingGap < 0 && !m_pieces.empty())
    {
        m_pieces.back().strText += text;
        return *this;
    }
    Piece piece;
    piece.nMinGap = m_nPendingGap;
    piece.strText = text;
    m_pieces.push_back(piece);
    m_nPendingGap = -1;
    return *this;
}

TagPattern& TagPattern::Gap(int nMinBytes)
{
    if (nMinBytes < 0)
        nMinBytes = 0;
    m_nPendingGap = (m_nPendingGap < 0 ? 0 : m_nPendingGap) + nMinBytes;
    return *this;
}

BOOL TagPattern::Search(LPCSTR pText, int nLength, int nFrom, int& nMatchStart, int& nMatchEnd) const
{
    if (pText == NULL || nLength < 0 || nFrom < 0 || nFrom > nLength)
        return FALSE;

    // Each piece is taken at its first place after the previous one. A later place can only
    // push the following pieces further right, and a later start can only do the same, so the
    // first attempt that fails means there is no match at all: no backtracking is needed.
    int nStart = nFrom;
    int nPos = nFrom;
    for (size_t i = 0; i < m_pieces.size(); ++i)
    {
        const Piece& piece = m_pieces[i];
        int nGap = piece.nMinGap < 0 ? 0 : piece.nMinGap;
        int nAt = FindBytes(pText, nLength, nPos + nGap, piece.strText, piece.strText.GetLength());
        if (nAt < 0)
            return FALSE;
        // A pattern that begins with a literal starts where that literal is found.
        if (i == 0 && piece.nMinGap < 0)
            nStart = nAt;
        nPos = nAt + piece.strText.GetLength();
    }
    if (m_nPendingGap > 0)
    {
        if (m_nPendingGap > nLength - nPos)
            return FALSE;
        nPos += m_nPendingGap;
    }
    nMatchStart = nStart;
    nMatchEnd = nPos;
    return TRUE;
}

BOOL TagPattern::Search(const CString& text, int nFrom, int& nMatchStart, int& nMatchEnd) const
{
    return Search(text.GetString(), text.GetLength(), nFrom, nMatchStart, nMatchEnd);
}

TagPattern TagPattern::Occurrence(const CString& strOpenTag, const CString& strCloseTag)
{
    TagPattern pattern;
    pattern.Literal(WithoutFinalBracket(strOpenTag)).Gap(0).Literal(">").Gap(0).Literal(strCloseTag);
    return pattern;
}

TagPattern TagPattern::Opening(const CString& strOpenTag)
{
    TagPattern pattern;
    pattern.Literal(WithoutFinalBracket(strOpenTag)).Gap(0).Literal(">");
    return pattern;
}

TagPattern TagPattern::Closing(const CString& strCloseTag)
{
    TagPattern pattern;
    pattern.Literal(strCloseTag);
    return pattern;
}

TagPattern TagPattern::Attribute(const CString& strName)
{
    TagPattern pattern;
    pattern.Literal(strName + "=\"").Gap(1).Literal("\"");
    return pattern;
}

}
