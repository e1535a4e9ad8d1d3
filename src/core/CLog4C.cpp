/*
 * Appends time-stamped lines to a text file whose folder is derived from the path of a loaded
 * module. The constructor settles that path and creates the mutex that WriteLog later waits on.
 * WriteLog filters the line, removes an oversized file, then opens, writes and closes, so no file
 * handle stays open between calls.
 */
#include "stdafx.h"
#include "core/CLog4C.h"
#include "core/SingletonTemplateImpl.h"
#include <stdio.h>
#include <string.h>

VL_IMPLEMENT_SINGLETON(CLog4C);

namespace
{
const char kLogFileName[] = "log4c.log";
const char kFallbackFolder[] = "c:\\";
const size_t kMaxFolderPath = 256;

// Offset of the last path separator; a separator never hides in the trail byte of a
// double-byte character. -1 when there is none.
int FindLastBackslash(const char* path)
{
    int last = -1;
    for (int i = 0; path[i] != '\0'; ++i)
    {
        unsigned char c = static_cast<unsigned char>(path[i]);
        if (c >= 0x80)
        {
            // Steps over the trail byte, which may have the value of a backslash; the check keeps
            // a lone lead byte from carrying the loop past the terminator.
            if (path[i + 1] != '\0')
                ++i;
            continue;
        }
        if (c == '\\')
            last = i;
    }
    return last;
}

// Folder of the first sibling module that is loaded, else of the executable; "c:\" when the
// path has no usable folder.
void ChooseLogFolder(char* folder, size_t size)
{
    HMODULE hModule = ::GetModuleHandleA("HostUpdate.dll");
    if (hModule == NULL)
        hModule = ::GetModuleHandleA("VelaNet.dll");

    char path[CLog4C::LOG_PATH_SIZE] = { 0 };
    DWORD len = ::GetModuleFileNameA(hModule, path, sizeof(path));
    // A truncated path comes back with len equal to the buffer size, so it counts as having no
    // separator and leads to the fallback.
    int slash = (len > 0 && len < sizeof(path)) ? FindLastBackslash(path) : -1;
    if (len >= kMaxFolderPath || slash <= 0)
    {
        lstrcpynA(folder, kFallbackFolder, (int)size);
        return;
    }
    // Cuts after the separator, so "C:\app\x.exe" becomes "C:\app\" and the file name can be
    // appended directly.
    path[slash + 1] = '\0';
    lstrcpynA(folder, path, (int)size);
}
}

CLog4C::CLog4C()
    : m_pszLogPath(new char[LOG_PATH_SIZE]), m_hFileMutex(::CreateMutexA(NULL, FALSE, NULL))
{
    char folder[LOG_PATH_SIZE] = { 0 };
    ChooseLogFolder(folder, sizeof(folder));
    _snprintf(m_pszLogPath, LOG_PATH_SIZE, "%s%s", folder, kLogFileName);
    // _snprintf writes no terminator when the text fills the buffer.
    m_pszLogPath[LOG_PATH_SIZE - 1] = '\0';
}

CLog4C::~CLog4C()
{
    if (m_hFileMutex != NULL)
        ::CloseHandle(m_hFileMutex);
    delete[] m_pszLogPath;
}

int CLog4C::WriteLog(const char* message, int level)
{
    ::WaitForSingleObject(m_hFileMutex, INFINITE);
    // Declared before the first return, so the mutex is released on each way out.
    CAutoSetSignal release(m_hFileMutex, CAutoSetSignal::SIGNAL_MUTEX);

    if (level < 2 || message == NULL || message[0] == '\0')
        return 0;

    WIN32_FILE_ATTRIBUTE_DATA info;
    BOOL exists = ::GetFileAttributesExA(m_pszLogPath, GetFileExInfoStandard, &info);
    if (exists)
    {
        // Both halves are joined so that a file past 4 GB still compares as oversized.
        ULONGLONG size = (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        if (size > MAX_LOG_SIZE)
        {
            if (!::DeleteFileA(m_pszLogPath))
                return 1;
            exists = FALSE;
        }
    }

    FILE* file = fopen(m_pszLogPath, exists ? "a+" : "w");
    if (file == NULL)
        return exists ? -3 : -2;

    SYSTEMTIME st;
    ::GetLocalTime(&st);
    fprintf(file, "%04d-%02d-%02d %02d:%02d:%02d:%03d TID:0x%x %s\n", st.wYear, st.wMonth,
            st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds,
            (unsigned)::GetCurrentThreadId(), message);
    fclose(file);
    return 1;
}
