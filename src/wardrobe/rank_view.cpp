/*
 * Fills the leaderboard's rows from a ranked list kept in memory. CreateRankList clears the old
 * rows, has GenerateRanks score and sort the entries, then makes a row per entry through AddRow.
 * The list and the rows share one order, and the finishing steps for a player in last place rely
 * on that. Start must save the holder's position before it builds, as each rebuild puts the holder
 * back there.
 */
#include "wardrobe/rank_view.h"

#include "core/game_play.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/rank_line.h"
#include "wardrobe/score_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace aisle {

namespace {
constexpr float kRivalLow = 0.8f; // of the best possible score
constexpr float kRivalHigh = 0.9f;
} // namespace

void RankView::Start() {
    if (Transform* box = holder.get()) defHolderPosition = box->position();
    seed = 1;
    CreateRankList();
}

void RankView::OnEnable() {
    // False until Start has built the first board, so an enable before that builds nothing.
    if (isCreated) CreateRankList();
}

void RankView::CreateRankList() {
    if (isCreated) ClearRows();
    // Set after ClearRows, which resets it.
    isCreated = true;
    GenerateRanks();

    for (size_t i = 0; i < rankList.size(); ++i) {
        RankLine* row = AddRow();
        if (!row) return;
        row->SetName(rankList[i].name);
        row->SetIsPlayer(rankList[i].isPlayer);
        // Each name's own badge, so the rows tell apart at a glance.
        row->SetPortret(std::string(kPortraitPrefix) + rankList[i].name);
        row->SetRank(std::to_string(i + 1));
        row->SetScore(std::to_string(rankList[i].score));
    }

    // Below every rival the player is shown far down, nearer the top the
    // closer the score comes to the weakest rival's.
    const size_t n = rankList.size();
    // The far-down display needs at least one rival, the player in last place and a row for each
    // entry.
    if (n < 2 || !rankList.back().isPlayer || rankLines.size() != n) return;
    const int32_t above = rankList[n - 2].score;
    // A rival on 0 points leaves nothing to divide by: the player is level with it.
    const float share =
        above > 0
            ? std::clamp(static_cast<float>(rankList.back().score) / static_cast<float>(above), 0.0f, 1.0f)
            : 1.0f;
    const float rank = static_cast<float>(kFarDownRank) +
                       static_cast<float>(static_cast<int32_t>(n) - 2 - kFarDownRank) * share;
    if (RankLine* player = rankLines.back().get())
        player->SetRank(std::to_string(static_cast<int32_t>(rank)));
    if (RankLine* gap = AddRow()) {
        gap->InitLine("...", "...", "...");
        Transform& t = gap->transform();
        // Moves the "..." row up one place, from below the player's row to above it.
        t.SetSiblingIndex(std::max(t.GetSiblingIndex() - 1, 0));
    }
}

void RankView::GenerateRanks() {
    // Seeding again before each build gives the rivals the same scores every time the board opens,
    // as long as the best possible score and the list of names stay the same.
    Random::InitState(static_cast<uint32_t>(seed));
    rankList.clear();
    const float best = static_cast<float>(ClothesLibrary::maxPossibleFashionScore);
    // With a best score of 1000 the rivals are drawn between 800 and 900.
    const int low = static_cast<int>(std::floor(kRivalLow * best));
    const int high = static_cast<int>(std::floor(kRivalHigh * best));
    for (const RankInfo& rival : rankUsers) {
        RankInfo entry = rival;
        entry.score = Random::Range(low, high);
        entry.isPlayer = false;
        rankList.push_back(std::move(entry));
    }
    RankInfo player;
    player.name = std::string(RankLine::kPlayerName);
    player.isPlayer = true;
    // Without a panel the player stays at the default score of 0.
    if (ScorePanel* panel = GamePlay::scorePanel.get()) player.score = panel->realScore;
    rankList.push_back(std::move(player));
    // The player is added last and the sort is stable, so on equal scores the player stands below
    // the rival.
    std::stable_sort(rankList.begin(), rankList.end(),
                     [](const RankInfo& a, const RankInfo& b) { return a.score > b.score; });
}

RankLine* RankView::AddRow() {
    GameObject* object = Scene::Instantiate(rankLineRef, holder.get());
    RankLine* row = object ? object->GetComponent<RankLine>() : nullptr;
    if (row) rankLines.push_back(row);
    return row;
}

void RankView::ClearRows() {
    for (const Ref<RankLine>& row : rankLines)
        if (RankLine* line = row.get()) Scene::Destroy(&line->gameObject());
    rankLines.clear();
    isCreated = false;
    if (Transform* box = holder.get()) box->SetPosition(defHolderPosition);
}

} // namespace aisle
