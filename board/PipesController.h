#pragma once
// The pipe board on screen: builds the pieces of a level on the grid and is the view of its
// Play. A tap goes to the Play, which decides at once whether it is a move and what it does
// to the level (moves left, solved, lost); the board then turns the piece's picture, and once
// the Play is solved and the turn has ended it runs the completion sequence (handle, fills in
// path order, water spray).
#include "board/BoardShape.h"
#include "board/Grid.h"
#include "board/PipeRules.h"
#include "board/Play.h"
#include "platform/AnimationPlayer.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "presentation/Utils.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

using PipesEvent = platform::Event<>;

class PipesController : public platform::Component {
public:
    static constexpr int CONNECTION_TOP = PipeRules::CONNECTION_TOP;
    static constexpr int CONNECTION_BOT = PipeRules::CONNECTION_BOT;
    static constexpr int CONNECTION_RIGHT = PipeRules::CONNECTION_RIGHT;
    static constexpr int CONNECTION_LEFT = PipeRules::CONNECTION_LEFT;
    using Connections = PipeRules::Connections;

    // When water enters by direction.x and leaves by direction.y while the picture stands at
    // `angle` degrees, the piece plays its reverse fill.
    struct FillAnimationInfo {
        float angle = 0;
        platform::Vector2Int direction{0, 0};
    };

    // One catalogue entry, by type id.
    struct PipeSection {
        platform::Sprite sprite;
        Connections m_connections{}; // open sides at rotation 0; never written at run time
        std::shared_ptr<const platform::AnimationController> fillControllerUp;
        std::shared_ptr<const platform::AnimationController> fillControllerDown;
        std::vector<FillAnimationInfo> reverseFill;
    };

    // One placed piece, owned by the board's list.
    class Pipe {
    public:
        platform::Ref<platform::SceneObject> transform;
        platform::Vector2Int index{0, 0};
        // The open sides as the picture lies, for the fills of the completion sequence.
        Connections connections{};

        void Set(platform::SceneObject& target, const platform::Sprite& sprite, int startPosition);
        void Rotate(int direction, TransformEvent OnRotationComplete);
        // The record's default text, as the error line of the path walk shows it.
        std::string ToString() const { return "Pipe"; }

    private:
        void RotateConnections(int direction);
    };

    // Editor-set: "Pipes".
    std::vector<PipeSection> m_pipesInfo;
    platform::Ref<platform::SceneObject> m_pipesParent;
    platform::Ref<platform::ParticleEmitter> m_water;
    float m_PipeScaleMultiplier = 0;
    // "Rotation": +1 counter-clockwise, -1 clockwise; the duration must be above 0.
    int m_rotationDirection = 1;
    float m_rotationDuration = 0.5f;
    platform::Curve m_rotationCurve;
    // "Fill".
    float m_fillSpeed = 0.4f;
    // "Handle".
    platform::Ref<platform::SceneObject> m_handle;
    float m_handleTurnRotation = 720;
    float m_handleTurnSpeed = 1;

    // The connected-pipes assist: after every turn the board's WaterReach shows how far the
    // water walk runs from the tap. It changes no rule.
    bool m_showConnected = false;
    void SetShowConnected(bool show);
    // The cells the water walk reaches from the start cell, in path order.
    std::vector<platform::Vector2Int> ConnectedCells() const;

    PipesEvent OnPipesConnected;
    PipesEvent OnRotate;
    // The turn just accepted solved the level: the win is the player's from here, before the
    // turn, the water and the revival play it out.
    PipesEvent OnSolved;
    PipesEvent OnRotateComplete;
    PipesEvent OnShowerStarted;

    static Corvane::Grid* Grid();

    // From the turn that solves the level until the next one is set.
    bool PipesConnected() const { return m_play.Solved(); }
    bool InputEnabled() const { return m_inputEnabled; }
    // Pays a move of the level for a hint (see Play::SpendHint).
    bool SpendHint() { return m_play.SpendHint(); }
    // The level as it stands: what every turn so far decided.
    const ::Play& CurrentPlay() const { return m_play; }

    // A level: its rows, its move budget, the count it starts from and how a win scores.
    void Play(const std::vector<std::string>& elements, const std::vector<std::string>& rotations,
              int budget, const PlayScoring& scoring, int movesLeft);
    // A board without a move count, turned freely (the board's own tests and the fuzzers).
    void Play(const std::vector<std::string>& elements, const std::vector<std::string>& rotations);
    // Tap handler; `index` is (row, column).
    void Rotate(platform::Vector2Int index);
    std::shared_ptr<Pipe> CreatePipe(int typeID, int rotationID, platform::SceneObject* parent);
    std::shared_ptr<Pipe> GetPipe(platform::Vector2Int index) const;
    void SetActivePipes(std::vector<std::shared_ptr<Pipe>> pipes) {
        m_activePipes = std::move(pipes);
    }
    const std::vector<std::shared_ptr<Pipe>>& ActivePipes() const { return m_activePipes; }
    // The path walk from the start cell over the Play's board; ends on every board, rings
    // included.
    bool CheckAllCorrect() const;
    void EnableInput() { m_inputEnabled = true; }
    void DisableInput() { m_inputEnabled = false; }
    void PlayCompletedAnimation();

    static constexpr platform::Vector2Int START_INDEX = BoardShape::START;
    static constexpr platform::Vector2Int END_INDEX = BoardShape::END;
    static constexpr const char* COMPLETED_ANIMATION_TASK = "CompletedAnimation";
    // Taps that come while a piece turns are kept, in order, up to this many, and played when
    // the turn ends, each as if it came then.
    static constexpr std::size_t MAX_QUEUED_TAPS = 3;
    std::size_t QueuedTaps() const { return m_queuedTaps.size(); }
    // The water has started for the solved level (or already ran): from here a skip may end
    // it (FinishCompletion).
    bool CompletionStarted() const { return m_completionStarted; }
    // Ends the completion sequence at once: the spray on, every fill left as it is, and no
    // OnShowerStarted (whoever skips finishes the cactus itself).
    void FinishCompletion();

private:
    static PipesController* Instance();
    void ShowWaterReach();

    // Makes the pieces and returns the board they form, for the Play.
    LevelBoard Populate(const std::vector<std::string>& sections,
                        const std::vector<std::string>& rotations);
    void Show(::Play play);
    void PipeRotationCompleted(Pipe& pipe);
    platform::Task CompletedAnimation();

    static int GetPipeEnd(const Pipe& currentPipe, int start);
    static platform::Vector2Int GetNextPipeIndex(const Pipe& currentPipe, int start);
    static platform::Vector2Int GetDirectionIndex(int direction);
    static int GetNextConnection(int end);
    static bool ApproxAngle(float a, float b);
    static void LogNoConnection(const Pipe& pipe);

    ::Play m_play;
    bool m_inputEnabled = false;
    bool m_turning = false;
    bool m_completionStarted = false;
    std::deque<platform::Vector2Int> m_queuedTaps;
    std::vector<std::shared_ptr<Pipe>> m_activePipes;
    platform::Vector2Int m_startIndex = START_INDEX;
    platform::Vector2Int m_endIndex = END_INDEX;

    static platform::Ref<Corvane::Grid> m_grid;
    static platform::Ref<PipesController> m_instance;
};
