// Lazily created process-wide objects of the library.
//
// The instance pointer and the creation mutex live in VelaSkin.dll only: a singleton type is
// declared with VL_DECLARE_SINGLETON(T) in its header and instantiated once in its source with
// VL_IMPLEMENT_SINGLETON(T) after including "core/SingletonTemplateImpl.h". Host modules then
// share the library's instance instead of getting a copy of their own.
#pragma once
#include <windows.h>

class AFX_EXT_CLASS ISingleton
{
public:
    virtual ~ISingleton() {}

    // The registry of live singletons, guarded by its own mutex.
    static void RegisterInstance(ISingleton* instance);
    static void UnregisterInstance(ISingleton* instance);
    static BOOL IsRegistered(const ISingleton* instance);
};

template<class T>
class SingletonTemplate : public ISingleton
{
public:
    // The instance, created under the creation mutex on first use.
    static T* GetInstance();
    // Deletes the instance if it exists; a later GetInstance creates a new one.
    static void DestroyInstance();
    static BOOL HasInstance();

protected:
    SingletonTemplate() {}
    virtual ~SingletonTemplate() {}

private:
    SingletonTemplate(const SingletonTemplate&);
    SingletonTemplate& operator=(const SingletonTemplate&);

    static T* _instance;
    static HANDLE _mutex;
};

#define VL_DECLARE_SINGLETON(T) \
    class T;                    \
    extern template class AFX_EXT_CLASS SingletonTemplate<T>

#define VL_IMPLEMENT_SINGLETON(T) template class SingletonTemplate<T>
