#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"
#include "platform/storage/Files.h"

namespace platform {

/// An empty `T` if there is no such file, or a damaged one, which is set aside.
template <class T>
T ReadJsonFile(const std::string& path) {
    try {
        const std::optional<std::string> text = ReadFile(path);
        return text ? nlohmann::json::parse(*text).get<T>() : T{};
    } catch (const std::exception& error) {
        engine::Log::Warning("{} is damaged ({}); it is kept as {}", path, error.what(), SetAside(path));
        return {};
    }
}

inline void WriteJsonFile(const std::string& path, const nlohmann::json& content) {
    WriteFileAtomically(path, content.dump(2) + '\n');
}

}  // namespace platform
