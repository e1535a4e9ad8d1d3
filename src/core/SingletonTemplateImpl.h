// Definitions of SingletonTemplate; included only by the library source that instantiates a
// singleton type (VL_IMPLEMENT_SINGLETON).
#pragma once
#include "core/SingletonTemplate.h"
#include "core/CAutoSetSignal.h"

// Unnamed, created while the library loads. It stays open after DestroyInstance so that a
// later re-creation is still serialised (and no stale handle value is ever closed twice).
template<class T>
HANDLE SingletonTemplate<T>::_mutex = ::CreateMutexA(NULL, FALSE, NULL);

template<class T>
T* SingletonTemplate<T>::_instance = NULL;

template<class T>
T* SingletonTemplate<T>::GetInstance()
{
    ::WaitForSingleObject(_mutex, INFINITE);
    CAutoSetSignal release(_mutex, CAutoSetSignal::SIGNAL_MUTEX);
    if (_instance == NULL)
    {
        _instance = new T;
        ISingleton::RegisterInstance(_instance);
    }
    return _instance;
}

template<class T>
void SingletonTemplate<T>::DestroyInstance()
{
    ::WaitForSingleObject(_mutex, INFINITE);
    CAutoSetSignal release(_mutex, CAutoSetSignal::SIGNAL_MUTEX);
    if (_instance != NULL)
    {
        ISingleton::UnregisterInstance(_instance);
        delete _instance;
        _instance = NULL;
    }
}

template<class T>
BOOL SingletonTemplate<T>::HasInstance()
{
    ::WaitForSingleObject(_mutex, INFINITE);
    CAutoSetSignal release(_mutex, CAutoSetSignal::SIGNAL_MUTEX);
    return _instance != NULL;
}
