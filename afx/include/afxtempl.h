// Collection templates: CArray, CList, CMap and the typed-pointer wrappers over the
// classic collections. An invalid index or position throws CInvalidArgException*.
// No "#pragma once": afx.h and this header include each other, and the guard below is
// only set once afx.h is complete.
#include "afx.h"

#ifndef AFX_TEMPL_H_INCLUDED
#define AFX_TEMPL_H_INCLUDED

#include <memory>
#include <type_traits>
#include <utility>

// ---------------------------------------------------------------------------------------
// Element helpers, specialisable per type as in MFC.

template<class TYPE>
AFX_INLINE void AFXAPI CopyElements(TYPE* pDest, const TYPE* pSrc, INT_PTR nCount)
{
    // Assigns front to back, so pDest must already hold constructed elements. If the ranges
    // overlap, pDest has to lie before pSrc. A count of zero or less copies nothing.
    for (INT_PTR i = 0; i < nCount; ++i)
        pDest[i] = pSrc[i];
}

// ARG_TYPE may differ from TYPE as long as the two compare with ==. Raw pointers therefore compare
// by address unless a specialisation says otherwise.
template<class TYPE, class ARG_TYPE>
AFX_INLINE BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

namespace AfxHash
{
// Multiplies by 33 and adds the next byte, wrapping on overflow: "ab" gives 97 * 33 + 98 = 3299.
// The BYTE cast keeps characters above 127 from being sign-extended. NULL and the empty string
// both give 0.
inline UINT String(LPCSTR psz)
{
    UINT nHash = 0;
    if (psz != NULL)
        while (*psz != '\0')
            nHash = (nHash << 5) + nHash + (BYTE)*psz++;
    return nHash;
}
// Folds the upper half into the lower, so 64-bit values that differ only in their high bits still
// get different hashes.
inline UINT Bits(ULONGLONG v) { return (UINT)(v ^ (v >> 32)); }
}

// Strings (char pointers and anything convertible to LPCSTR, such as CString) hash their
// characters; pointers their address; integers and enumerations their value.
template<class ARG_KEY>
AFX_INLINE UINT AFXAPI HashKey(ARG_KEY key)
{
    // Decaying strips references and const, so a map whose ARG_KEY is const CString& takes the
    // same branch as one with plain CString. A class that converts neither to LPCSTR nor to an
    // integer needs its own specialisation. Keys that CompareElements treats as equal must hash
    // alike, or CMap will not find them.
    typedef typename std::decay<ARG_KEY>::type K;
    if constexpr (std::is_same<K, const char*>::value || std::is_same<K, char*>::value)
        return AfxHash::String(key);
    else if constexpr (std::is_class<K>::value && std::is_convertible<K, LPCSTR>::value)
        return AfxHash::String(static_cast<LPCSTR>(key));
    else if constexpr (std::is_pointer<K>::value)
        return AfxHash::Bits((ULONGLONG)(UINT_PTR)key >> 4);
    else
        return AfxHash::Bits((ULONGLONG)key);
}

// ---------------------------------------------------------------------------------------
// CArray

template<class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    // Allocates nothing; the first SetSize or Add does. A growth step of -1 selects automatic
    // growth in SetSize.
    CArray() : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(-1) {}
    virtual ~CArray() { Free(); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    // Gives -1 for an empty array, so a loop up to and including this index does not run.
    INT_PTR GetUpperBound() const { return m_nSize - 1; }

    // New elements are value-initialised (zero for plain types). nGrowBy > 0 fixes the
    // growth step; -1 keeps the current one.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        // Brings the array to exactly nNewSize elements, constructing or destroying at the end.
        // Growing past the capacity moves the elements, so earlier pointers and references into
        // the array become invalid. Shrinking to a size above zero keeps the capacity.
        if (nNewSize < 0)
            AfxThrowInvalidArgException();
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        // Size zero also gives the buffer back, unlike RemoveAt, which keeps it even after
        // removing the last element.
        if (nNewSize == 0)
        {
            Free();
            return;
        }
        if (nNewSize > m_nMaxSize)
        {
            // Without a fixed step the capacity grows by half the size, but at least 4. The first
            // allocation is exact, so repeated Add calls on an empty array give capacities 1, 5,
            // 9, 13 and 19.
            INT_PTR nGrow = m_nGrowBy > 0 ? m_nGrowBy : (m_nSize / 2 < 4 ? 4 : m_nSize / 2);
            INT_PTR nNewMax = m_pData == NULL ? nNewSize : m_nMaxSize + nGrow;
            Reserve(nNewMax < nNewSize ? nNewSize : nNewMax);
        }
        // m_nSize advances after each construction, so if a constructor throws, it still counts
        // exactly the elements that exist.
        for (; m_nSize < nNewSize; ++m_nSize)
            ::new (static_cast<void*>(m_pData + m_nSize)) TYPE();
        for (; m_nSize > nNewSize; --m_nSize)
            m_pData[m_nSize - 1].~TYPE();
    }
    void FreeExtra()
    {
        // An empty array is freed outright, so Reserve is never asked for zero elements here.
        // Otherwise the elements move to a buffer of exact size, which invalidates pointers into
        // the old one.
        if (m_nSize == 0)
            Free();
        else if (m_nSize != m_nMaxSize)
            Reserve(m_nSize);
    }
    void RemoveAll() { Free(); }

    const TYPE& GetAt(INT_PTR nIndex) const { CheckIndex(nIndex); return m_pData[nIndex]; }
    TYPE& GetAt(INT_PTR nIndex) { CheckIndex(nIndex); return m_pData[nIndex]; }
    // Replaces an existing element; an index equal to the size throws, whereas SetAtGrow would
    // extend the array.
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { CheckIndex(nIndex); m_pData[nIndex] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { CheckIndex(nIndex); return m_pData[nIndex]; }
    TYPE& ElementAt(INT_PTR nIndex) { CheckIndex(nIndex); return m_pData[nIndex]; }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    // NULL while nothing is allocated. The pointer holds until the buffer is next reallocated or
    // freed, for instance by Add, SetSize or FreeExtra.
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    // An index past the end extends the array, and the elements in between are value-initialised:
    // on an array of 2, index 5 creates elements 2 to 4 as well.
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        if (nIndex >= m_nSize)
        {
            // The new element may live in the buffer that growing frees.
            if (nIndex >= m_nMaxSize && IsInBuffer(newElement))
            {
                // Covers a call such as a.Add(a[0]) on a full array: the value is saved before the
                // buffer moves. When capacity suffices, growing moves nothing and the reference
                // stays good.
                TYPE copy(newElement);
                SetSize(nIndex + 1, -1);
                m_pData[nIndex] = std::move(copy);
                return;
            }
            SetSize(nIndex + 1, -1);
        }
        m_pData[nIndex] = newElement;
    }
    INT_PTR Add(ARG_TYPE newElement)
    {
        INT_PTR nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    // Appends the elements of src (which may be this array); returns the index of the
    // first appended element.
    INT_PTR Append(const CArray& src)
    {
        // Both sizes are read before growing, because for a self-append src.m_nSize changes with
        // SetSize. The loop reads src.m_pData afresh, so it also sees the new buffer in that case.
        INT_PTR nOldSize = m_nSize;
        INT_PTR nCount = src.m_nSize;
        SetSize(nOldSize + nCount);
        for (INT_PTR i = 0; i < nCount; ++i)
            m_pData[nOldSize + i] = src.m_pData[i];
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        // Elements that already exist are assigned over rather than rebuilt. An empty source frees
        // this array's buffer through SetSize(0).
        if (this == &src)
            return;
        SetSize(src.m_nSize);
        for (INT_PTR i = 0; i < src.m_nSize; ++i)
            m_pData[i] = src.m_pData[i];
    }

    // Inserting beyond the end first grows the array to nIndex.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0)
            AfxThrowInvalidArgException();
        // Returns before any growth, so a count of zero leaves the size alone even when nIndex
        // lies beyond the end.
        if (nCount == 0)
            return;
        // newElement may refer to an element of this array, which the growth or the shift below
        // would move away.
        TYPE copy(newElement);
        if (nIndex >= m_nSize)
        {
            SetSize(nIndex + nCount, -1);
        }
        else
        {
            INT_PTR nOldSize = m_nSize;
            SetSize(m_nSize + nCount, -1);
            // The ranges can overlap, so the tail moves from its last element backwards. Inserting
            // 2 at index 1 of A B C first grows to 5, then moves B and C to slots 3 and 4, leaving
            // slots 1 and 2 to be filled.
            std::move_backward(m_pData + nIndex, m_pData + nOldSize, m_pData + nOldSize + nCount);
        }
        for (INT_PTR i = 0; i < nCount; ++i)
            m_pData[nIndex + i] = copy;
    }
    void InsertAt(INT_PTR nStartIndex, CArray* pNewArray)
    {
        if (pNewArray == NULL || nStartIndex < 0)
            AfxThrowInvalidArgException();
        // The source would shift while it is being inserted, so a self-insert works from a
        // temporary copy.
        if (pNewArray == this)
        {
            CArray copy;
            copy.Copy(*this);
            InsertAt(nStartIndex, &copy);
            return;
        }
        // An empty source changes nothing, even for a start index past the end; without this
        // return GetAt(0) would throw.
        INT_PTR nCount = pNewArray->GetSize();
        if (nCount == 0)
            return;
        // Opens the whole gap in one shift by inserting the first element nCount times, then
        // overwrites the rest. Inserting X Y Z at 1 into A B gives A X X X B, then A X Y Z B.
        InsertAt(nStartIndex, pNewArray->GetAt(0), nCount);
        for (INT_PTR i = 1; i < nCount; ++i)
            m_pData[nStartIndex + i] = pNewArray->m_pData[i];
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        // Subtracting nCount instead of adding it to nIndex avoids overflow with large arguments.
        // With 5 elements, index 3 and count 2 pass (3 > 3 is false), while count 3 throws (3 >
        // 2).
        if (nIndex < 0 || nCount < 0 || nIndex > m_nSize - nCount)
            AfxThrowInvalidArgException();
        if (nCount == 0)
            return;
        // Closes the gap first, then destroys the leftover slots at the end. Removing 2 at index 1
        // of A B C D E moves D and E to slots 1 and 2 and destroys slots 4 and 3. The capacity is
        // unchanged.
        std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
        for (INT_PTR i = 0; i < nCount; ++i)
            m_pData[--m_nSize].~TYPE();
    }

protected:
    // Raw storage for m_nMaxSize elements, of which only the first m_nSize are constructed. Code
    // that touches a slot beyond m_nSize must construct it, not assign to it.
    TYPE* m_pData;
    INT_PTR m_nSize;
    INT_PTR m_nMaxSize;
    // Above zero, a fixed number of elements to grow by; zero or -1 means automatic growth.
    INT_PTR m_nGrowBy;

private:
    void CheckIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            AfxThrowInvalidArgException();
    }
    template<class T>
    bool IsInBuffer(const T& value) const
    {
        // std::addressof gives the real address even if the type overloads operator&. When
        // ARG_TYPE is passed by value, the parameter lies outside the buffer and the answer is
        // false.
        const void* p = std::addressof(value);
        return m_pData != NULL && p >= static_cast<const void*>(m_pData) &&
               p < static_cast<const void*>(m_pData + m_nMaxSize);
    }
    // Moves the elements into a new buffer of nNewMax slots; callers pass at least m_nSize. Extra
    // slots stay unconstructed.
    void Reserve(INT_PTR nNewMax)
    {
        // Keeps the byte count below from overflowing.
        if (nNewMax > (INT_PTR)(PTRDIFF_MAX / sizeof(TYPE)))
            AfxThrowMemoryException();
        TYPE* pNewData = static_cast<TYPE*>(::operator new((size_t)nNewMax * sizeof(TYPE)));
        // Each element is move-constructed into raw memory and its old copy destroyed at once, so
        // the old buffer holds no live objects when it is released.
        for (INT_PTR i = 0; i < m_nSize; ++i)
        {
            ::new (static_cast<void*>(pNewData + i)) TYPE(std::move(m_pData[i]));
            m_pData[i].~TYPE();
        }
        ::operator delete(m_pData);
        m_pData = pNewData;
        m_nMaxSize = nNewMax;
    }
    // Returns the array to its unallocated state but keeps m_nGrowBy.
    void Free()
    {
        for (INT_PTR i = 0; i < m_nSize; ++i)
            m_pData[i].~TYPE();
        ::operator delete(m_pData);
        m_pData = NULL;
        m_nSize = m_nMaxSize = 0;
    }
};

// ---------------------------------------------------------------------------------------
// CList

template<class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
protected:
    // The element is constructed directly from the argument, so TYPE needs no default constructor.
    // Nodes never move, so references and positions stay good until their own element is removed.
    struct CNode
    {
        explicit CNode(ARG_TYPE value) : pNext(NULL), pPrev(NULL), data(value) {}
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    // nBlockSize is accepted for compatibility; nodes are allocated one by one.
    explicit CList(INT_PTR nBlockSize = 10) : m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0)
    {
        (void)nBlockSize;
    }
    virtual ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
    TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }

    // Moves the value out before Unlink deletes the node, hence the return by value. An empty list
    // throws.
    TYPE RemoveHead()
    {
        CNode* pNode = NonEmpty(m_pNodeHead);
        TYPE value(std::move(pNode->data));
        Unlink(pNode);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* pNode = NonEmpty(m_pNodeTail);
        TYPE value(std::move(pNode->data));
        Unlink(pNode);
        return value;
    }

    // A NULL position stands for the head in InsertBefore and for the tail in InsertAfter, so both
    // calls also work on an empty list.
    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(NULL, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(NULL, newElement); }
    // Copies the elements of pNewList (which may be this list) to the front or the back.
    void AddHead(CList* pNewList)
    {
        if (pNewList == NULL)
            AfxThrowInvalidArgException();
        // Walks the source backwards so its order survives: putting 1 2 3 in front of 9 adds 3,
        // then 2, then 1. The count is taken beforehand because this list may be the source and
        // grow during the loop.
        INT_PTR nCount = pNewList->m_nCount;
        CNode* pNode = pNewList->m_pNodeTail;
        for (INT_PTR i = 0; i < nCount; ++i, pNode = pNode->pPrev)
            AddHead(pNode->data);
    }
    void AddTail(CList* pNewList)
    {
        if (pNewList == NULL)
            AfxThrowInvalidArgException();
        // When the list is appended to itself, new nodes keep appearing after the old tail, so the
        // loop must stop by the initial count and not at NULL.
        INT_PTR nCount = pNewList->m_nCount;
        CNode* pNode = pNewList->m_pNodeHead;
        for (INT_PTR i = 0; i < nCount; ++i, pNode = pNode->pNext)
            AddTail(pNode->data);
    }
    void RemoveAll()
    {
        CNode* pNode = m_pNodeHead;
        while (pNode != NULL)
        {
            // The link has to be read before its node is deleted.
            CNode* pNext = pNode->pNext;
            delete pNode;
            pNode = pNext;
        }
        m_pNodeHead = m_pNodeTail = NULL;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    // Returns the element at rPosition and moves rPosition to the following one, or to NULL after
    // the last. Loops test for NULL before calling, since a NULL position throws. Because the
    // position has already moved on, the element just returned may be removed by a position saved
    // beforehand.
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* pNode = Node(rPosition);
        rPosition = (POSITION)pNode->pNext;
        return pNode->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* pNode = Node(rPosition);
        rPosition = (POSITION)pNode->pNext;
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* pNode = Node(rPosition);
        rPosition = (POSITION)pNode->pPrev;
        return pNode->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* pNode = Node(rPosition);
        rPosition = (POSITION)pNode->pPrev;
        return pNode->data;
    }
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
    // The position is dead afterwards; fetch the neighbouring position first when removing inside
    // a loop.
    void RemoveAt(POSITION position) { Unlink(Node(position)); }

    // A NULL position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* pOld = position != NULL ? Node(position) : m_pNodeHead;
        // The value is copied before any link changes, so an exception from the copy leaves the
        // list as it was.
        CNode* pNew = new CNode(newElement);
        pNew->pNext = pOld;
        // pOld->pPrev must be read here, before it is redirected to the new node below. In an
        // empty list pOld is NULL, and the new node becomes both head and tail.
        pNew->pPrev = pOld != NULL ? pOld->pPrev : NULL;
        if (pNew->pPrev != NULL)
            pNew->pPrev->pNext = pNew;
        else
            m_pNodeHead = pNew;
        if (pOld != NULL)
            pOld->pPrev = pNew;
        else
            m_pNodeTail = pNew;
        ++m_nCount;
        return (POSITION)pNew;
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* pOld = position != NULL ? Node(position) : m_pNodeTail;
        CNode* pNew = new CNode(newElement);
        pNew->pPrev = pOld;
        pNew->pNext = pOld != NULL ? pOld->pNext : NULL;
        if (pNew->pNext != NULL)
            pNew->pNext->pPrev = pNew;
        else
            m_pNodeTail = pNew;
        if (pOld != NULL)
            pOld->pNext = pNew;
        else
            m_pNodeHead = pNew;
        ++m_nCount;
        return (POSITION)pNew;
    }

    // The first element equal to searchValue after startAfter (from the head when NULL).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const
    {
        // The search excludes startAfter itself, so passing in the previous result finds the next
        // match.
        CNode* pNode = startAfter != NULL ? Node(startAfter)->pNext : m_pNodeHead;
        for (; pNode != NULL; pNode = pNode->pNext)
            if (CompareElements<TYPE>(&pNode->data, &searchValue))
                return (POSITION)pNode;
        return NULL;
    }
    // NULL for an index outside the list.
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return NULL;
        // Walks from the head, so the cost grows with the index; use GetNext to visit the whole
        // list.
        CNode* pNode = m_pNodeHead;
        while (nIndex-- > 0)
            pNode = pNode->pNext;
        return (POSITION)pNode;
    }

protected:
    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    INT_PTR m_nCount;

private:
    // Rejects NULL only. The caller must pass a position that came from this list and whose
    // element has not been removed.
    static CNode* Node(POSITION position)
    {
        if (position == NULL)
            AfxThrowInvalidArgException();
        return reinterpret_cast<CNode*>(position);
    }
    static CNode* NonEmpty(CNode* pNode)
    {
        if (pNode == NULL)
            AfxThrowInvalidArgException();
        return pNode;
    }
    // Joins the neighbours, or moves the head or tail when there is no neighbour on that side,
    // then deletes the node.
    void Unlink(CNode* pNode)
    {
        if (pNode->pPrev != NULL)
            pNode->pPrev->pNext = pNode->pNext;
        else
            m_pNodeHead = pNode->pNext;
        if (pNode->pNext != NULL)
            pNode->pNext->pPrev = pNode->pPrev;
        else
            m_pNodeTail = pNode->pPrev;
        delete pNode;
        --m_nCount;
    }

    // The list owns its nodes, so a memberwise copy would delete them twice; use AddTail to
    // duplicate a list.
    CList(const CList&) = delete;
    void operator=(const CList&) = delete;
};

// ---------------------------------------------------------------------------------------
// CMap: a chained hash table. The table grows by itself when it gets crowded.

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
public:
    class CPair
    {
    public:
        // Const because the entry's bucket and stored hash derive from it; to change a key, remove
        // the entry and add it again.
        const KEY key;
        VALUE value;

    protected:
        explicit CPair(ARG_KEY keyval) : key(keyval), value() {}
    };

protected:
    class CAssoc : public CPair
    {
    public:
        explicit CAssoc(ARG_KEY keyval) : CPair(keyval), pNext(NULL), nHashValue(0) {}
        CAssoc* pNext;
        // The full hash, not the bucket number. It filters out most key comparisons and lets the
        // table be resized without hashing keys again.
        UINT nHashValue;
    };

public:
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    // nBlockSize is accepted for compatibility; entries are allocated one by one.
    explicit CMap(INT_PTR nBlockSize = 10)
        : m_pHashTable(NULL), m_nHashTableSize(17), m_nCount(0)
    {
        (void)nBlockSize;
    }
    virtual ~CMap() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // rValue is left untouched when the key is missing.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        UINT nHashValue;
        CAssoc* pAssoc = GetAssocAt(key, nHashValue);
        if (pAssoc == NULL)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    const CPair* PLookup(ARG_KEY key) const
    {
        UINT nHashValue;
        return GetAssocAt(key, nHashValue);
    }
    CPair* PLookup(ARG_KEY key)
    {
        UINT nHashValue;
        return GetAssocAt(key, nHashValue);
    }

    // The value of key, added (value-initialised) when the key is new.
    VALUE& operator[](ARG_KEY key)
    {
        UINT nHashValue;
        CAssoc* pAssoc = GetAssocAt(key, nHashValue);
        if (pAssoc != NULL)
            return pAssoc->value;
        // The table is allocated on the first insertion and grown once it averages two entries per
        // bucket: with 17 buckets, the insertion that finds 34 entries present first resizes to
        // 35.
        if (m_pHashTable == NULL)
            InitHashTable(m_nHashTableSize);
        else if (m_nCount >= (INT_PTR)m_nHashTableSize * 2)
            InitHashTable(m_nHashTableSize * 2 + 1);
        pAssoc = new CAssoc(key);
        pAssoc->nHashValue = nHashValue;
        // Computed after any resize above, since the bucket depends on the current table size.
        UINT nBucket = nHashValue % m_nHashTableSize;
        pAssoc->pNext = m_pHashTable[nBucket];
        m_pHashTable[nBucket] = pAssoc;
        ++m_nCount;
        return pAssoc->value;
    }
    // A new key gets a value-initialised value first and is then assigned, so VALUE needs a
    // default constructor.
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            return FALSE;
        UINT nHashValue = HashKey<ARG_KEY>(key);
        // ppAssoc points at the link that leads to the current entry, either the bucket head or
        // the previous pNext, so unlinking needs no special case for the first entry.
        for (CAssoc** ppAssoc = &m_pHashTable[nHashValue % m_nHashTableSize]; *ppAssoc != NULL;
             ppAssoc = &(*ppAssoc)->pNext)
        {
            CAssoc* pAssoc = *ppAssoc;
            if (pAssoc->nHashValue == nHashValue && CompareElements<KEY>(&pAssoc->key, &key))
            {
                *ppAssoc = pAssoc->pNext;
                delete pAssoc;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    // Frees the entries and the table but keeps m_nHashTableSize, so the next insertion allocates
    // the same number of buckets.
    void RemoveAll()
    {
        if (m_pHashTable != NULL)
        {
            for (UINT i = 0; i < m_nHashTableSize; ++i)
            {
                CAssoc* pAssoc = m_pHashTable[i];
                while (pAssoc != NULL)
                {
                    CAssoc* pNext = pAssoc->pNext;
                    delete pAssoc;
                    pAssoc = pNext;
                }
            }
            delete[] m_pHashTable;
            m_pHashTable = NULL;
        }
        m_nCount = 0;
    }

    // Iteration in no particular order; the position is NULL after the last entry.
    POSITION GetStartPosition() const { return (POSITION)FirstAssoc(); }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        if (rNextPosition == NULL)
            AfxThrowInvalidArgException();
        CAssoc* pAssoc = reinterpret_cast<CAssoc*>(rNextPosition);
        // The position advances before the caller gets the entry, so the returned key may be
        // removed without disturbing the iteration. Adding keys may resize the table, after which
        // entries can be skipped or repeated.
        rNextPosition = (POSITION)NextAssoc(pAssoc);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
    }
    const CPair* PGetFirstAssoc() const { return FirstAssoc(); }
    CPair* PGetFirstAssoc() { return FirstAssoc(); }
    const CPair* PGetNextAssoc(const CPair* pAssocRet) const
    {
        // The cast relies on the pair being an entry of this map, so pass the pointer the map
        // returned and not one to a copied pair. Get the next pair before removing the current
        // one.
        return pAssocRet != NULL ? NextAssoc(static_cast<const CAssoc*>(pAssocRet)) : NULL;
    }
    CPair* PGetNextAssoc(const CPair* pAssocRet)
    {
        return pAssocRet != NULL ? NextAssoc(static_cast<const CAssoc*>(pAssocRet)) : NULL;
    }

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Sets the number of buckets; existing entries are redistributed.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        // Zero is ignored, as it would make the bucket calculation divide by zero.
        if (hashSize == 0)
            return;
        // With no table yet, the size is merely recorded for the first insertion.
        if (m_pHashTable == NULL && !bAllocNow)
        {
            m_nHashTableSize = hashSize;
            return;
        }
        // The parentheses set the buckets to NULL. Allocating before touching the old table leaves
        // the map intact if memory runs out.
        CAssoc** pNewTable = new CAssoc*[hashSize]();
        if (m_pHashTable != NULL)
        {
            for (UINT i = 0; i < m_nHashTableSize; ++i)
            {
                CAssoc* pAssoc = m_pHashTable[i];
                while (pAssoc != NULL)
                {
                    CAssoc* pNext = pAssoc->pNext;
                    // Moves the existing entry using its stored hash: hash 40 goes from bucket 6
                    // of 17 to bucket 5 of 35.
                    UINT nBucket = pAssoc->nHashValue % hashSize;
                    pAssoc->pNext = pNewTable[nBucket];
                    pNewTable[nBucket] = pAssoc;
                    pAssoc = pNext;
                }
            }
            delete[] m_pHashTable;
        }
        m_pHashTable = pNewTable;
        m_nHashTableSize = hashSize;
    }

protected:
    // NULL until the first insertion or an explicit InitHashTable; m_nHashTableSize is valid even
    // then.
    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    INT_PTR m_nCount;

private:
    CAssoc* GetAssocAt(ARG_KEY key, UINT& nHashValue) const
    {
        // Set even when there is no table or no match, because operator[] uses it to insert the
        // new entry.
        nHashValue = HashKey<ARG_KEY>(key);
        if (m_pHashTable == NULL)
            return NULL;
        for (CAssoc* pAssoc = m_pHashTable[nHashValue % m_nHashTableSize]; pAssoc != NULL;
             pAssoc = pAssoc->pNext)
            if (pAssoc->nHashValue == nHashValue && CompareElements<KEY>(&pAssoc->key, &key))
                return pAssoc;
        return NULL;
    }
    CAssoc* FirstAssoc() const
    {
        if (m_pHashTable != NULL)
            for (UINT i = 0; i < m_nHashTableSize; ++i)
                if (m_pHashTable[i] != NULL)
                    return m_pHashTable[i];
        return NULL;
    }
    CAssoc* NextAssoc(const CAssoc* pAssoc) const
    {
        if (pAssoc->pNext != NULL)
            return pAssoc->pNext;
        // Resumes in the bucket after the entry's own: with 17 buckets, hash 40 sits in bucket 6,
        // so the scan starts at 7.
        for (UINT i = pAssoc->nHashValue % m_nHashTableSize + 1; i < m_nHashTableSize; ++i)
            if (m_pHashTable[i] != NULL)
                return m_pHashTable[i];
        return NULL;
    }

    CMap(const CMap&) = delete;
    void operator=(const CMap&) = delete;
};

// ---------------------------------------------------------------------------------------
// Typed wrappers over the pointer collections (CPtrArray, CObList, CMapStringToPtr, ...).

template<class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS
{
public:
    TYPE GetAt(INT_PTR nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
    // Reinterprets the stored slot as a TYPE without converting the pointer, so TYPE must be a
    // pointer with the same size and representation as the base's element. Writing through the
    // reference changes the array.
    TYPE& ElementAt(INT_PTR nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
    void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    INT_PTR Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
    void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1)
    {
        BASE_CLASS::InsertAt(nIndex, newElement, nCount);
    }
    void InsertAt(INT_PTR nStartIndex, CTypedPtrArray* pNewArray) { BASE_CLASS::InsertAt(nStartIndex, pNewArray); }
    TYPE operator[](INT_PTR nIndex) const { return (TYPE)BASE_CLASS::operator[](nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return (TYPE&)BASE_CLASS::operator[](nIndex); }
};

// Adds casts around the base list and no state of its own. Const accessors return a converted copy
// of the pointer, the others a reference to the stored slot.
template<class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS
{
public:
    explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
    TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
    TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
    TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
    TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
    void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }
};

// KEY and VALUE are the caller's types; the base keeps its own BASE_KEY and BASE_VALUE, and the
// methods convert between them.
template<class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS
{
public:
    explicit CTypedPtrMap(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    BOOL Lookup(typename BASE_CLASS::BASE_ARG_KEY key, VALUE& rValue) const
    {
        // The base writes to a reference of its own value type, so a local receives it and rValue
        // changes only on success.
        typename BASE_CLASS::BASE_VALUE value = NULL;
        if (!BASE_CLASS::Lookup(key, value))
            return FALSE;
        rValue = (VALUE)value;
        return TRUE;
    }
    VALUE& operator[](typename BASE_CLASS::BASE_ARG_KEY key) { return (VALUE&)BASE_CLASS::operator[](key); }
    void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
    BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }
    void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const
    {
        // Locals of the base's types take the entry, and the casts to KEY and VALUE follow.
        typename BASE_CLASS::BASE_KEY key;
        typename BASE_CLASS::BASE_VALUE value;
        BASE_CLASS::GetNextAssoc(rPosition, key, value);
        rKey = (KEY)key;
        rValue = (VALUE)value;
    }
};

#endif // AFX_TEMPL_H_INCLUDED
