// Precompiled header of the test programs: the platform layer, GoogleTest and the shared
// test helpers.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>
#include <atlimage.h>
#include <gtest/gtest.h>

#include "TestPump.h"
#include "TestHostWnd.h"
#include "DibCapture.h"
#include "MessageRecorder.h"
#include "GdiLeakCheck.h"
#include "TempFolder.h"
