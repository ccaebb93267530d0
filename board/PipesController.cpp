/*
 * Turns rows of digits into piece objects and matching board data, then passes taps between the
 * level's rules and the pictures. Populate fills m_activePipes and a LevelBoard in one pass, and
 * Show puts the resulting ::Play in place and opens input. An accepted tap closes input and starts
 * a tween; its end event lands in PipeRotationCompleted, which opens input again unless the level
 * is over and feeds in the taps that waited. The open sides are held twice, in the Play's board
 * and in each Pipe, so a turn has to change both.
 */
#include "board/PipesController.h"

#include "board/PipeFill.h"
#include "board/WaterReach.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSingleton.h"
#include "platform/core/Tween.h"
#include "presentation/PresentationSpeed.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

using namespace platform;

Ref<Corvane::Grid> PipesController::m_grid;
Ref<PipesController> PipesController::m_instance;

namespace {

// A cell the level rows cannot fill, with what was wrong: the board leaves it empty and goes on.
struct BadCell : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Works on character codes, where the digits are contiguous: '3' - '0' is 3. For anything else it
// throws, and the text ends up in the log line Populate writes for that cell.
int ReadDigit(char c, const char* what) {
    if (c < '0' || c > '9')
        throw BadCell(std::string(what) + " '" + c + "' is not a digit");
    return c - '0';
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Class-wide look-ups

PipesController* PipesController::Instance() {
    return CachedInScene(m_instance);
}

Corvane::Grid* PipesController::Grid() {
    return CachedInScene(m_grid);
}

// ---------------------------------------------------------------------------------------------
// Piece record

void PipesController::Pipe::Set(SceneObject& target, const Sprite& sprite, int startPosition) {
    transform.Reset(&target);
    if (auto* renderer = target.GetComponentInChildren<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(50);
    }
    // The sides and the picture must take the same direction. With a start position of 3 and
    // direction -1 the sides make three clockwise steps and the picture is set to -270 degrees.
    const int direction = Instance()->m_rotationDirection;
    for (int i = 0; i < startPosition; ++i)
        RotateConnections(direction);
    // Turns are the piece's own, against the board: the board itself may be shown turned.
    target.SetLocalRotation(
        Rotation::FromEulerZ(static_cast<float>(startPosition * 90 * direction)));
}

void PipesController::Pipe::Rotate(int direction, TransformEvent OnRotationComplete) {
    PipesController& board = *Instance();
    SceneObject& target = *transform;
    // The goal is measured from the angle the picture has now, so a turn must not start while an
    // earlier one of the same piece still runs: caught at 30 degrees it would aim for 120 and stay
    // crooked.
    const float angle = Rotation::EulerZ(target.LocalRotation()) +
                        90.0f * static_cast<float>(board.m_rotationDirection);
    Utils::SmoothTransformRotate(board, target, target.LocalRotation(), Rotation::FromEulerZ(angle),
                                 board.m_rotationDuration, &board.m_rotationCurve,
                                 std::move(OnRotationComplete));
    // The open sides change when the turn starts, so the walk at its end sees the new ones.
    RotateConnections(direction);
}

void PipesController::Pipe::RotateConnections(int direction) {
    connections = PipeRules::RotateConnections(connections, direction);
}

// ---------------------------------------------------------------------------------------------
// Building a level

void PipesController::Play(const std::vector<std::string>& elements,
                           const std::vector<std::string>& rotations, int budget,
                           const PlayScoring& scoring, int movesLeft) {
    StopTask(COMPLETED_ANIMATION_TASK);
    // Inside this class the name Play means the method, so the level type needs the leading ::.
    // Populate runs as part of the argument, so the new pieces are already in place when Show gets
    // the level.
    Show(::Play(Populate(elements, rotations), budget, scoring, movesLeft));
}

void PipesController::Play(const std::vector<std::string>& elements,
                           const std::vector<std::string>& rotations) {
    StopTask(COMPLETED_ANIMATION_TASK);
    Show(::Play::Unlimited(Populate(elements, rotations)));
}

void PipesController::Show(::Play play) {
    // The sequence of the previous board was stopped before its pieces went: it would
    // otherwise go on to shower, and win, the new one.
    m_play = std::move(play);
    // Waiting taps hold cells of the previous board; left in the queue, they would turn pieces of
    // the new one after its first turn.
    m_queuedTaps.clear();
    m_turning = false;
    m_completionStarted = false;
    if (m_water)
        m_water->Owner().SetActive(false);
    m_inputEnabled = true;
    ShowWaterReach();
}

LevelBoard PipesController::Populate(const std::vector<std::string>& sections,
                                     const std::vector<std::string>& rotations) {
    if (m_pipesParent)
        Utils::ClearChildren(*m_pipesParent);
    m_activePipes = {};
    // The longest row sets the width. Rows "12" and "345" give a board of 2 by 3 whose cell (0, 2)
    // is never set and so stays empty.
    std::size_t columns = 0;
    for (const std::string& row : sections)
        columns = std::max(columns, row.size());
    // Copied in catalogue order, entry 0 included, so that a type id picks the same entry here as
    // in m_pipesInfo.
    auto kinds = std::make_shared<LevelBoard::Kinds>();
    for (const PipeSection& section : m_pipesInfo)
        kinds->push_back(section.m_connections);
    LevelBoard board(static_cast<int>(sections.size()), static_cast<int>(columns), kinds);
    const std::size_t known = m_pipesInfo.size();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string& row = sections[i];
        for (std::size_t j = 0; j < row.size(); ++j) {
            const Vector2Int index{static_cast<int>(i), static_cast<int>(j)};
            try {
                const int typeID = ReadDigit(row[j], "piece id");
                // Tested before the zero check below, so even an empty cell needs its rotation
                // digit, or it is logged as a bad one.
                if (i >= rotations.size() || j >= rotations[i].size())
                    throw BadCell("no rotation digit");
                const int rotationID = ReadDigit(rotations[i][j], "rotation");
                if (typeID == 0)
                    continue;
                if (static_cast<std::size_t>(typeID) >= known)
                    throw BadCell("piece id " + std::to_string(typeID) + " is unknown");
                std::shared_ptr<Pipe> pipe = CreatePipe(typeID, rotationID, m_pipesParent.Get());
                // Grid() can be used without a check here, because CreatePipe has already thrown
                // if there is none.
                pipe->transform->SetPosition(Grid()->IndexToWorldPosition(index));
                pipe->index = index;
                // Set last, so a cell whose piece could not be made stays empty in the rules as
                // well as on screen.
                board.Set(index, {typeID, rotationID});
            } catch (const std::exception& fault) {
                // The catch takes every standard exception, not just BadCell: with no grid, each
                // cell that holds a known piece is logged and the level goes on with an empty
                // board.
                Log::Info("Cell (" + std::to_string(i) + ", " + std::to_string(j) +
                          ") left empty: " + fault.what());
            }
        }
    }
    return board;
}

// The new record joins m_activePipes with its index still at (0, 0), where GetPipe would find it;
// the caller has to set the position and the index straight away, as Populate does.
std::shared_ptr<PipesController::Pipe> PipesController::CreatePipe(int typeID, int rotationID,
                                                                   SceneObject* parent) {
    // Everything that can fail is looked at before the object is made, so a bad cell leaves
    // neither an object nor a record behind.
    const PipeSection& section = m_pipesInfo.at(static_cast<std::size_t>(typeID));
    const Corvane::Grid* grid = Grid();
    if (grid == nullptr)
        throw std::runtime_error("The pipe board has no grid");

    SceneObject& object = Owner().GetScene().CreateObject("Pipe");
    object.AddComponent<SpriteRenderer>();
    object.AddComponent<AnimationPlayer>();
    PipeFill& fill = object.AddComponent<PipeFill>();
    if (parent != nullptr)
        object.SetParent(parent, true);
    // The cell's width alone sets the scale on all three axes: a width of 1.2 and a multiplier of
    // 0.5 give 0.6. It is applied after the parent is set, so it replaces whatever local scale the
    // object had by then.
    const float scale = grid->CellSize().x * m_PipeScaleMultiplier;
    object.SetLocalScale({scale, scale, scale});

    auto pipe = std::make_shared<Pipe>();
    // Must come before Set, which turns these sides from rotation 0 to the start position.
    pipe->connections = section.m_connections;
    pipe->Set(object, section.sprite, rotationID);
    fill.type = typeID;
    m_activePipes.push_back(pipe);
    return pipe;
}

// A linear search in which the first match wins. Null means that no piece stands there, which
// covers empty cells and cells off the board alike.
std::shared_ptr<PipesController::Pipe> PipesController::GetPipe(Vector2Int index) const {
    for (const auto& pipe : m_activePipes) {
        if (pipe && pipe->index == index)
            return pipe;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Turning

void PipesController::Rotate(Vector2Int index) {
    if (!m_inputEnabled) {
        // A second tap during a turn is the player's too: it waits for the turn to end.
        if (m_turning && !m_play.Over() && m_queuedTaps.size() < MAX_QUEUED_TAPS && GetPipe(index))
            m_queuedTaps.push_back(index);
        return;
    }
    std::shared_ptr<Pipe> pipe = GetPipe(index);
    // Turn comes last because it changes the level: if the record or its object is missing, the
    // test stops earlier and no move is spent.
    if (!pipe || !pipe->transform || !m_play.Turn(index))
        return;
    // Off before anything else runs: a listener of OnRotate or a tween that ends at once
    // must not see the board open for a second turn, nor have its "on" undone below.
    m_inputEnabled = false;
    m_turning = true;
    OnRotate.Invoke();
    // Turn refuses a level that is already over, so a solved state here was reached by this very
    // tap and the event fires once per level.
    if (m_play.Solved())
        OnSolved.Invoke();
    TransformEvent completed;
    // The listener does not own the piece. If Populate has dropped the record in the meantime,
    // lock() gives null and the late end of an old turn does not open input on the new board.
    std::weak_ptr<Pipe> weak = pipe;
    completed.Subscribe(*this, [this, weak](SceneObject&) {
        if (auto turned = weak.lock())
            PipeRotationCompleted(*turned);
    });
    pipe->Rotate(m_rotationDirection, std::move(completed));
}

void PipesController::PipeRotationCompleted(Pipe&) {
    m_turning = false;
    ShowWaterReach();
    const PipeRules::WalkResult& water = m_play.Water();
    if (water.end == PipeRules::WalkEnd::DeadEnd)
        if (const auto pipe = GetPipe(water.at))
            LogNoConnection(*pipe);
    // A solved or lost level keeps input closed until Show sets the next one or EnableInput is
    // called.
    if (m_play.Solved())
        OnPipesConnected.Invoke();
    else if (IsActiveAndEnabled() && !m_play.Lost())
        m_inputEnabled = true;
    OnRotateComplete.Invoke();
    // Taps kept for a level that is over now cost nothing.
    if (m_play.Over())
        m_queuedTaps.clear();
    // Rotate closes input again, so as a rule one tap leaves the queue per finished turn. The
    // condition is read afresh each time because a listener of OnRotateComplete may have closed
    // input too. The tap is copied and removed before the call, since a tween that ends at once
    // comes back into this method and works on the same queue.
    while (m_inputEnabled && !m_queuedTaps.empty()) {
        const Vector2Int next = m_queuedTaps.front();
        m_queuedTaps.pop_front();
        Rotate(next);
    }
}

// ---------------------------------------------------------------------------------------------
// The path walk

std::vector<Vector2Int> PipesController::ConnectedCells() const {
    return m_play.Route();
}

void PipesController::SetShowConnected(bool show) {
    m_showConnected = show;
    ShowWaterReach();
}

// Combines m_activePipes with the types on the Play's board, so both must belong to the same
// level; Show therefore replaces m_play before calling this. Without a WaterReach component or a
// grid nothing is drawn.
void PipesController::ShowWaterReach() {
    WaterReach* reach = Owner().GetComponent<WaterReach>();
    const Corvane::Grid* grid = Grid();
    if (reach == nullptr || grid == nullptr)
        return;
    std::vector<WaterReach::Piece> pieces;
    for (const auto& pipe : m_activePipes)
        if (pipe && pipe->transform)
            pieces.push_back(
                {pipe->index, pipe->transform.Get(), m_play.Board().At(pipe->index).type});
    reach->Show(m_play, pieces, *grid, m_showConnected);
}

// Walks the board afresh instead of using the result the Play keeps, and leaves the level's state
// alone. Every end other than Solved gives false, but only a dead end is logged.
bool PipesController::CheckAllCorrect() const {
    const auto result = m_play.Board().Walk(m_startIndex, m_endIndex);
    if (result.end == PipeRules::WalkEnd::DeadEnd) {
        if (const auto pipe = GetPipe(result.at))
            LogNoConnection(*pipe);
    }
    return result.end == PipeRules::WalkEnd::Solved;
}

void PipesController::LogNoConnection(const Pipe& pipe) {
    Log::Error("Something went wrong trying to get the connection for " + pipe.ToString());
}

int PipesController::GetPipeEnd(const Pipe& currentPipe, int start) {
    return PipeRules::GetPipeEnd(currentPipe.connections, start);
}

Vector2Int PipesController::GetNextPipeIndex(const Pipe& currentPipe, int start) {
    const int end = GetPipeEnd(currentPipe, start);
    // -1 means the piece has no way out for water from this side. The piece's own index is then
    // returned, so a caller has to take an unchanged index as the end of the path.
    if (end == -1) {
        LogNoConnection(currentPipe);
        return currentPipe.index;
    }
    return currentPipe.index + GetDirectionIndex(end);
}

Vector2Int PipesController::GetDirectionIndex(int direction) {
    return PipeRules::GetDirectionIndex(direction);
}

int PipesController::GetNextConnection(int end) {
    return PipeRules::GetNextConnection(end);
}
