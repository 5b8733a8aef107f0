#pragma once
// Common ground of the wardrobe's tests: the map's test ground (a fresh
// runtime and state, a save folder of its own, the menu hooks recorded), and
// a small clothes library built in code with one object per piece on an
// avatar: the four default pieces, a two-slot dress, a layered top, a
// limited hat and a unique pair of shoes.
#include "map/map_fixture.h"

#include "wardrobe/clothes_library.h"
#include "wardrobe/clothes_picker.h"

#include <array>
#include <string>
#include <vector>

namespace aisle {

class WardrobeTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        MapMenuHooks::Get().activeUI = [this](MainMenuEnum menu) {
            calls_.push_back(std::string(EnumNames<MainMenuEnum>::names[static_cast<size_t>(menu)]));
            menu_ = menu;
        };
        MapMenuHooks::Get().getActiveMenu = [this] { return menu_; };
        MapMenuHooks::Get().activePlayMenu = [this] {
            calls_.push_back("PLAY");
            menu_ = MainMenuEnum::PLAY;
        };
    }

    struct Piece {
        std::string name;
        std::vector<CLOTHESTYPE> slots;
        ITEMRARITY rarity = ITEMRARITY::MASS;
        bool layered = false;
    };

    static std::vector<Piece> Catalogue() {
        using T = CLOTHESTYPE;
        using R = ITEMRARITY;
        return {{"Cap", {T::HEAD}},
                {"Tee", {T::BODY}},
                {"Jeans", {T::LEGS}},
                {"Sneakers", {T::FOOTS}},
                {"Dress", {T::BODY, T::LEGS}, R::BRAND},
                {"Cardigan", {T::BODY}, R::MASS, true},
                {"Beret", {T::HEAD}, R::LIMITED},
                {"Boots", {T::FOOTS}, R::UNIQUE}};
    }

    // The library on the avatar's pieces, woken as the scene's load wakes it;
    // it starts at the next frame.
    ClothesLibrary& Library(const std::vector<Piece>& pieces = Catalogue()) {
        GameObject* avatar = Object("AvatarModel");
        bra_ = Object("Bra", {}, &avatar->transform());
        penties_ = Object("Penties", {}, &avatar->transform());
        layer_ = Object("BodyLayer", {}, &avatar->transform());
        GameObject* grid = Object("Grid");
        GameObject* go = Object("ClothesLibrary");
        go->SetActive(false);
        auto* library = go->AddComponent<ClothesLibrary>();
        library->bra = bra_;
        library->penties = penties_;
        library->defaultBodyLayer = layer_;
        library->clothesGridRect = grid->AddComponent<RectTransform>();
        library->clothesPickerRef = {"ClothesPicker"};
        library->emptyCellRef = {"EmptyCell"};
        library->raritySprite = {"rarity_mass", "rarity_brand", "rarity_limited", "rarity_unique"};
        for (size_t i = 0; i < pieces.size(); ++i) {
            Clothes c;
            c.saveID = static_cast<int32_t>(i) + 1;
            c.clothesName = pieces[i].name;
            c.itemIco = "ico_" + pieces[i].name;
            c.clothesType = pieces[i].slots;
            c.rarity = pieces[i].rarity;
            c.isLayered = pieces[i].layered;
            c.isUnlocked = i < 4;
            c.isNew = i >= 4;
            GameObject* piece = Object(pieces[i].name, {}, &avatar->transform());
            piece->SetActive(false);
            c.itemObject.emplace_back(piece);
            library->clothes.push_back(std::move(c));
        }
        go->SetActive(true);
        return *library;
    }

    static bool Worn(const ClothesLibrary& library, int32_t index) {
        return Shown(library.clothes[static_cast<size_t>(index)].itemObject.front());
    }
    // The cells and fillers in the grid now.
    static int CellCount(const ClothesLibrary& library) {
        int n = 0;
        for (const Ref<ClothesPicker>& cell : library.clothesPickersInGrid)
            n += cell ? 1 : 0;
        return n;
    }
    static int FillerCount() {
        int n = 0;
        for (const Ref<GameObject>& filler : ClothesLibrary::emptyCells)
            n += filler && !filler->isDestroyed() ? 1 : 0;
        return n;
    }

    MainMenuEnum menu_ = MainMenuEnum::PLAY;
    Ref<GameObject> bra_, penties_, layer_;
};

} // namespace aisle
