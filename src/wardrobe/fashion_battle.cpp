/*
 * Runs one fashion duel from walk-in to result. Restart sets the stage and enters SETUP; the end
 * of the intro makes it READY, StartBattle moves it to FIGHTING, and the verdict steps end it in
 * WON or LOST, while OnExitBattle can break off at any point and sets LEFT. Nothing blocks: the
 * button and event handlers start counters, and FixedUpdate advances the camera move, walk-in,
 * verdict and shake side by side. The battle count ties the duels together, since it seeds the
 * choice of rival, sets the rival's score and rises with a win.
 */
#include "wardrobe/fashion_battle.h"

#include "core/core_hooks.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "core/saturating.h"
#include "map/player_avatar.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/bridge/master_control.h"
#include "wardrobe/battle_enemy.h"
#include "wardrobe/battle_panel.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/rank_view.h"
#include "wardrobe/score_panel.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

namespace aisle {

namespace {

// Each timed motion is a number of passes and a wait in seconds between them, so its length is
// their product: 119 passes at 0.015 s take about 1.8 s, and the 60 intro passes at 0.02 s about
// 1.2 s. The battle button can therefore appear while the camera is still moving.
constexpr int kCameraPasses = 119;
constexpr float kCameraWait = 0.015f;
constexpr int kIntroPasses = 60;
constexpr float kIntroWait = 0.02f;
constexpr float kFightDelay = 1.5f;
constexpr float kFightLength = 1.05f;
// Shared by the swell and the settle, and also the divisor of the easing in ScaleWinnerPanel, so
// changing it alters both length and curve.
constexpr int kSwellPasses = 30;
constexpr float kSwellWait = 0.015f;
constexpr float kSettleWait = 0.01f;
constexpr float kSwellScale = 1.2f;
constexpr float kKickDelay = 0.5f;
constexpr float kWinPanelDelay = 1.5f;
constexpr float kLosePanelDelay = 2.0f;
constexpr float kShortFade = 0.05f;
constexpr float kIdleFade = 0.15f;
constexpr int kShakeDrifts = 9;
constexpr int kShakeDriftPasses = 30;
constexpr float kShakeDriftWait = 0.03f;
constexpr float kShakeHold = 0.1f;
constexpr float kShakeReach = 0.15f;
constexpr int kShakeHomePasses = 10;
constexpr float kShakeHomeWait = 0.015f;

// Like the helpers below, does nothing when the reference is unset or its object is gone, so a
// scene without some panel or label still plays the duel through.
void SetVisible(const Ref<GameObject>& object, bool visible) {
    if (GameObject* go = object.get()) go->SetActive(visible);
}

void SetText(const Ref<Text>& label, std::string value) {
    if (Text* t = label.get()) t->text = std::move(value);
}

void Play(const Ref<Animator>& animator, std::string_view state) {
    if (Animator* a = animator.get()) a->Play(state);
}

void CrossFade(const Ref<Animator>& animator, std::string_view state, float time) {
    if (Animator* a = animator.get()) a->CrossFade(state, time);
}

RectTransform* RectOf(const Ref<GameObject>& panel) {
    GameObject* go = panel.get();
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

Camera* MapCamera() {
    return IsPresent(GamePlay::cam) ? GamePlay::cam.get() : nullptr;
}

// Lands exactly on the target instead of overshooting: from 0 to 1 with step 0.3 it gives 0.3,
// 0.6, 0.9, 1. A step of 0 leaves the point where it is, and the zero-length test keeps the
// division below from running on equal points.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float step) {
    const glm::vec3 way = to - from;
    const float length = glm::length(way);
    if (length <= step || length == 0.0f) return to;
    return from + way / length * step;
}

} // namespace

int32_t FashionBattle::RivalScore(int32_t count, int32_t playerScore,
                                  const std::array<int32_t, kLadderRungs>& ladder) {
    int32_t rival = 0;
    if (count >= 0 && count < kLadderRungs) {
        rival = ladder[static_cast<size_t>(count)];
    } else {
        // 100 per battle won, from 10 below to 20 above; the count is bounded
        // on load, so the product stays far inside int32.
        rival = 100 * count + 5 * Random::Range(-2, 5);
    }
    // Scores that match are split by putting the rival 5 below: with the player at 300, a rival
    // rolled at 300 becomes 295. This applies to ladder scores too.
    if (rival == playerScore) rival = playerScore - 5;
    return rival;
}

void FashionBattle::Awake() {
    GamePlay::fashionBattle = this;
}

// Remembers the resting layout that ResetScorePanels returns to, so it has to be read before a
// duel swells a panel. One scale, that of the first score label, serves both panels.
void FashionBattle::Start() {
    if (RectTransform* r = RectOf(scorePanel1)) baseScorePos1 = r->anchoredPosition;
    if (RectTransform* r = RectOf(scorePanel2)) baseScorePos2 = r->anchoredPosition;
    if (Text* t = scoreText1.get()) baseScale = t->transform().localScale();
}

void FashionBattle::OnDestroy() {
    // Clears the registry entry just when it still points here; a newer instance that registered
    // itself in Awake keeps its place.
    if (GamePlay::fashionBattle.get() == this) GamePlay::fashionBattle = nullptr;
}

void FashionBattle::SetState(BATTLESTATE n_state) {
    state = n_state;
}

int32_t FashionBattle::PlayerScore() {
    if (IsPresent(GamePlay::scorePanel)) return GamePlay::scorePanel->realScore;
    // The score panel wakes with the wardrobe's menu; before the player has
    // opened it, the library holds the same score the panel would show.
    return IsPresent(GamePlay::clothesLibrary) ? GamePlay::clothesLibrary->FashionScore() : 0;
}

BattleEnemy* FashionBattle::Enemy() const {
    return activeEnemy.get();
}

Transform* FashionBattle::PlayerModel() const {
    Animator* a = playerAnimator.get();
    return a ? &a->transform() : nullptr;
}

// A duel left in the middle of the swell leaves the winner's panel enlarged, so the scale is put
// back along with the position.
void FashionBattle::ResetScorePanels() {
    for (auto [panel, pos] :
         {std::pair{&scorePanel1, baseScorePos1}, std::pair{&scorePanel2, baseScorePos2}}) {
        if (RectTransform* r = RectOf(*panel)) r->anchoredPosition = pos;
        if (GameObject* go = panel->get()) go->transform().SetLocalScale(baseScale);
    }
}

// Serves the first duel and each later one, so it first undoes what the last one left: panel
// layout, pending verdict, effects and rival. The new rival and all counters are set up after
// that.
void FashionBattle::Restart() {
    Play(animatorUI, "Idle");
    ResetScorePanels();
    verdict = VERDICT::NONE;
    ClearFX();

    if (BattleEnemy* old = Enemy()) Scene::Destroy(&old->gameObject());
    activeEnemy = nullptr;
    // The rival's figure and outfit follow from the battle count alone; its
    // own roll reseeds from the clock, so what is drawn after it does not.
    Random::InitState(static_cast<uint32_t>(battleCount));
    if (!enemies.empty()) {
        // This has to stay the first draw after seeding; another draw put before it would change
        // which rival a given battle count brings. The upper bound is exclusive, so the pick is a
        // valid index.
        const int pick = Random::Range(0, static_cast<int>(enemies.size()));
        const BattleEnemy* original = enemies[static_cast<size_t>(pick)].get();
        // With a dead template or no enemy point the duel goes on without a rival, which is why
        // each use of Enemy() tests for null.
        if (original && enemyPoint.get()) {
            GameObject* rival = Scene::Instantiate(original->gameObject());
            if (rival) {
                rival->transform().SetPosition(enemyPoint->position());
                rival->transform().SetRotation(enemyPoint->rotation());
                rival->SetActive(true);
                activeEnemy = rival->GetComponent<BattleEnemy>();
            }
        }
    } else {
        Debug::LogWarning(gameObject().name + " FashionBattle: no rival templates");
    }

    if (IsPresent(GamePlay::playerAvatar) && playerPoint.get()) {
        GamePlay::playerAvatar->SetAvatarPosition(playerPoint->position());
        // Turned to the stage as well, so the walk-in faces the audience.
        if (Transform* model = PlayerModel()) model->SetRotation(playerPoint->rotation());
    }

    for (const Ref<GameObject>* hidden : {&battleButton, &winPanel, &losePanel, &scorePanel1, &scorePanel2})
        SetVisible(*hidden, false);
    SetVisible(RVbutton, false);

    if (RankView* board = rankView.get(); board && !board->rankUsers.empty()) {
        const int pick = Random::Range(0, static_cast<int>(board->rankUsers.size()));
        SetText(enemyNameText, board->rankUsers[static_cast<size_t>(pick)].name);
    }

    if (Camera* cam = MapCamera()) {
        // The camera's present place is the end of the move, not its start: it begins 4 units
        // further forward and pulls back. It must be read here, before the first pass moves the
        // camera.
        cameraFinishPosition = cam->transform().position();
        cameraStartPosition = cameraFinishPosition + 4.0f * cam->transform().forward();
        cameraMove.Start(kCameraPasses, kCameraWait);
    }

    CrossFade(playerAnimator, "Walking", kShortFade);
    if (BattleEnemy* rival = Enemy()) rival->CrossFade("Walking", kShortFade);
    // One step length, measured on the player's path, moves both figures: 3 units over 60 passes
    // give 0.05 a pass. A rival with a shorter path arrives early and waits; one with a longer
    // path is still short of its point when the intro ends. Without both player points the step is
    // 0 and neither walks.
    introStep = 0.0f;
    if (playerPoint.get() && playerPoint2.get())
        introStep = glm::length(playerPoint2->position() - playerPoint->position()) / kIntroPasses;
    intro.Start(kIntroPasses, kIntroWait);
    SetState(BATTLESTATE::SETUP);
}

void FashionBattle::FixedUpdate() {
    const float dt = Time::fixedDeltaTime;
    AdvanceCameraMove(dt);
    AdvanceIntro(dt);
    AdvanceVerdict(dt);
    AdvanceShake(dt);
}

void FashionBattle::AdvanceCameraMove(float dt) {
    Camera* cam = MapCamera();
    if (!cam) {
        cameraMove.Stop();
        return;
    }
    cameraMove.Advance(dt, [&](int pass) {
        // Passes count from 0, so t grows by 1/120 a pass. The position is set outright from the
        // two stored ends, so a shake's offset is overwritten at the next pass while this move
        // runs.
        const float t = static_cast<float>(pass + 1) / static_cast<float>(kCameraPasses + 1);
        cam->transform().SetPosition(glm::mix(cameraStartPosition, cameraFinishPosition, t));
    });
}

void FashionBattle::AdvanceIntro(float dt) {
    const bool done = intro.Advance(dt, [&](int) {
        Transform* model = PlayerModel();
        if (model && playerPoint2.get())
            model->SetPosition(MoveTowards(model->position(), playerPoint2->position(), introStep));
        BattleEnemy* rival = Enemy();
        if (rival && enemyPoint2.get())
            rival->transform().SetPosition(
                MoveTowards(rival->transform().position(), enemyPoint2->position(), introStep));
    });
    // Reached once per intro, on its last pass; this is where the button appears and StartBattle
    // begins to accept taps.
    if (!done) return;
    CrossFade(playerAnimator, "Idle", kIdleFade);
    if (BattleEnemy* rival = Enemy()) rival->CrossFade("Idle", kIdleFade);
    SetVisible(battleButton, true);
    SetState(BATTLESTATE::READY);
}

void FashionBattle::StartBattle() {
    // Drops taps during the walk-in and repeated taps, which would otherwise restart the verdict
    // countdown and roll the scores again.
    if (state != BATTLESTATE::READY) return;
    CrossFade(playerAnimator, "LookRight", kShortFade);
    if (BattleEnemy* rival = Enemy()) rival->CrossFade("LookLeft", kShortFade);
    SetVisible(battleButton, false);

    SetVisible(scorePanel1, true);
    score1 = PlayerScore();
    SetText(scoreText1, std::to_string(score1));
    SetVisible(scorePanel2, true);
    // Taken before OnWinBattle raises the count, and stored, because beyond the ladder each call
    // rolls a new value.
    score2 = RivalScore(battleCount, score1, enemyScores);
    SetText(scoreText2, std::to_string(score2));

    verdict = VERDICT::FIGHT;
    verdictLeft = kFightDelay;
    SetState(BATTLESTATE::FIGHTING);
}

void FashionBattle::AdvanceVerdict(float dt) {
    if (verdict == VERDICT::NONE) return;
    verdictLeft -= dt;
    // Steps add their wait to verdictLeft rather than setting it, so overshoot carries over and a
    // long tick runs several steps: 0.03 s covers two swell passes. From the tap, the result panel
    // comes after about 5.3 s on a win and 5.8 s on a loss.
    while (verdict != VERDICT::NONE && verdictLeft <= 0.0f)
        RunVerdictStep();
}

void FashionBattle::ScaleWinnerPanel(int pass, float target) {
    GameObject* winner = (IsWin() ? scorePanel1 : scorePanel2).get();
    if (!winner) return;
    const float t = std::clamp(static_cast<float>(pass) / kSwellPasses, 0.0f, 1.0f);
    glm::vec3 scale = winner->transform().localScale();
    // Each pass closes pass/30 of the gap that remains, not of the whole way: pass 0 changes
    // nothing, pass 15 halves what is left and pass 29 closes nearly all of it. Growth starts
    // gently and ends at the target without the starting scale being stored; z is left alone.
    scale.x += (target * baseScale.x - scale.x) * t;
    scale.y += (target * baseScale.y - scale.y) * t;
    winner->transform().SetLocalScale(scale);
}

void FashionBattle::RunVerdictStep() {
    switch (verdict) {
    case VERDICT::FIGHT:
        Play(animatorUI, "Fight");
        verdict = VERDICT::HIDE_LOSER;
        verdictLeft += kFightLength;
        break;
    case VERDICT::HIDE_LOSER:
        SetVisible(IsWin() ? scorePanel2 : scorePanel1, false);
        // Adds no wait, so the first swell pass runs in the same tick that hides the loser.
        verdict = VERDICT::SWELL;
        verdictPass = 0;
        break;
    case VERDICT::SWELL:
        ScaleWinnerPanel(verdictPass++, kSwellScale);
        verdictLeft += kSwellWait;
        if (verdictPass == kSwellPasses) {
            verdict = VERDICT::SETTLE;
            verdictPass = 0;
        }
        break;
    case VERDICT::SETTLE:
        ScaleWinnerPanel(verdictPass++, 1.0f);
        verdictLeft += kSettleWait;
        if (verdictPass == kSwellPasses) verdict = VERDICT::KICK;
        break;
    case VERDICT::KICK:
        if (IsWin())
            CrossFade(playerAnimator, "KickRight", kShortFade);
        else if (BattleEnemy* rival = Enemy())
            rival->CrossFade("KickLeft", kShortFade);
        verdict = VERDICT::OUTCOME;
        verdictLeft += kKickDelay;
        break;
    case VERDICT::OUTCOME:
        if (IsWin()) {
            // Count and money change here, 1.5 s before the win panel shows, so leaving during
            // that pause keeps the reward.
            OnWinBattle();
            verdictLeft += kWinPanelDelay;
        } else {
            OnLoseBattle();
            verdictLeft += kLosePanelDelay;
        }
        verdict = VERDICT::SHOW_PANEL;
        break;
    case VERDICT::SHOW_PANEL:
        verdict = VERDICT::NONE;
        if (IsWin()) {
            SetVisible(winPanel, true);
            SetState(BATTLESTATE::WON);
        } else {
            SetVisible(losePanel, true);
            Play(animatorUI, "LoseShow");
            SetState(BATTLESTATE::LOST);
        }
        break;
    case VERDICT::NONE:
        break;
    }
}

void FashionBattle::OnWinBattle() {
    battleCount = SaturatingAdd(battleCount, 1);
    Transform* model = PlayerModel();
    BattleEnemy* rival = Enemy();
    // Both effects are placed before the rival is moved below, as they take their spots from where
    // the figures stand now.
    if (model) SpawnFX(winFX, model->position(), 1.75f);
    if (rival) SpawnFX(loseFX, rival->transform().position() + glm::vec3(0, 1, 0), 1.5f);
    SetText(rewardText, "+" + std::to_string(rewardMoney) + "$");
    GamePlay::IncreaseGlobalMoney(rewardMoney);
    // The beaten rival steps off the stage, behind the win card.
    if (rival && losePanel.get()) rival->transform().SetPosition(losePanel->transform().position());
    SetVisible(RVbutton, MasterControl::IsVideoAvailable());
}

// The battle count stays as it was, so the next Restart seeds the same value and picks the same
// rival template again.
void FashionBattle::OnLoseBattle() {
    Transform* model = PlayerModel();
    if (BattleEnemy* rival = Enemy()) SpawnFX(winFX, rival->transform().position(), 1.75f);
    if (model) SpawnFX(loseFX, model->position() + glm::vec3(0, 1, 0), 1.5f);
    if (IsPresent(GamePlay::playerAvatar) && losePoint.get())
        GamePlay::playerAvatar->SetAvatarPosition(losePoint->position());
}

void FashionBattle::SpawnFX(const Ref<GameObject>& original, const glm::vec3& at, float scale) {
    const GameObject* source = original.get();
    if (!source) return;
    GameObject* fx = Scene::Instantiate(*source);
    if (!fx) return;
    fx->transform().SetPosition(at);
    // glm takes w first, so this is no rotation at all; it wipes the template's own turn before
    // the tilt of -90 degrees about x is added.
    fx->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    fx->transform().SetLocalScale(fx->transform().localScale() * (scale));
    fx->transform().SetLocalEulerAngles(fx->transform().localEulerAngles() + glm::vec3(-90.0f, 0.0f, 0.0f));
    // Shows the copy even when the original is kept inactive in the scene.
    fx->SetActive(true);
    spawnedFX.emplace_back(fx);
}

void FashionBattle::ClearFX() {
    // An effect may already be gone by itself, hence the test on each reference before destroying
    // it.
    for (const Ref<GameObject>& fx : spawnedFX)
        if (GameObject* go = fx.get()) Scene::Destroy(go);
    spawnedFX.clear();
}

void FashionBattle::OnNewBattleButton() {
    CrossFade(playerAnimator, "Idle", kShortFade);
    SetVisible(RVbutton, false);
    // Old listeners go first so that repeated presses don't stack up and one reward starts one
    // duel. The call clears every listener of the event, not just this object's, and the new one
    // must be in place before the video is asked for.
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool rewarded) { OnRewardVideoEnd(rewarded); });
    MasterControl::ShowRewardedVideo();
}

void FashionBattle::OnRewardVideoEnd(bool isRewarded) {
    // Without a reward the finished duel's result stays up, and the button returns if another
    // video can be shown.
    if (isRewarded) {
        Restart();
        return;
    }
    SetVisible(RVbutton, MasterControl::IsVideoAvailable());
}

void FashionBattle::OnExitBattle() {
    Play(playerAnimator, "Idle");
    if (BattleEnemy* rival = Enemy()) Scene::Destroy(&rival->gameObject());
    activeEnemy = nullptr;
    ClearFX();
    SetVisible(scorePanel1, false);
    SetVisible(scorePanel2, false);
    // A running intro would otherwise finish later and set READY over LEFT, and a pending verdict
    // could still pay out or open a panel after the player has gone.
    cameraMove.Stop();
    intro.Stop();
    verdict = VERDICT::NONE;
    SetState(BATTLESTATE::LEFT);
    if (BattlePanel* panel = battlePanel.get()) panel->Restart();
}

void FashionBattle::OnAnimationEvent(std::string_view name) {
    if (name == "CameraShake") CameraShake();
}

// Started by an animation event. The camera's place at this moment is the centre of the shake and
// where it comes to rest: nine slow drifts toward random offsets of up to 0.15 per axis, each
// followed by a short hold, then a glide home, a little over 9 s in all.
void FashionBattle::CameraShake() {
    Camera* cam = MapCamera();
    if (!cam) return;
    shakeBase = cam->transform().position();
    shakePass = 0;
    shakeHold = 0.0f;
    shakeHome.Stop();
    shakeOffset = {Random::Range(-kShakeReach, kShakeReach), Random::Range(-kShakeReach, kShakeReach),
                   Random::Range(-kShakeReach, kShakeReach)};
    shakeDrift.Start(kShakeDriftPasses, kShakeDriftWait);
}

void FashionBattle::AdvanceShake(float dt) {
    Camera* cam = MapCamera();
    if (!cam) return;
    Transform& eye = cam->transform();
    // Each pass covers 1% of the remaining way, so the 30 passes of a drift go only about 26% of
    // it (1 - 0.99^30). The visible sway is much smaller than the reach suggests.
    if (shakeDrift.Advance(
            dt, [&](int) { eye.SetPosition(glm::mix(eye.position(), shakeBase + shakeOffset, 0.01f)); })) {
        shakeHold = kShakeHold;
        return;
    }
    if (shakeHold > 0.0f) {
        shakeHold -= dt;
        if (shakeHold > 0.0f) return;
        // The first drift was started by CameraShake, so this starts eight more, for counts 1 to
        // 8; the ninth hold leads to the glide home.
        if (++shakePass < kShakeDrifts) {
            shakeOffset = {Random::Range(-kShakeReach, kShakeReach), Random::Range(-kShakeReach, kShakeReach),
                           Random::Range(-kShakeReach, kShakeReach)};
            shakeDrift.Start(kShakeDriftPasses, kShakeDriftWait);
        } else {
            shakeHome.Start(kShakeHomePasses, kShakeHomeWait);
        }
        return;
    }
    // Ten passes at 10% still leave about 35% of the distance (0.9^10), so the last one is
    // followed by a jump to the exact base.
    if (shakeHome.Advance(dt, [&](int) { eye.SetPosition(glm::mix(eye.position(), shakeBase, 0.1f)); }))
        eye.SetPosition(shakeBase);
}

} // namespace aisle
