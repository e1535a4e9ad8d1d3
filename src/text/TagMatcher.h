// A small matcher for the few pattern shapes the markup search needs: literal pieces joined by
// lazy gaps of any bytes, line breaks included (".*?" and ".+?"), matched case-sensitively.
// Matching is iterative and linear in the text, whatever its length.
#pragma once
#include <afxwin.h>
#include <vector>

namespace NS_UI_CUSTOM_TAG
{

class AFX_EXT_CLASS TagPattern
{
public:
    TagPattern();

    // Appends a literal piece; two literals in a row must match side by side.
    TagPattern& Literal(const CString& text);
    // Appends a lazy gap of at least nMinBytes bytes (".*?" is 0, ".+?" is 1).
    TagPattern& Gap(int nMinBytes);

    // Leftmost, shortest match in text[nFrom, nLength): its start and its end (one past the
    // last byte). FALSE when nothing matches.
    BOOL Search(LPCSTR pText, int nLength, int nFrom, int& nMatchStart, int& nMatchEnd) const;
    BOOL Search(const CString& text, int nFrom, int& nMatchStart, int& nMatchEnd) const;

    // The shapes of the markup: a whole occurrence "<name ... > ... </name>", its opening part
    // "<name ... >", its closing part, and one attribute name="value" with a non-empty value.
    // strOpenTag is the registered opening tag; its final ">" is where the opening part ends.
    static TagPattern Occurrence(const CString& strOpenTag, const CString& strCloseTag);
    static TagPattern Opening(const CString& strOpenTag);
    static TagPattern Closing(const CString& strCloseTag);
    static TagPattern Attribute(const CString& strName);

private:
    struct Piece
    {
        int nMinGap;      // bytes that must come before the piece; -1: no gap, side by side
        CString strText;
    };

    std::vector<Piece> m_pieces;
    int m_nPendingGap;    // gap not yet followed by a literal; -1 for none
};

}
