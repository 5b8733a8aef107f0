// Frames in the window under the machine's GL driver (Mesa's software
// rasteriser here, through SDL's offscreen driver when no display is set):
// the median wall time of the game logic and of the rendering over 600
// frames, the frame rate they add up to, and the heap allocations per frame.
//
// BM_WindowFrameStoreAisle renders a store aisle built here (shelves full of
// labelled products, price tags, a shopper, a cart and a shopping-list
// interface); BM_WindowFrameFirstStore renders the game's first store scene
// as it opens, its shoppers walking; BM_WindowFrameStoreLine the same store
// from inside its dairy line, the racks filling the view. The third argument
// is the screen's width: 540 (x 960) or 1080 (x 1920); BM_WindowFrameEmpty's
// fourth is 1 with the post-processing layer. BM_WindowFrameMapRoom renders
// the battle stage, the wardrobe and the loot room. BM_WindowFirstStoreFrame
// times a start: the window opened to the first store frame shown.
#include "../allocation_counter.h"
#include "engine/runtime.h"
#include "headless/backend.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/quality.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "window/window.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace aisle::bench {
namespace {

constexpr int kFrames = 600;

MeshRenderer* AddMesh(const std::string& name, glm::vec3 position, MeshShape shape, glm::vec3 size,
                      Color color, std::string label = {}) {
    GameObject* go = Scene::Create(name);
    go->transform().SetLocalPosition(position);
    auto* r = go->AddComponent<MeshRenderer>();
    r->shape = shape;
    r->size = size;
    r->materials.resize(1);
    r->materials[0].color = color;
    r->label = std::move(label);
    return r;
}

void BuildAisle() {
    GameObject* camera = Scene::Create("Main Camera");
    camera->AddComponent<Camera>();
    camera->transform().SetLocalPosition({0.0f, 1.7f, -1.0f});
    camera->transform().SetEulerAngles({10.0f, 0.0f, 0.0f});
    AddMesh("Floor", {0, 0, 8}, MeshShape::Plane, {8, 1, 20}, {0.9f, 0.9f, 0.88f, 1})->materials[0].texture =
        "Tiles";
    const MeshShape products[] = {MeshShape::Box, MeshShape::Bottle, MeshShape::Cylinder, MeshShape::Box};
    const char* names[] = {"Milk", "Juice", "Beans", "Flakes", "Tea", "Rice"};
    int n = 0;
    for (int side = -1; side <= 1; side += 2)
        for (int bay = 0; bay < 4; ++bay) {
            const float x = 1.6f * static_cast<float>(side), z = 2.0f + 3.2f * static_cast<float>(bay);
            GameObject* shelf = Scene::Create("Shelf");
            shelf->transform().SetLocalPosition({x, 1.0f, z});
            shelf->transform().SetEulerAngles({0.0f, side < 0 ? 90.0f : -90.0f, 0.0f});
            auto* r = shelf->AddComponent<MeshRenderer>();
            r->shape = MeshShape::Shelf;
            r->size = {3.0f, 2.0f, 0.6f};
            r->materials.resize(1);
            r->materials[0].color = {0.25f, 0.45f, 0.8f, 1.0f};
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 8; ++i, ++n) {
                    const float along = -1.2f + 0.34f * static_cast<float>(i);
                    const glm::vec3 p(x - 0.05f * static_cast<float>(side),
                                      0.27f + 0.6f * static_cast<float>(row), z + along);
                    AddMesh("Product", p, products[n % 4], {0.22f, 0.3f, 0.2f},
                            Color::HSVToRGB(static_cast<float>(n % 12) / 12.0f, 0.6f, 0.9f), names[n % 6]);
                }
            for (int row = 0; row < 3; ++row)
                AddMesh("PriceTag",
                        {x - 0.3f * static_cast<float>(side), 0.08f + 0.6f * static_cast<float>(row), z},
                        MeshShape::Box, {0.02f, 0.08f, 0.3f}, Color::White(),
                        std::to_string(row + 1) + ".49$");
        }
    AddMesh("Shopper", {0.4f, 0.9f, 6.0f}, MeshShape::Person, {0.5f, 1.8f, 0.35f}, {0.8f, 0.3f, 0.3f, 1});
    AddMesh("Cart", {-0.3f, 0.45f, 2.0f}, MeshShape::Cart, {0.6f, 0.9f, 0.9f}, {0.7f, 0.72f, 0.75f, 1});

    // The shopping list over it: a panel, a row per product, a button.
    GameObject* canvas = Scene::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = Scene::Create("List", &canvas->transform());
    auto* rt = panel->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 1.0f};
    rt->anchoredPosition = {30.0f, -30.0f};
    rt->sizeDelta = {600.0f, 700.0f};
    auto* bg = panel->AddComponent<Image>();
    bg->sprite = "panel";
    bg->imageType = ImageType::Sliced;
    for (int i = 0; i < 8; ++i) {
        GameObject* row = Scene::Create("Row", &panel->transform());
        auto* rrt = row->AddComponent<RectTransform>();
        rrt->anchorMin = rrt->anchorMax = rrt->pivot = {0.0f, 1.0f};
        rrt->anchoredPosition = {30.0f, -30.0f - 80.0f * static_cast<float>(i)};
        rrt->sizeDelta = {540.0f, 70.0f};
        auto* text = row->AddComponent<Text>();
        text->text = std::string(names[i % 6]) + "  x" + std::to_string(i + 1) + "   " +
                     std::to_string(i + 2) + ".99$";
        text->fontSize = 48;
        text->color = {0.1f, 0.1f, 0.1f, 1.0f};
    }
    GameObject* button = Scene::Create("Button", &canvas->transform());
    auto* brt = button->AddComponent<RectTransform>();
    brt->anchorMin = brt->anchorMax = brt->pivot = {0.5f, 0.0f};
    brt->anchoredPosition = {0.0f, 80.0f};
    brt->sizeDelta = {500.0f, 160.0f};
    auto* image = button->AddComponent<Image>();
    image->sprite = "button";
    image->imageType = ImageType::Sliced;
    image->color = {1.0f, 0.55f, 0.1f, 1.0f};
    button->AddComponent<Button>();
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
double CpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Opens a 540 x 960 window, lets `build` make the scene, then times frames
// at the quality preset and render scale (in percent) given as the
// benchmark's arguments. The quality controller's levels render at a scale
// of 80 %.
template <class Build, class Pose = void (*)()>
void TimeFrames(
    benchmark::State& state, Build&& build, Pose&& pose = [] {}) {
    Runtime::Get().Reset();
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    HeadlessBackend core;
    Window window(core);
    WindowSettings settings;
    settings.vsync = false;
    if (state.range(2) == 1080) {
        settings.width = 1080;
        settings.height = 1920;
    }
    std::string error;
    if (!window.Open(settings, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The stores' quality controller sets its own preset and scale when it
    // wakes (and again whenever it changes level): the arguments' are set
    // again after every frame's logic, so each row measures what it names.
    const auto hold = [&] {
        window.renderSettings().qualityPreset = static_cast<int>(state.range(0));
        window.renderSettings().renderScale = static_cast<float>(state.range(1)) / 100.0f;
    };
    if (!build()) {
        state.SkipWithError("the scene does not exist");
        return;
    }
    // The first frames make the textures, labels and glyphs.
    for (int i = 0; i < 30; ++i) {
        Runtime::Get().Frame(HeadlessBackend::kFrameSeconds);
        pose();
        hold();
        window.Draw();
    }
    const int redrawsBefore = window.renderer().scene().shadowRedraws();
    std::vector<double> logic, render, total;
    logic.reserve(kFrames);
    render.reserve(kFrames);
    total.reserve(kFrames);
    const uint64_t allocationsBefore = AllocationCount();
    const double cpuBefore = CpuSeconds();
    const double mainBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        const double start = Seconds();
        Runtime::Get().Frame(HeadlessBackend::kFrameSeconds);
        pose();
        hold();
        const double logicDone = Seconds();
        window.Draw();
        glFinish(); // the software rasteriser works on its own threads; wait for the picture
        const double drawn = Seconds();
        logic.push_back(logicDone - start);
        render.push_back(drawn - logicDone);
        total.push_back(drawn - start);
    }
    const double cpu = CpuSeconds() - cpuBefore;
    const double mainThread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
    const uint64_t allocations = AllocationCount() - allocationsBefore;
    const double frames = static_cast<double>(state.iterations());
    state.counters["logic_ms"] = Median(logic) * 1e3;
    state.counters["render_ms"] = Median(render) * 1e3;
    state.counters["fps"] = 1.0 / Median(total);
    state.counters["cpu_ms_per_frame"] = cpu / frames * 1e3; // all threads, the driver's included
    // The game's own thread, which also feeds the driver every vertex and
    // triangle: the part of a frame the rasteriser's threads cannot share.
    state.counters["main_thread_ms"] = mainThread / frames * 1e3;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    // The scene buffer's width as drawn: the screen's when the scene goes straight to it.
    state.counters["scene_width"] = static_cast<double>(window.renderer().pipeline().sceneWidth());
    state.counters["renderers"] = static_cast<double>(window.renderer().scene().drawnRenderers());
    state.counters["triangles"] = static_cast<double>(window.renderer().scene().drawnTriangles());
    state.counters["draws"] = static_cast<double>(window.renderer().scene().drawCalls());
    state.counters["shadow_casters"] = static_cast<double>(window.renderer().scene().shadowCasters());
    state.counters["still_shadow_redraws_per_frame"] =
        static_cast<double>(window.renderer().scene().shadowRedraws() - redrawsBefore) / frames;
    Runtime::Get().Reset();
}

void BM_WindowFrameStoreAisle(benchmark::State& state) {
    TimeFrames(state, [] {
        BuildAisle();
        return true;
    });
}
// Each preset at full scale, and the two the quality controller uses at its
// 80 %, at 540 x 960; the middle preset at both scales at 1080 x 1920.
void PresetsAndScales(benchmark::internal::Benchmark* b) {
    for (const auto& [preset, scale] : {std::pair{0, 100}, {1, 100}, {2, 100}, {1, 80}, {2, 80}})
        b->Args({preset, scale, 540});
    for (int scale : {100, 80})
        b->Args({1, scale, 1080});
}

BENCHMARK(BM_WindowFrameStoreAisle)
    ->Apply(PresetsAndScales)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

void BM_WindowFrameFirstStore(benchmark::State& state) {
    TimeFrames(state,
               [] { return Runtime::Get().SceneExists("Level6") && Runtime::Get().LoadNow("Level6"); });
}
BENCHMARK(BM_WindowFrameFirstStore)
    ->Apply(PresetsAndScales)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// Inside the first line of racks, facing its first rack from the walkway,
// posed again after every frame's logic so the shopper's rig cannot move it.
void BM_WindowFrameStoreLine(benchmark::State& state) {
    GameObject* camera = nullptr;
    glm::vec3 at(0.0f);
    TimeFrames(
        state,
        [&] {
            if (!Runtime::Get().SceneExists("Level6") || !Runtime::Get().LoadNow("Level6")) return false;
            GameObject* rack = Scene::Find("Rack_milk");
            camera = Camera::main() ? &Camera::main()->gameObject() : nullptr;
            if (!rack || !camera) return false;
            at = rack->transform().position();
            return true;
        },
        [&] {
            camera->transform().SetPosition(at + glm::vec3(-1.0f, 1.45f, -0.3f));
            camera->transform().SetRotation(Transform::EulerToQuat({12.0f, 90.0f, 0.0f}));
        });
}
BENCHMARK(BM_WindowFrameStoreLine)
    ->Apply(PresetsAndScales)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// The rooms off the world map as their menus show them: the map's camera
// takes the pose of the fashion battle's, the wardrobe's or the loot room's
// placeholder (0, 1, 2 in the fourth argument) with its lens, posed again after every
// frame's logic, with the town far behind it.
void BM_WindowFrameMapRoom(benchmark::State& state) {
    static constexpr std::string_view kRooms[] = {"BattleStage/BattleCamera", "WardrobeRoom/WardrobeCamera",
                                                  "LootRoom/LootRoomCamera"};
    GameObject* camera = nullptr;
    glm::vec3 at(0.0f);
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    TimeFrames(
        state,
        [&] {
            if (!Runtime::Get().SceneExists("WorldMap") || !Runtime::Get().LoadNow("WorldMap")) return false;
            const GameObject* room = Scene::Find(kRooms[state.range(3)]);
            camera = Camera::main() ? &Camera::main()->gameObject() : nullptr;
            if (!room || !camera) return false;
            at = room->transform().position();
            turn = room->transform().rotation();
            // The lens too, as the menu lends it.
            const Camera* lens = room->GetComponent<Camera>();
            Camera* eye = camera->GetComponent<Camera>();
            if (!lens || !eye) return false;
            eye->fieldOfView = lens->fieldOfView;
            eye->nearClipPlane = lens->nearClipPlane;
            eye->farClipPlane = lens->farClipPlane;
            return true;
        },
        [&] {
            camera->transform().SetPosition(at);
            camera->transform().SetRotation(turn);
        });
}
BENCHMARK(BM_WindowFrameMapRoom)
    ->Args({1, 100, 540, 0})
    ->Args({1, 100, 540, 1})
    ->Args({1, 100, 540, 2})
    ->Args({1, 100, 1080, 0})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// What every frame pays before it draws a mesh: a camera over an empty
// scene, so the frame is the target cleared, the shadow map's bookkeeping
// and the picture shown; with the stores' post-processing layer, also the
// full-screen pass that grades it; at 80 %, the pass that brings the smaller
// buffer up to the screen. The floor under the frame rates above.
void BM_WindowFrameEmpty(benchmark::State& state) {
    TimeFrames(state, [&] {
        GameObject* camera = Scene::Create("Main Camera");
        camera->AddComponent<Camera>();
        if (state.range(3) != 0) camera->AddComponent<PostProcessLayer>();
        return true;
    });
}
BENCHMARK(BM_WindowFrameEmpty)
    ->Args({1, 100, 540, 0})
    ->Args({1, 100, 540, 1})
    ->Args({1, 80, 540, 0})
    ->Args({1, 100, 1080, 0})
    ->Args({1, 100, 1080, 1})
    ->Args({1, 80, 1080, 0})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// From nothing to the first store frame on screen, as a player's first
// start goes once the process runs: the window and its GL context opened
// (the renderer's shaders, meshes and generated textures made), the first
// store loaded, one frame of its logic and its picture drawn and shown. The
// first iteration is the process's first, which also reads the store's file
// and compiles every shader the frame needs; later ones find the driver's
// shader cache warm, as a second start of the game would.
void BM_WindowFirstStoreFrame(benchmark::State& state) {
    std::vector<double> open, load, draw, total;
    double first = 0.0;
    for (auto _ : state) {
        Runtime::Get().Reset();
        if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        const double start = Seconds();
        HeadlessBackend core;
        Window window(core);
        WindowSettings settings;
        settings.vsync = false;
        std::string error;
        if (!window.Open(settings, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double opened = Seconds();
        if (!Runtime::Get().SceneExists("Level6") || !Runtime::Get().LoadNow("Level6")) {
            state.SkipWithError("the first store does not exist");
            return;
        }
        const double loaded = Seconds();
        Runtime::Get().Frame(HeadlessBackend::kFrameSeconds);
        window.Draw();
        glFinish();
        const double shown = Seconds();
        open.push_back(opened - start);
        load.push_back(loaded - opened);
        draw.push_back(shown - loaded);
        total.push_back(shown - start);
        if (total.size() == 1) first = total.front();
        Runtime::Get().Reset();
    }
    state.counters["first_start_ms"] = first * 1e3;
    state.counters["open_ms"] = Median(open) * 1e3;
    state.counters["load_ms"] = Median(load) * 1e3;
    state.counters["first_frame_ms"] = Median(draw) * 1e3;
    state.counters["total_ms"] = Median(total) * 1e3;
}
BENCHMARK(BM_WindowFirstStoreFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
