// Run-time class information across the DLL boundary, exceptions and the TRY/CATCH macros,
// address checks.
#include <afx.h>
#include <gtest/gtest.h>

namespace
{
// Program-side classes derived from classes of VlAfx.dll.
class CTestException : public CUserException
{
    // CreateByName reaches this class both through its class information and by name, so it needs
    // the dynamic-creation macros. Creation goes through the default constructor below.
    DECLARE_DYNCREATE(CTestException)
public:
    CTestException() {}
    // Reports the moment of destruction to a flag chosen by the test. With s_pDeleted NULL nothing
    // is written, which is what the tests that merely need an instance rely on.
    virtual ~CTestException()
    {
        if (s_pDeleted != NULL)
            *s_pDeleted = true;
    }
    // Points at a local bool of the running test, so that test must set it back to NULL before the
    // bool goes out of scope. Otherwise the next CTestException destroyed would write to a dead
    // stack slot.
    static bool* s_pDeleted;
};
bool* CTestException::s_pDeleted = NULL;

class CTestList : public CObList
{
    DECLARE_DYNAMIC(CTestList)
};

// IMPLEMENT_SERIAL registers this class without a call to AfxClassInit. CreateByName contrasts
// that with CTestException, whose dynamic-creation macros leave it unknown to FromName until it is
// registered by hand.
class CTestSerial : public CObject
{
    DECLARE_SERIAL(CTestSerial)
public:
    int m_nValue = 7;
};

// Construction fails with an exception: CreateObject gives NULL.
class CTestFailing : public CObject
{
    DECLARE_DYNCREATE(CTestFailing)
public:
    CTestFailing() { AfxThrowResourceException(); }
};
}

IMPLEMENT_DYNCREATE(CTestException, CUserException)
IMPLEMENT_DYNAMIC(CTestList, CObList)
IMPLEMENT_SERIAL(CTestSerial, CObject, 1)
IMPLEMENT_DYNCREATE(CTestFailing, CObject)

TEST(CObjectTest, RuntimeClassChainAcrossModules)
{
    // pBase is the direct base, not the root: CMemoryException expects CSimpleException, although
    // CException and CObject lie further up. CObject is the end of the chain, so its base is NULL.
    struct Case
    {
        CRuntimeClass* pClass;
        const char* name;
        CRuntimeClass* pBase;
    } cases[] = {
        { RUNTIME_CLASS(CObject), "CObject", NULL },
        { RUNTIME_CLASS(CException), "CException", RUNTIME_CLASS(CObject) },
        { RUNTIME_CLASS(CMemoryException), "CMemoryException", RUNTIME_CLASS(CSimpleException) },
        { RUNTIME_CLASS(CFileException), "CFileException", RUNTIME_CLASS(CException) },
        { RUNTIME_CLASS(CFile), "CFile", RUNTIME_CLASS(CObject) },
        { RUNTIME_CLASS(CStringList), "CStringList", RUNTIME_CLASS(CObject) },
        { RUNTIME_CLASS(CTestException), "CTestException", RUNTIME_CLASS(CUserException) },
        { RUNTIME_CLASS(CTestList), "CTestList", RUNTIME_CLASS(CObList) },
    };
    for (const Case& c : cases)
    {
        // Stops the test before the lines below read through the pointer.
        ASSERT_NE(nullptr, c.pClass) << c.name;
        EXPECT_STREQ(c.name, c.pClass->m_lpszClassName);
        // Compares addresses, not names. A second CRuntimeClass for the same class in the program
        // would carry the right name and still fail here.
        EXPECT_EQ(c.pBase, c.pClass->GetBaseClass()) << c.name;
        // The first row asks whether CObject is derived from CObject, so a class has to count as
        // derived from itself.
        EXPECT_TRUE(c.pClass->IsDerivedFrom(RUNTIME_CLASS(CObject))) << c.name;
    }
    // The same class information whichever module asks.
    EXPECT_EQ(&CException::classCException, RUNTIME_CLASS(CException));

    CTestException e;
    EXPECT_EQ(RUNTIME_CLASS(CTestException), e.GetRuntimeClass());
    // The true rows are the class of e and its ancestors. CMemoryException shares the base
    // CSimpleException with CUserException but is a sibling branch, so it must give false, and a
    // NULL class must give false instead of being read.
    struct KindCase
    {
        CRuntimeClass* pClass;
        bool kind;
    } kinds[] = {
        { RUNTIME_CLASS(CObject), true },          { RUNTIME_CLASS(CException), true },
        { RUNTIME_CLASS(CSimpleException), true }, { RUNTIME_CLASS(CUserException), true },
        { RUNTIME_CLASS(CTestException), true },   { RUNTIME_CLASS(CMemoryException), false },
        { RUNTIME_CLASS(CFileException), false },  { NULL, false },
    };
    // IsKindOf gives a BOOL, and comparing with FALSE turns it into a bool that can be matched
    // with the table. The message has to test pClass because the last row has no name to print.
    for (const KindCase& k : kinds)
        EXPECT_EQ(k.kind, e.IsKindOf(k.pClass) != FALSE) << (k.pClass ? k.pClass->m_lpszClassName : "NULL");

    CTestList list;
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CObList)));
    EXPECT_FALSE(list.IsKindOf(RUNTIME_CLASS(CPtrList)));
}

TEST(CObjectTest, CreateByName)
{
    // Classes of VlAfx.dll that are creatable register themselves.
    CRuntimeClass* pList = CRuntimeClass::FromName("CStringList");
    ASSERT_EQ(RUNTIME_CLASS(CStringList), pList);
    CObject* pObject = CRuntimeClass::CreateObject("CStringList");
    ASSERT_NE(nullptr, pObject);
    EXPECT_EQ(RUNTIME_CLASS(CStringList), pObject->GetRuntimeClass());
    // The checked cast must give back the same address, so pStrings is a second view of pObject
    // and not a second object to free.
    CStringList* pStrings = DYNAMIC_DOWNCAST(CStringList, pObject);
    ASSERT_EQ(pObject, pStrings);
    pStrings->AddTail("works");
    EXPECT_EQ(1, pStrings->GetCount());
    // The caller owns what CreateObject returns. Deleting through the CObject pointer is enough,
    // because the virtual destructor reaches CStringList.
    delete pObject;

    // A serial class of the program registers itself too.
    EXPECT_EQ(RUNTIME_CLASS(CTestSerial), CRuntimeClass::FromName("CTestSerial"));
    EXPECT_TRUE(CTestSerial().IsSerializable());
    EXPECT_FALSE(CTestException().IsSerializable());

    // A dynamic-creation class is found once AfxClassInit registered it.
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CTestException"));
    // The look-up above needs the class to be still unregistered in this process, so registering
    // CTestException anywhere earlier would break that check.
    AfxClassInit(RUNTIME_CLASS(CTestException));
    // Repeats the registration on purpose: a class that is already known must stay findable and
    // creatable afterwards.
    AfxClassInit(RUNTIME_CLASS(CTestException));
    EXPECT_EQ(RUNTIME_CLASS(CTestException), CRuntimeClass::FromName("CTestException"));
    CObject* pCreated = RUNTIME_CLASS(CTestException)->CreateObject();
    ASSERT_NE(nullptr, pCreated);
    EXPECT_TRUE(pCreated->IsKindOf(RUNTIME_CLASS(CUserException)));
    delete pCreated;

    // Not creatable, unknown or failing: NULL.
    AfxClassInit(RUNTIME_CLASS(CFile));
    // Separates the two steps of creating by name. The look-up of CFile succeeds, so the NULL on
    // the next line comes from the class not being creatable and not from an unknown name.
    EXPECT_EQ(RUNTIME_CLASS(CFile), CRuntimeClass::FromName("CFile"));
    EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("CFile"));
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CException)->CreateObject());
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CNoSuchClass"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(NULL));
    EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("CNoSuchClass"));
    // The constructor throws a resource exception. It must end inside CreateObject and turn into
    // NULL, since an exception that got out would fail the test here.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CTestFailing)->CreateObject());
}

// The object is a CMemoryException seen through a CObject pointer. The dynamic cast succeeds for
// its own class and for a base, and gives NULL for an unrelated class or a NULL pointer, while the
// static cast is used where the class is already known to fit.
TEST(CObjectTest, Downcasts)
{
    CMemoryException memory;
    CObject* pObject = &memory;
    EXPECT_EQ(&memory, DYNAMIC_DOWNCAST(CSimpleException, pObject));
    EXPECT_EQ(&memory, DYNAMIC_DOWNCAST(CMemoryException, pObject));
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CFileException, pObject));
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CFile, (CObject*)NULL));
    EXPECT_EQ(&memory, STATIC_DOWNCAST(CException, pObject));
}

TEST(CExceptionTest, ThrowHelpersAreCaughtByClass)
{
    // The lambdas capture nothing, so they convert to plain function pointers.
    // AfxThrowUserException is the one row without a message.
    struct Case
    {
        const char* what;
        void (*thrower)();
        CRuntimeClass* pClass;
        bool hasMessage;
    } cases[] = {
        { "memory", [] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException), true },
        { "not supported", [] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException), true },
        { "invalid arg", [] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException), true },
        { "resource", [] { AfxThrowResourceException(); }, RUNTIME_CLASS(CResourceException), true },
        { "user", [] { AfxThrowUserException(); }, RUNTIME_CLASS(CUserException), false },
        { "file", [] { AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "d.bin"); },
          RUNTIME_CLASS(CFileException), true },
    };
    for (const Case& c : cases)
    {
        // Both results are reset for each row, so a thrower that returned normally would leave
        // pCaught NULL and fail the class check instead of passing on the previous row's value.
        CRuntimeClass* pCaught = NULL;
        BOOL bMessage = FALSE;
        TRY
        {
            c.thrower();
        }
        CATCH(CException, e)
        {
            // The class information is static and outlives the exception, which is gone after
            // END_CATCH, so this pointer can still be compared below the block.
            pCaught = e->GetRuntimeClass();
            char szMessage[256];
            bMessage = e->GetErrorMessage(szMessage, _countof(szMessage));
            // Return value and buffer must agree: TRUE comes with text, FALSE with an empty
            // string. The user exception exercises the second case.
            EXPECT_EQ(bMessage != FALSE, szMessage[0] != '\0') << c.what;
        }
        END_CATCH
        EXPECT_EQ(c.pClass, pCaught) << c.what;
        EXPECT_EQ(c.hasMessage, bMessage != FALSE) << c.what;
    }
}

TEST(CExceptionTest, CatchChainPicksFirstMatchingClass)
{
    // Records which handler ran. The file exception is no CMemoryException, so branch 1 is passed
    // over, branch 2 takes it, and the catch-all with 3 must not run as well.
    int nBranch = 0;
    TRY
    {
        AfxThrowFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, "missing.txt");
    }
    CATCH(CMemoryException, e)
    {
        nBranch = 1;
    }
    AND_CATCH(CFileException, e)
    {
        nBranch = 2;
        EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, e->m_lOsError);
        EXPECT_STREQ("missing.txt", e->m_strFileName);
        char szMessage[256];
        // An assertion, because the search below reads the buffer and needs a terminated message
        // in it.
        ASSERT_TRUE(e->GetErrorMessage(szMessage, _countof(szMessage)));
        EXPECT_NE(nullptr, strstr(szMessage, "missing.txt"));
    }
    AND_CATCH_ALL(e)
    {
        nBranch = 3;
    }
    END_CATCH

    EXPECT_EQ(2, nBranch);

    nBranch = 0;
    TRY
    {
        AfxThrowNotSupportedException();
    }
    CATCH_ALL(e)
    {
        // Gives 4 for the expected class and 5 for another one, while 0 would mean that no handler
        // ran at all.
        nBranch = e->IsKindOf(RUNTIME_CLASS(CNotSupportedException)) ? 4 : 5;
    }
    END_CATCH_ALL
    EXPECT_EQ(4, nBranch);
}

TEST(CExceptionTest, CaughtExceptionIsDeletedUnlessRethrown)
{
    bool bDeleted = false;
    CTestException::s_pDeleted = &bDeleted;
    TRY
    {
        throw new CTestException;
    }
    CATCH(CTestException, e)
    {
        // The handler may still use the exception, so its destructor must not have run yet.
        EXPECT_FALSE(bDeleted);
    }
    // The macro block owns the caught exception and deletes it when the handler is left, which is
    // why the handler itself has no Delete call.
    END_CATCH
    EXPECT_TRUE(bDeleted);

    bDeleted = false;
    CException* pOuter = NULL;
    // A plain C++ catch around the macro block receives the rethrown pointer. It does no clean-up
    // of its own, so ownership passes to the test, which ends it with Delete.
    try
    {
        TRY
        {
            throw new CTestException;
        }
        CATCH(CTestException, e)
        {
            // Sends the same exception on. The macro block must then skip its deletion, or pOuter
            // would point at freed memory.
            THROW_LAST();
        }
        END_CATCH
    }
    catch (CException* e)
    {
        pOuter = e;
    }
    ASSERT_NE(nullptr, pOuter);
    EXPECT_FALSE(bDeleted);
    pOuter->Delete();
    EXPECT_TRUE(bDeleted);

    // An exception made with bAutoDelete FALSE survives Delete.
    bDeleted = false;
    {
        CTestException kept;
        // The object is on the stack, so Delete must not free it. The flag stays false until the
        // closing brace runs the destructor in the normal way.
        kept.m_bAutoDelete = FALSE;
        kept.Delete();
        EXPECT_FALSE(bDeleted);
    }
    EXPECT_TRUE(bDeleted);
    CTestException::s_pDeleted = NULL;
}

TEST(CExceptionTest, ErrorMessageBuffer)
{
    CResourceException e;
    // Smaller than the message on purpose: the text is cut to 7 characters plus the terminator,
    // which is the strlen expected below.
    char sz[8];
    // Starts at a value other than 0 to prove that GetErrorMessage writes the help context.
    UINT nHelp = 99;
    ASSERT_TRUE(e.GetErrorMessage(sz, _countof(sz), &nHelp));
    EXPECT_EQ(0u, nHelp);
    EXPECT_EQ(7u, strlen(sz));
    // Without a buffer the call still answers whether there is a message.
    EXPECT_TRUE(e.GetErrorMessage(NULL, 0));

    CException plain;
    // A leftover character shows that the failing call empties the buffer itself.
    sz[0] = 'x';
    EXPECT_FALSE(plain.GetErrorMessage(sz, _countof(sz)));
    EXPECT_EQ('\0', sz[0]);

    // Pairs system error codes with causes. The last row has no cause of its own and falls back to
    // genericException, while NO_ERROR maps to none.
    struct Case
    {
        LONG lOsError;
        int cause;
    } cases[] = {
        { ERROR_FILE_NOT_FOUND, CFileException::fileNotFound },
        { ERROR_PATH_NOT_FOUND, CFileException::badPath },
        { ERROR_ACCESS_DENIED, CFileException::accessDenied },
        { ERROR_SHARING_VIOLATION, CFileException::sharingViolation },
        { ERROR_LOCK_VIOLATION, CFileException::lockViolation },
        { ERROR_DISK_FULL, CFileException::diskFull },
        { ERROR_HANDLE_EOF, CFileException::endOfFile },
        { ERROR_INVALID_HANDLE, CFileException::invalidFile },
        { NO_ERROR, CFileException::none },
        { 123456, CFileException::genericException },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.lOsError)) << c.lOsError;

    // Error 0 would map to none in the table above, but a thrown exception must carry a real
    // cause, so it becomes genericException.
    TRY
    {
        CFileException::ThrowOsError(0, "x");
    }
    CATCH(CFileException, fe)
    {
        EXPECT_EQ(CFileException::genericException, fe->m_cause);
    }
    END_CATCH
}

TEST(CObjectTest, AddressChecks)
{
    int onStack = 0;
    SYSTEM_INFO info;
    ::GetSystemInfo(&info);
    // Three neighbouring pages: the first stays read-write, the second becomes read-only and the
    // third inaccessible, so a range can be laid across each border.
    BYTE* pPages = static_cast<BYTE*>(::VirtualAlloc(NULL, info.dwPageSize * 3, MEM_COMMIT, PAGE_READWRITE));
    ASSERT_NE(nullptr, pPages);
    // The read-only page holds no terminator.
    memset(pPages + info.dwPageSize, 'x', info.dwPageSize);
    // VirtualProtect fails without a place to store the former protection, though the value is not
    // used here.
    DWORD dwOld;
    // Has to come after the page was filled, because writing to it would now fault.
    ASSERT_TRUE(::VirtualProtect(pPages + info.dwPageSize, info.dwPageSize, PAGE_READONLY, &dwOld));
    ASSERT_TRUE(::VirtualProtect(pPages + 2 * info.dwPageSize, info.dwPageSize, PAGE_NOACCESS, &dwOld));
    BYTE* pReadOnly = pPages + info.dwPageSize;
    BYTE* pNoAccess = pPages + 2 * info.dwPageSize;

    // The spanning rows start 8 bytes before a border and take 16, so 8 bytes lie on either side
    // and checking the first page alone would not do. In the last row address plus size overflows,
    // which must not pass for a small range.
    struct Case
    {
        const char* what;
        const void* p;
        UINT_PTR nBytes;
        BOOL bReadWrite;
        bool valid;
    } cases[] = {
        { "null", NULL, 4, FALSE, false },
        { "stack", &onStack, sizeof(onStack), TRUE, true },
        { "read-write page", pPages, info.dwPageSize, TRUE, true },
        { "read-only read", pReadOnly, 16, FALSE, true },
        { "read-only write", pReadOnly, 16, TRUE, false },
        { "spanning into read-only", pReadOnly - 8, 16, FALSE, true },
        { "spanning into no-access", pNoAccess - 8, 16, FALSE, false },
        { "no access", pNoAccess, 1, FALSE, false },
        { "wraps around", pPages, ~(UINT_PTR)0, FALSE, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, AfxIsValidAddress(c.p, c.nBytes, c.bReadWrite) != FALSE) << c.what;

    // A string that runs into the no-access page without a terminator is not valid.
    EXPECT_FALSE(AfxIsValidString(reinterpret_cast<LPCSTR>(pReadOnly + 16)));
    // Puts 15 characters and a terminator into the last 16 bytes of the read-write page. The
    // string starting there ends just before the border and is valid, while one starting at the
    // border runs through the filled page into the inaccessible one.
    memset(pReadOnly - 16, 'x', 15);
    pReadOnly[-1] = '\0';
    EXPECT_FALSE(AfxIsValidString(reinterpret_cast<LPCSTR>(pReadOnly)));
    EXPECT_TRUE(AfxIsValidString(reinterpret_cast<LPCSTR>(pReadOnly - 16)));
    EXPECT_TRUE(AfxIsValidString("literal"));
    EXPECT_TRUE(AfxIsValidString(L"wide"));
    EXPECT_FALSE(AfxIsValidString((LPCSTR)NULL));
    // With a length given, no terminator is needed within it: the last 4 bytes of the read-only
    // page pass, and a fifth would touch the inaccessible page.
    EXPECT_TRUE(AfxIsValidString(reinterpret_cast<LPCSTR>(pNoAccess - 4), 4));
    EXPECT_FALSE(AfxIsValidString(reinterpret_cast<LPCSTR>(pNoAccess - 4), 5));

    ::VirtualFree(pPages, 0, MEM_RELEASE);
}
