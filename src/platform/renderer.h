#pragma once
// What the renderer draws, as data: meshes of a few built-in shapes with
// their materials. The window backend reads the live renderers from
// Renderer::All(); game code changes colours, textures and shader properties.
#include "platform/color.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/reflect.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

// After the first eleven: a silhouette per kind of product packing, the
// shopper's hand, then the map avatar's body and what it wears.
enum class MeshShape {
    Box,
    Cylinder,
    Sphere,
    Capsule,
    Plane,
    Quad,
    Bottle,
    Person,
    Cart,
    Shelf,
    Walker,
    Carton,
    Jar,
    Can,
    Tub,
    Bag,
    Block,
    Tray,
    Loaf,
    RollPack,
    Tube,
    Fruit,
    LongFruit,
    Pack,
    Hand,
    // The map avatar's body and the clothes it wears (window/garment_shapes.cpp),
    // AvatarBody to ShoesLoafers: all drawn in one frame, the avatar's own.
    AvatarBody,
    AvatarBra,
    AvatarBriefs,
    AvatarUndershirt,
    HairBob,
    HairLong,
    HairBun,
    HairPonytail,
    HairCurls,
    HairCrop,
    HatCap,
    HatBeanie,
    HatSun,
    HatFedora,
    TopTee,
    TopTank,
    TopSweater,
    TopHoodie,
    TopShirt,
    TopJacket,
    TopBlazer,
    TopVest,
    TopPuffer,
    DressShort,
    DressGown,
    Overalls,
    PantsJeans,
    PantsSlim,
    PantsShorts,
    SkirtMini,
    SkirtMidi,
    PantsCargo,
    ShoesSneakers,
    ShoesBoots,
    ShoesTallBoots,
    ShoesHeels,
    ShoesSandals,
    ShoesLoafers,
    // A store's hidden easter egg (window/product_shapes.cpp): painted, banded, on a little stand.
    Egg,
};

template <> struct EnumNames<MeshShape> {
    static constexpr std::array<const char*, 64> names{"Box",
                                                       "Cylinder",
                                                       "Sphere",
                                                       "Capsule",
                                                       "Plane",
                                                       "Quad",
                                                       "Bottle",
                                                       "Person",
                                                       "Cart",
                                                       "Shelf",
                                                       "Walker",
                                                       "Carton",
                                                       "Jar",
                                                       "Can",
                                                       "Tub",
                                                       "Bag",
                                                       "Block",
                                                       "Tray",
                                                       "Loaf",
                                                       "RollPack",
                                                       "Tube",
                                                       "Fruit",
                                                       "LongFruit",
                                                       "Pack",
                                                       "Hand",
                                                       "AvatarBody",
                                                       "AvatarBra",
                                                       "AvatarBriefs",
                                                       "AvatarUndershirt",
                                                       "HairBob",
                                                       "HairLong",
                                                       "HairBun",
                                                       "HairPonytail",
                                                       "HairCurls",
                                                       "HairCrop",
                                                       "HatCap",
                                                       "HatBeanie",
                                                       "HatSun",
                                                       "HatFedora",
                                                       "TopTee",
                                                       "TopTank",
                                                       "TopSweater",
                                                       "TopHoodie",
                                                       "TopShirt",
                                                       "TopJacket",
                                                       "TopBlazer",
                                                       "TopVest",
                                                       "TopPuffer",
                                                       "DressShort",
                                                       "DressGown",
                                                       "Overalls",
                                                       "PantsJeans",
                                                       "PantsSlim",
                                                       "PantsShorts",
                                                       "SkirtMini",
                                                       "SkirtMidi",
                                                       "PantsCargo",
                                                       "ShoesSneakers",
                                                       "ShoesBoots",
                                                       "ShoesTallBoots",
                                                       "ShoesHeels",
                                                       "ShoesSandals",
                                                       "ShoesLoafers",
                                                       "Egg"};
};

// A named value a material's shader reads: a number, a colour, or both. What
// is not given reads as 0 and transparent black, like a property not there.
struct ShaderProperty {
    std::string name;
    float value = 0.0f;
    Color color = Color::Clear();
    template <class F> static void Reflect(F& f) {
        f.data("name", &ShaderProperty::name)
            .data("value", &ShaderProperty::value)
            .data("color", &ShaderProperty::color);
    }
};

struct Material {
    // The main colour; shader code names it "_BaseColor" or "_Color", and both
    // names read and write this field.
    Color color;
    std::string texture; // the main texture's name, "" for none
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    std::vector<ShaderProperty> properties;

    template <class F> static void Reflect(F& f) {
        f.data("color", &Material::color)
            .data("texture", &Material::texture)
            .data("textureOffset", &Material::textureOffset)
            .data("textureScale", &Material::textureScale)
            .data("properties", &Material::properties);
    }

    bool HasProperty(std::string_view name) const;
    // A property the material does not have reads as 0.
    float GetFloat(std::string_view name) const;
    // Adds the property when the material does not have it yet.
    void SetFloat(std::string_view name, float value);
    // A property the material does not have reads as transparent black.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);

  private:
    const ShaderProperty* Find(std::string_view name) const;
    ShaderProperty& FindOrAdd(std::string_view name);
};

class Renderer : public Component {
  public:
    // Each renderer owns its materials, so changing one changes this renderer only.
    std::vector<Material> materials;

    // The first material, made (white, untextured) when there is none.
    Material& material();

    // The drawn volume in object space, and the axis-aligned box around it in the world.
    virtual Bounds localBounds() const { return {}; }
    Bounds bounds() const;

    // Every renderer enabled on an active object, in no particular order.
    static const std::vector<Renderer*>& All();

    void OnEnable() final;
    void OnDisable() final;

  private:
    int allIndex_ = -1; // place in All() while enabled
};

// One of the built-in shapes, filling a box of `size` centred on the object's
// origin, with an optional text printed on its surface (a price, a product name).
class MeshRenderer : public Renderer {
  public:
    static constexpr std::string_view kTypeName = "MeshRenderer";
    template <class F> static void Reflect(F& f) {
        f.data("materials", &MeshRenderer::materials)
            .data("shape", &MeshRenderer::shape)
            .data("size", &MeshRenderer::size)
            .data("label", &MeshRenderer::label)
            .data("art", &MeshRenderer::art)
            .data("castShadows", &MeshRenderer::castShadows);
    }

    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1.0f};
    std::string label;
    // A picture from the art atlas (a Twemoji code point such as "1f34e", or
    // a product id the atlas knows) printed on the label's face in place of
    // the label text; "" for none.
    std::string art;
    // Whether it throws a shadow from the key light; ceilings and lamps do not.
    bool castShadows = true;

    Bounds localBounds() const override { return {glm::vec3(0.0f), size}; }
};

} // namespace aisle
