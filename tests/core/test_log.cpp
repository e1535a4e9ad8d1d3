/*
 * Tests the log writer CLog4C on a real file beside the executable, and the scope guard
 * CAutoSetSignal. The LogTest fixture removes the log before and after each test, because the
 * tests share one path and one CLog4C instance. Tests write through WriteLog, judge its return
 * value (1, 0 or -3), and then look at the file through FileSize, ReadFile and ParseLine.
 */
#include <gtest/gtest.h>
#include <afxwin.h>
#include <string>
#include "core/CLog4C.h"
#include "core/CAutoSetSignal.h"

namespace
{
std::string ExpectedLogPath()
{
    char exe[MAX_PATH] = { 0 };
    ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    std::string path(exe);
    // Keeps everything up to and including the last backslash, so C:\\t\\a.exe gives
    // C:\\t\\log4c.log.
    return path.substr(0, path.rfind('\\') + 1) + "log4c.log";
}

// Returns -1 when there is no file, which keeps a missing log apart from an empty one of size 0.
LONGLONG FileSize(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info))
        return -1;
    return (static_cast<LONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

std::string ReadFile(const std::string& path)
{
    std::string text;
    // Opened in binary mode so that the line ends appear as they are on disk.
    FILE* f = fopen(path.c_str(), "rb");
    if (f == NULL)
        return text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        text.append(buf, n);
    fclose(f);
    return text;
}

// A file of the given size, made sparse-fast by moving the end.
void MakeFileOfSize(const std::string& path, LONGLONG size)
{
    // CREATE_ALWAYS empties an existing file, so each size case starts without text from the one
    // before. The assertions below leave only this helper, not the calling test.
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    LARGE_INTEGER pos;
    pos.QuadPart = size;
    ASSERT_TRUE(::SetFilePointerEx(h, pos, NULL, FILE_BEGIN));
    ASSERT_TRUE(::SetEndOfFile(h));
    ::CloseHandle(h);
    ASSERT_EQ(size, FileSize(path));
}

bool IsDigits(const std::string& s, size_t pos, size_t count)
{
    // A range past the end counts as not matching, which makes a line that is too short fail
    // without reading beyond it.
    if (pos + count > s.size())
        return false;
    for (size_t i = pos; i < pos + count; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// Checks "YYYY-MM-DD hh:mm:ss:mmm TID:0x<hex> <message>" and returns the message ("" on a
// malformed line, with the reason in *why).
std::string ParseLine(const std::string& line, DWORD tid, std::string* why)
{
    // Each d stands for one digit, other characters must match exactly. The layout is 24
    // characters long, so the thread id starts at column 24.
    const char* layout = "dddd-dd-dd dd:dd:dd:ddd ";
    for (size_t i = 0; layout[i]; ++i)
    {
        bool ok = layout[i] == 'd' ? IsDigits(line, i, 1) : (i < line.size() && line[i] == layout[i]);
        if (!ok)
        {
            *why = "time stamp at column " + std::to_string(i);
            return "";
        }
    }
    char tidText[32];
    // The id is lower-case hex without leading zeros: thread 4660 is written as TID:0x1234.
    sprintf(tidText, "TID:0x%x ", (unsigned)tid);
    // The loop above has already made sure that the line has at least 24 characters; compare would
    // throw if the start lay beyond the end.
    if (line.compare(24, strlen(tidText), tidText) != 0)
    {
        *why = "thread id, expected " + std::string(tidText);
        return "";
    }
    return line.substr(24 + strlen(tidText));
}

class LogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_path = ExpectedLogPath();
        ::DeleteFileA(m_path.c_str());
    }
    // One test puts a folder in the place of the log. Whichever of the two calls does not fit what
    // is there simply fails, so both can run every time.
    void TearDown() override
    {
        ::RemoveDirectoryA(m_path.c_str());
        ::DeleteFileA(m_path.c_str());
    }
    CLog4C* Log() { return CLog4C::GetInstance(); }

    std::string m_path;
};
}

TEST_F(LogTest, FileBesideTheExecutable)
{
    EXPECT_STREQ(m_path.c_str(), Log()->GetLogPath());
    EXPECT_EQ(Log(), CLog4C::GetInstance());
    EXPECT_TRUE(ISingleton::IsRegistered(Log()));
}

TEST_F(LogTest, LowLevelsAndEmptyMessagesAreDropped)
{
    EXPECT_EQ(0, Log()->WriteLog("level one", 1));
    EXPECT_EQ(0, Log()->WriteLog("level zero", 0));
    EXPECT_EQ(0, Log()->WriteLog("", 3));
    EXPECT_EQ(0, Log()->WriteLog(NULL, 3));
    // A dropped message must not even create the file.
    EXPECT_EQ(-1, FileSize(m_path));
}

TEST_F(LogTest, LineFormatAndAppending)
{
    EXPECT_EQ(1, Log()->WriteLog("[ERROR]: first 错误", 3));
    EXPECT_EQ(1, Log()->WriteLog("second", 2));
    std::string text = ReadFile(m_path);
    // The file is written in text mode, so each line ends with CR LF on disk.
    size_t end1 = text.find("\r\n");
    ASSERT_NE(std::string::npos, end1) << text;
    size_t end2 = text.find("\r\n", end1 + 2);
    ASSERT_NE(std::string::npos, end2) << text;
    // The second line end must be the last thing in the file, so exactly two lines were written.
    EXPECT_EQ(text.size(), end2 + 2) << text;

    std::string why;
    EXPECT_EQ("[ERROR]: first 错误", ParseLine(text.substr(0, end1), ::GetCurrentThreadId(), &why)) << why << "\n" << text;
    EXPECT_EQ("second", ParseLine(text.substr(end1 + 2, end2 - end1 - 2), ::GetCurrentThreadId(), &why)) << why;
}

TEST_F(LogTest, OtherThreadsWriteTheirOwnId)
{
    struct Worker
    {
        static DWORD WINAPI Run(LPVOID p)
        {
            *static_cast<int*>(p) = CLog4C::GetInstance()->WriteLog("from worker", 2);
            return 0;
        }
    };
    int result = 0;
    DWORD tid = 0;
    HANDLE h = ::CreateThread(NULL, 0, Worker::Run, &result, 0, &tid);
    ASSERT_TRUE(h != NULL);
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(h, 10000));
    ::CloseHandle(h);
    EXPECT_EQ(1, result);
    std::string text = ReadFile(m_path);
    std::string why;
    // The expected id is the worker's, not that of the thread that runs the test.
    EXPECT_EQ("from worker", ParseLine(text.substr(0, text.find("\r\n")), tid, &why)) << why;
}

TEST_F(LogTest, SizeLimit)
{
    // The limit is 10 * 1024 * 1024 = 10485760 bytes and has to be exceeded: a file of exactly
    // that size is appended to, one byte more starts it afresh.
    const struct { LONGLONG size; bool restarted; } kCases[] = {
        { 10485761, true },
        { 10485760, false },
        { 0, false },
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.size);
        MakeFileOfSize(m_path, c.size);
        EXPECT_EQ(1, Log()->WriteLog("after limit", 3));
        char tid[16];
        sprintf(tid, "%x", (unsigned)::GetCurrentThreadId());
        // Only the length matters, so any date of the same form will do. With a four-digit thread
        // id the line has 30 + 4 + 14 = 48 bytes, and a file at the limit grows to 10485808.
        LONGLONG lineLength = (LONGLONG)(strlen("2000-01-01 00:00:00:000 TID:0x") + strlen(tid) +
                                         strlen(" after limit\r\n"));
        EXPECT_EQ((c.restarted ? 0 : c.size) + lineLength, FileSize(m_path));
    }
}

TEST_F(LogTest, OversizedFileThatCannotBeRemovedIsLeftAlone)
{
    MakeFileOfSize(m_path, 10485761);
    // Share mode 0 keeps others from opening or deleting the file while this handle is open, so
    // the oversized log cannot be removed.
    HANDLE h = ::CreateFileA(m_path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    // The result is 1 although nothing reaches the file, so a caller cannot take it as proof that
    // the line was written.
    EXPECT_EQ(1, Log()->WriteLog("not written", 3));
    ::CloseHandle(h);
    EXPECT_EQ(10485761, FileSize(m_path));
}

TEST_F(LogTest, UnopenableFileGivesMinusThree)
{
    // A folder of the same name cannot be opened as a file for writing.
    ASSERT_TRUE(::CreateDirectoryA(m_path.c_str(), NULL));
    EXPECT_EQ(-3, Log()->WriteLog("into a folder", 3));
}

TEST(AutoSetSignal, SignalsEventOrReleasesMutex)
{
    // A manual-reset event that starts unsignalled, so the wait inside the block must time out and
    // only the guard's destructor can signal it.
    HANDLE ev = ::CreateEventA(NULL, TRUE, FALSE, NULL);
    {
        CAutoSetSignal s(ev, CAutoSetSignal::SIGNAL_EVENT);
        EXPECT_EQ((DWORD)WAIT_TIMEOUT, ::WaitForSingleObject(ev, 0));
    }
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(ev, 0));
    ::CloseHandle(ev);

    // Created as owned by this thread. Since a mutex lets its owner in again, a wait here would
    // succeed even without a release; only another thread can tell the difference.
    HANDLE mtx = ::CreateMutexA(NULL, TRUE, NULL);
    {
        CAutoSetSignal s(mtx, CAutoSetSignal::SIGNAL_MUTEX);
    }
    // Released: another thread can take it now.
    struct Taker
    {
        static DWORD WINAPI Run(LPVOID p)
        {
            DWORD r = ::WaitForSingleObject(static_cast<HANDLE>(p), 0);
            // Gives the mutex back, so that the thread does not end while still owning it.
            if (r == WAIT_OBJECT_0)
                ::ReleaseMutex(static_cast<HANDLE>(p));
            return r;
        }
    };
    HANDLE t = ::CreateThread(NULL, 0, Taker::Run, mtx, 0, NULL);
    ::WaitForSingleObject(t, 10000);
    // WAIT_OBJECT_0 is 0, so a non-zero start value keeps a failed query of the exit code from
    // looking like success.
    DWORD code = 99;
    ::GetExitCodeThread(t, &code);
    ::CloseHandle(t);
    EXPECT_EQ(WAIT_OBJECT_0, code);
    ::CloseHandle(mtx);
}
