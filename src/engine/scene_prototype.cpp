/*
 * Flattens trees of prototype objects into arrays that can be copied without walking the trees
 * again. The constructor sends each root through the recursive Add, which appends objects,
 * components and given fields, then numbers every entity by its place. The numbering has to come
 * last, because component places start after the final object count.
 */
#include "engine/scene_prototype.h"

#include "platform/object.h"
#include "platform/reflect.h"

namespace aisle {

ScenePrototype::ScenePrototype(std::vector<GameObject*> roots, const GivenFields& given)
    : roots_(std::move(roots)) {
    for (const GameObject* root : roots_)
        Add(*root, -1, given);
    places_.reserve(entityCount());
    // With 3 objects and 2 components, the objects take places 0 to 2 and the components 3 and 4.
    for (size_t i = 0; i < objects_.size(); ++i)
        places_.emplace(objects_[i].source->handle().index, static_cast<uint32_t>(i));
    for (size_t i = 0; i < parts_.size(); ++i)
        places_.emplace(parts_[i].source->handle().index, static_cast<uint32_t>(objects_.size() + i));
}

void ScenePrototype::Add(const GameObject& go, int32_t parent, const GivenFields& given) {
    const auto index = static_cast<int32_t>(objects_.size());
    const auto& components = go.components();
    // The component range starts at the current end of parts_, so this entry must be added before
    // the loop below.
    objects_.push_back({&go, parent, static_cast<uint32_t>(go.transform().childCount()),
                        static_cast<uint32_t>(parts_.size()), static_cast<uint32_t>(components.size())});
    for (const auto& c : components) {
        Part part{c.get(), &c->type(), static_cast<uint32_t>(fields_.size()), kAllFields};
        // A listed component with no fields gets a count of 0 and copies none; an unlisted one
        // keeps kAllFields.
        if (auto it = given.find(c.get()); it != given.end()) {
            fields_.insert(fields_.end(), it->second.begin(), it->second.end());
            part.fieldCount = static_cast<uint32_t>(it->second.size());
        }
        parts_.push_back(part);
        if (c->type().callbacks & kCallsUpdate) ++updateCount_;
        if (c->type().callbacks & kCallsFixedUpdate) ++fixedCount_;
    }
    // Depth-first, so the copies are made in the order the file lists them.
    for (const Transform* child : go.transform().children())
        Add(child->gameObject(), index, given);
}

} // namespace aisle
