// CObject, run-time class information and its process-wide registry, diagnostics.
#include <afx.h>
#include <vector>

// ---------------------------------------------------------------------------------------
// Class registry

namespace
{
// Keeps the module beside the class, so a lookup can tell that the memory at pClass has gone
// without reading through pClass. The registry does not own the class information: erasing an
// entry drops only the pointer.
struct RegisteredClass
{
    CRuntimeClass* pClass;
    HMODULE hModule;  // module holding the class information, NULL when not in an image
};

// Guards the registry vector and must be held for as long as the reference from Registry() is in
// use. The lock is not recursive, so code holding it must not call AfxClassInit or FromName.
SRWLOCK g_classLock = SRWLOCK_INIT;

// Kept for the life of the process: other modules may look classes up while they shut down.
std::vector<RegisteredClass>& Registry()
{
    // Built on the first call, so a class registered from a global's constructor finds a vector
    // whatever the order of construction.
    static std::vector<RegisteredClass>* pRegistry = new std::vector<RegisteredClass>;
    return *pRegistry;
}

HMODULE ModuleOf(const void* p)
{
    HMODULE hModule = NULL;
    // The flags make the loader take p as an address inside an image and leave the module's
    // reference count alone. The handle serves for comparison and must not be passed to
    // FreeLibrary.
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCSTR>(p), &hModule))
        return NULL;
    return hModule;
}

// A class registered from a DLL that has been unloaded since must not be touched.
bool StillLoaded(const RegisteredClass& entry)
{
    // Only the address is looked up; nothing is read from it. Entries without a module count as
    // present.
    return entry.hModule == NULL || ModuleOf(entry.pClass) == entry.hModule;
}
}

AFX_CORE_API void AFXAPI AfxClassInit(CRuntimeClass* pNewClass)
{
    if (pNewClass == NULL)
        return;
    RegisteredClass entry = { pNewClass, ModuleOf(pNewClass) };
    ::AcquireSRWLockExclusive(&g_classLock);
    std::vector<RegisteredClass>& registry = Registry();
    bool bKnown = false;
    for (size_t i = 0; i < registry.size(); ++i)
        if (registry[i].pClass == pNewClass)
        {
            // A DLL may be loaded where an unloaded one used to be and register a class at the
            // same address. Overwriting the entry records the current module and keeps one entry
            // per address.
            registry[i] = entry;
            bKnown = true;
            break;
        }
    if (!bKnown)
        registry.push_back(entry);
    ::ReleaseSRWLockExclusive(&g_classLock);
}

// Returns the first registered class of this name, compared with case, or NULL. Stale entries met
// before the match are erased on the way, which is why a lookup takes the lock exclusively.
CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    CRuntimeClass* pFound = NULL;
    ::AcquireSRWLockExclusive(&g_classLock);
    std::vector<RegisteredClass>& registry = Registry();
    for (size_t i = 0; i < registry.size();)
    {
        // Has to come before the comparison, which reads the name from memory of the registering
        // module.
        if (!StillLoaded(registry[i]))
        {
            // The entries behind move down, so i stays: with A, B, C and B stale, C sits at index
            // 1 after the erase and is examined next.
            registry.erase(registry.begin() + i);
            continue;
        }
        if (lstrcmpA(registry[i].pClass->m_lpszClassName, lpszClassName) == 0)
        {
            pFound = registry[i].pClass;
            break;
        }
        ++i;
    }
    ::ReleaseSRWLockExclusive(&g_classLock);
    return pFound;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass != NULL ? pClass->CreateObject() : NULL;
}

// Failures that arrive as a CException pointer or as std::bad_alloc become NULL; other exceptions
// pass on to the caller. A class without a creation function gives NULL as well.
CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == NULL)
        return NULL;
    try
    {
        return (*m_pfnCreateObject)();
    }
    catch (CException* e)
    {
        // The exception is caught by pointer, so the handler has to release it.
        e->Delete();
    }
    catch (const std::bad_alloc&)
    {
    }
    return NULL;
}

// Climbs the chain of base classes starting with this class, so a class counts as derived from
// itself. Classes are matched by address, not by name.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (pBaseClass == NULL)
        return FALSE;
    for (const CRuntimeClass* pClass = this; pClass != NULL; pClass = pClass->GetBaseClass())
        if (pClass == pBaseClass)
            return TRUE;
    return FALSE;
}

// ---------------------------------------------------------------------------------------
// CObject

CRuntimeClass CObject::classCObject = { "CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL };

CRuntimeClass* PASCAL CObject::GetThisClass()
{
    return &CObject::classCObject;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &CObject::classCObject;
}

CObject::~CObject()
{
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const
{
    // Schema 0xFFFF marks a class that cannot be serialized; CObject's own class information
    // carries it.
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void CObject::AssertValid() const
{
}

void CObject::Dump(CDumpContext& dc) const
{
    // The cast selects the plain pointer overload. An uncast this would pick the CObject overload,
    // which calls Dump again without end.
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<const void*>(this) << "\n";
}

AFX_CORE_API CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    return (pObject != NULL && pObject->IsKindOf(pClass)) ? pObject : NULL;
}

AFX_CORE_API CObject* AFXAPI AfxStaticDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    // A wrong type is reported but the pointer is still returned, whereas AfxDynamicDownCast
    // answers it with NULL.
    if (pObject != NULL && !pObject->IsKindOf(pClass))
        AfxAssertFailedLine(__FILE__, __LINE__);
    return pObject;
}

// ---------------------------------------------------------------------------------------
// Diagnostics

AFX_CORE_API BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    char szMessage[MAX_PATH + 64];
    _snprintf(szMessage, _countof(szMessage), "%s(%d): assertion failed\n",
              lpszFileName != NULL ? lpszFileName : "?", nLine);
    // _snprintf writes no terminator when the text is cut.
    szMessage[_countof(szMessage) - 1] = '\0';
    ::OutputDebugStringA(szMessage);
    return FALSE;
}

AFX_CORE_API void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine)
{
    // Tested first because the AssertValid call below goes through the object's own memory.
    if (pOb == NULL || !AfxIsValidAddress(pOb, sizeof(CObject), FALSE))
    {
        AfxAssertFailedLine(lpszFileName, nLine);
        return;
    }
    pOb->AssertValid();
}

AFX_CORE_API void AFX_CDECL AfxTraceArgs(LPCSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    CString strMessage;
    strMessage.FormatV(lpszFormat, argList);
    va_end(argList);
    ::OutputDebugStringA(strMessage);
}

namespace
{
bool IsAccessible(DWORD dwProtect, BOOL bReadWrite)
{
    // PAGE_GUARD is a modifier on another protection: PAGE_READWRITE | PAGE_GUARD would pass the
    // masks below, although touching the page raises an exception.
    if (dwProtect & (PAGE_GUARD | PAGE_NOACCESS))
        return false;
    const DWORD dwWritable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    const DWORD dwReadable = dwWritable | PAGE_READONLY | PAGE_EXECUTE_READ;
    return (dwProtect & (bReadWrite ? dwWritable : dwReadable)) != 0;
}
}

AFX_CORE_API BOOL AFXAPI AfxIsValidAddress(const void* p, UINT_PTR nBytes, BOOL bReadWrite)
{
    if (p == NULL)
        return FALSE;
    UINT_PTR nStart = reinterpret_cast<UINT_PTR>(p);
    // Refuses ranges that wrap past the top of the address space; the subtraction keeps the test
    // itself from overflowing.
    if (nBytes > ~(UINT_PTR)0 - nStart)
        return FALSE;
    // A length of zero still tests the byte at p.
    UINT_PTR nEnd = nStart + (nBytes != 0 ? nBytes : 1);
    for (UINT_PTR nAt = nStart; nAt < nEnd;)
    {
        MEMORY_BASIC_INFORMATION info;
        if (::VirtualQuery(reinterpret_cast<LPCVOID>(nAt), &info, sizeof(info)) == 0)
            return FALSE;
        if (info.State != MEM_COMMIT || !IsAccessible(info.Protect, bReadWrite))
            return FALSE;
        // Goes on at the end of the region: for 0x200 bytes at 0x10F00 and a region ending at
        // 0x11000, a second query covers 0x11000 up to 0x11100.
        nAt = reinterpret_cast<UINT_PTR>(info.BaseAddress) + info.RegionSize;
    }
    return TRUE;
}

namespace
{
// Length check of a terminated string one memory region at a time.
template<class CHAR>
BOOL IsValidTerminated(const CHAR* psz)
{
    UINT_PTR nAt = reinterpret_cast<UINT_PTR>(psz);
    for (;;)
    {
        MEMORY_BASIC_INFORMATION info;
        if (::VirtualQuery(reinterpret_cast<LPCVOID>(nAt), &info, sizeof(info)) == 0)
            return FALSE;
        if (info.State != MEM_COMMIT || !IsAccessible(info.Protect, FALSE))
            return FALSE;
        UINT_PTR nRegionEnd = reinterpret_cast<UINT_PTR>(info.BaseAddress) + info.RegionSize;
        // Reads stay inside the region just checked; the next one is queried before it is touched.
        for (const CHAR* p = reinterpret_cast<const CHAR*>(nAt);
             reinterpret_cast<UINT_PTR>(p) + sizeof(CHAR) <= nRegionEnd; ++p)
            if (*p == 0)
                return TRUE;
        nAt = nRegionEnd;
    }
}
}

AFX_CORE_API BOOL AFXAPI AfxIsValidString(LPCSTR psz, int nLength)
{
    if (psz == NULL)
        return FALSE;
    if (nLength == -1)
        return IsValidTerminated(psz);
    // With an explicit length no terminator is looked for, and negative lengths other than -1 are
    // refused.
    return nLength >= 0 && AfxIsValidAddress(psz, (UINT_PTR)nLength, FALSE);
}

AFX_CORE_API BOOL AFXAPI AfxIsValidString(LPCWSTR psz, int nLength)
{
    if (psz == NULL)
        return FALSE;
    if (nLength == -1)
        return IsValidTerminated(psz);
    // nLength counts characters, so 5 characters test 10 bytes.
    return nLength >= 0 && AfxIsValidAddress(psz, (UINT_PTR)nLength * sizeof(WCHAR), FALSE);
}

// ---------------------------------------------------------------------------------------
// CDumpContext

AFX_CORE_DATA CDumpContext afxDump;

CDumpContext::CDumpContext() : m_nDepth(0)
{
}

CDumpContext& CDumpContext::operator<<(LPCSTR lpsz)
{
    ::OutputDebugStringA(lpsz != NULL ? lpsz : "(NULL)");
    return *this;
}

CDumpContext& CDumpContext::operator<<(const CString& str)
{
    return *this << str.GetString();
}

CDumpContext& CDumpContext::operator<<(const void* lp)
{
    char sz[32];
    _snprintf(sz, _countof(sz), "$%p", lp);
    sz[_countof(sz) - 1] = '\0';
    return *this << sz;
}

CDumpContext& CDumpContext::operator<<(const CObject* pOb)
{
    if (pOb == NULL)
        return *this << "NULL";
    pOb->Dump(*this);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const CObject& ob)
{
    return *this << &ob;
}

namespace
{
// lpszFormat must match T as passed through the variable arguments, which is why the operators
// below widen BYTE and WORD to unsigned and float to double.
template<class T>
CDumpContext& DumpNumber(CDumpContext& dc, LPCSTR lpszFormat, T value)
{
    char sz[64];
    _snprintf(sz, _countof(sz), lpszFormat, value);
    // Long values are cut to 63 characters: 1e100 would need 108 with "%f".
    sz[_countof(sz) - 1] = '\0';
    return dc << sz;
}
}

CDumpContext& CDumpContext::operator<<(BYTE by) { return DumpNumber(*this, "%u", (unsigned)by); }
CDumpContext& CDumpContext::operator<<(WORD w) { return DumpNumber(*this, "%u", (unsigned)w); }
CDumpContext& CDumpContext::operator<<(UINT u) { return DumpNumber(*this, "%u", u); }
CDumpContext& CDumpContext::operator<<(LONG l) { return DumpNumber(*this, "%ld", l); }
CDumpContext& CDumpContext::operator<<(DWORD dw) { return DumpNumber(*this, "%lu", dw); }
CDumpContext& CDumpContext::operator<<(int n) { return DumpNumber(*this, "%d", n); }
CDumpContext& CDumpContext::operator<<(LONGLONG n) { return DumpNumber(*this, "%lld", n); }
CDumpContext& CDumpContext::operator<<(ULONGLONG n) { return DumpNumber(*this, "%llu", n); }
CDumpContext& CDumpContext::operator<<(float f) { return DumpNumber(*this, "%f", (double)f); }
CDumpContext& CDumpContext::operator<<(double d) { return DumpNumber(*this, "%f", d); }
CDumpContext& CDumpContext::operator<<(HWND h) { return *this << static_cast<const void*>(h); }
CDumpContext& CDumpContext::operator<<(HDC h) { return *this << static_cast<const void*>(h); }
CDumpContext& CDumpContext::operator<<(HMENU h) { return *this << static_cast<const void*>(h); }
CDumpContext& CDumpContext::operator<<(HACCEL h) { return *this << static_cast<const void*>(h); }
CDumpContext& CDumpContext::operator<<(HFONT h) { return *this << static_cast<const void*>(h); }

void CDumpContext::HexDump(LPCSTR lpszLine, BYTE* pby, int nBytes, int nWidth)
{
    if (pby == NULL || nBytes <= 0)
        return;
    if (nWidth <= 0)
        nWidth = 16;
    CString strLine;
    for (int i = 0; i < nBytes; ++i)
    {
        if (i % nWidth == 0)
        {
            // Writes the line just filled. The last line goes out after the loop, so 20 bytes at
            // width 16 give lines of 16 and 4.
            if (i != 0)
                *this << strLine << "\n";
            strLine = lpszLine != NULL ? lpszLine : "";
        }
        strLine.AppendFormat(" %02X", pby[i]);
    }
    *this << strLine << "\n";
}

// Nothing to do: each operator hands its text to the debugger output at once.
void CDumpContext::Flush()
{
}
