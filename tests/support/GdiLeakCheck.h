// GDI handle leak checks: the process's GDI object count before and after a piece of work.
#pragma once

// GDI objects the process holds now: GetGuiResources, or where that does not count (Wine) the
// used entries of the process's GDI handle table; -1 when neither is available. Objects that
// GDI creates on first use (of a DC, a font) stay, so warm up before taking the first count.
int GdiObjectCount();

class CGdiLeakCheck
{
public:
    // Takes the count now.
    CGdiLeakCheck();

    bool IsSupported() const { return m_nStart >= 0; }
    int Start() const { return m_nStart; }
    // The process holds at most tolerance more GDI objects than at construction.
    ::testing::AssertionResult NoLeak(int tolerance = 0) const;

private:
    int m_nStart;
};
