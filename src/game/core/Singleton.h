#pragma once

#include "engine/scene/Find.h"

namespace KQ {

/// The base of the long-lived services: one instance, found in the scene or made on first use, kept across scene loads.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (!m_Instance) m_Instance = engine::FindOfType<T>();
        if (!m_Instance) m_Instance = engine::Object::Create(engine::TypeName(typeid(T))).template Add<T>();
        return *m_Instance;
    }

private:
    void Awake() final {
        T* self = static_cast<T*>(this);
        if (m_Instance && m_Instance != self) return Owner().Destroy();
        m_Instance = self;
        Owner().KeepAcrossScenes();
    }

    static inline engine::Ref<T> m_Instance;
};

}  // namespace KQ
