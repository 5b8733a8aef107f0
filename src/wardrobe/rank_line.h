#pragma once
// RankLine: one row of the leaderboard: the rank, the name, the score and a
// portrait. The player's own row ("You") is written in green.
//
// Scene data of the row template, e.g.
//   { "type": "RankLine", "rankText": "rank:Text", "nameText": "name:Text", "scoreText": "score:Text",
//     "portretImage": "portrait:Image" }
#include "platform/reflect.h"

#include <string>
#include <string_view>

namespace aisle {

class Image;
class Text;

class RankLine : public Component {
  public:
    static constexpr std::string_view kTypeName = "RankLine";
    template <class F> static void Reflect(F& f) {
        f.data("rankText", &RankLine::rankText)
            .data("nameText", &RankLine::nameText)
            .data("scoreText", &RankLine::scoreText)
            .data("portretImage", &RankLine::portretImage)
            .data("isPlayer", &RankLine::isPlayer);
    }

    // The name the player's own row carries.
    static constexpr std::string_view kPlayerName = "You";

    void InitLine(std::string_view rank, std::string_view name, std::string_view score);
    void SetName(std::string_view name);
    void SetRank(std::string_view rank);
    void SetScore(std::string_view score);
    void SetPortret(std::string_view sprite);
    void SetIsPlayer(bool mode) { isPlayer = mode; }

    // ---- scene data ----
    Ref<Text> rankText;
    Ref<Text> nameText;
    Ref<Text> scoreText;
    Ref<Image> portretImage;
    bool isPlayer = false;
};

} // namespace aisle
