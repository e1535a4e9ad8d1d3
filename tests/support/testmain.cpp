// Entry point of every test program: sets up the platform layer, then runs GoogleTest.
#include "testpch.h"

int main(int argc, char** argv)
{
    if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), SW_HIDE))
    {
        fprintf(stderr, "AfxWinInit failed\n");
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
