// Process-wide module state, per-thread state and handle maps, extension modules, resource
// lookup and window-class registration.
#include <afxwin.h>
#include "afxwinstate_.h"
#include <set>
#include <string>

// ---------------------------------------------------------------------------------------------
// Thread state. Kept in a plain TLS slot so that it is still there while the thread's other
// maps (freed by their own thread-exit callbacks) unregister themselves.

static DWORD s_tlsThreadState = TLS_OUT_OF_INDEXES;
// Makes AllocThreadStateSlot run once even if several threads arrive together. Being
// constant-initialised, it works before any static constructor has run.
static INIT_ONCE s_tlsInit = INIT_ONCE_STATIC_INIT;

// Reports success even when TlsAlloc fails, so the allocation isn't tried again. The index then
// stays TLS_OUT_OF_INDEXES, which is the value the two getters test for.
static BOOL CALLBACK AllocThreadStateSlot(PINIT_ONCE, PVOID, PVOID*)
{
    s_tlsThreadState = ::TlsAlloc();
    return TRUE;
}

AFX_THREAD_STATE::AFX_THREAD_STATE()
    : pWndMap(NULL), pMenuMap(NULL), pWndInit(NULL), hHookCbt(NULL), pThread(NULL),
      hWndToolTip(NULL), nLastToolHit(-1)
{
    memset(&lastSentMsg, 0, sizeof(lastSentMsg));
    memset(&lastTool, 0, sizeof(lastTool));
}

// FreeThreadState clears hHookCbt after unhooking, so the hook isn't removed a second time here.
AFX_THREAD_STATE::~AFX_THREAD_STATE()
{
    if (hHookCbt != NULL)
        ::UnhookWindowsHookEx(hHookCbt);
}

// Returns NULL instead of creating a state, for clean-up code that must not allocate one for a
// thread that is ending.
AFX_THREAD_STATE* AfxPeekThreadState()
{
    ::InitOnceExecuteOnce(&s_tlsInit, &AllocThreadStateSlot, NULL, NULL);
    if (s_tlsThreadState == TLS_OUT_OF_INDEXES)
        return NULL;
    return static_cast<AFX_THREAD_STATE*>(::TlsGetValue(s_tlsThreadState));
}

AFX_THREAD_STATE* AfxGetThreadState()
{
    AFX_THREAD_STATE* pState = AfxPeekThreadState();
    if (pState == NULL)
    {
        // A NULL from AfxPeekThreadState has two causes. Without a slot a new state could not be
        // stored and would leak on each call, so that case throws.
        if (s_tlsThreadState == TLS_OUT_OF_INDEXES)
            AfxThrowMemoryException();
        pState = new AFX_THREAD_STATE;
        ::TlsSetValue(s_tlsThreadState, pState);
    }
    return pState;
}

// A thread that ends frees its window-layer state. Maps of other parts that are still
// registered (their own thread-exit clean-up may come later) keep the list alive.
static void FreeThreadState()
{
    AFX_THREAD_STATE* pState = AfxPeekThreadState();
    if (pState == NULL)
        return;
    // The maps are deleted while the slot still holds the state, so code reached from their
    // destructors finds it instead of creating another. Setting the pointers to NULL lets this
    // function run again on a state that was kept.
    delete pState->pWndMap;
    pState->pWndMap = NULL;
    delete pState->pMenuMap;
    pState->pMenuMap = NULL;
    if (pState->hHookCbt != NULL)
    {
        ::UnhookWindowsHookEx(pState->hHookCbt);
        pState->hHookCbt = NULL;
    }
    // The slot is emptied before the delete, so a lookup made during the destructor gets NULL and
    // not a half-destroyed object.
    if (pState->handleMaps.empty())
    {
        ::TlsSetValue(s_tlsThreadState, NULL);
        delete pState;
    }
}

// Thread attach needs no work because states are made on demand. Unloading the DLL frees the state
// of the calling thread.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved)
{
    // At process termination (lpReserved non-NULL) the system reclaims everything anyway.
    if (dwReason == DLL_THREAD_DETACH || (dwReason == DLL_PROCESS_DETACH && lpReserved == NULL))
        FreeThreadState();
    return TRUE;
}

// The reference is to the calling thread's own list, creating its state if needed. Don't pass it
// to another thread or keep it beyond the thread's end.
AFX_CORE_API std::vector<CHandleMapBase*>& AFXAPI AfxThreadHandleMaps()
{
    return AfxGetThreadState()->handleMaps;
}

AFX_CORE_API void AFXAPI AfxDeleteTempMaps()
{
    AFX_THREAD_STATE* pState = AfxPeekThreadState();
    if (pState == NULL)
        return;
    // Deleting a wrapper may create or drop maps: iterate over a copy.
    std::vector<CHandleMapBase*> maps = pState->handleMaps;
    for (size_t i = 0; i < maps.size(); ++i)
    {
        std::vector<CHandleMapBase*>& live = pState->handleMaps;
        // Looks each map up again before using it. If the copy holds A, B, C and cleaning A drops
        // B, B is no longer in the live list and is skipped, while C is still cleaned. A map added
        // meanwhile waits for the next call.
        for (size_t j = 0; j < live.size(); ++j)
            if (live[j] == maps[i])
            {
                maps[i]->DeleteTemp();
                // DeleteTemp may have changed the live list, so the inner scan must not go on with
                // its old index.
                break;
            }
    }
}

// Temporary wrappers: a plain CWnd/CMenu that owns nothing.
static CWnd* NewTempWnd(HWND hWnd)
{
    CWnd* pWnd = new CWnd;
    pWnd->m_hWnd = hWnd;
    return pWnd;
}
// Clearing the handle first means the destructor sees a wrapper without a window.
static void DeleteTempWnd(CWnd* pWnd)
{
    pWnd->m_hWnd = NULL;
    delete pWnd;
}
static CMenu* NewTempMenu(HMENU hMenu)
{
    CMenu* pMenu = new CMenu;
    pMenu->m_hMenu = hMenu;
    return pMenu;
}
static void DeleteTempMenu(CMenu* pMenu)
{
    pMenu->m_hMenu = NULL;
    delete pMenu;
}

// Made on first use in each thread and deleted by FreeThreadState, so the same HWND can have
// different wrappers on different threads.
CHandleMap<CWnd, HWND>& AfxWndMap()
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->pWndMap == NULL)
        pState->pWndMap = new CHandleMap<CWnd, HWND>(&NewTempWnd, &DeleteTempWnd);
    return *pState->pWndMap;
}

CHandleMap<CMenu, HMENU>& AfxMenuMap()
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->pMenuMap == NULL)
        pState->pMenuMap = new CHandleMap<CMenu, HMENU>(&NewTempMenu, &DeleteTempMenu);
    return *pState->pMenuMap;
}

// ---------------------------------------------------------------------------------------------
// Module state

AFX_MODULE_STATE::AFX_MODULE_STATE()
    : m_pCurrentWinApp(NULL), m_hCurrentInstanceHandle(::GetModuleHandle(NULL)),
      m_hCurrentResourceHandle(::GetModuleHandle(NULL)), m_lpszCurrentAppName(NULL),
      m_pFirstLibrary(NULL)
{
}

// A function-local static is built on the first call, so static constructors in other source files
// can use it whatever their order. The two getters below return this same object.
AFX_CORE_API AFX_MODULE_STATE* AFXAPI AfxGetModuleState()
{
    static AFX_MODULE_STATE s_state;
    return &s_state;
}

AFX_CORE_API AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState()
{
    return AfxGetModuleState();
}

AFX_CORE_API AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState()
{
    return AfxGetModuleState();
}

AFX_CORE_API HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

AFX_CORE_API HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

// NULL is ignored, so the current handle can't be reset this way. To undo a change, save
// AfxGetResourceHandle first and set it back.
AFX_CORE_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    if (hInstResource != NULL)
        AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

// FindResource takes a NULL module to mean the executable, so without the first test a NULL handle
// could count as a hit.
static bool HasResource(HINSTANCE hInst, LPCTSTR lpszName, LPCTSTR lpszType)
{
    return hInst != NULL && ::FindResource(hInst, lpszName, lpszType) != NULL;
}

// Searches the current resource module, then extension modules, then the program instance. Within
// each pass over the chain the most recently added library comes first.
AFX_CORE_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    HINSTANCE hResource = pState->m_hCurrentResourceHandle;
    if (lpszName == NULL || lpszType == NULL)
        return hResource;
    if (HasResource(hResource, lpszName, lpszType))
        return hResource;
    // Extension modules: the host's own extensions before system ones.
    for (int pass = 0; pass < 2; ++pass)
        for (CDynLinkLibrary* pDLL = pState->m_pFirstLibrary; pDLL != NULL; pDLL = pDLL->m_pNextDLL)
            if ((pDLL->m_bSystem != FALSE) == (pass == 1) &&
                HasResource(pDLL->m_hResource, lpszName, lpszType))
                return pDLL->m_hResource;
    if (HasResource(pState->m_hCurrentInstanceHandle, lpszName, lpszType))
        return pState->m_hCurrentInstanceHandle;
    // Nothing matched. The caller still gets a module handle, so the result is no proof that the
    // resource exists.
    return hResource;
}

// ---------------------------------------------------------------------------------------------
// Extension modules

AFX_CORE_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (hModule == NULL)
        return FALSE;
    // A repeated call keeps the handles of the first one, even if hModule differs.
    if (state.bInitialized)
        return TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.pFirstSharedClass = NULL;
    state.pFirstSharedFactory = NULL;
    state.bInitialized = TRUE;
    return TRUE;
}

AFX_CORE_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    CDynLinkLibrary* pDLL = pState->m_pFirstLibrary;
    while (pDLL != NULL)
    {
        // The link is read before the delete because pDLL can't be read afterwards. Libraries in
        // the chain must come from new.
        CDynLinkLibrary* pNext = pDLL->m_pNextDLL;
        if (bAll || (state.hModule != NULL && pDLL->m_hModule == state.hModule))
            delete pDLL;   // the destructor unlinks it
        pDLL = pNext;
    }
    state.bInitialized = FALSE;
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem), m_pNextDLL(NULL)
{
    // The handles were copied from state above, so AfxInitExtensionModule has to run before this
    // constructor.
    AddToChain();
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE), m_pNextDLL(NULL)
{
    AddToChain();
}

// Adds at the head: adding A and then B leaves the chain as B, A, and B is searched first.
void CDynLinkLibrary::AddToChain()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    m_pNextDLL = pState->m_pFirstLibrary;
    pState->m_pFirstLibrary = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    // pp points at the link that leads to the current library, so the head and a middle entry are
    // unlinked in the same way. If this object isn't in the chain, nothing changes.
    for (CDynLinkLibrary** pp = &pState->m_pFirstLibrary; *pp != NULL; pp = &(*pp)->m_pNextDLL)
        if (*pp == this)
        {
            *pp = m_pNextDLL;
            break;
        }
}

// ---------------------------------------------------------------------------------------------
// Window classes

AFX_CORE_API BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass)
{
    if (lpWndClass == NULL || lpWndClass->lpszClassName == NULL)
        return FALSE;
    WNDCLASS wndcls;
    // A class that already exists under this name counts as success, and its style and procedure
    // are not compared with the ones passed in.
    if (::GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &wndcls))
        return TRUE;
    return ::RegisterClass(lpWndClass) != 0;
}

// Builds the class name from its arguments, so equal arguments share one class and different ones
// get separate classes. Style 3 with no handles gives a name ending in ":3".
AFX_CORE_API LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor,
                                                HBRUSH hbrBackground, HICON hIcon)
{
    // Names handed out stay valid for the life of the process.
    static SRWLOCK s_lock = SRWLOCK_INIT;
    // A set doesn't move its strings when others are added, so the pointers returned earlier
    // remain usable.
    static std::set<std::string> s_names;

    HINSTANCE hInst = AfxGetInstanceHandle();
    char szName[128];
    if (hCursor == NULL && hbrBackground == NULL && hIcon == NULL)
        snprintf(szName, sizeof(szName), "Afx:%p:%x", (void*)hInst, nClassStyle);
    else
        snprintf(szName, sizeof(szName), "Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor,
                 (void*)hbrBackground, (void*)hIcon);

    ::AcquireSRWLockExclusive(&s_lock);
    const std::string& name = *s_names.insert(szName).first;
    BOOL bRegistered = TRUE;
    WNDCLASS wndcls;
    // The check and the registration happen under one lock, so two threads asking for the same
    // class can't both try to register it.
    if (!::GetClassInfo(hInst, name.c_str(), &wndcls))
    {
        memset(&wndcls, 0, sizeof(wndcls));
        wndcls.style = nClassStyle;
        wndcls.lpfnWndProc = ::DefWindowProc;
        wndcls.hInstance = hInst;
        wndcls.hIcon = hIcon;
        wndcls.hCursor = hCursor;
        wndcls.hbrBackground = hbrBackground;
        wndcls.lpszClassName = name.c_str();
        bRegistered = AfxRegisterClass(&wndcls);
    }
    ::ReleaseSRWLockExclusive(&s_lock);
    // Throws after the lock is released, since an exception wouldn't release it. The failed name
    // stays in the set, but a later call tries again because it asks Windows, not the set, whether
    // the class exists.
    if (!bRegistered)
        AfxThrowResourceException();
    return name.c_str();
}
