/*
 * Keeps the list of live singleton objects that the library's templates add to and remove from.
 * The list and its mutex are each created on first request, and every operation takes the mutex
 * before touching the list.
 */
#include "stdafx.h"
#include "core/SingletonTemplate.h"
#include "core/CAutoSetSignal.h"
#include <algorithm>
#include <vector>

namespace
{
HANDLE RegistryMutex()
{
    static HANDLE s_hMutex = ::CreateMutexA(NULL, FALSE, NULL);
    return s_hMutex;
}

// Created while the library loads, whatever the order of the static initialisers.
HANDLE g_hRegistryMutex = RegistryMutex();

std::vector<ISingleton*>& Registry()
{
    // A function-local static is constructed at first use, so a singleton registered during static
    // initialisation still finds a working list.
    static std::vector<ISingleton*> s_registry;
    return s_registry;
}
}

void ISingleton::RegisterInstance(ISingleton* instance)
{
    HANDLE hMutex = RegistryMutex();
    ::WaitForSingleObject(hMutex, INFINITE);
    CAutoSetSignal release(hMutex, CAutoSetSignal::SIGNAL_MUTEX);
    Registry().push_back(instance);
}

void ISingleton::UnregisterInstance(ISingleton* instance)
{
    HANDLE hMutex = RegistryMutex();
    ::WaitForSingleObject(hMutex, INFINITE);
    CAutoSetSignal release(hMutex, CAutoSetSignal::SIGNAL_MUTEX);
    std::vector<ISingleton*>& registry = Registry();
    // Removes every entry equal to instance; an unknown pointer leaves the list unchanged.
    registry.erase(std::remove(registry.begin(), registry.end(), instance), registry.end());
}

BOOL ISingleton::IsRegistered(const ISingleton* instance)
{
    HANDLE hMutex = RegistryMutex();
    ::WaitForSingleObject(hMutex, INFINITE);
    CAutoSetSignal release(hMutex, CAutoSetSignal::SIGNAL_MUTEX);
    std::vector<ISingleton*>& registry = Registry();
    // Compares addresses only and never dereferences instance.
    return std::find(registry.begin(), registry.end(), instance) != registry.end();
}
