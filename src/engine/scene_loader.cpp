#include "engine/scene_loader.h"

#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/reflect_codecs.h"

#include <fstream>

namespace aisle {

bool ReadJsonFile(const std::filesystem::path& path, Json& out) {
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("Cannot open " + path.string());
        return false;
    }
    out = Json::parse(in, nullptr, false);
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

class Builder {
  public:
    Builder(std::string fileName, bool prototype) : file_(std::move(fileName)), prototype_(prototype) {}

    GameObject* Build(const Json& node, Transform* parent) {
        if (!node.is_object()) {
            Debug::LogWarning(file_ + ": an object entry is not a JSON object");
            return nullptr;
        }
        const bool templated = node.contains("template") && node["template"].is_string();
        const std::string templateName = templated ? node["template"].get<std::string>() : std::string();
        const NestingLevel level;
        if (nestingDepth > kMaxNestingDepth) {
            ++depthCuts;
            Debug::LogWarning(file_ + ": object '" +
                              node.value("name", templated ? templateName : "GameObject") +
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
                Debug::LogWarning(file_ + ": object '" + node.value("name", templateName) +
                                  "' is not built: its template '" + templateName + "' is not available");
                return nullptr;
            }
            go = rt.Clone(*proto, parent, prototype_);
        } else {
            go = rt.CreateObject(node.value("name", std::string("GameObject")), parent, prototype_);
        }
        ApplyObjectFields(*go, node);
        if (node.contains("id")) {
            const std::string id = node["id"].is_string() ? node["id"].get<std::string>() : node["id"].dump();
            if (!ids_.emplace(id, go).second) Debug::LogWarning(file_ + ": id '" + id + "' is used twice");
        }
        if (auto it = node.find("components"); it != node.end() && it->is_array()) {
            for (const Json& entry : *it)
                AddComponentEntry(*go, entry);
        }
        if (auto it = node.find("children"); it != node.end() && it->is_array()) {
            for (const Json& child : *it)
                Build(child, &go->transform());
        }
        return go;
    }

    void FillFields() {
        for (const PendingFields& p : pending_) {
            LoadContext ctx;
            ctx.ids = &ids_;
            ctx.owner = file_ + ": " + p.component->gameObject().Path() + " " + p.component->type().name;
            for (auto it = p.data->begin(); it != p.data->end(); ++it) {
                if (it.key() == "type" || it.key() == "enabled") continue;
                const FieldBase* field = p.component->type().fields.FindField(it.key());
                if (!field) {
                    Debug::LogWarning(ctx.owner + " has no field '" + it.key() + "'");
                    continue;
                }
                LoadContext fieldCtx = ctx;
                fieldCtx.owner += "." + it.key();
                field->Read(p.component->type().self(p.component), it.value(), fieldCtx);
            }
        }
    }

  private:
    void ApplyObjectFields(GameObject& go, const Json& node) {
        LoadContext ctx;
        ctx.owner = file_ + ": " + go.Path();
        if (auto it = node.find("name"); it != node.end() && it->is_string())
            go.name = it->get<std::string>();
        if (auto it = node.find("tag"); it != node.end() && it->is_string()) go.tag = it->get<std::string>();
        if (auto it = node.find("layer"); it != node.end() && it->is_number_integer())
            go.layer = it->get<int>();
        if (auto it = node.find("active"); it != node.end() && it->is_boolean()) {
            // Not yet awake, so the flag is set without callbacks.
            Runtime::SetActiveFlag(go, it->get<bool>());
        }
        if (auto it = node.find("position"); it != node.end())
            Codec<glm::vec3>::Read(go.transform().localPosition, *it, ctx);
        if (auto it = node.find("rotation"); it != node.end())
            Codec<glm::quat>::Read(go.transform().localRotation, *it, ctx);
        if (auto it = node.find("scale"); it != node.end())
            Codec<glm::vec3>::Read(go.transform().localScale, *it, ctx);
    }

    void AddComponentEntry(GameObject& go, const Json& entry) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Debug::LogWarning(file_ + ": " + go.Path() + " has a component entry without a type");
            return;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = FindType(typeName);
        if (!type) {
            Debug::LogWarning(file_ + ": " + go.Path() + " names an unknown component type '" + typeName +
                              "'");
            return;
        }
        Component* c = nullptr;
        for (const auto& existing : go.components())
            if (&existing->type() == type) {
                c = existing.get();
                break;
            }
        if (!c) c = Runtime::Get().AddComponent(go, *type);
        if (auto it = entry.find("enabled"); it != entry.end() && it->is_boolean())
            Runtime::SetEnabledFlag(*c, it->get<bool>());
        pending_.push_back({c, &entry});
    }

    std::string file_;
    bool prototype_;
    std::unordered_map<std::string, GameObject*> ids_;
    std::vector<PendingFields> pending_;
};

} // namespace

void BuildScene(const Json& doc, const std::string& fileName, std::vector<GameObject*>& roots) {
    Builder builder(fileName, false);
    const Json* objects = doc.is_object() && doc.contains("objects") ? &doc["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        Debug::LogWarning(fileName + ": no \"objects\" list");
        return;
    }
    for (const Json& node : *objects)
        if (GameObject* go = builder.Build(node, nullptr)) roots.push_back(go);
    builder.FillFields();
}

GameObject* BuildPrototype(const Json& doc, const std::string& fileName) {
    const int cutsBefore = depthCuts;
    Builder builder(fileName, true);
    GameObject* root = builder.Build(doc, nullptr);
    if (root && depthCuts != cutsBefore) {
        // Kept templates are whole: a use nearer the top may still build it.
        Runtime::Get().DiscardPrototype(*root);
        return nullptr;
    }
    builder.FillFields();
    return root;
}

} // namespace aisle
