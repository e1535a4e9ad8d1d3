// A fresh folder under the system's temporary folder, removed with its files at the end.
#pragma once

class CTempFolder
{
public:
    CTempFolder()
    {
        char base[MAX_PATH];
        ::GetTempPath(MAX_PATH, base);
        // The counter is shared by every instance in the process, so the second folder of process
        // 4321 ends in "vela-core-4321-2\". GetTempPath already ends in a backslash.
        static int s_counter = 0;
        m_path.Format("%svela-core-%lu-%d\\", base, ::GetCurrentProcessId(), ++s_counter);
        ::CreateDirectory(m_path, NULL);
    }
    ~CTempFolder()
    {
        WIN32_FIND_DATA fd;
        HANDLE hFind = ::FindFirstFile(m_path + "*", &fd);
        if (hFind != INVALID_HANDLE_VALUE)
        {
            do
            {
                // Skips "." and "..", and subfolders too: RemoveDirectory needs an empty folder,
                // so tests must keep their files flat.
                if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    ::DeleteFile(m_path + fd.cFileName);
            } while (::FindNextFile(hFind, &fd));
            ::FindClose(hFind);
        }
        ::RemoveDirectory(m_path);
    }
    // A copy would remove the same folder a second time.
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    CString Path(LPCSTR name) const { return m_path + name; }

private:
    CString m_path;
};
