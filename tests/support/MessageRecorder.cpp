/*
 * Two capture paths feed one list: a thread hook shared by the recorders in HookedRecorders(), and
 * a per-window subclass that carries the recorder's address as its id. Both end in Record, which
 * applies the filter, decodes WM_COMMAND and WM_NOTIFY and appends to m_messages. Matches and
 * Contains compare that list with a table through RowMatches, and Describe prints both sides for a
 * failure. The hook handle and the recorder list are plain statics without locking, so recorders
 * must be hooked and stopped on one thread.
 */
#include "testpch.h"
#include <algorithm>

namespace
{

// The recorders with windows hooked on this (the test) thread share one hook.
std::vector<CMessageRecorder*>& HookedRecorders()
{
    // Holds raw pointers; they stay valid because Stop, which the destructor also runs, takes the
    // recorder out.
    static std::vector<CMessageRecorder*> s_recorders;
    return s_recorders;
}
// Not NULL while HookedRecorders() has entries: Hook installs it before adding the first one, Stop
// removes it with the last.
HHOOK s_hSharedHook = NULL;

// The message number has no wildcard. Messages other than WM_COMMAND and WM_NOTIFY are recorded
// with code and id 0, so a row asking for code 5 cannot match them.
bool RowMatches(const ExpectedMsg& e, const RecordedMsg& r)
{
    return e.message == r.message && (e.code == ExpectedMsg::kAnyCode || e.code == r.code) &&
           (e.id == ExpectedMsg::kAnyId || e.id == r.id) && (e.hWnd == NULL || e.hWnd == r.hWnd);
}

CString RowText(const RecordedMsg& r)
{
    CString text;
    if (r.message == WM_COMMAND || r.message == WM_NOTIFY)
        text.Format(_T("%s code=%d id=%u from=%p to=%p"), (LPCTSTR)MessageName(r.message), r.code,
                    (unsigned)r.id, (void*)r.hWndFrom, (void*)r.hWnd);
    else
        text.Format(_T("%s wParam=0x%llx lParam=0x%llx to=%p"), (LPCTSTR)MessageName(r.message),
                    (unsigned long long)r.wParam, (unsigned long long)r.lParam, (void*)r.hWnd);
    return text;
}

// Prints only the columns the row constrains: a WM_COMMAND row with code 0 and any id reads
// "WM_COMMAND code=0".
CString RowText(const ExpectedMsg& e)
{
    CString text = MessageName(e.message);
    if (e.code != ExpectedMsg::kAnyCode)
        text.AppendFormat(_T(" code=%d"), e.code);
    if (e.id != ExpectedMsg::kAnyId)
        text.AppendFormat(_T(" id=%u"), (unsigned)e.id);
    if (e.hWnd != NULL)
        text.AppendFormat(_T(" to=%p"), (void*)e.hWnd);
    return text;
}

} // namespace

CString MessageName(UINT message)
{
    static const struct { UINT message; LPCTSTR name; } s_names[] = {
        { WM_CREATE, _T("WM_CREATE") }, { WM_DESTROY, _T("WM_DESTROY") }, { WM_MOVE, _T("WM_MOVE") },
        { WM_SIZE, _T("WM_SIZE") }, { WM_ACTIVATE, _T("WM_ACTIVATE") }, { WM_SETFOCUS, _T("WM_SETFOCUS") },
        { WM_KILLFOCUS, _T("WM_KILLFOCUS") }, { WM_ENABLE, _T("WM_ENABLE") }, { WM_SETREDRAW, _T("WM_SETREDRAW") },
        { WM_SETTEXT, _T("WM_SETTEXT") }, { WM_GETTEXT, _T("WM_GETTEXT") }, { WM_PAINT, _T("WM_PAINT") },
        { WM_CLOSE, _T("WM_CLOSE") }, { WM_ERASEBKGND, _T("WM_ERASEBKGND") }, { WM_SHOWWINDOW, _T("WM_SHOWWINDOW") },
        { WM_SETCURSOR, _T("WM_SETCURSOR") }, { WM_MOUSEACTIVATE, _T("WM_MOUSEACTIVATE") },
        { WM_DRAWITEM, _T("WM_DRAWITEM") }, { WM_MEASUREITEM, _T("WM_MEASUREITEM") },
        { WM_SETFONT, _T("WM_SETFONT") }, { WM_GETFONT, _T("WM_GETFONT") },
        { WM_WINDOWPOSCHANGING, _T("WM_WINDOWPOSCHANGING") }, { WM_WINDOWPOSCHANGED, _T("WM_WINDOWPOSCHANGED") },
        { WM_NOTIFY, _T("WM_NOTIFY") }, { WM_NCCREATE, _T("WM_NCCREATE") }, { WM_NCDESTROY, _T("WM_NCDESTROY") },
        { WM_NCCALCSIZE, _T("WM_NCCALCSIZE") }, { WM_NCHITTEST, _T("WM_NCHITTEST") }, { WM_NCPAINT, _T("WM_NCPAINT") },
        { WM_GETDLGCODE, _T("WM_GETDLGCODE") }, { WM_KEYDOWN, _T("WM_KEYDOWN") }, { WM_KEYUP, _T("WM_KEYUP") },
        { WM_CHAR, _T("WM_CHAR") }, { WM_INITDIALOG, _T("WM_INITDIALOG") }, { WM_COMMAND, _T("WM_COMMAND") },
        { WM_SYSCOMMAND, _T("WM_SYSCOMMAND") }, { WM_TIMER, _T("WM_TIMER") }, { WM_HSCROLL, _T("WM_HSCROLL") },
        { WM_VSCROLL, _T("WM_VSCROLL") }, { WM_CTLCOLORBTN, _T("WM_CTLCOLORBTN") },
        { WM_CTLCOLORSTATIC, _T("WM_CTLCOLORSTATIC") }, { WM_CTLCOLOREDIT, _T("WM_CTLCOLOREDIT") },
        { WM_MOUSEMOVE, _T("WM_MOUSEMOVE") }, { WM_LBUTTONDOWN, _T("WM_LBUTTONDOWN") },
        { WM_LBUTTONUP, _T("WM_LBUTTONUP") }, { WM_LBUTTONDBLCLK, _T("WM_LBUTTONDBLCLK") },
        { WM_RBUTTONDOWN, _T("WM_RBUTTONDOWN") }, { WM_RBUTTONUP, _T("WM_RBUTTONUP") },
        { WM_MOUSEWHEEL, _T("WM_MOUSEWHEEL") }, { WM_PARENTNOTIFY, _T("WM_PARENTNOTIFY") },
        { WM_CAPTURECHANGED, _T("WM_CAPTURECHANGED") }, { WM_MOUSEHOVER, _T("WM_MOUSEHOVER") },
        { WM_MOUSELEAVE, _T("WM_MOUSELEAVE") }, { WM_PRINT, _T("WM_PRINT") }, { WM_PRINTCLIENT, _T("WM_PRINTCLIENT") },
        { WM_USER, _T("WM_USER") },
    };
    for (const auto& entry : s_names)
        if (entry.message == message)
            return entry.name;
    // Numbers outside the table: 0x0405 becomes "WM_USER+5", while 0x8001 stays "0x8001".
    CString text;
    if (message > WM_USER && message < 0x8000)
        text.Format(_T("WM_USER+%u"), message - WM_USER);
    else
        text.Format(_T("0x%04X"), message);
    return text;
}

CMessageRecorder::CMessageRecorder()
    : m_bHooked(false)
{
}

CMessageRecorder::~CMessageRecorder()
{
    Stop();
}

BOOL CMessageRecorder::Hook(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return FALSE;
    // Only the first window joins the shared hook; later calls just extend m_hooked. A window
    // hooked twice is still recorded once per message, since Watches only asks whether it is
    // present.
    if (!m_bHooked)
    {
        if (s_hSharedHook == NULL)
            s_hSharedHook = ::SetWindowsHookEx(WH_CALLWNDPROC, &CMessageRecorder::CallWndProc, NULL,
                                               ::GetCurrentThreadId());
        if (s_hSharedHook == NULL)
            return FALSE;
        HookedRecorders().push_back(this);
        m_bHooked = true;
    }
    m_hooked.push_back(hWnd);
    return TRUE;
}

BOOL CMessageRecorder::Subclass(HWND hWnd)
{
    // The recorder's address as subclass id lets several recorders subclass one window side by
    // side and leads SubclassProc back to its own. A window both hooked and subclassed by the same
    // recorder yields two records for each sent message.
    if (!::IsWindow(hWnd) || !::SetWindowSubclass(hWnd, &CMessageRecorder::SubclassProc, (UINT_PTR)this, 0))
        return FALSE;
    m_subclassed.push_back(hWnd);
    return TRUE;
}

void CMessageRecorder::Stop()
{
    if (m_bHooked)
    {
        std::vector<CMessageRecorder*>& recorders = HookedRecorders();
        recorders.erase(std::remove(recorders.begin(), recorders.end(), this), recorders.end());
        // Other recorders may still depend on the hook, so only the last one to leave removes it.
        if (recorders.empty() && s_hSharedHook != NULL)
        {
            ::UnhookWindowsHookEx(s_hSharedHook);
            s_hSharedHook = NULL;
        }
        m_bHooked = false;
    }
    m_hooked.clear();
    for (HWND hWnd : m_subclassed)
        if (::IsWindow(hWnd))
            ::RemoveWindowSubclass(hWnd, &CMessageRecorder::SubclassProc, (UINT_PTR)this);
    // With the lists empty and m_bHooked false, a second Stop, such as the destructor's, does
    // nothing. m_messages and the filter are kept, so results can be checked after stopping.
    m_subclassed.clear();
}

LRESULT CALLBACK CMessageRecorder::CallWndProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // The hook runs before the window procedure, so messages sent by a handler are listed after
    // the one that caused them.
    if (nCode == HC_ACTION)
    {
        const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        for (CMessageRecorder* pRecorder : HookedRecorders())
            if (pRecorder->Watches(pMsg->hwnd))
                pRecorder->Record(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

LRESULT CALLBACK CMessageRecorder::SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                UINT_PTR uIdSubclass, DWORD_PTR)
{
    CMessageRecorder* pRecorder = reinterpret_cast<CMessageRecorder*>(uIdSubclass);
    // Recorded before the message is passed on, which gives the same outer-before-nested order as
    // the hook.
    pRecorder->Record(hWnd, message, wParam, lParam);
    if (message == WM_NCDESTROY)
    {
        ::RemoveWindowSubclass(hWnd, &CMessageRecorder::SubclassProc, uIdSubclass);
        // WM_NCDESTROY is the window's last message. Forgetting the handle here keeps Stop from
        // acting on another window that later gets the same handle value.
        std::vector<HWND>& windows = pRecorder->m_subclassed;
        windows.erase(std::remove(windows.begin(), windows.end(), hWnd), windows.end());
    }
    return ::DefSubclassProc(hWnd, message, wParam, lParam);
}

bool CMessageRecorder::Watches(HWND hWnd) const
{
    return std::find(m_hooked.begin(), m_hooked.end(), hWnd) != m_hooked.end();
}

void CMessageRecorder::Record(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The filter acts while recording, so changing it leaves earlier records in place.
    if (!m_filter.empty() && std::find(m_filter.begin(), m_filter.end(), message) == m_filter.end())
        return;
    RecordedMsg r = { hWnd, message, wParam, lParam, 0, 0, NULL };
    if (message == WM_COMMAND)
    {
        // For example, wParam 0x00010064 gives id 100 and code 1.
        r.id = LOWORD(wParam);
        r.code = HIWORD(wParam);
        r.hWndFrom = (HWND)lParam;
    }
    else if (message == WM_NOTIFY && lParam != 0)
    {
        const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
        r.id = pHdr->idFrom;
        // NMHDR codes are unsigned but mostly defined as negative numbers; the cast makes NM_CLICK
        // compare and print as -2.
        r.code = (int)pHdr->code;
        r.hWndFrom = pHdr->hwndFrom;
    }
    m_messages.push_back(r);
}

size_t CMessageRecorder::Count(UINT message, HWND hWnd) const
{
    size_t nCount = 0;
    for (const RecordedMsg& r : m_messages)
        if (r.message == message && (hWnd == NULL || r.hWnd == hWnd))
            ++nCount;
    return nCount;
}

CString CMessageRecorder::Describe(std::initializer_list<ExpectedMsg> expected) const
{
    CString text = _T("\n  expected:");
    int i = 0;
    for (const ExpectedMsg& e : expected)
        text.AppendFormat(_T("\n    [%d] %s"), i++, (LPCTSTR)RowText(e));
    text += _T("\n  recorded:");
    for (size_t j = 0; j < m_messages.size(); ++j)
        text.AppendFormat(_T("\n    [%d] %s"), (int)j, (LPCTSTR)RowText(m_messages[j]));
    return text + _T("\n");
}

::testing::AssertionResult CMessageRecorder::Matches(std::initializer_list<ExpectedMsg> expected) const
{
    // Stops at the first difference. With three rows and two recorded messages, i reaches 2 and
    // the failure says "message 2 differs", counting from 0 like the rows in Describe.
    size_t i = 0;
    for (const ExpectedMsg& e : expected)
    {
        if (i >= m_messages.size() || !RowMatches(e, m_messages[i]))
            return ::testing::AssertionFailure() << "message " << i << " differs" << (LPCTSTR)Describe(expected);
        ++i;
    }
    // Every row matched but messages are left over: three recorded against two rows reports 1
    // more. An empty table therefore demands that nothing was recorded.
    if (i != m_messages.size())
        return ::testing::AssertionFailure() << (m_messages.size() - i) << " more messages than expected"
                                             << (LPCTSTR)Describe(expected);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult CMessageRecorder::Contains(std::initializer_list<ExpectedMsg> expected) const
{
    // Each row takes the earliest match after the previous row's, which leaves the most messages
    // for the rows that follow, so no backtracking is needed. An empty table succeeds.
    size_t j = 0;
    int i = 0;
    for (const ExpectedMsg& e : expected)
    {
        while (j < m_messages.size() && !RowMatches(e, m_messages[j]))
            ++j;
        if (j == m_messages.size())
            return ::testing::AssertionFailure() << "expected row " << i << " (" << (LPCTSTR)RowText(e)
                                                 << ") not found in order" << (LPCTSTR)Describe(expected);
        // Steps past the match so one message cannot satisfy two rows: for recorded A, B, A the
        // table A, A passes, but B, B fails at row 1.
        ++j;
        ++i;
    }
    return ::testing::AssertionSuccess();
}
