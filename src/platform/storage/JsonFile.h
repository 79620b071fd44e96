#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"
#include "platform/storage/SaveStore.h"

namespace platform {

/// An empty `T` if there is no such file, or a damaged one, which is set aside.
template <class T>
T ReadJsonFile(const SaveStore& store, const std::string& name) {
    const std::optional<std::string> text = store.ReadFile(name);
    try {
        return text ? nlohmann::json::parse(*text).get<T>() : T{};
    } catch (const std::exception& error) {
        engine::Log::Warning("{} is damaged ({}); it is kept as {}", name, error.what(), store.SetAside(name));
        return {};
    }
}

/// On disk soon after, through the store's writer, unless the disk refuses it: then as any record that it refuses.
inline void WriteJsonFile(SaveStore& store, const std::string& name, const nlohmann::json& content) {
    store.WriteFile(name, content.dump(2) + '\n');
}

}  // namespace platform
