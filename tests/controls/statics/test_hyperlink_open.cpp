// Opening links: the shell first, then the browser registered for ".htm" and "iexplore.exe",
// recorded through the library's seam; error messages, log lines and the click.
#include "testpch.h"
#include <string>
#include <vector>
#include "core/CLog4C.h"
#include "HyperLinkTestUtil.h"

namespace
{

const UINT kLinkId = 1301;

// One call made through any of the three seam functions, in a common shape so that shell, start
// and box calls can be compared as one ordered list.
struct SeamCall
{
    std::string what;    // "shell", "start" or "box"
    std::string file;    // shell: the file; start: the program; box: the text
    std::string params;  // shell: the parameters; start: the command line
    int show;
};

// The fakes are plain functions without a context pointer, so their record and answers live in
// these globals. SetUp resets them for each test.
std::vector<SeamCall> g_calls;
std::vector<INT_PTR> g_shellResults;   // answers of the next ShellExecute calls; then 2
BOOL g_bStartResult = TRUE;

// Records the call and answers with the next queued result. As with the real ShellExecute, a value
// over 32 means success and the rest are error codes.
HINSTANCE FakeShellExecute(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR, INT nShowCmd)
{
    EXPECT_STREQ("open", lpOperation);
    // Null strings are stored as empty ones, because std::string cannot be built from a null
    // pointer.
    g_calls.push_back({ "shell", lpFile ? lpFile : "", lpParameters ? lpParameters : "", nShowCmd });
    // SE_ERR_FNF is 2, so a call beyond the queued answers looks like a failed one. With { 42 }
    // queued, the first call gets 42 and a second one gets 2.
    INT_PTR result = SE_ERR_FNF;
    if (!g_shellResults.empty())
    {
        result = g_shellResults.front();
        g_shellResults.erase(g_shellResults.begin());
    }
    return (HINSTANCE)result;
}

BOOL FakeStartProcess(LPCSTR lpApplication, LPCSTR lpCommandLine, int nShowCmd)
{
    // Both strings must be non-null here, as they go straight into std::string. The caller has to
    // pass a program and a full command line.
    g_calls.push_back({ "start", lpApplication, lpCommandLine, nShowCmd });
    return g_bStartResult;
}

int FakeMessageBox(LPCSTR lpText, UINT nType)
{
    // The comparison is for the exact flags, so a caller that adds other buttons or another icon
    // fails the test.
    EXPECT_EQ((UINT)MB_ICONEXCLAMATION, nType);
    g_calls.push_back({ "box", lpText, "", 0 });
    return IDOK;
}

std::string ReadLogFrom(LONGLONG offset)
{
    std::string text;
    // Binary mode keeps the byte offsets equal to those of LogSize and leaves CR LF pairs as they
    // are in the file.
    FILE* f = fopen(CLog4C::GetInstance()->GetLogPath(), "rb");
    if (f == NULL)
        return text;
    fseek(f, 0, SEEK_END);
    const long size = ftell(f);
    // An offset past the end, as after the log has become shorter, gives an empty text instead of
    // a read from a wrong place.
    if (offset <= size)
    {
        fseek(f, (long)offset, SEEK_SET);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
            text.append(buf, n);
    }
    fclose(f);
    return text;
}

// Taken before an action and given to ReadLogFrom after it, so that a test sees just the lines
// written in between. A log that does not exist yet counts as 0 and is then read from its start.
LONGLONG LogSize()
{
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!::GetFileAttributesExA(CLog4C::GetInstance()->GetLogPath(), GetFileExInfoStandard, &info))
        return 0;
    // The cast must come before the shift: a 32-bit DWORD cannot be shifted by 32 bits.
    return ((LONGLONG)info.nFileSizeHigh << 32) | info.nFileSizeLow;
}

// The log holds msg as a whole line (after the time stamp and thread id).
bool HasLine(const std::string& log, const std::string& msg)
{
    // The space in front and the line end behind pin the message at both ends, so text that
    // continues after msg is no match. Both line endings are accepted.
    return log.find(" " + msg + "\r\n") != std::string::npos || log.find(" " + msg + "\n") != std::string::npos;
}

std::string Describe(const std::vector<SeamCall>& calls)
{
    std::string s;
    for (const auto& c : calls)
        s += c.what + "(" + c.file + " | " + c.params + " | " + std::to_string(c.show) + ")\n";
    return s;
}

// Lies under HKEY_CURRENT_USER, which a test can write to without administrator rights.
const char kTestRoot[] = "Software\\VelaSkinTests\\HyperLinkClasses";

// Seam recorder and a private HKEY_CLASSES_ROOT for every test.
class HyperLinkOpenTest : public HostWindowTest
{
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown. The seam is in place before the
        // test body runs, so no link can reach the real shell.
        HostWindowTest::SetUp();
        g_calls.clear();
        g_shellResults.clear();
        g_bStartResult = TRUE;
        const HYPERLINK_SEAM seam = { &FakeShellExecute, &FakeStartProcess, &FakeMessageBox };
        HyperLinkSeam_Set(&seam);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kTestRoot);
        // The tree was deleted just before, so keys left by an aborted run cannot show up as
        // associations.
        ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, kTestRoot, 0, NULL, 0, KEY_ALL_ACCESS,
                                                   NULL, &m_hRoot, NULL));
        // From here on this process sees m_hRoot as HKEY_CLASSES_ROOT. Other processes and the
        // machine's real associations are not affected.
        ASSERT_EQ(ERROR_SUCCESS, ::RegOverridePredefKey(HKEY_CLASSES_ROOT, m_hRoot));
    }
    // Runs even if an ASSERT in SetUp failed, hence the test of m_hRoot. The override is taken
    // back before its key is closed and deleted.
    void TearDown() override
    {
        ::RegOverridePredefKey(HKEY_CLASSES_ROOT, NULL);
        if (m_hRoot)
            ::RegCloseKey(m_hRoot);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kTestRoot);
        HyperLinkSeam_Set(NULL);
        HostWindowTest::TearDown();
    }

    // Writes the unnamed value of subKey, creating the key if needed. The size is passed on as
    // given, which lets a test store a string without its terminating zero. A failed ASSERT leaves
    // just this helper, not the calling test.
    void SetDefaultValue(const char* subKey, const void* data, DWORD size, DWORD type = REG_SZ)
    {
        HKEY hKey;
        ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(m_hRoot, subKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL));
        ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueExA(hKey, NULL, 0, type, (const BYTE*)data, size));
        ::RegCloseKey(hKey);
    }
    // Adds one to the size for the terminating zero, as the registry expects for REG_SZ.
    void SetDefaultValue(const char* subKey, const std::string& value)
    {
        SetDefaultValue(subKey, value.c_str(), (DWORD)value.size() + 1);
    }
    // The ".htm" association: progId NULL leaves it out; command NULL leaves out the command.
    void Associate(const char* progId, const char* command)
    {
        if (progId == NULL)
            return;
        // An empty progId still creates the ".htm" key, which is a different case from NULL, where
        // the key is missing altogether.
        SetDefaultValue(".htm", progId);
        if (command != NULL)
            SetDefaultValue((std::string(progId) + "\\shell\\open\\command").c_str(), command);
    }

    // Stays NULL until SetUp has created the key, and TearDown closes it only when it is set.
    HKEY m_hRoot = NULL;
};

} // namespace

TEST_F(HyperLinkOpenTest, OpeningFallsBackToTheRegisteredBrowser)
{
    const std::string url = "http://example.com/?q=\"x\"";
    // For the browser the URL is wrapped in quotes and its own quotes become %22, so they cannot
    // end the argument early. The shell gets the URL unchanged.
    const std::string arg = "\"http://example.com/?q=%22x%22\"";
    const struct
    {
        const char* name;
        // Answers for the shell calls in order: the first is for the URL itself, a second one for
        // iexplore.exe.
        std::vector<INT_PTR> shell;
        // What the fake process start returns. FALSE sends the link on to iexplore.exe, whose
        // answer is then the final result.
        BOOL started;
        const char* progId;
        // The placeholder, quoted or not, is replaced by the quoted URL and the rest of the
        // command is dropped: "vb.exe %1 -extra" ends after the URL. Without a placeholder the URL
        // is appended to the whole command.
        const char* command;
        // Trailing backslashes are doubled for the command line: a URL ending in two gets four
        // before the closing quote, which a program reads back as two. URLs with control
        // characters or a leading "-" go no further than the shell call.
        std::string url;
        // A browser started by command line gives 33, the lowest value that counts as success.
        // When nothing else is tried, the shell's own error comes back.
        INT_PTR result;
        // Every expected call in order, so an extra attempt fails the case just as a missing one
        // does.
        std::vector<SeamCall> calls;
    } cases[] = {
        { "the shell opens it", { 42 }, TRUE, "VlTestHtml", "\"C:\\b.exe\" \"%1\"", url, 42,
          { { "shell", url, "", SW_SHOWMAXIMIZED } } },
        { "no .htm association: the shell's result", { SE_ERR_NOASSOC }, TRUE, NULL, NULL, url, SE_ERR_NOASSOC,
          { { "shell", url, "", SW_SHOWMAXIMIZED } } },
        { ".htm without a value: iexplore", { 2, 42 }, TRUE, "", NULL, url, 42,
          { { "shell", url, "", SW_SHOWMAXIMIZED }, { "shell", "iexplore.exe", arg, SW_SHOWMAXIMIZED } } },
        { "no command: iexplore", { 2, 42 }, TRUE, "VlTestHtml", NULL, url, 42,
          { { "shell", url, "", SW_SHOWMAXIMIZED }, { "shell", "iexplore.exe", arg, SW_SHOWMAXIMIZED } } },
        { "quoted program, quoted placeholder", { 2 }, TRUE, "VlTestHtml",
          "\"C:\\Browsers\\vb.exe\" -nohome \"%1\" -after", url, 33,
          { { "shell", url, "", SW_SHOWMAXIMIZED },
            { "start", "C:\\Browsers\\vb.exe", "\"C:\\Browsers\\vb.exe\" -nohome " + arg, SW_SHOWMAXIMIZED } } },
        { "unquoted program with spaces, bare placeholder", { 2 }, TRUE, "VlTestHtml",
          "C:\\Program Files\\VB\\vb.exe %1 -extra", url, 33,
          { { "shell", url, "", SW_SHOWMAXIMIZED },
            { "start", "C:\\Program Files\\VB\\vb.exe", "C:\\Program Files\\VB\\vb.exe " + arg, SW_SHOWMAXIMIZED } } },
        { "command without a placeholder is kept whole", { 2 }, TRUE, "VlTestHtml",
          "\"C:\\vb.exe\" -new-window", url, 33,
          { { "shell", url, "", SW_SHOWMAXIMIZED },
            { "start", "C:\\vb.exe", "\"C:\\vb.exe\" -new-window " + arg, SW_SHOWMAXIMIZED } } },
        { "double-byte program path", { 2 }, TRUE, "VlTestHtml", "\"C:\\浏览器\\vb.exe\" \"%1\"", url, 33,
          { { "shell", url, "", SW_SHOWMAXIMIZED },
            { "start", "C:\\浏览器\\vb.exe", "\"C:\\浏览器\\vb.exe\" " + arg, SW_SHOWMAXIMIZED } } },
        { "program fails to start: iexplore", { 2, SE_ERR_ACCESSDENIED }, FALSE, "VlTestHtml",
          "\"C:\\vb.exe\" \"%1\"", url, SE_ERR_ACCESSDENIED,
          { { "shell", url, "", SW_SHOWMAXIMIZED },
            { "start", "C:\\vb.exe", "\"C:\\vb.exe\" " + arg, SW_SHOWMAXIMIZED },
            { "shell", "iexplore.exe", arg, SW_SHOWMAXIMIZED } } },
        { "unterminated quote in the command: iexplore", { 2, 42 }, TRUE, "VlTestHtml", "\"C:\\vb.exe %1", url, 42,
          { { "shell", url, "", SW_SHOWMAXIMIZED }, { "shell", "iexplore.exe", arg, SW_SHOWMAXIMIZED } } },
        { "trailing backslashes do not escape the closing quote", { 2 }, TRUE, "VlTestHtml",
          "\"C:\\vb.exe\" \"%1\"", "http://example.com/a\\\\", 33,
          { { "shell", "http://example.com/a\\\\", "", SW_SHOWMAXIMIZED },
            { "start", "C:\\vb.exe", "\"C:\\vb.exe\" \"http://example.com/a\\\\\\\\\"", SW_SHOWMAXIMIZED } } },
        { "control characters are refused", { 2 }, TRUE, "VlTestHtml", "\"C:\\vb.exe\" \"%1\"",
          "http://example.com/\r\n-evil", 2, { { "shell", "http://example.com/\r\n-evil", "", SW_SHOWMAXIMIZED } } },
        { "tab is a control character too", { 2 }, TRUE, "", NULL, "http://x/\t", 2,
          { { "shell", "http://x/\t", "", SW_SHOWMAXIMIZED } } },
        { "an option-like URL is refused", { 2 }, TRUE, "VlTestHtml", "\"C:\\vb.exe\" \"%1\"",
          "--gpu-launcher=calc", 2, { { "shell", "--gpu-launcher=calc", "", SW_SHOWMAXIMIZED } } },
    };
    for (const auto& c : cases)
    {
        // RegDeleteTree with a NULL subkey empties m_hRoot but keeps the key itself, so the
        // override stays valid from case to case.
        SCOPED_TRACE(c.name);
        ::RegDeleteTreeA(m_hRoot, NULL);
        Associate(c.progId, c.command);
        g_calls.clear();
        // Assigning replaces what an earlier case may have left in the queue.
        g_shellResults = c.shell;
        g_bStartResult = c.started;
        EXPECT_EQ(c.result, (INT_PTR)CHyperLink::GotoURL(c.url.c_str(), SW_SHOWMAXIMIZED));
        // The sizes are compared first, because the loop indexes both lists with the same i.
        bool same = g_calls.size() == c.calls.size();
        for (size_t i = 0; same && i < c.calls.size(); ++i)
        {
            same = g_calls[i].what == c.calls[i].what && g_calls[i].file == c.calls[i].file
                   && g_calls[i].params == c.calls[i].params && g_calls[i].show == c.calls[i].show;
        }
        EXPECT_TRUE(same) << "expected:\n" << Describe(c.calls) << "recorded:\n" << Describe(g_calls);
    }
}

TEST_F(HyperLinkOpenTest, FailuresAreLogged)
{
    LONGLONG start = LogSize();
    g_shellResults = { 42 };
    CHyperLink::GotoURL("http://example.com/", SW_SHOW);
    EXPECT_EQ("", ReadLogFrom(start)) << "a link that opens writes nothing";

    start = LogSize();
    // The classes root is still empty here, so looking up ".htm" fails with error 2. The 2 in the
    // second line is the queued shell answer; the two numbers have different sources.
    g_shellResults = { SE_ERR_FNF };
    CHyperLink::GotoURL("http://example.com/", SW_SHOW);
    std::string log = ReadLogFrom(start);
    EXPECT_TRUE(HasLine(log, "[ERROR]:  RegOpenKeyEx执行失败 ErrorCode:2 ")) << log;
    EXPECT_TRUE(HasLine(log, "[ERROR]:  ShellExecute执行失败 返回值:2 ")) << log;

    start = LogSize();
    Associate("VlTestHtml", "\"C:\\vb.exe\" \"%1\"");
    g_bStartResult = FALSE;
    // The URL fails with 2, the browser does not start and iexplore.exe is refused with 5. The
    // association exists this time, so no registry error may be logged.
    g_shellResults = { SE_ERR_FNF, SE_ERR_ACCESSDENIED };
    CHyperLink::GotoURL("http://example.com/", SW_SHOW);
    log = ReadLogFrom(start);
    EXPECT_EQ(std::string::npos, log.find("RegOpenKeyEx")) << log;
    EXPECT_TRUE(HasLine(log, "[ERROR]:  ShellExecute执行失败 返回值:5 ")) << log;
}

TEST_F(HyperLinkOpenTest, RegistryValuesAreBoundedAndTerminated)
{
    char value[MAX_PATH];
    // Filling the buffer with 'x' shows that GetRegKey writes the terminating zero itself and does
    // not rely on a cleared buffer.
    memset(value, 'x', sizeof(value));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, TestLink::GetRegKey(HKEY_CLASSES_ROOT, ".none", value));
    EXPECT_STREQ("", value);

    // MAX_PATH is 260, so 259 characters and the terminating zero fill the buffer exactly.
    const std::string longest(MAX_PATH - 1, 'a');
    SetDefaultValue("fits", longest);
    memset(value, 'x', sizeof(value));
    EXPECT_EQ(ERROR_SUCCESS, TestLink::GetRegKey(HKEY_CLASSES_ROOT, "fits", value));
    EXPECT_EQ(longest, std::string(value));

    // A value of 401 bytes does not fit. It is read as empty, not cut, since half a path or
    // command could name something else, and the return code still says success.
    SetDefaultValue("toolong", std::string(400, 'b'));
    memset(value, 'x', sizeof(value));
    EXPECT_EQ(ERROR_SUCCESS, TestLink::GetRegKey(HKEY_CLASSES_ROOT, "toolong", value));
    EXPECT_STREQ("", value);

    // Stored without its terminating zero.
    SetDefaultValue("unterminated", "abc", 3);
    memset(value, 'x', sizeof(value));
    EXPECT_EQ(ERROR_SUCCESS, TestLink::GetRegKey(HKEY_CLASSES_ROOT, "unterminated", value));
    EXPECT_STREQ("abc", value);

    // Read as text, the bytes 07 00 00 00 would be a string of one character. A value that is not
    // a string has to give an empty one.
    const DWORD number = 7;
    SetDefaultValue("number", &number, sizeof(number), REG_DWORD);
    memset(value, 'x', sizeof(value));
    EXPECT_EQ(ERROR_SUCCESS, TestLink::GetRegKey(HKEY_CLASSES_ROOT, "number", value));
    EXPECT_STREQ("", value);
}

TEST_F(HyperLinkOpenTest, OpenLinkReportsTheShellError)
{
    const std::string prefix = "Unable to open hyperlink:\n\n";
    // Codes up to 32 are errors. Code 4 has no text of its own and shows the fallback with the
    // number in it.
    const struct { INT_PTR code; const char* text; } cases[] = {
        { 0, "The operating system is out\nof memory or resources." },
        { 2, "The specified file was not found." },
        { 3, "The specified path was not found." },
        { 4, "Unknown Error (4) occurred." },
        { 5, "The operating system denied\naccess to the specified file." },
        { 8, "There was not enough memory to complete the operation." },
        { 11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)." },
        { 26, "A sharing violation occurred. " },
        { 27, "The filename association is\nincomplete or invalid." },
        { 28, "The DDE transaction could not\nbe completed because the request timed out." },
        { 29, "The DDE transaction failed." },
        { 30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed." },
        { 31, "There is no application associated\nwith the given filename extension." },
        { 32, "The specified dynamic-link library was not found." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        g_calls.clear();
        g_shellResults = { c.code };
        CHyperLink::OpenLink(_T("http://example.com/"));
        // No ".htm" association exists in this test, so no browser is tried: one shell call, then
        // one message box.
        ASSERT_EQ(2u, g_calls.size()) << Describe(g_calls);
        EXPECT_EQ(SW_SHOW, g_calls[0].show);
        EXPECT_EQ("box", g_calls[1].what);
        EXPECT_EQ(prefix + c.text, g_calls[1].file);
    }

    g_calls.clear();
    // A negative code takes the same fallback as an unknown positive one and keeps its sign.
    TestLink::ReportError(-7);
    ASSERT_EQ(1u, g_calls.size());
    EXPECT_EQ(prefix + "Unknown Error (-7) occurred.", g_calls[0].file);

    g_calls.clear();
    // An empty URL is ignored without a shell call and without an error message.
    CHyperLink::OpenLink(_T(""));
    EXPECT_TRUE(g_calls.empty()) << Describe(g_calls);

    g_calls.clear();
    // 33 is the first success value. Together with 32 in the table it fixes the limit from both
    // sides.
    g_shellResults = { 33 };
    CHyperLink::OpenLink(_T("http://example.com/"));
    ASSERT_EQ(1u, g_calls.size()) << Describe(g_calls);
    EXPECT_EQ("shell", g_calls[0].what);
}

TEST_F(HyperLinkOpenTest, ClickWithoutURLNotifiesTheParent)
{
    CHyperLink link;
    ASSERT_TRUE(link.Create(_T("notify"), WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &m_host, kLinkId));
    CMessageRecorder recorder;
    recorder.SetFilter({ WM_COMMAND, WM_NOTIFY });
    ASSERT_TRUE(recorder.Hook(m_host.m_hWnd));
    // The messages are sent straight to the control, so the test does not depend on the real
    // mouse. Press and release both lie inside the link.
    link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    // The order counts: the parent gets the usual static control click first and the notification
    // after it.
    EXPECT_TRUE(recorder.Matches({ ExpectedMsg(WM_COMMAND, STN_CLICKED, kLinkId, m_host.m_hWnd),
                                   ExpectedMsg(WM_NOTIFY, 0, kLinkId, m_host.m_hWnd) }));
    ASSERT_EQ(2u, recorder.Messages().size());
    EXPECT_EQ(link.m_hWnd, recorder.Messages()[1].hWndFrom);
    EXPECT_EQ((WPARAM)kLinkId, recorder.Messages()[1].wParam);
    EXPECT_TRUE(g_calls.empty()) << Describe(g_calls);
    // Nothing was opened, so the link must not take the visited colour.
    EXPECT_FALSE(link.GetVisited());
}

TEST_F(HyperLinkOpenTest, ClickOpensTheURL)
{
    CHyperLink link;
    ASSERT_TRUE(link.Create(_T("open"), WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &m_host, kLinkId));
    link.SetURL(_T("http://example.com/page"));
    CMessageRecorder recorder;
    recorder.SetFilter({ WM_NOTIFY });
    ASSERT_TRUE(recorder.Hook(m_host.m_hWnd));

    g_shellResults = { 42 };
    link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    ASSERT_EQ(1u, g_calls.size()) << Describe(g_calls);
    EXPECT_EQ("http://example.com/page", g_calls[0].file);
    EXPECT_EQ(SW_SHOW, g_calls[0].show);
    EXPECT_TRUE(link.GetVisited());
    // With a URL the click is handled by the link itself, and the parent gets no WM_NOTIFY,
    // whether opening succeeds or fails.
    EXPECT_EQ(0u, recorder.Messages().size());

    g_calls.clear();
    g_shellResults = { SE_ERR_FNF };
    link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    ASSERT_EQ(2u, g_calls.size()) << Describe(g_calls);
    EXPECT_EQ("box", g_calls[1].what);
    EXPECT_EQ("Unable to open hyperlink:\n\nThe specified file was not found.", g_calls[1].file);
    // The first click had set the visited flag, so a failed opening must clear it, not merely
    // leave it alone.
    EXPECT_FALSE(link.GetVisited());
    EXPECT_EQ(0u, recorder.Messages().size());
}

// Uses no fixture, so it has to put the system functions back itself; the last Set(NULL) does so.
TEST(HyperLinkSeamTest, NullRestoresTheSystemFunctions)
{
    const HYPERLINK_SEAM system = HyperLinkSeam_Get();
    ASSERT_TRUE(system.pfnShellExecute && system.pfnStartProcess && system.pfnMessageBox);
    // Members left NULL fall back to the system function one by one, so a test can replace a
    // single function.
    const HYPERLINK_SEAM partial = { &FakeShellExecute, NULL, NULL };
    HyperLinkSeam_Set(&partial);
    EXPECT_EQ(&FakeShellExecute, HyperLinkSeam_Get().pfnShellExecute);
    EXPECT_EQ(system.pfnStartProcess, HyperLinkSeam_Get().pfnStartProcess);
    EXPECT_EQ(system.pfnMessageBox, HyperLinkSeam_Get().pfnMessageBox);
    HyperLinkSeam_Set(NULL);
    EXPECT_EQ(system.pfnShellExecute, HyperLinkSeam_Get().pfnShellExecute);
}
