/*
 * Owns the live objects and the prototypes they are copied from, and drives them frame by frame:
 * queued Start calls, fixed steps, Update, then deferred destruction and any requested scene load.
 * Scene and template files are compiled into cached prototypes, which Instantiate copies while a
 * build counter holds back Awake; Activate then wakes the finished tree. Destroy and RequestLoad
 * just queue work for the end of the frame, so objects do not vanish in the middle of a callback.
 * The update, fixed and start lists hold raw pointers, so Untrack must clear a component from them
 * before it is freed.
 */
#include "engine/runtime.h"

#include "engine/audio_output.h"
#include "engine/platform_state.h"
#include "engine/quality_state.h"
#include "engine/scene_loader.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/time.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace aisle {

Runtime& Runtime::Get() {
    // Never destroyed: components must not run their destructors during the
    // process's static teardown, when the statics they touch may be gone.
    static Runtime* runtime = new Runtime;
    return *runtime;
}

Runtime::Runtime() {
    // Statics die in the reverse order of their construction: making the slot
    // table first keeps it alive while the objects this runtime still owns at
    // exit unregister from it.
    detail::Slots();
#ifdef AISLE_DEFAULT_ASSETS_DIR
    assetRoots_.emplace_back(AISLE_DEFAULT_ASSETS_DIR);
#endif
    // Goes in front of the built-in folder. FindAsset takes the first match, so a file here
    // replaces one of the same name there.
    if (const char* env = std::getenv("AISLE_ASSETS")) assetRoots_.insert(assetRoots_.begin(), env);
}

void Runtime::Reset() {
    ResetKeepingAssets();
    ForgetAssets();
}

// Takes down the objects marked to survive scene loads too, since it starts from all the roots.
// Registered systems and compiled assets stay.
void Runtime::ResetKeepingAssets() {
    // A copy, because DestroyObjects detaches each root and so edits roots_ while it works.
    std::vector<GameObject*> all(roots_.begin(), roots_.end());
    DestroyObjects(all);
    // The clearing comes after the teardown callbacks, so objects, starts or a scene load they
    // asked for are dropped as well.
    roots_.clear();
    objects_.clear();
    updateList_.clear();
    fixedList_.clear();
    pendingStart_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    activeScene_.clear();
    pendingScene_.clear();
    hasPendingScene_ = false;
    accumulator_ = 0.0;
    frameTime_ = 0.0;
    fixedTime_ = 0.0;
    TimeData() = TimeState{};
    ResetAudio();
    DeviceData().bottomInset = 0.0f; // nothing covers a fresh runtime's screen until its service says so
    ResetQualityData();
}

void Runtime::ForgetAssets() {
    // The compiled files point into the prototypes: they go first.
    templates_.clear();
    sceneDocuments_.clear();
    prototypes_.clear();
}

// Giving the same folders again keeps the compiled files. A different list, or just a different
// order, may resolve a name to another file, so everything compiled is dropped.
void Runtime::SetAssetRoots(std::vector<std::filesystem::path> roots) {
    if (roots == assetRoots_) return;
    assetRoots_ = std::move(roots);
    ForgetAssets();
}

std::filesystem::path Runtime::FindAsset(std::string_view folder, std::string_view name) const {
    // Names come from scene data; anything that could climb out of the asset
    // folders is refused rather than opened.
    if (name.empty() || name.find("..") != std::string_view::npos ||
        name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return {};
    // Roots are tried in order: "shop" in "scenes" means scenes/shop.json under the first root
    // that has it. The error_code form makes an unreadable folder count as a miss instead of
    // throwing.
    for (const auto& root : assetRoots_) {
        std::filesystem::path p = root / folder / (std::string(name) + ".json");
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

// Systems of one phase run in the order they were added. Adding one from inside a running system
// could reallocate the list RunSystems is walking.
void Runtime::AddSystem(SystemPhase phase, std::function<void()> fn) {
    systems_.emplace_back(phase, std::move(fn));
}

void Runtime::RunSystems(SystemPhase phase) {
    for (auto& [p, fn] : systems_)
        if (p == phase) fn();
}

// ---- frame loop ----

void Runtime::Frame(float dt) {
    MainThread::Drain(); // callbacks from other threads arrive between frames
    TimeState& t = TimeData();
    t.frameDelta = dt;
    frameTime_ += dt;
    accumulator_ += dt;
    RunPendingStarts();
    int steps = 0;
    constexpr double kFixed = Time::fixedDeltaTime;
    // A little slack so 0.02 s worth of frames always yields its step despite rounding.
    while (accumulator_ + 1e-5 >= kFixed && steps < kMaxFixedStepsPerFrame) {
        // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next
        // frame. A step taken on the slack leaves the accumulator slightly below zero, which the
        // next frame's time makes up.
        RunFixedStep();
        accumulator_ -= kFixed;
        ++steps;
    }
    // A long stall is not replayed in full: the frame owes at most its bounded catch-up.
    if (accumulator_ >= kFixed) accumulator_ = 0.0;

    // The fixed steps left their own clock in the shared time state; from here on, code reads the
    // frame's values again.
    t.inFixedStep = false;
    t.deltaTime = dt;
    t.time = frameTime_;
    RunSystems(SystemPhase::BeforeUpdate);
    RunPendingStarts();
    // Walked by index because an Update may create components, which are appended here. Those have
    // not had their Start yet, so their first Update comes in the next frame.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    RunSystems(SystemPhase::AfterUpdate);

    // Destruction waits until the walks above are over, and comes before the scene load so that
    // objects already due to go are not part of the unload.
    FlushDestroyed();
    if (hasPendingScene_) {
        // Cleared before loading, so a load requested by the new scene's own Awake is kept and
        // served at the end of the next frame.
        hasPendingScene_ = false;
        LoadNow(pendingScene_);
    }
    // Untrack leaves null entries behind; they are squeezed out here, where no loop over the lists
    // is running.
    if (listsDirty_) {
        std::erase(updateList_, nullptr);
        std::erase(fixedList_, nullptr);
        std::erase(pendingStart_, nullptr);
        listsDirty_ = false;
    }
    InputData().EndFrame();
    ++t.frameCount;
}

// Fixed time is a clock of its own: it advances by whole steps, while frameTime_ advances by dt,
// so the two can differ by the part of a step not yet run.
void Runtime::RunFixedStep() {
    TimeState& t = TimeData();
    t.inFixedStep = true;
    t.deltaTime = Time::fixedDeltaTime;
    fixedTime_ += Time::fixedDeltaTime;
    t.time = fixedTime_;
    RunPendingStarts();
    for (size_t i = 0; i < fixedList_.size(); ++i) {
        Component* c = fixedList_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    RunSystems(SystemPhase::AfterFixedStep);
    ++t.fixedStepCount;
    t.inFixedStep = false;
}

void Runtime::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Start may create objects whose components queue behind; run those too.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        // Emptied before Start is called. A component switched off and on again while waiting is
        // queued twice; the second entry finds started_ set and is skipped.
        pendingStart_[i] = nullptr;
        if (c->started_ || !c->isActiveAndEnabled()) continue; // re-queued by its next OnEnable
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

// ---- objects ----

GameObject* Runtime::CreateObject(std::string name, Transform* parent, bool prototype) {
    // Anything made under a prototype is a prototype too, whatever the argument says. Prototypes
    // are kept out of objects_ and roots_, so notifications and scene unloads pass them by.
    TouchStructure();
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* go = owned.get();
    go->prototype_ = prototype || (parent && parent->gameObject().prototype_);
    (go->prototype_ ? prototypes_ : objects_).push_back(std::move(owned));
    if (parent) {
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
    } else if (!go->prototype_) {
        roots_.push_back(go);
    }
    return go;
}

Component* Runtime::AddComponent(GameObject& go, const TypeInfo& type) {
    TouchStructure();
    std::unique_ptr<Component> owned = type.create();
    Component* c = owned.get();
    c->owner_ = &go;
    c->type_ = &type;
    go.components_.push_back(std::move(owned));
    // During a build the component is just attached; its fields are not filled in yet, and
    // Activate wakes it later. Outside a build Awake runs before this returns, so it sees the
    // fields as the type creates them.
    if (building_ == 0 && go.activeInHierarchy()) {
        c->awakened_ = true;
        Track(*c);
        c->Awake();
        // Awake may have disabled the component or its object, so both are read again.
        if (c->enabled_ && go.activeInHierarchy()) CallEnable(*c);
    }
    return c;
}

// An inactive root is left asleep; SetActive wakes it when it is first switched on.
void Runtime::Activate(GameObject& root) {
    if (root.activeInHierarchy()) AwakeAndEnable(root);
}

void Runtime::AwakeAndEnable(GameObject& go) {
    // Taken up front because an Awake may end the object, after which `go` must not be touched.
    // The handle's generation no longer matches then, and the lookup gives null.
    Handle self = go.handle();
    // By index, since Awake may add components and move the vector's storage. One added that way
    // may already be awake and enabled; awakened_ and enabledCalled_ keep its callbacks from
    // running twice.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        if (!c.awakened_) {
            c.awakened_ = true;
            Track(c);
            c.Awake();
            if (!detail::Slots().Get(self) || !go.activeInHierarchy()) return;
        }
        if (c.enabled_) CallEnable(c);
        if (!go.activeInHierarchy()) return; // a component switched its own object off
    }
    for (size_t i = 0; i < go.transform_.children_.size(); ++i) {
        // Parents wake before their children. A child that is itself switched off is skipped with
        // all below it, and gets its Awake when it is first activated.
        GameObject& child = go.transform_.children_[i]->gameObject();
        if (child.activeSelf_) AwakeAndEnable(child);
    }
}

// Visits inactive children too; CallDisable ignores components that were never enabled or have
// already been disabled.
void Runtime::DisableSubtree(GameObject& go) {
    for (auto& c : go.components_)
        CallDisable(*c);
    for (Transform* child : go.transform_.children_)
        DisableSubtree(child->gameObject());
}

void Runtime::CallEnable(Component& c) {
    if (c.enabledCalled_) return;
    // Set before OnEnable runs, so a nested call for the same component does nothing. The flag
    // pairs the callbacks: each OnDisable answers one earlier OnEnable.
    c.enabledCalled_ = true;
    if (!c.started_) pendingStart_.push_back(&c);
    c.OnEnable();
}

void Runtime::CallDisable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Runtime::SetActive(GameObject& go, bool value) {
    if (go.activeSelf_ == value) return;
    // What counts is the change in the hierarchy, not in the object's own flag. Under an inactive
    // parent both readings are false, so the flag is stored and no callback runs.
    const bool was = go.activeInHierarchy();
    go.activeSelf_ = value;
    const bool now = go.activeInHierarchy();
    if (was && !now)
        DisableSubtree(go);
    else if (!was && now)
        AwakeAndEnable(go);
}

void Runtime::SetEnabled(Component& c, bool value) {
    if (c.enabled_ == value) return;
    c.enabled_ = value;
    // On an inactive object the new flag is just recorded; AwakeAndEnable reads it when the object
    // comes on.
    if (!c.owner_->activeInHierarchy()) return;
    if (value) {
        // Happens while an object is waking: the Awake of its first component may enable its
        // second, whose turn has not come. It is woken here, and the outer loop then finds it
        // awake.
        if (!c.awakened_) {
            c.awakened_ = true;
            Track(c);
            c.Awake();
        }
        if (c.enabled_) CallEnable(c);
    } else {
        CallDisable(c);
    }
}

// Called once per component, as it wakes, so Update order is waking order. A disabled component
// keeps its place and is skipped by the loops.
void Runtime::Track(Component& c) {
    const uint32_t flags = c.type_->callbacks;
    if (flags & kCallsUpdate) updateList_.push_back(&c);
    if (flags & kCallsFixedUpdate) fixedList_.push_back(&c);
}

void Runtime::Untrack(const std::unordered_set<const Component*>& dying) {
    auto clear = [&](std::vector<Component*>& list) {
        for (Component*& c : list)
            if (c && dying.count(c)) {
                // Nulled rather than erased, so a loop walking the list by index neither skips nor
                // repeats an entry.
                c = nullptr;
                listsDirty_ = true;
            }
    };
    clear(updateList_);
    clear(fixedList_);
    clear(pendingStart_);
}

void Runtime::SetParent(Transform& child, Transform* parent, bool worldPositionStays) {
    if (parent == child.parent_) return;
    TouchStructure();
    if (parent && parent->IsChildOf(child)) {
        Debug::LogWarning("Cannot parent " + child.gameObject().name + " under its own descendant");
        return;
    }
    const bool wasActive = child.gameObject().activeInHierarchy();
    // The world pose must be read before Detach, while it still derives from the old parent.
    const glm::vec3 pos = child.position();
    const glm::quat rot = child.rotation();
    const glm::vec3 scale = child.lossyScale();
    Detach(child);
    child.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&child);
        // The subtree's collider count moves with it: with 3 colliders below, Detach takes 3 from
        // the old parent and this adds 3 to the new one.
        parent->CountColliders(child.collidersBelow_);
    } else if (!child.gameObject().prototype_) {
        roots_.push_back(&child.gameObject());
    }
    // Needed even when the local values stay as they are, since a new parent alone changes where
    // the subtree stands in the world.
    child.Moved();
    if (worldPositionStays) {
        child.SetPosition(pos);
        child.SetRotation(rot);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. The lower bound keeps
        // a parent flattened to zero from causing a division by zero.
        child.SetLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    const bool isActive = child.gameObject().activeInHierarchy();
    if (wasActive && !isActive)
        DisableSubtree(child.gameObject());
    else if (!wasActive && isActive)
        AwakeAndEnable(child.gameObject());
}

// Leaves the transform with no parent and not listed as a root; the caller must place it again or
// destroy it.
void Runtime::Detach(Transform& t) {
    TouchStructure();
    if (t.parent_) {
        std::erase(t.parent_->children_, &t);
        t.parent_->CountColliders(-t.collidersBelow_);
        t.parent_ = nullptr;
    } else {
        std::erase(roots_, &t.gameObject());
    }
}

void Runtime::Destroy(GameObject* go) {
    if (!go || go->destroyPending_) return;
    if (go->prototype_) return; // templates live as long as the process
    TouchStructure();
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // The whole subtree is marked but just its top is queued, so a later Destroy of a child
        // returns early. If the child was queued first, it goes first and the parent follows
        // without it.
        g->destroyPending_ = true;
        for (Transform* c : g->transform_.children_)
            stack.push_back(&c->gameObject());
    }
    destroyQueue_.push_back(go->handle());
}

void Runtime::Destroy(Component* c) {
    if (!c) return;
    // The same component may be queued twice: the handle resolves to null once it is gone, and the
    // second entry is passed over.
    componentDestroyQueue_.push_back(c->handle());
}

void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform_.root();
    // The mark goes on the topmost object because UnloadScene looks at roots alone; marking a
    // child keeps its whole tree.
    root->gameObject().dontDestroyOnLoad_ = true;
}

void Runtime::FlushDestroyed() {
    // Read by index because OnDestroy may queue more, which this same pass handles. Components
    // queued later, while the objects below are being destroyed, wait for the next flush.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        auto* c = static_cast<Component*>(detail::Slots().Get(componentDestroyQueue_[i]));
        if (!c) continue;
        CallDisable(*c);
        if (c->awakened_) c->OnDestroy();
        Untrack({c});
        auto& list = c->owner_->components_;
        TouchStructure();
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        auto* go = static_cast<GameObject*>(detail::Slots().Get(destroyQueue_[i]));
        if (go) DestroyNow(go);
    }
    destroyQueue_.clear();
}

namespace {
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform().children())
        CollectSubtree(c->gameObject(), out);
}
} // namespace

void Runtime::DestroyObjects(const std::vector<GameObject*>& rootsToDestroy) {
    TouchStructure();
    std::vector<GameObject*> dying;
    for (GameObject* go : rootsToDestroy)
        CollectSubtree(*go, dying);
    // Everyone hears OnDisable and OnDestroy while the others still exist. All
    // are marked first, so what one OnDisable sends (a trigger exit) skips the
    // objects dying with it.
    for (GameObject* go : dying)
        go->destroyPending_ = true;
    for (GameObject* go : dying)
        for (auto& c : go->components_)
            CallDisable(*c);
    std::unordered_set<const Component*> dyingComponents;
    for (GameObject* go : dying)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            dyingComponents.insert(c);
            if (c->awakened_) c->OnDestroy();
        }
    // Must come before the objects are freed, or the lists would keep pointers to dead components.
    Untrack(dyingComponents);
    for (GameObject* go : rootsToDestroy)
        Detach(go->transform_);
    std::unordered_set<const GameObject*> set(dying.begin(), dying.end());
    // Frees the whole batch in one pass over objects_: 200 dying among 5000 cost one walk of 5000
    // lookups, not 200 searches.
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return set.count(p.get()) != 0; });
}

void Runtime::DestroyNow(GameObject* go) {
    DestroyObjects({go});
}

// Builds the tree first and copies the fields second. By then ctx.copies has an entry for each
// source object and component, so a reference to a part built later can be pointed at its copy.
// The copy is not woken here.
GameObject* Runtime::Clone(const GameObject& original, Transform* parent, bool prototype) {
    CloneContext ctx;
    std::vector<std::pair<const Component*, Component*>> pairs;
    ++building_;
    auto copyTree = [&](auto& self, const GameObject& src, Transform* into) -> GameObject* {
        GameObject* dst = CreateObject(src.name, into, prototype);
        dst->tag = src.tag;
        dst->layer = src.layer;
        dst->activeSelf_ = src.activeSelf_;
        dst->transform_.localPosition_ = src.transform_.localPosition_;
        dst->transform_.localRotation_ = src.transform_.localRotation_;
        dst->transform_.localScale_ = src.transform_.localScale_;
        ctx.copies[src.handle().index] = dst;
        for (const auto& c : src.components_) {
            Component* copy = AddComponent(*dst, *c->type_);
            copy->enabled_ = c->enabled_;
            ctx.copies[c->handle().index] = copy;
            pairs.emplace_back(c.get(), copy);
        }
        for (const Transform* child : src.transform_.children_)
            self(self, child->gameObject(), &dst->transform_);
        return dst;
    };
    GameObject* root = copyTree(copyTree, original, parent);
    for (auto& [src, dst] : pairs)
        src->type_->fields.CopyAll(dst->type_->self(dst), src->type_->selfConst(src), ctx);
    --building_;
    return root;
}

GameObject* Runtime::Instantiate(const ScenePrototype& prototype, Transform* parent,
                                 std::vector<GameObject*>* roots) {
    const auto& objects = prototype.objects();
    const auto& parts = prototype.parts();
    if (objects.empty()) return nullptr;
    // Taken rather than shared, should a copy ever be made while copying.
    std::vector<Entity*> placed;
    placed.swap(placed_);
    // Objects fill the front and components follow: with 3 objects, component 2 sits at place 3 +
    // 2 = 5.
    placed.resize(prototype.entityCount());
    objects_.reserve(objects_.size() + objects.size());
    ++building_;
    for (size_t i = 0; i < objects.size(); ++i) {
        const ScenePrototype::Object& o = objects[i];
        const GameObject& src = *o.source;
        // Relies on a parent being listed before its children, since its place must be filled by
        // now. A negative index marks a root, which goes under the caller's parent, if any.
        Transform* into = o.parent < 0 ? parent : &static_cast<GameObject*>(placed[o.parent])->transform_;
        GameObject* go = CreateObject(src.name, into, false);
        go->tag = src.tag;
        go->layer = src.layer;
        go->activeSelf_ = src.activeSelf_;
        go->transform_.localPosition_ = src.transform_.localPosition_;
        go->transform_.localRotation_ = src.transform_.localRotation_;
        go->transform_.localScale_ = src.transform_.localScale_;
        go->transform_.children_.reserve(o.childCount);
        go->components_.reserve(o.componentCount);
        placed[i] = go;
        for (uint32_t k = o.firstComponent; k < o.firstComponent + o.componentCount; ++k) {
            Component* c = AddComponent(*go, *parts[k].type);
            c->enabled_ = parts[k].source->enabled_;
            placed[objects.size() + k] = c;
        }
        if (o.parent < 0 && roots) roots->push_back(go);
    }
    CloneContext ctx;
    // Fields are copied after everything is placed, with a plain array by place where Clone uses a
    // map, so references inside the prototype can be turned to the new objects.
    ctx.places = &prototype.places();
    ctx.placed = placed.data();
    const auto& fields = prototype.fields();
    for (size_t k = 0; k < parts.size(); ++k) {
        const ScenePrototype::Part& part = parts[k];
        void* dst = part.type->self(static_cast<Component*>(placed[objects.size() + k]));
        const void* src = part.type->selfConst(part.source);
        if (part.fieldCount == ScenePrototype::kAllFields) {
            part.type->fields.CopyAll(dst, src, ctx);
        } else {
            for (uint32_t f = part.firstField; f < part.firstField + part.fieldCount; ++f)
                fields[f]->Copy(dst, src, ctx);
        }
    }
    --building_;
    // The callbacks' lists grow once for the whole copy, not once per component.
    updateList_.reserve(updateList_.size() + prototype.updateCount());
    fixedList_.reserve(fixedList_.size() + prototype.fixedCount());
    pendingStart_.reserve(pendingStart_.size() + parts.size());
    GameObject* first = static_cast<GameObject*>(placed.front());
    // Hands the buffer back, so the next copy reuses its storage.
    placed.swap(placed_);
    return first;
}

// ---- scenes ----

bool Runtime::SceneExists(std::string_view name) const {
    return !FindAsset("scenes", name).empty();
}

bool Runtime::RequestLoad(std::string_view name) {
    if (!SceneExists(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' does not exist");
        return false;
    }
    // Nothing loads yet; Frame does it at its end. Of several requests in one frame the last valid
    // one wins, and a failed request leaves an earlier one standing.
    pendingScene_ = std::string(name);
    hasPendingScene_ = true;
    return true;
}

void Runtime::UnloadScene() {
    // Gathered first because DestroyObjects removes roots from roots_ as it goes.
    std::vector<GameObject*> doomed;
    for (GameObject* go : roots_)
        if (!go->dontDestroyOnLoad_) doomed.push_back(go);
    DestroyObjects(doomed);
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
}

bool Runtime::LoadNow(std::string_view name) {
    const std::filesystem::path path = FindAsset("scenes", name);
    if (path.empty()) {
        Debug::LogError("Scene '" + std::string(name) + "' does not exist");
        return false;
    }
    // Compiled before the unload, so a broken file costs nothing that is on screen.
    const ScenePrototype* scene = SceneFile(path);
    if (!scene) return false; // logged; the current scene stays
    UnloadScene();
    activeScene_ = std::string(name);
    std::vector<GameObject*> created;
    Instantiate(*scene, nullptr, &created);
    for (GameObject* go : created)
        if (detail::Slots().Get(go->handle())) Activate(*go);
    // Runs after the new objects' Awake and OnEnable but before their Start, which waits in the
    // queue for the next frame.
    RunSystems(SystemPhase::SceneLoaded);
    return true;
}

// The cache owns the result. The pointer holds until the file is compiled again after a change, or
// until ForgetAssets.
const ScenePrototype* Runtime::SceneFile(const std::filesystem::path& path) {
    std::error_code timeError, sizeError;
    const auto writeTime = std::filesystem::last_write_time(path, timeError);
    const auto size = std::filesystem::file_size(path, sizeError);
    const bool known = !timeError && !sizeError;
    auto it = sceneDocuments_.find(path.string());
    if (known && it != sceneDocuments_.end() && it->second.writeTime == writeTime && it->second.size == size)
        return it->second.scene.get();
    // A file whose time or size cannot be read is read again every time.
    std::unique_ptr<ScenePrototype> scene;
    {
        Json doc; // only needed until the scene is compiled
        if (!ReadJsonFile(path, doc)) return nullptr;
        scene = CompileScene(doc, path.filename().string());
    }
    if (!scene) return nullptr;
    SceneDocument& entry = sceneDocuments_[path.string()];
    // The old scene's prototypes are released just when its replacement has compiled. A failed
    // compile returns earlier and leaves the old entry, whose time or size no longer matches, so
    // the next call tries the file again.
    if (entry.scene) DiscardPrototypes(entry.scene->roots());
    entry = {writeTime, size, std::move(scene)};
    return entry.scene.get();
}

GameObject* Runtime::TemplatePrototype(const std::string& name) {
    const ScenePrototype* compiled = CompiledTemplate(name);
    return compiled ? compiled->roots().front() : nullptr;
}

const ScenePrototype* Runtime::CompiledTemplate(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (const auto at = std::find(templatesBuilding_.begin(), templatesBuilding_.end(), name);
        at != templatesBuilding_.end()) {
        // Building it again here would never end.
        std::string cycle;
        // If A uses B and B uses A, the stack is A, B when A is asked for again: the text reads "A
        // -> B -> A" and both are marked. A template lower in the stack that merely uses A is not.
        for (auto it = at; it != templatesBuilding_.end(); ++it) {
            cycle += *it + " -> ";
            templatesOnCycle_.insert(*it);
        }
        Debug::LogError("Template cycle: " + cycle + name + "; none of them is built");
        return nullptr;
    }
    const std::filesystem::path path = FindAsset("templates", name);
    if (path.empty()) {
        Debug::LogError("Template '" + name + "' does not exist");
        return nullptr;
    }
    std::unique_ptr<ScenePrototype> proto;
    {
        Json doc;
        if (!ReadJsonFile(path, doc)) return nullptr;
        templatesBuilding_.push_back(name);
        // Keeps components from waking while the prototype is put together.
        ++building_;
        proto = CompileTemplate(doc, path.filename().string());
        --building_;
        templatesBuilding_.pop_back();
    }
    if (templatesOnCycle_.erase(name) != 0) {
        if (proto) DiscardPrototype(*proto->roots().front());
        // The null is remembered, so later uses fail at once without reading the file or logging
        // again, until ForgetAssets.
        templates_[name] = nullptr;
        return nullptr;
    }
    // One that failed otherwise is tried again at its next use (from nearer
    // the top, a template cut for depth may fit).
    if (!proto) return nullptr;
    auto& kept = templates_[name];
    kept = std::move(proto);
    return kept.get();
}

void Runtime::DiscardPrototype(GameObject& root) {
    DiscardPrototypes({&root});
}

// Frees the prototypes themselves, so a compiled file that points into them must be replaced or
// dropped by the caller.
void Runtime::DiscardPrototypes(const std::vector<GameObject*>& roots) {
    // One pass over the kept prototypes for all of them: a scene's roots go together.
    std::unordered_set<const GameObject*> doomed;
    const auto collect = [&](auto& self, const GameObject& go) -> void {
        doomed.insert(&go);
        for (const Transform* child : go.transform_.children_)
            self(self, child->gameObject());
    };
    for (const GameObject* root : roots)
        collect(collect, *root);
    std::erase_if(prototypes_,
                  [&](const std::unique_ptr<GameObject>& go) { return doomed.contains(go.get()); });
}

GameObject* Runtime::InstantiateTemplate(const std::string& name, Transform* parent) {
    const ScenePrototype* proto = CompiledTemplate(name);
    if (!proto) return nullptr;
    GameObject* copy = Instantiate(*proto, parent, nullptr);
    copy->name = name;
    // Inside a larger build the copy stays asleep, to be woken with the tree it belongs to.
    if (building_ == 0) Activate(*copy);
    return copy;
}

// ---- notifications ----

// The listeners are gathered before any is called, so one that creates or
// destroys objects does not change who hears this notification.
template <class Call> void Runtime::NotifyListeners(uint32_t callback, const Call& call) {
    // Whether a component is active is checked here and not again, so one that an earlier listener
    // switches off still gets its call.
    std::vector<Component*> listeners;
    for (const auto& go : objects_)
        for (const auto& c : go->components_)
            if ((c->type_->callbacks & callback) && c->isActiveAndEnabled()) listeners.push_back(c.get());
    for (Component* c : listeners)
        call(*c);
}

void Runtime::NotifyPause(bool paused) {
    // Nothing is heard while the application is away; coming back lets the sound in again.
    AudioListener::SetPause(paused);
    NotifyListeners(kCallsApplicationPause, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::NotifyQuit() {
    NotifyListeners(kCallsApplicationQuit, [](Component& c) { c.OnApplicationQuit(); });
}

void Runtime::SendTrigger(GameObject& go, Collider& other, bool enter) {
    // By index, since a handler may add components to this object. Activity is checked at each
    // turn, so a handler can silence those after it.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (!(c->type_->callbacks & kCallsTrigger) || !c->isActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

void Runtime::SendAnimationEvent(GameObject& go, std::string_view name) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if ((c->type_->callbacks & kCallsAnimationEvent) && c->isActiveAndEnabled())
            c->OnAnimationEvent(name);
    }
}

} // namespace aisle
