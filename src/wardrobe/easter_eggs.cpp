#include "wardrobe/easter_eggs.h"

#include "core/game.h"
#include "core/game_play.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "store/floor/item.h"

namespace aisle {

namespace {
constexpr float kFlyUpShare = 0.85f; // of the way from the camera to this component
constexpr float kShownScale = 0.75f;
constexpr float kSpinDegreesPerSecond = 140.0f;
} // namespace

bool EasterEggs::IsFoundedEgg(const Item& m_item) {
    return EasterEggsSave::IsFound(m_item.itemName);
}

void EasterEggs::Awake() {
    GamePlay::easterEggs = this;
    timer = timerDelay;
}

void EasterEggs::FoundEgg(Item& m_item) {
    Game::isNeedSave = true;
    unlockedEggs.push_back(m_item.itemName);

    Transform& egg = m_item.transform();
    if (const Camera* camera = Camera::main()) {
        const Transform& view = camera->transform();
        const float d = glm::distance(view.position(), transform().position());
        egg.SetPosition(view.position() + kFlyUpShare * d * view.forward());
    }
    egg.SetLocalScale(egg.localScale() * (kShownScale));
    if (!foundFX.empty())
        if (GameObject* fx = Scene::Instantiate(foundFX)) fx->transform().SetPosition(egg.position());

    // Out of the shopping for good: no second tap, no cart, no undo.
    if (auto* col = m_item.gameObject().GetComponent<BoxCollider>()) col->SetEnabled(false);
    m_item.inCart = true;
    m_item.isTouched = true;

    // A find that starts while another shows takes over; the earlier egg stays where it flew.
    foundItem = &m_item;
    isShow = true;
    timer = timerDelay;
    if (GameObject* text = findText.get()) text->SetActive(true);
}

void EasterEggs::FixedUpdate() {
    if (!isShow) return;
    if (timer > 0.0f) {
        timer -= Time::fixedDeltaTime;
        if (Item* egg = foundItem.get()) {
            Transform& t = egg->transform();
            t.SetLocalRotation(
                t.localRotation() *
                Transform::EulerToQuat({0.0f, kSpinDegreesPerSecond * Time::fixedDeltaTime, 0.0f}));
        }
        return;
    }
    if (Item* egg = foundItem.get()) Scene::Destroy(&egg->gameObject());
    foundItem = nullptr;
    if (GameObject* text = findText.get()) text->SetActive(false);
    isShow = false;
}

} // namespace aisle
