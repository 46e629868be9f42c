// Measures the game's speed on its real engine and content, headless, and prints one "name value" a line; lines that
// start with # say how a figure was taken. docs/speed.md lists the figures and their targets.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>
#include <optional>
#include <thread>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/configs/i_config_provider.h"
#include "app/saves/i_progress_container.h"
#include "app/saves/i_progress_manager.h"
#include "boot/command_line.h"
#include "boot/game.h"
#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/location/construction/location_construction_queue_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "economy/location/location_list.h"
#include "economy/location/location_unit.h"
#include "economy/location/workers/worker_spawn_ability.h"
#include "economy/location/workers/worker_spawn_config.h"
#include "economy/location/world/location_navigation_ability.h"
#include "economy/wallet/i_wallet_manager.h"
#include "economy/wallet/wallet_config.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/drawing/canvas_renderer.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gpu/gpu.h"
#include "engine/gpu/gpu_mesh.h"
#include "engine/gpu/render_target.h"
#include "engine/gpu/shader.h"
#include "engine/host/file_system.h"
#include "engine/host/files.h"
#include "engine/host/simulated_host.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/frame_geometry.h"
#include "engine/render/world_renderer.h"
#include "engine/window/frame_drawer.h"
#include "framework/filters/unit_manager.h"
#include "playtest/play_driver.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/panel/business_upgrade_window.h"
#include "world/characters/character.h"
#include "world/characters/movement/move_to_target_ability.h"

namespace cr {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Counts the time of every thread of the process, the software renderer's included.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Print(std::string_view name, double value) {
    std::cout << name << ' ' << value << std::endl;
}

void Note(const std::string& text) {
    std::cout << "# " << text << std::endl;
}

struct FrameCosts {
    double Mean = 0;
    double P99 = 0;
};

FrameCosts Summarise(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    return {std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(seconds.size()),
            seconds[seconds.size() * 99 / 100]};
}

// A whole game on a simulated host, from the boot scene on, as the play-throughs run it.
class BenchGame {
public:
    // With `savesBehind`, the saves are written behind the frames and synced, as the game writes them.
    explicit BenchGame(const std::filesystem::path& folder, bool savesBehind = false) : _host(folder) {
        if (savesBehind) {
            _host.SavesKeepPace = false;
            _host.SaveFiles = &Disk();
        }
        GameSetup setup;
        setup.Screen = {540, 960};
        _game.emplace(_host, setup);
    }
    ~BenchGame() { _game.reset(); }

    int Errors() const { return _errors; }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            _game->GetEngine().Step();
        }
    }

    // The cost of each frame, in seconds of real time.
    std::vector<double> TimeFrames(int frames) {
        std::vector<double> costs;
        costs.reserve(frames);
        for (int i = 0; i < frames; ++i) {
            const auto start = Clock::now();
            _game->GetEngine().Step();
            costs.push_back(SecondsSince(start));
        }
        return costs;
    }

    bool PlayUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) {
            Play(1);
        }
        return condition();
    }

    // Past the boot into the first location, then on to the last one there is.
    void EnterLastLocation() {
        // A first start asks for consent before anything else.
        const ThingName accept{"Accept", true};
        Require(_driver.WaitUntil([&] { return PlayDriver::Sees(accept); }, 30), "The consent did not come up");
        _driver.Tap(PlayDriver::PointOf(accept));
        Require(PlayUntil([] { return Scenes().FindComponent<WorkerSpawnAbility>() != nullptr; }, 60 * 60),
                "The first location did not come up");
        Play(120);
        auto& locations = Service<ILocationManager>();
        const int count = static_cast<int>(GameContent().All<LocationList>().at(0)->LocationConfigs.size());
        while (locations.CurrentLocationIndex() < count - 1) {
            const int before = locations.CurrentLocationIndex();
            locations.CompleteCurrentLocation();
            locations.StartNextLocation();
            Require(PlayUntil(
                        [&] {
                            return locations.CurrentLocationIndex() == before + 1 &&
                                   Scenes().FindComponent<WorkerSpawnAbility>() != nullptr;
                        },
                        60 * 60),
                    "The next location did not come up");
            Play(120);
        }
        Note("location " + locations.CurrentLocation().AssetPath());
    }

    // Every business built and raised to its last level, its parameters bought and its workers hired, with the
    // same operations as the business tab of the cheat panel, on a wallet that cannot run dry.
    void BuildEverything() {
        auto& wallet = Service<IWalletManager>();
        const auto& currencies = Service<IConfigProvider>().Get<WalletConfig>().Currencies;
        const auto fill = [&] {
            for (const CurrencyConfig* currency : currencies) {
                wallet.SetCurrency(currency, 1e15, false);
            }
        };
        if (auto* queue = Service<IUnitManager>().Get<LocationConstructionQueueAbility>()) {
            queue->AddDeactivator(&Scenes().FindComponent<LocationUnit>()->GetObject());
        }
        for (int round = 0; round < 200; ++round) {
            fill();
            bool isDone = true;
            for (BusinessUpgradeAbility* upgrade : Scenes().FindComponents<BusinessUpgradeAbility>()) {
                if (upgrade->Level() < 0 || upgrade->IsBusinessUpgradedToMax()) {
                    continue;
                }
                isDone = false;
                if (!upgrade->IsInUpgrade()) {
                    upgrade->UpgradeBusiness(false);
                }
                upgrade->ResetUpgradeTime(0);
            }
            Play(10);
            if (isDone) {
                break;
            }
        }
        fill();
        for (BusinessUpgradeAbility* upgrade : Scenes().FindComponents<BusinessUpgradeAbility>()) {
            const auto* parameters = upgrade->Unit().BusinessConfig->TryGetPart<BusinessParameterConfig>();
            for (const auto& parameter : parameters ? parameters->Parameters : decltype(parameters->Parameters){}) {
                for (int level = 0; level < 1000 && upgrade->TryUpgradeParameter(*parameter); ++level) {
                }
            }
            if (auto* workers = upgrade->GetAbility<BusinessWorkersAssignAbility>()) {
                for (int before = -1; workers->CanAddWorker() && workers->WorkersCount() > before;) {
                    before = workers->WorkersCount();
                    workers->IncreaseWorkersCount();
                }
            }
        }
        int built = 0;
        int all = 0;
        for (const BusinessUpgradeAbility* upgrade : Scenes().FindComponents<BusinessUpgradeAbility>()) {
            ++all;
            built += upgrade->IsBusinessUpgradedToMax() ? 1 : 0;
        }
        Note(Format("{0} of {1} businesses on their last level", built, all));
    }

    // Strolling workers from the location's own template, at its patrol points, until that many characters walk the
    // navigation mesh.
    void FillWithCharacters(int count) {
        auto& location = *Scenes().FindComponent<LocationUnit>();
        const WorkerSpawnConfig* spawn = nullptr;
        for (const WorkerSpawnConfig* config : GameContent().All<WorkerSpawnConfig>()) {
            if (!spawn || config->AssetPath().ends_with(LocationName())) {
                spawn = config;
            }
        }
        Require(spawn != nullptr, "There is no worker to spawn");
        const auto* ways = location.GetAbility<LocationNavigationAbility>();
        Require(ways && !ways->PatrolWayPoints.empty(), "The location has no patrol points");
        for (int i = WalkerCount(); i < count; ++i) {
            const int way = _random.Range(0, static_cast<int>(ways->PatrolWayPoints.size()));
            const Transform& point = *ways->PatrolWayPoints[way];
            Instantiate(*spawn->CharacterPrefab, &location.GetTransform(), {point.Position(), Quat(1, 0, 0, 0)});
        }
    }

    // The characters that find their way over the navigation mesh, which is what the crowd figures weigh. The
    // passers-by and the cars follow fixed ways, and count in the location's own frame.
    static int WalkerCount() {
        return static_cast<int>(std::ranges::count_if(
            Scenes().FindComponents<Character>(),
            [](const Character* character) { return character->GetAbility<MoveToTargetAbility>() != nullptr; }));
    }

    static std::string LocationName() {
        const std::string& path = Service<ILocationManager>().CurrentLocation().AssetPath();
        return path.substr(path.rfind('/') + 1);
    }

private:
    SimulatedHost _host;
    int _errors = 0;
    LogListener _log{[this](const LogEntry& entry) { _errors += entry.Level == LogLevel::Error ? 1 : 0; },
                     LogListener::Printing::Muted};
    std::optional<Game> _game;
    PlayDriver _driver{_host};
    Random _random{7};
};

// A bare crowd of the mesh's own library on the game's mesh: agents walking between random points, re-aimed as
// they arrive; with points given, between those, as the strolling characters do. Gives the mean cost of one step.
double BareCrowdStep(const NavMesh& mesh, int agents, int steps, const std::vector<Vec3>& points = {}) {
    dtCrowd crowd;
    // The crowd only reads the mesh, though its signature does not say so.
    crowd.init(agents, 0.6f, const_cast<dtNavMesh*>(&mesh.Polygons()));
    *crowd.getEditableFilter(0) = mesh.Costs();
    dtNavMeshQuery query;
    query.init(&mesh.Polygons(), 2048);
    const auto randomPoint = [&](dtPolyRef& polygon, float* point) {
        if (points.empty()) {
            query.findRandomPoint(
                &mesh.Costs(), [] { return static_cast<float>(GameRandom().Value()); }, &polygon, point);
            return;
        }
        const Vec3 near = points[GameRandom().Range(0, static_cast<int>(points.size()))];
        const float extents[3] = {2, 2, 2};
        query.findNearestPoly(&near.x, extents, &mesh.Costs(), &polygon, point);
    };
    for (int i = 0; i < agents; ++i) {
        dtPolyRef polygon = 0;
        float point[3];
        randomPoint(polygon, point);
        dtCrowdAgentParams params{};
        params.radius = 0.4f;
        params.height = 1;
        params.maxAcceleration = 6;
        params.maxSpeed = 1.6f;
        params.collisionQueryRange = 2;
        params.pathOptimizationRange = 6;
        params.separationWeight = 0.5f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = 1;
        crowd.addAgent(point, &params);
        randomPoint(polygon, point);
        crowd.requestMoveTarget(i, polygon, point);
    }
    const auto step = [&] {
        crowd.update(1.0f / 60, nullptr);
        for (int i = 0; i < agents; ++i) {
            const dtCrowdAgent& agent = *crowd.getAgent(i);
            if (dtVdist2D(agent.npos, agent.targetPos) < 0.5f) {
                dtPolyRef polygon = 0;
                float point[3];
                randomPoint(polygon, point);
                crowd.requestMoveTarget(i, polygon, point);
            }
        }
    };
    for (int i = 0; i < 60; ++i) {
        step();
    }
    const auto start = Clock::now();
    for (int i = 0; i < steps; ++i) {
        step();
        benchmark::ClobberMemory();
    }
    return SecondsSince(start) / steps;
}

// Loading every content file into assets, templates and scenes, against reading and parsing the same files.
void MeasureLoading() {
    SimulatedHost host;
    int files = 0;
    auto parseStart = Clock::now();
    // The first pass warms the file cache, as the load below finds it.
    for (int pass = 0; pass < 2; ++pass) {
        files = 0;
        parseStart = Clock::now();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectRoot() / "content")) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".jsonc" || extension == ".json")) {
                std::ifstream file(entry.path());
                const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
                benchmark::DoNotOptimize(Json::Parse(text, entry.path().string()));
                ++files;
            }
        }
    }
    const double parse = SecondsSince(parseStart);
    Engine engine(host);
    const auto loadStart = Clock::now();
    GameContent().AddFolder(ProjectRoot() / "content");
    GameContent().Load();
    const double load = SecondsSince(loadStart);
    Note(Format("{0} files: parsed in {1:F3} s, loaded in {2:F3} s; {3:F1} MB resident after the load", files, parse,
                load, ResidentMegabytes()));
    Print("load_vs_parse", load / parse);
}

// Processor time of drawing a frame into a target of the screen's size, as into a window, while the game plays. Only
// the drawing is timed; four seconds of frames before let the drawing settle as it does in play, where what has stood
// still for three is kept.
double FrameDrawingCost(BenchGame& game, int frames) {
    Gpu& gpu = System<WorldRenderer>().GetGpu();
    const RenderTarget window(gpu, glm::ivec2(Engine::Current().Screen().Size()));
    double seconds = 0;
    for (int i = -240; i < frames; ++i) {
        game.Play(1);
        const double start = ProcessorSeconds();
        System<FrameDrawer>().Draw(window);
        gpu.Finish();
        seconds += i >= 0 ? ProcessorSeconds() - start : 0;
    }
    return seconds / frames;
}

// The interface's share of such a frame: the world is drawn and finished first, and only the canvas is timed.
double CanvasDrawingCost(BenchGame& game, int frames) {
    Gpu& gpu = System<WorldRenderer>().GetGpu();
    const RenderTarget window(gpu, glm::ivec2(Engine::Current().Screen().Size()));
    double seconds = 0;
    for (int i = -10; i < frames; ++i) {
        game.Play(1);
        System<AnimationSystem>().ApplyPoses();
        System<WorldRenderer>().Draw(window);
        gpu.Finish();
        const double start = ProcessorSeconds();
        System<CanvasRenderer>().Draw(gpu, window);
        gpu.Finish();
        seconds += i >= 0 ? ProcessorSeconds() - start : 0;
    }
    return seconds / frames;
}

// The least that drawing the main camera's triangles can cost: once each, in their own colour, into a target of the
// screen's size without shadows or smooth edges.
double FloorDrawingCost(int frames) {
    constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 worldToClip;
out vec4 tint;
void main() { tint = color; gl_Position = worldToClip * vec4(position, 1.0); }
)";
    constexpr std::string_view fragmentSource = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; }
)";
    auto& renderer = System<WorldRenderer>();
    Gpu& gpu = renderer.GetGpu();
    DrawList list = renderer.Gather(*Camera::Main());
    list.Sun.CastsShadows = false;
    FrameGeometry geometry;
    geometry.Build(list, 1, static_cast<int>(Engine::Current().Screen().Height));
    const Shader flat(gpu, vertexSource, fragmentSource);
    GpuMesh mesh(gpu, sizeof(WorldVertex),
                 {{3, AttributeType::Float, offsetof(WorldVertex, Position)},
                  {4, AttributeType::UnitByte, offsetof(WorldVertex, Color)}});
    const RenderTarget target(gpu, glm::ivec2(Engine::Current().Screen().Size()), TargetKind::Plain);
    const auto draw = [&] {
        target.Clear({0, 0, 0, 1});
        gpu.Apply({.Depth = DepthMode::TestAndWrite});
        flat.Use();
        flat.Set("worldToClip", list.View.WorldToClip());
        mesh.Upload(geometry.Vertices, geometry.Indices);
        mesh.Draw();
        gpu.Finish();
    };
    draw();
    const double start = ProcessorSeconds();
    for (int i = 0; i < frames; ++i) {
        draw();
    }
    return (ProcessorSeconds() - start) / frames;
}

// The drawing of the busiest view against its floor, with and without the business panel over it, and against the
// frame's logic. The view is the location's widest, as it starts.
void MeasureDrawing(BenchGame& game) {
    constexpr int frames = 60;
    const double city = FrameDrawingCost(game, frames);
    const double cityCanvas = CanvasDrawingCost(game, frames);
    const double floor = FloorDrawingCost(frames);
    const double logicStart = ProcessorSeconds();
    game.Play(frames * 5);
    const double logic = (ProcessorSeconds() - logicStart) / (frames * 5);

    auto* business = Scenes().FindComponent<Business>();
    Require(business != nullptr, "The location has no business");
    auto& windows = Service<IWindowManager>();
    windows.Open<BusinessUpgradeWindow>(BusinessUpgradeWindow::Payload{business});
    Require(game.PlayUntil([&] { return windows.TryGetWindow<BusinessUpgradeWindow>() != nullptr; }, 60 * 5),
            "The business panel did not open");
    game.Play(60 * 2);
    const double dialog = FrameDrawingCost(game, frames);
    const double dialogCanvas = CanvasDrawingCost(game, frames);
    windows.CloseAllImmediate();
    game.Play(60);

    Note(
        Format("processor time of a frame's drawing: {0:F2} ms for the city, {1:F2} ms with the business panel "
               "open, {2:F2} ms for its triangles alone and flat; {3:F3} ms for the frame's logic",
               city * 1000, dialog * 1000, floor * 1000, logic * 1000));
    Note(Format("of which the interface alone: {0:F2} ms over the city, {1:F2} ms with the business panel open",
                cityCanvas * 1000, dialogCanvas * 1000));
    Print("draw_vs_floor", city / floor);
    Print("dialog_vs_city", dialog / city);
    Print("draw_vs_logic", city / logic);
}

// The built location's frames with saving on, as the game saves (each frame's changes handed to the writer, which
// writes and syncs them behind the frames), against the same frames with saving off. The frames keep the game's pace
// of sixty a second, so that the writer commits as often as it does in play, and short turns on and off alternate, so
// that the machine's load weighs on both alike.
int MeasureSaving() {
    const TemporaryFolder folder;
    BenchGame game(folder.Path(), true);
    game.EnterLastLocation();
    game.BuildEverything();
    game.Play(60 * 30);
    Service<IWindowManager>().CloseAllImmediate();
    game.Play(60 * 5);
    IProgressManager& saves = Service<IProgressManager>();
    // Each frame's real time, and the processor time of the game's thread in it, which the machine's load does not
    // lengthen.
    const auto threadSeconds = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const auto timeAtPace = [&](int frames, std::vector<double>& costs, std::vector<double>& processor) {
        auto next = Clock::now();
        for (int i = 0; i < frames; ++i) {
            const double start = threadSeconds();
            std::ranges::copy(game.TimeFrames(1), std::back_inserter(costs));
            processor.push_back(threadSeconds() - start);
            next += std::chrono::microseconds(16'667);
            std::this_thread::sleep_until(next);
        }
    };
    std::vector<double> on;
    std::vector<double> off;
    std::vector<double> onProcessor;
    std::vector<double> offProcessor;
    int64_t steps = 0;
    constexpr int turns = 12;
    constexpr int frames = 150;
    for (int turn = 0; turn < turns; ++turn) {
        saves.DisableSaves();
        game.Play(60);
        timeAtPace(frames, off, offProcessor);
        // Turning saves on writes every record, which play never does but at pause and quit: that long commit is let
        // finish first, and the system a second to write it out.
        saves.EnebleSaves();
        game.Play(1);
        Service<IProgressContainer>().Flush();
        std::vector<double> settling;
        timeAtPace(60, settling, settling);
        const int64_t before = DiskStepsTaken();
        timeAtPace(frames, on, onProcessor);
        steps += DiskStepsTaken() - before;
    }
    const FrameCosts withSaves = Summarise(on);
    const FrameCosts withoutSaves = Summarise(off);
    Note(Format(
        "saving on: mean frame {0:F3} ms, 99th percentile {1:F3} ms; off: {2:F3} ms and {3:F3} ms; at sixty frames "
        "a second, {4:F0} changes to the disk a second while on",
        withSaves.Mean * 1000, withSaves.P99 * 1000, withoutSaves.Mean * 1000, withoutSaves.P99 * 1000,
        static_cast<double>(steps) * 60 / (turns * frames)));
    const FrameCosts processorWithSaves = Summarise(onProcessor);
    const FrameCosts processorWithoutSaves = Summarise(offProcessor);
    Note(
        Format("the game's thread's processor time: mean {0:F3} ms on and {1:F3} ms off, 99th percentile {2:F3} ms and "
               "{3:F3} ms",
               processorWithSaves.Mean * 1000, processorWithoutSaves.Mean * 1000, processorWithSaves.P99 * 1000,
               processorWithoutSaves.P99 * 1000));
    Print("saving_vs_off", withSaves.Mean / withoutSaves.Mean);
    Print("saving_p99_vs_off", withSaves.P99 / withoutSaves.P99);
    Print("saving_p99_vs_mean", withSaves.P99 / withSaves.Mean);
    return game.Errors();
}

// The wall time from one shown frame to the next while the game plays at a size, each frame stepped, prepared and drawn
// into a target of that size in the order of the window (game_window.cpp), over the 16.7 ms that sixty frames a second
// leave a frame: its 95th percentile. The frames of four seconds before are not counted, so that the layout and the
// kept pictures settle.
double FrameVsBudget(BenchGame& game, glm::ivec2 size, int frames) {
    ScreenInfo& screen = Engine::Current().Screen();
    const ScreenInfo before = screen;
    screen.Width = size.x;
    screen.Height = size.y;
    Gpu& gpu = System<WorldRenderer>().GetGpu();
    const RenderTarget window(gpu, size);
    std::vector<double> gaps;
    gaps.reserve(frames);
    const double processorStart = ProcessorSeconds();
    auto shown = Clock::now();
    auto& drawer = System<FrameDrawer>();
    for (int i = -240; i <= frames; ++i) {
        game.Play(1);
        drawer.Prepare();
        // Shown, as the window presents the frame before once this one is prepared.
        gpu.Finish();
        const auto now = Clock::now();
        if (i > 0) {
            gaps.push_back(std::chrono::duration<double>(now - shown).count());
        }
        shown = now;
        drawer.Draw(window);
        drawer.Flush();
    }
    gpu.Finish();
    const double processor = (ProcessorSeconds() - processorStart) / (frames + 240);
    screen = before;
    game.Play(10);
    std::ranges::sort(gaps);
    const double p95 = gaps[gaps.size() * 95 / 100];
    Note(
        Format("{0}x{1}: frames shown {2:F2} ms apart at the median, {3:F2} ms at the 95th percentile, {4:F2} ms at "
               "worst; {5:F1} ms of processor time a frame",
               size.x, size.y, gaps[gaps.size() / 2] * 1000, p95 * 1000, gaps.back() * 1000, processor * 1000));
    return p95 / FrameTime::Step;
}

// Frames as a player sees them at the default size and at the widest that the screens hold.
void MeasureFramePace(BenchGame& game) {
    constexpr int frames = 60 * 10;
    Print("frame_vs_budget_540", FrameVsBudget(game, {540, 960}, frames));
    Print("frame_vs_budget_720", FrameVsBudget(game, {720, 960}, frames));
}

// A frame drawn as into the window, so that the memory figures hold the GPU's pictures and the software renderer's
// work.
void DrawAsTheWindow() {
    System<FrameDrawer>().Draw();
    System<WorldRenderer>().GetGpu().Finish();
}

struct Options {
    double Hours = 6;
    std::string Part = "all";  // or loading, location, drawing, hours, saving: for a profiler
};

// Memory over simulated hours, in a fresh game in the same location at its own population. It runs first, so that no
// earlier game has left the allocator holding memory.
int MeasureHours(const Options& options) {
    int errors = 0;
    {
        const TemporaryFolder hoursFolder;
        BenchGame hours(hoursFolder.Path());
        hours.EnterLastLocation();
        hours.BuildEverything();
        Note(Format("{0:F1} MB resident with the location built", ResidentMegabytes()));
        const int hour = 60 * 60 * 60;
        const auto start = Clock::now();
        double peak = 0;
        const auto playHours = [&](double count) {
            for (int minute = 0; minute < RoundToInt(count * 60); ++minute) {
                hours.Play(hour / 60);
                DrawAsTheWindow();
                peak = std::max(peak, ResidentMegabytes());
            }
            return ResidentMegabytes();
        };
        const double first = playHours(1);
        const double last = playHours(options.Hours - 1);
        Note(Format("resident {0:F1} MB after the first hour, {1:F1} MB after hour {2}; {3:F0} s for the hours", first,
                    last, options.Hours, SecondsSince(start)));
        Print("peak_mb", peak);
        Print("memory_growth_percent", (last - first) / first * 100);
        errors += hours.Errors();
    }
    return errors;
}

int Run(const Options& options) {
    Note("the third location is not built yet: the last there is stands in for it, fully built");
    int errors = 0;
    if (options.Part == "all" || options.Part == "hours") {
        errors += MeasureHours(options);
    }
    if (options.Part == "all" || options.Part == "loading") {
        MeasureLoading();
    }

    if (options.Part == "all" || options.Part == "location" || options.Part == "drawing") {
        const TemporaryFolder folder;
        BenchGame game(folder.Path(), true);
        game.EnterLastLocation();
        game.BuildEverything();
        game.Play(60 * 30);
        Service<IWindowManager>().CloseAllImmediate();
        game.Play(60 * 5);

        // The busiest view: the location starts on its widest zoom, which shows the whole of it.
        System<FrameDrawer>().Draw();
        const DrawStats drawn = System<WorldRenderer>().GetGpu().Stats;
        Note(Format("world triangles {0}", System<WorldRenderer>().TriangleCount()));
        Print("draw_calls", drawn.DrawCalls);
        Print("triangles", drawn.Triangles);
        MeasureDrawing(game);
        MeasureFramePace(game);
        if (options.Part == "drawing") {
            return EXIT_SUCCESS;
        }

        const int population = BenchGame::WalkerCount();
        const FrameCosts built = Summarise(game.TimeFrames(60 * 60));
        Note(Format("{0} characters, {1} of them on the mesh: mean frame {2:F3} ms, 99th percentile {3:F3} ms",
                    Scenes().FindComponents<Character>().size(), population, built.Mean * 1000, built.P99 * 1000));
        Print("p99_vs_mean", built.P99 / built.Mean);
        Print("times_real_time", FrameTime::Step / built.Mean);

        // A small crowd adds a few microseconds to a frame of a tenth of a millisecond: its frames are timed for as
        // long as the larger crowd's, or the figure would rest on some thirty milliseconds of a shared machine.
        const auto frameWith = [&](int characters) {
            game.FillWithCharacters(characters);
            game.Play(60 * 5);
            return Summarise(game.TimeFrames(characters < 1000 ? 60 * 50 : 60 * 5)).Mean;
        };
        const double with50 = frameWith(50);
        const double with200 = frameWith(200);
        const double crowd = BareCrowdStep(System<Navigation>().Mesh(), 200, 600);
        Note(Format("200 characters: frame {0:F3} ms, bare crowd step {1:F3} ms", with200 * 1000, crowd * 1000));
        Print("logic_vs_crowd", with200 / crowd);
        const double with1000 = frameWith(1000);
        const double base = built.Mean;
        const double perCharacter50 = (with50 - base) / std::max(1, 50 - population);
        const double perCharacter1000 = (with1000 - base) / (1000 - population);
        Note(
            Format("frame {0:F3} ms at {1}, {2:F3} ms at 50, {3:F3} ms at 1000; each character costs the frames above "
                   "the first",
                   base * 1000, population, with50 * 1000, with1000 * 1000));
        Print("growth_per_character", perCharacter1000 / perCharacter50);
        const double crowd50 = BareCrowdStep(System<Navigation>().Mesh(), 50, 300) / 50;
        const double crowd1000 = BareCrowdStep(System<Navigation>().Mesh(), 1000, 120) / 1000;
        Note(
            Format("the bare crowd alone, spread over the whole mesh: each agent costs {0:F2} times as much at 1000 as "
                   "at 50",
                   crowd1000 / crowd50));
        std::vector<Vec3> patrol;
        for (const Transform* point :
             Scenes().FindComponent<LocationUnit>()->GetAbility<LocationNavigationAbility>()->PatrolWayPoints) {
            patrol.push_back(point->Position());
        }
        const double packed50 = BareCrowdStep(System<Navigation>().Mesh(), 50, 300, patrol) / 50;
        const double packed1000 = BareCrowdStep(System<Navigation>().Mesh(), 1000, 120, patrol) / 1000;
        Note(
            Format("the bare crowd alone, walking between the patrol points as the characters do: each agent costs "
                   "{0:F2} times as much at 1000 as at 50",
                   packed1000 / packed50));
        errors += game.Errors();
    }

    if (options.Part == "all" || options.Part == "saving") {
        errors += MeasureSaving();
    }

    Note(Format("errors logged {0}", errors));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace cr

int main(int argc, char** argv) try {
    cr::Options options;
    CLI::App app("Measures the speed of Copper Row headless. See docs/speed.md.", "bench");
    app.add_option("--hours", options.Hours, "Simulated hours for the memory figures, at least 2")
        ->capture_default_str();
    app.add_option("--part", options.Part, "Only one part, to profile it")
        ->check(CLI::IsMember({"all", "loading", "location", "drawing", "hours", "saving"}));
    CLI11_PARSE(app, argc, argv);
    options.Hours = std::max(2.0, options.Hours);
    return cr::Run(options);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
