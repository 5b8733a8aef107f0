// The world map's markers stay readable on every phone size: the labels that
// hang over the world (a shop's level, a district's counter, the avatar's
// speech cloud) and the tutorial's ring with its hint never cover one
// another, the signs on the locked districts' gates or the panels along the
// top of the screen, and none is cut by the
// screen's edge: each lies wholly on the screen or wholly off it. The map is
// the one a player finds after winning the first store once, with the
// tutorial pointing at the supermarket's door. The rectangles are the draw
// list's own.
#include "engine/platform_state.h"
#include "headless/map_paths.h"
#include "platform/camera.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_anchor.h"
#include "platform/ui/text.h"
#include "support/phone_screen_game.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace aisle {
namespace {

using test::PhoneSizes;
using test::SizeName;

struct Marker {
    std::string name;
    Rect rect;
};

std::string Describe(const Marker& m) {
    std::ostringstream out;
    out << m.name << " at (" << m.rect.x << ", " << m.rect.y << ") " << m.rect.width << " x "
        << m.rect.height;
    return out.str();
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::min(a.min(), b.min()), hi = glm::max(a.max(), b.max());
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A label's name as a player reads it: the first words it shows.
std::string Caption(const GameObject& go) {
    std::vector<Text*> texts;
    go.GetComponentsInChildren(texts);
    std::string caption;
    for (const Text* t : texts)
        if (!t->text.empty()) caption += (caption.empty() ? "" : " / ") + t->text;
    return caption.empty() ? go.name : caption;
}

class MapMarkerLayoutTest : public test::PhoneScreenGameTest {
  protected:
    MapMarkerLayoutTest() : PhoneScreenGameTest("aisle_map_marker_layout_") {}

    // A player who has won the first store once and had the map's gift.
    void StartAsReturningPlayer() {
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n2\n20\n35\n1\n0\n5\n0\n0\n0\n0\n0\n";
        std::ofstream(game_->dataDir() / "MapData.sav") << "1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n";
        ASSERT_TRUE(game_->driver().Load("Boot"));
        ASSERT_TRUE(game_->driver().WaitScene("WorldMap", 10));
    }

    // Every label over the world that shows now, the tutorial's ring with its
    // hint as one marker.
    static std::vector<Marker> Markers() {
        std::vector<Marker> markers;
        std::vector<ScreenAnchor*> anchors;
        Scene::FindObjectsOfType(anchors);
        for (const ScreenAnchor* anchor : anchors) {
            const GameObject& go = anchor->gameObject();
            const Image* back = go.GetComponent<Image>();
            if (back && !back->enabled()) continue;
            markers.push_back({Caption(go), go.GetComponent<RectTransform>()->ScreenRect()});
        }
        const GameObject* ring = Scene::Find(map_paths::kTapMarker);
        if (ring && ring->activeInHierarchy()) {
            Rect r = ring->GetComponent<RectTransform>()->ScreenRect();
            for (const Transform* child : ring->transform().children())
                if (child->gameObject().activeInHierarchy())
                    r = Union(r, child->gameObject().GetComponent<RectTransform>()->ScreenRect());
            markers.push_back({"the tutorial's ring", r});
        }
        return markers;
    }

    // The signs on the locked districts' gates, as the map's camera sees them.
    static std::vector<Marker> GateSigns() {
        std::vector<Marker> signs;
        const Camera* camera = Camera::main();
        if (!camera) return signs;
        std::vector<MeshRenderer*> meshes;
        Scene::FindObjectsOfType(meshes);
        for (const MeshRenderer* mesh : meshes) {
            if (mesh->label != "LOCKED") continue;
            const Bounds b = mesh->bounds();
            std::array<glm::vec3, 8> corners, screen;
            for (size_t i = 0; i < corners.size(); ++i)
                corners[i] =
                    b.center + b.extents() * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            camera->WorldToScreenPoints(corners.data(), screen.data(), corners.size());
            glm::vec2 lo(screen[0]), hi(screen[0]);
            for (const glm::vec3& p : screen) {
                lo = glm::min(lo, glm::vec2(p));
                hi = glm::max(hi, glm::vec2(p));
            }
            signs.push_back(
                {"the gate's sign of " + mesh->gameObject().transform().parent()->gameObject().name,
                 Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}});
        }
        return signs;
    }

    // The panels along the top of the play screen: the wallet, the district's
    // counter and the menu button.
    static std::vector<Marker> TopPanels() {
        std::vector<Marker> panels;
        const GameObject* play = Scene::Find(map_paths::kPlayMenu);
        if (!play || !play->activeInHierarchy()) return panels;
        for (const Transform* child : play->transform().children()) {
            const GameObject& go = child->gameObject();
            const RectTransform* rt = go.GetComponent<RectTransform>();
            if (!go.activeInHierarchy() || !rt || rt->anchorMin.y < 1.0f) continue;
            panels.push_back({go.name, rt->ScreenRect()});
        }
        return panels;
    }
};

TEST_P(MapMarkerLayoutTest, MarkersStayApartAndWhollyOnOrOffTheScreen) {
    StartAsReturningPlayer();
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    game_->driver().Seconds(1.0f);
    game_->driver().Tap(w * 0.5f, h * 0.31f); // past the start screen
    game_->driver().Seconds(3.0f);

    const std::vector<Marker> markers = Markers();
    const std::vector<Marker> top = TopPanels();
    const std::vector<Marker> signs = GateSigns();
    ASSERT_GE(top.size(), 3u) << "the wallet, the district's counter and the menu";
    const Rect screen{0.0f, 0.0f, w, h};
    std::vector<Marker> onScreen;
    for (const Marker& m : markers) {
        if (!Overlap(m.rect, screen)) continue;
        EXPECT_TRUE(m.rect.x >= 0.0f && m.rect.y >= 0.0f && m.rect.x + m.rect.width <= w &&
                    m.rect.y + m.rect.height <= h)
            << Describe(m) << " is cut by the screen's edge";
        onScreen.push_back(m);
    }
    ASSERT_GE(onScreen.size(), 4u) << "the supermarket, the district, the cloud and the ring";
    for (size_t i = 0; i < onScreen.size(); ++i) {
        for (size_t j = i + 1; j < onScreen.size(); ++j)
            EXPECT_FALSE(Overlap(onScreen[i].rect, onScreen[j].rect))
                << Describe(onScreen[i]) << " covers " << Describe(onScreen[j]);
        for (const Marker& panel : top)
            EXPECT_FALSE(Overlap(onScreen[i].rect, panel.rect))
                << Describe(onScreen[i]) << " is under " << Describe(panel);
        for (const Marker& sign : signs)
            EXPECT_FALSE(Overlap(onScreen[i].rect, sign.rect))
                << Describe(onScreen[i]) << " covers " << Describe(sign);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, MapMarkerLayoutTest, PhoneSizes(), SizeName);

} // namespace
} // namespace aisle
