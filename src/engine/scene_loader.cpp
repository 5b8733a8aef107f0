#include "engine/scene_loader.h"

#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/reflect_codecs.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

namespace aisle {

bool ReadJsonFile(const std::filesystem::path& path, Json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Cannot open " + path.string());
        return false;
    }
    // Read whole, then parsed from memory: the library reads a stream a
    // character at a time, at several times the cost.
    std::ostringstream text;
    text << in.rdbuf(); // an empty or unreadable file leaves it empty: malformed, below
    out = Json::parse(std::move(text).str(), nullptr, false);
    if (out.is_discarded()) {
        Debug::LogError("Malformed JSON in " + path.string());
        return false;
    }
    return true;
}

namespace {

struct PendingFields {
    Component* component;
    const Json* data;
    std::string owner; // "File.json: Object/Path Type", for the fields' warnings
};

// How deep the objects being built lie, counted on through the templates
// being built for them (a template's builder runs inside its user's), and how
// many objects were left out for lying too deep.
int nestingDepth = 0;
int depthCuts = 0;

class NestingLevel {
  public:
    explicit NestingLevel(int levels = 1) : levels_(levels) { nestingDepth += levels_; }
    ~NestingLevel() { nestingDepth -= levels_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

  private:
    int levels_;
};

// Builds a file's objects as prototypes, which never run; the file's
// warnings are logged here, once for each version of the file.
class Builder {
  public:
    explicit Builder(std::string fileName) : file_(std::move(fileName)) {}

    // `parentPath` is the path of `parent`'s object ("" for a root): each
    // object's path is built from its parent's, never again from the root.
    GameObject* Build(const Json& node, Transform* parent, const std::string& parentPath) {
        if (!node.is_object()) {
            Debug::LogWarning(file_ + ": " + Where(parentPath) + "an object entry is not a JSON object");
            return nullptr;
        }
        std::string templateName;
        if (auto it = node.find("template"); it != node.end()) {
            if (it->is_string())
                templateName = it->get<std::string>();
            else
                Skipped(Join(parentPath, NameOr(node, "GameObject")), "template", "a text");
        }
        const bool templated = !templateName.empty();
        const NestingLevel level;
        if (nestingDepth > kMaxNestingDepth) {
            ++depthCuts;
            Debug::LogWarning(file_ + ": object '" + NameOr(node, templated ? templateName : "GameObject") +
                              "' lies deeper than " + std::to_string(kMaxNestingDepth) +
                              " nested objects; it is not built");
            return nullptr;
        }
        Runtime& rt = Runtime::Get();
        GameObject* go = nullptr;
        if (templated) {
            GameObject* proto = nullptr;
            {
                // The template's object takes this entry's place, on its level.
                const NestingLevel samePlace(-1);
                proto = rt.TemplatePrototype(templateName);
            }
            if (!proto) {
                // Why is logged where it failed: missing, malformed, too deep or containing itself.
                Debug::LogWarning(file_ + ": object '" + NameOr(node, templateName) +
                                  "' is not built: its template '" + templateName + "' is not available");
                return nullptr;
            }
            go = rt.Clone(*proto, parent, true);
        } else {
            go = rt.CreateObject(NameOr(node, "GameObject"), parent, true);
        }
        if (!parent) roots_.push_back(go);
        const std::string path = ApplyObjectFields(*go, node, parentPath);
        if (auto it = node.find("id"); it != node.end()) {
            if (it->is_string() || it->is_number_integer()) {
                const std::string id = it->is_string() ? it->get<std::string>() : it->dump();
                if (!ids_.emplace(id, go).second)
                    Debug::LogWarning(file_ + ": id '" + id + "' is used twice");
            } else {
                Skipped(path, "id", "a text");
            }
        }
        if (const Json* components = ListAt(node, "components", path)) {
            for (const Json& entry : *components)
                AddComponentEntry(*go, entry, path);
        }
        if (const Json* children = ListAt(node, "children", path)) {
            for (const Json& child : *children)
                Build(child, &go->transform(), path);
        }
        return go;
    }

    void FillFields() {
        LoadContext ctx;
        ctx.ids = &ids_;
        for (PendingFields& p : pending_) {
            const auto fresh = given_.find(p.component);
            for (auto it = p.data->begin(); it != p.data->end(); ++it) {
                if (it.key() == "type" || it.key() == "enabled") continue;
                const FieldBase* field = p.component->type().fields.FindField(it.key());
                if (!field) {
                    Debug::LogWarning(p.owner + " has no field '" + it.key() + "'");
                    continue;
                }
                ctx.owner = p.owner + "." + it.key();
                field->Read(p.component->type().self(p.component), it.value(), ctx);
                if (fresh != given_.end() &&
                    std::find(fresh->second.begin(), fresh->second.end(), field) == fresh->second.end())
                    fresh->second.push_back(field);
            }
        }
    }

    const std::vector<GameObject*>& roots() const { return roots_; }
    const ScenePrototype::GivenFields& given() const { return given_; }

  private:
    static std::string Join(const std::string& parentPath, const std::string& name) {
        return parentPath.empty() ? name : parentPath + "/" + name;
    }
    static std::string Where(const std::string& path) { return path.empty() ? "" : path + ": "; }
    // The entry's name for a log line, whatever type its "name" has.
    static std::string NameOr(const Json& node, const std::string& fallback) {
        const auto it = node.find("name");
        return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
    }

    void Skipped(const std::string& path, const char* key, const char* expected) const {
        Debug::LogWarning(file_ + ": " + path + " \"" + key + "\" expects " + expected + "; it is skipped");
    }

    const Json* ListAt(const Json& node, const char* key, const std::string& path) const {
        const auto it = node.find(key);
        if (it == node.end()) return nullptr;
        if (it->is_array()) return &*it;
        Skipped(path, key, "a list");
        return nullptr;
    }

    // Returns the object's path, with the name the entry gives it.
    std::string ApplyObjectFields(GameObject& go, const Json& node, const std::string& parentPath) {
        if (auto it = node.find("name"); it != node.end()) {
            if (it->is_string())
                go.name = it->get<std::string>();
            else
                Skipped(Join(parentPath, go.name), "name", "a text");
        }
        std::string path = Join(parentPath, go.name);
        if (auto it = node.find("tag"); it != node.end()) {
            if (it->is_string())
                go.tag = it->get<std::string>();
            else
                Skipped(path, "tag", "a text");
        }
        if (auto it = node.find("layer"); it != node.end()) {
            const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= INT_MAX
                              : it->is_number_integer()
                                  ? it->get<int64_t>() >= INT_MIN && it->get<int64_t>() <= INT_MAX
                                  : false;
            if (fits)
                go.layer = static_cast<int>(it->get<int64_t>());
            else
                Skipped(path, "layer", "a whole number");
        }
        if (auto it = node.find("active"); it != node.end()) {
            // Not yet awake, so the flag is set without callbacks.
            if (it->is_boolean())
                Runtime::SetActiveFlag(go, it->get<bool>());
            else
                Skipped(path, "active", "true or false");
        }
        LoadContext ctx;
        ctx.owner = file_ + ": " + path;
        Transform& t = go.transform();
        if (auto it = node.find("position"); it != node.end()) {
            glm::vec3 value = t.localPosition();
            Codec<glm::vec3>::Read(value, *it, ctx);
            t.SetLocalPosition(value);
        }
        if (auto it = node.find("rotation"); it != node.end()) {
            glm::quat value = t.localRotation();
            Codec<glm::quat>::Read(value, *it, ctx);
            t.SetLocalRotation(value);
        }
        if (auto it = node.find("scale"); it != node.end()) {
            glm::vec3 value = t.localScale();
            Codec<glm::vec3>::Read(value, *it, ctx);
            t.SetLocalScale(value);
        }
        return path;
    }

    void AddComponentEntry(GameObject& go, const Json& entry, const std::string& path) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Debug::LogWarning(file_ + ": " + path + " has a component entry without a type");
            return;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = FindType(typeName);
        if (!type) {
            Debug::LogWarning(file_ + ": " + path + " names an unknown component type '" + typeName + "'");
            return;
        }
        Component* c = nullptr;
        for (const auto& existing : go.components())
            if (&existing->type() == type) {
                c = existing.get();
                break;
            }
        if (!c) {
            c = Runtime::Get().AddComponent(go, *type);
            given_[c]; // built from data alone: only what its entries set is copied
        }
        if (auto it = entry.find("enabled"); it != entry.end()) {
            if (it->is_boolean())
                Runtime::SetEnabledFlag(*c, it->get<bool>());
            else
                Skipped(path + " " + typeName, "enabled", "true or false");
        }
        pending_.push_back({c, &entry, file_ + ": " + path + " " + typeName});
    }

    std::string file_;
    std::unordered_map<std::string, GameObject*> ids_;
    std::vector<PendingFields> pending_;
    std::vector<GameObject*> roots_;
    ScenePrototype::GivenFields given_;
};

void Discard(const std::vector<GameObject*>& roots) {
    Runtime::Get().DiscardPrototypes(roots);
}

// Damaged data is meant to be met with a log line at the value; should the
// JSON library still throw, the file is refused whole rather than the game stopped.
template <class Build>
std::unique_ptr<ScenePrototype> Guarded(Builder& builder, const std::string& fileName, const Build& build) {
    try {
        return build();
    } catch (const Json::exception& e) {
        Discard(builder.roots());
        Debug::LogError(fileName + " holds data that cannot be read (" + e.what() + "); it is not built");
        return nullptr;
    }
}

} // namespace

std::unique_ptr<ScenePrototype> CompileScene(const Json& doc, const std::string& fileName) {
    const auto objects = doc.is_object() ? doc.find("objects") : doc.end();
    if (objects == doc.end() || !objects->is_array()) {
        Debug::LogWarning(fileName + ": no \"objects\" list");
        return nullptr;
    }
    Builder builder(fileName);
    return Guarded(builder, fileName, [&] {
        for (const Json& node : *objects)
            builder.Build(node, nullptr, "");
        builder.FillFields();
        return std::make_unique<ScenePrototype>(builder.roots(), builder.given());
    });
}

std::unique_ptr<ScenePrototype> CompileTemplate(const Json& doc, const std::string& fileName) {
    const int cutsBefore = depthCuts;
    Builder builder(fileName);
    return Guarded(builder, fileName, [&]() -> std::unique_ptr<ScenePrototype> {
        GameObject* root = builder.Build(doc, nullptr, "");
        if (!root) return nullptr;
        if (depthCuts != cutsBefore) {
            // Kept templates are whole: a use nearer the top may still build it.
            Discard(builder.roots());
            return nullptr;
        }
        builder.FillFields();
        // A template's copies take every field of its prototype, as a clone does.
        return std::make_unique<ScenePrototype>(builder.roots(), ScenePrototype::GivenFields{});
    });
}

void BuildScene(const Json& doc, const std::string& fileName, std::vector<GameObject*>& roots) {
    const std::unique_ptr<ScenePrototype> scene = CompileScene(doc, fileName);
    if (!scene) return;
    Runtime::Get().Instantiate(*scene, nullptr, &roots);
    Discard(scene->roots());
}

} // namespace aisle
