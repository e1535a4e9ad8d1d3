// Precompiled header of the platform layer.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>
