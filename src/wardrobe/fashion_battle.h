#pragma once
// FashionBattle: the battle stage of the world map. The avatar and a
// generated rival walk in, the battle button compares the outfit's fashion
// score with the rival's, the winner's score panel swells, the winner kicks,
// and a win pays `rewardMoney` while a loss knocks the avatar aside. The
// rival's score climbs a fixed ladder for the first four battles and then by
// 100 per battle won, so the outfit has to keep improving.
//
// The stage's timed sequences (camera pull-back, walk-in, verdict, outcome,
// camera shake) advance on the fixed step; a wait shorter than a step runs
// several of a loop's passes in one step, so every sequence takes its own
// time whatever the step.
//
// Scene data, e.g.
//   { "type": "FashionBattle", "animatorUI": "battleMenu:Animator", "winFX": "battleWinFX",
//     "loseFX": "battleLoseFX", "playerPoint": "battlePlayerPoint", "playerPoint2": "battlePlayerPoint2",
//     "enemyPoint": "battleEnemyPoint", "enemyPoint2": "battleEnemyPoint2", "losePoint": "battleLosePoint",
//     "winPanel": "battleWin", "losePanel": "battleLose", "RVbutton": "battleNewVideo",
//     "battleButton": "battleFight", "scorePanel1": "battleScore1", "scorePanel2": "battleScore2",
//     "scoreText1": "battleScoreText1:Text", "scoreText2": "battleScoreText2:Text",
//     "enemyNameText": "battleRivalName:Text", "rewardText": "battleReward:Text",
//     "playerAnimator": "avatarModel:Animator", "enemies": ["rivalA:BattleEnemy"],
//     "rankView": "leaderMenu:RankView", "battlePanel": "battlePanel:BattlePanel" }
// The rival templates and the effects are hidden objects of the scene that
// each battle copies.
#include "platform/component.h"
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class Animator;
class BattleEnemy;
class BattlePanel;
class GameObject;
class RankView;
class Text;
class Transform;

// Where the stage is: set up (walk-in running), ready (battle button),
// fighting (scores to outcome), won or lost (their panel), left.
enum class BATTLESTATE { EMPTY, SETUP, READY, FIGHTING, WON, LOST, LEFT };

template <> struct EnumNames<BATTLESTATE> {
    static constexpr std::array<std::string_view, 7> names{"EMPTY", "SETUP", "READY", "FIGHTING",
                                                           "WON",   "LOST",  "LEFT"};
};

class FashionBattle : public Component {
  public:
    static constexpr std::string_view kTypeName = "FashionBattle";
    template <class F> static void Reflect(F& f) {
        f.data("animatorUI", &FashionBattle::animatorUI)
            .data("winFX", &FashionBattle::winFX)
            .data("loseFX", &FashionBattle::loseFX)
            .data("playerPoint", &FashionBattle::playerPoint)
            .data("playerPoint2", &FashionBattle::playerPoint2)
            .data("enemyPoint", &FashionBattle::enemyPoint)
            .data("enemyPoint2", &FashionBattle::enemyPoint2)
            .data("losePoint", &FashionBattle::losePoint)
            .data("winPanel", &FashionBattle::winPanel)
            .data("losePanel", &FashionBattle::losePanel)
            .data("RVbutton", &FashionBattle::RVbutton)
            .data("battleButton", &FashionBattle::battleButton)
            .data("scorePanel1", &FashionBattle::scorePanel1)
            .data("scorePanel2", &FashionBattle::scorePanel2)
            .data("centerPoint1", &FashionBattle::centerPoint1)
            .data("centerPoint2", &FashionBattle::centerPoint2)
            .data("scoreText1", &FashionBattle::scoreText1)
            .data("scoreText2", &FashionBattle::scoreText2)
            .data("enemyNameText", &FashionBattle::enemyNameText)
            .data("rewardText", &FashionBattle::rewardText)
            .data("playerAnimator", &FashionBattle::playerAnimator)
            .data("enemies", &FashionBattle::enemies)
            .data("rankView", &FashionBattle::rankView)
            .data("battlePanel", &FashionBattle::battlePanel)
            .data("rewardMoney", &FashionBattle::rewardMoney)
            .data("enemyScores", &FashionBattle::enemyScores)
            .state("state", &FashionBattle::state)
            .state("activeEnemy", &FashionBattle::activeEnemy)
            .state("score1", &FashionBattle::score1)
            .state("score2", &FashionBattle::score2)
            .state("baseScorePos1", &FashionBattle::baseScorePos1)
            .state("baseScorePos2", &FashionBattle::baseScorePos2)
            .state("baseScale", &FashionBattle::baseScale)
            .state("cameraStartPosition", &FashionBattle::cameraStartPosition)
            .state("cameraFinishPosition", &FashionBattle::cameraFinishPosition)
            .method("StartBattle", &FashionBattle::StartBattle)
            .method("OnNewBattleButton", &FashionBattle::OnNewBattleButton)
            .method("OnExitBattle", &FashionBattle::OnExitBattle)
            .method("CameraShake", &FashionBattle::CameraShake);
    }

    // Battles won so far; FashionBattle.sav keeps it (BattlePanel).
    static inline int32_t battleCount = 0;
    static constexpr int kLadderRungs = 4;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // "CameraShake" from the stage's animation events.
    void OnAnimationEvent(std::string_view name) override;

    void Restart();
    void StartBattle();
    void OnNewBattleButton();
    void OnExitBattle();
    void CameraShake();
    BATTLESTATE GetState() const { return state; }
    // The outfit's fashion score as the score panel shows it.
    static int32_t PlayerScore();

    // The rival's score in battle number `count`: the ladder, then 100 per
    // battle won with a spread drawn from the shared generator; a tie with
    // the player's score goes to the player.
    static int32_t RivalScore(int32_t count, int32_t playerScore,
                              const std::array<int32_t, kLadderRungs>& ladder);

    // ---- scene data ----
    Ref<Animator> animatorUI;
    Ref<GameObject> winFX;
    Ref<GameObject> loseFX;
    Ref<Transform> playerPoint;
    Ref<Transform> playerPoint2;
    Ref<Transform> enemyPoint;
    Ref<Transform> enemyPoint2;
    Ref<Transform> losePoint;
    Ref<GameObject> winPanel;
    Ref<GameObject> losePanel;
    Ref<GameObject> RVbutton;
    Ref<GameObject> battleButton;
    Ref<GameObject> scorePanel1;
    Ref<GameObject> scorePanel2;
    Ref<Transform> centerPoint1;
    Ref<Transform> centerPoint2;
    Ref<Text> scoreText1;
    Ref<Text> scoreText2;
    Ref<Text> enemyNameText;
    Ref<Text> rewardText;
    Ref<Animator> playerAnimator;
    std::vector<Ref<BattleEnemy>> enemies;
    Ref<RankView> rankView;
    Ref<BattlePanel> battlePanel;
    int32_t rewardMoney = 500;
    std::array<int32_t, kLadderRungs> enemyScores{20, 100, 210, 320};

    // ---- working state ----
    BATTLESTATE state = BATTLESTATE::EMPTY;
    Ref<BattleEnemy> activeEnemy;
    int32_t score1 = 0;
    int32_t score2 = 0;
    glm::vec2 baseScorePos1{0.0f};
    glm::vec2 baseScorePos2{0.0f};
    glm::vec3 baseScale{1.0f};
    glm::vec3 cameraStartPosition{0.0f};
    glm::vec3 cameraFinishPosition{0.0f};

  private:
    // One timed loop: `count` passes, each followed by `wait` seconds.
    struct TimedLoop {
        int index = 0;
        int count = 0;
        float wait = 0.0f;
        float left = 0.0f; // seconds until the next pass
        bool running() const { return index < count; }
        void Start(int n_count, float n_wait, float delay = 0.0f) {
            index = 0;
            count = n_count;
            wait = n_wait;
            left = delay;
        }
        void Stop() { index = count = 0; }
        // Runs every pass due within `dt`; true when the last one ran now.
        template <class F> bool Advance(float dt, F&& pass) {
            if (!running()) return false;
            left -= dt;
            while (running() && left <= 0.0f) {
                pass(index++);
                left += wait;
            }
            return !running();
        }
    };
    // The verdict and the outcome, one step after another.
    enum class VERDICT { NONE, FIGHT, HIDE_LOSER, SWELL, SETTLE, KICK, OUTCOME, SHOW_PANEL };

    void SetState(BATTLESTATE n_state);
    void AdvanceCameraMove(float dt);
    void AdvanceIntro(float dt);
    void AdvanceVerdict(float dt);
    void AdvanceShake(float dt);
    void RunVerdictStep();
    void ScaleWinnerPanel(int pass, float target);
    void OnWinBattle();
    void OnLoseBattle();
    void OnRewardVideoEnd(bool isRewarded);
    void SpawnFX(const Ref<GameObject>& original, const glm::vec3& at, float scale);
    void ClearFX();
    void ResetScorePanels();
    BattleEnemy* Enemy() const;
    Transform* PlayerModel() const;
    bool IsWin() const { return score1 > score2; }

    TimedLoop cameraMove;
    TimedLoop intro;
    float introStep = 0.0f;
    VERDICT verdict = VERDICT::NONE;
    float verdictLeft = 0.0f;
    int verdictPass = 0;
    // The shake: nine drifts toward a random offset, then home.
    TimedLoop shakeDrift;
    TimedLoop shakeHome;
    int shakePass = 0;
    float shakeHold = 0.0f;
    glm::vec3 shakeBase{0.0f};
    glm::vec3 shakeOffset{0.0f};
    std::vector<Ref<GameObject>> spawnedFX;
};

} // namespace aisle
