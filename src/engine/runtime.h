#pragma once
// The engine's runtime: owns every object, runs the frame loop and the
// component lifecycle. Only the engine, the backends and the driver see this.
#include "engine/scene_prototype.h"
#include "platform/json_value.h"
#include "platform/object.h"
#include "platform/reflect.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace aisle {

// Points in a frame where engine systems (physics, user interface) hook in.
enum class SystemPhase {
    AfterFixedStep, // after the components' fixed steps: trigger volumes
    BeforeUpdate,   // after the fixed steps, before the per-frame pass: pointer events on the interface
    AfterUpdate,    // after the per-frame pass: interface layout
    SceneLoaded,    // after a scene's objects were created and awakened
};

class Runtime {
  public:
    static Runtime& Get();

    // Destroys every object and template and resets time; tests start from here.
    void Reset();
    // Destroys every object and resets time, but keeps the files already
    // read and the templates already built, as a later load in the same
    // process finds them: for measuring loads the way a player meets them.
    void ResetKeepingAssets();

    // Where scenes/ and templates/ are looked up, first match wins. Setting
    // other roots forgets the files read and templates built from the old ones.
    void SetAssetRoots(std::vector<std::filesystem::path> roots);
    const std::vector<std::filesystem::path>& assetRoots() const { return assetRoots_; }
    std::filesystem::path FindAsset(std::string_view folder, std::string_view name) const;

    // One rendered frame of `dt` seconds: the fixed steps it owes (at most
    // kMaxFixedStepsPerFrame), then the per-frame pass, then end-of-frame work.
    static constexpr int kMaxFixedStepsPerFrame = 5;
    void Frame(float dt);

    void AddSystem(SystemPhase phase, std::function<void()> fn);

    // ---- objects ----
    GameObject* CreateObject(std::string name, Transform* parent, bool prototype = false);
    Component* AddComponent(GameObject& go, const TypeInfo& type);
    // Runs Awake/OnEnable on a freshly built subtree, if it is active.
    void Activate(GameObject& root);
    void SetActive(GameObject& go, bool value);
    void SetEnabled(Component& c, bool value);
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* go);
    void SetParent(Transform& child, Transform* parent, bool worldPositionStays);
    GameObject* Clone(const GameObject& original, Transform* parent, bool prototype);
    // Copies a compiled scene or template under `parent` (not yet awake), the copies of its roots to `roots`.
    // appends the copies of its roots to `roots`, if given; returns the copy of its first root.
    GameObject* Instantiate(const ScenePrototype& prototype, Transform* parent,
                            std::vector<GameObject*>* roots);

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::vector<GameObject*>& rootsMutable() {
        TouchStructure();
        return roots_;
    }
    // Counts the changes to which objects exist, what components they carry
    // and where they stand in the hierarchy; see Scene::StructureVersion.
    uint64_t structureVersion() const { return structureVersion_; }
    void TouchStructure() { ++structureVersion_; }
    void Detach(Transform& t); // from its parent or the root list

    // ---- scenes ----
    bool RequestLoad(std::string_view name);
    bool SceneExists(std::string_view name) const;
    const std::string& activeScene() const { return activeScene_; }
    // Loads at once, for the driver's `load` and for tests.
    bool LoadNow(std::string_view name);
    GameObject* InstantiateTemplate(const std::string& name, Transform* parent);

    // Application notifications, forwarded to every component that listens.
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Delivers a trigger callback to every listening component on `go`.
    void SendTrigger(GameObject& go, Collider& other, bool enter);
    // Delivers an animation event to every listening component on `go`.
    void SendAnimationEvent(GameObject& go, std::string_view name);

    // Raw flags for objects still being built, before any callback may run.
    static void SetActiveFlag(GameObject& go, bool value) { go.activeSelf_ = value; }
    static void SetEnabledFlag(Component& c, bool value) { c.enabled_ = value; }

    // The prototype of a template, loaded on first use and kept for the
    // process; null for a template that cannot be built (missing, malformed,
    // or containing itself: see scene_loader.h).
    GameObject* TemplatePrototype(const std::string& name);
    // The same template compiled for copying; null where TemplatePrototype is.
    const ScenePrototype* CompiledTemplate(const std::string& name);
    // Takes a half-built prototype and its children out of the kept ones.
    void DiscardPrototype(GameObject& root);
    void DiscardPrototypes(const std::vector<GameObject*>& roots);
    // While above zero, new components wait for Activate instead of waking at once.
    int building() const { return building_; }

  private:
    Runtime();
    void RunFixedStep();
    void RunPendingStarts();
    void FlushDestroyed();
    void DestroyNow(GameObject* go);
    void DestroyObjects(const std::vector<GameObject*>& rootsToDestroy);
    void AwakeAndEnable(GameObject& go);
    void DisableSubtree(GameObject& go);
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void Track(Component& c);
    void Untrack(const std::unordered_set<const Component*>& dying);
    void RunSystems(SystemPhase phase);
    // Calls `call` on every active, enabled component whose type listens for `callback`.
    template <class Call> void NotifyListeners(uint32_t callback, const Call& call);
    void UnloadScene();
    void ForgetAssets();

    std::vector<std::unique_ptr<GameObject>> objects_;    // scene and kept objects
    std::vector<std::unique_ptr<GameObject>> prototypes_; // templates, never run
    std::vector<GameObject*> roots_;
    // Built templates by name; a null entry is refused for good.
    std::unordered_map<std::string, std::unique_ptr<ScenePrototype>> templates_;
    // The templates being built, outermost first: one met again on its own
    // way down contains itself; every template on that cycle is refused.
    std::vector<std::string> templatesBuilding_;
    std::unordered_set<std::string> templatesOnCycle_;
    // Scene files as compiled, by path: a store is loaded again for every
    // run, and its file only needs reading again when it changed on disk.
    struct SceneDocument {
        std::filesystem::file_time_type writeTime;
        std::uintmax_t size = 0;
        std::unique_ptr<ScenePrototype> scene;
    };
    std::unordered_map<std::string, SceneDocument> sceneDocuments_;
    const ScenePrototype* SceneFile(const std::filesystem::path& path);
    std::vector<Entity*> placed_; // the copies Instantiate makes, by place
    std::vector<Component*> updateList_, fixedList_, pendingStart_;
    std::vector<Handle> destroyQueue_;
    std::vector<Handle> componentDestroyQueue_;
    std::vector<std::pair<SystemPhase, std::function<void()>>> systems_;
    std::vector<std::filesystem::path> assetRoots_;
    std::string activeScene_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    double accumulator_ = 0.0;
    double frameTime_ = 0.0;
    double fixedTime_ = 0.0;
    bool listsDirty_ = false;
    int building_ = 0;
    uint64_t structureVersion_ = 0;
};

} // namespace aisle
