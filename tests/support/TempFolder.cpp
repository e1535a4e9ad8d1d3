/*
 * Builds a folder name from the temporary path, process id and a counter, and on destruction
 * deletes the files directly inside before removing the folder.
 */
#include "testpch.h"

CTempFolder::CTempFolder()
{
    char base[MAX_PATH];
    ::GetTempPath(MAX_PATH, base);
    // The process id keeps test programs that run at the same time apart.
    static int s_counter = 0;
    // The trailing backslash lets Path and the destructor append names directly.
    m_path.Format("%svela-test-%lu-%d\\", base, ::GetCurrentProcessId(), ++s_counter);
    ::CreateDirectory(m_path, NULL);
}

CTempFolder::~CTempFolder()
{
    WIN32_FIND_DATA fd;
    HANDLE hFind = ::FindFirstFile(m_path + "*", &fd);
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ::DeleteFile(m_path + fd.cFileName);
        } while (::FindNextFile(hFind, &fd));
        ::FindClose(hFind);
    }
    ::RemoveDirectory(m_path);
}
