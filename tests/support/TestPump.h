// Bounded message pumping for tests: never waits longer than asked.
#pragma once
#include <functional>

// Dispatches the calling thread's messages for ms milliseconds (ms 0: what is queued now).
// A WM_QUIT is put back and ends the pump early.
void PumpMessages(DWORD ms = 0);

// Dispatches messages until pred() is true or timeoutMs passed; answers pred() at the end.
bool PumpUntil(const std::function<bool()>& pred, DWORD timeoutMs = 2000);
