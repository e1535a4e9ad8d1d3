// Entry point of every test program: sets up the platform layer, then runs GoogleTest.
#include "testpch.h"

// Test programs run side by side in one Wine prefix; each gets a desktop of its own so that
// their host windows never overlap on screen and the mouse position one test sets cannot move
// another program's pointer.
static void UsePrivateDesktop()
{
    char name[64];
    sprintf(name, "vela-test-%lu", ::GetCurrentProcessId());
    HDESK hDesk = ::CreateDesktopA(name, NULL, NULL, 0, GENERIC_ALL, NULL);
    if (hDesk == NULL || !::SetThreadDesktop(hDesk))
        fprintf(stderr, "warning: no private desktop (error %lu); sharing the default one\n", ::GetLastError());
}

int main(int argc, char** argv)
{
    UsePrivateDesktop();
    if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), SW_HIDE))
    {
        fprintf(stderr, "AfxWinInit failed\n");
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
