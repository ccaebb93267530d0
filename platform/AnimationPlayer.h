#pragma once
// State-machine animation on a scene object. A controller is a set of named clips (states);
// the first is the entry state. Clips drive the first SpriteRenderer on the object or its
// children (picture frames, colour alpha) and the object's scale and z rotation, each track
// optional. Time advances with the scaled frame time times `speed` while the player is enabled.
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AnimationClip {
    std::string name;
    float length = 1.0f; // seconds at speed 1
    bool loop = false;
    std::vector<Sprite> frames; // shown evenly over the length
    Curve scale;                // multiplier of the object's scale when the clip started
    Curve alpha;                // sprite colour alpha
    Curve rotation;             // degrees about the view axis, added to the start rotation
    std::string next;           // state to go to when a non-looping clip ends ("" = stay)
};

struct AnimationController {
    std::string name;
    std::vector<std::shared_ptr<const AnimationClip>> states;
    std::map<std::string, std::string> triggers; // trigger name -> state name
};

class AnimationPlayer : public Component {
public:
    void SetController(std::shared_ptr<const AnimationController> controller);
    const std::shared_ptr<const AnimationController>& Controller() const { return m_controller; }
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetTrigger(const std::string& trigger);
    void Play(const std::string& state); // jump to a state from its start

    const AnimationClip* CurrentState() const;
    // Length in seconds, at speed 1, of the current state (0 without one).
    float CurrentStateLength() const;
    float CurrentStateTime() const { return m_time; }
    // True once a non-looping state has reached its end.
    bool CurrentStateFinished() const;

protected:
    void Update() override;
    void OnEnable() override;

private:
    void Apply();
    void EnterState(int index);

    std::shared_ptr<const AnimationController> m_controller;
    int m_state = -1;
    float m_time = 0;
    float m_speed = 1;
    Vector3 m_baseScale{1, 1, 1};
    float m_baseRotation = 0;
};

} // namespace platform
