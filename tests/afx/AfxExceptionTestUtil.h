// Helpers of the tests of calls that report bad arguments by throwing.
#pragma once

// True when f() throws a CInvalidArgException (which is then deleted); false when it returns.
template<class F>
bool ThrowsInvalidArg(F f)
{
    try
    {
        f();
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
        return true;
    }
    return false;
}
