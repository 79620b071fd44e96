#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

/// Fills a fresh object with its children, components and designer values.
using Builder = std::function<void(Object&)>;

using Layer = int;           ///< 0..31
using LayerMask = unsigned;  ///< one bit a layer
inline constexpr LayerMask AllLayers = ~0u;
constexpr LayerMask MaskOf(Layer layer) {
    return 1u << layer;
}

enum class Include { ActiveOnly, Inactive };

/// What a change of parent leaves unchanged.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a place in a hierarchy, and the components that give it behaviour.
class Object final : public Entity {
public:
    /// A new root object of the current scene.
    static Object& Create(std::string name, Vec3 position = Vec3(0));
    Object& CreateChild(std::string name, Vec3 localPosition = Vec3(0));

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    Object& SetTag(std::string_view tag);

    /// Colliders read the layer when they are enabled.
    Layer GetLayer() const { return _layer; }
    Object& SetLayer(Layer layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    Object& SetActive(bool active);

    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();

    // Components

    /// On a live object the component wakes inside this call; inside a builder, once the whole is built.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, or an unset Ref.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Include include = Include::ActiveOnly) {
        const Ref<Object> holder = Search([](Object& object) { return bool(object.Get<T>()); }, include);
        return holder ? holder->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) {
        std::vector<Ref<T>> matches;
        const auto collect = [&matches](Object& object) {
            for (const auto& component : object._components) {
                if (T* match = As<T>(*component)) matches.emplace_back(match);
            }
        };
        Walk(collect, include);
        return matches;
    }

    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components.at(index); }

    // Hierarchy

    /// Unset for a root.
    Ref<Object> Parent() const;
    /// The topmost ancestor, or this.
    Object& Root();
    /// An unset `parent` makes this a root. It becomes the last child.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    size_t ChildCount() const { return _children.size(); }
    Object& Child(size_t index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// By a path of names such as "Frame/Seat"; inactive children count.
    Ref<Object> FindChild(std::string_view path) const;
    void DestroyChildren();

    size_t SiblingIndex() const;
    /// An index past the end makes this the last child.
    void SetSiblingIndex(size_t index);

    /// The first of this object and those below it, depth first, that `matches`.
    Ref<Object> Search(const std::function<bool(Object&)>& matches, Include include = Include::ActiveOnly);
    /// Visits this object and those below it, depth first.
    void Walk(const std::function<void(Object&)>& visit, Include include = Include::ActiveOnly);

    // Transform

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(_local.rotation); }
    Vec3 LocalScale() const { return _localScale; }
    const Pose& LocalPose() const { return _local; }
    Object& SetLocalPosition(Vec3 position) { return SetLocalPose({position, _local.rotation}); }
    Object& SetLocalRotation(Quat rotation) { return SetLocalPose({_local.position, rotation}); }
    Object& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalPose(const Pose& pose);
    /// Gives this object and some below it their local poses, and then tells each object below of the move once.
    /// Cheaper than a SetLocalPose each where they lie inside one another, as the bones of a figure do.
    void SetLocalPoses(std::span<const std::pair<Object*, Pose>> poses);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// The product of the scales from the root down; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const { return Resolved().scale; }
    const Pose& WorldPose() const { return Resolved().pose; }
    const Mat4& WorldMatrix() const { return Resolved().matrix; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    Object& SetWorldPose(const Pose& pose);

    Vec3 Right() const { return Rotation() * AxisX; }
    Vec3 Up() const { return Rotation() * AxisY; }
    Vec3 Forward() const { return Rotation() * AxisZ; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_local.rotation * Euler(degrees)); }
    /// Points +z at a place in the world.
    void LookAt(Vec3 target, Vec3 up = AxisY) { SetRotation(LookRotation(target - Position(), up)); }

private:
    /// A final class has no kin to look for, and comparing types is much quicker than a cast that may fail.
    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    friend class Component;
    friend class Templates;
    friend class World;

    struct WorldTransform {
        Pose pose;
        Vec3 scale{1};
        Mat4 matrix{1};
    };

    Object(std::string name, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    /// Calls `visit` on the components here and below, whatever it does to the hierarchy meanwhile.
    void ForEachComponentBelow(const std::function<void(Component&)>& visit);
    void Dispose() override;

    const WorldTransform& Resolved() const { return _worldIsStale ? Resolve() : _world; }
    const WorldTransform& Resolve() const;
    void AnnounceMove();

    std::string _name;
    std::string _tag;
    Layer _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _keptAcrossScenes = false;

    Object* _parent;  ///< the world's hidden origin for a root, and null only for that origin
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Builder> _builder;  ///< what made this, if it is the root of a template

    Pose _local;
    Vec3 _localScale{1};
    mutable WorldTransform _world;
    mutable bool _worldIsStale = true;
};

}  // namespace engine
