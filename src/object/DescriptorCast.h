#pragma once
#include "object/GlobalObject.h"

#include <typeinfo>

// The descriptor of an object seen as the kind its class reads. The daily pass asks this of
// every building, often several times, and a dynamic cast walks the class tree each time;
// the objects of a type share one descriptor and the pass meets them in runs, so the last
// answer is kept with the descriptor's address and dynamic type, which alone decide it.
template <class T>
T* descriptorAs(GlobalObject* descriptor) {
    thread_local const GlobalObject* from = nullptr;
    thread_local const std::type_info* type = nullptr;
    thread_local T* cast = nullptr;
    if (!descriptor) return nullptr;
    const std::type_info* dynamic = &typeid(*descriptor);
    if (descriptor != from || dynamic != type) {
        from = descriptor;
        type = dynamic;
        cast = dynamic_cast<T*>(descriptor);
    }
    return cast;
}
