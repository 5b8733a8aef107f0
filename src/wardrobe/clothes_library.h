#pragma once
// ClothesLibrary: the map's clothes catalogue, which pieces the player owns and
// which are still marked new, what the avatar wears in its four body slots and
// the fashion score of that outfit. A tap on a wardrobe cell puts a piece on;
// the worn outfit and the flags outlive the map scene in static state and go
// to ClothesLibrary.sav. The loot roller's strips are drawn here too.
//
// Scene data, e.g.
//   { "type": "ClothesLibrary", "clothesPickerRef": "ui/ClothesPicker", "emptyCellRef": "ui/EmptyCell",
//     "clothesGridRect": "wardrobeGrid", "clothesFX": "fx/ClothesPuff", "fxScale": 1,
//     "wardrobePoint": "wardrobeStand", "raritySprite": ["rarity_mass", ...],
//     "bra": "avatarBra", "penties": "avatarPenties", "defaultBodyLayer": "avatarBody",
//     "clothes": [ { "saveID": 1, "clothesName": "Denim Cap", "itemIco": "ico_denim_cap",
//                    "fashionPoints": 10, "isLayered": false, "clothesType": ["HEAD"],
//                    "rarity": "MASS", "material": [], "color": "#ffffff",
//                    "itemObject": ["avatarDenimCap"] }, ... ] }
// Entries 0 to 3 of `clothes` are the default outfit.
#include "platform/color.h"
#include "platform/component.h"
#include "platform/reflect.h"
#include "platform/renderer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class ClothesPicker;
class RectTransform;
class Transform;

// A body slot; the value indexes the slot arrays.
enum class CLOTHESTYPE { HEAD = 0, BODY = 1, LEGS = 2, FOOTS = 3 };
template <> struct EnumNames<CLOTHESTYPE> {
    static constexpr std::array<std::string_view, 4> names{"HEAD", "BODY", "LEGS", "FOOTS"};
};

// A piece's rarity; the value plus one multiplies its fashion points.
enum class ITEMRARITY { MASS = 0, BRAND = 1, LIMITED = 2, UNIQUE = 3 };
template <> struct EnumNames<ITEMRARITY> {
    static constexpr std::array<std::string_view, 4> names{"MASS", "BRAND", "LIMITED", "UNIQUE"};
};

inline constexpr size_t kClothesSlotCount = 4;
inline constexpr size_t kRarityCount = 4;

// One catalogue entry.
struct Clothes {
    int32_t saveID = 0; // 1 and above for real pieces; 0 stands for no piece
    bool isUnlocked = false;
    bool isNew = true;
    std::string clothesName; // what a found easter egg unlocks by
    std::string itemIco;     // sprite name of the grid and prize icon
    int32_t fashionPoints = 10;
    bool isLayered = false; // on the BODY slot, the bare-body layer shows under it
    // The slots the piece fills; the first is its category (wardrobe tab,
    // the slot it is recorded as worn under, the slot it counts for in the
    // best possible score).
    std::vector<CLOTHESTYPE> clothesType;
    ITEMRARITY rarity = ITEMRARITY::MASS;
    // Zero or one material, applied to every object of the piece each time it is put on.
    std::vector<Material> material;
    Color color = Color::White();            // carried with the entry, drawn by the icon maker only
    std::vector<Ref<GameObject>> itemObject; // the avatar's meshes that make up the piece
    // Won only by finding the store egg of its name, never from a loot box.
    bool isEasterEgg = false;

    template <class F> static void Reflect(F& f) {
        f.data("saveID", &Clothes::saveID)
            .data("isUnlocked", &Clothes::isUnlocked)
            .data("isNew", &Clothes::isNew)
            .data("clothesName", &Clothes::clothesName)
            .data("itemIco", &Clothes::itemIco)
            .data("fashionPoints", &Clothes::fashionPoints)
            .data("isLayered", &Clothes::isLayered)
            .data("clothesType", &Clothes::clothesType)
            .data("rarity", &Clothes::rarity)
            .data("material", &Clothes::material)
            .data("color", &Clothes::color)
            .data("itemObject", &Clothes::itemObject)
            .data("isEasterEgg", &Clothes::isEasterEgg);
    }

    CLOTHESTYPE Category() const { return clothesType.empty() ? CLOTHESTYPE::HEAD : clothesType.front(); }
    int32_t Score() const { return fashionPoints * (static_cast<int32_t>(rarity) + 1); }
};

// One body slot. `clothes` is the catalogue index of the piece last put in
// it (-1 before any), kept after the slot is freed.
struct ClothesSlot {
    bool isFull = false;
    int32_t clothes = -1;

    template <class F> static void Reflect(F& f) {
        f.data("isFull", &ClothesSlot::isFull).data("clothes", &ClothesSlot::clothes);
    }
};

// The process-lifetime copy of one catalogue entry's flags.
struct ClothesSave {
    int32_t saveID = 0;
    bool isNew = false;
    bool isUnlocked = false;

    template <class F> static void Reflect(F& f) {
        f.data("saveID", &ClothesSave::saveID)
            .data("isNew", &ClothesSave::isNew)
            .data("isUnlocked", &ClothesSave::isUnlocked);
    }
};

class ClothesLibrary : public Component {
  public:
    static constexpr std::string_view kTypeName = "ClothesLibrary";
    template <class F> static void Reflect(F& f) {
        f.data("clothesPickerRef", &ClothesLibrary::clothesPickerRef)
            .data("emptyCellRef", &ClothesLibrary::emptyCellRef)
            .data("clothesGridRect", &ClothesLibrary::clothesGridRect)
            .data("clothesFX", &ClothesLibrary::clothesFX)
            .data("fxScale", &ClothesLibrary::fxScale)
            .data("wardrobePoint", &ClothesLibrary::wardrobePoint)
            .data("raritySprite", &ClothesLibrary::raritySprite)
            .data("bra", &ClothesLibrary::bra)
            .data("penties", &ClothesLibrary::penties)
            .data("defaultBodyLayer", &ClothesLibrary::defaultBodyLayer)
            .data("clothesSlots", &ClothesLibrary::clothesSlots)
            .data("clothes", &ClothesLibrary::clothes)
            .state("fashionScore", &ClothesLibrary::fashionScore)
            .state("currentCategory", &ClothesLibrary::currentCategory)
            .state("clothesPickersInGrid", &ClothesLibrary::clothesPickersInGrid)
            .method("ShowClothesCategory", &ClothesLibrary::ShowClothesCategory);
    }

    // ---- process-wide state ----
    // By slot, the saveID of the piece worn whose first type is that slot; 0 for none.
    static inline std::array<int32_t, kClothesSlotCount> activeClothes{};
    static inline std::vector<ClothesSave> clothesSaves;
    static inline bool isDoOnce = false;
    static inline bool isNeedSave = false;
    // The filler cells in the grid; ones that went with an unloaded scene are dropped at the next clear.
    static inline std::vector<Ref<GameObject>> emptyCells;
    static inline int32_t maxFashionScore = 40; // the best outfit score of this process
    static inline int32_t maxPossibleFashionScore = 0;

    void Awake() override;
    void Start() override;

    void SetActiveClothes(int32_t index, bool withFX); // by catalogue index
    void SetActiveClothesID(int32_t saveID, bool withFX);
    int32_t FindClothesID(int32_t saveID) const;
    void UnlockByName(std::string_view n_name);
    bool IsNewExists() const;
    void ShowClothesCategory(int32_t categoryID);
    void ShowCurrentCategory();
    void SyncClothesSave();
    void SaveClothesLibrarySync(bool isForce);
    static void SaveClothesLibrary(bool isForce);
    void RecalcFashionScore();
    void CheckHighLightPicker();

    // The strip of the loot roller, as catalogue indices.
    std::vector<int32_t> GetRandomClothesList(ITEMRARITY rarity) const;
    std::vector<int32_t> GetRandomClothesListByRarity(ITEMRARITY rarity, int32_t count) const;
    std::vector<int32_t> GetAllClothesListByRarity(ITEMRARITY rarity) const;
    static std::vector<int32_t>& MixClothesLists(std::vector<int32_t>& mainList,
                                                 const std::vector<int32_t>& secondList);

    int32_t FashionScore() const { return fashionScore; }
    const Clothes* At(int32_t index) const;
    Clothes* At(int32_t index);

    // ---- scene data ----
    Template clothesPickerRef;
    Template emptyCellRef;
    Ref<RectTransform> clothesGridRect;
    Template clothesFX;
    float fxScale = 1.0f;
    Ref<Transform> wardrobePoint;
    std::array<std::string, kRarityCount> raritySprite;
    Ref<GameObject> bra;
    Ref<GameObject> penties;
    Ref<GameObject> defaultBodyLayer;
    std::array<ClothesSlot, kClothesSlotCount> clothesSlots;
    std::vector<Clothes> clothes;

    // ---- working state ----
    std::vector<Ref<ClothesPicker>> clothesPickersInGrid;

  private:
    void LoadClothesLibrary();
    void ApplyMaterial(const Clothes& piece);
    void SpawnFX(const GameObject& object);

    int32_t fashionScore = 0;
    int32_t currentCategory = -1;
};

} // namespace aisle
