// A fresh folder under the system's temporary folder, removed with its files at the end.
#pragma once

class CTempFolder
{
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    CString Path(LPCSTR name) const { return m_path + name; }

private:
    CString m_path;
};
