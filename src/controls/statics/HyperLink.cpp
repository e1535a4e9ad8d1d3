/*
 * Draws a static control as a web link and opens its URL, through the shell first and through a
 * browser program when the shell fails. Setters store state and, where it matters at once, resize
 * or invalidate an existing window; painting then picks colour and underline, lays the text out,
 * may correct the window height and draws. A click runs the same static opening code that callers
 * can use without a control, and its result decides the visited state. That code reaches the
 * shell, new processes and message boxes through one global table of replaceable function
 * pointers.
 */
#include "stdafx.h"
#include "controls/statics/HyperLink.h"
#include "controls/statics/HyperLinkSeam.h"
#include "core/VlSkinThemeMgr.h"
#include "core/GdiToolBox.h"
#include "core/MemDC.h"
#include "core/CLog4C.h"

// ---------------------------------------------------------------------------------------------
// The outside effects of opening a link.

namespace
{

HINSTANCE SystemShellExecute(HWND hWnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                             LPCSTR lpDirectory, INT nShowCmd)
{
    return ::ShellExecuteA(hWnd, lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd);
}

BOOL SystemStartProcess(LPCSTR lpApplication, LPCSTR lpCommandLine, int nShowCmd)
{
    STARTUPINFOA si;
    ::ZeroMemory(&si, sizeof(si));
    si.cb = sizeof(si);
    // Without this flag CreateProcess ignores wShowWindow and the caller's show command would have
    // no effect.
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = (WORD)nShowCmd;
    PROCESS_INFORMATION pi;
    ::ZeroMemory(&pi, sizeof(pi));
    // CreateProcess may write into its command line.
    CString strLine(lpCommandLine);
    BOOL bStarted = ::CreateProcessA(lpApplication, strLine.GetBuffer(strLine.GetLength()), NULL,
                                     NULL, FALSE, 0, NULL, NULL, &si, &pi);
    strLine.ReleaseBuffer();
    // The handles are filled in only on success. Closing them does not end the process; keeping
    // them would leak two handles per opened link.
    if (bStarted)
    {
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    }
    return bStarted;
}

int SystemMessageBox(LPCSTR lpText, UINT nType)
{
    return AfxMessageBox(lpText, nType);
}

const HYPERLINK_SEAM kSystemSeam = { &SystemShellExecute, &SystemStartProcess, &SystemMessageBox };
// GotoURL and ReportError read this table at each call, so a replacement also takes effect for
// controls that already exist.
HYPERLINK_SEAM g_seam = kSystemSeam;

// GotoURL's result when the registered browser was started directly: above the shell's highest
// error code (32), so callers see success.
const INT_PTR kProcessStarted = 33;

const char kEllipsis[] = "…";

// Any byte from 0x80 up counts as the first half of a pair, whatever the code page. A high byte at
// the very end counts as a single character, so a caller that steps by two does not run past the
// string. The index must be on a character boundary.
inline BOOL IsLeadByte(const CString& str, int i)
{
    return (BYTE)str[i] >= 0x80 && i + 1 < str.GetLength();
}

// Position of lpszWhat in str, skipping the trail bytes of double-byte characters; -1 if absent.
int FindDbcs(const CString& str, LPCSTR lpszWhat)
{
    const int nWhat = lstrlenA(lpszWhat);
    // A trail byte can equal an ASCII character, so a plain search could match in the middle of a
    // character. With the bytes 81 25 31, i goes from 0 to 2 and "%1" is not reported at 1.
    for (int i = 0; i + nWhat <= str.GetLength(); i += IsLeadByte(str, i) ? 2 : 1)
    {
        if (strncmp((LPCSTR)str + i, lpszWhat, nWhat) == 0)
            return i;
    }
    return -1;
}

// The URL as one double-quoted command-line argument. FALSE (nothing to run) for a URL with
// control characters, or one beginning with '-' that a browser would read as an option.
BOOL QuoteUrlArgument(LPCSTR lpszUrl, CString& strArg)
{
    const CString strUrl(lpszUrl);
    if (strUrl.IsEmpty() || strUrl[0] == '-')
        return FALSE;
    strArg = "\"";
    int nTrailingBackslashes = 0;
    for (int i = 0; i < strUrl.GetLength(); ++i)
    {
        const BYTE c = (BYTE)strUrl[i];
        if (c < 0x20 || c == 0x7F)
            return FALSE;
        if (IsLeadByte(strUrl, i))
        {
            strArg += strUrl.Mid(i, 2);
            ++i;
            // The second byte of a pair may have the value of a backslash without being one, so a
            // pair ends the run being counted.
            nTrailingBackslashes = 0;
            continue;
        }
        // A raw quote would close the argument early and the rest of the URL would be read as
        // further arguments.
        if (c == '"')
            strArg += "%22";
        else
            strArg += (char)c;
        nTrailingBackslashes = (c == '\\') ? nTrailingBackslashes + 1 : 0;
    }
    // Backslashes before the closing quote are doubled so that they do not escape it.
    for (int i = 0; i < nTrailingBackslashes; ++i)
        strArg += '\\';
    strArg += '"';
    return TRUE;
}

// The program of a registry command line: the quoted first token, else everything up to the
// first ".exe" that ends a token, else the first token. FALSE for an unterminated quote.
BOOL ParseProgram(const CString& strCommand, CString& strProgram)
{
    if (strCommand.IsEmpty())
        return FALSE;
    if (strCommand[0] == '"')
    {
        const int nClose = strCommand.Find('"', 1);
        if (nClose < 0)
            return FALSE;
        strProgram = strCommand.Mid(1, nClose - 1);
    }
    else
    {
        // The search runs on a lower-case copy so that ".EXE" is found too; the position is then
        // used on the original, which has the same length.
        CString strLower(strCommand);
        strLower.MakeLower();
        int nEnd = -1;
        // An unquoted path may contain spaces, so the first blank cannot be trusted as its end:
        // C:\Program Files\X\x.exe -a gives C:\Program Files\X\x.exe. In C:\a.exe.d\b.exe the
        // first ".exe" is followed by a dot and is passed over.
        for (int nAt = strLower.Find(".exe"); nAt >= 0; nAt = strLower.Find(".exe", nAt + 1))
        {
            const int nAfter = nAt + 4;
            if (nAfter == strLower.GetLength() || strLower[nAfter] == ' ' || strLower[nAfter] == '\t')
            {
                nEnd = nAfter;
                break;
            }
        }
        // Without a usable ".exe" the first blank ends the program: "foo -x" gives "foo", and a
        // command with no blank is taken whole.
        if (nEnd < 0)
        {
            nEnd = strCommand.FindOneOf(" \t");
            if (nEnd < 0)
                nEnd = strCommand.GetLength();
        }
        strProgram = strCommand.Left(nEnd);
    }
    if (strProgram.IsEmpty())
        return FALSE;
    if (strProgram.Find('%') >= 0)
    {
        char szExpanded[MAX_PATH];
        // The returned size counts the terminating null, so MAX_PATH itself still fits. After a
        // failure or a longer result the name stays unexpanded.
        const DWORD n = ::ExpandEnvironmentStringsA(strProgram, szExpanded, MAX_PATH);
        if (n > 0 && n <= MAX_PATH)
            strProgram = szExpanded;
    }
    // A bare program name is looked for along the search path, as the shell would.
    if (strProgram.FindOneOf("\\/:") < 0)
    {
        char szFound[MAX_PATH];
        // Here a successful result does not count the null, hence the strict comparison. The
        // ".exe" is added only to a name without an extension, and a name that is not found is
        // kept as it is.
        const DWORD n = ::SearchPathA(NULL, strProgram, ".exe", MAX_PATH, szFound, NULL);
        if (n > 0 && n < MAX_PATH)
            strProgram = szFound;
    }
    return TRUE;
}

// The standard small font of the library.
void GetSmallFontLogFont(LOGFONT& lf)
{
    ::ZeroMemory(&lf, sizeof(lf));
    // A positive height is the height of the character cell. The face name stays empty from the
    // zeroing, so GDI chooses a face from the other fields.
    lf.lfHeight = 12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_CHARACTER_PRECIS;
    lf.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
}

// lpszFormat must contain exactly one conversion, for nValue.
void WriteErrorLog(LPCSTR lpszFormat, long nValue)
{
    CString strMessage;
    strMessage.Format(lpszFormat, nValue);
    CLog4C::GetInstance()->WriteLog(strMessage, 3);
}

} // namespace

AFX_EXT_API void HyperLinkSeam_Set(const HYPERLINK_SEAM* pSeam)
{
    // Each call starts again from the system functions, so replacements from an earlier call do
    // not linger. A null member keeps the system function, and a null pSeam restores all of them.
    g_seam = kSystemSeam;
    if (pSeam == NULL)
        return;
    if (pSeam->pfnShellExecute)
        g_seam.pfnShellExecute = pSeam->pfnShellExecute;
    if (pSeam->pfnStartProcess)
        g_seam.pfnStartProcess = pSeam->pfnStartProcess;
    if (pSeam->pfnMessageBox)
        g_seam.pfnMessageBox = pSeam->pfnMessageBox;
}

AFX_EXT_API HYPERLINK_SEAM HyperLinkSeam_Get()
{
    return g_seam;
}

// ---------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHyperLink, CStatic)

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

CHyperLink::CHyperLink()
    : m_bOverControl(FALSE), m_bVisited(FALSE), m_bUnderline(TRUE), m_bAdjustToFit(TRUE),
      m_bLineWrap(FALSE), m_bMultiLine(FALSE), m_bCreatedByCode(FALSE), m_hLinkCursor(NULL),
      m_nToolTipType(TOOLTIP_URL), m_nToolTipMaxWidth(0), m_nWidthLimit(0), m_nMaxHeight(0),
      m_nLineDistance(0), m_nAlign(0), m_bTracking(FALSE), m_bUnderlineWhenInit(TRUE),
      m_bOwnCursor(FALSE)
{
    // Used only when a host painter leaves a colour unset.
    DWORD link = RGB(0, 0, 238);
    DWORD hover = ::GetSysColor(COLOR_HIGHLIGHT);
    DWORD visited = RGB(85, 26, 139);
    DWORD disabled = ::GetSysColor(COLOR_GRAYTEXT);
    IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();
    if (pPainter)
        pPainter->HyperLink_CfgColor(link, hover, visited, disabled);
    m_crLinkColour = link;
    m_crHoverColour = hover;
    m_crVisitedColour = visited;
    m_crDisableColour = disabled;
}

CHyperLink::~CHyperLink()
{
    if (m_ToolTip.GetSafeHwnd())
        m_ToolTip.DestroyWindow();
    // A cursor given to SetLinkCursor stays the caller's and the stock hand cursor is shared, so
    // only the copy made by SetDefaultCursor is destroyed.
    if (m_bOwnCursor && m_hLinkCursor)
        ::DestroyCursor(m_hLinkCursor);
}

BOOL CHyperLink::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID)
{
    // Set before the base call because MFC runs PreSubclassWindow during creation, and that method
    // reads the flag to decide about the caption and the tool tip.
    m_bCreatedByCode = TRUE;
    // A text given through SetText before creation wins over lpszText.
    if (m_strText.IsEmpty() && lpszText)
        m_strText = lpszText;
    return CStatic::Create(lpszText, dwStyle, rect, pParentWnd, nID);
}

BOOL CHyperLink::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                          DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          LPVOID lpParam)
{
    // As in Create, the flag and the text must be in place before PreSubclassWindow runs inside
    // the base call.
    m_bCreatedByCode = TRUE;
    if (m_strText.IsEmpty() && lpszWindowName)
        m_strText = lpszWindowName;
    return CStatic::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd,
                             nID, lpParam);
}

void CHyperLink::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // Without SS_NOTIFY a static sends no STN_CLICKED and lets mouse hits fall through to the
    // window below, so neither clicks nor hovering would work.
    ModifyStyle(0, SS_NOTIFY);
    // A dialog static shows its own caption until the host gives it another text.
    if (m_strText.IsEmpty() && !m_bCreatedByCode)
        GetWindowText(m_strText);
    // m_Font becomes an underlined or plain copy of the font the window already has. When it has
    // none, EnsureFont supplies one later.
    HFONT hFont = (HFONT)SendMessage(WM_GETFONT);
    if (hFont)
        RebuildFont(CFont::FromHandle(hFont), m_bUnderline);
    PositionWindow();
    SetDefaultCursor();
    // A subclassed window has its WM_CREATE behind it, so its tool tip is made here; a window
    // created by code gets its own in OnCreate.
    if (!m_bCreatedByCode)
        CreateToolTip();
}

BOOL CHyperLink::PreTranslateMessage(MSG* pMsg)
{
    // The tool tip control sees the mouse only through the messages relayed here, so skipping the
    // relay is what keeps TOOLTIP_NONE silent.
    if (m_nToolTipType != TOOLTIP_NONE && m_ToolTip.GetSafeHwnd())
        m_ToolTip.RelayEvent(pMsg);
    return CStatic::PreTranslateMessage(pMsg);
}

// ---------------------------------------------------------------------------------------------
// Text and look

void CHyperLink::SetText(const CString& strText)
{
    m_strText = strText;
    PositionWindow();
    if (GetSafeHwnd())
    {
        // Only an existing tool tip is refreshed here, whereas SetURL creates a missing one.
        if (m_ToolTip.GetSafeHwnd())
            UpdateToolTip();
        Invalidate();
    }
}

void CHyperLink::SetURL(CString strURL)
{
    m_strURL = strURL;
    // The other tool tip types do not show the URL, so they need no refresh.
    if (GetSafeHwnd() && m_nToolTipType == TOOLTIP_URL)
        CreateToolTip();
}

CSize CHyperLink::CalSize()
{
    if (!GetSafeHwnd())
        return CSize(0, 0);
    EnsureFont();
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_Font);
    const CSize size = dc.GetTextExtent(m_strText);
    dc.SelectObject(pOldFont);
    return size;
}

void CHyperLink::SetColours(DWORD crLinkColour, DWORD crVisitedColour, DWORD crHoverColour)
{
    m_crLinkColour = crLinkColour;
    m_crVisitedColour = crVisitedColour;
    m_crHoverColour = (crHoverColour == 0xFFFFFFFF) ? ::GetSysColor(COLOR_HIGHLIGHT) : crHoverColour;
    if (GetSafeHwnd())
        Invalidate();
}

void CHyperLink::SetVisited(BOOL bVisited)
{
    m_bVisited = bVisited;
    if (GetSafeHwnd())
        Invalidate();
}

void CHyperLink::SetUnderline(BOOL bUnderline)
{
    m_bUnderline = bUnderline;
    if (!GetSafeHwnd())
        return;
    // The font starts again from the parent's, so one set earlier with SetTextFont is replaced.
    CWnd* pParent = GetParent();
    HFONT hParentFont = pParent ? (HFONT)pParent->SendMessage(WM_GETFONT) : NULL;
    RebuildFont(hParentFont ? CFont::FromHandle(hParentFont) : NULL, bUnderline);
    // From here on the window holds the handle of m_Font, which is why RebuildFont has to pass on
    // each new handle.
    SetFont(&m_Font, TRUE);
    Invalidate();
}

void CHyperLink::SetTextFont(CFont* pFont)
{
    if (pFont == NULL || pFont->GetSafeHandle() == NULL)
        return;
    // RebuildFont copies the description, so pFont remains the caller's and may be deleted
    // afterwards.
    RebuildFont(pFont, m_bUnderline);
    // A new font changes the text's extent.
    PositionWindow();
    if (GetSafeHwnd())
        Invalidate();
}

void CHyperLink::SetLinkCursor(HCURSOR hCursor)
{
    if (m_bOwnCursor && m_hLinkCursor && m_hLinkCursor != hCursor)
        ::DestroyCursor(m_hLinkCursor);
    m_bOwnCursor = FALSE;
    m_hLinkCursor = hCursor;
    // SetDefaultCursor does nothing while a cursor is set, so the null has to be stored in
    // m_hLinkCursor before this call.
    if (m_hLinkCursor == NULL)
        SetDefaultCursor();
}

void CHyperLink::SetAlignment(UINT nAlign)
{
    // This places the text inside the window when painting. How the window itself moves when it is
    // resized depends on the SS_CENTER and SS_RIGHT styles, read in PositionWindow.
    m_nAlign = (nAlign <= 2) ? (int)nAlign : 0;
    if (GetSafeHwnd())
        Invalidate();
}

void CHyperLink::RebuildFont(CFont* pFont, BOOL bUnderline)
{
    LOGFONT lf;
    // pFont may be m_Font itself, as in OnPaint, so its description is read before the old font is
    // deleted.
    if (pFont == NULL || pFont->GetSafeHandle() == NULL || !pFont->GetLogFont(&lf))
        GetSmallFontLogFont(lf);
    lf.lfUnderline = (BYTE)(bUnderline ? TRUE : FALSE);
    const HFONT hOld = (HFONT)m_Font.GetSafeHandle();
    CFont font;
    // The replacement is created first, so a failure leaves the control with the font it had.
    if (!font.CreateFontIndirect(&lf))
        return;
    m_Font.DeleteObject();
    m_Font.Attach(font.Detach());
    // The window keeps the handle it was given; never leave it holding a deleted one.
    if (hOld && GetSafeHwnd() && (HFONT)SendMessage(WM_GETFONT) == hOld)
        SendMessage(WM_SETFONT, (WPARAM)m_Font.GetSafeHandle(), FALSE);
}

void CHyperLink::EnsureFont()
{
    if (m_Font.GetSafeHandle())
        return;
    CWnd* pParent = GetSafeHwnd() ? GetParent() : NULL;
    HFONT hParentFont = pParent ? (HFONT)pParent->SendMessage(WM_GETFONT) : NULL;
    RebuildFont(hParentFont ? CFont::FromHandle(hParentFont) : NULL, m_bUnderline);
}

void CHyperLink::SetDefaultCursor()
{
    if (m_hLinkCursor)
        return;
    // This cursor is shared by the system and must not be destroyed, so m_bOwnCursor stays FALSE.
    m_hLinkCursor = ::LoadCursor(NULL, IDC_HAND);
    if (m_hLinkCursor)
        return;
    // Systems without the hand cursor have it in the help viewer.
    char szPath[MAX_PATH];
    const UINT n = ::GetWindowsDirectoryA(szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return;
    CString strPath(szPath);
    strPath += "\\winhlp32.exe";
    HMODULE hModule = ::LoadLibraryA(strPath);
    if (hModule == NULL)
        return;
    HCURSOR hCursor = ::LoadCursor(hModule, MAKEINTRESOURCE(106));
    if (hCursor)
    {
        // The loaded cursor belongs to the module and goes with it at FreeLibrary, so a copy is
        // kept and marked as owned.
        m_hLinkCursor = (HCURSOR)::CopyIcon((HICON)hCursor);
        m_bOwnCursor = (m_hLinkCursor != NULL);
    }
    ::FreeLibrary(hModule);
}

// ---------------------------------------------------------------------------------------------
// Layout

void CHyperLink::SetAutoSize(BOOL bAutoSize)
{
    m_bAdjustToFit = bAutoSize;
    PositionWindow();
}

void CHyperLink::ShowMultiLine(BOOL bMultiLine, int nWidth)
{
    m_bMultiLine = bMultiLine;
    // With bMultiLine FALSE the width still counts: OnPaint then trims the single line to it with
    // an ellipsis, unless line wrap is on. A width of 0 turns the trimming off.
    m_nWidthLimit = nWidth;
    if (bMultiLine)
        m_bLineWrap = FALSE;
    PositionWindow();
    if (GetSafeHwnd())
        Invalidate();
}

void CHyperLink::GetMultiLineSettings(int& nMultiLine, int& nWidth) const
{
    nMultiLine = m_bMultiLine;
    nWidth = m_nWidthLimit;
}

void CHyperLink::PositionWindow()
{
    // Setters may run before the window exists; PreSubclassWindow repeats the call once there is
    // one.
    if (!m_bAdjustToFit || !GetSafeHwnd())
        return;

    CRect rect;
    // SetWindowPos expects a child's position in the parent's client coordinates, so the screen
    // rectangle is converted before use.
    GetWindowRect(rect);
    CWnd* pParent = GetParent();
    if (pParent)
        pParent->ScreenToClient(rect);

    CSize extent;
    // With no width limit yet, the text is measured as a single line; the first multi-line paint
    // stores the client width as the limit.
    if (m_bMultiLine && m_nWidthLimit > 0)
    {
        // Lines of the width limit: the window takes that width and the height of its lines.
        EnsureFont();
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&m_Font);
        CStringArray lines;
        SplitLines(&dc, m_nWidthLimit, lines, MaxLinesNeeded(&dc));
        extent.cx = m_nWidthLimit;
        extent.cy = MultiLineHeight(&dc, (int)lines.GetSize());
        dc.SelectObject(pOldFont);
        if (m_nMaxHeight > 0 && m_nMaxHeight < extent.cy)
            extent.cy = m_nMaxHeight;
    }
    else
    {
        extent = CalSize();
    }

    const DWORD dwStyle = GetStyle();
    if (dwStyle & SS_CENTERIMAGE)
    {
        // Keeps the vertical middle in place: a top of 10 and a height of 40 with a text height of
        // 16 give 10 + 24 / 2 = 22 for the top and 38 for the bottom.
        rect.top += (rect.Height() - extent.cy) / 2;
        rect.bottom = rect.top + extent.cy;
    }
    else
    {
        rect.bottom = rect.top + extent.cy;
    }

    // SS_CENTER and SS_RIGHT are values of the type field, not separate bits.
    const DWORD dwType = dwStyle & SS_TYPEMASK;
    if (dwType == SS_CENTER)
    {
        // Keeps the horizontal middle: from 100 to 300 with a text 80 wide, left becomes 100 + 120
        // / 2 = 160 and right 240. For SS_RIGHT the right edge stays and left becomes 220.
        rect.left += (rect.Width() - extent.cx) / 2;
        rect.right = rect.left + extent.cx;
    }
    else if (dwType == SS_RIGHT)
    {
        rect.left = rect.right - extent.cx;
    }
    else
    {
        rect.right = rect.left + extent.cx;
    }

    SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

CSize CHyperLink::TrimText(CDC* pDC, int nWidth, CString& strOut) const
{
    const CSize full = pDC->GetTextExtent(m_strText);
    // A width of 0 means no limit.
    if (nWidth == 0 || full.cx <= nWidth)
    {
        strOut = m_strText;
        return full;
    }
    // The room can be negative when the ellipsis alone is too wide; the loop then keeps nothing
    // and the result is just the ellipsis.
    const int nRoom = nWidth - pDC->GetTextExtent(kEllipsis).cx;
    int nKept = 0;
    for (int i = 0; i < m_strText.GetLength();)
    {
        const int nNext = i + (IsLeadByte(m_strText, i) ? 2 : 1);
        // The whole prefix is measured each time, not single characters. With a width of 100 and
        // an ellipsis of 12 the room is 88: prefixes of 80 and 87 are accepted, one of 95 ends the
        // loop and the 87 is kept.
        const int cx = pDC->GetTextExtent(m_strText, nNext).cx;
        if (cx > nRoom)
            break;
        nKept = i = nNext;
        if (cx == nRoom)
            break;
    }
    strOut = m_strText.Left(nKept) + kEllipsis;
    return pDC->GetTextExtent(strOut);
}

int CHyperLink::MaxLinesNeeded(CDC* pDC) const
{
    if (m_nMaxHeight <= 0)
        return -1;
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    // With a step of 16 and a maximum height of 50 the result is 50 / 16 + 2 = 5: lines start at
    // 0, 16, 32 and 48, and the fifth makes the text 80 high.
    const int nStep = tm.tmHeight + tm.tmExternalLeading + m_nLineDistance;
    // A negative line distance can cancel the line height; the division would then fail or give a
    // meaningless count, so no limit is reported.
    if (nStep <= 0)
        return -1;
    // Every line whose top lies above the maximum height, and one more line, which makes the
    // text taller than the maximum height.
    return m_nMaxHeight / nStep + 2;
}

void CHyperLink::SplitLines(CDC* pDC, int nWidth, CStringArray& lines, int nMaxLines) const
{
    // Lines are filled character by character and may break inside a word. With a width of 30 and
    // characters 8 wide, "ABCDE" reaches 32 at D, so the lines are "ABC" and "DE". With characters
    // 10 wide, C fills the line exactly and it is closed at once.
    CString strLine;
    const int nLength = m_strText.GetLength();
    // Lines below the maximum height are never shown: the text after them is not laid out.
    for (int i = 0; i < nLength && (nMaxLines < 0 || lines.GetSize() < nMaxLines);)
    {
        // Only the pair "\r\n" breaks a line; a lone '\r' or '\n' is kept as part of the text.
        if (m_strText[i] == '\r' && i + 1 < nLength && m_strText[i + 1] == '\n')
        {
            lines.Add(strLine);
            strLine.Empty();
            i += 2;
            continue;
        }
        const int nChar = IsLeadByte(m_strText, i) ? 2 : 1;
        const CString strChar = m_strText.Mid(i, nChar);
        i += nChar;
        const int cx = pDC->GetTextExtent(strLine + strChar).cx;
        // A character wider than a whole line still gets a line of its own.
        if (cx > nWidth && !strLine.IsEmpty())
        {
            lines.Add(strLine);
            strLine = strChar;
            if (pDC->GetTextExtent(strLine).cx >= nWidth)
            {
                lines.Add(strLine);
                strLine.Empty();
            }
            continue;
        }
        strLine += strChar;
        if (cx >= nWidth)
        {
            lines.Add(strLine);
            strLine.Empty();
        }
    }
    // An empty text yields one empty line, so the height is at least that of one line. A line
    // break at the very end adds no further line.
    if (!strLine.IsEmpty() || lines.GetSize() == 0)
        lines.Add(strLine);
}

int CHyperLink::MultiLineHeight(CDC* pDC, int nLines) const
{
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int nLineHeight = tm.tmHeight + tm.tmExternalLeading;
    // The distance lies between lines, not after the last: three lines of 16 with a distance of 4
    // give 48 + 8 = 56.
    return nLines * nLineHeight + (nLines > 1 ? (nLines - 1) * m_nLineDistance : 0);
}

// ---------------------------------------------------------------------------------------------
// Tool tip

void CHyperLink::SetToolTipMaxWidth(int nWidth)
{
    // Remembered so that CreateToolTip can apply it when the control does not exist yet.
    m_nToolTipMaxWidth = nWidth;
    if (m_ToolTip.GetSafeHwnd())
        m_ToolTip.SetMaxTipWidth(nWidth);
}

int CHyperLink::GetToolTipMaxWidth()
{
    if (m_ToolTip.GetSafeHwnd())
        m_nToolTipMaxWidth = m_ToolTip.GetMaxTipWidth();
    return m_nToolTipMaxWidth;
}

void CHyperLink::CreateToolTip()
{
    if (!m_ToolTip.GetSafeHwnd())
    {
        if (!m_ToolTip.Create(this, 0))
            return;
        // The tool is identified by this window, and UpdateToolTip uses the same identity to
        // replace the text.
        m_ToolTip.AddTool(this, m_strToolTipText);
        m_ToolTip.SendMessage(TTM_SETMAXTIPWIDTH, 0, m_nToolTipMaxWidth);
        IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();
        if (pPainter)
            pPainter->ToolTipCtrl_Init(&m_ToolTip);
    }
    UpdateToolTip();
}

void CHyperLink::UpdateToolTip()
{
    CString strTip;
    switch (m_nToolTipType)
    {
    case TOOLTIP_NONE:
        // Leaves before PositionWindow as well, so with this type a refresh does not resize the
        // window.
        return;
    case TOOLTIP_TEXT:
        strTip = m_strText;
        break;
    case TOOLTIP_CUSTOM:
        // SetToolTipText merely stores the text. Once the tool tip exists, a new custom text
        // reaches it with the next SetText.
        strTip = m_strToolTipText;
        break;
    default:
        strTip = m_strURL.IsEmpty() ? m_strText : m_strURL;
        break;
    }
    if (!GetSafeHwnd() || !m_ToolTip.GetSafeHwnd())
        return;
    strTip.TrimLeft();
    PositionWindow();
    m_ToolTip.UpdateTipText(strTip, this);
}

// ---------------------------------------------------------------------------------------------
// Messages

void CHyperLink::OnClicked()
{
    // Without a URL the click is handed to the parent. SendMessage returns only after the parent
    // has handled it, so the header may live on the stack.
    if (m_strURL.IsEmpty())
    {
        CWnd* pParent = GetParent();
        if (pParent == NULL)
            return;
        NMHDR nmhdr;
        nmhdr.hwndFrom = m_hWnd;
        nmhdr.idFrom = (UINT_PTR)GetDlgCtrlID();
        nmhdr.code = 0;
        pParent->SendMessage(WM_NOTIFY, nmhdr.idFrom, (LPARAM)&nmhdr);
        return;
    }

    const HINSTANCE hResult = GotoURL(m_strURL, SW_SHOW);
    // The state follows the latest click: a failed attempt also clears a visited mark set earlier.
    m_bVisited = ((INT_PTR)hResult > 32);
    Invalidate();
    if (!m_bVisited)
    {
        ::MessageBeep(MB_ICONEXCLAMATION);
        ReportError((int)(INT_PTR)hResult);
    }
}

BOOL CHyperLink::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_hLinkCursor == NULL)
        return FALSE;
    ::SetCursor(m_hLinkCursor);
    // TRUE ends the processing, so the default handling does not put another cursor back.
    return TRUE;
}

void CHyperLink::OnMouseMove(UINT, CPoint)
{
    Default();
    // One request for WM_MOUSELEAVE covers the whole stay of the mouse, so later moves neither ask
    // again nor repaint.
    if (m_bTracking)
        return;
    TRACKMOUSEEVENT tme;
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    tme.dwHoverTime = HOVER_DEFAULT;
    ::_TrackMouseEvent(&tme);
    m_bTracking = TRUE;
    m_bOverControl = TRUE;
    Invalidate();
}

LRESULT CHyperLink::OnMouseLeave(WPARAM, LPARAM)
{
    // The leave request is used up when this message arrives; clearing the flag lets the next
    // OnMouseMove make a new one.
    m_bTracking = FALSE;
    m_bOverControl = FALSE;
    Invalidate();
    return 1;
}

int CHyperLink::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Reached for windows created by code; PreSubclassWindow left the tool tip to this point, when
    // the window has been created.
    CreateToolTip();
    return 0;
}

BOOL CHyperLink::OnEraseBkgnd(CDC*)
{
    // OnPaint draws the parent's background itself, so erasing here would only cause flicker.
    return TRUE;
}

void CHyperLink::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CStatic::OnWindowPosChanged(lpwndpos);
    // The background is the part of the parent under the control, so after a move the whole
    // control is drawn again, and at once rather than with the next WM_PAINT.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CHyperLink::OnEnable(BOOL)
{
    // Not passed on: the static would paint its own disabled look over the link.
    Invalidate();
}

void CHyperLink::OnPaint()
{
    CPaintDC dc(this);

    COLORREF crText;
    EnsureFont();
    LOGFONT lf;
    m_Font.GetLogFont(&lf);
    // A disabled link keeps the underline its font has now. Hovering uses m_bUnderline, and the
    // normal and visited states use m_bUnderlineWhenInit.
    BOOL bUnderline = lf.lfUnderline;
    if (!IsWindowEnabled())
    {
        crText = m_crDisableColour;
    }
    else if (m_bOverControl)
    {
        crText = m_crHoverColour;
        bUnderline = m_bUnderline;
    }
    else
    {
        crText = m_bVisited ? m_crVisitedColour : m_crLinkColour;
        bUnderline = m_bUnderlineWhenInit;
    }
    // The font is rebuilt only when the underline has to change, and before it is selected into a
    // DC, because a selected font cannot be deleted. Using m_Font as the source keeps its face and
    // size.
    if ((BOOL)lf.lfUnderline != (bUnderline ? TRUE : FALSE))
        RebuildFont(&m_Font, bUnderline);

    const UINT nAlign = (m_nAlign == 1) ? DT_CENTER : (m_nAlign == 2) ? DT_RIGHT : DT_LEFT;
    // Texts are drawn as they are: an '&' is not a mnemonic prefix in a link.
    const UINT nFormat = nAlign | DT_NOPREFIX;

    // Layout first, so that a height change is made before anything is drawn.
    CRect rcClient;
    GetClientRect(rcClient);
    CStringArray lines;
    CString strSingle = m_strText;
    int nLineHeight = 0;
    {
        CFont* pOldFont = dc.SelectObject(&m_Font);
        int nNewHeight = -1;
        if (m_bMultiLine)
        {
            // The lines are laid out in the client width, which becomes the width limit.
            m_nWidthLimit = rcClient.Width();
            SplitLines(&dc, m_nWidthLimit, lines, MaxLinesNeeded(&dc));
            nLineHeight = MultiLineHeight(&dc, 1);
            nNewHeight = MultiLineHeight(&dc, (int)lines.GetSize());
            if (m_nMaxHeight > 0 && m_nMaxHeight < nNewHeight)
                nNewHeight = m_nMaxHeight;
        }
        else if (!m_bLineWrap && m_nWidthLimit > 0)
        {
            const CSize size = TrimText(&dc, m_nWidthLimit, strSingle);
            if (m_nMaxHeight <= 0 || rcClient.Height() + size.cy < m_nMaxHeight)
                nNewHeight = size.cy;
        }
        dc.SelectObject(pOldFont);

        CRect rcWindow;
        GetWindowRect(rcWindow);
        // The resize reaches OnWindowPosChanged, which repaints at once, so another OnPaint runs
        // inside this one. It finds the height already right, which ends the recursion.
        if (nNewHeight >= 0 && nNewHeight != rcWindow.Height())
        {
            SetWindowPos(NULL, 0, 0, rcWindow.Width(), nNewHeight,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            GetClientRect(rcClient);
        }
    }

    CMemDC memDC(&dc, &rcClient);
    CGdiToolBox::DrawParentBackground(this, &memDC);
    memDC.SetBkMode(TRANSPARENT);
    memDC.SetTextColor(crText);
    CFont* pOldFont = memDC.SelectObject(&m_Font);

    if (m_bMultiLine)
    {
        const int nWidth = rcClient.Width();
        int y = rcClient.top;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        {
            // A line is drawn when its top lies inside the client area, so the last one may be cut
            // off. With lines of 16, a distance of 4 and a height of 36, tops 0 and 20 are drawn
            // and 40 stops the loop.
            if (!rcClient.PtInRect(CPoint(rcClient.left, y)))
                break;
            CRect rcLine(rcClient.left, y, rcClient.left + nWidth, y + nLineHeight);
            memDC.DrawText(lines[i], rcLine, nFormat | DT_SINGLELINE);
            y = rcLine.bottom + m_nLineDistance;
        }
    }
    else if (m_bLineWrap)
    {
        // Nothing was laid out above for this mode: DrawText breaks at words and clips at the
        // client area, and the window height is left alone.
        memDC.DrawText(m_strText, rcClient, nFormat | DT_WORDBREAK);
    }
    else
    {
        memDC.DrawText(strSingle, rcClient, nFormat);
    }

    memDC.SelectObject(pOldFont);
}

// ---------------------------------------------------------------------------------------------
// Opening links

HINSTANCE CHyperLink::GotoURL(LPCTSTR url, int showcmd)
{
    if (url == NULL)
        url = "";
    // ShellExecute reports success with a value above 32; smaller values are error codes that
    // ReportError turns into text.
    HINSTANCE hResult = g_seam.pfnShellExecute(NULL, "open", url, NULL, NULL, showcmd);
    if ((INT_PTR)hResult > 32)
        return hResult;

    // The fallbacks pass the URL to a program as one argument; a URL that cannot be passed
    // safely is not passed at all.
    CString strArg;
    char szKey[MAX_PATH];
    // If the URL is refused or the ".htm" key cannot be opened, no fallback is tried and the
    // shell's first error is returned.
    if (QuoteUrlArgument(url, strArg) && GetRegKey(HKEY_CLASSES_ROOT, ".htm", szKey) == ERROR_SUCCESS)
    {
        BOOL bStarted = FALSE;
        char szCommand[MAX_PATH];
        CString strSubKey(szKey);
        strSubKey += "\\shell\\open\\command";
        // GetRegKey reports only whether the key was opened, so a missing default value shows as
        // an empty string and is tested separately.
        if (szKey[0] != '\0'
            && GetRegKey(HKEY_CLASSES_ROOT, strSubKey, szCommand) == ERROR_SUCCESS
            && szCommand[0] != '\0')
        {
            CString strCommand(szCommand);
            // The quoted form is looked for first so that the cut also removes its opening quote;
            // otherwise a stray quote would remain before the URL.
            int nPlaceholder = FindDbcs(strCommand, "\"%1\"");
            if (nPlaceholder < 0)
                nPlaceholder = FindDbcs(strCommand, "%1");
            if (nPlaceholder >= 0)
                strCommand = strCommand.Left(nPlaceholder);
            strCommand.Trim();
            CString strProgram;
            if (ParseProgram(strCommand, strProgram))
            {
                // The registered command keeps its own options. The program is also passed
                // separately, so CreateProcess need not guess where an unquoted path with spaces
                // ends.
                const CString strLine = strCommand + " " + strArg;
                if (g_seam.pfnStartProcess(strProgram, strLine, showcmd))
                {
                    hResult = (HINSTANCE)kProcessStarted;
                    bStarted = TRUE;
                }
            }
        }
        // Its result replaces the first one, so a failure reported to the user is then that of
        // this last attempt.
        if (!bStarted)
            hResult = g_seam.pfnShellExecute(NULL, "open", "iexplore.exe", strArg, NULL, showcmd);
    }

    if ((INT_PTR)hResult <= 32)
        WriteErrorLog("[ERROR]:  ShellExecute执行失败 返回值:%d ", (long)(INT_PTR)hResult);
    return hResult;
}

void CHyperLink::OpenLink(const CString& strURL)
{
    if (strURL.IsEmpty())
        return;
    // The same reporting as for a click, but without a control there is no visited state to
    // update.
    const HINSTANCE hResult = GotoURL(strURL, SW_SHOW);
    if ((INT_PTR)hResult <= 32)
    {
        ::MessageBeep(MB_ICONEXCLAMATION);
        ReportError((int)(INT_PTR)hResult);
    }
}

void CHyperLink::ReportError(int nError)
{
    CString strReason;
    switch (nError)
    {
    case 0: strReason = "The operating system is out\nof memory or resources."; break;
    case SE_ERR_FNF: strReason = "The specified file was not found."; break;
    case SE_ERR_PNF: strReason = "The specified path was not found."; break;
    case SE_ERR_ACCESSDENIED: strReason = "The operating system denied\naccess to the specified file."; break;
    case SE_ERR_OOM: strReason = "There was not enough memory to complete the operation."; break;
    case ERROR_BAD_FORMAT: strReason = "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."; break;
    case SE_ERR_SHARE: strReason = "A sharing violation occurred. "; break;
    case SE_ERR_ASSOCINCOMPLETE: strReason = "The filename association is\nincomplete or invalid."; break;
    case SE_ERR_DDETIMEOUT: strReason = "The DDE transaction could not\nbe completed because the request timed out."; break;
    case SE_ERR_DDEFAIL: strReason = "The DDE transaction failed."; break;
    case SE_ERR_DDEBUSY: strReason = "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."; break;
    case SE_ERR_NOASSOC: strReason = "There is no application associated\nwith the given filename extension."; break;
    case SE_ERR_DLLNOTFOUND: strReason = "The specified dynamic-link library was not found."; break;
    default: strReason.Format("Unknown Error (%d) occurred.", nError); break;
    }
    g_seam.pfnMessageBox("Unable to open hyperlink:\n\n" + strReason, MB_ICONEXCLAMATION);
}

LONG CHyperLink::GetRegKey(HKEY key, LPCTSTR subkey, LPTSTR retdata)
{
    // Cleared first, so each early exit leaves an empty string. The buffer must hold MAX_PATH
    // characters.
    if (retdata)
        retdata[0] = '\0';
    HKEY hKey = NULL;
    const LONG lResult = ::RegOpenKeyExA(key, subkey, 0, KEY_QUERY_VALUE, &hKey);
    if (lResult != ERROR_SUCCESS)
    {
        WriteErrorLog("[ERROR]:  RegOpenKeyEx执行失败 ErrorCode:%d ", lResult);
        return lResult;
    }
    // One byte more than a value may hold, so that an unterminated value is terminated here.
    char szData[MAX_PATH + 1];
    DWORD dwType = 0;
    // A value longer than this makes the query fail, and retdata then stays empty instead of
    // receiving a shortened command.
    DWORD dwSize = MAX_PATH;
    if (::RegQueryValueExA(hKey, NULL, NULL, &dwType, (LPBYTE)szData, &dwSize) == ERROR_SUCCESS
        && (dwType == REG_SZ || dwType == REG_EXPAND_SZ) && retdata)
    {
        // dwSize is now the number of bytes read. If it equals MAX_PATH, the null goes into the
        // extra last byte of szData.
        szData[dwSize < MAX_PATH ? dwSize : MAX_PATH] = '\0';
        lstrcpynA(retdata, szData, MAX_PATH);
    }
    ::RegCloseKey(hKey);
    // This is still the result of opening the key; a failed query or a value that is not a string
    // does not change it.
    return lResult;
}
