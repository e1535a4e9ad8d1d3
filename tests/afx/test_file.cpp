// CFile against real files in a fresh temporary folder.
#include <afx.h>
#include <gtest/gtest.h>

#include "AfxExceptionTestUtil.h"

namespace
{
// Locals of a test body are destroyed before TearDown runs, so CFile objects made there have
// closed their handles by the time the folder is emptied. A raw handle has to be closed by the
// test itself.
class CFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemp[MAX_PATH];
        ASSERT_NE(0u, ::GetTempPathA(MAX_PATH, szTemp));
        // GetTempPathA returns a path that already ends in a backslash, so no separator is added.
        // CreateDirectoryA fails on an existing folder, so a leftover with the same name stops the
        // test instead of being reused.
        m_strFolder.Format("%svela_afx_file_%lu_%lu", szTemp, ::GetCurrentProcessId(), ::GetTickCount());
        ASSERT_TRUE(::CreateDirectoryA(m_strFolder, NULL)) << m_strFolder.GetString();
    }
    void TearDown() override
    {
        // The files go first because RemoveDirectoryA only removes an empty folder. Results are
        // ignored, since a test may have renamed or removed a registered file itself.
        for (const CString& name : m_created)
            ::DeleteFileA(name);
        ::RemoveDirectoryA(m_strFolder);
    }
    // Registers the path for TearDown but creates nothing. A file made in the folder without going
    // through here would keep the folder from being removed.
    CString PathOf(LPCSTR lpszName)
    {
        CString path = m_strFolder + "\\" + lpszName;
        m_created.push_back(path);
        return path;
    }
    static CString ReadAll(LPCSTR lpszPath)
    {
        CFile file(lpszPath, CFile::modeRead | CFile::shareDenyNone);
        CString text;
        UINT nLength = (UINT)file.GetLength();
        UINT nRead = file.Read(text.GetBuffer((int)nLength), nLength);
        // Passing the byte count keeps zero bytes inside the text. Without it the string would end
        // at the first zero, and the SetLength check below could not see its padding.
        text.ReleaseBuffer((int)nRead);
        return text;
    }

    CString m_strFolder;
    std::vector<CString> m_created;
};

// Runs f and returns the cause of the CFileException it throws, or -1 if it returns normally.
// Other exception types pass through. The cause is copied out before Delete, because the exception
// arrives by pointer and the catcher has to free it.
template<class F>
int FileErrorCause(F f)
{
    try
    {
        f();
    }
    catch (CFileException* e)
    {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}
}

TEST_F(CFileTest, WriteReadRoundTrip)
{
    CString path = PathOf("round.bin");
    {
        CFile file;
        CFileException error;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
            << error.m_lOsError;
        EXPECT_NE(CFile::hFileNull, file.m_hFile);
        // The count 10 assumes a double-byte narrow encoding: five letters, one space and two
        // characters of two bytes each. In UTF-8 the same text would take 12 bytes.
        file.Write("hello 中文", 10);
        file.Write("", 0);
        EXPECT_EQ(10u, file.GetPosition());
        EXPECT_EQ(10u, file.GetLength());
        file.Flush();
        file.Close();
        EXPECT_EQ(CFile::hFileNull, file.m_hFile);
    }
    EXPECT_STREQ("hello 中文", ReadAll(path));

    CFile file(path, CFile::modeReadWrite);
    char buffer[32] = { 0 };
    EXPECT_EQ(5u, file.Read(buffer, 5));
    EXPECT_STREQ("hello", buffer);
    // Traced positions: 5 after the first read, 5 - 3 = 2 here, then 10 - 2 = 8. Only two bytes
    // are left there, so the next read comes back short with 2, and the one at the end gives 0
    // instead of throwing.
    EXPECT_EQ(2u, file.Seek(-3, CFile::current));
    EXPECT_EQ(8u, file.Seek(-2, CFile::end));
    EXPECT_EQ(2u, file.Read(buffer, sizeof(buffer)));
    EXPECT_EQ(0u, file.Read(buffer, sizeof(buffer)));
    file.SeekToBegin();
    EXPECT_EQ(0u, file.GetPosition());
    EXPECT_EQ(10u, file.SeekToEnd());
    file.Write("!", 1);
    EXPECT_EQ(11u, file.GetLength());

    // SetLength keeps the position.
    file.Seek(3, CFile::begin);
    file.SetLength(5);
    EXPECT_EQ(5u, file.GetLength());
    EXPECT_EQ(3u, file.GetPosition());
    file.SetLength(8);
    EXPECT_EQ(8u, file.GetLength());
    file.Close();
    CString text = ReadAll(path);
    ASSERT_EQ(8, text.GetLength());
    // Cutting to 5 and growing to 8 must leave three zero bytes after "hello". A string comparison
    // would stop at the first of them, hence memcmp over all 8.
    EXPECT_EQ(0, memcmp("hello\0\0\0", text.GetString(), 8));
}

TEST_F(CFileTest, CreateModes)
{
    CString path = PathOf("modes.txt");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("first", 5);
    }
    {
        // modeNoTruncate keeps what is there.
        CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        EXPECT_EQ(5u, file.GetLength());
        // The file opens with its position at 0, so without this seek the "+" would overwrite the
        // "f" of "first".
        file.SeekToEnd();
        file.Write("+", 1);
    }
    EXPECT_STREQ("first+", ReadAll(path));
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(0u, file.GetLength());
    }
    EXPECT_STREQ("", ReadAll(path));
}

TEST_F(CFileTest, OpenFailuresReportTheCause)
{
    CString missing = m_strFolder + "\\missing.txt";
    struct Case
    {
        const char* what;
        CString path;
        UINT flags;
        int cause;
    } cases[] = {
        { "missing file", missing, CFile::modeRead, CFileException::fileNotFound },
        { "missing folder", m_strFolder + "\\no\\such.txt", CFile::modeRead, CFileException::badPath },
        { "empty name", "", CFile::modeRead, CFileException::badPath },
        { "bad access mode", missing, 3u, CFileException::genericException },
    };
    for (const Case& c : cases)
    {
        CFile file;
        CFileException error;
        // Each row is opened twice: with an error object, which must receive cause and name, and
        // without one, where a plain FALSE is still expected and not an exception.
        EXPECT_FALSE(file.Open(c.path, c.flags, &error)) << c.what;
        EXPECT_EQ(c.cause, error.m_cause) << c.what;
        EXPECT_STREQ(c.path, error.m_strFileName) << c.what;
        EXPECT_EQ(CFile::hFileNull, file.m_hFile) << c.what;
        EXPECT_FALSE(file.Open(c.path, c.flags)) << c.what;
    }

    // The constructor has no return value to report with, so the failure that Open returns as
    // FALSE arrives here as an exception.
    EXPECT_EQ(CFileException::fileNotFound, FileErrorCause([&] { CFile file(missing, CFile::modeRead); }));

    // A second opening of an exclusively held file fails with a sharing violation.
    CString held = PathOf("held.txt");
    CFile holder(held, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
    CFile second;
    CFileException error;
    // The second opening is willing to share everything, yet it fails, because the sharing mode of
    // the first holder also has to allow it.
    EXPECT_FALSE(second.Open(held, CFile::modeRead | CFile::shareDenyNone, &error));
    EXPECT_EQ(CFileException::sharingViolation, error.m_cause);

    // An open file cannot be opened again.
    EXPECT_FALSE(holder.Open(held, CFile::modeRead, &error));
    EXPECT_NE(CFile::hFileNull, holder.m_hFile);
}

TEST_F(CFileTest, OperationsOnAClosedFileThrow)
{
    CFile file;
    char buffer[4];
    EXPECT_EQ(CFileException::invalidFile, FileErrorCause([&] { file.Read(buffer, 4); }));
    EXPECT_EQ(CFileException::invalidFile, FileErrorCause([&] { file.Write(buffer, 4); }));
    EXPECT_EQ(CFileException::invalidFile, FileErrorCause([&] { file.GetLength(); }));
    EXPECT_EQ(CFileException::invalidFile, FileErrorCause([&] { file.Seek(0, CFile::begin); }));
    // Unlike the four calls above, these three must accept a file that was never opened; an
    // exception from any of them would fail the test.
    file.Flush();
    file.Close();
    file.Abort();

    CString path = PathOf("readonly.txt");
    CFile writer(path, CFile::modeCreate | CFile::modeWrite);
    writer.Close();
    CFile reader(path, CFile::modeRead);
    EXPECT_EQ(CFileException::accessDenied, FileErrorCause([&] { reader.Write("x", 1); }));
    // 7 is none of begin, current or end, so this is reported as an invalid argument and not as a
    // file error.
    EXPECT_TRUE(ThrowsInvalidArg([&] { reader.Seek(0, 7); }));
}

TEST_F(CFileTest, NamesOfDoubleBytePaths)
{
    // 乗 ends in the byte of a backslash: the name must not be cut there.
    CString path = PathOf("乗表.txt");
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    EXPECT_STREQ("乗表.txt", file.GetFileName());
    EXPECT_STREQ("乗表", file.GetFileTitle());
    EXPECT_STREQ(path, file.GetFilePath());
    file.Write("x", 1);
    file.Close();
    EXPECT_TRUE(file.GetFilePath().IsEmpty());
    EXPECT_STREQ("x", ReadAll(path));

    CFile named;
    named.SetFilePath("C:\\dir\\乗");
    EXPECT_STREQ("乗", named.GetFileName());
    // A forward slash separates folders too, and the title loses only what follows the last dot.
    named.SetFilePath("rel/name.tar.gz");
    EXPECT_STREQ("name.tar.gz", named.GetFileName());
    EXPECT_STREQ("name.tar", named.GetFileTitle());
}

TEST_F(CFileTest, RenameRemoveDuplicate)
{
    CString from = PathOf("from.txt");
    CString to = PathOf("to.txt");
    {
        CFile file(from, CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
        // Both objects share one file position: "abc" leaves it at 3, the copy's "d" moves it to 4
        // and the original's "e" lands at 4, giving "abcde". The caller deletes the copy, and that
        // must not close the original's handle.
        CFile* pCopy = file.Duplicate();
        pCopy->Write("d", 1);
        EXPECT_EQ(4u, pCopy->GetLength());
        delete pCopy;
        file.Write("e", 1);
    }
    CFile::Rename(from, to);
    EXPECT_STREQ("abcde", ReadAll(to));
    EXPECT_EQ(CFileException::fileNotFound, FileErrorCause([&] { CFile::Rename(from, to + ".2"); }));
    CFile::Remove(to);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(to));
    EXPECT_EQ(CFileException::fileNotFound, FileErrorCause([&] { CFile::Remove(to); }));

    // Attaching a handle does not give it away.
    HANDLE hFile = ::CreateFileA(PathOf("attached.txt"), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    {
        CFile attached(hFile);
        attached.Write("z", 1);
    }
    DWORD nWritten = 0;
    // This write succeeds only if the destructor of attached left the handle open. It is closed by
    // hand afterwards, before TearDown deletes the file.
    EXPECT_TRUE(::WriteFile(hFile, "y", 1, &nWritten, NULL));
    ::CloseHandle(hFile);
}
