#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {

/// What the Resources of every type have in common.
class ResourceSet : public System {
public:
    /// Forgets what nothing outside the set holds; returns how many it forgot.
    virtual size_t ReleaseUnused() = 0;
};

/// Forgets every resource of every type that nothing else holds, so that its memory is free and its next use makes it
/// again. Between scenes: what the scenes alive then hold stays, and so does what one resource holds of another.
void ReleaseUnusedResources();

/// Meshes, materials, sprites and clips by path: each is made on first use and then shared, until the world ends or
/// ReleaseUnusedResources finds it unused. Every type has its own set of paths; `T` is as it is shared, for example
/// `const Mesh`.
template <class T>
class Resources : public ResourceSet {
public:
    using Ptr = std::shared_ptr<T>;
    using Maker = std::function<Ptr()>;

    static void Register(std::string path, Maker make) {
        Entries()[std::move(path)] = {std::move(make), nullptr, Lasting::Registered};
    }
    static bool Has(std::string_view path) { return Entries().contains(path); }

    /// An unknown path throws.
    static Ptr Load(std::string_view path) {
        const auto found = Entries().find(path);
        if (found == Entries().end()) Fail("there is no {} \"{}\": register it first", TypeName(typeid(T)), path);
        Entry& entry = found->second;
        if (!entry.made) entry.made = entry.make();
        return entry.made;
    }

    /// Registers and loads in one, for what only its maker asks for. Once released, the path is forgotten with its
    /// maker, which may therefore hold references that last only for this call.
    static Ptr Share(const std::string& path, Maker make) {
        if (!Has(path)) Entries()[path] = {std::move(make), nullptr, Lasting::WhileUsed};
        return Load(path);
    }

    /// The registered paths that start with `prefix`, sorted.
    static std::vector<std::string> Paths(std::string_view prefix = {}) {
        std::vector<std::string> paths;
        for (const auto& [path, entry] : Entries()) {
            if (path.starts_with(prefix)) paths.push_back(path);
        }
        return paths;
    }

    size_t ReleaseUnused() override {
        size_t released = 0;
        for (auto found = _entries.begin(); found != _entries.end();) {
            Entry& entry = found->second;
            const bool isUnused = entry.made && entry.made.use_count() == 1;
            released += isUnused;
            if (isUnused && entry.lasting == Lasting::WhileUsed) {
                found = _entries.erase(found);
                continue;
            }
            if (isUnused) entry.made = nullptr;
            ++found;
        }
        return released;
    }

private:
    enum class Lasting { Registered, WhileUsed };

    struct Entry {
        Maker make;
        Ptr made;
        Lasting lasting;
    };

    static auto& Entries() { return GetSystem<Resources>()._entries; }

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
