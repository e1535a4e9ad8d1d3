// CFile: unbuffered binary file access over Win32 file handles.
#include <afx.h>

// Wraps a Win32 file handle in an object that opens, positions, reads, writes, locks and
// duplicates a file with no buffer of its own. Open turns one flag word into CreateFile arguments
// and reports failure by its return value; the reading, writing and positioning calls throw
// instead. Three members carry the state: the handle, whether the destructor may close it, and the
// name used in errors and by the path getters. Close and Abort reset all three, after which Open
// can be called again.
IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE)
{
}

// The handle is borrowed: the destructor leaves it open. An explicit Close or Abort still closes
// it, because they test only m_hFile.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE)
{
}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

// Goes through Abort rather than Close, since Close can throw and a destructor must not.
CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

namespace
{
// The FALSE result lets Open fill in the error and leave in one statement. A caller that passed no
// pError learns only that it failed.
BOOL OpenFailed(CFileException* pError, int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    if (pError != NULL)
    {
        pError->m_cause = cause;
        pError->m_lOsError = lOsError;
        pError->m_strFileName = lpszFileName;
    }
    return FALSE;
}
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Opening over a held handle would overwrite m_hFile and leak it, so Close or Abort must come
    // first.
    if (m_hFile != hFileNull)
        return OpenFailed(pError, CFileException::genericException, ERROR_INVALID_HANDLE, lpszFileName);
    if (lpszFileName == NULL || *lpszFileName == '\0')
        return OpenFailed(pError, CFileException::badPath, ERROR_INVALID_NAME, lpszFileName);

    DWORD dwAccess;
    // The access mode is a number in the low two bits, not a set of independent flags, so it is
    // masked and compared whole.
    switch (nOpenFlags & 0x3)
    {
    case modeRead: dwAccess = GENERIC_READ; break;
    case modeWrite: dwAccess = GENERIC_WRITE; break;
    case modeReadWrite: dwAccess = GENERIC_READ | GENERIC_WRITE; break;
    default: return OpenFailed(pError, CFileException::genericException, ERROR_INVALID_PARAMETER, lpszFileName);
    }
    DWORD dwShare;
    // The flags say what others are denied, Win32 says what they are allowed, so the sense flips:
    // denying write leaves FILE_SHARE_READ. Compatibility mode is treated as exclusive.
    switch (nOpenFlags & 0x70)
    {
    case shareCompat:
    case shareExclusive: dwShare = 0; break;
    case shareDenyWrite: dwShare = FILE_SHARE_READ; break;
    case shareDenyRead: dwShare = FILE_SHARE_WRITE; break;
    case shareDenyNone: dwShare = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: return OpenFailed(pError, CFileException::genericException, ERROR_INVALID_PARAMETER, lpszFileName);
    }
    // modeNoTruncate matters only together with modeCreate: the pair keeps an existing file's
    // contents, modeCreate alone empties it.
    DWORD dwCreate = OPEN_EXISTING;
    if (nOpenFlags & modeCreate)
        dwCreate = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    DWORD dwFlags = FILE_ATTRIBUTE_NORMAL;
    if (nOpenFlags & osNoBuffer)
        dwFlags |= FILE_FLAG_NO_BUFFERING;
    if (nOpenFlags & osWriteThrough)
        dwFlags |= FILE_FLAG_WRITE_THROUGH;
    if (nOpenFlags & osRandomAccess)
        dwFlags |= FILE_FLAG_RANDOM_ACCESS;
    if (nOpenFlags & osSequentialScan)
        dwFlags |= FILE_FLAG_SEQUENTIAL_SCAN;
    // The third field is bInheritHandle, so child processes can inherit the handle unless
    // modeNoInherit is given.
    SECURITY_ATTRIBUTES sa = { sizeof(sa), NULL, (nOpenFlags & modeNoInherit) == 0 };

    HANDLE hFile = ::CreateFileA(lpszFileName, dwAccess, dwShare, &sa, dwCreate, dwFlags, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
    {
        LONG lOsError = (LONG)::GetLastError();
        return OpenFailed(pError, CFileException::OsErrorToException(lOsError), lOsError, lpszFileName);
    }

    // The full path is remembered; the name as given serves when it cannot be had.
    m_strFileName = lpszFileName;
    // Asked with no buffer, the call returns the size including the terminator; on success with a
    // buffer it returns the length without it. For C:\a.txt that is 9, then 8, hence the test
    // nLength < nSize below.
    DWORD nSize = ::GetFullPathNameA(lpszFileName, 0, NULL, NULL);
    if (nSize > 0)
    {
        CString strFullPath;
        DWORD nLength = ::GetFullPathNameA(lpszFileName, nSize, strFullPath.GetBuffer((int)nSize), NULL);
        // A failed call, or a path that has outgrown the buffer meanwhile, releases the string at
        // length 0, and the name as given stays.
        strFullPath.ReleaseBuffer(nLength > 0 && nLength < nSize ? (int)nLength : 0);
        if (!strFullPath.IsEmpty())
            m_strFileName = strFullPath;
    }
    // The handle is stored only after CreateFile has succeeded, so a failed Open leaves the object
    // ready for another try.
    m_hFile = hFile;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

// Cuts after the rightmost of the three separators. In C:\dir/a.txt they stand at 2, 6 and 1, so
// Mid(7) gives a.txt. With none present the index is -1 and Mid(0) returns the whole name.
CString CFile::GetFileName() const
{
    int nSlash = m_strFileName.ReverseFind('\\');
    int nForward = m_strFileName.ReverseFind('/');
    int nColon = m_strFileName.ReverseFind(':');
    if (nForward > nSlash)
        nSlash = nForward;
    if (nColon > nSlash)
        nSlash = nColon;
    return m_strFileName.Mid(nSlash + 1);
}

CString CFile::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind('.');
    // Testing for more than 0 keeps a name such as .profile whole; a.tar.gz loses only its last
    // part and becomes a.tar.
    return nDot > 0 ? strName.Left(nDot) : strName;
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

// Changes only the remembered text; the file on disk and the open handle are untouched.
void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}

void CFile::CheckOpen() const
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
}

ULONGLONG CFile::GetPosition() const
{
    CheckOpen();
    LARGE_INTEGER zero, pos;
    zero.QuadPart = 0;
    // Moving by zero from the current position changes nothing but reports where the pointer is.
    if (!::SetFilePointerEx(m_hFile, zero, &pos, FILE_CURRENT))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)pos.QuadPart;
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    CheckOpen();
    DWORD dwMethod;
    switch (nFrom)
    {
    case begin: dwMethod = FILE_BEGIN; break;
    case current: dwMethod = FILE_CURRENT; break;
    case end: dwMethod = FILE_END; break;
    // The throw is what keeps dwMethod from being used unset.
    default: AfxThrowInvalidArgException();
    }
    LARGE_INTEGER offset, pos;
    offset.QuadPart = lOff;
    // Moving past the end is allowed and does not by itself lengthen the file; moving before the
    // start fails and throws.
    if (!::SetFilePointerEx(m_hFile, offset, &pos, dwMethod))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)pos.QuadPart;
}

void CFile::SeekToBegin()
{
    Seek(0, begin);
}

ULONGLONG CFile::SeekToEnd()
{
    return Seek(0, end);
}

ULONGLONG CFile::GetLength() const
{
    CheckOpen();
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(m_hFile, &size))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)size.QuadPart;
}

// SetEndOfFile cuts or extends at the file pointer, so the pointer is moved there and then put
// back. After shrinking, it may lie beyond the end: at position 100 with a new length of 40 it is
// still 100.
void CFile::SetLength(ULONGLONG dwNewLen)
{
    // A larger value would turn negative in the cast to LONGLONG.
    if (dwNewLen > (ULONGLONG)LLONG_MAX)
        AfxThrowInvalidArgException();
    ULONGLONG nPosition = GetPosition();
    Seek((LONGLONG)dwNewLen, begin);
    if (!::SetEndOfFile(m_hFile))
    {
        // Saved before Seek, whose own system calls could replace the last error.
        LONG lOsError = (LONG)::GetLastError();
        Seek((LONGLONG)nPosition, begin);
        CFileException::ThrowOsError(lOsError, m_strFileName);
    }
    Seek((LONGLONG)nPosition, begin);
}

// One ReadFile call is made, so the result can be less than nCount, and is 0 at the end of the
// file. A null buffer is accepted when nCount is 0.
UINT CFile::Read(void* lpBuf, UINT nCount)
{
    CheckOpen();
    if (nCount == 0)
        return 0;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    DWORD nRead = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &nRead, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (UINT)nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    CheckOpen();
    if (nCount == 0)
        return;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    DWORD nWritten = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &nWritten, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    // WriteFile succeeded but took fewer bytes, which is reported as a full disk; -1 stands in
    // because there is no system error to pass on.
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    CheckOpen();
    // Win32 takes the 64-bit values as low and high halves: position 0x100000005 is passed as 5
    // and 1.
    if (!::LockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

// The range must match one locked earlier exactly; Windows does not release part of a lock.
void CFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    CheckOpen();
    if (!::UnlockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Flush()
{
    // Unlike the calls that use CheckOpen, flushing an unopened file is a quiet no-op.
    if (m_hFile == hFileNull)
        return;
    if (!::FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Close()
{
    BOOL bFailed = FALSE;
    LONG lOsError = 0;
    if (m_hFile != hFileNull)
    {
        bFailed = !::CloseHandle(m_hFile);
        if (bFailed)
            lOsError = (LONG)::GetLastError();
    }
    // The object is reset before anything is thrown, so even after a failed close it does not keep
    // a handle already given to CloseHandle. The name is copied first because the exception still
    // needs it.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    CString strFileName = m_strFileName;
    m_strFileName.Empty();
    if (bFailed)
        CFileException::ThrowOsError(lOsError, strFileName);
}

// Close without the error report: the result of CloseHandle is ignored.
void CFile::Abort()
{
    if (m_hFile != hFileNull)
        ::CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

// The caller must delete the returned object. Both handles refer to one open file and share its
// pointer, so a Read or Seek through one moves the other.
CFile* CFile::Duplicate() const
{
    CheckOpen();
    HANDLE hDuplicate = NULL;
    if (!::DuplicateHandle(::GetCurrentProcess(), m_hFile, ::GetCurrentProcess(), &hDuplicate, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    CFile* pFile = new CFile(hDuplicate);
    // The copy owns its own handle.
    pFile->m_bCloseOnDelete = TRUE;
    pFile->m_strFileName = m_strFileName;
    return pFile;
}

// Works on names alone, so a CFile open on the old name keeps that name. MoveFile fails if the new
// name already exists, and the exception carries the old one.
void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (lpszOldName == NULL || lpszNewName == NULL)
        AfxThrowInvalidArgException();
    if (!::MoveFileA(lpszOldName, lpszNewName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (lpszFileName == NULL)
        AfxThrowInvalidArgException();
    if (!::DeleteFileA(lpszFileName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
}
