// The classic collections of pointers, integers and strings, on top of the templates of
// afxtempl.h. No "#pragma once": see afxtempl.h.
#include "afx.h"

#ifndef AFX_COLL_H_INCLUDED
#define AFX_COLL_H_INCLUDED

#include "afxtempl.h"

// Each use defines a complete class, closing semicolon included, so the invocations below carry
// none. DECLARE_SERIAL needs a matching IMPLEMENT_SERIAL in one source file, and the empty default
// constructor lets the framework create the object when it is read from an archive.
#define AFX_DECLARE_ARRAY(class_name, type, arg_type) \
    class AFX_CORE_CLASS class_name : public CArray<type, arg_type> \
    { \
        DECLARE_SERIAL(class_name) \
    public: \
        class_name() {} \
    };

// The default block size makes this the default constructor that serialization needs, while
// explicit keeps a plain integer from converting silently into a list.
#define AFX_DECLARE_LIST(class_name, type, arg_type) \
    class AFX_CORE_CLASS class_name : public CList<type, arg_type> \
    { \
        DECLARE_SERIAL(class_name) \
    public: \
        explicit class_name(INT_PTR nBlockSize = 10) : CList<type, arg_type>(nBlockSize) {} \
    };

// Stored and argument types are separate: CMapStringToPtr keeps CString keys but takes LPCSTR in
// its calls, so a literal can be passed directly.
#define AFX_DECLARE_MAP(class_name, key, arg_key, value, arg_value) \
    class AFX_CORE_CLASS class_name : public CMap<key, arg_key, value, arg_value> \
    { \
        DECLARE_SERIAL(class_name) \
    public: \
        explicit class_name(INT_PTR nBlockSize = 10) : CMap<key, arg_key, value, arg_value>(nBlockSize) {} \
    };

// For the scalar and pointer arrays both types are the same; CStringArray passes const CString& to
// avoid a temporary string per call.
AFX_DECLARE_ARRAY(CByteArray, BYTE, BYTE)
AFX_DECLARE_ARRAY(CWordArray, WORD, WORD)
AFX_DECLARE_ARRAY(CDWordArray, DWORD, DWORD)
AFX_DECLARE_ARRAY(CUIntArray, UINT, UINT)
AFX_DECLARE_ARRAY(CPtrArray, void*, void*)
AFX_DECLARE_ARRAY(CObArray, CObject*, CObject*)
AFX_DECLARE_ARRAY(CStringArray, CString, const CString&)

AFX_DECLARE_LIST(CPtrList, void*, void*)
AFX_DECLARE_LIST(CObList, CObject*, CObject*)
AFX_DECLARE_LIST(CStringList, CString, const CString&)

AFX_DECLARE_MAP(CMapWordToPtr, WORD, WORD, void*, void*)
AFX_DECLARE_MAP(CMapPtrToWord, void*, void*, WORD, WORD)
AFX_DECLARE_MAP(CMapPtrToPtr, void*, void*, void*, void*)
AFX_DECLARE_MAP(CMapWordToOb, WORD, WORD, CObject*, CObject*)
AFX_DECLARE_MAP(CMapStringToPtr, CString, LPCSTR, void*, void*)
AFX_DECLARE_MAP(CMapStringToOb, CString, LPCSTR, CObject*, CObject*)
AFX_DECLARE_MAP(CMapStringToString, CString, LPCSTR, CString, LPCSTR)

#undef AFX_DECLARE_ARRAY
#undef AFX_DECLARE_LIST
#undef AFX_DECLARE_MAP

#endif // AFX_COLL_H_INCLUDED
