// The exception classes and the AfxThrow... helpers.
#include <afx.h>
#include <errno.h>

// The second argument names the direct base class; IsKindOf follows this chain, so it must match
// the real inheritance.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)

namespace
{
// Common end of the GetErrorMessage methods. Without a buffer it only tells whether there is a
// text. A long text is cut to fit with its terminator: a buffer of 5 receives "Out " from "Out of
// memory.". The help context, if asked for, is always 0.
BOOL CopyMessage(LPCTSTR lpszText, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return lpszText != NULL && *lpszText != '\0';
    // Emptied first, so the caller has a valid string even when the result is FALSE.
    lpszError[0] = '\0';
    if (lpszText == NULL || *lpszText == '\0')
        return FALSE;
    ::lstrcpynA(lpszError, lpszText, (int)(nMaxError > INT_MAX ? INT_MAX : nMaxError));
    return TRUE;
}
}

// ---------------------------------------------------------------------------------------
// CException

CException::CException() : m_bAutoDelete(TRUE)
{
}

// Pass FALSE for an object that was not allocated with new, such as a static one; Delete then
// leaves it alone.
CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
}

CException::~CException()
{
}

// Handlers call this instead of the delete operator, because they cannot know whether the
// exception caught is on the heap. The object must not be used afterwards.
void CException::Delete()
{
    if (m_bAutoDelete > 0)
        delete this;
}

// The base class has no text: the buffer is emptied and the result is FALSE.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyMessage(NULL, lpszError, nMaxError, pnHelpContext);
}

// Without the cast to const the call would choose this same overload and recurse without end.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    // The const form is the one classes override.
    return static_cast<const CException*>(this)->GetErrorMessage(lpszError, nMaxError, pnHelpContext);
}

// Shows the exception's own text, else the string resource nMessageID, else a fixed sentence.
// Returns the button chosen in the message box.
int CException::ReportError(UINT nType, UINT nMessageID)
{
    // Longer messages are cut to 511 characters.
    char szMessage[512];
    CString strMessage;
    if (GetErrorMessage(szMessage, _countof(szMessage), NULL))
        strMessage = szMessage;
    else if (nMessageID != 0)
        strMessage.LoadString(nMessageID);
    // Also covers a string resource that could not be loaded.
    if (strMessage.IsEmpty())
        strMessage = "No error message is available.";
    return ::MessageBoxA(::GetActiveWindow(), strMessage, NULL, nType);
}

// ---------------------------------------------------------------------------------------
// Fixed-text exceptions

CSimpleException::CSimpleException() {}
CSimpleException::CSimpleException(BOOL bAutoDelete) : CException(bAutoDelete) {}
CSimpleException::~CSimpleException() {}

// Derived classes need only supply their text through GetMessageText; the copying and the empty
// case are handled here.
BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyMessage(GetMessageText(), lpszError, nMaxError, pnHelpContext);
}

// NULL stands for no text and makes GetErrorMessage return FALSE.
LPCTSTR CSimpleException::GetMessageText() const
{
    return NULL;
}

CMemoryException::CMemoryException() {}
CMemoryException::CMemoryException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
CMemoryException::~CMemoryException() {}
// A literal needs no allocation, so the text is available even when memory has run out.
LPCTSTR CMemoryException::GetMessageText() const { return "Out of memory."; }

CNotSupportedException::CNotSupportedException() {}
CNotSupportedException::CNotSupportedException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
CNotSupportedException::~CNotSupportedException() {}
LPCTSTR CNotSupportedException::GetMessageText() const { return "An unsupported operation was attempted."; }

CInvalidArgException::CInvalidArgException() {}
CInvalidArgException::CInvalidArgException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
CInvalidArgException::~CInvalidArgException() {}
LPCTSTR CInvalidArgException::GetMessageText() const { return "An invalid argument was encountered."; }

CResourceException::CResourceException() {}
CResourceException::CResourceException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
CResourceException::~CResourceException() {}
LPCTSTR CResourceException::GetMessageText() const { return "A required resource was unavailable."; }

// Has no text of its own, so GetErrorMessage returns FALSE. It serves to abandon an operation
// after the user has been told.
CUserException::CUserException() {}
CUserException::CUserException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
CUserException::~CUserException() {}

// ---------------------------------------------------------------------------------------
// Throwing

AFX_CORE_API void AFXAPI AfxThrowMemoryException()
{
    // Preallocated: when memory has run out there may be no room for a new exception.
    static CMemoryException s_memoryException(FALSE);
    // Every throw hands out the same object. It was built with FALSE, so a handler may call Delete
    // as usual without destroying it.
    throw &s_memoryException;
}

AFX_CORE_API void AFXAPI AfxThrowNotSupportedException()
{
    // Thrown as a pointer to a heap object, as in the helpers below: the handler catches a pointer
    // and has to call Delete, or the object leaks.
    throw new CNotSupportedException;
}

AFX_CORE_API void AFXAPI AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}

AFX_CORE_API void AFXAPI AfxThrowResourceException()
{
    throw new CResourceException;
}

AFX_CORE_API void AFXAPI AfxThrowUserException()
{
    throw new CUserException;
}

// cause selects the message text, while lOsError is kept unchanged beside it for callers that need
// the exact system error.
AFX_CORE_API void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

// ---------------------------------------------------------------------------------------
// CFileException

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

CFileException::~CFileException()
{
}

// Returns the object to the state of no error; -1 stands for no system error, since 0 is itself a
// valid code.
void CFileException::Clear()
{
    m_cause = none;
    m_lOsError = -1;
    m_strFileName.Empty();
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    LPCSTR lpszFormat;
    switch (m_cause)
    {
    // Has no placeholder; the file name passed to Format is then simply ignored.
    case none: lpszFormat = "No error occurred."; break;
    case fileNotFound: lpszFormat = "%s was not found."; break;
    case badPath: lpszFormat = "%s contains an incorrect path."; break;
    case tooManyOpenFiles: lpszFormat = "%s could not be opened because there are too many open files."; break;
    case accessDenied: lpszFormat = "Access to %s was denied."; break;
    case invalidFile: lpszFormat = "An incorrect file handle was associated with %s."; break;
    case removeCurrentDir: lpszFormat = "%s could not be removed because it is the current directory."; break;
    case directoryFull: lpszFormat = "%s could not be created because the directory is full."; break;
    case badSeek: lpszFormat = "Seek failed on %s."; break;
    case hardIO: lpszFormat = "A hardware I/O error was reported while accessing %s."; break;
    case sharingViolation: lpszFormat = "A sharing violation occurred while accessing %s."; break;
    case lockViolation: lpszFormat = "A locking violation occurred while accessing %s."; break;
    case diskFull: lpszFormat = "The disk is full while accessing %s."; break;
    case endOfFile: lpszFormat = "An attempt was made to access %s past its end."; break;
    // genericException ends up here, as does a cause without a case of its own.
    default: lpszFormat = "An unexpected error occurred while accessing %s."; break;
    }
    CString strMessage;
    // An empty name would leave a gap, so fileNotFound reads "an unnamed file was not found.". The
    // name is an argument and not part of the format, so a percent sign in it does no harm.
    strMessage.Format(lpszFormat, m_strFileName.IsEmpty() ? "an unnamed file" : m_strFileName.GetString());
    return CopyMessage(strMessage, lpszError, nMaxError, pnHelpContext);
}

// Reduces the many system codes to the few causes that have a message. The mapping loses detail,
// which is why the original code is stored in the exception too.
int PASCAL CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError)
    {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    // There is no separate cause for a file that already exists; ErrnoToException treats EEXIST
    // the same way.
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_NOT_READY:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    // Unlisted codes still count as an error and never become none.
    default:
        return genericException;
    }
}

// The counterpart for C runtime errors, using the same causes, so handlers need not know which
// interface reported the failure.
int PASCAL CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno)
    {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case EPERM:
    case EACCES:
    case EEXIST: return accessDenied;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EBADF: return invalidFile;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case ENOSPC: return diskFull;
    default: return genericException;
    }
}

// Never returns normally. Code 2, ERROR_FILE_NOT_FOUND, is thrown with the cause fileNotFound and
// 2 as its system error.
void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    // Called after a failure: even a missing error code must not pass for success.
    int cause = lOsError != 0 ? OsErrorToException(lOsError) : genericException;
    AfxThrowFileException(cause, lOsError, lpszFileName);
}

void PASCAL CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    // ErrnoToException would turn 0 into none, which a handler could take for success.
    int cause = nErrno != 0 ? ErrnoToException(nErrno) : genericException;
    // The system error comes from the runtime's _doserrno and not from nErrno, so no other runtime
    // call that may change it should come between the failure and this call.
    AfxThrowFileException(cause, (LONG)_doserrno, lpszFileName);
}
