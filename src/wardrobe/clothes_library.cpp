/*
 * Keeps what the player wears, what is unlocked, the outfit's score and the grid of pieces to pick
 * from. Awake deals the fashion points; Start puts on the default outfit and reads the save the
 * first time, and on later starts reapplies the kept state. Wearing a piece goes through
 * SetActiveClothes, which records it by catalogue index in clothesSlots and by save id in
 * activeClothes, then refreshes the grid's mark and the score. Saving copies the catalogue's flags
 * into clothesSaves before the file is written from there. The loot strips are lists of catalogue
 * indexes drawn by rarity.
 */
#include "wardrobe/clothes_library.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "core/save_file.h"
#include "map/player_avatar.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "wardrobe/clothes_library_file.h"
#include "wardrobe/clothes_picker.h"
#include "wardrobe/easter_eggs.h"
#include "wardrobe/score_panel.h"

#include <algorithm>
#include <string>

namespace aisle {

namespace {

// The fashion points every piece past the default outfit gets: the same at
// every creation, whatever was drawn before.
constexpr uint32_t kFashionPointsSeed = 2;
constexpr int kPointsStepsMin = 4;  // 4 x 5 = 20 points
constexpr int kPointsStepsEnd = 21; // exclusive: 20 x 5 = 100 points
constexpr int kPointsStep = 5;
constexpr size_t kDefaultOutfit = 4; // entries 0..3
constexpr float kGreetFade = 0.15f;
// The grid keeps an even number of places, and at least a screenful.
constexpr int kGridPlaces = 8;
constexpr int kMinFillers = 2;
constexpr int kFillUpTo = 7;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}

} // namespace

// Gives null for an index outside the catalogue, -1 included, so callers can pass an unchecked
// index and test the result.
const Clothes* ClothesLibrary::At(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < clothes.size() ? &clothes[static_cast<size_t>(index)]
                                                                     : nullptr;
}
Clothes* ClothesLibrary::At(int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < clothes.size() ? &clothes[static_cast<size_t>(index)]
                                                                     : nullptr;
}

void ClothesLibrary::Awake() {
    GamePlay::clothesLibrary = this;

    // The draws follow catalogue order from entry 4 on. A piece inserted in the middle would shift
    // the points of those after it; one added at the end leaves them alone.
    Random::InitState(kFashionPointsSeed);
    for (size_t i = kDefaultOutfit; i < clothes.size(); ++i)
        clothes[i].fashionPoints = kPointsStep * Random::Range(kPointsStepsMin, kPointsStepsEnd);

    // The highest possible score is the sum of the best piece of each category, so it must be
    // worked out after the points are dealt. Bests of 100 and 80 with the other categories empty
    // give 180.
    std::array<int32_t, kClothesSlotCount> best{};
    for (const Clothes& piece : clothes) {
        if (piece.clothesType.empty()) continue;
        int32_t& slotBest = best[static_cast<size_t>(piece.Category())];
        slotBest = std::max(slotBest, piece.Score());
    }
    maxPossibleFashionScore = 0;
    for (int32_t b : best)
        maxPossibleFashionScore += b;
}

void ClothesLibrary::Start() {
    if (!isDoOnce) {
        isDoOnce = true;
        // The defaults go on before the file is read, so a first run without a save has an outfit.
        // No effect is asked for, which also keeps these calls from marking a save.
        for (size_t i = 0; i < kDefaultOutfit && i < clothes.size(); ++i)
            SetActiveClothes(static_cast<int32_t>(i), false);
        LoadClothesLibrary();
        // This copy is indexed like the catalogue and carries the flags over to later starts. The
        // save ids stay 0 until SyncClothesSave fills them, so that has to run before the copy is
        // written.
        clothesSaves.clear();
        clothesSaves.reserve(clothes.size());
        for (const Clothes& piece : clothes)
            clothesSaves.push_back({0, piece.isNew, piece.isUnlocked});
    } else {
        // The default pieces are hidden first; one that is still worn is shown again by the put-on
        // loop below.
        for (size_t i = 0; i < kDefaultOutfit && i < clothes.size(); ++i)
            for (const Ref<GameObject>& object : clothes[i].itemObject)
                SetShown(object, false);
    }

    for (size_t i = 0; i < clothesSaves.size() && i < clothes.size(); ++i) {
        clothes[i].isUnlocked = clothesSaves[i].isUnlocked;
        clothes[i].isNew = clothesSaves[i].isNew;
    }
    // A put-on may rewrite later slots' entries; each is read when reached.
    for (size_t slot = 0; slot < kClothesSlotCount; ++slot)
        if (activeClothes[slot] > 0) SetActiveClothesID(activeClothes[slot], false);
    // Must follow the loop that copies the saved flags, which could otherwise lock a found egg's
    // piece again.
    for (const std::string& name : EasterEggs::unlockedEggs)
        UnlockByName(name);
    RecalcFashionScore();
}

void ClothesLibrary::LoadClothesLibrary() {
    auto reader = SaveReader::Open(SaveFilePath(kClothesLibraryFileName));
    if (!reader) return;
    ReadClothesLibrary(*reader, activeClothes, clothes);
}

// The first piece with the id wins; -1 means that the catalogue has none, and SetActiveClothesID
// then changes nothing.
int32_t ClothesLibrary::FindClothesID(int32_t saveID) const {
    for (size_t i = 0; i < clothes.size(); ++i)
        if (clothes[i].saveID == saveID) return static_cast<int32_t>(i);
    return -1;
}

void ClothesLibrary::SetActiveClothesID(int32_t saveID, bool withFX) {
    const int32_t index = FindClothesID(saveID);
    if (index >= 0) SetActiveClothes(index, withFX);
}

// Each slot the piece covers is emptied of its old piece and then filled. Say a dress fills BODY
// and LEGS and trousers for LEGS are put on: the dress is hidden, both slots are emptied and LEGS
// takes the trousers. BODY stays empty, so bra is shown.
void ClothesLibrary::SetActiveClothes(int32_t index, bool withFX) {
    Clothes* piece = At(index);
    if (!piece || piece->clothesType.empty()) return;
    for (CLOTHESTYPE type : piece->clothesType) {
        const size_t s = static_cast<size_t>(type);
        ClothesSlot& slot = clothesSlots[s];
        if (slot.isFull) {
            // The old piece leaves every slot it filled; only this slot's record is cleared.
            if (const Clothes* old = At(slot.clothes)) {
                for (const Ref<GameObject>& object : old->itemObject)
                    SetShown(object, false);
                for (CLOTHESTYPE oldType : old->clothesType)
                    clothesSlots[static_cast<size_t>(oldType)].isFull = false;
            }
            slot.isFull = false;
            activeClothes[s] = 0;
        }
        slot.clothes = index;
        slot.isFull = true;
        // Recorded under the piece's category whichever slot this pass fills, so a piece over two
        // slots has one entry to save.
        activeClothes[static_cast<size_t>(piece->Category())] = piece->saveID;
        if (type == CLOTHESTYPE::BODY) SetShown(defaultBodyLayer, piece->isLayered);
    }
    SetShown(bra, !clothesSlots[static_cast<size_t>(CLOTHESTYPE::BODY)].isFull);
    SetShown(penties, !clothesSlots[static_cast<size_t>(CLOTHESTYPE::LEGS)].isFull);

    ApplyMaterial(*piece);
    // Showing has to wait until the loop above is done: putting on a piece already worn hides its
    // objects there, and they come back here.
    for (const Ref<GameObject>& object : piece->itemObject) {
        GameObject* go = object.get();
        if (!go) continue;
        go->SetActive(true);
        // The flag also tells a change worth saving from a restore: Start passes false and leaves
        // the file alone.
        if (withFX) {
            SpawnFX(*go);
            isNeedSave = true;
        }
    }
    CheckHighLightPicker();
    RecalcFashionScore();
}

// The first material goes to each object of the piece that has a mesh renderer. A piece without
// materials keeps what its objects already have.
void ClothesLibrary::ApplyMaterial(const Clothes& piece) {
    if (piece.material.empty()) return;
    for (const Ref<GameObject>& object : piece.itemObject)
        if (GameObject* go = object.get())
            if (auto* renderer = go->GetComponent<MeshRenderer>())
                renderer->material() = piece.material.front();
}

void ClothesLibrary::SpawnFX(const GameObject& object) {
    if (clothesFX.empty()) return;
    GameObject* fx = Scene::Instantiate(clothesFX);
    if (!fx) return;
    fx->transform().SetPosition(object.transform().position());
    // Multiplied rather than set, so the effect keeps its own proportions.
    fx->transform().SetLocalScale(fx->transform().localScale() * (fxScale));
}

// The first piece of that name is unlocked, in the catalogue alone; SyncClothesSave carries the
// flag on to the copy that is saved. An unknown name does nothing.
void ClothesLibrary::UnlockByName(std::string_view n_name) {
    for (Clothes& piece : clothes)
        if (piece.clothesName == n_name) {
            piece.isUnlocked = true;
            return;
        }
}

// A new piece counts only once it is unlocked, so a locked one raises no notice.
bool ClothesLibrary::IsNewExists() const {
    return std::any_of(clothes.begin(), clothes.end(),
                       [](const Clothes& piece) { return piece.isNew && piece.isUnlocked; });
}

// The isFull test is needed because an emptied slot keeps its old index. A piece that fills two
// slots is counted in both: a score of 30 adds 60.
void ClothesLibrary::RecalcFashionScore() {
    fashionScore = 0;
    for (const ClothesSlot& slot : clothesSlots)
        if (slot.isFull)
            if (const Clothes* piece = At(slot.clothes)) fashionScore += piece->Score();
    if (IsPresent(GamePlay::scorePanel)) GamePlay::scorePanel->SetFashionScore(fashionScore);
    // The greeting plays only when the outfit beats the highest score so far; changing back to it
    // later stays silent.
    if (fashionScore > maxFashionScore) {
        maxFashionScore = fashionScore;
        if (IsPresent(GamePlay::playerAvatar)) GamePlay::playerAvatar->PlaAnimation("Greating", kGreetFade);
    }
}

void ClothesLibrary::CheckHighLightPicker() {
    for (const Ref<ClothesPicker>& cell : clothesPickersInGrid)
        if (ClothesPicker* c = cell.get()) c->SetOutlineVisible(false);
    // Before any tab was opened there is no category to mark.
    if (currentCategory < 0 || static_cast<size_t>(currentCategory) >= kClothesSlotCount) return;
    const int32_t worn = clothesSlots[static_cast<size_t>(currentCategory)].clothes;
    for (const Ref<ClothesPicker>& cell : clothesPickersInGrid)
        if (ClothesPicker* c = cell.get(); c && c->clothes == worn) c->SetOutlineVisible(true);
}

// Rebuilds the grid from nothing: the old cells and fillers are destroyed and both lists cleared
// before new ones are made, so the lists never mix two categories.
void ClothesLibrary::ShowClothesCategory(int32_t categoryID) {
    currentCategory = categoryID;
    for (const Ref<ClothesPicker>& cell : clothesPickersInGrid)
        if (ClothesPicker* c = cell.get()) Scene::Destroy(&c->gameObject());
    clothesPickersInGrid.clear();
    for (const Ref<GameObject>& filler : emptyCells)
        if (GameObject* go = filler.get()) Scene::Destroy(go);
    emptyCells.clear();

    Transform* grid = clothesGridRect ? &clothesGridRect->transform() : nullptr;
    int n = 0;
    for (size_t i = 0; i < clothes.size(); ++i) {
        const Clothes& piece = clothes[i];
        // The test for an empty type list must stand before Category() is asked.
        if (!piece.isUnlocked || piece.clothesType.empty() ||
            static_cast<int32_t>(piece.Category()) != categoryID)
            continue;
        GameObject* cellObject = Scene::Instantiate(clothesPickerRef, grid);
        ClothesPicker* cell = cellObject ? cellObject->GetComponent<ClothesPicker>() : nullptr;
        if (!cell) continue;
        cell->SetClothes(static_cast<int32_t>(i));
        clothesPickersInGrid.emplace_back(cell);
        ++n;
    }
    // With 5 pieces k is 3, making 8 places. With 7 it starts at the minimum of 2, and as 9 is odd
    // it becomes 3, making 10. From 8 pieces on no fillers are added.
    if (n <= kFillUpTo) {
        int k = std::max(kGridPlaces - n, kMinFillers);
        if ((n + k) % 2 != 0) ++k;
        for (int f = 0; f < k; ++f)
            if (GameObject* filler = Scene::Instantiate(emptyCellRef, grid)) emptyCells.emplace_back(filler);
    }
    // The outline went with the destroyed cells, so it is set anew on the rebuilt ones.
    CheckHighLightPicker();
}

void ClothesLibrary::ShowCurrentCategory() {
    if (currentCategory >= 0) ShowClothesCategory(currentCategory);
}

void ClothesLibrary::SyncClothesSave() {
    for (size_t i = 0; i < clothesSaves.size() && i < clothes.size(); ++i)
        clothesSaves[i] = {clothes[i].saveID, clothes[i].isNew, clothes[i].isUnlocked};
}

// The copy has to be brought up to date first, since the file is written from clothesSaves and not
// from the catalogue.
void ClothesLibrary::SaveClothesLibrarySync(bool isForce) {
    if (!isForce && !isNeedSave) return;
    SyncClothesSave();
    SaveClothesLibrary(isForce);
}

void ClothesLibrary::SaveClothesLibrary(bool isForce) {
    if (!isForce && !isNeedSave) return;
    isNeedSave = false;
    SaveWriter writer;
    WriteClothesLibrary(writer, activeClothes, clothesSaves);
    // A failed write is tried again at the next save.
    if (!writer.Commit(SaveFilePath(kClothesLibraryFileName))) isNeedSave = true;
}

// ---- the loot roller's strips ----

std::vector<int32_t> ClothesLibrary::GetAllClothesListByRarity(ITEMRARITY rarity) const {
    // Easter egg pieces are left out here, which keeps them out of the strips built from this
    // list.
    std::vector<int32_t> list;
    for (size_t i = 0; i < clothes.size(); ++i)
        if (clothes[i].rarity == rarity && !clothes[i].isEasterEgg) list.push_back(static_cast<int32_t>(i));
    return list;
}

std::vector<int32_t> ClothesLibrary::GetRandomClothesListByRarity(ITEMRARITY rarity, int32_t count) const {
    const std::vector<int32_t> all = GetAllClothesListByRarity(rarity);
    std::vector<int32_t> list;
    if (all.empty()) {
        // A box of a rarity the catalogue lacks would draw from nothing.
        Debug::LogWarning("No clothes of rarity " +
                          std::string(EnumNames<ITEMRARITY>::names[static_cast<size_t>(rarity)]) +
                          " in the catalogue");
        return list;
    }
    // A negative count reserves nothing instead of turning into a huge size. Pieces are drawn with
    // repetition, so six can come from a catalogue of three.
    list.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i)
        list.push_back(all[static_cast<size_t>(Random::Range(0, static_cast<int>(all.size())))]);
    return list;
}

std::vector<int32_t>& ClothesLibrary::MixClothesLists(std::vector<int32_t>& mainList,
                                                      const std::vector<int32_t>& secondList) {
    for (int32_t piece : secondList) {
        // Never at the very end, so the rarer pieces are never last of the strip.
        const int at = mainList.empty() ? 0 : Random::Range(0, static_cast<int>(mainList.size()));
        mainList.insert(mainList.begin() + at, piece);
    }
    return mainList;
}

std::vector<int32_t> ClothesLibrary::GetRandomClothesList(ITEMRARITY rarity) const {
    // Awake leaves the shared generator in a state that follows from its fixed seed; without a new
    // seed the strips could repeat from run to run.
    Random::InitState(static_cast<uint32_t>(Clock::LocalTicks(Clock::Now())));
    std::vector<int32_t> list = GetRandomClothesListByRarity(ITEMRARITY::MASS, 6);
    // The first three rarities fill the strip to 10 when the catalogue has pieces of each kind
    // drawn: 6 + 4 for MASS, and 6 + 2 + 2 for BRAND and for LIMITED.
    switch (rarity) {
    case ITEMRARITY::MASS: {
        const std::vector<int32_t> more = GetRandomClothesListByRarity(ITEMRARITY::MASS, 4);
        list.insert(list.end(), more.begin(), more.end());
        break;
    }
    case ITEMRARITY::BRAND: {
        const std::vector<int32_t> more = GetRandomClothesListByRarity(ITEMRARITY::MASS, 2);
        list.insert(list.end(), more.begin(), more.end());
        MixClothesLists(list, GetRandomClothesListByRarity(ITEMRARITY::BRAND, 2));
        break;
    }
    case ITEMRARITY::LIMITED:
        // LIMITED pieces go in after the BRAND ones and may land among them, but a MASS piece
        // stays last when the catalogue has any.
        MixClothesLists(list, GetRandomClothesListByRarity(ITEMRARITY::BRAND, 2));
        MixClothesLists(list, GetRandomClothesListByRarity(ITEMRARITY::LIMITED, 2));
        break;
    case ITEMRARITY::UNIQUE:
        break;
    }
    return list;
}

} // namespace aisle
