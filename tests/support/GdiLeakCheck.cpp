#include "testpch.h"
#include <winternl.h>

namespace
{

// One entry of the process's GDI handle table, as the PEB publishes it.
struct GDI_TABLE_ENTRY
{
    void* pKernel;
    USHORT nProcessId;
    USHORT nCount;
    USHORT nUpper;
    USHORT nType;   // 0: free
    void* pUser;
};

const size_t kPebGdiSharedHandleTable = 0xF8;   // x64 offset of PEB::GdiSharedHandleTable
const size_t kMaxGdiHandles = 0x10000;

// Counts the used entries of the table that belong to this process. For systems where
// GetGuiResources does not count (Wine answers 0); the entries there carry no owner.
int CountTableEntries()
{
    const BYTE* pPeb = reinterpret_cast<const BYTE*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const GDI_TABLE_ENTRY* pTable = *reinterpret_cast<GDI_TABLE_ENTRY* const*>(pPeb + kPebGdiSharedHandleTable);
    if (pTable == NULL)
        return -1;
    MEMORY_BASIC_INFORMATION info;
    if (::VirtualQuery(pTable, &info, sizeof(info)) != sizeof(info) || info.State != MEM_COMMIT ||
        (info.Protect & (PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY)) == 0)
        return -1;
    size_t nBytes = static_cast<const BYTE*>(info.BaseAddress) + info.RegionSize - reinterpret_cast<const BYTE*>(pTable);
    size_t nEntries = nBytes / sizeof(GDI_TABLE_ENTRY);
    if (nEntries > kMaxGdiHandles)
        nEntries = kMaxGdiHandles;
    USHORT nPid = (USHORT)::GetCurrentProcessId();
    int nUsed = 0;
    for (size_t i = 0; i < nEntries; ++i)
        if (pTable[i].nType != 0 && (pTable[i].nProcessId == 0 || pTable[i].nProcessId == nPid))
            ++nUsed;
    return nUsed;
}

} // namespace

int GdiObjectCount()
{
    ::GdiFlush();
    DWORD nCount = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    // Any process that used GDI holds stock objects, so 0 means the system does not count.
    if (nCount != 0)
        return (int)nCount;
    int nUsed = CountTableEntries();
    return nUsed > 0 ? nUsed : -1;
}

CGdiLeakCheck::CGdiLeakCheck()
    : m_nStart(GdiObjectCount())
{
}

::testing::AssertionResult CGdiLeakCheck::NoLeak(int tolerance) const
{
    if (m_nStart < 0)
        return ::testing::AssertionFailure() << "GDI objects are not counted on this system";
    int nNow = GdiObjectCount();
    if (nNow <= m_nStart + tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "GDI objects grew from " << m_nStart << " to " << nNow
                                         << " (tolerance " << tolerance << ")";
}
