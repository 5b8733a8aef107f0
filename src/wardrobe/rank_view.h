#pragma once
// RankView: the leaderboard. There is no online board: the rivals are the
// names the scene lists, scored from a fixed seed at 80 to 90 percent of the
// best outfit the catalogue allows, and the player is placed among them by
// the score panel's score. A player below every rival is shown far down the
// board, under a "..." row.
//
// Scene data, e.g.
//   { "type": "RankView", "rankLineRef": "ui/RankLine", "holder": "rankHolder",
//     "rankUsers": [ { "name": "Mia" }, { "name": "Leo" }, ... ] }
#include "platform/reflect.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class RankLine;
class Transform;

struct RankInfo {
    int32_t score = 0;
    std::string name;
    bool isPlayer = false;

    template <class F> static void Reflect(F& f) {
        f.data("score", &RankInfo::score).data("name", &RankInfo::name).data("isPlayer", &RankInfo::isPlayer);
    }
};

class RankView : public Component {
  public:
    static constexpr std::string_view kTypeName = "RankView";
    template <class F> static void Reflect(F& f) {
        f.data("rankLineRef", &RankView::rankLineRef)
            .data("holder", &RankView::holder)
            .data("rankUsers", &RankView::rankUsers)
            .state("isCreated", &RankView::isCreated)
            .state("seed", &RankView::seed)
            .state("rankList", &RankView::rankList)
            .state("rankLines", &RankView::rankLines)
            .method("CreateRankList", &RankView::CreateRankList);
    }

    // The rank a player on 0 points shows when below every rival.
    static constexpr int32_t kFarDownRank = 2000;
    // A row's portrait is the sprite of this prefix and the row's name.
    static constexpr std::string_view kPortraitPrefix = "portrait_";

    void Start() override;
    // Opened again, the board is built again, so the player's row follows
    // the outfit worn since.
    void OnEnable() override;

    // Builds the board, or rebuilds it from scratch.
    void CreateRankList();

    // ---- scene data ----
    Template rankLineRef;
    Ref<Transform> holder;
    std::vector<RankInfo> rankUsers; // the rivals; only their names are read

    // ---- working state ----
    bool isCreated = false;
    glm::vec3 defHolderPosition{0.0f};
    int32_t seed = 1;
    std::vector<RankInfo> rankList;       // highest score first
    std::vector<Ref<RankLine>> rankLines; // the rows in display order

  private:
    void ClearRows();
    void GenerateRanks();
    RankLine* AddRow();
};

} // namespace aisle
