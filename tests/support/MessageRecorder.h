// Records the messages windows receive and compares them with a declared table.
#pragma once
#include <vector>
#include <initializer_list>

struct RecordedMsg
{
    HWND hWnd;          // the window that received it
    UINT message;
    WPARAM wParam;
    LPARAM lParam;      // for WM_NOTIFY a pointer that was valid only during the call
    // For WM_COMMAND: control id, notification code and control; for WM_NOTIFY: idFrom,
    // code and hwndFrom of the NMHDR. Otherwise 0.
    UINT_PTR id;
    int code;
    HWND hWndFrom;
};

// One row of an expected message table; kAny matches every value.
struct ExpectedMsg
{
    static const int kAnyCode = INT_MIN;
    static const UINT_PTR kAnyId = (UINT_PTR)-1;

    UINT message;
    int code;
    UINT_PTR id;
    HWND hWnd;   // NULL: any window

    ExpectedMsg(UINT msg, int nCode = kAnyCode, UINT_PTR nId = kAnyId, HWND hWndTo = NULL)
        : message(msg), code(nCode), id(nId), hWnd(hWndTo) {}
};

// The readable name of a message ("WM_COMMAND", else its number).
CString MessageName(UINT message);

class CMessageRecorder
{
public:
    CMessageRecorder();
    // Stops recording: unhooks and removes the subclasses that are still in place.
    ~CMessageRecorder();
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    // Sent messages that reach hWnd, through a WH_CALLWNDPROC hook of the calling thread
    // (posted messages are not seen).
    BOOL Hook(HWND hWnd);
    // Every message hWnd's window procedure receives, sent or posted, through a subclass
    // in front of it. Ends by itself when the window is destroyed.
    BOOL Subclass(HWND hWnd);
    void Stop();

    // Records only these messages from now on (empty: all of them).
    void SetFilter(std::initializer_list<UINT> messages) { m_filter.assign(messages); }
    void Clear() { m_messages.clear(); }

    const std::vector<RecordedMsg>& Messages() const { return m_messages; }
    // Recorded messages equal to message (and, when given, received by hWnd).
    size_t Count(UINT message, HWND hWnd = NULL) const;
    // The recorded messages match the table row by row and in number; the failure lists
    // both sides.
    ::testing::AssertionResult Matches(std::initializer_list<ExpectedMsg> expected) const;
    // The table appears, in order, among the recorded messages (others may come between).
    ::testing::AssertionResult Contains(std::initializer_list<ExpectedMsg> expected) const;

private:
    static LRESULT CALLBACK CallWndProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR uIdSubclass, DWORD_PTR dwRefData);
    void Record(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool Watches(HWND hWnd) const;
    CString Describe(std::initializer_list<ExpectedMsg> expected) const;

    std::vector<RecordedMsg> m_messages;
    std::vector<UINT> m_filter;
    std::vector<HWND> m_hooked;
    std::vector<HWND> m_subclassed;
    bool m_bHooked;
};
