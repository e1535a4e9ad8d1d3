// Module state: resource lookup across the extension-module chain (with a real resource
// module loaded at run time), the application object and message boxes.
#include "testpch.h"
#include "AfxWndTestUtil.h"
#include "test_afx_res.h"

namespace
{

// Gives each test a resource-only view of a second module: the library is loaded for real, and
// m_ext is the registration record that tests pass to AfxInitExtensionModule. The module state is
// shared by the whole process, so a test that registers a module or switches the resource handle
// depends on TearDown to undo it.
class ModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hResDll = ::LoadLibrary("afx_test_resdll.dll");
        ASSERT_TRUE(m_hResDll != NULL);
        // The record has no initializer of its own. TearDown passes it to AfxTermExtensionModule
        // even after a test that never registered it, so it must start as all zeros.
        memset(&m_ext, 0, sizeof(m_ext));
        m_hExe = ::GetModuleHandle(NULL);
    }
    void TearDown() override
    {
        // The registration and the resource handle go first and the library last, so that the
        // module state never refers to a module that is already unloaded.
        AfxTermExtensionModule(m_ext);
        AfxSetResourceHandle(m_hExe);
        if (m_hResDll != NULL)
            ::FreeLibrary(m_hResDll);
    }

    HMODULE m_hResDll = NULL;
    HINSTANCE m_hExe = NULL;
    AFX_EXTENSION_MODULE m_ext;
};

TEST_F(ModuleTest, ResourcesAreFoundAlongTheExtensionChain)
{
    EXPECT_EQ(m_hExe, AfxGetInstanceHandle());
    EXPECT_EQ(m_hExe, AfxGetResourceHandle());
    // Not registered yet: a miss answers the resource module.
    EXPECT_EQ(m_hExe, AfxFindResourceHandle(MAKEINTRESOURCE(IDD_TEST_DLLONLY), RT_DIALOG));

    // A NULL module is refused, and the same record can still be initialized by the next call.
    EXPECT_FALSE(AfxInitExtensionModule(m_ext, NULL));
    ASSERT_TRUE(AfxInitExtensionModule(m_ext, m_hResDll));
    EXPECT_TRUE(m_ext.bInitialized);
    EXPECT_EQ(m_hResDll, m_ext.hResource);
    // Constructing the object links it into the module state's library list. The test does not
    // delete it: AfxTermExtensionModule takes it out of the list below.
    CDynLinkLibrary* pDLL = new CDynLinkLibrary(m_ext);
    EXPECT_EQ(pDLL, AfxGetModuleState()->m_pFirstLibrary);

    EXPECT_EQ((HINSTANCE)m_hResDll, AfxFindResourceHandle(MAKEINTRESOURCE(IDD_TEST_DLLONLY), RT_DIALOG));
    // Registering an extension must not hide the executable's own templates, and both a missing id
    // and a NULL name still fall back to the resource module.
    EXPECT_EQ(m_hExe, AfxFindResourceHandle(MAKEINTRESOURCE(IDD_TEST_MODAL), RT_DIALOG));
    EXPECT_EQ(m_hExe, AfxFindResourceHandle(MAKEINTRESOURCE(IDD_TEST_MISSING), RT_DIALOG));
    EXPECT_EQ(m_hExe, AfxFindResourceHandle(NULL, RT_DIALOG));

    // A dialog whose template only the module has is built from it.
    CDialog dlg(IDD_TEST_DLLONLY, NULL);
    ASSERT_TRUE(dlg.Create(IDD_TEST_DLLONLY, NULL));
    CString strCaption;
    dlg.GetWindowText(strCaption);
    EXPECT_EQ(CString("From the module"), strCaption);
    dlg.DestroyWindow();

    AfxTermExtensionModule(m_ext);
    EXPECT_EQ(NULL, AfxGetModuleState()->m_pFirstLibrary);
    EXPECT_FALSE(m_ext.bInitialized);
    EXPECT_EQ(m_hExe, AfxFindResourceHandle(MAKEINTRESOURCE(IDD_TEST_DLLONLY), RT_DIALOG));
}

TEST_F(ModuleTest, ResourceModuleIsSearchedFirstAndTheInstanceLast)
{
    // No extension is registered here, so the library is reached only because it is the current
    // resource module.
    AfxSetResourceHandle(m_hResDll);
    EXPECT_EQ((HINSTANCE)m_hResDll, AfxGetResourceHandle());
    EXPECT_EQ((HINSTANCE)m_hResDll, AfxFindResourceHandle(MAKEINTRESOURCE(IDD_TEST_DLLONLY), RT_DIALOG));
    // The instance still provides what the resource module lacks.
    EXPECT_EQ(m_hExe, AfxFindResourceHandle(MAKEINTRESOURCE(IDD_TEST_MODAL), RT_DIALOG));
    AfxSetResourceHandle(NULL);   // refused: the module stays
    EXPECT_EQ((HINSTANCE)m_hResDll, AfxGetResourceHandle());
}

TEST_F(ModuleTest, TerminationRemovesOnlyThatModulesLibraries)
{
    AFX_EXTENSION_MODULE other;
    memset(&other, 0, sizeof(other));
    ASSERT_TRUE(AfxInitExtensionModule(other, m_hExe));
    ASSERT_TRUE(AfxInitExtensionModule(m_ext, m_hResDll));
    // The executable itself serves as the second extension, which puts two libraries in the list.
    // Once the one for m_ext is gone, pOther must be both the head and the last entry.
    CDynLinkLibrary* pOther = new CDynLinkLibrary(other, TRUE);
    new CDynLinkLibrary(m_ext);
    AfxTermExtensionModule(m_ext);
    EXPECT_EQ(pOther, AfxGetModuleState()->m_pFirstLibrary);
    EXPECT_EQ(NULL, pOther->m_pNextDLL);
    // The record is a local variable that TearDown knows nothing about, so it has to be
    // unregistered before the function returns.
    AfxTermExtensionModule(other, TRUE);
    EXPECT_EQ(NULL, AfxGetModuleState()->m_pFirstLibrary);
}

TEST(AppTest, ApplicationObjectIsCurrentWhileItLives)
{
    EXPECT_EQ(NULL, AfxGetApp());
    EXPECT_EQ(NULL, AfxGetMainWnd());
    {
        CWinApp app("VlAfxTestApp");
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_EQ(&app, AfxGetThread());
        EXPECT_STREQ("VlAfxTestApp", AfxGetAppName());
        EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), app.LoadStandardCursor(IDC_ARROW));
        EXPECT_EQ(NULL, app.LoadIcon(IDD_TEST_MISSING));

        // Destroying the main window ends the application's message loop.
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, NULL, "main", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        app.m_pMainWnd = &wnd;
        EXPECT_EQ(&wnd, AfxGetMainWnd());
        // Destroying the window must both clear m_pMainWnd, which would otherwise point to a dead
        // window, and post WM_QUIT.
        wnd.DestroyWindow();
        EXPECT_EQ(NULL, app.m_pMainWnd);
        MSG msg;
        // PM_REMOVE also takes the WM_QUIT out of the thread's queue, where it would end the
        // message loop of a later test.
        EXPECT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    }
    EXPECT_EQ(NULL, AfxGetApp());
    EXPECT_EQ(NULL, AfxGetThread());
}

TEST(AppTest, ExeNameIsTheDoubleByteFileNameWithoutFolderAndExtension)
{
    // The first character's trail byte is a backslash (0x81 0x5C): the name must not be cut
    // there.
    HMODULE hSource = ::LoadLibrary("afx_test_resdll.dll");
    ASSERT_TRUE(hSource != NULL);
    char szSource[MAX_PATH];
    DWORD n = ::GetModuleFileName(hSource, szSource, MAX_PATH);
    ::FreeLibrary(hSource);
    // A result of MAX_PATH means the path was cut off, and 0 means the call failed.
    ASSERT_TRUE(n > 0 && n < MAX_PATH);
    CTempFolder folder;
    CString strCopy = folder.Path("乗甲.dll");
    ASSERT_TRUE(::CopyFile(szSource, strCopy, FALSE));
    HMODULE hCopy = ::LoadLibrary(strCopy);
    ASSERT_TRUE(hCopy != NULL);
    HINSTANCE hExe = ::GetModuleHandle(NULL);
    {
        CWinApp app;
        // The copy's handle is passed as the instance, so the application name is derived from the
        // copy's file name instead of the test program's.
        ASSERT_TRUE(AfxWinInit(hCopy, NULL, (LPTSTR)"", SW_HIDE));
        EXPECT_STREQ("乗甲", app.m_pszExeName);
        EXPECT_STREQ("乗甲", AfxGetAppName());
    }
    // Makes the executable the instance again before the copy is unloaded. ModuleTest expects to
    // find that state at its start.
    ASSERT_TRUE(AfxWinInit(hExe, NULL, ::GetCommandLine(), SW_HIDE));
    ::FreeLibrary(hCopy);
    EXPECT_EQ(hExe, AfxGetInstanceHandle());
    EXPECT_EQ(hExe, AfxGetResourceHandle());
}

TEST(AppTest, MessageBoxesShowTheirTextAndAnswer)
{
    CMessageBoxCloser closer(IDCANCEL);
    EXPECT_EQ(IDCANCEL, AfxMessageBox("first question", MB_OKCANCEL));
    // A string id without a string shows nothing.
    EXPECT_EQ(0, AfxMessageBox(IDD_TEST_MISSING));
    // One recorded text for two calls proves that the second call opened no box.
    ASSERT_EQ(1u, closer.m_texts.size());
    EXPECT_EQ(CString("first question"), closer.m_texts[0]);
}

} // namespace
