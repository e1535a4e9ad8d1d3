// Precompiled header of the library.
#pragma once
#include <afxwin.h>
#include <afxext.h>
#include <afxcmn.h>
#include <atlimage.h>
