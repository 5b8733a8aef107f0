/*
 * Writes one leaderboard row, skipping any label or image that is not linked. InitLine covers the
 * three texts; the portrait is set separately.
 */
#include "wardrobe/rank_line.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace aisle {

namespace {
void Write(const Ref<Text>& label, std::string_view value) {
    if (Text* text = label.get()) text->text = value;
}
} // namespace

void RankLine::InitLine(std::string_view rank, std::string_view name, std::string_view score) {
    SetRank(rank);
    SetName(name);
    SetScore(score);
}

void RankLine::SetName(std::string_view name) {
    Write(nameText, name);
    // The colour depends on an exact match with the name, not on isPlayer.
    if (Text* text = nameText.get(); text && name == kPlayerName) text->color = Color::Green();
}

void RankLine::SetRank(std::string_view rank) {
    Write(rankText, rank);
}

void RankLine::SetScore(std::string_view score) {
    Write(scoreText, score);
}

void RankLine::SetPortret(std::string_view sprite) {
    if (Image* image = portretImage.get()) image->sprite = sprite;
}

} // namespace aisle
