#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {

/// Meshes, materials, sprites and clips by path: each is made on first use and then shared until the world ends.
/// Every type has its own set of paths; `T` is as it is shared, for example `const Mesh`.
template <class T>
class Resources : public System {
public:
    using Ptr = std::shared_ptr<T>;
    using Maker = std::function<Ptr()>;

    static void Register(std::string path, Maker make) { Entries()[std::move(path)] = {std::move(make), nullptr}; }
    static bool Has(std::string_view path) { return Entries().contains(path); }

    /// An unknown path throws.
    static Ptr Load(std::string_view path) {
        const auto found = Entries().find(path);
        if (found == Entries().end()) Fail("there is no {} \"{}\": register it first", TypeName(typeid(T)), path);
        Entry& entry = found->second;
        if (!entry.made) entry.made = entry.make();
        return entry.made;
    }

    /// Registers and loads in one, for what only its maker asks for.
    static Ptr Share(const std::string& path, Maker make) {
        if (!Has(path)) Register(path, std::move(make));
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

private:
    struct Entry {
        Maker make;
        Ptr made;
    };

    static auto& Entries() { return GetSystem<Resources>()._entries; }

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
