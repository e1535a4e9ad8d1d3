// The small text log "log4c.log" shared with the sibling modules of the host product.
#pragma once
#include <windows.h>
#include "core/SingletonTemplate.h"

VL_DECLARE_SINGLETON(CLog4C);

class AFX_EXT_CLASS CLog4C : public SingletonTemplate<CLog4C>
{
public:
    enum { LOG_PATH_SIZE = 1024 };
    // A file larger than this is started anew before the next line.
    static const DWORD MAX_LOG_SIZE = 10485760;

    // Appends one time-stamped line. Levels below 2 and empty messages are dropped (0);
    // 1 when written (or when an oversized file could not be removed), -2 when the file
    // could not be created, -3 when it could not be opened for appending.
    int WriteLog(const char* message, int level);
    // Full path of the log file, chosen once when the log object is created.
    const char* GetLogPath() const { return m_pszLogPath; }

protected:
    CLog4C();
    virtual ~CLog4C();
    friend class SingletonTemplate<CLog4C>;

private:
    char* m_pszLogPath;
    HANDLE m_hFileMutex;
};
